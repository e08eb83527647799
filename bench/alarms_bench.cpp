// The events' alarms: those of a whole year of a large agenda, the first
// time (the year expanded) and once kept, and the look the window and the
// session's companion take each minute (the last hour and the rest of the
// day).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "agendas/agenda.h"
#include "large_calendar_head.h"
#include "feasts/timed_reminders.h"

namespace {

// Years of appointments, about 12 MB: 50,000 events on the clock of Paris,
// most of them timed, some all day, some weekly, each with a place and a
// display alarm (a quarter, an hour or a day before).
const std::string& LargeCalendarWithAlarms() {
  static const std::string text = [] {
    std::string s = kLargeCalendarHead;
    const char* triggers[] = {"-PT15M", "-PT1H", "-P1D"};
    char buf[640];
    for (int i = 0; i < 50000; ++i) {
      const std::string date = LargeCalendarStart(i);
      const char* rule = i % 50 == 1 ? "RRULE:FREQ=WEEKLY;BYDAY=TU;COUNT=40\r\n" : "";
      std::snprintf(buf, sizeof buf,
                    "BEGIN:VEVENT\r\nUID:ev-%06d@banc.example\r\nDTSTAMP:20260101T000000Z\r\n%s%s"
                    "SUMMARY:Rendez-vous %d\r\nLOCATION:Salle %d\r\n"
                    "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Rappel\r\nTRIGGER:%s\r\nEND:VALARM\r\n"
                    "END:VEVENT\r\n",
                    i, date.c_str(), rule, i, i % 40, triggers[i % 3]);
      s += buf;
    }
    return s + "END:VCALENDAR\r\n";
  }();
  return text;
}

// 2015-01-01 00:00 UTC and a year on; 2015-06-16 10:30 UTC, a working day.
constexpr std::int64_t kYear2015 = 1420070400, kYear2016 = 1451606400;
constexpr std::int64_t kMidJune = 1434450600;

std::vector<orv::ListedAgenda> Listed(std::shared_ptr<const orv::Agenda> agenda) { return {{std::move(agenda), 0, true}}; }

// A year's alarms, the agenda just read: its years expanded in the timing.
void BM_AlarmsOfAYearFirstTime(benchmark::State& state) {
  std::size_t alarms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto agenda = orv::ReadAgendaText(LargeCalendarWithAlarms(), "travail.ics").agenda;
    state.ResumeTiming();
    alarms = orv::TimedRemindersBetween({kYear2015, kYear2016, "Europe/Paris", Listed(agenda)}).size();
    benchmark::DoNotOptimize(alarms);
  }
  state.counters["alarms"] = static_cast<double>(alarms);
}
BENCHMARK(BM_AlarmsOfAYearFirstTime)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same with the years kept.
void BM_AlarmsOfAYearKept(benchmark::State& state) {
  const auto agenda = orv::ReadAgendaText(LargeCalendarWithAlarms(), "travail.ics").agenda;
  const auto listed = Listed(agenda);
  orv::TimedRemindersBetween({kYear2015, kYear2016, "Europe/Paris", listed});
  std::size_t alarms = 0;
  for (auto _ : state) {
    alarms = orv::TimedRemindersBetween({kYear2015, kYear2016, "Europe/Paris", listed}).size();
    benchmark::DoNotOptimize(alarms);
  }
  state.counters["alarms"] = static_cast<double>(alarms);
}
BENCHMARK(BM_AlarmsOfAYearKept)->Unit(benchmark::kMillisecond);

// One look of the timer: what is due in the last hour, and what is left of
// the day, the years kept.
void BM_AlarmLook(benchmark::State& state) {
  const auto agenda = orv::ReadAgendaText(LargeCalendarWithAlarms(), "travail.ics").agenda;
  const auto listed = Listed(agenda);
  orv::TimedRemindersBetween({kMidJune - 3600, kMidJune + 1, "Europe/Paris", listed});
  std::size_t found = 0;
  for (auto _ : state) {
    found = orv::TimedRemindersBetween({kMidJune - 3600, kMidJune + 1, "Europe/Paris", listed}).size() +
            orv::TimedRemindersBetween({kMidJune + 1, kMidJune + 12 * 3600, "Europe/Paris", listed}).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["alarms"] = static_cast<double>(found);
}
BENCHMARK(BM_AlarmLook)->Unit(benchmark::kMillisecond);

}  // namespace
