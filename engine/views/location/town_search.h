// The search box of the location window: the towns of every country of the
// city list, found as the user types their name, whatever its case, its
// accents and its hyphens ("saint etienne" finds "Saint-Étienne").
//
// The names are folded and put in order once, when the list is read; each
// keystroke folds the typed text and scans them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "location/city_list.h"

namespace orv {

// At most this many finds are listed; the status tells how many there were.
inline constexpr std::size_t kShownTownFinds = 200;

struct TownFind {
  Town town;
  std::string country;  // the header the town's line stands under
  std::string label;    // "Rennes (France)", as the list of finds shows it
};

struct TownFinds {
  std::vector<TownFind> shown;  // prefix matches first, then the others, each by name
  std::size_t total = 0;        // every town that matched, shown or not
  // "Aucune ville trouvée", "1 ville trouvée", "12 villes trouvées", or,
  // beyond kShownTownFinds, "640 villes trouvées ; les 200 premières sont
  // listées". Empty for a term with nothing to search (blank).
  std::string status;
};

class TownSearch {
 public:
  TownSearch() = default;
  // Every town line of `cityText` (the file's text, see ReadCityFile) under
  // the country header above it; towns above the first header are in no
  // country's list and are left out.
  explicit TownSearch(std::string_view cityText);

  std::size_t size() const { return towns_.size(); }

  // The towns whose folded name holds the folded `typed`: those whose name
  // starts with it first, then the others; within each, in the French order
  // of names (case and accents after the letters), then of countries, then
  // the file's order. A blank term finds nothing.
  TownFinds Find(std::string_view typed, std::size_t limit = kShownTownFinds) const;

 private:
  struct Entry {
    TownFind find;
    std::string folded;  // FoldForSearch of the name
  };
  std::vector<Entry> towns_;  // in the order finds are listed
};

// "Rennes (France)"; the name alone for a town in no named country.
std::string TownFindLabel(const std::string& name, const std::string& country);

// The line beside the coordinates that names the place: "Ville : Rennes",
// "Aucune ville choisie" for no name.
std::string ChosenTownText(const std::string& name);

}  // namespace orv
