// The Julian Day of an instant, for the astronomy routines and the jj
// command, whose times carry a fraction of a day. A day itself is a
// DayNumber (core/day_number.h); these are the bridges between the two.
//
// A Julian Day is a real count of days whose integral day starts at noon: the
// midnight that opens 1 January 2000 is 2451544.5. Dates up to 14 October
// 1582 are read in the Julian calendar, dates from 15 October 1582 in the
// Gregorian one.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "core/day_number.h"

namespace orv {

using JulianDate = double;  // a Julian Day, noon-based real

// year, month (1..12), day (may carry a fraction) -> Julian Day.
JulianDate JulianDay(int year, int month, double day);

// Julian Day of a midnight -> "Dimanche" .. "Samedi".
const std::string& WeekdayNameOfJD(JulianDate jd);

// day -> the Julian Day of the midnight that opens it.
constexpr JulianDate MidnightOf(DayNumber day) { return static_cast<double>(day.value) - 0.5; }

// Julian Day (finite, within the ints' reach) -> the day it falls in, from
// the midnight that opens it to the next.
inline DayNumber DayOfInstant(JulianDate jd) { return {static_cast<std::int64_t>(std::floor(jd + 0.5))}; }

// Julian Day -> Julian centuries since Julian Day 2415020 (noon, 0 January 1900).
double JulianCenturies(JulianDate jd);

// angle in degrees -> the same angle in 0..360 (360 itself stays 360).
double ReduceAngle(double degrees);

}  // namespace orv
