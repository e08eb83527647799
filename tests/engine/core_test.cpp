/*
 * Checks the arithmetic that the calendar rests on, from rounding rules to Easter, and the quoting
 * of typed arguments. Days are counted in three ways: a Julian Day with a fraction, a whole
 * DayNumber, and a DateSerial counted from 30 December 1899. The first two follow the calendar in
 * use, Julian up to 4 October 1582, but serials are Gregorian throughout, so one written date
 * before the reform can name two different days. Tables fix known values, then walks over long
 * ranges check that the conversions agree without a gap.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/civil_date.h"
#include "date_serial_reference.h"
#include "core/easter_computus.h"
#include "core/french.h"
#include "core/julian_day.h"
#include "core/numeric.h"
#include "core/text.h"

namespace orv {
namespace {

// Both operands are rounded to whole numbers before the division, halves to the even neighbour:
// 3.5 Mod 7 is 4 Mod 7 = 4, but 2.5 Mod 7 is 2. The remainder takes its sign from the dividend
// alone, so 7 Mod -3 is 1.
TEST(Numeric, ModRoundsHalfToEvenAndKeepsDividendSign) {
  struct Row { double a, b, expected; } rows[] = {
      {7, 3, 1}, {-7, 3, -1}, {7, -3, 1}, {2.5, 7, 2}, {3.5, 7, 4}, {-2.5, 7, -2},
      {10, 2.5, 0} /* 2.5 -> 2 */, {0, 7, 0}};
  for (const auto& r : rows)
    EXPECT_EQ(Mod(r.a, r.b), r.expected) << r.a << " Mod " << r.b;
  EXPECT_TRUE(std::isnan(Mod(5, 0.4)));  // divisor rounds to 0
}

TEST(Numeric, IntFixAndSixteenBitConversion) {
  // Int goes down to the next whole number and Fix cuts towards zero, so they part only below
  // zero.
  EXPECT_EQ(Int(-1.5), -2);
  EXPECT_EQ(Fix(-1.5), -1);
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2.6), 3);
  // The range is checked after rounding, so 32767.4 passes although it lies above the largest
  // 16-bit value.
  EXPECT_EQ(ToInt16(32767.4), 32767);
  EXPECT_EQ(ToInt16(-32768.5), -32768);  // half to even stays in range
  EXPECT_FALSE(ToInt16(32767.5));        // rounds to 32768
  EXPECT_FALSE(ToInt16(-40000));
  EXPECT_FALSE(ToInt16(NAN));
}

TEST(JulianDay, KnownDays) {
  // Midnight falls on .5, and the day may carry a fraction: day 0.5 of January 1900 is noon on 31
  // December 1899. 14 October 1582, a day that was dropped, is counted on in the Julian calendar,
  // ten days after the 4th, and so lands above the 15th.
  struct Row { int y, m; double d, jd; } rows[] = {
      {2000, 1, 1, 2451544.5},   {1582, 10, 4, 2299159.5}, {1582, 10, 15, 2299160.5},
      {1582, 10, 14, 2299169.5}, {1, 1, 1, 1721423.5},     {4000, 12, 31, 3182394.5},
      {2024, 2, 29, 2460369.5},  {1900, 1, 0.5, 2415020.0}, {0, 1, 1, 1721057.5},
      {1957, 10, 4.81, 2436116.31}};
  for (const auto& r : rows)
    EXPECT_DOUBLE_EQ(JulianDay(r.y, r.m, r.d), r.jd) << r.d << "/" << r.m << "/" << r.y;
}

TEST(JulianDay, ConsecutiveEveryDayFromYear1To4000) {
  // Walk the calendar in use (Julian up to 4 October 1582, Gregorian from the
  // 15th) and check the Julian Day advances by exactly one each day.
  double expected = JulianDay(1, 1, 1);
  for (int y = 1; y <= 4000; ++y)
    for (int m = 1; m <= 12; ++m) {
      static const int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
      int days = len[m - 1];
      // The whole of 1582 may use the Julian rule, since its February came before the reform.
      const bool leap = y < 1583 ? y % 4 == 0 : (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0));
      if (m == 2 && leap) ++days;
      for (int d = 1; d <= days; ++d) {
        // The dropped days are skipped without advancing `expected`, so the 15th must follow the
        // 4th by exactly one.
        if (y == 1582 && m == 10 && d > 4 && d < 15) continue;
        ASSERT_EQ(JulianDay(y, m, d), expected) << d << "/" << m << "/" << y;
        expected += 1;
      }
    }
}

TEST(Weekday, NamesAndNumbers) {
  EXPECT_EQ(WeekdayNameOfJD(2451544.5), "Samedi");
  EXPECT_EQ(WeekdayNameOfJD(2299159.5), "Jeudi");
  EXPECT_EQ(WeekdayNameOfJD(2299160.5), "Vendredi");
  // Weekdays run from 1 for Sunday to 7 for Saturday. The reform did not break the week: Thursday
  // 4 October 1582 was followed by Friday the 15th.
  EXPECT_EQ(WeekdayOfDay(DayFromCivil(2000, 1, 1)), 7);
  EXPECT_EQ(WeekdayOfDay(DayFromCivil(1582, 10, 15)), 6);
  EXPECT_EQ(WeekdayOfDay(DayFromCivil(2024, 3, 31)), 1);
  // The weekday of a midnight's Julian Day is the weekday of its day.
  for (std::int64_t d = 2299000; d <= 2299400; ++d)
    ASSERT_EQ(WeekdayNameOfJD(MidnightOf(DayNumber{d})), kWeekdayNames[static_cast<std::size_t>(WeekdayOfDay(DayNumber{d}) - 1)]) << d;
}

// The bridges between a day and an instant: the midnight that opens a day is
// the Julian Day of its date, in the calendar of its time, and every instant
// from that midnight to the next falls in that day.
TEST(JulianDay, MidnightsAndInstantsOfDays) {
  for (std::int64_t d = DayFromJulian(-4000, 1, 1).value; d <= DayFromGregorian(10000, 12, 31).value; ++d) {
    const DayNumber day{d};
    const YearMonthDay c = CivilFromDay(day);
    ASSERT_EQ(JulianDay(static_cast<int>(c.year), c.month, c.day), MidnightOf(day)) << d;
  }
  // A day runs from .5 to .5, so the result is jd + 0.5 rounded down: 2451544.49 gives 2451544.
  // The negative rows tell rounding down from cutting off: -0.51 gives -0.01, hence day -1 and not
  // 0.
  struct Row { double jd; std::int64_t day; } rows[] = {
      {2451544.5, 2451545}, {2451545.49, 2451545}, {2451544.49, 2451544},
      {-0.5, 0}, {-0.51, -1}, {0.49, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(DayOfInstant(r.jd).value, r.day) << r.jd;
}

TEST(Angles, CenturiesAndReduction) {
  EXPECT_EQ(JulianCenturies(2415020), 0);
  // One century is 36525 days, and 2415020 + 36525 = 2451545.
  EXPECT_EQ(JulianCenturies(2451545), 1);
  EXPECT_DOUBLE_EQ(JulianCenturies(2451544.5), 0.9999863107460644);
  EXPECT_EQ(ReduceAngle(-10.5), 349.5);
  EXPECT_EQ(ReduceAngle(720), 0);
  // 360 stays 360 while 720 comes down to 0, so code using the result must accept both ends of the
  // circle.
  EXPECT_EQ(ReduceAngle(360), 360);
  EXPECT_EQ(ReduceAngle(0), 0);
  // The rounding tail belongs to the expected value; an exact remainder would give 10 and fail
  // here.
  EXPECT_EQ(ReduceAngle(370), 9.999999999999964);
}

TEST(DateSerial, ParsingAndTwoDigitWindow) {
  struct Row { const char* text; int y, m, d; } ok[] = {
      {"31/05/2024", 2024, 5, 31}, {"9/5/50", 1950, 5, 9},  {"1/1/29", 2029, 1, 1},
      {"1/1/30", 1930, 1, 1},      {"15/04/325", 325, 4, 15}, {"29/2/1500", 1500, 2, 29} /* proleptic Gregorian: no */};
  for (const auto& r : ok) {
    const auto s = NormaliseDate(r.text);
    if (r.y == 1500) {  // 1500 is no Gregorian leap year
      EXPECT_FALSE(s) << r.text;
      continue;
    }
    ASSERT_TRUE(s) << r.text;
    EXPECT_EQ(CivilOf(*s), (CivilDate{r.y, r.m, r.d})) << r.text;
  }
  // "1/1/0050" is refused although "50" alone is read as 1950: the window is for short years, and
  // a serial cannot go below the year 100.
  for (const char* bad : {"31/04/3430", "0/1/2000", "1/13/2000", "1/1/99999", "1/1/0050",
                          "", "abc", "1/1", "1//2000", "-1/1/2000", "1/1/10000"})
    EXPECT_FALSE(NormaliseDate(bad)) << bad;
  EXPECT_EQ(SerialFromCivil(1899, 12, 30)->value, 0);
  EXPECT_EQ(SerialFromCivil(2024, 5, 31)->value, 45443);
  EXPECT_EQ(SerialFromCivil(100, 1, 1)->value, -657434);
  EXPECT_EQ(SerialFromCivil(9999, 12, 31)->value, 2958465);
  EXPECT_FALSE(CivilOf(DateSerial{2958466}));
  EXPECT_FALSE(CivilOf(DateSerial{-657435}));
}

// The day a date text names, without the text: the two-digit window, the
// serial's years, impossible days; and the bridges to the day count at the
// ends of the serial's range.
TEST(DateSerial, DayOfDateTextReadsAsTheTextWould) {
  // The values straddle the limits: the window between 29 and 30, the first serial year 100, the
  // last one 9999, and months and days just outside their ranges. Both routes must refuse the same
  // dates and agree on the others.
  for (int y : {-1, 0, 1, 29, 30, 50, 99, 100, 1582, 2024, 4000, 9999, 10000, 32767})
    for (int m : {0, 1, 2, 12, 13})
      for (int d : {0, 1, 28, 29, 30, 31, 32}) {
        const std::string text = std::to_string(d) + "/" + std::to_string(m) + "/" + std::to_string(y);
        const auto serial = NormaliseDate(text);
        const auto day = DayOfDateText(d, m, y);
        ASSERT_EQ(serial.has_value(), day.has_value()) << text;
        if (serial) {
          ASSERT_EQ(SerialOfDay(*day), *serial) << text;
          ASSERT_EQ(DayOfSerial(*serial), day) << text;
        }
      }
  EXPECT_EQ(WindowedYear(29), 2029);
  EXPECT_EQ(WindowedYear(30), 1930);
  EXPECT_EQ(WindowedYear(100), 100);
  EXPECT_FALSE(WindowedYear(-1));
  EXPECT_EQ(DayOfSerial(DateSerial{0}), DayNumber{kSerialEpochDay});
  // The fraction of a serial is the time of day and does not move the day.
  EXPECT_EQ(DayOfSerial(DateSerial{0.75}), DayNumber{kSerialEpochDay});
  EXPECT_EQ(DayOfSerial(DateSerial{-657434}), DayFromGregorian(100, 1, 1));
  EXPECT_EQ(DayOfSerial(DateSerial{2958465}), DayFromGregorian(9999, 12, 31));
  // Huge values and NaN have to be refused before a conversion to an integer, which C++ leaves
  // undefined when the value does not fit.
  for (double bad : {-657435.0, 2958466.0, 1e300, -1e300, std::nan("")}) EXPECT_FALSE(DayOfSerial(DateSerial{bad})) << bad;
}

TEST(DateSerial, RoundTripsEveryDayOfItsRange) {
  const double first = SerialFromCivil(100, 1, 1)->value, last = SerialFromCivil(9999, 12, 31)->value;
  // Stepping a double by 1 is exact for whole numbers of this size, so no day is skipped or tested
  // twice.
  for (double v = first; v <= last; v += 1) {
    const auto c = CivilOf(DateSerial{v});
    ASSERT_TRUE(c) << v;
    ASSERT_EQ(SerialFromCivil(c->year, c->month, c->day)->value, v);
  }
}

TEST(DateSerial, WeekdaysAndFormats) {
  const DateSerial d = *SerialFromCivil(2024, 3, 31);
  EXPECT_EQ(WeekdayOf(d), 1);     // Sunday
  // The second argument names the weekday that counts as 1. With 5, Thursday is 1, Friday 2,
  // Saturday 3 and Sunday 4.
  EXPECT_EQ(WeekdayOf(d, 5), 4);  // Thursday first
  EXPECT_EQ(WeekdayOf(DateSerial{0}), 7);
  EXPECT_EQ(FormatDate(d, " mm dd"), " 03 31");
  EXPECT_EQ(FormatDate(d, "dd mmmm"), "31 mars");
  EXPECT_EQ(FormatDate(*SerialFromCivil(2024, 8, 5), "dddd dd mmmm yyyy"), "lundi 05 août 2024");
  EXPECT_EQ(FormatDate(d, "dd/mm/yy"), "31/03/24");
  EXPECT_EQ(FormatDate(d, "dd/mm/yyyy"), "31/03/2024");
  EXPECT_EQ(FormatDate(d, "yyyy"), "2024");
  EXPECT_EQ(ShortDateText(*SerialFromCivil(325, 4, 15)), "15/04/325");
  EXPECT_FALSE(FormatDate(DateSerial{1e9}, "yyyy"));
  EXPECT_EQ(ParseFrenchLongDate("05 mai 2024"), SerialFromCivil(2024, 5, 5));
  EXPECT_EQ(ParseFrenchLongDate("17 février 1500"), SerialFromCivil(1500, 2, 17));
  EXPECT_FALSE(ParseFrenchLongDate("05 brumaire 2024"));
}

TEST(Numbers, ShortestForm) {
  EXPECT_EQ(FormatNumber(2415020), "2415020");
  EXPECT_EQ(FormatNumber(2451544.5), "2451544.5");
  // Negative zero must not show its sign.
  EXPECT_EQ(FormatNumber(-0.0), "0");
}

TEST(Easter, KnownYears) {
  // A null text means that only the date is checked for that year. Up to 1582 the month and day
  // are Julian dates, from 1583 on Gregorian ones.
  struct Row { int year; int month, day; const char* text; } rows[] = {
      {2024, 3, 31, "Pâques: Dimanche 31 mars 2024"}, {2025, 4, 20, nullptr},
      {2000, 4, 23, nullptr}, {1583, 4, 10, nullptr}, {1818, 3, 22, nullptr},
      {2285, 3, 22, nullptr}, {1954, 4, 18, nullptr}, {4000, 4, 9, "Pâques: Dimanche 09 avril 4000"},
      {3999, 4, 18, nullptr}, {1582, 4, 15, "Pâques: Dimanche 15 avril 1582"},
      {1500, 4, 19, nullptr}, {1000, 3, 31, nullptr}, {325, 4, 18, "Pâques: Dimanche 18 avril 325"},
      {326, 4, 3, nullptr}};
  for (const auto& r : rows) {
    const auto e = ComputeEaster(r.year, 0);
    EXPECT_EQ(e.month, r.month) << r.year;
    EXPECT_EQ(e.day, r.day) << r.year;
    EXPECT_EQ(e.paques, DayFromCivil(r.year, r.month, r.day)) << r.year;
    if (r.text) {
      EXPECT_EQ(e.text, r.text);
    }
  }
  // Before 325 no date is given: `paques` is empty and must be tested before use.
  for (int y : {324, 1, 0}) {
    const auto e = ComputeEaster(y, 0);
    EXPECT_EQ(e.text, "Pâques: Impossible à connaitre");
    EXPECT_FALSE(e.paques);
    EXPECT_EQ(e.calendarLabel, "Calendrier Julien");
  }
}

TEST(Easter, AlwaysASundayAndLabelFollowsTheReform) {
  for (int y = 325; y <= 4000; ++y) {
    const auto e = ComputeEaster(y, 0);
    ASSERT_NE(e.text.find("Dimanche"), std::string::npos) << y;
    ASSERT_TRUE(e.paques) << y;
    ASSERT_EQ(WeekdayOfDay(*e.paques), 1) << y;
    // Easter falls from 22 March to 25 April in either calendar.
    ASSERT_TRUE((e.month == 3 && e.day >= 22) || (e.month == 4 && e.day <= 25)) << y;
  }
  // The second argument is a month, and in 1582 it decides the label: September is still Julian,
  // October already Gregorian.
  EXPECT_EQ(ComputeEaster(1582, 9).calendarLabel, "Calendrier Julien");
  EXPECT_EQ(ComputeEaster(1582, 10).calendarLabel, "Calendrier Grégorien");
  EXPECT_EQ(ComputeEaster(2024, 0).calendarLabel, "Calendrier Grégorien");
  EXPECT_EQ(ComputeEaster(1500, 11).calendarLabel, "Calendrier Julien");
}

}  // namespace
}  // namespace orv

// A typed argument as both programs' error lines show it: one line whatever
// it holds, cut where asked, whole characters kept.
TEST(Text, QuotedArgumentsStayOnOneReadableLine) {
  const struct {
    std::string typed;
    // Counted in characters as shown, not bytes, with the "…" included: 70 letters at 60 become 59
    // and the mark, and "éééé" at 3 becomes two letters and the mark. With npos nothing is cut.
    std::size_t longest;
    std::string shown;
  } cases[] = {
      {"2026", 60, "2026"},
      {"/no\nent/x.pdf", 60, "/no\\nent/x.pdf"},
      {"20\x1b[31m27", 60, "20\\x1b[31m27"},
      {"a\tb\rc\x7f", 60, "a\\tb\\rc\\x7f"},
      {"\xff\xfe", 60, "\\xff\\xfe"},
      {"\xc2\x85", 60, "\\xc2\\x85"},  // a C1 control
      {"Hélène", 60, "Hélène"},
      {std::string(70, 'a'), 60, std::string(59, 'a') + "…"},
      // An escape is never cut in two.
      {std::string(31, '\n'), 60, [] {
         // Each escape takes two characters, so 29 of them and the "…" make 59; a thirtieth would
         // make 61, over the 60 allowed.
         std::string s;
         for (int i = 0; i < 29; ++i) s += "\\n";
         return s + "…";
       }()},
      {"éééé", 3, "éé…"},
      {std::string(100, 'b') + "\n", std::string::npos, std::string(100, 'b') + "\\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(orv::Quoted(c.typed, c.longest), c.shown) << c.typed;
}
