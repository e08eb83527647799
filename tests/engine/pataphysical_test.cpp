/*
 * Tests the conversion of civil dates to the 'pataphysical calendar, the table of its feasts, and
 * the year view and printout built on them. The calendar has 13 months of 28 days starting on 8
 * September; Gidouille has a 29th day, and so does Gueules in a leap year, while the table keeps
 * 29 entries for each month. Known dates fix the numbering, and a day-by-day walk checks that it
 * has no gaps. The year tests then follow the lines of PataphysicalYearLines onto the pages of
 * PrintPataphysicalYear.
 */
#include <gtest/gtest.h>

#include <map>

#include "correspondence/pataphysical_calendar.h"
#include "correspondence/pataphysical_year.h"

namespace orv {
namespace {

std::string Pata(int d, int m, int y) { return PataphysicalDate(d, m, y); }

// Each row is day, month, year. From 8 September the year number is the civil year minus 1872,
// before that minus 1873: 8/9/2025 and 13/7/2026 both give 153. Year 0 exists and the count runs
// on below it, as 1500 - 1872 = -372. 1900 and 2000 test the century rule: 23 February is 1 Pédale
// in the first and 29 Gueules in the second.
TEST(PataphysicalCalendar, KnownDates) {
  const std::pair<std::array<int, 3>, const char*> rows[] = {
      {{8, 9, 1873}, "1 Absolu 1"},        {{7, 9, 1873}, "28 Phalle 0"},
      {{8, 9, 2025}, "1 Absolu 153"},      {{1, 1, 2026}, "4 Décervelage 153"},
      {{13, 7, 2026}, "29 Gidouille 153"}, {{14, 7, 2026}, "1 Tatane 153"},
      {{1, 12, 2026}, "1 Sable 154"},      {{29, 12, 2026}, "1 Décervelage 154"},
      {{6, 10, 2026}, "1 Haha 154"},       {{11, 8, 2026}, "1 Phalle 153"},
      {{31, 12, 1500}, "3 Décervelage -372"},
      // Leap years: 23 February is 29 Gueules, the rest of February moves up.
      {{22, 2, 2028}, "28 Gueules 155"},   {{23, 2, 2028}, "29 Gueules 155"},
      {{24, 2, 2028}, "1 Pédale 155"},     {{29, 2, 2028}, "6 Pédale 155"},
      {{1, 3, 2028}, "7 Pédale 155"},      {{23, 2, 2027}, "1 Pédale 154"},
      {{28, 2, 2027}, "6 Pédale 154"},     {{1, 3, 2027}, "7 Pédale 154"},
      {{23, 2, 1900}, "1 Pédale 27"},      {{23, 2, 2000}, "29 Gueules 127"}};
  for (const auto& [d, text] : rows) EXPECT_EQ(Pata(d[0], d[1], d[2]), text) << d[0] << "/" << d[1] << "/" << d[2];
}

// Day after day, the dates follow one another: day + 1, or day 1 of the next
// month after the 28th (the 29th of Gidouille, and of Gueules in a leap
// year); no civil day is missed or given twice, and the year turns on
// 8 September.
TEST(PataphysicalCalendar, EveryCivilDayHasItsOwnDate) {
  const DayNumber first = DayFromGregorian(1600, 1, 1), last = DayFromGregorian(2400, 12, 31);
  // Each date is compared only with the one before it, so this starting value is not checked by
  // itself.
  PataDate prev = PataDateOf(first);
  for (DayNumber d = first + 1; d <= last; ++d) {
    const PataDate p = PataDateOf(d);
    const YearMonthDay g = GregorianFromDay(d);
    // Leap status is taken from the civil year of the day after prev. This works because Gueules
    // runs from 26 January to 22 or 23 February, so the month and the day that follows it lie in
    // one civil year.
    const bool leap = g.year % 4 == 0 && (g.year % 100 != 0 || g.year % 400 == 0);
    const int length = prev.month == kGidouille || (prev.month == kGueules && leap) ? 29 : 28;
    PataDate expected{prev.day + 1, prev.month, prev.year};
    // prev.month % 13 + 1 takes 13 back to 1, and that step alone raises the year: 28 Phalle 152
    // is followed by 1 Absolu 153.
    if (prev.day == length) expected = {1, prev.month % 13 + 1, prev.month == 13 ? prev.year + 1 : prev.year};
    ASSERT_EQ(p, expected) << g.day << "/" << g.month << "/" << g.year;
    // Ties the chain to the civil calendar; a sequence shifted by some days could follow its own
    // order and still be wrong.
    if (p.day == 1 && p.month == 1) {
      ASSERT_TRUE(g.month == 9 && g.day == 8) << g.year;
    }
    prev = p;
  }
}

// An entry is rank, weekday, day and name, joined by single backslashes, doubled here by C++
// escaping. Month names match in either case, accented letters included. Day 29 has an entry even
// in months that stop at 28, such as Pédale, with a blank as weekday. Day 0, day 30 and an unknown
// or empty month name give an empty string.
TEST(PataphysicalCalendar, DayEntries) {
  EXPECT_EQ(PataphysicalDayEntry("Absolu", 1), "SPp\\Di\\1\\Nativité d' Alfred Jarry");
  // Months open on a Sunday and have four full weeks, so the day number alone fixes the weekday,
  // and day 13 is a Friday.
  EXPECT_EQ(PataphysicalDayEntry("absolu", 13).substr(0, 6), "SQ\\Ve\\");
  EXPECT_EQ(PataphysicalDayEntry("Gidouille", 29), "SS\\Hu\\29\\hunyadi gras - Nom d'Ubu");
  EXPECT_EQ(PataphysicalDayEntry("GUEULES", 29),
            "V\\Hu\\29\\hunyadi ou hunyadi gras selon que l'an est ou non bissextile- Mouvement Perpétuel");
  EXPECT_EQ(PataphysicalDayEntry("décervelage", 4), "SPs\\Me\\4\\Décervelage");
  EXPECT_EQ(PataphysicalDayEntry("PÉDALE", 29), "SQ\\ \\29\\hunyadi - Bse Escampette, dynamiteuse");
  EXPECT_EQ(PataphysicalDayEntry("Phalle", 29), "V\\ \\29\\hunyadi - Le Termès");
  EXPECT_EQ(PataphysicalDayEntry("Absolu", 30), "");
  EXPECT_EQ(PataphysicalDayEntry("Absolu", 0), "");
  EXPECT_EQ(PataphysicalDayEntry("Janvier", 1), "");
  EXPECT_EQ(PataphysicalDayEntry("", 1), "");
}

// Rank codes are case-sensitive: sq gives nothing although SQ is known. The leading blanks, two,
// one or none, belong to the texts.
TEST(PataphysicalCalendar, RanksAndTheirTexts) {
  EXPECT_EQ(FeastRankText("SQ"), "  Fête Suprême Quarte");
  EXPECT_EQ(FeastRankText("sq"), "");
  EXPECT_EQ(FeastRankText("SPs"), " Fête Suprême Première seconde");
  EXPECT_EQ(FeastRankText("SPp"), "Fête Suprême Première première");
  EXPECT_EQ(FeastRankText("X"), "");
  EXPECT_EQ(FeastRankName(FeastRank::kV), "Vacuation");
  // Missing keys start at 0. The expected counts add up to 3 + 8 + 22 + 40 + 267 + 37 = 377 = 13 *
  // 29, so no entry is left out, and moving a feast to another rank upsets two of them.
  std::map<FeastRank, int> counts;
  for (int m = 1; m <= 13; ++m)
    for (int d = 1; d <= 29; ++d) ++counts[PataphysicalDayOf(m, d)->rank];
  EXPECT_EQ(counts[FeastRank::kSPp], 3);
  EXPECT_EQ(counts[FeastRank::kSPs], 8);
  EXPECT_EQ(counts[FeastRank::kSS], 22);
  EXPECT_EQ(counts[FeastRank::kST], 40);
  EXPECT_EQ(counts[FeastRank::kSQ], 267);
  EXPECT_EQ(counts[FeastRank::kV], 37);
  // Some ranks of the table, month by month.
  EXPECT_EQ(PataphysicalDayOf(2, 27)->rank, FeastRank::kSPs);  // Occultation d' Alfred Jarry
  EXPECT_EQ(PataphysicalDayOf(8, 15)->rank, FeastRank::kSPp);  // Invention de la Pataphysique
  EXPECT_EQ(PataphysicalDayOf(10, 22)->rank, FeastRank::kSPp);
  EXPECT_EQ(PataphysicalDayOf(12, 1)->rank, FeastRank::kSPs);
  EXPECT_EQ(PataphysicalDayOf(13, 14)->rank, FeastRank::kST);
  EXPECT_EQ(PataphysicalDayOf(7, 29)->rank, FeastRank::kSQ);
}

TEST(PataphysicalYear, GridMarksTodayAndColoursTheRanks) {
  const PataphysicalYearView v = FillPataphysicalYear({2025, 9, 8});
  EXPECT_EQ(v.todayIndex, 0);
  EXPECT_TRUE(v.cells[0].today);
  EXPECT_EQ(v.todaySentence, "Nous sommes le 1 Absolu 153 ( Nativité d' Alfred Jarry).");
  for (int m = 1; m <= 13; ++m) {
    // Cells lie month by month, 29 to a month, from index 0: day 22 of month 10 is at 29 * 9 + 21
    // = 282.
    const auto cell = [&](int d) { return v.cells[static_cast<std::size_t>(29 * (m - 1) + d - 1)]; };
    // The year shown, 2025-2026, has no leap day, yet 29 Gueules keeps its Hu, so this code does
    // not tell whether the day occurs.
    EXPECT_EQ(cell(29).weekdayCode, m == kGueules || m == kGidouille ? "Hu" : " ") << m;
    EXPECT_EQ(cell(13).weekdayCode, "Ve");
    EXPECT_EQ(cell(1).weekdayCode, "Di");
  }
  const PataGridCell& ontogenie = v.cells[29 * 9 + 21];
  EXPECT_EQ(ontogenie.name, "Ontogénie pataphysique");
  EXPECT_EQ(ontogenie.style, (RankStyle{255, 0, 0, true}));
  EXPECT_EQ(v.cells[1].name, "Saint Ptyx, silentiare (Abolition de)");
  EXPECT_EQ(v.cells[1].style, (RankStyle{0, 0, 192, true}));
  EXPECT_EQ(v.cells[9].name, "Dilution");
  EXPECT_EQ(v.cells[9].style, (RankStyle{0, 0, 192, false}));
  // A leap day marks 29 Gueules.
  const PataphysicalYearView leap = FillPataphysicalYear({2028, 2, 23});
  // Month 6, day 29: 29 * 5 + 28 = 173, the last cell of Gueules, which can be today only in a
  // leap year.
  EXPECT_EQ(leap.todayIndex, 29 * 5 + 28);
  EXPECT_EQ(leap.todaySentence,
            "Nous sommes le 29 Gueules 155 ( hunyadi ou hunyadi gras selon que l'an est ou non bissextile- "
            "Mouvement Perpétuel).");
}

// The list is a title, two empty lines and 367 days, 370 in all. As that number is fixed, the last
// date is 9 September after a year of 365 days and 8 September after one of 366, such as
// 2027-2028. In March the year printed began in the September before mainYear; in October it
// begins in mainYear itself.
TEST(PataphysicalYear, PrintedLinesCoverOneYearFromEightSeptember) {
  struct Row {
    int mainYear;
    CivilDate today;
    const char *first, *last;
  } rows[] = {
      {2026, {2026, 3, 15}, "= 08/09/2025 :", "= 09/09/2026 :"},
      {2026, {2026, 10, 1}, "= 08/09/2026 :", "= 09/09/2027 :"},
      {2027, {2027, 10, 1}, "= 08/09/2027 :", "= 08/09/2028 :"},
  };
  for (const Row& r : rows) {
    const std::vector<std::string> lines = PataphysicalYearLines(r.mainYear, r.today);
    ASSERT_EQ(lines.size(), 370u);
    EXPECT_EQ(lines[0], "Calendrier 'pataphysique");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "");
    EXPECT_NE(lines[3].find(r.first), std::string::npos) << lines[3];
    EXPECT_NE(lines.back().find(r.last), std::string::npos) << lines.back();
  }
  const std::vector<std::string> lines = PataphysicalYearLines(2026, {2026, 3, 15});
  EXPECT_EQ(lines[3], "Di 1 Absolu 153 = 08/09/2025 : Nativité d' Alfred Jarry (Fête Suprême Première première).");
  // 13 July is 308 days after 8 September, so its line is at 3 + 308 = 311, past the three heading
  // lines. Ten months of 28 days plus 28 give the same 308.
  const auto julyThirteen = static_cast<std::size_t>(DayFromGregorian(2026, 7, 13) - DayFromGregorian(2025, 9, 8));
  EXPECT_EQ(lines[3 + julyThirteen], "Hu 29 Gidouille 153 = 13/07/2026 : hunyadi gras - Nom d'Ubu (Fête Suprême Seconde).");
  // Year 0 of the main window: the year before it, printed with its sign.
  const std::vector<std::string> early = PataphysicalYearLines(0, {2026, 3, 15});
  // Today is in 2026 while mainYear is 0, and the start is still mainYear - 1: today's place
  // within the year counts here, not its year number.
  EXPECT_NE(early[3].find("= 08/09/-001 :"), std::string::npos) << early[3];
}

// Each page ends with two footer items, the subject and then the page count, so the inner loop
// stops two short and gathers the body alone. y grows downwards, and a body line must end no lower
// than the top of the page count.
TEST(PataphysicalYear, PrintoutFlowsOverPagesWithTheSameTopMarginAndFooters) {
  const print::PageSize a4;
  const print::Document doc = PrintPataphysicalYear(a4, 2026, {2026, 3, 15});
  ASSERT_GE(doc.pages.size(), 2u);
  EXPECT_EQ(doc.subject, "Calendrier 'pataphysique 153 (2025-2026)");
  const std::size_t pages = doc.pages.size();
  std::vector<std::string> texts;
  for (std::size_t p = 0; p < pages; ++p) {
    const auto& items = doc.pages[p].texts;
    // At least one body line and the two footers; this also keeps the unsigned size() - 2 below
    // from wrapping round.
    ASSERT_GE(items.size(), 3u);
    EXPECT_DOUBLE_EQ(items.front().y, a4.height / 10) << "page " << p;
    EXPECT_EQ(items[items.size() - 2].text, doc.subject);
    EXPECT_EQ(items.back().text, "Page " + std::to_string(p + 1) + " / " + std::to_string(pages));
    for (std::size_t i = 0; i + 2 < items.size(); ++i) {
      EXPECT_LE(items[i].y + items[i].height, items.back().y);
      texts.push_back(items[i].text);
    }
  }
  const std::vector<std::string> lines = PataphysicalYearLines(2026, {2026, 3, 15});
  ASSERT_EQ(texts.size(), 368u);  // the title and the days; empty lines print nothing
  EXPECT_EQ(texts[0], lines[0]);
  EXPECT_EQ(doc.pages[0].texts[0].pointSize, 16);
  EXPECT_DOUBLE_EQ(doc.pages[0].texts[0].x, a4.width / 5);
  EXPECT_DOUBLE_EQ(doc.pages[0].texts[1].x, a4.width / 20);
  EXPECT_EQ(doc.pages[0].texts[1].pointSize, 8);
  // The two empty lines are dropped in print, which shifts the days by two: texts[1] is lines[3].
  for (std::size_t i = 1; i < texts.size(); ++i) EXPECT_EQ(texts[i], lines[i + 2]);
  // Printed in October, the year starts that September.
  EXPECT_EQ(PataphysicalPrintSubject(2026, {2026, 10, 1}), "Calendrier 'pataphysique 154 (2026-2027)");
}

}  // namespace
}  // namespace orv
