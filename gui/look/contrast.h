// Text colours that read on any palette: the design's colour where it
// stands out enough from what lies behind it, else the same hue made
// lighter (on a dark ground) or darker (on a light one), as little as
// needed. On a dark ground a text needs 4.5:1 (the usual threshold for
// text; the colour is taken to 7:1 so that small smoothed text still
// measures 4.5:1 on its pixels); on a light ground the design's colours stay as drawn unless they
// fall below 3:1.
#pragma once

#include <QColor>

namespace orv::gui {

// The contrast ratio of two colours, 1 (the same) to 21 (black on white),
// from their relative luminances.
double ContrastRatio(const QColor& a, const QColor& b);

// True for a ground darker than middle grey.
bool IsDarkGround(const QColor& ground);

// `design`, or its hue moved away from `ground` until it reads on it.
QColor ReadableOn(const QColor& design, const QColor& ground);

// `design`, or its hue moved away from `ground` until their contrast ratio
// reaches `needed` (a light cell the design keeps in a dark window needs
// 4.5:1 there, not the 3:1 of a light window).
QColor ReadableOn(const QColor& design, const QColor& ground, double needed);

// For small text (8 or 9 points), which must read whatever the palette:
// `design`, or its hue moved away from `ground` until it stands at 7:1 from
// it, so that its thin smoothed strokes still measure 4.5:1 on the screen's
// pixels.
QColor SmallTextOn(const QColor& design, const QColor& ground);

// For a mark drawn where two grounds meet (a ring along the edge of a black
// tile, the window around it): `design`, or the shade of its hue nearest to
// it that stands at `needed` from both grounds; where no shade does, the one
// whose weaker contrast is the strongest.
QColor MarkBetween(const QColor& design, const QColor& inside, const QColor& outside, double needed = 3.0);

}  // namespace orv::gui
