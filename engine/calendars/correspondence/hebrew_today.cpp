#include "correspondence/hebrew_today.h"

#include <cmath>

#include "hebrew/hebrew_calendar.h"

namespace orv {
namespace {

// civil year -> 1 Tishri in its autumn.
std::optional<ListDay> NewYearOf(int civilYear) {
  const auto pessah = PessahNamedDay(civilYear);
  if (!pessah) return std::nullopt;
  return *pessah + kRoshHashanaAfterPessah;
}

}  // namespace

std::optional<std::string> HebrewDayAndMonthOf(CivilDate date) {
  if (date.year < kFirstCivilYear || date.year > kLastCivilYear || !IsValidCivil(date.year, date.month, date.day))
    return std::nullopt;
  // Today by its numbers, as the Hebrew routines count their days.
  const std::optional<ListDay> today = ListDayOfNumbers({date.year, date.month, date.day});
  if (!today) return std::nullopt;
  // The Hebrew year that starts in the autumn before the civil year's Pessah,
  // or the next one once its new year has passed.
  auto start = NewYearOf(date.year - 1);
  auto end = NewYearOf(date.year);
  if (!start || !end) return std::nullopt;
  if (*today >= *end) {
    start = end;
    end = NewYearOf(date.year + 1);
    if (!end) return std::nullopt;
  }
  if (*today < *start) return std::nullopt;
  const int length = static_cast<int>(*end - *start);
  int offset = static_cast<int>(*today - *start);  // day of the Hebrew year, from 0
  for (int month = 1; month <= 13; ++month) {
    const auto days = HebrewMonthLength(month, length);
    if (!days) return std::nullopt;
    if (offset < *days) return std::to_string(offset + 1) + " " + std::string(*HebrewMonthName(month));
    offset -= *days;
  }
  return std::nullopt;
}

}  // namespace orv
