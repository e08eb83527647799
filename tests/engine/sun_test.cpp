#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <string>

#include <swephexp.h>

#include "astro/sun.h"
#include "core/legal_time.h"
#include "core/civil_date.h"
#include "date_serial_reference.h"
#include "core/julian_day.h"
#include "astro/moon_phases.h"

namespace orv {
namespace {

std::optional<DayNumber> Day(int y, int m, int d) { return DayFromGregorian(y, m, d); }

TEST(Sun, PiAndDegrees) {
  EXPECT_EQ(kPi, 4 * std::atan(1.0));
  EXPECT_EQ(DegToRad(180), kPi);
  EXPECT_DOUBLE_EQ(DegToRad(90), kPi / 2);
  EXPECT_DOUBLE_EQ(DegToRad(-45), -kPi / 4);
}

// The Sun's longitude at instants the almanacs give: the equinoxes and
// solstices of 2024 (universal time) and Meeus's example of 13 October 1992
// (199.90895°). The theory is good to about 0.01°.
TEST(Sun, ApparentLongitudeAtKnownInstants) {
  struct Row {
    int y, m, d, hour, minute;
    double longitude;
  } rows[] = {
      {2024, 3, 20, 3, 6, 0},     {2024, 6, 20, 20, 51, 90}, {2024, 9, 22, 12, 44, 180},
      {2024, 12, 21, 9, 21, 270}, {1992, 10, 13, 0, 0, 199.90895},
  };
  for (const auto& r : rows) {
    const double lambda = SunApparentLongitude(JulianDay(r.y, r.m, r.d + (r.hour + r.minute / 60.0) / 24));
    const double diff = std::remainder(lambda - r.longitude, 360.0);
    EXPECT_NEAR(diff, 0, 0.015) << r.d << "/" << r.m << "/" << r.y << ": " << lambda;
  }
}

// The seasons' days and their instants on the clocks of France, to the
// minute: the almanacs' figures, a season between 23:00 and midnight (still
// that day) and one just after midnight (the next), and 1582, whose days up
// to the reform are Julian.
TEST(Seasons, KnownYears) {
  struct Row {
    int year;
    std::optional<DayNumber> days[4];
    const char* times[4];
  } rows[] = {
      {2019, {Day(2019, 3, 20), Day(2019, 6, 21), Day(2019, 9, 23), Day(2019, 12, 22)},
       {"22:58", "17:54", "09:50", "05:19"}},
      {2024, {Day(2024, 3, 20), Day(2024, 6, 20), Day(2024, 9, 22), Day(2024, 12, 21)},
       {"04:06", "22:51", "14:43", "10:20"}},
      {2000, {Day(2000, 3, 20), Day(2000, 6, 21), Day(2000, 9, 22), Day(2000, 12, 21)},
       {"08:35", "03:47", "19:27", "14:37"}},
      {2020, {Day(2020, 3, 20), Day(2020, 6, 20), Day(2020, 9, 22), Day(2020, 12, 21)},
       {"04:49", "23:43", "15:30", "11:02"}},
      {2011, {Day(2011, 3, 21), Day(2011, 6, 21), Day(2011, 9, 23), Day(2011, 12, 22)},
       {"00:20", "19:16", "11:04", "06:30"}},
      {1582, {Day(1582, 3, 11), Day(1582, 6, 12), Day(1582, 9, 13), Day(1582, 12, 22)},
       {"00:04", "01:39", "12:47", "02:02"}},
  };
  for (const auto& r : rows) {
    const Seasons s = ComputeSeasons(r.year);
    const std::optional<DayNumber> days[] = {s.spring, s.summer, s.autumn, s.winter};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(days[i], r.days[i]) << r.year << " season " << i;
      ASSERT_TRUE(s.instants[i]) << r.year;
      EXPECT_EQ(MinuteOfDayText(ToLegalTime(kFrenchZone, *s.instants[i]).minuteOfDay), r.times[i])
          << r.year << " season " << i;
    }
  }
}

// The instants against those the almanacs publish in universal time (the
// Bureau des longitudes, the Naval Observatory), to the minute they give.
TEST(Seasons, InstantsInUniversalTime) {
  struct Row {
    int year, season, month, day, hour, minute;
  } rows[] = {
      {2019, 0, 3, 20, 21, 58}, {2000, 0, 3, 20, 7, 35}, {2000, 2, 9, 22, 17, 27}, {2000, 3, 12, 21, 13, 37},
      {2024, 0, 3, 20, 3, 6},   {2024, 1, 6, 20, 20, 51}, {2024, 2, 9, 22, 12, 44}, {2024, 3, 12, 21, 9, 20},
      {2000, 1, 6, 21, 1, 48},
  };
  for (const auto& r : rows) {
    const auto ut = ComputeSeasons(r.year).instants[static_cast<std::size_t>(r.season)];
    ASSERT_TRUE(ut) << r.year;
    const double published = JulianDay(r.year, r.month, r.day + (r.hour + r.minute / 60.0) / 24);
    EXPECT_NEAR((*ut - published) * 1440, 0, 1.5) << r.year << " season " << r.season;
  }
}

// The search lands on the ephemeris' own crossing of each longitude, which
// it finds by a slower search of its own.
TEST(Seasons, InstantsAreTheEphemerisCrossings) {
  for (int year = 1; year <= 2999; year += 37) {
    const Seasons s = ComputeSeasons(year);
    JulianDate from = MidnightOf(DayFromCivil(year, 3, 1));
    for (int i = 0; i < 4; ++i) {
      char error[AS_MAXCH] = "";
      const double crossing = swe_solcross_ut(90.0 * i, from, SEFLG_MOSEPH, error);
      ASSERT_TRUE(s.instants[static_cast<std::size_t>(i)]) << year;
      EXPECT_NEAR((*s.instants[static_cast<std::size_t>(i)] - crossing) * 86400, 0, 1) << year << " season " << i;
      from = crossing + 1;
    }
  }
}

// Every year the main window offers. From 100 on, the four seasons fall in
// March, June, September and December of their own year, within the days the
// calendar of the time allows. Below 100 the year text goes through the
// two-digit window, so the days come out in 1930..2029.
TEST(Seasons, EveryYearFrom0To4000) {
  for (int year = 0; year <= 4000; ++year) {
    SCOPED_TRACE(year);
    const Seasons s = ComputeSeasons(year);
    const std::optional<DayNumber> days[] = {s.spring, s.summer, s.autumn, s.winter};
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(days[i]) << "season " << i;
      const YearMonthDay c = GregorianFromDay(*days[i]);
      ASSERT_EQ(c.month, 3 * i + 3);
      // The Julian calendar drifts from the 22nd..25th (year 0) down to the
      // 11th..13th (1582); the Gregorian one keeps the 19th..23rd.
      ASSERT_GE(c.day, 10);
      ASSERT_LE(c.day, 26);
      const int expectedYear = year >= 100 ? year : year < 30 ? 2000 + year : 1900 + year;
      ASSERT_EQ(c.year, expectedYear);
    }
  }
}

// Past the ephemeris the short theory goes on, its seasons a day or so
// after those the Gregorian calendar was made for; far years end quickly.
TEST(Seasons, FarYears) {
  const Seasons s3500 = ComputeSeasons(3500);
  EXPECT_EQ(s3500.spring, Day(3500, 3, 20));
  EXPECT_EQ(s3500.winter, Day(3500, 12, 22));
  for (int year : {-1000000, 10000, 2000000000, std::numeric_limits<int>::max(),
                   std::numeric_limits<int>::min()}) {
    const Seasons s = ComputeSeasons(year);
    EXPECT_FALSE(s.spring || s.summer || s.autumn || s.winter) << year;
  }
}

TEST(SunTimes, KnownPlaces) {
  struct Row {
    int day, month;
    double lonWest, lat;
    int offset;
    const char* text;
  } rows[] = {
      {21, 6, -2.35, 48.85, 2, "   Soleil   \r\n05:47 - 21:58"},  // Paris
      {1, 1, -2.35, 48.85, 1, "   Soleil   \r\n08:44 - 17:04"},
      {21, 12, -2.2, 49, 1, "   Soleil   \r\n08:43 - 16:56"},    // the default place
      {21, 6, 0, 70, 0, "Ne se couche pas"},
      {21, 12, 0, 70, 0, "Ne se lève pas"},
      {21, 12, 0, -70, 1, "Ne se couche pas"},
      {21, 6, 0, -70, 1, "Ne se lève pas"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(SunTimesText(r.day, r.month, r.lonWest, r.lat, r.offset), r.text)
        << r.day << "/" << r.month << " at " << r.lonWest << ", " << r.lat;
}

// Almanac times within 3 minutes, on both sides of the equator, with a clock
// behind universal time (New York on standard time: offset 19, not −5, so the
// times pass 24 and wrap back into the local day).
TEST(SunTimes, AgreesWithAlmanacAndWrapsPast24) {
  struct Row {
    int day, month;
    double lonWest, lat;
    int offset;
    double rise, set;  // hours
  } rows[] = {
      {21, 6, 74.01, 40.71, 19, 4 + 25 / 60.0, 19 + 31 / 60.0},    // New York, EST
      {21, 6, -151.21, -33.87, 10, 7 + 0 / 60.0, 16 + 54 / 60.0},  // Sydney
  };
  for (const auto& r : rows) {
    const std::string text = SunTimesText(r.day, r.month, r.lonWest, r.lat, r.offset);
    SCOPED_TRACE(text);
    ASSERT_EQ(text.size(), 27u);
    const double rise = std::stoi(text.substr(14, 2)) + std::stoi(text.substr(17, 2)) / 60.0;
    const double set = std::stoi(text.substr(22, 2)) + std::stoi(text.substr(25, 2)) / 60.0;
    EXPECT_NEAR(rise, r.rise, 3 / 60.0);
    EXPECT_NEAR(set, r.set, 3 / 60.0);
  }
  EXPECT_EQ(SunTimesText(21, 6, 74.01, 40.71, 19), SunTimesText(21, 6, 74.01, 40.71, -5));
}

// Every day of the year on a grid of places between 55° S and 55° N, each with
// the clock of its own time zone: a text of the expected shape, sunrise before
// sunset on the same local day.
TEST(SunTimes, EveryDayOnAGridOfPlaces) {
  static const int kLength[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int lonWest = -180; lonWest <= 180; lonWest += 15) {
    const int offset = ClockOffsetHours(((-lonWest / 15) % 24 + 24) % 24, 0);
    for (int lat = -55; lat <= 55; lat += 5)
      for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= kLength[month - 1]; ++day) {
          const std::string text = SunTimesText(day, month, lonWest, lat, offset);
          ASSERT_EQ(text.size(), 27u) << text;
          ASSERT_EQ(text.substr(0, 14), "   Soleil   \r\n");
          ASSERT_EQ(text.substr(19, 3), " - ");
          const std::string rise = text.substr(14, 5), set = text.substr(22, 5);
          ASSERT_LT(rise, set) << day << "/" << month << " at " << lonWest << ", " << lat;
          ASSERT_LE(set, "23:59");
          ASSERT_LE(rise.substr(3), "59");
          ASSERT_LE(set.substr(3), "59");
        }
  }
}

TEST(SunTimes, WildInputsGiveATextWithoutFailing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(SunTimesText(1, 1, nan, 48, 1), "");
  EXPECT_EQ(SunTimesText(1, 1, 2, std::numeric_limits<double>::infinity(), 1), "");
  for (int v : {0, -1, 13, 99, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    EXPECT_FALSE(SunTimesText(v, v, 2, 48, v).empty()) << v;
  }
  EXPECT_FALSE(SunTimesText(1, 1, 1e300, -1e300, 1).empty());
  EXPECT_FALSE(SunTimesText(1, 1, 0, 90, 0).empty());
}

TEST(SunTimes, ClockTimeText) {
  struct Row {
    double hours;
    const char* text;
  } rows[] = {
      {0, "00:00"},     {5.5, "05:30"},   {5.999, "06:00"}, {9.9916, "09:59"},
      {23.999, "24:00"}, {12.25, "12:15"}, {7.49, "07:29"},  {7.4917, "07:30"},
  };
  for (const auto& r : rows) EXPECT_EQ(ClockTimeText(r.hours), r.text) << r.hours;
}

TEST(ClockOffset, LocalLessUtcWrappedToTheDay) {
  struct Row {
    int local, utc, offset;
  } rows[] = {
      {14, 19, 19}, {3, 8, 19},   // five hours behind
      {10, 9, 1},   {0, 23, 1},   // one hour ahead, across midnight
      {23, 0, 23},  {9, 9, 0},
      {24, 0, 0},   {1, 23, 2},
  };
  for (const auto& r : rows)
    EXPECT_EQ(ClockOffsetHours(r.local, r.utc), r.offset) << r.local << " - " << r.utc;
  // No pair of ints overflows.
  (void)ClockOffsetHours(std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
}

TEST(ClockOffset, SystemClockAgreesWithTheZone) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const int offset = ClockOffsetHours();
  EXPECT_GE(offset, 0);
  EXPECT_LE(offset, 23);
  if (local.tm_gmtoff % 3600 == 0) {
    EXPECT_EQ(offset, ((local.tm_gmtoff / 3600) % 24 + 24) % 24);
  }
}

}  // namespace
}  // namespace orv
