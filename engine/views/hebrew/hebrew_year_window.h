// The Hebrew year window as plain data: one Hebrew year in thirteen month
// columns ("Tishri" .. "Elul", "Veadar" seventh), the civil day of every slot,
// the feasts written on their days, today's Hebrew date, the length and type
// of the year and its Pessah.
//
// The window shows the Hebrew year whose Pessah falls in the spring of a civil
// year (100 .. 3400): it runs from 1 Tishri in the autumn before to the eve of
// the next 1 Tishri.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/day_number.h"
#include "year_window/year_slots.h"

namespace orv {

inline constexpr int kHebrewSlotCount = 389;  // 13 months of 30 slots; 30 Elul does not exist
inline constexpr int kFirstHebrewWindowYear = 100;
inline constexpr int kLastHebrewWindowYear = 3400;
inline constexpr int kPessahSlot = 225;      // 15 Nisan: its day number is blue
inline constexpr int kTevetFastSlot = 100;   // 10 Tevet: its caption is always blue
inline constexpr int kVeadarColumn = 7;

// The steps of the six arrow buttons, "<<<" "<<" "<" ">" ">>" ">>>".
inline constexpr std::array<int, 6> kHebrewYearSteps = {-100, -10, -1, 1, 10, 100};

struct HebrewYearView {
  int civilYear = 0;          // whose spring holds the Pessah of the year shown
  std::string yearNumber;     // "5784"
  std::string kind;           // "Année Embolismique (Embolismique Déficiente)"
  std::string length;         // "383"
  std::string civilYears;     // the civil years of the two new years, "2023 - 2024"
  std::string pessah;         // "mardi 23 avril 2024"
  bool veadarGrey = false;    // the "Veadar" header greyed in a common year
  std::string today;          // today's Hebrew day and month, "3 Tevet"; kept from
                              // the year shown before when today is not in this one
  std::array<YearSlot, kHebrewSlotCount + 1> daySlots{};  // [1] .. [389]
};

// slot k -> the name of its month column.
std::string_view HebrewMonthOfSlot(int k);

// The year of a civil year (clamped to 100 .. 3400). keptToday is the text of
// today's date shown before, kept when today is not in this year.
HebrewYearView ComputeHebrewYear(int civilYear, DayNumber today, std::string keptToday = {});

// The window as it opens: the year of today's civil year, or the next one when
// today lies after the new year of the autumn.
HebrewYearView OpenHebrewYear(DayNumber today);

// A press on an arrow: the year `step` civil years on, within 100 .. 3400.
HebrewYearView StepHebrewYear(const HebrewYearView& shown, int step, DayNumber today);

// The first day of Pessah of a civil year as a day: the day and month that
// Gauss's formula gives, in the Julian calendar before 1583.
DayNumber PessahDay(int civilYear);

}  // namespace orv
