// The whole pataphysical year as the year window shows it, and its printout.
//
// The window is a fixed grid of 13 months of 29 days; the printout lists the
// civil days of one pataphysical year, from 8 September, with their dates.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/civil_date.h"
#include "correspondence/pataphysical_calendar.h"
#include "printing/page_model.h"

namespace orv {

struct PataGridCell {
  int month = 0;                  // [1, 13]
  int day = 0;                    // [1, 29]
  std::string weekdayCode;        // "Di" .. "Sa", "Hu" or " "
  std::string name;               // the day's name, its tool tip
  FeastRank rank = FeastRank::kSQ;
  RankStyle style;
  bool today = false;
};

struct PataphysicalYearView {
  // Cell k - 1 for k = 29 (month - 1) + day.
  std::array<PataGridCell, 13 * 29> cells;
  int todayIndex = -1;       // index of today's cell
  std::string todaySentence;  // "Nous sommes le 1 Absolu 153 ( Nativité d' Alfred Jarry)."
};

// The grid of the year with today marked.
PataphysicalYearView FillPataphysicalYear(CivilDate today);

// The Gregorian year whose 8 September starts the printed year: the main
// window's year, or the year before when today is before September.
std::int64_t PrintedPataphysicalYearStart(int mainYear, CivilDate today);

// The printout's lines: the title, two empty lines, then one line per civil
// day from 8 September of the starting year to 366 days later (367 lines):
// "Di 1 Absolu 153 = 08/09/2025 : Nativité d' Alfred Jarry (Fête Suprême
// Première première).".
std::vector<std::string> PataphysicalYearLines(int mainYear, CivilDate today);

// The printout laid out on a page: the title in Arial 16 at a fifth of the
// width and a tenth of the height, the days in Arial 8 at a twentieth of the
// width, continued on as many pages as they need, each starting a tenth of
// the height from the top, with the page footer.
print::Document PrintPataphysicalYear(const print::PageSize& page, int mainYear, CivilDate today);

// "Calendrier 'pataphysique 153 (2025-2026)": the printout's subject, for its
// page footer and its PDF name.
std::string PataphysicalPrintSubject(int mainYear, CivilDate today);

}  // namespace orv
