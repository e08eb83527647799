// The date serial of the program's first versions: days counted from
// 30 December 1899 at 0 h in the proleptic Gregorian calendar, the fraction
// being the time of day, for dates from 1 January 100 to 31 December 9999.
// The engine no longer uses it; the tests keep it as an independent way to
// name a day and read a date text, to check the day-number code against.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "core/civil_date.h"
#include "core/day_number.h"

namespace orv {

struct DateSerial {
  double value = 0;  // 0 = 30 December 1899

  friend auto operator<=>(const DateSerial&, const DateSerial&) = default;
  DateSerial operator+(double days) const { return {value + days}; }
  DateSerial operator-(double days) const { return {value - days}; }
  double operator-(DateSerial other) const { return value - other.value; }
};

// y, m, d -> serial of 0 h, when a real day within 100..9999.
std::optional<DateSerial> SerialFromCivil(int year, int month, int day);

// serial -> its day (time dropped), when within 100..9999.
std::optional<CivilDate> CivilOf(DateSerial s);

// 1 = the chosen first day .. 7; first = 1 makes Sunday 1, 5 makes Thursday 1.
int WeekdayOf(DateSerial s, int first = 1);

// "d/m/y" -> serial. Day and month take one or two digits, the year one to
// four; a year of one or two digits is read in the window 00..29 -> 2000..2029,
// 30..99 -> 1930..1999. Blanks around the numbers are allowed.
std::optional<DateSerial> ParseDateText(std::string_view text);

// The date that the text names, at 0 h; empty when it names none.
std::optional<DateSerial> NormaliseDate(std::string_view text);
std::optional<DateSerial> NormaliseDate(DateSerial s);

// "05 mai 2024" (day, French month name, year) -> serial.
std::optional<DateSerial> ParseFrenchLongDate(std::string_view text);

// Formats with the date patterns of the program: dddd (weekday, lower case),
// dd, d, mmmm (month, lower case), mm, m, yyyy, yy; any other character is
// copied. " mm dd" is the key of a feast entry. Empty when s is no date.
std::optional<std::string> FormatDate(DateSerial s, std::string_view pattern);

// The short date text of the French locale, "dd/mm/yyyy".
std::optional<std::string> ShortDateText(DateSerial s);

// The serial and the day count. DayOfSerial is empty exactly where CivilOf
// is (not a day of the years 100..9999); the time of day is dropped.
std::optional<DayNumber> DayOfSerial(DateSerial s);
constexpr DateSerial SerialOfDay(DayNumber d) { return {static_cast<double>(d.value - kSerialEpochDay)}; }

}  // namespace orv
