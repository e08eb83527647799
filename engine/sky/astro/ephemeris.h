// The Sun as the ephemeris library gives it (its built-in analytic theory,
// no data files): the apparent longitude of date and the difference between
// dynamical and universal time. The analytic theory covers about 3000 BC to
// AD 3000; past it these answer nothing and callers fall back on their own.
#pragma once

#include <cmath>
#include <optional>

#include "core/julian_day.h"

namespace orv {

// First and last instants (Julian Day, TT) the library's analytic theory
// reaches: about 3000 BC and 29 April 3003.
inline constexpr JulianDate kEphemerisStart = 625000.5;
inline constexpr JulianDate kEphemerisEnd = 2818000.5;

// Is this instant (UT) within that reach, two days to spare for ΔT and the
// searches that look a little either side of it?
inline bool WithinEphemeris(JulianDate ut) {
  return std::isfinite(ut) && ut > kEphemerisStart + 2 && ut < kEphemerisEnd - 2;
}

// Julian Day in dynamical time -> the Sun's apparent geocentric longitude of
// date in degrees, 0..360 (aberration and nutation included); none past the
// theory's reach.
std::optional<double> EphemerisSunLongitude(JulianDate tt);

// Julian Day (UT) -> ΔT = TT − UT in days, the library's model (measured
// values up to now, a parabola beyond).
double DeltaTDays(JulianDate ut);

}  // namespace orv
