// "Mes rendez-vous": the user's events written as an iCalendar file, read
// back by the same records and by the agendas' reader, and edited.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "agendas/agenda.h"
#include "agendas/agenda_month.h"
#include "agendas/my_events.h"
#include "core/day_number.h"
#include "core/legal_time.h"
#include "feasts/year_feasts.h"

namespace orv {
namespace {

constexpr char kStamp[] = "20270103T101500Z";

CivilDate D(int day, int month, int year) { return CivilDate{year, month, day}; }

MyEvent AllDay(std::string uid, std::string title, CivilDate first, CivilDate last) {
  MyEvent e;
  e.uid = std::move(uid);
  e.title = std::move(title);
  e.firstDay = first;
  e.lastDay = last;
  return e;
}

MyEvent Timed(std::string uid, std::string title, CivilDate day, int start, int end,
              std::string zone = "Europe/Paris") {
  MyEvent e;
  e.uid = std::move(uid);
  e.title = std::move(title);
  e.firstDay = e.lastDay = day;
  e.startMinute = start;
  e.endMinute = end;
  e.zone = std::move(zone);
  return e;
}

Repeat Rule(RepeatKind kind, std::optional<CivilDate> until = std::nullopt, std::optional<int> count = std::nullopt) {
  Repeat r;
  r.kind = kind;
  r.until = until;
  r.count = count;
  return r;
}

// The events of the example the program is made for: a weekly class with
// one exception and one changed occurrence, a three-day holiday, a timed
// appointment with a reminder.
std::vector<MyEvent> Example() {
  std::vector<MyEvent> events;
  MyEvent lesson = Timed("cours@test", "Cours de piano", D(4, 3, 2027), 18 * 60, 19 * 60);
  lesson.repeat = Rule(RepeatKind::Weekly, D(24, 6, 2027));
  lesson.exceptions = {D(15, 4, 2027)};
  lesson.location = "Conservatoire, salle 2";
  events.push_back(lesson);
  MyEvent moved = Timed("cours@test", "Cours de piano (déplacé)", D(23, 4, 2027), 17 * 60, 18 * 60);
  moved.replaces = D(22, 4, 2027);
  events.push_back(moved);
  events.push_back(AllDay("vacances@test", "Vacances à la mer", D(10, 7, 2027), D(12, 7, 2027)));
  MyEvent dentist = Timed("dentiste@test", "Dentiste", D(30, 3, 2027), 9 * 60 + 30, 10 * 60);
  dentist.reminderMinutesBefore = 15;
  dentist.note = "Apporter la carte\net l'ordonnance";
  events.push_back(dentist);
  return events;
}

std::shared_ptr<const Agenda> AgendaOf(const std::string& text) {
  const AgendaRead r = ReadAgendaText(text, kMyEventsFileName);
  EXPECT_TRUE(r.agenda) << r.reason;
  return r.agenda;
}

TEST(MyEvents, WrittenTextReadsBackToTheSameRecordsAndText) {
  const std::vector<MyEvent> events = Example();
  const std::string text = MyEventsText(events, kStamp);
  const MyEventsRead read = ParseMyEvents(text);
  ASSERT_TRUE(read.calendar);
  EXPECT_EQ(read.skipped, 0);
  ASSERT_EQ(read.events.size(), events.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    MyEvent expected = events[i];
    expected.stamp = kStamp;
    EXPECT_EQ(read.events[i], expected) << i;
  }
  EXPECT_EQ(MyEventsText(read.events, "20300101T000000Z"), text);
}

TEST(MyEvents, FileIsRfc5545Text) {
  std::vector<MyEvent> events = Example();
  events[0].note = std::string(40, 'x') + "ééééééééééééééééééééééééééééééééééééééééé€€€€€€€€€€€";
  const std::string text = MyEventsText(events, kStamp);
  EXPECT_EQ(text.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  EXPECT_NE(text.find("\r\nVERSION:2.0\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nPRODID:"), std::string::npos);
  EXPECT_NE(text.find("\r\nX-WR-CALNAME:Mes rendez-vous\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nBEGIN:VTIMEZONE\r\nTZID:Europe/Paris\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nDTSTART;TZID=Europe/Paris:20270304T180000\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nDTSTART;VALUE=DATE:20270710\r\nDTEND;VALUE=DATE:20270713\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nEXDATE;TZID=Europe/Paris:20270415T180000\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nRECURRENCE-ID;TZID=Europe/Paris:20270422T180000\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nDESCRIPTION:Dentiste\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("\r\nDTSTAMP:20270103T101500Z\r\n"), std::string::npos);
  // Every line ends with CRLF, is at most 75 octets and is cut between
  // characters, never inside one.
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find("\r\n", pos);
    ASSERT_NE(end, std::string::npos);
    const std::string line = text.substr(pos, end - pos);
    EXPECT_LE(line.size(), 75u) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\r'), std::string::npos);
    if (!line.empty()) {
      EXPECT_NE(static_cast<unsigned char>(line[line[0] == ' ' ? 1 : 0]) & 0xC0, 0x80) << line;
    }
    pos = end + 2;
  }
}


// An occurrence as one short text: "d/m[-d/m] [hh:mm-hh:mm] title".
std::string Shown(const AgendaOccurrence& o) {
  const auto dm = [](DayNumber d) {
    const YearMonthDay g = GregorianFromDay(d);
    return std::to_string(g.day) + "/" + std::to_string(g.month);
  };
  std::string s = dm(o.firstDay);
  if (o.lastDay != o.firstDay) s += "-" + dm(o.lastDay);
  if (o.startMinute) s += " " + MinuteOfDayText(*o.startMinute) + "-" + MinuteOfDayText(*o.endMinute % 1440);
  return s + " " + o.title;
}

std::vector<std::string> ShownOccurrences(const std::vector<MyEvent>& events, int year, std::string_view zone) {
  std::vector<std::string> out;
  const auto agenda = AgendaOf(MyEventsText(events, kStamp));
  if (!agenda) return out;
  EXPECT_EQ(agenda->SkippedComponents(), 0);
  for (const AgendaOccurrence& o : *OccurrencesOfYear(*agenda, year, zone)) out.push_back(Shown(o));
  return out;
}

// Each kind of event the form makes, written then read by the agendas'
// reader: the days and the legal times of the year, on the event's zone
// and on another one, across the change to summer time (28 March 2027 in
// France, 14 March in Toronto).
TEST(MyEvents, EachKindReadBackByTheAgendaReader) {
  struct Case {
    const char* what;
    MyEvent event;
    int year;
    std::string zone;
    std::vector<std::string> expected;
  };
  MyEvent weekly = Timed("w", "Cours", D(18, 3, 2027), 18 * 60, 19 * 60);
  weekly.repeat = Rule(RepeatKind::Weekly, D(8, 4, 2027));
  MyEvent second = Timed("m2", "Club", D(11, 3, 2027), 20 * 60, 21 * 60);
  second.repeat = Rule(RepeatKind::MonthlyOnWeekday, std::nullopt, 6);
  MyEvent lastThursday = AllDay("m-1", "Bilan", D(25, 3, 2027), D(25, 3, 2027));
  lastThursday.repeat = Rule(RepeatKind::MonthlyOnWeekday, D(31, 8, 2027));
  MyEvent monthDay = AllDay("md", "Loyer", D(31, 1, 2027), D(31, 1, 2027));
  monthDay.repeat = Rule(RepeatKind::MonthlyOnDay, std::nullopt, 4);
  MyEvent leap = AllDay("y", "Anniversaire bissextile", D(29, 2, 2028), D(29, 2, 2028));
  leap.repeat = Rule(RepeatKind::Yearly);
  MyEvent counted = Timed("c", "Stage", D(30, 12, 2027), 9 * 60, 17 * 60);
  counted.repeat = Rule(RepeatKind::Daily, std::nullopt, 3);
  MyEvent untilDst = Timed("u", "Footing", D(26, 3, 2027), 7 * 60, 8 * 60);
  untilDst.repeat = Rule(RepeatKind::Daily, D(29, 3, 2027));
  MyEvent floating = Timed("f", "Sieste", D(29, 3, 2027), 14 * 60, 15 * 60, "");
  MyEvent night = Timed("n", "Nuit blanche", D(1, 4, 2027), 22 * 60, 1440);
  night.lastDay = D(2, 4, 2027);
  night.endMinute = 6 * 60;
  // Far years: libical follows no rule from a start after 2582.
  MyEvent farWeekly = Timed("fw", "Cours", D(4, 1, 2700), 18 * 60, 19 * 60);
  farWeekly.repeat = Rule(RepeatKind::Weekly, D(25, 1, 2700));
  farWeekly.exceptions = {D(11, 1, 2700)};
  MyEvent farLeap = AllDay("fl", "Bissextile", D(29, 2, 2800), D(29, 2, 2800));
  farLeap.repeat = Rule(RepeatKind::Yearly);
  MyEvent farCount = AllDay("fc", "Trois fois", D(30, 12, 3999), D(30, 12, 3999));
  farCount.repeat = Rule(RepeatKind::Daily, std::nullopt, 3);
  const Case cases[] = {
      {"all day, three days", AllDay("v", "Vacances", D(10, 7, 2027), D(12, 7, 2027)), 2027, "Europe/Paris",
       {"10/7-12/7 Vacances"}},
      {"weekly from 2700, one week off", farWeekly, 2700, "Europe/Paris",
       {"4/1 18:00-19:00 Cours", "18/1 18:00-19:00 Cours", "25/1 18:00-19:00 Cours"}},
      {"29 February from 2800, in 3204", farLeap, 3204, "Europe/Paris", {"29/2 Bissextile"}},
      {"29 February from 2800, in 3200 (a leap year)", farLeap, 3200, "Europe/Paris", {"29/2 Bissextile"}},
      {"29 February from 2800, in 2900 (no leap year)", farLeap, 2900, "Europe/Paris", {}},
      {"three times from 30 December 3999", farCount, 4000, "Europe/Paris", {"1/1 Trois fois"}},
      {"timed, after the change, on its zone", Timed("t", "Dentiste", D(30, 3, 2027), 9 * 60 + 30, 10 * 60), 2027,
       "Europe/Paris", {"30/3 09:30-10:00 Dentiste"}},
      {"timed, on Toronto's clock", Timed("t", "Dentiste", D(30, 3, 2027), 9 * 60 + 30, 10 * 60), 2027,
       "America/Toronto", {"30/3 03:30-04:00 Dentiste"}},
      {"weekly across the change keeps its legal time", weekly, 2027, "Europe/Paris",
       {"18/3 18:00-19:00 Cours", "25/3 18:00-19:00 Cours", "1/4 18:00-19:00 Cours", "8/4 18:00-19:00 Cours"}},
      // Toronto changed two weeks earlier: the class is an hour nearer there
      // between the two changes.
      {"weekly on Toronto's clock", weekly, 2027, "America/Toronto",
       {"18/3 13:00-14:00 Cours", "25/3 13:00-14:00 Cours", "1/4 12:00-13:00 Cours", "8/4 12:00-13:00 Cours"}},
      {"second Thursday, six times", second, 2027, "Europe/Paris",
       {"11/3 20:00-21:00 Club", "8/4 20:00-21:00 Club", "13/5 20:00-21:00 Club", "10/6 20:00-21:00 Club",
        "8/7 20:00-21:00 Club", "12/8 20:00-21:00 Club"}},
      {"last Thursday until August", lastThursday, 2027, "Europe/Paris",
       {"25/3 Bilan", "29/4 Bilan", "27/5 Bilan", "24/6 Bilan", "29/7 Bilan", "26/8 Bilan"}},
      {"the 31st, in the months that have one", monthDay, 2027, "Europe/Paris",
       {"31/1 Loyer", "31/3 Loyer", "31/5 Loyer", "31/7 Loyer"}},
      {"29 February in a leap year", leap, 2032, "Europe/Paris", {"29/2 Anniversaire bissextile"}},
      {"29 February in a common year", leap, 2029, "Europe/Paris", {}},
      {"three times from 30 December: its first two", counted, 2027, "Europe/Paris",
       {"30/12 09:00-17:00 Stage", "31/12 09:00-17:00 Stage"}},
      {"three times from 30 December: the third in the next year", counted, 2028, "Europe/Paris",
       {"1/1 09:00-17:00 Stage"}},
      {"every day until the day after the change", untilDst, 2027, "Europe/Paris",
       {"26/3 07:00-08:00 Footing", "27/3 07:00-08:00 Footing", "28/3 07:00-08:00 Footing",
        "29/3 07:00-08:00 Footing"}},
      {"floating time is the same on any clock", floating, 2027, "America/Toronto", {"29/3 14:00-15:00 Sieste"}},
      {"over midnight", night, 2027, "Europe/Paris", {"1/4-2/4 22:00-06:00 Nuit blanche"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ShownOccurrences({c.event}, c.year, c.zone), c.expected);
  }
}

// The reader names each occurrence: its event's uid, the day it falls on by
// the rule (none for a single event), its reminder; the tiles and the year
// list carry the first two.
TEST(MyEvents, OccurrencesNameTheirEventAndRuleDay) {
  std::vector<MyEvent> events = Example();
  const auto agenda = AgendaOf(MyEventsText(events, kStamp));
  ASSERT_TRUE(agenda);
  EXPECT_EQ(agenda->Name(), kMyEventsName);
  const auto year = OccurrencesOfYear(*agenda, 2027, "Europe/Paris");
  std::vector<std::string> lessons;
  for (const AgendaOccurrence& o : *year) {
    if (o.uid != "cours@test") continue;
    ASSERT_TRUE(o.ruleDay);
    const std::string ruleDay = std::to_string(o.ruleDay->day) + "/" + std::to_string(o.ruleDay->month);
    if (ruleDay != Shown(o).substr(0, ruleDay.size())) lessons.push_back(ruleDay + " -> " + Shown(o));
    EXPECT_FALSE(o.reminderMinutesBefore);
  }
  // The changed occurrence alone falls on another day than its rule's.
  EXPECT_EQ(lessons, std::vector<std::string>{"22/4 -> 23/4 17:00-18:00 Cours de piano (déplacé)"});
  std::size_t count = 0;
  for (const AgendaOccurrence& o : *year) {
    count += o.uid == "cours@test";
    if (o.uid == "dentiste@test") {
      EXPECT_EQ(o.reminderMinutesBefore, std::optional<int>(15));
      EXPECT_FALSE(o.ruleDay);
      EXPECT_EQ(o.note, "Apporter la carte\net l'ordonnance");
    }
    if (o.uid == "vacances@test") {
      EXPECT_FALSE(o.ruleDay);
    }
  }
  // 17 Thursdays from 4 March to 24 June, one taken out.
  EXPECT_EQ(count, 16u);

  const std::vector<ListedAgenda> listed = {{agenda, 0, true}};
  const MonthAgendaLines april = AgendaLinesOfMonth(2027, 4, listed, "Europe/Paris");
  ASSERT_EQ(april[23].size(), 1u);
  EXPECT_EQ(april[23][0].text, "17:00 Cours de piano (déplacé)");
  EXPECT_EQ(april[23][0].uid, "cours@test");
  EXPECT_EQ(april[23][0].ruleDay, std::optional<CivilDate>(D(22, 4, 2027)));
  EXPECT_TRUE(april[22].empty());
  EXPECT_TRUE(april[15].empty());
  ASSERT_EQ(april[8].size(), 1u);
  EXPECT_EQ(april[8][0].ruleDay, std::optional<CivilDate>(D(8, 4, 2027)));

  YearFeastInput in;
  in.year = 2027;
  in.families = FeastFamilies{false, false, false, false, false, false, false, false};
  in.agendas = listed;
  in.agendaZone = "Europe/Paris";
  const YearFeasts feasts = BuildYearFeasts(in);
  std::vector<std::string> holiday;
  for (const FeastRecord& r : feasts.entries)
    if (r.uid == "vacances@test") {
      EXPECT_FALSE(r.ruleDay);
      holiday.push_back(std::to_string(r.shown.day) + "/" + std::to_string(r.shown.month));
    }
  EXPECT_EQ(holiday, (std::vector<std::string>{"10/7", "11/7", "12/7"}));
  const auto moved = std::find_if(feasts.entries.begin(), feasts.entries.end(), [](const FeastRecord& r) {
    return r.uid == "cours@test" && r.ruleDay == std::optional<CivilDate>(CivilDate{2027, 4, 22});
  });
  ASSERT_NE(moved, feasts.entries.end());
  EXPECT_EQ(moved->shown.day, 23);
}

// The uid and the days of each event of a list, in order: "uid@day" for an
// event, "uid@day>replaced" for a changed occurrence, its exceptions after
// "-".
std::vector<std::string> Outline(const std::vector<MyEvent>& events) {
  std::vector<std::string> out;
  const auto dm = [](const CivilDate& d) { return std::to_string(d.day) + "/" + std::to_string(d.month); };
  for (const MyEvent& e : events) {
    std::string s = e.uid + "@" + dm(e.firstDay);
    if (e.replaces) s += ">" + dm(*e.replaces);
    for (const CivilDate& x : e.exceptions) s += " -" + dm(x);
    out.push_back(s);
  }
  return out;
}

TEST(MyEventsEdits, ChangingAndDeletingOneOccurrenceOrAll) {
  const std::vector<MyEvent> events = Example();
  struct Case {
    const char* what;
    std::vector<MyEvent> result;
    std::vector<std::string> expected;
  };
  MyEvent dentistLater = *FindMyEvent(events, "dentiste@test");
  dentistLater.firstDay = dentistLater.lastDay = D(6, 4, 2027);
  MyEvent lessonOnce = *OccurrenceOf(events, "cours@test", D(6, 5, 2027));
  lessonOnce.title = "Audition";
  lessonOnce.firstDay = lessonOnce.lastDay = D(7, 5, 2027);
  MyEvent movedAgain = *OccurrenceOf(events, "cours@test", D(22, 4, 2027));
  movedAgain.firstDay = movedAgain.lastDay = D(24, 4, 2027);
  // The whole class a day later, on Fridays: its exception and its
  // changed occurrence no longer fall on its days.
  MyEvent onFridays = *FindMyEvent(events, "cours@test");
  onFridays.firstDay = onFridays.lastDay = D(5, 3, 2027);
  // The whole class at another time: they still do.
  MyEvent later = *FindMyEvent(events, "cours@test");
  later.startMinute = 18 * 60 + 30;
  later.endMinute = 19 * 60 + 30;
  MyEvent backOnce = *OccurrenceOf(events, "cours@test", D(15, 4, 2027));
  const Case cases[] = {
      {"a single event changed", WithEventChanged(events, "dentiste@test", std::nullopt, dentistLater, EditScope::All),
       {"cours@test@4/3 -15/4", "cours@test@23/4>22/4", "vacances@test@10/7", "dentiste@test@6/4"}},
      {"a single event changed 'this one only' is changed whole",
       WithEventChanged(events, "dentiste@test", D(30, 3, 2027), dentistLater, EditScope::ThisOne),
       {"cours@test@4/3 -15/4", "cours@test@23/4>22/4", "vacances@test@10/7", "dentiste@test@6/4"}},
      {"one occurrence changed, after the changed ones",
       WithEventChanged(events, "cours@test", D(6, 5, 2027), lessonOnce, EditScope::ThisOne),
       {"cours@test@4/3 -15/4", "cours@test@23/4>22/4", "cours@test@7/5>6/5", "vacances@test@10/7",
        "dentiste@test@30/3"}},
      {"a changed occurrence changed again, in its place",
       WithEventChanged(events, "cours@test", D(22, 4, 2027), movedAgain, EditScope::ThisOne),
       {"cours@test@4/3 -15/4", "cours@test@24/4>22/4", "vacances@test@10/7", "dentiste@test@30/3"}},
      {"an occurrence taken out comes back changed",
       WithEventChanged(events, "cours@test", D(15, 4, 2027), backOnce, EditScope::ThisOne),
       {"cours@test@4/3", "cours@test@23/4>22/4", "cours@test@15/4>15/4", "vacances@test@10/7",
        "dentiste@test@30/3"}},
      {"all moved to other days", WithEventChanged(events, "cours@test", D(6, 5, 2027), onFridays, EditScope::All),
       {"cours@test@5/3", "vacances@test@10/7", "dentiste@test@30/3"}},
      {"all at another time", WithEventChanged(events, "cours@test", std::nullopt, later, EditScope::All),
       {"cours@test@4/3 -15/4", "cours@test@23/4>22/4", "vacances@test@10/7", "dentiste@test@30/3"}},
      {"one occurrence deleted", WithEventDeleted(events, "cours@test", D(29, 4, 2027), EditScope::ThisOne),
       {"cours@test@4/3 -15/4 -29/4", "cours@test@23/4>22/4", "vacances@test@10/7", "dentiste@test@30/3"}},
      {"a changed occurrence deleted", WithEventDeleted(events, "cours@test", D(22, 4, 2027), EditScope::ThisOne),
       {"cours@test@4/3 -15/4 -22/4", "vacances@test@10/7", "dentiste@test@30/3"}},
      {"a repeated event deleted whole", WithEventDeleted(events, "cours@test", D(22, 4, 2027), EditScope::All),
       {"vacances@test@10/7", "dentiste@test@30/3"}},
      {"a single event deleted 'this one only'",
       WithEventDeleted(events, "vacances@test", D(10, 7, 2027), EditScope::ThisOne),
       {"cours@test@4/3 -15/4", "cours@test@23/4>22/4", "dentiste@test@30/3"}},
      {"an unknown uid changed", WithEventChanged(events, "nobody@test", std::nullopt, dentistLater, EditScope::All),
       Outline(events)},
      {"an unknown uid deleted", WithEventDeleted(events, "nobody@test", D(22, 4, 2027), EditScope::ThisOne),
       Outline(events)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Outline(c.result), c.expected);
  }
  // The edits leave the list they were given as it was.
  EXPECT_EQ(events, Example());
}

TEST(MyEventsEdits, WhatAChangeKeepsAndWhatItStamps) {
  std::vector<MyEvent> events = ParseMyEvents(MyEventsText(Example(), kStamp)).events;
  // All: the texts, times, repeat and reminder of the form; the uid, the
  // kept lines of the event.
  events[0].kept = {"CATEGORIES:Musique"};
  MyEvent form = events[0];
  form.uid = "ignored@test";
  form.title = "Cours de solfège";
  form.reminderMinutesBefore = 60;
  form.kept.clear();
  const std::vector<MyEvent> all = WithEventChanged(events, "cours@test", std::nullopt, form, EditScope::All);
  EXPECT_EQ(all[0].uid, "cours@test");
  EXPECT_EQ(all[0].title, "Cours de solfège");
  EXPECT_EQ(all[0].reminderMinutesBefore, std::optional<int>(60));
  EXPECT_EQ(all[0].kept, std::vector<std::string>{"CATEGORIES:Musique"});
  EXPECT_EQ(all[0].stamp, "");
  // Only the changed event is stamped anew.
  EXPECT_EQ(all[2].stamp, kStamp);
  const std::string text = MyEventsText(all, "20270201T080000Z");
  EXPECT_NE(text.find("UID:cours@test\r\nDTSTAMP:20270201T080000Z\r\n"), std::string::npos);
  EXPECT_NE(text.find("UID:vacances@test\r\nDTSTAMP:20270103T101500Z\r\n"), std::string::npos);

  // OccurrenceOf: the event moved to that day, its length, times, reminder
  // and kept lines, no rule, no exceptions; a rule's extra dates are not
  // copied into it.
  events[0].kept.push_back("RDATE;VALUE=DATE:20270701");
  events[0].lastDay = D(5, 3, 2027);  // a class over two days
  const std::optional<MyEvent> one = OccurrenceOf(events, "cours@test", D(6, 5, 2027));
  ASSERT_TRUE(one);
  EXPECT_EQ(one->firstDay, D(6, 5, 2027));
  EXPECT_EQ(one->lastDay, D(7, 5, 2027));
  EXPECT_EQ(one->startMinute, events[0].startMinute);
  EXPECT_EQ(one->replaces, std::optional<CivilDate>(D(6, 5, 2027)));
  EXPECT_EQ(one->repeat, Repeat{});
  EXPECT_TRUE(one->exceptions.empty());
  EXPECT_EQ(one->kept, std::vector<std::string>{"CATEGORIES:Musique"});
  // Its changed occurrence, when there is one; the event itself when it
  // does not repeat; none for an unknown uid.
  EXPECT_EQ(OccurrenceOf(events, "cours@test", D(22, 4, 2027))->title, "Cours de piano (déplacé)");
  EXPECT_EQ(*OccurrenceOf(events, "dentiste@test", D(30, 3, 2027)), *FindMyEvent(events, "dentiste@test"));
  EXPECT_FALSE(OccurrenceOf(events, "nobody@test", D(30, 3, 2027)));
  EXPECT_EQ(FindMyEvent(events, "nobody@test"), nullptr);
  EXPECT_FALSE(FindMyEvent(events, "cours@test")->replaces);

  // In years past libical's rules (after 2582), the days an edit keeps are
  // told as well: a week off kept at another time, dropped on other days.
  MyEvent far = Timed("loin@test", "Cours", D(4, 1, 2700), 18 * 60, 19 * 60);
  far.repeat = Rule(RepeatKind::Weekly, D(25, 1, 2700));
  far.exceptions = {D(11, 1, 2700)};
  MyEvent laterFar = far, otherDayFar = far;
  laterFar.startMinute = 17 * 60;
  otherDayFar.firstDay = otherDayFar.lastDay = D(5, 1, 2700);
  EXPECT_EQ(WithEventChanged({far}, "loin@test", std::nullopt, laterFar, EditScope::All)[0].exceptions, far.exceptions);
  EXPECT_TRUE(WithEventChanged({far}, "loin@test", std::nullopt, otherDayFar, EditScope::All)[0].exceptions.empty());
}

TEST(MyEventsEdits, AddingAndImporting) {
  const std::vector<MyEvent> events = Example();
  // A new event without a uid, or with one taken, gets a new one.
  MyEvent fresh = AllDay("", "Brocante", D(5, 6, 2027), D(5, 6, 2027));
  const std::vector<MyEvent> one = WithEventAdded(events, fresh);
  ASSERT_EQ(one.size(), events.size() + 1);
  EXPECT_NE(one.back().uid, "");
  EXPECT_NE(one.back().uid.find("@orvalis"), std::string::npos);
  fresh.uid = "vacances@test";
  const std::vector<MyEvent> two = WithEventAdded(one, fresh);
  EXPECT_NE(two.back().uid, "vacances@test");
  EXPECT_NE(two.back().uid, one.back().uid);
  fresh.uid = "brocante@test";
  fresh.stamp = "20200101T000000Z";  // a copy of an old event: it is new all the same
  EXPECT_EQ(WithEventAdded(events, fresh).back().uid, "brocante@test");
  EXPECT_EQ(WithEventAdded(events, fresh).back().stamp, "");
  EXPECT_NE(NewEventUid(), NewEventUid());

  // Another program's file: its events keep what they have; the one whose
  // uid is taken gets a new one, and so do its changed occurrences.
  const std::string other =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Autre//FR\r\n"
      "BEGIN:VEVENT\r\nUID:cours@test\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270901\r\n"
      "RRULE:FREQ=WEEKLY;COUNT=10\r\nSUMMARY:Judo\r\nCATEGORIES:Sport\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:cours@test\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270909\r\n"
      "RECURRENCE-ID;VALUE=DATE:20270908\r\nSUMMARY:Judo (jeudi)\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:fete@autre\r\nDTSTART;VALUE=DATE:20270921\r\nSUMMARY:Fête du quartier\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nSUMMARY:sans début\r\nEND:VEVENT\r\n"
      "END:VCALENDAR\r\n";
  const MyEventsImport imported = WithEventsImported(events, other);
  EXPECT_TRUE(imported.calendar);
  EXPECT_EQ(imported.added, 2);
  EXPECT_EQ(imported.skipped, 1);
  ASSERT_EQ(imported.events.size(), events.size() + 3);
  EXPECT_TRUE(std::equal(events.begin(), events.end(), imported.events.begin()));
  const MyEvent& judo = imported.events[events.size()];
  const MyEvent& thursday = imported.events[events.size() + 1];
  EXPECT_EQ(judo.title, "Judo");
  EXPECT_NE(judo.uid, "cours@test");
  EXPECT_EQ(thursday.uid, judo.uid);
  EXPECT_EQ(thursday.replaces, std::optional<CivilDate>(D(8, 9, 2027)));
  EXPECT_EQ(judo.kept, std::vector<std::string>{"CATEGORIES:Sport"});
  EXPECT_EQ(judo.repeat, Rule(RepeatKind::Weekly, std::nullopt, 10));
  EXPECT_EQ(judo.stamp, "20260101T000000Z");
  EXPECT_EQ(imported.events.back().uid, "fete@autre");
  // The list is still each event then its changed occurrences: the file
  // reads back to the same.
  EXPECT_EQ(Outline(ParseMyEvents(MyEventsText(imported.events, kStamp)).events), Outline(imported.events));

  for (const char* text : {"Ceci n'est pas un agenda.\n", "BEGIN:VCARD\r\nFN:Léa\r\nEND:VCARD\r\n"}) {
    SCOPED_TRACE(text);
    const MyEventsImport none = WithEventsImported(events, text);
    EXPECT_FALSE(none.calendar);
    EXPECT_EQ(none.added, 0);
    EXPECT_EQ(none.events, events);
  }
}

// Another program's event: what the form does not show is kept, written
// back line for line, and survives a change.
TEST(MyEvents, KeptPropertiesSurvive) {
  const std::string text =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Autre//FR\r\n"
      "BEGIN:VEVENT\r\n"
      "UID:reunion@autre\r\n"
      "DTSTAMP:20261201T120000Z\r\n"
      "DTSTART;TZID=Europe/Paris:20270104T140000\r\n"
      "DTEND;TZID=Europe/Paris:20270104T150000\r\n"
      "SUMMARY:Réunion\r\n"
      "RRULE:FREQ=WEEKLY;BYDAY=MO,WE;UNTIL=20270331T225959Z\r\n"
      "ATTENDEE;CN=\"Dupont, Léa\";ROLE=REQ-PARTICIPANT:mailto:lea@example.org\r\n"
      "CATEGORIES:Travail,Équipe\r\n"
      "X-AUTRE-COULEUR:#ff0000\r\n"
      "DESCRIPTION:Ordre du jour\\, points divers\r\n"
      "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER;RELATED=END:PT5M\r\nEND:VALARM\r\n"
      "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT1H\r\nDESCRIPTION:Bientôt\r\nX-AUTRE:1\r\nEND:VALARM\r\n"
      "END:VEVENT\r\nEND:VCALENDAR\r\n";
  const MyEventsRead read = ParseMyEvents(text);
  ASSERT_EQ(read.events.size(), 1u);
  const MyEvent& e = read.events[0];
  EXPECT_EQ(e.repeat.kind, RepeatKind::Other);
  EXPECT_EQ(e.repeat.otherRule, "FREQ=WEEKLY;BYDAY=MO,WE;UNTIL=20270331T225959Z");
  EXPECT_EQ(e.note, "Ordre du jour, points divers");
  EXPECT_EQ(e.reminderMinutesBefore, std::optional<int>(60));
  const std::vector<std::string> kept = {
      "ATTENDEE;CN=\"Dupont, Léa\";ROLE=REQ-PARTICIPANT:mailto:lea@example.org", "CATEGORIES:Travail,Équipe",
      "X-AUTRE-COULEUR:#ff0000", "BEGIN:VALARM", "ACTION:AUDIO", "TRIGGER;RELATED=END:PT5M", "END:VALARM"};
  EXPECT_EQ(e.kept, kept);
  const std::string written = MyEventsText(read.events, kStamp);
  for (const char* line : {"\r\nATTENDEE;CN=\"Dupont, Léa\";ROLE=REQ-PARTICIPANT:mailto:lea@example.org\r\n",
                           "\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE;UNTIL=20270331T225959Z\r\n",
                           "\r\nCATEGORIES:Travail,Équipe\r\n", "\r\nTRIGGER;RELATED=END:PT5M\r\n",
                           "\r\nDTSTAMP:20261201T120000Z\r\n"})
    EXPECT_NE(written.find(line), std::string::npos) << line;
  // Read again, the same records and the same text.
  EXPECT_EQ(ParseMyEvents(written).events, read.events);
  EXPECT_EQ(MyEventsText(ParseMyEvents(written).events, kStamp), written);
  // The rule the form cannot show is still followed by the reader: Mondays
  // and Wednesdays.
  const auto agenda = AgendaOf(written);
  ASSERT_TRUE(agenda);
  std::vector<std::string> january;
  for (const AgendaOccurrence& o : *OccurrencesOfYear(*agenda, 2027, "Europe/Paris"))
    if (GregorianFromDay(o.firstDay).month == 1) january.push_back(Shown(o));
  EXPECT_EQ(january, (std::vector<std::string>{"4/1 14:00-15:00 Réunion", "6/1 14:00-15:00 Réunion",
                                               "11/1 14:00-15:00 Réunion", "13/1 14:00-15:00 Réunion",
                                               "18/1 14:00-15:00 Réunion", "20/1 14:00-15:00 Réunion",
                                               "25/1 14:00-15:00 Réunion", "27/1 14:00-15:00 Réunion"}));
  // A change of its title keeps the rest.
  MyEvent retitled = e;
  retitled.title = "Réunion d'équipe";
  const std::vector<MyEvent> changed = WithEventChanged(read.events, e.uid, std::nullopt, retitled, EditScope::All);
  EXPECT_EQ(changed[0].kept, kept);
  EXPECT_EQ(changed[0].repeat, e.repeat);
}

// Rules read from a file: those the form shows as one of its kinds, the
// others kept as written.
// The zones of the files other programs write: by the tz name in the
// TZID, by the location of the file's VTIMEZONE, by the Windows name, else
// the times as written.
TEST(MyEvents, ZonesOfOtherProgramsFiles) {
  struct Case {
    const char* what;
    std::string zoneText, start;
    std::string zone;
    int startMinute;
  };
  const Case cases[] = {
      {"a tz name", "", "DTSTART;TZID=America/Toronto:20270301T090000", "America/Toronto", 540},
      {"a tz name after a prefix", "", "DTSTART;TZID=/mozilla.org/20050126_1/Europe/Berlin:20270301T090000",
       "Europe/Berlin", 540},
      {"the location of its VTIMEZONE",
       "BEGIN:VTIMEZONE\r\nTZID:Heure de Paris\r\nX-LIC-LOCATION:Europe/Paris\r\nEND:VTIMEZONE\r\n",
       "DTSTART;TZID=Heure de Paris:20270301T090000", "Europe/Paris", 540},
      {"a Windows name", "", "DTSTART;TZID=W. Europe Standard Time:20270301T090000", "Europe/Berlin", 540},
      {"universal time", "", "DTSTART:20270301T090000Z", "UTC", 540},
      {"a zone nobody names: as written", "", "DTSTART;TZID=Heure de Mars:20270301T090000", "", 540},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MyEventsRead read = ParseMyEvents("BEGIN:VCALENDAR\r\n" + c.zoneText + "BEGIN:VEVENT\r\nUID:z\r\n" + c.start +
                                            "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    ASSERT_EQ(read.events.size(), 1u);
    EXPECT_EQ(read.events[0].zone, c.zone);
    EXPECT_EQ(read.events[0].startMinute, std::optional<int>(c.startMinute));
  }
}

TEST(MyEvents, RulesReadAsTheFormShowsThem) {
  struct Case {
    const char* start;  // DTSTART's value
    const char* rule;
    Repeat expected;
  };
  const auto other = [](const char* rule) {
    Repeat r;
    r.kind = RepeatKind::Other;
    r.otherRule = rule;
    return r;
  };
  const Case cases[] = {
      {"20270304", "FREQ=DAILY", Rule(RepeatKind::Daily)},
      {"20270304", "FREQ=WEEKLY;BYDAY=TH", Rule(RepeatKind::Weekly)},
      {"20270304", "freq=weekly;wkst=MO", Rule(RepeatKind::Weekly)},
      {"20270304", "FREQ=WEEKLY;BYDAY=FR", other("FREQ=WEEKLY;BYDAY=FR")},
      {"20270304", "FREQ=WEEKLY;INTERVAL=2", other("FREQ=WEEKLY;INTERVAL=2")},
      {"20270304", "FREQ=WEEKLY;INTERVAL=1;COUNT=5", Rule(RepeatKind::Weekly, std::nullopt, 5)},
      {"20270304", "FREQ=MONTHLY;BYMONTHDAY=4", Rule(RepeatKind::MonthlyOnDay)},
      {"20270304", "FREQ=MONTHLY;BYDAY=1TH", Rule(RepeatKind::MonthlyOnWeekday)},
      {"20270325", "FREQ=MONTHLY;BYDAY=-1TH", Rule(RepeatKind::MonthlyOnWeekday)},
      // The fourth Thursday is not always the last.
      {"20270325", "FREQ=MONTHLY;BYDAY=4TH", other("FREQ=MONTHLY;BYDAY=4TH")},
      {"20270304", "FREQ=MONTHLY;BYDAY=TH;BYSETPOS=1", other("FREQ=MONTHLY;BYDAY=TH;BYSETPOS=1")},
      {"20270304", "FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=4", Rule(RepeatKind::Yearly)},
      {"20270304", "FREQ=YEARLY;BYMONTH=4", other("FREQ=YEARLY;BYMONTH=4")},
      {"20280229", "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29", Rule(RepeatKind::Yearly)},
      {"20280229", "FREQ=YEARLY", Rule(RepeatKind::Yearly)},
      {"20270304", "FREQ=DAILY;UNTIL=20270310", Rule(RepeatKind::Daily, D(10, 3, 2027))},
      {"20270304", "FREQ=DAILY;COUNT=1000", other("FREQ=DAILY;COUNT=1000")},
      {"20270304", "FREQ=DAILY;COUNT=3;UNTIL=20270310", other("FREQ=DAILY;COUNT=3;UNTIL=20270310")},
      {"20270304", "FREQ=HOURLY", other("FREQ=HOURLY")},
      {"20270304", "FREQ=SOMETIMES", other("FREQ=SOMETIMES")},
      // UNTIL in universal time: the last day an occurrence may start on,
      // on the event's clock (an hour ahead of UTC in winter).
      {"20270304T180000", "FREQ=DAILY;UNTIL=20270310T170000Z", Rule(RepeatKind::Daily, D(10, 3, 2027))},
      {"20270304T180000", "FREQ=DAILY;UNTIL=20270310T165959Z", Rule(RepeatKind::Daily, D(9, 3, 2027))},
      {"20270304T180000", "FREQ=DAILY;UNTIL=20270303T000000Z", other("FREQ=DAILY;UNTIL=20270303T000000Z")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + c.rule);
    const bool timed = std::string(c.start).size() > 8;
    const std::string text = std::string("BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:r\nDTSTART") +
                             (timed ? ";TZID=Europe/Paris:" : ";VALUE=DATE:") + c.start + "\nRRULE:" + c.rule +
                             "\nEND:VEVENT\nEND:VCALENDAR\n";
    const MyEventsRead read = ParseMyEvents(text);
    ASSERT_EQ(read.events.size(), 1u);
    EXPECT_EQ(read.events[0].repeat, c.expected);
    // What the form shows is written back as it is read.
    const std::string again = MyEventsText(read.events, kStamp);
    EXPECT_EQ(ParseMyEvents(again).events[0].repeat, c.expected);
  }
}

// Texts a hand, a crash or a hostile program may leave: never a crash nor a
// hang; what is read is written, and that text reads back to itself.
TEST(MyEvents, HostileTextsReadWithinBounds) {
  const std::string head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
  const std::string tail = "END:VCALENDAR\r\n";
  const auto event = [](const std::string& body) { return "BEGIN:VEVENT\r\n" + body + "END:VEVENT\r\n"; };
  std::string manyUids, longLine(1 << 20, 'a'), deep;
  for (int i = 0; i < 2000; ++i) manyUids += event("UID:x\r\nDTSTART;VALUE=DATE:20270101\r\n");
  for (int i = 0; i < 500; ++i) deep += "BEGIN:X" + std::to_string(i) + "\r\n";
  struct Case {
    const char* what;
    std::string text;
    bool calendar;
    std::size_t events;
    int skipped;
  };
  const Case cases[] = {
      {"empty", "", true, 0, 0},
      {"blank", " \r\n\r\n", true, 0, 0},
      {"not iCalendar", "Bonjour\r\n", false, 0, 0},
      {"a calendar and nothing else", "BEGIN:VCALENDAR\r\n", true, 0, 0},
      {"no start", head + event("UID:a\r\nSUMMARY:x\r\n") + tail, true, 0, 1},
      {"a start that is no date", head + event("UID:a\r\nDTSTART:demain\r\n") + tail, true, 0, 1},
      {"year 0", head + event("UID:a\r\nDTSTART;VALUE=DATE:00000101\r\n") + tail, true, 0, 1},
      {"31 February", head + event("UID:a\r\nDTSTART;VALUE=DATE:20270231\r\n") + tail, true, 0, 1},
      {"an end never written", head + "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20270101\r\n", true, 0, 1},
      {"two thousand events of one uid", head + manyUids + tail, true, 2000, 0},
      {"a line of a megabyte", head + event("UID:a\r\nDTSTART;VALUE=DATE:20270101\r\nX-LONG:" + longLine + "\r\n") + tail,
       true, 1, 0},
      {"components nested deep and never ended",
       head + event("UID:a\r\nDTSTART;VALUE=DATE:20270101\r\n" + deep) + tail, true, 0, 1},
      {"an end for a component never begun",
       head + event("UID:a\r\nDTSTART;VALUE=DATE:20270101\r\nEND:VALARM\r\n") + tail, true, 1, 0},
      {"an end before its start, a duration negative",
       head + event("UID:a\r\nDTSTART:20270101T100000\r\nDTEND:20261231T100000\r\n") +
           event("UID:b\r\nDTSTART:20270101T100000\r\nDURATION:-PT1H\r\n") + tail,
       true, 2, 0},
      {"a duration of millions of weeks",
       head + event("UID:a\r\nDTSTART;VALUE=DATE:20270101\r\nDURATION:P99999999W\r\n") + tail, true, 1, 0},
      {"an alarm of millions of weeks",
       head + event("UID:a\r\nDTSTART;VALUE=DATE:20270101\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                    "TRIGGER:-P99999999W\r\nEND:VALARM\r\n") + tail,
       true, 1, 0},
      {"a count of billions", head + event("UID:a\r\nDTSTART;VALUE=DATE:20270101\r\nRRULE:FREQ=DAILY;COUNT=2000000000\r\n") + tail,
       true, 1, 0},
      {"a changed occurrence without its event",
       head + event("UID:a\r\nDTSTART;VALUE=DATE:20270102\r\nRECURRENCE-ID;VALUE=DATE:20270101\r\n") + tail, true, 1, 0},
      {"bytes that are no UTF-8, a NUL, a lone CR",
       head + event("UID:\xff\xfe\r\nDTSTART;VALUE=DATE:20270101\r\nSUMMARY:caf\xe9\r\x00z\r\n" + std::string(1, '\0') +
                    "\r\n") + tail,
       true, 1, 0},
      {"lines that start with a CR, of the event and of its alarm",
       head + "BEGIN:VEVENT\n\rUID:t3\r\nUID:a\r\nDTSTART;VALUE=DATE:20270101\r\nBEGIN:VALARM\r\n\rX:1\r\nEND:VALARM\r\n"
              "END:VEVENT\r\n" + tail,
       true, 1, 0},
      {"lines that end or begin the calendar inside an event",
       head + event("UID:a\r\nDTSTART;VALUE=DATE:20270101\r\nBEGIN:VCALENDAR\r\n") + tail, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MyEventsRead read = ParseMyEvents(c.text);
    EXPECT_EQ(read.calendar, c.calendar);
    EXPECT_EQ(read.events.size(), c.events);
    EXPECT_EQ(read.skipped, c.skipped);
    const std::string written = MyEventsText(read.events, kStamp);
    const MyEventsRead again = ParseMyEvents(written);
    EXPECT_EQ(again.skipped, 0);
    EXPECT_EQ(again.events.size(), read.events.size());
    EXPECT_EQ(MyEventsText(again.events, kStamp), written);
    // The agendas' reader reads the written file whole.
    const AgendaRead agenda = ReadAgendaText(written, kMyEventsFileName);
    ASSERT_TRUE(agenda.agenda);
    EXPECT_EQ(agenda.agenda->SkippedComponents(), 0);
    EXPECT_EQ(agenda.agenda->EventCount(), read.events.size());
  }
}

// Years libical itself does not write (after 3000) and the ends of the
// range a file can date.
TEST(MyEvents, DatesFromYearOneToYear9999) {
  std::vector<MyEvent> events = {AllDay("un@test", "An un", D(1, 1, 1), D(3, 1, 1)),
                                 Timed("loin@test", "Loin", D(14, 7, 3500), 10 * 60, 11 * 60),
                                 AllDay("fin@test", "Fin", D(30, 12, 9999), D(30, 12, 9999))};
  events[2].repeat = Rule(RepeatKind::Daily, std::nullopt, 2);
  const std::string text = MyEventsText(events, kStamp);
  EXPECT_NE(text.find("\r\nDTSTART;TZID=Europe/Paris:35000714T100000\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nDTSTART;VALUE=DATE:00010101\r\nDTEND;VALUE=DATE:00010104\r\n"), std::string::npos);
  const MyEventsRead read = ParseMyEvents(text);
  ASSERT_EQ(read.events.size(), 3u);
  for (std::size_t i = 0; i < events.size(); ++i) {
    events[i].stamp = kStamp;
    EXPECT_EQ(read.events[i], events[i]) << i;
  }
  EXPECT_EQ(ShownOccurrences(events, 3500, "Europe/Paris"), std::vector<std::string>{"14/7 10:00-11:00 Loin"});
  // The last day a file can write ends the day before the range does.
  MyEvent last = Timed("dernier@test", "Dernier", D(31, 12, 9999), 22 * 60, 1440);
  const MyEventsRead lastRead = ParseMyEvents(MyEventsText({last}, kStamp));
  ASSERT_EQ(lastRead.events.size(), 1u);
  EXPECT_EQ(lastRead.events[0].endMinute, std::optional<int>(1439));
  // A day iCalendar cannot write is not written.
  EXPECT_TRUE(ParseMyEvents(MyEventsText({AllDay("zero@test", "An zéro", D(1, 1, 0), D(1, 1, 0))}, kStamp))
                  .events.empty());
}

// The fixture is the program's own writing: read and written again, the
// same text (the zones' VTIMEZONE aside, which come from the machine's tz
// data and may be newer than the fixture's).
TEST(MyEvents, FixtureReadsBackToItself) {
  std::ifstream in(std::string(ORVALIS_AGENDA_FIXTURES) + "/mes-rendez-vous.ics", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(text.empty());
  const MyEventsRead read = ParseMyEvents(text);
  EXPECT_EQ(read.skipped, 0);
  EXPECT_EQ(read.events.size(), 15u);
  const auto withoutZones = [](std::string t) {
    for (std::size_t b; (b = t.find("BEGIN:VTIMEZONE\r\n")) != std::string::npos;) {
      const std::size_t e = t.find("END:VTIMEZONE\r\n", b);
      if (e == std::string::npos) break;
      t.erase(b, e + 15 - b);
    }
    return t;
  };
  const std::string again = MyEventsText(read.events, "20300101T000000Z");
  EXPECT_EQ(withoutZones(again), withoutZones(text));
  EXPECT_NE(again.find("BEGIN:VTIMEZONE\r\nTZID:America/Toronto\r\n"), std::string::npos);
}

// The agendas' reader and these records agree on what names an event and
// on its reminder, whoever wrote the file.
TEST(MyEvents, ReaderAndRecordsAgreeOnUidsAndReminders) {
  const auto alarm = [](const std::string& lines) { return "BEGIN:VALARM\r\n" + lines + "END:VALARM\r\n"; };
  struct Case {
    const char* what;
    std::string alarms;
    std::optional<int> reminder;
  };
  const Case cases[] = {
      {"none", "", std::nullopt},
      {"display, a quarter before", alarm("ACTION:DISPLAY\r\nTRIGGER:-PT15M\r\n"), 15},
      {"audio, a day before", alarm("ACTION:AUDIO\r\nTRIGGER:-P1D\r\n"), 1440},
      {"at the start", alarm("ACTION:DISPLAY\r\nTRIGGER;RELATED=START:PT0S\r\n"), 0},
      {"seconds: the minute before", alarm("ACTION:DISPLAY\r\nTRIGGER:-PT90S\r\n"), 2},
      {"after the start: none", alarm("ACTION:DISPLAY\r\nTRIGGER:PT10M\r\n"), std::nullopt},
      {"before the end: none", alarm("ACTION:DISPLAY\r\nTRIGGER;RELATED=END:-PT10M\r\n"), std::nullopt},
      {"at a date: none", alarm("ACTION:DISPLAY\r\nTRIGGER;VALUE=DATE-TIME:20270301T080000Z\r\n"), std::nullopt},
      {"an e-mail: none", alarm("ACTION:EMAIL\r\nTRIGGER:-PT10M\r\n"), std::nullopt},
      {"more than a year before: none", alarm("ACTION:DISPLAY\r\nTRIGGER:-P400D\r\n"), std::nullopt},
      {"the first that is one",
       alarm("ACTION:EMAIL\r\nTRIGGER:-PT5M\r\n") + alarm("ACTION:DISPLAY\r\nTRIGGER:-PT30M\r\n") +
           alarm("ACTION:DISPLAY\r\nTRIGGER:-PT10M\r\n"),
       30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART;TZID=Europe/Paris:20270301T090000\r\n"
                             "SUMMARY:Rendez-vous\r\n" + c.alarms + "END:VEVENT\r\nEND:VCALENDAR\r\n";
    const MyEventsRead read = ParseMyEvents(text);
    ASSERT_EQ(read.events.size(), 1u);
    EXPECT_EQ(read.events[0].reminderMinutesBefore, c.reminder);
    const auto agenda = AgendaOf(text);
    ASSERT_TRUE(agenda);
    const auto year = OccurrencesOfYear(*agenda, 2027, "Europe/Paris");
    ASSERT_EQ(year->size(), 1u);
    EXPECT_EQ(year->front().reminderMinutesBefore, c.reminder);
    // Written, it is the same reminder.
    EXPECT_EQ(ParseMyEvents(MyEventsText(read.events, kStamp)).events[0].reminderMinutesBefore, c.reminder);
  }

  // An event without UID, and events of one UID: the same names both ways.
  const std::string text =
      "BEGIN:VCALENDAR\r\n"
      "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270301\r\nSUMMARY:Sans uid\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:x\r\nDTSTART;VALUE=DATE:20270302\r\nSUMMARY:Premier\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:x\r\nDTSTART;VALUE=DATE:20270303\r\nSUMMARY:Second\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:x\r\nDTSTART;VALUE=DATE:20270304\r\nSUMMARY:Troisième\r\nEND:VEVENT\r\n"
      "END:VCALENDAR\r\n";
  std::vector<std::string> records, occurrences;
  for (const MyEvent& e : ParseMyEvents(text).events) records.push_back(e.uid + " " + e.title);
  const auto agenda = AgendaOf(text);
  ASSERT_TRUE(agenda);
  for (const AgendaOccurrence& o : *OccurrencesOfYear(*agenda, 2027, "Europe/Paris"))
    occurrences.push_back(o.uid + " " + o.title);
  EXPECT_EQ(records, occurrences);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].rfind("sans-uid-", 0), 0u);
  EXPECT_EQ(records[1], "x Premier");
  EXPECT_EQ(records[2], "x-2 Second");
  EXPECT_EQ(records[3], "x-3 Troisième");
  // Read again, the same uid for the event that had none.
  EXPECT_EQ(ParseMyEvents(text).events[0].uid, records[0].substr(0, records[0].find(' ')));
}

// A zone the tz rules name but libical has no VTIMEZONE for ("IST", the
// old name of India's time): its times written in universal time, the same
// instants read back.
TEST(MyEvents, ZoneLibicalLacksIsWrittenInUniversalTime) {
  ASSERT_TRUE(IsKnownZone("IST"));
  MyEvent yoga = Timed("yoga@test", "Yoga", D(4, 3, 2027), 10 * 60, 11 * 60, "IST");
  yoga.repeat = Rule(RepeatKind::Weekly, D(25, 3, 2027));
  yoga.exceptions = {D(11, 3, 2027)};
  const std::string text = MyEventsText({yoga}, kStamp);
  EXPECT_NE(text.find("\r\nDTSTART:20270304T043000Z\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\nEXDATE:20270311T043000Z\r\n"), std::string::npos);
  EXPECT_EQ(text.find("BEGIN:VTIMEZONE"), std::string::npos);
  EXPECT_EQ(ShownOccurrences({yoga}, 2027, "Asia/Kolkata"),
            (std::vector<std::string>{"4/3 10:00-11:00 Yoga", "18/3 10:00-11:00 Yoga", "25/3 10:00-11:00 Yoga"}));
  const MyEventsRead read = ParseMyEvents(text);
  ASSERT_EQ(read.events.size(), 1u);
  EXPECT_EQ(read.events[0].zone, "UTC");
  EXPECT_EQ(read.events[0].startMinute, std::optional<int>(4 * 60 + 30));
  EXPECT_EQ(read.events[0].repeat, Rule(RepeatKind::Weekly, D(25, 3, 2027)));
  EXPECT_EQ(read.events[0].exceptions, std::vector<CivilDate>{D(11, 3, 2027)});
}

// Another program's files copied into "Mes rendez-vous" and written: every
// occurrence the agendas' reader gave the file, it gives the written one,
// with the same uid, day by the rule and reminder, on any clock.
TEST(MyEvents, ImportedFilesShowTheSameOccurrencesOnceWritten) {
  for (const char* name : {"autre-fuseau.ics", "cours-hebdo.ics", "famille.ics", "vacances-scolaires.ics"}) {
    SCOPED_TRACE(name);
    std::ifstream in(std::string(ORVALIS_AGENDA_FIXTURES) + "/" + name, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const MyEventsImport imported = WithEventsImported({}, text);
    ASSERT_TRUE(imported.calendar);
    EXPECT_GT(imported.added, 0);
    const auto before = AgendaOf(text);
    const auto after = AgendaOf(MyEventsText(imported.events, kStamp));
    ASSERT_TRUE(before && after);
    EXPECT_EQ(after->SkippedComponents(), 0);
    for (int year = 2025; year <= 2028; ++year)
      for (const char* zone : {"Europe/Paris", "America/Toronto"})
        EXPECT_EQ(*OccurrencesOfYear(*after, year, zone), *OccurrencesOfYear(*before, year, zone)) << year << " " << zone;
  }
}

// A changed occurrence on another clock than its event's: the day it
// replaces is the one of its event's clock, for the records and for the
// reader alike, written and read back the same.
TEST(MyEvents, ChangedOccurrenceOnAnotherClock) {
  const std::string text =
      "BEGIN:VCALENDAR\r\n"
      "BEGIN:VEVENT\r\nUID:u\r\nDTSTART:20270301T230000Z\r\nRRULE:FREQ=DAILY;COUNT=5\r\nSUMMARY:Veille\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:u\r\nDTSTART;TZID=Europe/Paris:20270303T100000\r\n"
      "RECURRENCE-ID;TZID=Europe/Paris:20270303T000000\r\nSUMMARY:Veille (déplacée)\r\nEND:VEVENT\r\n"
      "END:VCALENDAR\r\n";
  const MyEventsRead read = ParseMyEvents(text);
  ASSERT_EQ(read.events.size(), 2u);
  // Midnight in Paris is 23:00 the day before in universal time.
  EXPECT_EQ(read.events[1].replaces, std::optional<CivilDate>(D(2, 3, 2027)));
  const auto agenda = AgendaOf(text);
  ASSERT_TRUE(agenda);
  std::vector<std::string> moved;
  for (const AgendaOccurrence& o : *OccurrencesOfYear(*agenda, 2027, "Europe/Paris"))
    if (o.title == "Veille (déplacée)") moved.push_back(std::to_string(o.ruleDay->day) + "/" + std::to_string(o.ruleDay->month));
  EXPECT_EQ(moved, std::vector<std::string>{"2/3"});
  const std::string written = MyEventsText(read.events, kStamp);
  EXPECT_NE(written.find("\r\nRECURRENCE-ID:20270302T230000Z\r\n"), std::string::npos);
  std::vector<MyEvent> stamped = read.events;
  for (MyEvent& e : stamped) e.stamp = kStamp;
  EXPECT_TRUE(ParseMyEvents(written).events == stamped);
  // Four of the five days, and the moved one.
  EXPECT_EQ(ShownOccurrences(read.events, 2027, "Europe/Paris").size(), 5u);
}

}  // namespace
}  // namespace orv
