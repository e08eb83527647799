#include "feasts/year_feasts.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <algorithm>
#include <memory>

#include "core/french.h"
#include "core/julian_day.h"
#include "core/text.h"
#include "easter/orthodox_feasts.h"
#include "feasts/anniversaries.h"
#include "feasts/european_days.h"
#include "feasts/jewish_muslim_feasts.h"

namespace orv {
namespace {

struct OffsetFeast {
  int offset;  // days from Easter Sunday
  const char* label;
};

// Counted from Easter.
constexpr std::array<OffsetFeast, 12> kEasterFeasts = {{
    {-47, "   =  Mardi Gras (Catholique) "},
    {-46, "   =  Cendres (Catholique) "},
    {-42, "   =  Carême (Chrétien) "},
    {-7, "   =  Rameaux (Chrétien) "},
    {0, "   =  Pâques (Chrétien) "},
    {1, "   =  Lundi de Pâques (Chrétien) "},
    {39, "   =  Ascension (Chrétien) "},
    {49, "   =  Pentecôte (Chrétien) "},
    {50, "   =  Lundi de Pentecôte (Chrétien) "},
    {56, "   =  Trinité (Chrétien) "},
    {63, "   =  Fête-Dieu (Chrétien) "},
    {68, "   =  Sacré Coeur (Chrétien) "},
}};

// Where a feast of fixed date or weekday falls.
enum class When { Fixed, Advent, Epiphany, JoanOfArc, MothersDay, FathersDay, SummerTime, WinterTime, Beaujolais };

struct YearFeast {
  When when;
  int day, month;     // for When::Fixed
  int listedAfter;    // listed when the year is greater; INT_MIN: always
  const char* label;
};

constexpr int kAlways = -2147483647 - 1;

constexpr std::array<YearFeast, 9> kChristianFeasts = {{
    {When::Advent, 0, 0, 1583, "   =  Premier dimanche d'Avent (Chrétien)"},
    {When::Epiphany, 0, 0, 325, "   =  Epiphanie (Chrétien) "},
    {When::JoanOfArc, 0, 0, 1583, "   =  Fête de Jeanne d'Arc (Chrétien)"},
    {When::Fixed, 29, 6, 325, "   =  Saint Pierre et Paul (Chrétien)"},
    {When::Fixed, 15, 8, 325, "   =  Assomption (Catholique)"},
    {When::Fixed, 1, 11, 325, "   =  Toussaint (Catholique)"},
    {When::Fixed, 31, 10, 1516, "   =  Fête de la Réformation (Protestant)"},
    {When::Fixed, 25, 3, 325, "   =  Annonciation (Chrétien)"},
    {When::Fixed, 2, 2, 325, "   =  Chandeleur (Chrétien)"},
}};

constexpr std::array<YearFeast, 11> kFrenchFeasts = {{
    {When::MothersDay, 0, 0, 1939, "   =  Fête des Mères "},
    {When::FathersDay, 0, 0, 1951, "   =  Fête des Pères "},
    {When::SummerTime, 0, 0, 1940, "   =  Heure d'été "},
    {When::WinterTime, 0, 0, 1940, "   =  Heure d'hiver "},
    {When::Beaujolais, 0, 0, 1970, "   =  Beaujolais nouveau"},
    {When::Fixed, 1, 1, kAlways, "   =  Jour de l'an "},
    {When::Fixed, 1, 5, 1946, "   =  Fête du travail"},
    {When::Fixed, 8, 5, 1950, "   =  Armistice 1945  "},
    {When::Fixed, 14, 7, 1789, "   =  Fête nationale "},
    {When::Fixed, 11, 11, 1921, "   =  Armistice 1918  "},
    {When::Fixed, 25, 12, 375, "   =  Noël "},
}};

// The movable dates of one year, from the same day/month/year texts as the
// fixed feasts (so years 32..99 read through the two-digit window, as ever).
class YearDates {
 public:
  YearDates(int year, DateSerial paques) : year_(year), paques_(paques) {}

  std::optional<DateSerial> D(int day, int month) const {
    return NormaliseDate(std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year_));
  }

  std::optional<DateSerial> Of(const YearFeast& f) const {
    switch (f.when) {
      case When::Fixed:
        return D(f.day, f.month);
      case When::Advent:  // the Sunday from 27 November to 3 December
        return Shift(D(26, 11), -WeekdayNumber(26, 11, year_) + 8);
      case When::Epiphany:  // the Sunday from 2 to 8 January
        return NormaliseDate(std::to_string(9 - WeekdayNumber(1, 1, year_)) + "/01/" + std::to_string(year_));
      case When::JoanOfArc:  // second Sunday of May
        return Shift(D(30, 4), -WeekdayNumber(30, 4, year_) + 15);
      case When::MothersDay: {  // last Sunday of May, a week later when it is Pentecost
        auto m = LastSundayOf(31, 5);
        if (m && paques_.value != 0 && *m == paques_ + 49) *m = *m + 7;
        return m;
      }
      case When::FathersDay:  // third Sunday of June, whatever Mothers' day did
        return Shift(LastSundayOf(31, 5), 21);
      case When::SummerTime:
        return LastSundayOf(31, 3);
      case When::WinterTime:
        return LastSundayOf(31, 10);
      case When::Beaujolais: {  // third Thursday of November
        const auto d = D(31, 10);
        return d ? std::optional(*d - WeekdayOf(*d, 5) + 22) : std::nullopt;
      }
    }
    return std::nullopt;
  }

 private:
  static std::optional<DateSerial> Shift(std::optional<DateSerial> d, int days) {
    return d ? std::optional(*d + days) : std::nullopt;
  }
  std::optional<DateSerial> LastSundayOf(int day, int month) const {
    const auto d = D(day, month);
    return d ? std::optional(*d - WeekdayOf(*d) + 1) : std::nullopt;
  }

  int year_;
  DateSerial paques_;
};

void Add(std::vector<std::string>& list, std::optional<DateSerial> date, const char* label) {
  if (!date) return;
  if (const auto key = FormatDate(*date, " mm dd")) list.push_back(*key + label);
}

void Append(std::vector<std::string>& list, std::vector<std::string>&& more) {
  list.insert(list.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Lines of the Orthodox window: "  <name>...<weekday> <dd mmmm yyyy>" (Julian
// numbers up to 1582, Gregorian dates after) -> entries "<key>   =  <name> (Ortho)".
std::vector<std::string> OrthodoxEntries(int year) {
  std::vector<std::string> entries;
  const OrthodoxView view = ComputeOrthodoxView(year, year >= 1583, Today());
  for (const std::string& line : view.list1) {
    const auto p = line.find("...");
    if (p == std::string::npos) continue;
    const std::string name(TrimBlanks(std::string_view(line).substr(0, p)));
    const std::string_view rest = TrimBlanks(std::string_view(line).substr(p + 3));
    const auto space = rest.find(' ');
    if (space == std::string_view::npos) continue;
    Add(entries, ParseFrenchLongDate(TrimBlanks(rest.substr(space + 1))), ("   =  " + name + " (Ortho)").c_str());
  }
  return entries;
}

const icu::Collator* FrenchCollator() {
  static const std::unique_ptr<icu::Collator> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale::getFrench(), status));
    if (U_FAILURE(status)) return std::unique_ptr<icu::Collator>();
    c->setStrength(icu::Collator::SECONDARY);  // accents count, case does not
    return c;
  }();
  return collator.get();
}

// The key of an entry: its first six characters, blanks trimmed ("03 31").
std::string KeyOf(const std::string& entry) { return std::string(TrimBlanks(Left(entry, 6))); }

// Whether two entries have the same key; without a copy when both begin with
// six ASCII characters, as every entry of the builders does.
bool SameKey(const std::string& a, const std::string& b) {
  auto ascii6 = [](const std::string& s) {
    return s.size() >= 6 && std::all_of(s.begin(), s.begin() + 6, [](char c) { return (c & 0x80) == 0; });
  };
  if (ascii6(a) && ascii6(b))
    return TrimBlanks(std::string_view(a).substr(0, 6)) == TrimBlanks(std::string_view(b).substr(0, 6));
  return KeyOf(a) == KeyOf(b);
}

}  // namespace

namespace {

// The day of an entry that begins with its key " mm dd" (digits), as
// 32 × month + day; -1 for any other text.
int DayIndexOf(const std::string& entry) {
  auto digit = [&entry](std::size_t i) { return entry[i] >= '0' && entry[i] <= '9'; };
  if (entry.size() < 6 || entry[0] != ' ' || entry[3] != ' ' || !digit(1) || !digit(2) || !digit(4) || !digit(5))
    return -1;
  return ((entry[1] - '0') * 10 + (entry[2] - '0')) * 32 + (entry[4] - '0') * 10 + (entry[5] - '0');
}

}  // namespace

void SortEntries(std::vector<std::string>& entries) {
  const icu::Collator* collator = FrenchCollator();
  if (!collator) {
    std::stable_sort(entries.begin(), entries.end());
    return;
  }
  auto less = [collator](const std::string& a, const std::string& b) {
    UErrorCode status = U_ZERO_ERROR;
    return collator->compareUTF8(a, b, status) == UCOL_LESS;
  };
  // Two entries of different days stand in the order of their keys: the
  // collator meets the first different digit of " mm dd" before anything
  // else. So the entries are put in day order first (keeping their order
  // within a day) and only the entries of one day are compared, which is the
  // same order as comparing them all, for a fraction of the comparisons.
  constexpr int kDays = 100 * 32;
  std::vector<int> day(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    day[i] = DayIndexOf(entries[i]);
    if (day[i] < 0) {  // a text without a key: compare them all
      std::stable_sort(entries.begin(), entries.end(), less);
      return;
    }
  }
  std::vector<std::size_t> start(kDays + 1, 0);
  for (int d : day) ++start[static_cast<std::size_t>(d) + 1];
  for (std::size_t d = 1; d <= kDays; ++d) start[d] += start[d - 1];
  std::vector<std::string> sorted(entries.size());
  std::vector<std::size_t> next(start.begin(), start.end() - 1);
  for (std::size_t i = 0; i < entries.size(); ++i) sorted[next[static_cast<std::size_t>(day[i])]++] = std::move(entries[i]);
  for (std::size_t d = 0; d < kDays; ++d)
    if (start[d + 1] - start[d] > 1)
      std::stable_sort(sorted.begin() + static_cast<std::ptrdiff_t>(start[d]),
                       sorted.begin() + static_cast<std::ptrdiff_t>(start[d + 1]), less);
  entries = std::move(sorted);
}

std::vector<std::string> MergeSameDayEntries(const std::vector<std::string>& list2) {
  std::vector<std::string> groups;
  const std::size_t n = list2.size();
  std::size_t i = 0;
  while (i < n) {
    // A day holds up to four entries per group; a fifth starts a second group.
    std::size_t run = 1;
    while (run < 4 && i + run < n && SameKey(list2[i + run], list2[i])) ++run;
    std::string group = list2[i];
    for (std::size_t k = 1; k < run; ++k) group += " + " + Mid(list2[i + k], 11);
    groups.push_back(std::move(group));
    i += run;
  }
  return groups;
}

std::vector<std::string> FillFeastList(int year, const std::vector<std::string>& list2b) {
  std::vector<std::string> lines;
  lines.reserve(list2b.size());
  for (const std::string& g : list2b) {
    // The usual key " mm dd" is read in place, any other through its text.
    const int index = DayIndexOf(g);
    int month = index / 32, day = index % 32;
    if (index < 0) {
      const std::string key = KeyOf(g);
      month = static_cast<int>(LenientNumber(Mid(key, 1, 2)));
      day = static_cast<int>(LenientNumber(Mid(key, 4, 2)));
    }
    if (month < 1 || month > 12) continue;  // no entry of the builders has one
    std::string line = WeekdayNameOfJD(JulianDay(year, month, day));
    line += ' ';
    line += std::to_string(day);
    line += ' ';
    line += kMonthNames[static_cast<std::size_t>(month - 1)];
    line += " = ";
    const bool asciiHead =
        g.size() >= 11 && std::all_of(g.begin(), g.begin() + 11, [](char c) { return (c & 0x80) == 0; });
    if (asciiHead)
      line.append(g, 11);  // from the 12th character
    else
      line += Mid(g, 12);
    lines.push_back(std::move(line));
  }
  return lines;
}

YearFeasts BuildYearFeasts(const YearFeastInput& in) {
  YearFeasts out;
  const int y = in.year;
  const FeastFamilies& f = in.families;
  if (y >= 32) {
    std::vector<std::string>& list = out.list2;
    const YearDates dates(y, in.paques);
    if (f.ani) Append(list, AnniversaryEntries(y, in.anniversaryLines));
    if (f.ani && in.anniversaries) Append(list, AnniversaryEntries(y, *in.anniversaries));
    if (in.paques.value != 0 && f.catho)
      for (const OffsetFeast& e : kEasterFeasts) Add(list, in.paques + e.offset, e.label);
    if (f.catho)
      for (const YearFeast& e : kChristianFeasts)
        if (y > e.listedAfter) Add(list, dates.Of(e), e.label);
    if (f.jf) {
      for (const YearFeast& e : kFrenchFeasts)
        if (y > e.listedAfter) Add(list, dates.Of(e), e.label);
      const std::pair<DateSerial, const char*> seasons[] = {
          {in.springEquinox, "   =  Equinoxe de printemps "},
          {in.summerSolstice, "   =  Solstice d'été "},
          {in.autumnEquinox, "   =  Equinoxe d'automne "},
          {in.winterSolstice, "   =  Solstice d'hiver "}};
      for (const auto& [date, label] : seasons)
        if (date.value != 0) Add(list, date, label);  // 0: the season was not found
    }
    if (f.juif && y > 325) Append(list, JewishFeastEntries(y));
    if (f.ortho) Append(list, OrthodoxEntries(y));
    if (f.islam) Append(list, MuslimFeastEntries(y));
    if (f.fetNat) Append(list, EuropeanDayEntries(y));
    SortEntries(list);
  }
  out.list2b = MergeSameDayEntries(out.list2);
  out.list3 = FillFeastList(y, out.list2b);
  return out;
}

}  // namespace orv
