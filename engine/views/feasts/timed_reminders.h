// Alarms: an event's own reminder at its time ("15 minutes before the
// dentist"), as a desktop notification while the window or the session's
// companion runs. They come from the agendas whose reminders the user turned
// on, from each occurrence's first display or audio alarm
// (AgendaOccurrence::reminderMinutesBefore).
//
// An alarm's moment is its event's start minus the lead, on the clock of the
// zone named: the lead's whole days are days of that clock (a reminder a day
// before a 14:30 appointment rings at 14:30 the day before, across a change
// of legal time too), the rest exact minutes before the start. An all-day
// event starts at the midnight that opens its first day. A start that the
// clock skips (02:30 on the day it goes forward) is read with the offset in
// force before the step, as RFC 5545 reads it: one hour later on the new
// clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agendas/agenda.h"
#include "core/civil_date.h"
#include "core/day_number.h"
#include "core/julian_day.h"

namespace orv {

// Seconds since 1970-01-01 00:00 UTC <-> Julian Day (UT).
JulianDate JulianOfSeconds(std::int64_t seconds);
std::int64_t SecondsOfJulian(JulianDate jd);  // to the nearest second

// The instants the alarms may be asked for: the years 1 to 9999 (a span
// reaching past them is cut to them).
inline constexpr std::int64_t kFirstAlarmSecond = -62135596800;  // 0001-01-01 00:00 UTC
inline constexpr std::int64_t kLastAlarmSecond = 253402300799;   // 9999-12-31 23:59:59 UTC

// The longest lead looked for: an alarm set further ahead of its event (a
// hand-written TRIGGER of years) is none. An alarm after its start (a
// trigger of +15 minutes) may come up to a day after it.
inline constexpr int kMaxAlarmLeadMinutes = 366 * 1440;
inline constexpr int kMaxAlarmLagMinutes = 1440;

struct TimedReminder {
  std::int64_t instant = 0;  // the alarm, in seconds since 1970-01-01 00:00 UTC
  DayNumber alarmDay;        // the day of the alarm on the zone's clock
  DayNumber day;             // the event's first day on the zone's clock
  CivilDate date;            // the same as a Gregorian date
  int agendaIndex = 0;       // the agenda's place in the user's list
  std::string agenda;        // the agenda's name
  // The line a notification shows: the start and the title, then the place
  // ("14:30 Dentiste — 3 rue des Lilas"); an all-day event without a time.
  std::string text;
  // Which occurrence of which event it is: one alarm is given once.
  std::string uid;
  std::optional<CivilDate> ruleDay;
  friend bool operator==(const TimedReminder&, const TimedReminder&) = default;
};

// The same alarm has the same key, from one run to the next: the event, its
// occurrence and the moment.
std::string TimedReminderKey(const TimedReminder& r);

// The alarms of some occurrences (of one agenda, in the legal time of `zone`)
// whose moment lies in [from, to), by moment.
std::vector<TimedReminder> AlarmsOfOccurrences(const std::vector<AgendaOccurrence>& occurrences,
                                               std::string_view zone, std::int64_t from, std::int64_t to,
                                               int agendaIndex = 0, std::string_view agendaName = {});

struct TimedReminderRequest {
  std::int64_t from = 0, to = 0;  // [from, to), seconds since 1970 (UTC)
  std::string zone;               // the legal time of the events ("" = the system's)
  // The agendas whose reminders are on (AgendaList::Reminded()); an
  // unchecked or unread one gives nothing.
  std::vector<ListedAgenda> agendas;
};

// Every alarm of the agendas in the span, by moment, then by the agendas'
// order. The years asked are expanded once each (OccurrencesOfYear keeps
// them); a span of years asks for each of them.
std::vector<TimedReminder> TimedRemindersBetween(const TimedReminderRequest& request);

}  // namespace orv
