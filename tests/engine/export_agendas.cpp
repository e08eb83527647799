// The agendas' events as the window's iCalendar export writes them (at their
// times, with their places and alarms), for scripts/agenda-readback.mjs
// --export to read back with another reader:
//
//   export-agendas FIRST LAST ZONE FILE.ics...
//
// The command line's "ical" writes the same events as the year list shows
// them, one all-day event per day; this writes what the window does.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "agendas/agenda.h"
#include "export/ical_export.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: export-agendas FIRST LAST ZONE FILE.ics...\n";
    return 2;
  }
  const int first = std::atoi(argv[1]), last = std::atoi(argv[2]);
  const std::string zone = argv[3];
  std::vector<orv::ListedAgenda> agendas;
  for (int i = 4; i < argc; ++i) {
    orv::AgendaRead read = orv::ReadAgendaFile(argv[i]);
    if (!read.agenda) {
      std::cerr << argv[i] << ": " << read.reason << '\n';
      return 1;
    }
    agendas.push_back({read.agenda, i - 4, true});
  }
  orv::FeastFamilies none;
  none.jf = none.catho = none.ortho = none.juif = none.islam = false;
  orv::ical::CalendarWriter writer(std::cout, orv::ical::UtcNow(), orv::ical::CalendarName(first, last));
  for (int y = first; y <= last; ++y)
    writer.Add(orv::ical::FeastsOfYearWithAnniversaries(y, none, {}, {}, zone, agendas, y == first));
  writer.Finish();
  return 0;
}
