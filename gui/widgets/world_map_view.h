// The world map of the location window: the map picture (a plate carrée
// from 180° W to 180° E, 85° N to 84° S), sharp at double scale, with a
// small mark on the chosen place. A click reports the point in the map's
// own units.
#pragma once

#include <optional>

#include <QPixmap>
#include <QWidget>

namespace orv::gui {

class WorldMapView : public QWidget {
  Q_OBJECT

 public:
  explicit WorldMapView(QWidget* parent = nullptr);

  // The map's size in logical pixels: 573 × 282.
  static QSize MapSize();

  // The place marked on the map (EAST positive), or none.
  void setMarker(std::optional<QPointF> latLonEast);
  std::optional<QPointF> marker() const { return marker_; }

  // True when the map picture was found.
  bool hasPicture() const { return !picture_.isNull(); }

 signals:
  // A click at (x, y) within a map of `size`, in the same units.
  void clicked(QPointF point, QSizeF size);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;
  std::optional<QPointF> marker_;
};

}  // namespace orv::gui
