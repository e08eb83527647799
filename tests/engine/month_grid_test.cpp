/*
 * Builds months with ShowMonth and checks what their tiles carry: place, caption, colour, moon,
 * tooltip and week number. Day d sits on tile offset + d, where offset counts the empty columns
 * before the 1st in a week that starts on Monday. The saints and sun displays are toggled from a
 * grid already built, with the feast groups and today's date passed in again. Chosen months pin
 * exact values, while two sweeps over the years check rules that must hold throughout, the week
 * numbers against a separate reckoning with <chrono>. The last test turns to the feast lines of a
 * year and their lookup by month.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>

#include "mainwindow/month_grid.h"
#include "mainwindow/year_view.h"

namespace orv {
namespace {

// Passed as today where no tile should be marked as today's. The sweep over all years does meet
// January 1999, but it looks only at visibility and moons.
const CivilDate kSomeOtherDay{1999, 1, 1};

// Counting starts at 1, as tile 0 comes before the first day's earliest place. The numbers come
// out ascending, so front() and back() are the tiles of the first and last day.
std::vector<int> VisibleTiles(const MonthGrid& g) {
  std::vector<int> v;
  for (int i = 1; i < kTileCount; ++i)
    if (g.tiles[static_cast<std::size_t>(i)].visible) v.push_back(i);
  return v;
}

// The reference points into the grid passed in. With a temporary, as in T(ShowMonth(...), 14).tag,
// it is good only until the end of the full expression, so do not keep it. The index is not
// checked.
const Tile& T(const MonthGrid& g, int i) { return g.tiles[static_cast<std::size_t>(i)]; }

// Each row follows from its offset: the first tile is offset + 1 and the last is offset + the
// number of days, so December 2024 with offset 6 runs from 7 to 6 + 31 = 37.
TEST(MonthGrid, OffsetsAndVisibleDays) {
  struct Row { int year, month, offset, firstTile, lastTile; const char* label; } rows[] = {
      {2024, 7, 0, 1, 31, "Calendrier Grégorien"},   // 1 July 2024 is a Monday
      {2024, 12, 6, 7, 37, "Calendrier Grégorien"},  // a Sunday: the last row holds the 30th and 31st
      {2024, 2, 3, 4, 32, "Calendrier Grégorien"},   // 29 days
      {2023, 2, 2, 3, 30, "Calendrier Grégorien"},   // 28 days
      {1500, 2, 5, 6, 33, "Calendrier Julien"},      // 28 days, weekday of the Julian calendar
      {1582, 10, 0, 1, 31, "Calendrier Julien"},     // 31 consecutive tiles across the reform
      {1582, 11, 0, 1, 30, "Calendrier Grégorien"}};
  for (const auto& r : rows) {
    const MonthGrid g = ShowMonth(r.year, r.month, {}, kSomeOtherDay);
    EXPECT_EQ(g.offset, r.offset) << r.month << "/" << r.year;
    const auto v = VisibleTiles(g);
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v.front(), r.firstTile) << r.month << "/" << r.year;
    EXPECT_EQ(v.back(), r.lastTile) << r.month << "/" << r.year;
    // A count equal to the span from first to last means there is no hidden tile in between.
    EXPECT_EQ(static_cast<int>(v.size()), r.lastTile - r.firstTile + 1);
    EXPECT_EQ(T(g, r.firstTile).caption, "1");
    EXPECT_EQ(g.calendarLabel, r.label) << r.month << "/" << r.year;
  }
  // The tag holds the day, not the tile: in February 2024 the offset is 3, so tile 32 is the 29th.
  EXPECT_EQ(T(ShowMonth(2024, 7, {}, kSomeOtherDay), 14).tag, "14 Juillet 2024");
  EXPECT_EQ(T(ShowMonth(2024, 2, {}, kSomeOtherDay), 32).tag, "29 Fevrier 2024");
}

TEST(MonthGrid, HeaderNamesOfEmptyColumnsMoveDown) {
  const MonthGrid may = ShowMonth(2024, 5, {}, kSomeOtherDay);  // 1 May 2024 is a Wednesday
  // The offset is 2, so Monday and Tuesday have no day in the first row, and those two flags alone
  // are set.
  EXPECT_EQ(may.headerOnSecondRow, (std::array<bool, 7>{true, true, false, false, false, false, false}));
  const MonthGrid july = ShowMonth(2024, 7, {}, kSomeOtherDay);
  EXPECT_EQ(july.headerOnSecondRow, (std::array<bool, 7>{}));
}

TEST(MonthGrid, FeastsInYellowAndTodayInRed) {
  FeastFamilies jf;
  // The listed families are all cleared first, so that their defaults cannot add feasts to the
  // days checked below.
  for (const auto& o : kFamilyOptions) jf.*o.member = false;
  jf.jf = true;
  const YearView y = ComputeYearView(2024, 6, jf, "");
  const MonthGrid g = ShowMonth(2024, 7, y.dayGroups, CivilDate{2024, 7, 3});
  // A feast's label takes the place of the day number in the caption, so only days without a feast
  // still show their number.
  EXPECT_EQ(T(g, 14).caption, " Fête nationale");
  EXPECT_EQ(T(g, 14).colour, TileColour::Yellow);
  EXPECT_EQ(T(g, 13).caption, "13");
  EXPECT_EQ(T(g, 13).colour, TileColour::White);
  EXPECT_EQ(T(g, 3).colour, TileColour::Red);
  EXPECT_TRUE(T(g, 3).bold);
  // Today's tile alone is today's, in each display (it is ringed too).
  for (const MonthGrid& shown : {g, ToggleSaints(g, y.dayGroups, CivilDate{2024, 7, 3}),
                                 ToggleSunTimes(g, y.dayGroups, CivilDate{2024, 7, 3}, SunPlace{})})
    for (int i = 0; i < kTileCount; ++i) EXPECT_EQ(T(shown, i).today, i == 3) << i;
  // Today on a feast day: still today's tile, the feast in red.
  const MonthGrid feastDay = ShowMonth(2024, 7, y.dayGroups, CivilDate{2024, 7, 14});
  EXPECT_TRUE(T(feastDay, 14).today);
  EXPECT_EQ(T(feastDay, 14).caption, " Fête nationale");
  // Today in another month of the same year marks nothing.
  const MonthGrid june = ShowMonth(2024, 6, y.dayGroups, CivilDate{2024, 7, 3});
  // Red is the colour of today's tile, so a single red one here would mean that the day was
  // matched without its month.
  for (const Tile& t : june.tiles) {
    EXPECT_NE(t.colour, TileColour::Red);
    EXPECT_FALSE(t.today);
  }
}

TEST(MonthGrid, SaintsDisplayAndBack) {
  const CivilDate today{2024, 7, 1};  // tile 1 is today
  const MonthGrid normal = ShowMonth(2024, 7, {}, today);
  const MonthGrid saints = ToggleSaints(normal, {}, today);
  EXPECT_EQ(saints.mode, GridMode::Saints);
  EXPECT_EQ(T(saints, 14).caption, "14 Fête Nationale");
  EXPECT_EQ(T(saints, 14).colour, TileColour::Green);
  EXPECT_EQ(T(saints, 1).colour, TileColour::Red);
  EXPECT_TRUE(T(saints, 1).bold);
  EXPECT_EQ(T(saints, 20).moon, T(normal, 20).moon);  // the moon stays
  // The same function leads back: called on a grid already in saints mode, it restores the normal
  // captions.
  const MonthGrid back = ToggleSaints(saints, {}, today);
  EXPECT_EQ(back.mode, GridMode::Normal);
  EXPECT_EQ(T(back, 14).caption, "14");
  // February: tile of the 1st shows the first saint, hidden tiles stay hidden.
  const MonthGrid feb = ToggleSaints(ShowMonth(2023, 2, {}, kSomeOtherDay), {}, kSomeOtherDay);
  EXPECT_EQ(T(feb, 3).caption, "1 Ste Ella");
  EXPECT_EQ(VisibleTiles(feb).size(), 28u);
}

TEST(MonthGrid, SunDisplay) {
  const MonthGrid june = ShowMonth(2024, 6, {}, CivilDate{2024, 6, 21});
  const MonthGrid sun = ToggleSunTimes(june, {}, CivilDate{2024, 6, 21}, SunPlace{48.85, -2.35, 2});
  // 1 June 2024 is a Saturday, so the offset is 5 and the 21st is on tile 26.
  const int tile = june.offset + 21;
  EXPECT_EQ(T(sun, tile).caption, "(21)   Soleil   \r\n05:47 - 21:58");
  EXPECT_EQ(T(sun, tile).colour, TileColour::Red);
  // Today is red but not bold here, unlike in the normal and saints displays.
  EXPECT_FALSE(T(sun, tile).bold);
  EXPECT_EQ(T(sun, tile + 1).colour, TileColour::Cyan);
  EXPECT_TRUE(T(sun, tile).sunPicture);
  const MonthGrid polar = ToggleSunTimes(june, {}, kSomeOtherDay, SunPlace{70, 0, 2});
  // At latitude 70 the sun does not set on this day, so a sentence replaces the two times and the
  // line break.
  EXPECT_EQ(T(polar, tile).caption, "(21)Ne se couche pas");
  EXPECT_EQ(ToggleSunTimes(sun, {}, kSomeOtherDay, SunPlace{}).mode, GridMode::Normal);
}

TEST(MonthGrid, SunPlaceFromStoredSettings) {
  const SunPlace def = SunPlaceFromSettings(std::nullopt, std::nullopt, 1);
  EXPECT_EQ(def.latitude, 49);
  EXPECT_EQ(def.longitudeWest, -2.2);
  // Stored values are thousandths of a degree, west positive. The comparison is exact: 45764 /
  // 1000 rounds to the same double as 45.764, which a product with 0.001 need not do.
  const SunPlace lyon = SunPlaceFromSettings("45764", "-4835", 1);
  EXPECT_EQ(lyon.latitude, 45.764);
  EXPECT_EQ(lyon.longitudeWest, -4.835);
  // Unreadable text counts as 0 and does not fall back to the default of 49 used for a missing
  // value.
  EXPECT_EQ(SunPlaceFromSettings("abc", "x", 0).latitude, 0);
  EXPECT_EQ(SunPlaceFromSettings("", "12", 0).latitude, 49);
}

TEST(MonthMoon, January2024) {
  const MonthGrid g = ShowMonth(2024, 1, {}, kSomeOtherDay);
  EXPECT_EQ(g.newMoonLine, "La Nouvelle Lune a lieu le 11/01/2024 à 11:57:25 (GMT)");
  EXPECT_EQ(T(g, 10).moon, 29);
  EXPECT_EQ(T(g, 11).moon, 1);
  // Hidden tiles carry a moon too. The offset is 0, so tile 37 is 6 February, and counting from
  // age 1 on the 11th gives 37 - 11 + 1 = 27.
  EXPECT_EQ(T(g, 37).moon, 27);
  EXPECT_EQ(T(g, 1).moon, 20);
  EXPECT_EQ(T(g, 18).tooltip, "Premier quartier: le 18/01/2024 à 03:52:40 (GMT).");
  EXPECT_EQ(T(g, 25).tooltip, "Pleine Lune: le 25/01/2024 à 17:54:03 (GMT).");
  EXPECT_EQ(T(g, 4).tooltip, "Dernier quartier: le 04/01/2024 à 03:30:28 (GMT).");
  int tips = 0;
  for (const Tile& t : g.tiles) tips += !t.tooltip.empty();
  // Only the two quarters and the full moon have a tooltip; the new moon is told in newMoonLine.
  EXPECT_EQ(tips, 3);
}

TEST(MonthMoon, December1614AndEarlyYears) {
  const MonthGrid g = ShowMonth(1614, 12, {}, kSomeOtherDay);
  EXPECT_EQ(g.offset, 0);
  EXPECT_EQ(g.newMoonLine, "La Nouvelle Lune a lieu le 01/12/1614 à 08:52:44 (GMT)");
  // Tile 0 is the day before the 1st, here 30 November, the last day of the previous lunation.
  EXPECT_EQ(T(g, 0).moon, 29);
  EXPECT_EQ(T(g, 1).moon, 1);
  EXPECT_EQ(T(g, 30).moon, 30);
  // The lunation begun on the 1st fills 30 days, so a second one starts on the 31st. The line
  // above still names the first new moon.
  EXPECT_EQ(T(g, 31).moon, 1);

  const MonthGrid early = ShowMonth(1500, 3, {}, kSomeOtherDay);
  int pictures = 0, tips = 0;
  // The comma operator runs both sums for each tile; has_value() adds 1 or 0.
  for (const Tile& t : early.tiles) pictures += t.moon.has_value(), tips += !t.tooltip.empty();
  EXPECT_EQ(pictures, kTileCount);
  EXPECT_EQ(tips, 0);

  const MonthGrid antique = ShowMonth(50, 3, {}, kSomeOtherDay);
  // rfind with position 0 tests whether the text starts with these words. The line is still
  // written for year 50, though the tiles have neither moon nor tooltip.
  EXPECT_EQ(antique.newMoonLine.rfind("La Nouvelle Lune a lieu le ", 0), 0u);
  for (const Tile& t : antique.tiles) {
    EXPECT_FALSE(t.moon);
    EXPECT_TRUE(t.tooltip.empty());
  }
}

TEST(MonthMoon, EveryMonthOfEveryYearDrawsSafely) {
  for (int y = 0; y <= 4000; ++y)
    for (int m = 1; m <= 12; ++m) {
      const MonthGrid g = ShowMonth(y, m, {}, kSomeOtherDay);
      const auto v = VisibleTiles(g);
      ASSERT_GE(v.size(), 28u) << m << "/" << y;
      ASSERT_LE(v.size(), 31u) << m << "/" << y;
      if (y >= 100) {
        // Every visible day carries a moon, and the ages run on by one a day;
        // the dark pictures 29, 30 and 0 all stand for the new moon.
        for (std::size_t k = 1; k < v.size(); ++k) {
          const auto a = T(g, v[k - 1]).moon, b = T(g, v[k]).moon;
          // This must come before the dereferences below, since an empty optional has no value to
          // read.
          ASSERT_TRUE(a && b) << m << "/" << y;
          // Besides the plain step of one, an age may go from 29 or 30 to 1, or from 29 to 0. The
          // steps 29 to 30 and 0 to 1 are already covered by the plain one.
          const bool next = *b == *a + 1 || (*b == 1 && (*a == 29 || *a == 30)) || (*a == 29 && *b == 0);
          ASSERT_TRUE(next)
              << m << "/" << y << " tile " << v[k];
        }
      }
    }
}

}  // namespace
}  // namespace orv

namespace {

// The ISO week of a day reckoned with <chrono> alone: the week of its Thursday.
int ChronoIsoWeek(std::chrono::sys_days d) {
  using namespace std::chrono;
  // iso_encoding() runs from 1 for Monday to 7 for Sunday, so this goes back to Monday and on to
  // Thursday. Friday 1 January 2021 gives 31 December 2020, which is 365 days after 1 January
  // 2020: 365 / 7 + 1 = 53.
  const sys_days thursday = d - days{weekday{d}.iso_encoding() - 1} + days{3};
  const sys_days firstOfYear{year_month_day{thursday}.year() / January / 1};
  return static_cast<int>((thursday - firstOfYear).count() / 7) + 1;
}

}  // namespace

TEST(MonthGrid, WeekNumbersOfTheTrickyMonths) {
  struct Case {
    int year, month;
    // One number per row from the top, with 0 for a row that shows no day.
    std::array<int, 6> weeks;
  };
  const Case cases[] = {
      {2021, 1, {53, 1, 2, 3, 4, 0}},    // the 1st a Friday: the first row is last year's
      {2026, 1, {1, 2, 3, 4, 5, 0}},     // the 1st a Thursday: week 1 starts in December
      {2027, 1, {53, 1, 2, 3, 4, 0}},
      {2020, 12, {49, 50, 51, 52, 53, 0}},
      {2026, 12, {49, 50, 51, 52, 53, 0}},
      {2026, 3, {9, 10, 11, 12, 13, 14}},  // six rows
      {2024, 12, {48, 49, 50, 51, 52, 1}},  // the last row is next year's week 1
  };
  for (const Case& c : cases) {
    const orv::MonthGrid g = orv::ShowMonth(c.year, c.month, {}, {2000, 1, 1});
    EXPECT_EQ(g.weekNumbers, c.weeks) << c.year << "-" << c.month;
  }
}

TEST(MonthGrid, WeekNumbersMatchChronoFrom1583To4000) {
  using namespace std::chrono;
  // <chrono> reckons in the Gregorian calendar for all dates, so the comparison starts with the
  // first year that is Gregorian throughout.
  for (int y = 1583; y <= 4000; ++y) {
    for (int m = 1; m <= 12; ++m) {
      const orv::MonthGrid g = orv::ShowMonth(y, m, {}, {2000, 1, 1});
      const sys_days first{year{y} / month{static_cast<unsigned>(m)} / 1};
      // The Monday of the first row, which may lie in the month or year before.
      const sys_days monday = first - days{weekday{first}.iso_encoding() - 1};
      for (int row = 0; row < 6; ++row) {
        // Row r holds tiles 7r + 1 to 7r + 7. The last row is shorter, and min keeps the end of
        // the range inside the array.
        const bool shown = std::any_of(g.tiles.begin() + row * 7 + 1,
                                       g.tiles.begin() + std::min(row * 7 + 8, orv::kTileCount),
                                       [](const orv::Tile& t) { return t.visible; });
        const int expected = shown ? ChronoIsoWeek(monday + days{7 * row}) : 0;
        ASSERT_EQ(g.weekNumbers[static_cast<std::size_t>(row)], expected) << y << "-" << m << " row " << row;
      }
    }
  }
}

TEST(MonthGrid, EachDayTileKnowsItsDay) {
  const orv::MonthGrid g = orv::ShowMonth(2024, 7, {}, {2000, 1, 1});  // the 1st a Monday
  EXPECT_EQ(g.tiles[1].day, 1);
  EXPECT_EQ(g.tiles[31].day, 31);
  // July has 31 days and offset 0, so tile 32 holds no day and reports 0.
  EXPECT_EQ(g.tiles[32].day, 0);
}

TEST(YearViewLines, MonthOfEachLineAndFirstLineOfAMonth) {
  orv::FeastFamilies french{};
  french.jf = true;
  const orv::YearView v = orv::ComputeYearView(2024, 0, french, "");
  ASSERT_FALSE(v.lines.empty());
  // The lines run through the year in order, each line of its month.
  int previous = 1;
  // previous starts at 1, so a line given month 0, the answer for an index out of range, would
  // fail as well.
  for (int i = 0; i < static_cast<int>(v.lines.size()); ++i) {
    const int m = orv::MonthOfFeastLine(v, i);
    EXPECT_GE(m, previous);
    previous = m;
  }
  const int july = orv::FirstFeastLineOfMonth(v, 7);
  EXPECT_EQ(orv::MonthOfFeastLine(v, july), 7);
  // The line just before belongs to an earlier month, which proves that july is the first of its
  // month and not merely one of its lines.
  EXPECT_LT(orv::MonthOfFeastLine(v, july - 1), 7);
  EXPECT_NE(v.lines[static_cast<std::size_t>(july)].find("Juillet"), std::string::npos) << v.lines[july];
  EXPECT_EQ(orv::MonthOfFeastLine(v, -1), 0);
  EXPECT_EQ(orv::MonthOfFeastLine(v, static_cast<int>(v.lines.size())), 0);
  // A month without any line gives -1, which MonthOfFeastLine in turn answers with 0.
  EXPECT_EQ(orv::FirstFeastLineOfMonth(orv::YearView{}, 3), -1);
}
