// The user's own events ("Mes rendez-vous"): the input is the file, in
// whatever bytes, or a file imported into it. It is read into records,
// written, and read again: the second reading loses nothing, skips nothing,
// and writes the same text; the agendas' reader reads the written text
// whole; the edits of the first event and one of its occurrences hold.
#include <cstdint>
#include <string>

#include "agendas/agenda.h"
#include "agendas/my_events.h"
#include "core/text.h"
#include "fuzz_input.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = orv::fuzz::AsText(data, size);
  constexpr char kStamp[] = "20270103T101500Z";
  const orv::MyEventsRead read = orv::ParseMyEvents(text);
  Check(read.skipped >= 0);
  if (!read.calendar) Check(read.events.empty());
  for (const orv::MyEvent& e : read.events) {
    Check(orv::IsValidUtf8(e.uid) && orv::IsValidUtf8(e.title) && orv::IsValidUtf8(e.location) &&
          orv::IsValidUtf8(e.note));
    Check(e.startMinute.has_value() == e.endMinute.has_value());
    if (e.startMinute) Check(*e.startMinute >= 0 && *e.startMinute < 1440 && *e.endMinute >= 0 && *e.endMinute <= 1440);
    for (const std::string& line : e.kept) Check(line.find('\n') == std::string::npos && orv::IsValidUtf8(line));
  }
  const std::string written = orv::MyEventsText(read.events, kStamp);
  const orv::MyEventsRead again = orv::ParseMyEvents(written);
  Check(again.calendar && again.skipped == 0 && again.events.size() == read.events.size());
  Check(orv::MyEventsText(again.events, kStamp) == written);
  const orv::AgendaRead agenda = orv::ReadAgendaText(written, orv::kMyEventsFileName);
  // Each event read there, or skipped (a rule it cannot follow, kept here).
  Check(agenda.agenda && agenda.agenda->EventCount() + static_cast<std::size_t>(agenda.agenda->SkippedComponents()) ==
                             read.events.size());

  // The same text imported into the events read: as many again.
  const orv::MyEventsImport imported = orv::WithEventsImported(read.events, text);
  Check(imported.events.size() == (read.calendar ? 2 * read.events.size() : read.events.size()));
  if (read.events.empty()) return 0;
  const orv::MyEvent& first = read.events.front();
  const std::vector<orv::MyEvent> same =
      orv::WithEventChanged(read.events, first.uid, std::nullopt, first, orv::EditScope::All);
  Check(same.size() <= read.events.size());
  const std::optional<orv::MyEvent> one = orv::OccurrenceOf(read.events, first.uid, first.lastDay);
  Check(one.has_value() == (orv::FindMyEvent(read.events, first.uid) != nullptr));
  if (one) {
    const auto changed = orv::WithEventChanged(read.events, first.uid, first.lastDay, *one, orv::EditScope::ThisOne);
    Check(orv::ParseMyEvents(orv::MyEventsText(changed, kStamp)).skipped == 0);
  }
  const auto deleted = orv::WithEventDeleted(read.events, first.uid, first.lastDay, orv::EditScope::ThisOne);
  Check(orv::ParseMyEvents(orv::MyEventsText(deleted, kStamp)).skipped == 0);
  return 0;
}
