// The folded matching of the searches (case, accents, hyphens and blanks
// ignored), the names search that uses it, and the search over every list.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/day_number.h"
#include "core/search_fold.h"
#include "feasts/anniversaries.h"
#include "mainwindow/search_model.h"
#include "mainwindow/year_view.h"
#include "saints/name_search.h"

namespace orv {
namespace {

TEST(FoldForSearch, CaseAccentsHyphensAndBlanks) {
  struct Row {
    std::string_view text, folded;
  } rows[] = {
      {"Hélène", "helene"},
      {"HÉLÈNE", "helene"},
      {"hélène", "helene"},
      {"ÉLOI", "eloi"},
      {"AdelaÏde", "adelaide"},
      {"Jean-Baptiste", "jean baptiste"},
      {"Jean - baptiste", "jean baptiste"},
      {"  Yom \t Kippour  ", "yom kippour"},
      {"YOM-KIPPOUR", "yom kippour"},
      {"Pentecôte", "pentecote"},
      {"Noël", "noel"},
      {"Œcuménisme et Cæsar", "oecumenisme et caesar"},
      {"l’Ascension", "l'ascension"},
      {"Straße", "strasse"},       // full case folding
      {"İstanbul", "istanbul"},   // the dot its folding brings is dropped as a mark
      {"Ça – va — bien", "ca va bien"},  // dashes of every length
      {"fête\u00A0nationale", "fete nationale"},  // a non-breaking space is a blank
      {"שָׁבוּעוֹת", "שבועות"},     // Hebrew points are marks
      {"-", ""},
      {"", ""},
  };
  for (const Row& r : rows) EXPECT_EQ(FoldForSearch(r.text), r.folded) << r.text;
  // Bytes that are no UTF-8 fold to the replacement character, never fail.
  EXPECT_EQ(FoldForSearch("a\xff"
                          "b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(FoldForSearch(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(SearchNames, IgnoresCaseAccentsAndHyphens) {
  struct Row {
    std::string_view term;
    std::vector<std::string> rows;
  } rows[] = {
      {"helene", {"Hélène ... 18 Août", "Hélène de Suède ... 31 Juillet"}},
      {"HELENE", {"Hélène ... 18 Août", "Hélène de Suède ... 31 Juillet"}},
      {"hélène", {"Hélène ... 18 Août", "Hélène de Suède ... 31 Juillet"}},
      {"ÉLOI", {"Eloi ... 1 Décembre"}},
      {"jean baptiste",
       {"Jean-Baptiste ... 7 Avril", "Jean-Baptiste ... 24 Juin", "Jean-Baptiste de la Salle ... 7 Avril",
        "Jean - baptiste ... 24 Juin"}},
      {"francois regis", {"Jean-François Régis ... 16 Juin"}},
  };
  for (const Row& r : rows) {
    const NameSearchResult res = SearchNames(r.term);
    EXPECT_EQ(res.rows, r.rows) << r.term;
  }
  // The spellings with and without accents are one name now.
  const auto adele = SearchNames("adele").rows;
  EXPECT_EQ(adele, SearchNames("ADÈLE").rows);
  EXPECT_NE(std::find(adele.begin(), adele.end(), "Adele ... 24 Décembre"), adele.end());
  EXPECT_NE(std::find(adele.begin(), adele.end(), "Adèle ... 24 Décembre"), adele.end());
  EXPECT_EQ(SearchNames("jean-baptiste").rows, SearchNames("JEAN   BAPTISTE").rows);
}

// The finds of the years 2031 to 2041 with every family and no anniversaries.
class SearchIndexTest : public ::testing::Test {
 protected:
  static const SearchIndex& Index() {
    static const SearchIndex index = [] {
      SearchScope s;
      s.firstYear = 2031;
      s.lastYear = 2041;
      s.families = FeastFamilies{true, true, false, true, true, true, true};
      return SearchIndex(s);
    }();
    return index;
  }

  static std::vector<std::string> Lines(const std::vector<SearchFind>& finds, FindKind kind) {
    std::vector<std::string> out;
    for (const SearchFind& f : finds)
      if (f.kind == kind)
        out.push_back(FindDateText(f) + (kind == FindKind::Feast ? " " + std::to_string(f.weekday) : "") + " " +
                      f.text);
    return out;
  }
};

TEST_F(SearchIndexTest, TableOfSearches) {
  // Yom Kippour of 2031..2041 as the Hebrew calendar's almanacs give it
  // (weekday 1 = Sunday .. 7 = Saturday); it is never a Sunday, Tuesday or Friday.
  const std::vector<std::string> kippour = {
      "27/9/2031 7 Yom Kippour (Juif)",  "15/9/2032 4 Yom Kippour (Juif)",  "3/10/2033 2 Yom Kippour (Juif)",
      "23/9/2034 7 Yom Kippour (Juif)",  "13/10/2035 7 Yom Kippour (Juif)", "1/10/2036 4 Yom Kippour (Juif)",
      "19/9/2037 7 Yom Kippour (Juif)",  "9/10/2038 7 Yom Kippour (Juif)",  "28/9/2039 4 Yom Kippour (Juif)",
      "17/9/2040 2 Yom Kippour (Juif)",  "5/10/2041 7 Yom Kippour (Juif)"};
  const std::vector<std::string> helene = {"18/8 Hélène ... 18 Août", "31/7 Hélène de Suède ... 31 Juillet"};
  struct Row {
    std::string_view term;
    std::vector<std::string> feasts;  // in date order
    std::vector<std::string> names;
  } rows[] = {
      {"helene", {}, helene},
      {"HELENE", {}, helene},
      {"hélène", {}, helene},
      {"yom kippour", kippour, {}},
      {"YOM-KIPPOUR", kippour, {}},
      {"yom kipour", {}, {}},
      {"xyzzy", {}, {}},
      {"יום כיפור", {}, {}},
  };
  for (const Row& r : rows) {
    const std::vector<SearchFind> finds = Index().Find(r.term);
    EXPECT_EQ(Lines(finds, FindKind::Feast), r.feasts) << r.term;
    EXPECT_EQ(Lines(finds, FindKind::Name), r.names) << r.term;
  }
}

TEST_F(SearchIndexTest, FeastsOfChristianAndFrenchFamilies) {
  // Pentecost is 49 days after Easter: Easter 2031 is 13 April, so Whit
  // Sunday falls on 1 June, its Monday on 2 June; the Orthodox Easter of
  // 2031 is the same day, and so are its Pentecost and Whit Monday.
  std::vector<std::string> pentecost2031;
  for (const std::string& line : Lines(Index().Find("pentecote"), FindKind::Feast))
    if (line.find("/2031 ") != std::string::npos) pentecost2031.push_back(line);
  ASSERT_EQ(pentecost2031.size(), 4u);
  for (const std::string& line : pentecost2031) {
    EXPECT_TRUE(line.rfind("1/6/2031 1 ", 0) == 0 || line.rfind("2/6/2031 2 ", 0) == 0) << line;
  }
  // "noel" and "Noël": every year's Christmas (a Thursday in 2031) and the names.
  const std::vector<SearchFind> noel = Index().Find("noel");
  EXPECT_EQ(noel, Index().Find("NOËL"));
  const auto feasts = Lines(noel, FindKind::Feast);
  EXPECT_NE(std::find(feasts.begin(), feasts.end(), "25/12/2031 5 Noël"), feasts.end());
  EXPECT_GE(feasts.size(), 11u);
  const auto names = Lines(noel, FindKind::Name);
  EXPECT_NE(std::find(names.begin(), names.end(), "25/12 Noël ... 25 Décembre"), names.end());
  // "jean baptiste" and "Jean-Baptiste": the names and the feast alike.
  EXPECT_EQ(Index().Find("jean baptiste"), Index().Find("Jean-Baptiste"));
}

TEST_F(SearchIndexTest, EmptyTextAndOneLetter) {
  // An empty text is held by every label: every feast and every name.
  const std::vector<SearchFind> all = Index().Find("");
  EXPECT_EQ(all.size(), Index().feastCount() + NameTable().size());
  EXPECT_EQ(Index().Find("   "), all);
  // The feasts come year by year, in the order of each year's list.
  for (std::size_t i = 1; i < Index().feastCount(); ++i) {
    const SearchFind &a = all[i - 1], &b = all[i];
    EXPECT_LE(std::tie(a.year, a.month, a.day), std::tie(b.year, b.month, b.day)) << b.text;
  }
  // One letter: every label that holds it, in any case or accent.
  const std::vector<SearchFind> z = Index().Find("Z");
  EXPECT_FALSE(z.empty());
  std::size_t expected = 0;
  for (const SearchFind& f : all) {
    const std::string label = f.kind == FindKind::Name ? f.text.substr(0, f.text.rfind(" ... ")) : f.text;
    if (label.find_first_of("zZ") != std::string::npos) ++expected;
  }
  EXPECT_EQ(z.size(), expected);
}

// Latin letters take their own way through the folding, character by
// character: the same texts as ICU's for each of them, alone, doubled, among
// letters and blanks, and in random words that mix them with other scripts.
TEST(FoldForSearch, LatinLettersAsIcuFoldsThem) {
  std::vector<std::string> chars;
  for (char32_t c = 0; c < 0x300; ++c) {
    std::string ch;
    if (c < 0x80) {
      ch = std::string(1, static_cast<char>(c));
    } else {
      ch = {static_cast<char>(0xc0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3f))};
    }
    chars.push_back(ch);
    for (const std::string& text : {ch, ch + ch, "a" + ch + "B", ch + "Z" + ch, "x " + ch + " -y"})
      ASSERT_EQ(FoldForSearch(text), FoldForSearchByIcu(text)) << "character " << static_cast<int>(c);
  }
  for (const char* extra : {"\u0301", "\u05d0", "\u2019", "\u2013", "\u00a0", "\u0130", "\xff", "\xc3"})
    chars.push_back(extra);
  unsigned seed = 7;
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int n = static_cast<int>((seed = seed * 1103515245u + 12345u) >> 16) % 8;
    for (int k = 0; k < n; ++k) text += chars[((seed = seed * 1103515245u + 12345u) >> 8) % chars.size()];
    ASSERT_EQ(FoldForSearch(text), FoldForSearchByIcu(text)) << text;
  }
  for (const char* text : {"", " ", "--", "Jean - Baptiste", "\tMARIAGE\r\n de  Paul ", "a\x1f b", "Fête-Dieu",
                           "Œuvre", "Straße", "İstanbul", "l’été", "noe\u0308l"})
    EXPECT_EQ(FoldForSearch(text), FoldForSearchByIcu(text)) << text;
}

// The finds of the index over a file of anniversaries that the year list
// orders by their ages, days a year lacks, texts outside the letters' table
// and labels that tie with a feast's: exactly those of the year lists
// themselves, label by label, in their order.
class SearchOverAnniversaries : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out << "12;25;No\xc3\xabl;XXXX\r\n"                 // the label of the feast itself
           "12;25;No\xc3\xabl;1990\r\n"
           "12;25;noel;XXXX\r\n"
           "01;01;Jour de l'an;2000\r\n"
           "03;05;Paul;2019\r\n"            // (9) and (10) change places with the years
           "03;05;Paul;2010\r\n"
           "03;05;Paul Martin;1980\r\n"
           "03;05;paul;2019\r\n"            // case alone
           "03;05;P\xc3\xa2ul;2001\r\n"       // an accent alone
           "03;05;Pau;1999\r\n"
           "03;05;Paul (1;2015\r\n"         // parentheses and digits of its own
           "03;05;Paul;XXXX\r\n"
           "02;28;Vingt-huit;1950\r\n"
           "02;29;Bissextile;1952\r\n"      // on the 28th in a common year
           "02;29;Bissextile;XXXX\r\n"
           "04;31;Trente et un avril;1960\r\n"
           "04;30;Trente avril;1960\r\n"
           "10;04;Quatre octobre;1500\r\n"
           "10;04;Quatre octobre;1450\r\n"  // ages of five centuries, ordered as the others
           "10;04;Quatre octobre;1009\r\n"
           "10;09;Neuf octobre;1500\r\n"    // a day that 1582 lacks
           "09;09;Neuf;2010\r\n"            // one event alone on its day: its ages order it
           "09;09;Neuf;1919\r\n"
           "09;09;Neuf;XXXX\r\n"
           "09;09;Neuf;2018\r\n"
           "09;09;Neuf;1000\r\n"
           "10;15;Quinze octobre;1500\r\n"
           "06;01;\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d;1990\r\n"  // Hebrew letters: outside the table
           "06;01;Shalom;1990\r\n"
           "06;01;Shalom;2020\r\n"
           "07;14;-;1900\r\n"               // folds to nothing: "(130)" alone
           "07;14;Bal -;1900\r\n"
           "07;14;F\xc3\xaate nationale;1789\r\n"
           "08;15;Plus tard;2035\r\n"       // no age before its year
           "08;15;\xc5\x92uvre;1000\r\n";
  }
  void TearDown() override { std::remove(path_.c_str()); }

  // What the year lists show, found the plain way.
  std::vector<SearchFind> ListFinds(const SearchScope& s, std::string_view term) const {
    const std::string q = FoldForSearch(term);
    std::vector<SearchFind> out;
    for (int year = s.firstYear; year <= s.lastYear; ++year)
      for (const FeastRecord& r : ComputeYearView(year, 0, s.families, s.aniPath).entries) {
        if (r.shown.month < 1 || r.shown.month > 12) continue;
        SearchFind f;
        f.year = year;
        f.month = r.shown.month;
        f.day = r.shown.day;
        f.weekday = WeekdayOfDay(DayFromCivil(year, f.month, f.day));
        f.text = FeastLabelText(r.label);
        f.family = r.family;
        if (FoldedContains(FoldForSearch(f.text), q)) out.push_back(f);
      }
    const std::vector<SearchFind> names = FindNames(term);
    out.insert(out.end(), names.begin(), names.end());
    return out;
  }

  std::string path_ = ::testing::TempDir() + "orvalis-search-ani-" + std::to_string(::getpid()) + ".txt";
};

TEST_F(SearchOverAnniversaries, SameFindsAsTheYearLists) {
  FeastFamilies families{true, true, true, true, true, true, true};
  const char* const terms[] = {"",    "paul", "PAUL (1", "(1",  "0)",    " (",   "9",       "noel",
                               "l (", "1",    "xyzzy",  "(13", "octobre", "shalom", "שלום", "oeuvre", "neuf"};
  for (const int first : {1490, 1576, 2019, 3990}) {
    const SearchScope scope = MainWindowScope(first, families, path_);
    const SearchIndex index(scope);
    for (const char* term : terms) {
      const std::vector<SearchFind> expected = ListFinds(scope, term);
      const SearchFinds finds = index.Search(term);
      ASSERT_EQ(finds.size(), expected.size()) << first << " " << term;
      for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(finds[i], expected[i]) << first << " \"" << term << "\" find " << i << ": " << expected[i].text;
    }
  }
}

TEST_F(SearchOverAnniversaries, KeepsWhatStillAppliesWhenTheYearsMove) {
  FeastFamilies families;
  families.ani = true;
  SearchIndex index(MainWindowScope(2020, families, path_));
  // Along the years, and back; then the file rewritten, then the family unchecked.
  for (const int first : {2021, 2030, 2019, 2020}) {
    const SearchScope scope = MainWindowScope(first, families, path_);
    index.SetScope(scope);
    EXPECT_EQ(index.Find("paul"), ListFinds(scope, "paul")) << first;
  }
  const SearchFinds before = index.Search("paul");  // stays whole after the index moves on
  const std::vector<SearchFind> beforeAll = before.All();
  std::ofstream(path_, std::ios::binary | std::ios::app) << "03;05;Paul Dupont;1970\r\n";
  ForgetLoadedAnniversaries();
  const SearchScope scope = MainWindowScope(2020, families, path_);
  index.SetScope(scope);
  EXPECT_EQ(index.Find("paul"), ListFinds(scope, "paul"));
  EXPECT_EQ(index.Find("paul").size(), beforeAll.size() + 11);
  EXPECT_EQ(before.All(), beforeAll);
  // The feasts laid out beforehand (as for another thread) give the same
  // finds; laid out for other families, they are not taken.
  for (const bool sameFamilies : {true, false}) {
    SearchIndex prepared = index;
    const SearchScope next = MainWindowScope(2025, families, path_);
    FeastFamilies other = families;
    other.jf = !other.jf;
    prepared.LayOutFeasts(sameFamilies ? next : MainWindowScope(2025, other, path_));
    prepared.SetScope(next);
    EXPECT_EQ(prepared.Find("a"), ListFinds(next, "a")) << sameFamilies;
  }
  families.ani = false;
  index.SetScope(MainWindowScope(2020, families, path_));
  EXPECT_TRUE(index.FindFeasts("paul martin").empty());
}

// A person the file names anew brings a name day to every year kept: the
// feasts the file gives besides its own lines are the file's too.
TEST_F(SearchOverAnniversaries, NameDaysFollowTheFileRewritten) {
  FeastFamilies families;
  families.ani = true;
  const SearchScope scope = MainWindowScope(2020, families, path_);
  SearchIndex index(scope);
  ASSERT_TRUE(index.Find("bonne fete a genevieve").empty());
  std::ofstream(path_, std::ios::binary | std::ios::app) << "02;01;Geneviève Martin;1980\r\n";
  ForgetLoadedAnniversaries();
  SearchIndex prepared = index;
  prepared.LayOutFeasts(scope);  // as the window does before a search
  prepared.SetScope(scope);
  index.SetScope(scope);
  for (const SearchIndex* i : {&index, &prepared}) {
    EXPECT_EQ(i->Find("bonne fete a genevieve"), ListFinds(scope, "bonne fete a genevieve"));
    EXPECT_EQ(i->Find("bonne fete a genevieve").size(), 11u);
  }
}

TEST(SearchScope, ShownYearAndTheNextTen) {
  const SearchScope s = MainWindowScope(2031, FeastFamilies{}, "");
  EXPECT_EQ(s.firstYear, 2031);
  EXPECT_EQ(s.lastYear, 2041);
  EXPECT_EQ(MainWindowScope(3995, FeastFamilies{}, "").lastYear, 4000);
  EXPECT_EQ(MainWindowScope(4000, FeastFamilies{}, "").firstYear, 4000);
  // The first and last years of the calendar are searched without fault.
  for (int year : {0, 4000}) {
    SearchScope edge = MainWindowScope(year, FeastFamilies{true, true, false, true, true, true, true}, "");
    EXPECT_NO_THROW(SearchIndex(edge).Find("a")) << year;
  }
}

TEST(SearchTexts, CountAndDate) {
  EXPECT_EQ(SearchCountText(0), "0 résultat");
  EXPECT_EQ(SearchCountText(1), "1 résultat");
  EXPECT_EQ(SearchCountText(12), "12 résultats");
  EXPECT_EQ(FeastLabelText("   =  Pâques (Chrétien) "), "Pâques (Chrétien)");
  EXPECT_EQ(FeastLabelText(" sans signe "), "sans signe");
  SearchFind name;
  name.kind = FindKind::Name;
  name.month = 8;
  name.day = 18;
  EXPECT_EQ(FindDateText(name), "18/8");
}

}  // namespace
}  // namespace orv
