// The equinox drift window's drawings: the first one (500 years from 45 BC)
// must be ready well within a frame's patience, and the longest span the
// length box allows shows what a slice-by-slice drawing has to spread out.
#include <benchmark/benchmark.h>

#include "astro/equinox_drift.h"

namespace {

void BM_FirstDriftDrawing(benchmark::State& state) {
  for (auto _ : state) {
    const orv::drift::Drawing d = orv::drift::DrawDrift(orv::drift::ResetSpan(500), 500);
    benchmark::DoNotOptimize(d.points.data());
  }
}
BENCHMARK(BM_FirstDriftDrawing)->Unit(benchmark::kMillisecond);

void BM_LongestDriftDrawing(benchmark::State& state) {
  const double zoom = 12000;
  for (auto _ : state) {
    const orv::drift::Drawing d = orv::drift::DrawDrift(orv::drift::ResetSpan(zoom), zoom);
    benchmark::DoNotOptimize(d.points.data());
  }
}
BENCHMARK(BM_LongestDriftDrawing)->Unit(benchmark::kMillisecond);

// A whole length keeps every step a few days before the equinox, so each
// search is short. A length of 1000.5 years, moved once, puts the steps half
// a year off it: the worst case of the search, some 1800 longitudes a year.
void BM_DriftDrawingOffEquinox(benchmark::State& state) {
  const orv::drift::Span span = orv::drift::Shifted(orv::drift::ResetSpan(1000.5), +1);
  for (auto _ : state) {
    const orv::drift::Drawing d = orv::drift::DrawDrift(span, 1000.5);
    benchmark::DoNotOptimize(d.points.data());
  }
}
BENCHMARK(BM_DriftDrawingOffEquinox)->Unit(benchmark::kMillisecond);

}  // namespace
