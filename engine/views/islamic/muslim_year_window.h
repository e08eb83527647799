// The modern Muslim year window as plain data: one year of the tabular
// Islamic calendar in twelve month columns, the civil day of every slot, the
// Muslim feasts on their days, today's Islamic date and whether the year is
// common or leap ("Commune", "Abondante").
//
// Years run from 0 up to 9665, the last one that ends before the end of 9999.
// A negative year (one step back from 0) shows the grid without its dates.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/day_number.h"
#include "year_window/year_slots.h"

namespace orv {

inline constexpr int kMuslimSlotCount = 360;
inline constexpr int kLastMuslimWindowYear = 9665;
inline constexpr int kFirstMuslimWindowYear = -32768;  // a 16-bit year, as the box holds it

struct MuslimYearView {
  int year = 0;               // the Islamic year in the box
  std::string type;           // "Abondante" or "Commune"
  std::string civilYears;     // civil years of its first and last day, "2025 - 2026"
  std::string today;          // "4 Radjab"; kept from the year shown before when
                              // today is not in this one
  std::array<YearSlot, kMuslimSlotCount + 1> daySlots{};  // [1] .. [360]
};

// slot k -> the name of its month column.
std::string_view MuslimMonthOfSlot(int k);

// The year `year` (clamped to -32768 .. 9665), as the window shows it after
// `shown` (nullptr when it opens): a negative year keeps the type and civil
// years of the year before and loses its dates and feasts.
MuslimYearView ComputeMuslimYear(int year, DayNumber today, const MuslimYearView* shown = nullptr);

// The window as it opens: the Islamic year of today's civil date, then the
// neighbouring years (year - 1, year + 1, year - 2) until one holds today.
MuslimYearView OpenMuslimYear(DayNumber today);

// A press on "<<" (-1) or ">>" (+1).
MuslimYearView StepMuslimYear(const MuslimYearView& shown, int step, DayNumber today);

// A year typed in the box: a whole number (a fraction is rounded), or the
// French message that says why it is none.
struct TypedYear {
  std::optional<int> year;
  std::string message;
};
TypedYear ReadTypedMuslimYear(std::string_view text);

}  // namespace orv
