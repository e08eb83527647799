#include "printing/year_feast_printout.h"

#include "printing/page_footer.h"
#include "printing/print_text.h"

namespace orv::print {
namespace {

constexpr double kContinuationIndent = 360;  // a quarter of an inch

}  // namespace

std::string YearFeastTitle(int year) { return "Fêtes de l'année " + std::to_string(year); }

Document LayOutYearFeasts(int year, const std::vector<std::string>& lines, const PageSize& size) {
  Document doc;
  doc.title = YearFeastTitle(year);
  doc.subject = doc.title;
  doc.size = size;
  const double left = size.width / 5;
  // A full page goes on on the next one at the title's top margin, and every
  // page ends above the page footer.
  LineWriter out(doc, size.height / 10, size.height - ContentBottom(size));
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
      // A line too long for the paper goes on, indented, on the next line.
      const auto piece = line.substr(start, brk == std::string::npos ? brk : brk - start);
      bool first = true;
      for (std::string& part : WrapToWidth(piece, size.width - left - size.width / 20, kContinuationIndent, "Arial", 12)) {
        out.Line(first ? left : left + kContinuationIndent, std::move(part));
        first = false;
      }
      if (brk == std::string::npos) break;
      start = brk + (line.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
    }
  }
  AddPageFooters(doc);
  return doc;
}

}  // namespace orv::print
