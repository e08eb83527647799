// The date and the clock offset as the windows see them: the system clock,
// unless a test has fixed them so that "today" is the same on every run.
#pragma once

#include <optional>

#include "core/civil_date.h"

namespace orv::gui {

// Today's local date.
CivilDate CurrentDate();

// The local clock's offset from universal time, in whole hours 0..23.
int CurrentClockOffset();

// Fixes today and the clock offset (std::nullopt: the system clock again).
void SetClockForTesting(std::optional<CivilDate> today, std::optional<int> clockOffset = std::nullopt);

}  // namespace orv::gui
