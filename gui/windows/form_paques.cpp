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

#include "apropos.h"
#include "anniversary_editor.h"
#include "cal_arab.h"
#include "cal_juif.h"
#include "calendar_frame.h"
#include "child_windows.h"
#include "clock.h"
#include "calendriers.h"
#include "core/civil_date.h"
#include "core/easter_computus.h"
#include "core/french.h"
#include "data_paths.h"
#include "form_equinoxe.h"
#include "family_boxes.h"
#include "family_check_box.h"
#include "feast_panel.h"
#include "help_window.h"
#include "hover_panels.h"
#include "ical_export_dialog.h"
#include "location/place_form.h"
#include "param.h"
#include "month_grid_view.h"
#include "print_preview.h"
#include "printing/year_feast_printout.h"
#include "cal_pata.h"
#include "saints_search.h"
#include "repartition.h"
#include "russe.h"
#include "place_store.h"
#include "plain_text.h"
#include "settings_store.h"
#include "side_panel_button.h"
#include "tool_icons.h"
#include "town_label.h"
#include "twips.h"

namespace orv::gui {
namespace {

constexpr int kFirstYear = kFirstCalendarYear;
constexpr int kLastYear = kLastCalendarYear;
constexpr int kWindowWidthTwips = 13980;
// The width the side panel returns to: a little wider than the window opens.
constexpr int kNarrowWidthTwips = 14070;
constexpr int kWindowHeightTwips = 9465;

}  // namespace

int FormPaques::DesignWidth() { return Tw(kWindowWidthTwips); }
int FormPaques::NarrowWidth() { return Tw(kNarrowWidthTwips); }

FormPaques::FormPaques(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("FormPaques"));
  setWindowTitle(QStringLiteral("Orvalis"));
  // Opens at its design size; the user may enlarge it (the month grid grows
  // with it) and bring it back down to that size.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  resize(Tw(kWindowWidthTwips), Tw(kWindowHeightTwips));
  setContextMenuPolicy(Qt::PreventContextMenu);  // no toolbar toggling menu

  windows_ = new ChildWindows(this);
  connect(windows_, &ChildWindows::orthodoxReturned, this, &FormPaques::ReturnFromOrthodox);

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
  sidePanel_ = new SidePanelButton(NarrowWidth(), central);
  connect(sidePanel_, &QPushButton::clicked, this, &FormPaques::ToggleSidePanel);
  row->addWidget(sidePanel_);
  setCentralWidget(central);
  createHoverPanels();
  saintsSearch_ = new SaintsSearch(central);
  anniversaryEditor_ = new AnniversaryEditor(AnniversariesPath(), central);
  connect(anniversaryEditor_, &AnniversaryEditor::saved, this, &FormPaques::AnniversariesSaved);
  createShortcuts();
  GrowForSixRows();
}

FormPaques::~FormPaques() = default;

HelpWindow* FormPaques::helpWindow() const { return windows_->help(); }
Apropos* FormPaques::aboutBox() const { return windows_->about(); }
Russe* FormPaques::orthodoxWindow() const { return windows_->orthodox(); }
Repartition* FormPaques::distributionWindow() const { return windows_->distribution(); }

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
    auto* a = new QAction(QString::fromUtf8(item.caption), this);
    a->setObjectName(QString::fromLatin1(item.name));
    a->setEnabled(item.enabled);
    this->*item.member = a;
  }
  connect(mEnd_, &QAction::triggered, this, &QWidget::close);
  minfo_->setShortcut(QKeySequence(Qt::Key_F1));
  minfo_->setShortcutContext(Qt::WindowShortcut);
  addAction(minfo_);  // F1 works with the menu closed
  connect(minfo_, &QAction::triggered, this, &FormPaques::OpenHelp);
  connect(mabout_, &QAction::triggered, this, &FormPaques::ShowAbout);
  connect(mimprimFetes_, &QAction::triggered, this, &FormPaques::PrintYearFeasts);
  connect(msaint_, &QAction::triggered, this, &FormPaques::ToggleSaintsSearch);
  connect(mani_, &QAction::triggered, this, &FormPaques::OpenAnniversaryEditor);
  connect(windows_, &ChildWindows::hebrewYearRequested, mjui_, &QAction::trigger);
  connect(windows_, &ChildWindows::muslimYearRequested, mmusul_, &QAction::trigger);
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
      {&FormPaques::orthodoxButton_, "Command5", ToolIcon::Orthodox, "Fêtes mobiles orthodoxes russes", true},
      {&FormPaques::correspondenceButton_, "Command4", ToolIcon::Correspondence, "Correspondance des calendriers", true},
      {&FormPaques::hebrewButton_, "Command7", ToolIcon::Hebrew, "Calendrier juif (hébreu)", true},
      {&FormPaques::muslimButton_, "Command6", ToolIcon::Muslim, "Calendrier musulman", true},
      {&FormPaques::pataphysicsButton_, "Command10", ToolIcon::Pataphysics,
       "Pour l'ordre et la gloire éthernelle de la grande gidouille.", true},
      // Each tip names the button's key; saints and sun stay pressed while shown.
      {&FormPaques::sunButton_, "Command9", ToolIcon::Sun, "Lever et coucher du soleil sur chaque jour (Ctrl+L)", true},
      {&FormPaques::saintsButton_, "Command2", ToolIcon::Saints, "Le saint de chaque jour (Ctrl+S)", true},
      {&FormPaques::helpButton_, "Command8", ToolIcon::Help, "Aide (F1)", true},
      {&FormPaques::quitButton_, "Command1", ToolIcon::Quit, "Quitter (Ctrl+Q)", true},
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
    this->*b.member = button;
  }
  saintsButton_->setCheckable(true);
  sunButton_->setCheckable(true);
  connect(helpButton_, &QToolButton::clicked, this, &FormPaques::OpenHelp);
  connect(quitButton_, &QToolButton::clicked, this, &QWidget::close);
  connect(saintsButton_, &QToolButton::clicked, this, &FormPaques::ToggleSaints);
  connect(sunButton_, &QToolButton::clicked, this, &FormPaques::ToggleSunTimes);
  connect(orthodoxButton_, &QToolButton::clicked, this, &FormPaques::ShowOrthodoxEaster);
  connect(hebrewButton_, &QToolButton::clicked, this, [this] { CalJuif::Open(this); });
  connect(muslimButton_, &QToolButton::clicked, this, [this] { CalArab::Open(this); });
  connect(correspondenceButton_, &QToolButton::clicked, this, &FormPaques::ShowCorrespondence);
  connect(pataphysicsButton_, &QToolButton::clicked, this, &FormPaques::ShowPataphysicalYear);
}

QFrame* FormPaques::createCalendarFrame() {
  auto* frame = new CalendarFrame(this);
  calendarFrame_ = frame;  // the lists, labels, grid and boxes are its own
  yearList_ = frame->yearList();
  monthList_ = frame->monthList();
  calendarLabel_ = frame->calendarLabel();
  townLabel_ = frame->townLabel();
  todayButton_ = frame->todayButton();
  grid_ = frame->grid();
  newMoonLine_ = frame->newMoonLine();
  familyBoxes_ = frame->familyBoxes();
  connect(todayButton_, &QToolButton::clicked, this, &FormPaques::GoToToday);
  connect(grid_, &MonthGridView::tileHovered, this, &FormPaques::TileHovered);
  connect(familyBoxes_, &FamilyBoxes::familiesChanged, this, &FormPaques::FamilyChanged);
  // Another button than the left one will open the anniversaries editor.
  connect(familyBoxes_, &FamilyBoxes::anniversaryEditorRequested, this, &FormPaques::OpenAnniversaryEditor);
  connect(yearList_, &QComboBox::currentIndexChanged, this, &FormPaques::YearChosen);
  connect(monthList_, &QComboBox::currentIndexChanged, this, &FormPaques::MonthChosen);
  return frame;
}

void FormPaques::createHoverPanels() { hoverPanels_ = std::make_unique<HoverPanels>(calendarFrame_, this); }

QWidget* FormPaques::createFeastPanel() {
  feastPanel_ = new FeastPanel(this);
  return feastPanel_;
}

void FormPaques::StartUp() {

  annee_ = std::clamp(CurrentDate().year, kFirstYear, kLastYear);

  QStringList years;
  years.reserve(kLastYear - kFirstYear + 1);
  for (int y = kFirstYear; y <= kLastYear; ++y) years << QString::number(y);
  {
    const QSignalBlocker quiet(yearList_);
    yearList_->clear();
    yearList_->addItems(years);
    yearList_->setCurrentIndex(-1);
  }

  if (const QScreen* s = screen()) {
    const QRect r = s->availableGeometry();
    move(std::max(r.left(), r.left() + (r.width() - width()) / 2),
         std::max(r.top(), r.top() + (r.height() - height()) / 2));
  }
  show();

  // Selecting the year computes its Easter and feasts; the calendar frame
  // has no "OK" tag yet, so nothing is drawn.
  yearList_->setCurrentIndex(annee_ - kFirstYear);

  // Each box raises its change; without the tag none redraws.
  ApplyFamilies(ReadFamilyOptions());

  QCoreApplication::processEvents();

  LayOutMonthGrid();
  feastPanel_->showList();
  calendarReady_ = true;
  BuildYearFeasts();
  ShowMonth();
  calendarFrame_->show();

  ShowTown(ReadTownName());

  sidePanel_->showArrows();
}

FeastFamilies FormPaques::Families() const { return familyBoxes_->families(); }

void FormPaques::ApplyFamilies(const FeastFamilies& families) { familyBoxes_->setFamilies(families); }

void FormPaques::ShowTown(const QString& town) { townLabel_->setTown(town); }

void FormPaques::SaveOptions() {
  WriteWeekNumbersOption(weekNumbers_->isChecked());
  // Both options go to the same store: its one failure is reported here.
  if (const auto problem = WriteFamilyOptions(Families()))
    QMessageBox::warning(this, QStringLiteral("Orvalis"), *problem);
}

void FormPaques::YearChosen(int index) {
  if (index < 0) return;
  bool ok = false;
  const int year = yearList_->itemText(index).toInt(&ok);
  if (!ok) return;
  annee_ = year;
  ComputeYear();
  if (!CalendarReady()) return;
  ShowMonth();
  yearList_->setFocus();
}

void FormPaques::MonthChosen(int index) {
  if (index < 0) return;
  ShowMonth();
  monthList_->setFocus();
}

void FormPaques::FamilyChanged() {
  if (!CalendarReady()) return;
  BuildYearFeasts();
  ShowMonth();
}

void FormPaques::ComputeYear() {
  view_ = ComputeYearView(annee_, std::max(0, monthList_->currentIndex()), Families(),
                          AnniversariesPath().toStdString());
  ComputeEaster();
  FillFeastList();
  if (Families().ani) aniNotice_.check(this, AnniversariesPath());
}

void FormPaques::ComputeEaster() {
  calendarLabel_->setText(FromUtf8(view_.easter.calendarLabel));
  feastPanel_->showEaster(view_.easter.text);
}

void FormPaques::BuildYearFeasts() {
  RebuildYearFeasts(view_, Families(), AnniversariesPath().toStdString());
  FillFeastList();
  if (Families().ani && CalendarReady()) aniNotice_.check(this, AnniversariesPath());
}

void FormPaques::FillFeastList() {
  feastPanel_->setLines(view_.lines);
  listScrolledTo_ = -1;  // a list filled anew starts at its top: the next drawing moves it
}


void FormPaques::LayOutMonthGrid() {
  const int month = std::clamp(CurrentDate().month, 1, 12);
  monthList_->setCurrentIndex(month - 1);
  monthList_->setFocus();
  ShowMonth();
}

void FormPaques::ShowMonth() {
  const int monthIndex = std::max(0, monthList_->currentIndex());
  mois_ = monthIndex + 1;
  grid_->setMonth(annee_, mois_, view_.dayGroups);
  const MonthGrid& month = grid_->model();
  newMoonLine_->setText(FromUtf8(month.newMoonLine));
  // In 1582 the calendar changes with the month: Julian to October.
  if (annee_ == 1582) calendarLabel_->setText(FromUtf8(month.calendarLabel));
  HideHoverPanels();
  if (CalendarReady()) calendarFrame_->show();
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
  grid_->toggleSunTimes(ReadSunPlace(CurrentClockOffset()));
  HideHoverPanels();
}

void FormPaques::ConfigurePlace() {
  // The tiles leave the sun times first: they would show the old place.
  if (grid_->mode() == GridMode::Sun) ToggleSunTimes();
  OpenPlaceWindow();
}

void FormPaques::OpenPlaceWindow() {
  Param param(this);
  connect(&param, &Param::townChanged, this, &FormPaques::ShowTown);
  param.exec();
}

void FormPaques::ShowEquinoxDrift() {
  FormEquinoxe drift(this);
  connect(&drift, &FormEquinoxe::helpRequested, this,
          [this] { windows_->openHelp(QStringLiteral("lieu-et-equinoxes.html")); });
  // Modal to the main window only, so that the help can be read beside it.
  drift.setWindowModality(Qt::WindowModal);
  drift.exec();
}

void FormPaques::GoToToday() {
  const CivilDate today = CurrentDate();
  const int yearIndex = std::clamp(today.year, kFirstYear, kLastYear) - kFirstYear;
  const int monthIndex = std::clamp(today.month, 1, 12) - 1;
  // With a change of year, the month is set first without a redraw of its
  // own, so that the year's change draws today's month once. Otherwise the
  // month's change draws it, and a month already shown is drawn anew (the
  // tiles go back to the feasts).
  const bool newYear = yearList_->currentIndex() != yearIndex;
  if (newYear) {
    const QSignalBlocker quiet(monthList_);
    monthList_->setCurrentIndex(monthIndex);
    yearList_->setCurrentIndex(yearIndex);
  } else if (monthList_->currentIndex() != monthIndex) {
    monthList_->setCurrentIndex(monthIndex);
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
    hoverPanels_->hideMoon();
  else
    ShowMoonPanel(tip);
  // Around the label and the picture, the tile panel stays as it was.
  if (part == TilePart::Label || part == TilePart::Image) ShowTileDetail(index);
}

void FormPaques::ShowMoonPanel(const QString& text) { hoverPanels_->showMoon(text, newMoonLine_->geometry()); }

void FormPaques::ShowTileDetail(int index) {
  const QString caption = grid_->caption(index);
  if (caption.toUcs4().size() <= MonthGridView::kLongCaption) {  // characters, not UTF-16 units
    hoverPanels_->hideTile();
    return;
  }
  // Beside the tile, 1500 twips from its left edge (at the grid's zoom),
  // level with its top.
  const QPoint tile = grid_->mapTo(this, grid_->onScreen(grid_->tileRect(index)).topLeft());
  const int beside = static_cast<int>(Tw(1500) * grid_->zoom());
  hoverPanels_->showTile(QPoint(tile.x() + beside, tile.y()), grid_->tag(index), caption);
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
  const QPoint top = calendarFrame_->mapTo(panel->parentWidget(), QPoint(0, 0));
  panel->move(Tw(120), top.y());
  // Down to the foot of the calendar part, so that no box peeps out below.
  panel->setFixedHeight(std::max(Tw(7890), calendarFrame_->height()));
  panel->raise();
}

void FormPaques::ToggleSaintsSearch() {
  if (saintsSearch_->isVisible()) {
    saintsSearch_->hide();
    return;
  }
  saintsSearch_->setButtonIcon(saintsButton_->icon());
  PlaceOverCalendar(saintsSearch_);
  saintsSearch_->show();
  saintsSearch_->setFocus();
}

void FormPaques::OpenAnniversaryEditor() {
  PlaceOverCalendar(anniversaryEditor_);
  anniversaryEditor_->setPath(AnniversariesPath());
  anniversaryEditor_->Open();
}

void FormPaques::AnniversariesSaved() {
  // Today's year and month, with the feast list read again even when the
  // year does not change, so that the new anniversaries show at once.
  BuildYearFeasts();
  GoToToday();
}

void FormPaques::PrintYearFeasts() {
  const int year = annee_;
  const std::vector<std::string> lines = view_.lines;  // the lines List3 shows
  ShowPrintPreview(this, FromUtf8(print::YearFeastTitle(year)),
                   [year, lines](const print::PageSize& size) {
                     return print::LayOutYearFeasts(year, lines, size);
                   });
}

void FormPaques::ToggleSidePanel() {
  sidePanel_->toggleWindowWidth();
  monthList_->setFocus();
}

void FormPaques::OpenHelp() { windows_->openHelp(QStringLiteral("index.html")); }

void FormPaques::ShowAbout() { windows_->showAbout(); }

void FormPaques::ShowCorrespondence() { windows_->showCorrespondence(annee_); }

void FormPaques::ShowPataphysicalYear() { windows_->showPataphysicalYear(annee_); }

void FormPaques::PrintPataphysicalYear() {
  const int year = annee_;
  ShowPrintPreview(this, QStringLiteral("Calendrier 'pataphysique"), [year](const print::PageSize& page) {
    return orv::PrintPataphysicalYear(page, year, CurrentDate());
  });
}

void FormPaques::ShowOrthodoxEaster() { windows_->showOrthodoxEaster(annee_); }

void FormPaques::ReturnFromOrthodox(int annee) {
  if (annee >= kFirstYear && annee <= kLastYear) yearList_->setCurrentIndex(annee - kFirstYear);
}

void FormPaques::ShowEasterDistribution() { windows_->showEasterDistribution(annee_); }

void FormPaques::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FitGridToWindow();
}

void FormPaques::FitGridToWindow() {
  if (designSize_.isEmpty()) return;
  const double zoom = std::min(static_cast<double>(width()) / designSize_.width(),
                               static_cast<double>(height()) / designSize_.height());
  calendarFrame_->setZoom(zoom);
}

void FormPaques::closeEvent(QCloseEvent* event) {
  if (!quitting_) {
    quitting_ = true;
    SaveOptions();
    windows_->closeAll();
  }
  event->accept();
  QCoreApplication::quit();
}

}  // namespace orv::gui
