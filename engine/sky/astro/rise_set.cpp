#include "astro/rise_set.h"

#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/ephemeris.h"

namespace orv {
namespace {

int PlanetOf(SkyBody b) { return b == SkyBody::Sun ? SE_SUN : SE_MOON; }

}  // namespace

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

namespace {

struct Equatorial {
  double ra, dec, distanceAu;  // degrees, degrees, AU; apparent, of date
};

std::optional<Equatorial> EquatorialAt(SkyBody body, JulianDate ut) {
  double xx[6] = {};
  char error[AS_MAXCH] = "";
  if (swe_calc_ut(ut, PlanetOf(body), SEFLG_MOSEPH | SEFLG_EQUATORIAL, xx, error) < 0) return std::nullopt;
  return Equatorial{xx[0], xx[1], xx[2]};
}

double Wrap180(double degrees) { return std::remainder(degrees, 360.0); }

constexpr double kRad = 3.14159265358979323846 / 180;
constexpr double kRefraction = 34.0 / 60;  // at the horizon, degrees

// The altitude of the centre at which the crossing happens, geocentric.
// The Sun: its upper limb on the refracted horizon, or the depth of a
// twilight (no refraction). The Moon: its upper limb on the refracted
// horizon as seen from the place, whose parallax lowers it by the
// horizontal parallax: 0.7275 × parallax − 34′ for the centre.
double CrossingAltitude(SkyBody body, SunDepth depth, double distanceAu) {
  if (body == SkyBody::Moon) {
    const double parallax = std::asin(6378.14 / (distanceAu * 149597870.7)) / kRad;
    return 0.7275 * parallax - kRefraction;
  }
  switch (depth) {
    case SunDepth::Horizon: return -kRefraction - 0.26656 / distanceAu;
    case SunDepth::Civil: return -6;
    case SunDepth::Nautical: return -12;
    case SunDepth::Astronomical: return -18;
  }
  return 0;
}

// How fast the body's hour angle grows, degrees a day.
double HourAngleRate(SkyBody b) { return b == SkyBody::Sun ? 360.0 : 347.8; }

enum class Solved { Found, Above, Below, Failed };

// From `t`, the instant of the crossing tied to the meridian passage
// nearest: the passage itself, the rise before it, the set after it.
Solved Solve(SkyBody body, Crossing crossing, SunDepth depth, const GeoSite& site, JulianDate& t) {
  const double phi = site.latitude * kRad;
  for (int i = 0; i < 12; ++i) {
    const std::optional<Equatorial> p = EquatorialAt(body, t);
    if (!p) return Solved::Failed;
    const double theta = swe_sidtime(t) * 15 - site.longitudeWest;  // local sidereal time, degrees
    const double h = Wrap180(theta - p->ra);                       // hour angle, (-180, 180]
    double target = 0;
    if (crossing != Crossing::Transit) {
      const double h0 = CrossingAltitude(body, depth, p->distanceAu) * kRad;
      const double dec = p->dec * kRad;
      const double c = (std::sin(h0) - std::sin(phi) * std::sin(dec)) / (std::cos(phi) * std::cos(dec));
      if (!std::isfinite(c)) return Solved::Failed;
      if (c < -1) return Solved::Above;
      if (c > 1) return Solved::Below;
      const double half = std::acos(c) / kRad;  // the half arc above that altitude
      target = crossing == Crossing::Rise ? -half : half;
    }
    const double dt = Wrap180(target - h) / HourAngleRate(body);
    t += dt;
    if (std::abs(dt) < 0.2 / 86400) return Solved::Found;
  }
  return Solved::Found;  // within a second or two after twelve steps
}

// The geocentric altitude of the body's centre less the altitude of the
// crossing, degrees: positive above it.
std::optional<double> HeightOver(SkyBody body, SunDepth depth, const GeoSite& site, JulianDate t) {
  const std::optional<Equatorial> p = EquatorialAt(body, t);
  if (!p) return std::nullopt;
  const double phi = site.latitude * kRad, dec = p->dec * kRad;
  const double h = (swe_sidtime(t) * 15 - site.longitudeWest - p->ra) * kRad;
  const double alt = std::asin(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(h)) / kRad;
  return alt - CrossingAltitude(body, depth, p->distanceAu);
}

}  // namespace

std::optional<double> HeightOverHorizon(SkyBody body, JulianDate ut, const GeoSite& site) {
  if (!WithinEphemeris(ut) || !std::isfinite(site.latitude) || !std::isfinite(site.longitudeWest)) return std::nullopt;
  return HeightOver(body, SunDepth::Horizon, site, ut);
}

DayCrossing CrossingInDay(SkyBody body, Crossing crossing, SunDepth depth, const GeoSite& site,
                          JulianDate startUt, JulianDate endUt) {
  DayCrossing out;
  if (!WithinEphemeris(startUt) || !WithinEphemeris(endUt) || !std::isfinite(site.latitude) ||
      !std::isfinite(site.longitudeWest) || !(startUt < endUt)) {
    out.missing = DayCrossing::Missing::OutOfRange;
    return out;
  }
  // The latitude a hair off the poles, where every hour angle is the same.
  GeoSite place = site;
  place.latitude = std::clamp(place.latitude, -89.99, 89.99);
  // From the middle of the day the steps reach the crossing nearest in
  // hour angle; one that falls outside the day gives way to the one a
  // (lunar) day before or after.
  const double period = body == SkyBody::Sun ? 1.0 : 1.035;
  const JulianDate middle = (startUt + endUt) / 2;
  Solved central = Solved::Found;
  JulianDate t = middle;
  const Solved r = Solve(body, crossing, depth, place, t);
  if (r == Solved::Failed) {
    out.missing = DayCrossing::Missing::OutOfRange;
    return out;
  }
  central = r;
  // A day may hold two such crossings when the body's day is shorter than
  // the clock's (a twilight's end drifting over midnight): the first one
  // is the day's.
  // The Sun's crossings come back a few minutes early at most, so only one
  // near the end of the day may have a twin at its start; the Moon's come
  // back early only far from the equator.
  const bool twins = body == SkyBody::Sun || std::abs(place.latitude) > 55 || endUt - startUt > 1.02;
  const double late = body == SkyBody::Sun ? 0.9 : 0.75;
  auto earliest = [&](JulianDate found) {
    if (twins && found - startUt > late * period) {
      JulianDate u = startUt;
      if (Solve(body, crossing, depth, place, u) == Solved::Found && u >= startUt && u < found - 0.25 * period)
        return u;
    }
    return found;
  };
  std::vector<JulianDate> others;
  if (r == Solved::Found) {
    if (t >= startUt && t < endUt) {
      out.ut = earliest(t);
      return out;
    }
    others.push_back(t < startUt ? t + period : t - period);
  } else {
    // The body grazes that altitude (or stays on one side of it): steps
    // from other hours of the day may still meet a crossing; failing that,
    // its height over it quarter-hour by quarter-hour tells where, if
    // anywhere, it crosses, and halving the quarter-hour finds the instant.
    for (int q = 0; q <= 4; ++q) {
      JulianDate u = startUt + (endUt - startUt) * q / 4;
      if (Solve(body, crossing, depth, place, u) == Solved::Found && u >= startUt && u < endUt) {
        out.ut = earliest(u);
        return out;
      }
    }
    const int steps = 96;
    const double step = (endUt - startUt) / steps;
    std::optional<double> prev = HeightOver(body, depth, place, startUt);
    bool above = prev && *prev > 0, below = prev && *prev < 0;
    for (int i = 1; i <= steps && prev; ++i) {
      const JulianDate b = startUt + i * step;
      const std::optional<double> cur = HeightOver(body, depth, place, b);
      if (!cur) break;
      above &= *cur > 0;
      below &= *cur < 0;
      const bool crosses = crossing == Crossing::Rise ? (*prev < 0 && *cur >= 0) : (*prev >= 0 && *cur < 0);
      if (crosses) {
        JulianDate lo = b - step, hi = b;
        for (int k = 0; k < 14; ++k) {
          const JulianDate mid = (lo + hi) / 2;
          const std::optional<double> h = HeightOver(body, depth, place, mid);
          if (!h) break;
          ((*h >= 0) == (crossing == Crossing::Rise) ? hi : lo) = mid;
        }
        out.ut = (lo + hi) / 2;
        return out;
      }
      prev = cur;
    }
    out.missing = above   ? DayCrossing::Missing::StaysAbove
                  : below ? DayCrossing::Missing::StaysBelow
                          : DayCrossing::Missing::OtherDay;
    return out;
  }
  for (JulianDate guess : others) {
    JulianDate u = guess;
    if (Solve(body, crossing, depth, place, u) == Solved::Found && u >= startUt && u < endUt) {
      out.ut = earliest(u);
      return out;
    }
  }
  out.missing = central == Solved::Above   ? DayCrossing::Missing::StaysAbove
                : central == Solved::Below ? DayCrossing::Missing::StaysBelow
                                           : DayCrossing::Missing::OtherDay;
  return out;
}

}  // namespace orv
