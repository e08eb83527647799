// The agendas as the windows show them: the list's rows and what each
// change does, an event's lines on the month's tiles (order, times, days
// covered), and the day groups of the tiles and of the printed pages.
#include <gtest/gtest.h>

#include "agendas/agenda_list.h"
#include "agendas/agenda_month.h"
#include "feasts/year_feasts.h"

namespace orv {
namespace {

// Two timed events on 12 March 2027 (UTC, so one hour later in Paris), one
// of the whole day, and one that runs from 30 March to 2 April.
constexpr char kClub[] =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//essai//FR\r\nX-WR-CALNAME:Club\r\n"
    "BEGIN:VEVENT\r\nUID:1@e\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:20270312T173000Z\r\nSUMMARY:Judo\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:2@e\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:20270312T083000Z\r\nSUMMARY:Piscine\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:3@e\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270312\r\nSUMMARY:Tournoi\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:4@e\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:20270330T200000Z\r\n"
    "DTEND:20270402T090000Z\r\nSUMMARY:Stage\\nde printemps\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

std::vector<std::string> Texts(const std::vector<AgendaTileLine>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) out.push_back(l.text);
  return out;
}

TEST(AgendaTiles, EachDayItsEventsAllDayFirstThenByStart) {
  const AgendaRead read = ReadAgendaText(kClub, "club.ics");
  ASSERT_TRUE(read.agenda);
  const std::vector<ListedAgenda> agendas = {{read.agenda, 3, true}};
  const MonthAgendaLines march = AgendaLinesOfMonth(2027, 3, agendas, "Europe/Paris");
  EXPECT_EQ(Texts(march[12]), (std::vector<std::string>{"Tournoi", "09:30 Piscine", "18:30 Judo"}));
  for (const auto& line : march[12]) EXPECT_EQ(line.agenda, 3);
  // The time on its first day only; a title on one line.
  EXPECT_EQ(Texts(march[30]), (std::vector<std::string>{"22:00 Stage de printemps"}));
  EXPECT_EQ(Texts(march[31]), (std::vector<std::string>{"Stage de printemps"}));
  EXPECT_TRUE(march[29].empty());
  const MonthAgendaLines april = AgendaLinesOfMonth(2027, 4, agendas, "Europe/Paris");
  EXPECT_EQ(Texts(april[2]), (std::vector<std::string>{"Stage de printemps"}));
  EXPECT_TRUE(april[3].empty());
  // Unticked, in another year, or a month out of range: nothing.
  for (const auto& lines : {AgendaLinesOfMonth(2027, 3, {{read.agenda, 3, false}}, "Europe/Paris"),
                            AgendaLinesOfMonth(2028, 3, agendas, "Europe/Paris"),
                            AgendaLinesOfMonth(2027, 13, agendas, "Europe/Paris"),
                            AgendaLinesOfMonth(0, 1, agendas, "Europe/Paris"),
                            AgendaLinesOfMonth(4000, 12, agendas, "Europe/Paris")})
    for (const auto& day : lines) EXPECT_TRUE(day.empty());
}

TEST(AgendaTiles, TheFeastsAndThePrintedPagesKeepTheirOwnGroups) {
  const AgendaRead read = ReadAgendaText(kClub, "club.ics");
  ASSERT_TRUE(read.agenda);
  YearFeastInput in;
  in.year = 2027;
  in.agendas = {{read.agenda, 0, true}};
  in.agendaZone = "Europe/Paris";
  const YearFeasts feasts = BuildYearFeasts(in);
  const auto groupOf = [](const std::vector<DayGroup>& groups, int month, int day) {
    for (const DayGroup& g : groups)
      if (g.shown.month == month && g.shown.day == day) return g.labels;
    return std::string();
  };
  EXPECT_NE(groupOf(feasts.dayGroups, 3, 12).find("Piscine (Agenda : Club)"), std::string::npos);
  const std::vector<DayGroup> tiles = FeastGroupsWithoutAgendas(feasts.entries);
  EXPECT_EQ(groupOf(tiles, 3, 12), "");
  EXPECT_NE(groupOf(tiles, 7, 14).find("Fête nationale"), std::string::npos);
  const std::vector<DayGroup> printed = PrintedDayGroups(feasts.entries, in.agendas);
  const std::string twelfth = groupOf(printed, 3, 12);
  EXPECT_NE(twelfth.find("09:30 Piscine (Club)"), std::string::npos) << twelfth;
  EXPECT_EQ(twelfth.find("Agenda :"), std::string::npos) << twelfth;
  EXPECT_EQ(groupOf(printed, 7, 14), groupOf(feasts.dayGroups, 7, 14));
}

TEST(AgendaList, RowsAndChanges) {
  AgendaList list;
  EXPECT_EQ(list.Add("/home/a/club.ics", ReadAgendaText(kClub, "/home/a/club.ics")), 0);
  AgendaRead missing;
  missing.reason = "fichier introuvable";
  EXPECT_EQ(list.Add("/home/a/parti.ics", missing), 1);
  // Not listed: a path that is not absolute or holds a line break.
  for (const char* bad : {"", "club.ics", "/a\nb.ics", "/a\x7f.ics"}) EXPECT_EQ(list.Add(bad, missing), -1) << bad;
  EXPECT_EQ(list.size(), 2);
  const std::vector<AgendaRow> rows = list.Rows();
  EXPECT_EQ(rows[0].name, "Club");
  EXPECT_EQ(rows[0].detail, "club.ics — 4 événements");
  EXPECT_TRUE(rows[0].readable);
  EXPECT_EQ(rows[1].name, "parti.ics");
  EXPECT_EQ(rows[1].detail, "Illisible : fichier introuvable");
  EXPECT_EQ(rows[0].colour, kAgendaPalette[0]);
  EXPECT_EQ(rows[1].colour, kAgendaPalette[1]);
  // The unreadable one is in no view; the reminders are off until asked.
  EXPECT_TRUE(list.Shown()[0].checked);
  EXPECT_FALSE(list.Shown()[1].checked);
  EXPECT_TRUE(list.Reminded().empty());
  list.SetReminded(0, true);
  list.SetChecked(0, false);
  ASSERT_EQ(list.Reminded().size(), 1u);  // its own choice, the box apart
  EXPECT_FALSE(list.Shown()[0].checked);
  // Added again: ticked, same row.
  EXPECT_EQ(list.Add("/home/a/club.ics", ReadAgendaText(kClub, "/home/a/club.ics")), 0);
  EXPECT_TRUE(list.entry(0).checked);
  // A removed colour is the next one given.
  list.Remove(0);
  EXPECT_EQ(list.Add("/home/a/autre.ics", missing), 1);
  EXPECT_EQ(list.entry(1).colour, kAgendaPalette[0]);
  // Out of range: nothing happens.
  list.Remove(7);
  list.SetChecked(-1, false);
  list.SetColour(9, {});
  EXPECT_EQ(list.size(), 2);
}

TEST(AgendaList, ColoursAndTheExportLine) {
  EXPECT_EQ(ColourText({0x12, 0xab, 0x00}), "#12ab00");
  EXPECT_EQ(ParseColourText("#12AB00"), (AgendaColour{0x12, 0xab, 0x00}));
  for (const char* bad : {"", "#12ab0", "#12ab000", "12ab00 ", "#12ag00", "rouge"})
    EXPECT_FALSE(ParseColourText(bad)) << bad;
  EXPECT_EQ(ExportAgendaNote("1 année : 90 fêtes.", true, 0), "1 année : 90 fêtes.");
  EXPECT_EQ(ExportAgendaNote("1 année : 90 fêtes.", true, 2),
            "1 année : 90 fêtes. Et les événements des agendas cochés.");
  EXPECT_EQ(ExportAgendaNote("Aucune famille de fêtes n'est cochée.", false, 1),
            "Aucune famille de fêtes n'est cochée : seulement les événements de l'agenda coché.");
}

}  // namespace
}  // namespace orv
