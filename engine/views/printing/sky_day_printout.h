// "Le ciel du jour" on paper: the title, the day and the place, the clock
// the times are in, then each section under its title with its lines in two
// columns, the labels at the left and their texts beside them, on one page.
#pragma once

#include "printing/page_model.h"
#include "sky/sky_day.h"

namespace orv::print {

// The sky of one day on one page of the given printable size. The texts
// stand a tenth of the page's width from its left, the title a twelfth of
// its height from the top; the texts start past the longest label of the
// day, in every section alike. A day that would run past the foot of the
// page is set smaller, head and lines alike, down to 6 points (a small
// paper); one that does not fit even so (no day of the sky has that many
// lines) goes on on a second page rather than lose a line. A text too long
// for its column goes on on the line below.
Document LayOutSkyDay(const SkyDay& sky, const PageSize& size);

}  // namespace orv::print
