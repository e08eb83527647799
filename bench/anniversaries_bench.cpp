// The user's anniversaries in the change of year: a realistic file of a
// couple of thousand lines, and the reading of a very large one.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

#include "feasts/anniversaries.h"
#include "mainwindow/year_view.h"

namespace {

// `count` lines such as "06;16;Mariage de Hélène 6;1953", one in five without a year.
std::string AnniversaryFile(int count) {
  static const char* const kNames[] = {"Paul", "Léon", "Émilie", "Zoé", "Jérôme", "Chloé",
                                       "François", "Hélène", "Noël", "Agnès", "Loïc", "Maëlle"};
  static const char* const kKinds[] = {"Anniversaire de", "Mariage de", "Fête de", "Naissance de", "Décès de"};
  std::mt19937 rng(16);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const std::string path = "/tmp/orvalis-bench-ani-" + std::to_string(getpid()) + "-" + std::to_string(count) + ".txt";
  std::ofstream out(path, std::ios::binary);
  char head[8];
  for (int i = 0; i < count; ++i) {
    std::snprintf(head, sizeof head, "%02d;%02d;", pick(1, 12), pick(1, 28));
    out << head << kKinds[pick(0, 4)] << ' ' << kNames[pick(0, 11)] << ' ' << pick(1, 999) << ';'
        << (pick(0, 4) == 0 ? std::string("XXXX") : std::to_string(pick(1900, 2020))) << "\r\n";
  }
  return path;
}

// A change of year with every family, the anniversaries read from a file of
// range(0) lines: the difference between 0 and 2000 lines is what the file
// adds to each change of year.
void BM_ChangeOfYearWithAnniversaries(benchmark::State& state) {
  const std::string path = AnniversaryFile(static_cast<int>(state.range(0)));
  orv::FeastFamilies all;
  for (const auto& o : orv::kFamilyOptions) all.*o.member = true;
  all.ciel = false;  // the sky has its own benchmarks
  int y = 1990;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orv::ComputeYearView(y, 0, all, path));
    if (++y > 2030) y = 1990;
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_ChangeOfYearWithAnniversaries)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Reading and parsing a file of range(0) lines (about 35 bytes each), as the
// first change of year after the file changed does. "held/file" is the memory
// the parsed file keeps, as a multiple of the file's size.
void BM_LoadAnniversaryFile(benchmark::State& state) {
  const std::string path = AnniversaryFile(static_cast<int>(state.range(0)));
  const auto fileBytes = static_cast<double>(orv::StampOf(path)->size);
  double held = 0;
  for (auto _ : state) {
    orv::ForgetLoadedAnniversaries();
    const std::size_t before = mallinfo2().uordblks;
    const orv::LoadedAnniversaries loaded = orv::LoadAnniversaries(path);
    held = static_cast<double>(mallinfo2().uordblks - before);
    benchmark::DoNotOptimize(loaded.items->size());
  }
  orv::ForgetLoadedAnniversaries();
  state.counters["held/file"] = held / fileBytes;
  state.counters["file_MB"] = fileBytes / 1e6;
  std::remove(path.c_str());
}
BENCHMARK(BM_LoadAnniversaryFile)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
