#include "feasts/anniversaries.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>

#include "core/day_number.h"
#include "core/numeric.h"
#include "core/text.h"

namespace orv {
namespace {

// A month or day field: one or two digits within [1, max].
std::optional<int> TwoDigitField(std::string_view field, int max) {
  field = TrimBlanks(field);
  if (field.empty() || field.size() > 2) return std::nullopt;
  int v = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  if (v < 1 || v > max) return std::nullopt;
  return v;
}

// The most days each month has in any year.
constexpr int kLongestMonth[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Calls `line` with each line of `bytes` as it is stored (no decoding) and
// the end that closed it: a line ends at CR LF, LF or CR alone; a last line
// without an end counts.
template <class F>
void ForEachStoredLine(std::string_view bytes, F&& line) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    // A plain scan: find_first_of looks each byte up in the pair of ends.
    std::size_t end = start;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    std::size_t next = end;
    if (next < bytes.size()) next += (bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n') ? 2 : 1;
    line(bytes.substr(start, end - start), bytes.substr(end, next - end));
    start = next;
  }
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return bytes;
}

// Each line on its own, so that one stray Windows-1252 byte does not turn
// the accents of every other line of a UTF-8 file into nonsense.
template <class F>
void ForEachLine(std::string_view bytes, F&& line) {
  ForEachStoredLine(WithoutByteOrderMark(bytes), [&line](std::string_view stored, std::string_view) {
    if (IsValidUtf8(stored)) {
      line(stored);
    } else {
      const std::string decoded = Windows1252ToUtf8(stored);
      line(std::string_view(decoded));
    }
  });
}

}  // namespace

std::optional<Anniversary> ParseAnniversaryLine(std::string_view line) {
  if (TrimBlanks(line).empty()) return std::nullopt;
  const auto p1 = line.find(';');
  if (p1 == std::string_view::npos) return std::nullopt;
  const auto p2 = line.find(';', p1 + 1);
  if (p2 == std::string_view::npos) return std::nullopt;
  const auto p3 = line.find(';', p2 + 1);
  if (p3 == std::string_view::npos) return std::nullopt;
  // A hand-edited line whose month and day are no day of any year would give
  // an entry that no calendar can place.
  const auto month = TwoDigitField(line.substr(0, p1), 12);
  const auto day = TwoDigitField(line.substr(p1 + 1, p2 - p1 - 1), 31);
  if (!month || !day || *day > kLongestMonth[*month - 1]) return std::nullopt;
  Anniversary a;
  a.month = *month;
  a.day = *day;
  a.event = std::string(line.substr(p2 + 1, p3 - p2 - 1));
  const std::string_view origin = line.substr(p3 + 1);
  a.hasOrigin = TrimBlanks(origin) != "XXXX";
  if (a.hasOrigin) a.origin = LenientNumber(origin);
  return a;
}

std::vector<StoredAnniversaryLine> StoredAnniversaryLines(std::string_view bytes) {
  std::vector<StoredAnniversaryLine> lines;
  ForEachStoredLine(WithoutByteOrderMark(bytes),
                    [&lines](std::string_view stored, std::string_view end) { lines.push_back({stored, end}); });
  return lines;
}

std::string DecodeAnniversaryLine(std::string_view stored) {
  return IsValidUtf8(stored) ? std::string(stored) : Windows1252ToUtf8(stored);
}

namespace {

// The day of `year` on which an anniversary of month/day is listed: the day
// itself, or the last day before it that the year has (29 February in a
// common year gives 28 February; the days dropped in October 1582 give
// 4 October).
int DayListed(int year, int month, int day) {
  if (day <= 28 && !(year == 1582 && month == 10)) return day;  // every year has it
  while (day > 1) {
    const DayNumber n = DayFromCivil(year, month, day);
    if (CivilFromDay(n) == YearMonthDay{year, month, day}) break;
    --day;
  }
  return day;
}

}  // namespace

std::optional<AnniversaryRecord> SplitAnniversaryLine(std::string_view line) {
  const auto p1 = line.find(';');
  if (p1 == std::string_view::npos) return std::nullopt;
  const auto p2 = line.find(';', p1 + 1);
  if (p2 == std::string_view::npos) return std::nullopt;
  const auto p3 = line.find(';', p2 + 1);
  if (p3 == std::string_view::npos) return std::nullopt;
  return AnniversaryRecord{std::string(line.substr(0, p1)), std::string(line.substr(p1 + 1, p2 - p1 - 1)),
                           std::string(line.substr(p2 + 1, p3 - p2 - 1)), std::string(line.substr(p3 + 1))};
}

std::vector<std::string> DecodeAnniversaryLines(std::string_view bytes) {
  std::vector<std::string> lines;
  ForEachLine(bytes, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

AnniversaryLines ReadAnniversaryFile(const std::string& path) {
  FileRead file = ReadRegularFile(path, kMaxAnniversaryFileBytes);
  AnniversaryLines r;
  r.status = file.status;
  if (file.status == FileReadStatus::Read) r.lines = DecodeAnniversaryLines(file.bytes);
  return r;
}

std::vector<std::string> ReadAnniversaryLines(const std::string& path) { return ReadAnniversaryFile(path).lines; }

std::vector<Anniversary> ParseAnniversaries(const std::vector<std::string>& lines) {
  std::vector<Anniversary> items;
  for (const std::string& line : lines)
    if (auto a = ParseAnniversaryLine(line)) items.push_back(std::move(*a));
  return items;
}

bool AnniversaryListedIn(int year, const Anniversary& a, std::optional<int>& age) {
  age.reset();
  if (!a.hasOrigin) return true;
  const std::optional<Year16> years = ToInt16(year - a.origin);
  if (!years) return false;  // beyond a 16-bit age: the line is passed over
  // An event of the selected year or later has no age yet.
  if (*years <= 0) return false;
  age = *years;
  return true;
}

AnniversaryDay AnniversaryDayIn(int year, int month, int day) {
  const int listed = DayListed(year, month, day);
  // The list shows the numbers month/day. A 29 February that only the
  // Julian calendar has (1500) has no list day of its own: the record
  // carries the 28th's, and its numbers stay 29 February.
  const DayNumber civil = DayFromCivil(year, month, listed);
  std::optional<ListDay> shown = ShownCivilDay(civil);
  if (!shown) shown = ShownCivilDay(civil - 1);  // a 28th: every calendar has it
  return {*shown, {month, listed}};
}

std::string AnniversaryLabelEnd(std::optional<int> age) {
  return age ? " (" + std::to_string(*age) + ") " : std::string(" ");
}

std::string AnniversaryLabel(std::string_view event, std::optional<int> age) {
  std::string e;
  e.reserve(event.size() + 16);
  e += "   =  ";
  e += event;
  e += AnniversaryLabelEnd(age);
  return e;
}

std::vector<FeastRecord> AnniversaryEntries(int year, const std::vector<Anniversary>& anniversaries) {
  std::vector<FeastRecord> entries;
  entries.reserve(anniversaries.size());
  for (const Anniversary& a : anniversaries) {
    std::optional<int> age;
    if (!AnniversaryListedIn(year, a, age)) continue;
    const AnniversaryDay at = AnniversaryDayIn(year, a.month, a.day);
    entries.push_back({at.day, at.shown, AnniversaryLabel(a.event, age), FeastFamily::Anniversary});
  }
  return entries;
}

std::vector<FeastRecord> AnniversaryEntriesByDay(int year, const std::vector<Anniversary>& anniversaries) {
  constexpr std::size_t kSlots = 12 * 32;
  const auto slotOf = [](const Anniversary& a) {
    return static_cast<std::size_t>(a.month - 1) * 32 + static_cast<std::size_t>(a.day);
  };
  std::array<char, kSlots> present{};
  for (const Anniversary& a : anniversaries) {
    if (a.month < 1 || a.month > 12 || a.day < 1 || a.day > 31) return AnniversaryEntries(year, anniversaries);
    present[slotOf(a)] = 1;
  }
  // The day each month and day is listed on, and the place of its shown
  // day among those of the others.
  std::array<std::optional<AnniversaryDay>, kSlots> at{};
  std::vector<MonthDay> shownDays;
  for (std::size_t slot = 0; slot < kSlots; ++slot)
    if (present[slot]) {
      at[slot] = AnniversaryDayIn(year, static_cast<int>(slot / 32) + 1, static_cast<int>(slot % 32));
      shownDays.push_back(at[slot]->shown);
    }
  std::sort(shownDays.begin(), shownDays.end());
  shownDays.erase(std::unique(shownDays.begin(), shownDays.end()), shownDays.end());
  std::array<std::uint32_t, kSlots> rank{};
  for (std::size_t slot = 0; slot < kSlots; ++slot)
    if (present[slot])
      rank[slot] = static_cast<std::uint32_t>(std::lower_bound(shownDays.begin(), shownDays.end(), at[slot]->shown) -
                                              shownDays.begin());
  // Those listed, counted by shown day, then placed in the file's order.
  std::vector<std::uint32_t> start(shownDays.size() + 1);
  std::vector<char> listed(anniversaries.size());
  for (std::size_t i = 0; i < anniversaries.size(); ++i) {
    std::optional<int> age;
    if (AnniversaryListedIn(year, anniversaries[i], age)) {
      listed[i] = 1;
      ++start[rank[slotOf(anniversaries[i])] + 1];
    }
  }
  for (std::size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
  std::vector<std::uint32_t> order(start.back());
  for (std::size_t i = 0; i < anniversaries.size(); ++i)
    if (listed[i]) order[start[rank[slotOf(anniversaries[i])]]++] = static_cast<std::uint32_t>(i);
  listed = std::vector<char>();
  std::vector<FeastRecord> entries;
  entries.reserve(order.size());
  // The file's lines are read here out of their order, once: each record,
  // then its event's text, is asked for some steps ahead.
  constexpr std::size_t kAhead = 8;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k + 2 * kAhead < order.size()) __builtin_prefetch(&anniversaries[order[k + 2 * kAhead]]);
    if (k + kAhead < order.size()) __builtin_prefetch(anniversaries[order[k + kAhead]].event.data());
    const Anniversary& a = anniversaries[order[k]];
    std::optional<int> age;
    AnniversaryListedIn(year, a, age);
    const AnniversaryDay& day = *at[slotOf(a)];
    entries.push_back({day.day, day.shown, AnniversaryLabel(a.event, age), FeastFamily::Anniversary});
  }
  return entries;
}

std::vector<FeastRecord> AnniversaryEntries(int year, const std::vector<std::string>& lines) {
  return AnniversaryEntries(year, ParseAnniversaries(lines));
}

namespace {

// The one file in use, as it was last read.
struct LoadedFile {
  std::mutex mutex;
  bool valid = false;
  std::string path;
  LoadedAnniversaries value;
};

LoadedFile& Loaded() {
  static LoadedFile loaded;
  return loaded;
}

const std::shared_ptr<const std::vector<Anniversary>>& NoAnniversaries() {
  static const auto none = std::make_shared<const std::vector<Anniversary>>();
  return none;
}

}  // namespace

LoadedAnniversaries LoadAnniversaries(const std::string& path) {
  LoadedAnniversaries result;
  result.items = NoAnniversaries();
  const std::optional<FileStamp> now = StampOf(path);
  if (!now) return result;  // missing: nothing to keep
  LoadedFile& loaded = Loaded();
  const std::lock_guard<std::mutex> lock(loaded.mutex);
  if (loaded.valid && loaded.path == path && loaded.value.stamp == *now) return loaded.value;

  FileRead file = ReadRegularFile(path, kMaxAnniversaryFileBytes);
  result.status = file.status;
  result.stamp = file.stamp;
  if (file.status == FileReadStatus::Read) {
    auto items = std::make_shared<std::vector<Anniversary>>();
    // One record a line at most: room for them all at once, not grown step by step.
    const std::string_view bytes = file.bytes;
    std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    if (lines == 0) lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r'));
    items->reserve(lines + 1);
    ForEachLine(file.bytes, [&items](std::string_view line) {
      if (auto a = ParseAnniversaryLine(line)) items->push_back(std::move(*a));
    });
    file.bytes = std::string();  // the bytes go before the list is kept
    if (items->capacity() - items->size() > items->size() / 8) items->shrink_to_fit();
    result.items = std::move(items);
  }
  if (file.status == FileReadStatus::Read || file.status == FileReadStatus::TooLarge ||
      file.status == FileReadStatus::NotRegular) {
    loaded.valid = true;
    loaded.path = path;
    loaded.value = result;
  } else {
    loaded.valid = false;
  }
  return result;
}

void ForgetLoadedAnniversaries() {
  LoadedFile& loaded = Loaded();
  const std::lock_guard<std::mutex> lock(loaded.mutex);
  loaded.valid = false;
  loaded.value = LoadedAnniversaries{};
}

}  // namespace orv
