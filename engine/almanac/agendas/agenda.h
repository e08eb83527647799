// Agendas: the user's own iCalendar files (an export of another calendar, the
// school holidays of a zone, a club's season), read to be shown beside the
// feasts. Reading never writes: the file is the user's and stays as it is.
//
// A file is read once into an Agenda, whose events are kept as they were
// written (rules, exceptions, zones); the occurrences of one civil year are
// expanded on demand, in the user's legal time, and kept per year so that a
// change of year expands once and a redraw never does.
//
// A component that cannot be read (no start, a date out of reach, a rule that
// does not parse, text that is not UTF-8 beyond repair) is skipped and
// counted; the rest of the file is read all the same.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/civil_date.h"
#include "core/day_number.h"
#include "core/regular_file.h"

namespace orv {

// One occurrence of an event, in the user's legal time.
struct AgendaOccurrence {
  DayNumber firstDay, lastDay;       // the days it covers, both included
  std::optional<int> startMinute;    // minute of firstDay it starts at, 0..1439; none: all day
  std::optional<int> endMinute;      // minute of lastDay it ends at, 0..1440 (1440: at midnight); none: all day
  std::string title, location, note;  // SUMMARY, LOCATION, DESCRIPTION (UTF-8, line breaks kept as LF)
  std::string uid;                    // UID of its event ("" when the file gives none)
  // An occurrence of a repeated event: the day it falls on by the rule (the
  // day of its RECURRENCE-ID when it was changed); none for an event that
  // does not repeat. With uid, it names the occurrence to change or delete.
  std::optional<CivilDate> ruleDay;
  // Minutes before the start of its first display or audio alarm (VALARM
  // with a TRIGGER relative to the start; 0: at the start); none: no alarm.
  std::optional<int> reminderMinutesBefore;
  friend bool operator==(const AgendaOccurrence&, const AgendaOccurrence&) = default;
};

class Agenda {
 public:
  struct Events;  // the events as read (opaque: the reader's own form)

  Agenda(std::string name, int skipped, std::unique_ptr<Events> events);
  ~Agenda();
  Agenda(const Agenda&) = delete;
  Agenda& operator=(const Agenda&) = delete;

  // X-WR-CALNAME, else the file's name without its ".ics".
  const std::string& Name() const { return name_; }
  // The components skipped because they could not be read.
  int SkippedComponents() const { return skipped_; }
  // The events read (an override of one occurrence counts as one).
  std::size_t EventCount() const;

  // The reader's own (agenda.cpp); nothing else reads it.
  const Events& EventData() const { return *events_; }

 private:
  friend std::shared_ptr<const std::vector<AgendaOccurrence>> OccurrencesOfYear(const Agenda&, int, std::string_view);
  std::string name_;
  int skipped_ = 0;
  std::unique_ptr<Events> events_;
  // The years already expanded, most recent last (OccurrencesOfYear).
  mutable std::mutex cacheMutex_;
  mutable std::vector<std::pair<std::string, std::shared_ptr<const std::vector<AgendaOccurrence>>>> cache_;
};

// What reading a file gave: the agenda, or why there is none.
struct AgendaRead {
  std::shared_ptr<const Agenda> agenda;  // null when the file could not be read
  FileReadStatus status = FileReadStatus::Read;  // of the file; Read also for a text that is no iCalendar
  std::string reason;  // French, when agenda is null: "fichier introuvable", "ce n'est pas un fichier iCalendar"
  FileStamp stamp;     // of the version looked at
};

// The largest file read (a calendar of years of appointments stays far below).
inline constexpr std::size_t kMaxAgendaBytes = 64u << 20;

// The text of an iCalendar file; `fileName` (a path or a bare name) names the
// agenda when the file does not.
AgendaRead ReadAgendaText(std::string_view text, std::string_view fileName);

// A file the user keeps: only a regular file is read (ReadRegularFile).
AgendaRead ReadAgendaFile(const std::string& path);

// The occurrences that cover at least one day of the civil year `year` (the
// days the year list shows for it), in the legal time of `zone` ("" = the
// system's), by first day then start (all-day ones first), then title.
// Expanded once per year and zone: the same pointer comes back for the 16
// years and zones asked last. An event's rule is followed only as far as the
// year asks, and within bounds, whatever its COUNT or UNTIL say: at most
// 2,000 days filled per event and 100,000 per agenda in a year. Safe to call
// from several threads.
std::shared_ptr<const std::vector<AgendaOccurrence>> OccurrencesOfYear(const Agenda& agenda, int year,
                                                                       std::string_view zone);

// An agenda of the user's list as the year list takes it.
struct ListedAgenda {
  std::shared_ptr<const Agenda> agenda;  // null: not readable, listed nowhere
  int index = 0;                         // its place in the user's list (which gives its colour)
  bool checked = true;                   // its box: unchecked ones are listed nowhere
  friend bool operator==(const ListedAgenda&, const ListedAgenda&) = default;
};

// The family name of an agenda's entries in the year list: "Agenda : Vacances".
std::string AgendaFamilyText(const Agenda& agenda);

}  // namespace orv
