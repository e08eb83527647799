// fetes, saisons: the year's feast list and its seasons.
#include <cstdlib>

#include "astro/sun.h"
#include "cli.h"
#include "core/day_format.h"
#include "core/legal_time.h"
#include "feasts/anniversaries.h"
#include "mainwindow/options.h"
#include "feasts/feast_families.h"
#include "feasts/feast_text.h"
#include "mainwindow/year_view.h"

namespace orv::cli {

// Reads the arguments that concern feasts and prints a year's feasts or its seasons. The functions
// declared in cli.h turn option text into checked families, file paths and agendas, throwing
// UsageError for what they refuse. Fetes calls them all before its first year, so a refused option
// leaves no partial list, and then computes one YearView per year from the same values. Saisons
// needs only the years.
FeastFamilies ParseFamilies(const std::optional<std::string>& list) {
  if (!list) return FeastFamilies{};  // the first-start defaults
  FeastFamilies f;
  // A new FeastFamilies carries the first-start defaults, so each family is switched off before
  // the listed ones are switched on.
  for (const FamilyOption& o : kFamilyOptions) f.*o.member = false;
  // "aucune" counts only as the whole value; in "JF,aucune" it is looked up as a family name like
  // any other.
  if (*list == "aucune") return f;
  std::size_t start = 0;
  // Takes one name per turn. For "JF,Catho" the comma is at 2, giving "JF", and start becomes 3;
  // no further comma is found, so the rest, "Catho", is the last name. Names are compared exactly,
  // without trimming spaces, and a repeated name changes nothing.
  while (true) {
    const auto comma = list->find(',', start);
    const std::string key = list->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    bool known = false;
    for (const FamilyOption& o : kFamilyOptions)
      if (key == o.key) f.*o.member = known = true;
    if (!known)
      throw UsageError("famille inconnue : « " + Quoted(key) + " » (JF, FetNat, Ani, Catho, Ortho, Juif, Islam, Ciel ou aucune)");
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return f;
}

// An XDG_DATA_HOME that is set but empty counts as unset. With only HOME=/home/u, the name
// "Ani.txt" gives "/home/u/.local/share/Orvalis/Orvalis/Ani.txt".
std::string DataFilePath(std::string_view name) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base = xdg && *xdg ? xdg : "";
  if (base.empty()) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    base = std::string(home) + "/.local/share";
  }
  return base + "/Orvalis/Orvalis/" + std::string(name);
}

std::string DefaultAnniversaryPath() { return DataFilePath(kAnniversaryFileName); }

// How strict the check is depends on where the path came from: a file named with --ani must be
// readable, while the default one may be absent. A file that is too large is refused in both
// cases.
std::string AnniversaryPathOf(const Args& args, const FeastFamilies& families) {
  const std::optional<std::string> given = args.Option("ani");
  const std::string path = given.value_or(DefaultAnniversaryPath());
  // A file given with --ani is checked even when the Ani family is off; the default file is not
  // opened then.
  if (path.empty() || (!given && !families.ani)) return path;
  // Read once here; the years that follow take the parsed file as it is.
  const LoadedAnniversaries loaded = LoadAnniversaries(path);
  switch (loaded.status) {
    case FileReadStatus::Read:
      break;
    case FileReadStatus::TooLarge:
      throw UsageError("fichier d'anniversaires trop gros (plus de 64 Mio) : " + Quoted(path));
    case FileReadStatus::Missing:
      if (given) throw UsageError("fichier d'anniversaires introuvable : " + Quoted(path));
      break;
    case FileReadStatus::NotRegular:
      if (given) throw UsageError("le fichier d'anniversaires n'est pas un fichier ordinaire : " + Quoted(path));
      break;
    case FileReadStatus::Unreadable:
      if (given) throw UsageError("fichier d'anniversaires illisible : " + Quoted(path));
      break;
  }
  return path;
}

std::vector<ListedAgenda> AgendasOf(const Args& args) {
  std::vector<ListedAgenda> agendas;
  // The second value is the agenda's position in the list, from 0: it is the size before the new
  // entry is added.
  for (const std::string& path : args.Values("agenda"))
    agendas.push_back({CheckedAgenda(ReadAgendaFile(path), path), static_cast<int>(agendas.size()), true});
  return agendas;
}

// Every status throws when there is no agenda, so the code after the switch can use the pointer.
// FileReadStatus::Read without an agenda means the file was read but its content was not accepted
// as iCalendar.
std::shared_ptr<const Agenda> CheckedAgenda(const AgendaRead& read, const std::string& path) {
  if (!read.agenda) {
    switch (read.status) {
      case FileReadStatus::Missing:
        throw UsageError("fichier d'agenda introuvable : " + Quoted(path));
      case FileReadStatus::NotRegular:
        throw UsageError("le fichier d'agenda n'est pas un fichier ordinaire : " + Quoted(path));
      case FileReadStatus::TooLarge:
        throw UsageError("fichier d'agenda trop gros (plus de 64 Mio) : " + Quoted(path));
      case FileReadStatus::Unreadable:
        throw UsageError("fichier d'agenda illisible : " + Quoted(path));
      case FileReadStatus::Read:
        throw UsageError("le fichier d'agenda n'est pas un fichier iCalendar : " + Quoted(path));
    }
  }
  // A count of zero prints nothing. The notice goes to Messages(), which keeps the command's own
  // output free of it.
  if (const int n = read.agenda->SkippedComponents())
    Messages() << "orvalis-cli: " << Quoted(path) << " : " << n
               << (n == 1 ? " composant illisible ignoré" : " composants illisibles ignorés") << '\n';
  return read.agenda;
}

namespace {

void Fetes(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {"familles", "ani", "agenda", "format", "lat", "lon", "fuseau"});
  args.ExpectAtMost(1);
  const YearRange years = ParseYears(args.Positional(0, "année"), kFirstCalendarYear, kLastCalendarYear);
  const FeastFamilies families = ParseFamilies(args.Option("familles"));
  const std::string format = args.Option("format").value_or("liste");
  // Checked before the anniversary and agenda files are opened, so a wrong format is reported
  // ahead of a wrong file.
  if (format != "liste" && format != "entrees" && format != "groupes")
    throw UsageError("format inconnu : " + Quoted(format) + " (liste, entrees ou groupes)");
  const std::string ani = AnniversaryPathOf(args, families);
  const std::vector<ListedAgenda> agendas = AgendasOf(args);
  // The sky's place is the sun display's: --lat and --lon, else its default.
  const SkyPlace sky = SkyPlaceOf(args, false);
  const std::string zone = ZoneOption(args);
  ForEachYear(years, out, [&](int y) {
    // The three formats are different lists of the same view; Field keeps each item on one output
    // line.
    const YearView v = ComputeYearView(y, 0, families, ani, sky, zone, agendas);
    if (format == "liste")
      for (const std::string& line : v.lines) out << Field(line) << '\n';
    else if (format == "entrees")
      for (const FeastRecord& e : v.entries) out << Field(EntryText(e)) << '\n';
    else
      for (const DayGroup& g : v.dayGroups) out << Field(GroupText(g)) << '\n';
  });
}

void Saisons(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {});
  args.ExpectAtMost(1);
  const YearRange years = ParseYears(args.Positional(0, "année"), kFirstCalendarYear, kLastCalendarYear);
  ForEachYear(years, out, [&](int y) {
    const Seasons s = ComputeSeasons(y);
    const std::pair<const char*, std::optional<DayNumber>> rows[] = {{"Equinoxe de printemps", s.spring},
                                                                     {"Solstice d'été", s.summer},
                                                                     {"Equinoxe d'automne", s.autumn},
                                                                     {"Solstice d'hiver", s.winter}};
    // The label, the day and the instant are matched by index, so `rows` must keep the order of
    // s.instants. Day and time are tested separately, and either one is printed as "-" when it has
    // no value.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
      const auto& [label, day] = rows[i];
      out << label << '\t' << (day ? FormatDay(*day, "d/m/yyyy", DayCalendar::Gregorian) : "-") << '\t'
          << (s.instants[i] ? MinuteOfDayText(ToLegalTime(kFrenchZone, *s.instants[i]).minuteOfDay) : "-") << '\n';
    }
  });
}

// These objects exist for their constructors, which add the commands to the table that
// RunCommandLine searches.
const RegisterCommand kFetes("fetes", Fetes);
const RegisterCommand kSaisons("saisons", Saisons);

}  // namespace
}  // namespace orv::cli
