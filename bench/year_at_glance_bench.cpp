// "L'année": the twelve months of a year as the window shows them, from the
// year's feast list, and the other year the page keys go to (its list
// computed too, as the window does on the way).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "feasts/anniversaries.h"
#include "feasts/name_days.h"
#include "mainwindow/year_view.h"
#include "year_at_glance/year_at_glance.h"

namespace orv {
namespace {

void BM_YearAtGlanceFromList(benchmark::State& state) {
  const YearView view = ComputeYearView(2027, 0, FeastFamilies{}, "");
  for (auto _ : state)
    benchmark::DoNotOptimize(BuildYearAtGlance({2027, &view.entries, view.easter.paques, CivilDate{2027, 1, 3}}));
}
BENCHMARK(BM_YearAtGlanceFromList)->Unit(benchmark::kMicrosecond);

void BM_YearAtGlanceOfAnotherYear(benchmark::State& state) {
  int year = 2000;
  for (auto _ : state) {
    const YearView view = ComputeYearView(year, 0, FeastFamilies{}, "");
    benchmark::DoNotOptimize(BuildYearAtGlance({year, &view.entries, view.easter.paques, std::nullopt}));
    year = year == 2100 ? 2000 : year + 1;
  }
}
BENCHMARK(BM_YearAtGlanceOfAnotherYear)->Unit(benchmark::kMillisecond);

// A file of 500 anniversaries, every one naming someone: the name days the
// year list adds.
void BM_NameDaysOfManyAnniversaries(benchmark::State& state) {
  const char* names[] = {"Geneviève", "Anniversaire de Paul", "Jean-Pierre", "Mariage de Marie-Claire et Luc",
                         "Zébulonnette"};
  std::vector<std::string> lines;
  for (int i = 0; i < 500; ++i)
    lines.push_back("0" + std::to_string(i % 9 + 1) + ";1" + std::to_string(i % 9) + ";" + names[i % 5] + " " +
                    std::to_string(i) + ";1970");
  const std::vector<Anniversary> anis = ParseAnniversaries(lines);
  for (auto _ : state) benchmark::DoNotOptimize(NameDaysOf(2027, anis));
}
BENCHMARK(BM_NameDaysOfManyAnniversaries)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orv
