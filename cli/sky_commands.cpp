// ciel, eclipses: the sky of a day and the eclipses of a year, seen from
// the user's place, in the legal time of a zone.
#include "astro/eclipses.h"
#include "astro/sky_year.h"
#include "cli.h"
#include "core/day_format.h"
#include "core/legal_time.h"
#include "core/text.h"
#include "mainwindow/month_grid.h"
#include "mainwindow/year_view.h"
#include "sky/sky_day.h"

namespace orv::cli {

// The sky of one day and the eclipses of a run of years are computed for a place and a zone, then
// printed as tab-separated lines. Both commands get these from the two option helpers at the top,
// which other commands also call: the zone is an empty string without --fuseau, and the place may
// start from the stored settings.
std::string ZoneOption(const Args& args) {
  const std::optional<std::string> zone = args.Option("fuseau");
  return zone ? ParseZone(*zone) : std::string();
}

SkyPlace SkyPlaceOf(const Args& args, bool stored) {
  SunPlace p;
  if (stored) {
    const auto s = StoredPlace();
    p = SunPlaceFromSettings(s[0], s[1]);
  }
  // Comes after the stored place is read, so that --lat and --lon override it.
  ApplyPlaceOptions(args, p);
  return SkyPlace{p.latitude, p.longitudeWest, {}};
}

namespace {

void Ciel(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {"lat", "lon", "fuseau"});
  args.ExpectAtMost(1);
  const CivilDate d = ParseDateArg(args.Positional(0, "date"));
  const std::string zone = ZoneOption(args);
  const SkyPlace place = SkyPlaceOf(args, true);
  const SkyDay sky = ComputeSkyDay(DayFromCivil(d.year, d.month, d.day), place, zone);
  out << "Jour\t" << Field(sky.heading) << '\n' << "Heures\t" << Field(sky.clockNote) << '\n';
  for (const SkySection& s : sky.sections)
    for (const SkyLine& l : s.lines) out << s.title << " : " << l.label << '\t' << Field(l.text) << '\n';
}

void Eclipses(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {"lat", "lon", "fuseau"});
  args.ExpectAtMost(1);
  const YearRange years = ParseYears(args.Positional(0, "année"), kFirstCalendarYear, kLastCalendarYear);
  const std::string zone = ZoneOption(args);
  const SkyPlace place = SkyPlaceOf(args, true);
  const GeoSite site{place.latitude, place.longitudeWest};
  ForEachYear(years, out, [&](int y) {
    AllocationCheckpoint();
    // The year is the half-open range from first up to, but not including, next.
    const DayNumber first = DayFromCivil(y, 1, 1), next = DayFromCivil(y + 1, 1, 1);
    const JulianDate from = LegalMidnight(zone, first), to = LegalMidnight(zone, next);
    // The two days of margin cover the search below, which goes one day past each end. The return
    // leaves this year only; a range goes on with the next.
    if (!WithinEphemeris(from - 2) || !WithinEphemeris(to + 2)) {
      out << "hors de la portée des éphémérides (après avril 3003)\n";
      return;
    }
    for (const Eclipse& e : EclipsesBetween(from - 1, to + 1, site)) {
      const JulianDate when = EclipseInstant(e);
      const DayNumber day = ToLegalTime(zone, when).day;
      // The wider search also finds eclipses of the neighbouring years. Keeping those whose legal
      // day is in this year lists each one once: an instant at 23:30 UT on 31 December belongs to
      // the next year in a zone one hour ahead.
      if (day < first || day >= next) continue;
      std::string here = "invisible d'ici";
      if (e.local.visible) {
        // The sun's figure is the local coverage as a percentage, the moon's is the magnitude with
        // two decimals.
        here = e.body == EclipseBody::Sun ? PercentText(e.local.coverage) : DecimalCommaText(e.magnitude, 2);
        // Part of the eclipse is seen here but not its maximum, so the horizon text is added.
        if (!e.local.maxVisible) here += " (" + HorizonText(e) + ")";
      }
      out << FormatDay(day, "d/m/yyyy") << '\t' << (e.body == EclipseBody::Sun ? "solaire" : "lunaire") << '\t'
          << EclipseKindText(e.body, e.kind) << '\t' << LegalClockText(zone, when) << '\t' << here << '\n';
    }
  });
}

const RegisterCommand kCiel("ciel", Ciel);
const RegisterCommand kEclipses("eclipses", Eclipses);

}  // namespace
}  // namespace orv::cli
