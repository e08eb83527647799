#include "astro/rise_set.h"

#include <swephexp.h>

#include <algorithm>
#include <cmath>

#include "astro/ephemeris.h"

namespace orv {
namespace {

// The first instant the analytic theory reaches (about 3000 BC).
constexpr JulianDate kEphemerisStart = 625000.5;

constexpr double kPressure = 1013.25;  // hPa
constexpr double kTemperature = 15;    // °C

int PlanetOf(SkyBody b) { return b == SkyBody::Sun ? SE_SUN : SE_MOON; }

int DepthBit(SunDepth d) {
  switch (d) {
    case SunDepth::Horizon: return 0;
    case SunDepth::Civil: return SE_BIT_CIVIL_TWILIGHT;
    case SunDepth::Nautical: return SE_BIT_NAUTIC_TWILIGHT;
    case SunDepth::Astronomical: return SE_BIT_ASTRO_TWILIGHT;
  }
  return 0;
}

// The altitude the crossing is about, for telling "above" from "below":
// the upper limb on the refracted horizon is about the centre at −0.83°.
double DepthAltitude(SkyBody b, SunDepth d) {
  if (b == SkyBody::Moon) return -0.3;  // parallax lifts the horizon crossing above the Sun's
  switch (d) {
    case SunDepth::Horizon: return -0.833;
    case SunDepth::Civil: return -6;
    case SunDepth::Nautical: return -12;
    case SunDepth::Astronomical: return -18;
  }
  return 0;
}

}  // namespace

bool WithinEphemeris(JulianDate ut) {
  return std::isfinite(ut) && ut > kEphemerisStart + 2 && ut < kEphemerisEnd - 2;
}

std::optional<double> BodyAltitude(SkyBody body, JulianDate ut, const GeoSite& site) {
  if (!WithinEphemeris(ut)) return std::nullopt;
  double geopos[3] = {-site.longitudeWest, site.latitude, 0};
  swe_set_topo(geopos[0], geopos[1], geopos[2]);
  double xx[6] = {};
  char error[AS_MAXCH] = "";
  if (swe_calc_ut(ut, PlanetOf(body), SEFLG_MOSEPH | SEFLG_EQUATORIAL | SEFLG_TOPOCTR, xx, error) < 0)
    return std::nullopt;
  double azalt[3] = {};
  swe_azalt(ut, SE_EQU2HOR, geopos, 0, 0, xx, azalt);
  return azalt[1];
}

DayCrossing CrossingInDay(SkyBody body, Crossing crossing, SunDepth depth, const GeoSite& site,
                          JulianDate startUt, JulianDate endUt) {
  DayCrossing out;
  if (!WithinEphemeris(startUt) || !WithinEphemeris(endUt) || !std::isfinite(site.latitude) ||
      !std::isfinite(site.longitudeWest)) {
    out.missing = DayCrossing::Missing::OutOfRange;
    return out;
  }
  double geopos[3] = {-site.longitudeWest, site.latitude, 0};
  int rsmi = crossing == Crossing::Rise ? SE_CALC_RISE : crossing == Crossing::Set ? SE_CALC_SET : SE_CALC_MTRANSIT;
  if (body == SkyBody::Sun && crossing != Crossing::Transit) rsmi |= DepthBit(depth);
  double t = 0;
  char error[AS_MAXCH] = "";
  // The refraction of a standard atmosphere at sea level, 1013.25 hPa and
  // 15 °C: 34′ at the horizon, the almanacs' figure.
  const int r = swe_rise_trans(startUt, PlanetOf(body), nullptr, SEFLG_MOSEPH, rsmi, geopos, kPressure, kTemperature,
                               &t, error);
  if (r == 0 && t >= startUt && t < endUt) {
    out.ut = t;
    return out;
  }
  if (crossing == Crossing::Transit || (r == 0 && t < endUt + 1)) {
    out.missing = DayCrossing::Missing::OtherDay;
    return out;
  }
  // No crossing near: does the body stay on one side of that altitude all
  // day? Its heights hour by hour tell (the highest and lowest fall within
  // half an hour of one of them, near enough for a question of sides).
  double low = 90, high = -90;
  for (int i = 0; i <= 24; ++i) {
    const std::optional<double> h = BodyAltitude(body, startUt + (endUt - startUt) * i / 24, site);
    if (!h) {
      out.missing = DayCrossing::Missing::OutOfRange;
      return out;
    }
    low = std::min(low, *h);
    high = std::max(high, *h);
  }
  const double limit = DepthAltitude(body, depth);
  out.missing = low > limit    ? DayCrossing::Missing::StaysAbove
                : high < limit ? DayCrossing::Missing::StaysBelow
                               : DayCrossing::Missing::OtherDay;
  return out;
}

}  // namespace orv
