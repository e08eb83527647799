// Eclipses of the Sun and the Moon from the ephemeris library: every one of
// a span, its kind and greatest instant over the Earth, and what the place
// sees of it (its contacts, the share of the Sun's disc covered at the local
// maximum, or that it is out of sight). Universal time; years -3000..3000.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "astro/rise_set.h"
#include "core/julian_day.h"

namespace orv {

enum class EclipseBody { Sun, Moon };
// Hybrid: annular along part of its track and total along the rest.
// Penumbral: the Moon only in the Earth's half-shadow.
enum class EclipseKind { Total, Annular, Hybrid, Partial, Penumbral };

// What the place sees of an eclipse.
struct LocalEclipse {
  bool visible = false;     // some of it above the horizon
  bool maxVisible = false;  // its maximum above the horizon
  // When the greatest phase falls under the horizon, what the place sees
  // best is at the rising or the setting of the body: the maximum below is
  // then that instant, and the coverage the one seen then.
  bool atRising = false, atSetting = false;
  JulianDate begin = 0, maximum = 0, end = 0;  // of the phase seen from the place (partial, or umbral)
  bool centralHere = false;                    // total or annular at the place (solar)
  double coverage = 0;      // solar: the share of the Sun's disc covered at the maximum, [0, 1]
};

struct Eclipse {
  EclipseBody body = EclipseBody::Sun;
  EclipseKind kind = EclipseKind::Partial;
  JulianDate greatest = 0;  // greatest eclipse over the Earth
  double magnitude = 0;     // lunar: umbral magnitude (penumbral one for a penumbral eclipse)
  LocalEclipse local;
};

// [from, to) in UT, place -> every eclipse whose greatest instant falls in
// it, in time order.
std::vector<Eclipse> EclipsesBetween(JulianDate from, JulianDate to, const GeoSite& site);

// "Eclipse totale de Soleil", "Eclipse partielle de Lune", "Eclipse de Lune
// par la pénombre" ...
std::string EclipseKindText(EclipseBody body, EclipseKind kind);

// The place's own kind of a solar eclipse seen from it: "totale",
// "annulaire" or "partielle".
std::string LocalSolarKindText(const Eclipse& e);

}  // namespace orv
