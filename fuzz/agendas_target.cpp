// The iCalendar reader of the agendas: the input is the file, in whatever
// bytes. It is read, then expanded over two years of today's and one the
// input chooses (by the sum of its bytes), on two clocks, and listed as the
// year list lists it; what comes out must hold together.
#include <cstdint>
#include <string>

#include "agendas/agenda.h"
#include "core/text.h"
#include "feasts/year_feasts.h"
#include "fuzz_input.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = orv::fuzz::AsText(data, size);
  const orv::AgendaRead read = orv::ReadAgendaText(text, "essai.ics");
  if (!read.agenda) {
    Check(!read.reason.empty());
    return 0;
  }
  const orv::Agenda& agenda = *read.agenda;
  Check(orv::IsValidUtf8(agenda.Name()) && !agenda.Name().empty());
  Check(agenda.SkippedComponents() >= 0);
  unsigned sum = 0;
  for (const char c : text) sum += static_cast<unsigned char>(c);
  for (const int year : {2026, 2027, static_cast<int>(sum % 4001)}) {
    for (const char* zone : {"Europe/Paris", "America/Toronto"}) {
      const auto occurrences = orv::OccurrencesOfYear(agenda, year, zone);
      const orv::DayNumber first = orv::DayFromCivil(year, 1, 1), last = orv::DayFromCivil(year, 12, 31);
      for (const orv::AgendaOccurrence& o : *occurrences) {
        Check(o.firstDay <= o.lastDay && o.lastDay >= first && o.firstDay <= last);
        Check(o.startMinute.has_value() == o.endMinute.has_value());
        if (o.startMinute) Check(*o.startMinute >= 0 && *o.startMinute < 1440 && *o.endMinute >= 0 && *o.endMinute <= 1440);
        Check(orv::IsValidUtf8(o.title) && orv::IsValidUtf8(o.location) && orv::IsValidUtf8(o.note));
      }
      // The same year again is the one expanded before.
      Check(orv::OccurrencesOfYear(agenda, year, zone) == occurrences);
    }
    orv::YearFeastInput in;
    in.year = year;
    in.families = orv::FeastFamilies{false, false, false, false, false, false, false, false};
    in.agendas = {{read.agenda, 0, true}};
    in.agendaZone = "Europe/Paris";
    const orv::YearFeasts feasts = orv::BuildYearFeasts(in);
    for (const orv::FeastRecord& r : feasts.entries) Check(r.family == orv::FeastFamily::Agenda && r.agenda == 0);
  }
  return 0;
}
