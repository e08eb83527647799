/*
 * Runs the built orvalis-cli program as a separate process and compares its exit status, standard
 * output and standard error with fixed expectations. Commands go through RunCli, or through
 * RunShell where a pipe, a redirection or a resource limit is needed, and the text that comes back
 * is split by Lines or searched by HasLine. Three statuses are expected: 0 for success, 2 for a
 * refused argument, 1 for a failed write. Many tests pin the current day with --aujourdhui, so
 * that the expected text holds whatever day they run. Files a test needs are made in the temporary
 * directory and removed afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "cli_run.h"

namespace {

// No argument at all counts as a request for help, not as an error: the text goes to standard
// output with status 0, just as for the two explicit forms.
TEST(CliUsage, HelpIsPrintedAndSucceeds) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"aide"}, {"--help"}}) {
    const auto r = RunCli(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Usage : orvalis-cli"), std::string::npos);
    EXPECT_EQ(r.err, "");
  }
}

// The year bounds are probed just outside: 4001 and -1 are refused here, while 0 and 4000 are
// accepted in CliPaques. A reversed range is refused too. The texts nan and inf matter because the
// usual C number parsing accepts them as floating-point values, so a day field has to reject them
// on purpose.
TEST(CliUsage, BadArgumentsExitTwoWithOneFrenchLine) {
  const std::vector<std::vector<std::string>> cases = {
      {"inconnue"},          {"paques"},         {"paques", "4001"},   {"paques", "-1"},
      {"paques", "abc"},     {"paques", "2024", "13"}, {"paques", "2030..2020"},
      {"paques", "2024", "1", "extra"}, {"paques", "2024", "--bizarre"},
      {"jj", "2000", "1"},   {"jj", "2000", "13", "1"}, {"jj", "2000", "1", "x"},
      {"jj", "99999", "1", "1"}, {"jj", "2000", "1", "nan"}, {"jj", "2000", "1", "inf"},
      {"paques", ""},        {"paques", "2024..abc"}};
  for (const auto& args : cases) {
    const auto r = ExpectRefused(args);
    // ExpectRefused checks only how the message begins; counting newlines also rules out a second
    // line, such as a usage text after the error.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args[0];
  }
}

TEST(CliUsage, CommandHelpAndUnknownCommand) {
  struct Row { const char* command; const char* mentions; } rows[] = {
      {"mois", "--semaines"}, {"paques", "paques ANNEE [MOIS]"}, {"fetes", "LISTE"}, {"soleil", "LONW"}};
  for (const Row& row : rows) {
    const auto r = RunCli({row.command, "--help"});
    EXPECT_EQ(r.status, 0) << row.command;
    EXPECT_EQ(r.err, "") << row.command;
    // rfind with position 0 can only match at the start, so this is a prefix test that does not
    // scan the rest of the text. The same idiom is used throughout.
    EXPECT_EQ(r.out.rfind(std::string("Usage : orvalis-cli ") + row.command, 0), 0u) << r.out;
    EXPECT_NE(r.out.find(row.mentions), std::string::npos) << r.out;
    // This usage text belongs to another command, so finding it would mean the general help was
    // printed instead of the help for one command.
    EXPECT_EQ(r.out.find("saint JOUR MOIS"), std::string::npos) << "only its own command: " << r.out;
  }
  // --help wins over arguments that would be refused.
  EXPECT_EQ(RunCli({"paques", "99999", "--help"}).status, 0);
  const auto unknown = RunCli({"paque"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("orvalis-cli aide"), std::string::npos) << unknown.err;
}

// Year 1582 is asked for twice because the month picks the calendar named in the first line:
// October still says Julien, November says Grégorien, with the same Easter below. Year 324 has no
// answer yet exits with 0, since the year itself is within range. Only a range puts a "== year"
// heading before each year.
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
  // Both ends of the range count, so there are 4001 years. Each prints its heading, its calendar
  // and its Easter line, which makes 12003 lines, including the years whose Easter cannot be
  // known.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 4001 * 3);
}

// A civil day starts at midnight, which is a half in Julian Days. 4 and 15 October 1582 are
// neighbours, 2299159.5 and 2299160.5. The 14th, which the reform skipped, is still accepted and
// counted on the Julian side: ten days after the 4th, 2299169.5. A day may carry a fraction, so
// 0.5 January 1900 falls on a whole number, printed without decimals.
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

// Takes text in which the last line also ends with a newline. The newlines are dropped, blank
// lines are kept as empty strings and empty text gives no lines: "a\n\nb\n" becomes "a", "" and
// "b". Tests that count lines rely on this.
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

// Compares whole lines, so a trailing space or an extra feast on the same day makes the match
// fail, where a plain find on the output would still succeed.
bool HasLine(const std::string& out, const std::string& line) {
  const auto v = Lines(out);
  return std::find(v.begin(), v.end(), line) != v.end();
}

// 31 March 2024 holds both the clock change and Easter, which tells the three formats apart: the
// default and groupes join the two with a plus sign on one line, entrees gives Easter a line to
// itself. The family aucune is valid and leaves the output empty.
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
  // In the last case --familles ends the command line with no value after it, which has to be
  // refused like a wrong value.
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"fetes", "2024", "--familles", "Bogus"}, {"fetes", "2024", "--format", "xml"},
           {"fetes", "4001"}, {"fetes", "2024", "--familles"}})
    EXPECT_EQ(RunCli(bad).status, 2) << bad.back();
}

TEST(CliFetes, AnniversaryFileOption) {
  const std::string path = ::testing::TempDir() + "orvalis-cli-ani.txt";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the program opens it. The fields are month, day, name and year, and the line ends
  // in CR LF.
  std::ofstream(path, std::ios::binary) << "03;15;Mariage;1990\r\n";
  const auto r = RunCli({"fetes", "2024", "--familles", "Ani", "--ani", path});
  // The number in brackets is the age reached in the year asked for: 2024 - 1990 = 34.
  EXPECT_EQ(r.out, "Vendredi 15 Mars =  Mariage (34) \n");
  // A path given by hand must exist. It ends in status 2 with no output, instead of being taken
  // for an empty list.
  const auto missing = RunCli({"fetes", "2024", "--familles", "Ani", "--ani", "/nonexistent"});
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.status, 2);
  std::remove(path.c_str());
}

// The name days of the people the anniversaries name, in the list; a name
// the table lacks brings none, and without "Ani" there are none.
TEST(CliFetes, NameDaysOfTheAnniversaries) {
  const std::string path = ::testing::TempDir() + "orvalis-cli-names.txt";
  std::ofstream(path, std::ios::binary) << "01;15;Geneviève;1980\r\n06;02;Anniversaire de Paul;XXXX\r\n"
                                           "05;05;Marie-Claire;1970\r\n07;07;Zébulonnette;1970\r\n";
  const auto r = RunCli({"fetes", "2027", "--familles", "Ani", "--ani", path});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "Vendredi 1 Janvier =  Bonne fête à Marie-Claire (Jour de l'an) \n"
            "Dimanche 3 Janvier =  Bonne fête à Geneviève (Ste Geneviève) \n"
            "Vendredi 15 Janvier =  Geneviève (47) \n"
            "Lundi 25 Janvier =  Bonne fête à Paul (Conv de St Paul) \n"
            "Mercredi 5 Mai =  Marie-Claire (57) \n"
            "Mercredi 2 Juin =  Anniversaire de Paul \n"
            "Mardi 29 Juin =  Bonne fête à Paul (SS Pierre, Paul) \n"
            "Mercredi 7 Juillet =  Zébulonnette (57) \n"
            "Mercredi 11 Août =  Bonne fête à Marie-Claire (Ste Claire) \n");
  // The file is still given here, so it is the family list, not the lack of names, that keeps the
  // wishes out.
  EXPECT_EQ(RunCli({"fetes", "2027", "--familles", "JF", "--ani", path}).out.find("Bonne fête"), std::string::npos);
  std::remove(path.c_str());
}

TEST(CliFetes, FortyOneYearsOfEveryFamily) {
  const auto r = RunCli({"fetes", "1990..2030", "--familles", "JF,FetNat,Catho,Ortho,Juif,Islam"});
  ASSERT_EQ(r.status, 0);
  int sections = 0;
  // The comparison yields 0 or 1, so the sum counts the heading lines. From 1990 to 2030 with both
  // ends included there are 2030 - 1990 + 1 = 41.
  for (const auto& line : Lines(r.out)) sections += line.rfind("== ", 0) == 0;
  EXPECT_EQ(sections, 41);
  EXPECT_TRUE(HasLine(r.out, "== 1990"));
  EXPECT_TRUE(HasLine(r.out, "== 2030"));
}

// Times are on the Paris clock, one hour ahead of universal time in winter and two in summer for
// the recent years. In 1582 the first three dates are Julian and the December one Gregorian: 13
// September to 22 December looks like 100 days but is 90, since the reform dropped ten.
TEST(CliSaisons, KnownYears) {
  EXPECT_EQ(RunCli({"saisons", "2024"}).out,
            "Equinoxe de printemps\t20/3/2024\t04:06\nSolstice d'été\t20/6/2024\t22:51\n"
            "Equinoxe d'automne\t22/9/2024\t14:43\nSolstice d'hiver\t21/12/2024\t10:20\n");
  // 20 March 2019 at 21:58 universal time, 22:58 in Paris.
  EXPECT_EQ(Lines(RunCli({"saisons", "2019"}).out)[0], "Equinoxe de printemps\t20/3/2019\t22:58");
  EXPECT_EQ(RunCli({"saisons", "2000"}).out,
            "Equinoxe de printemps\t20/3/2000\t08:35\nSolstice d'été\t21/6/2000\t03:47\n"
            "Equinoxe d'automne\t22/9/2000\t19:27\nSolstice d'hiver\t21/12/2000\t14:37\n");
  EXPECT_EQ(RunCli({"saisons", "1582"}).out,
            "Equinoxe de printemps\t11/3/1582\t00:04\nSolstice d'été\t12/6/1582\t01:39\n"
            "Equinoxe d'automne\t13/9/1582\t12:47\nSolstice d'hiver\t22/12/1582\t02:02\n");
  EXPECT_EQ(RunCli({"saisons", "0..4000"}).status, 0);
}

// Two heading lines come before the tiles, so day d is at index d + 1: the 3rd at v[4], the 14th
// at v[15]. A tile line holds the day, its text, the full date, the colour and a flag for the
// current day, then two more fields. The date given with --aujourdhui sets the flag to 1 on the
// 3rd alone among the two days compared, and that tile is red.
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
  // The current day is placed in another year so that no tile of the month is marked, whatever the
  // real date.
  const auto saints = RunCli({"mois", "2024", "1", "--affichage", "saints", "--aujourdhui", "1/1/1999"});
  EXPECT_TRUE(HasLine(saints.out, "1\t1 Jour de l'an\t1 Janvier 2024\tvert\t0\t20\t"));
  // Longitudes count east as negative, so -2.35 is Paris.
  const auto sun = RunCli({"mois", "2024", "6", "--affichage", "soleil", "--lat", "48.85", "--lon", "-2.35",
                           "--decalage", "2", "--aujourdhui", "1/1/1999"});
  ASSERT_EQ(sun.status, 0) << sun.err;
  // The doubled backslash means the output holds a backslash and an n, not a line break: the tile
  // text has two lines but must stay on one line of output. The soleil command, tested further
  // down, prints a real line break for the same times. A dash stands in the field that holds a
  // number in the other displays.
  EXPECT_NE(sun.out.find("\t(21)   Soleil   \\n05:47 - 21:58\t21 Juin 2024\tcyan\t0\t-\t"), std::string::npos);
  const auto jan = RunCli({"mois", "2024", "1", "--familles", "aucune", "--aujourdhui", "1/1/1999"});
  // The quarter falls at the same second as the one the lune command gives for phase 1 in
  // CliAstro, so both tests should change together.
  EXPECT_TRUE(HasLine(jan.out, "18\t18\t18 Janvier 2024\tblanc\t0\t8\tPremier quartier: le 18/01/2024 à 03:52:40 (GMT)."));
  // Each row breaks one thing: a missing month, month 0, an unknown display, an offset of 24
  // hours, a latitude beyond 90, a day February lacks and a year cut to two digits.
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"mois", "2024"}, {"mois", "2024", "0"}, {"mois", "2024", "1", "--affichage", "lunes"},
           {"mois", "2024", "1", "--decalage", "24"}, {"mois", "2024", "1", "--lat", "91"},
           {"mois", "2024", "1", "--aujourdhui", "31/2/2024"}, {"mois", "2024", "1", "--aujourdhui", "1/1/99"}})
    EXPECT_EQ(RunCli(bad).status, 2) << bad.back();
}

// Without --decalage each day is read on its own legal clock, the system's
// zone or the one named; a fixed offset may be given west of Greenwich as
// negative hours.
TEST(CliMois, SunTimesOnEachDaysClock) {
  const std::vector<std::string> march = {"mois", "2026", "3", "--affichage", "soleil", "--lat", "48.85",
                                          "--lon", "-2.35", "--aujourdhui", "1/1/2000"};
  // Copies the base arguments at each call, so options added for one run do not leak into the
  // next. env reaches the shell as assignments before the command.
  auto with = [&](std::vector<std::string> more, const std::string& env = "") {
    std::vector<std::string> args = march;
    args.insert(args.end(), more.begin(), more.end());
    return RunCli(args, env);
  };
  const auto paris = with({"--fuseau", "Europe/Paris"});
  ASSERT_EQ(paris.status, 0) << paris.err;
  // Paris moves its clocks forward on 29 March 2026. Sunrise goes from 06:36 to 07:34, an hour
  // later on the clock less two minutes of lengthening day. One offset applied to the whole month
  // could not give both lines.
  EXPECT_NE(paris.out.find("\t(28)   Soleil   \\n06:36 - 19:15\t"), std::string::npos) << paris.out;
  EXPECT_NE(paris.out.find("\t(29)   Soleil   \\n07:34 - 20:16\t"), std::string::npos) << paris.out;
  // The system's zone is the one TZ names.
  EXPECT_EQ(with({}, "TZ=Europe/Paris").out, paris.out);
  // Guards against a pass by accident: if TZ were ignored, the equality above would still hold on
  // a machine set to Paris.
  EXPECT_NE(with({}, "TZ=America/Toronto").out, paris.out);
  // A zone named on the command line wins over TZ.
  EXPECT_EQ(with({"--fuseau", "America/Toronto"}, "TZ=Europe/Paris").out, with({}, "TZ=America/Toronto").out);
  // A fixed offset, negative or not, is the same clock all month.
  EXPECT_EQ(with({"--decalage", "-5"}).out, with({"--decalage", "19"}).out);
  EXPECT_EQ(RunCli({"soleil", "1", "7", "71.21", "46.81", "-5"}).out,
            RunCli({"soleil", "1", "7", "71.21", "46.81", "19"}).out);
  const auto unknown = with({"--fuseau", "Mars/Olympus"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err, "orvalis-cli: fuseau horaire inconnu : Mars/Olympus (un nom tel que Europe/Paris)\n");
  // -13 and 24 lie outside the offsets accepted, 1.5 is not a whole number of hours, and an empty
  // value is refused instead of being read as 0.
  for (const char* bad : {"-13", "24", "1.5", ""}) EXPECT_EQ(with({"--decalage", bad}).status, 2) << bad;
  EXPECT_EQ(with({"--fuseau", ""}).status, 2);
}

// Rows start on Monday. 1 March 2026 is a Sunday and fills the first row alone, and the 30th and
// 31st need a sixth. Each week line gives the row, then the week number. December 2024 also starts
// on a Sunday, so its sixth row holds the 30th and 31st, which already belong to week 1.
TEST(CliMois, WeekNumbers) {
  // March 2026 spans six rows; December 2024 ends in week 1 of 2025.
  const auto march = RunCli({"mois", "2026", "3", "--semaines", "--aujourdhui", "1/1/2000"});
  ASSERT_EQ(march.status, 0) << march.err;
  // Takes everything from the first week line to the end, so the comparison also proves that
  // nothing follows the six lines. With no week line at all, find returns npos and substr throws,
  // which fails the test.
  const std::string weeks = march.out.substr(march.out.find("semaine\t"));
  EXPECT_EQ(weeks, "semaine\t1\t9\nsemaine\t2\t10\nsemaine\t3\t11\nsemaine\t4\t12\nsemaine\t5\t13\n"
                   "semaine\t6\t14\n");
  const auto december = RunCli({"mois", "2024", "12", "--semaines", "--aujourdhui", "1/1/2000"});
  EXPECT_NE(december.out.find("semaine\t6\t1\n"), std::string::npos) << december.out;
  // Without the option, no week line.
  const auto plain = RunCli({"mois", "2026", "3", "--aujourdhui", "1/1/2000"});
  EXPECT_EQ(plain.out.find("semaine"), std::string::npos);
}

// --second: an eighth field on each tile line, the day as the tile shows it;
// empty where the calendar names no day.
TEST(CliMois, SecondCalendarField) {
  const std::vector<std::string> december = {"mois", "2026", "12", "--familles", "aucune", "--aujourdhui", "1/1/2000"};
  auto with = [&](const std::string& calendar) {
    std::vector<std::string> args = december;
    args.insert(args.end(), {"--second", calendar});
    return RunCli(args);
  };
  const auto plain = RunCli(december);
  const auto hebrew = with("hebreu");
  ASSERT_EQ(hebrew.status, 0) << hebrew.err;
  const auto plainLines = Lines(plain.out), lines = Lines(hebrew.out);
  ASSERT_EQ(lines.size(), plainLines.size());
  // The first two lines as before; each tile line the same with one field more.
  EXPECT_EQ(lines[0], plainLines[0]);
  EXPECT_EQ(lines[1], plainLines[1]);
  for (std::size_t i = 2; i < lines.size(); ++i) {
    // The line must start with the plain line followed by a tab. The count of seven tabs below
    // then makes eight fields, so exactly one was added.
    EXPECT_EQ(lines[i].rfind(plainLines[i] + "\t", 0), 0u) << lines[i];
    EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 7) << lines[i];
  }
  // 1 December 2026 is a Tuesday, tile 2; the 11th, 1 téveth, tile 12.
  EXPECT_EQ(lines[2].substr(lines[2].rfind('\t') + 1), "21 kislev");
  EXPECT_EQ(lines[12].substr(lines[12].rfind('\t') + 1), "1 téveth");
  // A calendar can be given by number or by name, and names match in any case, as Chinois and
  // PERSAN show. The highest number accepted is 22; 23 and 0 are refused at the end of this test.
  const struct {
    const char *calendar, *tile2;
  } cases[] = {{"17", "9 Frimaire"}, {"21", "1 Sable"}, {"22", "20 Djoumada-t T."}, {"4", "22/3"},
               {"Chinois", "23 shíyuè"}, {"PERSAN", "10 âzar"}};
  for (const auto& c : cases) {
    const auto r = with(c.calendar);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string tile2 = Lines(r.out)[2];
    EXPECT_EQ(tile2.substr(tile2.rfind('\t') + 1), c.tile2) << c.calendar;
  }
  // A calendar that names no day: the field is there, empty.
  const auto chinese1900 = RunCli({"mois", "1900", "3", "--familles", "aucune", "--second", "chinois",
                                   "--aujourdhui", "1/1/2000"});
  ASSERT_EQ(chinese1900.status, 0) << chinese1900.err;
  // The two heading lines are left out by comparing their text. In the others an empty last field
  // shows as a tab with nothing after it.
  for (const std::string& line : Lines(chinese1900.out))
    if (line != Lines(chinese1900.out)[0] && line != Lines(chinese1900.out)[1]) EXPECT_TRUE(line.ends_with("\t")) << line;
  for (const char* bad : {"0", "23", "hegire", "martien", ""}) {
    const auto r = with(bad);
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_TRUE(r.out.empty()) << bad;
  }
}

// The first argument of lune is the phase, 0 to 3 for new moon, first quarter, full moon and last
// quarter, and the answer may fall after the date given: 14 February 1977 leads to the 18th.
// soleil takes day, month, longitude, latitude and offset in hours. A place where the sun does not
// rise, such as latitude 70 in late December, is a normal answer with status 0.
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
      {{"saint", "29", "2"}, "St Auguste\n"}};
  for (const auto& r : rows) {
    const auto res = RunCli(r.args);
    EXPECT_EQ(res.status, 0) << r.args[0] << " " << r.args[1];
    EXPECT_EQ(res.out, r.out) << r.args[0] << " " << r.args[1];
  }
  // saint takes no year, so 29 February is accepted above, while 30 February and 31 April are
  // refused because no year has them.
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"lune", "4", "1/1/2024"}, {"lune", "0", "1/1/24"}, {"lune", "0", "30/2/2024"},
           {"soleil", "21", "6", "x", "48", "2"}, {"soleil", "21", "6", "0", "48", "24"},
           {"saint", "32", "1"}, {"saint", "1", "13"}, {"saint", "-1", "1"},
           // Days the month never has.
           {"saint", "31", "4"}, {"saint", "30", "2"}, {"saint", "31", "2"}, {"saint", "0", "1"},
           {"saint", "1", "0"}, {"saint", "0", "0"}})
    EXPECT_EQ(RunCli(bad).status, 2) << bad[0] << " " << bad[1];
}

// The count closes the output and stays singular for 0 and 1. Finding nothing is a success, not an
// error. A search also returns longer names that contain the words typed, so helene brings Hélène
// de Suède, and the two hyphen styles of Jean-Baptiste are both found. Different spellings of one
// name stay separate rows.
TEST(CliPrenoms, RowsThenCount) {
  struct Row { std::vector<std::string> args; const char* out; } rows[] = {
      {{"prenoms", "aaron"}, "Aaron ... 1 Juillet\n1 entrée.\n"},
      {{"prenoms", "xyzzy"}, "0 entrée.\n"},
      {{"prenoms", "koulm"}, "Koulm ... 25 Décembre\n1 entrée.\n"},
      {{"prenoms", "adélaïde"},
       "Adelaide ... 16 Décembre\nAdelaÏde ... 16 Décembre\nAdélaïde ... 16 Décembre\n"
       "Adélaïde de Vilich ... 5 Février\n4 entrées.\n"},
      // Case, accents and hyphens are ignored.
      {{"prenoms", "helene"}, "Hélène ... 18 Août\nHélène de Suède ... 31 Juillet\n2 entrées.\n"},
      {{"prenoms", "HELENE"}, "Hélène ... 18 Août\nHélène de Suède ... 31 Juillet\n2 entrées.\n"},
      {{"prenoms", "ÉLOI"}, "Eloi ... 1 Décembre\n1 entrée.\n"},
      {{"prenoms", "jean baptiste"},
       "Jean-Baptiste ... 7 Avril\nJean-Baptiste ... 24 Juin\nJean-Baptiste de la Salle ... 7 Avril\n"
       "Jean - baptiste ... 24 Juin\n4 entrées.\n"}};
  for (const auto& r : rows) {
    const auto res = RunCli(r.args);
    EXPECT_EQ(res.status, 0) << r.args[1];
    EXPECT_EQ(res.out, r.out) << r.args[1];
  }
  // An empty search is valid and lists the whole table: 1581 rows and the count make 1582 lines.
  // Leaving the argument out is refused below, so the two cases must stay distinct.
  const auto all = RunCli({"prenoms", ""});
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 1582);
  // The leading newline makes sure the count is a line of its own and not the tail of a longer
  // number.
  EXPECT_TRUE(all.out.ends_with("\n1581 entrées.\n"));
  for (const auto& bad : std::vector<std::vector<std::string>>{{"prenoms"}, {"prenoms", "a", "b"}, {"prenoms", "--x"}}) {
    const auto res = RunCli(bad);
    EXPECT_EQ(res.status, 2) << bad.size();
    EXPECT_EQ(res.out, "");
  }
}

// hebreu takes a civil year, 2024 giving 5784, while musulman takes the Muslim year itself. The
// output is a block of captions, then one line per day of the year. Only the opening and one later
// day are compared as text, and the line count covers the rest.
TEST(CliYearWindows, HebrewAndMuslimYears) {
  const auto h = RunCli({"hebreu", "2024", "--aujourdhui", "1/1/2024"});
  ASSERT_EQ(h.status, 0) << h.err;
  EXPECT_EQ(h.out.rfind("Année\t5784\nType\tAnnée Embolismique (Embolismique Déficiente)\nDurée\t383\n"
                        "Années\t2023 - 2024\nPessah\tmardi 23 avril 2024\nVeadar\tnoir\n"
                        "Aujourd'hui\t20 Tevet\n1\tTishri\t1\tRosh Hashana \tbleu\t0\n2\tTishri\t2\t17/09/23\tnoir\t0\n",
                        0),
            0u)
      << h.out.substr(0, 400);
  // The first field is a place in a grid of thirty per month, not a running count of days: 20
  // Tevet, in the fourth month, is 3 x 30 + 20 = 110. In the Muslim year below, the 30th of the
  // twelfth month is 11 x 30 + 30 = 360, although the year has only 355 days.
  EXPECT_NE(h.out.find("\n110\tTevet\t20\t01/01/24\tnoir\t1\n"), std::string::npos);
  // Seven caption lines, then the 383 days announced under Durée. The Muslim year has four
  // captions and 355 days.
  EXPECT_EQ(std::count(h.out.begin(), h.out.end(), '\n'), 7 + 383);

  const auto m = RunCli({"musulman", "1447", "--aujourdhui", "16/6/2026"});
  ASSERT_EQ(m.status, 0) << m.err;
  EXPECT_EQ(m.out.rfind("Année\t1447\nType\tAbondante\nAnnées\t2025 - 2026\nAujourd'hui\t30 Dou-I Hidjja\n", 0), 0u)
      << m.out.substr(0, 200);
  EXPECT_NE(m.out.find("\n360\tDou-I Hidjja\t30\t16/06/26\tnoir\t1\n"), std::string::npos);
  EXPECT_EQ(std::count(m.out.begin(), m.out.end(), '\n'), 4 + 355);

  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"hebreu", "99"}, {"hebreu", "3401"}, {"musulman", "-1"}, {"musulman", "9666"},
        {"musulman", "abc"}, {"hebreu"}, {"hebreu", "2024", "--aujourdhui", "31/2/2024"}}) {
    const auto r = RunCli(bad);
    EXPECT_EQ(r.status, 2) << bad[0];
    EXPECT_EQ(r.out, "");
  }
}

// The first line names the day found: the boxes as the calculation read
// them, and after a Julian Day alone its date, Julian before the reform.
TEST(CliCorrespondence, ConvertirsDateLineIsTheDayFound) {
  const struct {
    std::vector<std::string> args;
    const char* line;
  } cases[] = {
      {{"convertir", "12", "31", "2", "2000"}, "Date\t2/3/2000"},
      {{"convertir", "12", "30", "2", "2001"}, "Date\t2/3/2001"},
      {{"convertir", "12", "32", "1", "2000"}, "Date\t1/2/2000"},
      {{"convertir", "12", "0", "3", "2000"}, "Date\t2/3/2000"},  // day 0: the 31st of the month before
      {{"convertir", "12", "1", "13", "1999"}, "Date\t1/1/2000"},
      {{"convertir", "--jj", "2451545"}, "Date\t1/1/2000"},
      {{"convertir", "--jj", "2299161"}, "Date\t15/10/1582"},
      {{"convertir", "--jj", "2299160"}, "Date\t4/10/1582"},
      {{"convertir", "--jj", "0", "--monde"}, "Date\t1/1/-4712"},
  };
  for (const auto& c : cases) {
    const auto r = RunCli(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out).at(0), c.line) << c.args[1] << ' ' << c.args[2];
  }
}

// Three lines come first (date, Julian Day, weekday), then 22 calendars, 25 in all. Calendar n is
// therefore at index n + 2: number 12, Gregorian, at 14 and number 22 at 24. The last field is 1
// on the calendar the date was entered in.
TEST(CliCorrespondence, ConvertirShowsTheWindowAfterACalculation) {
  const auto r = RunCli({"convertir", "12", "32", "12", "1999"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "Date\t1/1/2000");
  EXPECT_EQ(lines[1], "Jour julien\t2451545");
  EXPECT_EQ(lines[2], "Jour\tSamedi");
  EXPECT_EQ(lines[3], "Egyptien\t :  13 Pachon 2748 (13/9/2748)\t0");
  EXPECT_EQ(lines[6], "Alexandre\t :  22/4/7492\t0");
  EXPECT_EQ(lines[14], "Grégorien\t :  1 Janvier 2000 (1/1/2000)\t1");
  EXPECT_EQ(lines[23].rfind("' Pataphysique\t :  ", 0), 0u);
  EXPECT_EQ(lines[24].rfind("Musulman moderne\t :  ", 0), 0u);

  // The half marks midnight at the start of 1 January 2000. The window shows the whole number for
  // that same day, 2451545, and the Gregorian line carries the mark although no calendar was
  // given.
  const auto jj = RunCli({"convertir", "--jj", "2451544.5"});
  ASSERT_EQ(jj.status, 0) << jj.err;
  EXPECT_EQ(Lines(jj.out)[0], "Date\t1/1/2000");
  EXPECT_EQ(Lines(jj.out)[1], "Jour julien\t2451545");
  EXPECT_EQ(Lines(jj.out)[14], "Grégorien\t :  1 Janvier 2000 (1/1/2000)\t1");

  const auto muslim = RunCli({"convertir", "22", "1", "9", "1445"});
  ASSERT_EQ(muslim.status, 0) << muslim.err;
  EXPECT_EQ(Lines(muslim.out)[24], "Musulman moderne\t :  1 Ramadan 1445\t1");
}

// --monde: after the same 25 lines, one line per calendar of today, the day
// as the window shows it. Known days from the almanacs.
TEST(CliCorrespondence, MondeAddsTodaysCalendars) {
  const auto plain = RunCli({"convertir", "12", "17", "2", "2026"});
  const auto world = RunCli({"convertir", "12", "17", "2", "2026", "--monde"});
  ASSERT_EQ(world.status, 0) << world.err;
  const auto lines = Lines(world.out);
  ASSERT_EQ(lines.size(), 25u + 11u);
  EXPECT_EQ(world.out.substr(0, plain.out.size()), plain.out);
  EXPECT_EQ(lines[25], "Chinois\t1 zhēngyuè bing-wu");
  EXPECT_EQ(lines[26], "Coréen (dangi)\t1 zhēngyuè bing-wu");
  EXPECT_EQ(lines[35], "Hébreu\t30 chevat 5786 A. M.");

  struct Row { std::vector<std::string> args; std::size_t line; const char* expected; } rows[] = {
      {{"12", "25", "7", "2025"}, 25, "Chinois\t1 liùyuèbis yi-si"},
      {{"12", "21", "3", "2026"}, 27, "Persan (hégire solaire)\t1 farvardin 1405 A. P."},
      {{"12", "20", "3", "2025"}, 27, "Persan (hégire solaire)\t30 esfand 1403 A. P."},
      {{"12", "18", "2", "2026"}, 28, "Hégire Umm al-Qura\t1 ramadan 1447 AH"},
      {{"12", "1", "1", "2020"}, 28, "Hégire Umm al-Qura\t6 joumada al oula 1441 AH"},
      {{"12", "22", "3", "2026"}, 30, "Indien national (Saka)\t1 chaitra 1948 Saka"},
      {{"12", "30", "4", "2019"}, 31, "Japonais (ère)\t30 avril 31 Heisei"},
      {{"12", "1", "5", "2019"}, 31, "Japonais (ère)\t1 mai 1 Reiwa"},
      {{"12", "1", "1", "2026"}, 32, "Taïwanais (Minguo)\t1 janvier 115 RdC"},
      {{"12", "1", "1", "2026"}, 33, "Bouddhiste (thaï)\t1 janvier 2569 E. B."},
      {{"12", "11", "9", "2026"}, 34, "Éthiopien (Amete Alem)\t1 mäskäräm 7519"},
      {{"12", "12", "9", "2026"}, 35, "Hébreu\t1 tichri 5787 A. M."},
  };
  for (const Row& r : rows) {
    std::vector<std::string> args = {"convertir"};
    args.insert(args.end(), r.args.begin(), r.args.end());
    args.push_back("--monde");
    const auto out = RunCli(args);
    ASSERT_EQ(out.status, 0) << out.err;
    // at throws if the output is shorter than expected, so a missing line fails the test instead
    // of reading past the end.
    EXPECT_EQ(Lines(out.out).at(r.line), r.expected);
  }

  // Before any of them: every line is its caption and an empty text.
  const auto early = RunCli({"convertir", "--jj", "-500000", "--monde"});
  ASSERT_EQ(early.status, 0) << early.err;
  const auto earlyLines = Lines(early.out);
  ASSERT_EQ(earlyLines.size(), 36u);
  EXPECT_EQ(earlyLines[25], "Chinois\t");
  EXPECT_EQ(earlyLines[35], "Hébreu\t");
  // Before 1873 no Japanese era; before 1912 no Minguo year.
  const auto meiji = Lines(RunCli({"convertir", "12", "31", "12", "1872", "--monde"}).out);
  EXPECT_EQ(meiji.at(31), "Japonais (ère)\t");
  EXPECT_EQ(meiji.at(32), "Taïwanais (Minguo)\t");
}

// The second line of pata packs four fields separated by single backslashes, written double in the
// source. The year named 2026 in pata-annee is the one that began in September of the year before,
// as its first day, 08/09/2025, shows.
TEST(CliCorrespondence, PataAndItsYear) {
  const auto r = RunCli({"pata", "8/9/2025"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "1 Absolu 153\nSPp\\Di\\1\\Nativité d' Alfred Jarry\n");
  EXPECT_EQ(RunCli({"pata", "13/7/2026"}).out, "29 Gidouille 153\nSS\\Hu\\29\\hunyadi gras - Nom d'Ubu\n");
  const auto y = RunCli({"pata-annee", "2026", "--aujourdhui", "15/3/2026"});
  ASSERT_EQ(y.status, 0) << y.err;
  const auto lines = Lines(y.out);
  ASSERT_EQ(lines.size(), 370u);
  EXPECT_EQ(lines[0], "Calendrier 'pataphysique");
  EXPECT_EQ(lines[3], "Di 1 Absolu 153 = 08/09/2025 : Nativité d' Alfred Jarry (Fête Suprême Première première).");
  const auto range = RunCli({"pata-annee", "2026..2027", "--aujourdhui", "15/10/2026"});
  ASSERT_EQ(range.status, 0);
  // In a range each year gets a heading above its 370 lines, so two years make 742.
  EXPECT_EQ(Lines(range.out).size(), 2u * 371u);
  EXPECT_EQ(Lines(range.out)[0], "== 2026");
}

// The calendar number must lie in the range and be open to input: 22 is accepted in the test
// above, but 0, 21 and 23 are refused, although --second accepts 21 for display. The value 1e300
// is a readable number far beyond any day that can be converted, and a Julian Day cannot be
// combined with other arguments.
TEST(CliCorrespondence, BadArguments) {
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"convertir"}, {"convertir", "21", "1", "1", "2000"}, {"convertir", "23", "1", "1", "2000"},
           {"convertir", "0", "1", "1", "2000"}, {"convertir", "12", "1", "1"},
           {"convertir", "12", "1", "1", "40000"}, {"convertir", "12", "a", "1", "2000"},
           {"convertir", "--jj"}, {"convertir", "--jj", "abc"}, {"convertir", "--jj", "1e300"},
           {"convertir", "--jj", "2451545", "12"}, {"pata"}, {"pata", "31/2/2024"}, {"pata", "8/9/99"},
           {"pata-annee", "4001"}, {"pata-annee", "2026", "--aujourdhui", "x"}}) {
    const auto r = RunCli(bad);
    // The first case holds the command alone, so the second word is read only when there is one.
    EXPECT_EQ(r.status, 2) << bad[0] << " " << (bad.size() > 1 ? bad[1] : "");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
  }
}

// Four lines come first, the last giving the gap in days between the two Easters, then fifteen
// feasts from index 4 to 18, then the foot line. In 2023 the gap is 16 - 9 = 7. The Julian line
// gives the same Sunday thirteen days lower, 3 April for 16 April.
TEST(CliEaster, OrthodoxWindowLines) {
  const auto r = RunCli({"orthodoxe", "2023", "--aujourdhui", "14/12/2026"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], "Julien\ten usage en Russie jusqu'au 31/01/1918\tDimanche 03 avril 2023");
  EXPECT_EQ(lines[1], "Grégorien\tadopté en France depuis le 15 octobre 1582\tdimanche 16 avril 2023");
  EXPECT_EQ(lines[2], "Catholique\tCalendrier grégorien\t09 avril 2023 Dimanche");
  EXPECT_EQ(lines[3], "Écart\t7");
  EXPECT_EQ(lines[4], "   Livre du Carême - Triode ...dimanche 05 février 2023");
  EXPECT_EQ(lines[11], "   Pâques ...dimanche 16 avril 2023");
  EXPECT_EQ(lines[19], "Pied\tNous sommes le lundi 14 décembre 2026, le jour julien (référence "
                       "astronomique universelle) est le : 2461389");

  // --julien: the Julian dates with their weekdays; 300: nothing to list.
  const auto julian = Lines(RunCli({"orthodoxe", "2023", "--julien"}).out);
  ASSERT_EQ(julian.size(), 20u);
  // Thirteen days before the 5 February listed above, yet still a Sunday: the option changes how
  // the day is written, not the day itself.
  EXPECT_EQ(julian[4], "   Livre du Carême - Triode ...Dimanche 23 janvier 2023");
  const auto early = Lines(RunCli({"orthodoxe", "300"}).out);
  // A year with no defined Easter keeps the first four lines and the foot but lists no feast. The
  // year is still accepted, unlike 199, which is refused in the next test.
  ASSERT_EQ(early.size(), 5u);
  EXPECT_EQ(early[0], "Julien\tLa date n'est pas définie...\t Voir le Saint-Siège à Rome...");
  EXPECT_EQ(early[2], "Catholique\tCalendrier julien\tImpossible à connaitre");
  EXPECT_EQ(early[3], "Écart\t");

  const auto range = Lines(RunCli({"orthodoxe", "2024..2025"}).out);
  // Two years of one heading and twenty lines each. The gap sits four lines below its heading, at
  // 4 and at 21 + 4 = 25. In 2024 it reaches 35 days, 31 March to 5 May, and in 2025 both Easters
  // fall together.
  ASSERT_EQ(range.size(), 42u);
  EXPECT_EQ(range[0], "== 2024");
  EXPECT_EQ(range[4], "Écart\t35");
  EXPECT_EQ(range[21], "== 2025");
  EXPECT_EQ(range[25], "Écart\t0");
}

// Easter can fall on 35 dates, 22 March to 25 April, one line each, with the total at index 35.
// March takes the first ten places, so 19 April is at 10 + 18 = 28. The totals are the full cycles
// after which the dates repeat, 532 years for the Julian calendar and 5,700,000 for the Gregorian.
TEST(CliEaster, DistributionOfWholeCycles) {
  const auto julian = RunCli({"repartition", "julien", "2026"});
  ASSERT_EQ(julian.status, 0) << julian.err;
  const auto j = Lines(julian.out);
  ASSERT_EQ(j.size(), 36u);
  EXPECT_EQ(j[0], "22/03\t4");
  EXPECT_EQ(j[1], "23/03\t8");
  EXPECT_EQ(j[3], "25/03\t12");
  EXPECT_EQ(j[34], "25/04\t4");
  EXPECT_EQ(j[35], "Total\t532");

  const auto gregorian = RunCli({"repartition", "gregorien", "2026"});
  ASSERT_EQ(gregorian.status, 0) << gregorian.err;
  const auto g = Lines(gregorian.out);
  ASSERT_EQ(g.size(), 36u);
  EXPECT_EQ(g[0], "22/03\t27550");
  EXPECT_EQ(g[28], "19/04\t220400");
  EXPECT_EQ(g[34], "25/04\t42000");
  EXPECT_EQ(g[35], "Total\t5700000");
  // Any start year gives the same distribution.
  EXPECT_EQ(RunCli({"repartition", "gregorien", "9999999"}).out, gregorian.out);

  // A null message means that only the status and the empty output are checked. The year
  // 99999999999 does not fit in 32 bits and must be refused, not wrapped to a smaller number.
  struct Bad { std::vector<std::string> args; const char* err; } bad[] = {
      {{"repartition", "julien", "324"}, "orvalis-cli: Avant le concile de Nicée, Pâques est une inconnue...\n"},
      {{"repartition", "gregorien", "10000000"}, "orvalis-cli: Valeur de départ trop élevée\n"},
      {{"repartition", "gregorien", "-3"}, "orvalis-cli: Avant le concile de Nicée, Pâques est une inconnue...\n"},
      {{"repartition", "lunaire", "2026"}, nullptr},
      {{"repartition", "julien"}, nullptr},
      {{"repartition", "julien", "2026.5"}, nullptr},
      {{"repartition", "julien", "99999999999"}, nullptr},
      {{"orthodoxe", "199"}, nullptr},
      {{"orthodoxe", "2500"}, nullptr},
      {{"orthodoxe", "2023", "--gregorien"}, nullptr}};
  for (const Bad& b : bad) {
    const auto res = RunCli(b.args);
    EXPECT_EQ(res.status, 2) << b.args.back();
    EXPECT_EQ(res.out, "") << b.args.back();
    // The guard is needed because comparing a std::string with a null pointer is undefined.
    if (b.err) {
      EXPECT_EQ(res.err, b.err);
    }
  }
}

}  // namespace

namespace {

// The first number is the span in years and the second how many times the view has been moved: 0
// starts at -44, and 3 starts at -44 + 3 x 500 = 1456. Both ends are drawn, so 500 years give 501
// points.
TEST(CliDerive, FirstDrawingAndPresses) {
  const auto r = RunCli({"derive", "500", "0"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "De -44 à 456");
  EXPECT_EQ(lines[1], "point\t-44\t23");
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("point\t", 0) == 0; }),
            501);
  // Marks follow the point of their step.
  const auto nicaea = std::find(lines.begin(), lines.end(), "evenement\tConcile de Nicée");
  ASSERT_NE(nicaea, lines.end());
  // Index -1 on the iterator reads the line just before the mark. The assertion above makes sure
  // the mark was found, and the title on the first line means there is a line before it.
  EXPECT_EQ(nicaea[-1].rfind("point\t325\t", 0), 0u);
  const auto century = std::find(lines.begin(), lines.end(), "siecle\t100");
  ASSERT_NE(century, lines.end());
  EXPECT_EQ(century[-1].rfind("point\t100\t", 0), 0u);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "annee\t450"), lines.end());

  const auto three = RunCli({"derive", "500", "3"});
  ASSERT_EQ(three.status, 0);
  EXPECT_EQ(Lines(three.out)[0], "De 1456 à 1956");
  EXPECT_EQ(Lines(three.out)[1], "point\t1456\t11");

  // A refused span gives its message, then the drawing from 45 BC again.
  const auto back = RunCli({"derive", "500", "-2"});
  ASSERT_EQ(back.status, 0);
  EXPECT_EQ(Lines(back.out)[0], "Le calendrier Julien commence en -44 avant JC...");
  EXPECT_EQ(Lines(back.out)[1], "point\t-44\t23");
  // One step back is allowed although it starts before -44, because the span still ends there. Two
  // steps back would end at -544, and that is the case refused above.
  EXPECT_EQ(Lines(RunCli({"derive", "500", "-1"}).out)[0], "De -544 à -44");
  // A year or so: no year marks below a length of 10.
  const auto small = RunCli({"derive", "9", "0"});
  EXPECT_EQ(small.out.find("annee\t"), std::string::npos);
  // One title and the ten points from -44 to -35, with no marks.
  EXPECT_EQ(Lines(small.out).size(), 11u);
}

// 1e9 and 500x start with a valid number, so a parser that stopped at the first stray character
// would quietly draw 1 or 500 years. The leading space is refused for the same reason. Length
// 99999 and 2000000 moves are well formed but too large, while 12000 and 1000000 are accepted at
// the end.
TEST(CliDerive, BadLengthsAndPresses) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"derive"}, {"derive", "500"}, {"derive", "0", "0"}, {"derive", "", "0"}, {"derive", "abc", "0"},
           {"derive", "-5", "0"}, {"derive", "99999", "0"}, {"derive", "500", "x"},
           {"derive", "500", "2000000"}, {"derive", "500", "1", "2"},
           // Read whole, not up to the first stray character.
           {"derive", "1e9", "0"}, {"derive", "500x", "0"}, {"derive", "5e2", "0"}, {"derive", "1.5.2", "0"},
           {"derive", " 500", "0"}, {"derive", "500", "1e3"}}) {
    const auto r = RunCli(args);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("orvalis-cli: ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
  }
  // Many presses run round the allowed span without a hang.
  EXPECT_EQ(RunCli({"derive", "12000", "1000000"}).status, 0);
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

// The prefix test comes first and fails on empty text, so back is not reached without a character
// to read. One newline that is also the last character means a single complete line.
bool OneFrenchLine(const std::string& err) {
  return err.rfind("orvalis-cli: ", 0) == 0 && std::count(err.begin(), err.end(), '\n') == 1 && err.back() == '\n';
}

// Gives each test a directory of its own, made before it and removed with its contents after it,
// even when an assertion stops the test early. The process id keeps test programs running side by
// side apart; within one program the tests run in turn and can reuse the name.
class CliAnniversaryFile : public ::testing::Test {
 protected:
  std::string dir_ = ::testing::TempDir() + "orvalis-cli-ani-" + std::to_string(getpid());
  void SetUp() override { std::system(("mkdir -p " + ShellQuote(dir_)).c_str()); }
  void TearDown() override { std::system(("rm -rf " + ShellQuote(dir_)).c_str()); }
};

TEST_F(CliAnniversaryFile, APipeOrAFolderIsABadArgumentAndNeverHangs) {
  const std::string pipe = dir_ + "/pipe";
  // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody does
  // here. A program that opened the path without looking at its kind first would hang this test
  // instead of failing it.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& given : {pipe, dir_, dir_ + "/absent.txt"}) {
    for (const char* command : {"fetes", "mois"}) {
      std::vector<std::string> args = {command, "2024"};
      // mois needs a month where fetes takes the year alone. Without it the refusal would come
      // from the missing argument and prove nothing about the file.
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
  // With this variable set, the user's file is looked for under Orvalis/Orvalis in that directory.
  // Unlike a path given with --ani, an unusable file here is passed over, and the other family is
  // still listed.
  const auto r = RunCli({"fetes", "2024", "--familles", "Ani,JF"}, "XDG_DATA_HOME=" + ShellQuote(dir_));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(HasLine(r.out, "Lundi 1 Janvier =  Jour de l'an "));
}

TEST_F(CliAnniversaryFile, AFileBeyond64MiBIsRefusedNotCut) {
  const std::string big = dir_ + "/big.txt";
  std::ofstream(big, std::ios::binary) << "03;15;Mariage;1990\r\n";
  // One byte over the limit, 67108865 in all, with zeros after the first line. That line is a
  // valid anniversary, so a program that read only the first part would print it, and the empty
  // output below tells refusal from cutting.
  ASSERT_EQ(::truncate(big.c_str(), (64 << 20) + 1), 0);  // sparse: no disk used
  const auto r = RunCli({"fetes", "2024", "--familles", "Ani", "--ani", big});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(OneFrenchLine(r.err)) << r.err;
}

// Control characters and bytes that are not valid UTF-8 are shown as escapes, so an argument can
// neither break the line nor drive the terminal, while accented letters stay readable. For a
// family list only the faulty entry is quoted. Some literals are split in two because a hex escape
// would otherwise swallow the digits that follow it.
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
      {{"inconnue\n"}, "orvalis-cli: commande inconnue : inconnue\\n (la liste : orvalis-cli aide)\n"},
      {{"fetes", "2024", "--familles", "JF,\x1b[31m"}, "orvalis-cli: famille inconnue : « \\x1b[31m » "
                                                          "(JF, FetNat, Ani, Catho, Ortho, Juif, Islam, Ciel ou aucune)\n"},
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

// Writing to /dev/full fails as a full disk would. Short output may sit in a buffer until the
// program ends, so the one-line commands check that the last flush is tested too, not only writes
// made along the way. Status 1 keeps these failures apart from bad arguments, which give 2.
TEST(CliOutput, AFailedWriteIsReportedAndNeverSucceeds) {
  struct Row {
    const char* line;
    const char* why;
  } rows[] = {
      {"$CLI fetes 1971..2100 >/dev/full", "plus de place sur le disque"},
      {"$CLI paques 2024 >/dev/full", "plus de place sur le disque"},
      {"$CLI aide >/dev/full", "plus de place sur le disque"},
      {"$CLI fetes 2024 >&-", "la sortie standard est fermée"},
  };
  for (const Row& row : rows) {
    const auto r = RunShell(row.line);
    EXPECT_EQ(r.status, 1) << row.line;
    EXPECT_TRUE(OneFrenchLine(r.err)) << row.line << ": " << r.err;
    EXPECT_NE(r.err.find(row.why), std::string::npos) << row.line << ": " << r.err;
  }
  // The same command with a working output must succeed, which shows that the failures above come
  // from the write and not from the command.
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
  // The limit is in KiB, 256,000,000 bytes, and applies to this shell and what it starts. Output
  // goes through a pipe to wc, so only its size reaches the disk. Holding all the years in memory
  // before printing would need over 211 million bytes beside the program itself.
  const auto r = RunShell("ulimit -v 250000; $CLI fetes 2000..2100 --familles Ani --ani " + ShellQuote(ani) +
                          " | wc -c >" + ShellQuote(dir_ + "/count"));
  EXPECT_EQ(r.status, 0) << r.err;
  // The name alone is 2,097,152 bytes and is printed once a year for 101 years. The dates and line
  // ends come on top, hence strictly greater. This also shows that the output was not cut short.
  EXPECT_GT(std::stoll(Slurp(dir_ + "/count")), 101LL * (2 << 20));
#endif
}

}  // namespace
