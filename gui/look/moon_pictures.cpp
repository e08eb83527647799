#include "moon_pictures.h"

#include <cmath>
#include <numbers>
#include <optional>

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

namespace orv::gui {
namespace {

constexpr double kPi = std::numbers::pi;

// The thinnest crescent drawn, as a phase angle: the Moon of the day of the
// new moon (AL(1)) and of the day before the dark ones (AL(27)) keeps a
// sliver about a pixel wide on a tile instead of vanishing.
constexpr double kThinnest = 0.13 * kPi;

// age 0..30 -> the phase angle of the picture: 0 new, π full, 2π new again;
// nothing for the dark pictures (0 and 28..30). The waxing pictures 1..15
// and the waning ones 16..27 share the way from the thinnest crescent to the
// full disc evenly, so 8 is a little past the first quarter and 22 near the
// last, as the days fall in a lunation of 29.5 days.
std::optional<double> PhaseAngle(int age) {
  if (age <= 0 || age >= 28) return std::nullopt;
  if (age <= 15) return kThinnest + (kPi - kThinnest) * (age - 1) / 14.0;
  if (age == 16) return kPi;
  return kPi + (kPi - kThinnest) * (age - 16) / 11.0;
}

// The lit part of a disc of centre c and radius r at phase angle theta
// (0 < theta < 2π): bounded by the lit limb and the terminator, the half
// ellipse whose horizontal radius is r |cos theta|.
QPainterPath LitPart(QPointF c, double r, double theta) {
  const QRectF disc(c.x() - r, c.y() - r, 2 * r, 2 * r);
  if (std::abs(theta - kPi) < 1e-9) {
    QPainterPath full;
    full.addEllipse(disc);
    return full;
  }
  const bool waxing = theta < kPi;
  // Where the terminator bulges: right of the centre when k > 0.
  const double k = waxing ? std::cos(theta) : -std::cos(theta);
  QPainterPath lit;
  lit.moveTo(c.x(), c.y() - r);
  lit.arcTo(disc, 90, waxing ? -180 : 180);  // the lit limb, top to bottom
  const double half = std::abs(k) * r;
  if (half < 1e-6) {
    lit.lineTo(c.x(), c.y() - r);
  } else {
    const QRectF terminator(c.x() - half, c.y() - r, 2 * half, 2 * r);
    lit.arcTo(terminator, -90, k > 0 ? 180 : -180);  // bottom back to the top
  }
  lit.closeSubpath();
  return lit;
}

// The seas, as seen from the northern hemisphere, in units of the radius:
// centre x, centre y, horizontal and vertical radius. Only a hint of them.
struct Sea {
  double x, y, rx, ry;
};
constexpr Sea kSeas[] = {
    {-0.30, -0.38, 0.24, 0.20},  // Imbrium
    {0.12, -0.32, 0.14, 0.13},   // Serenitatis
    {0.24, -0.04, 0.18, 0.15},   // Tranquillitatis
    {0.62, -0.22, 0.10, 0.09},   // Crisium
    {0.50, 0.16, 0.10, 0.12},    // Fecunditatis
    {0.30, 0.32, 0.08, 0.07},    // Nectaris
    {-0.58, 0.02, 0.22, 0.36},   // Procellarum
    {-0.16, 0.36, 0.14, 0.11},   // Nubium
};

}  // namespace

void DrawMoonPicture(QPainter& p, const QRectF& box, int age) {
  if (age < 0 || age >= kMoonPictures) return;
  const double side = std::min(box.width(), box.height());
  const QPointF c = box.center();
  // A margin for the outline, so that it is not cut at the edge.
  const double r = side / 2 - std::max(0.5, side / 48);

  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);

  // The unlit Moon: a dark blue-grey, a shade lighter towards its middle.
  QRadialGradient night(c, r);
  night.setColorAt(0.0, QColor(0x34, 0x3d, 0x50));
  night.setColorAt(1.0, QColor(0x1d, 0x23, 0x31));
  p.setBrush(night);
  p.drawEllipse(c, r, r);

  if (const std::optional<double> theta = PhaseAngle(age)) {
    const QPainterPath lit = LitPart(c, r, *theta);
    // A soft grey-white, brightest towards the Sun and darker at the limb.
    const double towardsSun = *theta < kPi ? 1 : -1;
    QRadialGradient day(QPointF(c.x() + towardsSun * 0.25 * r, c.y() - 0.2 * r), 1.25 * r);
    day.setColorAt(0.0, QColor(0xfb, 0xf9, 0xf2));
    day.setColorAt(0.6, QColor(0xe4, 0xe2, 0xda));
    day.setColorAt(1.0, QColor(0xbc, 0xbb, 0xb5));
    p.setBrush(day);
    p.drawPath(lit);

    p.setClipPath(lit);
    p.setBrush(QColor(0x8c, 0x90, 0x96, 52));
    for (const Sea& s : kSeas) p.drawEllipse(QPointF(c.x() + s.x * r, c.y() + s.y * r), s.rx * r, s.ry * r);
    p.setClipping(false);
  }

  // A faint ring, so that the dark Moon still shows on the black tile.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x7d, 0x88, 0x9e, 150), std::max(0.6, side / 40)));
  p.drawEllipse(c, r, r);
  p.restore();
}

std::vector<QImage> MoonPictures(const std::vector<int>& ages, int side, qreal dpr) {
  std::vector<QImage> images(ages.size());
  const auto draw = [&] {
    for (std::size_t i = 0; i < ages.size(); ++i) images[i] = MoonPicture(ages[i], side, dpr);
  };
  QThreadPool* pool = QThreadPool::globalInstance();
  QSemaphore done;
  if (ages.size() > 1 && !pool->contains(QThread::currentThread()) && pool->tryStart([&] {
        draw();
        done.release();
      })) {
    done.acquire();
  } else {
    draw();
  }
  return images;
}

QImage MoonPicture(int age, int side, qreal dpr) {
  const int px = std::max(1, static_cast<int>(std::lround(side * dpr)));
  QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  img.setDevicePixelRatio(dpr);
  QPainter p(&img);
  DrawMoonPicture(p, QRectF(0, 0, side, side), age);
  return img;
}

}  // namespace orv::gui
