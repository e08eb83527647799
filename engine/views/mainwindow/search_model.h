// The search over everything the main window lists: the feasts of the
// checked families over a run of years (the anniversaries among them) and
// the first names of the names table, found as the user types with the
// folded matching of FoldForSearch.
//
// The anniversaries, whose texts do not change with the year, are folded and
// weighed once for the file read; the other feasts of a year are laid out
// and folded once for that year, and kept while the run of years moves on.
// Each keystroke folds the typed text and scans the folded labels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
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

class SearchIndex;
struct Anniversary;

// The finds of one search as the index holds them: a few bytes a find, each
// made whole (its text, its weekday) only when asked for, so that a letter
// that every anniversary holds costs no copy of them all. It keeps what it
// refers to alive: it stays valid when the index moves on.
class SearchFinds {
 public:
  std::size_t size() const { return refs_.size(); }
  bool empty() const { return refs_.empty(); }
  SearchFind operator[](std::size_t i) const;
  std::vector<SearchFind> All() const;

 private:
  friend class SearchIndex;
  enum class Source : std::uint8_t { Year, Anniversary, Name };
  struct Ref {
    std::uint32_t index;   // in the year's records, the anniversaries or the names
    std::uint16_t slot;    // the year, in years_
    Source source;
  };
  struct Parts;
  std::shared_ptr<const Parts> parts_;
  std::vector<Ref> refs_;
};

class SearchIndex {
 public:
  SearchIndex();
  // Lays out the years' feasts and folds their labels.
  explicit SearchIndex(const SearchScope& scope);

  // Another run of years, families or file: what still applies is kept (the
  // years still searched, the anniversaries folded while their file is the
  // one read), the rest laid out now. A copy shares what it holds, so a copy
  // may be moved on in another thread and handed back.
  void SetScope(const SearchScope& scope);
  // The part of SetScope(scope) that runs the sky's and the calendars'
  // routines: the feasts of the years it lacks, kept for it. After this,
  // SetScope(scope) does plain text work only, and may run in another thread.
  void LayOutFeasts(const SearchScope& scope);

  const SearchScope& scope() const { return scope_; }
  std::size_t feastCount() const;

  // Every feast whose label holds `term`, in date order (each year as its
  // list orders it), then every first name that holds it, in the table's
  // order (FindNames). An empty term finds all.
  SearchFinds Search(std::string_view term) const;
  std::vector<SearchFind> Find(std::string_view term) const { return Search(term).All(); }
  // The feasts alone.
  SearchFinds SearchFeasts(std::string_view term) const;
  std::vector<SearchFind> FindFeasts(std::string_view term) const { return SearchFeasts(term).All(); }

  struct YearPart;
  struct FeastPart;
  struct AnniversaryPart;

 private:
  SearchFinds Collect(std::string_view term, bool names) const;

  SearchScope scope_;
  bool built_ = false;
  std::shared_ptr<const AnniversaryPart> anniversaries_;  // null without the family or a file
  std::vector<std::shared_ptr<const YearPart>> years_;   // scope_.firstYear onwards
  // What LayOutFeasts laid out for SetScope: the feasts of years by year,
  // and the anniversaries they were drawn with (their name days).
  SearchScope preparedFor_;
  std::shared_ptr<const std::vector<Anniversary>> preparedWith_;
  std::vector<std::pair<int, std::shared_ptr<const FeastPart>>> prepared_;
  // The events that hold the last folded term searched.
  mutable struct {
    std::shared_ptr<const AnniversaryPart> of;
    std::string term;
    std::vector<char> holds;
  } held_;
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
