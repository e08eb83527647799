/*
 * Builds the model of one year as twelve grids of weeks and computes the cursor's moves.
 * BuildYearAtGlance groups the feasts by month and day, then walks the existing days of the months
 * and fills their cells. CellOfDate searches that model, while the two moves work on dates alone:
 * after a move into another year, a model of that year must be built before the cell can be found.
 */
#include "year_at_glance/year_at_glance.h"

#include <algorithm>
#include <map>

#include "core/french.h"
#include "feasts/reminders.h"
#include "mainwindow/month_grid.h"
#include "printing/wall_calendar.h"

namespace orv {
namespace {

constexpr int kFirstYear = 0, kLastYear = 4000;

std::string DateText(DayNumber d) {
  const YearMonthDay c = CivilFromDay(d);
  return kWeekdayNames[static_cast<std::size_t>(WeekdayOfDay(d) - 1)] + " " + std::to_string(c.day) +
         (c.day == 1 ? "er " : " ") + kMonthNamesLower[static_cast<std::size_t>(c.month - 1)] + " " +
         std::to_string(c.year);
}

// A date as the calendar of its time has it, moved back to the last day
// before it that exists (29 February in a common year, 5..14 October 1582).
CivilDate Existing(int year, int month, int day) {
  year = std::clamp(year, kFirstYear, kLastYear);
  month = std::clamp(month, 1, 12);
  day = std::clamp(day, 1, 31);
  // A date exists if it survives the trip to a day number and back. From 10 October 1582 the loop
  // steps down to 4, the first that does; day 1 is accepted untested.
  for (; day > 1; --day)
    if (CivilFromDay(DayFromCivil(year, month, day)) == YearMonthDay{year, month, day}) break;
  return {year, month, day};
}

}  // namespace

std::string YearAtGlanceTitle(int year) { return "L'année " + std::to_string(year); }

YearAtGlance BuildYearAtGlance(const YearAtGlanceInput& in) {
  YearAtGlance out;
  out.year = std::clamp(in.year, kFirstYear, kLastYear);
  out.title = YearAtGlanceTitle(out.year);
  std::map<MonthDay, std::vector<std::string>> feasts;
  if (in.entries)
    for (const FeastRecord& r : *in.entries) {
      // A label with an empty reminder text marks no day.
      std::string text = ReminderText(r.label);
      if (!text.empty()) feasts[r.shown].push_back(std::move(text));
    }
  // Must be in ascending order, as the binary search below relies on it.
  const std::vector<MonthDay> holidays = print::PublicHolidays(out.year, in.easter);
  for (int m = 1; m <= 12; ++m) {
    GlanceMonth& month = out.months[static_cast<std::size_t>(m - 1)];
    month.month = m;
    month.title = kMonthNames[static_cast<std::size_t>(m - 1)];
    int lastColumn = 6;
    for (DayNumber d : print::DaysOfMonth(out.year, m)) {
      // Weekdays count from Sunday 1, so Monday 2 gives 0 and Sunday gives 6.
      const int column = (WeekdayOfDay(d) + 5) % 7;  // Monday 0 .. Sunday 6
      // A new row on each Monday; the days dropped in 1582 leave the row as it is.
      if (month.weeks.empty() || column <= lastColumn) month.weeks.push_back({IsoWeekOfDay(d), {}});
      // A column no greater than the last opens a row. In October 1582 Thursday 4 is column 3 and
      // Friday 15 is column 4, so both share one.
      lastColumn = column;
      const YearMonthDay c = CivilFromDay(d);
      GlanceDay& g = month.weeks.back().days[static_cast<std::size_t>(column)];
      g.dayOfMonth = c.day;
      g.day = d;
      const MonthDay md{c.month, c.day};
      g.holiday = std::binary_search(holidays.begin(), holidays.end(), md);
      g.shaded = g.holiday || column == 6;
      g.today = in.today && *in.today == CivilDate{out.year, c.month, c.day};
      if (const auto it = feasts.find(md); it != feasts.end()) g.feasts = it->second;
      g.feast = !g.feasts.empty();
      // Counts days, not feasts: three on one day add one.
      if (g.feast) ++out.feastDays;
      g.dateText = DateText(d);
      g.toolTip = g.dateText;
      if (g.holiday) g.toolTip += " (jour férié)";
      for (const std::string& f : g.feasts) g.toolTip += "\n" + f;
    }
  }
  return out;
}

std::optional<GlanceCell> CellOfDate(const YearAtGlance& year, const CivilDate& date) {
  if (date.year != year.year || date.month < 1 || date.month > 12) return std::nullopt;
  const GlanceMonth& m = year.months[static_cast<std::size_t>(date.month - 1)];
  for (std::size_t w = 0; w < m.weeks.size(); ++w)
    for (std::size_t c = 0; c < 7; ++c)
      if (m.weeks[w].days[c].dayOfMonth == date.day)
        return GlanceCell{date.month - 1, static_cast<int>(w), static_cast<int>(c)};
  // Reached for a day the month lacks, such as 10 October 1582.
  return std::nullopt;
}

CivilDate GlanceMoveDays(const CivilDate& from, int days) {
  const CivilDate start = Existing(from.year, from.month, from.day);
  const DayNumber first = DayFromCivil(kFirstYear, 1, 1), last = DayFromCivil(kLastYear, 12, 31);
  DayNumber d = DayFromCivil(start.year, start.month, start.day);
  // Counting in day numbers crosses months, years and the 1582 gap alike: 4 October 1582 plus 1 is
  // 15 October.
  d += days;
  d = std::clamp(d, first, last);
  const YearMonthDay c = CivilFromDay(d);
  return {static_cast<int>(c.year), c.month, c.day};
}

CivilDate GlanceMoveYears(const CivilDate& from, int years) {
  // Added in a wider type so that a large step cannot overflow before the clamp. The original day
  // is not remembered: 29 February 2024 plus 1 gives 28 February 2025, and 3 more give 28 February
  // 2028.
  const long long year = static_cast<long long>(from.year) + years;
  return Existing(static_cast<int>(std::clamp<long long>(year, kFirstYear, kLastYear)), from.month, from.day);
}

}  // namespace orv
