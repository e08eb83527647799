// "L'année": the marks of the twelve small months against the year list, the
// layout of the weeks (the reform of 1582 included), today, the public
// holidays, and the moves of the cursor at the ends of the range.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "mainwindow/year_view.h"
#include "year_at_glance/year_at_glance.h"

namespace orv {
namespace {

YearAtGlance Glance(int year, const YearView& view, std::optional<CivilDate> today = std::nullopt) {
  return BuildYearAtGlance({year, &view.entries, view.easter.paques, today});
}

// Every day of the year is marked exactly when the year list has a line on
// it, for the list's default families and for all of them.
TEST(YearAtGlance, MarksAreTheDaysOfTheYearList) {
  FeastFamilies all;
  for (const FamilyOption& o : kFamilyOptions) all.*o.member = true;
  all.ciel = false;
  for (const int year : {2027, 2024, 1582, 1000, 4000})
    for (const FeastFamilies& families : {FeastFamilies{}, all}) {
      const YearView view = ComputeYearView(year, 0, families, "");
      std::set<std::pair<int, int>> listed;
      for (const DayGroup& g : view.dayGroups) listed.insert({g.shown.month, g.shown.day});
      const YearAtGlance glance = Glance(year, view);
      std::set<std::pair<int, int>> marked;
      int days = 0;
      for (const GlanceMonth& m : glance.months)
        for (const GlanceWeek& w : m.weeks)
          for (const GlanceDay& d : w.days) {
            if (d.dayOfMonth == 0) continue;
            ++days;
            if (d.feast) marked.insert({m.month, d.dayOfMonth});
            EXPECT_EQ(d.feast, !d.feasts.empty());
          }
      // A listed day the calendar of the year lacks (none but by accident) is
      // no cell: compare the days that are cells.
      std::set<std::pair<int, int>> listedCells;
      for (const auto& md : listed)
        if (CellOfDate(glance, {year, md.first, md.second})) listedCells.insert(md);
      EXPECT_EQ(marked, listedCells) << year;
      EXPECT_EQ(glance.feastDays, static_cast<int>(marked.size()));
      EXPECT_EQ(days, year == 1582 ? 355 : (year % 4 == 0 && (year < 1582 || year % 100 != 0 || year % 400 == 0)) ? 366 : 365)
          << year;
    }
}

TEST(YearAtGlance, WeeksHolidaysAndToday) {
  const YearView view = ComputeYearView(2027, 0, FeastFamilies{}, "");
  const YearAtGlance g = Glance(2027, view, CivilDate{2027, 1, 3});
  EXPECT_EQ(g.title, "L'année 2027");
  const GlanceMonth& jan = g.months[0];
  EXPECT_EQ(jan.title, "Janvier");
  // 1 January 2027 is a Friday of the ISO week 53 of 2026.
  EXPECT_EQ(jan.weeks[0].days[4].dayOfMonth, 1);
  EXPECT_EQ(jan.weeks[0].isoWeek, 53);
  EXPECT_EQ(jan.weeks[1].isoWeek, 1);
  EXPECT_EQ(jan.weeks.size(), 5u);
  int rings = 0;
  for (const GlanceMonth& m : g.months)
    for (const GlanceWeek& w : m.weeks)
      for (const GlanceDay& d : w.days) rings += d.today;
  EXPECT_EQ(rings, 1);
  EXPECT_TRUE(jan.weeks[0].days[6].today);  // Sunday 3
  EXPECT_TRUE(jan.weeks[0].days[6].shaded);
  EXPECT_FALSE(jan.weeks[0].days[6].holiday);
  const struct {
    int month, day;
    bool holiday;
  } rows[] = {{1, 1, true}, {3, 29, true}, {5, 6, true}, {5, 17, true}, {7, 14, true}, {11, 11, true},
              {12, 25, true}, {3, 28, false}, {12, 24, false}};
  for (const auto& r : rows) {
    const auto cell = CellOfDate(g, {2027, r.month, r.day});
    ASSERT_TRUE(cell) << r.month << "/" << r.day;
    const GlanceDay& d = g.months[cell->month].weeks[cell->week].days[cell->column];
    EXPECT_EQ(d.holiday, r.holiday) << r.month << "/" << r.day;
    if (r.holiday) EXPECT_TRUE(d.shaded);
  }
  const auto quatorze = CellOfDate(g, {2027, 7, 14});
  const std::string& tip = g.months[6].weeks[quatorze->week].days[quatorze->column].toolTip;
  EXPECT_EQ(tip.rfind("Mercredi 14 juillet 2027 (jour férié)\n", 0), 0u) << tip;
  EXPECT_NE(tip.find("\nFête nationale"), std::string::npos) << tip;
  // Today in another year rings nothing.
  const YearAtGlance other = Glance(2027, view, CivilDate{2026, 1, 3});
  for (const GlanceMonth& m : other.months)
    for (const GlanceWeek& w : m.weeks)
      for (const GlanceDay& d : w.days) EXPECT_FALSE(d.today);
}

TEST(YearAtGlance, TheReformOf1582AndTheEndsOfTheRange) {
  const YearView view = ComputeYearView(1582, 9, FeastFamilies{}, "");
  const YearAtGlance g = Glance(1582, view);
  const GlanceMonth& oct = g.months[9];
  ASSERT_EQ(oct.weeks.size(), 3u);
  EXPECT_EQ(oct.weeks[0].days[3].dayOfMonth, 4);   // Thursday 4 ...
  EXPECT_EQ(oct.weeks[0].days[4].dayOfMonth, 15);  // ... then Friday 15, in one row
  EXPECT_FALSE(CellOfDate(g, {1582, 10, 10}));
  EXPECT_EQ(oct.weeks[0].days[3].dateText, "Jeudi 4 octobre 1582");
  for (const int year : {0, 4000}) {
    const YearView v = ComputeYearView(year, 0, FeastFamilies{}, "");
    const YearAtGlance y = Glance(year, v);
    for (const GlanceMonth& m : y.months) EXPECT_GE(m.weeks.size(), 4u) << year;
  }
  EXPECT_EQ(BuildYearAtGlance({-5, nullptr, std::nullopt, std::nullopt}).year, 0);
  EXPECT_EQ(BuildYearAtGlance({99999, nullptr, std::nullopt, std::nullopt}).year, 4000);
}

TEST(YearAtGlance, CursorMoves) {
  const struct {
    CivilDate from;
    int days, years;
    CivilDate to;
  } rows[] = {
      {{2026, 12, 31}, 1, 0, {2027, 1, 1}},
      {{2027, 1, 1}, -1, 0, {2026, 12, 31}},
      {{1582, 10, 4}, 1, 0, {1582, 10, 15}},
      {{1582, 10, 15}, -7, 0, {1582, 9, 28}},
      {{0, 1, 1}, -1, 0, {0, 1, 1}},
      {{4000, 12, 31}, 7, 0, {4000, 12, 31}},
      {{4000, 12, 28}, 7, 0, {4000, 12, 31}},
      {{2024, 2, 29}, 0, 1, {2025, 2, 28}},
      {{1583, 10, 10}, 0, -1, {1582, 10, 4}},
      {{4000, 6, 15}, 0, 1, {4000, 6, 15}},
      {{0, 6, 15}, 0, -1, {0, 6, 15}},
      {{2027, 3, 31}, 0, -2000000000, {0, 3, 31}},
      {{2027, 3, 31}, 0, 2000000000, {4000, 3, 31}},
  };
  for (const auto& r : rows) {
    const CivilDate got = r.years ? GlanceMoveYears(r.from, r.years) : GlanceMoveDays(r.from, r.days);
    EXPECT_EQ(got, r.to) << r.from.day << "/" << r.from.month << "/" << r.from.year << " " << r.days << " " << r.years;
  }
}

}  // namespace
}  // namespace orv
