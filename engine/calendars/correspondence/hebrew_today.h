// Today's Hebrew day and month, as the Hebrew year window marks it ("3 Tevet").
#pragma once

#include <optional>
#include <string>

#include "core/civil_date.h"

namespace orv {

// civil date -> "<day> <month>" of the Hebrew year that holds it, counted
// from the new year that follows the Pessah of the civil years around it;
// empty when those new years are no dates or the year length is none of the
// six kinds.
std::optional<std::string> HebrewDayAndMonthOf(CivilDate date);

}  // namespace orv
