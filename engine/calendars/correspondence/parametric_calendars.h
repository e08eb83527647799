// Twenty calendars from one scheme of twelve integer parameters.
//
// Every calendar here counts a computational year that starts with month M
// (the month after the place of its leap day), so that the irregular days all
// fall at the end of the year. A year is then R-year cycles of P days placed
// by Q (date to day) and V (day to date); a month U-month cycles of S days
// placed by T and W; Y and J move the year and day counts to a common origin.
// The same table serves both directions, in floor arithmetic throughout, so
// every day number has exactly one date in each calendar and converts back.
//
// The Gregorian calendar is the Julian scheme with the century correction
// added in each direction. The Egyptian-type calendars ignore the name of a
// month: month 13 is the epagomenal days.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/day_format.h"
#include "core/day_number.h"
#include "correspondence/calendar_table.h"

namespace orv {

// A calendar's parameters (its row of kCalendars).
constexpr const CalendarParameters& ParametersOf(CalendarId id) { return CalendarRowOf(id).parameters; }

// A date of a parameter calendar. Day and month are not limited to the
// calendar's lengths: day 31 of a 30-day month is the 1st of the next one.
struct CalendarDate {
  std::int64_t day = 0;
  std::int64_t month = 0;
  std::int64_t year = 0;
  friend constexpr bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// The Gregorian calendar and the one read from it take the century
// correction in each direction.
constexpr bool HasCenturyCorrection(const CalendarRow& row) {
  return row.arithmetic == CalendarArithmetic::kParametricGregorian ||
         row.arithmetic == CalendarArithmetic::kPataphysical;
}

// Julian-scheme year starting on 1 March -> days the Gregorian calendar is
// behind the Julian one, less the 38 that make the two agree in the scheme.
constexpr std::int64_t GregorianShiftOfYear(std::int64_t yp) {
  return FloorDiv(3 * FloorDiv(yp + 184, 100), 4) - 38;
}

// The pair below reckons every calendar by its row's parameters; the modern
// Muslim calendar reads as Islamique I and the pataphysical one as the
// Gregorian calendar, whose parameters their rows hold.

// calendar date -> day number
constexpr DayNumber DayFromCalendar(CalendarId id, CalendarDate date) {
  const CalendarRow& row = CalendarRowOf(id);
  const CalendarParameters& c = row.parameters;
  const std::int64_t yp = date.year + c.y - FloorDiv(c.n + c.m - 1 - date.month, c.n);  // computational year
  const std::int64_t mp = FloorMod(date.month - c.m, c.n);                              // [0, n - 1]
  const std::int64_t dp = date.day - 1;
  std::int64_t jj = FloorDiv(std::int64_t{c.p} * yp + c.q, c.r) + FloorDiv(c.s * mp + c.t, c.u) + dp - c.j;
  if (HasCenturyCorrection(row)) jj -= GregorianShiftOfYear(yp);
  return {jj};
}

// day number -> calendar date
constexpr CalendarDate CalendarFromDay(CalendarId id, DayNumber d) {
  const CalendarRow& row = CalendarRowOf(id);
  const CalendarParameters& c = row.parameters;
  std::int64_t jp = c.j + d.value;
  if (HasCenturyCorrection(row))
    jp += FloorDiv(3 * FloorDiv(4 * d.value + 274276, 146097), 4) - 38;
  const std::int64_t e = std::int64_t{c.r} * jp + c.v;
  const std::int64_t yp = FloorDiv(e, c.p);                   // computational year
  const std::int64_t tp = FloorDiv(FloorMod(e, c.p), c.r);    // day of that year, [0, 365]
  const std::int64_t h = c.u * tp + c.w;
  const std::int64_t mp = FloorDiv(h, c.s);                   // [0, n - 1]
  const std::int64_t dp = FloorDiv(FloorMod(h, c.s), c.u);    // [0, 30]
  CalendarDate out;
  out.day = dp + 1;
  out.month = FloorMod(mp + c.m - 1, c.n) + 1;                // [1, n]
  out.year = FloorDiv(c.n + c.m - 1 - out.month, c.n) + yp - c.y;
  return out;
}

// Months in the year of a calendar.
constexpr int MonthsInYear(CalendarId id) { return ParametersOf(id).n; }

// The name of month `month` of a calendar, empty when it has none; in a
// 13-month calendar month 13 carries " (Mois Epagomène) " after its name.
std::string MonthNameOf(CalendarId id, std::int64_t month);

// The text of one correspondence row: " :  1 Janvier 2000 (1/1/2000)", or
// " :  22/4/7492" when the month has no name.
std::string CorrespondenceRowText(std::int64_t day, std::string_view monthName, std::int64_t month,
                                  std::int64_t year);


}  // namespace orv
