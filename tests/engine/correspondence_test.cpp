#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "correspondence/correspondence.h"
#include "correspondence/calendar_notes.h"
#include "correspondence/hebrew_today.h"
#include "correspondence/parametric_calendars.h"
#include "islamic/islamic_calendar.h"

namespace orv {
namespace {

// A calendar by its number, as the command line names it (1..22).
CalendarId Cal(int number) { return CalendarIdOf(number).value(); }

std::int64_t Jd(int choix, std::int64_t d, std::int64_t m, std::int64_t y) {
  return DayFromCalendar(Cal(choix), {d, m, y}).value;
}

TEST(ParametricCalendar, FirstDayOfYearOneInEachCalendar) {
  const std::pair<int, std::int64_t> rows[] = {
      {1, 1448638},  {2, 1922868},  {3, 1952068},  {4, -284654},  {5, 1724221},
      {6, 1825030},  {7, 1607709},  {8, 1607739},  {11, 1721424}, {12, 1721426},
      {13, 1948439}, {14, 1948439}, {15, 1948440}, {16, 1948440}, {17, 2375840},
      {18, 2394647}};
  for (const auto& [choix, jd] : rows) EXPECT_EQ(Jd(choix, 1, 1, 1), jd) << CalendarCaption(Cal(choix));
}

TEST(ParametricCalendar, KnownDays) {
  EXPECT_EQ(Jd(12, 1, 1, 2000), 2451545);
  EXPECT_EQ(Jd(11, 4, 10, 1582), 2299160);
  EXPECT_EQ(Jd(12, 15, 10, 1582), 2299161);
  EXPECT_EQ(Jd(11, 1, 1, 2000), 2451558);
  EXPECT_EQ(Jd(13, 29, 10, 1), 1948733);
  EXPECT_EQ(Jd(13, 1, 11, 1), 1948734);
  // Ethiopian new year 2000 on 12 September 2007.
  EXPECT_EQ(Jd(5, 1, 1, 2000), DayFromGregorian(2007, 9, 12).value);
  // Day 31 of a 30-day month is the 1st of the next month.
  EXPECT_EQ(Jd(6, 31, 3, 1700), Jd(6, 1, 4, 1700));
  EXPECT_EQ(Jd(12, 31, 4, 2024), Jd(12, 1, 5, 2024));
}

TEST(ParametricCalendar, DatesOfJulianDay2451545) {
  struct Row { int choix; CalendarDate date; } rows[] = {
      {13, {25, 9, 1420}}, {14, {25, 9, 1420}}, {15, {24, 9, 1420}}, {16, {24, 9, 1420}},
      {6, {22, 4, 1716}},  {5, {22, 4, 1992}},  {4, {22, 4, 7492}},  {17, {9, 4, 208}},
      {18, {1, 16, 156}},  {11, {19, 12, 1999}}, {9, {1, 7, 1999}},  {10, {1, 5, 2001}},
      {19, {1, 7, 2752}},  {20, {1, 5, 2754}},  {12, {1, 1, 2000}}};
  for (const Row& r : rows) EXPECT_EQ(CalendarFromDay(Cal(r.choix), DayNumber{2451545}), r.date) << CalendarCaption(Cal(r.choix));
}

// Month lengths as a set of bits: bit n for a month of n days.
using Lengths = std::uint64_t;
constexpr Lengths L(int n) { return Lengths{1} << n; }

// The months of the Julian calendar, by the Julian month number.
Lengths JulianMonthLengths(std::int64_t julianMonth) {
  static constexpr int kDays[] = {31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (julianMonth == 2) return L(28) | L(29);
  return L(kDays[julianMonth - 1]);
}

// What each month of each calendar may hold.
Lengths AllowedLengths(int choix, std::int64_t month) {
  switch (choix) {
    case 1: case 2: case 3:
      return month == 13 ? L(5) : L(30);
    case 4: case 5: case 6: case 17:
      return month == 13 ? L(5) | L(6) : L(30);
    case 7: return JulianMonthLengths((month + 7) % 12 + 1);   // month 1 is September
    case 8: return JulianMonthLengths((month + 8) % 12 + 1);   // month 1 is October
    case 13: case 14: case 15: case 16:
      if (month == 12) return L(29) | L(30);
      return month % 2 == 1 ? L(30) : L(29);
    case 18: return month == 19 ? L(4) | L(5) : L(19);
    default: return JulianMonthLengths(month);
  }
}

// Every day of the range goes to each of the twenty calendars and back
// unchanged, the next day is always the next date (the day after, or the 1st
// of the next month), and every month has a length the calendar allows.
TEST(ParametricCalendar, EveryDayRoundTripsAndFollowsTheMonths) {
  constexpr std::int64_t kFirst = -1000000, kLast = 4000000;
  for (int choix = 1; choix <= kCalendarCount; ++choix) {
    if (!IsParametric(Cal(choix))) continue;
    const std::int64_t n = MonthsInYear(Cal(choix));
    CalendarDate prev = CalendarFromDay(Cal(choix), DayNumber{kFirst - 1});
    std::int64_t failures = 0;
    bool seenStart = false;
    for (std::int64_t j = kFirst; j <= kLast && failures < 5; ++j) {
      const CalendarDate d = CalendarFromDay(Cal(choix), DayNumber{j});
      if (DayFromCalendar(Cal(choix), d).value != j) {
        ADD_FAILURE() << CalendarCaption(Cal(choix)) << ": day " << j << " -> " << d.day << "/" << d.month << "/"
                      << d.year << " -> " << DayFromCalendar(Cal(choix), d).value;
        ++failures;
        continue;
      }
      const bool nextDay = d.day == prev.day + 1 && d.month == prev.month && d.year == prev.year;
      bool nextMonth = d.day == 1;
      if (nextMonth) {
        // Months follow in their numbers' order and the year changes with
        // month 1 (after month 20 in the Bahá'í calendar, whose computational
        // year starts with it).
        const std::int64_t expectMonth = prev.month % n + 1;
        const std::int64_t expectYear = expectMonth == 1 ? prev.year + 1 : prev.year;
        nextMonth = d.month == expectMonth && d.year == expectYear;
        if (nextMonth && seenStart && (prev.day > 40 || !(AllowedLengths(choix, prev.month) & L(static_cast<int>(prev.day))))) {
          ADD_FAILURE() << CalendarCaption(Cal(choix)) << ": month " << prev.month << " of " << prev.year << " has "
                        << prev.day << " days";
          ++failures;
        }
        seenStart = true;
      }
      if (!nextDay && !nextMonth) {
        ADD_FAILURE() << CalendarCaption(Cal(choix)) << ": " << prev.day << "/" << prev.month << "/" << prev.year
                      << " then " << d.day << "/" << d.month << "/" << d.year;
        ++failures;
      }
      prev = d;
    }
  }
}

// The two Roman-month calendars agree with the engine's own civil pairs.
TEST(ParametricCalendar, JulianAndGregorianAgreeWithTheCivilPairs) {
  for (std::int64_t j = -1000000; j <= 4000000; j += 7) {
    const YearMonthDay g = GregorianFromDay(DayNumber{j});
    const YearMonthDay ju = JulianFromDay(DayNumber{j});
    ASSERT_EQ(CalendarFromDay(Cal(12), DayNumber{j}), (CalendarDate{g.day, g.month, g.year})) << j;
    ASSERT_EQ(CalendarFromDay(Cal(11), DayNumber{j}), (CalendarDate{ju.day, ju.month, ju.year})) << j;
  }
}

// Days in month m of year y.
std::int64_t MonthLength(int choix, std::int64_t m, std::int64_t y) {
  return Jd(choix, 1, m + 1, y) - Jd(choix, 1, m, y);
}

TEST(ParametricCalendar, LeapYears) {
  // The epagomenal month of the Ethiopian-type calendars: 6 days when the
  // year leaves 3 when divided by 4.
  for (int choix : {4, 5, 6, 17})
    for (std::int64_t y = -20; y <= 2100; ++y)
      EXPECT_EQ(MonthLength(choix, 13, y), FloorMod(y, 4) == 3 ? 6 : 5) << CalendarCaption(Cal(choix)) << " " << y;
  EXPECT_EQ(MonthLength(5, 13, 1995), 6);
  EXPECT_EQ(MonthLength(5, 13, 1996), 5);
  EXPECT_EQ(MonthLength(5, 13, 1999), 6);
  EXPECT_EQ(MonthLength(5, 13, 2000), 5);
  // Julien I: leap years 3, 6, 9 ...; Romain I: 1, 4, 7 ... AUC; II never.
  for (std::int64_t y = -60; y <= 60; ++y) {
    EXPECT_EQ(MonthLength(9, 2, y), FloorMod(y, 3) == 0 ? 29 : 28) << y;
    EXPECT_EQ(MonthLength(10, 2, y), 28) << y;
  }
  for (std::int64_t y = 700; y <= 760; ++y) {
    EXPECT_EQ(MonthLength(19, 2, y), FloorMod(y, 3) == 1 ? 29 : 28) << y;
    EXPECT_EQ(MonthLength(20, 2, y), 28) << y;
  }
  // The first and last leap years of each: 709 and 745 AUC, the astronomical
  // years -45 and -9.
  EXPECT_EQ(MonthLength(19, 2, 709), 29);
  EXPECT_EQ(MonthLength(19, 2, 745), 29);
  EXPECT_EQ(MonthLength(9, 2, -45), 29);
  EXPECT_EQ(MonthLength(9, 2, -9), 29);
  // Bahá'í: Ayyam-i-Ha has 4 days in year 150, 5 in a year of 366 days.
  EXPECT_EQ(MonthLength(18, 19, 150), 4);
  EXPECT_EQ(Jd(18, 1, 20, 150) - Jd(18, 1, 19, 150), 4);
  // Islamic leap years: the 12th month has 30 days in years 2, 5, 7 ... of the cycle.
  const std::set<int> leapI = {2, 5, 7, 10, 13, 16, 18, 21, 24, 26, 29};
  std::set<int> leapII = leapI;
  leapII.erase(16);
  leapII.insert(15);
  for (int y = 1; y <= 30; ++y) {
    const std::int64_t next = Jd(13, 1, 1, y + 1);
    EXPECT_EQ(next - Jd(13, 1, 12, y), leapI.count(y) ? 30 : 29) << y;
    EXPECT_EQ(Jd(14, 1, 1, y + 1) - Jd(14, 1, 12, y), leapII.count(y) ? 30 : 29) << y;
  }
}

// The tabular calendar of the Muslim year window is Islamique III.
TEST(ParametricCalendar, ModernMuslimIsIslamicThree) {
  for (int y = 1; y <= 2000; y += 3)
    for (int m = 1; m <= 12; ++m)
      for (int d : {1, 15, 29}) ASSERT_EQ(IslamicToJulianDay(d, m, y).value, Jd(15, d, m, y)) << d << "/" << m << "/" << y;
}

// The rows of the calendar table hold together: numbered in order, month
// names within the months, each option in a place of its own on screen.
TEST(CalendarTable, RowsAreConsistent) {
  std::set<int> tops;
  for (std::size_t i = 0; i < kCalendars.size(); ++i) {
    const CalendarRow& row = kCalendars[i];
    EXPECT_EQ(IndexOf(row.id), i) << row.caption;
    EXPECT_EQ(CalendarIdOf(static_cast<int>(i) + 1), row.id) << row.caption;
    EXPECT_FALSE(row.caption.empty());
    EXPECT_FALSE(row.notes.empty()) << row.caption;
    EXPECT_LE(row.monthNames.size(), static_cast<std::size_t>(row.parameters.n)) << row.caption;
    EXPECT_TRUE(tops.insert(row.place.top).second) << row.caption << " shares its place";
  }
  EXPECT_EQ(CalendarIdOf(0), std::nullopt);
  EXPECT_EQ(CalendarIdOf(kCalendarCount + 1), std::nullopt);
}

TEST(CorrespondenceText, MonthNamesAndRows) {
  EXPECT_EQ(MonthNameOf(Cal(12), 1), "Janvier");
  EXPECT_EQ(MonthNameOf(Cal(5), 13), "Pagumé (Mois Epagomène) ");
  EXPECT_EQ(MonthNameOf(Cal(1), 13), " (Mois Epagomène) ");
  EXPECT_EQ(MonthNameOf(Cal(18), 13), "Qudrat");
  EXPECT_EQ(MonthNameOf(Cal(4), 3), "");
  EXPECT_EQ(MonthNameOf(Cal(8), 3), "");
  EXPECT_EQ(MonthNameOf(Cal(12), 13), "");
  EXPECT_EQ(MonthNameOf(Cal(12), 0), "");
  EXPECT_EQ(CorrespondenceRowText(1, "Janvier", 1, 2000), " :  1 Janvier 2000 (1/1/2000)");
  EXPECT_EQ(CorrespondenceRowText(22, "", 4, 7492), " :  22/4/7492");
  EXPECT_EQ(CorrespondenceRowText(-3, "", 4, -12), " :  -3/4/-12");
  EXPECT_EQ(CorrespondenceRowText(3, MonthNameOf(Cal(1), 13), 13, 1), " :  3  (Mois Epagomène)  1 (3/13/1)");
}

TEST(CorrespondenceText, WeekdayOfDay) {
  EXPECT_EQ(WeekdayNameOfDay(DayNumber{2451545}), "Samedi");
  EXPECT_EQ(WeekdayNameOfDay(DayNumber{-2}), "Samedi");
  EXPECT_EQ(WeekdayNameOfDay(DayNumber{-284654}), "Mardi");
}

TEST(CorrespondenceRows, TheTwentyTwoRowsOfOneDay) {
  const CorrespondenceRowArray rows = CorrespondenceRows(DayNumber{2451545}, CalendarId::kGregorien);
  EXPECT_EQ(rows[11].text, " :  1 Janvier 2000 (1/1/2000)");
  EXPECT_TRUE(rows[11].bold);
  EXPECT_EQ(rows[3].text, " :  22/4/7492");
  EXPECT_EQ(rows[17].text, " :  1 Sharaf 156 (1/16/156)");
  EXPECT_EQ(rows[10].text, " :  19 Décembre 1999 (19/12/1999)");
  EXPECT_EQ(rows[21].text, " :  " + *IslamicDateText(19, 12, 1999));
  EXPECT_FALSE(rows[21].bold);
  int bold = 0;
  for (const auto& r : rows) bold += r.bold && !r.style ? 1 : 0;
  EXPECT_EQ(bold, 1);
  // The day before Ethiopian 1/1/2000.
  const auto eth = CorrespondenceRows(DayNumber{Jd(5, 1, 1, 2000) - 1}, CalendarId::kEthiopien);
  EXPECT_EQ(eth[4].text, " :  6 Pagumé (Mois Epagomène)  1999 (6/13/1999)");
  EXPECT_TRUE(eth[4].bold);
}

TEST(CorrespondenceRows, PataphysicalRowTakesTheColourOfItsRank) {
  const CorrespondenceRow r = PataphysicalRow(DayFromGregorian(2025, 9, 8));
  EXPECT_EQ(r.text, " :  1 Absolu 153 ... Nativité d' Alfred Jarry ... Fête Suprême Première première  (Dimanche)  ");
  ASSERT_TRUE(r.style);
  EXPECT_EQ(*r.style, (RankStyle{255, 0, 0, true}));
  // 13 July: the extra day of Gidouille, outside the week.
  const CorrespondenceRow hu = PataphysicalRow(DayFromGregorian(2026, 7, 13));
  EXPECT_EQ(hu.text, " :  29 Gidouille 153 ... hunyadi gras - Nom d'Ubu ...   Fête Suprême Seconde  (Hu)  ");
  EXPECT_EQ(*hu.style, (RankStyle{0, 128, 0, true}));
  // 10 Absolu, a vacuation: pure blue, normal weight.
  const CorrespondenceRow v = PataphysicalRow(DayFromGregorian(2025, 9, 17));
  EXPECT_EQ(*v.style, (RankStyle{0, 0, 255, false}));
}

TEST(JulianDayInput, FractionsNameTheDayThatHoldsTheInstant) {
  EXPECT_EQ(DayOfJulianDay(2451545.0)->value, 2451545);
  EXPECT_EQ(DayOfJulianDay(2451544.5)->value, 2451545);  // midnight opening 1 January 2000
  EXPECT_EQ(DayOfJulianDay(2451544.49)->value, 2451544);
  EXPECT_EQ(DayOfJulianDay(2451545.99)->value, 2451546);
  EXPECT_EQ(DayOfJulianDay(-0.5)->value, 0);
  EXPECT_EQ(DayOfJulianDay(-0.51)->value, -1);
  EXPECT_FALSE(DayOfJulianDay(1e12));
  EXPECT_FALSE(DayOfJulianDay(std::nan("")));
}

// --- The window's model ---------------------------------------------------

CorrespondenceModel Opened(CivilDate today, int year) {
  CorrespondenceModel m;
  m.Open(today, year, "3 Tevet");
  return m;
}

void Type(CorrespondenceModel& m, const std::string& d, const std::string& mo, const std::string& y) {
  m.SetDateBox(0, d);
  m.SetDateBox(1, mo);
  m.SetDateBox(2, y);
}

TEST(CorrespondenceModel, OpensOnTodayInTheMainWindowsYear) {
  const CorrespondenceModel m = Opened({2026, 3, 5}, 2030);
  EXPECT_EQ(m.dateBoxes(), (std::array<std::string, 3>{"5", "3", "2030"}));
  EXPECT_EQ(m.inputCalendar(), CalendarId::kGregorien);
  EXPECT_EQ(m.selectedCalendar(), CalendarId::kGregorien);
  EXPECT_EQ(m.day().value, DayFromGregorian(2030, 3, 5).value);
  EXPECT_EQ(m.rows()[11].text, " :  5 Mars 2030 (5/3/2030)");
  EXPECT_TRUE(m.rows()[11].bold);
  EXPECT_EQ(m.hebrewDateText(), ": 3 Tevet");
  EXPECT_EQ(m.notesTitle(), "Grégorien");
  EXPECT_EQ(m.notesText(), WelcomeText());
}

TEST(CorrespondenceModel, CalculationCarriesDaysAndMonths) {
  struct Row {
    int option;
    std::array<std::string, 3> typed, boxes;
    std::int64_t jd;
  } rows[] = {
      {11, {"32", "12", "2025"}, {"1", "1", "2026"}, DayFromGregorian(2026, 1, 1).value},
      {11, {"0", "1", "2025"}, {"31", "12", "2024"}, DayFromGregorian(2024, 12, 31).value},
      {0, {"1", "14", "100"}, {"1", "1", "101"}, Jd(1, 1, 1, 101)},
      {0, {"3", "13", "100"}, {"3", "13", "100"}, Jd(1, 3, 13, 100)},
      {11, {"31", "4", "2024"}, {"31", "4", "2024"}, DayFromGregorian(2024, 5, 1).value},
      {17, {"1", "21", "150"}, {"1", "1", "151"}, Jd(18, 1, 1, 151)},
  };
  for (const Row& r : rows) {
    CorrespondenceModel m = Opened({2026, 3, 5}, 2026);
    m.SelectCalendar(Cal(r.option + 1));
    Type(m, r.typed[0], r.typed[1], r.typed[2]);
    m.Calculate();
    EXPECT_EQ(m.dateBoxes(), r.boxes) << r.typed[0] << "/" << r.typed[1];
    EXPECT_EQ(m.day().value, r.jd) << r.typed[0] << "/" << r.typed[1];
    EXPECT_EQ(m.julianDayText(), std::to_string(r.jd));
    EXPECT_EQ(m.hebrewDateText(), ": ");
  }
}

TEST(CorrespondenceModel, JulianDayTypedWithEmptyDateBoxes) {
  CorrespondenceModel m = Opened({2026, 3, 5}, 2026);
  m.ClearDateBoxes();
  m.SetJulianDayText("2451545");
  m.Calculate();
  EXPECT_EQ(m.weekdayText(), "Samedi");
  EXPECT_EQ(m.rows()[11].text, " :  1 Janvier 2000 (1/1/2000)");
  // A fraction is rounded to the day that holds the instant, and the box
  // then shows the whole number used.
  m.SetJulianDayText("2451545.7");
  m.Calculate();
  EXPECT_EQ(m.day().value, 2451546);
  EXPECT_EQ(m.julianDayText(), "2451546");
  // Letters read as 0; a number beyond the accepted range leaves the day.
  m.SetJulianDayText("abc");
  m.Calculate();
  EXPECT_EQ(m.day().value, 0);
  EXPECT_EQ(m.weekdayText(), "Lundi");
  m.SetJulianDayText("99999999999999999999999");
  m.Calculate();
  EXPECT_EQ(m.day().value, 0);
  m.SetJulianDayText("-1000000000");
  m.Calculate();
  EXPECT_EQ(m.rows()[11].text.substr(0, 4), " :  ");
}

TEST(CorrespondenceModel, ArrowsStepTheBoxesOrTheJulianDay) {
  CorrespondenceModel m = Opened({2026, 3, 5}, 2026);
  const std::int64_t start = m.day().value;
  m.Step(3, 1);
  EXPECT_EQ(m.dateBoxes(), (std::array<std::string, 3>{"", "", ""}));
  EXPECT_EQ(m.day().value, start + 1);
  EXPECT_EQ(m.julianDayText(), std::to_string(start + 1));
  // A double click: the click's step, then twice more.
  m.Step(3, -1);
  m.Step(3, -2);
  EXPECT_EQ(m.day().value, start - 2);
  Type(m, "31", "12", "2026");
  m.Step(0, 1);
  EXPECT_EQ(m.dateBoxes(), (std::array<std::string, 3>{"1", "1", "2027"}));
  m.Step(1, -1);
  EXPECT_EQ(m.dateBoxes(), (std::array<std::string, 3>{"1", "12", "2026"}));
  m.Step(2, 2);
  EXPECT_EQ(m.day().value, DayFromGregorian(2028, 12, 1).value);
}

TEST(CorrespondenceModel, ChoosingACalendarReadsTheBoxesInIt) {
  CorrespondenceModel m = Opened({2026, 3, 5}, 2026);
  Type(m, "1", "1", "2000");
  m.SelectCalendar(CalendarId::kJulienRomain);
  EXPECT_EQ(m.day().value, 2451558);
  EXPECT_TRUE(m.rows()[10].bold);
  EXPECT_FALSE(m.rows()[11].bold);
  EXPECT_EQ(m.notesTitle(), "Julien Romain");
  // 'Pataphysique shows its notes and leaves the input calendar.
  m.SelectCalendar(CalendarId::kPataphysique);
  EXPECT_EQ(m.notesTitle(), "' Pataphysique");
  EXPECT_EQ(m.inputCalendar(), CalendarId::kJulienRomain);
  EXPECT_EQ(m.selectedCalendar(), CalendarId::kPataphysique);
  m.Calculate();
  EXPECT_EQ(m.day().value, 2451558);
  EXPECT_TRUE(m.rows()[10].bold);
}

TEST(CorrespondenceModel, ModernMuslimDateStaysPutUnderCalcul) {
  CorrespondenceModel m = Opened({2026, 3, 5}, 2026);
  Type(m, "1", "9", "1445");
  m.SelectCalendar(CalendarId::kMusulmanModerne);
  const std::int64_t jd = IslamicToJulianDay(1, 9, 1445).value;
  EXPECT_EQ(m.day().value, jd);
  EXPECT_TRUE(m.rows()[21].bold);
  m.Calculate();
  EXPECT_EQ(m.day().value, jd);
  EXPECT_TRUE(m.rows()[21].bold);
  // With the date boxes empty the day stays too.
  m.ClearDateBoxes();
  m.SelectCalendar(CalendarId::kMusulmanModerne);
  EXPECT_EQ(m.day().value, jd);
}

TEST(CorrespondenceModel, BadTextInTheDateBoxes) {
  CorrespondenceModel m = Opened({2026, 3, 5}, 2026);
  Type(m, "abc", "x", "-");  // all read as 0: 31/12 of year -1 after normalising
  m.Calculate();
  EXPECT_EQ(m.dateBoxes(), (std::array<std::string, 3>{"31", "12", "-1"}));
  EXPECT_EQ(m.day().value, DayFromGregorian(-1, 12, 31).value);
  // A year beyond the 16-bit range keeps the year read before.
  Type(m, "2", "3", "99999");
  m.Calculate();
  EXPECT_EQ(m.day().value, DayFromGregorian(-1, 3, 2).value);
  Type(m, "2.5", "3.5", "2024");  // halves to even: 2, 4
  m.Calculate();
  EXPECT_EQ(m.day().value, DayFromGregorian(2024, 4, 2).value);
  Type(m, "99999999999999999999999999999", "1", "2024");
  m.Calculate();
  EXPECT_EQ(m.dateBoxes(), (std::array<std::string, 3>{"1", "2", "2024"}));
  Type(m, "1", "1", std::string(400, '9'));
  m.Calculate();
  for (int choix = 1; choix <= 22; ++choix) EXPECT_FALSE(m.rows()[choix - 1].text.empty()) << choix;
  // The extremes of the boxes in every calendar.
  for (int option = 0; option < 22; ++option) {
    for (const char* y : {"-32768", "32767"}) {
      Type(m, "-32768", "32767", y);
      m.SelectCalendar(Cal(option + 1));
      m.Calculate();
      Type(m, "32767", "-32768", y);
      m.Calculate();
    }
  }
}

TEST(CorrespondenceModel, TodayAndNotes) {
  CorrespondenceModel m = Opened({2026, 3, 5}, 2030);
  m.SelectCalendar(CalendarId::kEgyptien);
  EXPECT_EQ(m.notesTitle(), "Egyptien");
  EXPECT_NE(m.notesText().find("Pourquoi vague ?"), std::string::npos);
  m.SelectHebrew();
  EXPECT_EQ(m.notesTitle(), "Juif - Hébreu");
  EXPECT_EQ(m.selectedCalendar(), std::nullopt);
  m.GoToToday({2026, 3, 6}, "17 Adar");
  EXPECT_EQ(m.selectedCalendar(), CalendarId::kGregorien);
  EXPECT_EQ(m.inputCalendar(), CalendarId::kGregorien);
  EXPECT_EQ(m.notesTitle(), "Grégorien");
  EXPECT_EQ(m.day().value, DayFromGregorian(2026, 3, 6).value);
  EXPECT_EQ(m.hebrewDateText(), ": 17 Adar");
  for (int choix = 1; choix <= 22; ++choix) EXPECT_FALSE(CalendarNotes(Cal(choix)).empty()) << choix;
}

TEST(HebrewToday, DayAndMonthOfKnownDates) {
  const std::pair<CivilDate, const char*> rows[] = {
      {{2024, 4, 23}, "15 Nisan"},   {{2024, 10, 3}, "1 Tishri"},  {{2024, 10, 2}, "29 Elul"},
      {{2024, 12, 26}, "25 Kislev"}, {{2024, 3, 24}, "14 Veadar"}, {{2025, 3, 14}, "14 Adar"},
      {{2026, 12, 15}, "5 Tevet"}};
  for (const auto& [date, text] : rows) EXPECT_EQ(HebrewDayAndMonthOf(date).value_or("?"), text) << date.year;
}

}  // namespace
}  // namespace orv
