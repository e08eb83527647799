#include "clock.h"

#include <QDateTime>

namespace orv::gui {
namespace {

std::optional<CivilDate> fixedToday;
std::optional<int> fixedOffset;
std::optional<std::string> fixedZone;
std::optional<std::int64_t> fixedNow;

}  // namespace

CivilDate CurrentDate() { return fixedToday ? *fixedToday : Today(); }

std::int64_t CurrentSeconds() {
  return fixedNow ? *fixedNow : QDateTime::currentSecsSinceEpoch();
}

void SetNowForTesting(std::optional<std::int64_t> secondsSince1970) { fixedNow = secondsSince1970; }

std::optional<int> FixedClockOffset() { return fixedOffset; }

std::string CurrentZone() { return fixedZone.value_or(std::string()); }

void SetClockForTesting(std::optional<CivilDate> today, std::optional<int> clockOffset) {
  fixedToday = today;
  fixedOffset = clockOffset;
}

void SetZoneForTesting(std::optional<std::string> zone) { fixedZone = std::move(zone); }

}  // namespace orv::gui
