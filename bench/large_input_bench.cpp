// Hand-edited files far larger than any user keeps: an "Ani.txt" of a million
// lines and one of a single 10 MB line, read and turned into a year's feasts
// and the editor's list. Peak memory: run one at a time under /usr/bin/time -v
// (--benchmark_filter=AniMillionLines, ...).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "feasts/anniversaries.h"
#include "feasts/anniversary_editing.h"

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

}  // namespace
