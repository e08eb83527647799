/*
 * Builds the main window and turns each choice of year, month or feast family into a new feast
 * list and month grid. The constructor creates the widgets; StartUp then fills the year list,
 * restores the boxes and sets the flag that lets the handlers redraw. A year change runs
 * YearChosen, ComputeYear and ShowMonth, while a family change runs BuildYearFeasts and ShowMonth.
 * Both paths meet in view_, whose lines feed the feast panel and whose day groups feed the grid.
 * Secondary windows are made on first use, and closeEvent closes or hides them before the
 * application quits.
 */
#include "form_paques.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "about_box.h"
#include "anniversary_editor.h"
#include "cal_arab.h"
#include "cal_juif.h"
#include "clock.h"
#include "correspondence_window.h"
#include "core/date_serial.h"
#include "core/easter_computus.h"
#include "core/french.h"
#include "data_paths.h"
#include "equinox_drift_window.h"
#include "family_boxes.h"
#include "family_check_box.h"
#include "feast_panel.h"
#include "help_window.h"
#include "hover_panels.h"
#include "ical_export_dialog.h"
#include "location/place_form.h"
#include "location_window.h"
#include "month_grid_view.h"
#include "print_preview.h"
#include "printing/year_feast_printout.h"
#include "pataphysical_window.h"
#include "saints_search.h"
#include "repartition_window.h"
#include "russe_window.h"
#include "place_store.h"
#include "plain_text.h"
#include "settings_store.h"
#include "side_panel_button.h"
#include "tool_icons.h"
#include "town_label.h"
#include "twips.h"

namespace orv::gui {
namespace {

// An entry of the year list sits at index year - kFirstYear. StartUp, GoToToday and
// ReturnFromOrthodox all rely on this, so the list must run from the first bound to the last
// without a gap.
constexpr int kFirstYear = kFirstCalendarYear;
constexpr int kLastYear = kLastCalendarYear;
constexpr int kWindowWidthTwips = 13980;
// The width the side panel returns to: a little wider than the window opens.
constexpr int kNarrowWidthTwips = 14070;
constexpr int kWindowHeightTwips = 9465;
constexpr int kArrowLines = 43;  // the caption of the side panel button

const QColor kDarkGreen(0x00, 0x40, 0x00); // LabCal
const QColor kDarkRed(0x80, 0x00, 0x00);   // the hover panels' text

// A column of `count` arrows, one per line, as the side panel button shows.
QString ArrowColumn(QChar arrow) {
  // The caption doubles as the side panel's state: ToggleSidePanel compares the button's text with
  // the column of '>' to tell narrow from wide. Both columns must therefore be built here. 43
  // arrows are joined by 42 line breaks, with none after the last.
  QStringList lines;
  for (int i = 0; i < kArrowLines; ++i) lines << QString(arrow);
  return lines.join(QStringLiteral("\r\n"));
}

QFont ArialFont(int pointSize) {
  QFont f(QStringLiteral("Arial"), pointSize);
  f.setStyleHint(QFont::SansSerif);  // Liberation Sans or any sans where Arial is missing
  return f;
}

void SetTextColour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  // Works on a copy of the palette and sets it back, so the roles not named here keep the colours
  // the widget had.
  QPalette pal = w->palette();
  pal.setColor(role, c);
  w->setPalette(pal);
}

// The length comes from the string itself, not from a terminating null, so an empty string gives
// empty text.
QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

int FormPaques::DesignWidth() { return Tw(kWindowWidthTwips); }
int FormPaques::NarrowWidth() { return Tw(kNarrowWidthTwips); }

FormPaques::FormPaques(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("FormPaques"));
  setWindowTitle(QStringLiteral("Orvalis"));
  // A fixed window: title, system menu, minimise and close, no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // The user cannot resize a window of fixed size; ToggleSidePanel changes the width by fixing
  // another one.
  setFixedSize(Tw(kWindowWidthTwips), Tw(kWindowHeightTwips));
  setContextMenuPolicy(Qt::PreventContextMenu);  // no toolbar toggling menu

  // createMenus puts the action pointers set here into the menus, so it cannot come before this
  // call.
  createActions();
  createMenus();
  createToolBar();

  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(Tw(105), 0, Tw(120), Tw(120));
  row->setSpacing(0);
  row->addWidget(createCalendarFrame());
  // The stretch of 1 goes to the feast panel alone, and the calendar frame has a fixed width
  // policy: whatever width the window gains ends up in the feast list.
  row->addWidget(createFeastPanel(), 1);
  row->addSpacing(Tw(75));
  command11_ = new SidePanelButton(central);
  command11_->setObjectName(QStringLiteral("Command11"));
  command11_->setText(QStringLiteral(">"));
  command11_->setToolTip(QStringLiteral("Élargir ou rétrécir la fenêtre"));
  connect(command11_, &QPushButton::clicked, this, &FormPaques::ToggleSidePanel);
  row->addWidget(command11_);
  setCentralWidget(central);
  // Needs fCalendrier_, which createCalendarFrame has set by now.
  createHoverPanels();
  // This panel and the anniversary editor are children of the central widget but belong to no
  // layout. They lie over the calendar, where PlaceOverCalendar puts them.
  saintsSearch_ = new SaintsSearch(central);
  anniversaryEditor_ = new AnniversaryEditor(AnniversariesPath(), central);
  connect(anniversaryEditor_, &AnniversaryEditor::saved, this, &FormPaques::AnniversariesSaved);
  createShortcuts();
  GrowForSixRows();
}

FormPaques::~FormPaques() {
  // These windows are created without a parent, so Qt does not delete them along with the main
  // window. The guarded pointers become null when a window has already deleted itself on closing,
  // and deleting null does nothing.
  delete help_.data();
  delete apropos_.data();
  delete calendriers_.data();
  delete calPata_.data();
  delete russe_.data();
  delete repartition_.data();
}

// Null until the window has first been opened. The same holds for the three accessors below, so
// callers must test the result.
HelpWindow* FormPaques::helpWindow() const { return help_.data(); }
Apropos* FormPaques::aboutBox() const { return apropos_.data(); }
Russe* FormPaques::orthodoxWindow() const { return russe_.data(); }
Repartition* FormPaques::distributionWindow() const { return repartition_.data(); }

// Creates the menu actions from a table: each row names the member that receives the action, and
// the loop stores it through that pointer. A new entry needs its row, a connection below and a
// place in createMenus; without its row the member would never be set when connect uses it.
void FormPaques::createActions() {
  struct Item {
    QAction* FormPaques::*member;
    const char* name;
    const char* caption;
    bool enabled;
  };
  // The windows behind the disabled items are not part of the program yet.
  static constexpr Item kItems[] = {
      {&FormPaques::mpaquesRusse_, "Mpaques_russe", "&Fêtes mobiles orthodoxes russes", true},
      {&FormPaques::mcorresp_, "MCorresp", "Correspondance des Calendriers...", true},
      {&FormPaques::mmusul_, "MMusul", "Calendrier &Musulman", true},
      {&FormPaques::mjui_, "MJui", "Calendrier &Juif (Hébreu)", true},
      {&FormPaques::mpata_, "Mpata", "Calendrier 'Pataphysique", true},
      {&FormPaques::msaint_, "MSaint", "Date des Saints", true},
      {&FormPaques::mimprimFetes_, "MimprimFetes", "Fêtes de l'année", true},
      {&FormPaques::mpatap_, "Mpatap", "Calendrier 'Pataphysique", true},
      {&FormPaques::mexportIcal_, "MExportIcal", "Exporter les fêtes (iCalendar)...", true},
      {&FormPaques::mconfig_, "MConfig", "Configurer le lieu géographique", true},
      {&FormPaques::mani_, "MANI", "Configurer les dates anniversaires", true},
      {&FormPaques::mEnd_, "mEnd", "&Quitter", true},
      {&FormPaques::mderive_, "Mderive", "Dérive des équinoxes de printemps...", true},
      {&FormPaques::mcycle_, "Mcycle", "Répartition des dates de pâques selon un cycle complet...", true},
      {&FormPaques::minfo_, "Minfo", "Aide et Infos...", true},
      {&FormPaques::mabout_, "Mabout", "A Propos...", true},
  };
  for (const Item& item : kItems) {
    // Captions hold accented letters and are read as UTF-8; the object names are plain ASCII, for
    // which Latin-1 is enough.
    auto* a = new QAction(QString::fromUtf8(item.caption), this);
    a->setObjectName(QString::fromLatin1(item.name));
    a->setEnabled(item.enabled);
    this->*item.member = a;
  }
  // Goes through close() rather than straight to quit, so that closeEvent saves the options first.
  // The Quit button of the toolbar does the same.
  connect(mEnd_, &QAction::triggered, this, &QWidget::close);
  minfo_->setShortcut(QKeySequence(Qt::Key_F1));
  minfo_->setShortcutContext(Qt::WindowShortcut);
  addAction(minfo_);  // F1 works with the menu closed
  connect(minfo_, &QAction::triggered, this, &FormPaques::OpenHelp);
  connect(mabout_, &QAction::triggered, this, &FormPaques::ShowAbout);
  connect(mimprimFetes_, &QAction::triggered, this, &FormPaques::PrintYearFeasts);
  connect(msaint_, &QAction::triggered, this, &FormPaques::ToggleSaintsSearch);
  connect(mani_, &QAction::triggered, this, &FormPaques::OpenAnniversaryEditor);
  connect(mjui_, &QAction::triggered, this, [this] { CalJuif::Open(this); });
  connect(mmusul_, &QAction::triggered, this, [this] { CalArab::Open(this); });
  connect(mcorresp_, &QAction::triggered, this, &FormPaques::ShowCorrespondence);
  connect(mpata_, &QAction::triggered, this, &FormPaques::ShowPataphysicalYear);
  connect(mpatap_, &QAction::triggered, this, &FormPaques::PrintPataphysicalYear);
  connect(mpaquesRusse_, &QAction::triggered, this, &FormPaques::ShowOrthodoxEaster);
  connect(mcycle_, &QAction::triggered, this, &FormPaques::ShowEasterDistribution);
  connect(mconfig_, &QAction::triggered, this, &FormPaques::ConfigurePlace);
  connect(mderive_, &QAction::triggered, this, &FormPaques::ShowEquinoxDrift);
  connect(mexportIcal_, &QAction::triggered, this, &FormPaques::ExportFeasts);
}

void FormPaques::createMenus() {
  mFichiers_ = menuBar()->addMenu(QStringLiteral("&Fichier"));
  mFichiers_->setObjectName(QStringLiteral("mFichiers"));
  // The print entry carries the year in its caption. Refreshing it as the menu opens spares every
  // change of year from updating it.
  connect(mFichiers_, &QMenu::aboutToShow, this, &FormPaques::UpdateFileMenu);
  mFichiers_->addAction(mpaquesRusse_);
  mFichiers_->addSeparator();
  mFichiers_->addAction(mcorresp_);
  mFichiers_->addAction(mmusul_);
  mFichiers_->addAction(mjui_);
  mFichiers_->addAction(mpata_);
  mFichiers_->addSeparator();
  mFichiers_->addAction(msaint_);
  QMenu* mimp = mFichiers_->addMenu(QStringLiteral("Imprimer"));
  mimp->setObjectName(QStringLiteral("Mimp"));
  mimp->addAction(mimprimFetes_);
  mimp->addAction(mpatap_);
  mFichiers_->addAction(mexportIcal_);
  mFichiers_->addSeparator();
  mFichiers_->addAction(mconfig_);
  mFichiers_->addAction(mani_);
  mFichiers_->addAction(mEnd_);

  QMenu* mp = menuBar()->addMenu(QStringLiteral("&Bizarreries"));
  mp->setObjectName(QStringLiteral("Mp"));
  mp->addAction(mderive_);
  mp->addAction(mcycle_);

  QMenu* mhelp = menuBar()->addMenu(QStringLiteral("&Aide"));
  mhelp->setObjectName(QStringLiteral("Mhelp"));
  mhelp->addAction(minfo_);
  mhelp->addAction(mabout_);
}

void FormPaques::createToolBar() {
  auto* bar = addToolBar(QStringLiteral("Outils"));
  bar->setObjectName(QStringLiteral("Barre"));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(QSize(28, 28));
  bar->setContentsMargins(Tw(60), 0, Tw(60), 0);

  struct Button {
    QToolButton* FormPaques::*member;
    const char* name;
    ToolIcon icon;
    const char* tip;
    bool enabled;
  };
  // Left to right as the toolbar has always been.
  static constexpr Button kButtons[] = {
      {&FormPaques::command5_, "Command5", ToolIcon::Orthodox, "Fêtes mobiles orthodoxes russes", true},
      {&FormPaques::command4_, "Command4", ToolIcon::Correspondence, "Correspondance des calendriers", true},
      {&FormPaques::command7_, "Command7", ToolIcon::Hebrew, "Calendrier juif (hébreu)", true},
      {&FormPaques::command6_, "Command6", ToolIcon::Muslim, "Calendrier musulman", true},
      {&FormPaques::command10_, "Command10", ToolIcon::Pataphysics,
       "Pour l'ordre et la gloire éthernelle de la grande gidouille.", true},
      // Each tip names the button's key; saints and sun stay pressed while shown.
      {&FormPaques::command9_, "Command9", ToolIcon::Sun, "Lever et coucher du soleil sur chaque jour (Ctrl+L)", true},
      {&FormPaques::command2_, "Command2", ToolIcon::Saints, "Le saint de chaque jour (Ctrl+S)", true},
      {&FormPaques::command8_, "Command8", ToolIcon::Help, "Aide (F1)", true},
      {&FormPaques::command1_, "Command1", ToolIcon::Quit, "Quitter (Ctrl+Q)", true},
  };
  // Two object names also steer the layout: Command9 brings a separator before it and Command8 the
  // expanding spacer. Moving a row moves these with it, and renaming one drops them.
  for (const Button& b : kButtons) {
    const QString name = QString::fromLatin1(b.name);
    if (name == QLatin1String("Command9")) bar->addSeparator();
    if (name == QLatin1String("Command8")) {
      // Help and quit stand apart at the right end.
      auto* spacer = new QWidget(bar);
      spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
      bar->addWidget(spacer);
    }
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setIcon(MakeToolIcon(b.icon));
    button->setIconSize(bar->iconSize());
    button->setToolTip(QString::fromUtf8(b.tip));
    button->setAutoRaise(true);
    // A click leaves the keyboard focus where it was, for instance in the combo box that
    // YearChosen or MonthChosen gave it to.
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(b.enabled);
    bar->addWidget(button);
    this->*b.member = button;
  }
  // A checkable button flips by itself on a click, before its slot runs. ToggleSaints and
  // ToggleSunTimes therefore decide from grid_->mode(), not from the button's state.
  command2_->setCheckable(true);
  command9_->setCheckable(true);
  connect(command8_, &QToolButton::clicked, this, &FormPaques::OpenHelp);
  connect(command1_, &QToolButton::clicked, this, &QWidget::close);
  connect(command2_, &QToolButton::clicked, this, &FormPaques::ToggleSaints);
  connect(command9_, &QToolButton::clicked, this, &FormPaques::ToggleSunTimes);
  connect(command5_, &QToolButton::clicked, this, &FormPaques::ShowOrthodoxEaster);
  connect(command7_, &QToolButton::clicked, this, [this] { CalJuif::Open(this); });
  connect(command6_, &QToolButton::clicked, this, [this] { CalArab::Open(this); });
  connect(command4_, &QToolButton::clicked, this, &FormPaques::ShowCorrespondence);
  connect(command10_, &QToolButton::clicked, this, &FormPaques::ShowPataphysicalYear);
}

QFrame* FormPaques::createCalendarFrame() {
  fCalendrier_ = new QFrame(this);
  fCalendrier_->setObjectName(QStringLiteral("FCalendrier"));
  fCalendrier_->setFrameShape(QFrame::NoFrame);
  fCalendrier_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  // Shown at the end of the start-up; its room is kept meanwhile.
  QSizePolicy keep = fCalendrier_->sizePolicy();
  // Without this a hidden frame would take no room in the row, and the feast panel would spread
  // over it, then jump aside when the frame appears.
  keep.setRetainSizeWhenHidden(true);
  fCalendrier_->setSizePolicy(keep);
  fCalendrier_->hide();

  combo2_ = new QComboBox(fCalendrier_);
  combo2_->setObjectName(QStringLiteral("Combo2"));
  // The index is the month less one: January is 0 and December 11. ShowMonth adds the 1 back, and
  // GoToToday and LayOutMonthGrid take it off.
  for (const std::string& name : kMonthListNames) combo2_->addItem(FromUtf8(name));
  combo2_->setMaxVisibleItems(12);
  combo2_->setToolTip(QStringLiteral("Mois"));

  combo1_ = new QComboBox(fCalendrier_);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  combo1_->setEditable(false);
  combo1_->setToolTip(QStringLiteral("Année"));
  // 4001 items: the width comes from the widest year, not from a scan.
  combo1_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // Room for five characters, one more than the longest year of four digits.
  combo1_->setMinimumContentsLength(5);
  combo1_->setMaxVisibleItems(20);
  // The view then measures one entry and takes its size for the others, instead of measuring
  // thousands of years when the list opens. If the view is of another kind, the setting is left
  // out.
  if (auto* view = qobject_cast<QListView*>(combo1_->view())) view->setUniformItemSizes(true);

  labCal_ = new QLabel(fCalendrier_);
  labCal_->setObjectName(QStringLiteral("LabCal"));
  labCal_->setFont(ArialFont(12));
  labCal_->setTextFormat(Qt::PlainText);
  SetTextColour(labCal_, QPalette::WindowText, kDarkGreen);

  lVille_ = new TownLabel(fCalendrier_);
  lVille_->setObjectName(QStringLiteral("LVILLE"));
  SetTextColour(lVille_, QPalette::WindowText, QColor(0x40, 0x40, 0x48));

  image1_ = new QToolButton(fCalendrier_);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setIcon(MakeToolIcon(ToolIcon::Today));
  image1_->setIconSize(QSize(22, 22));
  image1_->setAutoRaise(true);
  image1_->setFocusPolicy(Qt::NoFocus);
  image1_->setToolTip(QStringLiteral("Aujourd'hui"));
  connect(image1_, &QToolButton::clicked, this, &FormPaques::GoToToday);

  grid_ = new MonthGridView(fCalendrier_);
  connect(grid_, &MonthGridView::tileHovered, this, &FormPaques::TileHovered);

  label1_ = new QLabel(fCalendrier_);
  label1_->setObjectName(QStringLiteral("Label1"));
  // As wide as the grid, so that the centred text stands in the middle under it; grid_ must exist
  // first. ShowMoonPanel also hands this label's geometry to the moon panel.
  label1_->setFixedWidth(grid_->sizeHint().width());
  label1_->setAlignment(Qt::AlignCenter);
  label1_->setTextFormat(Qt::PlainText);
  label1_->setFixedHeight(Tw(330));
  SetTextColour(label1_, QPalette::WindowText, QColor(0x30, 0x38, 0x48));

  auto* top = new QHBoxLayout;
  top->setSpacing(Tw(90));
  top->addWidget(combo2_);
  top->addWidget(combo1_);
  top->addWidget(image1_);
  // The calendar's name and the town share the room left at the right end:
  // the room, not the town's name, sets their width.
  auto* names = new QWidget(fCalendrier_);
  names->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* namesRow = new QHBoxLayout(names);
  namesRow->setContentsMargins(0, 0, 0, 0);
  namesRow->setSpacing(Tw(90));
  // The stretch before the two labels pushes them to the right end.
  namesRow->addStretch();
  namesRow->addWidget(labCal_, 0, Qt::AlignBottom);
  namesRow->addWidget(lVille_, 0, Qt::AlignBottom);
  top->addWidget(names, 1);

  auto* layout = new QVBoxLayout(fCalendrier_);
  // The tiles stand 200 twips from the frame's left edge.
  layout->setContentsMargins(Tw(200), Tw(120), Tw(120), 0);
  layout->setSpacing(0);
  layout->addLayout(top);
  layout->addSpacing(Tw(150));
  layout->addWidget(grid_);
  layout->addSpacing(Tw(45));
  layout->addWidget(label1_);
  layout->addSpacing(Tw(120));
  layout->addWidget(createFamilyBoxes());
  layout->addStretch();

  // Connected last: adding the first month to the empty list selects it, and an earlier connection
  // would have run MonthChosen before grid_ and label1_ existed.
  connect(combo1_, &QComboBox::currentIndexChanged, this, &FormPaques::YearChosen);
  connect(combo2_, &QComboBox::currentIndexChanged, this, &FormPaques::MonthChosen);
  return fCalendrier_;
}

QWidget* FormPaques::createFamilyBoxes() {
  // As wide as the grid above it, whatever the font.
  familyBoxes_ = new FamilyBoxes(MonthGridView::kColumns * Tw(MonthGridView::kTileWidthTwips), fCalendrier_);
  connect(familyBoxes_, &FamilyBoxes::familiesChanged, this, &FormPaques::FamilyChanged);
  // Another button than the left one will open the anniversaries editor.
  connect(familyBoxes_, &FamilyBoxes::anniversaryEditorRequested, this, &FormPaques::OpenAnniversaryEditor);
  return familyBoxes_;
}

// Takes both the frame and the window because the two panels use different coordinates: the moon
// panel gets label1_'s geometry, which is relative to the frame, and the tile panel a point mapped
// to the window.
void FormPaques::createHoverPanels() { hoverPanels_ = std::make_unique<HoverPanels>(fCalendrier_, this); }

QWidget* FormPaques::createFeastPanel() {
  feastPanel_ = new FeastPanel(this);
  return feastPanel_;
}

void FormPaques::StartUp() {

  // A clock outside the list's range falls back on its nearest end: with a last year of 4000, 4100
  // becomes 4000.
  annee_ = std::clamp(CurrentDate().year, kFirstYear, kLastYear);

  QStringList years;
  years.reserve(kLastYear - kFirstYear + 1);
  for (int y = kFirstYear; y <= kLastYear; ++y) years << QString::number(y);
  {
    // Filling an empty list selects its first entry, which would run YearChosen and compute the
    // first year for nothing. The blocker ends with this block, so the selection made further down
    // does raise the signal.
    const QSignalBlocker quiet(combo1_);
    combo1_->clear();
    combo1_->addItems(years);
    // Leaves no year selected, so that choosing one later is always a change, even when it is the
    // first entry.
    combo1_->setCurrentIndex(-1);
  }

  if (const QScreen* s = screen()) {
    const QRect r = s->availableGeometry();
    // Centres the window, but never puts its corner left of or above the usable area. On a screen
    // 1000 pixels wide starting at 0, a window of 1200 would get (1000 - 1200) / 2 = -100, and the
    // maximum brings it back to 0.
    move(std::max(r.left(), r.left() + (r.width() - width()) / 2),
         std::max(r.top(), r.top() + (r.height() - height()) / 2));
  }
  show();

  // Selecting the year computes its Easter and feasts; the calendar frame
  // has no "OK" tag yet, so nothing is drawn.
  combo1_->setCurrentIndex(annee_ - kFirstYear);

  // Each box raises its change; without the tag none redraws.
  ApplyFamilies(ReadFamilyOptions());

  // Lets the window just shown handle its pending events, painting included, before the month is
  // laid out.
  QCoreApplication::processEvents();

  // Runs while the calendar flag is still false, so this first drawing goes into a frame that
  // stays hidden.
  LayOutMonthGrid();
  feastPanel_->showList();
  // Must be set before the next two calls: BuildYearFeasts checks the anniversaries only with the
  // flag up, and ShowMonth shows the frame only then. Rebuilding the feasts here also takes in the
  // family boxes whose changes FamilyChanged dropped during the start-up.
  calendarReady_ = true;
  BuildYearFeasts();
  ShowMonth();
  fCalendrier_->show();

  ShowTown(ReadTownName());

  // On a screen no wider than the window the caption stays a single '>'. ToggleSidePanel does not
  // take that for the narrow state, so the first click goes to NarrowWidth() instead of widening.
  if (const QScreen* s = screen(); s && frameGeometry().width() < s->availableGeometry().width())
    command11_->setText(ArrowColumn(QLatin1Char('>')));
}

// Read from the boxes at each call; no second copy exists that could fall out of step.
FeastFamilies FormPaques::Families() const { return familyBoxes_->families(); }

void FormPaques::ApplyFamilies(const FeastFamilies& families) { familyBoxes_->setFamilies(families); }

void FormPaques::ShowTown(const QString& town) { lVille_->setTown(town); }

void FormPaques::SaveOptions() {
  WriteWeekNumbersOption(weekNumbers_->isChecked());
  // Both options go to the same store: its one failure is reported here.
  if (const auto problem = WriteFamilyOptions(Families()))
    QMessageBox::warning(this, QStringLiteral("Orvalis"), *problem);
}

void FormPaques::YearChosen(int index) {
  // An index of -1 means that the list has no selection, so there is no year to read.
  if (index < 0) return;
  bool ok = false;
  const int year = combo1_->itemText(index).toInt(&ok);
  if (!ok) return;
  annee_ = year;
  // Runs even before the calendar is ready, because StartUp needs view_ filled; only the drawing
  // waits for the flag.
  ComputeYear();
  if (!CalendarReady()) return;
  // Must follow ComputeYear: it draws from view_.dayGroups, and in 1582 it replaces the calendar
  // label that ComputeEaster has just written.
  ShowMonth();
  combo1_->setFocus();
}

void FormPaques::MonthChosen(int index) {
  if (index < 0) return;
  // Not held back by CalendarReady(): during start-up the grid may be drawn, since ShowMonth
  // leaves the frame hidden until the flag is set.
  ShowMonth();
  combo2_->setFocus();
}

void FormPaques::FamilyChanged() {
  if (!CalendarReady()) return;
  // The year has not changed, so its feasts are rebuilt in the existing view_ and the Easter text
  // is left alone.
  BuildYearFeasts();
  ShowMonth();
}

void FormPaques::ComputeYear() {
  // Replaces the whole view, so the calls below must come after it. With no month selected the
  // combo gives -1, which the maximum turns into 0, January.
  view_ = ComputeYearView(annee_, std::max(0, combo2_->currentIndex()), Families(),
                          AnniversariesPath().toStdString());
  ComputeEaster();
  FillFeastList();
  if (Families().ani) aniNotice_.check(this, AnniversariesPath());
}

void FormPaques::ComputeEaster() {
  labCal_->setText(FromUtf8(view_.easter.calendarLabel));
  feastPanel_->showEaster(view_.easter.text);
}

void FormPaques::BuildYearFeasts() {
  // Updates view_ in place for the year it already holds; changing annee_ calls for ComputeYear
  // instead.
  RebuildYearFeasts(view_, Families(), AnniversariesPath().toStdString());
  FillFeastList();
  if (Families().ani && CalendarReady()) aniNotice_.check(this, AnniversariesPath());
}

void FormPaques::FillFeastList() {
  feastPanel_->setLines(view_.lines);
  // A real position is year * 12 + month - 1: March 2024 gives 2024 * 12 + 2 = 24290, and January
  // of year 0 gives 0. So -1 can match no month.
  listScrolledTo_ = -1;  // a list filled anew starts at its top: the next drawing moves it
}


void FormPaques::LayOutMonthGrid() {
  const int month = std::clamp(CurrentDate().month, 1, 12);
  combo2_->setCurrentIndex(month - 1);
  combo2_->setFocus();
  // In January the month list already stands at index 0, so setCurrentIndex raises no signal. This
  // call draws the month in that case; in other months it draws it a second time.
  ShowMonth();
}

void FormPaques::ShowMonth() {
  // The combo box is the source of the month: mois_ is derived from it here, so code that changes
  // the month sets the combo, not the field.
  const int monthIndex = std::max(0, combo2_->currentIndex());
  mois_ = monthIndex + 1;
  // Also puts the tiles back to the feasts, which ToggleSaints, ToggleSunTimes and GoToToday rely
  // on to leave another mode.
  grid_->setMonth(annee_, mois_, view_.dayGroups);
  // Read after setMonth, since the new-moon line and the calendar label belong to the month just
  // set.
  const MonthGrid& month = grid_->model();
  label1_->setText(FromUtf8(month.newMoonLine));
  // In 1582 the calendar changes with the month: Julian to October.
  if (annee_ == 1582) labCal_->setText(FromUtf8(month.calendarLabel));
  // An open panel would still describe a tile of the month shown before.
  HideHoverPanels();
  if (CalendarReady()) fCalendrier_->show();
}

void FormPaques::ToggleSaints() {
  // Leaving the saints is drawing the month again.
  if (grid_->mode() == GridMode::Saints) {
    ShowMonth();
    return;
  }
  grid_->toggleSaints();
  HideHoverPanels();
}

void FormPaques::ToggleSunTimes() {
  if (grid_->mode() == GridMode::Sun) {
    ShowMonth();
    return;
  }
  // The first use, with no place stored yet, asks for it.
  if (!HasStoredLatitude()) OpenPlaceWindow();
  // The place is read after the dialog has closed, so one just entered is used at once. The tiles
  // switch even if the dialog was left without storing a place.
  grid_->toggleSunTimes(ReadSunPlace(CurrentClockOffset()));
  HideHoverPanels();
}

void FormPaques::ConfigurePlace() {
  // The tiles leave the sun times first: they would show the old place.
  if (grid_->mode() == GridMode::Sun) ToggleSunTimes();
  // The tiles stay on the feasts afterwards; the sun times come back with the next click on their
  // button, which reads the new place.
  OpenPlaceWindow();
}

void FormPaques::OpenPlaceWindow() {
  // The dialog lives on the stack and exec() blocks until it closes, so its connection ends with
  // it. ShowTown can update the town's label while the dialog is still open.
  Param param(this);
  connect(&param, &Param::townChanged, this, &FormPaques::ShowTown);
  param.exec();
}

void FormPaques::ShowEquinoxDrift() {
  FormEquinoxe drift(this);
  connect(&drift, &FormEquinoxe::helpRequested, this, [this] {
    // One help window serves F1, this dialog and the orthodox window. Whichever needs it first
    // creates it, and each then chooses its own page.
    if (!help_) help_ = new HelpWindow;
    help_->showPage(QStringLiteral("lieu-et-equinoxes.html"));
  });
  // Modal to the main window only, so that the help can be read beside it.
  drift.setWindowModality(Qt::WindowModal);
  drift.exec();
}

void FormPaques::GoToToday() {
  const CivilDate today = CurrentDate();
  // Clamped before the subtraction, so the index is always one the year list has, whatever the
  // clock says.
  const int yearIndex = std::clamp(today.year, kFirstYear, kLastYear) - kFirstYear;
  const int monthIndex = std::clamp(today.month, 1, 12) - 1;
  // With a change of year, the month is set first without a redraw of its
  // own, so that the year's change draws today's month once. Otherwise the
  // month's change draws it, and a month already shown is drawn anew (the
  // tiles go back to the feasts).
  const bool newYear = combo1_->currentIndex() != yearIndex;
  if (newYear) {
    // Silences the month list alone. The year list still raises its signal, and YearChosen then
    // reads the month already set here.
    const QSignalBlocker quiet(combo2_);
    combo2_->setCurrentIndex(monthIndex);
    combo1_->setCurrentIndex(yearIndex);
  } else if (combo2_->currentIndex() != monthIndex) {
    combo2_->setCurrentIndex(monthIndex);
  } else {
    ShowMonth();
  }
}

void FormPaques::TileHovered(int index, TilePart part) {
  if (index < 0) {
    HideHoverPanels();
    return;
  }
  // An empty text must hide the panel rather than be ignored, as the tile left before may have
  // opened it.
  const QString tip = grid_->moonToolTip(index);
  if (tip.isEmpty())
    hoverPanels_->hideMoon();
  else
    ShowMoonPanel(tip);
  // Around the label and the picture, the tile panel stays as it was.
  if (part == TilePart::Label || part == TilePart::Image) ShowTileDetail(index);
}

void FormPaques::ShowMoonPanel(const QString& text) { hoverPanels_->showMoon(text, label1_->geometry()); }

void FormPaques::ShowTileDetail(int index) {
  // A caption of exactly kLongCaption characters counts as fitting: at a limit of 20, 20
  // characters hide the panel and 21 show it.
  const QString caption = grid_->caption(index);
  if (caption.toUcs4().size() <= MonthGridView::kLongCaption) {  // characters, not UTF-16 units
    hoverPanels_->hideTile();
    return;
  }
  // Beside the tile, 1500 twips from its left edge, level with its top.
  const QPoint tile = grid_->mapTo(this, grid_->tileRect(index).topLeft());
  hoverPanels_->showTile(QPoint(tile.x() + Tw(1500), tile.y()), grid_->tag(index), caption);
}

void FormPaques::HideHoverPanels() {
  hoverPanels_->hideMoon();
  hoverPanels_->hideTile();
}

void FormPaques::ExportFeasts() {
  ExportFeastsToICalendar(this, annee_, Families(), AnniversariesPath());
}

void FormPaques::UpdateFileMenu() {
  mimprimFetes_->setText(QStringLiteral("Imprimer les fêtes de l'année ") +
                         QString::number(annee_));
}

void FormPaques::PlaceOverCalendar(QWidget* panel) {
  // mapTo needs the panel's parent to be an ancestor of the calendar frame. Both panels placed
  // here are children of the central widget, which holds that frame.
  const QPoint top = fCalendrier_->mapTo(panel->parentWidget(), QPoint(0, 0));
  panel->move(Tw(120), top.y());
  // Down to the foot of the calendar part, so that no box peeps out below.
  panel->setFixedHeight(std::max(Tw(7890), fCalendrier_->height()));
  // Brings the panel above the calendar frame, a sibling in the same parent that would otherwise
  // be able to cover it.
  panel->raise();
}

void FormPaques::ToggleSaintsSearch() {
  if (saintsSearch_->isVisible()) {
    saintsSearch_->hide();
    return;
  }
  saintsSearch_->setButtonIcon(command2_->icon());
  PlaceOverCalendar(saintsSearch_);
  saintsSearch_->show();
  saintsSearch_->setFocus();
}

void FormPaques::OpenAnniversaryEditor() {
  PlaceOverCalendar(anniversaryEditor_);
  // Given again at each opening, so the editor works on the file AnniversariesPath() names at that
  // moment, the one the feasts are built from.
  anniversaryEditor_->setPath(AnniversariesPath());
  anniversaryEditor_->Open();
}

void FormPaques::AnniversariesSaved() {
  // Today's year and month, with the feast list read again even when the
  // year does not change, so that the new anniversaries show at once.
  BuildYearFeasts();
  // Comes second: if today's year is already shown, the month is drawn from the view_ just
  // rebuilt; if not, YearChosen computes the new year.
  GoToToday();
}

void FormPaques::PrintYearFeasts() {
  const int year = annee_;
  // The layout function holds its own copies of the year and the lines, so it does not depend on
  // annee_ or view_ staying as they are.
  const std::vector<std::string> lines = view_.lines;  // the lines List3 shows
  ShowPrintPreview(this, FromUtf8(print::YearFeastTitle(year)),
                   [year, lines](const print::PageSize& size) {
                     return print::LayOutYearFeasts(year, lines, size);
                   });
}

void FormPaques::ToggleSidePanel() {
  const QScreen* s = screen();
  // Without a screen the window's own size stands in, so the sums below still have a rectangle to
  // work on.
  const QRect avail = s ? s->availableGeometry() : QRect(0, 0, width(), height());
  if (command11_->text() == ArrowColumn(QLatin1Char('>'))) {
    // As wide as the screen, less 100 twips, from 50 twips off its left edge;
    // the feast list takes the added room.
    const int wide = std::max(DesignWidth(), avail.width() - Tw(100));
    // Never under the design width, even on a small screen, where the window then reaches past the
    // edge.
    setFixedWidth(wide);
    move(avail.left() + Tw(50), y());
    command11_->setText(ArrowColumn(QLatin1Char('<')));
  } else {
    setFixedWidth(NarrowWidth());
    // The borders count in the centring: with 1920 pixels available, a width of 940 and 10 of
    // borders, the window stands (1920 - 940 - 10) / 2 = 485 from the left. The maximum keeps a
    // window wider than the screen at its left edge.
    const int frame = frameGeometry().width() - width();
    move(avail.left() + std::max(0, (avail.width() - NarrowWidth() - frame) / 2), y());
    command11_->setText(ArrowColumn(QLatin1Char('>')));
  }
  combo2_->setFocus();
}

void FormPaques::OpenHelp() {
  if (!help_) help_ = new HelpWindow;
  help_->showPage(QStringLiteral("index.html"));
}

void FormPaques::ShowAbout() {
  // Created and connected once, then reused. Connecting at each call would run the lambda several
  // times for a single closing.
  if (!apropos_) {
    apropos_ = new Apropos;
    connect(apropos_, &Apropos::closed, this, [this] {
      show();
      raise();
      activateWindow();
    });
  }
  // Shown before the main window hides, so the program always has a window on the screen; the
  // closed signal brings the main one back.
  apropos_->show();
  apropos_->raise();
  apropos_->activateWindow();
  hide();
}

void FormPaques::ShowCorrespondence() {
  if (!calendriers_) {
    calendriers_ = new Calendriers(annee_);
    // Deleting itself on closing empties the pointer, so the next call builds a new window for the
    // year then selected. While it exists, a further call just brings it forward.
    calendriers_->setAttribute(Qt::WA_DeleteOnClose);
    connect(calendriers_, &Calendriers::closed, this, [this] {
      show();
      raise();
      activateWindow();
    });
    connect(calendriers_, &Calendriers::openPataphysicalYear, this, &FormPaques::ShowPataphysicalYear);
    // The Hebrew and Muslim year windows open as the menu opens them.
    connect(calendriers_, &Calendriers::openHebrewYear, mjui_, &QAction::trigger);
    connect(calendriers_, &Calendriers::openMuslimYear, mmusul_, &QAction::trigger);
  }
  calendriers_->show();
  calendriers_->raise();
  calendriers_->activateWindow();
  hide();
}

void FormPaques::ShowPataphysicalYear() {
  // The year is passed at creation only: a window that still exists comes forward as it is. Unlike
  // ShowCorrespondence, this leaves the main window visible.
  if (!calPata_) calPata_ = new CalPata(annee_);
  calPata_->showMaximized();
  calPata_->raise();
  calPata_->activateWindow();
}

void FormPaques::PrintPataphysicalYear() {
  const int year = annee_;
  ShowPrintPreview(this, QStringLiteral("Calendrier 'pataphysique"), [year](const print::PageSize& page) {
    // The orv:: prefix is required, because inside the class the bare name finds the member
    // function of the same name.
    return orv::PrintPataphysicalYear(page, year, CurrentDate());
  });
}

void FormPaques::ShowOrthodoxEaster() {
  if (!russe_) {
    russe_ = new Russe;
    connect(russe_, &Russe::returned, this, &FormPaques::ReturnFromOrthodox);
    connect(russe_, &Russe::helpRequested, this, [this] {
      if (!help_) help_ = new HelpWindow;
      help_->showPage(QStringLiteral("etudes-paques.html"));
    });
  }
  // The window is kept between uses, so it is given the current year at each opening and not just
  // when created.
  russe_->Open(annee_);
  // Centred on the main window.
  russe_->move(frameGeometry().center() - russe_->rect().center());
  russe_->show();
  russe_->raise();
  russe_->activateWindow();
  hide();
}

void FormPaques::ReturnFromOrthodox(int annee) {
  // A year outside the list has no entry and leaves the selection alone. Another year than the one
  // shown goes through YearChosen and redraws everything; the same year raises no signal.
  if (annee >= kFirstYear && annee <= kLastYear) combo1_->setCurrentIndex(annee - kFirstYear);
  show();
  raise();
  activateWindow();
}

void FormPaques::ShowEasterDistribution() {
  if (!repartition_) {
    repartition_ = new Repartition;
    repartition_->setAttribute(Qt::WA_DeleteOnClose);
    // Open runs only for a new window; one already on the screen keeps its year and its position
    // when it is called up again.
    repartition_->Open(annee_);
    // Over the main window, where it stood.
    repartition_->move(pos());
  }
  repartition_->show();
  repartition_->raise();
  repartition_->activateWindow();
}

void FormPaques::closeEvent(QCloseEvent* event) {
  // Quitting can send the window a second close event. The flag makes the saving and the closing
  // below happen once.
  if (!quitting_) {
    quitting_ = true;
    SaveOptions();
    if (calendriers_) {
      // Cut off first: its closed signal would otherwise show the main window again in the middle
      // of quitting. The About and orthodox windows are disconnected for the same reason.
      calendriers_->disconnect(this);
      calendriers_->close();
    }
    if (calPata_) calPata_->close();
    if (help_) help_->close();
    if (apropos_) {
      apropos_->disconnect(this);
      apropos_->close();
    }
    if (russe_) {
      russe_->disconnect(this);
      russe_->hide();
    }
    if (repartition_) repartition_->close();
  }
  event->accept();
  // Ends the event loop outright, so the program stops even if some other window is still open.
  QCoreApplication::quit();
}

}  // namespace orv::gui
