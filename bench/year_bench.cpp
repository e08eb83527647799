// The date core and the whole change of year of the main window.
#include <benchmark/benchmark.h>

#include "core/easter_computus.h"
#include "astro/sun.h"
#include "core/day_number.h"
#include "core/julian_day.h"
#include "feasts/anniversaries.h"
#include "feasts/year_feasts.h"
#include "mainwindow/month_grid.h"
#include "mainwindow/year_view.h"

namespace {

void BM_JulianDay(benchmark::State& state) {
  int y = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orv::JulianDay(y, 7, 14.5));
    y = (y + 1) & 4095;
  }
}
BENCHMARK(BM_JulianDay);

void BM_EasterOfAYear(benchmark::State& state) {
  int y = 325;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orv::ComputeEaster(y, 0));
    if (++y > 4000) y = 325;
  }
}
BENCHMARK(BM_EasterOfAYear);

// Seasons, Easter and every feast family of one year, sorted and grouped:
// what the main window computes when the year changes.
void BM_ChangeOfYear(benchmark::State& state) {
  orv::FeastFamilies all;
  for (const auto& o : orv::kFamilyOptions) all.*o.member = true;
  all.ciel = false;  // unchecked, as it starts: the sky has its own benchmarks
  all.ani = false;  // no file in a benchmark
  int y = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(orv::ComputeYearView(y, 0, all, ""));
}
BENCHMARK(BM_ChangeOfYear)->Arg(2024)->Arg(1500)->Arg(3999)->Unit(benchmark::kMicrosecond);

// A family box changed: the lists again, on the seasons and Easter kept.
void BM_ChangeOfFamily(benchmark::State& state) {
  orv::FeastFamilies all;
  for (const auto& o : orv::kFamilyOptions) all.*o.member = true;
  all.ciel = false;  // unchecked, as it starts: the sky has its own benchmarks
  all.ani = false;
  orv::YearView view = orv::ComputeYearView(2024, 0, all, "");
  for (auto _ : state) {
    orv::RebuildYearFeasts(view, all, "");
    benchmark::DoNotOptimize(view.lines.data());
  }
}
BENCHMARK(BM_ChangeOfFamily)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// One month of the grid with its moon: what the window draws on a change of month.
void BM_ShowMonth(benchmark::State& state) {
  orv::FeastFamilies all;
  for (const auto& o : orv::kFamilyOptions) all.*o.member = true;
  all.ciel = false;  // unchecked, as it starts: the sky has its own benchmarks
  all.ani = false;
  const orv::YearView year = orv::ComputeYearView(2024, 6, all, "");
  int month = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orv::ShowMonth(2024, month, year.dayGroups, orv::CivilDate{2024, 7, 14}));
    month = month % 12 + 1;
  }
}
BENCHMARK(BM_ShowMonth)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The day count's calendar pairs: a day to its date and back.
void BM_GregorianDayPair(benchmark::State& state) {
  orv::DayNumber d{2451545};
  for (auto _ : state) {
    const orv::YearMonthDay g = orv::GregorianFromDay(d);
    benchmark::DoNotOptimize(orv::DayFromGregorian(g.year, g.month, g.day));
    d += 37;
  }
}
BENCHMARK(BM_GregorianDayPair);

void BM_JulianDayPair(benchmark::State& state) {
  orv::DayNumber d{2299160};
  for (auto _ : state) {
    const orv::YearMonthDay j = orv::JulianFromDay(d);
    benchmark::DoNotOptimize(orv::DayFromJulian(j.year, j.month, j.day));
    d += 37;
  }
}
BENCHMARK(BM_JulianDayPair);

// A year's records of 2,000 to 200,000 anniversaries put in the list's order:
// each label weighed once, most comparisons decided by those keys.
void BM_SortLargeYear(benchmark::State& state) {
  std::vector<orv::Anniversary> items;
  static const char* const names[] = {"Martin", "Hélène", "Jean", "Noël", "Zoé", "Émile", "Paul", "Léa"};
  for (int i = 0; i < state.range(0); ++i) {
    orv::Anniversary a;
    a.month = i % 12 + 1;
    a.day = (i * 7) % 28 + 1;
    a.event = std::string("Anniversaire de ") + names[i % 8] + " " + std::to_string(i % 997);
    a.hasOrigin = i % 20 != 0;
    a.origin = 1900 + (i * 13) % 127;
    items.push_back(std::move(a));
  }
  const std::vector<orv::FeastRecord> records = orv::AnniversaryEntries(2027, items);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<orv::FeastRecord> copy = records;
    state.ResumeTiming();
    orv::SortEntries(copy);
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_SortLargeYear)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
