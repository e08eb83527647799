// The reading of iCalendar text that the agendas' reader (agenda.cpp) and
// the user's own events (my_events.cpp) share: the file cut into its
// components, lines unfolded, bytes made UTF-8, and the rules both follow
// where they must agree (which alarm is an event's reminder, the UID of an
// event that has none). Internal to the almanac layer, which alone links
// libical.
#pragma once

#include <libical/ical.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orv::ical_reading {

// The years an event may be dated in: those of an iCalendar date.
inline constexpr int kFirstEventYear = 1, kLastEventYear = 9999;

// The longest reminder read, in minutes before the start (a year): an
// alarm set earlier is no reminder of this event.
inline constexpr int kMaxReminderMinutes = 366 * 24 * 60;

// ---------------------------------------------------------------- text ---

// Bytes as UTF-8: valid sequences kept, every other byte read as
// Windows-1252 (the usual 8-bit writer).
std::string RepairedUtf8(std::string_view bytes);

// `s` begins with `prefix` (upper case), whatever the case of `s`.
bool StartsWithNoCase(std::string_view s, std::string_view prefix);

// A BEGIN or END line, whatever its case, blanks or parameters
// ("end;x=1:vevent "): the component it names, in upper case without
// blanks. Any other line is none.
struct Structure {
  bool begin = false, end = false;
  std::string name;
};
Structure StructureOf(std::string_view line);

// An iCalendar TEXT value, its escapes read: "\n" a line break, "\," ","...
std::string UnescapedText(std::string_view v);

// A text for the windows: control characters (a line break kept) as spaces.
std::string CleanText(const char* text);

// ------------------------------------------------------- the file's lines ---

// A line as libical must see it: a CR or a NUL inside it as a space.
std::string& Flattened(std::string& line);

// One component of the calendar, its lines unfolded.
struct Chunk {
  std::string name;     // VEVENT, VTIMEZONE
  std::string text;     // BEGIN..END, lines ended by LF
  bool broken = false;  // its END never came
};

struct Split {
  bool isCalendar = false;
  std::string calendarName;  // X-WR-CALNAME
  std::vector<Chunk> chunks;
  int brokenOthers = 0;  // components of other kinds that never ended
};

// The calendar's lines, unfolded (CRLF or LF, a space or tab continuing the
// line before), cut into its top components (VEVENT, VTIMEZONE). A
// component whose END does not come before the next BEGIN of the same level
// is broken, and so is one that the file ends inside; the components after
// it are read all the same.
Split SplitCalendar(std::string_view text);

// ------------------------------------------------------- libical's side ---

struct ComponentDeleter {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// libical's errors as values, never as an abort (once per process).
void QuietLibical();

// One component's text read by libical; null when it reads nothing.
Component ParseChunk(const std::string& text);

// The tz rules' name for a TZID, as calendar programs write them:
// "Europe/Paris", "/mozilla.org/20050126_1/Europe/Paris"; "" when none.
std::string KnownZoneOf(std::string_view tzid);

// A date of an iCalendar file within the years an event may have.
bool InEventYears(const icaltimetype& t);

// libical follows no recurrence rule that starts after 2582. Such a rule
// is followed whole cycles of the Gregorian calendar earlier (400 years,
// 146,097 days: the same dates, leap years and weekdays), and each date it
// gives is moved forward by as many.
class CycleShift {
 public:
  explicit CycleShift(const icaltimetype& start);
  icaltimetype Earlier(icaltimetype t) const { return Moved(t, -years_); }
  icaltimetype Later(icaltimetype t) const { return Moved(t, years_); }
  // The rule with its UNTIL moved earlier.
  icalrecurrencetype Earlier(icalrecurrencetype rule) const;

 private:
  static icaltimetype Moved(icaltimetype t, int years);
  int years_ = 0;
};

// ------------------------------------------------- rules both agree on ---

// The minutes before the start that an alarm is given at, when it is a
// reminder: a display or audio alarm whose trigger is a duration relative
// to the start, at the start or before it (by kMaxReminderMinutes at most;
// seconds round to the minute before). None for any other alarm.
std::optional<int> ReminderMinutesOf(icalcomponent* valarm);

// The event's reminder: its first alarm that is one (ReminderMinutesOf).
std::optional<int> FirstReminderOf(icalcomponent* vevent);

// An event's UID as both read it: clean text, without the blanks around it
// (libical drops them when it reads a value); "" when it has none.
std::string UidOf(icalcomponent* vevent);

// The UID of an event that has none, from its text: the same each time the
// same text is read ("sans-uid-<hex>@orvalis").
std::string FallbackUid(std::string_view eventText);

// The UIDs of one file's events in file order: an event whose UID an
// earlier one already has (not a changed occurrence of it) takes the UID
// with "-2", "-3"... so that each event is named by its UID alone.
class UidBook {
 public:
  std::string Claim(std::string uid);
  bool Has(const std::string& uid) const { return taken_.count(uid) != 0; }

 private:
  std::set<std::string> taken_;
  std::map<std::string, int> next_;
};

}  // namespace orv::ical_reading
