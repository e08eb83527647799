// The day slots of the Hebrew and Muslim year windows: thirty lines under
// each month, slot k standing for day ((k - 1) mod 30) + 1 of month column
// (k - 1) / 30 + 1. A slot holds the civil day it stands for; its caption is
// written from that day (or is the feast kept on it) only when shown.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/day_number.h"

namespace orv {

inline constexpr int kSlotsPerMonth = 30;

struct YearSlot {
  bool visible = false;
  std::optional<DayNumber> day;  // the civil day; empty while the year has no dates
  std::string feast;             // the feast written on the day, "" when none
  bool blue = false;             // the caption's colour: blue, else black
  bool today = false;            // highlighted as today (white, bold)
};

// slot k -> its month column 1.. and its day in that month 1..30.
constexpr int SlotColumn(int k) { return (k - 1) / kSlotsPerMonth + 1; }
constexpr int SlotDayOfMonth(int k) { return (k - 1) % kSlotsPerMonth + 1; }

// The day number shown left of the slot: "1" .. "30".
inline std::string SlotDayCaption(int k) { return std::to_string(SlotDayOfMonth(k)); }

// The caption right of it: the feast, else the civil date "dd/mm/yy", else "".
std::string SlotCaption(const YearSlot& slot);

// The days of one year written into the window's slots, shared by the Hebrew
// and Muslim year windows: slots [1] .. [size - 1] (slot 0 is unused), the
// visible ones taking the days of the year in order from its first day.
class YearSlotDays {
 public:
  // Writes `first`, `first` + 1, ... into the visible slots and marks the
  // slot of `today`, if the year holds it.
  YearSlotDays(std::span<YearSlot> slots, DayNumber first, DayNumber today);

  // The slot of today, 0 when the year does not hold it.
  int todaySlot() const { return todaySlot_; }

  // Writes a feast in blue on the slot of `day`; a day the year does not
  // show, or one that already holds a feast (the first written stays), is
  // left as it is.
  void WriteFeast(DayNumber day, std::string name);

 private:
  std::span<YearSlot> slots_;
  DayNumber first_;
  std::vector<int> slotOfDay_;  // [day - first] -> its slot
  int todaySlot_ = 0;
};

}  // namespace orv
