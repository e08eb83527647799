#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/civil_date.h"
#include "core/day_format.h"
#include "core/julian_day.h"
#include "islamic/islamic_calendar.h"

namespace orv {
namespace {

// The tabular calendar counted directly: 354 days a year, one more in the
// eleven leap years of the 30-year cycle, months of 30 and 29 days.
long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
long long ReferenceJdn(long long d, long long m, long long y) {
  return 1948440 - 1 + (y - 1) * 354 + FloorDiv(3 + 11 * y, 30) + 29 * (m - 1) + m / 2 + d;
}

std::string Text(const std::optional<IslamicCivilDate>& c) {
  if (!c) return "fails";
  std::string s = std::to_string(c->day) + "/" + std::to_string(c->month) + "/" + std::to_string(c->year);
  return s + " = " + FormatDay(c->dayNumber, "d/m/yyyy");
}

TEST(Islamic, ToCivilKnownDates) {
  struct Row { int d, m, y; const char* civil; } rows[] = {
      {1, 1, 1, "16/7/622 = 16/7/622"},       // Julian
      {1, 1, 1446, "8/7/2024 = 8/7/2024"},
      {1, 9, 1445, "11/3/2024 = 11/3/2024"},
      {1, 10, 1445, "10/4/2024 = 10/4/2024"},
      {10, 12, 1445, "17/6/2024 = 17/6/2024"},
      {1, 1, 1447, "27/6/2025 = 27/6/2025"},
      {1, 1, 1448, "17/6/2026 = 17/6/2026"},
      {30, 12, 1447, "16/6/2026 = 16/6/2026"},  // the leap day of 1447
      {1, 1, 990, "26/1/1582 = 26/1/1582"},     // Julian
      {1, 1, 1000, "19/10/1591 = 19/10/1591"},  // Gregorian
  };
  for (const auto& r : rows) EXPECT_EQ(Text(IslamicToCivil(r.d, r.m, r.y)), r.civil) << r.d << "/" << r.m << "/" << r.y;
}

TEST(Islamic, ToCivilOutsideTheDateRange) {
  // Before year 100 and after 9999 the numbers and the day are there; a
  // civil year of two digits is not read through the date-text window.
  EXPECT_EQ(Text(IslamicToCivil(1, 1, -600)), "13/6/35 = 13/6/35");
  EXPECT_EQ(Text(IslamicToCivil(1, 1, 9667)), "20/9/10000 = 20/9/10000");
  // Arguments a 16-bit integer cannot hold, or civil numbers it cannot hold.
  EXPECT_FALSE(IslamicToCivil(1, 1, 40000));
  EXPECT_FALSE(IslamicToCivil(1, 1, std::numeric_limits<int>::min()));
  EXPECT_FALSE(IslamicToCivil(32767, 32767, 32767));  // civil year beyond 32767
  EXPECT_TRUE(IslamicToCivil(1, 1, 32767));
  EXPECT_FALSE(IslamicToCivil(-32768, -32768, -32768));
  EXPECT_TRUE(IslamicToCivil(1, 1, -32768));
}

TEST(Islamic, JulianDayMatchesTheTabularCalendarYears0To10000) {
  EXPECT_EQ(IslamicToJulianDay(1, 1, 1).value, 1948440);
  for (int y = 0; y <= 10000; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int d : {1, 15, 29, 30}) {
        ASSERT_EQ(IslamicToJulianDay(d, m, y).value, ReferenceJdn(d, m, y)) << d << "/" << m << "/" << y;
      }
}

// 1 Mouharram of every year: the civil date found goes back to the same
// Julian Day (Julian before 15 October 1582, Gregorian after), and the
// Julian-calendar text gives the Islamic date back.
TEST(Islamic, NewYearRoundTripYears1To9665) {
  for (int y = 1; y <= 9665; ++y) {
    const auto c = IslamicToCivil(1, 1, y);
    ASSERT_TRUE(c) << y;
    ASSERT_EQ(c->dayNumber, IslamicToJulianDay(1, 1, y)) << y;
    ASSERT_EQ(JulianDay(c->year, c->month, c->day) + 0.5, static_cast<double>(c->dayNumber.value)) << y;
  }
  EXPECT_EQ(IslamicToCivil(1, 1, 9666)->year, 9999);
}

TEST(Islamic, DateTextOfJulianDates) {
  struct Row { int d, m, y; const char* text; } rows[] = {
      {16, 7, 622, "1 Mouharram 1"},
      {15, 7, 622, "29 Dou-I Hidjja 0"},     // year 0 is common
      {26, 6, 2024, "2 Mouharram 1446"},     // Gregorian 9 July 2024
      {3, 6, 2025, "19 Dou-I Hidjja 1446"},  // Gregorian 16 June 2025
      {13, 6, 2025, "29 Dou-I Hidjja 1446"}, // Gregorian 26 June 2025, the last day of 1446
      {14, 6, 2025, "1 Mouharram 1447"},
  };
  for (const auto& r : rows) EXPECT_EQ(IslamicDateText(r.d, r.m, r.y).value_or("fails"), r.text) << r.d << "/" << r.m << "/" << r.y;
  EXPECT_FALSE(IslamicDateText(1, 120, 2000));   // 275 x 120 overflows 16 bits
  EXPECT_TRUE(IslamicDateOfJulian(1, 119, 2000));
  EXPECT_FALSE(IslamicDateText(1, 1, 40000));
  EXPECT_FALSE(IslamicDateText(1, 1, -32768));  // long before the epoch: no month name
}

// Every day from the epoch to the end of 9999, against the Julian Day count.
TEST(Islamic, DateOfJulianAgreesWithJulianDayEveryDay) {
  static const int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int d = 1, m = 1, y = 1;  // Islamic date of the day walked
  for (int year = 622; year <= 9999; ++year)
    for (int month = 1; month <= 12; ++month) {
      const int days = len[month - 1] + (month == 2 && year % 4 == 0);
      for (int day = (year == 622 && month == 7) ? 16 : 1; day <= days; ++day) {
        if (year == 622 && month < 7) break;
        const auto got = IslamicDateOfJulian(day, month, year);
        ASSERT_TRUE(got);
        ASSERT_EQ(*got, (IslamicDate{d, m, y})) << day << "/" << month << "/" << year;
        const int monthLength = (m % 2 == 1 || (m == 12 && IsIslamicLeapYear(y))) ? 30 : 29;
        if (++d > monthLength) {
          d = 1;
          if (++m > 12) m = 1, ++y;
        }
      }
    }
}

TEST(Islamic, LeapYears) {
  struct Row { int y; bool leap; } rows[] = {
      {1445, true}, {1446, false}, {1447, true}, {1448, false}, {29, true}, {30, false},
      {2, true},    {15, false},   {16, true},   {0, false},    {-1, false}, {-28, false}};
  for (const auto& r : rows) EXPECT_EQ(IsIslamicLeapYear(r.y), r.leap) << r.y;
  int leaps = 0;
  for (int y = 1; y <= 30; ++y) leaps += IsIslamicLeapYear(y);
  EXPECT_EQ(leaps, 11);
  // The leap years are those whose twelfth month has 30 days.
  for (int y = 1; y <= 3000; ++y)
    ASSERT_EQ(IsIslamicLeapYear(y), IslamicToJulianDay(1, 1, y + 1) - IslamicToJulianDay(1, 1, y) == 355) << y;
  EXPECT_FALSE(IsIslamicLeapYear(std::numeric_limits<int>::min()));
}

TEST(Islamic, MonthNames) {
  EXPECT_EQ(IslamicMonthName(1), "Mouharram");
  EXPECT_EQ(IslamicMonthName(3), "Rabi'-oul Aououal");
  EXPECT_EQ(IslamicMonthName(9), "Ramadan");
  EXPECT_EQ(IslamicMonthName(12), "Dou-I Hidjja");
  EXPECT_FALSE(IslamicMonthName(0));
  EXPECT_FALSE(IslamicMonthName(13));
  EXPECT_FALSE(IslamicMonthName(-1));
}

TEST(Islamic, YearOfCivilDates) {
  struct Row { int d, m, y, year; } rows[] = {
      {13, 6, 2025, 1446},
      {26, 6, 2025, 1447},  // read as Julian 26 June 2025 = Gregorian 9 July: 1447
      {1, 1, 2024, 1445},
      {1, 1, 2023, 1444},
      {20, 7, 622, 1},      // the epoch, read a few days late
      {1, 1, 623, 1},       // the year in progress on 1 January 623 ...
      {1, 1, 622, 0},       // ... and the year before: the list of 623 needs them
  };
  for (const auto& r : rows) EXPECT_EQ(IslamicYearOf(r.d, r.m, r.y), r.year) << r.d << "/" << r.m << "/" << r.y;
  EXPECT_FALSE(IslamicYearOf(1, 1, 40000));
  EXPECT_FALSE(IslamicYearOf(1, 1, 32767));  // the Islamic year is past 32767
  EXPECT_TRUE(IslamicYearOf(1, 1, 31000));
}

// On Julian dates the year is right except near a new year, and then off by
// one; checked against the year of the Julian Day number, from year 1 on.
TEST(Islamic, YearOfIsRightAwayFromTheNewYear) {
  static const int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  long long jdn = 1721424;  // 1 January 1 of the Julian calendar
  int misses = 0;
  for (int year = 1; year <= 4000; ++year)
    for (int month = 1; month <= 12; ++month) {
      const int days = len[month - 1] + (month == 2 && year % 4 == 0);
      for (int day = 1; day <= days; ++day, ++jdn) {
        const auto got = IslamicYearOf(day, month, year);
        const long long truth = FloorDiv(30 * (jdn - 1948440) + 10646, 10631);
        const long long dayOfYear = jdn - ReferenceJdn(1, 1, truth) + 1;
        ASSERT_TRUE(got);
        if (*got == truth) continue;
        ++misses;
        ASSERT_EQ(std::abs(*got - truth), 1) << day << "/" << month << "/" << year;
        ASSERT_TRUE(dayOfYear <= 12 || dayOfYear >= 343) << day << "/" << month << "/" << year << " day " << dayOfYear;
      }
    }
  EXPECT_GT(misses, 0);
}

}  // namespace
}  // namespace orv
