/*
 * Builds the records' shown days and every text made from them. The Shown functions each read a
 * day in a different calendar or form, then hand its numbers to ListDayOfNumbers, and an empty
 * result means the day is not listed. The text functions rely on character places in the key and
 * labels, so a change to a label's leading blanks moves what they cut.
 */
#include "feasts/feast_text.h"

#include "core/civil_date.h"
#include "core/french.h"
#include "core/text.h"

namespace orv {

FeastRecord FeastOn(ListDay day, std::string label, FeastFamily family) {
  const YearMonthDay g = day.Numbers();
  return {day, {g.month, g.day}, std::move(label), family};
}

std::optional<ListDay> ShownDay(DayNumber julianReckoned) { return ListDayOfNumbers(JulianFromDay(julianReckoned)); }

std::optional<ListDay> ShownCivilDay(DayNumber day) { return ListDayOfNumbers(CivilFromDay(day)); }

std::optional<ListDay> ShownNamedDay(std::optional<DayNumber> named) {
  if (!named) return std::nullopt;
  return ListDayOfNumbers(GregorianFromDay(*named));
}

std::optional<ListDay> ShownDateText(int day, int month, int year) {
  const auto y = WindowedYear(year);
  // The window is applied before the range test, so a two-digit year is judged by the full year it
  // stands for.
  if (!y || *y < kFirstCivilYear || *y > kLastCivilYear) return std::nullopt;
  return ListDayOfNumbers({*y, month, day});
}

std::string FeastKeyText(MonthDay shown) {
  std::string s = " 00 00";
  // Only the four digit places are overwritten, and % 10 keeps each a single digit: month 3, day
  // 31 gives " 03 31".
  s[1] = static_cast<char>('0' + shown.month / 10 % 10);
  s[2] = static_cast<char>('0' + shown.month % 10);
  s[4] = static_cast<char>('0' + shown.day / 10 % 10);
  s[5] = static_cast<char>('0' + shown.day % 10);
  return s;
}

std::string EntryText(const FeastRecord& r) { return FeastKeyText(r.shown) + r.label; }

std::vector<std::string> EntryTexts(const std::vector<FeastRecord>& records) {
  std::vector<std::string> out;
  out.reserve(records.size());
  for (const FeastRecord& r : records) out.push_back(EntryText(r));
  return out;
}

std::string GroupText(const DayGroup& g) { return FeastKeyText(g.shown) + g.labels; }

std::vector<std::string> GroupTexts(const std::vector<DayGroup>& groups) {
  std::vector<std::string> out;
  out.reserve(groups.size());
  for (const DayGroup& g : groups) out.push_back(GroupText(g));
  return out;
}

std::string JoinedLabel(const std::string& label) { return Mid(label, 5); }

std::string FeastLineText(int year, const DayGroup& g) {
  const int month = g.shown.month, day = g.shown.day;
  // Guards the index into kMonthNames below, which is month - 1.
  if (month < 1 || month > 12) return {};
  const int weekday = WeekdayOfDay(DayFromCivil(year, month, day));
  return kWeekdayNames[static_cast<std::size_t>(weekday - 1)] + " " + std::to_string(day) + " " +
         kMonthNames[static_cast<std::size_t>(month - 1)] + " = " + Mid(g.labels, 6);
}

std::string TileCaptionText(const DayGroup& g) {
  std::string_view labels = g.labels;
  while (!labels.empty() && (labels.back() == ' ' || labels.back() == '\t')) labels.remove_suffix(1);
  return Mid(labels, 6);
}

}  // namespace orv
