/*
 * Sizes the month grid from its twip constants, keeps the month it is given and paints the dark
 * tile area with its cell outlines.
 */
#include "month_grid_view.h"

#include <QPainter>

#include "twips.h"

namespace orv::gui {

MonthGridView::MonthGridView(QWidget* parent) : QWidget(parent) {
  setObjectName("MonthGrid");
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // paintEvent() leaves the header strip unpainted, so Qt must go on filling the background.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QSize MonthGridView::sizeHint() const {
  // Each size is rounded to pixels before it is multiplied, so the tiles are equal: 7 * 80 = 560
  // wide, 20 + 6 * 62 = 392 high.
  return {kColumns * Tw(kTileWidthTwips), Tw(kHeaderTwips) + kRows * Tw(kTileHeightTwips)};
}

QRect MonthGridView::tileArea() const {
  return {0, Tw(kHeaderTwips), kColumns * Tw(kTileWidthTwips), kRows * Tw(kTileHeightTwips)};
}

void MonthGridView::setMonth(int year, int month, std::vector<std::string> dayGroups) {
  year_ = year;
  month_ = month;
  dayGroups_ = std::move(dayGroups);
  ++monthsShown_;
  update();
}

void MonthGridView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect area = tileArea();
  // The tiles are black; until they are laid out the area stays dark with
  // the faint outline of its 7 x 6 cells.
  p.fillRect(area, QColor(0x10, 0x12, 0x18));
  p.setPen(QPen(QColor(0x2a, 0x2e, 0x38), 1));
  const int w = Tw(kTileWidthTwips);
  const int h = Tw(kTileHeightTwips);
  // Starting at 1 draws the inner lines only.
  for (int c = 1; c < kColumns; ++c)
    p.drawLine(area.left() + c * w, area.top(), area.left() + c * w, area.bottom());
  for (int r = 1; r < kRows; ++r)
    p.drawLine(area.left(), area.top() + r * h, area.right(), area.top() + r * h);
}

}  // namespace orv::gui
