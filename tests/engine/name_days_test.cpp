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
