#include "agendas/ical_reading.h"

#include <algorithm>
#include <cstdint>
#include <mutex>

#include "core/legal_time.h"
#include "core/text.h"

namespace orv::ical_reading {

// ---------------------------------------------------------------- text ---

// Bytes as UTF-8: valid sequences kept, every other byte read as
// Windows-1252 (the usual 8-bit writer), so that no byte is dropped unseen
// and nothing invalid reaches libical or the windows.
std::string RepairedUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    if (len > 1 && i + len <= bytes.size() && IsValidUtf8(bytes.substr(i, len))) {
      out.append(bytes.substr(i, len));
      i += len;
    } else if (len == 1) {
      out += static_cast<char>(c);
      ++i;
    } else {
      out += Windows1252ToUtf8(bytes.substr(i, 1));
      ++i;
    }
  }
  return out;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char a = s[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (a != prefix[i]) return false;
  }
  return true;
}

Structure StructureOf(std::string_view line) {
  const auto stop = line.find_first_of(":;");
  if (stop == std::string_view::npos) return {};
  const std::string_view key = TrimBlanks(line.substr(0, stop));
  Structure s;
  s.begin = key.size() == 5 && StartsWithNoCase(key, "BEGIN");
  s.end = key.size() == 3 && StartsWithNoCase(key, "END");
  if (!s.begin && !s.end) return {};
  const auto colon = line.find(':');
  if (colon != std::string_view::npos)
    for (char c : line.substr(colon + 1)) {
      if (c == ' ' || c == '\t') continue;
      s.name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
  return s;
}

// An iCalendar TEXT value, its escapes read: "\n" a line break, "\," ","...
std::string UnescapedText(std::string_view v) {
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '\\' && i + 1 < v.size()) {
      const char n = v[++i];
      out += (n == 'n' || n == 'N') ? '\n' : n;
    } else {
      out += v[i];
    }
  }
  return out;
}

// A text for the windows: control characters (a line break kept) as spaces.
std::string CleanText(const char* text) {
  if (!text) return {};
  std::string s = RepairedUtf8(text);
  for (char& c : s)
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7f) c = ' ';
  return s;
}

// ------------------------------------------------------- the file's lines ---

// A line as libical must see it to read it as this reader does: a CR or a
// NUL inside it (which libical would take for a line's end or the text's)
// as a space.
std::string& Flattened(std::string& line) {
  for (char& c : line)
    if (c == '\r' || c == '\0') c = ' ';
  return line;
}

// The calendar's lines, unfolded (CRLF or LF, a space or tab continuing the
// line before), cut into its top components. A component whose END does not
// come before the next BEGIN of the same level is broken, and so is one that
// the file ends inside; the components after it are read all the same.
Split SplitCalendar(std::string_view text) {
  Split out;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  // The open components; a calendar may hold another (some programs nest
  // them), and the events of any of them are read.
  std::vector<std::string> stack;
  std::size_t chunkDepth = 0;  // the place of the current chunk's component in the stack
  Chunk current;
  bool inChunk = false;
  std::string line;
  const auto atCalendarLevel = [&] {
    return out.isCalendar && std::all_of(stack.begin(), stack.end(), [](const std::string& n) { return n == "VCALENDAR"; });
  };
  const auto finish = [&](bool broken) {
    current.broken = broken;
    out.chunks.push_back(std::move(current));
    current = Chunk{};
    inChunk = false;
  };
  // The chunk's BEGIN and END lines are written in the one form libical
  // reads as this reader does.
  const auto begin = [&](const std::string& name) {
    inChunk = true;
    current.name = name;
    current.text.assign("BEGIN:").append(name).append("\n");
    chunkDepth = stack.size();
    stack.push_back(name);
  };
  const auto handle = [&](std::string_view l) {
    const Structure st = StructureOf(l);
    if ((st.begin || st.end) && st.name.empty()) return;  // names nothing: dropped
    if (st.begin) {
      const std::string& name = st.name;
      if (name == "VCALENDAR") {
        out.isCalendar = true;
        if (inChunk) {  // a calendar inside an event: the event never ended
          finish(true);
          stack.resize(chunkDepth);
        }
        // A component of another kind left open: it never ended.
        while (!stack.empty() && stack.back() != "VCALENDAR") stack.pop_back();
        stack.push_back(name);
        return;
      }
      if (name == "VEVENT" || name == "VTIMEZONE") {
        if (inChunk && current.name == "VEVENT" && name == "VEVENT") {
          // A new event inside an event: the first one never ended.
          finish(true);
          stack.resize(chunkDepth);
        }
        if (!inChunk && !atCalendarLevel() && out.isCalendar) {
          // An event inside a component of another kind that never ended.
          ++out.brokenOthers;
          while (!stack.empty() && stack.back() != "VCALENDAR") stack.pop_back();
        }
        if (!inChunk && atCalendarLevel()) {
          begin(name);
          return;
        }
      }
      stack.push_back(name);
      if (inChunk) current.text.append("BEGIN:").append(name).append("\n");
      return;
    }
    if (st.end) {
      const std::string& name = st.name;
      // Close up to the component named; an END that names none open is
      // ignored.
      const auto it = std::find(stack.rbegin(), stack.rend(), name);
      if (it == stack.rend()) return;
      const std::size_t depth = static_cast<std::size_t>(stack.rend() - it) - 1;
      const bool skipped = stack.size() - 1 > depth;  // ends that never came
      if (inChunk && depth >= chunkDepth) current.text.append("END:").append(name).append("\n");
      stack.resize(depth);
      if (inChunk && depth == chunkDepth) finish(skipped);
      else if (inChunk && depth < chunkDepth) finish(true);  // the calendar ended inside it
      return;
    }
    if (inChunk) {
      current.text.append(l).append("\n");
    } else if (atCalendarLevel() && !stack.empty() && StartsWithNoCase(l, "X-WR-CALNAME")) {
      const auto colon = l.find(':');
      if (colon != std::string_view::npos && out.calendarName.empty())
        out.calendarName = UnescapedText(l.substr(colon + 1));
    }
  };
  std::size_t pos = 0;
  bool haveLine = false;
  while (pos <= text.size()) {
    const std::size_t nl = text.find('\n', pos);
    std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (!raw.empty() && (raw.front() == ' ' || raw.front() == '\t')) {
      if (haveLine) line.append(raw.substr(1));
    } else {
      if (haveLine) handle(Flattened(line));
      line.assign(raw);
      haveLine = true;
    }
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  if (haveLine) handle(Flattened(line));
  if (inChunk) finish(true);
  return out;
}

// ------------------------------------------------------- libical's side ---


void QuietLibical() {
  static std::once_flag once;
  std::call_once(once, [] { icalerror_set_errors_are_fatal(0); });
}

Component ParseChunk(const std::string& text) {
  Component c(icalparser_parse_string(text.c_str()));
  icalerror_clear_errno();
  return c;
}

// The tz rules' name for a TZID, as calendar programs write them:
// "Europe/Paris", "/mozilla.org/20050126_1/Europe/Paris", "(UTC+01:00) ...".
std::string KnownZoneOf(std::string_view tzid) {
  tzid = TrimBlanks(tzid);
  if (tzid.empty()) return {};
  if (tzid.find('/') != std::string_view::npos || tzid == "UTC" || tzid == "GMT") {
    // The name itself, else each tail after a slash: "Europe/Paris".
    for (std::size_t from = 0; from < tzid.size();) {
      const std::string_view tail = tzid.substr(from);
      if (tail.find('/') != std::string_view::npos || tail == "UTC" || tail == "GMT")
        if (IsKnownZone(tail) && !tail.empty()) return std::string(tail);
      const std::size_t slash = tzid.find('/', from);
      if (slash == std::string_view::npos) break;
      from = slash + 1;
    }
  }
  return {};
}

bool InEventYears(const icaltimetype& t) {
  return !icaltime_is_null_time(t) && t.year >= kFirstEventYear && t.year <= kLastEventYear && t.month >= 1 &&
         t.month <= 12 && t.day >= 1 && t.day <= icaltime_days_in_month(t.month, t.year);
}

namespace {
// The last year libical follows a rule from.
constexpr int kLastIteratedYear = 2582;
}  // namespace

CycleShift::CycleShift(const icaltimetype& start) {
  if (!icaltime_is_null_time(start) && start.year > kLastIteratedYear)
    years_ = (start.year - kLastIteratedYear + 399) / 400 * 400;
}

icaltimetype CycleShift::Moved(icaltimetype t, int years) {
  if (years != 0 && !icaltime_is_null_time(t)) t.year += years;
  return t;
}

icalrecurrencetype CycleShift::Earlier(icalrecurrencetype rule) const {
  rule.until = Earlier(rule.until);
  return rule;
}

std::optional<int> ReminderMinutesOf(icalcomponent* valarm) {
  if (!valarm || icalcomponent_isa(valarm) != ICAL_VALARM_COMPONENT) return std::nullopt;
  icalproperty* action = icalcomponent_get_first_property(valarm, ICAL_ACTION_PROPERTY);
  if (!action) return std::nullopt;
  const icalproperty_action a = icalproperty_get_action(action);
  if (a != ICAL_ACTION_DISPLAY && a != ICAL_ACTION_AUDIO) return std::nullopt;
  icalproperty* trigger = icalcomponent_get_first_property(valarm, ICAL_TRIGGER_PROPERTY);
  if (!trigger) return std::nullopt;
  if (icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER))
    if (icalparameter_get_related(related) == ICAL_RELATED_END) return std::nullopt;
  const icaltriggertype t = icalproperty_get_trigger(trigger);
  icalerror_clear_errno();
  if (!icaltime_is_null_time(t.time) || icaldurationtype_is_bad_duration(t.duration)) return std::nullopt;
  // Summed here rather than by libical, whose int would overflow on a
  // hostile count of weeks.
  const icaldurationtype& d = t.duration;
  const std::int64_t seconds = static_cast<std::int64_t>(d.weeks) * 7 * 86400 +
                               static_cast<std::int64_t>(d.days) * 86400 +
                               static_cast<std::int64_t>(d.hours) * 3600 +
                               static_cast<std::int64_t>(d.minutes) * 60 + static_cast<std::int64_t>(d.seconds);
  if (seconds == 0) return 0;
  if (!d.is_neg) return std::nullopt;  // after the start
  const std::int64_t minutes = (seconds + 59) / 60;
  if (minutes > kMaxReminderMinutes) return std::nullopt;
  return static_cast<int>(minutes);
}

std::optional<int> FirstReminderOf(icalcomponent* vevent) {
  if (!vevent) return std::nullopt;
  for (icalcomponent* a = icalcomponent_get_first_component(vevent, ICAL_VALARM_COMPONENT); a;
       a = icalcomponent_get_next_component(vevent, ICAL_VALARM_COMPONENT))
    if (const auto m = ReminderMinutesOf(a)) return m;
  return std::nullopt;
}

std::string UidOf(icalcomponent* vevent) {
  return std::string(TrimBlanks(CleanText(vevent ? icalcomponent_get_uid(vevent) : nullptr)));
}

std::string FallbackUid(std::string_view eventText) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (const char c : eventText) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "sans-uid-";
  for (int shift = 60; shift >= 0; shift -= 4) out += kHex[(h >> shift) & 0xf];
  return out + "@orvalis";
}

std::string UidBook::Claim(std::string uid) {
  if (taken_.insert(uid).second) return uid;
  // The next number to try for this UID, so that a file of thousands of
  // events of one UID does not try each number again for each.
  int& n = next_[uid];
  if (n < 2) n = 2;
  for (;; ++n) {
    std::string other = uid + "-" + std::to_string(n);
    if (taken_.insert(other).second) return other;
  }
}

}  // namespace orv::ical_reading
