// The engine's one day count: the Julian Day Number of a day, an integer that
// names the day whose noon the Julian Day reaches (1 January 2000 is 2451545).
// Every calendar is a constexpr pair of functions to and from this number;
// a date stays a DayNumber until a view or the command line formats it.
//
// The civil pairs follow the well-known "days from civil" derivation: shift
// the year to start on 1 March so that the leap day ends it, count whole eras
// (400 Gregorian years = 146097 days, 4 Julian years = 1461 days), then the
// year of the era, then the day of the shifted year by the 153-day rule for
// five months, all in floor arithmetic so that negative years work alike.
#pragma once

#include <compare>
#include <cstdint>

namespace orv {

struct DayNumber {
  std::int64_t value = 0;  // Julian Day Number

  friend constexpr auto operator<=>(DayNumber, DayNumber) = default;
  constexpr DayNumber operator+(std::int64_t days) const { return {value + days}; }
  constexpr DayNumber operator-(std::int64_t days) const { return {value - days}; }
  constexpr std::int64_t operator-(DayNumber other) const { return value - other.value; }
  constexpr DayNumber& operator+=(std::int64_t days) { value += days; return *this; }
  constexpr DayNumber& operator-=(std::int64_t days) { value -= days; return *this; }
  constexpr DayNumber& operator++() { ++value; return *this; }
};

// A day of a twelve-month calendar with the Roman months (Gregorian or Julian).
struct YearMonthDay {
  std::int64_t year = 0;  // astronomical: 0 is 1 BC
  int month = 0;          // [1, 12]
  int day = 0;            // [1, 31]
  friend constexpr bool operator==(const YearMonthDay&, const YearMonthDay&) = default;
};

// Floor division and remainder: the quotient rounds toward minus infinity and
// the remainder takes the sign of the divisor.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return a - FloorDiv(a, b) * b; }

namespace detail {
// Day of the year that starts on 1 March: March is 0 ... February is 11.
constexpr std::int64_t DayOfMarchYear(int month, int day) {
  const int mp = (month + 9) % 12;          // [0, 11]
  return (153 * mp + 2) / 5 + day - 1;      // [0, 365]
}
constexpr int MonthFromMarchMonth(int mp) { return mp < 10 ? mp + 3 : mp - 9; }  // [1, 12]
// Julian Day Number of 1 March of year 0, Gregorian and Julian.
inline constexpr std::int64_t kGregorianMarch0 = 1721120;
inline constexpr std::int64_t kJulianMarch0 = 1721118;
}  // namespace detail

// proleptic Gregorian year, month, day -> day number
constexpr DayNumber DayFromGregorian(std::int64_t year, int month, int day) {
  const std::int64_t y = month <= 2 ? year - 1 : year;   // year starting 1 March
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;                 // [0, 399]
  const std::int64_t doy = detail::DayOfMarchYear(month, day);  // [0, 365]
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;  // [0, 146096]
  return {era * 146097 + doe + detail::kGregorianMarch0};
}

// day number -> proleptic Gregorian year, month, day
constexpr YearMonthDay GregorianFromDay(DayNumber d) {
  const std::int64_t z = d.value - detail::kGregorianMarch0;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;                                 // [0, 146096]
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);          // [0, 365]
  const std::int64_t mp = (5 * doy + 2) / 153;                               // [0, 11]
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);            // [1, 31]
  const int month = detail::MonthFromMarchMonth(static_cast<int>(mp));
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// proleptic Julian year, month, day -> day number
constexpr DayNumber DayFromJulian(std::int64_t year, int month, int day) {
  const std::int64_t y = month <= 2 ? year - 1 : year;
  const std::int64_t era = FloorDiv(y, 4);
  const std::int64_t yoe = y - era * 4;                        // [0, 3]
  const std::int64_t doy = detail::DayOfMarchYear(month, day);  // [0, 365]
  return {era * 1461 + yoe * 365 + doy + detail::kJulianMarch0};
}

// day number -> proleptic Julian year, month, day
constexpr YearMonthDay JulianFromDay(DayNumber d) {
  const std::int64_t z = d.value - detail::kJulianMarch0;
  const std::int64_t era = FloorDiv(z, 1461);
  const std::int64_t doe = z - era * 1461;                     // [0, 1460]
  const std::int64_t yoe = (doe - doe / 1460) / 365;           // [0, 3]
  const std::int64_t doy = doe - 365 * yoe;                    // [0, 365]
  const std::int64_t mp = (5 * doy + 2) / 153;                 // [0, 11]
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);  // [1, 31]
  const int month = detail::MonthFromMarchMonth(static_cast<int>(mp));
  return {yoe + era * 4 + (month <= 2 ? 1 : 0), month, day};
}

// The first day of the Gregorian reform, 15 October 1582.
inline constexpr DayNumber kGregorianReform{2299161};

// The calendar of the day as the program reads dates: Julian up to
// 4 October 1582, Gregorian from 15 October 1582.
constexpr YearMonthDay CivilFromDay(DayNumber d) {
  return d < kGregorianReform ? JulianFromDay(d) : GregorianFromDay(d);
}
constexpr DayNumber DayFromCivil(std::int64_t year, int month, int day) {
  const DayNumber g = DayFromGregorian(year, month, day);
  return g < kGregorianReform ? DayFromJulian(year, month, day) : g;
}

// day number -> 1 (Sunday) .. 7 (Saturday); day 0 of the count was a Monday.
constexpr int WeekdayOfDay(DayNumber d) { return static_cast<int>(FloorMod(d.value + 1, 7)) + 1; }

// Julian Day Number of 30 December 1899, the day some searches start from.
inline constexpr std::int64_t kSerialEpochDay = 2415019;

}  // namespace orv
