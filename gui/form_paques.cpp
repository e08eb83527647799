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
#include <QRegularExpression>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "about_box.h"
#include "clock.h"
#include "core/date_serial.h"
#include "core/easter_computus.h"
#include "core/french.h"
#include "data_paths.h"
#include "family_boxes.h"
#include "family_check_box.h"
#include "help_window.h"
#include "month_grid_view.h"
#include "settings_store.h"
#include "side_panel_button.h"
#include "tool_icons.h"
#include "twips.h"

namespace orv::gui {
namespace {

constexpr int kFirstYear = kFirstCalendarYear;
constexpr int kLastYear = kLastCalendarYear;
constexpr int kWindowWidthTwips = 13980;
// The width the side panel returns to: a little wider than the window opens.
constexpr int kNarrowWidthTwips = 14070;
constexpr int kWindowHeightTwips = 9465;
constexpr int kArrowLines = 43;  // the caption of the side panel button

const QColor kNavy(0x00, 0x00, 0x80);      // Text2
const QColor kDarkBlue(0x00, 0x00, 0x40);  // List3
const QColor kDarkGreen(0x00, 0x40, 0x00); // LabCal
const QColor kDarkRed(0x80, 0x00, 0x00);   // the hover panels' text

// A column of `count` arrows, one per line, as the side panel button shows.
QString ArrowColumn(QChar arrow) {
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
  QPalette pal = w->palette();
  pal.setColor(role, c);
  w->setPalette(pal);
}

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The hover panels: dark red text on a light yellow rounded shape.
QFrame* HoverPanel(QWidget* parent, const char* name) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: #fffbd6; border: 1px solid #cdb96a;"
                                      " border-radius: 7px; }"
                                      "QLabel { background: transparent; border: none; color: #800000; }")
                           .arg(QString::fromLatin1(name)));
  // The grid below keeps the mouse: a panel never takes its moves.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  frame->hide();
  return frame;
}

// A caption as a panel shows it: one line per line break, blanks made single.
QString PanelText(const QString& caption) {
  QStringList lines;
  for (const QString& line : caption.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
    if (!line.simplified().isEmpty()) lines << line.simplified();
  return lines.join(QLatin1Char('\n'));
}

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
  setFixedSize(Tw(kWindowWidthTwips), Tw(kWindowHeightTwips));
  setContextMenuPolicy(Qt::PreventContextMenu);  // no toolbar toggling menu

  createActions();
  createMenus();
  createToolBar();

  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(Tw(105), 0, Tw(120), Tw(120));
  row->setSpacing(0);
  row->addWidget(createCalendarFrame());
  row->addWidget(createFeastPanel(), 1);
  row->addSpacing(Tw(75));
  command11_ = new SidePanelButton(central);
  command11_->setObjectName(QStringLiteral("Command11"));
  command11_->setText(QStringLiteral(">"));
  command11_->setToolTip(QStringLiteral("Élargir ou rétrécir la fenêtre"));
  connect(command11_, &QPushButton::clicked, this, &FormPaques::ToggleSidePanel);
  row->addWidget(command11_);
  setCentralWidget(central);
  createHoverPanels();
  createShortcuts();
  GrowForSixRows();
}

FormPaques::~FormPaques() {
  delete help_.data();
  delete apropos_.data();
}

HelpWindow* FormPaques::helpWindow() const { return help_.data(); }
Apropos* FormPaques::aboutBox() const { return apropos_.data(); }

void FormPaques::createActions() {
  struct Item {
    const char* name;
    const char* caption;
    bool enabled;
  };
  // The windows behind the disabled items are not part of the program yet.
  static constexpr Item kItems[] = {
      {"Mpaques_russe", "&Fêtes mobiles orthodoxes russes", false},
      {"MCorresp", "Correspondance des Calendriers...", false},
      {"MMusul", "Calendrier &Musulman", false},
      {"MJui", "Calendrier &Juif (Hébreu)", false},
      {"Mpata", "Calendrier 'Pataphysique", false},
      {"MSaint", "Date des Saints", false},
      {"MimprimFetes", "Fêtes de l'année", false},
      {"Mpatap", "Calendrier 'Pataphysique", false},
      {"MConfig", "Configurer le lieu géographique", false},
      {"MANI", "Configurer les dates anniversaires", false},
      {"mEnd", "&Quitter", true},
      {"Mderive", "Dérive des équinoxes de printemps...", false},
      {"Mcycle", "Répartition des dates de pâques selon un cycle complet...", false},
      {"Minfo", "Aide et Infos...", true},
      {"Mabout", "A Propos...", true},
  };
  for (const Item& item : kItems) {
    auto* a = new QAction(QString::fromUtf8(item.caption), this);
    a->setObjectName(QString::fromLatin1(item.name));
    a->setEnabled(item.enabled);
  }
  auto* mEnd = findChild<QAction*>(QStringLiteral("mEnd"));
  connect(mEnd, &QAction::triggered, this, &QWidget::close);
  auto* minfo = findChild<QAction*>(QStringLiteral("Minfo"));
  minfo->setShortcut(QKeySequence(Qt::Key_F1));
  minfo->setShortcutContext(Qt::WindowShortcut);
  addAction(minfo);  // F1 works with the menu closed
  connect(minfo, &QAction::triggered, this, &FormPaques::OpenHelp);
  connect(findChild<QAction*>(QStringLiteral("Mabout")), &QAction::triggered, this,
          &FormPaques::ShowAbout);
  mimprimFetes_ = findChild<QAction*>(QStringLiteral("MimprimFetes"));
}

void FormPaques::createMenus() {
  auto act = [this](const char* name) { return findChild<QAction*>(QString::fromLatin1(name)); };

  mFichiers_ = menuBar()->addMenu(QStringLiteral("&Fichier"));
  mFichiers_->setObjectName(QStringLiteral("mFichiers"));
  connect(mFichiers_, &QMenu::aboutToShow, this, &FormPaques::UpdateFileMenu);
  mFichiers_->addAction(act("Mpaques_russe"));
  mFichiers_->addSeparator();
  mFichiers_->addAction(act("MCorresp"));
  mFichiers_->addAction(act("MMusul"));
  mFichiers_->addAction(act("MJui"));
  mFichiers_->addAction(act("Mpata"));
  mFichiers_->addSeparator();
  mFichiers_->addAction(act("MSaint"));
  QMenu* mimp = mFichiers_->addMenu(QStringLiteral("Imprimer"));
  mimp->setObjectName(QStringLiteral("Mimp"));
  mimp->addAction(act("MimprimFetes"));
  mimp->addAction(act("Mpatap"));
  mFichiers_->addSeparator();
  mFichiers_->addAction(act("MConfig"));
  mFichiers_->addAction(act("MANI"));
  mFichiers_->addAction(act("mEnd"));

  QMenu* mp = menuBar()->addMenu(QStringLiteral("&Bizarreries"));
  mp->setObjectName(QStringLiteral("Mp"));
  mp->addAction(act("Mderive"));
  mp->addAction(act("Mcycle"));

  QMenu* mhelp = menuBar()->addMenu(QStringLiteral("&Aide"));
  mhelp->setObjectName(QStringLiteral("Mhelp"));
  mhelp->addAction(act("Minfo"));
  mhelp->addAction(act("Mabout"));
}

void FormPaques::createToolBar() {
  auto* bar = addToolBar(QStringLiteral("Outils"));
  bar->setObjectName(QStringLiteral("Barre"));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(QSize(28, 28));
  bar->setContentsMargins(Tw(60), 0, Tw(60), 0);

  struct Button {
    const char* name;
    ToolIcon icon;
    const char* tip;
    bool enabled;
  };
  // Left to right as the toolbar has always been.
  static constexpr Button kButtons[] = {
      {"Command5", ToolIcon::Orthodox, "Fêtes mobiles orthodoxes russes", false},
      {"Command4", ToolIcon::Correspondence, "Correspondance des calendriers", false},
      {"Command7", ToolIcon::Hebrew, "Calendrier juif (hébreu)", false},
      {"Command6", ToolIcon::Muslim, "Calendrier musulman", false},
      {"Command10", ToolIcon::Pataphysics,
       "Pour l'ordre et la gloire éthernelle de la grande gidouille.", false},
      {"Command9", ToolIcon::Sun, "Lever et coucher du soleil sur chaque jour", true},
      {"Command2", ToolIcon::Saints, "Le saint de chaque jour", true},
      {"Command8", ToolIcon::Help, "Aide", true},
      {"Command1", ToolIcon::Program, "Quitter", true},
  };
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
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(b.enabled);
    bar->addWidget(button);
  }
  connect(findChild<QToolButton*>(QStringLiteral("Command8")), &QToolButton::clicked, this,
          &FormPaques::OpenHelp);
  connect(findChild<QToolButton*>(QStringLiteral("Command1")), &QToolButton::clicked, this,
          &QWidget::close);
  connect(findChild<QToolButton*>(QStringLiteral("Command2")), &QToolButton::clicked, this,
          &FormPaques::ToggleSaints);
  connect(findChild<QToolButton*>(QStringLiteral("Command9")), &QToolButton::clicked, this,
          &FormPaques::ToggleSunTimes);
}

QFrame* FormPaques::createCalendarFrame() {
  fCalendrier_ = new QFrame(this);
  fCalendrier_->setObjectName(QStringLiteral("FCalendrier"));
  fCalendrier_->setFrameShape(QFrame::NoFrame);
  fCalendrier_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  // Shown at the end of the start-up; its room is kept meanwhile.
  QSizePolicy keep = fCalendrier_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  fCalendrier_->setSizePolicy(keep);
  fCalendrier_->hide();

  combo2_ = new QComboBox(fCalendrier_);
  combo2_->setObjectName(QStringLiteral("Combo2"));
  for (const std::string& name : kMonthListNames) combo2_->addItem(FromUtf8(name));
  combo2_->setMaxVisibleItems(12);
  combo2_->setToolTip(QStringLiteral("Mois"));

  combo1_ = new QComboBox(fCalendrier_);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  combo1_->setEditable(false);
  combo1_->setToolTip(QStringLiteral("Année"));
  // 4001 items: the width comes from the widest year, not from a scan.
  combo1_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo1_->setMinimumContentsLength(5);
  combo1_->setMaxVisibleItems(20);
  if (auto* view = qobject_cast<QListView*>(combo1_->view())) view->setUniformItemSizes(true);

  labCal_ = new QLabel(fCalendrier_);
  labCal_->setObjectName(QStringLiteral("LabCal"));
  labCal_->setFont(ArialFont(12));
  SetTextColour(labCal_, QPalette::WindowText, kDarkGreen);

  lVille_ = new QLabel(fCalendrier_);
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
  label1_->setFixedWidth(grid_->sizeHint().width());
  label1_->setAlignment(Qt::AlignCenter);
  label1_->setFixedHeight(Tw(330));
  SetTextColour(label1_, QPalette::WindowText, QColor(0x30, 0x38, 0x48));

  auto* top = new QHBoxLayout;
  top->setSpacing(Tw(90));
  top->addWidget(combo2_);
  top->addWidget(combo1_);
  top->addWidget(image1_);
  top->addStretch();
  top->addWidget(labCal_, 0, Qt::AlignBottom);
  top->addWidget(lVille_, 0, Qt::AlignBottom);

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

  connect(combo1_, &QComboBox::currentIndexChanged, this, &FormPaques::YearChosen);
  connect(combo2_, &QComboBox::currentIndexChanged, this, &FormPaques::MonthChosen);
  return fCalendrier_;
}

QWidget* FormPaques::createFamilyBoxes() {
  // As wide as the grid above it, whatever the font.
  familyBoxes_ = new FamilyBoxes(MonthGridView::kColumns * Tw(MonthGridView::kTileWidthTwips), fCalendrier_);
  connect(familyBoxes_, &FamilyBoxes::familiesChanged, this, &FormPaques::FamilyChanged);
  // Another button than the left one will open the anniversaries editor.
  connect(familyBoxes_, &FamilyBoxes::anniversaryEditorRequested, this, [] {});
  return familyBoxes_;
}

void FormPaques::createHoverPanels() {
  // Frame2, the moon panel, lies over the new-moon line while the mouse is
  // on a tile with a phase: the instant of that phase where the month's new
  // moon is written.
  frame2_ = HoverPanel(fCalendrier_, "Frame2");
  label5_ = new QLabel(frame2_);
  label5_->setObjectName(QStringLiteral("Label5"));
  label5_->setAlignment(Qt::AlignCenter);
  auto* moonLayout = new QHBoxLayout(frame2_);
  moonLayout->setContentsMargins(Tw(120), 0, Tw(120), 0);
  moonLayout->addWidget(label5_);

  // Frame4, the tile panel, on the window itself so that it may spread over
  // the feast list beside the grid.
  frame4_ = HoverPanel(this, "Frame4");
  frame4_->setFixedSize(Tw(2070), Tw(1230));
  // It floats over the tiles: a soft shadow lifts it off them.
  auto* shadow = new QGraphicsDropShadowEffect(frame4_);
  shadow->setBlurRadius(14);
  shadow->setOffset(0, 2);
  shadow->setColor(QColor(0, 0, 0, 110));
  frame4_->setGraphicsEffect(shadow);
  label8_ = new QLabel(frame4_);
  label8_->setObjectName(QStringLiteral("Label8"));
  label8_->setAlignment(Qt::AlignCenter);
  QFont bold = label8_->font();
  bold.setBold(true);
  label8_->setFont(bold);
  label2_ = new QLabel(frame4_);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label2_->setWordWrap(true);
  auto* tileLayout = new QVBoxLayout(frame4_);
  tileLayout->setContentsMargins(Tw(90), Tw(60), Tw(90), Tw(60));
  tileLayout->setSpacing(Tw(30));
  tileLayout->addStretch();
  tileLayout->addWidget(label8_);
  tileLayout->addWidget(label2_);
  tileLayout->addStretch();
}

QWidget* FormPaques::createFeastPanel() {
  auto* panel = new QWidget(this);
  text2_ = new QLabel(panel);
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->setAlignment(Qt::AlignCenter);
  text2_->setWordWrap(true);
  text2_->setTextFormat(Qt::PlainText);
  text2_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text2_->setFrameShape(QFrame::StyledPanel);
  text2_->setFrameShadow(QFrame::Sunken);
  text2_->setAutoFillBackground(true);
  text2_->setMargin(Tw(60));
  text2_->setFixedHeight(Tw(780));
  {
    QPalette pal = text2_->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    pal.setColor(QPalette::WindowText, kNavy);
    text2_->setPalette(pal);
  }

  list3_ = new QListWidget(panel);
  list3_->setObjectName(QStringLiteral("List3"));
  list3_->setFont(ArialFont(9));
  list3_->setAlternatingRowColors(true);
  // A line too long for the list ends in "…"; its tool tip, the side panel
  // button and a click (which copies it above) show it whole.
  list3_->setTextElideMode(Qt::ElideRight);
  list3_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SetTextColour(list3_, QPalette::Text, kDarkBlue);
  {
    QPalette pal = list3_->palette();
    pal.setColor(QPalette::AlternateBase, QColor(0xf4, 0xf6, 0xfb));
    list3_->setPalette(pal);
  }
  QSizePolicy keep = list3_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  list3_->setSizePolicy(keep);
  list3_->hide();  // until the start-up has filled it
  connect(list3_, &QListWidget::itemClicked, this, &FormPaques::FeastLineChosen);
  connect(list3_, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* item) { FeastLineChosen(item); });

  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, Tw(120), 0, 0);
  layout->setSpacing(Tw(90));
  layout->addWidget(text2_);
  layout->addWidget(list3_, 1);
  return panel;
}

void FormPaques::StartUp() {

  annee_ = std::clamp(CurrentDate().year, kFirstYear, kLastYear);

  QStringList years;
  years.reserve(kLastYear - kFirstYear + 1);
  for (int y = kFirstYear; y <= kLastYear; ++y) years << QString::number(y);
  {
    const QSignalBlocker quiet(combo1_);
    combo1_->clear();
    combo1_->addItems(years);
    combo1_->setCurrentIndex(-1);
  }

  if (const QScreen* s = screen()) {
    const QRect r = s->availableGeometry();
    move(std::max(r.left(), r.left() + (r.width() - width()) / 2),
         std::max(r.top(), r.top() + (r.height() - height()) / 2));
  }
  show();

  // Selecting the year computes its Easter and feasts; the calendar frame
  // has no "OK" tag yet, so nothing is drawn.
  combo1_->setCurrentIndex(annee_ - kFirstYear);

  // Each box raises its change; without the tag none redraws.
  ApplyFamilies(ReadFamilyOptions());

  QCoreApplication::processEvents();

  LayOutMonthGrid();
  list3_->show();
  calendarReady_ = true;
  BuildYearFeasts();
  ShowMonth();
  fCalendrier_->show();

  const QString town = ReadTownName();
  if (!town.isEmpty()) lVille_->setText(QStringLiteral("( à ") + town + QStringLiteral(" )"));

  if (const QScreen* s = screen(); s && frameGeometry().width() < s->availableGeometry().width())
    command11_->setText(ArrowColumn(QLatin1Char('>')));
}

FeastFamilies FormPaques::Families() const { return familyBoxes_->families(); }

void FormPaques::ApplyFamilies(const FeastFamilies& families) { familyBoxes_->setFamilies(families); }

void FormPaques::SaveOptions() {
  WriteFamilyOptions(Families());
  WriteWeekNumbersOption(weekNumbers_->isChecked());
}

void FormPaques::YearChosen(int index) {
  if (index < 0) return;
  bool ok = false;
  const int year = combo1_->itemText(index).toInt(&ok);
  if (!ok) return;
  annee_ = year;
  ComputeYear();
  if (!CalendarReady()) return;
  ShowMonth();
  combo1_->setFocus();
}

void FormPaques::MonthChosen(int index) {
  if (index < 0) return;
  ShowMonth();
  combo2_->setFocus();
}

void FormPaques::FamilyChanged() {
  if (!CalendarReady()) return;
  BuildYearFeasts();
  ShowMonth();
}

void FormPaques::ComputeYear() {
  view_ = ComputeYearView(annee_, std::max(0, combo2_->currentIndex()), Families(),
                          AnniversariesPath().toStdString());
  ComputeEaster();
  FillFeastList();
}

void FormPaques::ComputeEaster() {
  labCal_->setText(FromUtf8(view_.easter.calendarLabel));
  QFont f = text2_->font();
  f.setPointSize(10);
  f.setBold(true);
  text2_->setFont(f);
  text2_->setText(FromUtf8(view_.easter.text));
}

void FormPaques::BuildYearFeasts() {
  RebuildYearFeasts(view_, Families(), AnniversariesPath().toStdString());
  FillFeastList();
}

void FormPaques::FillFeastList() {
  const QSignalBlocker quiet(list3_);
  list3_->clear();
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(view_.lines.size()));
  for (const std::string& line : view_.lines) lines << FromUtf8(line);
  list3_->addItems(lines);
  for (int i = 0; i < list3_->count(); ++i) {
    QListWidgetItem* item = list3_->item(i);
    item->setToolTip(item->text().trimmed());
  }
}

void FormPaques::FeastLineChosen(QListWidgetItem* item) {
  if (item == nullptr) return;
  QFont f = text2_->font();
  f.setPointSize(8);
  f.setBold(false);
  text2_->setFont(f);
  text2_->setText(item->text());
}

void FormPaques::LayOutMonthGrid() {
  const int month = std::clamp(CurrentDate().month, 1, 12);
  combo2_->setCurrentIndex(month - 1);
  combo2_->setFocus();
  ShowMonth();
}

void FormPaques::ShowMonth() {
  const int monthIndex = std::max(0, combo2_->currentIndex());
  mois_ = monthIndex + 1;
  grid_->setMonth(annee_, mois_, view_.dayGroups);
  const MonthGrid& month = grid_->model();
  label1_->setText(FromUtf8(month.newMoonLine));
  // In 1582 the calendar changes with the month: Julian to October.
  if (annee_ == 1582) labCal_->setText(FromUtf8(month.calendarLabel));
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
  // Until a place is chosen in the location window, the default place.
  grid_->toggleSunTimes(ReadSunPlace(CurrentClockOffset()));
  HideHoverPanels();
}

void FormPaques::GoToToday() {
  const CivilDate today = CurrentDate();
  const int yearIndex = std::clamp(today.year, kFirstYear, kLastYear) - kFirstYear;
  const int monthIndex = std::clamp(today.month, 1, 12) - 1;
  // With a change of year, the month is set first without a redraw of its
  // own, so that the year's change draws today's month once. Otherwise the
  // month's change draws it, and a month already shown is drawn anew (the
  // tiles go back to the feasts).
  const bool newYear = combo1_->currentIndex() != yearIndex;
  if (newYear) {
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
  const QString tip = grid_->moonToolTip(index);
  if (tip.isEmpty())
    frame2_->hide();
  else
    ShowMoonPanel(tip);
  // Around the label and the picture, the tile panel stays as it was.
  if (part == TilePart::Label || part == TilePart::Image) ShowTileDetail(index);
}

void FormPaques::ShowMoonPanel(const QString& text) {
  label5_->setText(text);
  const QRect line = label1_->geometry();
  frame2_->setGeometry(line.left(), line.top() - Tw(30), line.width(), line.height() + Tw(60));
  frame2_->show();
  frame2_->raise();
}

void FormPaques::ShowTileDetail(int index) {
  const QString caption = grid_->caption(index);
  if (caption.toUcs4().size() <= MonthGridView::kLongCaption) {  // characters, not UTF-16 units
    frame4_->hide();
    return;
  }
  // Beside the tile, 1500 twips from its left edge, level with its top.
  const QPoint tile = grid_->mapTo(this, grid_->tileRect(index).topLeft());
  frame4_->move(tile.x() + Tw(1500), tile.y());
  label8_->setText(grid_->tag(index));
  const QString text = PanelText(caption);
  // The longest texts (two feasts and a national day: some 110 characters)
  // take a smaller font to stay inside the panel.
  const QSize room(frame4_->width() - 2 * Tw(90),
                   frame4_->height() - 2 * Tw(60) - Tw(30) - label8_->sizeHint().height());
  QFont font = label8_->font();
  font.setBold(false);
  for (const qreal size : {9.0, 8.5, 8.0, 7.5, 7.0}) {
    font.setPointSizeF(size);
    const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 10 * room.height()),
                                                         Qt::TextWordWrap | Qt::AlignHCenter, text);
    if (needed.height() <= room.height() && needed.width() <= room.width()) break;
  }
  label2_->setFont(font);
  label2_->setText(text);
  frame4_->show();
  frame4_->raise();
}

void FormPaques::HideHoverPanels() {
  frame2_->hide();
  frame4_->hide();
}

void FormPaques::UpdateFileMenu() {
  mimprimFetes_->setText(QStringLiteral("Imprimer les fêtes de l'année ") +
                         QString::number(annee_));
}

void FormPaques::ToggleSidePanel() {
  const QScreen* s = screen();
  const QRect avail = s ? s->availableGeometry() : QRect(0, 0, width(), height());
  if (command11_->text() == ArrowColumn(QLatin1Char('>'))) {
    // As wide as the screen, less 100 twips, from 50 twips off its left edge;
    // the feast list takes the added room.
    const int wide = std::max(DesignWidth(), avail.width() - Tw(100));
    setFixedWidth(wide);
    move(avail.left() + Tw(50), y());
    command11_->setText(ArrowColumn(QLatin1Char('<')));
  } else {
    setFixedWidth(NarrowWidth());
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
  if (!apropos_) {
    apropos_ = new Apropos;
    connect(apropos_, &Apropos::closed, this, [this] {
      show();
      raise();
      activateWindow();
    });
  }
  apropos_->show();
  apropos_->raise();
  apropos_->activateWindow();
  hide();
}

void FormPaques::closeEvent(QCloseEvent* event) {
  if (!quitting_) {
    quitting_ = true;
    SaveOptions();
    if (help_) help_->close();
    if (apropos_) {
      apropos_->disconnect(this);
      apropos_->close();
    }
  }
  event->accept();
  QCoreApplication::quit();
}

}  // namespace orv::gui
