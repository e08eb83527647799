// The twelve small months of "L'année", four across and three down: a
// heading per month, the weekday letters, the ISO week numbers down the left,
// and the days, shaded on Sundays and public holidays, in bold with a dot
// under them when a feast falls on them, today ringed. One day holds the
// keyboard's cursor, ringed as every focused control is.
//
// The widget only draws the year it is handed (year_at_glance.h) and tells
// the keys and clicks; the window moves the cursor and changes the year.
#pragma once

#include <optional>

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QWidget>

#include "year_at_glance/year_at_glance.h"

namespace orv::gui {

class YearGlanceView : public QWidget {
  Q_OBJECT

 public:
  explicit YearGlanceView(QWidget* parent = nullptr);

  void setYear(YearAtGlance year);
  const YearAtGlance& year() const { return year_; }
  // The cell of the keyboard's cursor; one that names no day is ignored.
  void setCursorCell(GlanceCell cell);
  GlanceCell cursorCell() const { return cursor_; }
  const GlanceDay& dayAt(const GlanceCell& cell) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Geometry, in logical pixels: the side of one day's cell, and where a
  // day, a month's heading and the weeks' numbers stand.
  qreal cellSide() const;
  QRectF cellRect(const GlanceCell& cell) const;
  QRectF monthTitleRect(int monthIndex) const;
  // The day under pos, if any.
  std::optional<GlanceCell> cellAt(QPointF pos) const;
  QFont dayFont(bool bold) const;

  // The colours drawn, chosen for the palette (and again when it changes).
  struct Colours {
    QColor ground, text, shade, shadeText, feast, feastOnShade, today, week, title;
  };
  const Colours& colours() const { return colours_; }

 signals:
  // Arrows: so many days on (negative: back); Page Up/Down: a year.
  void daysStepRequested(int days);
  void yearStepRequested(int years);
  // Home: today.
  void todayRequested();
  // Enter on the cursor's day, or a click on a day (the cursor then goes there).
  void dayActivated(GlanceCell cell);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void ChooseColours();
  QPointF MonthOrigin(int monthIndex) const;
  void SpeakCursor();

  YearAtGlance year_;
  GlanceCell cursor_;
  Colours colours_;
};

}  // namespace orv::gui
