// A day number written out with the date patterns of the program: the one
// place where a day becomes a caption.
#pragma once

#include <string>
#include <string_view>

#include "core/day_number.h"

namespace orv {

// The calendar a day is written in: the one the program reads dates in
// (Julian up to 4 October 1582, Gregorian from 15 October 1582), or either
// calendar throughout, as the Easter windows show a day in both.
enum class DayCalendar { Civil, Julian, Gregorian };

// day -> its year, month and day in that calendar.
constexpr YearMonthDay DateInCalendar(DayNumber day, DayCalendar calendar) {
  switch (calendar) {
    case DayCalendar::Julian: return JulianFromDay(day);
    case DayCalendar::Gregorian: return GregorianFromDay(day);
    case DayCalendar::Civil: break;
  }
  return CivilFromDay(day);
}

// Patterns: dddd (weekday, lower case), dd, d, mmmm (month, lower case), mm,
// m, yyyy (the whole year), yy (its last two digits); any other character is
// copied. "dd/mm/yy" gives "16/09/23", "dddd dd mmmm yyyy" "mardi 23 avril 2024".
std::string FormatDay(DayNumber day, std::string_view pattern, DayCalendar calendar = DayCalendar::Civil);

// "Dimanche" .. "Samedi" for the day.
const std::string& WeekdayNameOfDay(DayNumber day);

}  // namespace orv
