// The Hebrew and Muslim year windows as data, and their one-page printout.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/day_format.h"
#include "core/day_number.h"
#include "hebrew/hebrew_calendar.h"
#include "hebrew/hebrew_year_window.h"
#include "islamic/islamic_calendar.h"
#include "islamic/muslim_year_window.h"
#include "printing/year_printout.h"

namespace orv {
namespace {

// Checks the Hebrew and Muslim year views, the printed sheet made from them and the day formatting
// they share. A view keeps its days in a slot array counted from 1, thirty slots to a month, so a
// day's slot is (month - 1) * 30 + day, and a day the month lacks leaves a hidden slot instead of
// moving the later ones. Most tests compute a view with a far-off today so that nothing is
// highlighted; those about today open a view on a real date and may then step from it. The
// printout tests turn a view into a sheet, lay that out on a page and find the lines again by
// their coordinates.
constexpr DayNumber Greg(int y, int m, int d) { return DayFromGregorian(y, m, d); }
// A day no year of the tests holds.
constexpr DayNumber kFarAway = DayFromGregorian(9000, 1, 1);

// One overload per view type, since each view has its own slot array; k counts from 1 as the slots
// do.
std::string Caption(const HebrewYearView& v, int k) { return SlotCaption(v.daySlots[static_cast<std::size_t>(k)]); }
std::string Caption(const MuslimYearView& v, int k) { return SlotCaption(v.daySlots[static_cast<std::size_t>(k)]); }

template <std::size_t N>
int VisibleCount(const std::array<YearSlot, N>& daySlots) {
  // Slot 0 belongs to no day, so the count starts one past the beginning.
  return static_cast<int>(std::count_if(daySlots.begin() + 1, daySlots.end(), [](const YearSlot& s) { return s.visible; }));
}

// Returning the slot numbers, not a count, makes a failing comparison show which month ends are
// wrong.
template <std::size_t N>
std::set<int> HiddenSlots(const std::array<YearSlot, N>& daySlots) {
  std::set<int> hidden;
  for (std::size_t k = 1; k < N; ++k)
    if (!daySlots[k].visible) hidden.insert(static_cast<int>(k));
  return hidden;
}

template <std::size_t N>
std::optional<DayNumber> FirstDay(const std::array<YearSlot, N>& daySlots) {
  // The first visible slot decides, and nullopt comes back when no slot is visible.
  for (std::size_t k = 1; k < N; ++k)
    if (daySlots[k].visible) return daySlots[k].day;
  return std::nullopt;
}
template <std::size_t N>
std::optional<DayNumber> LastDay(const std::array<YearSlot, N>& daySlots) {
  // The index is unsigned: stopping at 1 skips the unused slot 0 and keeps the loop from wrapping
  // round below zero.
  for (std::size_t k = N - 1; k >= 1; --k)
    if (daySlots[k].visible) return daySlots[k].day;
  return std::nullopt;
}

TEST(DayFormat, PatternsInTheProgramsCalendar) {
  struct Row { DayNumber day; const char* pattern; const char* text; };
  // "dd" pads the day and "d" does not; "yy" keeps the last two digits, so 621 gives 21 and 5
  // gives 05, while "yyyy" writes 621 without padding. With no calendar named, dates are Julian up
  // to 4 October 1582 and Gregorian from the next day, 15 October, with the weekdays running on
  // unbroken.
  const Row rows[] = {
      {Greg(2023, 9, 16), "dd/mm/yy", "16/09/23"},
      {Greg(2024, 4, 23), "dddd dd mmmm yyyy", "mardi 23 avril 2024"},
      {Greg(2000, 1, 5), "d/m/yyyy", "5/1/2000"},
      {DayFromJulian(1582, 10, 4), "dddd dd/mm/yyyy", "jeudi 04/10/1582"},
      {DayFromJulian(1582, 10, 4) + 1, "dddd dd/mm/yyyy", "vendredi 15/10/1582"},
      {DayFromJulian(621, 7, 27), "dd/mm/yy yyyy", "27/07/21 621"},
      {DayFromJulian(5, 3, 1), "dd/mm/yy", "01/03/05"},
  };
  for (const Row& r : rows) EXPECT_EQ(FormatDay(r.day, r.pattern), r.text) << r.text;
}

TEST(DayFormat, EitherCalendarThroughout) {
  const DayNumber reform = DayFromJulian(1582, 10, 4) + 1;
  // A named calendar holds on both sides of the reform. The two differ by ten days here, so the
  // day after 4 October 1582 is 5 October in Julian and 15 October in Gregorian dates.
  EXPECT_EQ(FormatDay(reform, "dddd dd/mm/yyyy", DayCalendar::Julian), "vendredi 05/10/1582");
  EXPECT_EQ(FormatDay(reform - 1, "dddd dd/mm/yyyy", DayCalendar::Gregorian), "jeudi 14/10/1582");
  // The gap grows with the centuries: thirteen days in 2023 (16 April becomes 3 April), one day in
  // 325 (18 April becomes 19 April).
  EXPECT_EQ(FormatDay(Greg(2023, 4, 16), "dd mmmm yyyy", DayCalendar::Julian), "03 avril 2023");
  EXPECT_EQ(FormatDay(DayFromJulian(325, 4, 18), "dd mmmm yyyy", DayCalendar::Gregorian), "19 avril 325");
  // The weekday on its own has a capital, unlike the one a "dddd" pattern writes.
  EXPECT_EQ(WeekdayNameOfDay(Greg(2023, 4, 16)), "Dimanche");
}

// --- Hebrew year window ----------------------------------------------------

TEST(HebrewYearWindow, EmbolismicDeficient5784) {
  // The argument is the civil year in which the Hebrew year ends, the one holding its Pessah: 2024
  // + 3760 = 5784.
  const HebrewYearView v = ComputeHebrewYear(2024, kFarAway);
  EXPECT_EQ(v.yearNumber, "5784");
  EXPECT_EQ(v.length, "383");
  EXPECT_EQ(v.kind, "Année Embolismique (Embolismique Déficiente)");
  EXPECT_EQ(v.civilYears, "2023 - 2024");
  EXPECT_EQ(v.pessah, "mardi 23 avril 2024");
  EXPECT_FALSE(v.veadarGrey);
  // 29-day Heshvan and Kislev, 30-day Adar, 29-day Veadar.
  EXPECT_EQ(HiddenSlots(v.daySlots), (std::set<int>{60, 90, 120, 210, 270, 330}));
  // The slots end at 389, since the last month has 29 days; less the six hidden ones that leaves
  // 383.
  EXPECT_EQ(VisibleCount(v.daySlots), 383);
  // 1 Tishri 5784 is Rosh Hashana: its date gives way to the feast.
  EXPECT_EQ(FormatDay(*v.daySlots[1].day, "dd/mm/yy"), "16/09/23");
  // The blank at the end is part of the feast's text, and these comparisons are exact.
  EXPECT_EQ(Caption(v, 1), "Rosh Hashana ");
  EXPECT_TRUE(v.daySlots[1].blue);
  EXPECT_EQ(Caption(v, 2), "17/09/23");
  EXPECT_FALSE(v.daySlots[2].blue);
  EXPECT_EQ(Caption(v, kPessahSlot), "Pessah ");
  EXPECT_EQ(*v.daySlots[kPessahSlot].day, Greg(2024, 4, 23));
  EXPECT_EQ(Caption(v, 10), "Yom Kippour ");
  EXPECT_EQ(Caption(v, 2 * 30 + 25), "Hannouka ");  // 25 Kislev = 8 December 2023
  EXPECT_EQ(*v.daySlots[85].day, Greg(2023, 12, 8));
  // Pourim falls on 14 Veadar in an embolismic year.
  EXPECT_EQ(Caption(v, 6 * 30 + 14), "Pourim ");
  // 10 Tevet 5784 (22 December 2023) is no civil year's fast in the list
  // (2023 gives the one of 3 January): its date stays, in blue.
  EXPECT_EQ(Caption(v, kTevetFastSlot), "22/12/23");
  EXPECT_TRUE(v.daySlots[kTevetFastSlot].blue);
}

TEST(HebrewYearWindow, CommonRegular5786) {
  const HebrewYearView v = ComputeHebrewYear(2026, kFarAway);
  EXPECT_EQ(v.length, "354");
  EXPECT_EQ(v.kind, "Année Commune (Commune Régulière)");
  EXPECT_TRUE(v.veadarGrey);
  // In a regular year Heshvan has 29 days and Kislev 30, so slot 60 is hidden but slot 90 is not.
  std::set<int> hidden{60, 120, 270, 330};
  // Slot 180 is 30 Adar, a day a common year lacks, and 181 to 210 are the whole of Veadar. With
  // the four above that hides 35 of the 389 slots and leaves 354.
  for (int k = 180; k <= 210; ++k) hidden.insert(k);
  EXPECT_EQ(HiddenSlots(v.daySlots), hidden);
  // Pourim on 14 Adar now.
  EXPECT_EQ(Caption(v, 5 * 30 + 14), "Pourim ");
}

// Every civil year the window shows: a length of the six, as many visible
// slots as days, and each year starting the day after the one before ends.
TEST(HebrewYearWindow, EveryYearIsWholeAndFollowsTheOneBefore) {
  std::optional<DayNumber> previousEnd;
  for (int y = kFirstHebrewWindowYear; y <= kLastHebrewWindowYear; ++y) {
    const HebrewYearView v = ComputeHebrewYear(y, kFarAway);
    const int length = std::stoi(v.length);
    // ASSERT rather than EXPECT: the later checks build on this one, and one bad year would
    // otherwise repeat its failure through the whole range.
    ASSERT_TRUE(HebrewYearTypeOfLength(length)) << y << " " << length;
    ASSERT_EQ(VisibleCount(v.daySlots), length) << y;
    // Common years have at most 355 days and embolismic ones at least 383, so 360 parts the two.
    ASSERT_EQ(v.veadarGrey, length < 360) << y;
    // The feasts of 15 Nisan and of 1 Tishri stand on their slots.
    if (y > 325) {
      ASSERT_EQ(Caption(v, kPessahSlot), "Pessah ") << y;
      ASSERT_EQ(Caption(v, 1), "Rosh Hashana ") << y;
    }
    // This holds for the early years as well: the day is on its slot even where no feast name is
    // written.
    ASSERT_EQ(*v.daySlots[kPessahSlot].day, PessahDay(y)) << y;
    // The first year of the loop has no predecessor to follow.
    if (previousEnd) {
      ASSERT_EQ(*FirstDay(v.daySlots), *previousEnd + 1) << y;
    }
    previousEnd = LastDay(v.daySlots);
  }
}

TEST(HebrewYearWindow, FeastsAndTheirEdges) {
  // No feast written at or below 325; 10 Tevet stays blue.
  const HebrewYearView early = ComputeHebrewYear(325, kFarAway);
  for (int k = 1; k <= kHebrewSlotCount; ++k) EXPECT_TRUE(early.daySlots[static_cast<std::size_t>(k)].feast.empty()) << k;
  EXPECT_TRUE(early.daySlots[kTevetFastSlot].blue);
  EXPECT_FALSE(early.daySlots[1].blue);

  // Yom Haatzmaout: none before 1948, without the final blank to 1952.
  const HebrewYearView y1953 = ComputeHebrewYear(1953, kFarAway);
  int found = 0;
  // Searching every slot, not just the expected one, also proves that the feast is written once.
  for (int k = 1; k <= kHebrewSlotCount; ++k)
    if (Caption(y1953, k) == "Yom Haatzmaout (indépendance) ") {
      ++found;
      EXPECT_EQ(*y1953.daySlots[static_cast<std::size_t>(k)].day, Greg(1953, 4, 20));
    }
  EXPECT_EQ(found, 1);
  // Slot 245 is the fifth day of the ninth month, 5 Iyar. The name has no final blank here, unlike
  // in 1953.
  EXPECT_EQ(Caption(ComputeHebrewYear(1950, kFarAway), 8 * 30 + 5), "Yom Haatzmaout (indépendance)");
  EXPECT_EQ(Caption(ComputeHebrewYear(1947, kFarAway), 8 * 30 + 5).find("Yom"), std::string::npos);
}

TEST(HebrewYearWindow, OldYearsHaveRealDays) {
  // Before 1583 the days are Julian dates; the year of the reform and the
  // first one are whole years like the others.
  EXPECT_EQ(PessahDay(1582), DayFromJulian(1582, 4, 7));
  EXPECT_EQ(PessahDay(1584), Greg(1584, 3, 27));
  EXPECT_EQ(PessahDay(325), DayFromJulian(325, 4, 15));
  const HebrewYearView reform = ComputeHebrewYear(1583, kFarAway);
  // The reform skipped ten dates but no days, so the year's length must still be one of the valid
  // ones.
  EXPECT_TRUE(HebrewYearTypeOfLength(std::stoi(reform.length)));
  const HebrewYearView first = ComputeHebrewYear(100, kFarAway);
  EXPECT_EQ(first.civilYears, "99 - 100");
  EXPECT_EQ(first.yearNumber, "3860");
}

TEST(HebrewYearWindow, OpeningFindsToday) {
  // Before the autumn new year: the year of today's civil year.
  const HebrewYearView summer = OpenHebrewYear(Greg(2024, 8, 1));
  EXPECT_EQ(summer.yearNumber, "5784");
  // After it: the year that began in the autumn, today highlighted.
  const HebrewYearView winter = OpenHebrewYear(Greg(2026, 12, 14));
  EXPECT_EQ(winter.civilYear, 2027);
  EXPECT_EQ(winter.today, "4 Tevet");
  int highlighted = 0;
  for (int k = 1; k <= kHebrewSlotCount; ++k)
    if (winter.daySlots[static_cast<std::size_t>(k)].today) {
      ++highlighted;
      EXPECT_EQ(k, 3 * 30 + 4);
    }
  EXPECT_EQ(highlighted, 1);
  // Moving on keeps today's Hebrew date, without a highlight.
  const HebrewYearView later = StepHebrewYear(winter, 10, Greg(2026, 12, 14));
  EXPECT_EQ(later.civilYear, 2037);
  EXPECT_EQ(later.today, "4 Tevet");
  for (int k = 1; k <= kHebrewSlotCount; ++k) EXPECT_FALSE(later.daySlots[static_cast<std::size_t>(k)].today);
}

TEST(HebrewYearWindow, StepsStayWithinTheRange) {
  struct Row { int from, step, to; };
  // A step that would pass an end stops at it: 150 - 100 gives 100, not 50, and 3350 + 100 gives
  // 3400. A step taken at the end itself changes nothing.
  const Row rows[] = {{150, -100, 100}, {100, -1, 100}, {3350, 100, 3400}, {3400, 10, 3400}, {2024, -10, 2014}, {2024, 1, 2025}};
  for (const Row& r : rows)
    EXPECT_EQ(StepHebrewYear(ComputeHebrewYear(r.from, kFarAway), r.step, kFarAway).civilYear, r.to)
        << r.from << " " << r.step;
}

// --- Muslim year window ----------------------------------------------------

TEST(MuslimYearWindow, OpenedOn14December2026) {
  const MuslimYearView v = OpenMuslimYear(Greg(2026, 12, 14));
  EXPECT_EQ(v.year, 1448);
  EXPECT_EQ(v.type, "Commune");
  EXPECT_EQ(v.civilYears, "2026 - 2027");
  EXPECT_EQ(v.today, "4 Radjab");
  // Radjab is the seventh month, so its fourth day is slot 6 * 30 + 4 = 184.
  EXPECT_TRUE(v.daySlots[6 * 30 + 4].today);
  // Slot 1 is 17 June 2026, the day of the Hegira written on it.
  EXPECT_EQ(*v.daySlots[1].day, Greg(2026, 6, 17));
  EXPECT_EQ(Caption(v, 1), "Jour de l'Hégire ");
  EXPECT_EQ(Caption(v, 2), "18/06/26");
  EXPECT_EQ(VisibleCount(v.daySlots), 354);
  // Slot 360 is the 30th of the twelfth month, a day that a common year does not have.
  EXPECT_FALSE(v.daySlots[360].visible);
}

TEST(MuslimYearWindow, LeapYear1447AndItsFeasts) {
  const MuslimYearView v = ComputeMuslimYear(1447, kFarAway);
  EXPECT_EQ(v.type, "Abondante");
  EXPECT_EQ(v.civilYears, "2025 - 2026");
  EXPECT_TRUE(v.daySlots[360].visible);
  EXPECT_EQ(Caption(v, 360), "16/06/26");
  // The even months have 29 days, except that the twelfth gains a 30th in a leap year; so 360 is
  // absent from this set.
  EXPECT_EQ(HiddenSlots(v.daySlots), (std::set<int>{60, 120, 180, 240, 300}));
  const MuslimYearView y1445 = ComputeMuslimYear(1445, kFarAway);
  struct Row { int slot; const char* caption; DayNumber day; };
  // The slots are independent of the dates, so each row ties the two together: 1 Ramadan is slot
  // 241 on 11 March 2024, the 30th is slot 270 on 9 April, and Aïd el Fitr follows on slot 271 the
  // next day.
  const Row rows[] = {
      {8 * 30 + 1, "Jeûne du Ramadan ", Greg(2024, 3, 11)},
      {9 * 30 + 1, "Aïd el Fitr ", Greg(2024, 4, 10)},
      {11 * 30 + 10, "Aïd el Kebir / Fête du sacrifice ", Greg(2024, 6, 17)},
      {8 * 30 + 30, "Fin du Ramadan ", Greg(2024, 4, 9)},
      {2 * 30 + 12, "Naissance du prophète ", Greg(2023, 9, 27)},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Caption(y1445, r.slot), r.caption);
    EXPECT_TRUE(y1445.daySlots[static_cast<std::size_t>(r.slot)].blue);
    EXPECT_EQ(*y1445.daySlots[static_cast<std::size_t>(r.slot)].day, r.day) << r.caption;
  }
}

TEST(MuslimYearWindow, TodayAndTheNeighbouringYears) {
  // 16 July 2026 is 30 Mouharram 1448.
  EXPECT_EQ(OpenMuslimYear(Greg(2026, 7, 16)).today, "30 Mouharram");
  // Around the new year the first guess is a year off; the window finds it.
  for (DayNumber d = Greg(2025, 6, 10); d <= Greg(2025, 7, 10); ++d) {
    // The range straddles 27 June 2025, where 1447 begins, 355 days before the 17 June 2026 that
    // opens 1448. An empty today would mean that the year opened does not contain d.
    const MuslimYearView v = OpenMuslimYear(d);
    EXPECT_FALSE(v.today.empty()) << FormatDay(d, "dd/mm/yyyy");
  }
}

TEST(MuslimYearWindow, NegativeYearLosesItsDates) {
  const MuslimYearView zero = ComputeMuslimYear(0, kFarAway);
  const MuslimYearView minus = StepMuslimYear(zero, -1, kFarAway);
  EXPECT_EQ(minus.year, -1);
  // The type and the civil years stay those of the year that was left; the captions and the blue
  // marks go.
  EXPECT_EQ(minus.type, zero.type);
  EXPECT_EQ(minus.civilYears, zero.civilYears);
  for (int k = 1; k <= kMuslimSlotCount; ++k) {
    EXPECT_EQ(Caption(minus, k), "") << k;
    EXPECT_FALSE(minus.daySlots[static_cast<std::size_t>(k)].blue);
  }
  const MuslimYearView back = StepMuslimYear(minus, 1, kFarAway);
  EXPECT_EQ(back.year, 0);
  // Stepping back to year 0 computes the days afresh, so the dates return.
  EXPECT_EQ(*back.daySlots[1].day, DayFromJulian(621, 7, 27));
  EXPECT_EQ(back.civilYears, "621 - 622");
}

TEST(MuslimYearWindow, EveryYearFollowsTheOneBefore) {
  std::optional<DayNumber> previousEnd;
  // Year 0 is the lowest that has dates; a negative one would leave nothing to compare.
  for (int y = 0; y <= kLastMuslimWindowYear; ++y) {
    const MuslimYearView v = ComputeMuslimYear(y, kFarAway);
    ASSERT_EQ(VisibleCount(v.daySlots), IsIslamicLeapYear(y) ? 355 : 354) << y;
    if (previousEnd) {
      ASSERT_EQ(*FirstDay(v.daySlots), *previousEnd + 1) << y;
    }
    previousEnd = LastDay(v.daySlots);
  }
  // The last year ends within 9999.
  EXPECT_EQ(CivilFromDay(*previousEnd).year, 9999);
  EXPECT_EQ(StepMuslimYear(ComputeMuslimYear(kLastMuslimWindowYear, kFarAway), 1, kFarAway).year,
            kLastMuslimWindowYear);
}

TEST(MuslimYearWindow, TypedYears) {
  struct Row { const char* text; std::optional<int> year; };
  // Blanks around the number are dropped, and comma and point both serve as decimal sign, with
  // rounding to the nearest year: 1447,4 gives 1447 and 1447.5 gives 1448. The whole text must be
  // a number, which rules out "12abc". 9665 is the last year taken, while a small negative such as
  // -3 is accepted.
  const Row rows[] = {
      {"1447", 1447}, {" 1447 ", 1447}, {"1447,4", 1447}, {"1447.5", 1448}, {"-3", -3}, {"0", 0},
      {"9665", 9665}, {"", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
      {"-", std::nullopt}, {"20000", std::nullopt}, {"9666", std::nullopt}, {"-40000", std::nullopt},
      {"99999999999999999999999", std::nullopt},
  };
  for (const Row& r : rows) {
    const TypedYear t = ReadTypedMuslimYear(r.text);
    EXPECT_EQ(t.year, r.year) << r.text;
    // A message comes exactly when no year does, so a caller can test either one.
    EXPECT_EQ(t.message.empty(), r.year.has_value()) << r.text;
  }
  EXPECT_EQ(ReadTypedMuslimYear("abc").message, "« abc » n'est pas une année : tapez un nombre, par exemple 1447.");
  EXPECT_NE(ReadTypedMuslimYear("20000").message.find("9665"), std::string::npos);
}

// --- The printout ------------------------------------------------------------

constexpr print::PageSize kLandscape{16000, 11000};

// Picks out the day lines of one column, counted from 1, by position alone. The pointers refer
// into doc, which must outlive the result.
std::vector<const print::TextItem*> LinesInColumn(const print::Document& doc, const print::YearSheet& sheet, int column) {
  // The page is shared among one column more than there are months, which leaves half a column as
  // margin on each side: for twelve months, columns of about 1230.8 and margins of about 615.4.
  const double w = kLandscape.width / (static_cast<double>(sheet.months.size()) + 1);
  const double left = (kLandscape.width - static_cast<double>(sheet.months.size()) * w) / 2;
  std::vector<const print::TextItem*> out;
  for (const auto& t : doc.pages[0].texts)
    if (t.y >= 1395 && t.x >= left + (column - 1) * w && t.x < left + column * w) out.push_back(&t);
  return out;
}

TEST(YearPrintout, HebrewSheet) {
  const HebrewYearView embolismic = ComputeHebrewYear(2024, kFarAway);
  const print::YearSheet sheet = print::HebrewYearSheet(embolismic);
  EXPECT_EQ(sheet.title, "Calendrier Juif: An 5784  =  2023 - 2024");
  // There are thirteen columns even in a common year, so a month keeps its place on the page.
  ASSERT_EQ(sheet.months.size(), 13u);
  EXPECT_EQ(sheet.months[6], "Veadar");
  EXPECT_EQ(sheet.lines.size(), 383u);
  const print::Document doc = print::LayOutYearSheet(sheet, kLandscape);
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_EQ(doc.pages[0].texts[0].text, sheet.title);
  EXPECT_EQ(LinesInColumn(doc, sheet, 7).size(), 29u);
  // 30 Heshvan is missing: a gap at the end of the column, not a shift.
  const auto heshvan = LinesInColumn(doc, sheet, 2);
  ASSERT_EQ(heshvan.size(), 29u);
  EXPECT_EQ(heshvan.front()->text, " 1 16/10/23");
  // Lines are a fortieth of the page height apart, 275 here, so the 29th lies 28 steps below the
  // first, at 1395 + 7700 = 9095.
  EXPECT_NEAR(heshvan.back()->y, 1395 + 28 * kLandscape.height / 40, 1e-6);
  // Pessah in blue, its line as the window writes it.
  const auto nisan = LinesInColumn(doc, sheet, 8);
  // The lines count from 0 and Nisan has no gap before this day, so index 14 is the 15th.
  EXPECT_EQ(nisan[14]->text, " 15 Pessah ");
  EXPECT_NE(nisan[14]->colour, nisan[13]->colour);

  const print::YearSheet common = print::HebrewYearSheet(ComputeHebrewYear(2026, kFarAway));
  const print::Document commonDoc = print::LayOutYearSheet(common, kLandscape);
  EXPECT_EQ(common.months[6], "Veadar");
  // The common year keeps the Veadar heading, but no day is printed below it.
  EXPECT_TRUE(LinesInColumn(commonDoc, common, 7).empty());
  // Everything lies on the page.
  for (const auto& t : doc.pages[0].texts) {
    EXPECT_GE(t.x, 0);
    EXPECT_LE(t.x + t.width, kLandscape.width + 1e-6);
    EXPECT_LE(t.y + t.height, kLandscape.height);
  }
}

TEST(YearPrintout, MuslimSheet) {
  for (const int year : {1446, 1447}) {
    const print::YearSheet sheet = print::MuslimYearSheet(ComputeMuslimYear(year, kFarAway));
    ASSERT_EQ(sheet.months.size(), 12u);
    const print::Document doc = print::LayOutYearSheet(sheet, kLandscape);
    // Twelve columns, each a thirteenth of the page wide, and thirteen rules.
    int rules = 0;
    // A vertical rule has the same x at both ends; the comparison adds 1 for each of these and 0
    // for other lines.
    for (const auto& l : doc.pages[0].lines) rules += l.x1 == l.x2;
    EXPECT_EQ(rules, 13);
    for (const auto& t : doc.pages[0].texts)
      if (t.y >= 1395) {
        EXPECT_NEAR(t.width, kLandscape.width / 13 - 80, 1e-6);
      }
    // The twelfth month shows the leap day: 30 lines in 1447, 29 in 1446.
    EXPECT_EQ(LinesInColumn(doc, sheet, 12).size(), year == 1447 ? 30u : 29u);
  }
  EXPECT_EQ(print::MuslimYearSheet(ComputeMuslimYear(1447, kFarAway)).title,
            "Calendrier Musulman: An 1447  =  2025 - 2026");
}

// The shared filling of both windows: hidden slots take no day, the days
// follow in order over the visible ones, today is marked, and a feast lands
// on its day's slot only, the first one written staying.
TEST(YearSlotDays, FillsVisibleSlotsInOrder) {
  std::array<YearSlot, 8> slots{};
  // Slots 1, 2, 4, 5 and 7 stay visible and so take the five days from first to first + 4.
  for (std::size_t k = 1; k < slots.size(); ++k) slots[k].visible = k != 3 && k != 6;
  const DayNumber first{2460000};
  // The constructor fills the slots passed in, so the array itself is examined below. Today, first
  // + 3, is the fourth visible day and lands on slot 5.
  YearSlotDays days(slots, first, first + 3);
  EXPECT_FALSE(slots[0].day);
  EXPECT_FALSE(slots[3].day);
  EXPECT_FALSE(slots[6].day);
  EXPECT_EQ(slots[1].day, first);
  EXPECT_EQ(slots[4].day, first + 2);
  EXPECT_EQ(slots[7].day, first + 4);
  EXPECT_EQ(days.todaySlot(), 5);
  EXPECT_TRUE(slots[5].today);
  days.WriteFeast(first + 2, "Fête");
  days.WriteFeast(first + 2, "Autre");
  // This day and the next one lie just outside first to first + 4, so they must leave the slots
  // untouched.
  days.WriteFeast(first - 1, "Avant");
  days.WriteFeast(first + 5, "Après");
  EXPECT_EQ(slots[4].feast, "Fête");
  EXPECT_TRUE(slots[4].blue);
  for (std::size_t k : {1u, 2u, 5u, 7u}) EXPECT_TRUE(slots[k].feast.empty()) << k;
  // No slot matches a today before the first day; 0 can stand for "none" because slot 0 holds no
  // day.
  EXPECT_EQ(YearSlotDays(slots, first, first - 1).todaySlot(), 0);
}

}  // namespace
}  // namespace orv
