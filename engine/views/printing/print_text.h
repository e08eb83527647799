// The widths of printed texts and the rule that shortens a text too wide for
// its box, so that the engine lays printouts out with no text running over
// its neighbour. The print faces are Liberation Sans and Liberation Sans
// Narrow (shipped with the program's fonts package); a text in another face
// is measured as Liberation Sans.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "printing/page_model.h"

namespace orv::print {

inline constexpr char kPrintFont[] = "Liberation Sans";
inline constexpr char kNarrowPrintFont[] = "Liberation Sans Narrow";

// The width (twips) a text takes in a face at a size.
double TextWidth(std::string_view utf8, std::string_view font, double pointSize, bool bold = false,
                 bool italic = false);
// The width of the item's text in the item's face.
double TextWidth(const TextItem& t);

// The shortening rule: a text that fits `width` stays whole; otherwise whole
// words are taken off its end while the rest and "…" do not fit, and when a
// single word is still too wide its letters are taken off the same way. A
// word here is what blanks separate; the blanks and the punctuation ( , ; : -
// + ( ) left before "…" are dropped. Nothing fits: the empty text.
std::string ShortenToWidth(std::string_view utf8, double width, std::string_view font, double pointSize,
                           bool bold = false, bool italic = false);

// A text broken into lines of at most `width` (the later ones `width` less
// `indent`, for they stand indented): each break at the last blank that
// lets the line fit, or inside a word longer than a whole line. The blanks
// at a break are dropped; a text that fits is one line as it is.
std::vector<std::string> WrapToWidth(std::string_view utf8, double width, double indent, std::string_view font,
                                     double pointSize);

// Runs of blanks made one, blanks trimmed at both ends.
std::string CollapseBlanks(std::string_view text);

// The proposed name of a PDF file for a printout's subject: the characters
// a file name or a shell reader would stumble on (/ \ : * ? " < > | and
// control characters) become blanks, runs of blanks one, blanks and dots
// trimmed at the ends, at most 120 bytes (cut between characters), ".pdf"
// added; "Impression.pdf" when nothing is left.
std::string PdfFileName(std::string_view subject);

}  // namespace orv::print
