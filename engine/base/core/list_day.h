// A day as the year's feast list and the Hebrew routines show it: by the
// numbers of its date in the calendar of its time. From the reform on those
// are the day's Gregorian numbers; before it, a day reckoned in the Julian
// calendar keeps its Julian numbers, carried as the proleptic Gregorian day
// with the same numbers, some days off the real day. A ListDay is therefore a
// type apart from DayNumber: one never passes for the other, and the only
// ways between them are named below.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "core/day_number.h"

namespace orv {

class ListDay {
 public:
  // The numbers the list shows, as a proleptic Gregorian date.
  constexpr YearMonthDay Numbers() const { return GregorianFromDay(numbers_); }

  // Whole days on the count of the shown numbers: the feasts of a table keep
  // their distances from the day they are counted from.
  constexpr ListDay operator+(std::int64_t days) const { return ListDay(numbers_ + days); }
  constexpr ListDay operator-(std::int64_t days) const { return ListDay(numbers_ - days); }
  constexpr std::int64_t operator-(ListDay other) const { return numbers_ - other.numbers_; }
  constexpr ListDay& operator+=(std::int64_t days) {
    numbers_ += days;
    return *this;
  }
  friend constexpr auto operator<=>(ListDay, ListDay) = default;

 private:
  constexpr explicit ListDay(DayNumber numbers) : numbers_(numbers) {}
  friend constexpr std::optional<ListDay> ListDayOfNumbers(YearMonthDay numbers);

  DayNumber numbers_;  // the proleptic Gregorian day with the numbers shown
};

// The one maker of a ListDay: the numbers a date shows -> the day that shows
// them; empty when the numbers name no proleptic Gregorian date (a 29
// February that only the Julian calendar has, 1500 or 1300).
constexpr std::optional<ListDay> ListDayOfNumbers(YearMonthDay numbers) {
  if (numbers.month < 1 || numbers.month > 12 || numbers.day < 1) return std::nullopt;
  constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const std::int64_t y = numbers.year;
  const bool leap = FloorMod(y, 4) == 0 && (FloorMod(y, 100) != 0 || FloorMod(y, 400) == 0);
  const int monthDays = kMonthDays[numbers.month - 1] + (numbers.month == 2 && leap ? 1 : 0);  // [28, 31]
  if (numbers.day > monthDays) return std::nullopt;
  return ListDay(DayFromGregorian(numbers.year, numbers.month, numbers.day));
}

// The real day a list day stands for: its numbers read in the calendar of
// their time (Julian before 15 October 1582).
constexpr DayNumber CivilDayOf(ListDay d) {
  const YearMonthDay n = d.Numbers();
  return DayFromCivil(n.year, n.month, n.day);
}

}  // namespace orv
