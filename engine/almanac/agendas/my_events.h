// "Mes rendez-vous": the user's own events, the one agenda the program
// writes. It is an iCalendar file in the per-user data folder, read like any
// agenda (agenda.h) to be shown, and read here into records the user edits:
// a dentist's appointment, a holiday of three days, a weekly class.
//
// Every edit gives a new list and leaves the old one as it was, so that the
// windows keep the lists before each change for undo, and write the file
// anew from a list in one go.
//
// What the program does not edit is kept: an event copied in from another
// calendar keeps its other properties (categories, attendees, a rule the
// form cannot show) and is written back with them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/civil_date.h"

namespace orv {

// The file's name in the per-user data folder, beside "Ani.txt".
inline constexpr char kMyEventsFileName[] = "Mes rendez-vous.ics";
// The agenda's name (X-WR-CALNAME of the file, and in every view).
inline constexpr char kMyEventsName[] = "Mes rendez-vous";

// How an event repeats. MonthlyOnDay: the same day of the month (the 14th);
// MonthlyOnWeekday: the same weekday of the month (the second Thursday, or
// the last one when the first day is in the month's last seven days).
// Other: a rule the form does not offer (read from a copied event), kept as
// it was written.
enum class RepeatKind { None, Daily, Weekly, MonthlyOnDay, MonthlyOnWeekday, Yearly, Other };

struct Repeat {
  RepeatKind kind = RepeatKind::None;
  std::optional<CivilDate> until;  // the last day it may fall on, included
  std::optional<int> count;        // how many times in all (1..999); never with until
  std::string otherRule;           // Other: the RRULE's value as read ("FREQ=WEEKLY;BYDAY=MO,WE")
  friend bool operator==(const Repeat&, const Repeat&) = default;
};

struct MyEvent {
  std::string uid;                   // UID: the same for an event and its changed occurrences
  std::string title, location, note;  // SUMMARY, LOCATION, DESCRIPTION (UTF-8, line breaks as LF)
  // The days it covers, both included (an all-day event of three days:
  // firstDay + 2 = lastDay; the file's DTEND is the day after lastDay).
  CivilDate firstDay, lastDay;
  // Both set: a timed event from startMinute of firstDay to endMinute of
  // lastDay (0..1439 and 0..1440, end after start); both none: all day.
  std::optional<int> startMinute, endMinute;
  // The zone of its times (a tz name: "Europe/Paris"); "" for floating
  // times and for all-day events.
  std::string zone;
  Repeat repeat;
  // The occurrences taken out of a repeated event ("this one only" deleted
  // or changed), by the day each would have fallen on (EXDATE).
  std::vector<CivilDate> exceptions;
  // Set on a changed occurrence of a repeated event (it shares the event's
  // uid): the day the occurrence it replaces would have fallen on
  // (RECURRENCE-ID). Its own repeat is None.
  std::optional<CivilDate> replaces;
  // Minutes before the start that the reminder is given (0: at the start;
  // for an all-day event, before midnight of its first day); none: no
  // reminder (VALARM, ACTION:DISPLAY).
  std::optional<int> reminderMinutesBefore;
  // The lines of the properties and components the program does not edit,
  // as read, written back unchanged (unfolded, without their line ends).
  std::vector<std::string> kept;
  // DTSTAMP as read ("20270103T101500Z"), written back as it was; "" for a
  // new or changed event, which MyEventsText stamps with the time it is
  // given. The edits below clear it on each event they change, so that a
  // file written again without a change is the same, byte for byte.
  std::string stamp;
  friend bool operator==(const MyEvent&, const MyEvent&) = default;
};

struct MyEventsRead {
  std::vector<MyEvent> events;  // as the file has them: each event, then its changed occurrences
  int skipped = 0;              // components that could not be read (they are not written back)
  bool calendar = true;         // false: the text is not an iCalendar file (nothing read)
};

// The years an event may be dated in (those iCalendar can write).
inline constexpr int kFirstMyEventYear = 1, kLastMyEventYear = 9999;

// The text of the file (an empty text: no events, a calendar all the same).
// Times on a zone's clock are read on that zone ("UTC" for times in
// universal time; a TZID the tz rules do not know is read by its
// VTIMEZONE's X-LIC-LOCATION, else as floating times). An event without a
// UID takes one made from its text (the same each time: the agendas' reader
// gives it the same), and one whose UID an earlier event has takes the UID
// with "-2", "-3"..., as the reader does. A changed occurrence whose event
// is not in the file is read as an event of its own. A rule that is not one
// of the form's kinds, or that says more than the kind (an INTERVAL, a
// BYDAY the start does not give...), is Other, with neither until nor count.
// Texts and UIDs are read without the blanks at their ends.
MyEventsRead ParseMyEvents(std::string_view text);

// The whole file, as RFC 5545 writes it (CRLF, lines folded at 75 octets,
// a VTIMEZONE for each zone the events use), written with libical. Each
// event keeps its DTSTAMP; one without (MyEvent::stamp "") is stamped with
// `stamp` ("20270103T101500Z"; empty or malformed: the current time). The
// zones come from libical's (the system's tz data); the times of a zone it
// does not have are written in universal time. An event dated outside
// kFirstMyEventYear..kLastMyEventYear is not written.
std::string MyEventsText(const std::vector<MyEvent>& events, std::string_view stamp = {});

// A new UID, unique in practice ("<random hex>@orvalis").
std::string NewEventUid();

// Changing or deleting: the whole event, or only the occurrence that falls
// (by its rule) on a given day.
enum class EditScope { ThisOne, All };

// `event` added (a new uid when it has none or its uid is taken).
std::vector<MyEvent> WithEventAdded(const std::vector<MyEvent>& events, MyEvent event);

// The event `uid` changed to `changed`. ThisOne: only its occurrence of
// `occurrence` (the day it falls on by its rule) becomes `changed` (a
// replacing occurrence; an existing one is replaced). All: the event takes
// `changed`'s texts, times, repeat and reminder, its exceptions and changed
// occurrences kept where they still fall on the new rule (all of them under
// a rule the form does not offer, which is not followed). An unknown uid
// leaves the list as it was.
std::vector<MyEvent> WithEventChanged(const std::vector<MyEvent>& events, std::string_view uid,
                                      std::optional<CivilDate> occurrence, const MyEvent& changed,
                                      EditScope scope);

// ThisOne: the occurrence of `occurrence` taken out (an exception; a changed
// occurrence of that day goes too). All: the event and its changed
// occurrences go.
std::vector<MyEvent> WithEventDeleted(const std::vector<MyEvent>& events, std::string_view uid,
                                      std::optional<CivilDate> occurrence, EditScope scope);

// The event `uid` itself (not one of its changed occurrences); null when
// there is none.
const MyEvent* FindMyEvent(const std::vector<MyEvent>& events, std::string_view uid);

// What the occurrence of `uid` that falls on `ruleDay` by its rule is, as
// the form shows it to be changed alone: its changed occurrence when there is
// one, else the event moved to that day (its length, times and reminder
// kept), repeating no more, replacing that day. None for an unknown uid.
std::optional<MyEvent> OccurrenceOf(const std::vector<MyEvent>& events, std::string_view uid, CivilDate ruleDay);

// "Importer dans mes rendez-vous": the events of another iCalendar file
// copied in, each keeping what it has; one whose uid is already in `events`
// takes a new uid (with its changed occurrences).
struct MyEventsImport {
  std::vector<MyEvent> events;  // `events` and the copied ones
  int added = 0;                // events copied (changed occurrences not counted)
  int skipped = 0;              // components that could not be read
  bool calendar = true;         // false: not an iCalendar text, nothing copied
};
MyEventsImport WithEventsImported(const std::vector<MyEvent>& events, std::string_view icsText);

}  // namespace orv
