// The search over everything of the main window: eleven years of feasts with
// every family (anniversaries included, from a file of 100 lines) and the
// names table. The first keystroke after a change of year lays the years out
// and folds their labels (BM_SearchElevenYears); the next ones only scan
// (BM_SearchKeystroke). With a file of 2,000 to 200,000 anniversaries: the
// first key (the file's anniversaries folded, eleven years laid out), a key
// over what is laid out, and a change of year (one year laid out, ten kept).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "feasts/anniversaries.h"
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

// "mm;dd;event;year" lines as a user's file holds them, CRLF, some names
// accented, some without a year; the same lines for the same count.
std::string LargeFile(int lines) {
  const std::string p = "/tmp/orvalis-bench-search-large-" + std::to_string(lines) + "-" + std::to_string(getpid()) + ".txt";
  static const char* const first[] = {"Martin", "Hélène", "Jean", "Marie", "Paul", "Léa", "François", "Chloé",
                                      "Louis", "Zoé", "Pierre", "Anaïs", "Noël", "Cécile", "Émile", "René"};
  static const char* const last[] = {"Dupont", "Durand", "Lefèvre", "Moreau", "Martin", "Bernard",
                                     "Petit", "Roux", "Müller", "Garçon", "Leroy", "Faure", "André"};
  static const char* const kinds[] = {"Anniversaire de", "Naissance de", "Mariage de", "Fête de", "Baptême de"};
  static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::ofstream out(p, std::ios::binary);
  unsigned seed = 2027;
  const auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  char line[160];
  for (int i = 0; i < lines; ++i) {
    const unsigned month = next(12) + 1, day = next(static_cast<unsigned>(days[month - 1])) + 1;
    const char* kind = kinds[next(5)];
    const char* f = first[next(16)];
    const char* l = last[next(13)];
    if (next(20) == 0)
      std::snprintf(line, sizeof line, "%02u;%02u;%s %s %s;XXXX\r\n", month, day, kind, f, l);
    else
      std::snprintf(line, sizeof line, "%02u;%02u;%s %s %s;%u\r\n", month, day, kind, f, l, 1900 + next(127));
    out << line;
  }
  return p;
}

orv::SearchScope LargeScope(int year, const std::string& path) {
  return orv::MainWindowScope(year, orv::FeastFamilies{true, false, true, true, true, true, true}, path);
}

// The first key after the file was read: everything laid out.
void BM_SearchLargeFileFirstKey(benchmark::State& state) {
  const std::string path = LargeFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    orv::ForgetLoadedAnniversaries();
    const orv::SearchIndex index(LargeScope(2027, path));
    benchmark::DoNotOptimize(index.Search("m").size());
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_SearchLargeFileFirstKey)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

// The keys after: "m", "ma" ... "martin" over the years laid out, the finds
// counted (each made whole only when drawn).
void BM_SearchLargeFileKey(benchmark::State& state) {
  const std::string path = LargeFile(static_cast<int>(state.range(0)));
  const orv::SearchIndex index(LargeScope(2027, path));
  const char* const keys[] = {"m", "ma", "mar", "mart", "marti", "martin"};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(index.Search(keys[i]).size());
    i = (i + 1) % std::size(keys);
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_SearchLargeFileKey)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

// The year changed with the search open: one year laid out, ten kept, and
// the search again.
void BM_SearchLargeFileNextYear(benchmark::State& state) {
  const std::string path = LargeFile(static_cast<int>(state.range(0)));
  orv::SearchIndex index(LargeScope(2027, path));
  int year = 2027;
  for (auto _ : state) {
    year = year == 3000 ? 2027 : year + 1;
    index.SetScope(LargeScope(year, path));
    benchmark::DoNotOptimize(index.Search("martin").size());
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_SearchLargeFileNextYear)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
