/*
 * Stamps the subject and page number on the pages of a finished document. It belongs after the
 * whole layout: the total is the page count at the time of the call, and a second call would add a
 * second footer.
 */
#include "printing/page_footer.h"

#include <algorithm>

#include "printing/print_text.h"

namespace orv::print {

std::string PageNumberText(int page, int pages) {
  return "Page " + std::to_string(page) + " / " + std::to_string(pages);
}

void AddPageFooters(Document& doc, double sideMargin) {
  const int pages = static_cast<int>(doc.pages.size());
  if (pages < 2) return;
  const double top = FooterTop(doc.size);
  const double height = LineHeight(kFooterPoints);
  const double half = doc.size.width / 2;
  // The margin stops at a quarter of the page width, 2976.5 twips on A4, so both boxes keep at
  // least that width.
  const double side = std::clamp(sideMargin, 0.0, half / 2);
  for (int i = 0; i < pages; ++i) {
    Page& page = doc.pages[static_cast<std::size_t>(i)];
    TextItem number;
    number.font = kPrintFont;
    number.pointSize = kFooterPoints;
    number.x = half;
    number.y = top;
    number.width = half - side;
    number.height = height;
    number.align = Align::Right;
    number.text = PageNumberText(i + 1, pages);
    TextItem subject = number;
    subject.x = side;
    subject.align = Align::Left;
    subject.width = half - side;
    subject.text = ShortenToWidth(doc.subject, subject.width, kPrintFont, kFooterPoints);
    page.texts.push_back(std::move(subject));
    page.texts.push_back(std::move(number));
  }
}

}  // namespace orv::print
