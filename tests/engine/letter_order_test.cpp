#include <gtest/gtest.h>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/letter_order.h"
#include "feasts/feast_families.h"
#include "feasts/year_feasts.h"
#include "mainwindow/year_view.h"
#include "saints/saints.h"

namespace orv {
namespace {

// The collator the feasts of a day are ordered by.
class FrenchOrder {
 public:
  FrenchOrder() {
    UErrorCode status = U_ZERO_ERROR;
    collator_.reset(icu::Collator::createInstance(icu::Locale::getFrench(), status));
    EXPECT_TRUE(U_SUCCESS(status));
    collator_->setStrength(icu::Collator::SECONDARY);
  }
  int operator()(const std::string& a, const std::string& b) const {
    UErrorCode status = U_ZERO_ERROR;
    return static_cast<int>(collator_->compareUTF8(a, b, status));
  }

 private:
  std::unique_ptr<icu::Collator> collator_;
};

int Sign(int v) { return (v > 0) - (v < 0); }

std::string Utf8(char32_t c) {
  std::string out;
  icu::UnicodeString(static_cast<UChar32>(c)).toUTF8String(out);
  return out;
}

// Every character the quick order may meet: Basic Latin, Latin-1, Latin
// Extended-A, the dashes and quotation marks, and a few beyond its table.
std::vector<std::string> Characters() {
  std::vector<std::string> out;
  for (char32_t c = 0x20; c <= 0x7e; ++c) out.push_back(Utf8(c));
  for (char32_t c = 0xa0; c <= 0x17f; ++c) out.push_back(Utf8(c));
  for (char32_t c = 0x2010; c <= 0x2026; ++c) out.push_back(Utf8(c));
  for (char32_t c : {0x0301, 0x05d0, 0x0627, 0x1e9e, 0x20ac, 0x1f600}) out.push_back(Utf8(c));
  return out;
}

// Wherever the quick order answers, the collator says the same; zero only
// for the same text.
void ExpectAgrees(const FrenchOrder& french, const std::string& a, const std::string& b, int& answered) {
  const std::optional<int> quick = CompareByBaseLetters(a, b);
  if (!quick) return;
  ++answered;
  ASSERT_EQ(Sign(*quick), Sign(french(a, b))) << '"' << a << "\" / \"" << b << '"';
  if (*quick == 0) {
    ASSERT_EQ(a, b);
  }
}

TEST(LetterOrder, EveryPairOfCharactersAsTheCollator) {
  const FrenchOrder french;
  const std::vector<std::string> chars = Characters();
  int answered = 0;
  for (const std::string& a : chars)
    for (const std::string& b : chars) ExpectAgrees(french, a, b, answered);
  EXPECT_GT(answered, 90000);  // the table covers nearly every pair
}

TEST(LetterOrder, RandomWordsAsTheCollator) {
  const FrenchOrder french;
  const std::vector<std::string> chars = Characters();
  std::mt19937 rng(20261215);
  // Mostly letters, so that long common beginnings and near-ties are frequent.
  const std::string letters = "aeinorstuAEINORST éèÉçœ'-()";
  std::uniform_int_distribution<std::size_t> anyChar(0, chars.size() - 1), length(0, 9);
  const auto word = [&] {
    std::string w;
    const std::size_t n = length(rng);
    for (std::size_t i = 0; i < n; ++i) {
      if (rng() % 4 == 0) {
        w += chars[anyChar(rng)];
      } else {
        const std::size_t k = rng() % 27;
        w += k < 20 ? std::string(1, letters[k]) : std::vector<std::string>{" ", "é", "è", "É", "ç", "œ", "'"}[k - 20];
      }
    }
    return w;
  };
  int answered = 0;
  for (int i = 0; i < 200000; ++i) {
    const std::string a = word();
    const std::string b = rng() % 3 == 0 ? a + word() : word();
    ExpectAgrees(french, a, b, answered);
  }
  EXPECT_GT(answered, 100000);
}

TEST(LetterOrder, EveryLabelOfTheYearsAndTheSaints) {
  const FrenchOrder french;
  FeastFamilies all;
  for (const FamilyOption& o : kFamilyOptions) all.*o.member = true;
  all.ani = false;
  int answered = 0;
  std::set<std::string> labels;
  for (int year : {100, 326, 1000, 1582, 1583, 1900, 2024, 2025, 2031, 3999, 4000}) {
    for (const FeastRecord& e : ComputeYearView(year, 0, all, "").entries) labels.insert(e.label);
  }
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day)
      if (const auto saint = SaintOfDay(day, month)) labels.insert(std::string(*saint));
  ASSERT_GT(labels.size(), 300u);
  for (const std::string& a : labels)
    for (const std::string& b : labels) ExpectAgrees(french, a, b, answered);
  // The labels are in the table's letters: ties of accents or case aside,
  // the quick order decides them all.
  EXPECT_GT(answered, static_cast<int>(labels.size() * labels.size() * 99 / 100));
}

// Random words, mostly letters, so that long common beginnings and near-ties
// are frequent.
class Words {
 public:
  Words() : chars_(Characters()) {}
  std::string operator()() {
    static const std::vector<std::string> often = {"a", "e", "i", "n", "o", "r", "s", "t", "u", "A", "E", "N",
                                                   " ", "é", "è", "É", "ç", "œ", "'", "-", "(", "1", "9"};
    std::string w;
    const std::size_t n = rng_() % 10;
    for (std::size_t i = 0; i < n; ++i) w += rng_() % 5 == 0 ? chars_[rng_() % chars_.size()] : often[rng_() % often.size()];
    return w;
  }
  std::mt19937& rng() { return rng_; }

 private:
  std::vector<std::string> chars_;
  std::mt19937 rng_{20270103};
};

TEST(LetterOrder, KeysOrderAsTheComparisonAndTheCollator) {
  const FrenchOrder french;
  Words word;
  int decided = 0;
  for (int i = 0; i < 100000; ++i) {
    const std::string a = word();
    const std::string b = word.rng()() % 3 == 0 ? a + word() : word();
    const std::optional<std::string> ka = BaseLetterKey(a), kb = BaseLetterKey(b);
    const std::optional<int> quick = CompareByBaseLetters(a, b);
    if (quick && *quick != 0 && ka && kb) {
      // Whatever the comparison decides, the keys decide alike (a text with
      // a stranger after the letters that decide has no key).
      ASSERT_EQ(Sign(ka->compare(*kb)), Sign(*quick)) << '"' << a << "\" / \"" << b << '"';
    }
    if (ka && kb && *ka != *kb) {
      ++decided;
      ASSERT_EQ(Sign(ka->compare(*kb)), Sign(french(a, b))) << '"' << a << "\" / \"" << b << '"';
    }
  }
  EXPECT_GT(decided, 50000);
  // Appended to a key, the key of the whole text; a stranger leaves it as it was.
  std::string key = "x";
  EXPECT_TRUE(AppendBaseLetterKey("Noël", key));
  EXPECT_EQ(key, "x" + *BaseLetterKey("Noël"));
  EXPECT_FALSE(AppendBaseLetterKey("Yom שמחת", key));
  EXPECT_EQ(key, "x" + *BaseLetterKey("Noël"));
  EXPECT_EQ(BaseLetterKey("a\xc2\xad" "b"), BaseLetterKey("ab"));  // the soft hyphen weighs nothing
  EXPECT_EQ(BaseLetterKey("\xc3"), std::nullopt);                  // cut UTF-8
}

// The feasts of a day in the collator's order, ties in their first order,
// whatever the mixture of labels the letters order and labels they cannot.
TEST(LetterOrder, SortedRecordsAsTheCollatorSortsThem) {
  const FrenchOrder french;
  Words word;
  const ListDay day = *ListDayOfNumbers({2027, 3, 5});
  const ListDay next = *ListDayOfNumbers({2027, 3, 6});
  for (int round = 0; round < 50; ++round) {
    std::vector<FeastRecord> records;
    for (int i = 0; i < 300; ++i) {
      std::string label = "   =  " + word() + (i % 7 == 0 ? " שלום" : "") + " ";
      if (i % 11 == 0 && !records.empty()) label = records[static_cast<std::size_t>(i) % records.size()].label;
      const ListDay on = i % 5 == 0 ? next : day;
      records.push_back(FeastOn(on, label, static_cast<FeastFamily>(i % 9)));
    }
    std::vector<FeastRecord> expected = records;
    std::stable_sort(expected.begin(), expected.end(), [&](const FeastRecord& a, const FeastRecord& b) {
      if (a.shown != b.shown) return a.shown < b.shown;
      return french(a.label, b.label) < 0;
    });
    SortEntries(records);
    for (std::size_t i = 0; i < records.size(); ++i) {
      ASSERT_EQ(records[i].label, expected[i].label) << round << " " << i;
      ASSERT_EQ(records[i].family, expected[i].family) << round << " " << i;
    }
  }
}

// The same over days of every month, and over days beyond the list's
// months (a day the list does not show still takes its place).
TEST(LetterOrder, SortedRecordsOverManyDaysAndOddOnes) {
  const FrenchOrder french;
  Words word;
  const ListDay day = *ListDayOfNumbers({2027, 3, 5});
  for (const bool odd : {false, true}) {
    std::vector<FeastRecord> records;
    for (int i = 0; i < 5000; ++i) {  // enough for the long lists' way
      std::string label = "   =  " + word() + (i % 13 == 0 ? " שלום" : "") + " ";
      if (i % 7 == 0 && !records.empty()) label = records[static_cast<std::size_t>(i) * 31 % records.size()].label;
      MonthDay shown{1 + i % 12, 1 + i * 7 % 31};
      if (i % 17 == 0) shown = {i % 2 == 0 ? 0 : 13, 1 + i % 3};
      if (odd && i % 101 == 0) shown = {i % 2 == 0 ? -4 : 40, 99};
      records.push_back({day, shown, label, static_cast<FeastFamily>(i % 9)});
    }
    std::vector<FeastRecord> expected = records;
    std::stable_sort(expected.begin(), expected.end(), [&](const FeastRecord& a, const FeastRecord& b) {
      if (a.shown != b.shown) return a.shown < b.shown;
      return french(a.label, b.label) < 0;
    });
    SortEntries(records);
    for (std::size_t i = 0; i < records.size(); ++i) {
      ASSERT_EQ(records[i].shown, expected[i].shown) << odd << " " << i;
      ASSERT_EQ(records[i].label, expected[i].label) << odd << " " << i;
      ASSERT_EQ(records[i].family, expected[i].family) << odd << " " << i;
    }
  }
}

TEST(LetterOrder, LeavesAccentsCaseAndStrangersToTheCollator) {
  struct Case {
    const char* a;
    const char* b;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"Noël", "Noël", 0},
      {"", "", 0},
      {"", "a", -1},
      {"Pâques", "Paques", std::nullopt},   // only the accent differs
      {"noël", "NOËL", std::nullopt},       // only the case
      {"Œuvre", "oeuvre", std::nullopt},    // one letter written as two
      {"Épiphanie", "Ascension", 1},
      {"a b", "ab", -1},                     // a blank sorts before any letter
      {"Saint-Jean", "Saint Jean", 1},      // and a hyphen after the blank
      {"2 Noël", "Noël", -1},               // digits before letters
      {"Yom Kippour", "שמחת תורה", std::nullopt},  // Hebrew letters: not in the table
      {"\xc3", "a", std::nullopt},          // cut UTF-8
      {"\xc0\xa0", "a", std::nullopt},      // overlong UTF-8
  };
  for (const Case& c : cases) {
    const std::optional<int> got = CompareByBaseLetters(c.a, c.b);
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.a << " / " << c.b;
    if (got) {
      EXPECT_EQ(Sign(*got), *c.expected) << c.a << " / " << c.b;
    }
  }
}

}  // namespace
}  // namespace orv
