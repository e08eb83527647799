// A day number written out with the date patterns of the program, in the
// calendar the program reads dates in (Julian up to 4 October 1582, Gregorian
// from 15 October 1582): the one place where a day becomes a caption.
#pragma once

#include <string>
#include <string_view>

#include "core/day_number.h"

namespace orv {

// Patterns: dddd (weekday, lower case), dd, d, mmmm (month, lower case), mm,
// m, yyyy (the whole year), yy (its last two digits); any other character is
// copied. "dd/mm/yy" gives "16/09/23", "dddd dd mmmm yyyy" "mardi 23 avril 2024".
std::string FormatDay(DayNumber day, std::string_view pattern);

}  // namespace orv
