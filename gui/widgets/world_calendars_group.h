// "Calendriers d'aujourd'hui", the second group of the correspondence window:
// the day shown in the calendars people live by today, one read-only row
// each (caption, then the day as ICU writes it in French). The rows follow
// the day of the window; a click on a row, or Space or Enter on it, asks for
// its notes.
#pragma once

#include <QFrame>
#include <array>

#include "correspondence/world_calendars.h"

class QLabel;

namespace orv::gui {

// One row: its caption and its day. It takes the keyboard focus, so that the
// notes of each calendar can be reached without a mouse.
class WorldCalendarRow : public QWidget {
  Q_OBJECT
 public:
  WorldCalendarRow(const WorldCalendar& calendar, int captionWidth, QWidget* parent);

  QLabel* caption() const { return caption_; }
  QLabel* day() const { return day_; }
  // The day's text, cut with an ellipsis when longer than the row (the whole
  // text then in the tool tip).
  void setDayText(const QString& text);

 signals:
  void activated();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* caption_;
  QLabel* day_;
  QString text_;
};

class WorldCalendarsGroup : public QFrame {
  Q_OBJECT
 public:
  explicit WorldCalendarsGroup(QWidget* parent);

  // The rows' texts, in the order of kWorldCalendars.
  void showRows(const WorldRowArray& rows);

  QLabel* title() const { return title_; }
  WorldCalendarRow* row(WorldCalendarId id) const { return rows_[static_cast<std::size_t>(id)]; }

  // The height the title and the eleven rows need.
  static int designHeight();

 signals:
  void rowActivated(WorldCalendarId id);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layOutRows();

  QLabel* title_;
  std::array<WorldCalendarRow*, kWorldCalendarCount> rows_{};
};

}  // namespace orv::gui
