/*
 * Gathers a year's eclipses, solar sign entries and lunar apsides, then tests full moons against
 * those same apsides, so the apsides must be found first. Searches may reach past the year's ends,
 * because one shared filter keeps an event only when its legal day lies in the year. Notes pile up
 * kind by kind and take time order in a final sort.
 */
#include "astro/sky_year.h"

#include <algorithm>
#include <cmath>

#include "astro/moon_phases.h"
#include "astro/moon_state.h"
#include "astro/zodiac.h"
#include "core/text.h"

namespace orv {

std::string KilometresText(double km) {
  const long long n = std::llround(km);
  return (n < 0 ? "-" : "") + GroupedDigits(static_cast<unsigned long long>(n < 0 ? -n : n), " ") + " km";
}

// Rounds to the nearest whole, so a coverage of 0.996 already reads "100 %" though the disc is not
// fully covered.
std::string PercentText(double fraction) { return std::to_string(std::lround(fraction * 100)) + " %"; }

std::string HorizonText(const Eclipse& e) {
  if (e.local.maxVisible) return {};
  if (e.body == EclipseBody::Sun) return e.local.atRising ? "vue au lever du Soleil" : "vue au coucher du Soleil";
  return e.local.atRising ? "Lune sous l'horizon au maximum, visible à son lever"
                          : "Lune sous l'horizon au maximum, visible jusqu'à son coucher";
}

JulianDate EclipseInstant(const Eclipse& e) { return e.local.visible ? e.local.maximum : e.greatest; }

std::string EclipseSeenText(const Eclipse& e, std::string_view zone) {
  if (!e.local.visible) return "invisible d'ici";
  std::string s = "maximum à " + LegalClockText(zone, e.local.maximum);
  if (!e.local.maxVisible) s += " (" + HorizonText(e) + ")";
  if (e.body == EclipseBody::Sun) {
    s += ", " + PercentText(e.local.coverage) + " du Soleil couvert";
    if (e.local.centralHere) s += " (" + LocalSolarKindText(e) + " ici)";
  } else {
    s += ", magnitude " + DecimalCommaText(e.magnitude, 2);
  }
  return s;
}

std::vector<SkyNote> SkyNotesOfYear(int year, const GeoSite& site, std::string_view zone) {
  std::vector<SkyNote> notes;
  const DayNumber first = DayFromCivil(year, 1, 1);
  const DayNumber next = DayFromCivil(year + 1, 1, 1);
  const JulianDate from = LegalMidnight(zone, first);
  const JulianDate to = LegalMidnight(zone, next);
  // The margin covers the searches below that overrun the year; a year too near the edge gets no
  // notes rather than a partial list.
  if (!WithinEphemeris(from - 40) || !WithinEphemeris(to + 40)) return notes;
  auto add = [&](JulianDate ut, std::string text) {
    const DayNumber day = ToLegalTime(zone, ut).day;
    if (day >= first && day < next) notes.push_back({day, ut, std::move(text)});
  };

  for (const Eclipse& e : EclipsesBetween(from - 1, to + 1, site))
    add(EclipseInstant(e), EclipseKindText(e.body, e.kind) + ", " + EclipseSeenText(e, zone));

  for (int sign = 0; sign < 12; ++sign)
    if (const auto t = SunEntersSign(sign, from))
      if (*t < to) add(*t, std::string("Le Soleil entre dans le signe ") + SignWithArticle(sign));

  // Two days wider than the year, so that a full moon on 1 January can still match a perigee late
  // on 31 December.
  const std::vector<Apsis> apsides = MoonApsides(from - 2, to + 2);
  for (const Apsis& a : apsides)
    add(a.ut, std::string(a.perigee ? "Périgée de la Lune (" : "Apogée de la Lune (") + KilometresText(a.distanceKm) + ")");

  // The full moons are the instants the grid and its tool tips show.
  for (DayNumber d = first - 30; d < next + 30; d = d + 7) {
    // Steps of 7 days cannot skip a lunation of about 29.5 days, but they meet each one four or
    // five times, with the same instant.
    const auto full = MoonPhaseTime(kFullMoon, d);
    if (!full) continue;
    bool nearPerigee = false;
    for (const Apsis& a : apsides) nearPerigee |= a.perigee && std::abs(a.ut - full->jd) <= 1;
    if (!nearPerigee) continue;
    const DayNumber day = ToLegalTime(zone, full->jd).day;
    // Drops those repeats; the day must come from the same zone as in add for the match to work.
    bool seen = false;
    for (const SkyNote& n : notes) seen |= n.text == "Super lune" && n.day == day;
    if (!seen) add(full->jd, "Super lune");
  }

  std::stable_sort(notes.begin(), notes.end(), [](const SkyNote& a, const SkyNote& b) { return a.ut < b.ut; });
  return notes;
}

}  // namespace orv
