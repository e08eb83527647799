/*
 * Fills the grid of the pataphysical year and, separately, lists and lays out its printout. The
 * grid is built from month and day numbers alone, then today's cell is marked. The printout walks
 * civil days instead: PataphysicalYearLines makes the texts and PrintPataphysicalYear places them.
 * The lines and the subject take their starting year from the same function, so they agree.
 */
#include "correspondence/pataphysical_year.h"

#include <cstdio>

#include "printing/page_footer.h"

namespace orv {
namespace {

constexpr std::string_view kTitle = "Calendrier 'pataphysique";
constexpr int kPrintedDays = 367;

// dd/mm/yyyy for any year (a negative year keeps its sign).
std::string ShortDate(const YearMonthDay& d) {
  // Sized for the widest values: two 11-character ints, a 20-character year, two slashes and the
  // final zero make 45. The year's width counts the sign, so 5 gives "0005" and -5 gives "-005".
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04lld", d.day, d.month, static_cast<long long>(d.year));
  return buf;
}

}  // namespace

PataphysicalYearView FillPataphysicalYear(CivilDate today) {
  PataphysicalYearView view;
  for (int month = 1; month <= 13; ++month) {
    for (int day = 1; day <= 29; ++day) {
      const auto d = PataphysicalDayOf(month, day);
      // Month 1, day 1 is cell 0; month 13, day 29 is 29 * 12 + 28 = 376, the last of the 377.
      PataGridCell& cell = view.cells[static_cast<std::size_t>(29 * (month - 1) + day - 1)];
      cell.month = month;
      cell.day = day;
      cell.weekdayCode = std::string(d->weekdayCode);
      cell.name = std::string(d->name);
      cell.rank = d->rank;
      cell.style = RankStyleOf(d->rank);
    }
  }
  const PataDate t = PataDateOf(today.year, today.month, today.day);
  view.todayIndex = 29 * (t.month - 1) + t.day - 1;
  // This has to follow the loop, as the sentence below takes the name already stored in the cell.
  PataGridCell& cell = view.cells[static_cast<std::size_t>(view.todayIndex)];
  cell.today = true;
  view.todaySentence = "Nous sommes le " + PataDateText(t) + " ( " + cell.name + ").";
  return view;
}

std::int64_t PrintedPataphysicalYearStart(int mainYear, CivilDate today) {
  // The test looks at the month alone: for main year 2025, any day in March gives 2024 and 1
  // September already gives 2025.
  return today.month < 9 ? mainYear - 1 : mainYear;
}

std::vector<std::string> PataphysicalYearLines(int mainYear, CivilDate today) {
  // PrintPataphysicalYear counts on these three leading entries: it prints the first as the title
  // and starts the days at index 3.
  std::vector<std::string> lines{std::string(kTitle), "", ""};
  const DayNumber first = DayFromGregorian(PrintedPataphysicalYearStart(mainYear, today), 9, 8);
  // From 08/09/2025 the last line is 09/09/2026; from 08/09/2023, with a 29 February between, it
  // is 08/09/2024.
  for (int i = 0; i < kPrintedDays; ++i) {
    const DayNumber d = first + i;
    const PataDate p = PataDateOf(d);
    const auto day = PataphysicalDayOf(p.month, p.day);
    lines.push_back(std::string(day->weekdayCode) + " " + PataDateText(p) + " = " +
                    ShortDate(GregorianFromDay(d)) + " : " + std::string(day->name) + " (" +
                    std::string(FeastRankName(day->rank)) + ").");
  }
  return lines;
}

print::Document PrintPataphysicalYear(const print::PageSize& page, int mainYear, CivilDate today) {
  print::Document doc;
  doc.title = std::string(kTitle);
  doc.subject = PataphysicalPrintSubject(mainYear, today);
  doc.size = page;
  const std::vector<std::string> lines = PataphysicalYearLines(mainYear, today);
  // Every page starts where the title stands on the first, and ends above
  // the page footer.
  print::LineWriter w(doc, page.height / 10, page.height - print::ContentBottom(page));
  w.MoveTo(page.height / 10);
  w.SetFont("Arial", 16);
  w.Line(page.width / 5, lines[0]);
  w.BlankLine();
  w.BlankLine();
  w.SetFont("Arial", 8);
  for (std::size_t i = 3; i < lines.size(); ++i) w.Line(page.width / 20, lines[i]);
  // Footers come last, once the loop has made all the pages.
  print::AddPageFooters(doc);
  return doc;
}

std::string PataphysicalPrintSubject(int mainYear, CivilDate today) {
  const std::int64_t start = PrintedPataphysicalYearStart(mainYear, today);
  return std::string(kTitle) + " " + std::to_string(PataDateOf(start, 9, 8).year) + " (" + std::to_string(start) +
         "-" + std::to_string(start + 1) + ")";
}

}  // namespace orv
