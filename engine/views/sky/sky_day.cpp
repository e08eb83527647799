/*
 * Works out the sky of one day at one place as sections of French labels and texts. ComputeSkyDay
 * writes the heading and clock note, then gathers the Sun, Moon and zodiac sections and, on a day
 * that has one, an eclipse. The sections take the day as the span between two legal midnights in
 * universal time, put it to the astronomy routines, and turn the instants found into legal time as
 * the lines are written. Beyond the ephemerides the first three say so in one line and drop what
 * depends on them.
 */
#include "sky/sky_day.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "astro/eclipses.h"
#include "astro/moon_phases.h"
#include "astro/moon_state.h"
#include "astro/rise_set.h"
#include "astro/sky_year.h"
#include "astro/sun.h"
#include "astro/zodiac.h"
#include "core/day_format.h"
#include "core/legal_time.h"
#include "core/text.h"
#include "mainwindow/month_grid.h"

namespace orv {
namespace {

constexpr char kOutOfRange[] = "hors de la portée des éphémérides (après avril 3003)";

// "Lundi 4 janvier 2027" (Julian numbers before the reform, as every date).
std::string LongDay(DayNumber day) { return WeekdayNameOfDay(day) + " " + FormatDay(day, "d mmmm yyyy"); }

// The sign goes into the letter and zero counts as positive. A longitudeWest of -2.2 is passed
// negated, as 2.2, and so gets "E".
std::string DegreesText(double v, const char* positive, const char* negative) {
  return DecimalCommaText(std::abs(v), 2) + "° " + (v >= 0 ? positive : negative);
}

// A span of time in seconds -> "15 h 57 min".
std::string LengthText(double seconds) {
  // Rounded to whole minutes before the split, so the minutes cannot come out as 60: 57420 s is
  // 957 min, hence "15 h 57 min".
  const long long minutes = std::llround(seconds / 60);
  return std::to_string(minutes / 60) + " h " + (minutes % 60 < 10 ? "0" : "") + std::to_string(minutes % 60) +
         " min";
}

// A change in seconds -> "+2 min 13 s", "-45 s", "0 s".
std::string ChangeText(double seconds) {
  // Rounded before the sign is chosen, so -0.4 s gives "0 s" and not "-0 s".
  const long long s = std::llround(seconds);
  if (s == 0) return "0 s";
  const long long a = s < 0 ? -s : s;
  std::string out = s < 0 ? "-" : "+";
  // The zero is added only after a minutes part: 125 s gives "+2 min 05 s", but 5 s gives "+5 s".
  if (a >= 60) out += std::to_string(a / 60) + " min " + (a % 60 < 10 ? "0" : "");
  return out + std::to_string(a % 60) + " s";
}

// [start, end) of the day on the zone's clocks, in UT.
struct Span {
  JulianDate start, end;
};
// The end is the next day's midnight, not the start plus 24 hours, so a day on which the clocks
// change is 23 or 25 hours long.
Span DaySpan(std::string_view zone, DayNumber day) { return {LegalMidnight(zone, day), LegalMidnight(zone, day + 1)}; }

// A crossing as the window writes it.
std::string CrossingText(const DayCrossing& c, std::string_view zone, const char* above, const char* below,
                         const char* otherDay) {
  if (c.ut) return LegalClockText(zone, *c.ut);
  switch (c.missing) {
    case DayCrossing::Missing::StaysAbove: return above;
    case DayCrossing::Missing::StaysBelow: return below;
    case DayCrossing::Missing::OtherDay: return otherDay;
    case DayCrossing::Missing::OutOfRange: return kOutOfRange;
    case DayCrossing::Missing::None: break;
  }
  return {};
}

// The length of daylight (the Sun's upper limb over the refracted horizon)
// of one day, in seconds; 0 in the polar night, a whole day in the polar day.
std::optional<double> DaylightSeconds(const GeoSite& site, std::string_view zone, DayNumber day) {
  const Span s = DaySpan(zone, day);
  const DayCrossing rise = CrossingInDay(SkyBody::Sun, Crossing::Rise, SunDepth::Horizon, site, s.start, s.end);
  const DayCrossing set = CrossingInDay(SkyBody::Sun, Crossing::Set, SunDepth::Horizon, site, s.start, s.end);
  // Tested before the times are used: with neither instant present, the lines below would count a
  // whole day of light.
  if (rise.missing == DayCrossing::Missing::OutOfRange || set.missing == DayCrossing::Missing::OutOfRange)
    return std::nullopt;
  if (rise.missing == DayCrossing::Missing::StaysAbove) return (s.end - s.start) * 86400;
  if (rise.missing == DayCrossing::Missing::StaysBelow) return 0.0;
  // A day with its rise or its set alone (near the polar circles): daylight
  // runs from the start of the day or to its end.
  const JulianDate from = rise.ut ? *rise.ut : s.start;
  // A set that comes before the rise is treated like a missing one, which keeps the difference
  // from going negative.
  const JulianDate to = set.ut && *set.ut > from ? *set.ut : s.end;
  return (to - from) * 86400;
}

std::string PhaseName(double elongation) {
  static const char* const kNames[] = {"Nouvelle Lune",      "Premier croissant",      "Premier quartier",
                                       "Gibbeuse croissante", "Pleine Lune",            "Gibbeuse décroissante",
                                       "Dernier quartier",     "Dernier croissant"};
  // Adding 22.5° centres the eight 45° sectors on their phases: 350° becomes 372.5, wraps to 12.5
  // and gives index 0, the new moon; 100° becomes 122.5 and gives index 2, the first quarter. The
  // clamp keeps the index inside the table.
  const int i = static_cast<int>(std::floor(std::fmod(elongation + 22.5, 360.0) / 45));
  return kNames[std::clamp(i, 0, 7)];
}

// Indexed by the phase number 0 to 3 that NextPhases pairs with each instant, so the order must
// stay that of MoonPhaseTime.
const char* const kPhaseNames[] = {"Nouvelle Lune", "Premier quartier", "Pleine Lune", "Dernier quartier"};

// A phase instant as the window writes it: its day and legal time, and the
// universal time the grid's tool tips give.
std::string PhaseInstantText(std::string_view zone, JulianDate ut) {
  return LongDay(RoundedLegalTime(zone, ut).day) + " à " + LegalClockText(zone, ut) + " (" +
         LegalClockText("UTC", ut) + " GMT)";
}

SkySection SunSection(DayNumber day, const GeoSite& site, std::string_view zone) {
  SkySection s{"Soleil", {}};
  const YearMonthDay ymd = CivilFromDay(day);
  // Rise and set are the grid's sun display's, to the letter: the same
  // routine on the same clock, that of the day's noon.
  const SunPlace clock{site.latitude, site.longitudeWest, std::nullopt, std::string(zone)};
  // This call takes the longitude before the latitude, the reverse of SunPlace above. Both are
  // plain numbers, so a swap would compile.
  const std::string times =
      SunTimesTextAtOffset(ymd.day, ymd.month, site.longitudeWest, site.latitude, SunOffsetMinutes(clock, day));
  const auto dash = times.find(" - ");
  // The five characters on either side of the separator are the two times: in "08:12 - 16:58" the
  // dash is found at 5, giving substr(0, 5) and substr(8, 5). The test on 5 keeps the unsigned
  // subtraction from wrapping. A text without the separator goes whole on both lines.
  if (dash != std::string::npos && dash >= 5) {
    s.lines.push_back({"Lever", times.substr(dash - 5, 5)});
    s.lines.push_back({"Coucher", times.substr(dash + 3, 5)});
  } else {
    s.lines.push_back({"Lever", times});
    s.lines.push_back({"Coucher", times});
  }
  const Span span = DaySpan(zone, day);
  // Rise and set are already written, since they do not need the ephemerides; the transit, the
  // day's length and the twilights do, and are left out.
  if (!WithinEphemeris(span.start)) {
    s.lines.push_back({"Passage au méridien", kOutOfRange});
    return s;
  }
  const DayCrossing noon = CrossingInDay(SkyBody::Sun, Crossing::Transit, SunDepth::Horizon, site, span.start, span.end);
  // A transit has no horizon to stay above or below, so those two texts are empty.
  s.lines.push_back({"Passage au méridien", CrossingText(noon, zone, "", "", "pas ce jour-là")});
  const auto length = DaylightSeconds(site, zone, day);
  const auto before = DaylightSeconds(site, zone, day - 1);
  if (length) {
    s.lines.push_back({"Durée du jour", LengthText(*length)});
    // Needs both lengths: if the day before cannot be computed, this line is left out and the
    // length stays.
    if (before) s.lines.push_back({"Depuis la veille", ChangeText(*length - *before)});
  }
  // One depth of the Sun under the horizon, with the labels of its two crossings. The above and
  // below texts serve dawn and dusk alike, for a day when the Sun does not cross that depth.
  struct Twilight {
    SunDepth depth;
    const char* dawn;
    const char* dusk;
    const char* above;
    const char* below;
  };
  static const Twilight kTwilights[] = {
      {SunDepth::Civil, "Aube civile", "Crépuscule civil", "le Soleil ne descend pas à -6°",
       "le Soleil ne monte pas à -6°"},
      {SunDepth::Nautical, "Aube nautique", "Crépuscule nautique", "le Soleil ne descend pas à -12°",
       "le Soleil ne monte pas à -12°"},
      {SunDepth::Astronomical, "Aube astronomique", "Crépuscule astronomique", "pas de nuit noire",
       "le Soleil ne monte pas à -18°"},
  };
  for (const Twilight& t : kTwilights) {
    const DayCrossing dawn = CrossingInDay(SkyBody::Sun, Crossing::Rise, t.depth, site, span.start, span.end);
    const DayCrossing dusk = CrossingInDay(SkyBody::Sun, Crossing::Set, t.depth, site, span.start, span.end);
    s.lines.push_back({t.dawn, CrossingText(dawn, zone, t.above, t.below, "pas ce jour-là")});
    s.lines.push_back({t.dusk, CrossingText(dusk, zone, t.above, t.below, "pas ce jour-là")});
  }
  return s;
}

// The next instant of each principal phase from the start of the day, as
// the phase routine of the grid's tool tips finds them, in time order.
std::vector<std::pair<int, JulianDate>> NextPhases(DayNumber day, JulianDate from) {
  std::vector<std::pair<int, JulianDate>> out;
  for (int phase = 0; phase < 4; ++phase) {
    for (int step = 0; step < 8; ++step) {
      // The routine may give an instant before the start of the day, so it is asked again from 5
      // days later, up to day + 35. That reaches past a whole lunation of about 29.5 days. A phase
      // without a result is left out and the others are still looked for.
      const auto p = MoonPhaseTime(phase, day + 5 * step);
      if (!p) break;
      if (p->jd >= from) {
        out.emplace_back(phase, p->jd);
        break;
      }
    }
  }
  // The loop goes by phase number, but after a first quarter, say, the full moon comes before the
  // next new moon.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return out;
}

SkySection MoonSection(DayNumber day, const GeoSite& site, std::string_view zone) {
  SkySection s{"Lune", {}};
  const Span span = DaySpan(zone, day);
  // Found before the ephemeris test and listed after it, so the phase lines appear even when the
  // rest of the section cannot be computed.
  const auto phases = NextPhases(day, span.start);
  if (!WithinEphemeris(span.start)) {
    s.lines.push_back({"Lever", kOutOfRange});
  } else {
    const DayCrossing rise = CrossingInDay(SkyBody::Moon, Crossing::Rise, SunDepth::Horizon, site, span.start, span.end);
    const DayCrossing set = CrossingInDay(SkyBody::Moon, Crossing::Set, SunDepth::Horizon, site, span.start, span.end);
    const DayCrossing transit =
        CrossingInDay(SkyBody::Moon, Crossing::Transit, SunDepth::Horizon, site, span.start, span.end);
    // The Moon crosses the horizon some 50 minutes later from one day to the next, so a day
    // without a rise, a set or a transit is ordinary and has its own wording.
    s.lines.push_back({"Lever", CrossingText(rise, zone, "Ne se couche pas", "Ne se lève pas", "Pas de lever")});
    s.lines.push_back({"Coucher", CrossingText(set, zone, "Ne se couche pas", "Ne se lève pas", "Pas de coucher")});
    s.lines.push_back({"Passage au méridien", CrossingText(transit, zone, "", "", "Pas de passage")});
    // The middle of the span, which is not 12:00 on the clocks when they change: a 23-hour day
    // that loses its hour in the night has its middle at 12:30.
    const JulianDate noon = (span.start + span.end) / 2;
    if (const auto m = MoonStateAt(noon)) {
      s.lines.push_back({"Âge", DecimalCommaText(m->ageDays, 1) + " jours"});
      std::string phase = PhaseName(m->elongation);
      // The sector name at midday gives way to the exact phase and its time if one falls in this
      // day. The instants already start at span.start, so only the end needs testing.
      for (const auto& [p, ut] : phases)
        if (ut < span.end) phase = std::string(kPhaseNames[p]) + " à " + LegalClockText(zone, ut);
      s.lines.push_back({"Phase", phase});
      s.lines.push_back({"Fraction éclairée", PercentText(m->litFraction)});
      s.lines.push_back({"Distance", KilometresText(m->distanceKm)});
      s.lines.push_back({"Course", m->rising ? "Lune montante" : "Lune descendante"});
      // The labels are swapped because the turn reverses the course held at midday.
      if (const auto turn = NextDeclinationTurn(noon))
        s.lines.push_back({"Changement de course", std::string(m->rising ? "Lune descendante" : "Lune montante") +
                                                       " à partir du " + LongDay(ToLegalTime(zone, *turn).day)});
    }
  }
  for (const auto& [p, ut] : phases) s.lines.push_back({kPhaseNames[p], PhaseInstantText(zone, ut)});
  return s;
}

SkySection ZodiacSection(DayNumber day, std::string_view zone) {
  SkySection s{"Zodiaque", {}};
  const Span span = DaySpan(zone, day);
  // Read at the closing midnight, so the day of a change already shows the new sign.
  const auto sign = SunSignAt(span.end);  // the sign the day ends in
  if (!sign) {
    s.lines.push_back({"Signe du Soleil", kOutOfRange});
    return s;
  }
  s.lines.push_back({"Signe du Soleil", SignName(*sign)});
  // The Sun stays about a month in a sign, so 35 days back lies before this entry and long after
  // the one of the year before.
  if (const auto entry = SunEntersSign(*sign, span.end - 35)) {
    const LegalTime t = RoundedLegalTime(zone, *entry);
    s.lines.push_back({"Entré le", LongDay(t.day) + " à " + LegalClockText(zone, *entry)});
  }
  return s;
}

// The eclipse dated on this day, if any: only near a new or full moon is
// one looked for.
std::optional<SkySection> EclipseSection(DayNumber day, const GeoSite& site, std::string_view zone) {
  const Span span = DaySpan(zone, day);
  const auto m = MoonStateAt((span.start + span.end) / 2);
  if (!m) return std::nullopt;
  // Distance in degrees to the nearest of 0, 180 and 360: both 170° and 350° give 10. The Moon
  // gains about 12° a day on the Sun, so a new or full moon within the day is well inside the 25°
  // limit at midday.
  const double fromSyzygy = std::min({m->elongation, std::abs(m->elongation - 180), 360 - m->elongation});
  if (fromSyzygy > 25) return std::nullopt;
  // Searched a day wider on both sides, then filtered by legal date, so an eclipse near midnight
  // is kept for the day it is dated on and skipped for its neighbours.
  for (const Eclipse& e : EclipsesBetween(span.start - 1, span.end + 1, site)) {
    if (ToLegalTime(zone, EclipseInstant(e)).day != day) continue;
    SkySection s{"Éclipse", {}};
    s.lines.push_back({"Nature", EclipseKindText(e.body, e.kind)});
    if (!e.local.visible) {
      s.lines.push_back({"Maximum", LegalClockText(zone, e.greatest) + " (sur la Terre)"});
      s.lines.push_back({"Ici", "invisible d'ici"});
      return s;
    }
    // A begin or end that is not above zero stands for no time, and its line is left out.
    if (e.local.begin > 0) s.lines.push_back({"Début", LegalClockText(zone, e.local.begin)});
    s.lines.push_back({"Maximum", LegalClockText(zone, e.local.maximum) +
                                      (e.local.maxVisible ? "" : " (" + HorizonText(e) + ")")});
    if (e.local.end > 0) s.lines.push_back({"Fin", LegalClockText(zone, e.local.end)});
    if (e.body == EclipseBody::Sun) {
      s.lines.push_back({"Soleil couvert", PercentText(e.local.coverage)});
      s.lines.push_back({"Ici", "éclipse " + LocalSolarKindText(e)});
    } else {
      s.lines.push_back({"Magnitude", DecimalCommaText(e.magnitude, 2)});
    }
    return s;
  }
  return std::nullopt;
}

}  // namespace

SkyDay ComputeSkyDay(DayNumber day, const SkyPlace& place, std::string_view zone) {
  SkyDay d;
  d.day = day;
  d.title = "Le ciel du jour";
  const GeoSite site{place.latitude, place.longitudeWest};
  const std::string where = DegreesText(place.latitude, "N", "S") + ", " +
                            DegreesText(-place.longitudeWest, "E", "O");
  d.heading = LongDay(day) + (place.name.empty() ? " (" + where + ")" : ", " + place.name + " (" + where + ")");
  // An empty zone is replaced by the system's name for this note alone; the sections receive the
  // zone as it was given.
  const std::string zoneName = zone.empty() ? SystemZoneName() : std::string(zone);
  d.clockNote = "Heures légales de " + zoneName + " (" + OffsetText(NoonOffsetMinutes(zone, day)) + " ce jour-là)";
  d.sections.push_back(SunSection(day, site, zone));
  d.sections.push_back(MoonSection(day, site, zone));
  d.sections.push_back(ZodiacSection(day, zone));
  if (auto e = EclipseSection(day, site, zone)) d.sections.push_back(std::move(*e));
  return d;
}

}  // namespace orv
