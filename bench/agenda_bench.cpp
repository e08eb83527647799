// The agendas: reading a large iCalendar file, and what a change of year
// costs with three agendas checked.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "agendas/agenda.h"
#include "large_calendar_head.h"
#include "feasts/year_feasts.h"
#include "mainwindow/year_view.h"

namespace {

// A calendar of years of appointments, about 10 MB: 50,000 events, most
// of them timed on the clock of Paris, some all day, some weekly with days
// off, each with a location and a note as calendar programs keep them.
const std::string& LargeCalendar() {
  static const std::string text = [] {
    std::string s = kLargeCalendarHead;
    char buf[512];
    for (int i = 0; i < 50000; ++i) {
      const char* extra = "";
      const std::string date = LargeCalendarStart(i);
      if (i % 50 == 1) extra = "RRULE:FREQ=WEEKLY;BYDAY=TU;COUNT=40\r\nEXDATE;TZID=Europe/Paris:20100105T090000\r\n";
      std::snprintf(buf, sizeof buf,
                    "BEGIN:VEVENT\r\nUID:ev-%06d@banc.example\r\nDTSTAMP:20260101T000000Z\r\n%s%s"
                    "SUMMARY:Rendez-vous %d\r\nLOCATION:Salle %d\r\n"
                    "DESCRIPTION:Point d'avancement.\r\n"
                    "END:VEVENT\r\n",
                    i, date.c_str(), extra, i, i % 40);
      s += buf;
    }
    return s + "END:VCALENDAR\r\n";
  }();
  return text;
}

void BM_ReadLargeAgenda(benchmark::State& state) {
  const std::string& text = LargeCalendar();
  for (auto _ : state) {
    const orv::AgendaRead r = orv::ReadAgendaText(text, "travail.ics");
    benchmark::DoNotOptimize(r.agenda.get());
  }
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["events"] = static_cast<double>(orv::ReadAgendaText(text, "").agenda->EventCount());
}
BENCHMARK(BM_ReadLargeAgenda)->Unit(benchmark::kMillisecond)->Iterations(5);

std::vector<orv::ListedAgenda> ThreeAgendas() {
  const std::string dir = ORVALIS_AGENDA_FIXTURES;
  std::vector<orv::ListedAgenda> agendas;
  for (const char* f : {"/famille.ics", "/cours-hebdo.ics", "/vacances-scolaires.ics"})
    agendas.push_back({orv::ReadAgendaFile(dir + f).agenda, static_cast<int>(agendas.size()), true});
  return agendas;
}

orv::FeastFamilies EveryFamily() {
  orv::FeastFamilies all;
  for (const auto& o : orv::kFamilyOptions) all.*o.member = true;
  all.ciel = false;  // as in BM_ChangeOfYear
  all.ani = false;
  return all;
}

// The change of year of the main window with every feast family and three
// agendas checked, back and forth between two years already shown: the
// agendas' share is their records, sorted with the feasts.
void BM_ChangeOfYearWithThreeAgendas(benchmark::State& state) {
  const std::vector<orv::ListedAgenda> agendas = ThreeAgendas();
  const orv::FeastFamilies all = EveryFamily();
  int y = 2026;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orv::ComputeYearView(y, 0, all, "", {}, "Europe/Paris", agendas));
    y = y == 2026 ? 2027 : 2026;
  }
}
BENCHMARK(BM_ChangeOfYearWithThreeAgendas)->Unit(benchmark::kMicrosecond);

// The agendas' part alone of the year list, the years already expanded,
// then a year shown for the first time (each agenda read again, untimed).
void BM_AgendaEntriesOfAYear(benchmark::State& state) {
  const bool firstTime = state.range(0) != 0;
  std::vector<orv::ListedAgenda> agendas = ThreeAgendas();
  orv::YearFeastInput in;
  in.year = 2027;
  in.families = orv::FeastFamilies{false, false, false, false, false, false, false, false};
  in.agendaZone = "Europe/Paris";
  in.agendas = agendas;
  for (auto _ : state) {
    if (firstTime) {
      state.PauseTiming();
      in.agendas = ThreeAgendas();
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(orv::BuildYearFeasts(in).entries.data());
  }
}
BENCHMARK(BM_AgendaEntriesOfAYear)->Arg(0)->Arg(1)->ArgName("premiere")->Unit(benchmark::kMicrosecond);

// A year of the large calendar shown for the first time: its 1,700 single
// events found by their day and its thousand weekly ones followed.
void BM_LargeAgendaFirstYear(benchmark::State& state) {
  const auto agenda = orv::ReadAgendaText(LargeCalendar(), "travail.ics").agenda;
  int year = 2000;  // each iteration a year not expanded yet
  for (auto _ : state) benchmark::DoNotOptimize(orv::OccurrencesOfYear(*agenda, year++, "Europe/Paris")->size());
}
BENCHMARK(BM_LargeAgendaFirstYear)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
