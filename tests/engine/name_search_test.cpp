/*
 * Checks the table of name days and the search over it. Each record is one string, "J" day "M"
 * month "S" name, which SplitNameRecord takes apart and SearchNames scans as a whole, so a term
 * can match the date code as well as the name. Results come back as rows such as "Aaron ... 1
 * Juillet" with a French count text. The table is tested first, by itself and against SaintOfDay,
 * because the search tests rely on its exact contents and order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/french.h"
#include "saints/name_search.h"
#include "saints/saints.h"

namespace orv {
namespace {

// February has 29 days because the records carry no year. The month must be 1 to 12, as it indexes
// the array unchecked.
int MonthLength(int month) {
  static const int len[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return len[month - 1];
}

// Counts UTF-8 characters, not bytes, by skipping continuation bytes (10xxxxxx): "é" is two bytes
// and counts once.
std::size_t Chars(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The size test must come first: with a longer tail the subtraction would wrap round and substr
// would throw.
bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

TEST(NameTable, EveryRecordIsADayAndAName) {
  const auto table = NameTable();
  // Adding or removing a record changes this number and also the 1581 expected by the date code
  // test below.
  ASSERT_EQ(table.size(), 1581u);
  std::set<std::string_view> seen;
  std::size_t longest = 0;
  for (std::string_view rec : table) {
    const NameRecord r = SplitNameRecord(rec);
    // Month 0 is how SplitNameRecord refuses a record. The test must stop then, since MonthLength
    // would read before its array.
    ASSERT_GE(r.month, 1) << rec;
    EXPECT_LE(r.day, MonthLength(r.month)) << rec;
    // Written back, the record is what is stored: no leading zero, no blank.
    EXPECT_EQ("J" + std::to_string(r.day) + "M" + std::to_string(r.month) + "S" + std::string(r.name),
              rec);
    EXPECT_FALSE(r.name.empty()) << rec;
    EXPECT_NE(r.name.front(), ' ') << rec;
    EXPECT_NE(r.name.back(), ' ') << rec;
    // insert reports false for a record already seen. The same name on two days is allowed, as the
    // whole record is compared.
    EXPECT_TRUE(seen.insert(rec).second) << "twice: " << rec;
    longest = std::max(longest, Chars(rec));
  }
  EXPECT_EQ(longest, 36u);
  EXPECT_EQ(table.front(), "J1M7SAaron");
  EXPECT_EQ(table.back(), "J26M12SZozine");
}

TEST(NameTable, HoldsTheKnownRecords) {
  const auto table = NameTable();
  for (std::string_view rec :
       {"J1M7SAaron", "J24M12SAdele", "J24M12SAdèle", "J1M5SFête du travail", "J14M7SFête Nationale",
        "J11M11SArmistice 1918", "J15M8SAssomption", "J25M12SNoël", "J31M5SVisitation de la Sainte Vierge",
        "J16M12SAdelaÏde", "J24M6SJean - baptiste", "J7M4SJean-Baptiste de la Salle",
        "J15M8SMarie - assomption", "J25M12SEmmanuel", "J25M12SKoulm", "J26M12SZozine"})
    EXPECT_NE(std::find(table.begin(), table.end(), rec), table.end()) << rec;
  // A composed name written with " - " comes after the names that begin
  // with its first word.
  const auto pos = [&](std::string_view rec) { return std::find(table.begin(), table.end(), rec) - table.begin(); };
  EXPECT_GT(pos("J24M6SJean - baptiste"), pos("J7M4SJean-Baptiste de la Salle"));
  EXPECT_GT(pos("J15M8SMarie - assomption"), pos("J22M7SMarie-Madeleine"));
}

// Every name of the saint-of-the-day table is found on its own day, its
// abbreviations written out.
TEST(NameTable, AgreesWithTheSaintOfEachDay) {
  // Keys are the names as they stand after the leading "St ", "Ste " or "SS " is removed; values
  // are the terms searched instead. A new abbreviation in the saints table needs an entry here
  // unless the search finds it as written.
  const std::map<std::string_view, std::string_view> spelledOut = {
      {"Conv de St Paul", "Paul"},
      {"N-D de Lourdes", "Notre-Dame de Lourdes"},
      {"Cath. de Sienne", "Catherine de Sienne"},
      {"J-B de la Salle", "Jean-Baptiste de la Salle"},
      {"Antoine de P.", "Antoine de Padoue"},
      {"J-F Régis", "Jean-François Régis"},
      {"N-D du Mt-Carmel", "Notre-Dame du Mont-Carmel"},
      {"J-M Vianney", "Jean-Marie Vianney"},
      {"Nativité de N-D", "Nativité de Notre-Dame"},
      {"La Ste-Croix", "Sainte-Croix"},
      {"Dam.", "Damien"},
      {"Thérèse de l'E-J", "Thérèse de l'Enfant-Jésus"},
      {"Jacques de la M.", "Jacques de la Marche"},
      {"Prés. de Marie", "Présentation de Marie"},
      {"Imm. Conception", "Immaculée Conception"},
      {"P. Fourier", "Pierre Fourier"},
      {"Jeanne F.-C.", "Jeanne-Françoise"},
      {"P. Cenisius", "Pierre Cenisius"},
      {"Fr.-Xavière", "Françoise-Xavière"},
  };
  int checked = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= MonthLength(month); ++day) {
      // Dereferenced without a test, so SaintOfDay must have an entry for each of the 366 days, 29
      // February included.
      std::string_view saint = *SaintOfDay(day, month);
      // Removes the title at the very start only. "Conv de St Paul" keeps its "St" and depends on
      // the map above.
      for (std::string_view prefix : {"St ", "Ste ", "SS "})
        if (saint.substr(0, prefix.size()) == prefix) saint.remove_prefix(prefix.size());
      std::vector<std::string_view> names;
      // Splits at ", ": in "A, B" the comma is at 1, giving "A", and the next name starts at 3.
      // When no comma is left, the rest of the text is the last name.
      for (std::size_t start = 0;;) {
        const auto comma = saint.find(", ", start);
        names.push_back(saint.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 2;
      }
      // The " ... " in front keeps days apart: without it, "4 Juillet" would also be the end of
      // "14 Juillet".
      const std::string when = " ... " + std::to_string(day) + " " + kMonthNames[month - 1];
      for (std::string_view name : names) {
        if (auto it = spelledOut.find(name); it != spelledOut.end()) name = it->second;
        const auto rows = SearchNames(name).rows;
        // One matching row is enough, because a short name also finds longer names and other days.
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return EndsWith(row, when); }))
            << name << " not found on" << when;
        ++checked;
      }
    }
  }
  // At least one name for each day of a leap year; days that list several names raise the total.
  EXPECT_GE(checked, 366);
}

TEST(SearchNames, RowsAndCount) {
  // A term matches anywhere in a record, which is why "adèle" also finds Madeleine: M-adele-ine.
  // Rows are expected in table order.
  struct Row {
    std::string_view term;
    std::vector<std::string> rows;  // empty: only the count is checked
    std::string_view count;
  } rows[] = {
      {"aaron", {"Aaron ... 1 Juillet"}, "1 entrée."},
      {"AaRoN", {"Aaron ... 1 Juillet"}, "1 entrée."},
      {"xyzzy", {}, "0 entrée."},
      {"adèle",
       {"Adele ... 24 Décembre", "Adèle ... 24 Décembre", "Madeleine ... 22 Juillet",
        "Madeleine-Sophie Barat ... 25 Mai", "Marie-Madeleine ... 22 Juillet"},
       "5 entrées."},
      {"koulm", {"Koulm ... 25 Décembre"}, "1 entrée."},
      {"zozine", {"Zozine ... 26 Décembre"}, "1 entrée."},
      {"août", {}, "0 entrée."},  // the month's name is no part of a record
      {"fête du travail", {"Fête du travail ... 1 Mai"}, "1 entrée."},
      // Case and accents are ignored: every spelling of the name is found.
      {"adelaïde",
       {"Adelaide ... 16 Décembre", "AdelaÏde ... 16 Décembre", "Adélaïde ... 16 Décembre",
        "Adélaïde de Vilich ... 5 Février"},
       "4 entrées."},
      {"ADÉLAÏDE",
       {"Adelaide ... 16 Décembre", "AdelaÏde ... 16 Décembre", "Adélaïde ... 16 Décembre",
        "Adélaïde de Vilich ... 5 Février"},
       "4 entrées."},
  };
  for (const auto& r : rows) {
    const NameSearchResult res = SearchNames(r.term);
    EXPECT_EQ(res.countText, r.count) << r.term;
    // French uses the singular for 0 as well as for 1.
    EXPECT_EQ(res.countText, std::to_string(res.rows.size()) + (res.rows.size() <= 1 ? " entrée." : " entrées."));
    // An empty list is compared only when the count is zero, so a case can give a count without
    // listing its rows.
    if (!r.rows.empty() || r.count == "0 entrée.") {
      EXPECT_EQ(res.rows, r.rows) << r.term;
    }
  }
}

TEST(SearchNames, TheDateCodeIsSearchedToo) {
  // The code of each record contains a J, an M and an S, so any of these letters alone finds the
  // whole table, in either case.
  for (std::string_view term : {"", "m", "M", "s", "S", "j", "J"}) {
    const NameSearchResult res = SearchNames(term);
    EXPECT_EQ(res.rows.size(), 1581u) << term;
    EXPECT_EQ(res.countText, "1581 entrées.") << term;
  }
  // "SA": the "S" of the code before every name that begins with A, and
  // every name that holds "sa".
  const auto sa = SearchNames("sa").rows;
  std::size_t expected = 0;
  for (std::string_view rec : NameTable()) {
    const std::string_view name = SplitNameRecord(rec).name;
    const std::string upper = UpperCaseFrench(name);
    // UpperCaseFrench keeps accents while the search ignores them, so both counts agree only as
    // long as no name begins with an accented A or has one after an "s".
    if (upper.front() == 'A' || upper.find("SA") != std::string::npos) ++expected;
  }
  EXPECT_EQ(sa.size(), expected);
  EXPECT_NE(std::find(sa.begin(), sa.end(), "Aaron ... 1 Juillet"), sa.end());
  // Sabine matches by her own first letters, Aaron only because the "S" of the code stands
  // directly before the name.
  EXPECT_NE(std::find(sa.begin(), sa.end(), "Sabine ... 29 Août"), sa.end());

  // The leading J matters: "4M7S" would find the 4th, 14th and 24th of July together.
  const auto july14 = SearchNames("J14M7S").rows;
  // Without this, an empty result would pass the loop below unnoticed.
  ASSERT_FALSE(july14.empty());
  for (const std::string& row : july14) EXPECT_TRUE(EndsWith(row, " ... 14 Juillet")) << row;
  EXPECT_NE(std::find(july14.begin(), july14.end(), "Fête Nationale ... 14 Juillet"), july14.end());
}

TEST(SearchNames, AccentsAndCaseAreIgnored) {
  const std::vector<std::string> both = {"Celine ... 21 Octobre", "Céline ... 21 Octobre"};
  EXPECT_EQ(SearchNames("céline").rows, both);
  EXPECT_EQ(SearchNames("celine").rows, both);
  EXPECT_EQ(SearchNames("CÉLINE").rows, both);
  EXPECT_EQ(SearchNames("CELINE").rows, both);
  // Upper case keeps the accents, so this function alone does not make "celine" and "céline"
  // equal.
  EXPECT_EQ(UpperCaseFrench("éèçàœ"), "ÉÈÇÀŒ");
}

TEST(SearchNames, OddInputNeverFails) {
  // Bytes that are no UTF-8, a lone quote, a very long term.
  for (const std::string& term : {std::string("\xff\xfe"), std::string("'"), std::string(5000, 'a'),
                                  std::string("\0", 1)})
    EXPECT_NO_THROW(SearchNames(term));
  // Month 0 signals refusal in each case: a wrong first letter, day 32, month 13, and the letters
  // S and M in the wrong order.
  EXPECT_EQ(SplitNameRecord("X1M1SA").month, 0);
  EXPECT_EQ(SplitNameRecord("J32M1SA").month, 0);
  EXPECT_EQ(SplitNameRecord("J1M13SA").month, 0);
  EXPECT_EQ(SplitNameRecord("J1S1MA").month, 0);
}

}  // namespace
}  // namespace orv
