/*
 * Builds icons from pictures painted as vector shapes, so one drawing serves whatever size Qt asks
 * for. The two makers at the end wrap a kind, and for one of them a day number, in an icon engine.
 * Its paint() scales the painter to a 32-unit square and hands it to the drawing function for that
 * kind. pixmap() looks in Qt's pixmap cache first and on a miss renders through paint() into an
 * image, greying it for the disabled mode. The drawing functions rely on paint() for the scale,
 * the antialiasing and the save and restore around them, so they may leave their own pen and brush
 * set.
 */
#include "tool_icons.h"
#include "font_families.h"

#include <cmath>
#include <numbers>

#include <QFont>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

namespace orv::gui {
namespace {

// Every picture is drawn on a 32 x 32 design square, scaled to the target.
constexpr double kDesign = 32.0;

// The factor is a percentage that divides the colour's brightness: at 190, a brightest channel of
// 200 comes down to about 105.
QColor Darker(const QColor& c, int f = 160) { return c.darker(f); }

void DrawProgram(QPainter& p) {
  // A calendar leaf: red binding, two rings, a cream page with the crescent
  // moon and a few day dots.
  const QRectF page(3.5, 5.5, 25, 23.5);
  p.setPen(QPen(QColor(0x55, 0x3a, 0x2a), 1.0));
  p.setBrush(QColor(0xfb, 0xf6, 0xe9));
  p.drawRoundedRect(page, 3, 3);
  QPainterPath band;
  band.setFillRule(Qt::WindingFill);  // the overlap of the two shapes is filled, not a hole
  band.addRoundedRect(QRectF(3.5, 5.5, 25, 7.5), 3, 3);
  // Covers the lower half of the rounded strip so that only its top corners stay round; the band
  // then ends in a straight edge at y = 13 across the page.
  band.addRect(QRectF(3.5, 9.5, 25, 3.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xc0, 0x2a, 0x2a));
  p.drawPath(band.simplified());
  p.setBrush(QColor(0x40, 0x40, 0x48));
  p.drawRoundedRect(QRectF(9, 2.5, 2.5, 6), 1.2, 1.2);
  p.drawRoundedRect(QRectF(20.5, 2.5, 2.5, 6), 1.2, 1.2);
  // Crescent: a disc less an offset disc.
  QPainterPath moon;
  moon.addEllipse(QPointF(13.5, 20.5), 6.2, 6.2);
  QPainterPath bite;
  bite.addEllipse(QPointF(16.3, 18.8), 5.4, 5.4);
  p.setBrush(QColor(0xe0, 0xa8, 0x1e));
  p.drawPath(moon.subtracted(bite));
  p.setBrush(QColor(0x9a, 0x8c, 0x7a));
  // The dots' centres start at x = 21, so their left edge (19.9) just clears the moon's disc,
  // which ends at 13.5 + 6.2 = 19.7. A larger moon or dot would make them touch.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) p.drawEllipse(QPointF(21 + c * 3.6, 17 + r * 3.6), 1.1, 1.1);
}

void DrawOrthodox(QPainter& p) {
  // The eight-pointed cross: title board, arms, and the slanted foot rest.
  const QColor gold(0xc8, 0x92, 0x1a);
  QPainterPath cross;
  cross.addRect(QRectF(14.5, 2, 3, 28));
  cross.addRect(QRectF(11, 6, 10, 2.6));
  cross.addRect(QRectF(5, 11.5, 22, 3));
  QPainterPath foot;
  // Raised on the viewer's left, towards the good thief.
  foot.moveTo(9.5, 19.0);
  // The foot rest is a slanted bar: it drops 4.5 units over 13, and both ends are 2.8 high, which
  // keeps its long edges parallel.
  foot.lineTo(22.5, 23.5);
  foot.lineTo(22.5, 26.3);
  foot.lineTo(9.5, 21.8);
  foot.closeSubpath();
  cross = cross.united(foot);
  p.setPen(QPen(Darker(gold, 190), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(gold);
  p.drawPath(cross.simplified());
}

// Paints one small calendar page at r. Only the position and the outline follow r: the day marks
// have fixed steps and reach 11.9 units right and 13.4 down from its corner, so they fit the 14 x
// 16 leaves used here but would spill out of a much smaller one.
void DrawLeaf(QPainter& p, const QRectF& r, const QColor& head) {
  p.setPen(QPen(QColor(0x50, 0x50, 0x58), 1.0));
  p.setBrush(QColor(0xfd, 0xfd, 0xfa));
  p.drawRoundedRect(r, 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(head);
  QPainterPath band;
  band.setFillRule(Qt::WindingFill);
  // Inset by half a unit, the inner half of the one-unit outline, so that the coloured band does
  // not paint over the border.
  band.addRoundedRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 5), 1.6, 1.6);
  band.addRect(QRectF(r.left() + 0.5, r.top() + 3, r.width() - 1, 2.5));
  p.drawPath(band.simplified());
  p.setBrush(QColor(0xa0, 0xa0, 0xa8));
  for (int row = 0; row < 2; ++row)
    for (int c = 0; c < 3; ++c)
      p.drawRect(QRectF(r.left() + 2.5 + c * 3.6, r.top() + 8 + row * 3.4, 2.2, 2));
}

// The leaves stand on a diagonal, which leaves two corners free: the arrow pointing left goes
// under the first leaf, the one pointing right above the second. Moving a leaf means moving the
// arrow that shares its column.
void DrawCorrespondence(QPainter& p) {
  // Two calendar leaves and the double arrow between them.
  DrawLeaf(p, QRectF(1.5, 2.5, 14, 16), QColor(0x2f, 0x5f, 0xb0));
  DrawLeaf(p, QRectF(16.5, 13.5, 14, 16), QColor(0x2e, 0x8b, 0x4a));
  const QColor ink(0xb0, 0x30, 0x30);
  p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(4, 24), QPointF(13, 24));
  p.drawLine(QPointF(4, 24), QPointF(7, 21));
  p.drawLine(QPointF(4, 24), QPointF(7, 27));
  p.drawLine(QPointF(19, 7.5), QPointF(28, 7.5));
  p.drawLine(QPointF(28, 7.5), QPointF(25, 4.5));
  p.drawLine(QPointF(28, 7.5), QPointF(25, 10.5));
}

void DrawHebrew(QPainter& p) {
  // Star of David: two interlaced outlined triangles.
  const QColor blue(0x1f, 0x4f, 0xa8);
  const QPointF c(16, 16.5);
  const double r = 13.0;
  // Gives the three corners, 120 degrees apart, of a triangle inscribed in the circle. As y grows
  // downwards, a start of -π/2 puts the first corner at the top, (16, 3.5), and +π/2 puts it at
  // the bottom, (16, 29.5).
  auto triangle = [&](double start) {
    QPolygonF t;
    for (int k = 0; k < 3; ++k) {
      const double a = start + k * 2 * std::numbers::pi / 3;
      t << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return t;
  };
  p.setPen(QPen(blue, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(triangle(-std::numbers::pi / 2));
  p.drawPolygon(triangle(std::numbers::pi / 2));
}

// Returns a closed five-pointed star: ten corners 36 degrees apart, the even ones at the outer
// radius and the odd ones at the inner. The rotation is the direction of the first tip: -π/2
// points it up, 0 to the right.
QPainterPath StarPath(QPointF c, double outer, double inner, double rotation) {
  QPainterPath star;
  for (int k = 0; k < 10; ++k) {
    const double a = rotation + k * std::numbers::pi / 5;
    const double r = (k % 2 == 0) ? outer : inner;
    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (k == 0)
      star.moveTo(pt);
    else
      star.lineTo(pt);
  }
  star.closeSubpath();
  return star;
}

void DrawMuslim(QPainter& p) {
  // Crescent and five-pointed star.
  const QColor green(0x1c, 0x7c, 0x3e);
  QPainterPath moon;
  moon.addEllipse(QPointF(14, 16), 12, 12);
  QPainterPath bite;
  bite.addEllipse(QPointF(18.5, 14.5), 10, 10);
  p.setPen(Qt::NoPen);
  p.setBrush(green);
  p.drawPath(moon.subtracted(bite));
  // The star lies wholly inside the bitten-out disc, so it stays clear of the crescent although
  // both have the same green.
  p.drawPath(StarPath(QPointF(22.5, 15), 5.6, 2.3, -std::numbers::pi / 2));
}

void DrawPataphysics(QPainter& p) {
  // The great gidouille: a spiral of three turns and a half.
  const QColor ink(0x6e, 0x2c, 0x8a);
  QPainterPath spiral;
  const QPointF c(16, 16);
  const double turns = 3.4;
  const int steps = 160;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double a = t * turns * 2 * std::numbers::pi;
    // The radius grows evenly from 0.6 to 13.8, so neighbouring turns lie 13.2 / 3.4, about 3.9
    // units, apart. With a pen 2.2 wide that leaves a gap of about 1.7; more turns or a thicker
    // pen would close it.
    const double r = 0.6 + 13.2 * t;
    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0)
      spiral.moveTo(pt);
    else
      spiral.lineTo(pt);
  }
  p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(spiral);
}

void DrawSun(QPainter& p) {
  // The sun half risen over the horizon.
  const QColor orange(0xf0, 0x90, 0x10);
  const QPointF c(16, 21);
  p.setPen(QPen(orange, 2.2, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k <= 6; ++k) {
    // Angles from π to 2π lie above the centre because y grows downwards. The seven rays are 30
    // degrees apart; the middle one, k = 3, runs straight up from y = 11 to y = 7.
    const double a = std::numbers::pi + k * std::numbers::pi / 6;
    p.drawLine(QPointF(c.x() + 10 * std::cos(a), c.y() + 10 * std::sin(a)),
               QPointF(c.x() + 14 * std::cos(a), c.y() + 14 * std::sin(a)));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf8, 0xc0, 0x20));
  // drawPie counts in sixteenths of a degree, counter-clockwise from the right, so this is the
  // upper half disc. The horizon is drawn afterwards to cover its flat edge.
  p.drawPie(QRectF(c.x() - 7.5, c.y() - 7.5, 15, 15), 0, 180 * 16);
  p.setPen(QPen(QColor(0x3a, 0x5a, 0x8a), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(2.5, 21.5), QPointF(29.5, 21.5));
  p.setPen(QPen(QColor(0x7a, 0x9a, 0xc8), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7, 25.5), QPointF(25, 25.5));
  p.drawLine(QPointF(11, 29), QPointF(21, 29));
}

void DrawSaints(QPainter& p) {
  // A figure under its halo.
  p.setPen(QPen(QColor(0xd8, 0xa0, 0x10), 2.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(9, 2, 14, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xe8, 0xc0, 0x98));
  p.drawEllipse(QPointF(16, 12.5), 4.6, 4.6);
  QPainterPath robe;
  robe.moveTo(6.5, 30);
  robe.cubicTo(6.5, 21, 10, 18.5, 16, 18.5);
  // Mirrors the left curve about x = 16. The control points on both sides of the top share y =
  // 18.5, so the shoulders join without a corner.
  robe.cubicTo(22, 18.5, 25.5, 21, 25.5, 30);
  robe.closeSubpath();
  p.setBrush(QColor(0x3a, 0x5c, 0xa0));
  p.drawPath(robe);
}

void DrawHelp(QPainter& p) {
  const QColor blue(0x2a, 0x6a, 0xc0);
  QRadialGradient g(QPointF(12, 10), 18);
  g.setColorAt(0, blue.lighter(135));
  g.setColorAt(1, blue);
  p.setPen(QPen(Darker(blue, 140), 1.0));
  p.setBrush(g);
  p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
  QFont f;
  f.setFamilies({"DejaVu Sans", "Liberation Sans"});
  f.setStyleHint(QFont::SansSerif);
  f.setBold(true);
  f.setPixelSize(20);
  // The question mark is taken as an outline and centred by its own bounding box, so it sits in
  // the middle of the disc whichever font supplies it, without relying on that font's baseline or
  // side margins.
  QPainterPath mark;
  mark.addText(0, 0, f, "?");
  const QRectF b = mark.boundingRect();
  mark.translate(16 - b.center().x(), 16 - b.center().y());
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(mark);
}

void DrawToday(QPainter& p) {
  // A calendar leaf whose one day is ringed in red.
  const QRectF leaf(3, 4, 26, 25);
  p.setPen(QPen(QColor(0x4a, 0x50, 0x5c), 1.2));
  p.setBrush(QColor(0xfd, 0xfd, 0xfa));
  p.drawRoundedRect(leaf, 3, 3);
  QPainterPath band;
  band.setFillRule(Qt::WindingFill);
  band.addRoundedRect(QRectF(3.6, 4.6, 24.8, 7), 2.4, 2.4);
  band.addRect(QRectF(3.6, 8.6, 24.8, 3));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2f, 0x5f, 0xb0));
  p.drawPath(band.simplified());
  p.setBrush(QColor(0xa8, 0xac, 0xb4));
  for (int row = 0; row < 3; ++row)
    for (int c = 0; c < 4; ++c) p.drawRect(QRectF(6.2 + c * 5.4, 14.2 + row * 4.6, 3, 2.6));
  p.setPen(QPen(QColor(0xd0, 0x20, 0x20), 2.0));
  p.setBrush(Qt::NoBrush);
  // Rings the third mark of the second row, which spans 17 to 20 across and 18.8 to 21.4 down. The
  // position is written out by hand, so it must follow a change in the grid's steps above.
  p.drawEllipse(QPointF(18.9, 20.1), 4.4, 3.9);
}

void DrawPrint(QPainter& p) {
  // A printer: a grey body, the sheet going in at the back and a printed
  // sheet coming out at the front.
  p.setPen(QPen(QColor(0x50, 0x55, 0x60), 1.0));
  p.setBrush(QColor(0xfd, 0xfd, 0xfa));
  p.drawRect(QRectF(9.5, 3.5, 13, 9));
  QLinearGradient body(0, 11, 0, 24);
  body.setColorAt(0, QColor(0xb8, 0xbe, 0xc8));
  body.setColorAt(1, QColor(0x78, 0x80, 0x8c));
  p.setBrush(body);
  // The body is painted after the back sheet and hides its lower end, so the sheet seems to go in.
  // The front sheet comes later still, over the body, and seems to come out.
  p.drawRoundedRect(QRectF(3.5, 11.5, 25, 12), 2.5, 2.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x3c, 0xb0, 0x4c));
  p.drawEllipse(QPointF(24.5, 15), 1.3, 1.3);
  p.setPen(QPen(QColor(0x50, 0x55, 0x60), 1.0));
  p.setBrush(QColor(0xfd, 0xfd, 0xfa));
  p.drawRect(QRectF(8.5, 19.5, 15, 10));
  p.setPen(QPen(QColor(0x2f, 0x5f, 0xb0), 1.0));
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(11, 22.5 + i * 2.4), QPointF(21, 22.5 + i * 2.4));
}

void DrawTodayNumber(QPainter& p, int day) {
  // The leaf of DrawToday, its grid replaced by the day's number in red.
  const QRectF leaf(3, 4, 26, 25);
  p.setPen(QPen(QColor(0x4a, 0x50, 0x5c), 1.2));
  p.setBrush(QColor(0xfd, 0xfd, 0xfa));
  p.drawRoundedRect(leaf, 3, 3);
  QPainterPath band;
  band.addRoundedRect(QRectF(3.6, 4.6, 24.8, 7), 2.4, 2.4);
  band.addRect(QRectF(3.6, 8.6, 24.8, 3));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2f, 0x5f, 0xb0));
  p.drawPath(band.simplified());
  QFont f = DesignFamilyFont(QStringLiteral("Arial"), 10);
  f.setBold(true);
  // The pixel size replaces the point size given above and counts in design units, since the
  // painter is scaled. Two digits are set slightly smaller than one.
  f.setPixelSize(day >= 10 ? 14 : 15);
  p.setFont(f);
  p.setPen(QColor(0xc0, 0x18, 0x18));
  p.drawText(QRectF(3, 11.5, 26, 17.5), Qt::AlignCenter, QString::number(day));
}

void DrawQuit(QPainter& p) {
  // An open door in its frame, and an arrow leaving through it to the right.
  p.setPen(QPen(QColor(0x4a, 0x3a, 0x2c), 1.4));
  p.setBrush(QColor(0x3a, 0x30, 0x2a));
  p.drawRect(QRectF(4, 3.5, 15, 25.5));  // the dark doorway
  QPainterPath door;  // the leaf, swung open towards the viewer
  door.moveTo(4, 3.5);
  door.lineTo(12.5, 6.5);
  door.lineTo(12.5, 31);
  door.lineTo(4, 29);
  door.closeSubpath();
  p.setBrush(QColor(0xb8, 0x7a, 0x3e));
  p.drawPath(door);
  p.setBrush(QColor(0xf0, 0xd0, 0x60));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(10.8, 18), 1.1, 1.1);  // the knob
  QPainterPath arrow;
  arrow.moveTo(14, 14.5);
  // The arrow is symmetrical about y = 17: the shaft runs from 14.5 to 19.5 and the head from 10
  // to 24. Painted last, it crosses the frame's right edge at x = 19.
  arrow.lineTo(22.5, 14.5);
  arrow.lineTo(22.5, 10);
  arrow.lineTo(30.5, 17);
  arrow.lineTo(22.5, 24);
  arrow.lineTo(22.5, 19.5);
  arrow.lineTo(14, 19.5);
  arrow.closeSubpath();
  p.setPen(QPen(QColor(0x1d, 0x6b, 0x2a), 1.0));
  p.setBrush(QColor(0x3c, 0xb0, 0x4e));
  p.drawPath(arrow);
}

void DrawClear(QPainter& p) {
  // A grey disc crossed out in white: empties the field it stands in.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x80, 0x80, 0x88));
  p.drawEllipse(QPointF(16, 16), 11, 11);
  // The cross is white paint, not a hole, so it stays white whatever the icon lies on.
  p.setPen(QPen(Qt::white, 3.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(11.5, 11.5), QPointF(20.5, 20.5));
  p.drawLine(QPointF(20.5, 11.5), QPointF(11.5, 20.5));
}

// The crescent of the Moon, lit on the right, centred at c with radius r.
QPainterPath Crescent(QPointF c, double r) {
  QPainterPath disc;
  disc.addEllipse(c, r, r);
  QPainterPath bite;
  // The bite is shifted left and up and is a little smaller than the disc. With r = 10 its centre
  // moves by (-4.5, -2.5) and its radius is 8.8, which leaves the crescent thickest at the lower
  // right.
  bite.addEllipse(QPointF(c.x() - r * 0.45, c.y() - r * 0.25), r * 0.88, r * 0.88);
  return disc.subtracted(bite);
}

void DrawMoon(QPainter& p) {
  // The crescent half risen over the horizon, as the sun button's sun.
  p.save();
  // Cuts the crescent off at the horizon: its disc reaches down to y = 26. The restore() below
  // must come before the horizon and water lines, which lie under y = 21 and would otherwise be
  // clipped away.
  p.setClipRect(QRectF(0, 0, kDesign, 21));
  p.setPen(QPen(QColor(0x8a, 0x76, 0x20), 0.8));
  p.setBrush(QColor(0xf0, 0xd8, 0x60));
  p.drawPath(Crescent(QPointF(16, 16), 10));
  p.restore();
  p.setPen(QPen(QColor(0x3a, 0x5a, 0x8a), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(2.5, 21.5), QPointF(29.5, 21.5));
  p.setPen(QPen(QColor(0x7a, 0x9a, 0xc8), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7, 25.5), QPointF(25, 25.5));
  p.drawLine(QPointF(11, 29), QPointF(21, 29));
}

void DrawSky(QPainter& p) {
  // A round of night sky with the crescent and two stars, the Sun rising
  // at its foot.
  QRadialGradient night(QPointF(14, 11), 17);
  night.setColorAt(0, QColor(0x3a, 0x4e, 0x8c));
  night.setColorAt(1, QColor(0x16, 0x20, 0x48));
  p.setPen(QPen(QColor(0x10, 0x18, 0x38), 1.0));
  p.setBrush(night);
  p.drawEllipse(QPointF(16, 16), 14, 14);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf4, 0xdc, 0x70));
  p.drawPath(Crescent(QPointF(19, 11), 6));
  p.setBrush(QColor(0xff, 0xff, 0xff));
  p.drawPath(StarPath(QPointF(9, 9), 2.2, 0.9, 0));
  p.drawPath(StarPath(QPointF(25, 18), 1.6, 0.7, 0));
  p.save();
  QPainterPath round;
  round.addEllipse(QPointF(16, 16), 13.5, 13.5);
  // The rising disc reaches down to y = 38, past the design square. Clipping at radius 13.5, the
  // inner edge of the one-unit outline, keeps it within the sky and off the border.
  p.setClipPath(round);
  p.setBrush(QColor(0xf8, 0xa0, 0x20));
  p.drawEllipse(QPointF(16, 30), 8, 8);
  p.restore();
}

// Picks the drawing for a kind. There is no default case, so a kind without a case here leaves the
// icon blank. Each drawing sets its own pen and brush before its first shape and needs nothing
// from another.
void Draw(QPainter& p, ToolIcon kind) {
  switch (kind) {
    case ToolIcon::Program: DrawProgram(p); break;
    case ToolIcon::Orthodox: DrawOrthodox(p); break;
    case ToolIcon::Correspondence: DrawCorrespondence(p); break;
    case ToolIcon::Hebrew: DrawHebrew(p); break;
    case ToolIcon::Muslim: DrawMuslim(p); break;
    case ToolIcon::Pataphysics: DrawPataphysics(p); break;
    case ToolIcon::Sun: DrawSun(p); break;
    case ToolIcon::Saints: DrawSaints(p); break;
    case ToolIcon::Help: DrawHelp(p); break;
    case ToolIcon::Today: DrawToday(p); break;
    case ToolIcon::Print: DrawPrint(p); break;
    case ToolIcon::Quit: DrawQuit(p); break;
    case ToolIcon::Clear: DrawClear(p); break;
    case ToolIcon::Moon: DrawMoon(p); break;
    case ToolIcon::Sky: DrawSky(p); break;
  }
}

// The engine behind each icon made here. It holds only the kind and the day, both fixed at
// construction, so copies and repeated paintings give the same picture.
class DrawnIconEngine final : public QIconEngine {
 public:
  explicit DrawnIconEngine(ToolIcon kind, int day = 0) : kind_(kind), day_(day) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
             QIcon::State state) override {
    // The greying works on pixels, so a disabled icon goes through pixmap() instead of being drawn
    // straight on the painter. The size is taken in device pixels: 24 logical pixels at a ratio of
    // 1.5 give a 36-pixel picture, which the ratio set below brings back to 24.
    if (mode == QIcon::Disabled) {
      const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
      QPixmap pm = pixmap((QSizeF(rect.size()) * dpr).toSize(), mode, state);
      pm.setDevicePixelRatio(dpr);
      painter->drawPixmap(rect.topLeft(), pm);
      return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const double side = std::min(rect.width(), rect.height());
    // Centres the largest square that fits: in a 48 x 32 rectangle the side is 32 and the picture
    // starts 8 from the left. The translation must precede the scaling, or the offset would be
    // scaled too.
    painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
    painter->scale(side / kDesign, side / kDesign);
    if (kind_ == ToolIcon::Today && day_ > 0)
      DrawTodayNumber(*painter, day_);
    else
      Draw(*painter, kind_);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // The window manager asks for the program's picture at four sizes, once
    // for the application and again for each window: draw each size once.
    const QString key = QStringLiteral("orvalis-icon/%1/%2/%3x%4/%5")
                            .arg(static_cast<int>(kind_))
                            .arg(day_)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(static_cast<int>(mode));
    QPixmap cached;
    // The key holds the kind, day, size and mode, everything the picture depends on; the on/off
    // state is left out because the drawing ignores it. A new property that changes the picture
    // must join the key, or an icon would be given another's pixmap. An entry the cache has
    // dropped is simply drawn again.
    if (QPixmapCache::find(key, &cached)) return cached;
    QPixmap drawn = Render(size, mode, state);
    QPixmapCache::insert(key, drawn);
    return drawn;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  // QIcon clones its engine when a shared icon has to be detached, so the day must be passed on or
  // the copy would lose its number.
  QIconEngine* clone() const override { return new DrawnIconEngine(kind_, day_); }
  QString key() const override { return QStringLiteral("orvalis-drawn"); }

 private:
  // Draws the picture on a transparent image of exactly this many pixels, then greys it for the
  // disabled mode.
  QPixmap Render(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
      QPainter p(&img);
      // Always paints in the normal mode: paint() answers the disabled mode by calling pixmap(),
      // which would come back here without end. The enclosing block ends the painter before the
      // pixels are changed.
      paint(&p, QRect(QPoint(0, 0), size), QIcon::Normal, state);
    }
    if (mode == QIcon::Disabled) {
      // Greyed and faded, as the style would do with a bitmap picture.
      for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
          if (qAlpha(line[x]) == 0) continue;
          // The stored channels are already multiplied by alpha, so they are divided back first;
          // otherwise the soft edges would count as darker than their colour. An opaque (192, 42,
          // 42) has a grey value of 93, giving 96 + 31 = 127, and its alpha falls from 255 to 140.
          const QRgb px = qUnpremultiply(line[x]);
          const int grey = 0x60 + qGray(px) / 3;  // 96..181: keeps the shapes readable
          line[x] = qPremultiply(qRgba(grey, grey, grey, qAlpha(px) * 55 / 100));
        }
      }
    }
    return QPixmap::fromImage(std::move(img));
  }

  ToolIcon kind_;
  // 0 means no number: the Today picture then shows its grid with the ringed day.
  int day_ = 0;
};

}  // namespace

// The QIcon takes ownership of the engine and deletes it.
QIcon MakeToolIcon(ToolIcon kind) { return QIcon(new DrawnIconEngine(kind)); }

// A day of 0 or less gives the plain Today picture; there is no upper check, so a larger number is
// drawn as it is.
QIcon MakeTodayIcon(int day) { return QIcon(new DrawnIconEngine(ToolIcon::Today, day)); }

}  // namespace orv::gui
