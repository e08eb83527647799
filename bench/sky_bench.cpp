// The sky at the user's place: one day of "Le ciel du jour", a month of the
// grid's moon display, the "Ciel" family of one year.
#include <benchmark/benchmark.h>

#include "core/day_number.h"
#include "feasts/feast_families.h"
#include "mainwindow/month_grid.h"
#include "mainwindow/year_view.h"
#include "sky/sky_day.h"

namespace {

const orv::SkyPlace kParis{48.85, -2.35, "Paris"};

// A day's sky, a different day each time (an eclipse day now and then).
void BM_SkyOfADay(benchmark::State& state) {
  orv::DayNumber day = orv::DayFromGregorian(2026, 1, 1);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orv::ComputeSkyDay(day + (i++ % 365), kParis, "Europe/Paris"));
  }
}
BENCHMARK(BM_SkyOfADay)->Unit(benchmark::kMillisecond);

// The day of an eclipse, which looks it up.
void BM_SkyOfAnEclipseDay(benchmark::State& state) {
  const orv::DayNumber day = orv::DayFromGregorian(2026, 8, 12);
  for (auto _ : state) benchmark::DoNotOptimize(orv::ComputeSkyDay(day, kParis, "Europe/Paris"));
}
BENCHMARK(BM_SkyOfAnEclipseDay)->Unit(benchmark::kMillisecond);

// A click on the moon display's button: the moonrise and moonset of a month.
void BM_MoonDisplayOfAMonth(benchmark::State& state) {
  const orv::SunPlace place{48.85, -2.35, 1, {}};
  int month = 1;
  for (auto _ : state) {
    const orv::MonthGrid g = orv::ShowMonth(2026, month, {}, orv::CivilDate{2026, 7, 14});
    benchmark::DoNotOptimize(orv::ToggleMoonTimes(g, {}, orv::CivilDate{2026, 7, 14}, place, "Europe/Paris"));
    month = month % 12 + 1;
  }
}
BENCHMARK(BM_MoonDisplayOfAMonth)->Unit(benchmark::kMillisecond);

// The "Ciel" family of one year: eclipses, signs, perigees and apogees.
void BM_SkyFamilyOfAYear(benchmark::State& state) {
  int y = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(orv::SkyListNotes(y, kParis, "Europe/Paris"));
}
BENCHMARK(BM_SkyFamilyOfAYear)->Arg(2026)->Arg(1500)->Arg(2999)->Unit(benchmark::kMillisecond);

// The change of year with the family checked, beside BM_ChangeOfYear.
void BM_ChangeOfYearWithSky(benchmark::State& state) {
  orv::FeastFamilies all;
  for (const auto& o : orv::kFamilyOptions) all.*o.member = true;
  all.ani = false;
  for (auto _ : state) benchmark::DoNotOptimize(orv::ComputeYearView(2026, 0, all, "", kParis, "Europe/Paris"));
}
BENCHMARK(BM_ChangeOfYearWithSky)->Unit(benchmark::kMillisecond);

}  // namespace
