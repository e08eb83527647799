// "L'année": the twelve months of one year as small grids, Monday first with
// the ISO week numbers, each day marked when a feast of the checked families
// falls on it, shaded on Sundays and French public holidays (as the printed
// year shades them), today ringed; and the moves of the day under the
// keyboard's cursor.
//
// The months are laid out on the real calendar of their time, as the printed
// year: October 1582 goes from Thursday 4 to Friday 15 in one week row.
// A feast belongs to the day whose month and day numbers the list shows.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/civil_date.h"
#include "core/day_number.h"
#include "feasts/feast_record.h"

namespace orv {

struct GlanceDay {
  int dayOfMonth = 0;       // 1..31; 0: no day in that cell
  DayNumber day;
  bool feast = false;       // a feast of the checked families falls on it
  bool holiday = false;     // a French public holiday
  bool shaded = false;      // a Sunday or a public holiday
  bool today = false;
  std::vector<std::string> feasts;  // "Pâques (Chrétien)", one a feast, in the list's order
  std::string dateText;     // "Dimanche 3 janvier 2027"
  std::string toolTip;      // the date, then each feast on a line of its own
};

struct GlanceWeek {
  int isoWeek = 0;                   // 1..53
  std::array<GlanceDay, 7> days{};   // Monday .. Sunday
};

struct GlanceMonth {
  int month = 0;        // 1..12
  std::string title;    // "Janvier"
  std::vector<GlanceWeek> weeks;  // four to six (three in October 1582)
};

struct YearAtGlance {
  int year = 0;
  std::string title;    // "L'année 2027"
  std::array<GlanceMonth, 12> months;
  int feastDays = 0;    // how many days are marked
};

inline constexpr std::array<const char*, 7> kGlanceWeekdayLetters = {"L", "M", "M", "J", "V", "S", "D"};
inline constexpr char kGlanceWeekHeading[] = "Sem.";

struct YearAtGlanceInput {
  int year = 0;                              // 0..4000
  const std::vector<FeastRecord>* entries = nullptr;  // the year list's feasts; may be null
  std::optional<DayNumber> easter;           // for the public holidays counted from Easter
  std::optional<CivilDate> today;
};

YearAtGlance BuildYearAtGlance(const YearAtGlanceInput& input);

// "L'année 2027"
std::string YearAtGlanceTitle(int year);

// Where a day of the year stands in the model: month index 0..11, week row,
// column 0 (Monday) .. 6; none for a date that the year lacks.
struct GlanceCell {
  int month = 0, week = 0, column = 0;
  friend bool operator==(const GlanceCell&, const GlanceCell&) = default;
};
std::optional<GlanceCell> CellOfDate(const YearAtGlance& year, const CivilDate& date);

// The cursor's moves, within 1 January 0 and 31 December 4000.
// `days` days on (negative: back), across the end of a year and over the
// days dropped in October 1582.
CivilDate GlanceMoveDays(const CivilDate& from, int days);
// The same day `years` years on; a day that year lacks (29 February, 5..14
// October 1582) gives the last day before it.
CivilDate GlanceMoveYears(const CivilDate& from, int years);

}  // namespace orv
