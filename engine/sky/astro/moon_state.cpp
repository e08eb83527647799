#include "astro/moon_state.h"

#include <swephexp.h>

#include <array>
#include <cmath>

#include "astro/rise_set.h"

namespace orv {
namespace {

// Geocentric ecliptic longitude, latitude, distance (AU) or equatorial
// right ascension, declination, distance.
std::optional<std::array<double, 3>> Position(int planet, JulianDate ut, bool equatorial) {
  if (!WithinEphemeris(ut)) return std::nullopt;
  double xx[6] = {};
  char error[AS_MAXCH] = "";
  const int flags = SEFLG_MOSEPH | (equatorial ? SEFLG_EQUATORIAL : 0);
  if (swe_calc_ut(ut, planet, flags, xx, error) < 0) return std::nullopt;
  return std::array<double, 3>{xx[0], xx[1], xx[2]};
}

std::optional<double> Elongation(JulianDate ut) {
  const auto moon = Position(SE_MOON, ut, false);
  const auto sun = Position(SE_SUN, ut, false);
  if (!moon || !sun) return std::nullopt;
  return swe_degnorm((*moon)[0] - (*sun)[0]);
}

std::optional<double> Declination(JulianDate ut) {
  const auto p = Position(SE_MOON, ut, true);
  return p ? std::optional((*p)[1]) : std::nullopt;
}

std::optional<double> DistanceKm(JulianDate ut) {
  const auto p = Position(SE_MOON, ut, false);
  return p ? std::optional((*p)[2] * kKilometresPerAu) : std::nullopt;
}

// The extremum of f between a and c around b (f(b) beyond both), by golden
// section down to a tenth of a minute.
template <class F>
std::optional<JulianDate> Extremum(F f, JulianDate a, JulianDate c, bool maximum) {
  constexpr double g = 0.3819660112501051;
  double b = a + g * (c - a);
  auto fb = f(b);
  if (!fb) return std::nullopt;
  const double sign = maximum ? -1 : 1;
  while (c - a > 0.1 / 1440) {
    const bool right = (c - b) > (b - a);
    const double x = right ? b + g * (c - b) : b - g * (b - a);
    const auto fx = f(x);
    if (!fx) return std::nullopt;
    if (sign * *fx < sign * *fb) {
      (right ? a : c) = b;
      b = x;
      fb = fx;
    } else {
      (right ? c : a) = x;
    }
  }
  return b;
}

}  // namespace

std::optional<MoonState> MoonStateAt(JulianDate ut) {
  const auto e = Elongation(ut);
  const auto eq = Position(SE_MOON, ut, true);
  const auto later = Declination(ut + 1.0 / 24);
  if (!e || !eq || !later) return std::nullopt;
  MoonState s;
  s.elongation = *e;
  s.declination = (*eq)[1];
  s.distanceKm = (*eq)[2] * kKilometresPerAu;
  s.rising = *later > s.declination;
  // The last conjunction: step back by the elongation at the Moon's mean
  // pace relative to the Sun, then by what is left, until it is met.
  JulianDate t = ut - *e / 360 * kSynodicMonth;
  for (int i = 0; i < 6; ++i) {
    const auto et = Elongation(t);
    if (!et) return std::nullopt;
    double left = *et > 180 ? *et - 360 : *et;  // signed, (-180, 180]
    t -= left / 360 * kSynodicMonth;
    if (std::abs(left) < 1e-5) break;
  }
  if (t > ut) t -= kSynodicMonth;  // a conjunction a moment ahead is the next one
  s.ageDays = ut - t;
  double attr[20] = {};
  char error[AS_MAXCH] = "";
  if (swe_pheno_ut(ut, SE_MOON, SEFLG_MOSEPH, attr, error) < 0) return std::nullopt;
  s.litFraction = attr[1];
  return s;
}

std::optional<JulianDate> NextDeclinationTurn(JulianDate ut) {
  const auto d0 = Declination(ut);
  const auto d1 = Declination(ut + 1.0 / 24);
  if (!d0 || !d1) return std::nullopt;
  const bool rising = *d1 > *d0;
  // Half a day at a time until the course changes (a turn every 13.7 days).
  double prev = *d0;
  for (double t = ut + 0.5; t < ut + 16; t += 0.5) {
    const auto d = Declination(t);
    if (!d) return std::nullopt;
    if ((*d > prev) != rising) return Extremum(Declination, std::max(ut, t - 1), t, rising);
    prev = *d;
  }
  return std::nullopt;
}

namespace {

// The Moon's distance from the largest terms of its theory (within some
// tens of kilometres): enough to tell where its extremes are, which the
// ephemeris then places to the minute.
double RoughDistanceKm(JulianDate tt) {
  const double T = (tt - 2451545.0) / 36525;
  constexpr double r = 3.14159265358979323846 / 180;
  const double D = (297.8501921 + 445267.1114034 * T) * r;   // mean elongation
  const double M = (357.5291092 + 35999.0502909 * T) * r;    // the Sun's mean anomaly
  const double Mm = (134.9633964 + 477198.8675055 * T) * r;  // the Moon's mean anomaly
  const double F = (93.2720950 + 483202.0175233 * T) * r;    // its argument of latitude
  return 385000.56 - 20905.355 * std::cos(Mm) - 3699.111 * std::cos(2 * D - Mm) - 2955.968 * std::cos(2 * D) -
         569.925 * std::cos(2 * Mm) + 48.888 * std::cos(M) - 3.149 * std::cos(2 * F) +
         246.158 * std::cos(2 * D - 2 * Mm) - 152.138 * std::cos(2 * D - M - Mm) - 170.733 * std::cos(2 * D + Mm) -
         204.586 * std::cos(2 * D - M) - 129.620 * std::cos(M - Mm) + 108.743 * std::cos(D) +
         104.755 * std::cos(M + Mm) + 10.321 * std::cos(2 * D - 2 * F) + 79.661 * std::cos(Mm - 2 * F) -
         34.782 * std::cos(4 * D - Mm) - 23.210 * std::cos(3 * Mm) - 21.636 * std::cos(4 * D - 2 * Mm) +
         24.208 * std::cos(2 * D + M - Mm) + 30.824 * std::cos(2 * D + M);
}

// The vertex of the parabola through (t - h, a), (t, b), (t + h, c).
double Vertex(double t, double h, double a, double b, double c) {
  const double den = a - 2 * b + c;
  return den == 0 ? t : t + h * (a - c) / (2 * den);
}

}  // namespace

std::vector<Apsis> MoonApsides(JulianDate from, JulianDate to) {
  std::vector<Apsis> out;
  if (!WithinEphemeris(from - 2) || !WithinEphemeris(to + 2)) return out;
  // The rough distance a quarter of a day apart (the extremes come every
  // 13.8 days at least), each extreme then set right on the ephemeris by a
  // parabola two hours wide.
  constexpr double kStep = 0.25;
  double a = RoughDistanceKm(from - 2 * kStep), b = RoughDistanceKm(from - kStep);
  for (JulianDate t = from - kStep; t < to + kStep; t += kStep) {
    const double c = RoughDistanceKm(t + kStep);
    const bool minimum = b < a && b <= c;
    const bool maximum = b > a && b >= c;
    a = b;
    b = c;
    if (!minimum && !maximum) continue;
    JulianDate x = Vertex(t, kStep, a, b, c);
    bool ok = true;
    for (double h : {1.0 / 12}) {
      const auto da = DistanceKm(x - h), db = DistanceKm(x), dc = DistanceKm(x + h);
      if (!da || !db || !dc) {
        ok = false;
        break;
      }
      x = Vertex(x, h, *da, *db, *dc);
    }
    const auto d = ok ? DistanceKm(x) : std::nullopt;
    if (d && x >= from && x < to) out.push_back({x, minimum, *d});
  }
  return out;
}

}  // namespace orv
