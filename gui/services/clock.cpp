/*
 * Tells the date, the second and the zone from overrides shared by the whole process, or from the
 * system where none applies. A fixed day outranks a set moment for the date, but a set moment
 * outranks it for the seconds, so the two can disagree. Each setter leaves the others' overrides
 * standing.
 */
#include "clock.h"

#include <cmath>

#include <QDateTime>
#include <QElapsedTimer>

#include "core/day_number.h"
#include "core/legal_time.h"

namespace orv::gui {
namespace {

std::optional<CivilDate> fixedToday;
std::optional<int> fixedOffset;
std::optional<std::string> fixedZone;
std::optional<std::int64_t> fixedNow;
// StartClockAtForTesting: the moment set and the time run since.
std::optional<std::int64_t> startedAt;
QElapsedTimer sinceStart;

}  // namespace

CivilDate CurrentDate() {
  if (fixedToday) return *fixedToday;
  if (!fixedNow && !startedAt) return Today();
  // 2440587.5 is the Julian date of 1970-01-01 00:00 UTC, so 86400 s gives 2440588.5.
  const JulianDate now = 2440587.5 + static_cast<double>(CurrentSeconds()) / 86400.0;
  const YearMonthDay d = GregorianFromDay(ToLegalTime(CurrentZone(), now).day);
  return {static_cast<int>(d.year), d.month, d.day};
}

std::int64_t CurrentSeconds() {
  if (fixedNow) return *fixedNow;
  // Whole seconds only: 2999 ms run adds 2.
  if (startedAt) return *startedAt + sinceStart.elapsed() / 1000;
  if (fixedToday) {
    const JulianDate noon =
        InstantOfLegalTime(CurrentZone(), DayFromGregorian(fixedToday->year, fixedToday->month, fixedToday->day), 12 * 60);
    // Rounded, as a double holds such a Julian date only to some 40 µs and truncation could lose a
    // second.
    return static_cast<std::int64_t>(std::llround((noon - 2440587.5) * 86400.0));
  }
  return QDateTime::currentSecsSinceEpoch();
}

void StartClockAtForTesting(std::int64_t secondsSince1970) {
  startedAt = secondsSince1970;
  sinceStart.start();
}

void SetNowForTesting(std::optional<std::int64_t> secondsSince1970) { fixedNow = secondsSince1970; }

std::optional<int> FixedClockOffset() { return fixedOffset; }

std::string CurrentZone() { return fixedZone.value_or(std::string()); }

// Given the day alone, it also clears an offset fixed earlier.
void SetClockForTesting(std::optional<CivilDate> today, std::optional<int> clockOffset) {
  fixedToday = today;
  fixedOffset = clockOffset;
}

void SetZoneForTesting(std::optional<std::string> zone) { fixedZone = std::move(zone); }

}  // namespace orv::gui
