// aujourdhui: today at a glance, one line per item, for a shell's start-up
// file. Each line comes from the routine that computes it for the windows.
#include <array>
#include <cstdlib>
#include <fstream>

#include "astro/moon_phases.h"
#include "astro/sun.h"
#include "cli.h"
#include "core/day_format.h"
#include "core/list_day.h"
#include "correspondence/correspondence.h"
#include "correspondence/hebrew_today.h"
#include "feasts/anniversaries.h"
#include "feasts/reminders.h"
#include "mainwindow/month_grid.h"
#include "mainwindow/year_view.h"
#include "saints/saints.h"

namespace orv::cli {
namespace {

// A row of the correspondence window without the " : " before the date.
std::string RowText(const CorrespondenceRowArray& rows, CalendarId id) {
  std::string_view s = rows[static_cast<std::size_t>(static_cast<int>(id) - 1)].text;
  while (!s.empty() && (s.front() == ' ' || s.front() == ':')) s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// The settings file of the desktop program (QSettings' INI form).
std::string SettingsPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/Orvalis/Orvalis.conf";
  const char* home = std::getenv("HOME");
  if (!home || !*home) return {};
  return std::string(home) + "/.config/Orvalis/Orvalis.conf";
}

// A stored value as the desktop program reads it: quotes and escapes off;
// a text with unquoted commas is a list, its items joined by ",", which is
// how a hand-typed "48283,3333" reads; "@Variant(...)" and the like count as
// missing.
std::optional<std::string> IniValue(std::string_view raw) {
  while (!raw.empty() && (raw.front() == ' ' || raw.front() == '\t')) raw.remove_prefix(1);
  while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t' || raw.back() == '\r')) raw.remove_suffix(1);
  if (!raw.empty() && raw.front() == '@') return std::nullopt;
  std::string v;
  bool quoted = false;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (c == '\\' && i + 1 < raw.size()) {
      v += raw[++i];
    } else if (c == ',' && !quoted) {
      // the separator of a list: the value is its items joined by ","
      while (!v.empty() && v.back() == ' ') v.pop_back();
      v += ',';
      while (i + 1 < raw.size() && raw[i + 1] == ' ') ++i;
    } else {
      v += c;
    }
  }
  return v;
}

}  // namespace

// Only the first kMaxBytes are looked at: a settings file is a few hundred
// bytes.
std::array<std::optional<std::string>, 2> StoredPlace() {
  constexpr std::size_t kMaxBytes = 1 << 20;
  std::array<std::optional<std::string>, 2> place;
  const std::string path = SettingsPath();
  if (path.empty()) return place;
  const FileRead file = ReadRegularFile(path, kMaxBytes);
  if (file.status != FileReadStatus::Read) return place;
  std::string_view rest = file.bytes;
  bool inCoord = false;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line.front() == '[') {
      inCoord = line == "[Coord]";
      continue;
    }
    if (!inCoord) continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view key = line.substr(0, eq);
    while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
    if (key == "Lat") place[0] = IniValue(line.substr(eq + 1));
    if (key == "Lon") place[1] = IniValue(line.substr(eq + 1));
  }
  return place;
}

namespace {

const char* const kPhaseNames[] = {"Nouvelle Lune", "Premier quartier", "Pleine Lune", "Dernier quartier"};

// "<age> jours, Pleine Lune le 24/12/2026 à 01:28:00 (GMT)": the age the
// month grid draws on the day's tile, and the first phase from the day's
// midnight on.
std::string MoonLine(CivilDate today, DayNumber day) {
  std::string line;
  const MonthGrid g = ShowMonth(today.year, today.month, {}, today);
  const std::size_t tile = static_cast<std::size_t>(g.offset + today.day);
  if (tile < g.tiles.size() && g.tiles[tile].moon)
    line = std::to_string(*g.tiles[tile].moon) + (*g.tiles[tile].moon > 1 ? " jours" : " jour");
  const JulianDate from = MidnightOf(day);
  std::optional<PhaseInstant> next;
  int nextPhase = 0;
  for (int phase = kNewMoon; phase <= kLastQuarter; ++phase)
    for (int k = 0; k <= 40; k += 10) {
      const auto p = MoonPhaseTime(phase, day + k);
      if (!p || p->jd < from) continue;
      if (!next || p->jd < next->jd) {
        next = p;
        nextPhase = phase;
      }
      break;
    }
  if (next) line += (line.empty() ? "" : ", ") + std::string(kPhaseNames[nextPhase]) + " le " + next->text + " (GMT)";
  return line;
}

void Aujourdhui(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {"jours", "familles", "rappel-familles", "ani", "agenda", "lat", "lon", "decalage", "fuseau", "aujourdhui"});
  args.ExpectAtMost(0);
  const CivilDate today = TodayOr(args);
  if (today.year < kFirstCalendarYear || today.year > kLastCalendarYear)
    throw UsageError("année hors limites : " + std::to_string(today.year) + " (de 100 à 4000)");
  const int days = args.Option("jours") ? ParseInt(*args.Option("jours"), 0, kMaxReminderDays, "jours")
                                         : kDefaultReminderDays;
  FeastFamilies families = ParseFamilies(args.Option("familles"));
  FeastFamilies reminded{false, false, false, false, false, false, false};
  if (const auto list = args.Option("rappel-familles")) reminded = ParseFamilies(list);

  // The anniversaries are always reminded: the file is read (and a given one
  // checked) whatever the list.
  FeastFamilies withAni = families;
  withAni.ani = true;
  const std::string ani = AnniversaryPathOf(args, withAni);
  const LoadedAnniversaries loaded = ani.empty() ? LoadedAnniversaries{} : LoadAnniversaries(ani);
  const bool aniFile = loaded.status == FileReadStatus::Read;
  // The default list takes the anniversaries in when there is a file.
  if (!args.Option("familles") && aniFile) families.ani = true;

  SunPlace place;
  const auto stored = StoredPlace();
  place = SunPlaceFromSettings(stored[0], stored[1]);
  ApplyPlaceOptions(args, place);

  const DayNumber day = DayFromGregorian(today.year, today.month, today.day);
  out << "Date\t" << WeekdayNameOfDay(day) << FormatDay(day, " d mmmm yyyy", DayCalendar::Gregorian) << '\n';
  out << "Semaine\t" << IsoWeekOfDay(day) << '\n';

  out << "Hébreu\t" << HebrewDayAndMonthOf(today).value_or("") << '\n';
  const CorrespondenceRowArray rows = CorrespondenceRows(day, CalendarId::kGregorien);
  out << "Musulman\t" << RowText(rows, CalendarId::kMusulmanModerne) << '\n';
  out << "Républicain\t" << RowText(rows, CalendarId::kRepublicain) << '\n';
  out << "'Pataphysique\t" << RowText(rows, CalendarId::kPataphysique) << '\n';

  if (const auto saint = SaintOfDay(today.day, today.month); saint && !saint->empty())
    out << "Saint\t" << Field(std::string(*saint)) << '\n';

  const SkyPlace sky{place.latitude, place.longitudeWest, {}};
  const YearView year = ComputeYearView(today.year, today.month - 1, families, ani, sky, ZoneOption(args), AgendasOf(args));
  // The list shows today by today's Gregorian numbers.
  const std::optional<ListDay> shownToday = ListDayOfNumbers({today.year, today.month, today.day});
  for (const FeastRecord& e : year.entries)
    if (shownToday && e.day == *shownToday) out << "Fête\t" << Field(ReminderText(e.label)) << '\n';

  out << "Lune\t" << MoonLine(today, day) << '\n';

  std::string sun = SunTimesTextAtOffset(today.day, today.month, place.longitudeWest, place.latitude,
                                         SunOffsetMinutes(place, day));
  if (const auto br = sun.find("\r\n"); br != std::string::npos) sun = sun.substr(br + 2);
  out << "Soleil\t" << sun << '\n';

  ReminderRequest request;
  request.today = today;
  request.firstDay = 1;
  request.days = days;
  request.feasts = reminded;
  request.anniversaries = aniFile ? loaded.items : nullptr;
  request.place = sky;
  for (const Reminder& r : ChooseReminders(request))
    out << "Rappel\t" << r.date.day << '/' << r.date.month << '/' << r.date.year << '\t' << WeekdayNameOfDay(r.day)
        << '\t' << Field(r.text) << '\t' << InDaysText(r.inDays) << '\n';
}

const RegisterCommand kAujourdhui("aujourdhui", Aujourdhui);

}  // namespace
}  // namespace orv::cli
