#include "mainwindow/search_model.h"

#include <algorithm>
#include <iterator>

#include "core/day_number.h"
#include "core/search_fold.h"
#include "core/text.h"
#include "mainwindow/year_view.h"
#include "saints/name_search.h"

namespace orv {

SearchScope MainWindowScope(int shownYear, const FeastFamilies& families, std::string aniPath) {
  SearchScope s;
  s.firstYear = std::clamp(shownYear, kFirstCalendarYear, kLastCalendarYear);
  s.lastYear = std::min(s.firstYear + 10, kLastCalendarYear);
  s.families = families;
  s.aniPath = std::move(aniPath);
  return s;
}

std::string FeastLabelText(std::string_view label) {
  // Every label is written "   =  text ": what follows the first "=".
  const auto eq = label.find('=');
  if (eq != std::string_view::npos) label.remove_prefix(eq + 1);
  return std::string(TrimBlanks(label));
}

SearchIndex::SearchIndex(const SearchScope& scope) : scope_(scope) {
  const int first = std::max(scope.firstYear, kFirstCalendarYear);
  const int last = std::min(scope.lastYear, kLastCalendarYear);
  for (int year = first; year <= last; ++year) {
    const YearView view = ComputeYearView(year, 0, scope.families, scope.aniPath, scope.place, scope.zone, scope.agendas);
    for (const FeastRecord& r : view.entries) {
      if (r.shown.month < 1 || r.shown.month > 12) continue;
      Entry e;
      e.find.kind = FindKind::Feast;
      e.find.year = year;
      e.find.month = r.shown.month;
      e.find.day = r.shown.day;
      // The weekday the list names: that of the numbers shown, in the
      // calendar of their time (FeastLineText).
      e.find.weekday = WeekdayOfDay(DayFromCivil(year, r.shown.month, r.shown.day));
      e.find.text = FeastLabelText(r.label);
      e.find.family = r.family;
      e.folded = FoldForSearch(e.find.text);
      feasts_.push_back(std::move(e));
    }
  }
}

std::vector<SearchFind> SearchIndex::FindFeasts(std::string_view term) const {
  const std::string q = FoldForSearch(term);
  std::vector<SearchFind> found;
  for (const Entry& e : feasts_)
    if (FoldedContains(e.folded, q)) found.push_back(e.find);
  return found;
}

std::vector<SearchFind> SearchIndex::Find(std::string_view term) const {
  std::vector<SearchFind> found = FindFeasts(term);
  std::vector<SearchFind> names = FindNames(term);
  found.insert(found.end(), std::make_move_iterator(names.begin()), std::make_move_iterator(names.end()));
  return found;
}

std::vector<SearchFind> FindNames(std::string_view term) {
  const std::string q = FoldForSearch(term);
  std::vector<SearchFind> found;
  const auto table = NameTable();
  const std::vector<std::string>& names = FoldedNames();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!FoldedContains(names[i], q)) continue;
    const NameRecord r = SplitNameRecord(table[i]);
    if (r.month == 0) continue;
    SearchFind f;
    f.kind = FindKind::Name;
    f.month = r.month;
    f.day = r.day;
    f.text = NameRow(r);
    found.push_back(std::move(f));
  }
  return found;
}

std::string FindDateText(const SearchFind& f) {
  std::string s = std::to_string(f.day) + "/" + std::to_string(f.month);
  if (f.kind == FindKind::Feast) s += "/" + std::to_string(f.year);
  return s;
}

std::string SearchCountText(std::size_t count) {
  return std::to_string(count) + (count <= 1 ? " résultat" : " résultats");
}

}  // namespace orv
