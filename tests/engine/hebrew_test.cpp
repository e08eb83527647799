#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "core/civil_date.h"
#include "date_serial_reference.h"
#include "core/day_format.h"
#include "hebrew/hebrew_calendar.h"

namespace orv {
namespace {

std::string Text(std::optional<DateSerial> s) {
  if (!s) return "N";
  return FormatDate(*s, "d/m/yyyy").value_or("?");
}
// A day of the Hebrew routines, written with its Gregorian numbers.
std::string Text(std::optional<DayNumber> d) {
  if (!d) return "N";
  return FormatDay(*d, "d/m/yyyy", DayCalendar::Gregorian);
}
// The routines' days, by their numbers.
ListDay Listed(int y, int m, int d) { return ListDayOfNumbers({y, m, d}).value(); }
DayNumber NumbersDay(ListDay d) {
  const YearMonthDay n = d.Numbers();
  return DayFromGregorian(n.year, n.month, n.day);
}
std::string Text(std::optional<ListDay> d) {
  if (!d) return "N";
  return Text(std::optional<DayNumber>(NumbersDay(*d)));
}
std::int64_t YearOf(ListDay d) { return d.Numbers().year; }
int WeekdayOfNumbers(ListDay d) { return WeekdayOfDay(NumbersDay(d)); }

// --- An independent Hebrew calendar, from the molad and the four
// postponements, to check the closed formula against. Days are counted as
// fixed days (day 1 = Monday 1 January of year 1, proleptic Gregorian).

constexpr long long kHebrewEpochFixed = -1373427;  // 1 Tishri of year 1 (7 October 3761 BC, Julian)

long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
long long FloorMod(long long a, long long b) { return a - b * FloorDiv(a, b); }

// Days from the epoch to the molad of Tishri of year h, delayed by one day
// when that day would make Passover fall on a forbidden weekday.
long long ElapsedDays(long long h) {
  const long long months = FloorDiv(235 * h - 234, 19);
  const long long parts = 12084 + 13753 * months;
  const long long days = 29 * months + FloorDiv(parts, 25920);
  return FloorMod(3 * (days + 1), 7) < 3 ? days + 1 : days;
}

long long ReferenceNewYear(long long h) {
  const long long ny0 = ElapsedDays(h - 1), ny1 = ElapsedDays(h), ny2 = ElapsedDays(h + 1);
  const long long correction = ny2 - ny1 == 356 ? 2 : (ny1 - ny0 == 382 ? 1 : 0);
  return kHebrewEpochFixed + ny1 + correction;
}

struct Ymd { long long y, m, d; };

// fixed day -> Julian calendar date.
Ymd JulianOfFixed(long long fixed) {
  const long long z = fixed + 1721425;  // Julian Day number
  const long long b = z + 1524;
  const long long c = static_cast<long long>(std::floor((static_cast<double>(b) - 122.1) / 365.25));
  const long long d = static_cast<long long>(std::floor(365.25 * static_cast<double>(c)));
  const long long e = static_cast<long long>(std::floor(static_cast<double>(b - d) / 30.6001));
  const long long day = b - d - static_cast<long long>(std::floor(30.6001 * static_cast<double>(e)));
  const long long month = e < 14 ? e - 1 : e - 13;
  return {month > 2 ? c - 4716 : c - 4715, month, day};
}

constexpr long long kFixedOfSerialZero = 693594;  // 30 December 1899

// 15 Nisan of the Hebrew year whose Pessah falls in civil year y, as a fixed day.
long long ReferencePessahFixed(int y) { return ReferenceNewYear(y + 3761LL) - 163; }

// The Pessah text as the full rules give it, Julian before 1583.
std::string ReferencePessahText(int y) {
  const long long fixed = ReferencePessahFixed(y);
  Ymd date;
  if (y < 1583) {
    date = JulianOfFixed(fixed);
  } else {
    const auto c = CivilOf(DateSerial{static_cast<double>(fixed - kFixedOfSerialZero)});
    date = {c->year, c->month, c->day};
  }
  return std::to_string(date.d) + "/0" + std::to_string(date.m) + "/" + std::to_string(date.y);
}

// --- Pessah ---------------------------------------------------------------

TEST(HebrewPessah, KnownDates) {
  struct Row { int year; const char* text; } rows[] = {
      {2023, "6/04/2023"},  {2024, "23/04/2024"}, {2026, "2/04/2026"},  {1953, "31/03/1953"},
      {1584, "27/03/1584"}, {1582, "7/04/1582"},  {325, "15/04/325"},   {2025, "13/04/2025"},
      {1948, "24/04/1948"}, {2000, "20/04/2000"}, {1583, "7/04/1583"},
  };
  for (const auto& r : rows) EXPECT_EQ(PessahDate(r.year), r.text) << r.year;
}

// The closed formula against the full rules of the calendar, every year.
TEST(HebrewPessah, AgreesWithMoladAndPostponementsFromYear1To9999) {
  for (int y = 1; y <= 9999; ++y) ASSERT_EQ(PessahDate(y), ReferencePessahText(y)) << y;
}

// Past 3430 Pessah reaches May; the text must then say May, never "31/04"
// or "45/04", and every year up to 9999 must read back as a date.
TEST(HebrewPessah, LateCenturiesReachMay) {
  EXPECT_EQ(PessahDate(3430), "1/05/3430");
  EXPECT_EQ(Text(PessahNamedDay(3430)), "1/5/3430");
  EXPECT_EQ(PessahDate(9999), ReferencePessahText(9999));
  int mayYears = 0;
  for (int y = 100; y <= 9999; ++y) {
    const std::string text = PessahDate(y);
    const auto serial = PessahNamedDay(y);
    ASSERT_TRUE(serial) << y << " " << text;
    const YearMonthDay civil = serial->Numbers();
    ASSERT_EQ(civil.year, y) << text;
    ASSERT_GE(civil.month, 3) << text;
    ASSERT_LE(civil.month, 5) << text;
    if (civil.month == 5) ++mayYears;
  }
  EXPECT_GT(mayYears, 1000);
}

TEST(HebrewPessah, ConsecutiveYearsDifferByAHebrewYearLength) {
  const std::set<int> lengths(kHebrewYearLengths.begin(), kHebrewYearLengths.end());
  for (int y = 101; y <= 9999; ++y) {
    const auto length = HebrewYearLengthOfCivil(y);
    ASSERT_TRUE(length) << y;
    if (y == 1583) {
      // A Gregorian Pessah less a Julian one read with the same numbers.
      EXPECT_EQ(*length, 365);
      continue;
    }
    // Julian numbers carried in Gregorian serials lose the 29 February that
    // only the Julian calendar has (700, 900, 1000 ...): one day short.
    const bool julianOnlyLeapDay = y < 1583 && y % 100 == 0 && y % 400 != 0;
    const int days = *length + (julianOnlyLeapDay ? 1 : 0);
    ASSERT_TRUE(lengths.count(days)) << y << ": " << *length;
    // 12 or 13 months as the 19-year cycle says.
    ASSERT_EQ(days > 360, IsEmbolismicHebrewYear(HebrewYearOfCivil(y))) << y;
  }
}

TEST(HebrewPessah, SerialsOutsideTheDateRange) {
  // One- and two-digit years are read through the window 1930..2029.
  EXPECT_EQ(PessahDate(99), "26/03/99");
  EXPECT_EQ(Text(PessahNamedDay(99)), "26/3/1999");
  EXPECT_EQ(PessahDate(5), "14/04/5");
  EXPECT_EQ(Text(PessahNamedDay(5)), "14/4/2005");
  EXPECT_EQ(PessahDate(0), "8/04/0");
  EXPECT_EQ(Text(PessahNamedDay(0)), "8/4/2000");
  EXPECT_EQ(Text(PessahNamedDay(100)), "12/4/100");
  for (int y : {-1, -5, -32768, 10000, 32767, std::numeric_limits<int>::min(),
                std::numeric_limits<int>::max()}) {
    EXPECT_FALSE(PessahNamedDay(y)) << y << " " << PessahDate(y);
  }
  EXPECT_EQ(PessahDate(10000).substr(PessahDate(10000).rfind('/')), "/10000");
}

TEST(HebrewYear, LengthsAndTypes) {
  struct Row { int civil; int length; HebrewYearType type; bool embolismic; } rows[] = {
      {2024, 383, HebrewYearType::kEmbolismicDeficient, true},
      {2023, 355, HebrewYearType::kCommonComplete, false},
      {2026, 354, HebrewYearType::kCommonRegular, false},
      {2025, 355, HebrewYearType::kCommonComplete, false},
      {2022, 384, HebrewYearType::kEmbolismicRegular, true},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(HebrewYearLengthOfCivil(r.civil), r.length) << r.civil;
    EXPECT_EQ(HebrewYearTypeOfLength(r.length), r.type) << r.civil;
    EXPECT_EQ(IsEmbolismicHebrewYear(HebrewYearOfCivil(r.civil)), r.embolismic) << r.civil;
  }
  EXPECT_EQ(HebrewYearOfCivil(2024), 5784);
  EXPECT_EQ(HebrewYearLengthOfCivil(1583), 365);
  EXPECT_FALSE(HebrewYearTypeOfLength(365));
  EXPECT_FALSE(HebrewYearTypeOfLength(0));
  EXPECT_FALSE(HebrewYearLengthOfCivil(10000));
  EXPECT_EQ(HebrewYearLength(Listed(2023, 4, 6), Listed(2024, 4, 23)), 383);
  EXPECT_EQ(HebrewYearLength(Listed(-4713, 11, 24), Listed(269069, 1, 1)), 0);
  // The remainder keeps the sign of the number: -19 is 0 mod 19, -1 is not 18.
  EXPECT_TRUE(IsEmbolismicHebrewYear(-19));
  EXPECT_FALSE(IsEmbolismicHebrewYear(-1));
}

TEST(HebrewYear, MonthTable) {
  // Every year type adds up to its own length.
  for (int length : kHebrewYearLengths) {
    int sum = 0;
    for (int m = 1; m <= 13; ++m) sum += HebrewMonthLength(m, length).value();
    EXPECT_EQ(sum, length);
  }
  struct Row { int month, length, days; } rows[] = {
      {2, 355, 30}, {2, 385, 30}, {2, 354, 29}, {2, 383, 29},  // Heshvan
      {3, 353, 29}, {3, 383, 29}, {3, 354, 30}, {3, 385, 30},  // Kislev
      {6, 355, 29}, {6, 383, 30},                              // Adar
      {7, 354, 0},  {7, 384, 29},                              // Veadar
  };
  for (const auto& r : rows) EXPECT_EQ(HebrewMonthLength(r.month, r.length), r.days) << r.month << " " << r.length;
  EXPECT_FALSE(HebrewMonthLength(0, 354));
  EXPECT_FALSE(HebrewMonthLength(14, 354));
  EXPECT_FALSE(HebrewMonthLength(1, 365));
  EXPECT_EQ(HebrewMonthName(1), "Tishri");
  EXPECT_EQ(HebrewMonthName(7), "Veadar");
  EXPECT_EQ(HebrewMonthName(13), "Elul");
  EXPECT_FALSE(HebrewMonthName(0));
  EXPECT_FALSE(HebrewMonthName(14));
}

// --- 10 Tevet and 25 Kislev ------------------------------------------------

TEST(HebrewSearch, KnownDays) {
  struct Row { int year; const char* tevet; const char* hannouka; } rows[] = {
      {2023, "3/1/2023", "8/12/2023"},
      {2024, "N", "26/12/2024"},
      {2025, "10/1/2025", "15/12/2025"},  // 30 December 2025 is the second 10 Tevet
      {2026, "20/12/2026", "5/12/2026"},
      {2022, "N", "19/12/2022"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(Text(TevetFastDate(r.year)), r.tevet) << r.year;
    EXPECT_EQ(Text(HannoukaDate(r.year)), r.hannouka) << r.year;
  }
}

// 10 Tevet / 25 Kislev of Hebrew year h, as a date serial, from the full rules.
double ReferenceTevet(long long h) {
  const long long length = ReferenceNewYear(h + 1) - ReferenceNewYear(h);
  const int heshvan = (length == 355 || length == 385) ? 30 : 29;
  const int kislev = (length == 353 || length == 383) ? 29 : 30;
  return static_cast<double>(ReferenceNewYear(h) + 30 + heshvan + kislev + 9 - kFixedOfSerialZero);
}
double ReferenceKislev25(long long h) {
  const long long length = ReferenceNewYear(h + 1) - ReferenceNewYear(h);
  const int heshvan = (length == 355 || length == 385) ? 30 : 29;
  return static_cast<double>(ReferenceNewYear(h) + 30 + heshvan + 24 - kFixedOfSerialZero);
}

// What the search promises, from the full rules: the day of the Hebrew year
// ending in the spring of q when it falls in q (the January one), else the
// one of the next year when it falls in q, else none.
std::string Expected(int q, double (*reference)(long long)) {
  for (long long h : {q + 3760LL, q + 3761LL}) {
    const DateSerial s{reference(h)};
    if (CivilOf(s)->year == q) return Text(s);
  }
  return "N";
}

TEST(HebrewSearch, AgreesWithTheFullRulesFrom1585To9998) {
  int tevetNone = 0, hannoukaNone = 0, firstHannoukaNone = 0;
  for (int q = 1585; q <= 9998; ++q) {
    const std::string tevet = Text(TevetFastDate(q));
    const std::string hannouka = Text(HannoukaDate(q));
    ASSERT_EQ(tevet, Expected(q, ReferenceTevet)) << q;
    ASSERT_EQ(hannouka, Expected(q, ReferenceKislev25)) << q;
    if (tevet == "N") ++tevetNone;
    if (hannouka == "N" && ++hannoukaNone == 1) firstHannoukaNone = q;
  }
  EXPECT_GT(tevetNone, 0);
  // Until the 31st century 25 Kislev never leaves December.
  EXPECT_EQ(firstHannoukaNone, 3031);
}

// Below 1583 the search runs on Julian numbers carried in Gregorian serials.
// A Hebrew year that holds a 29 February only the Julian calendar has comes
// out one day short (382 ...), which is none of the six lengths, and so does
// the 365 days from the Julian Pessah of 1582 to the Gregorian one of 1583:
// the search then keeps its former candidate and, around those years, swings
// until it gives up. Every other year up to 3030 finds its Hannouka, and no
// year anywhere fails to end.
TEST(HebrewSearch, EveryYearEndsAndEarlyYearsFindHannouka) {
  const std::set<int> lost = {699, 899, 1099, 1299, 1582};
  for (int q = 326; q <= 3030; ++q) {
    const auto h = HannoukaDate(q);
    ASSERT_EQ(!h, lost.count(q) == 1) << q;
    if (h) {
      ASSERT_EQ(YearOf(*h), q);
    }
    if (const auto t = TevetFastDate(q)) {
      ASSERT_EQ(YearOf(*t), q);
    }
  }
  for (int q = 3031; q <= 4000; ++q) {
    if (const auto h = HannoukaDate(q)) {
      ASSERT_EQ(YearOf(*h), q);
    }
    if (const auto t = TevetFastDate(q)) {
      ASSERT_EQ(YearOf(*t), q);
    }
  }
  for (int q : lost) EXPECT_FALSE(TevetFastDate(q)) << q;
  // Ends of the ranges: nothing to find, but an answer all the same.
  for (int q : {-32768, -1, 0, 1, 99, 100, 101, 9999, 10000, 32767, 40000,
                std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    const auto t = TevetFastDate(q);
    const auto h = HannoukaDate(q);
    if (t) {
      EXPECT_EQ(YearOf(*t), q);
    }
    if (h) {
      EXPECT_EQ(YearOf(*h), q);
    }
  }
  // 1583 meets the 365-day "year" between the two reckonings and still finds
  // its December.
  EXPECT_EQ(Text(HannoukaDate(1583)), Expected(1583, ReferenceKislev25));
  EXPECT_EQ(Text(HannoukaDate(1583)), "10/12/1583");
}

// --- Feasts ---------------------------------------------------------------

TEST(HebrewFeasts, Year2024) {
  const auto days = JewishFeastsOfYear(2024);
  struct Row { JewishFeast feast; const char* date; } rows[] = {
      {JewishFeast::kFastOfEsther, "21/3/2024"},  // 23 March is a Saturday
      {JewishFeast::kPourim, "24/3/2024"},
      {JewishFeast::kShushanPourim, "25/3/2024"},
      {JewishFeast::kPessah, "23/4/2024"},
      {JewishFeast::kYomHaatzmaout, "13/5/2024"},  // a Monday: not moved
      {JewishFeast::kLagBaOmer, "26/5/2024"},
      {JewishFeast::kShavouot, "12/6/2024"},
      {JewishFeast::kFastOfTamouz, "23/7/2024"},
      {JewishFeast::kTishaBeAv, "13/8/2024"},
      {JewishFeast::kRoshHashana, "3/10/2024"},
      {JewishFeast::kFastOfGdalia, "6/10/2024"},  // 5 October is a Saturday
      {JewishFeast::kYomKippour, "12/10/2024"},
      {JewishFeast::kSoukot, "17/10/2024"},
      {JewishFeast::kHoshaanaRaba, "23/10/2024"},
      {JewishFeast::kSheminiAtseret, "24/10/2024"},
      {JewishFeast::kHannouka, "26/12/2024"},  // and no fast of Tevet
  };
  ASSERT_EQ(days.size(), std::size(rows));
  for (std::size_t i = 0; i < days.size(); ++i) {
    EXPECT_EQ(days[i].feast, rows[i].feast) << i;
    EXPECT_EQ(Text(days[i].date), rows[i].date) << i;
  }
}

TEST(HebrewFeasts, SabbathMovesAndYomHaatzmaoutRules) {
  auto find = [](const std::vector<JewishFeastDay>& days, JewishFeast f) -> std::string {
    for (const auto& d : days)
      if (d.feast == f) return Text(d.date);
    return "none";
  };
  struct Row { int year, ruleYear; JewishFeast feast; const char* date; } rows[] = {
      {1953, 1953, JewishFeast::kYomHaatzmaout, "20/4/1953"},  // 21 April a Tuesday: P + 20
      {1950, 1950, JewishFeast::kYomHaatzmaout, "22/4/1950"},  // fixed rule: kept on a Saturday
      {1947, 1947, JewishFeast::kYomHaatzmaout, "none"},
      {1948, 1948, JewishFeast::kYomHaatzmaout, "14/5/1948"},
      {2004, 2004, JewishFeast::kYomHaatzmaout, "26/4/2004"},  // a Monday stays
      {2016, 2016, JewishFeast::kYomHaatzmaout, "12/5/2016"},  // 5 Iyar a Thursday
      {2022, 2022, JewishFeast::kYomHaatzmaout, "5/5/2022"},   // 6 May a Friday: P + 19
      {2025, 2025, JewishFeast::kYomHaatzmaout, "1/5/2025"},   // 3 May a Saturday: P + 18
      {2025, 1950, JewishFeast::kYomHaatzmaout, "3/5/2025"},   // the caller's year decides
      {2025, 1947, JewishFeast::kYomHaatzmaout, "none"},
      {1950, 2025, JewishFeast::kYomHaatzmaout, "20/4/1950"},  // moved rule on 1950's days
      {2024, 2024, JewishFeast::kFastOfTamouz, "23/7/2024"},
      {2023, 2023, JewishFeast::kFastOfTamouz, "6/7/2023"},    // 17 Tammuz on a Thursday
      {2022, 2022, JewishFeast::kFastOfTamouz, "17/7/2022"},   // 16 July a Saturday: P + 92
      {2022, 2022, JewishFeast::kTishaBeAv, "7/8/2022"},       // 6 August a Saturday: P + 113
      {2025, 2025, JewishFeast::kFastOfEsther, "13/3/2025"},   // P - 31 a Thursday
      {2025, 2025, JewishFeast::kTevetFast, "10/1/2025"},
      {2024, 2024, JewishFeast::kTevetFast, "none"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(find(JewishFeastsOfYear(r.year, r.ruleYear), r.feast), r.date) << r.year << " " << r.ruleYear;
}

// Before 1583 the weekday tests read the serial with the Julian numbers, that
// is the weekday of the Gregorian date with those numbers.
TEST(HebrewFeasts, JulianYearsTestTheWeekdayOfTheSerial) {
  for (int y = 326; y < 1583; ++y) {
    const ListDay p = PessahNamedDay(y).value();
    const auto days = JewishFeastsFromPessah(p, y);
    ASSERT_EQ(days.size(), 14u) << y;  // no Yom Haatzmaout
    for (const auto& d : days) {
      const auto& row = *std::find_if(kJewishFeastTable.begin(), kJewishFeastTable.end(),
                                      [&](const JewishFeastRow& r) { return r.feast == d.feast; });
      const bool moved = row.moves[0].weekday == 7 && WeekdayOfNumbers(p + row.offset) == 7;
      ASSERT_EQ(d.date - p, moved ? row.moves[0].movedOffset : row.offset) << y;
      if (row.moves[0].weekday == 7) {
        ASSERT_NE(WeekdayOfNumbers(d.date), 7) << y;
      }
    }
  }
  EXPECT_TRUE(JewishFeastsOfYear(325).size() > 0);  // the routine itself has no lower limit
}

TEST(HebrewFeasts, AWeekdayThatCannotBeAskedKeepsTheMovedDay) {
  // A Pessah 20 days into year 100: 31 days earlier is no date serial.
  const ListDay p = Listed(100, 1, 21);
  const auto days = JewishFeastsFromPessah(p, 2000);
  ASSERT_FALSE(days.empty());
  EXPECT_EQ(days[0].feast, JewishFeast::kFastOfEsther);
  EXPECT_EQ(days[0].date - p, -33);
  // And a year with no Pessah date has only what the searches find.
  EXPECT_TRUE(JewishFeastsOfYear(10000).empty());
}

}  // namespace
}  // namespace orv
