// The agendas: iCalendar files as calendar programs write them, read and
// expanded year by year in a named zone, and their events in the year list,
// the search, the reminders and the export.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "agendas/agenda.h"
#include "core/civil_date.h"
#include "export/ical_export.h"
#include "feasts/feast_text.h"
#include "feasts/reminders.h"
#include "feasts/year_feasts.h"
#include "mainwindow/month_grid.h"
#include "mainwindow/search_model.h"
#include "mainwindow/year_view.h"

namespace orv {
namespace {

const std::string kFixtures = ORVALIS_AGENDA_FIXTURES;

std::string DayText(DayNumber d) {
  const YearMonthDay g = GregorianFromDay(d);
  return std::to_string(g.day) + "/" + std::to_string(g.month) + "/" + std::to_string(g.year);
}

std::string Hm(int minute) {
  char s[8];
  std::snprintf(s, sizeof s, "%02d:%02d", minute / 60, minute % 60);
  return s;
}

// "12/11/2026 18:00-19:00 Cours de piano (déplacé)", "17/10/2026..1/11/2026 Vacances de la Toussaint"
std::string Describe(const AgendaOccurrence& o) {
  std::string s = DayText(o.firstDay);
  if (o.lastDay != o.firstDay) s += ".." + DayText(o.lastDay);
  if (o.startMinute) s += " " + Hm(*o.startMinute) + "-" + Hm(o.endMinute.value_or(-1));
  return s + " " + o.title;
}

std::vector<std::string> Describe(const Agenda& a, int year, std::string_view zone) {
  std::vector<std::string> out;
  for (const AgendaOccurrence& o : *OccurrencesOfYear(a, year, zone)) out.push_back(Describe(o));
  return out;
}

std::shared_ptr<const Agenda> Fixture(const std::string& name) {
  const AgendaRead r = ReadAgendaFile(kFixtures + "/" + name);
  EXPECT_TRUE(r.agenda) << name << ": " << r.reason;
  return r.agenda;
}

std::shared_ptr<const Agenda> FromText(const std::string& body, const std::string& name = "essai.ics") {
  const AgendaRead r = ReadAgendaText("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + body + "END:VCALENDAR\r\n", name);
  EXPECT_TRUE(r.agenda) << r.reason;
  return r.agenda;
}

std::string Event(const std::string& lines) { return "BEGIN:VEVENT\r\nUID:x\r\n" + lines + "END:VEVENT\r\n"; }

// Each fixture, one year, one zone: every occurrence, in order.
TEST(AgendaFixtures, OccurrencesOfEachShape) {
  struct Row {
    const char* file;
    const char* name;
    int year;
    const char* zone;
    std::vector<std::string> expected;
  } rows[] = {
      // One all-day event per holiday period, DTEND the day after the last.
      {"vacances-scolaires.ics", "Vacances scolaires - Zone C", 2026, "Europe/Paris",
       {"17/10/2026..1/11/2026 Vacances de la Toussaint", "19/12/2026..3/1/2027 Vacances de Noël"}},
      {"vacances-scolaires.ics", "Vacances scolaires - Zone C", 2027, "Europe/Paris",
       {"19/12/2026..3/1/2027 Vacances de Noël", "20/2/2027..7/3/2027 Vacances d'Hiver",
        "17/4/2027..2/5/2027 Vacances de Printemps", "6/5/2027..9/5/2027 Pont de l'Ascension",
        "3/7/2027 Début des Vacances d'Été"}},
      // All-day dates are the same days on every clock.
      {"vacances-scolaires.ics", "Vacances scolaires - Zone C", 2027, "Pacific/Auckland",
       {"19/12/2026..3/1/2027 Vacances de Noël", "20/2/2027..7/3/2027 Vacances d'Hiver",
        "17/4/2027..2/5/2027 Vacances de Printemps", "6/5/2027..9/5/2027 Pont de l'Ascension",
        "3/7/2027 Début des Vacances d'Été"}},
      // Zones: America/Toronto by the tz rules, "Eastern Standard Time" by
      // the file's VTIMEZONE alone (the United States' summer time starts two
      // weeks before France's), UTC, a floating time, three days.
      {"autre-fuseau.ics", "Réunions à distance", 2027, "Europe/Paris",
       {"10/3/2027 15:00-16:00 Point avec Toronto", "17/3/2027 14:00-15:00 Point avec Toronto (heure d'été là-bas)",
        "1/4/2027 10:00-11:00 Lancement", "2/4/2027 09:00-09:30 Appel du matin",
        "19/5/2027..21/5/2027 14:00-12:00 Congrès à Lyon"}},
      {"autre-fuseau.ics", "Réunions à distance", 2027, "America/Toronto",
       {"10/3/2027 09:00-10:00 Point avec Toronto", "17/3/2027 09:00-10:00 Point avec Toronto (heure d'été là-bas)",
        "1/4/2027 04:00-05:00 Lancement", "2/4/2027 09:00-09:30 Appel du matin",
        "19/5/2027..21/5/2027 08:00-06:00 Congrès à Lyon"}},
      {"autre-fuseau.ics", "Réunions à distance", 2027, "Asia/Tokyo",
       {"10/3/2027 23:00-24:00 Point avec Toronto", "17/3/2027 22:00-23:00 Point avec Toronto (heure d'été là-bas)",
        "1/4/2027 17:00-18:00 Lancement", "2/4/2027 09:00-09:30 Appel du matin",
        "19/5/2027..21/5/2027 21:00-19:00 Congrès à Lyon"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.file) + " " + std::to_string(r.year) + " " + r.zone);
    const auto a = Fixture(r.file);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Name(), r.name);
    EXPECT_EQ(a->SkippedComponents(), 0);
    EXPECT_EQ(Describe(*a, r.year, r.zone), r.expected);
  }
}

TEST(AgendaFixtures, WeeklyLessonWithItsExceptions) {
  const auto a = Fixture("cours-hebdo.ics");
  ASSERT_TRUE(a);
  const std::vector<std::string> autumn = Describe(*a, 2026, "Europe/Paris");
  // Every Wednesday from 2 September at 17:30, but the days off (21 and 28
  // October, 23 December), and 11 November moved to the 12th at 18:00.
  const std::vector<std::string> expected = {
      "2/9/2026 17:30-18:30 Cours de piano",   "9/9/2026 17:30-18:30 Cours de piano",
      "16/9/2026 17:30-18:30 Cours de piano",  "23/9/2026 17:30-18:30 Cours de piano",
      "30/9/2026 17:30-18:30 Cours de piano",  "7/10/2026 17:30-18:30 Cours de piano",
      "14/10/2026 17:30-18:30 Cours de piano", "4/11/2026 17:30-18:30 Cours de piano",
      "12/11/2026 18:00-19:00 Cours de piano (déplacé)", "18/11/2026 17:30-18:30 Cours de piano",
      "25/11/2026 17:30-18:30 Cours de piano", "2/12/2026 17:30-18:30 Cours de piano",
      "9/12/2026 17:30-18:30 Cours de piano",  "16/12/2026 17:30-18:30 Cours de piano",
      "30/12/2026 17:30-18:30 Cours de piano"};
  EXPECT_EQ(autumn, expected);
  const std::vector<std::string> spring = Describe(*a, 2027, "Europe/Paris");
  // 6 January is called off; the rule ends with 30 June (UNTIL 21:59:59 UTC
  // is 23:59:59 in Paris) and 26 June is added (RDATE).
  ASSERT_FALSE(spring.empty());
  EXPECT_EQ(spring.front(), "13/1/2027 17:30-18:30 Cours de piano");
  EXPECT_EQ(spring.back(), "30/6/2027 17:30-18:30 Cours de piano");
  EXPECT_NE(std::find(spring.begin(), spring.end(), "26/6/2027 10:00-11:00 Cours de piano"), spring.end());
  EXPECT_EQ(spring.size(), 26u);  // 25 Wednesdays from 13 January to 30 June, and 26 June
  // The note keeps its line break, the location its comma.
  const AgendaOccurrence& first = OccurrencesOfYear(*a, 2026, "Europe/Paris")->front();
  EXPECT_EQ(first.note, "Apporter le cahier.\nSalle au 2e étage.");
  EXPECT_EQ(first.location, "Salle 4, 12 rue des Lilas");
}

TEST(AgendaFixtures, DesktopCalendarRulesAcrossTheChangeToSummerTime) {
  const auto a = Fixture("famille.ics");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Name(), "Famille");
  const std::vector<std::string> y = Describe(*a, 2027, "Europe/Paris");
  const std::vector<std::string> expected = {
      "2/1/2027 08:00-13:00 Marché bio",         "15/1/2027 18:30-20:00 Réunion de copropriété",
      "6/2/2027 08:00-13:00 Marché bio",         "15/2/2027 18:30-20:00 Réunion de copropriété",
      "6/3/2027 08:00-13:00 Marché bio",         "15/3/2027 18:30-20:00 Réunion de copropriété",
      "15/3/2027 19:00-20:00 Yoga",              "18/3/2027 19:00-20:00 Yoga",
      "22/3/2027 19:00-20:00 Yoga",              "25/3/2027 19:00-20:00 Yoga",
      // Summer time from 28 March: still 19:00 on the clocks of Paris.
      "29/3/2027 19:00-20:00 Yoga",              "1/4/2027 19:00-20:00 Yoga",
      "3/4/2027 08:00-13:00 Marché bio",         "5/4/2027 19:00-20:00 Yoga",
      "8/4/2027 19:00-20:00 Yoga",               "15/4/2027 18:30-20:00 Réunion de copropriété",
      "15/5/2027 18:30-20:00 Réunion de copropriété", "12/6/2027 Anniversaire de Léa",
      "15/6/2027 18:30-20:00 Réunion de copropriété", "12/7/2027 09:00-12:00 Stage de voile",
      "13/7/2027 09:00-12:00 Stage de voile",    "14/7/2027 09:00-12:00 Stage de voile",
      "15/7/2027 09:00-12:00 Stage de voile",    "16/7/2027 09:00-12:00 Stage de voile"};
  EXPECT_EQ(y, expected);
  // Seen from UTC the same class moves by an hour at the change.
  const std::vector<std::string> utc = Describe(*a, 2027, "UTC");
  EXPECT_NE(std::find(utc.begin(), utc.end(), "25/3/2027 18:00-19:00 Yoga"), utc.end());
  EXPECT_NE(std::find(utc.begin(), utc.end(), "29/3/2027 17:00-18:00 Yoga"), utc.end());
  // A yearly birthday from 2015 is there every year, far ahead too.
  EXPECT_EQ(Describe(*a, 2300, "Europe/Paris"), std::vector<std::string>{"12/6/2300 Anniversaire de Léa"});
}

// All-day events: DTEND is the day after the last; without it (or with a
// DTEND that is no later), one day.
TEST(AgendaReading, AllDayEnds) {
  struct Row {
    const char* lines;
    const char* expected;
  } rows[] = {
      {"DTSTART;VALUE=DATE:20270714\r\nDTEND;VALUE=DATE:20270715\r\n", "14/7/2027 a"},
      {"DTSTART;VALUE=DATE:20270714\r\nDTEND;VALUE=DATE:20270717\r\n", "14/7/2027..16/7/2027 a"},
      {"DTSTART;VALUE=DATE:20270714\r\n", "14/7/2027 a"},
      {"DTSTART;VALUE=DATE:20270714\r\nDTEND;VALUE=DATE:20270714\r\n", "14/7/2027 a"},
      {"DTSTART;VALUE=DATE:20270714\r\nDTEND;VALUE=DATE:20270701\r\n", "14/7/2027 a"},
      {"DTSTART;VALUE=DATE:20270714\r\nDURATION:P3D\r\n", "14/7/2027..16/7/2027 a"},
      {"DTSTART;VALUE=DATE:20271230\r\nDTEND;VALUE=DATE:20280103\r\n", "30/12/2027..2/1/2028 a"},
      // Timed: ending at midnight leaves the next day free.
      {"DTSTART:20270714T220000\r\nDTEND:20270715T000000\r\n", "14/7/2027 22:00-24:00 a"},
      {"DTSTART:20270714T220000\r\nDTEND:20270715T010000\r\n", "14/7/2027..15/7/2027 22:00-01:00 a"},
      {"DTSTART:20270714T100000\r\n", "14/7/2027 10:00-10:00 a"},
      {"DTSTART:20270714T100000\r\nDURATION:PT1H30M\r\n", "14/7/2027 10:00-11:30 a"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.lines);
    const auto a = FromText(Event(std::string("SUMMARY:a\r\n") + r.lines));
    ASSERT_TRUE(a);
    const std::vector<std::string> got = Describe(*a, 2027, "Europe/Paris");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], r.expected);
  }
  // The days past the year belong to the next one too.
  const auto a = FromText(Event("SUMMARY:a\r\nDTSTART;VALUE=DATE:20271230\r\nDTEND;VALUE=DATE:20280103\r\n"));
  EXPECT_EQ(Describe(*a, 2028, "Europe/Paris"), std::vector<std::string>{"30/12/2027..2/1/2028 a"});
}

// The same calendar, whatever its line ends, folds and encoding.
TEST(AgendaReading, LinesAsWritten) {
  const std::string lf =
      "BEGIN:VCALENDAR\nX-WR-CALNAME:Club\nBEGIN:VEVENT\nUID:1\nSUMMARY:Match\nDTSTART:20270612T150000\nEND:VEVENT\nEND:VCALENDAR\n";
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  struct Row {
    const char* what;
    std::string text;
    std::string name, title;
  } rows[] = {
      {"LF", lf, "Club", "Match"},
      {"CRLF", crlf, "Club", "Match"},
      {"byte-order mark", "\xEF\xBB\xBF" + crlf, "Club", "Match"},
      {"folded lines",
       "BEGIN:VCALENDAR\r\nX-WR-CALNAME:Cl\r\n ub\r\nBEGIN:VEV\r\n ENT\r\nUID:1\r\nSUMMARY:Ma\r\n\ttch de\r\n  rugby\r\n"
       "DTSTART:20270612T15\r\n 0000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
       "Club", "Match de rugby"},
      {"lower case keywords", "begin:vcalendar\nbegin:vevent\nuid:1\nsummary:Match\ndtstart:20270612T150000\nend:vevent\nend:vcalendar\n",
       "essai", "Match"},
      {"UTF-8", "BEGIN:VCALENDAR\nX-WR-CALNAME:Été\nBEGIN:VEVENT\nUID:1\nSUMMARY:Fête\nDTSTART:20270612T150000\nEND:VEVENT\nEND:VCALENDAR\n",
       "Été", "Fête"},
      // Latin-1 bytes among UTF-8: repaired, never dropped unseen.
      {"invalid UTF-8", "BEGIN:VCALENDAR\nX-WR-CALNAME:\xC9t\xE9\nBEGIN:VEVENT\nUID:1\nSUMMARY:F\xEAte \xC3\xA0 Caf\xE9\nDTSTART:20270612T150000\nEND:VEVENT\nEND:VCALENDAR\n",
       "Été", "Fête à Café"},
      {"escapes", "BEGIN:VCALENDAR\nX-WR-CALNAME:A\\, B\nBEGIN:VEVENT\nUID:1\nSUMMARY:Un\\; deux\\, trois\nDTSTART:20270612T150000\nEND:VEVENT\nEND:VCALENDAR\n",
       "A, B", "Un; deux, trois"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const AgendaRead read = ReadAgendaText(r.text, "/home/lou/essai.ics");
    ASSERT_TRUE(read.agenda) << read.reason;
    EXPECT_EQ(read.agenda->Name(), r.name);
    EXPECT_EQ(read.agenda->SkippedComponents(), 0);
    const auto& occ = *OccurrencesOfYear(*read.agenda, 2027, "Europe/Paris");
    ASSERT_EQ(occ.size(), 1u);
    EXPECT_EQ(occ[0].title, r.title);
    EXPECT_EQ(occ[0].firstDay, DayFromGregorian(2027, 6, 12));
    EXPECT_EQ(occ[0].startMinute, 15 * 60);
  }
}

// A component that cannot be read is skipped and counted; the others stay.
TEST(AgendaReading, BrokenComponentsAreSkippedAndCounted) {
  const std::string good = Event("SUMMARY:Bon\r\nDTSTART;VALUE=DATE:20270301\r\n");
  struct Row {
    const char* what;
    std::string body;
    int skipped, read;
  } rows[] = {
      {"no start", Event("SUMMARY:Sans début\r\n") + good, 1, 1},
      {"start that is no date", Event("DTSTART:demain\r\n") + good, 1, 1},
      {"year 0", Event("DTSTART;VALUE=DATE:00000301\r\n") + good, 1, 1},
      {"year 99999", Event("DTSTART;VALUE=DATE:999990301\r\n") + good, 1, 1},
      {"31 February", Event("DTSTART;VALUE=DATE:20270231\r\n") + good, 1, 1},
      {"rule that does not parse", Event("DTSTART;VALUE=DATE:20270301\r\nRRULE:FREQ=SOMETIMES\r\n") + good, 1, 1},
      {"a rule by the second", Event("DTSTART:20270301T100000\r\nRRULE:FREQ=SECONDLY\r\n") + good, 1, 1},
      {"missing END before the next event", "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20270302\r\n" + good, 1, 1},
      {"missing END at the end of the file", good + "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20270302\r\n", 1, 1},
      {"an alarm that never ends", "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20270302\r\nBEGIN:VALARM\r\nEND:VEVENT\r\n" + good, 1, 1},
      {"a task that never ends", "BEGIN:VTODO\r\nUID:t\r\n" + good, 1, 1},
      {"nested calendars", "BEGIN:VCALENDAR\r\n" + good + "END:VCALENDAR\r\n" + good, 0, 2},
      {"an END that closes nothing", "END:VTODO\r\n" + good, 0, 1},
      {"END with parameters and blanks", "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20270302\r\nend;x=1:vevent \r\n" + good, 0, 2},
      {"a CR inside a line", Event("SUMMARY:a\rEND:VEVENT\r\nDTSTART;VALUE=DATE:20270302\r\n") + good, 0, 2},
      {"a NUL inside a line", Event(std::string("SUMMARY:a") + '\0' + "b\r\nDTSTART;VALUE=DATE:20270302\r\n") + good, 0, 2},
      {"BEGIN naming nothing", "BEGIN:\r\nEND:\r\n" + good, 0, 1},
      {"END glued to a BEGIN", "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20270302\r\nEND:VEVENTBEGIN:VCALENDAR\r\n" + good, 1, 1},
      // An event of centuries that recurs daily fills each day once, not
      // once per occurrence that covers it.
      {"overlapping occurrences",
       Event("DTSTART;VALUE=DATE:20200101\r\nDTEND;VALUE=DATE:28200101\r\nRRULE:FREQ=DAILY\r\n") + good, 0, 6},
      {"other components", "BEGIN:VTODO\r\nUID:t\r\nDTSTART:20270301T100000\r\nEND:VTODO\r\n" + good, 0, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const auto a = FromText(r.body);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->SkippedComponents(), r.skipped);
    EXPECT_EQ(OccurrencesOfYear(*a, 2027, "Europe/Paris")->size(), static_cast<std::size_t>(r.read));
  }
}

// Rules that would run away are followed only as far as the year asks.
TEST(AgendaReading, HostileRulesStayBounded) {
  struct Row {
    const char* what;
    const char* lines;
    int year;
    std::size_t atMost, atLeast;
  } rows[] = {
      {"two billion days", "DTSTART;VALUE=DATE:20200101\r\nRRULE:FREQ=DAILY;COUNT=2000000000\r\n", 2027, 365, 365},
      {"UNTIL before DTSTART", "DTSTART;VALUE=DATE:20270101\r\nRRULE:FREQ=DAILY;UNTIL=20200101\r\n", 2027, 1, 0},
      {"daily since the year 1", "DTSTART;VALUE=DATE:00010101\r\nRRULE:FREQ=DAILY\r\n", 2027, 365, 365},
      {"daily since the year 1, counted", "DTSTART;VALUE=DATE:00010101\r\nRRULE:FREQ=DAILY;COUNT=2000000000\r\n", 2027, 365, 365},
      {"daily since 1950, 30000 counted", "DTSTART;VALUE=DATE:19500101\r\nRRULE:FREQ=DAILY;COUNT=30000\r\n", 2027, 365, 365},
      {"daily since 1950, 20000 counted", "DTSTART;VALUE=DATE:19500101\r\nRRULE:FREQ=DAILY;COUNT=20000\r\n", 2027, 0, 0},
      {"hourly", "DTSTART:20270101T000000\r\nRRULE:FREQ=HOURLY\r\n", 2027, 2000, 1},
      // Never: the start alone is the event.
      {"a day no month has", "DTSTART;VALUE=DATE:20270101\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=31;BYMONTH=2,4\r\n", 2027, 1, 1},
      {"a day some months have", "DTSTART;VALUE=DATE:20270101\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=31;BYMONTH=2,5\r\n", 2027, 1, 1},
      {"29 February", "DTSTART;VALUE=DATE:20240229\r\nRRULE:FREQ=YEARLY;BYMONTHDAY=29;BYMONTH=2\r\n", 2028, 1, 1},
      {"until the year 99999", "DTSTART;VALUE=DATE:20270101\r\nRRULE:FREQ=YEARLY;UNTIL=999991231\r\n", 2027, 1, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const AgendaRead read =
        ReadAgendaText("BEGIN:VCALENDAR\r\n" + Event(std::string("SUMMARY:x\r\n") + r.lines) + "END:VCALENDAR\r\n", "x");
    ASSERT_TRUE(read.agenda);
    if (read.agenda->SkippedComponents() != 0) continue;  // refused as a whole: bounded too
    const std::size_t n = OccurrencesOfYear(*read.agenda, r.year, "Europe/Paris")->size();
    EXPECT_LE(n, r.atMost);
    EXPECT_GE(n, r.atLeast);
  }
  // Years no event can have.
  const auto a = FromText(Event("SUMMARY:x\r\nDTSTART;VALUE=DATE:20270101\r\nRRULE:FREQ=DAILY\r\n"));
  for (int year : {0, -5, 10000, 99999}) EXPECT_TRUE(OccurrencesOfYear(*a, year, "Europe/Paris")->empty()) << year;
}

// A rule followed from far back lands on the days its interval counts from
// its start, not from the year asked.
TEST(AgendaReading, IntervalsKeepTheirPhaseFarFromTheStart) {
  const auto a = FromText(Event("SUMMARY:x\r\nDTSTART;VALUE=DATE:20010102\r\nRRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=TU\r\n") +
                          Event("SUMMARY:y\r\nDTSTART;VALUE=DATE:20010115\r\nRRULE:FREQ=MONTHLY;INTERVAL=5\r\n") +
                          Event("SUMMARY:z\r\nDTSTART;VALUE=DATE:20010131\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=-1;INTERVAL=3\r\n"));
  ASSERT_TRUE(a);
  const DayNumber start = DayFromGregorian(2001, 1, 2);
  std::vector<std::string> months;
  std::size_t fortnights = 0;
  for (const AgendaOccurrence& o : *OccurrencesOfYear(*a, 2027, "Europe/Paris")) {
    if (o.title == "x") {
      EXPECT_EQ((o.firstDay - start) % 14, 0) << DayText(o.firstDay);
      ++fortnights;
    } else {
      months.push_back(o.title + " " + DayText(o.firstDay));
    }
  }
  // 2027's Tuesdays two weeks apart from 2 January 2001: 5 January 2027 is
  // 9499 days later, 678 fortnights and 7 days; so 12 January onwards.
  EXPECT_EQ(fortnights, 26u);
  // Every five months from January 2001: 300 months later is January 2026,
  // so April and September 2027. Every three months' last day from January
  // 2001: January, April, July, October.
  EXPECT_EQ(months, (std::vector<std::string>{"z 31/1/2027", "y 15/4/2027", "z 30/4/2027", "z 31/7/2027",
                                              "y 15/9/2027", "z 31/10/2027"}));
}

// Exceptions written otherwise than the start: a date for a timed event,
// UTC for a zone's clock, an extra date without its time.
TEST(AgendaReading, ExceptionsInAnotherForm) {
  const auto a = FromText(Event("SUMMARY:x\r\nDTSTART;TZID=Europe/Paris:20270301T100000\r\nRRULE:FREQ=DAILY;COUNT=6\r\n"
                                "EXDATE;VALUE=DATE:20270302\r\nEXDATE:20270303T090000Z\r\nEXDATE:20270304T100000Z\r\n"
                                "RDATE;VALUE=DATE:20270310\r\n") +
                          "BEGIN:VEVENT\r\nUID:x\r\nSUMMARY:y\r\nRECURRENCE-ID;VALUE=DATE:20270305\r\n"
                          "DTSTART;TZID=Europe/Paris:20270305T120000\r\nEND:VEVENT\r\n");
  ASSERT_TRUE(a);
  // 3 March 09:00 UTC is 10:00 in Paris: off; 4 March 10:00 UTC is 11:00: no start of the rule.
  EXPECT_EQ(Describe(*a, 2027, "Europe/Paris"),
            (std::vector<std::string>{"1/3/2027 10:00-10:00 x", "4/3/2027 10:00-10:00 x", "5/3/2027 12:00-12:00 y",
                                      "6/3/2027 10:00-10:00 x", "10/3/2027 10:00-10:00 x"}));
}

// A rule with COUNT ends where its count does, year after year; the rules
// that would take more steps than allowed to find their end show their
// start alone.
TEST(AgendaReading, CountedRulesAcrossYears) {
  const auto a = FromText(Event("SUMMARY:x\r\nDTSTART;VALUE=DATE:20250107\r\nRRULE:FREQ=WEEKLY;COUNT=100\r\n"));
  ASSERT_TRUE(a);
  // 52 Tuesdays from 7 January 2025, then 48 to 1 December 2026; the later
  // years first, so that the end is found before the first year is asked.
  EXPECT_EQ(OccurrencesOfYear(*a, 2027, "Europe/Paris")->size(), 0u);
  const auto y2026 = OccurrencesOfYear(*a, 2026, "Europe/Paris");
  ASSERT_EQ(y2026->size(), 48u);
  EXPECT_EQ(DayText(y2026->back().firstDay), "1/12/2026");
  EXPECT_EQ(OccurrencesOfYear(*a, 2025, "Europe/Paris")->size(), 52u);

  std::string many;
  for (int i = 0; i < 11; ++i)
    many += Event("SUMMARY:r" + std::to_string(i) + "\r\nDTSTART;VALUE=DATE:19900101\r\nRRULE:FREQ=DAILY;COUNT=20000\r\n");
  const auto b = FromText(many);
  ASSERT_TRUE(b);
  EXPECT_EQ(OccurrencesOfYear(*b, 1990, "Europe/Paris")->size(), 10u * 365u + 1u);
  EXPECT_EQ(OccurrencesOfYear(*b, 2040, "Europe/Paris")->size(), 10u * 366u);  // ends 4 October 2044
}

TEST(AgendaReading, EachYearIsExpandedOnce) {
  const auto a = Fixture("famille.ics");
  ASSERT_TRUE(a);
  const auto first = OccurrencesOfYear(*a, 2027, "Europe/Paris");
  EXPECT_EQ(OccurrencesOfYear(*a, 2028, "Europe/Paris"), OccurrencesOfYear(*a, 2028, "Europe/Paris"));
  EXPECT_EQ(OccurrencesOfYear(*a, 2027, "Europe/Paris"), first);
  EXPECT_NE(OccurrencesOfYear(*a, 2027, "UTC"), first);
}

// What tells the user why a file is listed but shown nowhere.
TEST(AgendaReading, FilesThatCannotBeRead) {
  const std::string dir = ::testing::TempDir() + "agenda-" + std::to_string(getpid());
  mkdir(dir.c_str(), 0700);
  const std::string text = dir + "/notes.ics", fifo = dir + "/tube.ics", empty = dir + "/vide.ics";
  std::ofstream(text) << "Ceci n'est pas un calendrier.\n";
  std::ofstream(empty) << "";
  mkfifo(fifo.c_str(), 0600);
  struct Row {
    std::string path;
    FileReadStatus status;
    const char* reason;
  } rows[] = {
      {dir + "/absent.ics", FileReadStatus::Missing, "fichier introuvable"},
      {dir, FileReadStatus::NotRegular, "ce n'est pas un fichier ordinaire"},
      {fifo, FileReadStatus::NotRegular, "ce n'est pas un fichier ordinaire"},
      {text, FileReadStatus::Read, "ce n'est pas un fichier iCalendar"},
      {empty, FileReadStatus::Read, "ce n'est pas un fichier iCalendar"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.path);
    const AgendaRead read = ReadAgendaFile(r.path);
    EXPECT_FALSE(read.agenda);
    EXPECT_EQ(read.status, r.status);
    EXPECT_EQ(read.reason, r.reason);
  }
  if (geteuid() != 0) {  // root reads every file
    const std::string locked = dir + "/ferme.ics";
    std::ofstream(locked) << "BEGIN:VCALENDAR\nEND:VCALENDAR\n";
    chmod(locked.c_str(), 0);
    const AgendaRead read = ReadAgendaFile(locked);
    EXPECT_FALSE(read.agenda);
    EXPECT_EQ(read.status, FileReadStatus::Unreadable);
    EXPECT_EQ(read.reason, "fichier illisible (droits d'accès ?)");
    std::remove(locked.c_str());
  }
  // The name without a calendar name: the file's, its ".ics" off.
  const AgendaRead plain = ReadAgendaText("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", "/tmp/Club de voile.ICS");
  ASSERT_TRUE(plain.agenda);
  EXPECT_EQ(plain.agenda->Name(), "Club de voile");
  EXPECT_EQ(plain.agenda->EventCount(), 0u);
  for (const std::string& p : {text, fifo, empty}) std::remove(p.c_str());
  rmdir(dir.c_str());
}

YearFeastInput InputWith(std::vector<ListedAgenda> agendas) {
  YearFeastInput in;
  in.year = 2027;
  in.families = FeastFamilies{};
  in.families.juif = in.families.islam = in.families.ortho = in.families.catho = false;
  in.agendas = std::move(agendas);
  in.agendaZone = "Europe/Paris";
  return in;
}

// The agendas' events in the year list: a family each, sorted and grouped
// with the feasts, on every day they cover.
TEST(AgendaInYearList, FamiliesEntriesAndGroups) {
  const auto family = Fixture("famille.ics");
  const auto holidays = Fixture("vacances-scolaires.ics");
  ASSERT_TRUE(family && holidays);
  const YearFeasts y = BuildYearFeasts(InputWith({{family, 0, true}, {holidays, 3, true}}));
  std::vector<std::string> july14, may8;
  for (const FeastRecord& r : y.entries) {
    if (r.shown == MonthDay{7, 14}) july14.push_back(EntryText(r));
    if (r.shown == MonthDay{5, 8}) may8.push_back(EntryText(r));
    if (r.family == FeastFamily::Agenda) {
      EXPECT_TRUE(r.agenda == 0 || r.agenda == 3) << r.label;
      EXPECT_EQ(r.agenda == 0, r.label.find("(Agenda : Famille)") != std::string::npos) << r.label;
    } else {
      EXPECT_EQ(r.agenda, -1);
      EXPECT_FALSE(r.startMinute);
    }
  }
  EXPECT_EQ(july14, (std::vector<std::string>{" 07 14   =  09:00 Stage de voile (Agenda : Famille) ",
                                              " 07 14   =  Fête nationale "}));
  EXPECT_EQ(may8, (std::vector<std::string>{" 05 08   =  Armistice 1945  ",
                                            " 05 08   =  Pont de l'Ascension (Agenda : Vacances scolaires - Zone C) "}));
  for (const FeastRecord& r : y.entries)
    if (r.label.find("Stage de voile") != std::string::npos) EXPECT_EQ(r.startMinute, 9 * 60);
  // Every day of a period: the winter holidays are 16 days.
  int winter = 0;
  for (const FeastRecord& r : y.entries) winter += r.label.find("Vacances d'Hiver") != std::string::npos;
  EXPECT_EQ(winter, 16);
  bool grouped = false;
  for (const std::string& line : y.lines)
    grouped |= line == "Mercredi 14 Juillet =  09:00 Stage de voile (Agenda : Famille)  +   Fête nationale ";
  EXPECT_TRUE(grouped);
  // An unchecked agenda, or one that could not be read, lists nothing.
  for (const ListedAgenda& off : {ListedAgenda{family, 0, false}, ListedAgenda{nullptr, 1, true}}) {
    const YearFeasts none = BuildYearFeasts(InputWith({off}));
    for (const FeastRecord& r : none.entries) EXPECT_NE(r.family, FeastFamily::Agenda) << r.label;
  }
}

// The grid's tiles: each event with its agenda, for its colour; the feasts
// of a day with no event stay as they were.
TEST(AgendaInYearList, TilesCarryEachAgenda) {
  const auto family = Fixture("famille.ics");
  const auto holidays = Fixture("vacances-scolaires.ics");
  ASSERT_TRUE(family && holidays);
  YearFeastInput in = InputWith({{family, 1, true}, {holidays, 4, true}});
  const YearFeasts y = BuildYearFeasts(in);
  const MonthGrid july = ShowMonth(2027, 7, y.dayGroups, CivilDate{2027, 1, 1});
  const Tile& t14 = july.tiles[static_cast<std::size_t>(july.offset + 14)];
  EXPECT_EQ(t14.parts, (std::vector<GroupPart>{{"09:00 Stage de voile (Agenda : Famille)", 1}, {"Fête nationale", -1}}));
  const Tile& t3 = july.tiles[static_cast<std::size_t>(july.offset + 3)];
  EXPECT_EQ(t3.parts, (std::vector<GroupPart>{{"Début des Vacances d'Été (Agenda : Vacances scolaires - Zone C)", 4}}));
  const MonthGrid may = ShowMonth(2027, 5, y.dayGroups, CivilDate{2027, 1, 1});
  EXPECT_FALSE(may.tiles[static_cast<std::size_t>(may.offset + 1)].parts.empty());  // in the spring holidays
  const MonthGrid november = ShowMonth(2027, 11, y.dayGroups, CivilDate{2027, 1, 1});
  const Tile& t11 = november.tiles[static_cast<std::size_t>(november.offset + 11)];
  EXPECT_EQ(t11.caption, " Armistice 1918");  // a feast alone
  EXPECT_TRUE(t11.parts.empty());
  // The other displays show no agenda's colour.
  for (const Tile& t : ToggleSaints(july, y.dayGroups, CivilDate{2027, 1, 1}).tiles) EXPECT_TRUE(t.parts.empty());
}

TEST(AgendaInYearList, TitlesOnOneLine) {
  const auto a = FromText(Event("SUMMARY:Deux\\nlignes\r\nDTSTART;VALUE=DATE:20270301\r\n") +
                          Event("SUMMARY:   \r\nDTSTART;VALUE=DATE:20270302\r\n"));
  const YearFeasts y = BuildYearFeasts(InputWith({{a, 0, true}}));
  std::vector<std::string> labels;
  for (const FeastRecord& r : y.entries)
    if (r.family == FeastFamily::Agenda) labels.push_back(r.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"   =  Deux lignes (Agenda : essai) ", "   =  Sans titre (Agenda : essai) "}));
}

// The views built on the year list: the main window's view, its search, the
// reminders and the export.
TEST(AgendaInViews, SearchRemindersAndExport) {
  const auto lesson = Fixture("cours-hebdo.ics");
  ASSERT_TRUE(lesson);
  const std::vector<ListedAgenda> agendas = {{lesson, 2, true}};

  YearView view = ComputeYearView(2026, 0, FeastFamilies{}, "", {}, "Europe/Paris", agendas);
  const auto moved = std::find_if(view.entries.begin(), view.entries.end(), [](const FeastRecord& r) {
    return r.label == "   =  18:00 Cours de piano (déplacé) (Agenda : Conservatoire) ";
  });
  ASSERT_NE(moved, view.entries.end());
  EXPECT_EQ(moved->shown, (MonthDay{11, 12}));
  EXPECT_EQ(moved->agenda, 2);
  // Unchecked in the view: a rebuild drops them.
  view.agendas[0].checked = false;
  RebuildYearFeasts(view, FeastFamilies{}, "");
  for (const FeastRecord& r : view.entries) EXPECT_NE(r.family, FeastFamily::Agenda);

  SearchScope scope;
  scope.firstYear = 2026;
  scope.lastYear = 2027;
  scope.families = FeastFamilies{};
  scope.zone = "Europe/Paris";
  scope.agendas = agendas;
  const std::vector<SearchFind> found = SearchIndex(scope).FindFeasts("deplace");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].text, "18:00 Cours de piano (déplacé) (Agenda : Conservatoire)");
  EXPECT_EQ(found[0].family, FeastFamily::Agenda);
  EXPECT_EQ(SearchIndex(scope).FindFeasts("piano").size(), 15u + 26u);

  ReminderRequest request;
  request.today = {2026, 11, 10};
  request.days = 3;
  request.zone = "Europe/Paris";
  request.agendas = agendas;
  const std::vector<Reminder> reminders = ChooseReminders(request);
  ASSERT_EQ(reminders.size(), 1u);
  EXPECT_EQ(reminders[0].text, "18:00 Cours de piano (déplacé) (Agenda : Conservatoire)");
  EXPECT_EQ(reminders[0].inDays, 2);
  EXPECT_EQ(reminders[0].family, FeastFamily::Agenda);

  FeastFamilies none;
  for (const FamilyOption& o : kFamilyOptions) none.*o.member = false;
  const std::vector<ical::Feast> feasts = ical::FeastsOfYearWithAnniversaries(2026, none, {}, {}, "Europe/Paris", agendas);
  ASSERT_EQ(feasts.size(), 15u);
  EXPECT_EQ(feasts[8].family, ical::Family::kAgenda);
  EXPECT_EQ(feasts[8].label, "Cours de piano (déplacé)");
  EXPECT_EQ(feasts[8].agenda, "Conservatoire");
  EXPECT_EQ(feasts[8].day, DayFromGregorian(2026, 11, 12));
  const std::string text = ical::CalendarText(feasts, {2026, 1, 1, 0, 0, 0}, "Agendas");
  EXPECT_NE(text.find("CATEGORIES:Agenda : Conservatoire\r\n"), std::string::npos);
  // At its time (18:00 in Paris, in winter), not as a day with the time in its title.
  EXPECT_NE(text.find("DTSTART:20261112T170000Z\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("SUMMARY:Cours de piano (déplacé)\r\n"), std::string::npos);
  // No box of the export's dialog checks the agendas: they come by their own list.
  FeastFamilies all;
  for (const FamilyOption& o : kFamilyOptions) all.*o.member = true;
  for (ical::Family f : ical::CheckedFamilies(all)) EXPECT_NE(f, ical::Family::kAgenda);
}

}  // namespace
}  // namespace orv
