// What the main window adds to a change of year with three agendas ticked:
// the year's list with their events, the tiles' feasts without them, and
// the month's event lines. Each year's events are expanded once (the
// agenda keeps them): "Cold" pays the expansion, "Again" is the window
// coming back to a year already shown.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "agendas/agenda.h"
#include "agendas/agenda_month.h"
#include "mainwindow/year_view.h"

namespace {

std::string Calendar(const std::string& name, const std::string& events) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//FR\r\nX-WR-CALNAME:" + name + "\r\n" + events +
         "END:VCALENDAR\r\n";
}

std::string Event(int n, const std::string& start, const std::string& rest) {
  return "BEGIN:VEVENT\r\nUID:" + std::to_string(n) + "@bench\r\nDTSTAMP:20260101T000000Z\r\nDTSTART" + start +
         "\r\n" + rest + "SUMMARY:Évènement " + std::to_string(n) + "\r\nEND:VEVENT\r\n";
}

// A weekly lesson with exceptions, a year of school holidays, and an agenda
// of 400 one-off appointments over four years.
std::vector<orv::ListedAgenda> ThreeAgendas() {
  std::string weekly = Event(1, ";TZID=Europe/Paris:20200902T173000",
                             "DTEND;TZID=Europe/Paris:20200902T183000\r\nRRULE:FREQ=WEEKLY;BYDAY=WE\r\n"
                             "EXDATE;TZID=Europe/Paris:20261021T173000,20261028T173000\r\n");
  std::string holidays;
  for (int y = 2020; y <= 2032; ++y)
    for (const char* md : {"0215", "0412", "0704", "1019", "1220"})
      holidays += Event(y * 10 + static_cast<int>(holidays.size() % 7), ";VALUE=DATE:" + std::to_string(y) + md,
                        "DTEND;VALUE=DATE:" + std::to_string(y) + std::string(md).replace(2, 2, "28") + "\r\n");
  std::string appointments;
  for (int i = 0; i < 400; ++i) {
    const int y = 2024 + i / 100, m = 1 + (i % 12), d = 1 + (i * 7) % 28, h = 8 + i % 10;
    char start[40];
    std::snprintf(start, sizeof start, ":%04d%02d%02dT%02d0000Z", y, m, d, h);
    appointments += Event(1000 + i, start, "");
  }
  std::vector<orv::ListedAgenda> out;
  int index = 0;
  for (const auto& [name, events] : {std::pair{"Conservatoire", weekly}, {"Vacances", holidays}, {"Rendez-vous", appointments}})
    out.push_back({orv::ReadAgendaText(Calendar(name, events), name).agenda, index++, true});
  return out;
}

void ChangeOfYear(benchmark::State& state, bool cold) {
  orv::FeastFamilies families;
  std::vector<orv::ListedAgenda> agendas = ThreeAgendas();
  int year = 2024;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      agendas = ThreeAgendas();  // no year expanded yet
      state.ResumeTiming();
    }
    const orv::YearView view = orv::ComputeYearView(year, 2, families, "", {}, "Europe/Paris", agendas);
    benchmark::DoNotOptimize(orv::FeastGroupsWithoutAgendas(view.entries));
    benchmark::DoNotOptimize(orv::AgendaLinesOfMonth(year, 3, agendas, "Europe/Paris"));
    year = year == 2028 ? 2024 : year + 1;
  }
}

void BM_ChangeOfYearWithThreeAgendasCold(benchmark::State& state) { ChangeOfYear(state, true); }
void BM_ChangeOfYearWithThreeAgendasAgain(benchmark::State& state) { ChangeOfYear(state, false); }
BENCHMARK(BM_ChangeOfYearWithThreeAgendasCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeOfYearWithThreeAgendasAgain)->Unit(benchmark::kMicrosecond);

// The month's lines alone, as a change of month within the year draws them.
void BM_AgendaLinesOfAMonth(benchmark::State& state) {
  const std::vector<orv::ListedAgenda> agendas = ThreeAgendas();
  int month = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orv::AgendaLinesOfMonth(2026, month, agendas, "Europe/Paris"));
    month = month % 12 + 1;
  }
}
BENCHMARK(BM_AgendaLinesOfAMonth)->Unit(benchmark::kMicrosecond);

}  // namespace
