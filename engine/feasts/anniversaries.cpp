#include "feasts/anniversaries.h"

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

std::vector<std::string> ReadAnniversaryLines(const std::string& path) {
  const auto bytes = ReadFileBytes(path);
  if (!bytes) return {};
  return SplitLines(DecodeTextFile(*bytes));
}

std::vector<FeastRecord> AnniversaryEntries(int year, const std::vector<std::string>& lines) {
  std::vector<FeastRecord> entries;
  for (const std::string& line : lines) {
    if (TrimBlanks(line).empty()) continue;
    const auto rec = SplitAnniversaryLine(line);
    if (!rec) continue;
    // A hand-edited line whose month or day is no date would otherwise give
    // an entry that cannot be placed in the year.
    const auto month = TwoDigitField(rec->month, 12);
    const auto day = TwoDigitField(rec->day, 31);
    if (!month || !day) continue;
    // The day as the numbers name it (31 April is 1 May), shown as written.
    auto add = [&](std::string label) {
      entries.push_back({DayFromCivil(year, *month, *day), {*month, *day}, std::move(label), FeastFamily::Anniversary});
    };
    const std::string head = "   =  " + rec->event;
    const std::string_view origin = TrimBlanks(rec->year);
    if (origin == "XXXX") {
      add(head + " ");
      continue;
    }
    const auto age = ToInt16(year - LenientNumber(origin));
    if (!age) continue;  // beyond a 16-bit age: the line is passed over
    // An event of the selected year or later has no age yet.
    if (*age > 0) add(head + " (" + std::to_string(*age) + ") ");
  }
  return entries;
}

}  // namespace orv
