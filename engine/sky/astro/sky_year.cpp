#include "astro/sky_year.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/moon_phases.h"
#include "astro/moon_state.h"
#include "astro/zodiac.h"

namespace orv {

std::string KilometresText(double km) {
  const long long n = std::llround(km);
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
    out += digits[i];
  }
  return out + " km";
}

JulianDate LegalMidnight(std::string_view zone, DayNumber day) {
  const JulianDate local = MidnightOf(day);
  const int guess = LegalOffsetMinutes(zone, local);
  return local - LegalOffsetMinutes(zone, local - guess / 1440.0) / 1440.0;
}

LegalTime RoundedLegalTime(std::string_view zone, JulianDate ut) {
  const LegalTime exact = ToLegalTime(zone, ut);
  const LegalTime rounded = ToLegalTime(zone, ut + 0.5 / 1440);
  return rounded.day == exact.day ? rounded : exact;
}

std::string LegalClockText(std::string_view zone, JulianDate ut) {
  const LegalTime t = RoundedLegalTime(zone, ut);
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02d:%02d", t.minuteOfDay / 60, t.minuteOfDay % 60);
  return buf;
}

std::string DecimalText(double x, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  std::string s = buf;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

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
    s += ", magnitude " + DecimalText(e.magnitude, 2);
  }
  return s;
}

std::vector<SkyNote> SkyNotesOfYear(int year, const GeoSite& site, std::string_view zone) {
  std::vector<SkyNote> notes;
  const DayNumber first = DayFromCivil(year, 1, 1);
  const DayNumber next = DayFromCivil(year + 1, 1, 1);
  const JulianDate from = LegalMidnight(zone, first);
  const JulianDate to = LegalMidnight(zone, next);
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

  const std::vector<Apsis> apsides = MoonApsides(from - 2, to + 2);
  for (const Apsis& a : apsides)
    add(a.ut, std::string(a.perigee ? "Périgée de la Lune (" : "Apogée de la Lune (") + KilometresText(a.distanceKm) + ")");

  // The full moons are the instants the grid and its tool tips show.
  for (DayNumber d = first - 30; d < next + 30; d = d + 7) {
    const auto full = MoonPhaseTime(kFullMoon, d);
    if (!full) continue;
    bool nearPerigee = false;
    for (const Apsis& a : apsides) nearPerigee |= a.perigee && std::abs(a.ut - full->jd) <= 1;
    if (!nearPerigee) continue;
    const DayNumber day = ToLegalTime(zone, full->jd).day;
    bool seen = false;
    for (const SkyNote& n : notes) seen |= n.text == "Super lune" && n.day == day;
    if (!seen) add(full->jd, "Super lune");
  }

  std::stable_sort(notes.begin(), notes.end(), [](const SkyNote& a, const SkyNote& b) { return a.ut < b.ut; });
  return notes;
}

}  // namespace orv
