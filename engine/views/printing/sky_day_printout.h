// The printout of "Le ciel du jour": one page, the title, the day and the
// place, the clock the times are in, then each section's title and its lines
// in two columns (label, text), as the window shows them.
#pragma once

#include "printing/page_model.h"
#include "sky/sky_day.h"

namespace orv::print {

// The sky of a day, the printable page size -> one page. The text runs
// from a tenth of the width; the labels' column is a third of the width
// wide. Everything is in Arial, 11 points (the section titles bold), made
// smaller when the lines would not hold on the page; a text too long for its
// column is wrapped.
Document LayOutSkyDay(const SkyDay& sky, const PageSize& size);

}  // namespace orv::print
