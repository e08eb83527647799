// The printout of a Hebrew or Muslim year on one page: a title, one column
// per month with its name, in each column one line per day (the day number
// and the civil date or feast the window shows), rules between the months.
// Days the window hides keep their line empty, so every column has 30 lines.
#pragma once

#include <string>
#include <vector>

#include "printing/page_model.h"

namespace orv {
struct HebrewYearView;
struct MuslimYearView;
}  // namespace orv

namespace orv::print {

struct YearSheetLine {
  int column = 1;  // 1 .. months
  int row = 1;     // 1 .. 30
  std::string text;  // " 15 Pessah ", " 4 19/09/23"
  bool feast = false;
};

struct YearSheet {
  std::string title;                 // "Calendrier Juif: An 5784  =  2023 - 2024"
  std::string subject;               // "Calendrier juif 5784 (2023-2024)", the PDF's name
  std::vector<std::string> months;   // the column headers
  std::vector<bool> greyMonths;      // a header shown grey (an empty Veadar)
  std::vector<YearSheetLine> lines;  // the visible days only
};

YearSheet HebrewYearSheet(const HebrewYearView& view);
YearSheet MuslimYearSheet(const MuslimYearView& view);

// The sheet on one page of the given printable size: columns of a
// (months + 1)-th of the page's width, centred; the lines from 1395 twips
// down, a fortieth of the page's height apart.
Document LayOutYearSheet(const YearSheet& sheet, const PageSize& size);

}  // namespace orv::print
