#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "agendas/agenda.h"
#include "core/day_number.h"
#include "core/legal_time.h"
#include "feasts/timed_reminders.h"

namespace orv {
namespace {

constexpr const char* kParis = "Europe/Paris";

// A moment in UTC, counted by the standard library's calendar.
std::int64_t Utc(int y, unsigned m, unsigned d, int h = 0, int mi = 0) {
  using namespace std::chrono;
  const sys_days day = year_month_day{year{y}, month{m}, std::chrono::day{d}};
  return duration_cast<seconds>(day.time_since_epoch()).count() + h * 3600 + mi * 60;
}

AgendaOccurrence Event(CivilDate d, std::optional<int> start, std::optional<int> lead, std::string title = "Dentiste",
                       std::string place = {}) {
  AgendaOccurrence o;
  o.firstDay = o.lastDay = DayFromGregorian(d.year, d.month, d.day);
  o.startMinute = start;
  if (start) o.endMinute = std::min(*start + 60, 1440);
  o.title = std::move(title);
  o.location = std::move(place);
  o.uid = "rdv-1@orvalis";
  o.reminderMinutesBefore = lead;
  return o;
}

// One occurrence each: where its alarm rings, on the clocks of the zone.
TEST(TimedReminders, MomentOfTheAlarmAsATable) {
  struct Row {
    const char* what;
    const char* zone;
    CivilDate day;
    std::optional<int> start, lead;
    std::optional<std::int64_t> expected;  // none: no alarm
  } rows[] = {
      {"a quarter before, in winter", kParis, {2027, 3, 15}, 14 * 60 + 30, 15, Utc(2027, 3, 15, 13, 15)},
      {"at the start, in summer", kParis, {2027, 7, 1}, 14 * 60 + 30, 0, Utc(2027, 7, 1, 12, 30)},
      // The clock goes from 02:00 to 03:00: 02:30 is read before the step
      // (01:30 UTC, 03:30 on the new clock), the alarm exactly before it.
      {"a start the clock skips", kParis, {2027, 3, 28}, 2 * 60 + 30, 0, Utc(2027, 3, 28, 1, 30)},
      {"half an hour before it", kParis, {2027, 3, 28}, 2 * 60 + 30, 30, Utc(2027, 3, 28, 1, 0)},
      {"across the step", kParis, {2027, 3, 28}, 3 * 60 + 15, 30, Utc(2027, 3, 28, 0, 45)},
      // A day before, across the step back: 14:30 the day before, on its clock.
      {"a day before, across the step back", kParis, {2027, 10, 31}, 14 * 60 + 30, 1440, Utc(2027, 10, 30, 12, 30)},
      {"a day and an hour before", kParis, {2027, 10, 31}, 14 * 60 + 30, 1500, Utc(2027, 10, 30, 11, 30)},
      // All day: from the midnight that opens it.
      {"all day, at its start", kParis, {2027, 6, 1}, std::nullopt, 0, Utc(2027, 5, 31, 22, 0)},
      {"all day, the evening before", kParis, {2027, 6, 1}, std::nullopt, 360, Utc(2027, 5, 31, 16, 0)},
      {"another zone", "America/New_York", {2027, 3, 15}, 14 * 60 + 30, 10, Utc(2027, 3, 15, 18, 20)},
      {"UTC", "UTC", {2027, 1, 1}, 0, 5, Utc(2026, 12, 31, 23, 55)},
      // A trigger after the start.
      {"a quarter after", kParis, {2027, 3, 15}, 14 * 60 + 30, -15, Utc(2027, 3, 15, 13, 45)},
      {"no alarm", kParis, {2027, 3, 15}, 14 * 60 + 30, std::nullopt, std::nullopt},
      {"a lead of years", kParis, {2027, 3, 15}, 14 * 60 + 30, 5 * 366 * 1440, std::nullopt},
      {"long after", kParis, {2027, 3, 15}, 14 * 60 + 30, -3 * 1440, std::nullopt},
  };
  for (const Row& r : rows) {
    const std::vector<AgendaOccurrence> one{Event(r.day, r.start, r.lead)};
    const auto found = AlarmsOfOccurrences(one, r.zone, Utc(2020, 1, 1), Utc(2030, 1, 1));
    if (!r.expected) {
      EXPECT_TRUE(found.empty()) << r.what;
      continue;
    }
    ASSERT_EQ(found.size(), 1u) << r.what;
    EXPECT_EQ(found[0].instant, *r.expected) << r.what << ": " << (found[0].instant - *r.expected) / 60 << " min off";
    EXPECT_EQ(found[0].day, DayFromGregorian(r.day.year, r.day.month, r.day.day)) << r.what;
    EXPECT_EQ(found[0].date, r.day) << r.what;
  }
}

TEST(TimedReminders, SpanIsHalfOpenAndTheAlarmsComeInOrder) {
  const std::vector<AgendaOccurrence> day{
      Event({2027, 3, 15}, 18 * 60, 60, "Piscine"),
      Event({2027, 3, 15}, 14 * 60 + 30, 15, "Dentiste"),
      Event({2027, 3, 16}, 9 * 60, 24 * 60, "Train"),  // the day before at 09:00
  };
  const std::int64_t dentist = Utc(2027, 3, 15, 13, 15);
  auto texts = [&](std::int64_t from, std::int64_t to) {
    std::string s;
    for (const TimedReminder& r : AlarmsOfOccurrences(day, kParis, from, to)) s += r.text + "|";
    return s;
  };
  EXPECT_EQ(texts(Utc(2027, 3, 15), Utc(2027, 3, 16)), "09:00 Train|14:30 Dentiste|18:00 Piscine|");
  EXPECT_EQ(texts(dentist, dentist + 1), "14:30 Dentiste|");
  EXPECT_EQ(texts(dentist - 60, dentist), "");
  EXPECT_EQ(texts(dentist + 1, Utc(2027, 3, 15, 15, 59)), "");
  EXPECT_EQ(texts(dentist, dentist), "");
  EXPECT_EQ(texts(dentist + 1, dentist), "");
  // The train's alarm rings the day before its event.
  const auto train = AlarmsOfOccurrences(day, kParis, Utc(2027, 3, 15, 8, 0), Utc(2027, 3, 15, 8, 1));
  ASSERT_EQ(train.size(), 1u);
  EXPECT_EQ(train[0].alarmDay, DayFromGregorian(2027, 3, 15));
  EXPECT_EQ(train[0].day, DayFromGregorian(2027, 3, 16));
}

TEST(TimedReminders, TextOfTheNotificationLine) {
  struct Row {
    AgendaOccurrence o;
    const char* agenda;
    const char* expected;
  } rows[] = {
      {Event({2027, 3, 15}, 14 * 60 + 30, 15, "Dentiste", "3 rue des Lilas"), "Mes rendez-vous",
       "14:30 Dentiste \u2014 3 rue des Lilas"},
      {Event({2027, 3, 15}, 9 * 60 + 5, 15, "Cours"), "Conservatoire", "09:05 Cours (Agenda : Conservatoire)"},
      {Event({2027, 3, 15}, std::nullopt, 0, "Vacances"), "Mes rendez-vous", "Vacances"},
      {Event({2027, 3, 15}, 0, 0, "Minuit"), "", "00:00 Minuit"},
      // The file's line breaks and controls do not break the line.
      {Event({2027, 3, 15}, 8 * 60, 0, "Deux\nlignes\t!", "Ici\r\nou l\u00e0"), "Mes rendez-vous",
       "08:00 Deux lignes ! \u2014 Ici  ou l\u00e0"},
  };
  for (const Row& r : rows) {
    const auto found = AlarmsOfOccurrences({r.o}, kParis, Utc(2027, 1, 1), Utc(2028, 1, 1), 3, r.agenda);
    ASSERT_EQ(found.size(), 1u) << r.expected;
    EXPECT_EQ(found[0].text, r.expected);
    EXPECT_EQ(found[0].agenda, r.agenda);
    EXPECT_EQ(found[0].agendaIndex, 3);
  }
}

// One alarm, one key: the occurrences of a repeated event and two moments
// of one occurrence are told apart; the same alarm found again is the same.
TEST(TimedReminders, KeysTellAlarmsApart) {
  AgendaOccurrence monday = Event({2027, 3, 15}, 18 * 60, 30, "Cours");
  monday.ruleDay = CivilDate{2027, 3, 15};
  AgendaOccurrence next = Event({2027, 3, 22}, 18 * 60, 30, "Cours");
  next.ruleDay = CivilDate{2027, 3, 22};
  AgendaOccurrence moved = Event({2027, 3, 23}, 18 * 60, 30, "Cours");  // the 22nd's, moved
  moved.ruleDay = CivilDate{2027, 3, 22};
  AgendaOccurrence earlier = moved;
  earlier.reminderMinutesBefore = 60;
  AgendaOccurrence noUid = Event({2027, 3, 15}, 18 * 60, 30, "Sans identifiant");
  noUid.uid.clear();
  const auto alarms = AlarmsOfOccurrences({monday, next, moved, earlier, noUid}, kParis, Utc(2027, 1, 1), Utc(2028, 1, 1));
  ASSERT_EQ(alarms.size(), 5u);
  std::vector<std::string> keys;
  for (const TimedReminder& r : alarms) keys.push_back(TimedReminderKey(r));
  for (std::size_t i = 0; i < keys.size(); ++i)
    for (std::size_t j = i + 1; j < keys.size(); ++j) EXPECT_NE(keys[i], keys[j]) << i << " " << j;
  const std::string again = TimedReminderKey(AlarmsOfOccurrences({next}, kParis, Utc(2027, 1, 1), Utc(2028, 1, 1)).at(0));
  EXPECT_EQ(std::count(keys.begin(), keys.end(), again), 1);
}

// The ends of the instants: nothing read past the years 1..9999, nothing
// broken by a span of every instant there is.
TEST(TimedReminders, EndsOfTheRange) {
  const std::int64_t lo = std::numeric_limits<std::int64_t>::min(), hi = std::numeric_limits<std::int64_t>::max();
  AgendaOccurrence first;
  first.firstDay = first.lastDay = DayFromCivil(1, 1, 1);
  first.title = "An 1";
  first.reminderMinutesBefore = 2 * 1440;  // before the year 1: none
  AgendaOccurrence year1 = first;
  year1.firstDay = year1.lastDay = DayFromCivil(1, 1, 3);
  year1.reminderMinutesBefore = 0;
  AgendaOccurrence last;
  last.firstDay = last.lastDay = DayFromGregorian(9999, 12, 31);
  last.startMinute = 23 * 60 + 59;
  last.title = "Fin";
  last.reminderMinutesBefore = 0;
  const auto found = AlarmsOfOccurrences({first, year1, last}, "UTC", lo, hi);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].text, "An 1");
  EXPECT_GE(found[0].instant, kFirstAlarmSecond);
  EXPECT_EQ(found[1].instant, Utc(9999, 12, 31, 23, 59));
  EXPECT_TRUE(TimedRemindersBetween({lo, hi, "UTC", {}}).empty());
  EXPECT_TRUE(TimedRemindersBetween({hi, lo, kParis, {}}).empty());
  // Round trips of the seconds at both ends.
  for (const std::int64_t s : {kFirstAlarmSecond, std::int64_t{0}, Utc(2027, 3, 28, 1, 30), kLastAlarmSecond})
    EXPECT_EQ(SecondsOfJulian(JulianOfSeconds(s)), s);
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

std::shared_ptr<const Agenda> Read(const std::string& body, const std::string& name = "Club") {
  const std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//FR\r\nX-WR-CALNAME:" + name + "\r\n" + body +
                           "END:VCALENDAR\r\n";
  const AgendaRead read = ReadAgendaText(text, name + ".ics");
  return read.agenda;
}

std::string Alarm(const char* trigger) {
  return std::string("BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Rappel\r\nTRIGGER:") + trigger + "\r\nEND:VALARM\r\n";
}

// From the file: a weekly class, a start the clock skips, an event over the
// new year, an alarm that only writes an email (none), one a week ahead.
TEST(TimedReminders, AlarmsOfAnAgendaFile) {
  const auto agenda = Read(
      "BEGIN:VEVENT\r\nUID:cours@club\r\nSUMMARY:Cours\r\nLOCATION:Salle 2\r\n"
      "DTSTART;TZID=Europe/Paris:20270301T180000\r\nDTEND;TZID=Europe/Paris:20270301T190000\r\n"
      "RRULE:FREQ=WEEKLY;COUNT=6\r\nEXDATE;TZID=Europe/Paris:20270315T180000\r\n" + Alarm("-PT30M") + "END:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:nuit@club\r\nSUMMARY:Nuit\r\nDTSTART;TZID=Europe/Paris:20270328T023000\r\n"
      "DTEND;TZID=Europe/Paris:20270328T040000\r\n" + Alarm("PT0S") + "END:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:an@club\r\nSUMMARY:R\u00e9veillon\r\nDTSTART;VALUE=DATE:20271231\r\nDTEND;VALUE=DATE:20280102\r\n" +
      Alarm("-PT6H") + "END:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:courriel@club\r\nSUMMARY:Courriel\r\nDTSTART:20270310T100000Z\r\n"
      "BEGIN:VALARM\r\nACTION:EMAIL\r\nTRIGGER:-PT5M\r\nSUMMARY:x\r\nDESCRIPTION:x\r\nATTENDEE:mailto:a@b.c\r\nEND:VALARM\r\n"
      "END:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:voyage@club\r\nSUMMARY:Voyage\r\nDTSTART:20270601T080000Z\r\n" + Alarm("-P7D") +
      "END:VEVENT\r\n");
  ASSERT_TRUE(agenda);
  const std::vector<ListedAgenda> listed{{agenda, 2, true}};
  const auto alarms = TimedRemindersBetween({Utc(2027, 1, 1), Utc(2029, 1, 1), kParis, listed});
  std::vector<std::string> got;
  for (const TimedReminder& r : alarms) {
    got.push_back(r.text + " @" + std::to_string((r.instant - Utc(2027, 1, 1)) / 60));
    EXPECT_EQ(r.agenda, "Club");
    EXPECT_EQ(r.agendaIndex, 2);
  }
  auto at = [](std::int64_t s) { return " @" + std::to_string((s - Utc(2027, 1, 1)) / 60); };
  const std::vector<std::string> expected{
      "18:00 Cours \u2014 Salle 2 (Agenda : Club)" + at(Utc(2027, 3, 1, 16, 30)),
      "18:00 Cours \u2014 Salle 2 (Agenda : Club)" + at(Utc(2027, 3, 8, 16, 30)),
      "18:00 Cours \u2014 Salle 2 (Agenda : Club)" + at(Utc(2027, 3, 22, 16, 30)),
      // 02:30 does not happen that night: read as 01:30 UTC, shown as the
      // clock reads it then.
      "03:30 Nuit (Agenda : Club)" + at(Utc(2027, 3, 28, 1, 30)),
      "18:00 Cours \u2014 Salle 2 (Agenda : Club)" + at(Utc(2027, 3, 29, 15, 30)),
      "18:00 Cours \u2014 Salle 2 (Agenda : Club)" + at(Utc(2027, 4, 5, 15, 30)),
      "10:00 Voyage (Agenda : Club)" + at(Utc(2027, 5, 25, 8, 0)),
      "R\u00e9veillon (Agenda : Club)" + at(Utc(2027, 12, 30, 17, 0)),
  };
  EXPECT_EQ(got, expected);
  // Each occurrence of the class by its own day; once each, though the
  // new year's eve spans two years.
  ASSERT_EQ(alarms.size(), expected.size());
  EXPECT_EQ(alarms[1].uid, "cours@club");
  EXPECT_EQ(alarms[1].ruleDay, (CivilDate{2027, 3, 8}));
  // Asked from within the year it ends in, the event that started in the
  // one before still rings.
  const auto late = TimedRemindersBetween({Utc(2027, 12, 30), Utc(2027, 12, 31), kParis, listed});
  ASSERT_EQ(late.size(), 1u);
  EXPECT_EQ(late[0].date, (CivilDate{2027, 12, 31}));
  // An unchecked agenda, or none read, gives nothing.
  EXPECT_TRUE(TimedRemindersBetween({Utc(2027, 1, 1), Utc(2029, 1, 1), kParis, {{agenda, 2, false}}}).empty());
  EXPECT_TRUE(TimedRemindersBetween({Utc(2027, 1, 1), Utc(2029, 1, 1), kParis, {{nullptr, 0, true}}}).empty());
}

// A rule of every minute for ever, with its alarm: the alarms of a day
// come, bounded by what the reader expands, and a span of centuries ends.
TEST(TimedReminders, AHostileRuleDoesNotHang) {
  const auto agenda = Read("BEGIN:VEVENT\r\nUID:spam@x\r\nSUMMARY:Spam\r\nDTSTART:20270101T000000Z\r\n"
                           "RRULE:FREQ=MINUTELY\r\n" + Alarm("-PT1M") + "END:VEVENT\r\n"
                           "BEGIN:VEVENT\r\nUID:loin@x\r\nSUMMARY:Loin\r\nDTSTART:20270101T000000Z\r\n"
                           "RRULE:FREQ=YEARLY\r\n" + Alarm("-P5000W") + "END:VEVENT\r\n");
  ASSERT_TRUE(agenda);
  const std::vector<ListedAgenda> listed{{agenda, 0, true}};
  const auto day = TimedRemindersBetween({Utc(2027, 6, 1), Utc(2027, 6, 2), "UTC", listed});
  EXPECT_LE(day.size(), 1440u);
  for (const TimedReminder& r : day) EXPECT_EQ(r.uid, "spam@x");
  const auto centuries = TimedRemindersBetween({Utc(2000, 1, 1), Utc(2400, 1, 1), "UTC", listed});
  EXPECT_LE(centuries.size(), 400u * 2000u);
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// Every half hour of every day of a year in two zones: an alarm less than a
// day ahead is exactly that many minutes before its start; one a day ahead
// reads the start's time on the clock of the day before (or the hour after,
// when that day's clock skips it).
TEST(TimedReminders, EveryHalfHourOfAYear) {
  for (const char* zone : {kParis, "America/Santiago"}) {
    std::vector<AgendaOccurrence> all;
    for (DayNumber d = DayFromGregorian(2027, 1, 1); d <= DayFromGregorian(2027, 12, 31); ++d)
      for (int minute = 0; minute < 1440; minute += 30)
        for (const int lead : {0, 45, 1440}) {
          AgendaOccurrence o;
          o.firstDay = o.lastDay = d;
          o.startMinute = minute;
          o.reminderMinutesBefore = lead;
          all.push_back(o);
        }
    const auto alarms = AlarmsOfOccurrences(all, zone, Utc(2026, 12, 1), Utc(2028, 2, 1));
    ASSERT_EQ(alarms.size(), all.size()) << zone;
    int checked = 0, skipped = 0;
    for (const AgendaOccurrence& o : all) {
      const std::int64_t start = SecondsOfJulian(InstantOfClockReading(zone, o.firstDay, *o.startMinute));
      const auto found = AlarmsOfOccurrences({o}, zone, Utc(2026, 12, 1), Utc(2028, 2, 1));
      ASSERT_EQ(found.size(), 1u);
      const int lead = *o.reminderMinutesBefore;
      if (lead < 1440) {
        ASSERT_EQ(found[0].instant, start - lead * 60) << zone << " " << o.firstDay.value << " " << *o.startMinute;
      } else {
        // Read half a second on: an alarm on the very instant of a step reads the new clock.
        const LegalTime read = ToLegalTime(zone, JulianOfSeconds(found[0].instant) + 0.5 / 86400);
        ASSERT_EQ(read.day, o.firstDay - 1) << zone << " " << o.firstDay.value << " " << *o.startMinute;
        ASSERT_TRUE(read.minuteOfDay == *o.startMinute || read.minuteOfDay == *o.startMinute + 60)
            << zone << " " << o.firstDay.value << " " << *o.startMinute << " read " << read.minuteOfDay;
        if (read.minuteOfDay != *o.startMinute) ++skipped;
      }
      ++checked;
    }
    EXPECT_EQ(checked, 365 * 48 * 3);
    // Paris skips 02:00 and 02:30 once a year; Santiago its midnight hour.
    EXPECT_EQ(skipped, zone == std::string(kParis) ? 2 : 2) << zone;
  }
}

}  // namespace
}  // namespace orv
