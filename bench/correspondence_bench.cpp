#include <benchmark/benchmark.h>

#include "correspondence/correspondence.h"
#include "correspondence/parametric_calendars.h"
#include "correspondence/pataphysical_year.h"

namespace orv {
namespace {

// Julian Days walk through the years 0..4000 a prime step at a time.
std::int64_t NextDay(std::int64_t& jd) {
  jd += 7919;
  if (jd > 3182030) jd = 1721060 + (jd - 3182030);
  return jd;
}

// One Julian Day to all 22 rows, texts included: what one click shows.
void BM_CorrespondenceRows(benchmark::State& state) {
  std::int64_t jd = 2451545;
  for (auto _ : state) benchmark::DoNotOptimize(CorrespondenceRows(DayNumber{NextDay(jd)}, CalendarId::kGregorien));
}
BENCHMARK(BM_CorrespondenceRows);

// The arithmetic alone: the twenty parameter calendars, there and back.
void BM_ParametricRoundTrip(benchmark::State& state) {
  std::int64_t jd = 2451545;
  for (auto _ : state) {
    const DayNumber d{NextDay(jd)};
    for (const CalendarRow& c : kCalendars)
      if (IsParametric(c.id)) benchmark::DoNotOptimize(DayFromCalendar(c.id, CalendarFromDay(c.id, d)));
  }
}
BENCHMARK(BM_ParametricRoundTrip);

void BM_PataphysicalYearLines(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PataphysicalYearLines(2026, {2026, 3, 15}));
}
BENCHMARK(BM_PataphysicalYearLines);

}  // namespace
}  // namespace orv
