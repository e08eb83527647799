// The search over everything the main window lists: the feasts of the
// checked families over a run of years (the anniversaries among them) and
// the first names of the names table, found as the user types with the
// folded matching of FoldForSearch.
//
// Every label is folded once, when the years are laid out (SearchIndex);
// each keystroke folds the typed text and scans the folded labels.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "agendas/agenda.h"
#include "feasts/feast_families.h"
#include "feasts/feast_record.h"
#include "sky/sky_day.h"

namespace orv {

enum class FindKind { Feast, Name };

struct SearchFind {
  FindKind kind = FindKind::Feast;
  int year = 0;     // the year of the list the feast stands in; 0 for a name
  int month = 0;    // 1..12, as the list shows the day
  int day = 0;      // 1..31
  int weekday = 0;  // 1 (Sunday) .. 7 as the list names it; 0 for a name
  std::string text;  // "Yom Kippour (Juif)", or the names row "Hélène ... 18 Août"
  FeastFamily family = FeastFamily::French;  // feasts only
  friend bool operator==(const SearchFind&, const SearchFind&) = default;
};

// What is searched: the year lists of [firstYear, lastYear] (within 0..4000)
// with these families, the anniversaries read from aniPath when
// families.ani is set.
struct SearchScope {
  int firstYear = 0;
  int lastYear = -1;
  FeastFamilies families;
  std::string aniPath;
  SkyPlace place;    // of the "Ciel" family
  std::string zone;  // its clocks, "" = the system's; the agendas' times too
  std::vector<ListedAgenda> agendas;  // the checked ones are searched
  friend bool operator==(const SearchScope&, const SearchScope&) = default;
};

// The years the main window searches: the shown year and the next ten, the
// last year of the calendar not passed.
SearchScope MainWindowScope(int shownYear, const FeastFamilies& families, std::string aniPath);

class SearchIndex {
 public:
  SearchIndex() = default;
  // Lays out the years' feasts and folds their labels.
  explicit SearchIndex(const SearchScope& scope);

  const SearchScope& scope() const { return scope_; }
  std::size_t feastCount() const { return feasts_.size(); }

  // Every feast whose label holds `term`, in date order, then every first
  // name that holds it, in the table's order (FindNames). An empty term
  // finds all.
  std::vector<SearchFind> Find(std::string_view term) const;
  // The feasts alone.
  std::vector<SearchFind> FindFeasts(std::string_view term) const;

 private:
  struct Entry {
    SearchFind find;
    std::string folded;
  };
  SearchScope scope_;
  std::vector<Entry> feasts_;
};

// Every first name of the names table that holds `term` (the name alone,
// not its date code), in the table's order, its text the names search's row.
std::vector<SearchFind> FindNames(std::string_view term);

// A feast label as the list shows it after its date, blanks trimmed:
// "   =  Pâques (Chrétien) " -> "Pâques (Chrétien)".
std::string FeastLabelText(std::string_view label);

// "2/10/2031"; for a name, "18/8".
std::string FindDateText(const SearchFind& f);

// "0 résultat", "1 résultat", "12 résultats".
std::string SearchCountText(std::size_t count);

}  // namespace orv
