#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "cli_run.h"

namespace {

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

bool EveryLineEndsWithCrLf(const std::string& text) {
  for (std::size_t p = text.find('\n'); p != std::string::npos; p = text.find('\n', p + 1))
    if (p == 0 || text[p - 1] != '\r') return false;
  return !text.empty() && text.back() == '\n';
}

TEST(CliIcal, OneEventPerEntryOfTheYearList) {
  for (const std::string years : {"2027", "2027..2029", "1500"}) {
    const auto ics = RunCli({"ical", years, "--familles", "JF,FetNat,Catho,Ortho,Juif,Islam"});
    ASSERT_EQ(ics.status, 0) << ics.err;
    EXPECT_EQ(ics.err, "");
    const auto entries =
        RunCli({"fetes", years, "--familles", "JF,FetNat,Catho,Ortho,Juif,Islam", "--format", "entrees"});
    const std::size_t lines = CountOf(entries.out, "\n") - CountOf(entries.out, "== ");
    EXPECT_EQ(CountOf(ics.out, "BEGIN:VEVENT\r\n"), lines) << years;
    EXPECT_EQ(CountOf(ics.out, "END:VEVENT\r\n"), lines) << years;
    // A range is one calendar, with no year headings.
    EXPECT_EQ(ics.out.rfind("BEGIN:VCALENDAR\r\n", 0), 0u) << years;
    EXPECT_EQ(CountOf(ics.out, "BEGIN:VCALENDAR"), 1u) << years;
    EXPECT_EQ(CountOf(ics.out, "== "), 0u) << years;
    EXPECT_TRUE(EveryLineEndsWithCrLf(ics.out)) << years;
  }
  // A year with no feast gives an empty calendar, still a calendar.
  const auto empty = RunCli({"ical", "0"});
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(CountOf(empty.out, "BEGIN:VEVENT"), 0u);
  EXPECT_EQ(empty.out.substr(empty.out.size() - 15), "END:VCALENDAR\r\n");
}

TEST(CliIcal, AnniversariesCarryTheirAge) {
  const std::string path = ::testing::TempDir() + "orvalis-cli-ical-ani.txt";
  std::ofstream(path, std::ios::binary) << "03;15;Mariage;1990\r\n07;01;Fête des voisins;XXXX\r\n";
  const auto r = RunCli({"ical", "2024", "--familles", "Ani", "--ani", path});
  std::remove(path.c_str());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("SUMMARY:Mariage\r\n"), std::string::npos);
  EXPECT_NE(r.out.find("DESCRIPTION:Anniversaires (34)\r\n"), std::string::npos);
  EXPECT_NE(r.out.find("DTSTART;VALUE=DATE:20240315\r\n"), std::string::npos);
  EXPECT_NE(r.out.find("SUMMARY:Fête des voisins\r\n"), std::string::npos);
  EXPECT_NE(r.out.find("DESCRIPTION:Anniversaires\r\n"), std::string::npos);
  EXPECT_EQ(CountOf(r.out, "CATEGORIES:Ani\r\n"), 2u);
}

TEST(CliIcal, BadArgumentsPrintNothing) {
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"ical"}, {"ical", "4001"}, {"ical", "-1"}, {"ical", "2030..2020"},
           {"ical", "2024", "--familles", "Bogus"}, {"ical", "2024", "--format", "liste"},
           {"ical", "2024", "2025"}}) {
    const auto r = RunCli(bad);
    EXPECT_EQ(r.status, 2) << bad.back();
    EXPECT_EQ(r.out, "") << bad.back();
    EXPECT_EQ(r.err.rfind("orvalis-cli: ", 0), 0u) << r.err;
  }
}

}  // namespace
