// The saint of the day: the name that the French calendar gives each day of
// the year, the same in every year (29 February keeps its name even in common
// years; the month grid simply never shows that tile then).
#pragma once

#include <optional>
#include <string_view>

namespace orv {

// day, month -> the name of that day ("Jour de l'an" for 1, 1).
//
// The table spans days 0..31 of months 0..12. Its cells that are no calendar
// day (day 0, month 0, 30 and 31 February, 31 April, June, September and
// November) hold the empty text. A day above 31, a month above 12 or a
// negative number is outside the table: the result is empty, and the grid
// then leaves the tile's caption as it was.
std::optional<std::string_view> SaintOfDay(int day, int month);

}  // namespace orv
