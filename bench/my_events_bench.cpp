// The user's own events: writing the file of 5,000 events, reading it back
// into records, reading it as an agenda, and one edit of it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "agendas/agenda.h"
#include "agendas/my_events.h"
#include "core/day_number.h"

namespace {

orv::CivilDate Later(const orv::CivilDate& d, int days) {
  const orv::YearMonthDay g = orv::GregorianFromDay(orv::DayFromGregorian(d.year, d.month, d.day) + days);
  return {static_cast<int>(g.year), g.month, g.day};
}

// Five thousand events of a few years, as a user's file grows: most timed
// on the clock of Paris with a place and a note, some all day over days,
// some weekly with a week off and one moved, some with a reminder.
const std::vector<orv::MyEvent>& ManyEvents() {
  static const std::vector<orv::MyEvent> events = [] {
    std::vector<orv::MyEvent> list;
    for (int i = 0; list.size() < 5000; ++i) {
      orv::MyEvent e;
      e.uid = "rdv-" + std::to_string(i) + "@orvalis";
      e.title = "Rendez-vous " + std::to_string(i);
      e.location = "Salle " + std::to_string(i % 40) + ", 12 rue des Lilas";
      e.note = "Point d'avancement,\npuis questions diverses.";
      e.firstDay = e.lastDay = orv::CivilDate{2024 + i % 5, 1 + i / 5 % 12, 1 + i / 60 % 28};
      if (i % 20 == 0) {
        e.lastDay.day += 2;
      } else {
        e.startMinute = (8 + i % 10) * 60;
        e.endMinute = *e.startMinute + 45;
        e.zone = "Europe/Paris";
      }
      if (i % 7 == 0) e.reminderMinutesBefore = 15;
      if (i % 25 == 1) {
        // Weekly for thirty weeks, the second week off, the third moved a
        // day later.
        e.repeat.kind = orv::RepeatKind::Weekly;
        e.repeat.count = 30;
        e.exceptions = {Later(e.firstDay, 7)};
        list.push_back(e);
        orv::MyEvent moved = e;
        moved.repeat = {};
        moved.exceptions.clear();
        moved.replaces = Later(e.firstDay, 14);
        moved.firstDay = moved.lastDay = Later(e.firstDay, 15);
        moved.title += " (déplacé)";
        e = moved;
      }
      list.push_back(e);
    }
    list.resize(5000);
    return list;
  }();
  return events;
}

void BM_WriteMyEvents(benchmark::State& state) {
  const std::vector<orv::MyEvent>& events = ManyEvents();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = orv::MyEventsText(events, "20270103T101500Z");
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["events"] = static_cast<double>(events.size());
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_WriteMyEvents)->Unit(benchmark::kMillisecond);

void BM_ParseMyEvents(benchmark::State& state) {
  const std::string text = orv::MyEventsText(ManyEvents(), "20270103T101500Z");
  std::size_t read = 0;
  for (auto _ : state) {
    const orv::MyEventsRead r = orv::ParseMyEvents(text);
    read = r.events.size();
    benchmark::DoNotOptimize(r.events.data());
  }
  state.counters["events"] = static_cast<double>(read);
}
BENCHMARK(BM_ParseMyEvents)->Unit(benchmark::kMillisecond);

// The same file as the windows read it, to show it.
void BM_ReadMyEventsAsAgenda(benchmark::State& state) {
  const std::string text = orv::MyEventsText(ManyEvents(), "20270103T101500Z");
  for (auto _ : state) {
    const orv::AgendaRead r = orv::ReadAgendaText(text, orv::kMyEventsFileName);
    benchmark::DoNotOptimize(r.agenda.get());
  }
}
BENCHMARK(BM_ReadMyEventsAsAgenda)->Unit(benchmark::kMillisecond);

// One change of a weekly event's time, "all", then the file written: what
// the window does on OK.
void BM_ChangeOneAndWrite(benchmark::State& state) {
  const std::vector<orv::MyEvent>& events = ManyEvents();
  orv::MyEvent changed = events[1];
  changed.startMinute = *changed.startMinute + 30;
  for (auto _ : state) {
    const auto edited = orv::WithEventChanged(events, events[1].uid, std::nullopt, changed, orv::EditScope::All);
    const std::string text = orv::MyEventsText(edited, "20270103T101500Z");
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ChangeOneAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace
