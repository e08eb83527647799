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

// term -> every record whose upper-case form, date code included, contains
// the term in upper case, as list rows in the table's order, and the count.
// Upper case is French: "é" becomes "É", so "é" and "e" do not match.
NameSearchResult SearchNames(std::string_view term);

// The text in upper case as French writes it (UTF-8 in, UTF-8 out).
std::string UpperCaseFrench(std::string_view text);

}  // namespace orv
