// Fitting the main window on small screens: when the window at its design
// size (with its title bar and borders) does not fit the screen's available
// area, the whole program is drawn smaller, tiles, fonts and pictures alike.
#pragma once

#include <QSize>

namespace orv::gui {

// The factor (at most 1) by which a window of `outer` logical pixels must
// shrink to fit `available`; 1 when it fits or either size is empty.
double ShrinkToFit(QSize outer, QSize available);

// Before the application is made: measures the main window and the largest
// fixed-size window against the screen in a first, short-lived application
// (the 'pataphysical window scrolls instead), and when one does not fit sets
// QT_SCALE_FACTOR (times any factor the user set) so that it does.
void FitScaleToScreen(int& argc, char** argv);

}  // namespace orv::gui
