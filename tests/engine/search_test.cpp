// The folded matching of the searches (case, accents, hyphens and blanks
// ignored), the names search that uses it, and the search over every list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/search_fold.h"
#include "mainwindow/search_model.h"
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
