#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "core/easter_computus.h"
#include "easter/easter_distribution.h"

namespace orv {
namespace {

// The anonymous Gregorian algorithm written out plainly, year by year, as a
// reference for the century-split one: day of March of Easter.
int PlainGregorianMarchDay(long long y) {
  const long long a = y % 19, b = y / 100, c = y % 100;
  const long long d = b / 4, e = b % 4;
  const long long f = (b + 8) / 25, g = (b - f + 1) / 3;
  const long long h = (19 * a + b - d - g + 15) % 30;
  const long long i = c / 4, k = c % 4;
  const long long l = (32 + 2 * e + 2 * i - h - k) % 7;
  const long long m = (a + 11 * h + 22 * l) / 451;
  const long long x = h + l - 7 * m + 114;
  return static_cast<int>((x % 31) + 1 + 31 * (x / 31 - 3));
}

std::int64_t CountOf(const EasterDayCounts& c, int marchDay) {
  return c[static_cast<std::size_t>(marchDay - kFirstEasterDay)];
}

TEST(IntegerComputus, KnownEasters) {
  // Days of March: 22 is 22 March, 32 is 1 April, 56 is 25 April.
  // 0: not checked.
  struct Row { long long year; int gregorian; int julian; } rows[] = {
      {1818, 22, 0},   // the earliest Gregorian Easter, 22 March
      {1943, 56, 0},   // the latest, 25 April
      {2021, 35, 50},  // 4 April; the Orthodox 19 April (Julian) = 2 May
      {2023, 40, 34},  // 9 April; the Orthodox 3 April (Julian) = 16 April
      {2024, 31, 53},  // 31 March; 22 April (Julian) = 5 May
      {2025, 51, 38},  // both on 20 April = 7 April (Julian)
      {2038, 56, 0},
      {2285, 22, 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(GregorianEasterMarchDay(r.year), r.gregorian) << r.year;
    if (r.julian != 0) {
      EXPECT_EQ(JulianEasterMarchDay(r.year), r.julian) << r.year;
    }
  }
}

// The year's routine and the century's table, each against the plain algorithm.
void ExpectPlainEasters(long long from, long long to) {
  for (long long y = from; y < to; ++y) {
    ASSERT_EQ(GregorianEasterMarchDay(y), PlainGregorianMarchDay(y)) << y;
    ASSERT_EQ(GregorianCentury(y / 100).MarchDay(static_cast<int>(y % 19), static_cast<int>(y % 100)),
              PlainGregorianMarchDay(y))
        << y;
  }
}

TEST(IntegerComputus, CenturySplitMatchesThePlainAlgorithm) {
  // Every year of the first 40,000 and of stretches far out, through every
  // kind of century (leap and not, the lunar correction's steps).
  ExpectPlainEasters(0, 40000);
  ExpectPlainEasters(5699000, 5702000);
  ExpectPlainEasters(15699000, 15700002);
}

TEST(EasterCycleCount, JulianCycleFrom2026) {
  EasterCycleCount count(EasterCycle::Julian, 2026);
  count.RunToEnd();
  ASSERT_TRUE(count.finished());
  const EasterDayCounts& c = count.counts();
  const std::map<int, std::int64_t> rare = {{22, 4}, {56, 4}, {23, 8}, {24, 8}, {54, 8},
                                            {55, 8}, {25, 12}, {52, 12}, {53, 12}};
  for (int d = kFirstEasterDay; d <= kLastEasterDay; ++d) {
    if (rare.count(d))
      EXPECT_EQ(CountOf(c, d), rare.at(d)) << d;
    else
      EXPECT_TRUE(CountOf(c, d) == 16 || CountOf(c, d) == 20) << d << ": " << CountOf(c, d);
  }
  EXPECT_EQ(std::accumulate(c.begin(), c.end(), std::int64_t{0}), 532);
  const DistributionChart chart = ChartOf(count);
  EXPECT_EQ(chart.percentText, "100 %");
  EXPECT_EQ(chart.bars.front().height, 4 * 300);
  EXPECT_EQ(chart.bars.front().countText, "4");
}

TEST(EasterCycleCount, GregorianCycleFrom2026) {
  EasterCycleCount count(EasterCycle::Gregorian, 2026);
  count.RunToEnd();
  const EasterDayCounts& c = count.counts();
  EXPECT_EQ(CountOf(c, 22), 27550);
  EXPECT_EQ(CountOf(c, 31 + 19), 220400);
  EXPECT_EQ(CountOf(c, 56), 42000);
  EXPECT_EQ(*std::max_element(c.begin(), c.end()), 220400);
  EXPECT_EQ(std::accumulate(c.begin(), c.end(), std::int64_t{0}), 5700000);
  const DistributionChart chart = ChartOf(count);
  EXPECT_EQ(chart.percentText, "100 %");
  EXPECT_EQ(chart.bars[static_cast<std::size_t>(50 - kFirstEasterDay)].height, 6612);
  EXPECT_EQ(chart.yearText, "5702026");
}

TEST(EasterCycleCount, SameDistributionForEveryStartAndEveryStepSize) {
  for (const EasterCycle cycle : {EasterCycle::Julian, EasterCycle::Gregorian}) {
    EasterCycleCount reference(cycle, 2026);
    reference.RunToEnd();
    // Odd step sizes put the step ends anywhere in a century.
    struct Run { std::int64_t start; std::int64_t step; } runs[] = {
        {325, 7}, {1583, 99}, {9999999, 12345}, {2026, 50000}, {700, 3000000}};
    for (const Run& r : runs) {
      if ((cycle == EasterCycle::Julian) != (r.step < 100)) continue;
      EasterCycleCount count(cycle, r.start);
      while (!count.Advance(r.step)) {
      }
      EXPECT_EQ(count.yearsCounted(), CycleYears(cycle));
      EXPECT_EQ(count.counts(), reference.counts()) << r.start << " by " << r.step;
      EXPECT_EQ(count.lastYear(), r.start + CycleYears(cycle));
    }
  }
}

TEST(EasterCycleCount, PartialCountIsTheYearsCountedSoFar) {
  EasterCycleCount count(EasterCycle::Gregorian, 2026);
  EXPECT_FALSE(count.Advance(ChartStepYears(EasterCycle::Gregorian)));
  // Years 2027 .. 52026, counted one by one with the plain algorithm.
  EasterDayCounts expected{};
  for (long long y = 2027; y <= 52026; ++y) ++expected[static_cast<std::size_t>(PlainGregorianMarchDay(y) - 22)];
  EXPECT_EQ(count.counts(), expected);
  const DistributionChart chart = ChartOf(count);
  EXPECT_EQ(chart.percentText, "0 %");
  EXPECT_EQ(chart.yearText, "52026");
  EXPECT_NEAR(chart.progress, 50000.0 / 5700000.0, 1e-12);
  EXPECT_EQ(chart.bars.front().countText, std::to_string(CountOf(count.counts(), 22)));
  // A long run, whose whole centuries are counted by their kind, against the
  // plain algorithm year by year.
  EXPECT_FALSE(count.Advance(1234567));
  for (long long y = 52027; y <= 52026 + 1234567; ++y) ++expected[static_cast<std::size_t>(PlainGregorianMarchDay(y) - 22)];
  EXPECT_EQ(count.counts(), expected);
  // Advancing past the end stops at the end.
  EXPECT_TRUE(count.Advance(10000000));
  EXPECT_EQ(count.yearsCounted(), 5700000);
}

TEST(EasterDistribution, StartYearRefusals) {
  EXPECT_EQ(StartYearRefusal(324), "Avant le concile de Nicée, Pâques est une inconnue...");
  EXPECT_EQ(StartYearRefusal(-5), "Avant le concile de Nicée, Pâques est une inconnue...");
  EXPECT_EQ(StartYearRefusal(10000000), "Valeur de départ trop élevée");
  EXPECT_EQ(StartYearRefusal(325), std::nullopt);
  EXPECT_EQ(StartYearRefusal(9999999), std::nullopt);
}

TEST(EasterDistribution, IdleChartLayout) {
  const DistributionChart chart = IdleChart();
  EXPECT_EQ(chart.title, "Sélectionnez le cycle qui vous interesse (Julien ou Grégorien)");
  ASSERT_EQ(chart.bars.size(), 35u);
  EXPECT_EQ(chart.bars[0].left, 290);
  EXPECT_EQ(chart.bars[34].left, 13550);
  std::vector<std::string> dates;
  for (const auto& bar : chart.bars) {
    EXPECT_EQ(bar.height, 0);
    EXPECT_EQ(bar.countText, "");
    if (!bar.dateText.empty()) dates.push_back(bar.dateText);
  }
  ASSERT_EQ(dates.size(), 18u);  // every other day, 22 March to 25 April
  EXPECT_EQ(dates.front(), "22/03");
  EXPECT_EQ(dates[4], "30/03");
  EXPECT_EQ(dates[5], "01/04");
  EXPECT_EQ(dates.back(), "25/04");
  EXPECT_EQ(CycleTitle(EasterCycle::Gregorian),
            "Distribution des jours de pâques lors d'un cycle complet du calendrier Grégorien ( 5 700 000 ans).");
}

}  // namespace
}  // namespace orv
