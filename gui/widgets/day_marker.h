// A ring drawn around one day's tile of the month grid: the day the search
// brought the grid to, until another month is drawn.
#pragma once

#include <QWidget>

namespace orv::gui {

class MonthGridView;

class DayMarker : public QWidget {
  Q_OBJECT

 public:
  explicit DayMarker(MonthGridView* grid);

  // Rings `day` when the grid shows `year` and `month` (nothing otherwise).
  void Mark(int year, int month, int day);
  // The tile ringed, or -1.
  int markedTile() const { return tile_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MonthDrawn();

  MonthGridView* grid_;
  int year_ = 0, month_ = 0;
  int tile_ = -1;
};

}  // namespace orv::gui
