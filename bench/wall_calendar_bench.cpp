// The calendar on paper: the year view it is made from, then the layout of
// a month and of a whole year (two A4 landscape pages), as "orvalis --pdf"
// does before it draws.
#include <benchmark/benchmark.h>

#include "mainwindow/year_view.h"
#include "printing/wall_calendar.h"

namespace orv {
namespace {

constexpr print::PageSize kA4Landscape{15704, 10772};

print::CalendarContent Content2027() {
  const YearView view = ComputeYearView(2027, 0, FeastFamilies{}, "");
  print::CalendarContent c;
  c.year = 2027;
  c.dayGroups = view.dayGroups;
  c.easter = view.easter.paques;
  c.seasons = view.seasons;
  c.saints = true;
  return c;
}

void BM_YearViewForPrinting(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Content2027());
}
BENCHMARK(BM_YearViewForPrinting)->Unit(benchmark::kMillisecond);

void BM_LayOutMonthPrintout(benchmark::State& state) {
  const print::CalendarContent c = Content2027();
  for (auto _ : state) benchmark::DoNotOptimize(print::LayOutMonthPrintout(c, 12, kA4Landscape));
}
BENCHMARK(BM_LayOutMonthPrintout)->Unit(benchmark::kMillisecond);

void BM_LayOutYearPrintout(benchmark::State& state) {
  const print::CalendarContent c = Content2027();
  for (auto _ : state) benchmark::DoNotOptimize(print::LayOutYearPrintout(c, kA4Landscape));
}
BENCHMARK(BM_LayOutYearPrintout)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
