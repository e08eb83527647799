#include "mainwindow/month_grid.h"

#include <cmath>
#include <cstdint>

#include "astro/moon_phases.h"
#include "astro/rise_set.h"
#include "astro/sky_year.h"
#include "astro/sun.h"
#include "core/easter_computus.h"
#include "core/french.h"
#include "core/julian_day.h"
#include "core/legal_time.h"
#include "core/numeric.h"
#include "core/text.h"
#include "location/coordinates.h"
#include "feasts/feast_text.h"
#include "saints/saints.h"

namespace orv {
namespace {

Tile* TileAt(MonthGrid& g, long long index) {
  if (index < 0 || index >= kTileCount) return nullptr;
  return &g.tiles[static_cast<std::size_t>(index)];
}

bool IsToday(const MonthGrid& g, CivilDate today) { return today.year == g.year && today.month == g.month; }

// The day of a Julian Day as its date text names it: the calendar of the
// time (Julian before the reform), the two-digit window below 100.
std::optional<DayNumber> DateOfJulianDay(JulianDate jd) {
  if (!std::isfinite(jd) || std::fabs(jd) > 1e9) return std::nullopt;
  const YearMonthDay c = CivilFromDay(DayOfInstant(jd));
  return DayOfDateText(c.day, c.month, static_cast<int>(c.year));
}

// The calendar day (Julian before the reform) of a phase's instant, the day
// its text shows; none (month 0) when the instant has no text.
YearMonthDay DayOfPhase(const PhaseInstant& p) {
  if (p.text.empty() || !std::isfinite(p.jd) || std::fabs(p.jd) > 1e9) return {};
  return CivilFromDay(DayOfInstant(p.jd));
}

std::optional<PhaseInstant> PhaseFromJulianDay(int phase, JulianDate jd) {
  const auto date = DateOfJulianDay(jd);
  if (!date) return std::nullopt;
  return MoonPhaseTime(phase, *date);
}

// The phase of the lunation that starts near `jd`, or of the one before when
// that lands in another month. `last` keeps the instant of the latest phase
// computed, as the moon routine always reported it.
std::optional<PhaseInstant> PhaseOfMonth(int phase, JulianDate jd, int month, std::optional<JulianDate>& last) {
  std::optional<PhaseInstant> p = PhaseFromJulianDay(phase, jd);
  if (p) last = p->jd;
  if (!p || DayOfPhase(*p).month != month)
    if (const auto before = PhaseFromJulianDay(phase, jd - 29)) p = before, last = before->jd;
  return p;
}

// The moon of every tile: its age pictures from the month's new moon, and
// the instants of the other three phases as tool tips.
void ShowMonthMoon(MonthGrid& g) {
  for (Tile& t : g.tiles) {
    t.moon.reset();
    t.tooltip.clear();
  }
  const JulianDate j0 = MidnightOf(DayFromCivil(g.year, g.month, 1)) - 1;  // 0 h on the day before the 1st
  const double t = (j0 - 2415020) / 36525;
  const double k0 = std::floor((g.year + g.month / 12.0 - 1900) * 12.3685);
  const double e0 = 2415020.75933 + 29.53058868 * k0 + 0.0001178 * t * t - 0.000000155 * t * t * t;

  std::optional<JulianDate> newMoon;
  const auto s = PhaseOfMonth(kNewMoon, e0, g.month, newMoon);
  g.newMoonLine = "La Nouvelle Lune a lieu le " + (s ? s->text : std::string()) + " (GMT)";
  if (g.year < 100 || !newMoon) return;

  const JulianDate n = *newMoon;
  double dN = std::floor(n - j0);  // the day of the month of the new moon
  if (dN < 0) dN += 30;
  if (dN > 30) dN -= 30;
  const long long t0 = g.offset + static_cast<long long>(dN) - 1;  // the tile before the new moon's
  auto wrap = [](int a) { return a > 30 ? a - 30 : a < 0 ? a + 30 : a; };
  int a = 0;
  for (long long i = t0; i <= 37; ++i, ++a) {
    a = wrap(a);
    if (Tile* tile = TileAt(g, i)) tile->moon = a;
  }
  a = 29;
  for (long long i = t0; i >= 0; --i, --a) {
    a = wrap(a);
    if (Tile* tile = TileAt(g, i)) tile->moon = a;
  }
  if (g.year < 1600) return;

  static const char* const kPrefix[] = {"", "Premier quartier: le ", "Pleine Lune: le ", "Dernier quartier: le "};
  for (int phase = kFirstQuarter; phase <= kLastQuarter; ++phase) {
    std::optional<JulianDate> unused;
    const auto p = PhaseOfMonth(phase, n, g.month, unused);
    if (!p || p->text.empty()) continue;
    if (Tile* tile = TileAt(g, g.offset + DayOfPhase(*p).day)) tile->tooltip = kPrefix[phase] + p->text + " (GMT).";
  }
}

void MarkToday(MonthGrid& g, CivilDate today, bool bold) {
  if (!IsToday(g, today)) return;
  if (Tile* t = TileAt(g, g.offset + today.day)) {
    t->colour = TileColour::Red;
    t->bold = bold;
    t->today = true;
  }
}

// The day tile `d` of the month stands for: the grid lays the month out from
// its first day, one tile a day, so October 1582 runs on from the 4th in the
// Julian count (the moon pictures and the week numbers count the same way).
DayNumber DayOfTile(const MonthGrid& g, int d) { return DayFromCivil(g.year, g.month, 1) + (d - 1); }

}  // namespace

int IsoWeekOfDay(DayNumber day) {
  const int fromMonday = (WeekdayOfDay(day) + 5) % 7;  // Monday 0 .. Sunday 6
  const DayNumber thursday = day + (3 - fromMonday);
  const std::int64_t year = GregorianFromDay(thursday).year;
  return static_cast<int>((thursday - DayFromGregorian(year, 1, 1)) / 7) + 1;
}

int MonthOffset(int year, int month) {
  const int offset = WeekdayOfDay(DayFromCivil(year, month, 1)) - 2;  // Sunday 1 .. Saturday 7
  return offset == -1 ? 6 : offset;
}

MonthGrid ShowMonth(int year, int month, const std::vector<DayGroup>& dayGroups, CivilDate today) {
  MonthGrid g;
  g.year = year;
  g.month = month;
  g.mode = GridMode::Normal;
  g.offset = MonthOffset(year, month);
  for (int i = 1; i < kTileCount; ++i) g.tiles[static_cast<std::size_t>(i)].visible = true;

  // Every day the calendar knows (proleptic Gregorian, years below 100 read
  // through the two-digit window) gets its number; the others hide their tile.
  const std::string& monthName = kMonthListNames[static_cast<std::size_t>((month + 11) % 12)];
  for (int d = 1; d <= 37; ++d) {
    Tile* t = TileAt(g, g.offset + d);
    if (!t) continue;
    if (DayOfDateText(d, month, year)) {
      t->caption = std::to_string(d);
      t->tag = std::to_string(d) + " " + monthName + " " + std::to_string(year);
      t->day = d;
    } else {
      t->visible = false;
    }
  }
  for (int i = 0; i < kColumns; ++i) g.headerOnSecondRow[static_cast<std::size_t>(i)] = i < g.offset;
  for (int i = 1; i <= g.offset; ++i) g.tiles[static_cast<std::size_t>(i)].visible = false;
  // Each row of seven tiles runs Monday to Sunday: its week is its Monday's.
  const DayNumber firstMonday = DayFromCivil(year, month, 1) - g.offset;
  for (int row = 0; row < 6; ++row) {
    bool shown = false;
    for (int i = row * kColumns + 1; i <= (row + 1) * kColumns && i < kTileCount; ++i)
      shown = shown || g.tiles[static_cast<std::size_t>(i)].visible;
    if (shown)
      g.weekNumbers[static_cast<std::size_t>(row)] = IsoWeekOfDay(firstMonday + 7 * row);
  }

  // The feasts replace the day number; a day with two groups shows the later.
  for (const DayGroup& group : dayGroups) {
    if (group.shown.month != month || group.shown.day < 1) continue;
    if (Tile* tile = TileAt(g, g.offset + group.shown.day)) {
      tile->caption = TileCaptionText(group);
      tile->parts = group.parts;
      tile->colour = TileColour::Yellow;
    }
  }
  g.calendarLabel = CalendarLabel(year, month - 1);
  MarkToday(g, today, true);
  ShowMonthMoon(g);
  return g;
}

MonthGrid ToggleSaints(const MonthGrid& grid, const std::vector<DayGroup>& dayGroups, CivilDate today) {
  if (grid.mode == GridMode::Saints) return ShowMonth(grid.year, grid.month, dayGroups, today);
  MonthGrid g = grid;
  g.mode = GridMode::Saints;
  for (int i = 1; i < kTileCount; ++i) {
    Tile& t = g.tiles[static_cast<std::size_t>(i)];
    t.bold = false;
    t.parts.clear();  // the agendas' colours are the normal display's
    const int d = i - g.offset;
    if (d > 0)
      if (const auto saint = SaintOfDay(d, g.month)) t.caption = std::to_string(d) + " " + std::string(*saint);
    t.colour = TileColour::Green;
  }
  MarkToday(g, today, true);
  return g;
}

MonthGrid ToggleSunTimes(const MonthGrid& grid, const std::vector<DayGroup>& dayGroups, CivilDate today,
                         const SunPlace& place) {
  if (grid.mode == GridMode::Sun) return ShowMonth(grid.year, grid.month, dayGroups, today);
  MonthGrid g = grid;
  g.mode = GridMode::Sun;
  for (Tile& t : g.tiles) t.sunPicture = true;
  for (int i = 1; i < kTileCount; ++i) {
    Tile& t = g.tiles[static_cast<std::size_t>(i)];
    t.bold = false;
    t.parts.clear();  // the agendas' colours are the normal display's
    const int d = i - g.offset;
    if (d >= 1) {
      const int offset = SunOffsetMinutes(place, DayOfTile(g, d));
      const std::string times = SunTimesTextAtOffset(d, g.month, place.longitudeWest, place.latitude, offset);
      if (!times.empty()) t.caption = "(" + std::to_string(d) + ")" + times;
    }
    t.colour = TileColour::Cyan;
  }
  MarkToday(g, today, false);
  return g;
}

int SunOffsetMinutes(const SunPlace& place, DayNumber day) {
  return place.clockOffset ? *place.clockOffset * 60 : NoonOffsetMinutes(place.zone, day);
}

MonthGrid ToggleMoonTimes(const MonthGrid& grid, const std::vector<DayGroup>& dayGroups, CivilDate today,
                          const SunPlace& place) {
  return ToggleMoonTimes(grid, dayGroups, today, place, place.zone);
}

MonthGrid ToggleMoonTimes(const MonthGrid& grid, const std::vector<DayGroup>& dayGroups, CivilDate today,
                          const SunPlace& place, std::string_view zone) {
  if (grid.mode == GridMode::Moon) return ShowMonth(grid.year, grid.month, dayGroups, today);
  MonthGrid g = grid;
  g.mode = GridMode::Moon;
  const GeoSite site{place.latitude, place.longitudeWest};
  for (int i = 1; i < kTileCount; ++i) {
    Tile& t = g.tiles[static_cast<std::size_t>(i)];
    t.bold = false;
    t.parts.clear();  // the agendas' colours are the normal display's
    t.colour = TileColour::Silver;
    const int d = i - g.offset;
    if (d < 1 || !t.visible) continue;
    const DayNumber day = DayOfTile(g, d);
    const JulianDate start = LegalMidnight(zone, day), end = LegalMidnight(zone, day + 1);
    auto text = [&](Crossing c, const char* label, const char* none) {
      const DayCrossing x = CrossingInDay(SkyBody::Moon, c, SunDepth::Horizon, site, start, end);
      if (x.ut) return std::string(label) + " " + LegalClockText(zone, *x.ut);
      if (x.missing == DayCrossing::Missing::OutOfRange) return std::string("Hors éphémérides");
      return std::string(none);
    };
    const std::string rise = text(Crossing::Rise, "Lever", "Pas de lever");
    if (rise == "Hors éphémérides")
      t.caption = "(" + std::to_string(d) + ")\r\n" + rise;
    else
      t.caption = "(" + std::to_string(d) + ")\r\n" + rise + "\r\n" + text(Crossing::Set, "Coucher", "Pas de coucher");
  }
  MarkToday(g, today, false);
  return g;
}

SunPlace SunPlaceFromSettings(const std::optional<std::string>& lat, const std::optional<std::string>& lon,
                              std::optional<int> clockOffset, std::string zone) {
  SunPlace p;
  // A missing latitude means no place was ever chosen: the defaults then. A
  // value beyond its limit, or one that is no single number, counts as missing.
  const StoredCoordinate latitude = ReadStoredCoordinate(lat, kLatitudeLimit);
  const StoredCoordinate longitude = ReadStoredCoordinate(lon, kLongitudeLimit);
  const bool unset = latitude.kind == StoredCoordinate::Kind::Missing;
  p.latitude = unset ? 49.0 : latitude.degrees;
  p.longitudeWest = unset || longitude.kind == StoredCoordinate::Kind::Missing ? -2.2 : longitude.degrees;
  p.clockOffset = clockOffset;
  p.zone = std::move(zone);
  return p;
}

}  // namespace orv
