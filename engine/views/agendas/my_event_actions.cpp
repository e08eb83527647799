/*
 * Turns the lines of a day tile or of the year list into event lines, then derives from these the
 * menu entries, the line a double click opens and the event to edit. An event line carries its
 * agenda's place, uid and rule day, so the event is looked up again by uid in the list passed in,
 * not by the text on screen. The menu and the double click answer with indexes into the given
 * lines, so the caller must keep that same vector until the choice is carried out. Nothing is
 * stored between calls.
 */
#include "agendas/my_event_actions.h"

#include <algorithm>

#include "core/day_number.h"

namespace orv {
namespace {

std::string Quoted(std::string_view text) { return "« " + std::string(text) + " »"; }

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<EventLine> EventLinesOf(const std::vector<AgendaTileLine>& lines) {
  std::vector<EventLine> out;
  for (const AgendaTileLine& l : lines)
    out.push_back({l.text, l.agenda, l.uid, l.ruleDay});
  return out;
}

std::vector<EventLine> EventLinesOfFeastLine(const YearView& view, int line) {
  std::vector<EventLine> out;
  if (line < 0) return out;
  // The groups are runs of up to four records of one day, in the records'
  // order (MergeSameDayEntries); the list shows those of months 1..12.
  const std::vector<FeastRecord>& entries = view.entries;
  std::size_t i = 0;
  int shownLine = -1;
  while (i < entries.size()) {
    // A run stops at four records even if the day has more: six records of one day make two lines,
    // of four and two.
    std::size_t run = 1;
    while (run < 4 && i + run < entries.size() && entries[i + run].shown == entries[i].shown) ++run;
    // The month test comes before the increment, so a group outside months 1 to 12 does not
    // advance the count and later line numbers still match the list.
    if (entries[i].shown.month >= 1 && entries[i].shown.month <= 12 && ++shownLine == line) {
      for (std::size_t k = i; k < i + run; ++k) {
        const FeastRecord& r = entries[k];
        if (r.family != FeastFamily::Agenda) continue;
        std::string_view text = r.label;
        // A label without '=' is kept whole; otherwise everything through the first '=' goes.
        if (const auto eq = text.find('='); eq != std::string_view::npos) text.remove_prefix(eq + 1);
        text = Trimmed(text);
        // The event as the tile names it: its family's name, which the
        // menu's own lines say, taken off.
        for (const ListedAgenda& a : view.agendas) {
          if (a.index != r.agenda || !a.agenda) continue;
          const std::string family = " (" + AgendaFamilyText(*a.agenda) + ")";
          if (text.size() > family.size() && text.ends_with(family)) text.remove_suffix(family.size());
        }
        out.push_back({std::string(text), r.agenda, r.uid, r.ruleDay});
      }
      return out;
    }
    i += run;
  }
  return out;
}

std::vector<EventMenuEntry> EventMenu(const std::vector<EventLine>& lines, int ownAgenda,
                                      const std::vector<std::string>& names) {
  std::vector<EventMenuEntry> out;
  std::vector<int> own;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].agenda == ownAgenda && ownAgenda >= 0 && !lines[i].uid.empty()) own.push_back(static_cast<int>(i));
  if (own.size() == 1) {
    out.push_back({"Modifier…", EventAction::Change, own.front()});
    out.push_back({"Supprimer", EventAction::Delete, own.front()});
  } else {
    for (const int i : own)
      out.push_back({"Modifier " + Quoted(lines[static_cast<std::size_t>(i)].text) + "…", EventAction::Change, i});
    for (const int i : own)
      out.push_back({"Supprimer " + Quoted(lines[static_cast<std::size_t>(i)].text), EventAction::Delete, i});
  }
  // The other agendas, each once, in the order their events come.
  std::vector<int> others;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int a = lines[i].agenda;
    if (a == ownAgenda) continue;
    if (std::none_of(others.begin(), others.end(), [&](int k) { return lines[static_cast<std::size_t>(k)].agenda == a; }))
      others.push_back(static_cast<int>(i));
  }
  for (const int i : others) {
    const int a = lines[static_cast<std::size_t>(i)].agenda;
    // An agenda outside the list of names, such as the default -1, gets an empty name instead of
    // an out-of-range read.
    const std::string name = a >= 0 && a < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(a)] : "";
    out.push_back({"Agenda " + Quoted(name) + " : lecture seule, rien ne s'y modifie ici", EventAction::None, i});
  }
  if (!others.empty()) out.push_back({"Agendas…", EventAction::ShowAgenda, others.front()});
  return out;
}

// Applies the same tests as EventMenu, so the line opened is one the menu offers to change.
std::optional<std::size_t> EventToOpen(const std::vector<EventLine>& lines, int ownAgenda) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (ownAgenda >= 0 && lines[i].agenda == ownAgenda && !lines[i].uid.empty()) return i;
  return std::nullopt;
}

std::optional<MyEvent> EventToEdit(const std::vector<MyEvent>& events, const EventLine& line, EditScope scope) {
  const MyEvent* event = FindMyEvent(events, line.uid);
  if (event == nullptr) return std::nullopt;
  // Without a rule day no occurrence can be singled out, so ThisOne then falls back to a copy of
  // the whole event.
  if (scope == EditScope::ThisOne && line.ruleDay) return OccurrenceOf(events, line.uid, *line.ruleDay);
  return *event;
}

bool LineRepeats(const std::vector<MyEvent>& events, const EventLine& line) {
  const MyEvent* event = FindMyEvent(events, line.uid);
  return event != nullptr && event->repeat.kind != RepeatKind::None && line.ruleDay.has_value();
}

std::optional<MyEvent> NewEventOnGridDay(int year, int month, int day) {
  if (year < kFirstMyEventYear || year > kLastMyEventYear || month < 1 || month > 12 || day < 1 || day > 31)
    return std::nullopt;
  // Up to 4 October 1582 the numbers shift: that day becomes 14 October.
  const YearMonthDay g = GregorianFromDay(DayFromCivil(year, month, day));
  // The year is tested again because the conversion can move it back: 1 January of year 1 on the
  // grid is 30 December of year 0.
  if (g.year < kFirstMyEventYear) return std::nullopt;
  MyEvent e;
  e.firstDay = e.lastDay = CivilDate{static_cast<int>(g.year), g.month, g.day};
  return e;
}

std::string EventStepText(EventAction action, bool adding, std::string_view title) {
  // Adding takes precedence over the action, which then has no effect on the text.
  const std::string what = adding ? "Ajouter " : action == EventAction::Delete ? "Supprimer " : "Modifier ";
  return what + Quoted(title);
}

std::string ImportStepText(std::string_view agendaName) { return "Importer " + Quoted(agendaName); }

std::string ImportedText(int added, int skipped) {
  std::string text = added == 0   ? std::string("Aucun événement à copier dans « ") + kMyEventsName + " »."
                     : added == 1 ? std::string("1 événement copié dans « ") + kMyEventsName + " »."
                                  : std::to_string(added) + " événements copiés dans « " + kMyEventsName + " ».";
  // Added on its own account, so an import that copied nothing still reports what it skipped.
  if (skipped == 1) text += " 1 élément illisible ignoré.";
  if (skipped > 1) text += " " + std::to_string(skipped) + " éléments illisibles ignorés.";
  return text;
}

}  // namespace orv
