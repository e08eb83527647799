// mois, lune, soleil, saint: the month grid and what it is drawn from.
#include "astro/moon_phases.h"
#include "astro/sun.h"
#include "cli.h"
#include "core/civil_date.h"
#include "mainwindow/month_grid.h"
#include "mainwindow/second_calendar.h"
#include "mainwindow/year_view.h"
#include "saints/saints.h"

namespace orv::cli {

namespace {

// Four subcommands parse and check their arguments, call the calendar engine and print plain text
// on the stream they are given. Mois does the most: for each year asked it computes a year view,
// builds the month grid from it, passes that grid through at most one display toggle and an
// optional second calendar, then prints one tab-separated line per visible tile. The other three
// take a single day or date and print one answer. Input that fails a check here ends in a
// UsageError, and the constants at the end attach each function to its command name.
const char* ColourName(TileColour c) {
  switch (c) {
    case TileColour::White: return "blanc";
    case TileColour::Yellow: return "jaune";
    case TileColour::Red: return "rouge";
    case TileColour::Green: return "vert";
    case TileColour::Cyan: return "cyan";
    case TileColour::Silver: return "argent";
  }
  // Reached only by a value outside the cases above; the caller streams the result, so it must
  // never be null.
  return "";
}

void Mois(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {"familles", "ani", "agenda", "affichage", "lat", "lon", "decalage", "fuseau", "second", "aujourdhui"}, {"semaines"});
  args.ExpectAtMost(2);
  const YearRange years = ParseYears(args.Positional(0, "année"), kFirstCalendarYear, kLastCalendarYear);
  const int month = ParseInt(args.Positional(1, "mois"), 1, 12, "mois");
  const FeastFamilies families = ParseFamilies(args.Option("familles"));
  // Checked before anything is computed, so an unknown name stops the command with no output. With
  // "normal" none of the toggles below runs.
  const std::string display = args.Option("affichage").value_or("normal");
  if (display != "normal" && display != "saints" && display != "soleil" && display != "lune")
    throw UsageError("affichage inconnu : " + Quoted(display) + " (normal, saints, soleil ou lune)");
  // Each day on its own legal clock, unless an offset is given.
  SunPlace place;
  // Starts from the defaults of SunPlace, not from the stored settings that aujourdhui reads.
  ApplyPlaceOptions(args, place);
  const CivilDate today = TodayOr(args);
  const std::string ani = AnniversaryPathOf(args, families);
  const std::string zone = ZoneOption(args);
  std::optional<SecondCalendar> second;
  if (const auto name = args.Option("second")) {
    second = SecondCalendarOfArgument(*name);
    if (!second)
      throw UsageError("calendrier inconnu : " + Quoted(*name) +
                       " (un numéro de 1 à 22, ou un calendrier de « convertir --monde »)");
  }
  const std::vector<ListedAgenda> agendas = AgendasOf(args);
  const SkyPlace sky{place.latitude, place.longitudeWest, {}};

  ForEachYear(years, out, [&](int y) {
    // ComputeYearView counts months from 0 and ShowMonth from 1: for March they receive 2 and 3.
    const YearView year = ComputeYearView(y, month - 1, families, ani, sky, zone, agendas);
    MonthGrid g = ShowMonth(y, month, year.dayGroups, today);
    if (display == "saints") g = ToggleSaints(g, year.dayGroups, today);
    if (display == "soleil") g = ToggleSunTimes(g, year.dayGroups, today, place);
    if (display == "lune") g = ToggleMoonTimes(g, year.dayGroups, today, place, zone);
    // Applied to the final grid, since each toggle above replaces g.
    if (second) ShowSecondCalendar(g, *second);
    out << g.calendarLabel << '\n' << Field(g.newMoonLine) << '\n';
    // The first column is the tile's index, not the day of the month: with an offset of 2, day 1
    // is on tile 3. Tile 0 is not printed.
    for (int i = 1; i < kTileCount; ++i) {
      const Tile& t = g.tiles[static_cast<std::size_t>(i)];
      if (!t.visible) continue;
      // The "-" keeps the column in place when there is no moon age or the tile shows a sun
      // picture.
      const std::string moon = !t.sunPicture && t.moon ? std::to_string(*t.moon) : "-";
      out << i << '\t' << Field(t.caption) << '\t' << Field(t.tag) << '\t' << ColourName(t.colour) << '\t'
          << (t.bold ? 1 : 0) << '\t' << moon << '\t' << Field(t.tooltip);
      // Tests the option and not the tile's text, so all the tile lines of a run have the same
      // number of columns.
      if (second) out << '\t' << Field(t.second);
      out << '\n';
    }
    // A week number of 0 marks a row without one and prints nothing; rows 0 to 5 are printed as 1
    // to 6.
    if (args.Flag("semaines"))
      for (int row = 0; row < 6; ++row)
        if (const int week = g.weekNumbers[static_cast<std::size_t>(row)])
          out << "semaine\t" << row + 1 << '\t' << week << '\n';
  });
}

void Lune(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {});
  args.ExpectAtMost(2);
  // Same order as the phase names of aujourdhui: 0 is the new moon, 2 the full moon.
  const int phase = ParseInt(args.Positional(0, "phase"), 0, 3, "phase");
  const CivilDate d = ParseDateArg(args.Positional(1, "date"));
  const auto p = MoonPhaseTime(phase, DayFromGregorian(d.year, d.month, d.day));
  if (!p) throw UsageError("date hors du calendrier : " + Quoted(args.Positional(1, "date")));
  out << p->text << '\n';
}

void Soleil(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {});
  args.ExpectAtMost(5);
  const int day = ParseInt(args.Positional(0, "jour"), 1, 31, "jour");
  const int month = ParseInt(args.Positional(1, "mois"), 1, 12, "mois");
  // Longitude comes before latitude and is counted positive to the west.
  const double lonW = ParseReal(args.Positional(2, "longitude"), "longitude");
  const double lat = ParseReal(args.Positional(3, "latitude"), "latitude");
  const int tz = ParseClockOffset(args.Positional(4, "décalage"));
  if (lat < -90 || lat > 90) throw UsageError("latitude hors limites (de -90 à 90)");
  if (lonW < -180 || lonW > 180) throw UsageError("longitude hors limites (de -180 à 180)");
  // The line break of the tile text ends a printed line.
  for (char c : SunTimesText(day, month, lonW, lat, tz))
    if (c != '\r') out << c;
  out << '\n';
}

void Saint(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {});
  args.ExpectAtMost(2);
  const int day = ParseInt(args.Positional(0, "jour"), 1, 31, "jour");
  const int month = ParseInt(args.Positional(1, "mois"), 1, 12, "mois");
  // The names are those of a leap year: 29 February is a day.
  if (!IsValidCivil(2000, month, day)) {
    // No month is shorter than 28 days, so the count starts there: for 31 April it goes to 30 and
    // stops, as 31 is not valid.
    int days = 28;
    while (IsValidCivil(2000, month, days + 1)) ++days;
    throw UsageError("jour inexistant : " + std::to_string(day) + "/" + std::to_string(month) + " (le mois " +
                     std::to_string(month) + " n'a que " + std::to_string(days) + " jours)");
  }
  // A day without a saint still prints its line, left empty.
  out << SaintOfDay(day, month).value_or("") << '\n';
}

const RegisterCommand kMois("mois", Mois);
const RegisterCommand kLune("lune", Lune);
const RegisterCommand kSoleil("soleil", Soleil);
const RegisterCommand kSaint("saint", Saint);

}  // namespace
}  // namespace orv::cli
