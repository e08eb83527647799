// The reminders told at start: a small window beside the main window, one
// line per anniversary or feast, the nearest first. A click (or Enter) on a
// line shows its day in the month grid.
#pragma once

#include <vector>

#include <QDialog>

#include "reminders.h"

class QListWidget;
class QListWidgetItem;

namespace orv::gui {

class ReminderPanel : public QDialog {
  Q_OBJECT

 public:
  ReminderPanel(const std::vector<Reminder>& reminders, QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }

 signals:
  void dayChosen(int year, int month, int day);
  void optionsRequested();

 private:
  void LineChosen(QListWidgetItem* item);

  QListWidget* list_ = nullptr;  // ListeRappels
};

}  // namespace orv::gui
