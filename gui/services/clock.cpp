#include "clock.h"

namespace orv::gui {
namespace {

std::optional<CivilDate> fixedToday;
std::optional<int> fixedOffset;
std::optional<std::string> fixedZone;

}  // namespace

CivilDate CurrentDate() { return fixedToday ? *fixedToday : Today(); }

std::optional<int> FixedClockOffset() { return fixedOffset; }

std::string CurrentZone() { return fixedZone.value_or(std::string()); }

void SetClockForTesting(std::optional<CivilDate> today, std::optional<int> clockOffset) {
  fixedToday = today;
  fixedOffset = clockOffset;
}

void SetZoneForTesting(std::optional<std::string> zone) { fixedZone = std::move(zone); }

}  // namespace orv::gui
