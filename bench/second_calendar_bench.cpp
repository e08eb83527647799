#include <benchmark/benchmark.h>

#include "mainwindow/month_grid.h"
#include "mainwindow/second_calendar.h"

namespace orv {
namespace {

// A month of the grid with a second calendar laid on it, month after month
// through 2026, as the window draws a change of month: the grid alone
// (argument 0), then with a calendar of the correspondence (the Republican,
// the modern Muslim) and with a living one (Chinese, Hebrew, Persian), whose
// every month ICU reckons.
const SecondCalendar kCalendars[] = {
    SecondCalendar::None(),
    SecondCalendar::Of(CalendarId::kRepublicain),
    SecondCalendar::Of(CalendarId::kMusulmanModerne),
    SecondCalendar::Of(WorldCalendarId::kChinois),
    SecondCalendar::Of(WorldCalendarId::kHebreu),
    SecondCalendar::Of(WorldCalendarId::kPersan),
};

void BM_MonthWithSecondCalendar(benchmark::State& state) {
  const SecondCalendar& c = kCalendars[state.range(0)];
  state.SetLabel(SecondCalendarCaption(c));
  int month = 1;
  for (auto _ : state) {
    MonthGrid g = ShowMonth(2026, month, {}, CivilDate{2026, 7, 14});
    ShowSecondCalendar(g, c);
    benchmark::DoNotOptimize(g);
    month = month % 12 + 1;
  }
}
BENCHMARK(BM_MonthWithSecondCalendar)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orv
