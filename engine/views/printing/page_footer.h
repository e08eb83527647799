// The small footer of a printout of several pages: its subject at the left,
// "Page 2 / 5" at the right, on the last line of the printable area. A
// printout of one page gets none.
#pragma once

#include "printing/page_model.h"

namespace orv::print {

inline constexpr double kFooterPoints = 8;

// The top of the footer line: every page's content ends above it, with the
// room of one more line between.
inline double FooterTop(const PageSize& size) { return size.height - LineHeight(kFooterPoints); }
inline double ContentBottom(const PageSize& size) { return FooterTop(size) - LineHeight(kFooterPoints); }

// "Page 2 / 5"
std::string PageNumberText(int page, int pages);

// Adds the footer to every page when the document has more than one,
// `sideMargin` in from the left and right edges of the printable area (the
// margin of the printout's own content).
void AddPageFooters(Document& doc, double sideMargin = 0);

}  // namespace orv::print
