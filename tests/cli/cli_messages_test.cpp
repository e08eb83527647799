// What orvalis-cli says when it refuses: missing values named in their
// gender, arguments quoted, repeated options, a Julian Day read as a whole,
// and the notes each command's help ends with.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli_run.h"

namespace {

// Counts newline characters, so a last line without one is not counted. Several tests below use it
// to check that a refusal takes exactly one line.
std::size_t LineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

std::string Shown(const std::vector<std::string>& args) {
  std::string s;
  for (const auto& a : args) s += a + " ";
  return s;
}

// The first argument missing is the one named: "soleil 21 6" lacks longitude, latitude and offset,
// and only the longitude is reported. The adjective follows the noun, "année manquante" but "cycle
// manquant". A refusal gives status 2 and nothing on standard output.
TEST(CliMessages, AMissingValueIsNamedInItsGender) {
  struct Row { std::vector<std::string> args; const char* err; } rows[] = {
      {{"paques"}, "orvalis-cli: année manquante\n"},
      {{"fetes"}, "orvalis-cli: année manquante\n"},
      {{"ical"}, "orvalis-cli: année manquante\n"},
      {{"derive", "500"}, "orvalis-cli: nombre d'appuis manquant\n"},
      {{"derive"}, "orvalis-cli: nombre d'années manquant\n"},
      {{"repartition", "julien"}, "orvalis-cli: année de départ manquante\n"},
      {{"repartition"}, "orvalis-cli: cycle manquant\n"},
      {{"lune"}, "orvalis-cli: phase manquante\n"},
      {{"lune", "0"}, "orvalis-cli: date manquante\n"},
      {{"soleil", "21", "6"}, "orvalis-cli: longitude manquante\n"},
      {{"soleil", "21", "6", "2"}, "orvalis-cli: latitude manquante\n"},
      {{"soleil", "21", "6", "2", "48"}, "orvalis-cli: décalage manquant\n"},
      {{"saint"}, "orvalis-cli: jour manquant\n"},
      {{"saint", "14"}, "orvalis-cli: mois manquant\n"},
      {{"prenoms"}, "orvalis-cli: terme manquant\n"},
      {{"convertir"}, "orvalis-cli: calendrier manquant\n"},
  };
  for (const Row& row : rows) {
    const auto r = RunCli(row.args);
    EXPECT_EQ(r.status, 2) << Shown(row.args);
    EXPECT_EQ(r.out, "") << Shown(row.args);
    EXPECT_EQ(r.err, row.err) << Shown(row.args);
  }
}

TEST(CliMessages, RepartitionTakesTheWindowsSpellingAndQuotesWhatItRefuses) {
  const auto accented = RunCli({"repartition", "grégorien", "2026"});
  ASSERT_EQ(accented.status, 0) << accented.err;
  EXPECT_EQ(LineCount(accented.out), 36u);
  EXPECT_NE(accented.out.find("Total\t5700000\n"), std::string::npos) << accented.out;

  // A name holding a line break stays on the one error line.
  const auto broken = RunCli({"repartition", "grego\nrien", "2026"});
  EXPECT_EQ(broken.status, 2);
  EXPECT_EQ(broken.out, "");
  // In this literal \\n is a backslash and the letter n: the line break comes back as two visible
  // characters, which keeps the message on one line.
  EXPECT_EQ(broken.err, "orvalis-cli: cycle inconnu : grego\\nrien (julien ou grégorien)\n");
  const auto control = RunCli({"repartition", "\x1b[31mjulien", "2026"});
  EXPECT_EQ(LineCount(control.err), 1u);
  // A raw escape character would recolour the terminal. How it is written instead is left open
  // here.
  EXPECT_EQ(control.err.find('\x1b'), std::string::npos) << control.err;
}

// The same value given twice is refused like two different ones, as the hebreu row shows, and so
// are options without a value, --julien and --semaines.
TEST(CliMessages, AnOptionGivenTwiceIsRefused) {
  const std::vector<std::vector<std::string>> cases = {
      {"mois", "2024", "7", "--aujourdhui", "1/7/2024", "--aujourdhui", "2/7/2024"},
      {"hebreu", "2024", "--aujourdhui", "1/7/2024", "--aujourdhui", "1/7/2024"},
      {"fetes", "2024", "--familles", "JF", "--familles", "Catho"},
      {"ical", "2024", "--ani", "/dev/null", "--ani", "/dev/null"},
      {"orthodoxe", "2023", "--julien", "--julien"},
      {"mois", "2024", "7", "--semaines", "--semaines"},
  };
  for (const auto& args : cases) {
    const auto r = RunCli(args);
    EXPECT_EQ(r.status, 2) << Shown(args);
    EXPECT_EQ(r.out, "") << Shown(args);
    EXPECT_EQ(r.err.rfind("orvalis-cli: option répétée : --", 0), 0u) << Shown(args) << r.err;
    EXPECT_EQ(LineCount(r.err), 1u) << r.err;
  }
  // Once is still fine.
  EXPECT_EQ(RunCli({"mois", "2024", "7", "--aujourdhui", "1/7/2024"}).status, 0);
}

TEST(CliMessages, AJulianDayIsReadWholeOrRefused) {
  // What is typed, rounded to the day it falls in (a .5 is the midnight that
  // starts the next day).
  struct Row { const char* typed; const char* day; } rows[] = {
      {"2451545", "2451545"},    {"2.4515e6", "2451500"}, {"2451544.5", "2451545"},
      {"2451544,4", "2451544"},  {"1,5", "2"},            {"1e9", "1000000000"},
      {"1e-300", "0"},           {"-1000000000", "-1000000000"}, {"-0.6", "-1"},
      {"2.451545E+06", "2451545"},
  };
  // Days are rounded to the nearest, below zero as well: -0.6 gives -1, and 1,5 gives 2 with the
  // comma read as a decimal point. An exponent is accepted, so 2.4515e6 is 2451500.
  for (const Row& row : rows) {
    const auto r = RunCli({"convertir", "--jj", row.typed});
    ASSERT_EQ(r.status, 0) << row.typed << ": " << r.err;
    const std::string second = std::string("\nJour julien\t") + row.day + "\n";
    EXPECT_EQ(r.out.rfind("Date\t", 0), 0u) << row.typed << ": " << r.out;
    // The wanted text starts with the newline that ends the first line, so finding it at the first
    // newline proves that the Julian Day is on the second line.
    EXPECT_EQ(r.out.find(second), r.out.find('\n')) << row.typed << ": " << r.out;
  }
  const auto y2k = RunCli({"convertir", "--jj", "2.451545e6"});
  EXPECT_NE(y2k.out.find("Grégorien\t :  1 Janvier 2000 (1/1/2000)\t1"), std::string::npos) << y2k.out;

  // 1e9 is accepted above, but 1000000000.6, which would round past it, is not. 1e400 overflows a
  // double. Hexadecimal, inf and nan are forms the C library's own number reading takes, yet they
  // are refused here, as is a number followed by anything else.
  for (const char* bad : {"1e10", "1000000000.6", "-1e9.5", "1e400", "abc", "0x10", "inf", "nan", "2451545abc",
                          "2,451,545", "", " 2451545", "+2451545", "1e", "2451545\n"}) {
    const auto r = RunCli({"convertir", "--jj", bad});
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_EQ(r.out, "") << bad;
    // The last value ends in a newline, which must not split the message.
    EXPECT_EQ(LineCount(r.err), 1u) << bad << r.err;
    EXPECT_EQ(r.err.rfind("orvalis-cli: jour julien ", 0), 0u) << bad << r.err;
  }
}

// Values that read as something else than what was typed are refused, and
// the line says which value and why.
TEST(CliMessages, ValuesThatMeanNothingAreRefusedWithTheirReason) {
  // The saint command is given no year, so February counts its leap-year 29 days. A search for
  // "--" is taken as a text with nothing in it to look for, not as an option. For derive, 1e9 is
  // turned down for its size and 500x for its trailing letter, with the same message.
  const struct {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"saint", "31", "2"}, "orvalis-cli: jour inexistant : 31/2 (le mois 2 n'a que 29 jours)\n"},
      {{"saint", "31", "11"}, "orvalis-cli: jour inexistant : 31/11 (le mois 11 n'a que 30 jours)\n"},
      {{"chercher", ""}, "orvalis-cli: texte à chercher vide : «  »\n"},
      {{"chercher", "--"}, "orvalis-cli: texte à chercher vide : « -- »\n"},
      {{"chercher", "\t\n"}, "orvalis-cli: texte à chercher vide : « \\t\\n »\n"},
      {{"derive", "1e9", "0"},
       "orvalis-cli: nombre d'années invalide : 1e9 (un nombre supérieur à 0, au plus 12032, est attendu)\n"},
      {{"derive", "500x", "0"},
       "orvalis-cli: nombre d'années invalide : 500x (un nombre supérieur à 0, au plus 12032, est attendu)\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpectRefused(c.args).err, c.err) << Shown(c.args);
}

TEST(CliMessages, EachCommandsHelpEndsWithTheNotesThatApplyToIt) {
  const std::string range = "un intervalle A..B donne chaque année précédée de « == A »";
  const std::string dates = "Les dates s'écrivent J/M/AAAA";
  struct Row { const char* command; bool range, dates; } rows[] = {
      {"paques", true, false},    {"fetes", true, false},      {"ical", false, false},
      {"mois", true, true},       {"hebreu", true, true},      {"orthodoxe", true, true},
      {"lune", false, true},      {"pata", false, true},       {"saint", false, false},
      {"convertir", false, false}, {"repartition", false, false}, {"derive", false, false},
  };
  for (const Row& row : rows) {
    const auto r = RunCli({row.command, "--help"});
    ASSERT_EQ(r.status, 0) << row.command;
    // Compared as booleans, so a note also fails the test when it appears where it does not apply.
    EXPECT_EQ(r.out.find(range) != std::string::npos, row.range) << r.out;
    EXPECT_EQ(r.out.find(dates) != std::string::npos, row.dates) << r.out;
    EXPECT_NE(r.out.substr(r.out.size() - 2), "\n\n") << "no blank line at the end: " << r.out;
  }
  // ical's own help says what a range gives, and it does so.
  EXPECT_NE(RunCli({"ical", "--help"}).out.find("seul calendrier pour un intervalle A..B"), std::string::npos);
  // A "== 2027" heading would not be valid iCalendar content, so a range must come out of ical
  // without one, whereas saisons prints it.
  const auto ics = RunCli({"ical", "2027..2028"});
  EXPECT_EQ(ics.out.find("== "), std::string::npos);
  // A command whose help speaks of ranges prints them so.
  EXPECT_EQ(RunCli({"saisons", "2027..2028"}).out.rfind("== 2027\n", 0), 0u);
}

}  // namespace
