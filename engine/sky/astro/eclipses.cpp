#include "astro/eclipses.h"

#include <swephexp.h>

#include <algorithm>
#include <cmath>

#include "astro/moon_phases.h"
#include "astro/moon_state.h"

namespace orv {
namespace {

EclipseKind SolarKind(int flags) {
  if (flags & SE_ECL_HYBRID) return EclipseKind::Hybrid;
  if (flags & SE_ECL_TOTAL) return EclipseKind::Total;
  if (flags & SE_ECL_ANNULAR) return EclipseKind::Annular;
  return EclipseKind::Partial;
}

EclipseKind LunarKind(int flags) {
  if (flags & SE_ECL_TOTAL) return EclipseKind::Total;
  if (flags & SE_ECL_PARTIAL) return EclipseKind::Partial;
  return EclipseKind::Penumbral;
}

// The new and full moons of a span, with the Moon's ecliptic latitude then:
// an eclipse needs the Moon within about 1.6° of the ecliptic. The
// instants are the phase routine's (to a minute or two); outside its years
// the mean phases, set right by the elongation.
struct Syzygy {
  JulianDate ut;
  bool full;
};

std::optional<double> MoonLatitude(JulianDate ut) {
  double xx[6] = {};
  char error[AS_MAXCH] = "";
  if (swe_calc_ut(ut, SE_MOON, SEFLG_MOSEPH, xx, error) < 0) return std::nullopt;
  return xx[1];
}

std::optional<JulianDate> TrueSyzygy(JulianDate mean, bool full) {
  if (const auto p = MoonPhaseTime(full ? kFullMoon : kNewMoon, DayOfInstant(mean)); p && std::abs(p->jd - mean) < 1)
    return p->jd;
  JulianDate t = mean;
  for (int i = 0; i < 4; ++i) {
    double moon[6] = {}, sun[6] = {};
    char error[AS_MAXCH] = "";
    if (swe_calc_ut(t, SE_MOON, SEFLG_MOSEPH, moon, error) < 0 || swe_calc_ut(t, SE_SUN, SEFLG_MOSEPH, sun, error) < 0)
      return std::nullopt;
    t -= std::remainder(moon[0] - sun[0] - (full ? 180 : 0), 360.0) / 12.19;
  }
  return t;
}

std::vector<Syzygy> EclipseSeasons(JulianDate from, JulianDate to) {
  std::vector<Syzygy> out;
  constexpr JulianDate kNewMoon2000 = 2451550.09766;  // a mean new moon, 6 January 2000
  const long long first = static_cast<long long>(std::floor((from - kNewMoon2000) / kSynodicMonth)) - 1;
  for (long long k = first; kNewMoon2000 + k * kSynodicMonth < to + 1; ++k)
    for (const bool full : {false, true}) {
      const JulianDate mean = kNewMoon2000 + k * kSynodicMonth + (full ? kSynodicMonth / 2 : 0);
      const auto t = TrueSyzygy(mean, full);
      if (!t || *t < from - 1 || *t >= to + 1) continue;
      const auto beta = MoonLatitude(*t);
      if (beta && std::abs(*beta) < (full ? 1.7 : 1.6)) out.push_back({*t, full});
    }
  return out;
}

// The place's view of the solar eclipse whose greatest instant is
// `greatest`. The Sun is looked at every 15 minutes over the six hours
// around it: a place that never sees it eclipsed above its horizon does
// not see it at all (the search of the place's next eclipse would go on
// for months).
LocalEclipse SolarSeenFrom(JulianDate greatest, const GeoSite& site) {
  LocalEclipse l;
  double geopos[3] = {-site.longitudeWest, site.latitude, 0};
  double tret[10] = {}, attr[20] = {};
  char error[AS_MAXCH] = "";
  bool seen = false;
  for (int i = -12; i <= 12 && !seen; ++i) {
    const int r = swe_sol_eclipse_how(greatest + i / 96.0, SEFLG_MOSEPH, geopos, attr, error);
    seen = r > 0 && attr[0] > 0 && attr[5] > -1;
  }
  if (!seen) return l;
  const int r = swe_sol_eclipse_when_loc(greatest - 0.5, SEFLG_MOSEPH, geopos, tret, attr, 0, error);
  // The next eclipse the place sees may be a later one: it is then not this one.
  if (r <= 0 || std::abs(tret[0] - greatest) > 0.3) return l;
  l.visible = (r & SE_ECL_VISIBLE) != 0;
  l.maxVisible = (r & SE_ECL_MAX_VISIBLE) != 0;
  l.maximum = tret[0];
  l.begin = tret[1];
  l.end = tret[4];
  if (l.visible && !l.maxVisible) {
    l.atRising = tret[5] > 0 && std::abs(tret[5] - tret[0]) < 1.0 / 1440;
    l.atSetting = !l.atRising;
  }
  l.centralHere = (r & (SE_ECL_TOTAL | SE_ECL_ANNULAR)) != 0;
  l.coverage = std::clamp(attr[2], 0.0, 1.0);
  return l;
}

// A lunar eclipse is the same for every place that has the Moon above its
// horizon: the place sees it if the Moon is up some time between the start
// and the end of the penumbral phase (looked at every quarter of an hour).
LocalEclipse LunarSeenFrom(const double* tret, const GeoSite& site) {
  LocalEclipse l;
  const JulianDate begin = tret[6], end = tret[7];
  bool upAtBegin = false, upAtEnd = false;
  for (JulianDate t = begin; t <= end + 1e-9; t += 15.0 / 1440) {
    const auto h = HeightOverHorizon(SkyBody::Moon, t, site);
    if (!h) return l;
    const bool up = *h > 0;
    if (t == begin) upAtBegin = up;
    upAtEnd = up;
    l.visible |= up;
  }
  if (!l.visible) return l;
  const auto atMax = HeightOverHorizon(SkyBody::Moon, tret[0], site);
  l.maxVisible = atMax && *atMax > 0;
  l.maximum = tret[0];
  if (!l.maxVisible) {
    l.atRising = !upAtBegin;
    l.atSetting = !upAtEnd && upAtBegin;
  }
  // The partial phase when there is one, else the penumbral.
  l.begin = tret[2] > 0 ? tret[2] : begin;
  l.end = tret[3] > 0 ? tret[3] : end;
  return l;
}

}  // namespace

std::vector<Eclipse> EclipsesBetween(JulianDate from, JulianDate to, const GeoSite& site) {
  std::vector<Eclipse> out;
  if (!WithinEphemeris(from - 3) || !WithinEphemeris(to + 3) || !(from < to)) return out;
  char error[AS_MAXCH] = "";
  double tret[10] = {}, attr[20] = {};
  for (const Syzygy& s : EclipseSeasons(from, to)) {
    Eclipse e;
    if (!s.full) {
      const int r = swe_sol_eclipse_when_glob(s.ut - 2, SEFLG_MOSEPH, 0, tret, 0, error);
      if (r <= 0 || std::abs(tret[0] - s.ut) > 1.5 || tret[0] < from || tret[0] >= to) continue;
      e.body = EclipseBody::Sun;
      e.kind = SolarKind(r);
      e.greatest = tret[0];
      e.local = SolarSeenFrom(tret[0], site);
    } else {
      const int r = swe_lun_eclipse_when(s.ut - 2, SEFLG_MOSEPH, 0, tret, 0, error);
      if (r <= 0 || std::abs(tret[0] - s.ut) > 1.5 || tret[0] < from || tret[0] >= to) continue;
      e.body = EclipseBody::Moon;
      e.kind = LunarKind(r);
      e.greatest = tret[0];
      if (swe_lun_eclipse_how(tret[0], SEFLG_MOSEPH, nullptr, attr, error) >= 0)
        e.magnitude = e.kind == EclipseKind::Penumbral ? attr[1] : attr[0];
      e.local = LunarSeenFrom(tret, site);
    }
    out.push_back(e);
  }
  std::sort(out.begin(), out.end(), [](const Eclipse& a, const Eclipse& b) { return a.greatest < b.greatest; });
  return out;
}

std::string EclipseKindText(EclipseBody body, EclipseKind kind) {
  const std::string of = body == EclipseBody::Sun ? "de Soleil" : "de Lune";
  switch (kind) {
    case EclipseKind::Total: return "Éclipse totale " + of;
    case EclipseKind::Annular: return "Éclipse annulaire " + of;
    case EclipseKind::Hybrid: return "Éclipse hybride " + of;
    case EclipseKind::Partial: return "Éclipse partielle " + of;
    case EclipseKind::Penumbral: return "Éclipse " + of + " par la pénombre";
  }
  return "Éclipse " + of;
}

std::string LocalSolarKindText(const Eclipse& e) {
  if (!e.local.centralHere) return "partielle";
  return e.local.coverage >= 0.9999 ? "totale" : "annulaire";
}

}  // namespace orv
