#include <gtest/gtest.h>

#include <algorithm>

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
