/*
 * Checks the yearly feast list end to end: from entries per family, through sorting and merging by
 * day, to the finished lines a year view shows. Most tests build a family selection, pass it
 * through the view helper and compare the resulting texts exactly, spaces included; others call
 * one family's generator directly to test its rules. Expected dates are written out, except for
 * the Muslim feasts, which are recounted from the calendar conversion. The anniversary tests share
 * a fixture that writes a temporary file, which must exist before the entries are read. The last
 * test sweeps years 0 to 4000 for properties that hold across the range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>

#include "core/civil_date.h"
#include "feasts/anniversaries.h"
#include "feasts/european_days.h"
#include "feasts/feast_text.h"
#include "feasts/jewish_muslim_feasts.h"
#include "feasts/year_feasts.h"
#include "islamic/islamic_calendar.h"
#include "mainwindow/year_view.h"

namespace orv {
namespace {

// Clears every flag listed in kFamilyOptions before setting the requested ones, so the result does
// not depend on the defaults of FeastFamilies. A flag absent from that table would keep its
// default.
FeastFamilies Only(std::initializer_list<bool FeastFamilies::*> on) {
  FeastFamilies f;
  for (const FamilyOption& o : kFamilyOptions) f.*o.member = false;
  for (auto m : on) f.*m = true;
  return f;
}

FeastFamilies All() {
  FeastFamilies f;
  for (const FamilyOption& o : kFamilyOptions) f.*o.member = true;
  return f;
}

// Matches the whole string, so a missing trailing space or a different gap before the equals sign
// fails the test.
bool Has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// Counts the strings that contain the part, not its occurrences: a string holding it twice counts
// once. A short part can therefore match several feasts.
std::size_t Count(const std::vector<std::string>& v, const std::string& part) {
  return static_cast<std::size_t>(
      std::count_if(v.begin(), v.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; }));
}

bool Has(const std::vector<FeastRecord>& v, const std::string& s) { return Has(EntryTexts(v), s); }
bool Has(const std::vector<DayGroup>& v, const std::string& s) { return Has(GroupTexts(v), s); }
std::size_t Count(const std::vector<FeastRecord>& v, const std::string& part) { return Count(EntryTexts(v), part); }

// With the default empty path no anniversary file is named; tests that need one pass the fixture's
// path.
YearView View(int year, const FeastFamilies& f, const std::string& ani = "") {
  return ComputeYearView(year, 0, f, ani);
}

TEST(YearFeasts, FrenchAndChristianFamiliesOf2024) {
  const YearView v = View(2024, Only({&FeastFamilies::jf, &FeastFamilies::catho}));
  for (const char* e : {" 02 13   =  Mardi Gras (Catholique) ", " 05 26   =  Fête des Mères ",
                        " 06 16   =  Fête des Pères ", " 11 21   =  Beaujolais nouveau",
                        " 12 01   =  Premier dimanche d'Avent (Chrétien)", " 01 07   =  Epiphanie (Chrétien) ",
                        " 03 20   =  Equinoxe de printemps ", " 12 21   =  Solstice d'hiver ",
                        " 05 12   =  Fête de Jeanne d'Arc (Chrétien)", " 10 27   =  Heure d'hiver "})
    EXPECT_TRUE(Has(v.entries, e)) << e;
  // Two feasts on one date become one group: the date is written once and the labels are joined by
  // a plus sign.
  EXPECT_TRUE(Has(v.dayGroups, " 03 31   =  Heure d'été  +   Pâques (Chrétien) "));
  EXPECT_TRUE(Has(v.lines, "Dimanche 31 Mars =  Heure d'été  +   Pâques (Chrétien) "));
  EXPECT_TRUE(Has(v.dayGroups, " 05 26   =  Fête des Mères  +   Trinité (Chrétien) "));
  // Each text starts with a two-digit month and day, so plain string order is date order within
  // the year.
  const auto groups = GroupTexts(v.dayGroups);
  EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end()));
}

TEST(YearFeasts, MovableDatesAndThresholds) {
  const auto f = Only({&FeastFamilies::jf, &FeastFamilies::catho});
  // Pentecost on the last Sunday of May moves Mothers' day, not Fathers' day.
  const YearView y1998 = View(1998, f);
  // Easter 1998 is 12 April, which puts Pentecost on 31 May, the last Sunday of the month.
  // Mothers' day moves a week to 7 June, while Fathers' day stays on the third Sunday, 21 June.
  EXPECT_TRUE(Has(y1998.entries, " 06 07   =  Fête des Mères "));
  EXPECT_TRUE(Has(y1998.entries, " 06 21   =  Fête des Pères "));
  // The field before holds the last year without the feast. The row for 1946 thus expects no entry
  // in 1946 and exactly one in 1947.
  struct Row { int before; const char* label; } rows[] = {
      {1946, "Fête du travail"}, {1583, "Premier dimanche d'Avent"}, {1789, "Fête nationale "},
      {1516, "Réformation"},     {1970, "Beaujolais"},
      {375, "Noël"},             {1951, "Fête des Pères"}};
  for (const auto& r : rows) {
    EXPECT_EQ(Count(View(r.before, f).entries, r.label), 0u) << r.label << " " << r.before;
    EXPECT_EQ(Count(View(r.before + 1, f).entries, r.label), 1u) << r.label << " " << r.before + 1;
  }
  // Before 325 Easter is unknown: nothing counted from it.
  EXPECT_EQ(Count(View(324, f).entries, "Pâques"), 0u);
  // The equals sign in the searched part ties the match to the start of the label, so a feast that
  // merely mentions Easter further on is not counted.
  EXPECT_EQ(Count(View(325, f).entries, "=  Pâques (Chrétien)"), 1u);
}

// Summer and winter time on the days France moved its clocks, as the tz
// rules keep them: the war years, none from 1946 to 1975, the changes back in
// September up to 1995, in October from 1996, and today's rule in the
// future; none before 1941 whatever the clocks did.
TEST(YearFeasts, ClockChangesAsFranceMadeThem) {
  const auto f = Only({&FeastFamilies::jf});
  struct Row {
    int year;
    std::vector<std::string> entries;
  } rows[] = {
      {1939, {}},
      {1940, {}},
      {1941, {}},
      {1942, {" 11 02   =  Heure d'hiver "}},
      {1943, {" 03 29   =  Heure d'été ", " 10 04   =  Heure d'hiver "}},
      {1944, {" 04 03   =  Heure d'été ", " 10 08   =  Heure d'hiver "}},
      {1945, {" 04 02   =  Heure d'été ", " 09 16   =  Heure d'hiver "}},
      {1946, {}},
      {1960, {}},
      {1975, {}},
      {1976, {" 03 28   =  Heure d'été ", " 09 26   =  Heure d'hiver "}},
      {1977, {" 04 03   =  Heure d'été ", " 09 25   =  Heure d'hiver "}},
      {1995, {" 03 26   =  Heure d'été ", " 09 24   =  Heure d'hiver "}},
      {1996, {" 03 31   =  Heure d'été ", " 10 27   =  Heure d'hiver "}},
      {2024, {" 03 31   =  Heure d'été ", " 10 27   =  Heure d'hiver "}},
      {2100, {" 03 28   =  Heure d'été ", " 10 31   =  Heure d'hiver "}},
      {4000, {" 03 26   =  Heure d'été ", " 10 29   =  Heure d'hiver "}},
  };
  // The filter catches both summer and winter time, and the full vector is compared, so an extra,
  // missing or misordered change fails as well as a wrong date.
  for (const auto& r : rows) {
    std::vector<std::string> listed;
    for (const FeastRecord& e : View(r.year, f).entries)
      if (e.label.find("Heure d'") != std::string::npos) listed.push_back(EntryText(e));
    EXPECT_EQ(listed, r.entries) << r.year;
  }
}

TEST(YearFeasts, EmptyListsBelow32AndWithNoFamily) {
  EXPECT_TRUE(View(31, All()).lines.empty());
  EXPECT_TRUE(View(0, All()).entries.empty());
  const YearView none = View(2024, Only({}));
  EXPECT_TRUE(none.entries.empty() && none.dayGroups.empty() && none.lines.empty());
  // Years 32..99 are written with two digits and read as 1932..1999.
  EXPECT_TRUE(Has(View(50, Only({&FeastFamilies::jf})).entries, " 01 01   =  Jour de l'an "));
}

TEST(YearFeasts, FiveEntriesOfOneDayMakeTwoGroups) {
  std::vector<FeastRecord> entries;
  for (const char* label : {"   =  a ", "   =  b ", "   =  c ", "   =  d ", "   =  e "})
    entries.push_back(FeastOn(ListDayOfNumbers({2024, 1, 5}).value(), label, FeastFamily::French));
  entries.push_back(FeastOn(ListDayOfNumbers({2024, 1, 6}).value(), "   =  f ", FeastFamily::French));
  const auto groups = MergeSameDayEntries(entries);
  // A group holds at most four entries. The six entries give one group of four, one with the fifth
  // of the same day, and one for the next day.
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(GroupText(groups[0]), " 01 05   =  a  +   b  +   c  +   d ");
  EXPECT_EQ(GroupText(groups[1]), " 01 05   =  e ");
  const auto lines = FillFeastList(2024, groups);
  // Each group gives one line in the same order, so a day split over two groups repeats its
  // heading.
  EXPECT_EQ(lines[0], "Vendredi 5 Janvier =  a  +   b  +   c  +   d ");
  EXPECT_EQ(lines[1], "Vendredi 5 Janvier =  e ");
  EXPECT_EQ(lines[2], "Samedi 6 Janvier =  f ");
}

TEST(YearFeasts, SameDayEntriesInFrenchCaseInsensitiveOrder) {
  std::vector<FeastRecord> v;
  for (const char* label : {"   =  élan", "   =  Zèbre", "   =  abeille", "   =  Eléphant"})
    v.push_back(FeastOn(ListDayOfNumbers({2024, 1, 5}).value(), label, FeastFamily::Anniversary));
  v.push_back(FeastOn(ListDayOfNumbers({2024, 1, 4}).value(), "   =  zut", FeastFamily::Anniversary));
  // The date decides first, which brings zut to the front although it was added last. Within a
  // day, case and accents do not separate letters: élan comes before Eléphant because a precedes
  // e. Byte order would put the capitals first and élan last.
  SortEntries(v);
  EXPECT_EQ(EntryTexts(v), (std::vector<std::string>{" 01 04   =  zut", " 01 05   =  abeille", " 01 05   =  élan",
                                         " 01 05   =  Eléphant", " 01 05   =  Zèbre"}));
}

TEST(EuropeanDays, ThresholdsAndJoining) {
  const auto has = [](int y, const char* part) {
    return Count(EuropeanDayEntries(y), part) > 0;
  };
  EXPECT_FALSE(has(2005, "Vaticane"));
  EXPECT_TRUE(has(2006, "Vaticane"));
  EXPECT_FALSE(has(2000, "Fête Nationale Européenne"));
  EXPECT_TRUE(has(2001, "Fête Nationale Européenne"));
  EXPECT_TRUE(EuropeanDayEntries(301).empty());
  // 302 is the first year with any entry, and it has just one; by 4000 all the starting years are
  // past and the list has 38.
  ASSERT_EQ(EuropeanDayEntries(302).size(), 1u);
  EXPECT_NE(EuropeanDayEntries(302)[0].label.find("Saint Marin"), std::string::npos);
  EXPECT_EQ(EuropeanDayEntries(4000).size(), 38u);
  EXPECT_TRUE(Has(EuropeanDayEntries(2024), " 07 14  =  Fête Nationale Française\u00a0: Prise de la Bastille (1789)"));

  const YearView alone = View(2024, Only({&FeastFamilies::fetNat}));
  EXPECT_TRUE(Has(alone.lines, "Dimanche 14 Juillet = Fête Nationale Française\u00a0: Prise de la Bastille (1789)"));
  const YearView both = View(2024, Only({&FeastFamilies::fetNat, &FeastFamilies::jf}));
  // When merged, this label gets the same spacing as the others, although its own entry has two
  // spaces before the equals sign and its line only one after the date.
  EXPECT_TRUE(Has(both.dayGroups,
                  " 07 14   =  Fête nationale  +  Fête Nationale Française\u00a0: Prise de la Bastille (1789)"));
}

TEST(JewishFeasts, Year2024AndTheYomHaatzmaoutRules) {
  const auto e = JewishFeastEntries(2024);
  for (const char* s : {" 03 21   =  Jeûne d'Esther (Juif)", " 03 24   =  Pourim (Juif)", " 04 23   =  Pessah (Juif)",
                        " 05 13   =  Yom Haatzmaout (indépendance) (Juif)", " 10 06   =  Jeûne de Gdalia (Juif)",
                        " 10 03   =  Rosh Hashana (Juif)", " 10 12   =  Yom Kippour (Juif)",
                        " 12 26   =  Hannouka (Juif)", " 06 12   =  Shavou'ot  (Juif)"})
    EXPECT_TRUE(Has(e, s)) << s;
  // 10 Tevet fell on 22 December 2023 and next on 10 January 2025, so the civil year 2024 contains
  // none.
  EXPECT_EQ(Count(e, "Tevet"), 0u);
  EXPECT_EQ(Count(JewishFeastEntries(2025), "Jeûne de Tevet"), 1u);
  // The 1950 entry exists but lacks the (Juif) tag, which the 1953 entry carries; hence one check
  // that the label is there and another that the tagged form is not.
  EXPECT_EQ(Count(JewishFeastEntries(1950), "   =  Yom Haatzmaout (indépendance)"), 1u);
  EXPECT_EQ(Count(JewishFeastEntries(1950), "(indépendance) (Juif)"), 0u);
  EXPECT_EQ(Count(JewishFeastEntries(1953), "Yom Haatzmaout (indépendance) (Juif)"), 1u);
  EXPECT_EQ(Count(JewishFeastEntries(1947), "Yom Haatzmaout"), 0u);
  const auto juif = Only({&FeastFamilies::juif});
  EXPECT_TRUE(View(325, juif).entries.empty());
  EXPECT_FALSE(View(326, juif).entries.empty());
}

TEST(MuslimFeasts, EveryFeastOfTheCivilYearIsListedOnceItFalls) {
  // Independent count: walk the Islamic years around the civil year and see
  // which 1 Mouharram and 10 Dou-I Hidjja fall in it.
  for (int y = 624; y <= 4000; ++y) {
    const auto entries = MuslimFeastEntries(y);
    for (const auto& [day, month, label] : {std::tuple{1, 1, "Jour de l'Hégire"}, std::tuple{10, 12, "Aïd el Kebir"}}) {
      std::size_t expected = 0;
      // About 33 Islamic years fit in 32 civil ones, which gives an estimate of the Islamic year,
      // and three years either side absorb the rounding. For 2024, 1402 * 33 / 32 is 1445, so 1442
      // to 1448 are tried; 1446 begins in July 2024. For the earliest years the range reaches
      // below 1, so the conversion's result is tested before use.
      for (int h = (y - 622) * 33 / 32 - 3; h <= (y - 622) * 33 / 32 + 3; ++h) {
        const auto c = IslamicToCivil(day, month, h);
        // Listed by its civil numbers, so not on a 29 February only the Julian calendar has.
        if (c && c->year == y && IsValidCivil(c->year, c->month, c->day)) ++expected;
      }
      ASSERT_EQ(Count(entries, label), expected) << label << " in " << y;
    }
  }
  // 1 Mouharram twice in one civil year, at the end of which three Islamic
  // years from the year before would have stopped short.
  EXPECT_EQ(Count(MuslimFeastEntries(2171), "Jour de l'Hégire"), 2u);
  // An Islamic year of 354 or 355 days fits inside a civil one, so a new year in early January is
  // followed by another in late December.
  EXPECT_EQ(Count(MuslimFeastEntries(2008), "Jour de l'Hégire"), 2u);
  EXPECT_TRUE(Has(MuslimFeastEntries(2024), " 03 11   =  Jeûne du Ramadan (Musul)"));
  // The calendar starts with the Hegira, 16 July 622.
  EXPECT_TRUE(MuslimFeastEntries(621).empty());
  EXPECT_TRUE(Has(MuslimFeastEntries(622), " 07 16   =  Jour de l'Hégire (Musul)"));
  EXPECT_TRUE(Has(MuslimFeastEntries(2024), " 07 08   =  Jour de l'Hégire (Musul)"));
}

TEST(OrthodoxFeastsInTheList, ReadFromTheOrthodoxModel) {
  const YearView v = View(2024, Only({&FeastFamilies::ortho}));
  EXPECT_TRUE(Has(v.entries, " 05 05   =  Pâques (Ortho)"));
  EXPECT_TRUE(Has(v.entries, " 02 25   =  Livre du Carême - Triode (Ortho)"));
  // The exact size catches feasts added or dropped that the two checks by name would miss.
  EXPECT_EQ(v.entries.size(), 15u);
  // Up to 1582 the list carries Julian numbers.
  EXPECT_TRUE(Has(View(1500, Only({&FeastFamilies::ortho})).entries, " 04 19   =  Pâques (Ortho)"));
  EXPECT_TRUE(View(324, Only({&FeastFamilies::ortho})).entries.empty());
}

class AnniversaryFile : public ::testing::Test {
 protected:
  // The process id keeps test processes running at the same time from overwriting each other's
  // file.
  std::string path_ = ::testing::TempDir() + "orvalis-ani-" + std::to_string(::getpid()) + ".txt";
  // Binary mode keeps line endings and raw bytes as given. The stream is a temporary, so the file
  // is flushed and closed when the statement ends, before anything reads it.
  void Write(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
  void TearDown() override { std::remove(path_.c_str()); }
  std::vector<std::string> Entries(int year) { return EntryTexts(AnniversaryEntries(year, ReadAnniversaryLines(path_))); }
};

TEST_F(AnniversaryFile, AgesAndYearlessEvents) {
  Write("03;15;Mariage;1990\r\n03;05;Anniversaire de Paul;XXXX\r\n");
  // The age is the listed year minus the file's year: 2024 - 1990 = 34. Entries keep the order of
  // the file, 15 March before 5 March; sorting happens later, in the view.
  EXPECT_EQ(Entries(2024), (std::vector<std::string>{" 03 15   =  Mariage (34) ", " 03 05   =  Anniversaire de Paul "}));
  // The year of the event itself gives no entry, so only the yearless line remains.
  EXPECT_EQ(Entries(1990), (std::vector<std::string>{" 03 05   =  Anniversaire de Paul "}));
  EXPECT_EQ(Entries(1989).size(), 1u);
  const YearView v = View(2024, Only({&FeastFamilies::ani}), path_);
  // Paul's name days come with his anniversary.
  EXPECT_EQ(v.lines, (std::vector<std::string>{"Jeudi 25 Janvier =  Bonne fête à Paul (Conv de St Paul) ",
                                               "Mardi 5 Mars =  Anniversaire de Paul ", "Vendredi 15 Mars =  Mariage (34) ",
                                               "Samedi 29 Juin =  Bonne fête à Paul (SS Pierre, Paul) "}));
  EXPECT_TRUE(View(2024, Only({}), path_).entries.empty());
}

TEST_F(AnniversaryFile, OldWindowsAndUtf8FilesBothRead) {
  Write("12;25;F\xEAte de No\xEBl \x80;XXXX\r\n");  // Windows-1252
  EXPECT_EQ(Entries(2024), (std::vector<std::string>{" 12 25   =  Fête de Noël € "}));
  // The literal is split after the byte-order mark because a hex escape takes all the hex digits
  // that follow, and would swallow the 12.
  Write("\xEF\xBB\xBF" "12;25;Fête de Noël €;XXXX\n");  // UTF-8 with a byte-order mark
  EXPECT_EQ(Entries(2024), (std::vector<std::string>{" 12 25   =  Fête de Noël € "}));
}

TEST_F(AnniversaryFile, HandEditedLinesAreSkippedNotFatal) {
  Write("\r\n   \r\n03;15;two fields only\r\n13;01;bad month;XXXX\r\n02;32;bad day;XXXX\r\nab;cd;x;XXXX\r\n"
        "3;7;padded;XXXX\r\n03;15;evt;with;more;fields\r\n03;16;huge;99999999\r\n");
  // Of the nine lines two give entries. The single-digit date is padded on output, and fields
  // after the fourth are ignored; there "with" stands where the year belongs and the expected age
  // is 2024, as if counted from year 0.
  EXPECT_EQ(Entries(2024), (std::vector<std::string>{" 03 07   =  padded ", " 03 15   =  evt (2024) "}));
}

TEST_F(AnniversaryFile, MissingGarbageAndHugeFilesGiveNoCrash) {
  EXPECT_TRUE(AnniversaryEntries(2024, ReadAnniversaryLines("/nonexistent/Ani.txt")).empty());
  // The fixed seed yields the same bytes on each run, so a failure can be reproduced.
  std::mt19937 rng(7);
  std::string garbage(1 << 20, '\0');
  for (char& c : garbage) c = static_cast<char>(rng());
  Write(garbage);
  (void)Entries(2024);
  const YearView v = View(2024, All(), path_);
  // The other families must still fill the list whatever the unreadable file contributes.
  EXPECT_FALSE(v.lines.empty());
  std::string big;
  while (big.size() < (10u << 20)) big += "07;14;x;1789\r\n";
  Write(big);
  // Each line is 14 bytes long, so the division gives the number of lines: 748983. Each must yield
  // an entry, which shows that a large file is neither cut short nor stripped of duplicates.
  EXPECT_EQ(Entries(2024).size(), big.size() / 14);
}

// Every year with every family of dates and rules; the year's sky, whose
// ephemeris searches cost a hundred times more, on a sample that holds the
// ends of the range and of the ephemeris.
TEST(YearFeasts, EveryYearWithEveryFamily) {
  FeastFamilies calendars = All();
  calendars.ciel = false;
  for (int y = 0; y <= 4000; ++y) {
    // The sky is computed for the 42 multiples of 97 from 0 to 3977, plus 1, 3001 to 3004 and
    // 4000: 48 years in all.
    const YearView v = View(y, y % 97 == 0 || y <= 1 || (y >= 3001 && y <= 3004) || y == 4000 ? All() : calendars);
    if (y >= 326) {
      ASSERT_EQ(Count(v.entries, "Pessah (Juif)"), 1u) << y;
    }
    if (y >= 325) {
      ASSERT_EQ(Count(v.entries, "   =  Pâques (Chrétien) "), 1u) << y;
    }
    // Must hold for empty years too, where both sizes are zero.
    ASSERT_EQ(v.lines.size(), v.dayGroups.size()) << y;
  }
}

}  // namespace
}  // namespace orv
