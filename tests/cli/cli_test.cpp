#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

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

TEST(CliUsage, CommandHelpAndUnknownCommand) {
  struct Row { const char* command; const char* mentions; } rows[] = {
      {"mois", "--semaines"}, {"paques", "paques ANNEE [MOIS]"}, {"fetes", "LISTE"}, {"soleil", "LONW"}};
  for (const Row& row : rows) {
    const auto r = RunCli({row.command, "--help"});
    EXPECT_EQ(r.status, 0) << row.command;
    EXPECT_EQ(r.err, "") << row.command;
    EXPECT_EQ(r.out.rfind(std::string("Usage : orvalis-cli ") + row.command, 0), 0u) << r.out;
    EXPECT_NE(r.out.find(row.mentions), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("saint JOUR MOIS"), std::string::npos) << "only its own command: " << r.out;
  }
  // --help wins over arguments that would be refused.
  EXPECT_EQ(RunCli({"paques", "99999", "--help"}).status, 0);
  const auto unknown = RunCli({"paque"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("orvalis-cli aide"), std::string::npos) << unknown.err;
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
  EXPECT_EQ(RunCli({"fetes", "2024", "--familles", "Ani", "--ani", "/nonexistent"}).out, "");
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

TEST(CliMois, WeekNumbers) {
  // March 2026 spans six rows; December 2024 ends in week 1 of 2025.
  const auto march = RunCli({"mois", "2026", "3", "--semaines", "--aujourdhui", "1/1/2000"});
  ASSERT_EQ(march.status, 0) << march.err;
  const std::string weeks = march.out.substr(march.out.find("semaine\t"));
  EXPECT_EQ(weeks, "semaine\t1\t9\nsemaine\t2\t10\nsemaine\t3\t11\nsemaine\t4\t12\nsemaine\t5\t13\n"
                   "semaine\t6\t14\n");
  const auto december = RunCli({"mois", "2024", "12", "--semaines", "--aujourdhui", "1/1/2000"});
  EXPECT_NE(december.out.find("semaine\t6\t1\n"), std::string::npos) << december.out;
  // Without the option, no week line.
  const auto plain = RunCli({"mois", "2026", "3", "--aujourdhui", "1/1/2000"});
  EXPECT_EQ(plain.out.find("semaine"), std::string::npos);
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
