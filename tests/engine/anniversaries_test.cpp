// The anniversaries file as the user may leave it: a pipe or a folder in its
// place, lines from two editors, old Mac line ends, 29 February, a file far
// too large, and a file read once for every year.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>

#include "feasts/anniversaries.h"
#include "feasts/feast_text.h"
#include "feasts/year_feasts.h"
#include "mainwindow/year_view.h"

namespace orv {
namespace {

FeastFamilies OnlyAnniversaries() {
  FeastFamilies f;
  for (const FamilyOption& o : kFamilyOptions) f.*o.member = false;
  f.ani = true;
  return f;
}

class AnniversaryReading : public ::testing::Test {
 protected:
  std::string dir_ = ::testing::TempDir() + "orvalis-ani-" + std::to_string(::getpid());
  std::string path_ = dir_ + "/Ani.txt";
  void SetUp() override { ::mkdir(dir_.c_str(), 0700); }
  void TearDown() override {
    ForgetLoadedAnniversaries();
    std::remove(path_.c_str());
    ::rmdir(path_.c_str());
    ::rmdir(dir_.c_str());
  }
  void Write(const std::string& bytes) { std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes; }
  std::vector<std::string> Entries(int year) { return EntryTexts(AnniversaryEntries(year, ReadAnniversaryLines(path_))); }
};

TEST_F(AnniversaryReading, APipeOrAFolderIsNoFileAndNeverBlocks) {
  // A pipe that nobody writes to: opening it the ordinary way waits forever.
  ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
  EXPECT_EQ(ReadAnniversaryFile(path_).status, FileReadStatus::NotRegular);
  EXPECT_TRUE(ReadAnniversaryLines(path_).empty());
  EXPECT_EQ(LoadAnniversaries(path_).status, FileReadStatus::NotRegular);
  const YearView v = ComputeYearView(2024, 0, OnlyAnniversaries(), path_);
  EXPECT_TRUE(v.lines.empty());
  std::remove(path_.c_str());

  ASSERT_EQ(::mkdir(path_.c_str(), 0700), 0);
  EXPECT_EQ(ReadAnniversaryFile(path_).status, FileReadStatus::NotRegular);
  EXPECT_EQ(ReadAnniversaryFile(dir_ + "/absent.txt").status, FileReadStatus::Missing);
  EXPECT_EQ(ReadRegularFile("/dev/zero", 1 << 20).status, FileReadStatus::NotRegular);
}

TEST_F(AnniversaryReading, OneStrayByteSpoilsOnlyItsOwnLine) {
  // Line 1 saved by a UTF-8 editor, line 2 by an old Windows one.
  Write("03;05;F\xC3\xAAte de L\xC3\xA9on;XXXX\r\n12;25;No\xEBl \x80;XXXX\r\n");
  EXPECT_EQ(Entries(2024), (std::vector<std::string>{" 03 05   =  Fête de Léon ", " 12 25   =  Noël € "}));
}

TEST_F(AnniversaryReading, CrLfLfAndCrAloneAllEndALine) {
  Write("03;15;Mariage;1990\r03;16;Paul;XXXX\r03;17;Zoé;2000\n03;18;Léa;XXXX\r\n\r03;19;Dernier;XXXX");
  EXPECT_EQ(ReadAnniversaryLines(path_),
            (std::vector<std::string>{"03;15;Mariage;1990", "03;16;Paul;XXXX", "03;17;Zoé;2000", "03;18;Léa;XXXX",
                                      "", "03;19;Dernier;XXXX"}));
  EXPECT_EQ(Entries(2024), (std::vector<std::string>{" 03 15   =  Mariage (34) ", " 03 16   =  Paul ",
                                                     " 03 17   =  Zoé (24) ", " 03 18   =  Léa ",
                                                     " 03 19   =  Dernier "}));
}

TEST(AnniversaryDays, NeverOnADayTheYearLacks) {
  const std::vector<std::string> lines = {"02;29;Bissextile;2000", "02;30;Trente février;XXXX",
                                          "04;31;Trente et un avril;XXXX", "10;10;Réforme;1500"};
  struct Row {
    int year;
    std::vector<std::string> entries;
  } rows[] = {
      // Common years: 29 February is kept on 28 February.
      {2026, {" 02 28   =  Bissextile (26) ", " 10 10   =  Réforme (526) "}},
      {2028, {" 02 29   =  Bissextile (28) ", " 10 10   =  Réforme (528) "}},
      {2100, {" 02 28   =  Bissextile (100) ", " 10 10   =  Réforme (600) "}},
      {2400, {" 02 29   =  Bissextile (400) ", " 10 10   =  Réforme (900) "}},
      // Before the reform every fourth year is leap, 1500 as well; in 1582
      // the days from 5 to 14 October were dropped.
      {1500, {}},
      {1582, {" 10 04   =  Réforme (82) "}},
  };
  for (const Row& r : rows) EXPECT_EQ(EntryTexts(AnniversaryEntries(r.year, lines)), r.entries) << r.year;
  const std::vector<std::string> yearless = {"02;29;Bissextile;XXXX"};
  EXPECT_EQ(EntryTexts(AnniversaryEntries(1500, yearless)), (std::vector<std::string>{" 02 29   =  Bissextile "}));
  EXPECT_EQ(EntryTexts(AnniversaryEntries(1700, yearless)), (std::vector<std::string>{" 02 28   =  Bissextile "}));

  // The visible line names a day that exists.
  YearFeastInput in;
  in.families = OnlyAnniversaries();
  in.anniversaryLines = lines;
  in.year = 2026;
  EXPECT_EQ(BuildYearFeasts(in).lines,
            (std::vector<std::string>{"Samedi 28 Février =  Bissextile (26) ", "Samedi 10 Octobre =  Réforme (526) "}));
  in.year = 2028;
  EXPECT_EQ(BuildYearFeasts(in).lines.front(), "Mardi 29 Février =  Bissextile (28) ");
}

TEST_F(AnniversaryReading, ReadOnceThenAgainOnlyWhenTheFileChanges) {
  Write("03;15;Mariage;1990\r\n");
  const LoadedAnniversaries first = LoadAnniversaries(path_);
  ASSERT_EQ(first.status, FileReadStatus::Read);
  ASSERT_EQ(first.items->size(), 1u);
  // Every year asks again: the parsed list is the same, not a second reading.
  for (int y = 2000; y < 2010; ++y) (void)ComputeYearView(y, 0, OnlyAnniversaries(), path_);
  EXPECT_EQ(LoadAnniversaries(path_).items.get(), first.items.get());

  Write("03;15;Mariage;1990\r\n07;14;Fête;XXXX\r\n");  // the editor saved a longer file
  const LoadedAnniversaries second = LoadAnniversaries(path_);
  EXPECT_EQ(second.items->size(), 2u);
  EXPECT_EQ(EntryTexts(ComputeYearView(2024, 0, OnlyAnniversaries(), path_).entries),
            (std::vector<std::string>{" 03 15   =  Mariage (34) ", " 07 14   =  Fête "}));
  // Whoever writes the file says so: it is read again even if its size and
  // time stamp look the same (a coarse clock, a rewrite within one tick).
  const LoadedAnniversaries again = LoadAnniversaries(path_);
  EXPECT_EQ(again.items.get(), second.items.get());
  ForgetLoadedAnniversaries();
  EXPECT_NE(LoadAnniversaries(path_).items.get(), second.items.get());

  std::remove(path_.c_str());
  EXPECT_EQ(LoadAnniversaries(path_).status, FileReadStatus::Missing);
  EXPECT_TRUE(EntryTexts(ComputeYearView(2024, 0, OnlyAnniversaries(), path_).entries).empty());
}

TEST_F(AnniversaryReading, AFileBeyondTheBoundIsRefusedWhole) {
  Write("03;15;Mariage;1990\r\n");
  ASSERT_EQ(::truncate(path_.c_str(), static_cast<off_t>(kMaxAnniversaryFileBytes) + 1), 0);  // sparse
  const LoadedAnniversaries loaded = LoadAnniversaries(path_);
  EXPECT_EQ(loaded.status, FileReadStatus::TooLarge);
  EXPECT_TRUE(loaded.items->empty());  // not its first lines
  EXPECT_TRUE(ReadAnniversaryLines(path_).empty());
  EXPECT_TRUE(EntryTexts(ComputeYearView(2024, 0, OnlyAnniversaries(), path_).entries).empty());

  Write("0123456789");
  EXPECT_EQ(ReadRegularFile(path_, 10).status, FileReadStatus::Read);
  EXPECT_EQ(ReadRegularFile(path_, 9).status, FileReadStatus::TooLarge);
}

// Laid out by day in one pass, the entries are those of the file's order
// sorted by the day they are shown on, those of a day in the file's order:
// 29 February of a common year joins the 28th after it, the days dropped in
// October 1582 the 4th, the Julian 29 February of 1500 keeps its numbers.
TEST(AnniversaryDays, LaidOutByDayAsAStableSortByDay) {
  const std::vector<std::string> lines = {
      "02;29;Bissextile;2000", "02;28;Veille;XXXX",     "10;05;Disparu;1500",  "10;04;Avant;1400",
      "10;14;Disparu aussi;XXXX", "10;15;Après;1582",   "12;31;Fin;1",         "01;01;Début;3000",
      "02;28;Veille encore;1000", "02;29;Bissextile bis;XXXX", "06;15;Milieu;2026", "10;10;Réforme;1500"};
  const std::vector<Anniversary> items = ParseAnniversaries(lines);
  const auto describe = [](const std::vector<FeastRecord>& v) {
    std::vector<std::string> out;
    for (const FeastRecord& r : v) {
      const YearMonthDay d = r.day.Numbers();
      out.push_back(EntryText(r) + " @" + std::to_string(d.month) + "/" + std::to_string(d.day));
    }
    return out;
  };
  for (int year : {1, 1400, 1500, 1582, 1583, 1700, 2000, 2024, 2026, 2027, 3000, 4000}) {
    std::vector<FeastRecord> expected = AnniversaryEntries(year, items);
    std::stable_sort(expected.begin(), expected.end(),
                     [](const FeastRecord& a, const FeastRecord& b) { return a.shown < b.shown; });
    EXPECT_EQ(describe(AnniversaryEntriesByDay(year, items)), describe(expected)) << year;
  }
  EXPECT_TRUE(AnniversaryEntriesByDay(2027, {}).empty());
}

// The feast list orders its entries day by day; that must be the order in
// which the French collator puts the whole list, ties kept in their order.
TEST(YearFeastOrder, DayByDayIsTheCollatorsOrder) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getFrench(), status));
  ASSERT_TRUE(U_SUCCESS(status));
  collator->setStrength(icu::Collator::SECONDARY);
  const char* const labels[] = {"   =  côte (9) ", "   =  cote (10) ", "   =  Côte ", "   =  COTE (9) ",
                                "   =  Éric ",     "   =  eric ",      "   =  Zoé (5) ", "  =  Fête nationale",
                                "   =  a",         "   =  A",          "   =  œuvre ",   "   =  oeuvre "};
  std::mt19937 rng(16);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> entries;
    for (int i = 0; i < 300; ++i) {
      char key[8];
      std::snprintf(key, sizeof key, " %02d %02d", 1 + static_cast<int>(rng() % 3), 1 + static_cast<int>(rng() % 4));
      entries.push_back(key + std::string(labels[rng() % std::size(labels)]));
    }
    std::vector<std::string> expected = entries;
    std::stable_sort(expected.begin(), expected.end(), [&](const std::string& a, const std::string& b) {
      UErrorCode s = U_ZERO_ERROR;
      return collator->compareUTF8(a, b, s) == UCOL_LESS;
    });
    std::vector<FeastRecord> records;
    for (const std::string& e : entries)
      records.push_back({ListDayOfNumbers({2024, 1, 1}).value(), {std::stoi(e.substr(1, 2)), std::stoi(e.substr(4, 2))}, e.substr(6),
                         FeastFamily::Anniversary});
    SortEntries(records);
    ASSERT_EQ(EntryTexts(records), expected) << round;
  }
}

}  // namespace
}  // namespace orv
