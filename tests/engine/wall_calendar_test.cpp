// The month and the year on paper as data: where every day stands, what its
// cell says, that no text runs out of its box or over another, and the
// printouts' footers, margins and file names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/day_number.h"
#include "hebrew/hebrew_year_window.h"
#include "islamic/muslim_year_window.h"
#include "mainwindow/year_view.h"
#include "printing/page_footer.h"
#include "printing/print_text.h"
#include "printing/wall_calendar.h"
#include "printing/year_printout.h"

namespace orv::print {
namespace {

// The printable areas of A4 and A3 landscape inside 10 mm margins.
constexpr PageSize kA4Landscape{15704, 10772};
constexpr PageSize kA3Landscape{22677, 15704};

CalendarContent ContentOf(int year, bool saints = true, bool weekNumbers = false,
                          const FeastFamilies& families = FeastFamilies{}) {
  const YearView view = ComputeYearView(year, 0, families, "");
  CalendarContent c;
  c.year = year;
  c.dayGroups = view.dayGroups;
  c.easter = view.easter.paques;
  c.seasons = view.seasons;
  c.saints = saints;
  c.weekNumbers = weekNumbers;
  return c;
}

bool Overlap(const TextItem& a, const TextItem& b) {
  constexpr double kSlack = 0.5;  // boxes that touch do not overlap
  return a.x + a.width > b.x + kSlack && b.x + b.width > a.x + kSlack && a.y + a.height > b.y + kSlack &&
         b.y + b.height > a.y + kSlack;
}

// What every printout of the calendar must hold on every page: texts inside
// the page and inside their box, none over another, none under 6 points.
void ExpectTidyPages(const Document& doc, const std::string& what) {
  for (std::size_t p = 0; p < doc.pages.size(); ++p) {
    const auto& texts = doc.pages[p].texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const TextItem& t = texts[i];
      SCOPED_TRACE(what + ", page " + std::to_string(p + 1) + ": \"" + t.text + "\"");
      EXPECT_GT(t.width, 0);
      EXPECT_GE(t.x, 0);
      EXPECT_GE(t.y, 0);
      EXPECT_LE(t.x + t.width, doc.size.width + 1e-6);
      EXPECT_LE(t.y + t.height, doc.size.height + 1e-6);
      EXPECT_LE(TextWidth(t), t.width + 1e-6);
      EXPECT_LE(LineHeight(t.pointSize), t.height + 1e-6);
      EXPECT_GE(t.pointSize, 6);
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(Overlap(t, texts[j])) << "over \"" << texts[j].text << "\"";
    }
    for (const MoonItem& m : doc.pages[p].moons) {
      EXPECT_GE(m.x, 0);
      EXPECT_LE(m.x + m.size, doc.size.width);
      EXPECT_LE(m.y + m.size, doc.size.height);
      for (const TextItem& t : texts)
        EXPECT_FALSE(Overlap(TextItem{m.x, m.y, m.size, m.size}, t)) << what << ": a moon under \"" << t.text << "\"";
    }
  }
}

// Every day of the month once, in order, each text of a day inside its cell.
void ExpectDaysPlaced(const CalendarPrintout& out, const std::vector<DayNumber>& days, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(out.days.size(), days.size());
  for (std::size_t i = 0; i < days.size(); ++i) {
    const PlacedDay& d = out.days[i];
    EXPECT_EQ(d.day, days[i]);
    const YearMonthDay c = CivilFromDay(d.day);
    EXPECT_EQ(d.month, c.month);
    EXPECT_EQ(d.dayOfMonth, c.day);
    ASSERT_LT(static_cast<std::size_t>(d.page), out.document.pages.size());
    EXPECT_GE(d.x, 0);
    EXPECT_GE(d.y, 0);
    EXPECT_LE(d.x + d.width, out.document.size.width + 1e-6);
    EXPECT_LE(d.y + d.height, out.document.size.height + 1e-6);
    if (WeekdayOfDay(d.day) == 1) EXPECT_TRUE(d.shaded);
    const auto& texts = out.document.pages[static_cast<std::size_t>(d.page)].texts;
    ASSERT_FALSE(d.texts.empty());
    for (std::size_t k : d.texts) {
      ASSERT_LT(k, texts.size());
      const TextItem& t = texts[k];
      EXPECT_GE(t.x, d.x - 1e-6) << t.text;
      EXPECT_GE(t.y, d.y - 1e-6) << t.text;
      EXPECT_LE(t.x + t.width, d.x + d.width + 1e-6) << t.text;
      EXPECT_LE(t.y + t.height, d.y + d.height + 1e-6) << t.text;
    }
    // Two cells never share a place.
    for (std::size_t j = 0; j < i; ++j)
      if (out.days[j].page == d.page)
        EXPECT_FALSE(Overlap(TextItem{d.x, d.y, d.width, d.height}, TextItem{out.days[j].x, out.days[j].y,
                                                                             out.days[j].width, out.days[j].height}));
  }
}

std::vector<std::string> TextsOfDay(const CalendarPrintout& out, int month, int day) {
  std::vector<std::string> texts;
  for (const PlacedDay& d : out.days)
    if (d.month == month && d.dayOfMonth == day)
      for (std::size_t k : d.texts) texts.push_back(out.document.pages[static_cast<std::size_t>(d.page)].texts[k].text);
  return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& part) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// --- The month -------------------------------------------------------------

TEST(MonthPrintout, EveryDayOnceInItsWeekdayColumnInsideThePage) {
  struct Case {
    int year, month;
    std::size_t days;
    int rows;
  } cases[] = {
      {2026, 12, 31, 5},  // Tuesday 1st
      {2026, 3, 31, 6},   // Sunday 1st: six weeks
      {2024, 2, 29, 5},   // leap February
      {2023, 2, 28, 5},
      {2027, 2, 28, 4},   // Monday 1st: four full weeks
      {1500, 2, 29, 5},   // Julian leap year
      {1582, 10, 21, 3},  // 4 October then 15 October
      {0, 1, 31, 5},
      {4000, 12, 31, 5},
  };
  for (const Case& c : cases) {
    for (bool weekNumbers : {false, true}) {
      const std::string what = std::to_string(c.month) + "/" + std::to_string(c.year);
      const CalendarPrintout out = LayOutMonthPrintout(ContentOf(c.year, true, weekNumbers), c.month, kA4Landscape);
      ASSERT_EQ(out.document.pages.size(), 1u) << what;
      EXPECT_EQ(out.document.subject, MonthPrintTitle(c.year, c.month));
      ASSERT_EQ(out.days.size(), c.days) << what;
      ExpectDaysPlaced(out, DaysOfMonth(c.year, c.month), what);
      ExpectTidyPages(out.document, what);
      // Monday leftmost: a day's column follows its weekday, its row the weeks.
      const PlacedDay& first = out.days.front();
      int rows = 1;
      for (std::size_t i = 1; i < out.days.size(); ++i) {
        const PlacedDay& d = out.days[i];
        const int column = (WeekdayOfDay(d.day) + 5) % 7, firstColumn = (WeekdayOfDay(first.day) + 5) % 7;
        EXPECT_NEAR(d.x - first.x, (column - firstColumn) * first.width, 1e-6) << what << " day " << d.dayOfMonth;
        if (d.y > out.days[i - 1].y + 1e-6) ++rows;
        if (column > 0) EXPECT_NEAR(d.y, out.days[i - 1].y, 1e-6);
      }
      EXPECT_EQ(rows, c.rows) << what;
    }
  }
}

TEST(MonthPrintout, October1582GoesFromTheFourthToTheFifteenth) {
  const CalendarPrintout out = LayOutMonthPrintout(ContentOf(1582), 10, kA4Landscape);
  ASSERT_EQ(out.days.size(), 21u);
  EXPECT_EQ(out.days[3].dayOfMonth, 4);
  EXPECT_EQ(out.days[4].dayOfMonth, 15);
  EXPECT_EQ(WeekdayOfDay(out.days[3].day), 5);  // Thursday
  EXPECT_EQ(WeekdayOfDay(out.days[4].day), 6);  // Friday, beside it
  EXPECT_NEAR(out.days[4].x, out.days[3].x + out.days[3].width, 1e-6);
  EXPECT_TRUE(Holds({out.document.pages[0].texts[1].text}, "julien"));
}

TEST(MonthPrintout, FeastsSaintsAndMoonsWhereTheyBelong) {
  const CalendarPrintout out = LayOutMonthPrintout(ContentOf(2026), 12, kA4Landscape);
  EXPECT_TRUE(Holds(TextsOfDay(out, 12, 25), "Noël"));
  EXPECT_TRUE(Holds(TextsOfDay(out, 12, 21), "Solstice d'hiver"));
  EXPECT_TRUE(Holds(TextsOfDay(out, 12, 3), "St Xavier"));
  for (const PlacedDay& d : out.days)
    if (d.dayOfMonth != 25) EXPECT_FALSE(Holds(TextsOfDay(out, 12, d.dayOfMonth), "Noël")) << d.dayOfMonth;
  EXPECT_TRUE(out.days[24].shaded);  // Christmas, a Friday
  EXPECT_FALSE(out.days[23].shaded);
  // The title, the new-moon line and the four phases on their days.
  const auto& texts = out.document.pages[0].texts;
  EXPECT_EQ(texts[0].text, "Décembre 2026");
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const TextItem& t) {
    return t.text.rfind("La Nouvelle Lune a lieu le ", 0) == 0 && t.text.find("/12/2026") != std::string::npos;
  }));
  const auto phases = MoonPhasesOfMonth(2026, 12);
  ASSERT_GE(phases.size(), 4u);
  std::size_t marked = 0;
  for (const PlacedDay& d : out.days) marked += d.moonPhase.has_value();
  EXPECT_EQ(marked, phases.size());
  // The legend adds one symbol of each phase.
  EXPECT_EQ(out.document.pages[0].moons.size(), phases.size() + 4);

  // Without the saints display the cells hold no saint.
  const CalendarPrintout plain = LayOutMonthPrintout(ContentOf(2026, false), 12, kA4Landscape);
  EXPECT_FALSE(Holds(TextsOfDay(plain, 12, 3), "Xavier"));
  EXPECT_EQ(TextsOfDay(plain, 12, 2), std::vector<std::string>{"2"});
}

TEST(MonthPrintout, MoonPhasesOfJanuary2024) {
  const DayNumber jan = DayFromGregorian(2024, 1, 1) - 1;
  const std::vector<std::pair<DayNumber, int>> expected = {{jan + 4, 3}, {jan + 11, 0}, {jan + 18, 1}, {jan + 25, 2}};
  EXPECT_EQ(MoonPhasesOfMonth(2024, 1), expected);
  EXPECT_TRUE(MoonPhasesOfMonth(50, 6).empty());  // before the Moon routine's years
}

TEST(MonthPrintout, LongFeastsAndTooManyFeastsAreShortened) {
  CalendarContent c = ContentOf(2026, true);
  const std::string longName(" Une fête au nom beaucoup trop long pour tenir dans une case du mois imprimé");
  c.dayGroups = {{{12, 9}, "   =" + longName}};
  for (int i = 0; i < 9; ++i) c.dayGroups.push_back({{12, 10}, "   =  Fête numéro " + std::to_string(i)});
  const CalendarPrintout out = LayOutMonthPrintout(c, 12, kA4Landscape);
  ExpectTidyPages(out.document, "long feasts");
  // The long feast takes two lines, the second shortened at a word.
  const auto ninth = TextsOfDay(out, 12, 9);
  ASSERT_EQ(ninth.size(), 4u);  // number, the feast's two lines, saint
  EXPECT_EQ(ninth[2].substr(ninth[2].size() - 3), "…");
  const std::string head = ninth[1] + " " + ninth[2].substr(0, ninth[2].size() - 3);
  EXPECT_EQ(longName.find(head), 1u) << head;
  EXPECT_EQ(longName[1 + head.size()], ' ');
  const auto tenth = TextsOfDay(out, 12, 10);
  EXPECT_TRUE(Holds(tenth, "Fête numéro 0"));
  EXPECT_TRUE(Holds(tenth, "autres fêtes"));
  EXPECT_FALSE(Holds(tenth, "Fête numéro 8"));
}

// --- The year --------------------------------------------------------------

TEST(YearPrintout, TwoPagesOnA4OneOnA3EveryDayInItsMonthColumn) {
  for (int year : {2027, 2024, 1582, 0, 4000}) {
    for (const PageSize& paper : {kA4Landscape, kA3Landscape}) {
      const bool a4 = paper.width == kA4Landscape.width;
      const std::string what = std::to_string(year) + (a4 ? " A4" : " A3");
      const CalendarPrintout out = LayOutYearPrintout(ContentOf(year), paper);
      ASSERT_EQ(out.document.pages.size(), a4 ? 2u : 1u) << what;
      std::vector<DayNumber> days;
      for (int m = 1; m <= 12; ++m)
        for (DayNumber d : DaysOfMonth(year, m)) days.push_back(d);
      ExpectDaysPlaced(out, days, what);
      ExpectTidyPages(out.document, what);
      // One column a month, left to right in the months' order, a line a day.
      for (std::size_t i = 1; i < out.days.size(); ++i) {
        const PlacedDay& d = out.days[i];
        const PlacedDay& before = out.days[i - 1];
        EXPECT_EQ(d.page, a4 ? (d.month - 1) / 6 : 0) << what;
        if (d.month == before.month) {
          EXPECT_DOUBLE_EQ(d.x, before.x);
          EXPECT_NEAR(d.y, before.y + before.height, 1e-6);
        } else if (d.page == before.page) {
          EXPECT_GE(d.x, before.x + before.width) << what;
          EXPECT_EQ(d.dayOfMonth, 1);
        }
      }
      // The year, Easter and the seasons in the top margin of every page.
      for (const Page& page : out.document.pages) {
        EXPECT_EQ(page.texts[0].text, "Calendrier " + std::to_string(year));
        if (year >= 325) EXPECT_EQ(page.texts[1].text.rfind("Pâques : dimanche ", 0), 0u) << what;
      }
      // The footer where there are two pages.
      if (a4) {
        EXPECT_EQ(out.document.pages[0].texts.back().text, "Page 1 / 2");
        EXPECT_EQ(out.document.pages[1].texts.back().text, "Page 2 / 2");
      } else {
        EXPECT_NE(out.document.pages[0].texts.back().text, "Page 1 / 1");
      }
    }
  }
}

TEST(YearPrintout, MarginNamesEasterAndTheSeasonsOf2027) {
  const CalendarPrintout out = LayOutYearPrintout(ContentOf(2027), kA4Landscape);
  const auto& texts = out.document.pages[1].texts;
  EXPECT_EQ(texts[1].text, "Pâques : dimanche 28 mars");
  EXPECT_EQ(texts[2].text, "Printemps : 20 mars   Été : 21 juin   Automne : 23 septembre   Hiver : 22 décembre");
  EXPECT_TRUE(Holds(TextsOfDay(out, 3, 28), "Pâques"));
  EXPECT_TRUE(Holds(TextsOfDay(out, 1, 2), "St Basile"));
  EXPECT_TRUE(Holds(TextsOfDay(out, 7, 14), "Fête nationale"));
  // Public holidays and Sundays shaded, other days not.
  for (const PlacedDay& d : out.days) {
    const bool holiday = (d.month == 1 && d.dayOfMonth == 1) || (d.month == 3 && d.dayOfMonth == 29) ||
                         (d.month == 5 && (d.dayOfMonth == 1 || d.dayOfMonth == 6 || d.dayOfMonth == 8 ||
                                           d.dayOfMonth == 17)) ||
                         (d.month == 7 && d.dayOfMonth == 14) || (d.month == 8 && d.dayOfMonth == 15) ||
                         (d.month == 11 && (d.dayOfMonth == 1 || d.dayOfMonth == 11)) ||
                         (d.month == 12 && d.dayOfMonth == 25);
    EXPECT_EQ(d.shaded, holiday || WeekdayOfDay(d.day) == 1) << d.month << "/" << d.dayOfMonth;
  }
  // A saint named by a feast of the day is not written twice.
  EXPECT_EQ(TextsOfDay(out, 11, 1).size(), 3u);  // "L", "1", "Toussaint (Catholique)", no saint "Toussaint"
  EXPECT_EQ(TextsOfDay(out, 1, 1).size(), 3u);  // "V", "1", "Jour de l'an"
  // The weekday letter and the number begin every line.
  const auto first = TextsOfDay(out, 1, 1);
  ASSERT_GE(first.size(), 2u);
  EXPECT_EQ(first[0], "V");
  EXPECT_EQ(first[1], "1");
}

// --- The older printouts, the rules ---------------------------------------

TEST(PrintText, ShorteningRule) {
  const double w = TextWidth("Sainte Geneviève", kPrintFont, 10);
  EXPECT_EQ(ShortenToWidth("Sainte Geneviève", w, kPrintFont, 10), "Sainte Geneviève");
  EXPECT_EQ(ShortenToWidth("Sainte Geneviève de Paris", TextWidth("Sainte Geneviève…", kPrintFont, 10), kPrintFont, 10),
            "Sainte Geneviève…");
  EXPECT_EQ(ShortenToWidth("Sainte Geneviève de Paris", w, kPrintFont, 10), "Sainte…");
  // Blanks and a comma are not left before the ellipsis.
  EXPECT_EQ(ShortenToWidth("Pâques, Ascension", TextWidth("Pâques, Asc", kPrintFont, 10), kPrintFont, 10), "Pâques…");
  // One word too long loses letters.
  const std::string cut = ShortenToWidth("Anticonstitutionnellement", w / 2, kPrintFont, 10);
  EXPECT_EQ(cut.substr(cut.size() - 3), "…");
  EXPECT_LE(TextWidth(cut, kPrintFont, 10), w / 2);
  EXPECT_EQ(ShortenToWidth("Noël", 1, kPrintFont, 10), "");
  EXPECT_EQ(CollapseBlanks("  Heure d'été  +   Pâques "), "Heure d'été + Pâques");
  // Bold and narrow faces measure as they draw.
  EXPECT_GT(TextWidth("Dimanche", kPrintFont, 10, true), TextWidth("Dimanche", kPrintFont, 10));
  EXPECT_LT(TextWidth("Dimanche", kNarrowPrintFont, 10), TextWidth("Dimanche", kPrintFont, 10));
}

TEST(PrintText, ProposedPdfNames) {
  const struct {
    std::string subject, name;
  } cases[] = {
      {"Calendrier musulman 1448 (2026-2027)", "Calendrier musulman 1448 (2026-2027).pdf"},
      {"Calendrier Musulman: An 1448  =  2026 - 2027", "Calendrier Musulman An 1448 = 2026 - 2027.pdf"},
      {"Fêtes de l'année 2024", "Fêtes de l'année 2024.pdf"},
      {"a/b\\c*d?e\"f<g>h|i\tj\nk", "a b c d e f g h i j k.pdf"},
      {" .. caché. ", "caché.pdf"},
      {"", "Impression.pdf"},
      {"::", "Impression.pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(PdfFileName(c.subject), c.name) << c.subject;
  std::string longSubject;
  for (int i = 0; i < 100; ++i) longSubject += "é";
  const std::string name = PdfFileName(longSubject);
  EXPECT_LE(name.size(), 124u);
  EXPECT_EQ(name.substr(name.size() - 4), ".pdf");
  EXPECT_EQ(name.size() % 2, 0u);  // whole two-byte characters only
}

TEST(PrintText, HebrewAndMuslimSheetsNameTheirFiles) {
  const DayNumber far = DayFromGregorian(1900, 1, 1);
  EXPECT_EQ(PdfFileName(LayOutYearSheet(MuslimYearSheet(ComputeMuslimYear(1448, far)), kA4Landscape).subject),
            "Calendrier musulman 1448 (2026-2027).pdf");
  const Document hebrew = LayOutYearSheet(HebrewYearSheet(ComputeHebrewYear(2024, far)), kA4Landscape);
  EXPECT_EQ(hebrew.pages.size(), 1u);  // one page: no footer
  EXPECT_EQ(hebrew.subject.rfind("Calendrier juif 578", 0), 0u) << hebrew.subject;
  EXPECT_EQ(hebrew.subject.find("  "), std::string::npos);
  EXPECT_EQ(hebrew.subject.find(':'), std::string::npos);
}

TEST(PageFooter, OnlyWhereThereIsMoreThanOnePage) {
  Document doc;
  doc.subject = "Sujet 2026";
  doc.size = kA4Landscape;
  doc.pages.resize(1);
  AddPageFooters(doc);
  EXPECT_TRUE(doc.pages[0].texts.empty());
  doc.pages.resize(5);
  AddPageFooters(doc);
  for (std::size_t p = 0; p < 5; ++p) {
    ASSERT_EQ(doc.pages[p].texts.size(), 2u);
    EXPECT_EQ(doc.pages[p].texts[0].text, "Sujet 2026");
    EXPECT_EQ(doc.pages[p].texts[1].text, PageNumberText(static_cast<int>(p) + 1, 5));
    EXPECT_GE(doc.pages[p].texts[1].y, ContentBottom(doc.size));
  }
  EXPECT_EQ(PageNumberText(2, 5), "Page 2 / 5");
}

}  // namespace
}  // namespace orv::print
