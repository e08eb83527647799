// The search over everything of the main window: eleven years of feasts with
// every family (anniversaries included, from a file of 100 lines) and the
// names table. The first keystroke after a change of year lays the years out
// and folds their labels (BM_SearchElevenYears); the next ones only scan
// (BM_SearchKeystroke).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "mainwindow/search_model.h"

namespace {

const char* const kTerms[] = {"yom kippour", "pentecote", "helene", "noel", "e", "jean-baptiste", "xyzzy"};

std::string AnniversaryFile() {
  static const std::string path = [] {
    const std::string p = "/tmp/orvalis-bench-search-ani-" + std::to_string(getpid()) + ".txt";
    std::ofstream out(p, std::ios::binary);
    char line[64];
    for (int i = 0; i < 100; ++i) {
      std::snprintf(line, sizeof line, "%02d;%02d;Anniversaire d'Hélène %d;%d\r\n", i % 12 + 1, i % 28 + 1, i,
                    1950 + i % 60);
      out << line;
    }
    return p;
  }();
  return path;
}

orv::SearchScope EveryFamily(int year) {
  return orv::MainWindowScope(year, orv::FeastFamilies{true, true, true, true, true, true, true}, AnniversaryFile());
}

// From nothing: eleven years laid out and folded, then one search.
void BM_SearchElevenYears(benchmark::State& state) {
  int year = 2026;
  std::size_t i = 0;
  for (auto _ : state) {
    const orv::SearchIndex index(EveryFamily(year));
    benchmark::DoNotOptimize(index.Find(kTerms[i]));
    year = year == 2036 ? 2026 : year + 1;
    i = (i + 1) % std::size(kTerms);
  }
}
BENCHMARK(BM_SearchElevenYears)->Unit(benchmark::kMillisecond);

// One keystroke over years already laid out.
void BM_SearchKeystroke(benchmark::State& state) {
  const orv::SearchIndex index(EveryFamily(2026));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(index.Find(kTerms[i]));
    i = (i + 1) % std::size(kTerms);
  }
  state.counters["fetes"] = static_cast<double>(index.feastCount());
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace
