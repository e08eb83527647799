#include "agendas/agenda.h"

#include <libical/ical.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <unordered_map>

#include "agendas/ical_reading.h"
#include "core/julian_day.h"
#include "core/legal_time.h"
#include "core/text.h"

namespace orv {

namespace {

using namespace ical_reading;

// Bounds that keep a hostile or mistaken rule from running away: the steps
// an iterator may take to reach one year, and the occurrences one event may
// have in it (a daily event has 366). A rule that counts more occurrences
// than the steps allowed is followed as if it counted none: it could not be
// followed that far otherwise, and no calendar of days counts so many.
constexpr int kMaxRuleSteps = 20000;
constexpr int kMaxOccurrencesPerYear = 2000;
// The days one event may fill in a year (its occurrences times the days each
// covers: an event of centuries that recurs every day would fill each day
// thousands of times), and the days all the events of an agenda may.
constexpr std::int64_t kMaxEventDaysPerYear = 2000;
constexpr std::int64_t kMaxAgendaDaysPerYear = 100000;
// The steps all the rules with COUNT of one agenda may take, once, to find
// where they end (a rule past them shows its start alone).
constexpr std::int64_t kMaxCountSteps = 200000;
// The steps all the rules of an agenda may take for one year (a rule that
// cannot jump to the year is followed from its start).
constexpr std::int64_t kMaxYearSteps = 200000;
// The years kept expanded per agenda: a search over eleven years and the
// years around the shown one stay.
constexpr std::size_t kCachedYears = 16;

enum class TimeKind { Date, Floating, Utc, Zoned };

// A date or time as the file wrote it, on its own clock.
struct When {
  TimeKind kind = TimeKind::Date;
  DayNumber day;       // proleptic Gregorian, as iCalendar dates are
  int second = 0;      // of the day, 0..86399 (0 for a date)
  int zone = -1;       // TimeKind::Zoned: index in Agenda::Events::zones
  friend bool operator==(const When&, const When&) = default;
};

// A zone named by TZID: known to the tz rules, else the file's VTIMEZONE.
struct Zone {
  std::string tzid;
  std::string known;               // the tz rules' name; empty when not known
  icaltimezone* fileZone = nullptr;  // the file's VTIMEZONE, when not known
};

struct Event {
  std::string uid, title, location, note;
  When start;
  std::optional<When> end;              // DTEND
  std::optional<std::int64_t> duration;  // DURATION in seconds
  std::string rule;                     // RRULE as written; empty for none
  std::vector<When> exdates, rdates;
  std::optional<When> recurrenceId;     // an override of one occurrence
  bool cancelled = false;
  std::optional<int> reminder;          // minutes before the start (FirstReminderOf)
  // A rule with COUNT, followed once from its start to find its last
  // occurrence; from then on it is followed as if it ended there (UNTIL),
  // which lets each year jump to its own days. Kept under the agenda's lock.
  enum class Count { Unknown, Known, TooFar };
  mutable Count count = Count::Unknown;
  mutable When lastStart;
};

}  // namespace

struct Agenda::Events {
  std::vector<Event> events;  // masters and single events, by start day
  std::vector<Event> overrides;  // RECURRENCE-ID events
  std::int64_t longestSpan = 0;  // days, the longest event that does not recur
  std::vector<Zone> zones;
  // The steps taken so far to find the ends of the rules with COUNT.
  mutable std::int64_t countSteps = 0;

  ~Events() {
    for (Zone& z : zones)
      if (z.fileZone) icaltimezone_free(z.fileZone, 1);
  }
};

namespace {

When WhenOf(const icaltimetype& t, const icalproperty* p, std::map<std::string, int>& zoneIndex,
            std::vector<Zone>& zones) {
  When w;
  w.day = DayFromGregorian(t.year, t.month, t.day);
  if (t.is_date) return w;
  w.second = std::clamp(t.hour, 0, 23) * 3600 + std::clamp(t.minute, 0, 59) * 60 + std::clamp(t.second, 0, 59);
  if (icaltime_is_utc(t)) {
    w.kind = TimeKind::Utc;
    return w;
  }
  const icalparameter* tz = p ? icalproperty_get_first_parameter(const_cast<icalproperty*>(p), ICAL_TZID_PARAMETER)
                              : nullptr;
  const char* tzid = tz ? icalparameter_get_tzid(const_cast<icalparameter*>(tz)) : nullptr;
  if (!tzid || !*tzid) {
    w.kind = TimeKind::Floating;
    return w;
  }
  const std::string name = RepairedUtf8(tzid);
  auto [it, added] = zoneIndex.emplace(name, static_cast<int>(zones.size()));
  if (added) zones.push_back(Zone{name, {}, nullptr});
  w.kind = TimeKind::Zoned;
  w.zone = it->second;
  return w;
}


// Can a rule's month days fall in its months at all? "31 February" cannot,
// and the iterator would look for it for centuries.
bool RuleCanOccur(const icalrecurrencetype& rule) {
  static constexpr int kLongest[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (rule.by_month_day[0] == ICAL_RECURRENCE_ARRAY_MAX) return true;
  bool anyMonth = false;
  for (int m = 1; m <= 12; ++m) {
    bool inMonths = rule.by_month[0] == ICAL_RECURRENCE_ARRAY_MAX;
    for (int i = 0; i < ICAL_BY_MONTH_SIZE && rule.by_month[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
      inMonths |= rule.by_month[i] == m;
    if (!inMonths) continue;
    for (int i = 0; i < ICAL_BY_MONTHDAY_SIZE && rule.by_month_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
      const int d = rule.by_month_day[i] < 0 ? -rule.by_month_day[i] : rule.by_month_day[i];
      if (d >= 1 && d <= kLongest[m]) anyMonth = true;
    }
  }
  return anyMonth;
}

// One VEVENT as the reader keeps it; nothing when it cannot be read.
std::optional<Event> ReadEvent(icalcomponent* c, bool writesRule, std::map<std::string, int>& zoneIndex,
                               std::vector<Zone>& zones) {
  if (!c || icalcomponent_isa(c) != ICAL_VEVENT_COMPONENT) return std::nullopt;
  // A rule written but not understood: the event's days are unknown.
  if (writesRule && !icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY)) return std::nullopt;
  Event e;
  icalproperty* dtstart = icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY);
  if (!dtstart) return std::nullopt;
  const icaltimetype start = icalproperty_get_dtstart(dtstart);
  if (!InEventYears(start)) return std::nullopt;
  e.start = WhenOf(start, dtstart, zoneIndex, zones);
  if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_DTEND_PROPERTY)) {
    const icaltimetype end = icalproperty_get_dtend(p);
    if (InEventYears(end)) e.end = WhenOf(end, p, zoneIndex, zones);
  } else if (icalproperty* d = icalcomponent_get_first_property(c, ICAL_DURATION_PROPERTY)) {
    const icaldurationtype dur = icalproperty_get_duration(d);
    if (!icaldurationtype_is_bad_duration(dur) && !dur.is_neg)
      e.duration = static_cast<std::int64_t>(dur.weeks) * 7 * 86400 + static_cast<std::int64_t>(dur.days) * 86400 +
                   dur.hours * 3600 + dur.minutes * 60 + dur.seconds;
  }
  e.uid = UidOf(c);
  e.reminder = FirstReminderOf(c);
  e.title = CleanText(icalcomponent_get_summary(c));
  e.location = CleanText(icalcomponent_get_location(c));
  e.note = CleanText(icalcomponent_get_description(c));
  e.cancelled = icalcomponent_get_status(c) == ICAL_STATUS_CANCELLED;
  if (icalproperty* r = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY)) {
    const icalrecurrencetype rule = icalproperty_get_rrule(r);
    // A rule that does not parse, or one that steps by the minute or the
    // second (which no calendar of days needs and which would fill every
    // day): the event cannot be shown as written.
    if (rule.freq == ICAL_NO_RECURRENCE || rule.freq == ICAL_SECONDLY_RECURRENCE ||
        rule.freq == ICAL_MINUTELY_RECURRENCE)
      return std::nullopt;
    const char* text = icalproperty_get_value_as_string(r);
    e.rule = text ? text : "";
    if (e.rule.empty()) return std::nullopt;
    // A rule that names no day that exists: the start alone is the event.
    if (!RuleCanOccur(rule)) e.rule.clear();
  }
  for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_EXDATE_PROPERTY); p;
       p = icalcomponent_get_next_property(c, ICAL_EXDATE_PROPERTY)) {
    const icaltimetype t = icalproperty_get_exdate(p);
    if (InEventYears(t)) e.exdates.push_back(WhenOf(t, p, zoneIndex, zones));
  }
  for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_RDATE_PROPERTY); p;
       p = icalcomponent_get_next_property(c, ICAL_RDATE_PROPERTY)) {
    const icaldatetimeperiodtype v = icalproperty_get_rdate(p);
    const icaltimetype t = icaltime_is_null_time(v.time) ? v.period.start : v.time;
    if (InEventYears(t)) e.rdates.push_back(WhenOf(t, p, zoneIndex, zones));
  }
  if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY)) {
    const icaltimetype t = icalproperty_get_recurrenceid(p);
    if (!InEventYears(t)) return std::nullopt;
    e.recurrenceId = WhenOf(t, p, zoneIndex, zones);
  }
  return e;
}

// Does the event's text hold an RRULE line of its own (not one of an alarm's
// or of a component inside it)?
bool WritesRule(std::string_view text) {
  int depth = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t nl = text.find('\n', pos);
    const std::string_view l = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    if (StartsWithNoCase(l, "BEGIN:")) ++depth;
    else if (StartsWithNoCase(l, "END:")) --depth;
    else if (depth == 1 && StartsWithNoCase(l, "RRULE") && l.size() > 5 && (l[5] == ':' || l[5] == ';')) return true;
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return false;
}

std::string FileBaseName(std::string_view fileName) {
  const auto slash = fileName.find_last_of('/');
  if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  if (fileName.size() > 4 && StartsWithNoCase(fileName.substr(fileName.size() - 4), ".ICS"))
    fileName.remove_suffix(4);
  return std::string(fileName);
}

// ----------------------------------------------------------- expansion ---

// Seconds from the epoch of the day count (a plain count on one clock).
std::int64_t Seconds(DayNumber day, int second) { return day.value * 86400 + second; }

struct Clock {
  const Agenda::Events& data;
  std::string_view userZone;

  // A time of the file -> the instant (UT Julian Day); nothing for a
  // floating time, which is read on the user's clock as written.
  std::optional<JulianDate> Instant(const When& w) const {
    if (w.kind == TimeKind::Date || w.kind == TimeKind::Floating) return std::nullopt;
    if (w.kind == TimeKind::Utc) return MidnightOf(w.day) + w.second / 86400.0;
    const Zone& z = data.zones[static_cast<std::size_t>(w.zone)];
    if (!z.known.empty()) return InstantOfLegalTime(z.known, w.day, w.second / 60) + (w.second % 60) / 86400.0;
    if (z.fileZone) {
      const YearMonthDay d = GregorianFromDay(w.day);
      icaltimetype t = icaltime_null_time();
      t.year = static_cast<int>(d.year);
      t.month = d.month;
      t.day = d.day;
      t.hour = w.second / 3600;
      t.minute = w.second / 60 % 60;
      t.second = w.second % 60;
      int daylight = 0;
      const int offset = icaltimezone_get_utc_offset(z.fileZone, &t, &daylight);
      return MidnightOf(w.day) + (w.second - offset) / 86400.0;
    }
    return std::nullopt;  // a zone nobody describes: read as floating
  }

  // A time of the file on the user's clock: the day and the minute.
  std::pair<DayNumber, int> OnUserClock(const When& w) const {
    if (const auto jd = Instant(w)) {
      const LegalTime t = ToLegalTime(userZone, *jd + 0.5 / 86400.0);  // whole seconds, not their rounding
      return {t.day, t.minuteOfDay};
    }
    return {w.day, w.second / 60};
  }

  // A time of the file moved by `seconds` on its own clock.
  static When Plus(When w, std::int64_t seconds) {
    const std::int64_t s = Seconds(w.day, w.second) + seconds;
    w.day = DayNumber{FloorDiv(s, 86400)};
    w.second = static_cast<int>(FloorMod(s, 86400));
    return w;
  }
};

// The length of an event on its own clock, in seconds (days for a date).
std::int64_t LengthOf(const Event& e) {
  if (e.end) {
    if (e.start.kind == TimeKind::Date) return std::max<std::int64_t>(0, (e.end->day - e.start.day)) * 86400;
    // DTEND on the same kind of clock: a plain difference; a DTEND in another
    // zone or in UTC is rare, and read the same way.
    return std::max<std::int64_t>(0, Seconds(e.end->day, e.end->second) - Seconds(e.start.day, e.start.second));
  }
  if (e.duration) return *e.duration;
  return e.start.kind == TimeKind::Date ? 86400 : 0;
}

// An occurrence that starts at `start` (the event's own clock), placed on
// the user's.
AgendaOccurrence Place(const Clock& clock, const Event& e, const When& start, std::int64_t length,
                       std::optional<DayNumber> ruleDay) {
  AgendaOccurrence o;
  o.title = e.title;
  o.location = e.location;
  o.note = e.note;
  o.uid = e.uid;
  o.reminderMinutesBefore = e.reminder;
  if (ruleDay) {
    const YearMonthDay d = GregorianFromDay(*ruleDay);
    o.ruleDay = CivilDate{static_cast<int>(d.year), d.month, d.day};
  }
  if (start.kind == TimeKind::Date) {
    // DTEND is the day after the last: an event of one day ends the next.
    const std::int64_t days = std::max<std::int64_t>(1, length / 86400);
    o.firstDay = start.day;
    o.lastDay = start.day + (days - 1);
    return o;
  }
  const auto [firstDay, firstMinute] = clock.OnUserClock(start);
  const auto [endDay, endMinute] = clock.OnUserClock(Clock::Plus(start, length));
  o.firstDay = firstDay;
  o.startMinute = firstMinute;
  if (endDay <= firstDay || (endDay == firstDay + 1 && endMinute == 0)) {
    o.lastDay = firstDay;
    o.endMinute = endDay <= firstDay ? std::max(endMinute, firstMinute) : 1440;
  } else if (endMinute == 0) {
    // Ending at midnight: the day before is its last.
    o.lastDay = endDay - 1;
    o.endMinute = 1440;
  } else {
    o.lastDay = endDay;
    o.endMinute = endMinute;
  }
  return o;
}

icaltimetype IcalTimeOf(const When& w) {
  const YearMonthDay d = GregorianFromDay(w.day);
  icaltimetype t = icaltime_null_time();
  t.year = static_cast<int>(d.year);
  t.month = d.month;
  t.day = d.day;
  if (w.kind == TimeKind::Date) {
    t.is_date = 1;
  } else {
    t.hour = w.second / 3600;
    t.minute = w.second / 60 % 60;
    t.second = w.second % 60;
  }
  return t;
}

When WhenOfIcal(const icaltimetype& t, const When& like) {
  When w = like;
  w.day = DayFromGregorian(t.year, t.month, t.day);
  w.second = like.kind == TimeKind::Date ? 0 : t.hour * 3600 + t.minute * 60 + t.second;
  return w;
}

// A time of the file on the event's own clock (an EXDATE or RECURRENCE-ID
// in UTC for an event of a zone: its instant read on the event's zone).
When OnEventClock(const Clock& clock, const Event& e, const When& w) {
  if (w.kind == e.start.kind && w.zone == e.start.zone) return w;
  // A date names a day, on any clock (SameStart compares the days alone).
  if (w.kind == TimeKind::Date) return w;
  if (e.start.kind == TimeKind::Date) {
    When d = w;
    d.kind = TimeKind::Date;
    d.second = 0;
    d.zone = -1;
    return d;
  }
  const auto jd = clock.Instant(w);
  if (!jd) return When{e.start.kind, w.day, w.second, e.start.zone};
  if (e.start.kind == TimeKind::Utc) {
    const std::int64_t s = std::llround((*jd + 0.5) * 86400.0);
    return When{TimeKind::Utc, DayNumber{FloorDiv(s, 86400)}, static_cast<int>(FloorMod(s, 86400)), -1};
  }
  if (e.start.kind == TimeKind::Zoned) {
    const Zone& z = clock.data.zones[static_cast<std::size_t>(e.start.zone)];
    if (!z.known.empty()) {
      const LegalTime t = ToLegalTime(z.known, *jd + 0.5 / 86400.0);
      return When{TimeKind::Zoned, t.day, t.minuteOfDay * 60 + w.second % 60, e.start.zone};
    }
  }
  return When{e.start.kind, w.day, w.second, e.start.zone};
}

bool SameStart(const When& a, const When& b) {
  if (a.kind == TimeKind::Date || b.kind == TimeKind::Date) return a.day == b.day;
  return a.day == b.day && a.second == b.second;
}

// The starts of a recurring event (its own clock) whose occurrences may
// touch [from, to], within the bounds.
std::vector<When> RuleStarts(const Clock& clock, const Event& e, DayNumber from, DayNumber to,
                             std::int64_t& yearSteps) {
  std::vector<When> starts;
  icalrecurrencetype rule = icalrecurrencetype_from_string(e.rule.c_str());
  icalerror_clear_errno();
  if (rule.freq == ICAL_NO_RECURRENCE) return starts;
  if (rule.count > kMaxRuleSteps) rule.count = 0;
  const icaltimetype dtstart = IcalTimeOf(e.start);
  const CycleShift shift(dtstart);
  if (rule.count > 0) {
    if (e.count == Event::Count::Unknown) {
      e.count = Event::Count::TooFar;
      if (clock.data.countSteps + rule.count <= kMaxCountSteps) {
        icalrecur_iterator* all = icalrecur_iterator_new(shift.Earlier(rule), shift.Earlier(dtstart));
        icalerror_clear_errno();
        if (all) {
          for (int step = 0; step < rule.count; ++step) {
            const icaltimetype t = shift.Later(icalrecur_iterator_next(all));
            ++clock.data.countSteps;
            if (icaltime_is_null_time(t) || !InEventYears(t)) break;
            e.lastStart = WhenOfIcal(t, e.start);
            e.count = Event::Count::Known;
          }
          icalrecur_iterator_free(all);
          icalerror_clear_errno();
        }
      }
    }
    if (e.count == Event::Count::TooFar) {
      if (e.start.day >= from && e.start.day <= to) starts.push_back(e.start);
      return starts;
    }
    if (e.lastStart.day < from) return starts;
    rule.count = 0;
    rule.until = IcalTimeOf(e.lastStart);
  }
  // UNTIL in UTC for an event on a zone's clock: read on that clock.
  else if (!icaltime_is_null_time(rule.until)) {
    if (rule.until.year < kFirstEventYear) return starts;  // over before any year
    if (!InEventYears(rule.until)) {
      rule.until = icaltime_null_time();
    } else if (e.start.kind != TimeKind::Date) {
      When u;
      u.kind = icaltime_is_utc(rule.until) ? TimeKind::Utc : e.start.kind;
      u.zone = u.kind == TimeKind::Utc ? -1 : e.start.zone;
      u.day = DayFromGregorian(rule.until.year, rule.until.month, rule.until.day);
      u.second = rule.until.is_date ? 86399 : rule.until.hour * 3600 + rule.until.minute * 60 + rule.until.second;
      const When local = OnEventClock(clock, e, u);
      rule.until = IcalTimeOf(local);
    } else {
      rule.until.is_date = 1;
      rule.until.hour = rule.until.minute = rule.until.second = 0;
      rule.until.zone = nullptr;
    }
  }
  icalrecur_iterator* it = icalrecur_iterator_new(shift.Earlier(rule), shift.Earlier(dtstart));
  icalerror_clear_errno();
  if (!it) return starts;
  // Jump near the window (the rule counts no occurrences now).
  if (from > e.start.day + 1) {
    When jump = e.start;
    jump.day = from - 1;
    if (jump.kind != TimeKind::Date) jump.second = 0;
    icalrecur_iterator_set_start(it, shift.Earlier(IcalTimeOf(jump)));
    icalerror_clear_errno();
  }
  for (int step = 0; step < kMaxRuleSteps && static_cast<int>(starts.size()) < kMaxOccurrencesPerYear &&
                     yearSteps < kMaxYearSteps;
       ++step) {
    const icaltimetype t = shift.Later(icalrecur_iterator_next(it));
    ++yearSteps;
    if (icaltime_is_null_time(t) || !InEventYears(t)) break;
    const When w = WhenOfIcal(t, e.start);
    if (w.day > to) break;
    if (w.day >= from) starts.push_back(w);
  }
  icalrecur_iterator_free(it);
  icalerror_clear_errno();
  return starts;
}

bool Touches(const AgendaOccurrence& o, DayNumber first, DayNumber last) {
  return o.lastDay >= first && o.firstDay <= last;
}

std::vector<AgendaOccurrence> Expand(const Agenda::Events& data, int year, std::string_view zone) {
  std::vector<AgendaOccurrence> out;
  if (year < kFirstEventYear || year > kLastEventYear) return out;
  const Clock clock{data, zone};
  const DayNumber first = DayFromCivil(year, 1, 1), last = DayFromCivil(year, 12, 31);
  // The starts of one event worth looking at: a day of margin for the
  // zones' offsets (at most 26 hours apart).
  std::int64_t agendaDays = 0, yearSteps = 0;
  // ruleDay: the day of the event's own clock a repeated event's
  // occurrence falls on by its rule; none for a single event.
  const auto add = [&](const Event& e, const When& start, std::int64_t length, std::int64_t& eventDays,
                       std::optional<DayNumber> ruleDay) {
    if (e.cancelled) return;
    AgendaOccurrence o = Place(clock, e, start, length, ruleDay);
    if (!Touches(o, first, last)) return;
    const std::int64_t days = std::min(o.lastDay, last) - std::max(o.firstDay, first) + 1;
    if (eventDays + days > kMaxEventDaysPerYear || agendaDays + days > kMaxAgendaDaysPerYear) return;
    eventDays += days;
    agendaDays += days;
    out.push_back(std::move(o));
  };
  // The overrides, by UID: the occurrences they replace.
  std::unordered_map<std::string_view, std::vector<const Event*>> overrides;
  // The events overrides may replace an occurrence of, by UID: the day an
  // override replaces is read on its event's clock.
  std::unordered_map<std::string_view, const Event*> repeated;
  if (!data.overrides.empty())
    for (const Event& e : data.events)
      if (!e.rule.empty() || !e.rdates.empty()) repeated.emplace(e.uid, &e);
  for (const Event& o : data.overrides) {
    overrides[o.uid].push_back(&o);
    // Each override is an occurrence of its own, wherever it moved to.
    const std::int64_t length = LengthOf(o);
    const DayNumber lo = first - (length / 86400 + 2), hi = last + 2;
    std::int64_t days = 0;
    const auto master = repeated.find(o.uid);
    const Event& on = master != repeated.end() ? *master->second : o;
    if (o.start.day >= lo && o.start.day <= hi) add(o, o.start, length, days, OnEventClock(clock, on, *o.recurrenceId).day);
  }
  // The events that do not recur: those that start near the year, found
  // by their start day.
  const DayNumber lo = first - (data.longestSpan + 2), hi = last + 2;
  auto begin = std::lower_bound(data.events.begin(), data.events.end(), lo,
                                [](const Event& e, DayNumber d) { return e.start.day < d; });
  for (auto it = begin; it != data.events.end() && it->start.day <= hi; ++it)
    if (it->rule.empty() && it->rdates.empty()) {
      std::int64_t days = 0;
      add(*it, it->start, LengthOf(*it), days, std::nullopt);
    }
  // The recurring ones (a rule or extra dates), each followed over the year.
  for (const Event& e : data.events) {
    if (e.rule.empty() && e.rdates.empty()) continue;
    if (e.cancelled) continue;
    const std::int64_t length = LengthOf(e);
    const DayNumber from = first - (length / 86400 + 2), to = last + 2;
    std::vector<When> starts;
    if (!e.rule.empty()) {
      starts = RuleStarts(clock, e, from, to, yearSteps);
    } else if (e.start.day >= from && e.start.day <= to) {
      starts.push_back(e.start);  // DTSTART is the first of the set
    }
    for (const When& r : e.rdates) {
      // An extra date of a timed event: the day, at the event's time.
      const When w = r.kind == TimeKind::Date && e.start.kind != TimeKind::Date
                         ? When{e.start.kind, r.day, e.start.second, e.start.zone}
                         : OnEventClock(clock, e, r);
      if (w.day >= from && w.day <= to) starts.push_back(w);
    }
    std::sort(starts.begin(), starts.end(),
              [](const When& a, const When& b) { return Seconds(a.day, a.second) < Seconds(b.day, b.second); });
    starts.erase(std::unique(starts.begin(), starts.end(),
                             [](const When& a, const When& b) { return a.day == b.day && a.second == b.second; }),
                 starts.end());
    const auto replaced = overrides.find(e.uid);
    std::int64_t days = 0;
    for (const When& s : starts) {
      bool skip = false;
      for (const When& x : e.exdates)
        if (SameStart(OnEventClock(clock, e, x), s)) skip = true;
      if (!skip && replaced != overrides.end())
        for (const Event* o : replaced->second)
          if (SameStart(OnEventClock(clock, e, *o->recurrenceId), s)) skip = true;
      if (!skip) add(e, s, length, days, s.day);
    }
  }
  std::sort(out.begin(), out.end(), [](const AgendaOccurrence& a, const AgendaOccurrence& b) {
    return std::tie(a.firstDay, a.startMinute, a.title, a.lastDay) <
           std::tie(b.firstDay, b.startMinute, b.title, b.lastDay);
  });
  return out;
}

}  // namespace

Agenda::Agenda(std::string name, int skipped, std::unique_ptr<Events> events)
    : name_(std::move(name)), skipped_(skipped), events_(std::move(events)) {}
Agenda::~Agenda() = default;

std::size_t Agenda::EventCount() const { return events_->events.size() + events_->overrides.size(); }

AgendaRead ReadAgendaText(std::string_view bytes, std::string_view fileName) {
  QuietLibical();
  AgendaRead r;
  Split split = SplitCalendar(bytes);
  if (!split.isCalendar) {
    r.reason = "ce n'est pas un fichier iCalendar";
    return r;
  }
  auto data = std::make_unique<Agenda::Events>();
  int skipped = split.brokenOthers;
  std::map<std::string, int> zoneIndex;
  std::map<std::string, Component> timezones;  // by TZID
  UidBook uids;  // of the events, not of their changed occurrences
  for (Chunk& chunk : split.chunks) {
    if (chunk.broken) {
      ++skipped;
      continue;
    }
    const std::string text = RepairedUtf8(chunk.text);
    Component c = ParseChunk(text);
    if (!c) {
      ++skipped;
      continue;
    }
    if (chunk.name == "VTIMEZONE") {
      if (icalcomponent_isa(c.get()) != ICAL_VTIMEZONE_COMPONENT) {
        ++skipped;
        continue;
      }
      icalproperty* id = icalcomponent_get_first_property(c.get(), ICAL_TZID_PROPERTY);
      const char* tzid = id ? icalproperty_get_tzid(id) : nullptr;
      if (!tzid || !*tzid) {
        ++skipped;
        continue;
      }
      timezones.emplace(RepairedUtf8(tzid), std::move(c));
      continue;
    }
    std::optional<Event> e = ReadEvent(c.get(), WritesRule(text), zoneIndex, data->zones);
    if (!e) {
      ++skipped;
      continue;
    }
    if (e->uid.empty()) e->uid = FallbackUid(text);
    if (!e->recurrenceId) e->uid = uids.Claim(std::move(e->uid));
    (e->recurrenceId ? data->overrides : data->events).push_back(std::move(*e));
  }
  // Each zone named: by the tz rules when they know it (or the location
  // its VTIMEZONE gives), else as the file's VTIMEZONE describes it.
  for (Zone& z : data->zones) {
    z.known = KnownZoneOf(z.tzid);
    const auto tz = timezones.find(z.tzid);
    if (z.known.empty() && tz != timezones.end()) {
      if (icalproperty* loc = icalcomponent_get_first_property(tz->second.get(), ICAL_X_PROPERTY)) {
        for (; loc; loc = icalcomponent_get_next_property(tz->second.get(), ICAL_X_PROPERTY)) {
          const char* name = icalproperty_get_x_name(loc);
          const char* value = icalproperty_get_x(loc);
          if (name && value && std::string_view(name) == "X-LIC-LOCATION") z.known = KnownZoneOf(value);
        }
      }
      if (z.known.empty()) {
        icaltimezone* zone = icaltimezone_new();
        if (zone && icaltimezone_set_component(zone, tz->second.get())) {
          tz->second.release();  // the zone owns it now
          z.fileZone = zone;
        } else if (zone) {
          icaltimezone_free(zone, 1);
        }
        icalerror_clear_errno();
      }
    }
  }
  std::stable_sort(data->events.begin(), data->events.end(),
                   [](const Event& a, const Event& b) { return a.start.day < b.start.day; });
  for (const Event& e : data->events)
    if (e.rule.empty() && e.rdates.empty()) data->longestSpan = std::max(data->longestSpan, LengthOf(e) / 86400 + 1);
  std::string name = CleanText(RepairedUtf8(split.calendarName).c_str());
  for (char& c : name)
    if (c == '\n') c = ' ';
  name = std::string(TrimBlanks(name));
  if (name.empty()) name = CleanText(RepairedUtf8(FileBaseName(fileName)).c_str());
  r.agenda = std::make_shared<const Agenda>(std::move(name), skipped, std::move(data));
  return r;
}

AgendaRead ReadAgendaFile(const std::string& path) {
  const FileRead file = ReadRegularFile(path, kMaxAgendaBytes);
  AgendaRead r;
  switch (file.status) {
    case FileReadStatus::Read:
      r = ReadAgendaText(file.bytes, path);
      break;
    case FileReadStatus::Missing:
      r.reason = "fichier introuvable";
      break;
    case FileReadStatus::NotRegular:
      r.reason = "ce n'est pas un fichier ordinaire";
      break;
    case FileReadStatus::TooLarge:
      r.reason = "fichier trop gros (plus de 64 Mio)";
      break;
    case FileReadStatus::Unreadable:
      r.reason = "fichier illisible (droits d'accès ?)";
      break;
  }
  r.status = file.status;
  r.stamp = file.stamp;
  return r;
}

std::shared_ptr<const std::vector<AgendaOccurrence>> OccurrencesOfYear(const Agenda& agenda, int year,
                                                                       std::string_view zone) {
  const std::string key = std::to_string(year) + '\n' + std::string(zone);
  std::lock_guard lock(agenda.cacheMutex_);
  auto& cache = agenda.cache_;
  for (auto it = cache.begin(); it != cache.end(); ++it)
    if (it->first == key) {
      auto found = std::move(*it);
      cache.erase(it);
      cache.push_back(std::move(found));
      return cache.back().second;
    }
  auto expanded = std::make_shared<const std::vector<AgendaOccurrence>>(Expand(agenda.EventData(), year, zone));
  if (cache.size() >= kCachedYears) cache.erase(cache.begin());
  cache.emplace_back(key, expanded);
  return expanded;
}

std::string AgendaFamilyText(const Agenda& agenda) { return "Agenda : " + agenda.Name(); }

}  // namespace orv
