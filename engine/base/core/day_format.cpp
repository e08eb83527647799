/*
 * Writes a day as text by walking the pattern once: a run of the same letter d, m or y becomes one
 * field whose length chooses its form, and other characters are copied singly. The calendar
 * affects day, month and year; the weekday comes from the day number alone.
 */
#include "core/day_format.h"

#include "core/french.h"

namespace orv {
namespace {

std::string Two(std::int64_t n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

std::string FormatDay(DayNumber day, std::string_view pattern, DayCalendar calendar) {
  const YearMonthDay c = DateInCalendar(day, calendar);
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char ch = pattern[i];
    std::size_t n = 1;
    if (ch == 'd' || ch == 'm' || ch == 'y')
      while (i + n < pattern.size() && pattern[i + n] == ch) ++n;
    if (ch == 'd') {
      if (n >= 4) out += kWeekdayNamesLower[static_cast<std::size_t>(WeekdayOfDay(day) - 1)];
      else if (n >= 2) out += Two(c.day);
      else out += std::to_string(c.day);
    } else if (ch == 'm') {
      if (n >= 4) out += kMonthNamesLower[static_cast<std::size_t>(c.month - 1)];
      else if (n >= 2) out += Two(c.month);
      else out += std::to_string(c.month);
    } else if (ch == 'y') {
      // FloorMod keeps the two digits within 0..99 for negative years too: -1 gives "99", and 2005
      // gives "05".
      if (n >= 3) out += std::to_string(c.year);
      else out += Two(FloorMod(c.year, 100));
    } else {
      out += ch;
    }
    i += n;
  }
  return out;
}

const std::string& WeekdayNameOfDay(DayNumber day) {
  return kWeekdayNames[static_cast<std::size_t>(WeekdayOfDay(day) - 1)];
}

}  // namespace orv
