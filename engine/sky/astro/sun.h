// The Sun: its apparent longitude, the dates of the four seasons of a year and
// the times of sunrise and sunset at a place, in the local clock time.
#pragma once

#include <array>
#include <numbers>
#include <optional>
#include <string>

#include "core/day_number.h"
#include "core/julian_day.h"

namespace orv {

// The program's π, which it always took as 4 × arctan(1): the same double as
// std::numbers::pi.
inline constexpr double kPi = std::numbers::pi;

// angle in degrees -> radians, as x / 360 × 2 × π.
double DegToRad(double degrees);

// Julian Day -> apparent longitude of the Sun in degrees, from a low-precision
// theory counting time from 1900. Normally 0..360, but it may fall a few
// thousandths of a degree below 0.
double SunApparentLongitude(JulianDate jd);

// The seasons of a year: the instants at which the Sun's apparent longitude
// reaches 0°, 90°, 180° and 270°, and the days the list names them by. A day
// is that of the instant on the clocks of France (the tz rules of
// Europe/Paris), written "d/m/y" as the list writes its dates and read back
// (DayOfDateText): before 15 October 1582 the Julian-calendar numbers carried
// as the Gregorian day with the same numbers, a year below 100 read through
// the two-digit year window (the seasons of 50 come out in 1950), and only
// the years 100..9999; none for a day that cannot be so named.
struct Seasons {
  std::optional<DayNumber> spring;  // equinox, the Sun at 0°
  std::optional<DayNumber> summer;  // solstice, 90°
  std::optional<DayNumber> autumn;  // equinox, 180°
  std::optional<DayNumber> winter;  // solstice, 270°
  // The four instants in universal time (Julian Day), spring first.
  std::array<std::optional<JulianDate>, 4> instants;
  friend bool operator==(const Seasons&, const Seasons&) = default;
};

// year -> its seasons, the first crossings of each longitude from 0 h on
// 1 March of the year. The ephemeris' Sun to within a second up to AD 3000
// (universal time through its ΔT); past it, the short solar theory, good to
// a quarter of an hour, far below the uncertainty of ΔT then.
Seasons ComputeSeasons(int year);

// A time in hours -> "hh:mm", the minutes rounded; a time that rounds to a
// whole hour is written hh+1 and "00" (so 23.999 gives "24:00").
std::string ClockTimeText(double hours);

// day, month, longitude (degrees, WEST positive), latitude (degrees, north
// positive), clock offset (hours added to universal time) -> "   Soleil   ",
// CR LF, "hh:mm - hh:mm" (sunrise - sunset, the Sun's centre 50′ below the
// horizon), or the line "Ne se lève pas" / "Ne se couche pas" in the polar
// night or day. The year plays no part. Empty when the place is not a number.
std::string SunTimesText(int day, int month, double lonWest, double lat, int clockOffset);

// The same, the clock's offset in minutes (a zone half an hour off, or any
// whole hours): SunTimesText(d, m, lonW, lat, h) is SunTimesTextAtOffset(d, m,
// lonW, lat, 60 h).
std::string SunTimesTextAtOffset(int day, int month, double lonWest, double lat, int offsetMinutes);

// local hour, UTC hour (0..23) -> the local clock's offset from UTC in whole
// hours, 0..23: local − UTC, plus 24 when negative, minus 24 when above 23.
int ClockOffsetHours(int localHour, int utcHour);

// The offset of the system clock now, as above.
int ClockOffsetHours();

}  // namespace orv
