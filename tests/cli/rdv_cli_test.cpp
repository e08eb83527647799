// orvalis-cli rdv: the user's own events of a year, from their file in the
// data folder or from the file given.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <tuple>

#include "cli_run.h"

namespace {

// Both the table test and the test of the user's own file read this fixture, so an event added to
// it or removed shifts the line counts they expect.
const std::string kMine = std::string(ORVALIS_AGENDA_FIXTURES) + "/mes-rendez-vous.ics";

// A newline is put before both the output and the line looked for, so only whole lines match:
// "1/3/2027..." is not found inside "31/3/2027...", and the first line of the output can still
// match. A last line without its newline does not count as present.
bool HasLine(const std::string& out, const std::string& line) {
  return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

// Counts line ends, so headings such as "== 2028" are counted with the events.
std::size_t LineCount(const std::string& out) { return static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')); }

// A folder of its own for one test, removed with what it holds; its name
// short, so that the error lines quote its files whole.
struct TempFolder {
  std::string path;
  // The process number keeps apart test programs running at the same time, and the tag keeps apart
  // the tests within one process.
  explicit TempFolder(const char* tag) : path(::testing::TempDir() + "r" + std::to_string(getpid()) + tag) {
    mkdir(path.c_str(), 0700);
  }
  // Runs also when a failed ASSERT leaves the test early.
  ~TempFolder() { std::system(("rm -rf " + ShellQuote(path)).c_str()); }
};

// Binary mode keeps the "\r\n" of the calendar texts as written. The stream is a temporary, closed
// at the end of the statement, so the file is complete before the program is run on it. A file
// already there is replaced.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(RdvCli, OccurrencesOfTheYearInTimeOrder) {
  struct Row {
    std::vector<std::string> args;
    std::vector<std::string> present, absent;
    // The exact count catches events that neither list names. In the row of 2028..2029 the two
    // headings are part of the 9.
    std::size_t lines;
  } rows[] = {
      {{"rdv", "2027", "--agenda", kMine},
       {// The weekly class keeps its legal time across the change to summer
        // time; a week is taken out, one is moved.
        "25/3/2027\t18:00\tCours de piano", "1/4/2027\t18:00\tCours de piano",
        "23/4/2027\t17:00\tCours de piano (déplacé)", "10/7/2027\tjournée\tVacances à la mer",
        "30/3/2027\t09:30\tDentiste", "10/3/2027\t15:00\tAppel avec Toronto",
        "2/5/2027\t14:00\tSieste, quelle qu'en soit l'heure", "28/10/2027\tjournée\tBilan du mois",
        "31/10/2027\t07:00\tFooting", "1/11/2027\t07:00\tFooting", "31/12/2027\t09:00\tStage de voile",
        "4/1/2027\t14:00\tRéunion d'équipe", "6/1/2027\t14:00\tRéunion d'équipe", "31/3/2027\tjournée\tLoyer"},
       {"15/4/2027\t18:00\tCours de piano", "22/4/2027\t18:00\tCours de piano", "30/4/2027\tjournée\tLoyer",
        "29/2/2028\tjournée\tAnniversaire de Léon (29 février)"},
       83},
      // On another zone's clock; the floating time stays as written.
      {{"rdv", "2027", "--agenda", kMine, "--fuseau", "America/Toronto"},
       {"10/3/2027\t09:00\tAppel avec Toronto", "30/3/2027\t03:30\tDentiste",
        "2/5/2027\t14:00\tSieste, quelle qu'en soit l'heure"},
       {},
       83},
      {{"rdv", "2028..2029", "--agenda", kMine},
       {"== 2028", "== 2029", "1/1/2028\t09:00\tStage de voile", "29/2/2028\tjournée\tAnniversaire de Léon (29 février)",
        // Twelve times the 31st: in the months that have one.
        "31/8/2028\tjournée\tLoyer"},
       {"29/2/2029\tjournée\tAnniversaire de Léon (29 février)", "1/3/2029\tjournée\tAnniversaire de Léon (29 février)",
        "28/2/2029\tjournée\tAnniversaire de Léon (29 février)", "31/10/2028\tjournée\tLoyer", "30/4/2028\tjournée\tLoyer"},
       9},
      {{"rdv", "1999", "--agenda", kMine}, {}, {}, 0},
  };
  for (const Row& r : rows) {
    std::string shown;
    for (const auto& a : r.args) shown += a + " ";
    SCOPED_TRACE(shown);
    const CliResult res = RunCli(r.args);
    EXPECT_EQ(res.status, 0) << res.err;
    // Also rules out a notice about skipped components: the fixture must be readable throughout.
    EXPECT_EQ(res.err, "");
    for (const std::string& line : r.present) EXPECT_TRUE(HasLine(res.out, line)) << line << "\n" << res.out;
    for (const std::string& line : r.absent) EXPECT_FALSE(HasLine(res.out, line)) << line;
    EXPECT_EQ(LineCount(res.out), r.lines) << res.out;
  }
  // In time order: each line's day and time after the one before.
  const CliResult year = RunCli({"rdv", "2027", "--agenda", kMine});
  // Month, day, time: tuples compare in that order, and the year can be left out because one year
  // alone is listed.
  std::vector<std::tuple<int, int, std::string>> keys;
  std::istringstream in(year.out);
  for (std::string line; std::getline(in, line);) {
    int d = 0, m = 0, y = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "%d/%d/%d", &d, &m, &y), 3) << line;
    // Five bytes hold either "18:00" or "journ", the start of "journée" cut just before its
    // accented letter.
    const std::string time = line.substr(line.find('\t') + 1, 5);
    // A day-long event gets the empty string, which sorts before any hour, so it must come first
    // on its day; "journ" itself would sort after the digits. Hours are padded to two digits, so
    // comparing them as text gives their order in time.
    keys.emplace_back(m, d, time == "journ" ? std::string() : time);
  }
  // Equal keys pass, so events that start together may come in either order.
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

// Without --agenda: "Mes rendez-vous.ics" of the data folder; this year
// without ANNEE.
TEST(RdvCli, TheUsersOwnFileAndThisYear) {
  const TempFolder home("a");
  const std::string data = home.path + "/d";
  const std::string folder = data + "/Orvalis/Orvalis";
  // Both folders are made now but left without a file, so the first run finds a data folder that
  // holds no agenda.
  std::system(("mkdir -p " + ShellQuote(folder) + " " + ShellQuote(home.path + "/.local/share/Orvalis/Orvalis")).c_str());
  // None yet: no events, and no complaint.
  CliResult r = RunCli({"rdv", "2027"}, "XDG_DATA_HOME=" + ShellQuote(data));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  WriteFile(folder + "/Mes rendez-vous.ics", Slurp(kMine));
  // The date given fixes the current year at 2028 whatever the clock says; being a leap year, it
  // has the 29 February looked for below.
  r = RunCli({"rdv", "--aujourdhui", "5/3/2028"}, "XDG_DATA_HOME=" + ShellQuote(data));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(HasLine(r.out, "29/2/2028\tjournée\tAnniversaire de Léon (29 février)")) << r.out;
  // The year heading belongs to a range of years, as in 2028..2029 above; a single year goes
  // without.
  EXPECT_FALSE(HasLine(r.out, "== 2028"));
  // Without XDG_DATA_HOME, under ~/.local/share.
  WriteFile(home.path + "/.local/share/Orvalis/Orvalis/Mes rendez-vous.ics", Slurp(kMine));
  // The variable is removed from the environment, not just left unset here, since one inherited
  // from whoever runs the tests would lead away from this HOME.
  r = RunCli({"rdv", "2027"}, "env -u XDG_DATA_HOME HOME=" + ShellQuote(home.path));
  EXPECT_EQ(r.status, 0) << r.err;
  // The same count as with --agenda on the same events.
  EXPECT_EQ(LineCount(r.out), 83u);
  // The user's own file spoiled: said, not taken for an empty agenda.
  WriteFile(folder + "/Mes rendez-vous.ics", "plus un agenda\n");
  r = RunCli({"rdv", "2027"}, "XDG_DATA_HOME=" + ShellQuote(data));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "orvalis-cli: le fichier d'agenda n'est pas un fichier iCalendar : " + folder +
                       "/Mes rendez-vous.ics\n");
}

TEST(RdvCli, TitlesAsOneFieldAndSkippedComponents) {
  const TempFolder dir("b");
  const std::string path = dir.path + "/titres.ics";
  // Four events, one case each: an escaped line break, a tab in the title, no title, and no start
  // date.
  WriteFile(path,
            "BEGIN:VCALENDAR\r\n"
            "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20270301\r\nSUMMARY:Deux\\nlignes\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20270302T083000\r\nSUMMARY:avec\ttabulation\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:3\r\nDTSTART;VALUE=DATE:20270303\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:4\r\nSUMMARY:Sans date\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n");
  const CliResult r = RunCli({"rdv", "2027", "--agenda", path});
  EXPECT_EQ(r.status, 0);
  // The escaped break stays as a backslash and an n, and the tab becomes a space, so each event
  // keeps to one line of three fields parted by tabs.
  EXPECT_EQ(r.out, "1/3/2027\tjournée\tDeux\\nlignes\n2/3/2027\t08:30\tavec tabulation\n3/3/2027\tjournée\tSans titre\n");
  // The undated event is counted on the error stream while the status stays 0 and the other three
  // are still listed.
  EXPECT_EQ(r.err, "orvalis-cli: " + path + " : 1 composant illisible ignoré\n");
}

TEST(RdvCli, BadArgumentsRefused) {
  const TempFolder dir("c");
  const std::string text = dir.path + "/notes.txt";
  // The file exists and can be read, so its row is refused for its content and not for being
  // absent.
  WriteFile(text, "rien\n");
  struct Row {
    std::vector<std::string> args;
    std::string message;
  } rows[] = {
      {{"rdv", "2027", "--agenda", dir.path + "/absent.ics"},
       "orvalis-cli: fichier d'agenda introuvable : " + dir.path + "/absent.ics\n"},
      {{"rdv", "2027", "--agenda", dir.path}, "orvalis-cli: le fichier d'agenda n'est pas un fichier ordinaire : " + dir.path + "\n"},
      {{"rdv", "2027", "--agenda", text}, "orvalis-cli: le fichier d'agenda n'est pas un fichier iCalendar : " + text + "\n"},
      {{"rdv", "2027", "--agenda", kMine, "--agenda", kMine}, "orvalis-cli: option répétée : --agenda\n"},
      {{"rdv", "4001", "--agenda", kMine}, "orvalis-cli: année hors limites : 4001 (de 0 à 4000)\n"},
      {{"rdv", "2028..2027", "--agenda", kMine}, "orvalis-cli: intervalle d'années à l'envers : 2028..2027\n"},
      {{"rdv", "2027", "2028"}, "orvalis-cli: argument en trop : 2028\n"},
      {{"rdv", "--ani", kMine}, "orvalis-cli: option inconnue : --ani\n"},
      {{"rdv", "--fuseau", "Lune/Tranquillité"},
       "orvalis-cli: fuseau horaire inconnu : Lune/Tranquillité (un nom tel que Europe/Paris)\n"},
      {{"rdv", "--aujourdhui", "31/2/2027"}, "orvalis-cli: date inexistante : 31/2/2027\n"},
  };
  // Where the fault lies in the year or in a repeated option, the row passes the good fixture, so
  // that the agenda cannot be the cause of the refusal.
  for (const Row& r : rows) {
    const CliResult res = ExpectRefused(r.args);
    EXPECT_EQ(res.err, r.message);
  }
  const CliResult help = RunCli({"rdv", "--help"});
  EXPECT_EQ(help.status, 0);
  // Searching backwards from position 0 can only match at the very start of the text.
  EXPECT_EQ(help.out.rfind("Usage : orvalis-cli rdv\n", 0), 0u) << help.out;
  // The leading newline and two spaces tie the entry to the start of a line in the general help.
  EXPECT_NE(RunCli({"aide"}).out.find("\n  rdv [ANNEE] [--agenda FICHIER]"), std::string::npos);
}

}  // namespace
