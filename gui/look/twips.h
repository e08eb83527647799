// Screen geometry of the windows is reckoned in twips (1/1440 inch), at the
// 15 twips per pixel of a 96 dpi screen; Qt scales the pixels for HiDPI.
#pragma once

#include <QtGlobal>

namespace orv::gui {

inline constexpr int kTwipsPerPixel = 15;

// twips -> logical pixels, rounded to the nearest pixel.
constexpr int Tw(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

}  // namespace orv::gui
