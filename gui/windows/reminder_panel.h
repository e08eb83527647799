// The reminders told at start: a small window beside the main window, one
// line per anniversary or feast, the nearest first. A click (or Enter) on a
// line shows its day in the month grid.
//
// The panel keeps every reminder it was given, however many: its list reads
// them from a model that makes each line's texts when the view asks, and
// every line has the height of the first, so that nothing is laid out for
// lines out of sight.
#pragma once

#include <vector>

#include <QAbstractListModel>
#include <QDialog>
#include <QFont>

#include "reminders.h"

class QListView;

namespace orv::gui {

class ReminderListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // The day of a line, beside Qt's roles.
  enum Role { YearRole = Qt::UserRole, MonthRole, DayRole };

  ReminderListModel(std::vector<Reminder> reminders, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  // DisplayRole: the event, its day under it; AccessibleTextRole: the one
  // line of the notification; ToolTipRole: that line and what a click does;
  // FontRole: today's in bold (on `font`).
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  void setFont(const QFont& font) { font_ = font; }

 private:
  std::vector<Reminder> reminders_;
  QFont font_;
};

class ReminderPanel : public QDialog {
  Q_OBJECT

 public:
  ReminderPanel(const std::vector<Reminder>& reminders, QWidget* parent = nullptr);

  QListView* list() const { return list_; }

 signals:
  void dayChosen(int year, int month, int day);
  void optionsRequested();

 private:
  void LineChosen(const QModelIndex& index);

  QListView* list_ = nullptr;  // ListeRappels
  ReminderListModel* model_ = nullptr;
};

}  // namespace orv::gui
