/*
 * Turns the decoded text of the town list into country names, towns and a display order. No state
 * is kept between calls: CountryNames and TownsOfCountry each split the whole text again and pass
 * over overlong lines. Both trim header names alike, so a name given by the first finds its
 * section in the second. TownsOfCountry leaves the reading of a line to ParseTownLine, and
 * AlphabeticalOrder returns indices, so the towns themselves stay in file order.
 */
#include "location/city_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <numeric>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/text.h"

namespace orv {
namespace {

// The next blank-separated field of `rest`, which is moved past it.
std::string_view NextField(std::string_view& rest) {
  rest = TrimBlanks(rest);
  const std::size_t end = rest.find_first_of(" \t");
  const std::string_view field = rest.substr(0, end);
  // substr throws when its start lies past the end, so a field that ends the line empties `rest`
  // by hand. Later calls then give empty fields, which is how ParseTownLine notices a missing one.
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  return field;
}

// A coordinate field: an optional minus sign, digits and an optional
// fraction after a point. Nothing for anything else.
std::optional<double> Degrees(std::string_view field) {
  std::size_t i = 0;
  if (i < field.size() && field[i] == '-') ++i;
  std::size_t digits = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) ++digits;
  if (i < field.size() && field[i] == '.')
    for (++i; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) ++digits;
  // from_chars alone would also take "1e2", "inf" or "48.", so the shape is checked first: ".5"
  // passes, "48." does not. An empty field stops at the digit count, before back() is reached.
  if (digits == 0 || i != field.size() || field.back() == '.') return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

bool IsHeader(std::string_view trimmed) { return trimmed.size() > 1 && trimmed.front() == ';'; }
bool IsSectionEnd(std::string_view trimmed) { return trimmed == ";"; }

}  // namespace

std::optional<std::string> ReadCityFile(const std::string& path) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return DecodeTextFile(*bytes);
}

std::optional<Town> ParseTownLine(std::string_view line) {
  if (line.size() > kMaxCityLineLength || line.starts_with(';')) return std::nullopt;
  std::string_view rest = line;
  const std::optional<double> lat = Degrees(NextField(rest));
  const std::optional<double> lon = Degrees(NextField(rest));
  // The code is not kept but must be present: in "48.853 -2.349 Paris" it takes Paris, the name
  // stays empty and the line is refused.
  const std::string_view code = NextField(rest);
  const std::string_view name = TrimBlanks(rest);
  if (!lat || !lon || code.empty() || name.empty()) return std::nullopt;
  if (std::fabs(*lat) > 90 || std::fabs(*lon) > 180) return std::nullopt;
  return Town{std::string(name), *lat, *lon, std::string(line)};
}

std::vector<std::string> CountryNames(std::string_view text) {
  std::vector<std::string> names;
  for (const std::string& line : SplitLines(text)) {
    if (line.size() > kMaxCityLineLength) continue;
    const std::string_view trimmed = TrimBlanks(line);
    if (!IsHeader(trimmed)) continue;
    const std::string_view name = TrimBlanks(trimmed.substr(1));
    if (!name.empty()) names.emplace_back(name);
  }
  return names;
}

std::vector<Town> TownsOfCountry(std::string_view text, std::string_view country) {
  std::vector<Town> towns;
  const std::string_view wanted = TrimBlanks(country);
  if (wanted.empty()) return towns;
  bool inSection = false;
  for (const std::string& line : SplitLines(text)) {
    if (line.size() > kMaxCityLineLength) continue;
    const std::string_view trimmed = TrimBlanks(line);
    if (!inSection) {
      inSection = IsHeader(trimmed) && TrimBlanks(trimmed.substr(1)) == wanted;
      continue;
    }
    if (IsSectionEnd(trimmed)) {
      // A ";" ahead of the first town does not close the section: ";France", ";", "48.853 -2.349
      // FR Paris" still gives Paris.
      if (!towns.empty()) break;
      continue;
    }
    if (std::optional<Town> town = ParseTownLine(line)) towns.push_back(std::move(*town));
  }
  return towns;
}

std::vector<std::size_t> AlphabeticalOrder(const std::vector<Town>& towns) {
  std::vector<std::size_t> order(towns.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getFrench(), status));
  // Without a French collator the names are compared byte by byte, which puts "Évry" after
  // "Zuydcoote"; equal names still keep file order.
  if (U_FAILURE(status) || !collator) {
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return towns[a].name < towns[b].name; });
    return order;
  }
  collator->setStrength(icu::Collator::SECONDARY);  // accents count, case does not
  std::vector<icu::UnicodeString> keys;
  keys.reserve(towns.size());
  // Converted once here, not at each comparison. The keys follow the towns' indices, not the
  // positions in `order`.
  for (const Town& t : towns) keys.push_back(icu::UnicodeString::fromUTF8(t.name));
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    UErrorCode s = U_ZERO_ERROR;
    return collator->compare(keys[a], keys[b], s) == UCOL_LESS;
  });
  return order;
}

}  // namespace orv
