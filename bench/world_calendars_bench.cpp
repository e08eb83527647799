#include <benchmark/benchmark.h>

#include "correspondence/correspondence.h"
#include "correspondence/world_calendars.h"

namespace orv {
namespace {

// Days from 1930 to 2050, where every calendar of today names the day, a
// prime step apart: each day is a jump, nothing kept from the one before.
std::int64_t NextJump(std::int64_t& jd) {
  static const std::int64_t first = DayFromGregorian(1930, 1, 1).value;
  static const std::int64_t last = DayFromGregorian(2050, 12, 31).value;
  jd += 7919;
  if (jd > last) jd = first + (jd - last);
  return jd;
}

// One Julian Day to all rows: the 22 and the 11 calendars of today, texts
// included, as a typed date or a jump of the window shows them.
void BM_OneDayAllRows(benchmark::State& state) {
  std::int64_t jd = DayFromGregorian(1930, 1, 1).value;
  WorldRowArray world;
  for (auto _ : state) {
    const DayNumber day{NextJump(jd)};
    benchmark::DoNotOptimize(CorrespondenceRows(day, CalendarId::kGregorien));
    world = WorldCalendarRows(day);
    benchmark::DoNotOptimize(world);
  }
}
BENCHMARK(BM_OneDayAllRows)->Unit(benchmark::kMicrosecond);

// The arrow of the Julian Day held down: day after day, all rows.
void BM_StepDayByDayAllRows(benchmark::State& state) {
  std::int64_t jd = DayFromGregorian(2000, 1, 1).value;
  const std::int64_t end = DayFromGregorian(2050, 12, 31).value;
  WorldRowArray world;
  for (auto _ : state) {
    if (++jd > end) jd = DayFromGregorian(2000, 1, 1).value;
    const DayNumber day{jd};
    benchmark::DoNotOptimize(CorrespondenceRows(day, CalendarId::kGregorien));
    world = WorldCalendarRows(day);
    benchmark::DoNotOptimize(world);
  }
}
BENCHMARK(BM_StepDayByDayAllRows)->Unit(benchmark::kMicrosecond);

// Where a jump's time goes: one calendar of today at a time.
void BM_OneDayOneWorldRow(benchmark::State& state) {
  const auto id = static_cast<WorldCalendarId>(state.range(0));
  state.SetLabel(std::string(WorldCalendarOf(id).keyword));
  WorldCalendars& calendars = SharedWorldCalendars();
  std::int64_t jd = DayFromGregorian(1930, 1, 1).value;
  for (auto _ : state) benchmark::DoNotOptimize(calendars.TextOf(id, DayNumber{NextJump(jd)}));
}
BENCHMARK(BM_OneDayOneWorldRow)->DenseRange(0, kWorldCalendarCount - 1)->Unit(benchmark::kMicrosecond);

// Making the ICU calendars and formatters, once per run of the program.
void BM_MakeWorldCalendars(benchmark::State& state) {
  for (auto _ : state) {
    WorldCalendars calendars;
    benchmark::DoNotOptimize(&calendars);
  }
}
BENCHMARK(BM_MakeWorldCalendars)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orv
