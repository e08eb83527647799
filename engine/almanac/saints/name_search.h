// The search of saints' names: which day a first name (or a feast) is
// celebrated on, found as the user types part of it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The table of names, in its stored order (alphabetical by name). Each
// record reads "J" + day + "M" + month + "S" + name, day and month without
// leading zeros: "J1M7SAaron" is Aaron, on 1 July.
std::span<const std::string_view> NameTable();

struct NameRecord {
  int day = 0;
  int month = 0;
  std::string_view name;
};

// A record taken apart; day and month 0 when the record is not of that shape.
NameRecord SplitNameRecord(std::string_view record);

struct NameSearchResult {
  std::vector<std::string> rows;  // "Aaron ... 1 Juillet"
  std::string countText;          // "1 entrée.", "12 entrées."
};

// The row a record is listed as: "Aaron ... 1 Juillet".
std::string NameRow(const NameRecord& r);

// term -> every record whose folded form, date code included, holds the
// folded term (FoldForSearch: case, accents, hyphens and runs of blanks
// ignored, so "helene" finds Hélène and "jean baptiste" Jean - baptiste),
// as list rows in the table's order, and the count.
NameSearchResult SearchNames(std::string_view term);

// The names alone, folded, in the table's order: what the search over every
// list matches (the date code is no part of a name there).
const std::vector<std::string>& FoldedNames();

// The text in upper case as French writes it (UTF-8 in, UTF-8 out).
std::string UpperCaseFrench(std::string_view text);

}  // namespace orv
