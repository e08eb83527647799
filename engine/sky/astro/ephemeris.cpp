/*
 * Asks Swiss Ephemeris, with its file-free Moshier theory, for the Sun's longitude and ΔT,
 * screening non-finite instants first.
 */
#include "astro/ephemeris.h"

#include <swephexp.h>

#include <cmath>

namespace orv {

std::optional<double> EphemerisSunLongitude(JulianDate tt) {
  // NaN compares false with both bounds, so only the finite test stops it.
  if (!std::isfinite(tt) || tt > kEphemerisEnd || tt < kEphemerisStart) return std::nullopt;
  double xx[6] = {};
  char error[AS_MAXCH] = "";
  // A negative return means failure, so xx is not read.
  if (swe_calc(tt, SE_SUN, SEFLG_MOSEPH, xx, error) < 0) return std::nullopt;
  return xx[0];
}

double DeltaTDays(JulianDate ut) {
  if (!std::isfinite(ut)) return 0;
  char error[AS_MAXCH] = "";
  return swe_deltat_ex(ut, SEFLG_MOSEPH, error);
}

}  // namespace orv
