// The date and the clock offset as the windows see them: the system clock,
// unless a test has fixed them so that "today" is the same on every run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/civil_date.h"

namespace orv::gui {

// Today's local date (of the moment a test set, if it set one).
CivilDate CurrentDate();

// A clock offset from universal time in whole hours 0..23 that a test has
// fixed for the sun times; none: each day's legal time in CurrentZone().
std::optional<int> FixedClockOffset();

// The zone whose legal time the windows show: the system's (""), unless a
// test has named one.
std::string CurrentZone();

// Now, in seconds since 1970-01-01 00:00 UTC: the system clock, unless a test
// has fixed it (the alarms ring by it). A test that fixed only today stands
// at noon of that day, on the clock of CurrentZone().
std::int64_t CurrentSeconds();

// Fixes now (std::nullopt: the system clock again). Today is then the day
// of that moment on the clock of CurrentZone(), unless SetClockForTesting
// fixes it.
void SetNowForTesting(std::optional<std::int64_t> secondsSince1970);

// Sets the clock to a moment, from which it runs on with the system's
// (a program started by a test: its alarms come at their time).
void StartClockAtForTesting(std::int64_t secondsSince1970);

// Fixes today and the clock offset (std::nullopt: the system clock again).
void SetClockForTesting(std::optional<CivilDate> today, std::optional<int> clockOffset = std::nullopt);

// Names the zone of the legal time (std::nullopt: the system's again).
void SetZoneForTesting(std::optional<std::string> zone);

}  // namespace orv::gui
