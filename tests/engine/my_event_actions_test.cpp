// The main window's view of an agenda's event: which event a line of the
// year list is, the entries of its menu, and the texts of the changes.
#include <gtest/gtest.h>

#include "agendas/agenda_list.h"
#include "agendas/my_event_actions.h"

namespace orv {
namespace {

FeastRecord Record(int month, int day, std::string label, FeastFamily family, int agenda = -1,
                   std::string uid = {}, std::optional<CivilDate> ruleDay = std::nullopt) {
  FeastRecord r = FeastOn(*ListDayOfNumbers({2027, month == 0 ? 1 : month, day == 0 ? 1 : day}), std::move(label), family);
  r.shown = {month, day};
  r.agenda = agenda;
  r.uid = std::move(uid);
  r.ruleDay = ruleDay;
  return r;
}

// A day of six records is two lines of the list (four, then two); a
// record of month 0 (out of the year) has no line: each line names the
// events of its own records alone.
TEST(EventLinesOfFeastLine, FollowsTheGroupsOfTheList) {
  YearView v;
  v.entries = {
      Record(0, 0, "   =  hors de l'année", FeastFamily::French),
      Record(3, 1, "   =  Cours (Agenda : Mes rendez-vous)", FeastFamily::Agenda, 0, "c@o", CivilDate{2027, 3, 1}),
      Record(3, 1, "   =  Fête A", FeastFamily::French),
      Record(3, 1, "   =  Fête B", FeastFamily::French),
      Record(3, 1, "   =  Fête C", FeastFamily::French),
      Record(3, 1, "   =  14:30 Piscine (Agenda : Club)", FeastFamily::Agenda, 1, "p@club"),
      Record(3, 1, "   =  Fête D", FeastFamily::French),
      Record(3, 2, "   =  Fête E", FeastFamily::French),
  };
  // The name of a listed agenda's family is taken off the line's text.
  v.agendas = {{ReadAgendaText("BEGIN:VCALENDAR\r\nX-WR-CALNAME:Club\r\nEND:VCALENDAR\r\n", "club.ics").agenda, 1, true}};
  const struct {
    int line;
    std::vector<EventLine> events;
  } kCases[] = {
      {0, {{"Cours (Agenda : Mes rendez-vous)", 0, "c@o", CivilDate{2027, 3, 1}}}},
      {1, {{"14:30 Piscine", 1, "p@club", std::nullopt}}},
      {2, {}},
      {3, {}},
      {-1, {}},
  };
  for (const auto& c : kCases) EXPECT_EQ(EventLinesOfFeastLine(v, c.line), c.events) << c.line;
}

TEST(EventLinesOf, KeepsWhatNamesTheOccurrence) {
  const std::vector<AgendaTileLine> tile = {{"Vacances", 0, "v@o", std::nullopt},
                                            {"18:00 Cours", 0, "c@o", CivilDate{2027, 3, 8}}};
  const std::vector<EventLine> lines = EventLinesOf(tile);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], (EventLine{"18:00 Cours", 0, "c@o", CivilDate{2027, 3, 8}}));
}

TEST(EventMenu, OwnEventsChangeOthersAreReadOnly) {
  const std::vector<std::string> names = {"Mes rendez-vous", "Club"};
  const EventLine own{"Dentiste", 0, "d@o", std::nullopt};
  const EventLine own2{"18:00 Cours", 0, "c@o", CivilDate{2027, 3, 8}};
  const EventLine club{"Piscine", 1, "p@club", std::nullopt};
  const EventLine club2{"Match", 1, "m@club", std::nullopt};
  const EventLine noUid{"Sans nom", 0, "", std::nullopt};
  using A = EventAction;
  const struct {
    const char* what;
    std::vector<EventLine> lines;
    std::vector<EventMenuEntry> menu;
  } kCases[] = {
      {"one own event", {own}, {{"Modifier…", A::Change, 0}, {"Supprimer", A::Delete, 0}}},
      {"two own events, each named",
       {own, own2},
       {{"Modifier « Dentiste »…", A::Change, 0},
        {"Modifier « 18:00 Cours »…", A::Change, 1},
        {"Supprimer « Dentiste »", A::Delete, 0},
        {"Supprimer « 18:00 Cours »", A::Delete, 1}}},
      {"another agenda's, told once for two",
       {club, club2},
       {{"Agenda « Club » : lecture seule, rien ne s'y modifie ici", A::None, 0}, {"Agendas…", A::ShowAgenda, 0}}},
      {"both kinds",
       {club, own},
       {{"Modifier…", A::Change, 1},
        {"Supprimer", A::Delete, 1},
        {"Agenda « Club » : lecture seule, rien ne s'y modifie ici", A::None, 0},
        {"Agendas…", A::ShowAgenda, 0}}},
      // An own line that names no event cannot be found to be changed.
      {"own line without uid", {noUid}, {}},
      {"nothing", {}, {}},
  };
  for (const auto& c : kCases) EXPECT_EQ(EventMenu(c.lines, 0, names), c.menu) << c.what;
  EXPECT_EQ(EventToOpen({club, own2, own}, 0), std::optional<std::size_t>(1));
  EXPECT_EQ(EventToOpen({club}, 0), std::nullopt);
  EXPECT_EQ(EventToOpen({own}, -1), std::nullopt);
}

// The grid's day is the Julian one up to the reform; the event's days are
// Gregorian, as the file writes them. Year 0 has no event.
TEST(NewEventOnGridDay, TakesTheGridsCalendar) {
  const struct {
    int year, month, day;
    std::optional<CivilDate> first;
  } kCases[] = {
      {2027, 3, 12, CivilDate{2027, 3, 12}},
      {1582, 10, 15, CivilDate{1582, 10, 15}},
      {1582, 10, 4, CivilDate{1582, 10, 14}},
      {1500, 3, 1, CivilDate{1500, 3, 11}},  // after the Julian 29 February 1500
      {1, 1, 3, CivilDate{1, 1, 1}},
      {1, 1, 1, std::nullopt},  // 30 December of year 0 in the Gregorian count
      {0, 6, 1, std::nullopt},
      {4000, 12, 31, CivilDate{4000, 12, 31}},
  };
  for (const auto& c : kCases) {
    const std::optional<MyEvent> e = NewEventOnGridDay(c.year, c.month, c.day);
    ASSERT_EQ(e.has_value(), c.first.has_value()) << c.year << "-" << c.month << "-" << c.day;
    if (!e) continue;
    EXPECT_EQ(e->firstDay, *c.first) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(e->lastDay, *c.first);
    EXPECT_FALSE(e->startMinute);
  }
}

TEST(EventTexts, StepsAndImports) {
  EXPECT_EQ(EventStepText(EventAction::Change, true, "Piscine"), "Ajouter « Piscine »");
  EXPECT_EQ(EventStepText(EventAction::Change, false, "Piscine"), "Modifier « Piscine »");
  EXPECT_EQ(EventStepText(EventAction::Delete, false, "Piscine"), "Supprimer « Piscine »");
  EXPECT_EQ(ImportStepText("Club"), "Importer « Club »");
  const struct {
    int added, skipped;
    const char* text;
  } kCases[] = {
      {0, 0, "Aucun événement à copier dans « Mes rendez-vous »."},
      {1, 0, "1 événement copié dans « Mes rendez-vous »."},
      {3, 1, "3 événements copiés dans « Mes rendez-vous ». 1 élément illisible ignoré."},
      {12, 2, "12 événements copiés dans « Mes rendez-vous ». 2 éléments illisibles ignorés."},
  };
  for (const auto& c : kCases) EXPECT_EQ(ImportedText(c.added, c.skipped), c.text);
}

// The own agenda stays first and cannot be removed; its row says so.
TEST(OwnAgenda, IsNeverRemoved) {
  AgendaList list({OwnAgendaEntry("/d/Mes rendez-vous.ics"), {"/d/club.ics", kAgendaPalette[0]}}, {});
  EXPECT_EQ(list.OwnRow(), 0);
  list.Remove(0);
  ASSERT_EQ(list.size(), 2);
  EXPECT_TRUE(list.entry(0).own);
  EXPECT_FALSE(list.Rows()[0].removable);
  EXPECT_TRUE(list.Rows()[1].removable);
  EXPECT_TRUE(list.entry(0).reminded);  // its reminders on unless the user turns them off
  EXPECT_EQ(list.entry(0).colour, kOwnAgendaColour);
  // A new agenda takes a colour of the palette, never the own one's.
  EXPECT_EQ(list.Add("/d/b.ics", {}), 2);
  EXPECT_NE(list.entry(2).colour, kOwnAgendaColour);
  list.Remove(1);
  EXPECT_EQ(list.OwnRow(), 0);
  EXPECT_EQ(AgendaList().OwnRow(), -1);
}

}  // namespace
}  // namespace orv
