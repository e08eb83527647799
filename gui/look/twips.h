// Screen geometry of the windows is reckoned in twips (1/1440 inch), at the
// 15 twips per pixel of a 96 dpi screen; Qt scales the pixels for HiDPI.
// A window lists the places of its controls once, in a table of named Places;
// its widget code only reads them.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace orv::gui {

inline constexpr int kTwipsPerPixel = 15;

// twips -> logical pixels, rounded to the nearest pixel.
constexpr int Tw(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// A place of the design, in twips from the top left of the parent: where the
// control stands, and its width and height where the design sets them (0:
// as its content needs).
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

inline QPoint TopLeftOf(const Place& p) { return QPoint(Tw(p.left), Tw(p.top)); }
inline QSize SizeOf(const Place& p) { return QSize(Tw(p.width), Tw(p.height)); }
inline QRect RectOf(const Place& p) { return QRect(TopLeftOf(p), SizeOf(p)); }

// Margins of a layout, in twips: left, top, right, bottom.
struct Margins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

inline QMargins MarginsOf(const Margins& m) { return QMargins(Tw(m.left), Tw(m.top), Tw(m.right), Tw(m.bottom)); }

}  // namespace orv::gui
