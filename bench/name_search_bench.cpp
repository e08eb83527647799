// The search of saints' names, run on every keystroke, and the layout of the
// year's feast printout.
#include <benchmark/benchmark.h>

#include "mainwindow/year_view.h"
#include "printing/year_feast_printout.h"
#include "saints/name_search.h"

namespace {

// One keystroke: the whole table scanned for the term.
void BM_SearchNames(benchmark::State& state) {
  const char* const terms[] = {"a", "jean", "marie - ", "é", "zozine", ""};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orv::SearchNames(terms[i]));
    i = (i + 1) % std::size(terms);
  }
}
BENCHMARK(BM_SearchNames);

void BM_YearFeastPrintout(benchmark::State& state) {
  const orv::YearView view = orv::ComputeYearView(2024, 0, orv::FeastFamilies{}, "");
  for (auto _ : state)
    benchmark::DoNotOptimize(orv::print::LayOutYearFeasts(2024, view.lines, orv::print::PageSize{}));
}
BENCHMARK(BM_YearFeastPrintout);

}  // namespace
