// FormPaques, the main window and the program's hub: the year and month
// choice, the month grid, the year's feast list with the date of Easter, the
// feast family boxes, the menus and the toolbar.
//
// What it shows (year, month, feast families, the tiles' display) is held by
// one CalendarSelection, which every control writes into; the lists and the
// boxes show it. The window computes nothing itself. On each change of the
// selection it asks the engine for the year's view (ComputeYearView) and
// shows it: the calendar label in LabCal, the Easter text in Text2, the
// visible feast list in List3, and the month with the year's day groups in
// the month grid (MonthGridView::setMonth, in ShowMonth()) with the month's
// new-moon line in Label1 under it.
//
// Around the grid: the toolbar's Command2 and Command9 switch the tiles to
// the saints or to the sunrise and sunset times; Image1 goes back to today's
// month; hovering a tile shows its moon phase in Frame2 and, when its text is
// too long for the tile, the whole text with the date in Frame4.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "agendas/my_event_actions.h"
#include "agendas/my_events.h"
#include "mainwindow/options.h"
#include "month_grid_view.h"
#include "mainwindow/year_view.h"
#include "anniversary_notice.h"
#include "calendar_selection.h"
#include "settings_store.h"
#include "single_instance.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QToolButton;

namespace orv::gui {

class AgendaLibrary;
class AlarmTeller;
class AgendasDialog;
class AniCheckBox;
class AnniversaryEditor;
class Apropos;
class CalPata;
class AnneeEnBref;
class CielDuJour;
class CalendarFrame;
class SecondCalendarMenu;
class Calendriers;
class ChildWindows;
class DayMarker;
class FamilyBoxes;
class FeastPanel;
class HelpWindow;
class HoverPanels;
class Repartition;
class Russe;
class SaintsSearch;
class SearchPanel;
class SidePanelButton;
class TownLabel;

class FormPaques : public QMainWindow {
  Q_OBJECT

 public:
  explicit FormPaques(QWidget* parent = nullptr);
  ~FormPaques() override;

  // The load of the window, which shows it: today's year and month with the
  // stored families, computed and drawn once.
  void StartUp();

  // The selected year (0..4000) and month (1..12), read by other windows.
  int Annee() const;
  int Mois() const;
  const YearView& yearView() const { return view_; }
  FeastFamilies Families() const;
  CalendarSelection* selection() const { return selection_; }

  MonthGridView* monthGrid() const { return grid_; }
  HelpWindow* helpWindow() const;
  Apropos* aboutBox() const;
  Russe* orthodoxWindow() const;
  // The reminders' panel shown at start; null when none was shown.
  QDialog* reminderPanel() const;
  // The events' alarms at their time; null without a session bus.
  AlarmTeller* alarmTeller() const { return alarms_; }
  Repartition* distributionWindow() const;
  // "Le ciel du jour", once opened; null before.
  CielDuJour* skyWindow() const;
  // "L'année", once opened; null before.
  AnneeEnBref* yearAtGlance() const;

  // LVILLE: "( à " + town + " )", or empty for no town.
  void ShowTown(const QString& town);

  // Writes the options to the settings: those changed since they were read
  // or last written, and those not stored yet (settings_store.h). Each
  // change is written as it is made, and what is left (a write that failed)
  // when the program ends; a failure is told then.
  void SaveOptions();

  // The end of the session: SIGTERM and the session manager's request to
  // save keep the anniversaries' changes not yet saved in a recovery file
  // (main() asks for it; SIGTERM then ends the program).
  void WatchSessionEnd();
  // Writes that recovery file when the editor holds such changes.
  void KeepUnsavedForSessionEnd();

  // The design width of the window: 13980 twips.
  static int DesignWidth();
  // The width the side panel button narrows the window back to: 14070 twips.
  static int NarrowWidth();
  // The size the window opens at, known before it is built: the design
  // width and the height its six rows of tiles need (logical pixels).
  static QSize DesignSize();
  // The size the program's scale is fitted to on a small screen: the main
  // window's design size, grown to hold the windows that cannot shrink
  // (the year windows, the Orthodox window).
  static QSize ScreenFitSize();

  // The event dialog and the question of the scope (rendez_vous_dialog.h),
  // unless replaced (the tests answer for the user).
  using EventEditor = std::function<std::optional<orv::MyEvent>(QWidget*, const orv::MyEvent&, bool isNew)>;
  using ScopeAsker = std::function<std::optional<orv::EditScope>(QWidget*, bool deleting)>;
  void setEventDialogs(EventEditor editor, ScopeAsker asker);

 public slots:
  void OpenHelp();
  void ShowAbout();
  // The Orthodox window on the selected year; the main window hides meanwhile.
  void ShowOrthodoxEaster();
  // The distribution of Easter dates, beside the main window.
  void ShowEasterDistribution();
  void ToggleSidePanel();
  // Command2: the saint of each day on the tiles, or back to the feasts.
  void ToggleSaints();
  // Command9: sunrise and sunset at the stored place, or back to the feasts.
  void ToggleSunTimes();
  // CommandLune: moonrise and moonset at the stored place, or back to the feasts.
  void ToggleMoonTimes();
  // "Le ciel du jour…", Ctrl+J and Shift+Enter on the grid: the sky of the
  // grid's day (the day under the keyboard's focus) at the stored place.
  void ShowSkyOfDay();
  // The sky of a day of the month shown (1..its last day).
  void ShowSkyOf(int day);
  // "L'année" (Ctrl+Maj+A): the twelve months of the selected year, beside this
  // window (form_paques_year_glance.cpp).
  void ShowYearAtGlance();
  // Image1: today's year and month.
  void GoToToday();
  // "Date des Saints": shows or hides the search of saints' names.
  void ToggleSaintsSearch();
  // "Imprimer les fêtes de l'année ...": the feast list in the print preview.
  void PrintYearFeasts();
  // "Configurer les dates anniversaires", or another button than the left
  // one on "Anniversaires": the anniversaries editor, read afresh.
  void OpenAnniversaryEditor();
  // At start: changes a session left unsaved in the editor, offered back.
  void OfferAnniversaryRecovery();
  // The correspondence window, which hides this one while it is shown.
  void ShowCorrespondence();
  // The year of 'Pataphysics, beside this window, and its printout.
  void ShowPataphysicalYear();
  void PrintPataphysicalYear();
  // "Configurer le lieu géographique": the location window, modal.
  void ConfigurePlace();
  // "Dérive des équinoxes de printemps...": the drift window, modal.
  void ShowEquinoxDrift();
  // The year's feasts of the checked families into an iCalendar file.
  void ExportFeasts();

  // Reminders (form_paques_reminders.cpp).
  // "Rappels...": the reminders' options.
  void OpenReminderOptions();
  // At start: today's reminders, once a day, in a panel beside the window.
  void ShowStartupReminders();
  // From start on: the events' alarms at their time.
  void StartAlarms();

  // Keys, wheel and the week numbers (form_paques_keys.cpp).
  // `count` months forward (negative: back), across years; stops at January
  // of year 0 and December of 4000.
  void StepMonths(int count);
  // The ISO week numbers beside the grid's rows ("Numéros de semaine").
  void ShowWeekNumbers(bool shown);
  // The day in another calendar under each tile ("Second calendrier").
  void ShowSecondCalendar(const orv::SecondCalendar& calendar);

  // The search over everything (form_paques_search.cpp).
  // Ctrl+F and "Rechercher…": the search field, ready for typing.
  void OpenSearch();
  // A day (year 0..4000) in the grid: its year and month selected, its
  // tile ringed, the window brought up (the search and the reminders).
  void ShowDay(int year, int month, int day);

  // Agendas (form_paques_agendas.cpp).
  // "Agendas…": the list of the user's calendar files, beside the window.
  void OpenAgendas();
  // Calendar files opened with the program: added to the agendas (checked)
  // and the list shown with them.
  void AddAgendaFiles(const QStringList& paths);
  AgendaLibrary* agendaLibrary() const { return agendas_; }
  AgendasDialog* agendasDialog() const;

  // The user's own events (form_paques_my_events.cpp).
  // "Nouveau rendez-vous…" (Ctrl+N): a new event on the grid's day.
  void NewEvent();
  // A new event on day `day` of the month shown.
  void NewEventOn(int day);
  // An event of the own agenda changed or deleted (for a repeated one, the
  // scope asked first); a line of another agenda is left alone.
  void ChangeEvent(const orv::EventLine& line);
  void DeleteEvent(const orv::EventLine& line);
  // "Défaire" (Ctrl+Z) and "Refaire" (Ctrl+Maj+Z) of the own events.
  void UndoEventChange();
  void RedoEventChange();
  // The menu's entries for the events of `lines` added to `menu`.
  void AddEventEntries(QMenu* menu, const std::vector<orv::EventLine>& lines);

  // Another start of the program asked for the window (single_instance.h):
  // the window forward, on the day asked for when there is one.
  void AnswerRequest(const orv::gui::InstanceRequest& request);
  // The window in front and active; the one that stands in for it (the
  // correspondence, the Orthodox feasts, the about box) or a modal window
  // over it, when there is one, instead.
  void BringForward();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void createActions();
  void createMenus();
  void createToolBar();
  QFrame* createCalendarFrame();
  QWidget* createFeastPanel();
  void createHoverPanels();
  void createShortcuts();
  void createReminderMenu();
  void createSearch();
  void createYearAtGlance();
  void createAgendas();
  void createMyEvents();
  // A double click on a tile, or Enter on the focused day (MonthGridView).
  void DayActivated(int day, int line);
  // The year list's menu, on line `line`.
  void FeastLineMenu(int line, QPoint globalPos);
  // A double click on line `line` of the year list: its own event opened
  // (false when it has none).
  bool OpenFeastLineEvent(int line);
  // The grid's menu: "Nouveau rendez-vous…" on its day, and its events.
  void AddDayEntries(QMenu* menu);
  void UpdateUndoEntries();
  // The stored agendas read, before the first year is computed.
  void LoadAgendas();
  // The day groups the tiles show as captions: the year's, less the
  // agendas' events, which the tiles draw apart (ShowAgendasOnTiles).
  void TileFeastGroups();
  void ShowAgendasOnTiles();
  // The agendas or their files changed: the year's list and the month again.
  void AgendasChanged();
  void GrowForSixRows();
  // The grid's zoom from the window's size against its design size.
  void FitGridToWindow();
  // After each drawing of the month: the toolbar's pressed buttons, today's
  // picture and the feast list at the month's first feast.
  void MonthDrawn();
  // A double click on a feast line shows its month.
  void FeastLineOpened(int line);
  bool eventFilter(QObject* watched, QEvent* event) override;

  // A change of the selection: a new year's seasons, Easter and feasts, or
  // the feasts of new families, then the month; or another display of it.
  void SelectionChanged(CalendarSelection::Parts parts);
  // SaveOptions without a word: false when the store could not be written
  // (the reason in optionsProblem_).
  bool StoreOptions();
  void UpdateFileMenu();

  // The year's view from the engine; ComputeEaster writes LabCal and Text2,
  // BuildYearFeasts the feast list.
  void ComputeYear();
  void ComputeEaster();
  void BuildYearFeasts();
  void FillFeastList();
  // Draws the selected month with the feasts, in the grid.
  void ShowMonth();
  // The location window, modal; the place is stored when it closes.
  void OpenPlaceWindow();
  // A panel laid over the calendar part, 120 twips from the window's left.
  void PlaceOverCalendar(QWidget* panel);
  // The editor wrote the file: the feasts of the month shown again, and the
  // anniversaries ticked when the file holds some that the list hid.
  void AnniversariesSaved();
  // "&Retour" of the Orthodox window: its year in the year box, and back.
  void ReturnFromOrthodox(int annee);

  CalendarSelection* selection_ = nullptr;
  YearView view_;

  QMenu* mFichiers_ = nullptr;
  // The menu items, by their object names.
  QAction* mpaquesRusse_ = nullptr;  // Mpaques_russe
  QAction* mcorresp_ = nullptr;      // MCorresp
  QAction* mmusul_ = nullptr;        // MMusul
  QAction* mjui_ = nullptr;          // MJui
  QAction* mpata_ = nullptr;         // Mpata
  QAction* msaint_ = nullptr;        // MSaint
  QAction* mciel_ = nullptr;         // MCiel: "Le ciel du jour…"
  QAction* mimprimFetes_ = nullptr;  // MimprimFetes
  QAction* mpatap_ = nullptr;        // Mpatap
  QAction* mexportIcal_ = nullptr;   // MExportIcal
  QAction* mconfig_ = nullptr;       // MConfig
  QAction* mani_ = nullptr;          // MANI
  QAction* mEnd_ = nullptr;          // mEnd
  QAction* mderive_ = nullptr;       // Mderive
  QAction* mcycle_ = nullptr;        // Mcycle
  QAction* minfo_ = nullptr;         // Minfo
  QAction* mabout_ = nullptr;        // Mabout
  // The toolbar buttons.
  QToolButton* orthodoxButton_ = nullptr;        // Command5
  QToolButton* correspondenceButton_ = nullptr;  // Command4
  QToolButton* hebrewButton_ = nullptr;          // Command7
  QToolButton* muslimButton_ = nullptr;          // Command6
  QToolButton* pataphysicsButton_ = nullptr;     // Command10
  QToolButton* sunButton_ = nullptr;             // Command9: sunrise and sunset
  QToolButton* moonButton_ = nullptr;            // CommandLune: moonrise and moonset
  QToolButton* saintsButton_ = nullptr;          // Command2
  QToolButton* helpButton_ = nullptr;            // Command8
  QToolButton* quitButton_ = nullptr;            // Command1

  // The calendar part and what the window reaches in it.
  CalendarFrame* calendarFrame_ = nullptr;  // FCalendrier
  QComboBox* yearList_ = nullptr;           // Combo1
  QComboBox* monthList_ = nullptr;          // Combo2
  MonthGridView* grid_ = nullptr;
  QLabel* newMoonLine_ = nullptr;           // Label1
  QToolButton* todayButton_ = nullptr;      // Image1
  QLabel* calendarLabel_ = nullptr;         // LabCal
  TownLabel* townLabel_ = nullptr;          // LVILLE
  std::unique_ptr<HoverPanels> hoverPanels_;  // Frame2 and Frame4
  FeastPanel* feastPanel_ = nullptr;        // Text2 and List3
  SidePanelButton* sidePanel_ = nullptr;    // Command11

  FamilyBoxes* familyBoxes_ = nullptr;

  SaintsSearch* saintsSearch_ = nullptr;  // Frame1, made when first shown
  AnniversaryEditor* anniversaryEditor_ = nullptr;  // Frame3, made when first opened
  SearchPanel* searchPanel_ = nullptr;  // the search field and its finds
  DayMarker* dayMarker_ = nullptr;      // the day found, ringed on the grid
  QAction* mrecherche_ = nullptr;       // MRecherche, "Rechercher…"

  ChildWindows* windows_ = nullptr;  // help, about box and the windows opened from the menus
  QPointer<AnneeEnBref> yearAtGlance_;  // "L'année", beside this window
  QPointer<CielDuJour> skyWindow_;   // "Le ciel du jour", beside this window
  AnniversaryNotice aniNotice_;  // "Ani.txt" too large to be read
  bool quitting_ = false;
  // The options as this window last read or wrote them; empty until the
  // start has read them.
  std::optional<WindowOptions> storedOptions_;
  QString optionsProblem_;
  bool noticeInText2_ = false;  // Text2 tells that the anniversaries were ticked

  QAction* weekNumbers_ = nullptr;  // "Numéros de semaine"
  SecondCalendarMenu* secondMenu_ = nullptr;  // "Second calendrier"
  QAction* mrappels_ = nullptr;     // MRappels: "Rappels..."
  QAction* magendas_ = nullptr;     // MAgendas: "Agendas…"
  QAction* mnouveauRdv_ = nullptr;  // MNouveauRdv: "Nouveau rendez-vous…"
  QAction* mdefaire_ = nullptr;     // MDefaire: "Défaire" the own events' last change
  QAction* mrefaire_ = nullptr;     // MRefaire
  EventEditor editEvent_;
  ScopeAsker askScope_;
  AgendaLibrary* agendas_ = nullptr;
  QPointer<AgendasDialog> agendasDialog_;
  std::vector<DayGroup> tileGroups_;
  QPointer<QDialog> reminderPanel_;  // the reminders told at start
  AlarmTeller* alarms_ = nullptr;
  int listScrolledTo_ = -1;         // year * 12 + month - 1 the feast list was last moved to
  int todayPictureDay_ = 0;         // the day written on Image1's picture
  QSize designSize_;                // the size it opens at, its smallest
};

}  // namespace orv::gui
