// A civil date as the user's clock and typed dates give it, and the rules
// that read a date written "d/m/y": the years a date text may name
// (100..9999) and the two-digit window of the years below 100.
#pragma once

#include <optional>

#include "core/day_number.h"

namespace orv {

struct CivilDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The years a written date may name.
inline constexpr int kFirstCivilYear = 100;
inline constexpr int kLastCivilYear = 9999;

bool IsValidCivil(int year, int month, int day);  // proleptic Gregorian, any year

// The year a date written "d/m/y" names: one or two digits are read through
// the two-digit window (0..29 -> 2000..2029, 30..99 -> 1930..1999), so that
// the feasts, seasons and tiles of the years below 100 stay those of their
// window years as they always were; a negative year names none.
std::optional<int> WindowedYear(int year);

// The day that the text "d/m/y" names: the year as WindowedYear reads it,
// the day in the proleptic Gregorian calendar, years 100..9999 only.
std::optional<DayNumber> DayOfDateText(int day, int month, int year);

// Today's date of the system clock, in local time.
CivilDate Today();

}  // namespace orv
