// The Moon as the ephemeris library places it: its age since the new moon,
// its elongation, the lit fraction of its disc, its distance, the course of
// its declination (a "rising" Moon climbs higher day after day), and the
// perigees and apogees of its orbit. Geocentric, universal time; none past
// the ephemeris's reach (years -3000..3000).
#pragma once

#include <optional>
#include <vector>

#include "core/julian_day.h"

namespace orv {

inline constexpr double kSynodicMonth = 29.530589;  // mean, in days
inline constexpr double kKilometresPerAu = 149597870.7;

struct MoonState {
  double ageDays = 0;      // since the last new moon (true conjunction), [0, ~29.8)
  double elongation = 0;   // the Moon's longitude less the Sun's, [0, 360)
  double litFraction = 0;  // of the disc, [0, 1]
  double distanceKm = 0;   // centre to centre
  double declination = 0;  // degrees
  bool rising = false;     // its declination grows
};

// instant (UT) -> the Moon then.
std::optional<MoonState> MoonStateAt(JulianDate ut);

// instant (UT) -> the next instant its declination stops growing or falling
// (the turn of a rising Moon into a descending one, or back), to the minute.
std::optional<JulianDate> NextDeclinationTurn(JulianDate ut);

// An apsis of the Moon's orbit: the instant it is nearest (perigee) or
// farthest (apogee) and that distance.
struct Apsis {
  JulianDate ut = 0;
  bool perigee = false;
  double distanceKm = 0;
};

// [from, to) in UT -> the perigees and apogees in that span, in time order.
std::vector<Apsis> MoonApsides(JulianDate from, JulianDate to);

}  // namespace orv
