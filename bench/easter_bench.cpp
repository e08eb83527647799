// Counting the dates of Easter over whole cycles, as the distribution window
// and `orvalis-cli repartition` do.
#include <benchmark/benchmark.h>

#include "core/easter_computus.h"
#include "easter/easter_distribution.h"

namespace {

void BM_GregorianCycleCount(benchmark::State& state) {
  for (auto _ : state) {
    orv::EasterCycleCount count(orv::EasterCycle::Gregorian, 2026);
    count.RunToEnd();
    benchmark::DoNotOptimize(count.counts());
  }
}
BENCHMARK(BM_GregorianCycleCount)->Unit(benchmark::kMillisecond);

// The same cycle in passes of so many years: the chart's step of 50,000
// years, and the window's pass of six steps.
void BM_GregorianCycleCountInPasses(benchmark::State& state) {
  for (auto _ : state) {
    orv::EasterCycleCount count(orv::EasterCycle::Gregorian, 2026);
    while (!count.Advance(state.range(0))) {
    }
    benchmark::DoNotOptimize(count.counts());
  }
}
BENCHMARK(BM_GregorianCycleCountInPasses)->Arg(50000)->Arg(300000)->Unit(benchmark::kMillisecond);

void BM_JulianCycleCount(benchmark::State& state) {
  for (auto _ : state) {
    orv::EasterCycleCount count(orv::EasterCycle::Julian, 2026);
    count.RunToEnd();
    benchmark::DoNotOptimize(count.counts());
  }
}
BENCHMARK(BM_JulianCycleCount);

// One year's Gregorian Easter on its own, century corrections included.
void BM_GregorianEasterOneYear(benchmark::State& state) {
  std::int64_t year = 2026;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orv::GregorianEasterMarchDay(year));
    year = year == 9999 ? 1583 : year + 1;
  }
}
BENCHMARK(BM_GregorianEasterOneYear);

}  // namespace
