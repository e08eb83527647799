/*
 * Times the moon phase, season and sun time calculations one call at a time; the short ones vary
 * an argument between passes, outside any stored list.
 */
#include <benchmark/benchmark.h>

#include "astro/moon_phases.h"
#include "astro/sun.h"
#include "core/civil_date.h"

namespace {

void BM_MoonPhaseTime(benchmark::State& state) {
  const orv::DayNumber date = orv::DayFromGregorian(2024, 1, 11);
  int phase = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orv::MoonPhaseTime(phase, date));
    // The mask keeps the phase in 0..3: after 3, 4 & 3 gives 0.
    phase = (phase + 1) & 3;
  }
}
BENCHMARK(BM_MoonPhaseTime);

// The whole search of one year: about 3660 longitudes of the Sun.
void BM_ComputeSeasons(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(orv::ComputeSeasons(2024));
}
BENCHMARK(BM_ComputeSeasons)->Unit(benchmark::kMicrosecond);

void BM_SunTimesText(benchmark::State& state) {
  int day = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orv::SunTimesText(day, 6, -2.35, 48.85, 2));
    // Day 30 goes back to 1, as 30 % 30 + 1 = 1.
    day = day % 30 + 1;
  }
}
BENCHMARK(BM_SunTimesText);

}  // namespace
