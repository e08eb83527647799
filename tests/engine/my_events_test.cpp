// "Mes rendez-vous": the user's events written as an iCalendar file, read
// back by the same records and by the agendas' reader, and edited.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "agendas/agenda.h"
#include "agendas/my_events.h"
#include "core/day_number.h"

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
    if (!line.empty()) EXPECT_NE(static_cast<unsigned char>(line[line[0] == ' ' ? 1 : 0]) & 0xC0, 0x80) << line;
    pos = end + 2;
  }
}

}  // namespace
}  // namespace orv
