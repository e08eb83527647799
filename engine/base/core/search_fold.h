// Texts folded for searching: what the user types finds a label whatever
// its case, its accents and the way it joins words. "helene" finds
// "Hélène", "jean baptiste" finds "Jean-Baptiste" and "Jean - baptiste",
// "ÉLOI" finds "Éloi".
#pragma once

#include <string>
#include <string_view>

namespace orv {

// UTF-8 in (bytes that are no UTF-8 read as U+FFFD), UTF-8 out: the text case
// folded, decomposed (NFD) with its marks dropped, "œ" and "æ" written "oe"
// and "ae", the curly apostrophes written "'", every hyphen or dash a space,
// every run of blanks one space, none at either end.
std::string FoldForSearch(std::string_view text);
// The same through ICU whatever the text (FoldForSearch takes a shorter way
// for ASCII, to the same result).
std::string FoldForSearchByIcu(std::string_view text);

// Whether the folded `label` holds the folded `term`; an empty term is held
// by every label.
inline bool FoldedContains(std::string_view foldedLabel, std::string_view foldedTerm) {
  return foldedLabel.find(foldedTerm) != std::string_view::npos;
}

}  // namespace orv
