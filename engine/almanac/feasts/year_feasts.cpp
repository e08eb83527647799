#include "feasts/year_feasts.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/french.h"
#include "core/legal_time.h"
#include "core/letter_order.h"
#include "feasts/feast_text.h"
#include "core/text.h"
#include "easter/orthodox_feasts.h"
#include "feasts/anniversaries.h"
#include "feasts/name_days.h"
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

// The movable dates of one year. A fixed date is the day its text "d/m/y"
// names (so the years 32..99 keep the dates of their two-digit window years),
// while the weekdays that place Advent, Epiphany and Joan of Arc's day are
// those of the year itself, Julian before the reform.
class YearDates {
 public:
  YearDates(int year, std::optional<ListDay> paques) : year_(year), paques_(paques) {}

  std::optional<ListDay> D(int day, int month) const { return ShownDateText(day, month, year_); }

  std::optional<ListDay> Of(const YearFeast& f) const {
    switch (f.when) {
      case When::Fixed:
        return D(f.day, f.month);
      case When::Advent:  // the Sunday from 27 November to 3 December
        return Shift(D(26, 11), -Weekday(26, 11) + 8);
      case When::Epiphany:  // the Sunday from 2 to 8 January
        return D(9 - Weekday(1, 1), 1);
      case When::JoanOfArc:  // second Sunday of May
        return Shift(D(30, 4), -Weekday(30, 4) + 15);
      case When::MothersDay: {  // last Sunday of May, a week later when it is Pentecost
        auto m = LastSundayOf(31, 5);
        if (m && paques_ && *m == *paques_ + 49) *m += 7;
        return m;
      }
      case When::FathersDay:  // third Sunday of June, whatever Mothers' day did
        return Shift(LastSundayOf(31, 5), 21);
      case When::SummerTime:  // the clock's steps, from the tz rules (AddClockSteps)
      case When::WinterTime:
        return std::nullopt;
      case When::Beaujolais: {  // third Thursday of November
        const auto d = D(31, 10);
        if (!d) return std::nullopt;
        const int fromThursday = (WeekdayOfNumbers(*d) - 5 + 7) % 7 + 1;  // Thursday 1 .. Wednesday 7
        return *d - fromThursday + 22;
      }
    }
    return std::nullopt;
  }

 private:
  static std::optional<ListDay> Shift(std::optional<ListDay> d, int days) {
    return d ? std::optional(*d + days) : std::nullopt;
  }
  int Weekday(int day, int month) const { return WeekdayOfDay(DayFromCivil(year_, month, day)); }
  // The weekday of the shown numbers read as a Gregorian date, which is how
  // the list has always placed its Sundays by a date's numbers.
  static int WeekdayOfNumbers(ListDay d) {
    const YearMonthDay n = d.Numbers();
    return WeekdayOfDay(DayFromGregorian(n.year, n.month, n.day));
  }
  std::optional<ListDay> LastSundayOf(int day, int month) const {
    const auto d = D(day, month);
    return d ? std::optional(*d - WeekdayOfNumbers(*d) + 1) : std::nullopt;
  }

  int year_;
  std::optional<ListDay> paques_;
};

// The days France moved its clocks in a year, forward ("Heure d'été") or back
// ("Heure d'hiver"), as the tz rules keep them: the steps of the war years
// (none in 1941, one back in 1942), none in the years it kept one time (1946
// to 1975), and today's last Sundays of March and October past the rules.
void AddClockSteps(std::vector<FeastRecord>& list, int year, const char* forwardLabel, const char* backLabel) {
  for (const ClockChange& c : ClockChangesOfYear(kFrenchZone, year))
    if (const auto shown = ShownCivilDay(c.day))
      list.push_back(FeastOn(*shown, c.Forward() ? forwardLabel : backLabel, FeastFamily::French));
}

void Add(std::vector<FeastRecord>& list, std::optional<ListDay> day, const char* label, FeastFamily family) {
  if (day) list.push_back(FeastOn(*day, label, family));
}

void Append(std::vector<FeastRecord>& list, std::vector<FeastRecord>&& more) {
  if (list.empty()) {
    list = std::move(more);
    return;
  }
  list.insert(list.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// The Orthodox window's own days: its Julian dates up to 1582, Gregorian after.
std::vector<FeastRecord> OrthodoxEntries(int year) {
  std::vector<FeastRecord> entries;
  for (const OrthodoxFeastDay& f : OrthodoxFeastDays(year, true)) {
    const std::optional<ListDay> shown = f.julianDates ? ShownDay(f.day) : ShownCivilDay(f.day);
    if (!shown) continue;
    const ListDay day = *shown;
    // Only the days of the years a written date may name (100..9999) are listed.
    const auto y = day.Numbers().year;
    if (y < kFirstCivilYear || y > kLastCivilYear) continue;
    entries.push_back(
        FeastOn(day, "   =  " + std::string(TrimBlanks(f.name)) + " (Ortho)", FeastFamily::Orthodox));
  }
  return entries;
}

// One line of the list, whatever the title holds: its line breaks and tabs
// become spaces, and an empty title still names the event.
std::string OneLineTitle(std::string_view title) {
  std::string out;
  out.reserve(title.size());
  for (const char c : title) out += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
  const std::string_view trimmed = TrimBlanks(out);
  return trimmed.empty() ? std::string("Sans titre") : std::string(trimmed);
}

// The events of the checked agendas on the days of `year` they cover.
void AddAgendaEntries(std::vector<FeastRecord>& list, int year, const std::vector<ListedAgenda>& agendas,
                      std::string_view zone) {
  const DayNumber first = DayFromCivil(year, 1, 1), last = DayFromCivil(year, 12, 31);
  for (const ListedAgenda& a : agendas) {
    if (!a.checked || !a.agenda) continue;
    const std::string family = " (" + AgendaFamilyText(*a.agenda) + ") ";
    for (const AgendaOccurrence& o : *OccurrencesOfYear(*a.agenda, year, zone)) {
      const std::string title = OneLineTitle(o.title);
      for (DayNumber d = std::max(o.firstDay, first); d <= std::min(o.lastDay, last); ++d) {
        const auto shown = ShownCivilDay(d);
        if (!shown) continue;
        const bool starts = d == o.firstDay && o.startMinute;
        FeastRecord r = FeastOn(*shown, "   =  " + (starts ? MinuteOfDayText(*o.startMinute) + " " : std::string()) +
                                            title + family,
                                FeastFamily::Agenda);
        r.agenda = a.index;
        if (starts) r.startMinute = o.startMinute;
        r.uid = o.uid;
        r.ruleDay = o.ruleDay;
        list.push_back(std::move(r));
      }
    }
  }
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

}  // namespace

namespace {

// The collator's key of a label: its bytes compare as the collator compares
// the labels.
std::string CollatorKey(const icu::Collator& collator, std::string_view label) {
  const icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(label.data(), static_cast<int32_t>(label.size())));
  std::string key(static_cast<std::size_t>(std::max(text.length(), 8)) * 4, '\0');
  auto* bytes = reinterpret_cast<uint8_t*>(key.data());
  int32_t size = collator.getSortKey(text, bytes, static_cast<int32_t>(key.size()));
  if (size > static_cast<int32_t>(key.size())) {
    key.resize(static_cast<std::size_t>(size));
    size = collator.getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), size);
  }
  key.resize(static_cast<std::size_t>(std::max(size, 0)));
  return key;
}

}  // namespace

int CompareLabels(std::string_view a, std::string_view b) {
  if (const std::optional<int> order = CompareByBaseLetters(a, b)) return *order;
  const icu::Collator* collator = FrenchCollator();
  if (!collator) return a.compare(b);
  UErrorCode status = U_ZERO_ERROR;
  return static_cast<int>(collator->compareUTF8(a, b, status));
}

void SortEntries(std::vector<FeastRecord>& entries) {
  const std::size_t n = entries.size();
  if (n < 2) return;
  // Each label is weighed once: its base letters as one key in a shared
  // buffer, and, only for the labels those keys cannot order (a tie of
  // letters, or a character outside their table), the collator's key, whose
  // tables weigh two megabytes once loaded.
  std::string letters;
  std::vector<std::size_t> start(n + 1);
  std::vector<char> known(n);
  for (std::size_t i = 0; i < n; ++i) {
    start[i] = letters.size();
    known[i] = AppendBaseLetterKey(entries[i].label, letters) ? 1 : 0;
  }
  start[n] = letters.size();
  const auto lettersOf = [&](std::size_t i) {
    return std::string_view(letters).substr(start[i], start[i + 1] - start[i]);
  };
  // The labels share their beginning ("   =  "): the eight bytes of each key
  // after what all share decide most comparisons in one step.
  std::size_t shared = std::string_view::npos;
  const std::size_t first = static_cast<std::size_t>(std::find(known.begin(), known.end(), 1) - known.begin());
  for (std::size_t i = first + 1; i < n && shared > 0; ++i) {
    if (!known[i]) continue;
    const std::string_view a = lettersOf(first), b = lettersOf(i);
    const std::size_t common = static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
    shared = std::min(shared, common);
  }
  if (shared == std::string_view::npos) shared = 0;
  const auto headOf = [&](std::size_t i) {
    std::uint64_t head = 0;
    if (known[i]) {
      const std::string_view key = lettersOf(i);
      for (std::size_t k = 0; k < 8; ++k)
        head = (head << 8) | (shared + k < key.size() ? static_cast<unsigned char>(key[shared + k]) : 0u);
    }
    return head;
  };
  const icu::Collator* collator = nullptr;
  std::vector<std::string> collated(n);
  std::vector<char> collatedDone(n);
  const auto collatedOf = [&](std::size_t i) -> const std::string& {
    if (!collatedDone[i]) {
      collated[i] = CollatorKey(*collator, entries[i].label);
      collatedDone[i] = 1;
    }
    return collated[i];
  };
  // Two labels the letters' keys leave tied or cannot weigh.
  const auto byCollator = [&](std::size_t a, std::size_t b) {
    const FeastRecord& ra = entries[a];
    const FeastRecord& rb = entries[b];
    if (ra.label == rb.label) return false;
    if (!collator) collator = FrenchCollator();
    if (!collator) return ra.label < rb.label;
    return collatedOf(a) < collatedOf(b);
  };
  const auto keep = [&](const auto& items) {
    // The keys go before the records are moved into their order.
    letters = std::string();
    start = std::vector<std::size_t>();
    collated = std::vector<std::string>();
    std::vector<FeastRecord> sorted;
    sorted.reserve(n);
    for (const auto& item : items) sorted.push_back(std::move(entries[item.index]));
    entries = std::move(sorted);
  };

  // A long list is put in day order first, counted; then each day's items
  // are sorted among themselves, their keys laid out day by day, a few
  // kilobytes at a time, instead of the whole year being merged again and
  // again. The order is the stable sort's by day then label, the same items
  // keeping their order. A short list sits in the cache whole: the plain
  // sort, without the second layout, is the quicker there.
  constexpr int kMonths = 16;  // months 0..15 counted, room beside the list's 1..12; another day takes the plain sort
  const auto dayKey = [](MonthDay d) {
    return d.month >= 0 && d.month < kMonths && d.day >= 0 && d.day < 32 ? d.month * 32 + d.day : -1;
  };
  const bool counted = n >= 4096 && std::all_of(entries.begin(), entries.end(), [&](const FeastRecord& r) {
                         return dayKey(r.shown) >= 0;
                       });
  if (counted) {
    std::array<std::uint32_t, kMonths * 32 + 1> dayStart{};
    for (const FeastRecord& r : entries) ++dayStart[static_cast<std::size_t>(dayKey(r.shown)) + 1];
    for (std::size_t k = 1; k < dayStart.size(); ++k) dayStart[k] += dayStart[k - 1];
    std::array<std::uint32_t, kMonths * 32> next{};
    std::copy(dayStart.begin(), dayStart.end() - 1, next.begin());
    struct DayItem {
      std::uint64_t head;
      std::uint32_t index;
      std::uint32_t keyAt, keyEnd;  // in dayLetters
      bool known;
    };
    std::vector<DayItem> items(n);
    for (std::size_t i = 0; i < n; ++i)
      items[next[static_cast<std::size_t>(dayKey(entries[i].shown))]++] =
          DayItem{headOf(i), static_cast<std::uint32_t>(i), 0, 0, known[i] != 0};
    std::string dayLetters;
    dayLetters.reserve(letters.size());
    for (DayItem& x : items) {
      x.keyAt = static_cast<std::uint32_t>(dayLetters.size());
      dayLetters += lettersOf(x.index);
      x.keyEnd = static_cast<std::uint32_t>(dayLetters.size());
    }
    letters = std::string();  // the keys in the entries' order are no longer read
    start = std::vector<std::size_t>();
    const auto keyOf = [&](const DayItem& x) {
      return std::string_view(dayLetters).substr(x.keyAt, x.keyEnd - x.keyAt);
    };
    const auto byLabel = [&](const DayItem& x, const DayItem& y) {
      if (x.known && y.known) {
        if (x.head != y.head) return x.head < y.head;
        const int c = keyOf(x).compare(keyOf(y));
        if (c != 0) return c < 0;
      }
      return byCollator(x.index, y.index);
    };
    for (std::size_t k = 0; k + 1 < dayStart.size(); ++k)
      if (dayStart[k + 1] - dayStart[k] > 1)
        std::stable_sort(items.begin() + dayStart[k], items.begin() + dayStart[k + 1], byLabel);
    dayLetters = std::string();
    keep(items);
    return;
  }

  struct Item {
    MonthDay shown;
    std::uint64_t head;  // key bytes [shared, shared + 8), zeros past its end
    std::uint32_t index;
  };
  std::vector<Item> items(n);
  for (std::size_t i = 0; i < n; ++i) items[i] = Item{entries[i].shown, headOf(i), static_cast<std::uint32_t>(i)};
  std::stable_sort(items.begin(), items.end(), [&](const Item& x, const Item& y) {
    if (x.shown != y.shown) return x.shown < y.shown;
    const std::size_t a = x.index, b = y.index;
    if (known[a] && known[b]) {
      if (x.head != y.head) return x.head < y.head;
      const int c = lettersOf(a).compare(lettersOf(b));
      if (c != 0) return c < 0;
    }
    return byCollator(a, b);
  });
  keep(items);
}

std::vector<DayGroup> MergeSameDayEntries(const std::vector<FeastRecord>& entries) {
  std::vector<DayGroup> groups;
  const std::size_t n = entries.size();
  std::size_t i = 0;
  while (i < n) {
    // A day holds up to four entries per group; a fifth starts a second group.
    std::size_t run = 1;
    while (run < 4 && i + run < n && entries[i + run].shown == entries[i].shown) ++run;
    DayGroup group;
    group.shown = entries[i].shown;
    group.labels = entries[i].label;
    for (std::size_t k = 1; k < run; ++k) group.labels += " + " + JoinedLabel(entries[i + k].label);
    bool agendas = false;
    for (std::size_t k = 0; k < run; ++k) agendas |= entries[i + k].family == FeastFamily::Agenda;
    if (agendas)
      for (std::size_t k = 0; k < run; ++k) {
        std::string_view text = entries[i + k].label;
        if (const auto eq = text.find('='); eq != std::string_view::npos) text.remove_prefix(eq + 1);
        group.parts.push_back({std::string(TrimBlanks(text)), entries[i + k].agenda});
      }
    groups.push_back(std::move(group));
    i += run;
  }
  return groups;
}

std::vector<std::string> FillFeastList(int year, const std::vector<DayGroup>& dayGroups) {
  std::vector<std::string> lines;
  lines.reserve(dayGroups.size());
  for (const DayGroup& g : dayGroups)
    if (g.shown.month >= 1 && g.shown.month <= 12) lines.push_back(FeastLineText(year, g));
  return lines;
}

YearFeasts BuildYearFeasts(const YearFeastInput& in) {
  YearFeasts out;
  const int y = in.year;
  const FeastFamilies& f = in.families;
  if (y >= 32) {
    std::vector<FeastRecord>& list = out.entries;
    // Easter up to 1582 is listed by its Julian numbers, carried as the
    // Gregorian day with the same numbers, and its feasts counted from there.
    std::optional<ListDay> paques;
    if (in.paques && y <= kLastCivilYear) paques = ShownCivilDay(*in.paques);
    const YearDates dates(y, paques);
    if (f.ani) {
      // The anniversaries, then the name days of the people they name.
      const std::vector<Anniversary> fromLines = ParseAnniversaries(in.anniversaryLines);
      Append(list, AnniversaryEntries(y, fromLines));
      Append(list, AnniversaryEntries(y, NameDayAnniversaries(y, fromLines)));
      if (in.anniversaries) {
        // Unlisted, the search places them itself; their name days it takes from here.
        if (in.listAnniversaries) Append(list, AnniversaryEntriesByDay(y, *in.anniversaries));
        Append(list, AnniversaryEntries(y, NameDayAnniversaries(y, in.anniversaries)));
      }
    }
    if (paques && f.catho)
      for (const OffsetFeast& e : kEasterFeasts) Add(list, *paques + e.offset, e.label, FeastFamily::Christian);
    if (f.catho)
      for (const YearFeast& e : kChristianFeasts)
        if (y > e.listedAfter) Add(list, dates.Of(e), e.label, FeastFamily::Christian);
    if (f.jf) {
      const char* summerLabel = nullptr;
      const char* winterLabel = nullptr;
      for (const YearFeast& e : kFrenchFeasts) {
        if (y <= e.listedAfter) continue;
        if (e.when == When::SummerTime) summerLabel = e.label;
        else if (e.when == When::WinterTime) winterLabel = e.label;
        else Add(list, dates.Of(e), e.label, FeastFamily::French);
      }
      if (summerLabel && winterLabel) AddClockSteps(list, y, summerLabel, winterLabel);
      const std::pair<std::optional<DayNumber>, const char*> seasons[] = {
          {in.springEquinox, "   =  Equinoxe de printemps "},
          {in.summerSolstice, "   =  Solstice d'été "},
          {in.autumnEquinox, "   =  Equinoxe d'automne "},
          {in.winterSolstice, "   =  Solstice d'hiver "}};
      // The seasons come as the days their date texts name.
      for (const auto& [day, label] : seasons) Add(list, ShownNamedDay(day), label, FeastFamily::Seasons);
    }
    if (f.juif && y > 325) Append(list, JewishFeastEntries(y));
    if (f.ortho) Append(list, OrthodoxEntries(y));
    if (f.islam) Append(list, MuslimFeastEntries(y));
    if (f.fetNat) Append(list, EuropeanDayEntries(y));
    if (f.ciel)
      for (const auto& [day, text] : in.skyNotes)
        if (const auto shown = ShownCivilDay(day)) list.push_back(FeastOn(*shown, "   =  " + text + " ", FeastFamily::Sky));
    AddAgendaEntries(list, y, in.agendas, in.agendaZone);
    SortEntries(list);
  }
  out.dayGroups = MergeSameDayEntries(out.entries);
  out.lines = FillFeastList(y, out.dayGroups);
  return out;
}

}  // namespace orv
