/*
 * Runs the program's ical command through RunCli and checks the iCalendar text it prints, often
 * against what the fetes command gives for the same years and families. Some tests count
 * substrings in the output. Where the dates themselves matter, ReadStrictly unfolds and parses the
 * text with its own day arithmetic, and hands back problems and start days for the test to judge.
 * Tests that need anniversaries first write a file in the temporary directory, pass its path with
 * --ani, and remove it after the runs.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>

#include "cli_run.h"

namespace {

// The search resumes one character after each hit, so overlapping hits would count: "aa" is found
// twice in "aaa". The markers counted here cannot overlap themselves.
std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

// Looks at the character before each LF. Empty text fails, and so does a last line with no
// terminator; a CR with no LF after it is not noticed here.
bool EveryLineEndsWithCrLf(const std::string& text) {
  for (std::size_t p = text.find('\n'); p != std::string::npos; p = text.find('\n', p + 1))
    if (p == 0 || text[p - 1] != '\r') return false;
  return !text.empty() && text.back() == '\n';
}


const std::string kEveryFamily = "JF,FetNat,Ani,Catho,Ortho,Juif,Islam";

// A day as year, month, day numbers of the proleptic Gregorian calendar, and
// the next day.
struct Ymd {
  int y, m, d;
  // Compares y, m and d; std::find over the start days and the DTEND check both rely on it.
  friend bool operator==(const Ymd&, const Ymd&) = default;
};
// The Gregorian rule is applied to early years too: 1500 is a common year here, and year 0 is a
// leap year.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// m must be from 1 to 12, as it indexes the table directly.
int DaysIn(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}
Ymd Next(Ymd t) {
  // The day carries into the month before the month carries into the year: 31 December 1999
  // becomes day 1 of month 13, which the next line turns into 1 January 2000.
  if (++t.d > DaysIn(t.y, t.m)) t.d = 1, ++t.m;
  if (t.m > 12) t.m = 1, ++t.y;
  return t;
}

// A strict reading of the calendar's syntax, for the years that no reader
// takes (before the year 1): every line ends with CRLF and holds at most 75
// octets, components nest, every event has its UID, DTSTAMP, DTSTART and
// DTEND, and its dates are all-day dates "yyyymmdd" of a real Gregorian day
// from the year 1 on, the end the day after the start.
struct StrictRead {
  // One entry for each fault found; empty when the text passes.
  std::vector<std::string> problems;
  // In file order with duplicates kept, so its size can be compared with the number of events.
  std::vector<Ymd> starts;
};
// Works in two passes: cut the text at CRLF and join folded lines, then walk the joined lines with
// a stack of open components. Faults are collected and reading goes on, so one run can show
// several.
StrictRead ReadStrictly(const std::string& text) {
  StrictRead r;
  if (text.rfind("BEGIN:VCALENDAR\r\n", 0) != 0) r.problems.push_back("no BEGIN:VCALENDAR first");
  // Unfolded content lines.
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = text.find("\r\n", begin);
    // An unterminated tail is reported and dropped; the lines gathered before it still go through
    // the second pass.
    if (end == std::string::npos) {
      r.problems.push_back("a line without CRLF at the end");
      break;
    }
    const std::string line = text.substr(begin, end - begin);
    // Measured before unfolding and without the CRLF. size() counts bytes, so an "é" in UTF-8
    // takes two of the 75.
    if (line.size() > 75) r.problems.push_back("longer than 75 octets: " + line);
    // The cut was made at the first CRLF pair, so a CR or LF still inside the line has no partner.
    if (line.find_first_of("\r\n") != std::string::npos) r.problems.push_back("a lone CR or LF: " + line);
    // A leading space marks a continuation, and only that one space is dropped: "SUMMARY:Ab" then
    // " cd" gives "SUMMARY:Abcd". On the very first line there is nothing to join, so it is kept
    // and fails the content line pattern.
    if (!line.empty() && line[0] == ' ' && !lines.empty()) lines.back() += line.substr(1);
    else lines.push_back(line);
    begin = end + 2;
  }
  static const std::regex contentLine(R"(^[A-Z][A-Z0-9-]*(;[A-Z0-9-]+=[^;:]*)*:.*$)");
  // Group 1 is START or END; the year, month and day are groups 2 to 4.
  static const std::regex date(R"(^DT(START|END);VALUE=DATE:([0-9]{4})([0-9]{2})([0-9]{2})$)");
  static const std::regex stamp(R"(^DTSTAMP:[0-9]{8}T[0-9]{6}Z$)");
  // Names of the components not yet closed, innermost last.
  std::vector<std::string> open;
  std::vector<std::string> seen;  // the properties of the current event
  std::optional<Ymd> start, end;
  for (const std::string& line : lines) {
    if (!std::regex_match(line, contentLine)) r.problems.push_back("not a content line: " + line);
    if (line.rfind("BEGIN:", 0) == 0) {
      open.push_back(line.substr(6));
      // Reset at each BEGIN, so an event cannot pass on the properties or dates of the one before
      // it.
      seen.clear();
      start.reset();
      end.reset();
      continue;
    }
    if (line.rfind("END:", 0) == 0) {
      if (open.empty() || open.back() != line.substr(4)) r.problems.push_back("unbalanced " + line);
      if (line == "END:VEVENT") {
        // SUMMARY is required as well.
        for (const char* name : {"UID", "DTSTAMP", "DTSTART", "DTEND", "SUMMARY"})
          if (std::find(seen.begin(), seen.end(), name) == seen.end())
            r.problems.push_back(std::string(name) + " missing");
        // Compared only when both dates were parsed; a missing or malformed one has its own
        // message.
        if (start && end && !(Next(*start) == *end)) r.problems.push_back("DTEND is not the day after DTSTART");
        if (start) r.starts.push_back(*start);
      }
      // Popped even on a mismatch, so that the walk can continue.
      if (!open.empty()) open.pop_back();
      continue;
    }
    // The name stops at the first parameter or at the value: "DTSTART;VALUE=DATE:20240315" gives
    // DTSTART.
    const std::string name = line.substr(0, line.find_first_of(";:"));
    // Recorded before the value is checked, so a malformed date is not also reported as missing.
    seen.push_back(name);
    if (name == "DTSTART" || name == "DTEND") {
      std::smatch m;
      if (!std::regex_match(line, m, date)) {
        r.problems.push_back("not an all-day date: " + line);
        continue;
      }
      const Ymd d{std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
      // The month is tested before DaysIn is called, which keeps its table index in range here.
      if (d.y < 1 || d.m < 1 || d.m > 12 || d.d < 1 || d.d > DaysIn(d.y, d.m))
        r.problems.push_back("no such day: " + line);
      (name == "DTSTART" ? start : end) = d;
    }
    if (name == "DTSTAMP" && !std::regex_match(line, stamp)) r.problems.push_back("bad DTSTAMP: " + line);
  }
  if (!open.empty()) r.problems.push_back("not closed: " + open.back());
  return r;
}

std::string AnniversaryFixture() {
  // 29 February (listed on the 28th in common years), a day dropped in
  // October 1582, and a line written twice.
  const std::string path = ::testing::TempDir() + "orvalis-cli-ical-fixture-" + std::to_string(getpid()) + ".txt";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // path is returned. The caller removes it.
  std::ofstream(path, std::ios::binary) << "02;29;Bissextile;XXXX\r\n10;10;Dix octobre;XXXX\r\n"
                                           "05;01;Deux fois;XXXX\r\n05;01;Deux fois;XXXX\r\n";
  return path;
}

TEST(CliIcal, OneEventPerEntryOfTheYearList) {
  for (const std::string years : {"2027", "2027..2029", "1500"}) {
    const auto ics = RunCli({"ical", years, "--familles", "JF,FetNat,Catho,Ortho,Juif,Islam"});
    ASSERT_EQ(ics.status, 0) << ics.err;
    EXPECT_EQ(ics.err, "");
    const auto entries =
        RunCli({"fetes", years, "--familles", "JF,FetNat,Catho,Ortho,Juif,Islam", "--format", "entrees"});
    // In a range, fetes adds a "== " heading line for each year; 2027..2029 has three to take off
    // the line count.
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
  // 15 is the length of "END:VCALENDAR" (13) plus its CRLF.
  EXPECT_EQ(empty.out.substr(empty.out.size() - 15), "END:VCALENDAR\r\n");
}

TEST(CliIcal, AnniversariesCarryTheirAge) {
  const std::string path = ::testing::TempDir() + "orvalis-cli-ical-ani.txt";
  // The last field is the starting year: 1990 gives the age 34 in 2024, while XXXX gives none.
  std::ofstream(path, std::ios::binary) << "03;15;Mariage;1990\r\n07;01;Fête des voisins;XXXX\r\n";
  const auto r = RunCli({"ical", "2024", "--familles", "Ani", "--ani", path});
  std::remove(path.c_str());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("SUMMARY:Mariage\r\n"), std::string::npos);
  EXPECT_NE(r.out.find("DESCRIPTION:Anniversaires (34)\r\n"), std::string::npos);
  EXPECT_NE(r.out.find("DTSTART;VALUE=DATE:20240315\r\n"), std::string::npos);
  EXPECT_NE(r.out.find("SUMMARY:Fête des voisins\r\n"), std::string::npos);
  // The CRLF right after the word keeps the line with "(34)" from satisfying this check.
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

TEST(CliIcal, EveryYearIsWrittenAsARealAllDayDate) {
  // Years 3001 and on once came out as 00000000; year 0 and the first years
  // (before any reader's year 1) are checked by their syntax.
  const std::string ani = AnniversaryFixture();
  // newYear is a day that must be among the starts; a year of 0 skips that check. For 1582 it is
  // 11 January, ten days after the Julian 1 January.
  struct Row { const char* years; Ymd newYear; } rows[] = {
      {"0", {0, 0, 0}}, {"0..40", {0, 0, 0}}, {"1582", {1582, 1, 11}}, {"3000..3001", {3000, 1, 1}},
      {"4000", {4000, 1, 1}}};
  for (const Row& row : rows) {
    const auto r = RunCli({"ical", row.years, "--familles", kEveryFamily, "--ani", ani});
    ASSERT_EQ(r.status, 0) << row.years << r.err;
    EXPECT_EQ(r.out.find("00000000"), std::string::npos) << row.years;
    const StrictRead read = ReadStrictly(r.out);
    for (const std::string& p : read.problems) ADD_FAILURE() << row.years << ": " << p;
    // An event whose DTSTART could not be parsed would leave starts shorter than the event count.
    EXPECT_EQ(read.starts.size(), CountOf(r.out, "BEGIN:VEVENT\r\n")) << row.years;
    if (row.newYear.y != 0) {
      EXPECT_NE(std::find(read.starts.begin(), read.starts.end(), row.newYear), read.starts.end()) << row.years;
    }
  }
  std::remove(ani.c_str());
  const auto late = RunCli({"ical", "3001", "--familles", "JF"});
  EXPECT_NE(late.out.find("\r\nDTSTART;VALUE=DATE:30010101\r\nDTEND;VALUE=DATE:30010102\r\n"), std::string::npos);
  const auto last = RunCli({"ical", "4000", "--familles", "JF"});
  EXPECT_NE(last.out.find("\r\nDTSTART;VALUE=DATE:40001225\r\nDTEND;VALUE=DATE:40001226\r\n"), std::string::npos);
}

TEST(CliIcal, The1582FileHoldsEveryFeastOfTheListOnItsRealDay) {
  const std::string families = "JF,FetNat,Catho,Ortho,Juif,Islam";
  const auto entries = RunCli({"fetes", "1582", "--familles", families, "--format", "entrees"});
  const auto ics = RunCli({"ical", "1582", "--familles", families});
  ASSERT_EQ(ics.status, 0) << ics.err;
  // A single year has no heading line, so each line is an entry.
  EXPECT_EQ(CountOf(ics.out, "BEGIN:VEVENT\r\n"), CountOf(entries.out, "\n"));
  // Listed on 7 and 8 October by the Julian count: 17 and 18 October.
  ASSERT_NE(entries.out.find(" 10 07   =  Hoshaana Raba"), std::string::npos) << entries.out;
  for (const auto& [summary, day] : {std::pair{"SUMMARY:Hoshaana Raba", "15821017"},
                                     std::pair{"SUMMARY:Shemini Atseret / Simhhat Torah", "15821018"}}) {
    const auto at = ics.out.find(summary);
    ASSERT_NE(at, std::string::npos) << summary;
    // Goes back from the summary to the start of its own event, so the date searched for cannot
    // come from a neighbour. DTSTART must therefore precede SUMMARY.
    const auto event = ics.out.rfind("BEGIN:VEVENT", at);
    EXPECT_NE(ics.out.substr(event, at - event).find(std::string("DTSTART;VALUE=DATE:") + day), std::string::npos)
        << ics.out.substr(event, at - event);
  }
}

TEST(CliIcal, AnAnniversaryFileIsCheckedAsForTheList) {
  const std::string dir = ::testing::TempDir() + "orvalis-cli-ical-bad-" + std::to_string(getpid());
  ::mkdir(dir.c_str(), 0700);
  const std::string folder = dir + "/dossier", fifo = dir + "/tube", large = dir + "/gros.txt";
  ::mkdir(folder.c_str(), 0700);
  ::mkfifo(fifo.c_str(), 0600);
  {
    // Over the 64 MiB bound; sparse, so that it costs no disk.
    std::ofstream(large, std::ios::binary) << "03;15;Mariage;1990\r\n";
    // One byte over: 67108864 + 1. The stream above has already closed, so truncate extends a
    // finished file.
    ASSERT_EQ(::truncate(large.c_str(), (std::int64_t{64} << 20) + 1), 0);
  }
  for (const std::string& bad : {dir + "/absent.txt", folder, fifo, large}) {
    // With JF alone no anniversary is asked for, yet the bad file must still be refused, in the
    // same words as fetes uses.
    for (const std::string& families : {std::string("Ani,JF"), std::string("JF")}) {
      const auto ical = RunCli({"ical", "2024", "--familles", families, "--ani", bad});
      const auto fetes = RunCli({"fetes", "2024", "--familles", families, "--ani", bad});
      EXPECT_EQ(ical.status, 2) << bad;
      EXPECT_EQ(ical.out, "") << bad;
      EXPECT_EQ(fetes.status, 2) << bad;
      EXPECT_FALSE(ical.err.empty()) << bad;
      EXPECT_EQ(ical.err, fetes.err) << bad;
    }
  }
  // The contents go first, since rmdir removes only empty directories.
  std::remove(large.c_str());
  std::remove(fifo.c_str());
  ::rmdir(folder.c_str());
  ::rmdir(dir.c_str());
}

TEST(CliIcal, ALineWrittenManyTimesGivesAsManyEvents) {
  const std::string path = ::testing::TempDir() + "orvalis-cli-ical-twice-" + std::to_string(getpid()) + ".txt";
  {
    // The inner scope closes the stream, so all 50 lines are written before the program reads
    // them.
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < 50; ++i) out << "05;01;Deux fois;XXXX\r\n";
  }
  const auto r = RunCli({"ical", "2027", "--familles", "Ani", "--ani", path});
  std::remove(path.c_str());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(CountOf(r.out, "BEGIN:VEVENT\r\n"), 50u);
  std::vector<std::string> uids;
  for (auto p = r.out.find("UID:"); p != std::string::npos; p = r.out.find("UID:", p + 1))
    uids.push_back(r.out.substr(p, r.out.find("\r\n", p) - p));
  // std::unique compares neighbours only, so equal UIDs must be brought together first. It returns
  // the end when there are none, and does not change the size checked next.
  std::sort(uids.begin(), uids.end());
  EXPECT_EQ(std::unique(uids.begin(), uids.end()), uids.end());
  EXPECT_EQ(uids.size(), 50u);
  EXPECT_NE(r.out.find("@orvalis.example.org-50\r\n"), std::string::npos);
}

}  // namespace
