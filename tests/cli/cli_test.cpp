#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "cli_run.h"

namespace {

TEST(CliUsage, HelpIsPrintedAndSucceeds) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"aide"}, {"--help"}}) {
    const auto r = RunCli(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Usage : orvalis-cli"), std::string::npos);
    EXPECT_EQ(r.err, "");
  }
}

TEST(CliUsage, BadArgumentsExitTwoWithOneFrenchLine) {
  const std::vector<std::vector<std::string>> cases = {
      {"inconnue"},          {"paques"},         {"paques", "4001"},   {"paques", "-1"},
      {"paques", "abc"},     {"paques", "2024", "13"}, {"paques", "2030..2020"},
      {"paques", "2024", "1", "extra"}, {"paques", "2024", "--bizarre"},
      {"jj", "2000", "1"},   {"jj", "2000", "13", "1"}, {"jj", "2000", "1", "x"},
      {"jj", "99999", "1", "1"}, {"jj", "2000", "1", "nan"}, {"jj", "2000", "1", "inf"},
      {"paques", ""},        {"paques", "2024..abc"}};
  for (const auto& args : cases) {
    const auto r = RunCli(args);
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    EXPECT_EQ(r.status, 2) << shown;
    EXPECT_EQ(r.out, "") << shown;
    EXPECT_EQ(r.err.rfind("orvalis-cli: ", 0), 0u) << shown << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown;
  }
}

TEST(CliPaques, KnownYears) {
  struct Row { std::vector<std::string> args; const char* out; } rows[] = {
      {{"paques", "2024"}, "Calendrier Grégorien\nPâques: Dimanche 31 mars 2024\n"},
      {{"paques", "324"}, "Calendrier Julien\nPâques: Impossible à connaitre\n"},
      {{"paques", "0"}, "Calendrier Julien\nPâques: Impossible à connaitre\n"},
      {{"paques", "4000"}, "Calendrier Grégorien\nPâques: Dimanche 09 avril 4000\n"},
      {{"paques", "1582", "10"}, "Calendrier Julien\nPâques: Dimanche 15 avril 1582\n"},
      {{"paques", "1582", "11"}, "Calendrier Grégorien\nPâques: Dimanche 15 avril 1582\n"},
      {{"paques", "1500"}, "Calendrier Julien\nPâques: Dimanche 19 avril 1500\n"},
      {{"paques", "2024..2025"},
       "== 2024\nCalendrier Grégorien\nPâques: Dimanche 31 mars 2024\n"
       "== 2025\nCalendrier Grégorien\nPâques: Dimanche 20 avril 2025\n"}};
  for (const auto& r : rows) {
    const auto res = RunCli(r.args);
    EXPECT_EQ(res.status, 0) << r.args[1];
    EXPECT_EQ(res.out, r.out) << r.args[1];
  }
}

TEST(CliPaques, WholeRangeRuns) {
  const auto r = RunCli({"paques", "0..4000"});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 4001 * 3);
}

TEST(CliJj, JulianDayAndWeekday) {
  struct Row { std::vector<std::string> args; const char* out; } rows[] = {
      {{"jj", "2000", "1", "1"}, "2451544.5\tSamedi\n"},
      {{"jj", "1582", "10", "4"}, "2299159.5\tJeudi\n"},
      {{"jj", "1582", "10", "15"}, "2299160.5\tVendredi\n"},
      {{"jj", "1582", "10", "14"}, "2299169.5\tDimanche\n"},
      {{"jj", "1", "1", "1"}, "1721423.5\tSamedi\n"},
      {{"jj", "4000", "12", "31"}, "3182394.5\tDimanche\n"},
      {{"jj", "2024", "2", "29"}, "2460369.5\tJeudi\n"},
      {{"jj", "1900", "1", "0.5"}, "2415020\tLundi\n"}};
  for (const auto& r : rows) {
    const auto res = RunCli(r.args);
    EXPECT_EQ(res.status, 0);
    EXPECT_EQ(res.out, r.out) << r.args[1] << "/" << r.args[2] << "/" << r.args[3];
  }
}

}  // namespace

namespace {

std::vector<std::string> Lines(const std::string& s) {
  std::vector<std::string> v;
  std::size_t start = 0;
  while (start < s.size()) {
    const auto end = s.find('\n', start);
    v.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return v;
}

bool HasLine(const std::string& out, const std::string& line) {
  const auto v = Lines(out);
  return std::find(v.begin(), v.end(), line) != v.end();
}

TEST(CliFetes, FormatsAndFamilies) {
  const auto liste = RunCli({"fetes", "2024", "--familles", "JF,Catho"});
  ASSERT_EQ(liste.status, 0) << liste.err;
  EXPECT_TRUE(HasLine(liste.out, "Dimanche 31 Mars =  Heure d'été  +   Pâques (Chrétien) "));
  const auto entrees = RunCli({"fetes", "2024", "--familles", "JF,Catho", "--format", "entrees"});
  EXPECT_TRUE(HasLine(entrees.out, " 03 31   =  Pâques (Chrétien) "));
  const auto groupes = RunCli({"fetes", "2024", "--familles", "JF,Catho", "--format", "groupes"});
  EXPECT_TRUE(HasLine(groupes.out, " 03 31   =  Heure d'été  +   Pâques (Chrétien) "));
  EXPECT_EQ(RunCli({"fetes", "2024", "--familles", "aucune"}).out, "");
  // The defaults are the first-start boxes: no European day, Jewish feasts in.
  const auto def = RunCli({"fetes", "2024"}, "HOME=/nonexistent XDG_DATA_HOME=");
  EXPECT_TRUE(HasLine(def.out, "Mardi 23 Avril =  Pessah (Juif)"));
  EXPECT_EQ(def.out.find("Bastille"), std::string::npos);
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"fetes", "2024", "--familles", "Bogus"}, {"fetes", "2024", "--format", "xml"},
           {"fetes", "4001"}, {"fetes", "2024", "--familles"}})
    EXPECT_EQ(RunCli(bad).status, 2) << bad.back();
}

TEST(CliFetes, AnniversaryFileOption) {
  const std::string path = ::testing::TempDir() + "orvalis-cli-ani.txt";
  std::ofstream(path, std::ios::binary) << "03;15;Mariage;1990\r\n";
  const auto r = RunCli({"fetes", "2024", "--familles", "Ani", "--ani", path});
  EXPECT_EQ(r.out, "Vendredi 15 Mars =  Mariage (34) \n");
  const auto missing = RunCli({"fetes", "2024", "--familles", "Ani", "--ani", "/nonexistent"});
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.status, 2);
  std::remove(path.c_str());
}

TEST(CliFetes, FortyOneYearsOfEveryFamilyQuickly) {
  const auto start = std::chrono::steady_clock::now();
  const auto r = RunCli({"fetes", "1990..2030", "--familles", "JF,FetNat,Catho,Ortho,Juif,Islam"});
  const auto elapsed = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(HasLine(r.out, "== 2030"));
  // Generous: sanitizer builds run several times slower than the release.
  EXPECT_LT(std::chrono::duration<double>(elapsed).count(), 10.0);
}

TEST(CliSaisons, KnownYears) {
  EXPECT_EQ(RunCli({"saisons", "2024"}).out,
            "Equinoxe de printemps\t20/3/2024\nSolstice d'été\t20/6/2024\n"
            "Equinoxe d'automne\t22/9/2024\nSolstice d'hiver\t21/12/2024\n");
  EXPECT_EQ(RunCli({"saisons", "2000"}).out,
            "Equinoxe de printemps\t20/3/2000\nSolstice d'été\t21/6/2000\n"
            "Equinoxe d'automne\t22/9/2000\nSolstice d'hiver\t21/12/2000\n");
  EXPECT_EQ(RunCli({"saisons", "1582"}).out,
            "Equinoxe de printemps\t11/3/1582\nSolstice d'été\t12/6/1582\n"
            "Equinoxe d'automne\t13/9/1582\nSolstice d'hiver\t22/12/1582\n");
  EXPECT_EQ(RunCli({"saisons", "0..4000"}).status, 0);
}

TEST(CliMois, July2024) {
  const auto r = RunCli({"mois", "2024", "7", "--familles", "JF", "--aujourdhui", "3/7/2024"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto v = Lines(r.out);
  ASSERT_EQ(v.size(), 2u + 31u);
  EXPECT_EQ(v[0], "Calendrier Grégorien");
  EXPECT_EQ(v[1].rfind("La Nouvelle Lune a lieu le ", 0), 0u);
  EXPECT_EQ(v[2].substr(0, 4), "1\t1\t");
  EXPECT_EQ(v[4].rfind("3\t3\t3 Juillet 2024\trouge\t1\t", 0), 0u) << v[4];
  EXPECT_EQ(v[15].rfind("14\t Fête nationale\t14 Juillet 2024\tjaune\t0\t", 0), 0u) << v[15];
}

TEST(CliMois, DisplaysAndLimits) {
  const auto saints = RunCli({"mois", "2024", "1", "--affichage", "saints", "--aujourdhui", "1/1/1999"});
  EXPECT_TRUE(HasLine(saints.out, "1\t1 Jour de l'an\t1 Janvier 2024\tvert\t0\t20\t"));
  const auto sun = RunCli({"mois", "2024", "6", "--affichage", "soleil", "--lat", "48.85", "--lon", "-2.35",
                           "--decalage", "2", "--aujourdhui", "1/1/1999"});
  ASSERT_EQ(sun.status, 0) << sun.err;
  EXPECT_NE(sun.out.find("\t(21)   Soleil   \\n05:47 - 21:58\t21 Juin 2024\tcyan\t0\t-\t"), std::string::npos);
  const auto jan = RunCli({"mois", "2024", "1", "--familles", "aucune", "--aujourdhui", "1/1/1999"});
  EXPECT_TRUE(HasLine(jan.out, "18\t18\t18 Janvier 2024\tblanc\t0\t8\tPremier quartier: le 18/01/2024 à 03:52:40 (GMT)."));
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"mois", "2024"}, {"mois", "2024", "0"}, {"mois", "2024", "1", "--affichage", "lune"},
           {"mois", "2024", "1", "--decalage", "24"}, {"mois", "2024", "1", "--lat", "91"},
           {"mois", "2024", "1", "--aujourdhui", "31/2/2024"}, {"mois", "2024", "1", "--aujourdhui", "1/1/99"}})
    EXPECT_EQ(RunCli(bad).status, 2) << bad.back();
}

TEST(CliAstro, MoonSunAndSaints) {
  struct Row { std::vector<std::string> args; const char* out; } rows[] = {
      {{"lune", "0", "14/2/1977"}, "18/02/1977 à 03:36:36\n"},
      {{"lune", "0", "11/1/2024"}, "11/01/2024 à 11:57:25\n"},
      {{"lune", "1", "18/1/2024"}, "18/01/2024 à 03:52:40\n"},
      {{"lune", "2", "25/1/2024"}, "25/01/2024 à 17:54:03\n"},
      {{"lune", "3", "2/2/2024"}, "02/02/2024 à 23:18:05\n"},
      {{"soleil", "21", "6", "-2.35", "48.85", "2"}, "   Soleil   \n05:47 - 21:58\n"},
      {{"soleil", "1", "1", "-2.35", "48.85", "1"}, "   Soleil   \n08:44 - 17:04\n"},
      {{"soleil", "21", "12", "0", "70", "1"}, "Ne se lève pas\n"},
      {{"saint", "1", "1"}, "Jour de l'an\n"},
      {{"saint", "21", "6"}, "Eté\n"},
      {{"saint", "31", "4"}, "\n"},
      {{"saint", "0", "0"}, "\n"}};
  for (const auto& r : rows) {
    const auto res = RunCli(r.args);
    EXPECT_EQ(res.status, 0) << r.args[0] << " " << r.args[1];
    EXPECT_EQ(res.out, r.out) << r.args[0] << " " << r.args[1];
  }
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"lune", "4", "1/1/2024"}, {"lune", "0", "1/1/24"}, {"lune", "0", "30/2/2024"},
           {"soleil", "21", "6", "x", "48", "2"}, {"soleil", "21", "6", "0", "48", "24"},
           {"saint", "32", "1"}, {"saint", "1", "13"}, {"saint", "-1", "1"}})
    EXPECT_EQ(RunCli(bad).status, 2) << bad[0] << " " << bad[1];
}

}  // namespace

namespace {

// A shell command line around orvalis-cli ("$CLI" stands for it): status of
// the program itself and its standard error.
CliResult RunShell(const std::string& line) {
  static int counter = 0;
  const std::string err = "/tmp/orvalis-cli-shell-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  const std::string script =
      "CLI=" + ShellQuote(ORVALIS_CLI_PATH) + "; { " + line + "; exit ${PIPESTATUS[0]}; } 2>" + err;
  const int raw = std::system(("bash -c " + ShellQuote(script)).c_str());
  CliResult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.err = Slurp(err);
  std::remove(err.c_str());
  return r;
}

bool OneFrenchLine(const std::string& err) {
  return err.rfind("orvalis-cli: ", 0) == 0 && std::count(err.begin(), err.end(), '\n') == 1 && err.back() == '\n';
}

class CliAnniversaryFile : public ::testing::Test {
 protected:
  std::string dir_ = ::testing::TempDir() + "orvalis-cli-ani-" + std::to_string(getpid());
  void SetUp() override { std::system(("mkdir -p " + ShellQuote(dir_)).c_str()); }
  void TearDown() override { std::system(("rm -rf " + ShellQuote(dir_)).c_str()); }
};

TEST_F(CliAnniversaryFile, APipeOrAFolderIsABadArgumentAndNeverHangs) {
  const std::string pipe = dir_ + "/pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& given : {pipe, dir_, dir_ + "/absent.txt"}) {
    for (const char* command : {"fetes", "mois"}) {
      std::vector<std::string> args = {command, "2024"};
      if (std::string(command) == "mois") args.push_back("3");
      for (const char* more : {"--familles", "Ani", "--ani"}) args.push_back(more);
      args.push_back(given);
      const auto r = RunCli(args);
      EXPECT_EQ(r.status, 2) << command << " " << given;
      EXPECT_EQ(r.out, "") << given;
      EXPECT_TRUE(OneFrenchLine(r.err)) << r.err;
    }
  }
  // The user's own file replaced by a pipe is no file: no anniversaries.
  const std::string own = dir_ + "/Orvalis/Orvalis";
  std::system(("mkdir -p " + ShellQuote(own)).c_str());
  ASSERT_EQ(::mkfifo((own + "/Ani.txt").c_str(), 0600), 0);
  const auto r = RunCli({"fetes", "2024", "--familles", "Ani,JF"}, "XDG_DATA_HOME=" + ShellQuote(dir_));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(HasLine(r.out, "Lundi 1 Janvier =  Jour de l'an "));
}

TEST_F(CliAnniversaryFile, AFileBeyond64MiBIsRefusedNotCut) {
  const std::string big = dir_ + "/big.txt";
  std::ofstream(big, std::ios::binary) << "03;15;Mariage;1990\r\n";
  ASSERT_EQ(::truncate(big.c_str(), (64 << 20) + 1), 0);  // sparse: no disk used
  const auto r = RunCli({"fetes", "2024", "--familles", "Ani", "--ani", big});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(OneFrenchLine(r.err)) << r.err;
}

TEST_F(CliAnniversaryFile, ABadArgumentIsQuotedOnOneShortLine) {
  struct Row {
    std::vector<std::string> args;
    std::string err;
  } rows[] = {
      {{"paques", "20\n24"}, "orvalis-cli: année invalide : 20\\n24\n"},
      {{"paques", "\x1b[2J\x1b]0;titre\x07"}, "orvalis-cli: année invalide : \\x1b[2J\\x1b]0;titre\\x07\n"},
      {{"paques", "\t\r\x7f"}, "orvalis-cli: année invalide : \\t\\r\\x7f\n"},
      {{"paques", "\xff\xfe" "2024\xc3"}, "orvalis-cli: année invalide : \\xff\\xfe2024\\xc3\n"},
      {{"paques", "\xc2\x9b" "31m"}, "orvalis-cli: année invalide : \\xc2\\x9b31m\n"},  // a C1 control
      {{"paques", "Année"}, "orvalis-cli: année invalide : Année\n"},
      {{"inconnue\n"}, "orvalis-cli: commande inconnue : inconnue\\n\n"},
      {{"fetes", "2024", "--familles", "JF,\x1b[31m"}, "orvalis-cli: famille inconnue : « \\x1b[31m » "
                                                          "(JF, FetNat, Ani, Catho, Ortho, Juif, Islam ou aucune)\n"},
      {{"paques", std::string(120 << 10, '9')},  // near the longest argument a program can get
       "orvalis-cli: année invalide : " + std::string(59, '9') + "…\n"},
      {{"paques", std::string(60, 'x')}, "orvalis-cli: année invalide : " + std::string(60, 'x') + "\n"},
      {{"paques", std::string(61, 'x')}, "orvalis-cli: année invalide : " + std::string(59, 'x') + "…\n"},
      {{"paques", std::string(40, '\n')},
       "orvalis-cli: année invalide : " + [] { std::string s; for (int i = 0; i < 29; ++i) s += "\\n"; return s; }() + "…\n"},
  };
  for (const Row& r : rows) {
    const auto res = RunCli(r.args);
    EXPECT_EQ(res.status, 2) << r.err;
    EXPECT_EQ(res.out, "");
    EXPECT_EQ(res.err, r.err);
  }
}

TEST(CliOutput, AFailedWriteIsReportedAndNeverSucceeds) {
  struct Row {
    const char* line;
    const char* why;
  } rows[] = {
      {"$CLI fetes 1971..2100 >/dev/full", "plus de place sur le disque"},
      {"$CLI paques 2024 >/dev/full", "plus de place sur le disque"},
      {"$CLI aide >/dev/full", "plus de place sur le disque"},
      {"$CLI fetes 2024 >&-", "la sortie standard est fermée"},
      {"$CLI fetes 0..4000 | head -c 10 >/dev/null", "le programme qui lisait la sortie l'a fermée"},
  };
  for (const Row& row : rows) {
    const auto r = RunShell(row.line);
    EXPECT_EQ(r.status, 1) << row.line;
    EXPECT_TRUE(OneFrenchLine(r.err)) << row.line << ": " << r.err;
    EXPECT_NE(r.err.find(row.why), std::string::npos) << row.line << ": " << r.err;
  }
  EXPECT_EQ(RunShell("$CLI fetes 2024 >/dev/null").status, 0);
}

TEST_F(CliAnniversaryFile, OutputIsWrittenAsItComesWhateverTheRange) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit below";
#else
  // One anniversary of 2 MB: 101 years print some 200 MB, under a limit of
  // 250 MB of address space for the whole program.
  const std::string ani = dir_ + "/long.txt";
  std::ofstream(ani, std::ios::binary) << "03;15;" << std::string(2 << 20, 'x') << ";XXXX\r\n";
  const auto r = RunShell("ulimit -v 250000; $CLI fetes 2000..2100 --familles Ani --ani " + ShellQuote(ani) +
                          " | wc -c >" + ShellQuote(dir_ + "/count"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_GT(std::stoll(Slurp(dir_ + "/count")), 101LL * (2 << 20));
#endif
}

}  // namespace
