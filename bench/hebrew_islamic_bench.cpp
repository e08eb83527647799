/*
 * Times the Hebrew and Islamic date functions one call per pass. Most loops hold a year of their
 * own and move it through NextYear, so successive calls get different years and a result kept for
 * a single year would not flatter the timing. DoNotOptimize keeps the unused results from being
 * dropped.
 */
#include <benchmark/benchmark.h>

#include "hebrew/hebrew_calendar.h"
#include "islamic/islamic_calendar.h"

namespace orv {
namespace {

// Civil years cycle through 326..4000, the range the main window lists.
int NextYear(int& y) {
  // The year moves before it is returned, so a loop that starts at 2024 first measures 2025; 4000
  // is followed by 326.
  y = y >= 4000 ? 326 : y + 1;
  return y;
}

void BM_PessahDate(benchmark::State& state) {
  int y = 2024;
  for (auto _ : state) benchmark::DoNotOptimize(PessahDate(NextYear(y)));
}
BENCHMARK(BM_PessahDate);

void BM_PessahNamedDay(benchmark::State& state) {
  int y = 2024;
  for (auto _ : state) benchmark::DoNotOptimize(PessahNamedDay(NextYear(y)));
}
BENCHMARK(BM_PessahNamedDay);

void BM_TevetFastDate(benchmark::State& state) {
  int y = 2024;
  for (auto _ : state) benchmark::DoNotOptimize(TevetFastDate(NextYear(y)));
}
BENCHMARK(BM_TevetFastDate);

void BM_HannoukaDate(benchmark::State& state) {
  int y = 2024;
  for (auto _ : state) benchmark::DoNotOptimize(HannoukaDate(NextYear(y)));
}
BENCHMARK(BM_HannoukaDate);

void BM_JewishFeastsOfYear(benchmark::State& state) {
  int y = 2024;
  for (auto _ : state) benchmark::DoNotOptimize(JewishFeastsOfYear(NextYear(y)));
}
BENCHMARK(BM_JewishFeastsOfYear);

void BM_IslamicToCivil(benchmark::State& state) {
  int h = 1;
  for (auto _ : state) {
    // Hijri years run 1..9665 and wrap; the first one measured is 2.
    h = h >= 9665 ? 1 : h + 1;
    benchmark::DoNotOptimize(IslamicToCivil(1, 9, h));
  }
}
BENCHMARK(BM_IslamicToCivil);

void BM_IslamicYearOf(benchmark::State& state) {
  int y = 2024;
  for (auto _ : state) benchmark::DoNotOptimize(IslamicYearOf(1, 1, NextYear(y)));
}
BENCHMARK(BM_IslamicYearOf);

void BM_IslamicDateText(benchmark::State& state) {
  int y = 2024;
  for (auto _ : state) benchmark::DoNotOptimize(IslamicDateText(15, 6, NextYear(y)));
}
BENCHMARK(BM_IslamicDateText);

}  // namespace
}  // namespace orv
