#include "feasts/timed_reminders.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/legal_time.h"
#include "agendas/my_events.h"

namespace orv {
namespace {

// The Julian Day of 1970-01-01 00:00 UTC.
constexpr JulianDate kUnixEpoch = 2440587.5;

// One line of a notification: no line break or other control character of
// the file's text.
std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  return line;
}

std::string AlarmText(const AgendaOccurrence& o, std::string_view agendaName) {
  std::string text;
  if (o.startMinute) text = MinuteOfDayText(*o.startMinute) + " ";
  text += OneLine(o.title);
  if (!o.location.empty()) text += " \u2014 " + OneLine(o.location);
  // The user's own agenda goes without saying; another is named.
  if (!agendaName.empty() && agendaName != kMyEventsName) text += " (Agenda : " + OneLine(agendaName) + ")";
  return text;
}

}  // namespace

JulianDate JulianOfSeconds(std::int64_t seconds) { return kUnixEpoch + static_cast<double>(seconds) / 86400.0; }

std::int64_t SecondsOfJulian(JulianDate jd) { return std::llround((jd - kUnixEpoch) * 86400.0); }

std::string TimedReminderKey(const TimedReminder& r) {
  const CivilDate d = r.ruleDay.value_or(r.date);
  // An event without a UID is told apart by its text.
  return (r.uid.empty() ? r.text : r.uid) + '\n' + std::to_string(d.year) + '-' + std::to_string(d.month) + '-' +
         std::to_string(d.day) + '\n' + std::to_string(r.instant);
}

namespace {

// The alarm of one occurrence when it rings in [from, to), which have been
// held to the years of the alarms; `firstDay` and `lastDay` bound the days
// (in UT) of the span, a day wider, so that most occurrences are passed over
// without reading the zone's rules.
void AddAlarm(std::vector<TimedReminder>& out, const AgendaOccurrence& o, std::string_view zone, std::int64_t from,
              std::int64_t to, DayNumber firstDay, DayNumber lastDay, int agendaIndex, std::string_view agendaName) {
  if (!o.reminderMinutesBefore) return;
  const int lead = *o.reminderMinutesBefore;
  if (lead > kMaxAlarmLeadMinutes || lead < -kMaxAlarmLagMinutes) return;
  // Whole days on the clock, then the minutes left, exactly.
  const std::int64_t days = FloorDiv(lead, 1440);
  const int minutes = static_cast<int>(lead - days * 1440);
  const DayNumber clockDay = o.firstDay - days;
  // The day of the alarm on the clock is clockDay or the one before; in UT
  // a day more either way.
  if (clockDay + 1 < firstDay || clockDay - 2 > lastDay) return;
  const int start = std::clamp(o.startMinute.value_or(0), 0, 1439);
  const JulianDate moment = InstantOfClockReading(zone, clockDay, start) - minutes / 1440.0;
  if (!std::isfinite(moment)) return;
  const std::int64_t instant = SecondsOfJulian(moment);
  if (instant < from || instant >= to) return;
  TimedReminder r;
  r.instant = instant;
  r.alarmDay = ToLegalTime(zone, moment).day;
  r.day = o.firstDay;
  const YearMonthDay g = GregorianFromDay(o.firstDay);
  r.date = {static_cast<int>(g.year), g.month, g.day};
  r.agendaIndex = agendaIndex;
  r.agenda = std::string(agendaName);
  r.text = AlarmText(o, agendaName);
  r.uid = o.uid;
  r.ruleDay = o.ruleDay;
  out.push_back(std::move(r));
}

// [from, to) held to the instants of the alarms; false when nothing is left.
bool HoldSpan(std::int64_t& from, std::int64_t& to) {
  from = std::max(from, kFirstAlarmSecond);
  to = std::min(to, kLastAlarmSecond + 1);
  return from < to;
}

void SortByMoment(std::vector<TimedReminder>& alarms) {
  std::stable_sort(alarms.begin(), alarms.end(), [](const TimedReminder& a, const TimedReminder& b) {
    return std::tie(a.instant, a.agendaIndex) < std::tie(b.instant, b.agendaIndex);
  });
}

}  // namespace

std::vector<TimedReminder> AlarmsOfOccurrences(const std::vector<AgendaOccurrence>& occurrences,
                                               std::string_view zone, std::int64_t from, std::int64_t to,
                                               int agendaIndex, std::string_view agendaName) {
  std::vector<TimedReminder> out;
  if (!HoldSpan(from, to)) return out;
  const DayNumber firstDay = DayOfInstant(JulianOfSeconds(from)) - 1, lastDay = DayOfInstant(JulianOfSeconds(to)) + 1;
  for (const AgendaOccurrence& o : occurrences)
    AddAlarm(out, o, zone, from, to, firstDay, lastDay, agendaIndex, agendaName);
  SortByMoment(out);
  return out;
}

std::vector<TimedReminder> TimedRemindersBetween(const TimedReminderRequest& request) {
  std::vector<TimedReminder> out;
  std::int64_t from = request.from, to = request.to;
  if (!HoldSpan(from, to)) return out;
  const DayNumber spanFirst = DayOfInstant(JulianOfSeconds(from)) - 1, spanLast = DayOfInstant(JulianOfSeconds(to)) + 1;
  // The events whose alarm may fall in the span start from a day after it
  // (an alarm after its start) to a year and a day past it (the longest
  // lead), two days of margin for the zones' offsets.
  const DayNumber firstDay = DayOfInstant(JulianOfSeconds(from)) - (kMaxAlarmLagMinutes / 1440 + 2);
  const DayNumber lastDay = DayOfInstant(JulianOfSeconds(to)) + (kMaxAlarmLeadMinutes / 1440 + 2);
  const int firstYear = static_cast<int>(std::max<std::int64_t>(CivilFromDay(firstDay).year, 1));
  const int lastYear = static_cast<int>(std::min<std::int64_t>(CivilFromDay(lastDay).year, 9999));
  for (const ListedAgenda& listed : request.agendas) {
    if (!listed.agenda || !listed.checked) continue;
    for (int year = firstYear; year <= lastYear; ++year) {
      const auto occurrences = OccurrencesOfYear(*listed.agenda, year, request.zone);
      // An occurrence over two years is listed in both: taken in the year it
      // starts, or in the first year looked at when it starts before.
      const DayNumber yearStart = DayFromCivil(year, 1, 1), nextYear = DayFromCivil(year + 1, 1, 1);
      for (const AgendaOccurrence& o : *occurrences)
        if (o.firstDay < nextYear && (o.firstDay >= yearStart || year == firstYear))
          AddAlarm(out, o, request.zone, from, to, spanFirst, spanLast, listed.index, listed.agenda->Name());
    }
  }
  SortByMoment(out);
  return out;
}

}  // namespace orv
