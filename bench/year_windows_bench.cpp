// The Hebrew and Muslim year windows: opening on today (with the search of the
// year that holds it), one step of a year, and the layout of the printout.
#include <benchmark/benchmark.h>

#include "core/day_number.h"
#include "hebrew/hebrew_year_window.h"
#include "islamic/muslim_year_window.h"
#include "printing/year_printout.h"

namespace orv {
namespace {

// After the autumn new year: the Hebrew window computes two years.
constexpr DayNumber kToday = DayFromGregorian(2026, 12, 14);

void BM_OpenHebrewYear(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(OpenHebrewYear(kToday));
}
BENCHMARK(BM_OpenHebrewYear)->Unit(benchmark::kMicrosecond);

void BM_HebrewYearStep(benchmark::State& state) {
  HebrewYearView v = ComputeHebrewYear(2024, kToday);
  for (auto _ : state) {
    v = StepHebrewYear(v, v.civilYear >= 3400 ? -3000 : 1, kToday);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_HebrewYearStep)->Unit(benchmark::kMicrosecond);

void BM_OpenMuslimYear(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(OpenMuslimYear(kToday));
}
BENCHMARK(BM_OpenMuslimYear)->Unit(benchmark::kMicrosecond);

void BM_MuslimYearStep(benchmark::State& state) {
  MuslimYearView v = ComputeMuslimYear(1447, kToday);
  for (auto _ : state) {
    v = StepMuslimYear(v, v.year >= 9000 ? -8000 : 1, kToday);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_MuslimYearStep)->Unit(benchmark::kMicrosecond);

void BM_HebrewPrintLayout(benchmark::State& state) {
  const HebrewYearView v = ComputeHebrewYear(2024, kToday);
  for (auto _ : state)
    benchmark::DoNotOptimize(print::LayOutYearSheet(print::HebrewYearSheet(v), print::PageSize{16200, 11300}));
}
BENCHMARK(BM_HebrewPrintLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orv
