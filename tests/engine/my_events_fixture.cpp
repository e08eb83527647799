// Writes tests/fixtures/agendas/mes-rendez-vous.ics, the user's own events
// as the program writes them, which the tests, the read-back by a second
// reader (scripts/my-events-readback.mjs) and the fuzzer's seeds read:
//   build/tests/my_events_fixture > tests/fixtures/agendas/mes-rendez-vous.ics
#include <iostream>
#include <string>
#include <vector>

#include "agendas/my_events.h"

namespace {

using orv::CivilDate;
using orv::MyEvent;
using orv::RepeatKind;

// Leaves startMinute unset, which makes the event an all-day one. The last day is inclusive: 10 to
// 12 July is written with a DTEND of 13 July.
MyEvent Event(std::string uid, std::string title, CivilDate first, CivilDate last) {
  MyEvent e;
  e.uid = std::move(uid);
  e.title = std::move(title);
  e.firstDay = first;
  e.lastDay = last;
  return e;
}

// Start and end are minutes since midnight on the zone's clock. Both days are set to the same
// date, so an event that runs past it needs its lastDay changed afterwards.
MyEvent Timed(std::string uid, std::string title, CivilDate day, int start, int end, std::string zone = "Europe/Paris") {
  MyEvent e = Event(std::move(uid), std::move(title), day, day);
  e.startMinute = start;
  e.endMinute = end;
  e.zone = std::move(zone);
  return e;
}

}  // namespace

// FixtureReadsBackToItself expects exactly 15 events and the same text once read and written
// again, so an event added here changes that count too.
int main() {
  std::vector<MyEvent> events;
  // A weekly class across the change to summer time, one week taken out,
  // one moved.
  MyEvent lesson = Timed("cours-piano@orvalis", "Cours de piano", {2027, 3, 4}, 18 * 60, 19 * 60);
  lesson.repeat.kind = RepeatKind::Weekly;
  lesson.repeat.until = CivilDate{2027, 6, 24};
  // An exception must be a day the rule gives: 15 April is six weeks after 4 March.
  lesson.exceptions = {{2027, 4, 15}};
  lesson.location = "Conservatoire, salle 2";
  events.push_back(lesson);
  // Shares the uid of the lesson and follows it in the list; replaces holds the Thursday given by
  // the rule, while firstDay holds the Friday it moved to.
  MyEvent moved = Timed("cours-piano@orvalis", "Cours de piano (déplacé)", {2027, 4, 23}, 17 * 60, 18 * 60);
  moved.replaces = CivilDate{2027, 4, 22};
  moved.location = "Salle 5";
  events.push_back(moved);
  events.push_back(Event("vacances-mer@orvalis", "Vacances à la mer", {2027, 7, 10}, {2027, 7, 12}));
  MyEvent dentist = Timed("dentiste@orvalis", "Dentiste", {2027, 3, 30}, 9 * 60 + 30, 10 * 60);
  dentist.reminderMinutesBefore = 15;
  // The line break, semicolon and commas need escaping in iCalendar text, and the length forces
  // the line to be folded at 75 octets.
  dentist.note = "Apporter la carte vitale\net l'ordonnance; ne pas oublier, vraiment, le rendez-vous suivant à prendre";
  events.push_back(dentist);
  MyEvent club = Timed("club-lecture@orvalis", "Club de lecture", {2027, 1, 14}, 20 * 60, 22 * 60);
  club.repeat.kind = RepeatKind::MonthlyOnWeekday;  // the second Thursday
  club.repeat.count = 10;
  club.reminderMinutesBefore = 24 * 60;
  events.push_back(club);
  MyEvent review = Event("bilan-mois@orvalis", "Bilan du mois", {2027, 1, 28}, {2027, 1, 28});
  review.repeat.kind = RepeatKind::MonthlyOnWeekday;  // the last Thursday
  review.repeat.until = CivilDate{2027, 12, 31};
  events.push_back(review);
  MyEvent rent = Event("loyer@orvalis", "Loyer", {2027, 1, 31}, {2027, 1, 31});
  rent.repeat.kind = RepeatKind::MonthlyOnDay;
  // Months without a 31st are skipped and not counted, so the twelfth occurrence falls on 31
  // August 2028.
  rent.repeat.count = 12;
  events.push_back(rent);
  MyEvent leap = Event("bissextile@orvalis", "Anniversaire de Léon (29 février)", {2028, 2, 29}, {2028, 2, 29});
  leap.repeat.kind = RepeatKind::Yearly;
  // Zero is a reminder at the start itself, unlike an unset value, which means none.
  leap.reminderMinutesBefore = 0;
  events.push_back(leap);
  MyEvent course = Timed("stage@orvalis", "Stage de voile", {2027, 12, 30}, 9 * 60, 17 * 60);
  course.repeat.kind = RepeatKind::Daily;
  course.repeat.count = 3;
  events.push_back(course);
  MyEvent run = Timed("footing@orvalis", "Footing", {2027, 10, 29}, 7 * 60, 8 * 60);
  run.repeat.kind = RepeatKind::Daily;
  run.repeat.until = CivilDate{2027, 11, 1};  // across the change back to winter time
  events.push_back(run);
  events.push_back(Timed("sieste@orvalis", "Sieste, quelle qu'en soit l'heure", {2027, 5, 2}, 14 * 60, 15 * 60, ""));
  // The one event on Toronto's clock: the fixture test looks for this zone's VTIMEZONE in the
  // text.
  events.push_back(Timed("appel-toronto@orvalis", "Appel avec Toronto", {2027, 3, 10}, 9 * 60, 9 * 60 + 45,
                         "America/Toronto"));
  MyEvent night = Timed("nuit@orvalis", "Nuit des étoiles", {2027, 8, 12}, 22 * 60, 3 * 60);
  // The end, 03:00, is earlier in the day than the start, so it has to belong to the next day.
  night.lastDay = CivilDate{2027, 8, 13};
  events.push_back(night);
  // 1440 is the midnight that closes the last day.
  MyEvent fair = Timed("salon@orvalis", "Salon du livre ; stand 12", {2027, 4, 2}, 10 * 60, 1440);
  fair.lastDay = CivilDate{2027, 4, 4};
  events.push_back(fair);
  // Copied in from another calendar: a rule the form does not offer and
  // properties it does not edit.
  MyEvent copied = Timed("reunion@autre.example.org", "Réunion d'équipe", {2027, 1, 4}, 14 * 60, 15 * 60);
  copied.repeat.kind = RepeatKind::Other;
  // 21:59:59 in universal time is 23:59:59 in Paris, already on summer time on 31 March.
  copied.repeat.otherRule = "FREQ=WEEKLY;BYDAY=MO,WE;UNTIL=20270331T215959Z";
  copied.kept = {"CATEGORIES:Travail,Équipe", "ATTENDEE;CN=\"Dupont, Léa\":mailto:lea@example.org",
                 "BEGIN:VALARM", "ACTION:AUDIO", "TRIGGER;RELATED=END:PT5M", "END:VALARM"};
  // An event with a stamp of its own keeps it; the others take the one passed to MyEventsText, a
  // constant so that each run dates them alike.
  copied.stamp = "20261201T120000Z";
  events.push_back(copied);
  std::cout << orv::MyEventsText(events, "20270103T101500Z");
  return std::cout.good() ? 0 : 1;
}
