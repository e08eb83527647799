// The calendar part of the main window (FCalendrier): the month and year
// lists with today's button above, the calendar's name and the town at the
// right, the month grid, the month's new-moon line under it (Label1) and the
// feast family boxes at the foot. The lists and the boxes show the window's
// selection and write the choices made in them into it; the main window
// draws the rest.
#pragma once

#include <QFrame>

class QComboBox;
class QLabel;
class QToolButton;

namespace orv::gui {

class CalendarSelection;
class FamilyBoxes;
class MonthGridView;
class TownLabel;

class CalendarFrame : public QFrame {
  Q_OBJECT

 public:
  CalendarFrame(CalendarSelection* selection, QWidget* parent = nullptr);

  QComboBox* yearList() const { return yearList_; }
  QComboBox* monthList() const { return monthList_; }
  QLabel* calendarLabel() const { return calendarLabel_; }
  TownLabel* townLabel() const { return townLabel_; }
  QToolButton* todayButton() const { return todayButton_; }
  MonthGridView* grid() const { return grid_; }
  QLabel* newMoonLine() const { return newMoonLine_; }
  FamilyBoxes* familyBoxes() const { return familyBoxes_; }

  // The grid, and the new-moon line under it, `zoom` times their design
  // size (at least 1); the lists and the boxes keep theirs.
  void setZoom(double zoom);

 private:
  void createLists();
  void createNames();
  // The lists show the selection's year and month.
  void ShowSelection();
  void YearChosen(int index);
  void MonthChosen(int index);

  CalendarSelection* selection_ = nullptr;

  QComboBox* monthList_ = nullptr;     // Combo2
  QComboBox* yearList_ = nullptr;      // Combo1
  QLabel* calendarLabel_ = nullptr;    // LabCal
  TownLabel* townLabel_ = nullptr;     // LVILLE
  QToolButton* todayButton_ = nullptr; // Image1
  MonthGridView* grid_ = nullptr;
  QLabel* newMoonLine_ = nullptr;      // Label1
  FamilyBoxes* familyBoxes_ = nullptr;
};

}  // namespace orv::gui
