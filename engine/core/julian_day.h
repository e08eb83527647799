// Julian Day and weekday primitives.
//
// A Julian Day is a real count of days whose integral day starts at noon: the
// midnight that opens 1 January 2000 is 2451544.5. Dates up to 14 October
// 1582 are read in the Julian calendar, dates from 15 October 1582 in the
// Gregorian one.
#pragma once

#include <string>

namespace orv {

using JulianDate = double;  // a Julian Day, noon-based real

// year, month (1..12), day (may carry a fraction) -> Julian Day.
JulianDate JulianDay(int year, int month, double day);

// Julian Day of a midnight -> "Dimanche" .. "Samedi".
const std::string& WeekdayNameOfJD(JulianDate jd);

// day, month, year -> 1 (Sunday) .. 7 (Saturday), through JulianDay.
int WeekdayNumber(int day, int month, int year);

// Julian Day -> Julian centuries since Julian Day 2415020 (noon, 0 January 1900).
double JulianCenturies(JulianDate jd);

// angle in degrees -> the same angle in 0..360 (360 itself stays 360).
double ReduceAngle(double degrees);

}  // namespace orv
