// FormPaques, the main window and the program's hub: the year and month
// choice, the month grid, the year's feast list with the date of Easter, the
// feast family boxes, the menus and the toolbar.
//
// The window computes nothing itself. On each change of year, of month or of
// feast family it asks the engine for the year's view (ComputeYearView) and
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

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "mainwindow/options.h"
#include "month_grid_view.h"
#include "mainwindow/year_view.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QToolButton;

namespace orv::gui {

class AniCheckBox;
class Apropos;
class FamilyBoxes;
class HelpWindow;
class SidePanelButton;

class FormPaques : public QMainWindow {
  Q_OBJECT

 public:
  explicit FormPaques(QWidget* parent = nullptr);
  ~FormPaques() override;

  // The load of the window, which shows it: settings, today's year and
  // month, the feast list and the month, in that order.
  void StartUp();

  // The selected year (0..4000) and month (1..12), read by other windows.
  int Annee() const { return annee_; }
  int Mois() const { return mois_; }
  const YearView& yearView() const { return view_; }
  FeastFamilies Families() const;

  // True once the start-up has laid out the calendar: from then on the boxes
  // and the year redraw the month.
  bool CalendarReady() const { return calendarReady_; }

  MonthGridView* monthGrid() const { return grid_; }
  HelpWindow* helpWindow() const;
  Apropos* aboutBox() const;

  // The tile panel Frame4 for tile `index`: shown beside the tile with its
  // date and whole text when the text is longer than 20 characters, hidden
  // otherwise.
  void ShowTileDetail(int index);

  // Writes the seven family boxes to the settings, in their save order.
  void SaveOptions();

  // The design width of the window: 13980 twips.
  static int DesignWidth();
  // The width the side panel button narrows the window back to: 14070 twips.
  static int NarrowWidth();

 public slots:
  void OpenHelp();
  void ShowAbout();
  void ToggleSidePanel();
  // Command2: the saint of each day on the tiles, or back to the feasts.
  void ToggleSaints();
  // Command9: sunrise and sunset at the stored place, or back to the feasts.
  void ToggleSunTimes();
  // Image1: today's year and month.
  void GoToToday();

  // Keys, wheel and the week numbers (form_paques_keys.cpp).
  // `count` months forward (negative: back), across years; stops at January
  // of year 0 and December of 4000.
  void StepMonths(int count);
  // The ISO week numbers beside the grid's rows ("Numéros de semaine").
  void ShowWeekNumbers(bool shown);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void createActions();
  void createMenus();
  void createToolBar();
  QFrame* createCalendarFrame();
  QWidget* createFeastPanel();
  QWidget* createFamilyBoxes();
  void createHoverPanels();
  void createShortcuts();
  void GrowForSixRows();
  // After each drawing of the month: the toolbar's pressed buttons, today's
  // picture and the feast list at the month's first feast.
  void MonthDrawn();
  // A double click on a feast line shows its month.
  void FeastLineOpened(QListWidgetItem* item);
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Year change: the year's seasons, Easter and feasts, then the month.
  void YearChosen(int index);
  // Month change: the month is drawn again.
  void MonthChosen(int index);
  // A family box changed.
  void FamilyChanged();
  void FeastLineChosen(QListWidgetItem* item);
  void UpdateFileMenu();

  // The year's view from the engine; ComputeEaster writes LabCal and Text2,
  // BuildYearFeasts the feast list.
  void ComputeYear();
  void ComputeEaster();
  void BuildYearFeasts();
  void FillFeastList();
  // Draws the month of Combo2 in the year, in the grid.
  void ShowMonth();
  // Places the grid and selects today's month.
  void LayOutMonthGrid();
  void ApplyFamilies(const FeastFamilies& families);
  // The mouse over tile `index` (-1: over none): the moon panel, and the tile
  // panel when over the tile's label or picture.
  void TileHovered(int index, TilePart part);
  void ShowMoonPanel(const QString& text);
  void HideHoverPanels();

  int annee_ = 0;
  int mois_ = 1;
  YearView view_;
  bool calendarReady_ = false;

  QMenu* mFichiers_ = nullptr;
  QAction* mimprimFetes_ = nullptr;

  QFrame* fCalendrier_ = nullptr;
  QComboBox* combo1_ = nullptr;
  QComboBox* combo2_ = nullptr;
  MonthGridView* grid_ = nullptr;
  QLabel* label1_ = nullptr;       // the month's new moon, under the grid
  QToolButton* image1_ = nullptr;  // "Aujourd'hui"
  QFrame* frame2_ = nullptr;       // moon panel (in the calendar frame)
  QLabel* label5_ = nullptr;
  QFrame* frame4_ = nullptr;       // tile panel (on the window)
  QLabel* label8_ = nullptr;       // the tile's date
  QLabel* label2_ = nullptr;       // the tile's text
  QLabel* labCal_ = nullptr;
  QLabel* lVille_ = nullptr;
  QLabel* text2_ = nullptr;
  QListWidget* list3_ = nullptr;
  SidePanelButton* command11_ = nullptr;

  FamilyBoxes* familyBoxes_ = nullptr;

  QPointer<HelpWindow> help_;
  QPointer<Apropos> apropos_;
  bool quitting_ = false;

  QAction* weekNumbers_ = nullptr;  // "Numéros de semaine"
  int listScrolledTo_ = -1;         // year * 12 + month - 1 the feast list was last moved to
  int todayPictureDay_ = 0;         // the day written on Image1's picture
};

}  // namespace orv::gui
