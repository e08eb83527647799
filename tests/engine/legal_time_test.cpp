#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/legal_time.h"
#include "location/place_form.h"
#include "mainwindow/month_grid.h"
#include "sky/sky_day.h"

namespace orv {
namespace {

JulianDate Ut(int y, int m, int d, int hour, int minute) { return JulianDay(y, m, d + (hour + minute / 60.0) / 24); }

TEST(LegalTime, OffsetsOfNamedZones) {
  struct Row {
    const char* zone;
    JulianDate ut;
    int offset;
  } rows[] = {
      {"Europe/Paris", Ut(2026, 1, 15, 12, 0), 60},     {"Europe/Paris", Ut(2026, 7, 15, 12, 0), 120},
      {"Europe/Paris", Ut(1960, 7, 15, 12, 0), 60},     {"Europe/Paris", Ut(1943, 7, 15, 12, 0), 120},
      {"America/Toronto", Ut(2026, 1, 15, 12, 0), -300}, {"America/Toronto", Ut(2026, 7, 15, 12, 0), -240},
      {"Asia/Kolkata", Ut(2026, 7, 15, 12, 0), 330},     {"Pacific/Auckland", Ut(2026, 1, 15, 12, 0), 780},
      // Past the rules' last change, their last rule: summer time in 3000.
      {"Europe/Paris", Ut(3000, 7, 15, 12, 0), 120},     {"UTC", Ut(2026, 7, 15, 12, 0), 0},
  };
  for (const auto& r : rows) EXPECT_EQ(LegalOffsetMinutes(r.zone, r.ut), r.offset) << r.zone;
}

TEST(LegalTime, UnknownZonesReadAsUniversalTime) {
  EXPECT_TRUE(IsKnownZone("Europe/Paris"));
  EXPECT_TRUE(IsKnownZone(""));  // the system's
  for (const char* name : {"Mars/Olympus", "Europe/Pariss", "../../etc/passwd", "\xff\xfe"}) {
    EXPECT_FALSE(IsKnownZone(name)) << name;
    EXPECT_EQ(LegalOffsetMinutes(name, Ut(2026, 7, 1, 0, 0)), 0) << name;
    EXPECT_TRUE(ClockChangesOfYear(name, 2026).empty()) << name;
  }
}

// The clock read on either side of the spring and autumn steps of 2024 in
// Paris, and the day of an instant late in the evening.
TEST(LegalTime, InstantsOnTheClock) {
  struct Row {
    JulianDate ut;
    const char* time;
    int day;
  } rows[] = {
      {Ut(2024, 3, 31, 0, 59), "01:59", 31}, {Ut(2024, 3, 31, 1, 1), "03:01", 31},
      {Ut(2024, 10, 27, 0, 59), "02:59", 27}, {Ut(2024, 10, 27, 1, 1), "02:01", 27},
      {Ut(2024, 12, 31, 23, 30), "00:30", 1},  {Ut(2020, 6, 20, 21, 43), "23:43", 20},
  };
  for (const auto& r : rows) {
    const LegalTime t = ToLegalTime(kFrenchZone, r.ut);
    EXPECT_EQ(MinuteOfDayText(t.minuteOfDay), r.time);
    EXPECT_EQ(GregorianFromDay(t.day).day, r.day) << r.time;
  }
  EXPECT_EQ(NoonOffsetMinutes(kFrenchZone, DayFromGregorian(2024, 3, 31)), 120);
  EXPECT_EQ(NoonOffsetMinutes(kFrenchZone, DayFromGregorian(2024, 3, 30)), 60);
  EXPECT_EQ(NoonOffsetMinutes(kFrenchZone, DayFromGregorian(2024, 10, 27)), 60);
}

// A reading of the clock as an instant, around the steps east and west of
// Greenwich: skipped, it is taken with the offset before the step; shown
// twice, the first time.
TEST(LegalTime, ClockReadingsAroundTheSteps) {
  struct Row {
    const char* what;
    const char* zone;
    int y, m, d, hour, minute;
    int utcHour, utcMinute, utcDay;  // the instant, and its day of the month in UTC
  } rows[] = {
      {"a winter day", "Europe/Paris", 2027, 1, 10, 14, 30, 13, 30, 10},
      {"skipped (Paris)", "Europe/Paris", 2027, 3, 28, 2, 30, 1, 30, 28},
      {"just after the step", "Europe/Paris", 2027, 3, 28, 3, 0, 1, 0, 28},
      {"shown twice (Paris)", "Europe/Paris", 2027, 10, 31, 2, 30, 0, 30, 31},
      {"just after the hour shown twice", "Europe/Paris", 2027, 10, 31, 3, 0, 2, 0, 31},
      {"skipped (Toronto)", "America/Toronto", 2027, 3, 14, 2, 30, 7, 30, 14},
      {"shown twice (Toronto)", "America/Toronto", 2027, 11, 7, 1, 30, 5, 30, 7},
      // Santiago steps at midnight: 00:30 is skipped on 5 September 2027.
      {"skipped at midnight", "America/Santiago", 2027, 9, 5, 0, 30, 4, 30, 5},
      {"UTC", "UTC", 2027, 3, 28, 2, 30, 2, 30, 28},
  };
  for (const Row& r : rows) {
    const JulianDate got = InstantOfClockReading(r.zone, DayFromGregorian(r.y, r.m, r.d), r.hour * 60 + r.minute);
    EXPECT_NEAR(got, Ut(r.y, r.m, r.utcDay, r.utcHour, r.utcMinute), 1e-7) << r.what;
  }
}

TEST(LegalTime, ClockChangesOfOtherZones) {
  const std::vector<ClockChange> toronto = ClockChangesOfYear("America/Toronto", 2026);
  ASSERT_EQ(toronto.size(), 2u);
  EXPECT_EQ(toronto[0].day, DayFromGregorian(2026, 3, 8));
  EXPECT_TRUE(toronto[0].Forward());
  EXPECT_EQ(toronto[1].day, DayFromGregorian(2026, 11, 1));
  EXPECT_FALSE(toronto[1].Forward());
  EXPECT_TRUE(ClockChangesOfYear("Asia/Tokyo", 2026).empty());
  // South of the equator summer time begins in the last months of the year.
  const std::vector<ClockChange> auckland = ClockChangesOfYear("Pacific/Auckland", 2026);
  ASSERT_EQ(auckland.size(), 2u);
  EXPECT_FALSE(auckland[0].Forward());
  EXPECT_TRUE(auckland[1].Forward());
}

TEST(LegalTime, Texts) {
  EXPECT_EQ(MinuteOfDayText(0), "00:00");
  EXPECT_EQ(MinuteOfDayText(1439), "23:59");
  EXPECT_EQ(MinuteOfDayText(-1), "23:59");
  EXPECT_EQ(OffsetText(0), "UTC");
  EXPECT_EQ(OffsetText(120), "UTC+2");
  EXPECT_EQ(OffsetText(-300), "UTC\u22125");
  EXPECT_EQ(OffsetText(330), "UTC+5:30");
  EXPECT_EQ(OffsetText(-210), "UTC\u22123:30");
  EXPECT_EQ(OffsetText(9), "UTC+0:09");  // Paris on its mean time, before 1891
}

TEST(LegalTime, ClockLineOfTheLocationWindow) {
  const std::string follows =
      " aujourd'hui ; les heures affichées suivent l'heure légale de chaque jour.";
  EXPECT_EQ(ClockLineText("Europe/Paris", DayFromGregorian(2026, 1, 15)),
            "L'horloge de votre système est 1 heure(s) en avance sur GMT" + follows);
  EXPECT_EQ(ClockLineText("Europe/Paris", DayFromGregorian(2026, 7, 15)),
            "L'horloge de votre système est 2 heure(s) en avance sur GMT" + follows);
  EXPECT_EQ(ClockLineText("America/Toronto", DayFromGregorian(2026, 7, 15)),
            "L'horloge de votre système est -4 heure(s) en avance sur GMT" + follows);
  // No summer time: the offset alone, a half hour written out.
  EXPECT_EQ(ClockLineText("Asia/Tokyo", DayFromGregorian(2026, 7, 15)),
            "L'horloge de votre système est 9 heure(s) en avance sur GMT");
  EXPECT_EQ(ClockLineText("Asia/Kolkata", DayFromGregorian(2026, 7, 15)),
            "L'horloge de votre système est 5 h 30 en avance sur GMT");
  EXPECT_EQ(ClockLineText("America/St_Johns", DayFromGregorian(2026, 1, 15)),
            "L'horloge de votre système est -3 h 30 en avance sur GMT" + follows);
}

// The sun display reads each day on its own clock: the same times whatever
// the day the program runs, an hour later from the day summer time begins.
TEST(SunDisplay, EachDayOnItsOwnClock) {
  const SunPlace paris{48.85, -2.35, std::nullopt, "Europe/Paris"};
  auto caption = [&](int year, int month, int day) {
    const MonthGrid g = ToggleSunTimes(ShowMonth(year, month, {}, CivilDate{2000, 1, 1}), {}, CivilDate{2000, 1, 1},
                                       paris);
    return g.tiles[static_cast<std::size_t>(g.offset + day)].caption;
  };
  EXPECT_EQ(caption(2026, 1, 1), "(1)   Soleil   \r\n08:44 - 17:04");
  EXPECT_EQ(caption(2026, 7, 1), "(1)   Soleil   \r\n05:51 - 21:58");
  EXPECT_EQ(caption(2026, 3, 28), "(28)   Soleil   \r\n06:36 - 19:15");
  EXPECT_EQ(caption(2026, 3, 29), "(29)   Soleil   \r\n07:34 - 20:16");
  // A fixed offset still wins: 2 hours all year.
  const SunPlace fixed{48.85, -2.35, 2, "Europe/Paris"};
  const MonthGrid jan = ToggleSunTimes(ShowMonth(2026, 1, {}, CivilDate{2000, 1, 1}), {}, CivilDate{2000, 1, 1}, fixed);
  EXPECT_EQ(jan.tiles[static_cast<std::size_t>(jan.offset + 1)].caption, "(1)   Soleil   \r\n09:44 - 18:04");
  // Québec, in its own zone: standard time on 7 March, daylight time from the 8th.
  const SunPlace quebec{46.81, 71.21, std::nullopt, "America/Toronto"};
  EXPECT_EQ(SunOffsetMinutes(quebec, DayFromGregorian(2026, 3, 7)), -300);
  EXPECT_EQ(SunOffsetMinutes(quebec, DayFromGregorian(2026, 3, 8)), -240);
}

// A zone half an hour off: the sky of the day gives its sunrise on that
// clock (Delhi, 21 June: 05:24 on India's time, not 04:54 or 05:54).
TEST(SunDisplay, HalfHourZones) {
  const SkyDay sky = ComputeSkyDay(DayFromGregorian(2026, 6, 21), SkyPlace{28.61, -77.21, "Delhi"}, "Asia/Kolkata");
  ASSERT_FALSE(sky.sections.empty());
  ASSERT_GE(sky.sections[0].lines.size(), 2u);
  EXPECT_EQ(sky.sections[0].lines[0].text, "05:24");
  EXPECT_EQ(sky.sections[0].lines[1].text, "19:22");
}

}  // namespace
}  // namespace orv
