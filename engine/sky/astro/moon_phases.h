// The instants of the Moon's four principal phases, from the mean phase of a
// lunation with its periodic and planetary corrections, and the two texts of a
// Julian Day (date and time, date only) that the astronomy routines show.
//
// The computation keeps single-precision reals where the routine always kept
// them (the lunation number, its powers of time and the periodic correction)
// and turns degrees into radians with the short factor 0.017453292: both shift
// the instants by fractions of a second, which matters because the seconds
// shown are truncated.
#pragma once

#include <optional>
#include <string>

#include "core/day_number.h"
#include "core/julian_day.h"

namespace orv {

// Phase numbers.
inline constexpr int kNewMoon = 0;
inline constexpr int kFirstQuarter = 1;
inline constexpr int kFullMoon = 2;
inline constexpr int kLastQuarter = 3;

struct PhaseInstant {
  std::string text;  // "dd/mm/yyyy à hh:mm:ss", universal time
  JulianDate jd;     // the same instant as a Julian Day
};

// phase 0..3, day -> lunation number k of that phase: whole for a new moon,
// plus 0.25, 0.5 or 0.75. Every day from one lunation's start estimate to the
// next gives the same k. Empty for another phase or a day outside the
// (proleptic Gregorian) years 100..9999.
std::optional<float> LunationNumber(int phase, DayNumber day);

// phase 0..3, date -> the phase instant in dynamical time (before the 1.1
// minute step to universal time). Empty as for LunationNumber.
std::optional<JulianDate> MoonPhaseDynamicalTime(int phase, DayNumber day);

// phase 0..3, date -> the phase instant of the lunation the date selects, in
// universal time (ΔT taken as 1.1 minutes). Empty as for LunationNumber.
std::optional<PhaseInstant> MoonPhaseTime(int phase, DayNumber day);

// Julian Day -> "dd/mm/yyyy à hh:mm:ss", time truncated to the second, the
// Julian calendar before Julian Day 2299161 (15 October 1582). Empty for a
// value that is not a number.
std::string JulianDayToText(JulianDate jd);

// Julian Day -> "d/m/y" (no leading zeros, no time), same calendars. Empty
// for a value that is not a number.
std::string JulianDayToDateText(JulianDate jd);

}  // namespace orv
