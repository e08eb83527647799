#include "feasts/name_days.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "core/search_fold.h"
#include "saints/name_search.h"
#include "saints/saints.h"

namespace orv {
namespace {

struct Day {
  int month, day;
  friend bool operator<(const Day& a, const Day& b) { return std::tie(a.month, a.day) < std::tie(b.month, b.day); }
  friend bool operator==(const Day&, const Day&) = default;
};

// Folded one-word names of the table -> their days, made once.
const std::unordered_map<std::string, std::vector<Day>>& FirstNameDays() {
  static const std::unordered_map<std::string, std::vector<Day>> index = [] {
    std::unordered_map<std::string, std::vector<Day>> m;
    for (std::string_view record : NameTable()) {
      const NameRecord r = SplitNameRecord(record);
      if (r.day == 0 || r.name.empty() || r.name.find(' ') != std::string_view::npos) continue;
      std::vector<Day>& days = m[FoldForSearch(r.name)];
      const Day d{r.month, r.day};
      if (std::find(days.begin(), days.end(), d) == days.end()) days.push_back(d);
    }
    for (auto& [name, days] : m) std::sort(days.begin(), days.end());
    return m;
  }();
  return index;
}

// The days a word of an event is fêted on, from its folded form (a hyphen
// folds to a blank), none when it is no first name.
std::vector<Day> DaysOfFolded(std::string_view folded) {
  const auto& index = FirstNameDays();
  if (const auto whole = index.find(std::string(folded)); whole != index.end()) return whole->second;
  std::vector<Day> days;
  if (folded.find(' ') == std::string_view::npos) return days;
  std::size_t start = 0;
  while (start <= folded.size()) {
    std::size_t end = folded.find(' ', start);
    if (end == std::string_view::npos) end = folded.size();
    if (end > start)
      if (const auto part = index.find(std::string(folded.substr(start, end - start))); part != index.end())
        days.insert(days.end(), part->second.begin(), part->second.end());
    start = end + 1;
  }
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  return days;
}

// The words of an event: runs of letters, joined by single hyphens
// ("Jean-Pierre"); blanks, digits, apostrophes and signs part them.
std::vector<std::string_view> WordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const int32_t n = static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  int32_t i = 0;
  int32_t wordStart = -1, wordEnd = -1;  // the letters so far, a hyphen pending after them
  auto close = [&] {
    if (wordStart >= 0) words.push_back(text.substr(wordStart, wordEnd - wordStart));
    wordStart = -1;
  };
  bool hyphenPending = false;
  while (i < n) {
    const int32_t at = i;
    UChar32 c;
    U8_NEXT(s, i, n, c);
    if (c >= 0 && u_isalpha(c)) {
      if (wordStart < 0) wordStart = at;
      wordEnd = i;
      hyphenPending = false;
    } else if (c == '-' && wordStart >= 0 && !hyphenPending) {
      hyphenPending = true;
    } else {
      close();
      hyphenPending = false;
    }
  }
  close();
  return words;
}

bool BeginsWithCapital(std::string_view word) {
  const auto* s = reinterpret_cast<const uint8_t*>(word.data());
  int32_t i = 0;
  UChar32 c;
  U8_NEXT(s, i, static_cast<int32_t>(word.size()), c);
  return c >= 0 && (u_isupper(c) || u_istitle(c));
}

struct Person {
  std::string written, folded;
  std::vector<Day> days;
};

// The people of one event, each once, in the event's order: each word
// folded once, its days looked up once.
std::vector<Person> FindPeople(std::string_view event) {
  std::vector<Person> people;
  const std::vector<std::string_view> words = WordsOf(event);
  for (std::size_t w = 0; w < words.size(); ++w) {
    if (w > 0 && !BeginsWithCapital(words[w])) continue;
    std::string folded = FoldForSearch(words[w]);
    if (std::any_of(people.begin(), people.end(), [&](const Person& p) { return p.folded == folded; })) continue;
    std::vector<Day> days = DaysOfFolded(folded);
    if (days.empty()) continue;
    people.push_back({std::string(words[w]), std::move(folded), std::move(days)});
  }
  return people;
}

// The people of one event, found once: the list of every year asks again
// (the search over eleven years, the export of a century), and folding the
// words is the costly part. Kept per thread, forgotten when it grows large.
const std::vector<Person>& PeopleOf(const std::string& event) {
  thread_local std::unordered_map<std::string, std::vector<Person>> known;
  if (const auto it = known.find(event); it != known.end()) return it->second;
  if (known.size() > 100000) known.clear();
  return known.emplace(event, FindPeople(event)).first->second;
}

}  // namespace

std::vector<std::string> FirstNamesOf(std::string_view event) {
  std::vector<std::string> names;
  for (Person& p : FindPeople(event)) names.push_back(std::move(p.written));
  return names;
}

std::vector<NameDay> NameDaysOf(int year, const std::vector<Anniversary>& anniversaries) {
  std::map<std::tuple<int, int, std::string>, NameDay> found;  // by day, then person folded
  for (const Anniversary& a : anniversaries) {
    if (a.hasOrigin && a.origin > year) continue;
    for (const Person& person : PeopleOf(a.event))
      for (const Day& d : person.days) {
        auto [it, added] = found.try_emplace({d.month, d.day, person.folded});
        if (!added) continue;
        it->second = {d.month, d.day, person.written, std::string(SaintOfDay(d.day, d.month).value_or(""))};
      }
  }
  std::vector<NameDay> out;
  out.reserve(found.size());
  for (auto& [key, n] : found) out.push_back(std::move(n));
  return out;
}

namespace {

// The name days a list of anniversaries can give, each (day, person) once
// in NameDaysOf's order, and for each the anniversaries that may name it
// first: an anniversary counts from its year of origin on, so the one a
// year takes is the first in the file whose origin is not after it. Only
// those whose origin is earlier than every one before them can be that
// first, which keeps each chain short.
struct NameDayCandidates {
  struct Naming {
    double from;  // the year of origin; -infinity for always
    std::string written;
  };
  struct Key {
    int month, day;
    std::string saint;
    std::vector<Naming> chain;  // in the file's order, `from` decreasing
  };
  std::vector<Key> keys;
};

NameDayCandidates MakeCandidates(const std::vector<Anniversary>& anniversaries) {
  std::map<std::tuple<int, int, std::string>, NameDayCandidates::Key> found;  // by day, then person folded
  // The earliest origin each event had so far: a later line of the same
  // event from no earlier year names the same people and can be the first
  // in no year, and is passed over without its people looked up.
  std::unordered_map<std::string_view, double> earliest;
  for (const Anniversary& a : anniversaries) {
    // As NameDaysOf passes over it when a.origin > year: never for no year
    // (or a year that is no number).
    const double from = a.hasOrigin && !std::isnan(a.origin) ? a.origin : -std::numeric_limits<double>::infinity();
    if (const auto [it, added] = earliest.try_emplace(a.event, from); !added) {
      if (!(from < it->second)) continue;
      it->second = from;
    }
    for (const Person& person : PeopleOf(a.event))
      for (const Day& d : person.days) {
        auto [it, added] = found.try_emplace({d.month, d.day, person.folded});
        NameDayCandidates::Key& key = it->second;
        if (added) key = {d.month, d.day, std::string(SaintOfDay(d.day, d.month).value_or("")), {}};
        if (key.chain.empty() || from < key.chain.back().from) key.chain.push_back({from, person.written});
      }
  }
  NameDayCandidates c;
  c.keys.reserve(found.size());
  for (auto& [k, key] : found) c.keys.push_back(std::move(key));
  return c;
}

}  // namespace

std::vector<NameDay> NameDaysOf(int year, const std::shared_ptr<const std::vector<Anniversary>>& anniversaries) {
  if (!anniversaries) return {};
  // Made once for the list read (the same list while its file is
  // unchanged), so that each year walks the people instead of the lines.
  // The weak pointer keeps the list's place from being taken by another.
  thread_local struct {
    std::weak_ptr<const std::vector<Anniversary>> of;
    const std::vector<Anniversary>* at = nullptr;
    NameDayCandidates candidates;
  } made;
  const bool same = made.at == anniversaries.get() && !made.of.owner_before(anniversaries) &&
                    !anniversaries.owner_before(made.of) && !made.of.expired();
  if (!same) {
    made.candidates = MakeCandidates(*anniversaries);
    made.of = anniversaries;
    made.at = anniversaries.get();
  }
  std::vector<NameDay> out;
  const double y = year;
  for (const NameDayCandidates::Key& key : made.candidates.keys)
    for (const NameDayCandidates::Naming& n : key.chain)
      if (n.from <= y) {
        out.push_back({key.month, key.day, n.written, key.saint});
        break;
      }
  return out;
}

std::vector<std::pair<int, int>> NameDayDatesOf(const std::string& event) {
  std::vector<std::pair<int, int>> dates;
  for (const Person& person : PeopleOf(event))
    for (const Day& d : person.days) dates.emplace_back(d.month, d.day);
  std::sort(dates.begin(), dates.end());
  dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
  return dates;
}

std::string NameDayText(const NameDay& n) {
  std::string t = "Bonne fête à " + n.person;
  if (!n.saint.empty()) t += " (" + n.saint + ")";
  return t;
}

namespace {

std::vector<Anniversary> AsAnniversaries(const std::vector<NameDay>& days) {
  std::vector<Anniversary> out;
  out.reserve(days.size());
  for (const NameDay& n : days) out.push_back({n.month, n.day, NameDayText(n), false, 0});
  return out;
}

}  // namespace

std::vector<Anniversary> NameDayAnniversaries(int year, const std::vector<Anniversary>& anniversaries) {
  return AsAnniversaries(NameDaysOf(year, anniversaries));
}

std::vector<Anniversary> NameDayAnniversaries(int year,
                                              const std::shared_ptr<const std::vector<Anniversary>>& anniversaries) {
  return AsAnniversaries(NameDaysOf(year, anniversaries));
}

}  // namespace orv
