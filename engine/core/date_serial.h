// The date serial: days counted from 30 December 1899 at 0 h in the
// proleptic Gregorian calendar, the fraction being the time of day. It holds
// dates from 1 January 100 to 31 December 9999; anything outside that range
// is not a date, and every conversion says so with an empty result.
//
// Dates the program reckons in the Julian calendar (Easter or Pessah before
// 1583) travel as the serial with the same day, month and year numbers.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "core/day_number.h"

namespace orv {

struct DateSerial {
  double value = 0;  // 0 = 30 December 1899

  friend auto operator<=>(const DateSerial&, const DateSerial&) = default;
  DateSerial operator+(double days) const { return {value + days}; }
  DateSerial operator-(double days) const { return {value - days}; }
  double operator-(DateSerial other) const { return value - other.value; }
};

struct CivilDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

inline constexpr int kFirstSerialYear = 100;
inline constexpr int kLastSerialYear = 9999;

bool IsValidCivil(int year, int month, int day);  // proleptic Gregorian, any year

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

// The year a date written "d/m/y" names: one or two digits are read through
// the two-digit window (0..29 -> 2000..2029, 30..99 -> 1930..1999), so that
// the feasts, seasons and tiles of the years below 100 stay those of their
// window years as they always were; a negative year names none.
std::optional<int> WindowedYear(int year);

// The day that the text "d/m/y" names: the year as WindowedYear reads it,
// the day in the proleptic Gregorian calendar, years 100..9999 only.
std::optional<DayNumber> DayOfDateText(int day, int month, int year);

// Today's date of the system clock, in local time.
CivilDate Today();

}  // namespace orv
