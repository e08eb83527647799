// The tabular (arithmetical) Islamic calendar.
//
// Years of 354 days, or 355 in years 2, 5, 7, 10, 13, 16, 18, 21, 24, 26 and
// 29 of each 30-year cycle of 10631 days; odd months have 30 days, even months
// 29, the twelfth 30 in a leap year. 1 Mouharram of year 1 is Friday 16 July
// 622 of the Julian calendar, Julian Day 1948440 at noon.
//
// Day, month and year are the 16-bit integers the program stores; values
// outside that range are refused where a routine could not have held them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/day_number.h"

namespace orv {

// The Julian Day of noon on 1 Mouharram 1.
inline constexpr double kIslamicEpoch = 1948440;

inline constexpr std::array<std::string_view, 12> kIslamicMonthNames = {
    "Mouharram",        "Safar",           "Rabi'-oul Aououal", "Rabi'-out-Tani",
    "Djoumada-I Oula",  "Djoumada-t Tania", "Radjab",           "Cha'Ban",
    "Ramadan",          "Chaououal",       "Dou-l Qa'da",       "Dou-I Hidjja"};

// month 1..12 -> its French name; empty for any other number.
std::optional<std::string_view> IslamicMonthName(int month);

// Islamic year -> true for a year of 355 days ((11 (y mod 30) + 3) mod 30 >
// 18, the remainders with the sign of the year: no negative year is leap).
bool IsIslamicLeapYear(int year);

// Islamic day, month, year -> the day number of that day (its noon-based
// Julian Day). Exact for years 0 to 10000; below 0 it leaves the tabular
// calendar.
DayNumber IslamicToJulianDay(int day, int month, int year);

// A civil date converted from an Islamic one: the day, month and year numbers
// (Julian calendar before 15 October 1582, Gregorian from it) and the day.
struct IslamicCivilDate {
  int day = 0;
  int month = 0;
  int year = 0;
  DayNumber dayNumber;
};

// Islamic day, month, year -> civil date. Empty when a number, given or
// computed, does not fit a 16-bit integer (only far outside any year in use).
std::optional<IslamicCivilDate> IslamicToCivil(int day, int month, int year);

struct IslamicDate {
  int day = 0;    // 1..30
  int month = 0;  // 1..12
  int year = 0;
  friend bool operator==(const IslamicDate&, const IslamicDate&) = default;
};

// day, month, year of the Julian calendar -> the Islamic date of that day.
// Right from the epoch to the end of 9999. Empty when an argument does not fit
// a 16-bit integer or the month makes the 16-bit product 275 m overflow
// (month outside -119..119).
std::optional<IslamicDate> IslamicDateOfJulian(int day, int month, int year);

// The same as a text: day, " ", month name, " ", year ("1 Mouharram 1").
// Empty when the date has no Islamic month name (before the epoch).
std::optional<std::string> IslamicDateText(int day, int month, int year);

// civil day, month, year -> the Islamic year that holds it, reading the date
// in the Julian calendar. Approximate: within about ten days of an Islamic
// new year it may give the neighbouring year; before 623 as well as after.
// Empty when an argument or the result does not fit a 16-bit integer.
std::optional<int> IslamicYearOf(int day, int month, int year);

}  // namespace orv
