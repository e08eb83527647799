// The year's sky as dated notes, for the "Ciel" family of the year list:
// every eclipse (its kind, and what the place sees of it), the Sun entering
// each of the twelve signs, the Moon's perigees and apogees and the "super
// lune" (a full moon within a day of a perigee). Each note falls on the day
// of its instant in the legal time of the zone named.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "astro/eclipses.h"
#include "astro/rise_set.h"
#include "core/day_number.h"
#include "core/julian_day.h"
#include "core/legal_time.h"

namespace orv {

struct SkyNote {
  DayNumber day;     // of the instant, on the zone's clocks
  JulianDate ut = 0;
  std::string text;  // "Le Soleil entre dans le signe du Bélier"
};

// civil year (Julian before 1583, as the list counts it), place, zone ("" =
// the system's) -> its notes in time order; none for a year out of the
// ephemeris's reach (after 3002).
std::vector<SkyNote> SkyNotesOfYear(int year, const GeoSite& site, std::string_view zone);

// The instant (UT) of the midnight that opens `day` on the zone's clocks.
inline JulianDate LegalMidnight(std::string_view zone, DayNumber day) { return InstantOfLegalTime(zone, day, 0); }

// 0.925 -> "93 %".
std::string PercentText(double fraction);
// 384399.6 -> "384 400 km".
std::string KilometresText(double km);

// What the place sees of an eclipse, as the list and `eclipses` write it:
// "maximum à 20:28, 91 % du Soleil couvert", "invisible d'ici" ...
std::string EclipseSeenText(const Eclipse& e, std::string_view zone);

// For an eclipse whose greatest phase is under the place's horizon: "vue
// au lever du Soleil", "vue au coucher du Soleil", and for the Moon that it
// is seen as it rises or until it sets; empty otherwise.
std::string HorizonText(const Eclipse& e);

// The instant the place's view of an eclipse is dated by: its local
// maximum when the place sees any of it, else the greatest eclipse.
JulianDate EclipseInstant(const Eclipse& e);

}  // namespace orv
