// What the main window offers on an agenda's event: which event a line of a
// tile or of the year list is, and the entries of its menu. The user's own
// events ("Mes rendez-vous") can be changed and deleted; the events of the
// other agendas are read-only (their files are the user's to edit elsewhere).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "agendas/agenda_month.h"
#include "agendas/my_events.h"
#include "mainwindow/year_view.h"

namespace orv {

// One event's line, with what names its event and occurrence.
struct EventLine {
  std::string text;                 // as the line shows it: "14:30 Piscine"
  int agenda = -1;                  // its agenda's place in the list
  std::string uid;                  // its event
  std::optional<CivilDate> ruleDay;  // the occurrence of a repeated event
  friend bool operator==(const EventLine&, const EventLine&) = default;
};

// The events of one day's tile lines (AgendaLinesOfMonth), in their order.
std::vector<EventLine> EventLinesOf(const std::vector<AgendaTileLine>& lines);

// The events of line `line` of the year list (view.lines), in their order;
// none for a line with no event, or no such line.
std::vector<EventLine> EventLinesOfFeastLine(const YearView& view, int line);

enum class EventAction {
  Change,      // "Modifier…": the event's dialog
  Delete,      // "Supprimer"
  ShowAgenda,  // "Agendas…": the agenda's row in the agendas' list
  None,        // a line that only says something (disabled)
};

struct EventMenuEntry {
  std::string text;
  EventAction action = EventAction::None;
  int line = -1;  // the event line (index in the lines given) it acts on
  friend bool operator==(const EventMenuEntry&, const EventMenuEntry&) = default;
};

// The entries for `lines` (a tile's, or a line of the year list's). The
// own agenda's events: "Modifier…" and "Supprimer" for a single one, each
// named ("Modifier « 14:30 Piscine »…") for several. Another agenda's: a
// disabled line telling it is read-only, and "Agendas…" to reach it (and
// its "Importer dans mes rendez-vous"). `names`: the agendas' names by
// their place.
std::vector<EventMenuEntry> EventMenu(const std::vector<EventLine>& lines, int ownAgenda,
                                      const std::vector<std::string>& names);

// The line a double click opens: the first of the own agenda; none.
std::optional<std::size_t> EventToOpen(const std::vector<EventLine>& lines, int ownAgenda);

// The event a line names, as the form shows it, with the scope asked for
// already known: the event itself (All, or a single event), or its
// occurrence of that day alone (ThisOne). None when it is not in `events`
// (changed on disk meanwhile).
std::optional<MyEvent> EventToEdit(const std::vector<MyEvent>& events, const EventLine& line, EditScope scope);

// Whether the line's event repeats (the scope is asked then).
bool LineRepeats(const std::vector<MyEvent>& events, const EventLine& line);

// A new event on day `day` of month `month` of `year` as the grid shows it
// (the Julian calendar's numbers up to 4 October 1582): the event's days
// are those of the proleptic Gregorian calendar iCalendar writes. None for
// a day out of the years an event may be dated in (year 0).
std::optional<MyEvent> NewEventOnGridDay(int year, int month, int day);
// Why there is none, as the window says it.
inline constexpr char kNoEventThatYearText[] = "Un rendez-vous ne peut être écrit qu'à partir de l'an 1.";

// The undo stack's names of the changes: "Ajouter « Piscine »",
// "Modifier « Piscine »", "Supprimer « Piscine »", "Importer « Club »".
std::string EventStepText(EventAction action, bool adding, std::string_view title);
std::string ImportStepText(std::string_view agendaName);

// What an import did: "3 événements copiés dans « Mes rendez-vous »." with,
// when some could not be read, " 2 éléments illisibles ignorés."; none
// copied: "Aucun événement à copier dans « Mes rendez-vous »."
std::string ImportedText(int added, int skipped);

}  // namespace orv
