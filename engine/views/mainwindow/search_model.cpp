#include "mainwindow/search_model.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <iterator>
#include <unordered_map>

#include "core/day_number.h"
#include "core/letter_order.h"
#include "core/search_fold.h"
#include "core/text.h"
#include "feasts/anniversaries.h"
#include "feasts/year_feasts.h"
#include "mainwindow/year_view.h"
#include "saints/name_search.h"

namespace orv {

SearchScope MainWindowScope(int shownYear, const FeastFamilies& families, std::string aniPath) {
  SearchScope s;
  s.firstYear = std::clamp(shownYear, kFirstCalendarYear, kLastCalendarYear);
  // Near the end of the calendar the run is shorter: 3995 gives 3995 to 4000, and 4000 only
  // itself.
  s.lastYear = std::min(s.firstYear + 10, kLastCalendarYear);
  s.families = families;
  s.aniPath = std::move(aniPath);
  return s;
}

std::string FeastLabelText(std::string_view label) {
  // Every label is written "   =  text ": what follows the first "=".
  const auto eq = label.find('=');
  if (eq != std::string_view::npos) label.remove_prefix(eq + 1);
  return std::string(TrimBlanks(label));
}

// The feasts of a year other than the file's anniversaries, as the list
// orders them, and the order the list gives that year to the anniversaries
// it shows.
struct SearchIndex::YearPart {
  struct Entry {
    SearchFind find;
    std::string label;   // the record's, to place the anniversaries among them
    std::string folded;  // of find.text
  };
  int year = 0;
  std::shared_ptr<const FeastPart> feasts;
  const std::vector<Entry>& entries() const;
  std::vector<std::uint32_t> anniversaries;  // indexes in AnniversaryPart::items
  std::vector<std::uint16_t> anniversaryDays;  // the same one by one: month * 32 + the day listed
  std::array<std::uint8_t, 12 * 32> listedDay{};  // [month-1][day] -> the day they are listed on
};

struct SearchIndex::FeastPart {
  std::vector<YearPart::Entry> entries;
};

const std::vector<SearchIndex::YearPart::Entry>& SearchIndex::YearPart::entries() const { return feasts->entries; }

// The anniversaries of the file read, year aside: their folded events,
// their base-letter keys, and their indexes by month and day, each day's by
// key (then by place in the file).
struct SearchIndex::AnniversaryPart {
  std::shared_ptr<const std::vector<Anniversary>> items;
  std::string folded, letters;
  std::vector<std::uint32_t> foldedAt;  // n + 1 offsets, in the file's order
  std::vector<std::uint32_t> byDay;
  std::vector<std::uint32_t> runOf;  // for each place in byDay, the first place of its run
  // What a year reads of each, by its place in byDay, so that a year walks
  // the file day by day without looking each one up.
  struct Placed {
    std::int32_t origin;
    std::uint32_t lettersAt, lettersEnd;  // in letters, laid out day by day
    bool known;                           // whether the letters order the event
    bool sameEvent;                       // the very event of the first of its run
  };
  std::vector<Placed> placed;
  std::array<std::uint32_t, 12 * 32 + 1> dayStart{};  // in byDay, for [month-1][day]
  std::array<char, 12 * 32> dayHasUnknown{};

  // The year of origin when it is a whole number of the calendar's range
  // (the age is then the difference), kNoOrigin without one, kOddOrigin for
  // another (read through AnniversaryListedIn).
  static constexpr std::int32_t kNoOrigin = INT32_MIN, kOddOrigin = INT32_MIN + 1;
  std::vector<std::int32_t> origin;

  // AnniversaryListedIn for the i-th.
  bool ListedIn(std::size_t i, int year, std::optional<int>& age) const {
    const std::int32_t o = origin[i];
    if (o == kNoOrigin) {
      age.reset();
      return true;
    }
    if (o == kOddOrigin) return AnniversaryListedIn(year, (*items)[i], age);
    const int years = year - o;
    if (years <= 0 || years > 32767) return false;
    age = years;
    return true;
  }

  // ListedIn for the one at place k of byDay.
  bool ListedAt(std::size_t k, int year, std::optional<int>& age) const {
    const std::int32_t o = placed[k].origin;
    if (o == kNoOrigin) {
      age.reset();
      return true;
    }
    if (o == kOddOrigin) return AnniversaryListedIn(year, (*items)[byDay[k]], age);
    const int years = year - o;
    if (years <= 0 || years > 32767) return false;
    age = years;
    return true;
  }
  std::string_view LettersAt(std::size_t k) const {
    return std::string_view(letters).substr(placed[k].lettersAt, placed[k].lettersEnd - placed[k].lettersAt);
  }

  std::string_view Folded(std::size_t i) const {
    return std::string_view(folded).substr(foldedAt[i], foldedAt[i + 1] - foldedAt[i]);
  }
};

struct SearchFinds::Parts {
  std::shared_ptr<const SearchIndex::AnniversaryPart> anniversaries;
  std::vector<std::shared_ptr<const SearchIndex::YearPart>> years;
  std::vector<SearchFind> names;
};

namespace {

constexpr std::size_t DaySlot(int month, int day) {
  return static_cast<std::size_t>(month - 1) * 32 + static_cast<std::size_t>(day);
}

std::shared_ptr<const SearchIndex::AnniversaryPart> MakeAnniversaryPart(
    std::shared_ptr<const std::vector<Anniversary>> items) {
  auto part = std::make_shared<SearchIndex::AnniversaryPart>();
  const std::vector<Anniversary>& list = *items;
  const std::size_t n = list.size();
  part->foldedAt.reserve(n + 1);
  // The letters' keys, first in the file's order (read in it), then laid out
  // day by day.
  std::string fileLetters;
  std::vector<std::uint32_t> fileLettersAt(n + 1);
  std::vector<std::uint32_t> lettersAt(n), lettersEnd(n);  // by place in the file, in part->letters
  std::vector<char> known(n);
  part->origin.resize(n);
  std::array<std::uint32_t, 12 * 32> count{};
  for (std::size_t i = 0; i < n; ++i) {
    const Anniversary& a = list[i];
    const bool whole = a.hasOrigin && a.origin == std::floor(a.origin) && std::abs(a.origin) <= 1e6;
    part->origin[i] = !a.hasOrigin ? SearchIndex::AnniversaryPart::kNoOrigin
                      : whole      ? static_cast<std::int32_t>(a.origin)
                                   : SearchIndex::AnniversaryPart::kOddOrigin;
    part->foldedAt.push_back(static_cast<std::uint32_t>(part->folded.size()));
    part->folded += FoldForSearch(a.event);
    fileLettersAt[i] = static_cast<std::uint32_t>(fileLetters.size());
    known[i] = AppendBaseLetterKey(a.event, fileLetters) ? 1 : 0;
    ++count[DaySlot(a.month, a.day)];
  }
  fileLettersAt[n] = static_cast<std::uint32_t>(fileLetters.size());
  part->foldedAt.push_back(static_cast<std::uint32_t>(part->folded.size()));
  // By day (counted), then by letters within a day.
  for (std::size_t s = 0; s < count.size(); ++s) part->dayStart[s + 1] = part->dayStart[s] + count[s];
  part->byDay.resize(n);
  std::array<std::uint32_t, 12 * 32> next{};
  std::copy(part->dayStart.begin(), part->dayStart.end() - 1, next.begin());
  for (std::size_t i = 0; i < n; ++i) part->byDay[next[DaySlot(list[i].month, list[i].day)]++] = static_cast<std::uint32_t>(i);
  // The letters' keys laid out day by day, so that sorting a day, here and
  // in each year, reads a few kilobytes rather than the whole file's keys.
  part->letters.reserve(fileLetters.size());
  for (std::size_t s = 0; s < count.size(); ++s)
    for (std::uint32_t k = part->dayStart[s]; k < part->dayStart[s + 1]; ++k) {
      const std::uint32_t i = part->byDay[k];
      lettersAt[i] = static_cast<std::uint32_t>(part->letters.size());
      part->letters.append(fileLetters, fileLettersAt[i], fileLettersAt[i + 1] - fileLettersAt[i]);
      lettersEnd[i] = static_cast<std::uint32_t>(part->letters.size());
      if (!known[i]) part->dayHasUnknown[s] = 1;
    }
  fileLetters = std::string();
  const SearchIndex::AnniversaryPart& p = *part;
  const auto lettersOf = [&](std::uint32_t i) {
    return std::string_view(p.letters).substr(lettersAt[i], lettersEnd[i] - lettersAt[i]);
  };
  for (std::size_t s = 0; s < count.size(); ++s) {
    if (count[s] < 2 || p.dayHasUnknown[s]) continue;  // a day with a stranger is ordered year by year, whole
    // The same letters keep the file's order (a day's places are in it).
    std::sort(part->byDay.begin() + p.dayStart[s], part->byDay.begin() + p.dayStart[s + 1],
              [&](std::uint32_t a, std::uint32_t b) {
                const int c = lettersOf(a).compare(lettersOf(b));
                return c != 0 ? c < 0 : a < b;
              });
  }
  // The runs of each day whose events' letters begin with their first's:
  // only there do the ages reorder them from year to year. Marked once here,
  // so that a year walks the rest without reading their letters again.
  part->runOf.resize(n);
  for (std::size_t s = 0; s < count.size(); ++s) {
    std::uint32_t head = p.dayStart[s];
    for (std::uint32_t k = p.dayStart[s]; k < p.dayStart[s + 1]; ++k) {
      if (!lettersOf(part->byDay[k]).starts_with(lettersOf(part->byDay[head]))) head = k;
      part->runOf[k] = head;
    }
  }
  part->placed.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::uint32_t i = part->byDay[k];
    const std::uint32_t head = part->byDay[part->runOf[k]];
    // Most are the first of their run; the others' texts are read only
    // where their letters are the first's.
    const bool same = head == i || (lettersOf(i) == lettersOf(head) && list[i].event == list[head].event);
    part->placed[k] = {part->origin[i], lettersAt[i], lettersEnd[i], known[i] != 0, same};
  }
  part->items = std::move(items);
  return part;
}

// The letters' key of the age's part of an anniversary's label (" (34) ",
// or " " without an age), made once per age.
class AgeKeys {
 public:
  std::string_view Of(std::optional<int> age) {
    const std::size_t slot = age ? static_cast<std::size_t>(*age) + 1 : 0;
    if (slot >= kKept) {
      auto [it, added] = others_.try_emplace(slot);  // its place stays while others are added
      if (added) AppendBaseLetterKey(AnniversaryLabelEnd(age), it->second);
      return it->second;
    }
    if (!made_[slot]) {
      AppendBaseLetterKey(AnniversaryLabelEnd(age), keys_[slot]);  // blanks, brackets, digits: in the table
      made_[slot] = true;
    }
    return keys_[slot];
  }

 private:
  static constexpr std::size_t kKept = 512;  // the ages of a lifetime, and more
  std::array<std::string, kKept> keys_;
  std::array<bool, kKept> made_{};
  std::unordered_map<std::size_t, std::string> others_;
};

// a1 + a2 against b1 + b2, as bytes, without joining them.
int CompareJoined(std::string_view a1, std::string_view a2, std::string_view b1, std::string_view b2) {
  if (a1 == b1) return a2.compare(b2);
  const std::size_t na = a1.size() + a2.size(), nb = b1.size() + b2.size();
  const auto at = [](std::string_view x1, std::string_view x2, std::size_t i) {
    return static_cast<unsigned char>(i < x1.size() ? x1[i] : x2[i - x1.size()]);
  };
  // The first bytes of both firsts, then byte by byte.
  std::size_t i = static_cast<std::size_t>(
      std::mismatch(a1.begin(), a1.begin() + static_cast<std::ptrdiff_t>(std::min(a1.size(), b1.size())), b1.begin()).first -
      a1.begin());
  for (; i < na && i < nb; ++i) {
    const unsigned char x = at(a1, a2, i), y = at(b1, b2, i);
    if (x != y) return x < y ? -1 : 1;
  }
  return na == nb ? 0 : (na < nb ? -1 : 1);
}

// An anniversary being placed among those of its day.
struct ListedItem {
  std::uint32_t index;  // in the file
  std::uint32_t place;  // in byDay
  std::optional<int> age;
  bool known;                // whether the letters order it
  std::string_view letters;  // the event's
  std::string_view end;      // those of the age's part
};

// The anniversaries listed on one day of a year, in that year's list's
// order, appended to `order` (as indexes in the file). `listed` holds their
// places in byDay, by day and key, `ages` their ages that year and `runs`
// their runs; `whole` sorts them all together; `run` is room kept from one
// day to the next.
void OrderListedDay(const SearchIndex::AnniversaryPart& p, std::vector<std::uint32_t>& listed,
                    const std::vector<std::optional<int>>& ages, const std::vector<std::uint32_t>& runs, bool whole,
                    AgeKeys& ageKeys, std::vector<ListedItem>& run, std::vector<std::uint32_t>& order) {
  const std::vector<Anniversary>& items = *p.items;
  // Sorts [first, last) by the year's labels, their places in the file
  // breaking the ties, as the list's sort of the year would. The labels
  // begin alike: their letters after that are the event's, then those of
  // the age's part, and the labels are made only where those tie.
  const auto sortByLabels = [&](std::size_t first, std::size_t last) {
    run.clear();
    // One event written alike throughout, weighed by its letters: its
    // labels differ by their ages alone, and those that do not are the same
    // label, kept in the file's order.
    bool alike = !whole;
    for (std::size_t k = first; k < last && alike; ++k)
      alike = p.placed[listed[k]].sameEvent && p.placed[listed[k]].known;
    if (alike) {
      for (std::size_t k = first; k < last; ++k)
        run.push_back({p.byDay[listed[k]], listed[k], ages[k], true, {}, ageKeys.Of(ages[k])});
      for (std::size_t k = 1; k < run.size(); ++k) {
        const ListedItem item = run[k];
        std::size_t at = k;
        for (; at > 0; --at) {
          const int c = item.end.compare(run[at - 1].end);
          if (c > 0 || (c == 0 && item.index > run[at - 1].index)) break;
          run[at] = run[at - 1];
        }
        run[at] = item;
      }
      for (std::size_t k = first; k < last; ++k) listed[k] = run[k - first].place;
      return;
    }
    for (std::size_t k = first; k < last; ++k) {
      const std::uint32_t at = listed[k];
      ListedItem item{p.byDay[at], at, ages[k], p.placed[at].known, p.LettersAt(at), {}};
      if (item.known) item.end = ageKeys.Of(item.age);
      run.push_back(item);
    }
    const auto before = [&](const ListedItem& a, const ListedItem& b) {
      if (a.known && b.known) {
        const int c = CompareJoined(a.letters, a.end, b.letters, b.end);
        if (c != 0) return c < 0;
      }
      const int c =
          CompareLabels(AnniversaryLabel(items[a.index].event, a.age), AnniversaryLabel(items[b.index].event, b.age));
      return c != 0 ? c < 0 : a.index < b.index;
    };
    // Most runs are the same event two or three times on a day: placed one
    // by one, without the merge's buffer.
    if (run.size() <= 16) {
      for (std::size_t k = 1; k < run.size(); ++k) {
        const ListedItem item = run[k];
        std::size_t at = k;
        for (; at > 0 && before(item, run[at - 1]); --at) run[at] = run[at - 1];
        run[at] = item;
      }
    } else {
      std::sort(run.begin(), run.end(), before);
    }
    for (std::size_t k = first; k < last; ++k) listed[k] = run[k - first].place;
  };
  if (whole) {
    sortByLabels(0, listed.size());
  } else {
    // By the events' letters the order is the list's, except among events
    // whose letters begin with another's: their ages decide ("Paul (9)"
    // after "Paul (10)"), and those runs are sorted by their whole labels.
    std::size_t first = 0;
    while (first < listed.size()) {
      std::size_t last = first + 1;
      while (last < listed.size() && runs[last] == runs[first]) ++last;
      if (last - first > 1) sortByLabels(first, last);
      first = last;
    }
  }
  for (const std::uint32_t at : listed) order.push_back(p.byDay[at]);
}

// The year list but the file's anniversaries (those are placed by
// MakeYearPart; what the list draws from them stays here): the sky's and the
// calendars' routines, which stay on the thread that owns them.
std::shared_ptr<const SearchIndex::FeastPart> MakeFeasts(int year, const SearchScope& scope) {
  auto part = std::make_shared<SearchIndex::FeastPart>();
  std::vector<SearchIndex::YearPart::Entry>* entries = &part->entries;
  for (const FeastRecord& r :
       YearFeastsBesideAnniversaries(year, scope.families, scope.aniPath, scope.place, scope.zone, scope.agendas)) {
    if (r.shown.month < 1 || r.shown.month > 12) continue;
    SearchIndex::YearPart::Entry e;
    e.find.kind = FindKind::Feast;
    e.find.year = year;
    e.find.month = r.shown.month;
    e.find.day = r.shown.day;
    // The weekday the list names: that of the numbers shown, in the
    // calendar of their time (FeastLineText).
    e.find.weekday = WeekdayOfDay(DayFromCivil(year, r.shown.month, r.shown.day));
    e.find.text = FeastLabelText(r.label);
    e.find.family = r.family;
    e.label = r.label;
    e.folded = FoldForSearch(e.find.text);
    entries->push_back(std::move(e));
  }
  return part;
}

// A year of the index: its feasts, and the file's anniversaries in the
// order its list gives them (plain text work, on any thread).
std::shared_ptr<const SearchIndex::YearPart> MakeYearPart(
    int year, std::shared_ptr<const SearchIndex::FeastPart> feasts,
    const SearchIndex::AnniversaryPart* anniversaries) {
  auto part = std::make_shared<SearchIndex::YearPart>();
  part->year = year;
  part->feasts = std::move(feasts);
  if (year < 32) return part;  // the list has no feast before
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day)
      part->listedDay[DaySlot(month, day)] = static_cast<std::uint8_t>(AnniversaryDayIn(year, month, day).shown.day);
  if (!anniversaries) return part;
  const SearchIndex::AnniversaryPart& p = *anniversaries;
  const std::vector<Anniversary>& items = *p.items;
  part->anniversaries.reserve(items.size());
  std::vector<std::uint32_t> listed, runs;  // the anniversaries of a day (places in byDay), and their runs
  std::vector<std::optional<int>> ages;
  std::vector<ListedItem> run;
  auto ageKeys = std::make_unique<AgeKeys>();
  for (int month = 1; month <= 12; ++month) {
    int day = 1;
    while (day <= 31) {
      // The days listed on one day: itself, and those the year lacks after it.
      const int on = part->listedDay[DaySlot(month, day)];
      int end = day + 1;
      while (end <= 31 && part->listedDay[DaySlot(month, end)] == on) ++end;
      listed.clear();
      runs.clear();
      ages.clear();
      bool whole = false;
      int daysHeld = 0;
      for (int d = day; d < end; ++d) {
        const std::size_t slot = DaySlot(month, d);
        if (p.dayStart[slot] == p.dayStart[slot + 1]) continue;
        ++daysHeld;
        whole = whole || p.dayHasUnknown[slot];
        for (std::uint32_t k = p.dayStart[slot]; k < p.dayStart[slot + 1]; ++k) {
          std::optional<int> age;
          if (p.ListedAt(k, year, age)) {
            listed.push_back(k);
            runs.push_back(p.runOf[k]);
            ages.push_back(age);
          }
        }
      }
      if (!listed.empty()) {
        OrderListedDay(p, listed, ages, runs, whole || daysHeld > 1, *ageKeys, run, part->anniversaries);
        part->anniversaryDays.resize(part->anniversaries.size(), static_cast<std::uint16_t>(month * 32 + on));
      }
      day = end;
    }
  }
  return part;
}

// The scope's years kept within the calendar's.
SearchScope WithinCalendar(SearchScope scope) {
  scope.firstYear = std::max(scope.firstYear, kFirstCalendarYear);
  scope.lastYear = std::min(scope.lastYear, kLastCalendarYear);
  return scope;
}

// Whether two scopes give each year the same feasts besides the file's
// anniversaries (which the index keeps apart, per file read).
bool SameFeasts(const SearchScope& a, const SearchScope& b) {
  return a.families == b.families && a.place == b.place && a.zone == b.zone && a.aniPath == b.aniPath &&
         a.agendas == b.agendas;
}

// The anniversaries the scope reads, as the file holds them now (the same
// list while it is unchanged); none without the family or a file.
std::shared_ptr<const std::vector<Anniversary>> AnniversariesOf(const SearchScope& scope) {
  if (!scope.families.ani || scope.aniPath.empty()) return nullptr;
  return LoadAnniversaries(scope.aniPath).items;
}

std::shared_ptr<const std::vector<Anniversary>> ItemsOf(const std::shared_ptr<const SearchIndex::AnniversaryPart>& part) {
  return part ? part->items : nullptr;
}

// Whether a folded term may hold part of an age's " (34)".
bool MayReachAnAge(std::string_view term) {
  return term.find_first_of(" ()0123456789") != std::string_view::npos;
}

// Whether the folded label of an anniversary of that folded event and age
// holds `term`, the event alone not holding it.
bool AgedLabelHolds(std::string_view event, int age, std::string_view term) {
  std::string tail;
  // Enough of the event to reach into the age, then the age as folded.
  const std::size_t keep = std::min(event.size(), term.size() > 0 ? term.size() - 1 : 0);
  tail.append(event.substr(event.size() - keep));
  if (!event.empty()) tail += ' ';
  tail += '(';
  tail += std::to_string(age);
  tail += ')';
  return tail.find(term) != std::string::npos;
}

}  // namespace

SearchIndex::SearchIndex() = default;

SearchIndex::SearchIndex(const SearchScope& scope) { SetScope(scope); }


void SearchIndex::SetScope(const SearchScope& asked) {
  const SearchScope scope = WithinCalendar(asked);
  // The anniversaries as read now: the same list while the file is unchanged.
  std::shared_ptr<const std::vector<Anniversary>> items = AnniversariesOf(scope);
  // A year's feasts hold what the list draws from the anniversaries (the
  // name days of the people they name): kept only while the list is the same.
  const bool sameFeasts = built_ && SameFeasts(scope, scope_) && items == ItemsOf(anniversaries_);
  const bool preparedFits = SameFeasts(scope, preparedFor_) && items == preparedWith_;
  if (!items)
    anniversaries_.reset();
  else if (items != ItemsOf(anniversaries_))
    anniversaries_ = MakeAnniversaryPart(std::move(items));
  std::vector<std::shared_ptr<const YearPart>> years;
  for (int year = scope.firstYear; year <= scope.lastYear; ++year) {
    std::shared_ptr<const YearPart> part;
    if (sameFeasts)
      for (const auto& kept : years_)
        if (kept->year == year) part = kept;
    std::shared_ptr<const FeastPart> feasts;
    if (!part && preparedFits)
      for (const auto& [y, laidOut] : prepared_)
        if (y == year) feasts = laidOut;
    if (!part) part = MakeYearPart(year, feasts ? feasts : MakeFeasts(year, scope), anniversaries_.get());
    years.push_back(std::move(part));
  }
  years_ = std::move(years);
  prepared_.clear();
  preparedWith_.reset();
  scope_ = asked;
  built_ = true;
}

void SearchIndex::LayOutFeasts(const SearchScope& asked) {
  const SearchScope scope = WithinCalendar(asked);
  std::shared_ptr<const std::vector<Anniversary>> items = AnniversariesOf(scope);
  const bool sameFeasts = built_ && SameFeasts(scope, scope_) && items == ItemsOf(anniversaries_);
  prepared_.clear();
  preparedFor_ = scope;
  preparedWith_ = std::move(items);
  for (int year = scope.firstYear; year <= scope.lastYear; ++year) {
    bool kept = false;
    if (sameFeasts)
      for (const auto& y : years_) kept = kept || y->year == year;
    if (!kept) prepared_.emplace_back(year, MakeFeasts(year, scope));
  }
}

std::size_t SearchIndex::feastCount() const {
  std::size_t n = 0;
  for (const auto& y : years_) n += y->entries().size() + y->anniversaries.size();
  return n;
}

SearchFinds SearchIndex::Collect(std::string_view term, bool names) const {
  const std::string q = FoldForSearch(term);
  auto parts = std::make_shared<SearchFinds::Parts>();
  parts->anniversaries = anniversaries_;
  parts->years = years_;
  SearchFinds out;
  // Which events hold the term, whatever the year: found once for the
  // term (the command line asks year by year), by one scan of them all.
  const bool ageMatters = MayReachAnAge(q);
  if (anniversaries_ && (held_.of != anniversaries_ || held_.term != q)) {
    const AnniversaryPart& a = *anniversaries_;
    const std::size_t n = a.items->size();
    held_.holds.assign(n, q.empty() ? 1 : 0);
    const std::string_view all = a.folded;
    std::size_t i = 0;
    for (std::size_t at = q.empty() ? all.npos : all.find(q); at != all.npos; at = all.find(q, at + 1)) {
      while (a.foldedAt[i + 1] <= at) ++i;  // the event the find begins in
      if (at + q.size() <= a.foldedAt[i + 1]) {
        held_.holds[i] = 1;
        at = a.foldedAt[i + 1] - 1;  // on to the next event
      }
    }
    held_.of = anniversaries_;
    held_.term = q;
  }
  const std::vector<char>& eventHolds = held_.holds;
  using Ref = SearchFinds::Ref;
  using Source = SearchFinds::Source;
  for (std::size_t slot = 0; slot < years_.size(); ++slot) {
    const YearPart& y = *years_[slot];
    const auto s = static_cast<std::uint16_t>(slot);
    std::size_t e = 0;
    const auto nextEntry = [&] {
      while (e < y.entries().size() && !FoldedContains(y.entries()[e].folded, q)) ++e;
    };
    nextEntry();
    for (std::size_t k = 0; k < y.anniversaries.size(); ++k) {
      const std::uint32_t i = y.anniversaries[k];
      if (!eventHolds[i]) {
        std::optional<int> age;
        if (!ageMatters || !anniversaries_->ListedIn(i, y.year, age) || !age ||
            !AgedLabelHolds(anniversaries_->Folded(i), *age, q))
          continue;
      }
      // The year's other feasts that come before it, by day then by label;
      // on a tie the anniversary first, as the list's stable sort has it.
      const MonthDay shown{y.anniversaryDays[k] / 32, y.anniversaryDays[k] % 32};
      while (e < y.entries().size()) {
        const SearchFind& f = y.entries()[e].find;
        const MonthDay other{f.month, f.day};
        if (other > shown) break;
        if (other == shown) {
          std::optional<int> age;
          anniversaries_->ListedIn(i, y.year, age);
          if (CompareLabels(y.entries()[e].label, AnniversaryLabel((*anniversaries_->items)[i].event, age)) >= 0) break;
        }
        out.refs_.push_back(Ref{static_cast<std::uint32_t>(e), s, Source::Year});
        ++e;
        nextEntry();
      }
      out.refs_.push_back(Ref{i, s, Source::Anniversary});
    }
    for (; e < y.entries().size(); ++e, nextEntry())
      out.refs_.push_back(Ref{static_cast<std::uint32_t>(e), s, Source::Year});
  }
  if (names) {
    parts->names = FindNames(term);
    for (std::size_t i = 0; i < parts->names.size(); ++i)
      out.refs_.push_back(Ref{static_cast<std::uint32_t>(i), 0, Source::Name});
  }
  out.parts_ = std::move(parts);
  return out;
}

SearchFinds SearchIndex::Search(std::string_view term) const { return Collect(term, true); }
SearchFinds SearchIndex::SearchFeasts(std::string_view term) const { return Collect(term, false); }

SearchFind SearchFinds::operator[](std::size_t k) const {
  const Ref& r = refs_[k];
  switch (r.source) {
    case Source::Year:
      return parts_->years[r.slot]->entries()[r.index].find;
    case Source::Name:
      return parts_->names[r.index];
    case Source::Anniversary:
      break;
  }
  const SearchIndex::YearPart& y = *parts_->years[r.slot];
  const Anniversary& a = (*parts_->anniversaries->items)[r.index];
  std::optional<int> age;
  AnniversaryListedIn(y.year, a, age);
  SearchFind f;
  f.kind = FindKind::Feast;
  f.year = y.year;
  f.month = a.month;
  f.day = y.listedDay[DaySlot(a.month, a.day)];
  f.weekday = WeekdayOfDay(DayFromCivil(y.year, f.month, f.day));
  f.text = FeastLabelText(AnniversaryLabel(a.event, age));
  f.family = FeastFamily::Anniversary;
  return f;
}

std::vector<SearchFind> SearchFinds::All() const {
  std::vector<SearchFind> all;
  all.reserve(refs_.size());
  for (std::size_t k = 0; k < refs_.size(); ++k) all.push_back((*this)[k]);
  return all;
}

std::vector<SearchFind> FindNames(std::string_view term) {
  const std::string q = FoldForSearch(term);
  std::vector<SearchFind> found;
  const auto table = NameTable();
  const std::vector<std::string>& names = FoldedNames();
  // The two tables run in parallel: the match is made on names[i], the record read from table[i].
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!FoldedContains(names[i], q)) continue;
    const NameRecord r = SplitNameRecord(table[i]);
    // Month 0 leaves no day to show, so the record is passed over even when its name matches.
    if (r.month == 0) continue;
    SearchFind f;
    f.kind = FindKind::Name;
    f.month = r.month;
    f.day = r.day;
    f.text = NameRow(r);
    found.push_back(std::move(f));
  }
  return found;
}

std::string FindDateText(const SearchFind& f) {
  std::string s = std::to_string(f.day) + "/" + std::to_string(f.month);
  if (f.kind == FindKind::Feast) s += "/" + std::to_string(f.year);
  return s;
}

std::string SearchCountText(std::size_t count) {
  return std::to_string(count) + (count <= 1 ? " résultat" : " résultats");
}

}  // namespace orv
