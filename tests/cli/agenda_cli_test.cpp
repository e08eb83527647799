// --agenda on the command line: the fixtures' events in the list, the grid,
// the search, the export and today's lines; the files refused.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "cli_run.h"

namespace {

// The build must define ORVALIS_AGENDA_FIXTURES as a string. kDir stays first, since the paths
// below are built from it in order of declaration.
const std::string kDir = ORVALIS_AGENDA_FIXTURES;
const std::string kHolidays = kDir + "/vacances-scolaires.ics";
const std::string kLesson = kDir + "/cours-hebdo.ics";
const std::string kZones = kDir + "/autre-fuseau.ics";
const std::string kFamily = kDir + "/famille.ics";

// Matches a whole line, trailing spaces included. The newline added in front lets the first line
// match like the others; those around the wanted text keep "26 résultats" from matching "126
// résultats".
bool HasLine(const std::string& out, const std::string& line) {
  return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

// Each row is one command and the lines its output must hold, in any order and among others.
// --fuseau is given in every row, so the hours do not depend on the machine's zone. The Toronto
// meeting shows what is at stake: 09:00 there is 15:00 in Paris on 10 March 2027, but 14:00 on 17
// March, when Toronto has already gone over to summer time and Paris has not.
TEST(AgendaCli, EventsOfTheFixturesInEachCommand) {
  struct Row {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  } rows[] = {
      {{"fetes", "2027", "--familles", "JF", "--agenda", kFamily, "--fuseau", "Europe/Paris"},
       {"Mercredi 14 Juillet =  09:00 Stage de voile (Agenda : Famille)  +   Fête nationale ",
        "Lundi 29 Mars =  19:00 Yoga (Agenda : Famille) "}},
      // Two agendas, each its own family, with the feasts of a day.
      {{"fetes", "2027", "--familles", "JF", "--agenda", kHolidays, "--agenda", kFamily, "--fuseau", "Europe/Paris",
        "--format", "entrees"},
       {" 05 08   =  Armistice 1945  ", " 05 08   =  Pont de l'Ascension (Agenda : Vacances scolaires - Zone C) ",
        " 06 12   =  Anniversaire de Léa (Agenda : Famille) "}},
      {{"fetes", "2026", "--familles", "aucune", "--agenda", kLesson, "--fuseau", "Europe/Paris"},
       {"Jeudi 12 Novembre =  18:00 Cours de piano (déplacé) (Agenda : Conservatoire) "}},
      // The times on the clock of --fuseau.
      {{"fetes", "2027", "--familles", "aucune", "--agenda", kZones, "--fuseau", "America/Toronto"},
       {"Mercredi 10 Mars =  09:00 Point avec Toronto (Agenda : Réunions à distance) ",
        "Jeudi 1 Avril =  04:00 Lancement (Agenda : Réunions à distance) "}},
      {{"fetes", "2027", "--familles", "aucune", "--agenda", kZones, "--fuseau", "Europe/Paris"},
       {"Mercredi 10 Mars =  15:00 Point avec Toronto (Agenda : Réunions à distance) ",
        "Mercredi 17 Mars =  14:00 Point avec Toronto (heure d'été là-bas) (Agenda : Réunions à distance) ",
        "Jeudi 20 Mai =  Congrès à Lyon (Agenda : Réunions à distance) "}},
      {{"chercher", "piano", "2027", "--familles", "aucune", "--agenda", kLesson, "--fuseau", "Europe/Paris"},
       {"26/6/2027\tSamedi\t10:00 Cours de piano (Agenda : Conservatoire)", "26 résultats"}},
      {{"aujourdhui", "--aujourdhui", "12/7/2027", "--familles", "aucune", "--agenda", kFamily, "--fuseau",
        "Europe/Paris"},
       {"Fête\t09:00 Stage de voile (Agenda : Famille)"}},
  };
  for (const Row& r : rows) {
    std::string shown;
    for (const auto& a : r.args) shown += a + " ";
    SCOPED_TRACE(shown);
    const CliResult res = RunCli(r.args);
    EXPECT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(res.err, "");
    for (const std::string& line : r.lines) EXPECT_TRUE(HasLine(res.out, line)) << line << "\n" << res.out;
  }
}

TEST(AgendaCli, MonthTilesAndExport) {
  // --aujourdhui pins today, so the month's text does not change with the day the test is run.
  const CliResult month = RunCli({"mois", "2027", "2", "--familles", "aucune", "--agenda", kHolidays, "--fuseau",
                                  "Europe/Paris", "--aujourdhui", "1/1/2027"});
  ASSERT_EQ(month.status, 0) << month.err;
  // 20 February 2027 is a Saturday: its tile holds the holidays' first day.
  EXPECT_NE(month.out.find("\n20\t Vacances d'Hiver (Agenda : Vacances scolaires - Zone C)\t20 Fevrier 2027\t"), std::string::npos)
      << month.out;

  const CliResult ics = RunCli({"ical", "2027", "--familles", "aucune", "--agenda", kFamily, "--fuseau", "Europe/Paris"});
  ASSERT_EQ(ics.status, 0) << ics.err;
  // The export gives Yoga as a whole day: its hour stands in SUMMARY, closed at once by the line
  // end, and DTSTART holds only the date, 29 March as in the listing above. The three lines are
  // looked for separately, so their order is free.
  EXPECT_NE(ics.out.find("SUMMARY:19:00 Yoga\r\n"), std::string::npos);
  EXPECT_NE(ics.out.find("CATEGORIES:Agenda : Famille\r\n"), std::string::npos);
  EXPECT_NE(ics.out.find("DTSTART;VALUE=DATE:20270329\r\n"), std::string::npos);
}

// A file that is no readable regular iCalendar file is a bad argument.
TEST(AgendaCli, FilesRefused) {
  const std::string dir = ::testing::TempDir() + "agenda-cli-" + std::to_string(getpid());
  mkdir(dir.c_str(), 0700);
  const std::string text = dir + "/notes.txt";
  // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
  // file before any command reads it.
  std::ofstream(text) << "rien\n";
  struct Row {
    std::vector<std::string> args;
    std::string message;
  } rows[] = {
      {{"fetes", "2027", "--agenda", dir + "/absent.ics"}, "orvalis-cli: fichier d'agenda introuvable : " + dir + "/absent.ics\n"},
      {{"mois", "2027", "1", "--agenda", dir}, "orvalis-cli: le fichier d'agenda n'est pas un fichier ordinaire : " + dir + "\n"},
      {{"ical", "2027", "--agenda", text}, "orvalis-cli: le fichier d'agenda n'est pas un fichier iCalendar : " + text + "\n"},
      {{"chercher", "x", "--agenda", kFamily, "--agenda", text},
       "orvalis-cli: le fichier d'agenda n'est pas un fichier iCalendar : " + text + "\n"},
      {{"fetes", "2027", "--agenda"}, "orvalis-cli: valeur manquante après --agenda\n"},
      // Where no --ani is taken, no --agenda either.
      {{"saisons", "2027", "--agenda", kFamily}, "orvalis-cli: option inconnue : --agenda\n"},
  };
  for (const Row& r : rows) {
    // In the row with two agendas the good one comes first, so one readable file does not make up
    // for a bad one.
    const CliResult res = ExpectRefused(r.args);
    EXPECT_EQ(res.err, r.message);
  }
  // The file goes first, as rmdir removes only an empty directory.
  std::remove(text.c_str());
  rmdir(dir.c_str());
}

// Components that cannot be read are counted on standard error; the rest
// is listed.
TEST(AgendaCli, SkippedComponentsCounted) {
  const std::string path = ::testing::TempDir() + "abime-" + std::to_string(getpid()) + ".ics";
  // Event 1 has no date and event 2 no END:VEVENT before the next BEGIN, which makes the two
  // skipped ones. Event 3 follows the broken one directly, so reading has to pick up again at its
  // BEGIN:VEVENT.
  std::ofstream(path) << "BEGIN:VCALENDAR\nX-WR-CALNAME:Abîmé\n"
                         "BEGIN:VEVENT\nUID:1\nSUMMARY:Sans date\nEND:VEVENT\n"
                         "BEGIN:VEVENT\nUID:2\nSUMMARY:Sans fin\nDTSTART;VALUE=DATE:20270301\n"
                         "BEGIN:VEVENT\nUID:3\nSUMMARY:Bon\nDTSTART;VALUE=DATE:20270302\nEND:VEVENT\nEND:VCALENDAR\n";
  const CliResult res = RunCli({"fetes", "2027", "--familles", "aucune", "--agenda", path});
  EXPECT_EQ(res.status, 0);
  // The whole output is compared, so neither broken event may leave a trace, not even event 2 with
  // its valid date of 1 March.
  EXPECT_EQ(res.out, "Mardi 2 Mars =  Bon (Agenda : Abîmé) \n");
  EXPECT_EQ(res.err, "orvalis-cli: " + path + " : 2 composants illisibles ignorés\n");
  std::remove(path.c_str());
}

}  // namespace
