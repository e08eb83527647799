/*
 * Searches a fixed table of name records by folded text and turns the matches into list rows. The
 * table is folded once, on first use, and its folded copies keep the same indexes, so a hit at i
 * in the folded text leads back to record i. Only matching records are then taken apart and
 * written as rows, and the count is taken from the rows kept.
 */
#include "saints/name_search.h"

#include <array>
#include <charconv>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/french.h"
#include "core/search_fold.h"

namespace orv {
namespace {

// More than 1581 records would not compile; fewer would leave empty views at the end, which
// SplitNameRecord refuses.
constexpr std::array<std::string_view, 1581> kNameTable = {
#include "saints/name_table.inc"
};

// The records folded, made once: every keystroke scans them all.
const std::vector<std::string>& FoldedTable() {
  static const std::vector<std::string> folded = [] {
    std::vector<std::string> v;
    v.reserve(kNameTable.size());
    for (std::string_view r : kNameTable) v.push_back(FoldForSearch(r));
    return v;
  }();
  return folded;
}

int Number(std::string_view digits) {
  int v = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  return ec == std::errc() && end == digits.data() + digits.size() ? v : 0;
}

}  // namespace

std::span<const std::string_view> NameTable() { return kNameTable; }

NameRecord SplitNameRecord(std::string_view record) {
  const auto m = record.find('M');
  const auto s = record.find('S');
  // The first M and S count, so capitals inside the name do no harm: "J1M7SAaron" has m = 2 and s
  // = 4. Refusing s < m keeps the length s - m - 1 from wrapping around.
  if (record.empty() || record[0] != 'J' || m == std::string_view::npos ||
      s == std::string_view::npos || s < m)
    return {};
  NameRecord r;
  r.day = Number(record.substr(1, m - 1));
  r.month = Number(record.substr(m + 1, s - m - 1));
  r.name = record.substr(s + 1);
  if (r.day < 1 || r.day > 31 || r.month < 1 || r.month > 12) return {};
  return r;
}

std::string UpperCaseFrench(std::string_view text) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  u.toUpper(icu::Locale::getFrench());
  std::string out;
  u.toUTF8String(out);
  return out;
}

std::string NameRow(const NameRecord& r) {
  if (r.month < 1 || r.month > 12) return std::string(r.name);
  return std::string(r.name) + " ... " + std::to_string(r.day) + " " +
         kMonthNames[static_cast<std::size_t>(r.month - 1)];
}

const std::vector<std::string>& FoldedNames() {
  static const std::vector<std::string> folded = [] {
    std::vector<std::string> v;
    v.reserve(kNameTable.size());
    for (std::string_view r : kNameTable) v.push_back(FoldForSearch(SplitNameRecord(r).name));
    return v;
  }();
  return folded;
}

NameSearchResult SearchNames(std::string_view term) {
  const std::string q = FoldForSearch(term);
  const auto& folded = FoldedTable();
  NameSearchResult result;
  for (std::size_t i = 0; i < kNameTable.size(); ++i) {
    if (!FoldedContains(folded[i], q)) continue;
    const NameRecord r = SplitNameRecord(kNameTable[i]);
    if (r.month == 0) continue;
    result.rows.push_back(NameRow(r));
  }
  const std::size_t n = result.rows.size();
  // French keeps the singular for none as for one: "0 entrée.", "2 entrées.".
  result.countText = std::to_string(n) + (n <= 1 ? " entrée." : " entrées.");
  return result;
}

}  // namespace orv
