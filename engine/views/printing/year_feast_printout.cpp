#include "printing/year_feast_printout.h"

namespace orv::print {

std::string YearFeastTitle(int year) { return "Fêtes de l'année " + std::to_string(year); }

Document LayOutYearFeasts(int year, const std::vector<std::string>& lines, const PageSize& size) {
  Document doc;
  doc.title = YearFeastTitle(year);
  doc.size = size;
  const double left = size.width / 5;
  // A full page goes on at the top of the next one, as a printer's own page
  // break does: only the first page has the title's top margin.
  LineWriter out(doc, 0, 0);
  out.MoveTo(size.height / 10);
  out.SetFont("Arial", 18);
  out.Line(left, doc.title);
  out.BlankLine();
  out.BlankLine();
  out.SetFont("Arial", 12);
  for (const std::string& line : lines) {
    // A line that holds a line break prints as two lines, both at the margin.
    std::size_t start = 0;
    while (true) {
      const auto brk = line.find_first_of("\r\n", start);
      out.Line(left, line.substr(start, brk == std::string::npos ? brk : brk - start));
      if (brk == std::string::npos) break;
      start = brk + (line.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
    }
  }
  return doc;
}

}  // namespace orv::print
