#include <gtest/gtest.h>

#include <cmath>

#include "astro/sun.h"
#include "correspondence/correspondence.h"
#include "correspondence/parametric_calendars.h"
#include "correspondence/world_calendars.h"
#include "hebrew/hebrew_calendar.h"
#include "hebrew/hebrew_year_window.h"

namespace orv {
namespace {

using Id = WorldCalendarId;

// ICU's numbers for the Japanese eras.
constexpr int kMeiji = 232, kShowa = 234, kHeisei = 235, kReiwa = 236;
// The Chinese and Korean era: the 78th sexagenary cycle, which began in 1984;
// the year is its place in the cycle.
constexpr int kCycle78 = 78;
constexpr int kYiSi = 42, kBingWu = 43;

DayNumber G(int y, int m, int d) { return DayFromGregorian(y, m, d); }

struct KnownDay {
  Id id;
  DayNumber day;
  WorldDate date;  // era, year, month, leap month, day
  const char* what;
};

// Days anyone can check in an almanac or an official calendar.
const KnownDay kKnownDays[] = {
    {Id::kChinois, G(2026, 2, 17), {kCycle78, kBingWu, 1, false, 1}, "Nouvel An chinois 2026, année bing-wu"},
    {Id::kChinois, G(2026, 2, 16), {kCycle78, kYiSi, 12, false, 29}, "veille du Nouvel An 2026 (pas de 30 en 2026)"},
    {Id::kChinois, G(2025, 7, 25), {kCycle78, kYiSi, 6, true, 1}, "6e mois intercalaire de 2025"},
    {Id::kChinois, G(2025, 7, 24), {kCycle78, kYiSi, 6, false, 30}, "dernier jour du 6e mois ordinaire de 2025"},
    {Id::kCoreen, G(2026, 2, 17), {kCycle78, kBingWu, 1, false, 1}, "Seollal 2026"},
    {Id::kCoreen, G(2025, 10, 6), {kCycle78, kYiSi, 8, false, 15}, "Chuseok 2025"},
    {Id::kPersan, G(2026, 3, 21), {0, 1405, 1, false, 1}, "Norouz 1405"},
    {Id::kPersan, G(2025, 3, 20), {0, 1403, 12, false, 30}, "30 Esfand 1403"},
    {Id::kPersan, G(2025, 3, 21), {0, 1404, 1, false, 1}, "Norouz 1404"},
    {Id::kUmmAlQura, G(2026, 2, 18), {0, 1447, 9, false, 1}, "1 Ramadan 1447"},
    {Id::kUmmAlQura, G(2020, 1, 1), {0, 1441, 5, false, 6}, "6 Joumada al-Oula 1441"},
    // The conjunction of 17 February 2026 fell at 12:01 UT: the month begins
    // the next day.
    {Id::kHegireAstronomique, G(2026, 2, 18), {0, 1447, 9, false, 1}, "1 Ramadan 1447, astronomique"},
    {Id::kIndien, G(2026, 3, 22), {0, 1948, 1, false, 1}, "1 Chaitra 1948"},
    {Id::kIndien, G(1957, 3, 22), {0, 1879, 1, false, 1}, "1 Chaitra 1879, premier jour officiel"},
    {Id::kJaponais, G(2019, 4, 30), {kHeisei, 31, 4, false, 30}, "Heisei 31, dernier jour"},
    {Id::kJaponais, G(2019, 5, 1), {kReiwa, 1, 5, false, 1}, "Reiwa 1, premier jour"},
    {Id::kJaponais, G(1989, 1, 7), {kShowa, 64, 1, false, 7}, "Shōwa 64, dernier jour"},
    {Id::kJaponais, G(1989, 1, 8), {kHeisei, 1, 1, false, 8}, "Heisei 1, premier jour"},
    {Id::kJaponais, G(1873, 1, 1), {kMeiji, 6, 1, false, 1}, "Meiji 6, premier jour grégorien"},
    {Id::kTaiwanais, G(2026, 2, 17), {1, 115, 2, false, 17}, "Minguo 115"},
    {Id::kTaiwanais, G(1912, 1, 1), {1, 1, 1, false, 1}, "Minguo 1"},
    {Id::kBouddhiste, G(2026, 2, 17), {0, 2569, 2, false, 17}, "ère bouddhique 2569"},
    {Id::kEthiopienAmeteAlem, G(2026, 9, 11), {0, 7519, 1, false, 1}, "1 Meskerem 7519 Amete Alem"},
    {Id::kEthiopienAmeteAlem, G(2026, 9, 10), {0, 7518, 13, false, 5}, "5 Pagumé 7518"},
    {Id::kHebreu, G(2026, 9, 12), {0, 5787, 1, false, 1}, "Rosh Hashana 5787"},
    {Id::kHebreu, G(2024, 4, 23), {0, 5784, 8, false, 15}, "Pessah 5784 (15 Nisan)"},
    {Id::kHebreu, G(2024, 3, 24), {0, 5784, 7, false, 14}, "Pourim 5784 (14 Adar II d'une année embolismique)"},
};

TEST(WorldCalendars, KnownDaysFieldByField) {
  WorldCalendars calendars;
  for (const KnownDay& k : kKnownDays) {
    const auto d = calendars.DateOf(k.id, k.day);
    ASSERT_TRUE(d.has_value()) << k.what;
    EXPECT_EQ(d->era, k.date.era) << k.what;
    EXPECT_EQ(d->year, k.date.year) << k.what;
    EXPECT_EQ(d->month, k.date.month) << k.what;
    EXPECT_EQ(d->leapMonth, k.date.leapMonth) << k.what;
    EXPECT_EQ(d->day, k.date.day) << k.what;
    EXPECT_FALSE(calendars.TextOf(k.id, k.day).empty()) << k.what;
  }
}

TEST(WorldCalendars, UmmAlQuraIsNotTheTabularReckoning) {
  // 1 January 2020: 6 Jumada al-Ula 1441 in Umm al-Qura, the 5th in the
  // tabular rows whose era starts on 16 July 622.
  for (auto c : {CalendarId::kIslamiqueIII, CalendarId::kIslamiqueIV}) {
    const CalendarDate d = CalendarFromDay(c, G(2020, 1, 1));
    EXPECT_EQ(d.month, 5);
    EXPECT_EQ(d.day, 5);
  }
  EXPECT_EQ(SharedWorldCalendars().DateOf(Id::kUmmAlQura, G(2020, 1, 1))->day, 6);
}

// The first and last day of each row, where ICU still answers: the row names
// them, and not the days just outside.
TEST(WorldCalendars, EachRowStopsAtItsRange) {
  WorldCalendars calendars;
  for (const WorldCalendar& c : kWorldCalendars) {
    SCOPED_TRACE(std::string(c.caption));
    EXPECT_LE(c.first, c.last);
    EXPECT_TRUE(calendars.DateOf(c.id, c.first).has_value());
    EXPECT_TRUE(calendars.DateOf(c.id, c.last).has_value());
    EXPECT_FALSE(calendars.TextOf(c.id, c.first).empty());
    EXPECT_FALSE(calendars.TextOf(c.id, c.last).empty());
    EXPECT_FALSE(calendars.DateOf(c.id, c.first - 1).has_value());
    EXPECT_FALSE(calendars.DateOf(c.id, c.last + 1).has_value());
    EXPECT_EQ(calendars.TextOf(c.id, c.first - 1), "");
    EXPECT_EQ(calendars.TextOf(c.id, c.last + 1), "");
  }
  // Umm al-Qura: exactly ICU's table, 1 Muharram 1300 to the last day of 1600.
  const WorldCalendar& uq = WorldCalendarOf(Id::kUmmAlQura);
  EXPECT_EQ(*calendars.DateOf(Id::kUmmAlQura, uq.first), (WorldDate{0, 1300, 1, false, 1}));
  const auto last = calendars.DateOf(Id::kUmmAlQura, uq.last);
  EXPECT_EQ(last->year, 1600);
  EXPECT_EQ(last->month, 12);
  // The era starts: year 1, month 1, day 1.
  for (Id id : {Id::kHegireAstronomique, Id::kEthiopienAmeteAlem}) {
    const auto d = calendars.DateOf(id, WorldCalendarOf(id).first);
    EXPECT_EQ(d->year, 1) << WorldCalendarOf(id).caption;
    EXPECT_EQ(d->month, 1);
    EXPECT_EQ(d->day, 1);
  }
  // 1 Meskerem 1 of the era of the world is 1/1/1 of the Alexandrian row, the
  // same era reckoned by the program's own arithmetic.
  EXPECT_EQ(WorldCalendarOf(Id::kEthiopienAmeteAlem).first,
            DayFromCalendar(CalendarId::kAlexandre, {1, 1, 1}));
  // The Hebrew row starts with the first new year the program reckons itself.
  EXPECT_EQ(WorldCalendarOf(Id::kHebreu).first, PessahDay(1) + kRoshHashanaAfterPessah);
  EXPECT_EQ(*calendars.DateOf(Id::kHebreu, WorldCalendarOf(Id::kHebreu).first), (WorldDate{0, 3762, 1, false, 1}));
  EXPECT_EQ(calendars.DateOf(Id::kPersan, WorldCalendarOf(Id::kPersan).first)->year, 1304);
  EXPECT_EQ(calendars.DateOf(Id::kPersan, WorldCalendarOf(Id::kPersan).last)->year, 1499);
  EXPECT_EQ(calendars.DateOf(Id::kPersan, WorldCalendarOf(Id::kPersan).last)->month, 12);
  // The Chinese range opens on a new year.
  EXPECT_EQ(*calendars.DateOf(Id::kChinois, WorldCalendarOf(Id::kChinois).first),
            (WorldDate{77, 6, 1, false, 1}));  // ji-si, the 6th year of the 77th cycle
}

// Every Julian Day the window accepts: no row fails, hangs or names a day
// outside its range; inside it the fields are a day of a year.
TEST(WorldCalendars, SweepOfTheWholeRange) {
  WorldCalendars calendars;
  int hebrewGaps = 0, hebrewDays = 0;
  auto check = [&](DayNumber day) {
    const WorldRowArray rows = calendars.RowsOf(day);
    for (const WorldCalendar& c : kWorldCalendars) {
      const bool inside = day >= c.first && day <= c.last;
      const std::string& text = rows[static_cast<std::size_t>(c.id)];
      const auto d = calendars.DateOf(c.id, day);
      ASSERT_EQ(!text.empty(), d.has_value()) << c.caption << " " << day.value;
      if (!inside) {
        ASSERT_FALSE(d.has_value()) << c.caption << " " << day.value;
      } else if (c.id != Id::kHebreu) {
        ASSERT_TRUE(d.has_value()) << c.caption << " " << day.value;
      } else {
        // Inside its range the Hebrew row misses only the years ICU starts
        // on the wrong day.
        ++hebrewDays;
        if (!d) ++hebrewGaps;
      }
      if (!d) continue;
      ASSERT_GE(d->month, 1) << c.caption << " " << day.value;
      ASSERT_LE(d->month, 13) << c.caption << " " << day.value;
      ASSERT_GE(d->day, 1) << c.caption << " " << day.value;
      ASSERT_LE(d->day, 31) << c.caption << " " << day.value;
      ASSERT_GE(d->year, 1) << c.caption << " " << day.value;
      // The day's number is in its text.
      ASSERT_NE(text.find(std::to_string(d->day)), std::string::npos) << c.caption << " " << text;
    }
  };
  // The span the window is used over, a prime step apart so that every
  // month length and weekday comes round.
  for (std::int64_t jd = -1'000'000; jd <= 4'000'000; jd += 331) check(DayNumber{jd});
  // The Chinese and Korean rows are the costly ones; their ranges more closely.
  for (std::int64_t jd = G(1911, 1, 1).value; jd <= G(2101, 1, 1).value; jd += 29) check(DayNumber{jd});
  // And out to the ends of what the window accepts.
  for (std::int64_t jd = -static_cast<std::int64_t>(kMaxJulianDay); jd <= static_cast<std::int64_t>(kMaxJulianDay);
       jd += 9'999'991)
    check(DayNumber{jd});
  check(DayNumber{static_cast<std::int64_t>(kMaxJulianDay)});
  EXPECT_LT(hebrewGaps * 50, hebrewDays);
}

// Day by day, the months kept between steps give what ICU gives asked afresh
// for each day: across an era change in mid-month (January 1989), the
// Chinese leap month of 2025, a Hebrew leap year and Umm al-Qura.
TEST(WorldCalendars, SteppingGivesWhatEachDayAloneGives) {
  WorldCalendars stepping;
  WorldCalendars fresh;
  for (const auto& [from, to] : {std::pair{G(1988, 12, 1), G(1989, 3, 1)}, std::pair{G(2023, 9, 1), G(2026, 3, 1)}}) {
    // Forward by one day, then back by one day.
    for (int direction : {1, -1}) {
      const DayNumber start = direction > 0 ? from : to;
      for (DayNumber day = start; day >= from && day <= to; day += direction) {
        const WorldRowArray rows = stepping.RowsOf(day);
        for (const WorldCalendar& c : kWorldCalendars) {
          // Asked out of turn, the fresh set never keeps a month.
          fresh.TextOf(c.id, day + 1000);
          ASSERT_EQ(rows[static_cast<std::size_t>(c.id)], fresh.TextOf(c.id, day)) << c.caption << " " << day.value;
          fresh.DateOf(c.id, day + 1000);
          ASSERT_EQ(stepping.DateOf(c.id, day), fresh.DateOf(c.id, day)) << c.caption << " " << day.value;
        }
      }
    }
  }
}

// The Hebrew row and the Hebrew year window agree on every day the window
// shows: its month column and its day in the month, or the row is empty, in
// the few years whose first or last day ICU places elsewhere.
TEST(WorldCalendars, HebrewRowAgreesWithTheHebrewWindow) {
  WorldCalendars calendars;
  const DayNumber today = G(2026, 3, 15);
  int days = 0, empty = 0;
  for (int civilYear = kFirstHebrewWindowYear; civilYear <= kLastHebrewWindowYear; ++civilYear) {
    const HebrewYearView view = ComputeHebrewYear(civilYear, today);
    const bool leapYear = !view.veadarGrey;
    for (int k = 1; k <= kHebrewSlotCount; ++k) {
      const YearSlot& slot = view.daySlots[static_cast<std::size_t>(k)];
      if (!slot.visible || !slot.day) continue;
      const auto d = calendars.DateOf(Id::kHebreu, *slot.day);
      if (!d) {
        ++empty;
        continue;
      }
      // ICU counts Adar I as month 6 and Adar as 7 in every year; the window
      // has "Adar" sixth and "Veadar" seventh, and a common year's Adar sixth.
      int column = d->month;
      if (!leapYear && d->month == 7) column = 6;
      ASSERT_EQ(column, SlotColumn(k)) << civilYear << " slot " << k << " day " << slot.day->value;
      ASSERT_EQ(d->day, SlotDayOfMonth(k)) << civilYear << " slot " << k << " day " << slot.day->value;
      ++days;
    }
  }
  EXPECT_GT(days, 3300 * 350);
  // About one year in a hundred is left empty (a wrong new year empties the
  // years on both sides of it).
  EXPECT_LT(empty, days / 50);
  // 1 Tishri 5807 is Monday 1 October 2046; ICU 72 says the 2nd. Neither
  // year is shown, and the years around them are.
  EXPECT_FALSE(calendars.DateOf(Id::kHebreu, G(2046, 10, 1)).has_value());
  EXPECT_FALSE(calendars.DateOf(Id::kHebreu, G(2046, 10, 3)).has_value());
  EXPECT_EQ(calendars.DateOf(Id::kHebreu, G(2045, 9, 11))->year, 5805);  // 1 Tishri 5806 - 1
  EXPECT_EQ(calendars.DateOf(Id::kHebreu, G(2047, 9, 21))->year, 5808);
}

// The Persian row's range is where ICU's arithmetic rule is the calendar's
// own: the year begins on the day whose noon at Iran's meridian (52.5° E,
// 8:30 universal time) follows the spring equinox. The equinox comes from the
// program's own Sun; years whose equinox falls within an hour of that noon are
// too close for a low-precision Sun to decide, and are passed over.
TEST(WorldCalendars, PersianNewYearsFollowTheEquinoxAtTehranNoon) {
  WorldCalendars calendars;
  const WorldCalendar& persian = WorldCalendarOf(Id::kPersan);
  const int firstYear = calendars.DateOf(Id::kPersan, persian.first)->year;
  const int lastYear = calendars.DateOf(Id::kPersan, persian.last)->year;
  constexpr double kNoon = 8.5 / 24;  // past midnight, universal time
  int decided = 0;
  for (int year = firstYear; year <= lastYear; ++year) {
    const int gregorian = year + 621;
    // The equinox: the Sun's longitude through 0°, by halving a bracket of days.
    double lo = DayFromGregorian(gregorian, 3, 18).value - 0.5, hi = lo + 5;
    auto signedLongitude = [](double jd) { return std::remainder(SunApparentLongitude(jd), 360.0); };
    ASSERT_LT(signedLongitude(lo), 0);
    ASSERT_GT(signedLongitude(hi), 0);
    for (int i = 0; i < 40; ++i) {
      const double mid = (lo + hi) / 2;
      (signedLongitude(mid) < 0 ? lo : hi) = mid;
    }
    const double equinox = lo;
    // The first day whose noon comes after the equinox.
    const DayNumber nowruz{static_cast<std::int64_t>(std::ceil(equinox + 0.5 - kNoon))};
    const double noon = static_cast<double>(nowruz.value) - 0.5 + kNoon;
    if (noon - equinox < 1.0 / 24 || equinox - (noon - 1) < 1.0 / 24) continue;
    ++decided;
    const auto d = calendars.DateOf(Id::kPersan, nowruz);
    ASSERT_TRUE(d.has_value()) << year;
    EXPECT_EQ(*d, (WorldDate{0, year, 1, false, 1})) << year << " equinox JD " << equinox;
  }
  EXPECT_GT(decided, (lastYear - firstYear) * 3 / 4);
}

TEST(WorldCalendars, TheWindowModelCarriesTheRowsAndTheirNotes) {
  CorrespondenceModel m;
  m.ClearDateBoxes();
  m.SetJulianDayText(std::to_string(G(2026, 2, 17).value));
  m.Calculate();
  const WorldRowArray expected = WorldCalendarRows(G(2026, 2, 17));
  EXPECT_EQ(m.worldRows(), expected);
  for (const std::string& row : m.worldRows()) EXPECT_FALSE(row.empty());
  // Far before any of them: all empty, the 22 rows still there.
  m.SetJulianDayText("-500000");
  m.Calculate();
  for (const std::string& row : m.worldRows()) EXPECT_EQ(row, "");
  EXPECT_FALSE(m.rows()[0].text.empty());

  for (const WorldCalendar& c : kWorldCalendars) {
    m.ShowWorldNotesOf(c.id);
    EXPECT_EQ(m.notesTitle(), c.caption);
    EXPECT_GT(c.note.size(), 150u) << c.caption;
    EXPECT_EQ(m.notesText(), c.note);
  }
}

}  // namespace
}  // namespace orv
