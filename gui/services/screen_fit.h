// Fitting the main window on small screens: when the window at its design
// size (with its title bar and borders) does not fit the screen's available
// area, the whole program is drawn smaller, tiles, fonts and pictures alike.
#pragma once

#include <QSize>

namespace orv::gui {

// Room for the title bar and borders that the window manager adds around a
// window (logical pixels).
inline constexpr QSize kWindowDecoration{16, 48};
// The part of it kept above a window shown before the window manager has
// framed it: the title bar (its borders are a pixel or two at most).
inline constexpr int kTitleBarRoom = kWindowDecoration.height();

// The factor (at most 1) by which a window of `outer` logical pixels must
// shrink to fit `available`; 1 when it fits or either size is empty.
double ShrinkToFit(QSize outer, QSize available);

// Once the application exists and before its first window: when a window of
// `designSize` logical pixels does not fit the primary screen's available
// area, lowers the program's scale factor (times any factor the user set in
// QT_SCALE_FACTOR) so that it does. Returns the factor applied to the user's
// scale (1 when the window fits as it is).
double FitScaleToScreen(QSize designSize);

}  // namespace orv::gui
