/*
 * Draws a world map of fixed size, then a frame and an optional marker over it. The picture is
 * looked up once, in the constructor; without one, paintEvent() draws a plain ground with two
 * axes. Axes and marker both go through MapPointOfPlace(), whose fractions are multiplied by the
 * widget's width and height. A left press is only reported, with the widget's size; the marker
 * stays put until setMarker() is called.
 */
#include "world_map_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "data_paths.h"
#include "location/place_form.h"

namespace orv::gui {

QSize WorldMapView::MapSize() { return {573, 282}; }

WorldMapView::WorldMapView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Image4"));
  setFixedSize(MapSize());
  setCursor(Qt::CrossCursor);
  // The double-size picture serves every scale above one: downscaled it
  // stays sharper than the small one blown up.
  QString file = FindDataFile(QStringLiteral("monde@2x.png"));
  if (file.isEmpty()) file = FindDataFile(QStringLiteral("monde.png"));
  if (!file.isEmpty()) picture_.load(file);
}

void WorldMapView::setMarker(std::optional<QPointF> latLonEast) {
  marker_ = latLonEast;
  update();
}

void WorldMapView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = rect();
  if (picture_.isNull()) {
    // No picture: the sea, the equator and the prime meridian, so a click
    // still finds its place.
    p.fillRect(r, QColor(0xd6, 0xe6, 0xf2));
    p.setPen(QPen(QColor(0x8a, 0xa8, 0xc0), 1, Qt::DashLine));
    const MapFraction origin = MapPointOfPlace(0, 0);
    p.drawLine(QPointF(r.left(), r.height() * origin.y), QPointF(r.right(), r.height() * origin.y));
    p.drawLine(QPointF(r.width() * origin.x, r.top()), QPointF(r.width() * origin.x, r.bottom()));
  } else {
    p.drawPixmap(r, picture_, QRectF(picture_.rect()));
  }
  p.setPen(QPen(QColor(0x70, 0x70, 0x78), 1));
  p.setBrush(Qt::NoBrush);
  // Set half a pixel in, the one-pixel pen fills whole pixels: across 573 pixels the frame runs
  // from 0.5 to 572.5 and covers columns 0 and 572.
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));

  if (marker_) {
    // The marker's x() is the latitude and its y() the longitude, the reverse of screen order.
    const MapFraction f = MapPointOfPlace(marker_->x(), marker_->y());
    const QPointF c(r.width() * f.x, r.height() * f.y);
    // The wider white ring shows 0.7 pixel on either side of the red one, (3 - 1.6) / 2, which
    // sets the mark off from a dark picture.
    p.setPen(QPen(Qt::white, 3));
    p.drawEllipse(c, 5, 5);
    p.setPen(QPen(QColor(0xc0, 0x10, 0x10), 1.6));
    p.drawEllipse(c, 5, 5);
    p.drawLine(c + QPointF(-9, 0), c + QPointF(-3, 0));
    p.drawLine(c + QPointF(3, 0), c + QPointF(9, 0));
    p.drawLine(c + QPointF(0, -9), c + QPointF(0, -3));
    p.drawLine(c + QPointF(0, 3), c + QPointF(0, 9));
  }
}

void WorldMapView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  emit clicked(event->position(), QSizeF(size()));
}

}  // namespace orv::gui
