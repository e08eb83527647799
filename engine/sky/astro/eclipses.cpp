#include "astro/eclipses.h"

#include <swephexp.h>

#include <algorithm>
#include <cmath>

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

// The place's view of the solar eclipse whose greatest instant is `greatest`.
LocalEclipse SolarSeenFrom(JulianDate greatest, const GeoSite& site) {
  LocalEclipse l;
  double geopos[3] = {-site.longitudeWest, site.latitude, 0};
  double tret[10] = {}, attr[20] = {};
  char error[AS_MAXCH] = "";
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

LocalEclipse LunarSeenFrom(JulianDate greatest, const GeoSite& site) {
  LocalEclipse l;
  double geopos[3] = {-site.longitudeWest, site.latitude, 0};
  double tret[10] = {}, attr[20] = {};
  char error[AS_MAXCH] = "";
  const int r = swe_lun_eclipse_when_loc(greatest - 0.5, SEFLG_MOSEPH, geopos, tret, attr, 0, error);
  if (r <= 0 || std::abs(tret[0] - greatest) > 0.3) return l;
  l.visible = (r & SE_ECL_VISIBLE) != 0;
  l.maxVisible = (r & SE_ECL_MAX_VISIBLE) != 0;
  l.maximum = tret[0];
  if (l.visible && !l.maxVisible) {
    // The Moon rises during the eclipse, or sets.
    l.atRising = tret[8] > 0;
    l.atSetting = !l.atRising;
  }
  // The partial phase when there is one, else the penumbral.
  l.begin = tret[2] > 0 ? tret[2] : tret[6];
  l.end = tret[3] > 0 ? tret[3] : tret[7];
  return l;
}

}  // namespace

std::vector<Eclipse> EclipsesBetween(JulianDate from, JulianDate to, const GeoSite& site) {
  std::vector<Eclipse> out;
  if (!WithinEphemeris(from) || !WithinEphemeris(to) || !(from < to)) return out;
  char error[AS_MAXCH] = "";
  double tret[10] = {}, attr[20] = {};
  for (JulianDate t = from;;) {
    const int r = swe_sol_eclipse_when_glob(t, SEFLG_MOSEPH, 0, tret, 0, error);
    if (r <= 0 || tret[0] >= to || !WithinEphemeris(tret[0])) break;
    Eclipse e;
    e.body = EclipseBody::Sun;
    e.kind = SolarKind(r);
    e.greatest = tret[0];
    e.local = SolarSeenFrom(tret[0], site);
    out.push_back(e);
    t = tret[0] + 20;  // two solar eclipses are at least a lunation apart
  }
  for (JulianDate t = from;;) {
    const int r = swe_lun_eclipse_when(t, SEFLG_MOSEPH, 0, tret, 0, error);
    if (r <= 0 || tret[0] >= to || !WithinEphemeris(tret[0])) break;
    Eclipse e;
    e.body = EclipseBody::Moon;
    e.kind = LunarKind(r);
    e.greatest = tret[0];
    if (swe_lun_eclipse_how(tret[0], SEFLG_MOSEPH, nullptr, attr, error) >= 0)
      e.magnitude = e.kind == EclipseKind::Penumbral ? attr[1] : attr[0];
    e.local = LunarSeenFrom(tret[0], site);
    out.push_back(e);
    t = tret[0] + 20;
  }
  std::sort(out.begin(), out.end(), [](const Eclipse& a, const Eclipse& b) { return a.greatest < b.greatest; });
  return out;
}

std::string EclipseKindText(EclipseBody body, EclipseKind kind) {
  const std::string of = body == EclipseBody::Sun ? "de Soleil" : "de Lune";
  switch (kind) {
    case EclipseKind::Total: return "Eclipse totale " + of;
    case EclipseKind::Annular: return "Eclipse annulaire " + of;
    case EclipseKind::Hybrid: return "Eclipse hybride " + of;
    case EclipseKind::Partial: return "Eclipse partielle " + of;
    case EclipseKind::Penumbral: return "Eclipse " + of + " par la pénombre";
  }
  return "Eclipse " + of;
}

std::string LocalSolarKindText(const Eclipse& e) {
  if (!e.local.centralHere) return "partielle";
  return e.local.coverage >= 0.9999 ? "totale" : "annulaire";
}

}  // namespace orv
