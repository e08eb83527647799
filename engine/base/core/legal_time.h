// Legal time: how far a zone's clocks stand from universal time at any
// instant, and when they change, from the tz rules as ICU carries them. Years
// past the rules' last change follow their last rule (today's summer time),
// years before a zone's first rule its local mean time.
//
// A zone is named as the tz rules name it ("Europe/Paris",
// "America/Toronto", "UTC"); the empty name is the system's zone. A name the
// rules do not know reads as universal time (IsKnownZone tells it apart).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/day_number.h"
#include "core/julian_day.h"

namespace orv {

// The legal time of France, which the French feasts and the seasons follow.
inline constexpr std::string_view kFrenchZone = "Europe/Paris";

// The system's zone as the tz rules name it (from TZ, else /etc/localtime),
// read once; "UTC" when none is found.
std::string SystemZoneName();

// Does the tz rules know this zone? (The empty name, the system's, does.)
bool IsKnownZone(std::string_view zone);

// zone, instant (Julian Day, UT) -> the offset of its legal time, in minutes
// east of universal time (60 for Paris in winter, -300 for Québec in winter).
int LegalOffsetMinutes(std::string_view zone, JulianDate ut);

// zone, day -> the offset in force at noon of that day on its clocks.
int NoonOffsetMinutes(std::string_view zone, DayNumber day);

// zone, day, minute of the day on its clocks -> that instant in UT (Julian
// Day); the midnight that opens the day is minute 0.
JulianDate InstantOfLegalTime(std::string_view zone, DayNumber day, int minuteOfDay);

// The same as RFC 5545 reads a local time: a reading the clock skips (02:30
// on the day it goes forward) with the offset in force before the step, so
// an hour later on the new clock; a reading the clock shows twice (the hour
// it goes back) the first time it shows it.
JulianDate InstantOfClockReading(std::string_view zone, DayNumber day, int minuteOfDay);

// An instant as a zone's clock reads it, to the minute (seconds dropped).
struct LegalTime {
  DayNumber day;
  int minuteOfDay = 0;    // [0, 1439]
  int offsetMinutes = 0;  // the zone's offset at that instant
};
LegalTime ToLegalTime(std::string_view zone, JulianDate ut);

// The same rounded to the nearest minute, kept within the day it falls in.
LegalTime RoundedLegalTime(std::string_view zone, JulianDate ut);

// minutes since midnight (0..1439) -> "hh:mm".
std::string MinuteOfDayText(int minuteOfDay);

// An instant on a zone's clocks, rounded to the minute: "hh:mm".
std::string LegalClockText(std::string_view zone, JulianDate ut);

// minutes east of universal time -> "UTC+2", "UTC−5", "UTC+5:30", "UTC".
std::string OffsetText(int offsetMinutes);

// A step of a zone's clocks, forward or back (a change of the zone's name or
// of the share of summer time that leaves the clock as it was is none).
struct ClockChange {
  JulianDate ut = 0;      // the instant of the step
  DayNumber day;          // the day on which the clock made it, read before the step
  int offsetBefore = 0;   // minutes east, before and after
  int offsetAfter = 0;
  bool Forward() const { return offsetAfter > offsetBefore; }
};

// zone, civil year (Gregorian; from 1583) -> the steps of its clocks in that
// year, in time order.
std::vector<ClockChange> ClockChangesOfYear(std::string_view zone, int year);

}  // namespace orv
