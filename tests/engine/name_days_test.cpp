// Name days of the people in the anniversaries: which words are first names,
// the days they bring, and where they show (the year list, the reminders).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "feasts/anniversaries.h"
#include "feasts/feast_text.h"
#include "feasts/name_days.h"
#include "feasts/reminders.h"
#include "feasts/year_feasts.h"

namespace orv {
namespace {

std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) s += (s.empty() ? "" : "|") + x;
  return s;
}

TEST(NameDays, FirstNamesOfAnEvent) {
  const struct {
    const char* event;
    const char* names;
  } rows[] = {
      {"Geneviève", "Geneviève"},
      {"Anniversaire de Paul", "Paul"},
      {"Genevieve", "Genevieve"},              // accents ignored
      {"genevieve", "genevieve"},              // the first word whatever its case
      {"Naissance d'Émile", "Émile"},          // the apostrophe parts the words
      {"Mariage de Jean-Pierre et Marie-Claire", "Jean-Pierre|Marie-Claire"},
      {"Jean-Marie", "Jean-Marie"},
      {"Paul et PAUL", "Paul"},                // one person once
      {"Bouquet de rose et prudence", ""},     // common words, not capitalised
      {"Mariage de Rose", "Rose"},
      {"Zébulonnette", ""},                    // not in the table
      {"Fête du quartier", ""},
      {"Jean Bosco", "Jean"},                  // a saint's full name is no first name
      {"", ""},
      {"--- ;; 12", ""},
      {"Paul-", "Paul"},
      {"\xff\xfePaul", "Paul"},                // bytes that are no UTF-8
  };
  for (const auto& r : rows) EXPECT_EQ(Joined(FirstNamesOf(r.event)), r.names) << r.event;
}

std::string Describe(const std::vector<NameDay>& days) {
  std::string s;
  for (const NameDay& n : days) s += std::to_string(n.day) + "/" + std::to_string(n.month) + " " + NameDayText(n) + "\n";
  return s;
}

TEST(NameDays, DaysOfEachPerson) {
  const struct {
    const char* line;
    const char* days;
  } rows[] = {
      {"01;15;Geneviève;1980", "3/1 Bonne fête à Geneviève (Ste Geneviève)\n"},
      {"06;02;Anniversaire de Paul;XXXX",
       "25/1 Bonne fête à Paul (Conv de St Paul)\n29/6 Bonne fête à Paul (SS Pierre, Paul)\n"},
      // A compound of the table keeps its own day ...
      {"03;03;Jean-Marie;1970", "4/8 Bonne fête à Jean-Marie (St J-M Vianney)\n"},
      // ... one it lacks has the days of its parts, under its whole name.
      {"05;05;Jean-Pierre;1970",
       "8/3 Bonne fête à Jean-Pierre (St Jean de Dieu)\n29/6 Bonne fête à Jean-Pierre (SS Pierre, Paul)\n"
       "27/12 Bonne fête à Jean-Pierre (St Jean)\n"},
      {"05;05;Marie-Claire;1970", "1/1 Bonne fête à Marie-Claire (Jour de l'an)\n11/8 Bonne fête à Marie-Claire (Ste Claire)\n"},
      {"07;07;Zébulonnette;1970", ""},
      {"12;25;Naissance d'Émile;2030", ""},  // born after the year
      {"02;01;Auguste;1900", "29/2 Bonne fête à Auguste (St Auguste)\n"},
  };
  for (const auto& r : rows) EXPECT_EQ(Describe(NameDaysOf(2027, ParseAnniversaries({r.line}))), r.days) << r.line;
  // Two anniversaries of one person: one greeting a day.
  EXPECT_EQ(Describe(NameDaysOf(2027, ParseAnniversaries({"01;15;Geneviève;1980", "06;15;Mariage de Geneviève;2005"}))),
            "3/1 Bonne fête à Geneviève (Ste Geneviève)\n");
}

// A list read once gives each year the name days of the list handed over
// whole: the first anniversary of each person that the year counts names
// them (how it is written, "Hélène" or "HÉLÈNE"), whatever the years of
// origin before or after it in the file; another list is another answer.
TEST(NameDays, AListReadOnceGivesEachYearTheSameDays) {
  const std::vector<std::string> lines = {
      "01;15;Naissance d'Hélène;1990",  "02;10;HÉLÈNE Dupont;1950",    "03;03;helene;XXXX",
      "04;04;Mariage de Hélène;1940.5", "05;05;Hélène;abc",            "06;06;Paul;2030",
      "07;07;Anniversaire de PAUL;1700", "08;08;Paul et Geneviève;1800", "09;09;Geneviève;-3",
      "10;10;Jean-Pierre;99999",        "11;11;Jean-Pierre Martin;1600", "12;12;Zébulonnette;1970",
      "02;29;Auguste;1990",             "02;01;auguste;1980",           "03;03;Martin;XXXX",
      "09;20;Rose;2000",                "09;21;ROSE;1990",              "09;22;Rose;1980",
      "09;23;Rose;2000",                "09;24;Rose;1985"};
  const auto list = std::make_shared<const std::vector<Anniversary>>(ParseAnniversaries(lines));
  const auto asked = [&](int year) { return Describe(NameDaysOf(year, *list)); };
  for (int year : {0, 1, 1599, 1600, 1699, 1700, 1799, 1800, 1939, 1940, 1941, 1949, 1950, 1951, 1980, 1989, 1990,
                   2027, 2029, 2030, 2031, 4000, 99999, 100000}) {
    EXPECT_EQ(Describe(NameDaysOf(year, list)), asked(year)) << year;
    EXPECT_EQ(NameDayAnniversaries(year, list).size(), NameDayAnniversaries(year, *list).size()) << year;
  }
  EXPECT_NE(Describe(NameDaysOf(1945, list)).find("Bonne fête à helene"), std::string::npos);
  EXPECT_NE(Describe(NameDaysOf(1955, list)).find("Bonne fête à HÉLÈNE"), std::string::npos);
  EXPECT_NE(Describe(NameDaysOf(1995, list)).find("Bonne fête à Hélène"), std::string::npos);
  // A line of an event seen before counts again only from an earlier year.
  EXPECT_NE(Describe(NameDaysOf(1982, list)).find("Bonne fête à Rose"), std::string::npos);
  EXPECT_NE(Describe(NameDaysOf(1995, list)).find("Bonne fête à ROSE"), std::string::npos);
  EXPECT_EQ(Describe(NameDaysOf(1979, list)).find("Rose"), std::string::npos);

  // Another list, then one made where the first one was: each its own.
  auto other = std::make_shared<const std::vector<Anniversary>>(ParseAnniversaries({"01;15;Geneviève;1980"}));
  EXPECT_EQ(Describe(NameDaysOf(2027, other)), "3/1 Bonne fête à Geneviève (Ste Geneviève)\n");
  EXPECT_EQ(Describe(NameDaysOf(2027, list)), asked(2027));
  other.reset();
  other = std::make_shared<const std::vector<Anniversary>>(ParseAnniversaries({"06;02;Paul;XXXX"}));
  EXPECT_EQ(Describe(NameDaysOf(2027, other)), Describe(NameDaysOf(2027, *other)));
  EXPECT_TRUE(NameDaysOf(2027, std::shared_ptr<const std::vector<Anniversary>>()).empty());
}

FeastFamilies Only(bool ani, bool jf) {
  FeastFamilies f;
  for (const FamilyOption& o : kFamilyOptions) f.*o.member = false;
  f.ani = ani;
  f.jf = jf;
  return f;
}

const std::vector<std::string> kFixture = {
    "01;15;Geneviève;1980", "06;02;Anniversaire de Paul;XXXX", "05;05;Jean-Pierre;1970", "07;07;Zébulonnette;1970"};

TEST(NameDays, InTheYearListUnderTheAnniversaries) {
  YearFeastInput in;
  in.year = 2027;
  in.families = Only(true, false);
  in.anniversaryLines = kFixture;
  const YearFeasts list = BuildYearFeasts(in);
  std::string greetings;
  for (const FeastRecord& r : list.entries)
    if (r.label.find("Bonne fête") != std::string::npos) {
      EXPECT_EQ(r.family, FeastFamily::Anniversary) << r.label;
      greetings += EntryText(r) + "\n";
    }
  EXPECT_EQ(greetings,
            " 01 03   =  Bonne fête à Geneviève (Ste Geneviève) \n"
            " 01 25   =  Bonne fête à Paul (Conv de St Paul) \n"
            " 03 08   =  Bonne fête à Jean-Pierre (St Jean de Dieu) \n"
            " 06 29   =  Bonne fête à Jean-Pierre (SS Pierre, Paul) \n"
            " 06 29   =  Bonne fête à Paul (SS Pierre, Paul) \n"
            " 12 27   =  Bonne fête à Jean-Pierre (St Jean) \n");
  bool sawLine = false;
  for (const std::string& line : list.lines)
    sawLine = sawLine || line == "Dimanche 3 Janvier =  Bonne fête à Geneviève (Ste Geneviève) ";
  EXPECT_TRUE(sawLine);

  // The same through the anniversaries read once, and none without the family.
  in.anniversaryLines.clear();
  in.anniversaries = std::make_shared<const std::vector<Anniversary>>(ParseAnniversaries(kFixture));
  EXPECT_EQ(BuildYearFeasts(in).entries.size(), list.entries.size());
  in.families = Only(false, true);
  for (const FeastRecord& r : BuildYearFeasts(in).entries) EXPECT_EQ(r.label.find("Bonne fête"), std::string::npos);
}

TEST(NameDays, TwentyNinthOfFebruaryAndTheEndsOfTheRange) {
  YearFeastInput in;
  in.families = Only(true, false);
  in.anniversaryLines = {"02;01;Auguste;XXXX"};
  const struct {
    int year;
    const char* key;  // where St Auguste's day is listed
  } rows[] = {{2024, " 02 29"}, {2027, " 02 28"}, {1500, " 02 29"}, {4000, " 02 29"}, {3999, " 02 28"}};
  for (const auto& r : rows) {
    in.year = r.year;
    std::string keys;
    for (const FeastRecord& e : BuildYearFeasts(in).entries)
      if (e.label.find("Auguste (St") != std::string::npos) keys += EntryText(e).substr(0, 6);
    EXPECT_EQ(keys, r.key) << r.year;
  }
  in.year = 0;
  EXPECT_TRUE(BuildYearFeasts(in).entries.empty());
}

TEST(NameDays, TheRemindersTellThem) {
  ReminderRequest r;
  r.today = {2027, 1, 1};
  r.days = 7;
  r.anniversaries = std::make_shared<const std::vector<Anniversary>>(ParseAnniversaries(kFixture));
  std::string told;
  for (const Reminder& m : ChooseReminders(r))
    told += std::to_string(m.date.day) + "/" + std::to_string(m.date.month) + " " + m.text + "\n";
  EXPECT_EQ(told, "3/1 Bonne fête à Geneviève (Ste Geneviève)\n");
}

}  // namespace
}  // namespace orv
