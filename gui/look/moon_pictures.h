// The 31 pictures of the Moon by its age, AL(0) .. AL(30): AL(n) is the Moon
// n days after new moon, dark at 0 and from 28 to 30, lit on the right while
// waxing, full at 15 and 16, lit on the left while waning. They are drawn as
// vector shapes, so they are sharp at any size and screen scale.
#pragma once

#include <vector>

#include <QImage>
#include <QRectF>

class QPainter;

namespace orv::gui {

inline constexpr int kMoonPictures = 31;

// Draws AL(age) in the square `box` (age outside 0..30 draws nothing).
void DrawMoonPicture(QPainter& p, const QRectF& box, int age);

// AL(age) as an image of side x side logical pixels at the pixel ratio dpr,
// on a transparent ground.
QImage MoonPicture(int age, int side, qreal dpr = 1.0);

// MoonPicture of each of `ages`, in their order, the same pixels, drawn
// together in one task of Qt's common thread pool: there Qt blends each
// shape whole, where on the window's thread it hands the parts of every
// shape taller than a few dozen lines to other threads, which for pictures
// this small costs more than it saves (about 80 hand-overs for a month's
// moons). Drawn here when the pool has no thread free.
std::vector<QImage> MoonPictures(const std::vector<int>& ages, int side, qreal dpr = 1.0);

}  // namespace orv::gui
