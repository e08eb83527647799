#include "form_paques.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "agenda_library.h"
#include "anniversary_editor.h"
#include "apropos.h"
#include "cal_arab.h"
#include "cal_juif.h"
#include "calendar_frame.h"
#include "calendar_printing.h"
#include "calendar_selection.h"
#include "child_windows.h"
#include "clock.h"
#include "core/civil_date.h"
#include "data_paths.h"
#include "family_boxes.h"
#include "feast_panel.h"
#include "help_window.h"
#include "hover_panels.h"
#include "location/place_form.h"
#include "month_grid_view.h"
#include "place_store.h"
#include "plain_text.h"
#include "repartition.h"
#include "russe.h"
#include "saints_search.h"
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
// The height the window takes once its sixth row of tiles shows whole (it
// grows by a few pixels from its design height with the usual fonts).
constexpr int kSixRowsHeightTwips = 9555;

// Where the parts stand, in twips.
constexpr Margins kCentralMargins{105, 0, 120, 120};  // the calendar part 105 from the left
constexpr int kSidePanelGap = 75;                     // between the feast list and Command11
constexpr Margins kToolBarMargins{60, 0, 60, 0};

}  // namespace

int FormPaques::DesignWidth() { return Tw(kWindowWidthTwips); }
int FormPaques::NarrowWidth() { return Tw(kNarrowWidthTwips); }
QSize FormPaques::DesignSize() { return {Tw(kWindowWidthTwips), Tw(kSixRowsHeightTwips)}; }

QSize FormPaques::ScreenFitSize() {
  return DesignSize().expandedTo(YearWindow::DesignSize()).expandedTo(Russe::DesignSize());
}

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

  selection_ = new CalendarSelection(this);
  windows_ = new ChildWindows(this);
  connect(windows_, &ChildWindows::orthodoxReturned, this, &FormPaques::ReturnFromOrthodox);

  createActions();
  createMenus();
  createToolBar();

  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(MarginsOf(kCentralMargins));
  row->setSpacing(0);
  row->addWidget(createCalendarFrame());
  row->addWidget(createFeastPanel(), 1);
  row->addSpacing(Tw(kSidePanelGap));
  sidePanel_ = new SidePanelButton(NarrowWidth(), central);
  connect(sidePanel_, &QPushButton::clicked, this, &FormPaques::ToggleSidePanel);
  row->addWidget(sidePanel_);
  setCentralWidget(central);
  // After the calendar part, which shows the selection first.
  connect(selection_, &CalendarSelection::changed, this, &FormPaques::SelectionChanged);
  createHoverPanels();
  // The names search and the anniversaries editor are made when first asked
  // for: the start shows neither.
  createShortcuts();
  createReminderMenu();
  new CalendarPrinting(this);  // "Imprimer le mois…" and "Imprimer l'année…"
  createSearch();
  createYearAtGlance();
  createAgendas();
  createMyEvents();
  GrowForSixRows();
}

FormPaques::~FormPaques() {
  // The focus moves as the window's parts go: this window no longer follows it.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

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
      {&FormPaques::mciel_, "MCiel", "Le &ciel du jour…", true},
      {&FormPaques::mimprimFetes_, "MimprimFetes", "Fêtes de l'année", true},
      {&FormPaques::mpatap_, "Mpatap", "Calendrier 'Pataphysique", true},
      {&FormPaques::mexportIcal_, "MExportIcal", "Exporter les fêtes (iCalendar)...", true},
      {&FormPaques::mnouveauRdv_, "MNouveauRdv", "&Nouveau rendez-vous…", true},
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
  connect(mciel_, &QAction::triggered, this, &FormPaques::ShowSkyOfDay);
  connect(mani_, &QAction::triggered, this, &FormPaques::OpenAnniversaryEditor);
  connect(windows_, &ChildWindows::hebrewYearRequested, mjui_, &QAction::trigger);
  connect(windows_, &ChildWindows::muslimYearRequested, mmusul_, &QAction::trigger);
  connect(mjui_, &QAction::triggered, this, [this] { OpenYearWindow<CalJuif>(this); });
  connect(mmusul_, &QAction::triggered, this, [this] { OpenYearWindow<CalArab>(this); });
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
  mFichiers_->addAction(mciel_);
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
  bar->setContentsMargins(MarginsOf(kToolBarMargins));

  struct Button {
    QToolButton* FormPaques::*member;
    const char* name;
    ToolIcon icon;
    const char* spoken;  // what it opens: its name for screen readers and its tip
    const char* key;     // written after the tip; none: nullptr
    const char* motto;   // a tip of its own instead of `spoken`; none: nullptr
  };
  // Left to right as the toolbar has always been.
  static constexpr Button kButtons[] = {
      {&FormPaques::orthodoxButton_, "Command5", ToolIcon::Orthodox, "Fêtes mobiles orthodoxes russes", nullptr,
       nullptr},
      {&FormPaques::correspondenceButton_, "Command4", ToolIcon::Correspondence, "Correspondance des calendriers",
       nullptr, nullptr},
      {&FormPaques::hebrewButton_, "Command7", ToolIcon::Hebrew, "Calendrier juif (hébreu)", nullptr, nullptr},
      {&FormPaques::muslimButton_, "Command6", ToolIcon::Muslim, "Calendrier musulman", nullptr, nullptr},
      {&FormPaques::pataphysicsButton_, "Command10", ToolIcon::Pataphysics, "Calendrier 'pataphysique", nullptr,
       "Pour l'ordre et la gloire éthernelle de la grande gidouille."},
      // Saints and sun stay pressed while shown.
      {&FormPaques::sunButton_, "Command9", ToolIcon::Sun, "Lever et coucher du soleil sur chaque jour", "Ctrl+L",
       nullptr},
      {&FormPaques::moonButton_, "CommandLune", ToolIcon::Moon, "Lever et coucher de la lune sur chaque jour",
       "Ctrl+M", nullptr},
      {&FormPaques::saintsButton_, "Command2", ToolIcon::Saints, "Le saint de chaque jour", "Ctrl+S", nullptr},
      {&FormPaques::helpButton_, "Command8", ToolIcon::Help, "Aide", "F1", nullptr},
      {&FormPaques::quitButton_, "Command1", ToolIcon::Quit, "Quitter", "Ctrl+Q", nullptr},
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
    const QString spoken = QString::fromUtf8(b.spoken);
    QString tip = b.motto != nullptr ? QString::fromUtf8(b.motto) : spoken;
    if (b.key != nullptr) tip += QStringLiteral(" (%1)").arg(QLatin1String(b.key));
    button->setToolTip(tip);
    button->setAccessibleName(spoken);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(button);
    this->*b.member = button;
  }
  saintsButton_->setCheckable(true);
  sunButton_->setCheckable(true);
  moonButton_->setCheckable(true);
  connect(helpButton_, &QToolButton::clicked, this, &FormPaques::OpenHelp);
  connect(quitButton_, &QToolButton::clicked, this, &QWidget::close);
  connect(saintsButton_, &QToolButton::clicked, this, &FormPaques::ToggleSaints);
  connect(sunButton_, &QToolButton::clicked, this, &FormPaques::ToggleSunTimes);
  connect(moonButton_, &QToolButton::clicked, this, &FormPaques::ToggleMoonTimes);
  connect(orthodoxButton_, &QToolButton::clicked, this, &FormPaques::ShowOrthodoxEaster);
  connect(hebrewButton_, &QToolButton::clicked, this, [this] { OpenYearWindow<CalJuif>(this); });
  connect(muslimButton_, &QToolButton::clicked, this, [this] { OpenYearWindow<CalArab>(this); });
  connect(correspondenceButton_, &QToolButton::clicked, this, &FormPaques::ShowCorrespondence);
  connect(pataphysicsButton_, &QToolButton::clicked, this, &FormPaques::ShowPataphysicalYear);
}

QFrame* FormPaques::createCalendarFrame() {
  auto* frame = new CalendarFrame(selection_, this);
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
  // Another button than the left one will open the anniversaries editor.
  connect(familyBoxes_, &FamilyBoxes::anniversaryEditorRequested, this, &FormPaques::OpenAnniversaryEditor);
  return frame;
}

void FormPaques::createHoverPanels() {
  hoverPanels_ = std::make_unique<HoverPanels>(calendarFrame_, this);
  hoverPanels_->follow(grid_, newMoonLine_);
}

QWidget* FormPaques::createFeastPanel() {
  feastPanel_ = new FeastPanel(this);
  return feastPanel_;
}

void FormPaques::StartUp() {
  if (const QScreen* s = screen()) {
    const QRect r = s->availableGeometry();
    move(std::max(r.left(), r.left() + (r.width() - width()) / 2),
         std::max(r.top(), r.top() + (r.height() - height()) / 2));
  }

  // Today's year and month with the stored families: one change, so the
  // year is computed and the month drawn once. All of it before the window
  // is mapped: its first frame on the screen is the month drawn, never an
  // empty window waiting for the year.
  const CivilDate today = CurrentDate();
  const FeastFamilies families = ReadFamilyOptions();
  LoadAgendas();  // shown with the first year
  selection_->reset(std::clamp(today.year, kFirstYear, kLastYear), std::clamp(today.month, 1, 12), families);
  storedOptions_ = WindowOptions{families, weekNumbers_->isChecked(), grid_->secondCalendar()};
  feastPanel_->showList();
  calendarFrame_->show();

  ShowTown(ReadTownName());

  show();
  // The width the window was given back as it showed tells the arrows.
  sidePanel_->showArrows();
  monthList_->setFocus();
  // Beside the window, which must stand where it shows.
  ShowStartupReminders();
  QTimer::singleShot(0, this, &FormPaques::OfferAnniversaryRecovery);
}

int FormPaques::Annee() const { return selection_->year(); }
int FormPaques::Mois() const { return selection_->month(); }

FeastFamilies FormPaques::Families() const { return selection_->families(); }

void FormPaques::ShowTown(const QString& town) { townLabel_->setTown(town); }

void FormPaques::SaveOptions() {
  if (!StoreOptions()) QMessageBox::warning(this, QStringLiteral("Orvalis"), optionsProblem_);
}

bool FormPaques::StoreOptions() {
  if (!storedOptions_) return true;  // not read yet: nothing of the user's to keep
  const WindowOptions now{Families(), weekNumbers_->isChecked(), grid_->secondCalendar()};
  if (const auto problem = WriteChangedOptions(now, *storedOptions_)) {
    optionsProblem_ = *problem;  // tried again on the next change and at the end
    return false;
  }
  storedOptions_ = now;
  return true;
}

void FormPaques::SelectionChanged(CalendarSelection::Parts parts) {
  using Part = CalendarSelection::Part;
  if (parts & Part::Year)
    ComputeYear();
  else if (parts & Part::Families)
    BuildYearFeasts();
  // Written at once: another start of the program (the one at the session's
  // opening) must not find them older, nor put older ones back.
  if (parts & Part::Families) StoreOptions();
  // The line that told of the anniversaries ticked goes with the next change
  // of the families: the Easter text comes back (a new year writes it anyway).
  if (noticeInText2_ && parts & (Part::Year | Part::Families)) {
    noticeInText2_ = false;
    if (!(parts & Part::Year)) ComputeEaster();
  }
  // A new year, month or set of families is drawn with the feasts; a new
  // display alone is laid over the month shown.
  if (parts & (Part::Year | Part::Month | Part::Families) || selection_->display() == GridMode::Normal)
    ShowMonth();
  else if (selection_->display() == GridMode::Saints)
    grid_->toggleSaints();
  else if (selection_->display() == GridMode::Moon)
    // The moon's times are in each day's legal time: the place's clock
    // offset plays no part. The zone is the system's.
    grid_->toggleMoonTimes(ReadSunPlace(FixedClockOffset(), CurrentZone()), CurrentZone());
  else
    grid_->toggleSunTimes(ReadSunPlace(FixedClockOffset(), CurrentZone()));
}

void FormPaques::ComputeYear() {
  // The "Ciel" family seen from the stored place, in the system's zone.
  // The agendas' times in the same zone.
  view_ = ComputeYearView(Annee(), Mois() - 1, Families(), AnniversariesPath().toStdString(), ReadSkyPlace(),
                          CurrentZone(), agendas_->Shown());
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
  if (Families().ani) aniNotice_.check(this, AnniversariesPath());
}

void FormPaques::FillFeastList() {
  feastPanel_->setLines(view_.lines);
  TileFeastGroups();
  listScrolledTo_ = -1;  // a list filled anew starts at its top: the next drawing moves it
}

void FormPaques::ShowMonth() {
  ShowAgendasOnTiles();
  grid_->setMonth(Annee(), Mois(), tileGroups_);
  const MonthGrid& month = grid_->model();
  newMoonLine_->setText(FromUtf8(month.newMoonLine));
  // In 1582 the calendar changes with the month: Julian to October.
  if (Annee() == 1582) calendarLabel_->setText(FromUtf8(month.calendarLabel));
}

void FormPaques::ToggleSaints() {
  selection_->setDisplay(selection_->display() == GridMode::Saints ? GridMode::Normal : GridMode::Saints);
}

void FormPaques::ToggleSunTimes() {
  if (selection_->display() == GridMode::Sun) {
    selection_->setDisplay(GridMode::Normal);
    return;
  }
  // The first use, with no place stored yet, asks for it.
  if (!HasStoredLatitude()) OpenPlaceWindow();
  selection_->setDisplay(GridMode::Sun);
}

void FormPaques::ToggleMoonTimes() {
  // The stored place, or the default one: the moon display asks for none.
  selection_->setDisplay(selection_->display() == GridMode::Moon ? GridMode::Normal : GridMode::Moon);
}

void FormPaques::GoToToday() {
  const CivilDate today = CurrentDate();
  const int year = std::clamp(today.year, kFirstYear, kLastYear);
  // Today's month already shown is drawn anew with the feasts: the day
  // marked as today may have moved on since.
  if (!selection_->setYearAndMonth(year, std::clamp(today.month, 1, 12)) && !selection_->setDisplay(GridMode::Normal))
    ShowMonth();
  grid_->setFocusedDay(today.day);
}

void FormPaques::UpdateFileMenu() {
  mimprimFetes_->setText(QStringLiteral("Imprimer les fêtes de l'année ") +
                         QString::number(Annee()));
}

void FormPaques::ToggleSidePanel() {
  sidePanel_->toggleWindowWidth();
  monthList_->setFocus();
}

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
  // Anniversaries not saved yet: saved, dropped, or the window stays open,
  // as the user answers.
  if (!quitting_ && anniversaryEditor_ != nullptr && !anniversaryEditor_->MayClose()) {
    event->ignore();
    return;
  }
  if (!quitting_) {
    quitting_ = true;
    SaveOptions();
    windows_->closeAll();
  }
  event->accept();
  QCoreApplication::quit();
}

}  // namespace orv::gui
