/*
 * Draws the ring on a see-through widget laid over the whole grid. Mark() looks up the day's tile,
 * paintEvent() outlines it, and the grid's monthDrawn signal clears it once another month is
 * shown. The grid must already show the month when Mark() is called, since drawing it later does
 * not bring the ring back.
 */
#include "day_marker.h"

#include <QEvent>
#include <QPainter>

#include "month_grid_view.h"

namespace orv::gui {

DayMarker::DayMarker(MonthGridView* grid) : QWidget(grid), grid_(grid) {
  setObjectName(QStringLiteral("JourTrouve"));
  setAttribute(Qt::WA_TransparentForMouseEvents);  // the tiles keep their hovering
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(grid->rect());
  grid->installEventFilter(this);
  connect(grid, &MonthGridView::monthDrawn, this, &DayMarker::MonthDrawn);
  hide();
}

void DayMarker::Mark(int year, int month, int day) {
  year_ = year;
  month_ = month;
  tile_ = -1;
  if (grid_->year() == year && grid_->month() == month) {
    const MonthGrid& m = grid_->model();
    for (int i = 1; i < kTileCount; ++i)
      if (m.tiles[static_cast<std::size_t>(i)].visible && m.tiles[static_cast<std::size_t>(i)].day == day) tile_ = i;
  }
  setVisible(tile_ > 0);
  raise();
  update();
}

void DayMarker::MonthDrawn() {
  // Another month (or year) on the tiles: the ring has no place there.
  if (grid_->year() != year_ || grid_->month() != month_) {
    tile_ = -1;
    hide();
  }
}

// Only watches: returning false lets the grid handle its own resize.
bool DayMarker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::Resize) setGeometry(grid_->rect());
  return false;
}

void DayMarker::paintEvent(QPaintEvent*) {
  if (tile_ <= 0) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal width = std::max<qreal>(3, 3 * grid_->zoom());
  QPen pen(palette().color(QPalette::Highlight), width);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // A stroke is centred on its path, so the rectangle shrinks by half the pen to stay within the
  // tile: at zoom 2 the pen is 6 wide and the inset 3.
  const QRectF r = QRectF(grid_->onScreen(grid_->tileRect(tile_))).adjusted(width / 2, width / 2, -width / 2, -width / 2);
  p.drawRoundedRect(r, width, width);
}

}  // namespace orv::gui
