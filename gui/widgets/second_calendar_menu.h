// "Second calendrier": the choice of the calendar shown under each day of
// the month grid, one checkable entry per calendar (none first, then the 22
// of the correspondence, then the living ones), as a menu the main window
// puts in its own menu and opens over the grid.
#pragma once

#include <vector>

#include <QMenu>

#include "mainwindow/second_calendar.h"

class QActionGroup;

namespace orv::gui {

class SecondCalendarMenu : public QMenu {
  Q_OBJECT

 public:
  explicit SecondCalendarMenu(QWidget* parent = nullptr);

  // Checks the entry of `calendar`, without a signal.
  void setCurrent(const SecondCalendar& calendar);
  SecondCalendar current() const;

 signals:
  // An entry was chosen (the one already checked included).
  void chosen(const orv::SecondCalendar& calendar);

 private:
  QActionGroup* group_ = nullptr;
  std::vector<SecondCalendar> choices_;
};

}  // namespace orv::gui
