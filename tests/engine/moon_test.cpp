#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "astro/moon_phases.h"
#include "core/civil_date.h"
#include "core/day_format.h"
#include "core/julian_day.h"

namespace orv {
namespace {

DayNumber Day(int y, int m, int d) { return DayFromGregorian(y, m, d); }
std::string Text(DayNumber d) { return FormatDay(d, "dd/mm/yyyy", DayCalendar::Gregorian); }

// Meeus's worked example: the new moon of February 1977, k = −283, at
// JDE 2443192.65118 before the step to universal time.
TEST(MoonPhase, WorkedExampleOfFebruary1977) {
  const DayNumber date = Day(1977, 2, 14);
  EXPECT_EQ(LunationNumber(kNewMoon, date), -283.0f);
  const auto jde = MoonPhaseDynamicalTime(kNewMoon, date);
  ASSERT_TRUE(jde);
  EXPECT_NEAR(*jde, 2443192.65118, 0.000005);
  const auto phase = MoonPhaseTime(kNewMoon, date);
  ASSERT_TRUE(phase);
  EXPECT_EQ(phase->text, "18/02/1977 à 03:36:36");
  EXPECT_DOUBLE_EQ(phase->jd, *jde - 1.1 / 60 / 24);
}

TEST(MoonPhase, KnownInstants) {
  struct Row {
    int phase, y, m, d;
    float k;
    const char* text;
  } rows[] = {
      {kNewMoon, 2024, 1, 11, 297.0f, "11/01/2024 à 11:57:25"},
      {kFirstQuarter, 2024, 1, 18, 297.25f, "18/01/2024 à 03:52:40"},
      {kFullMoon, 2024, 1, 25, 297.5f, "25/01/2024 à 17:54:03"},
      {kLastQuarter, 2024, 2, 2, 297.75f, "02/02/2024 à 23:18:05"},
      {kNewMoon, 2024, 2, 5, 298.0f, "09/02/2024 à 22:59:09"},
      {kNewMoon, 2000, 1, 1, 0.0f, "06/01/2000 à 18:13:40"},
      {kNewMoon, 2000, 1, 6, 0.0f, "06/01/2000 à 18:13:40"},
      // 31 December of a leap year counts as the next year's 0: Y = 2025.
      {kNewMoon, 2024, 12, 31, 309.0f, "30/12/2024 à 22:26:54"},
      // The last quarter of the lunation of January 2024 that starts before it.
      {kLastQuarter, 2023, 12, 12, 296.75f, "04/01/2024 à 03:30:28"},
      // The new moon of December 1614, on the 1st.
      {kNewMoon, 1614, 12, 1, -4763.0f, "01/12/1614 à 08:52:44"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "phase " << r.phase << " on " << r.d << "/" << r.m << "/" << r.y);
    EXPECT_EQ(LunationNumber(r.phase, Day(r.y, r.m, r.d)), r.k);
    const auto p = MoonPhaseTime(r.phase, Day(r.y, r.m, r.d));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->text, r.text);
    EXPECT_EQ(JulianDayToText(p->jd), p->text);
  }
}

// Instants whose truncated second depends on the precision rules: computed in
// full double precision each would read one second off.
TEST(MoonPhase, SecondsKeepTheSinglePrecisionAndShortDegreeFactor) {
  struct Row {
    int phase, y, m, d;
    const char* text;
    const char* rule;
  } rows[] = {
      {kFullMoon, 1993, 6, 15, "03/07/1993 à 23:44:54", "C in single precision"},
      {kFirstQuarter, 2013, 5, 15, "18/05/2013 à 04:34:43", "C in single precision"},
      {kLastQuarter, 1911, 2, 15, "21/02/1911 à 03:43:01", "0.017453292 for π/180"},
      {kNewMoon, 1911, 5, 15, "28/04/1911 à 22:23:48", "0.017453292 for π/180"},
      {kLastQuarter, 2614, 9, 15, "18/09/2614 à 05:51:53", "T and its powers in single precision"},
      {kNewMoon, 2809, 4, 15, "06/04/2809 à 02:23:40", "T and its powers in single precision"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(MoonPhaseTime(r.phase, Day(r.y, r.m, r.d))->text, r.text) << r.rule;
  // The decimal year in single precision moves the edge between two lunations
  // by a day now and then (in double these give -670 and -384).
  EXPECT_EQ(LunationNumber(kNewMoon, Day(1945, 10, 31)), -671.0f);
  EXPECT_EQ(LunationNumber(kNewMoon, Day(1968, 12, 14)), -385.0f);
}

// Every date of the estimate's lunation selects the same k: from 11 January to
// 4 February 2024 the new moon of 11 January, from the 5th the next one.
TEST(MoonPhase, LunationSelectedByEveryDate) {
  for (DayNumber d = Day(2024, 1, 11); d <= Day(2024, 2, 4); ++d) {
    SCOPED_TRACE(Text(d));
    EXPECT_EQ(LunationNumber(kNewMoon, d), 297.0f);
    EXPECT_EQ(MoonPhaseTime(kNewMoon, d)->text, "11/01/2024 à 11:57:25");
  }
  // The estimate of k = 297 starts on 6 January.
  EXPECT_EQ(LunationNumber(kNewMoon, Day(2024, 1, 6)), 297.0f);
  EXPECT_EQ(LunationNumber(kNewMoon, Day(2024, 1, 5)), 296.0f);
  EXPECT_EQ(LunationNumber(kNewMoon, Day(2024, 2, 5)), 298.0f);
}

// New moons, full moons and eclipses as the almanacs give them (universal
// time to the minute); ΔT taken as 1.1 minutes keeps these within 2 minutes.
TEST(MoonPhase, AgreesWithAlmanacWithinTwoMinutes) {
  struct Row {
    int phase, y, m, d, hour, minute;
  } rows[] = {
      {kNewMoon, 2024, 4, 8, 18, 21},   // total solar eclipse
      {kNewMoon, 2017, 8, 21, 18, 30},  // total solar eclipse
      {kNewMoon, 1999, 8, 11, 11, 8},   // total solar eclipse
      {kFullMoon, 2022, 11, 8, 11, 2},  // total lunar eclipse
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.d << "/" << r.m << "/" << r.y);
    const auto p = MoonPhaseTime(r.phase, Day(r.y, r.m, r.d));
    ASSERT_TRUE(p);
    const double expected = JulianDay(r.y, r.m, r.d + (r.hour + r.minute / 60.0) / 24);
    EXPECT_NEAR(p->jd, expected, 2.0 / 1440);
  }
}

// Day by day over the whole date serial: k never goes back nor skips a lunation, the
// phases of one lunation come in order a quarter apart, and two new moons are
// 29.2 to 29.9 days apart, as real lunations are. A wrong sign or coefficient
// in the tables breaks the spacing.
TEST(MoonPhase, EveryDayFrom100To9999GivesOrderedPhases) {
  float lastK = *LunationNumber(kNewMoon, Day(100, 1, 1));
  double lastNewMoon = MoonPhaseTime(kNewMoon, Day(100, 1, 1))->jd;
  for (DayNumber d = Day(100, 1, 2); d <= Day(9999, 12, 31); ++d) {
    const float k = *LunationNumber(kNewMoon, d);
    ASSERT_TRUE(k == lastK || k == lastK + 1) << Text(d) << " k " << k;
    if (k == lastK) continue;
    lastK = k;
    double jd[4];
    for (int phase = 0; phase < 4; ++phase) jd[phase] = MoonPhaseTime(phase, d)->jd;
    ASSERT_GT(jd[0] - lastNewMoon, 29.2) << Text(d);
    ASSERT_LT(jd[0] - lastNewMoon, 29.9) << Text(d);
    for (int phase = 1; phase < 4; ++phase) {
      ASSERT_GT(jd[phase] - jd[phase - 1], 6.0) << Text(d) << " phase " << phase;
      ASSERT_LT(jd[phase] - jd[phase - 1], 8.8) << Text(d) << " phase " << phase;
    }
    lastNewMoon = jd[0];
  }
}

TEST(MoonPhase, RefusesOtherPhasesAndNonDates) {
  EXPECT_FALSE(MoonPhaseTime(4, Day(2024, 1, 1)));
  EXPECT_FALSE(MoonPhaseTime(-1, Day(2024, 1, 1)));
  EXPECT_FALSE(LunationNumber(7, Day(2024, 1, 1)));
  for (DayNumber day : {Day(100, 1, 1) - 1, Day(9999, 12, 31) + 1, DayNumber{0}, DayNumber{-4000000000000},
                        DayNumber{4000000000000}})
    EXPECT_FALSE(MoonPhaseTime(kNewMoon, day)) << day.value;
  // Both ends of the years 100..9999 still give an instant.
  EXPECT_TRUE(MoonPhaseTime(kNewMoon, Day(100, 1, 1)));
  EXPECT_TRUE(MoonPhaseTime(kLastQuarter, Day(9999, 12, 31)));
}

TEST(JulianDayText, DateAndTime) {
  struct Row {
    double jd;
    const char* text;
    const char* dateText;
  } rows[] = {
      {2451544.5, "01/01/2000 à 00:00:00", "1/1/2000"},
      {2451545.0, "01/01/2000 à 12:00:00", "1/1/2000"},
      {2299160.5, "15/10/1582 à 00:00:00", "15/10/1582"},
      {2299159.5, "04/10/1582 à 00:00:00", "4/10/1582"},
      // Truncated, never rounded: 59.9 seconds and the last tenth of a day.
      {2451544.5 + 59.9 / 86400, "01/01/2000 à 00:00:59", "1/1/2000"},
      {2451545.5 - 0.1 / 86400, "01/01/2000 à 23:59:59", "1/1/2000"},
      {2460320.9982065, "11/01/2024 à 11:57:25", "11/1/2024"},
      {1721423.5, "01/01/1 à 00:00:00", "1/1/1"},
      {1721057.5, "01/01/0 à 00:00:00", "1/1/0"},
      {3182394.5, "31/12/4000 à 00:00:00", "31/12/4000"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(JulianDayToText(r.jd), r.text) << std::to_string(r.jd);
    EXPECT_EQ(JulianDayToDateText(r.jd), r.dateText) << std::to_string(r.jd);
  }
}

// Every day from 1 January of year 1 to 31 December 4000 comes back as its
// own "d/m/y" (Julian calendar up to 4 October 1582, Gregorian from the 15th).
TEST(JulianDayText, EveryDayFromYear1To4000) {
  static const int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  double jd = JulianDay(1, 1, 1);
  for (int y = 1; y <= 4000; ++y)
    for (int m = 1; m <= 12; ++m) {
      const bool leap = y < 1583 ? y % 4 == 0 : (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0));
      const int days = kLength[m - 1] + (m == 2 && leap ? 1 : 0);
      for (int d = 1; d <= days; ++d) {
        if (y == 1582 && m == 10 && d > 4 && d < 15) continue;
        const std::string expected =
            std::to_string(d) + "/" + std::to_string(m) + "/" + std::to_string(y);
        ASSERT_EQ(JulianDayToDateText(jd), expected);
        jd += 1;
      }
    }
}

TEST(JulianDayText, NoNumberGivesEmptyTextAndWildValuesStillText) {
  EXPECT_EQ(JulianDayToText(std::numeric_limits<double>::quiet_NaN()), "");
  EXPECT_EQ(JulianDayToDateText(-std::numeric_limits<double>::infinity()), "");
  for (double jd : {-1e300, 1e300, std::numeric_limits<double>::max(), -1e6, 1e17}) {
    EXPECT_FALSE(JulianDayToText(jd).empty()) << jd;
    EXPECT_FALSE(JulianDayToDateText(jd).empty()) << jd;
  }
}

}  // namespace
}  // namespace orv
