/*
 * Turns the city list's text into a sorted table of towns and answers typed searches from it. The
 * constructor does the costly work once: it reads lines top to bottom, carrying the current
 * country from header to towns, then folds each name and sorts. Find only scans that table, so its
 * results inherit the table's order and need no sort of their own. Both sides of a match go
 * through FoldForSearch and must keep doing so.
 */
#include "location/town_search.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/search_fold.h"
#include "core/text.h"

namespace orv {
namespace {

// French keeps the singular for 0 as well as 1, hence the test on n > 1.
std::string CountText(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n > 1 ? many : one);
}

}  // namespace

std::string TownFindLabel(const std::string& name, const std::string& country) {
  return country.empty() ? name : name + " (" + country + ")";
}

std::string ChosenTownText(const std::string& name) {
  return name.empty() ? std::string("Aucune ville choisie") : "Ville : " + name;
}

TownSearch::TownSearch(std::string_view cityText) {
  std::vector<Entry> entries;
  std::string country;
  bool underHeader = false;
  for (const std::string& line : SplitLines(cityText)) {
    if (line.size() > kMaxCityLineLength) continue;
    const std::string_view trimmed = TrimBlanks(line);
    // A lone ";" is no header: the country in force stays, and the line goes on to ParseTownLine.
    if (trimmed.size() > 1 && trimmed.front() == ';') {
      country = std::string(TrimBlanks(trimmed.substr(1)));
      underHeader = !country.empty();
      continue;
    }
    if (!underHeader) continue;
    if (std::optional<Town> town = ParseTownLine(line)) {
      Entry e;
      e.folded = FoldForSearch(town->name);
      e.find.label = TownFindLabel(town->name, country);
      e.find.country = country;
      // Moved last, since the folded name and the label are read from town->name above.
      e.find.town = std::move(*town);
      entries.push_back(std::move(e));
    }
  }

  // The listing order, settled once: names, then countries, in French order.
  std::vector<std::size_t> order(entries.size());
  // Indexes are sorted rather than entries, so that keys[i] keeps matching entries[i] throughout
  // the sort.
  std::iota(order.begin(), order.end(), std::size_t{0});
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getFrench(), status));
  if (U_SUCCESS(status) && collator) {
    collator->setStrength(icu::Collator::SECONDARY);  // accents count, case does not
    // Converted to UTF-16 once here, not at each comparison.
    std::vector<std::pair<icu::UnicodeString, icu::UnicodeString>> keys;
    keys.reserve(entries.size());
    for (const Entry& e : entries)
      keys.emplace_back(icu::UnicodeString::fromUTF8(e.find.town.name), icu::UnicodeString::fromUTF8(e.find.country));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      UErrorCode s = U_ZERO_ERROR;
      const UCollationResult byName = collator->compare(keys[a].first, keys[b].first, s);
      if (byName != UCOL_EQUAL) return byName == UCOL_LESS;
      return collator->compare(keys[a].second, keys[b].second, s) == UCOL_LESS;
    });
  } else {
    // Without a French collator, the folded names are compared as bytes; equal ones keep the
    // file's order, whatever their country.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return entries[a].folded < entries[b].folded;
    });
  }
  towns_.reserve(entries.size());
  for (const std::size_t i : order) towns_.push_back(std::move(entries[i]));
}

TownFinds TownSearch::Find(std::string_view typed, std::size_t limit) const {
  TownFinds finds;
  const std::string term = FoldForSearch(typed);
  // An empty term would be found at position 0 of every name and so match every town.
  if (term.empty()) return finds;
  // Two passes over the names in order: those that start with the term,
  // then those that hold it further on.
  std::vector<const Entry*> prefix, inside;
  for (const Entry& e : towns_) {
    const std::size_t at = e.folded.find(term);
    if (at == std::string::npos) continue;
    (at == 0 ? prefix : inside).push_back(&e);
  }
  // Counted before the limit applies: 3 matches with a limit of 1 give "3 villes trouvées ; la
  // première est listée".
  finds.total = prefix.size() + inside.size();
  for (const std::vector<const Entry*>* part : {&prefix, &inside})
    for (const Entry* e : *part) {
      if (finds.shown.size() >= limit) break;
      finds.shown.push_back(e->find);
    }
  if (finds.total == 0)
    finds.status = "Aucune ville trouvée";
  else if (finds.total <= finds.shown.size())
    finds.status = CountText(finds.total, "ville trouvée", "villes trouvées");
  else
    finds.status = CountText(finds.total, "ville trouvée", "villes trouvées") + " ; " +
                   (finds.shown.size() > 1 ? "les " + std::to_string(finds.shown.size()) + " premières sont listées"
                                           : std::string("la première est listée"));
  return finds;
}

}  // namespace orv
