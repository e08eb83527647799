#include "agendas/my_events.h"

#include <libical/ical.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <map>
#include <mutex>
#include <random>
#include <set>

#include "agendas/ical_reading.h"
#include "core/day_number.h"
#include "core/julian_day.h"
#include "core/legal_time.h"
#include "core/text.h"

namespace orv {
namespace {

using namespace ical_reading;

// The steps a rule is followed to tell whether it falls on a day (a daily
// rule over thirty years takes 11,000); past them, it is taken to.
constexpr int kMaxFallsOnSteps = 100000;

// ---------------------------------------------------------------- days ---

DayNumber DayOf(const CivilDate& d) { return DayFromGregorian(d.year, d.month, d.day); }

CivilDate DateOf(DayNumber n) {
  const YearMonthDay g = GregorianFromDay(n);
  return CivilDate{static_cast<int>(g.year), g.month, g.day};
}

bool Writable(const CivilDate& d) {
  return d.year >= kFirstEventYear && d.year <= kLastEventYear && IsValidCivil(d.year, d.month, d.day);
}

int DaysInMonth(int year, int month) {
  const int nextYear = month == 12 ? year + 1 : year, next = month == 12 ? 1 : month + 1;
  return static_cast<int>(DayFromGregorian(nextYear, next, 1) - DayFromGregorian(year, month, 1));
}

constexpr const char* kDayCodes[7] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};

const char* DayCode(DayNumber d) { return kDayCodes[WeekdayOfDay(d) - 1]; }

// The place of a day among the same weekdays of its month as the rule of
// "every month on the same weekday" writes it: 1..4, or -1 (the last) when
// the day is in the month's last seven days.
int WeekdayPlace(const CivilDate& d) {
  return d.day + 7 > DaysInMonth(d.year, d.month) ? -1 : (d.day - 1) / 7 + 1;
}

bool IsUtcName(std::string_view zone) {
  for (const std::string_view u : {"UTC", "Etc/UTC", "GMT", "Etc/GMT", "UCT", "Etc/UCT", "Zulu", "Etc/Zulu",
                                   "Universal", "Etc/Universal"})
    if (zone == u) return true;
  return false;
}

// "20270103T101500Z" or "20270103" (date) or "20270103T101500" (floating).
std::string IcalDigits(DayNumber day, std::optional<int> second, bool utc) {
  const CivilDate d = DateOf(day);
  char buf[64];
  if (!second) {
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year, d.month, d.day);
  } else {
    std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02d%s", d.year, d.month, d.day, *second / 3600,
                  *second / 60 % 60, *second % 60, utc ? "Z" : "");
  }
  return buf;
}

// ------------------------------------------------------ the file's times ---

// A date or time as the file wrote it: a day and a second on a clock.
struct FileTime {
  DayNumber day;
  int second = 0;
  bool date = false;
  std::string clock;  // "UTC", a tz name, or "" (floating: as written)
};

std::optional<JulianDate> InstantOf(const FileTime& t) {
  if (t.date || t.clock.empty()) return std::nullopt;
  if (IsUtcName(t.clock)) return MidnightOf(t.day) + t.second / 86400.0;
  return InstantOfLegalTime(t.clock, t.day, t.second / 60) + (t.second % 60) / 86400.0;
}

// The time read on another clock (the event's own).
FileTime OnClock(const FileTime& t, const std::string& clock) {
  FileTime out = t;
  if (t.date || t.clock == clock) return out;
  out.clock = clock;
  const auto jd = InstantOf(t);
  if (!jd || clock.empty()) return out;  // floating on either side: as written
  const LegalTime l = ToLegalTime(IsUtcName(clock) ? std::string_view("UTC") : std::string_view(clock),
                                  *jd + 0.5 / 86400.0);
  out.day = l.day;
  out.second = l.minuteOfDay * 60 + t.second % 60;
  return out;
}

// The tz names of the file's own zones (a VTIMEZONE with a TZID the tz rules
// do not know, whose X-LIC-LOCATION they do), by TZID.
using ZoneNames = std::map<std::string, std::string>;

// The tz name of a zone as Windows names it ("W. Europe Standard Time", as
// the calendars of its programs write TZID); "" when ICU knows no such name.
std::string ZoneOfWindowsName(const std::string& name) {
  if (name.empty() || name.size() > 64) return {};
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString id;
  icu::TimeZone::getIDForWindowsID(icu::UnicodeString::fromUTF8(name), nullptr, id, status);
  if (U_FAILURE(status) || id.isEmpty()) return {};
  std::string zone;
  id.toUTF8String(zone);
  return IsKnownZone(zone) ? zone : std::string();
}

FileTime TimeOf(const icaltimetype& t, icalproperty* p, const ZoneNames& zones) {
  FileTime f;
  f.day = DayFromGregorian(t.year, t.month, t.day);
  if (t.is_date) {
    f.date = true;
    return f;
  }
  f.second = std::clamp(t.hour, 0, 23) * 3600 + std::clamp(t.minute, 0, 59) * 60 + std::clamp(t.second, 0, 59);
  if (icaltime_is_utc(t)) {
    f.clock = "UTC";
    return f;
  }
  icalparameter* tz = p ? icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER) : nullptr;
  const char* tzid = tz ? icalparameter_get_tzid(tz) : nullptr;
  if (!tzid || !*tzid) return f;
  const std::string name = RepairedUtf8(tzid);
  f.clock = KnownZoneOf(name);
  if (f.clock.empty())
    if (const auto it = zones.find(name); it != zones.end()) f.clock = it->second;
  if (f.clock.empty()) f.clock = ZoneOfWindowsName(name);
  // A zone nobody can name is read as written, floating.
  if (IsUtcName(f.clock)) f.clock = "UTC";
  return f;
}

// ------------------------------------------------------- the file's lines ---

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t nl = text.find('\n', pos);
    lines.push_back(text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos));
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return lines;
}

// The name of a property line, in upper case ("DTSTART" of "dtstart;TZID=…").
std::string NameOf(std::string_view line) {
  std::string n(line.substr(0, line.find_first_of(":;")));
  for (char& c : n)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return n;
}

// The value of a property line: after its first colon outside a quoted
// parameter.
std::string_view ValueOf(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    else if (line[i] == ':' && !quoted) return line.substr(i + 1);
  }
  return {};
}

// The properties the program reads into an event's fields and writes from
// them; any other is kept as it was. Each is read once: a second one is
// dropped (it would be read in the first one's place next time).
bool IsEditedProperty(const std::string& name) {
  for (const char* n : {"UID", "SUMMARY", "LOCATION", "DESCRIPTION", "DTSTART", "DTEND", "DURATION", "RRULE",
                        "RECURRENCE-ID", "DTSTAMP", "EXDATE"})
    if (name == n) return true;
  return false;
}

// The lines kept of an event, split as the writer writes them: its
// properties, then its components, each component's BEGIN and END
// balanced. A line that would end the event or the calendar, or hold one,
// is left out: it could not be read back in its place.
struct KeptParts {
  std::vector<std::string> properties, components;
};

KeptParts SortedKept(const std::vector<std::string>& kept) {
  KeptParts out;
  std::vector<std::string> stack, block;
  bool dropBlock = false;
  const auto close = [&](std::size_t depth) {
    while (stack.size() > depth) {
      block.push_back("END:" + stack.back());
      stack.pop_back();
    }
    if (stack.empty() && !block.empty()) {
      if (!dropBlock) out.components.insert(out.components.end(), block.begin(), block.end());
      block.clear();
      dropBlock = false;
    }
  };
  for (const std::string& raw : kept) {
    std::string line = RepairedUtf8(raw);
    for (char& c : line)
      if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    if (TrimBlanks(line).empty() || line.front() == ' ' || line.front() == '\t') continue;
    const Structure st = StructureOf(line);
    if ((st.begin || st.end) && st.name.empty()) continue;
    if (st.begin) {
      if (st.name == "VEVENT" || st.name == "VCALENDAR") dropBlock = true;
      stack.push_back(st.name);
      block.push_back("BEGIN:" + st.name);
      continue;
    }
    if (st.end) {
      const auto it = std::find(stack.rbegin(), stack.rend(), st.name);
      if (it == stack.rend()) continue;  // ends nothing open
      const std::size_t depth = static_cast<std::size_t>(stack.rend() - it) - 1;
      close(depth + 1);
      block.push_back("END:" + st.name);
      stack.pop_back();
      close(stack.size());
      continue;
    }
    if (!stack.empty()) {
      block.push_back(std::move(line));
    } else if (!IsEditedProperty(NameOf(line))) {
      out.properties.push_back(std::move(line));
    }
  }
  close(0);
  return out;
}

// A text value as the file may hold it: UTF-8, line breaks as LF, no other
// control character, no blank at either end (libical drops them on reading).
std::string SafeText(std::string_view s) {
  const std::string out = RepairedUtf8(s);
  std::string clean;
  clean.reserve(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(out[i]);
    if (c == '\r') {
      clean += '\n';
      if (i + 1 < out.size() && out[i + 1] == '\n') ++i;
    } else if ((c < 0x20 && c != '\n') || c == 0x7f) {
      clean += ' ';
    } else {
      clean += static_cast<char>(c);
    }
  }
  return std::string(TrimBlanks(clean));
}

// ---------------------------------------------------------- the rules ---

struct RuleParts {
  std::map<std::string, std::string> parts;  // KEY -> value, keys in upper case
  bool repeated = false;                     // a key given twice
};

RuleParts PartsOf(std::string_view rule) {
  RuleParts r;
  for (std::size_t pos = 0; pos <= rule.size();) {
    const std::size_t semi = rule.find(';', pos);
    const std::string_view part = rule.substr(pos, semi == std::string_view::npos ? std::string_view::npos : semi - pos);
    if (!part.empty()) {
      const std::size_t eq = part.find('=');
      std::string key(part.substr(0, eq));
      for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      std::string value(eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1));
      for (char& c : value)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (!r.parts.emplace(std::move(key), std::move(value)).second) r.repeated = true;
    }
    if (semi == std::string_view::npos) break;
    pos = semi + 1;
  }
  return r;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What the form can show of a rule read from a file: one of its kinds when
// the rule says that and nothing else, else Other with the rule as written.
Repeat RepeatOf(std::string_view value, const MyEvent& e, const FileTime& start) {
  Repeat other;
  other.kind = RepeatKind::Other;
  other.otherRule = SafeText(value);  // as it is written back
  const icalrecurrencetype parsed = icalrecurrencetype_from_string(other.otherRule.c_str());
  icalerror_clear_errno();
  if (parsed.freq == ICAL_NO_RECURRENCE) return other;
  const RuleParts r = PartsOf(other.otherRule);
  if (r.repeated) return other;
  const auto get = [&](const char* key) -> const std::string* {
    const auto it = r.parts.find(key);
    return it == r.parts.end() ? nullptr : &it->second;
  };
  Repeat rep;
  const std::string* freq = get("FREQ");
  if (!freq) return other;
  const DayNumber first = DayOf(e.firstDay);
  const std::string* byDay = get("BYDAY");
  const std::string* byMonthDay = get("BYMONTHDAY");
  const std::string* byMonth = get("BYMONTH");
  const bool sameMonthDay = !byMonthDay || *byMonthDay == std::to_string(e.firstDay.day);
  if (*freq == "DAILY" && !byDay && !byMonthDay && !byMonth) {
    rep.kind = RepeatKind::Daily;
  } else if (*freq == "WEEKLY" && (!byDay || *byDay == DayCode(first)) && !byMonthDay && !byMonth) {
    rep.kind = RepeatKind::Weekly;
  } else if (*freq == "MONTHLY" && !byDay && sameMonthDay && !byMonth) {
    rep.kind = RepeatKind::MonthlyOnDay;
  } else if (*freq == "MONTHLY" && byDay && !byMonthDay && !byMonth &&
             *byDay == std::to_string(WeekdayPlace(e.firstDay)) + DayCode(first)) {
    rep.kind = RepeatKind::MonthlyOnWeekday;
  } else if (*freq == "YEARLY" && !byDay && sameMonthDay && (!byMonth || *byMonth == std::to_string(e.firstDay.month))) {
    rep.kind = RepeatKind::Yearly;
  } else {
    return other;
  }
  for (const auto& [key, v] : r.parts) {
    if (key == "FREQ" || key == "BYDAY" || key == "BYMONTHDAY" || key == "BYMONTH" || key == "WKST") continue;
    if (key == "INTERVAL") {
      if (v != "1") return other;
    } else if (key == "COUNT") {
      if (!AllDigits(v)) return other;
      const int n = std::stoi(v);
      if (n < 1 || n > 999) return other;
      rep.count = n;
    } else if (key == "UNTIL") {
      const icaltimetype u = parsed.until;
      if (!InEventYears(u)) return other;
      FileTime t;
      t.day = DayFromGregorian(u.year, u.month, u.day);
      DayNumber last = t.day;
      if (!u.is_date && !start.date) {
        t.second = u.hour * 3600 + u.minute * 60 + u.second;
        t.clock = icaltime_is_utc(u) ? "UTC" : start.clock;
        const FileTime local = OnClock(t, start.clock);
        // The last day an occurrence may start on: the day before when the
        // rule ends before the event's time of day.
        last = local.second < start.second ? local.day - 1 : local.day;
      }
      if (last < first) return other;
      rep.until = DateOf(last);
    } else {
      return other;
    }
  }
  if (rep.count && rep.until) return other;
  return rep;
}

// ------------------------------------------------------------- reading ---

std::string StampOf(icalcomponent* c) {
  icalproperty* p = icalcomponent_get_first_property(c, ICAL_DTSTAMP_PROPERTY);
  if (!p) return {};
  const icaltimetype t = icalproperty_get_dtstamp(p);
  icalerror_clear_errno();
  if (!InEventYears(t) || t.is_date || !icaltime_is_utc(t)) return {};
  return IcalDigits(DayFromGregorian(t.year, t.month, t.day),
                    std::clamp(t.hour, 0, 23) * 3600 + std::clamp(t.minute, 0, 59) * 60 + std::clamp(t.second, 0, 59),
                    true);
}

std::optional<std::int64_t> DurationSeconds(icalcomponent* c) {
  icalproperty* d = icalcomponent_get_first_property(c, ICAL_DURATION_PROPERTY);
  if (!d) return std::nullopt;
  const icaldurationtype dur = icalproperty_get_duration(d);
  icalerror_clear_errno();
  if (icaldurationtype_is_bad_duration(dur) || dur.is_neg) return std::nullopt;
  return static_cast<std::int64_t>(dur.weeks) * 7 * 86400 + static_cast<std::int64_t>(dur.days) * 86400 +
         static_cast<std::int64_t>(dur.hours) * 3600 + static_cast<std::int64_t>(dur.minutes) * 60 +
         static_cast<std::int64_t>(dur.seconds);
}

// A text value as the records keep it: as the windows show it, without the
// blanks it starts or ends with (which libical drops when it reads it).
std::string TextOf(const char* value) { return std::string(TrimBlanks(CleanText(value))); }

// One VEVENT's text (unfolded, UTF-8) as an event; none when it has no
// start the program can date.
// `replacedAt`: the RECURRENCE-ID of a changed occurrence as written, which
// is read on its event's clock once its event is known (MyEvent::replaces
// holds it on the occurrence's own clock until then).
std::optional<MyEvent> ReadEvent(const std::string& text, const ZoneNames& zones, std::optional<FileTime>& replacedAt) {
  const std::vector<std::string_view> lines = LinesOf(text);
  if (lines.size() < 2) return std::nullopt;
  MyEvent e;
  std::string edited = "BEGIN:VEVENT\n";
  std::set<std::string> seen;
  std::string rule;
  bool hasRule = false;
  std::vector<std::string> keptComponents, stack, block;
  const auto finishBlock = [&] {
    if (block.empty()) return;
    if (!e.reminderMinutesBefore && block.front() == "BEGIN:VALARM") {
      std::string alarm;
      for (const std::string& l : block) alarm.append(l).append("\n");
      const Component c = ParseChunk(alarm);
      if (const auto m = ReminderMinutesOf(c.get())) {
        e.reminderMinutesBefore = m;
        block.clear();
        return;
      }
    }
    keptComponents.insert(keptComponents.end(), block.begin(), block.end());
    block.clear();
  };
  // Between the chunk's own BEGIN:VEVENT and END:VEVENT.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const Structure st = StructureOf(line);
    if ((st.begin || st.end) && st.name.empty()) continue;
    if (st.begin) {
      stack.push_back(st.name);
      block.push_back("BEGIN:" + st.name);
      continue;
    }
    if (st.end) {
      const auto it = std::find(stack.rbegin(), stack.rend(), st.name);
      if (it == stack.rend()) continue;
      const std::size_t depth = static_cast<std::size_t>(stack.rend() - it) - 1;
      while (stack.size() > depth) {
        block.push_back("END:" + stack.back());
        stack.pop_back();
      }
      if (stack.empty()) finishBlock();
      continue;
    }
    // A line that starts with a blank (a CR or a NUL made one) would read
    // as the end of the line before it: it is no property of its own.
    if (TrimBlanks(line).empty() || line.front() == ' ' || line.front() == '\t') continue;
    if (!stack.empty()) {
      block.emplace_back(line);
      continue;
    }
    const std::string name = NameOf(line);
    if (!IsEditedProperty(name)) {
      e.kept.emplace_back(line);
      continue;
    }
    if (name != "EXDATE" && !seen.insert(name).second) continue;
    if (name == "RRULE") {
      rule = std::string(ValueOf(line));
      hasRule = true;
    }
    edited.append(line).append("\n");
  }
  while (!stack.empty()) {
    block.push_back("END:" + stack.back());
    stack.pop_back();
  }
  finishBlock();
  e.kept.insert(e.kept.end(), keptComponents.begin(), keptComponents.end());
  edited += "END:VEVENT\n";

  const Component c = ParseChunk(edited);
  if (!c || icalcomponent_isa(c.get()) != ICAL_VEVENT_COMPONENT) return std::nullopt;
  icalproperty* dtstart = icalcomponent_get_first_property(c.get(), ICAL_DTSTART_PROPERTY);
  if (!dtstart) return std::nullopt;
  const icaltimetype st = icalproperty_get_dtstart(dtstart);
  icalerror_clear_errno();
  if (!InEventYears(st)) return std::nullopt;
  const FileTime start = TimeOf(st, dtstart, zones);
  e.firstDay = DateOf(start.day);
  e.zone = start.date ? std::string() : start.clock;
  e.uid = UidOf(c.get());
  if (e.uid.empty()) e.uid = FallbackUid(text);
  e.title = TextOf(icalcomponent_get_summary(c.get()));
  e.location = TextOf(icalcomponent_get_location(c.get()));
  e.note = TextOf(icalcomponent_get_description(c.get()));
  e.stamp = StampOf(c.get());
  icalerror_clear_errno();

  // The end, on the start's clock.
  std::optional<FileTime> end;
  if (icalproperty* p = icalcomponent_get_first_property(c.get(), ICAL_DTEND_PROPERTY)) {
    const icaltimetype t = icalproperty_get_dtend(p);
    icalerror_clear_errno();
    if (InEventYears(t)) end = OnClock(TimeOf(t, p, zones), start.clock);
  }
  const std::int64_t startSeconds = start.day.value * 86400 + start.second;
  std::int64_t endSeconds = startSeconds + (start.date ? 86400 : 0);
  if (end) {
    endSeconds = end->day.value * 86400 + (end->date ? 0 : end->second);
  } else if (const auto d = DurationSeconds(c.get())) {
    endSeconds = startSeconds + *d;
  }
  // Within the years of a date (an end the file can write: by the last
  // day's start for a date, its last minute for a time), never before the
  // start.
  const std::int64_t lastSecond = DayFromGregorian(kLastEventYear, 12, 31).value * 86400 + (start.date ? 0 : 86340);
  endSeconds = std::max(startSeconds, std::min(endSeconds, lastSecond));
  if (start.date) {
    const std::int64_t days = (endSeconds - startSeconds + 86399) / 86400;
    e.lastDay = DateOf(start.day + std::max<std::int64_t>(days, 1) - 1);
  } else {
    const DayNumber endDay{FloorDiv(endSeconds, 86400)};
    const int endMinute = static_cast<int>(FloorMod(endSeconds, 86400)) / 60;
    e.startMinute = start.second / 60;
    if (endMinute == 0 && endDay > start.day) {
      e.lastDay = DateOf(endDay - 1);
      e.endMinute = 1440;
    } else {
      e.lastDay = DateOf(endDay);
      e.endMinute = endMinute;
    }
  }

  if (icalproperty* p = icalcomponent_get_first_property(c.get(), ICAL_RECURRENCEID_PROPERTY)) {
    const icaltimetype t = icalproperty_get_recurrenceid(p);
    icalerror_clear_errno();
    if (!InEventYears(t)) return std::nullopt;
    replacedAt = TimeOf(t, p, zones);
    e.replaces = DateOf(OnClock(*replacedAt, start.clock).day);
    return e;  // a changed occurrence repeats no more and has no exceptions
  }
  if (hasRule) e.repeat = RepeatOf(rule, e, start);
  if (e.repeat.kind != RepeatKind::None) {
    for (icalproperty* p = icalcomponent_get_first_property(c.get(), ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(c.get(), ICAL_EXDATE_PROPERTY)) {
      const icaltimetype t = icalproperty_get_exdate(p);
      icalerror_clear_errno();
      if (InEventYears(t)) e.exceptions.push_back(DateOf(OnClock(TimeOf(t, p, zones), start.clock).day));
    }
    std::sort(e.exceptions.begin(), e.exceptions.end(),
              [](const CivilDate& a, const CivilDate& b) { return DayOf(a) < DayOf(b); });
    e.exceptions.erase(std::unique(e.exceptions.begin(), e.exceptions.end()), e.exceptions.end());
  }
  return e;
}

// The TZIDs of a VTIMEZONE's text that the tz rules can name by its
// location.
void ReadZone(const std::string& text, ZoneNames& zones) {
  std::string tzid, location;
  int depth = 0;
  for (const std::string_view line : LinesOf(text)) {
    const Structure st = StructureOf(line);
    if (st.begin) ++depth;
    else if (st.end) --depth;
    else if (depth == 1 && NameOf(line) == "TZID") tzid = std::string(ValueOf(line));
    else if (depth == 1 && NameOf(line) == "X-LIC-LOCATION") location = std::string(ValueOf(line));
  }
  if (tzid.empty() || !KnownZoneOf(tzid).empty()) return;
  const std::string known = KnownZoneOf(location);
  if (!known.empty()) zones.emplace(tzid, known);
}

// ------------------------------------------------------------- writing ---

// How an event's times are written.
enum class TimeMode { Date, Floating, Zoned, Utc };

struct Clockwork {
  TimeMode mode = TimeMode::Floating;
  std::string zone;  // Zoned: its TZID; Utc: the zone the local times are on ("" for UTC itself)
};

std::mutex& ZoneMutex() {
  static std::mutex m;
  return m;
}

// libical's zone of that name (read from the system's tz data), as a
// VTIMEZONE named by the tz name alone; "" when libical has none. Kept once
// made: the same zone is written the same way by the whole run.
const std::string& ZoneComponentText(const std::string& zone) {
  static std::map<std::string, std::string> made;
  std::lock_guard lock(ZoneMutex());
  const auto found = made.find(zone);
  if (found != made.end()) return found->second;
  std::string text;
  if (zone.find('/') != std::string::npos || zone.size() <= 32) {
    icaltimezone* z = icaltimezone_get_builtin_timezone(zone.c_str());
    icalcomponent* c = z ? icaltimezone_get_component(z) : nullptr;
    if (c) {
      const Component clone(icalcomponent_new_clone(c));
      icalproperty* id = icalcomponent_get_first_property(clone.get(), ICAL_TZID_PROPERTY);
      if (id) {
        icalproperty_set_tzid(id, zone.c_str());
        char* s = icalcomponent_as_ical_string_r(clone.get());
        if (s) text = s;
        free(s);
      }
    }
    icalerror_clear_errno();
  }
  return made.emplace(zone, std::move(text)).first->second;
}

Clockwork ClockworkOf(const MyEvent& e) {
  if (!e.startMinute) return {TimeMode::Date, {}};
  if (e.zone.empty()) return {TimeMode::Floating, {}};
  if (IsUtcName(e.zone)) return {TimeMode::Utc, {}};
  if (!ZoneComponentText(e.zone).empty()) return {TimeMode::Zoned, e.zone};
  // A zone libical cannot write: the instants in universal time.
  if (IsKnownZone(e.zone)) return {TimeMode::Utc, e.zone};
  return {TimeMode::Floating, {}};
}

// A time of the event's clock as the file writes it: icaltimetype digits.
std::string WrittenTime(const Clockwork& w, DayNumber day, std::optional<int> second) {
  if (w.mode == TimeMode::Date || !second) return IcalDigits(day, std::nullopt, false);
  if (w.mode == TimeMode::Utc && !w.zone.empty()) {
    const JulianDate jd = InstantOfLegalTime(w.zone, day, *second / 60) + (*second % 60) / 86400.0;
    const LegalTime u = ToLegalTime("UTC", jd + 0.5 / 86400.0);
    return IcalDigits(u.day, u.minuteOfDay * 60 + *second % 60, true);
  }
  return IcalDigits(day, *second, w.mode == TimeMode::Utc);
}

// A date or time property's line ("DTSTART;TZID=Europe/Paris:20270304T180000").
// Written here rather than by libical, which writes no year after 3000.
std::string TimeLine(std::string_view name, const Clockwork& w, DayNumber day, std::optional<int> second) {
  // Past midnight of the day's end: the next day at 0:00.
  if (second && *second >= 86400) {
    day = day + 1;
    second = *second - 86400;
  }
  std::string line(name);
  if (w.mode == TimeMode::Date || !second) line += ";VALUE=DATE";
  else if (w.mode == TimeMode::Zoned) line += ";TZID=" + w.zone;
  return line + ":" + WrittenTime(w, day, second);
}

// The RRULE of a kind the form shows, starting on the day the file writes.
std::string RuleText(const MyEvent& e, const Clockwork& w) {
  const DayNumber first = DayOf(e.firstDay);
  // The day DTSTART names in the file (another one when written in UTC).
  CivilDate written = e.firstDay;
  if (w.mode == TimeMode::Utc && !w.zone.empty() && e.startMinute) {
    const std::string digits = WrittenTime(w, first, *e.startMinute * 60);
    written = CivilDate{std::stoi(digits.substr(0, 4)), std::stoi(digits.substr(4, 2)), std::stoi(digits.substr(6, 2))};
  }
  std::string r;
  switch (e.repeat.kind) {
    case RepeatKind::Daily: r = "FREQ=DAILY"; break;
    case RepeatKind::Weekly: r = "FREQ=WEEKLY"; break;
    case RepeatKind::MonthlyOnDay: r = "FREQ=MONTHLY"; break;
    case RepeatKind::MonthlyOnWeekday:
      r = "FREQ=MONTHLY;BYDAY=" + std::to_string(WeekdayPlace(written)) + DayCode(DayOf(written));
      break;
    case RepeatKind::Yearly:
      r = "FREQ=YEARLY";
      // Said in full on 29 February: a reader that would move it to
      // 1 March (or 28 February) in common years reads it as leap years only,
      // as RFC 5545 has it.
      if (written.month == 2 && written.day == 29) r += ";BYMONTH=2;BYMONTHDAY=29";
      break;
    default: return {};
  }
  if (e.repeat.count && *e.repeat.count >= 1) {
    r += ";COUNT=" + std::to_string(*e.repeat.count);
  } else if (e.repeat.until && Writable(*e.repeat.until)) {
    // The whole last day: its end on the event's clock.
    const DayNumber until = DayOf(*e.repeat.until);
    if (w.mode == TimeMode::Date) r += ";UNTIL=" + IcalDigits(until, std::nullopt, false);
    else if (w.mode == TimeMode::Floating) r += ";UNTIL=" + IcalDigits(until, 86399, false);
    else {
      const std::string zone = w.zone.empty() ? std::string("UTC") : w.zone;
      const JulianDate jd = InstantOfLegalTime(zone, until, 1439) + 59 / 86400.0;
      const LegalTime u = ToLegalTime("UTC", jd + 0.5 / 86400.0);
      r += ";UNTIL=" + IcalDigits(u.day, u.minuteOfDay * 60 + 59, true);
    }
  }
  return r;
}

// libical's text of a component, its lines unfolded, without line ends.
std::vector<std::string> UnfoldedLines(icalcomponent* c) {
  std::vector<std::string> lines;
  char* s = icalcomponent_as_ical_string_r(c);
  icalerror_clear_errno();
  if (!s) return lines;
  const std::string_view text(s);
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view l = text.substr(pos, nl - pos);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    if (!l.empty() && (l.front() == ' ' || l.front() == '\t') && !lines.empty()) lines.back().append(l.substr(1));
    else if (!l.empty()) lines.emplace_back(l);
    pos = nl + 1;
  }
  free(s);
  return lines;
}

// One line as RFC 5545 writes it: folded so that no line is longer than 75
// octets, never inside a UTF-8 character, CRLF at each end.
void AppendFolded(std::string& out, std::string_view line) {
  std::size_t limit = 75;
  while (line.size() > limit) {
    std::size_t cut = limit;
    while (cut > 1 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    out.append(line.substr(0, cut));
    out.append("\r\n ");
    line.remove_prefix(cut);
    limit = 74;  // after the space that continues the line
  }
  out.append(line);
  out.append("\r\n");
}

std::string StampNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

bool IsStamp(std::string_view s) {
  if (s.size() != 16 || s[8] != 'T' || s[15] != 'Z') return false;
  for (std::size_t i = 0; i < 15; ++i)
    if (i != 8 && (s[i] < '0' || s[i] > '9')) return false;
  return s.substr(0, 4) != "0000";
}

void AddText(icalcomponent* c, icalproperty* (*make)(const char*), const std::string& text) {
  const std::string safe = SafeText(text);
  if (!safe.empty()) icalcomponent_add_property(c, make(safe.c_str()));
}

// The lines of one event, unfolded. `master`: the event a changed
// occurrence belongs to, whose clock its RECURRENCE-ID is written on.
void AppendEvent(std::vector<std::string>& out, const MyEvent& e, const MyEvent* master, const std::string& stamp,
                 std::set<std::string>& zonesUsed) {
  const Clockwork w = ClockworkOf(e);
  if (w.mode == TimeMode::Zoned) zonesUsed.insert(w.zone);
  // The texts by libical (its escapes); the times and the rule by the lines
  // above.
  const Component c(icalcomponent_new_vevent());
  const std::string uid = SafeText(e.uid);
  icalcomponent_add_property(
      c.get(), icalproperty_new_uid((uid.empty() ? FallbackUid(e.title + IcalDigits(DayOf(e.firstDay), {}, false)) : uid).c_str()));
  AddText(c.get(), icalproperty_new_summary, e.title);
  AddText(c.get(), icalproperty_new_location, e.location);
  AddText(c.get(), icalproperty_new_description, e.note);
  std::vector<std::string> texts = UnfoldedLines(c.get());
  // BEGIN:VEVENT, UID, the texts, END:VEVENT.
  if (texts.size() < 3) return;
  std::vector<std::string> lines(texts.begin(), texts.begin() + 2);
  lines.push_back("DTSTAMP:" + (IsStamp(e.stamp) ? e.stamp : stamp));
  const DayNumber first = DayOf(e.firstDay);
  DayNumber last = std::max(first, DayOf(e.lastDay));
  // The last day a file can write.
  const DayNumber lastWritten = DayFromGregorian(kLastEventYear, 12, 31);
  if (!e.startMinute) {
    lines.push_back(TimeLine("DTSTART", w, first, std::nullopt));
    lines.push_back(TimeLine("DTEND", w, std::min(last + 1, lastWritten), std::nullopt));
  } else {
    const int startMinute = std::clamp(*e.startMinute, 0, 1439);
    int endMinute = std::clamp(e.endMinute.value_or(startMinute), 0, 1440);
    if (last == first && endMinute < startMinute) endMinute = startMinute;
    if (last == lastWritten && endMinute == 1440) endMinute = std::max(startMinute, 1439);
    lines.push_back(TimeLine("DTSTART", w, first, startMinute * 60));
    lines.push_back(TimeLine("DTEND", w, last, endMinute * 60));
  }
  lines.insert(lines.end(), texts.begin() + 2, texts.end() - 1);
  const bool changedOccurrence = e.replaces.has_value();
  const bool repeats = !changedOccurrence && e.repeat.kind != RepeatKind::None &&
                       (e.repeat.kind != RepeatKind::Other || !e.repeat.otherRule.empty());
  if (repeats && e.repeat.kind != RepeatKind::Other) {
    lines.push_back("RRULE:" + RuleText(e, w));
  } else if (repeats) {
    std::string rule = e.repeat.otherRule;
    for (char& c : rule)
      if (c == '\n' || c == '\r') c = ' ';
    lines.push_back("RRULE:" + SafeText(rule));
  }
  const std::optional<int> startSecond =
      e.startMinute ? std::optional<int>(std::clamp(*e.startMinute, 0, 1439) * 60) : std::nullopt;
  if (repeats)
    for (const CivilDate& x : e.exceptions)
      if (Writable(x)) lines.push_back(TimeLine("EXDATE", w, DayOf(x), startSecond));
  if (changedOccurrence && Writable(*e.replaces)) {
    const MyEvent& on = master ? *master : e;
    const Clockwork mw = ClockworkOf(on);
    if (mw.mode == TimeMode::Zoned) zonesUsed.insert(mw.zone);
    lines.push_back(TimeLine("RECURRENCE-ID", mw, DayOf(*e.replaces),
                             on.startMinute ? std::optional<int>(std::clamp(*on.startMinute, 0, 1439) * 60)
                                            : std::nullopt));
  }
  const KeptParts kept = SortedKept(e.kept);
  lines.insert(lines.end(), kept.properties.begin(), kept.properties.end());
  if (e.reminderMinutesBefore) {
    const Component alarm(icalcomponent_new_valarm());
    icalcomponent_add_property(alarm.get(), icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype trigger;
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_from_int(-std::clamp(*e.reminderMinutesBefore, 0, kMaxReminderMinutes) * 60);
    icalcomponent_add_property(alarm.get(), icalproperty_new_trigger(trigger));
    const std::string title = SafeText(e.title);
    icalcomponent_add_property(alarm.get(),
                               icalproperty_new_description(TrimBlanks(title).empty() ? "Rappel" : title.c_str()));
    const std::vector<std::string> a = UnfoldedLines(alarm.get());
    lines.insert(lines.end(), a.begin(), a.end());
  }
  lines.insert(lines.end(), kept.components.begin(), kept.components.end());
  lines.emplace_back("END:VEVENT");
  out.insert(out.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

// --------------------------------------------------------------- edits ---

// Does the rule of `e` fall on `day` (its start included)? Unknown: taken
// to. A rule the form does not offer is not followed (libical may look for
// the days of an impossible one for ever): its days are taken to stay.
bool FallsOn(const MyEvent& e, CivilDate day) {
  const DayNumber first = DayOf(e.firstDay), target = DayOf(day);
  if (target == first) return true;
  if (e.repeat.kind == RepeatKind::None || target < first) return false;
  if (e.repeat.kind == RepeatKind::Other) return true;
  if (!e.repeat.count && e.repeat.until && target > DayOf(*e.repeat.until)) return false;
  MyEvent onDays = e;
  onDays.startMinute.reset();  // the days alone
  const std::string rule = RuleText(onDays, Clockwork{TimeMode::Date, {}});
  icalrecurrencetype r = icalrecurrencetype_from_string(rule.c_str());
  icalerror_clear_errno();
  if (r.freq == ICAL_NO_RECURRENCE) return false;
  if (!icaltime_is_null_time(r.until) && !r.until.is_date) {
    r.until.is_date = 1;  // compared by the day
    r.until.hour = r.until.minute = r.until.second = 0;
    r.until.zone = nullptr;
  }
  const icaltimetype start = icaltime_from_string(IcalDigits(first, std::nullopt, false).c_str());
  const CycleShift shift(start);
  icalrecur_iterator* it = icalrecur_iterator_new(shift.Earlier(r), shift.Earlier(start));
  icalerror_clear_errno();
  if (!it) return true;
  if (r.count == 0 && target > first + 1) {
    icalrecur_iterator_set_start(
        it, shift.Earlier(icaltime_from_string(IcalDigits(target - 1, std::nullopt, false).c_str())));
    icalerror_clear_errno();
  }
  bool falls = true;  // unknown past the bound
  for (int step = 0; step < kMaxFallsOnSteps; ++step) {
    const icaltimetype t = shift.Later(icalrecur_iterator_next(it));
    if (icaltime_is_null_time(t) || !InEventYears(t)) {
      // The rule's end; none at all is libical's limit (no year after 3000).
      falls = step == 0;
      break;
    }
    const DayNumber d = DayFromGregorian(t.year, t.month, t.day);
    if (d >= target) {
      falls = d == target;
      break;
    }
  }
  icalrecur_iterator_free(it);
  icalerror_clear_errno();
  return falls;
}

bool IsOf(const MyEvent& e, std::string_view uid) { return e.uid == uid; }

std::vector<std::string> WithoutRecurrenceLines(const std::vector<std::string>& kept) {
  std::vector<std::string> out;
  for (const std::string& line : kept) {
    const std::string name = NameOf(line);
    if (name != "RDATE" && name != "EXRULE") out.push_back(line);
  }
  return out;
}

std::size_t IndexOfEvent(const std::vector<MyEvent>& events, std::string_view uid) {
  for (std::size_t i = 0; i < events.size(); ++i)
    if (IsOf(events[i], uid) && !events[i].replaces) return i;
  return events.size();
}

bool Taken(const std::vector<MyEvent>& events, std::string_view uid) {
  return std::any_of(events.begin(), events.end(), [&](const MyEvent& e) { return e.uid == uid; });
}

}  // namespace

MyEventsRead ParseMyEvents(std::string_view text) {
  QuietLibical();
  MyEventsRead out;
  if (std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }))
    return out;
  const Split split = SplitCalendar(text);
  if (!split.isCalendar) {
    out.calendar = false;
    return out;
  }
  out.skipped = split.brokenOthers;
  ZoneNames zones;
  for (const Chunk& chunk : split.chunks)
    if (!chunk.broken && chunk.name == "VTIMEZONE") ReadZone(RepairedUtf8(chunk.text), zones);
  std::vector<MyEvent> read;
  std::vector<std::optional<FileTime>> replacedAt;
  for (const Chunk& chunk : split.chunks) {
    if (chunk.name != "VEVENT") continue;
    std::optional<FileTime> at;
    std::optional<MyEvent> e = chunk.broken ? std::nullopt : ReadEvent(RepairedUtf8(chunk.text), zones, at);
    if (!e) {
      ++out.skipped;
      continue;
    }
    read.push_back(std::move(*e));
    replacedAt.push_back(std::move(at));
  }
  // Each event named by its UID alone; a changed occurrence whose event is
  // not in the file is an event of its own.
  UidBook uids;
  for (MyEvent& e : read)
    if (!e.replaces) e.uid = uids.Claim(std::move(e.uid));
  // The day a changed occurrence replaces, on its event's clock (as the
  // file writes it, and as the agendas' reader matches it).
  std::map<std::string, std::string> clockOf;
  for (const MyEvent& e : read)
    if (!e.replaces) clockOf.emplace(e.uid, e.startMinute ? e.zone : std::string());
  for (std::size_t i = 0; i < read.size(); ++i) {
    MyEvent& e = read[i];
    if (!e.replaces) continue;
    if (const auto it = clockOf.find(e.uid); it != clockOf.end()) {
      if (replacedAt[i]) e.replaces = DateOf(OnClock(*replacedAt[i], it->second).day);
    } else {
      e.replaces.reset();
      e.uid = uids.Claim(std::move(e.uid));
    }
  }
  std::map<std::string, std::vector<std::size_t>> changed;
  for (std::size_t i = 0; i < read.size(); ++i)
    if (read[i].replaces) changed[read[i].uid].push_back(i);
  out.events.reserve(read.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (read[i].replaces) continue;
    const auto found = changed.find(read[i].uid);
    const std::vector<std::size_t> its = found == changed.end() ? std::vector<std::size_t>() : std::move(found->second);
    out.events.push_back(std::move(read[i]));
    for (const std::size_t j : its) out.events.push_back(std::move(read[j]));
  }
  return out;
}

std::string MyEventsText(const std::vector<MyEvent>& events, std::string_view stamp) {
  QuietLibical();
  const std::string now = IsStamp(stamp) ? std::string(stamp) : StampNow();
  std::map<std::string_view, const MyEvent*> masters;
  for (const MyEvent& e : events)
    if (!e.replaces) masters.emplace(e.uid, &e);
  std::vector<std::string> body;
  std::set<std::string> zones;
  for (const MyEvent& e : events) {
    if (!Writable(e.firstDay) || !Writable(e.lastDay)) continue;
    const MyEvent* master = nullptr;
    if (e.replaces)
      if (const auto it = masters.find(e.uid); it != masters.end()) master = it->second;
    AppendEvent(body, e, master, now, zones);
  }
  const Component cal(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
  icalcomponent_add_property(cal.get(), icalproperty_new_version("2.0"));
  icalcomponent_add_property(cal.get(), icalproperty_new_prodid("-//Orvalis//Mes rendez-vous//FR"));
  icalcomponent_add_property(cal.get(), icalproperty_new_calscale("GREGORIAN"));
  icalproperty* name = icalproperty_new_x(kMyEventsName);
  icalproperty_set_x_name(name, "X-WR-CALNAME");
  icalcomponent_add_property(cal.get(), name);
  std::vector<std::string> head = UnfoldedLines(cal.get());
  if (!head.empty() && head.back() == "END:VCALENDAR") head.pop_back();
  std::string out;
  for (const std::string& l : head) AppendFolded(out, l);
  for (const std::string& zone : zones) {
    const std::string& text = ZoneComponentText(zone);
    // Refolded as the rest of the file is.
    for (std::size_t pos = 0; pos < text.size();) {
      std::size_t nl = text.find('\n', pos);
      if (nl == std::string::npos) nl = text.size();
      std::string_view l(text.data() + pos, nl - pos);
      if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
      std::size_t next = nl + 1;
      std::string line(l);
      while (next < text.size() && (text[next] == ' ' || text[next] == '\t')) {
        std::size_t nl2 = text.find('\n', next);
        if (nl2 == std::string::npos) nl2 = text.size();
        std::string_view more(text.data() + next + 1, nl2 - next - 1);
        if (!more.empty() && more.back() == '\r') more.remove_suffix(1);
        line.append(more);
        next = nl2 + 1;
      }
      if (!line.empty()) AppendFolded(out, line);
      pos = next;
    }
  }
  for (const std::string& l : body) AppendFolded(out, l);
  AppendFolded(out, "END:VCALENDAR");
  return out;
}

std::string NewEventUid() {
  static std::atomic<std::uint64_t> counter{0};
  std::uint64_t a = 0, b = 0;
  try {
    std::random_device rd;
    a = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    b = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
  } catch (...) {
    // No source of entropy: the clock and the count still tell uids apart.
  }
  a ^= static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  b ^= counter.fetch_add(1) * 0x9E3779B97F4A7C15ull;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string uid;
  for (const std::uint64_t v : {a, b})
    for (int shift = 60; shift >= 0; shift -= 4) uid += kHex[(v >> shift) & 0xf];
  return uid + "@orvalis";
}

std::vector<MyEvent> WithEventAdded(const std::vector<MyEvent>& events, MyEvent event) {
  std::vector<MyEvent> out = events;
  if (event.uid.empty() || Taken(events, event.uid)) event.uid = NewEventUid();
  event.stamp.clear();  // stamped when written
  out.push_back(std::move(event));
  return out;
}

std::vector<MyEvent> WithEventChanged(const std::vector<MyEvent>& events, std::string_view uid,
                                      std::optional<CivilDate> occurrence, const MyEvent& changed,
                                      EditScope scope) {
  const std::size_t i = IndexOfEvent(events, uid);
  if (i == events.size()) return events;
  const MyEvent& master = events[i];
  std::vector<MyEvent> out;
  out.reserve(events.size() + 1);
  if (scope == EditScope::ThisOne && occurrence && master.repeat.kind != RepeatKind::None) {
    MyEvent one = changed;
    one.uid = master.uid;
    one.replaces = *occurrence;
    one.repeat = Repeat{};
    one.exceptions.clear();
    one.stamp.clear();
    one.kept = WithoutRecurrenceLines(changed.kept);
    bool placed = false;
    for (std::size_t k = 0; k < events.size(); ++k) {
      const MyEvent& e = events[k];
      if (k == i) {
        MyEvent m = e;
        // An occurrence taken out comes back as the changed one.
        const auto x = std::find(m.exceptions.begin(), m.exceptions.end(), *occurrence);
        if (x != m.exceptions.end()) {
          m.exceptions.erase(x);
          m.stamp.clear();
        }
        out.push_back(std::move(m));
        continue;
      }
      if (IsOf(e, uid) && e.replaces && *e.replaces == *occurrence && !placed) {
        out.push_back(one);
        placed = true;
        continue;
      }
      out.push_back(e);
    }
    if (!placed) {
      // After the event's last changed occurrence.
      std::size_t at = 0;
      for (std::size_t k = 0; k < out.size(); ++k)
        if (IsOf(out[k], uid)) at = k + 1;
      out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), std::move(one));
    }
    return out;
  }
  MyEvent m = master;
  m.title = changed.title;
  m.location = changed.location;
  m.note = changed.note;
  m.firstDay = changed.firstDay;
  m.lastDay = changed.lastDay;
  m.startMinute = changed.startMinute;
  m.endMinute = changed.endMinute;
  m.zone = changed.zone;
  m.repeat = changed.repeat;
  m.reminderMinutesBefore = changed.reminderMinutesBefore;
  m.stamp.clear();
  std::vector<CivilDate> exceptions;
  if (m.repeat.kind != RepeatKind::None)
    for (const CivilDate& x : m.exceptions)
      if (FallsOn(m, x)) exceptions.push_back(x);
  m.exceptions = std::move(exceptions);
  for (std::size_t k = 0; k < events.size(); ++k) {
    const MyEvent& e = events[k];
    if (k == i) {
      out.push_back(m);
    } else if (IsOf(e, uid) && e.replaces) {
      if (m.repeat.kind != RepeatKind::None && FallsOn(m, *e.replaces)) out.push_back(e);
    } else {
      out.push_back(e);
    }
  }
  return out;
}

std::vector<MyEvent> WithEventDeleted(const std::vector<MyEvent>& events, std::string_view uid,
                                      std::optional<CivilDate> occurrence, EditScope scope) {
  const std::size_t i = IndexOfEvent(events, uid);
  std::vector<MyEvent> out;
  out.reserve(events.size());
  if (scope == EditScope::ThisOne && occurrence && i < events.size() && events[i].repeat.kind != RepeatKind::None) {
    for (std::size_t k = 0; k < events.size(); ++k) {
      const MyEvent& e = events[k];
      if (k == i) {
        MyEvent m = e;
        if (std::find(m.exceptions.begin(), m.exceptions.end(), *occurrence) == m.exceptions.end()) {
          m.exceptions.push_back(*occurrence);
          std::sort(m.exceptions.begin(), m.exceptions.end(),
                    [](const CivilDate& a, const CivilDate& b) { return DayOf(a) < DayOf(b); });
          m.stamp.clear();
        }
        out.push_back(std::move(m));
      } else if (!(IsOf(e, uid) && e.replaces && *e.replaces == *occurrence)) {
        out.push_back(e);
      }
    }
    return out;
  }
  for (const MyEvent& e : events)
    if (!IsOf(e, uid)) out.push_back(e);
  return out;
}

const MyEvent* FindMyEvent(const std::vector<MyEvent>& events, std::string_view uid) {
  const std::size_t i = IndexOfEvent(events, uid);
  return i < events.size() ? &events[i] : nullptr;
}

std::optional<MyEvent> OccurrenceOf(const std::vector<MyEvent>& events, std::string_view uid, CivilDate ruleDay) {
  const MyEvent* master = FindMyEvent(events, uid);
  if (!master) return std::nullopt;
  if (master->repeat.kind == RepeatKind::None) return *master;
  for (const MyEvent& e : events)
    if (IsOf(e, uid) && e.replaces && *e.replaces == ruleDay) return e;
  MyEvent o = *master;
  const std::int64_t length = std::max<std::int64_t>(0, DayOf(master->lastDay) - DayOf(master->firstDay));
  o.firstDay = ruleDay;
  o.lastDay = DateOf(DayOf(ruleDay) + length);
  o.repeat = Repeat{};
  o.exceptions.clear();
  o.replaces = ruleDay;
  o.stamp.clear();
  o.kept = WithoutRecurrenceLines(master->kept);
  return o;
}

MyEventsImport WithEventsImported(const std::vector<MyEvent>& events, std::string_view icsText) {
  MyEventsImport out;
  out.events = events;
  const MyEventsRead read = ParseMyEvents(icsText);
  out.skipped = read.skipped;
  if (!read.calendar) {
    out.calendar = false;
    return out;
  }
  // The read events come as each event then its changed occurrences: a
  // new uid for an event goes to the occurrences that follow it.
  std::string renamedFrom, renamedTo;
  for (MyEvent e : read.events) {
    if (!e.replaces) {
      renamedFrom.clear();
      if (e.uid.empty() || Taken(out.events, e.uid)) {
        renamedFrom = e.uid;
        renamedTo = NewEventUid();
        e.uid = renamedTo;
      }
      ++out.added;
    } else if (!renamedFrom.empty() && e.uid == renamedFrom) {
      e.uid = renamedTo;
    }
    out.events.push_back(std::move(e));
  }
  return out;
}

}  // namespace orv
