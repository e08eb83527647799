// chercher: one search over the feasts of a run of years and the first names.
#include <algorithm>

#include "cli.h"
#include "core/search_fold.h"
#include "core/french.h"
#include "feasts/anniversaries.h"
#include "mainwindow/search_model.h"
#include "mainwindow/year_view.h"

namespace orv::cli {
namespace {

void Chercher(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {"familles", "ani", "agenda", "aujourdhui", "lat", "lon", "fuseau"});
  args.ExpectAtMost(2);
  const std::string& term = args.Positional(0, "texte");
  // Folded, a blank text (or "-", "--": a hyphen is a space) is held by
  // every label: it would list everything, where the window finds nothing.
  if (FoldForSearch(term).empty()) throw UsageError("texte à chercher vide : « " + Quoted(term) + " »");

  YearRange years{};
  if (args.PositionalCount() > 1) {
    years = ParseYears(args.Positional(1, "année"), kFirstCalendarYear, kLastCalendarYear);
  } else {
    // This year and the next ten, as the main window searches.
    const int year = std::clamp(TodayOr(args).year, kFirstCalendarYear, kLastCalendarYear);
    years = {year, std::min(year + 10, kLastCalendarYear), true};
  }

  // Default: every family but the anniversaries, and those too when there
  // is a file of them.
  const std::optional<std::string> list = args.Option("familles");
  FeastFamilies families = ParseFamilies(list.value_or("JF,FetNat,Catho,Ortho,Juif,Islam"));
  const std::string ani = AnniversaryPathOf(args, families);
  if (!list && !ani.empty() && (args.Option("ani") || LoadAnniversaries(ani).status == FileReadStatus::Read))
    families.ani = true;

  const SkyPlace sky = SkyPlaceOf(args, false);
  const std::string zone = ZoneOption(args);
  const std::vector<ListedAgenda> agendas = AgendasOf(args);

  std::size_t count = 0;
  const auto print = [&](const SearchFind& f) {
    if (f.kind == FindKind::Feast)
      out << FindDateText(f) << '\t' << kWeekdayNames[static_cast<std::size_t>(f.weekday - 1)] << '\t'
          << Field(f.text) << '\n';
    else
      out << "prenom\t" << Field(f.text) << '\n';
    ++count;
  };
  // Year by year, so that a long run holds one year at a time; the
  // anniversaries are folded once for them all.
  SearchIndex index;
  for (int year = years.first; year <= years.last; ++year) {
    SearchScope scope;
    scope.firstYear = scope.lastYear = year;
    scope.families = families;
    scope.aniPath = ani;
    scope.place = sky;
    scope.zone = zone;
    scope.agendas = agendas;
    index.SetScope(scope);
    const SearchFinds finds = index.SearchFeasts(term);
    for (std::size_t i = 0; i < finds.size(); ++i) print(finds[i]);
  }
  for (const SearchFind& f : FindNames(term)) print(f);
  out << SearchCountText(count) << '\n';
}

const RegisterCommand kChercher("chercher", Chercher);

}  // namespace
}  // namespace orv::cli
