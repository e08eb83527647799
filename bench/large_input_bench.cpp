// Hand-edited files far larger than any user keeps: an "Ani.txt" of a million
// lines and one of a single 10 MB line, read and turned into a year's feasts
// and the editor's list; a "Villes.txt" of 100,000 towns, read, its countries
// listed and the largest one's towns sorted as the place window shows them,
// and the search over all of them built, then run as a key is typed. Peak memory: run one at a time under /usr/bin/time -v
// (--benchmark_filter=AniMillionLines, ...).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "feasts/anniversaries.h"
#include "feasts/anniversary_editing.h"
#include "core/text.h"
#include "location/city_list.h"
#include "location/town_search.h"

namespace {

std::string ScratchPath(const char* name) {
  return std::string(P_tmpdir) + "/orvalis-bench-" + name;
}

const std::string& MillionLinesFile() {
  static const std::string path = [] {
    const std::string p = ScratchPath("ani-million.txt");
    std::ofstream out(p, std::ios::binary);
    for (int i = 0; i < 1'000'000; ++i)
      out << (i % 12 + 1 < 10 ? "0" : "") << i % 12 + 1 << ';' << (i % 28 + 1 < 10 ? "0" : "") << i % 28 + 1
          << ";Anniversaire " << i << ';' << 1900 + i % 120 << "\r\n";
    return p;
  }();
  return path;
}

const std::string& LongLineFile() {
  static const std::string path = [] {
    const std::string p = ScratchPath("ani-long-line.txt");
    std::ofstream out(p, std::ios::binary);
    out << "03;05;" << std::string(10 * 1024 * 1024, 'x') << ";1970\r\n";
    return p;
  }();
  return path;
}

void LoadAnniversaries(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    const std::vector<std::string> lines = orv::ReadAnniversaryLines(path);
    benchmark::DoNotOptimize(orv::AnniversaryEntries(2024, lines));
    benchmark::DoNotOptimize(orv::ListAnniversaries(lines));
  }
}

void BM_AniMillionLines(benchmark::State& state) { LoadAnniversaries(state, MillionLinesFile()); }
BENCHMARK(BM_AniMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AniTenMegabyteLine(benchmark::State& state) { LoadAnniversaries(state, LongLineFile()); }
BENCHMARK(BM_AniTenMegabyteLine)->Unit(benchmark::kMillisecond)->Iterations(3);

// The editor's reading of the file, line by line with its bytes, and OK
// after one row was added: what stays is matched row by row.
void EditAnniversaries(benchmark::State& state, const std::string& path) {
  const std::optional<std::string> bytes = orv::ReadFileBytes(path);
  for (auto _ : state) {
    const orv::AnniversaryDocument doc = orv::ReadAnniversaryDocument(*bytes);
    std::vector<std::string> rows = doc.Rows();
    rows.push_back("15/06/1990 = Mariage");
    benchmark::DoNotOptimize(orv::AnniversaryFileBytes(doc, rows));
  }
}

void BM_AniMillionLinesEdited(benchmark::State& state) { EditAnniversaries(state, MillionLinesFile()); }
BENCHMARK(BM_AniMillionLinesEdited)->Unit(benchmark::kMillisecond)->Iterations(3);

const std::string& HundredThousandTownsFile() {
  static const std::string path = [] {
    const std::string p = ScratchPath("villes-100k.txt");
    std::ofstream out(p, std::ios::binary);
    // Ten countries, the first holding half the towns.
    for (int c = 0; c < 10; ++c) {
      out << ";Pays " << c << "\r\n";
      const int towns = c == 0 ? 50'000 : 50'000 / 9 + 1;
      for (int i = 0; i < towns; ++i)
        out << (i % 180) - 89.5 << ' ' << (i % 360) - 179.5 << " XX Ville " << (i * 7919) % 100'000 << "\r\n";
      out << ";\r\n";
    }
    return p;
  }();
  return path;
}

void BM_VillesHundredThousandTowns(benchmark::State& state) {
  const std::string& path = HundredThousandTownsFile();
  for (auto _ : state) {
    const std::optional<std::string> text = orv::ReadCityFile(path);
    const std::vector<std::string> countries = orv::CountryNames(*text);
    const std::vector<orv::Town> towns = orv::TownsOfCountry(*text, countries.front());
    benchmark::DoNotOptimize(orv::AlphabeticalOrder(towns));
    state.counters["towns"] = static_cast<double>(towns.size());
  }
}
BENCHMARK(BM_VillesHundredThousandTowns)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TownSearchHundredThousandTowns(benchmark::State& state) {
  const std::optional<std::string> text = orv::ReadCityFile(HundredThousandTownsFile());
  for (auto _ : state) benchmark::DoNotOptimize(orv::TownSearch(*text).size());
}
BENCHMARK(BM_TownSearchHundredThousandTowns)->Unit(benchmark::kMillisecond)->Iterations(3);

// One key in the search box: every name scanned, the finds listed.
void BM_TownSearchOneKey(benchmark::State& state) {
  const orv::TownSearch search(*orv::ReadCityFile(HundredThousandTownsFile()));
  for (auto _ : state) benchmark::DoNotOptimize(search.Find("ville 12").total);
}
BENCHMARK(BM_TownSearchOneKey)->Unit(benchmark::kMillisecond);

}  // namespace
