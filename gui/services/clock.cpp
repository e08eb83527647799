/*
 * Answers today's date and the clock offset from two process-wide overrides, each falling back to
 * the system on its own when empty.
 */
#include "clock.h"

#include "astro/sun.h"

namespace orv::gui {
namespace {

std::optional<CivilDate> fixedToday;
std::optional<int> fixedOffset;

}  // namespace

CivilDate CurrentDate() { return fixedToday ? *fixedToday : Today(); }

int CurrentClockOffset() { return fixedOffset ? *fixedOffset : ClockOffsetHours(); }

void SetClockForTesting(std::optional<CivilDate> today, std::optional<int> clockOffset) {
  fixedToday = today;
  fixedOffset = clockOffset;
}

}  // namespace orv::gui
