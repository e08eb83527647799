// The printout of the year's feasts: a title with the year, then the lines of
// the feast list one under the other, as the main window shows them.
#pragma once

#include <string>
#include <vector>

#include "printing/page_model.h"

namespace orv::print {

// "Fêtes de l'année 2024", the printout's title and print job name.
std::string YearFeastTitle(int year);

// year, the feast list's lines in display order, the printable page size ->
// the pages. The text stands a fifth of the page width from the left; the
// title (Arial 18, then two empty lines) a tenth of the page height from the
// top; the lines follow in Arial 12 and run on to the next page, at the same
// top margin, when a page is full; a printout of several pages has the page
// footer (subject and "Page 2 / 5"). A line too long to end a twentieth of
// the width from the right edge goes on, a quarter inch further in, on the
// lines below it (WrapToWidth).
Document LayOutYearFeasts(int year, const std::vector<std::string>& lines, const PageSize& size);

}  // namespace orv::print
