/*
 * Gives the visible slots of a year consecutive civil days, keeping an index from day to slot
 * through which feasts later find the caption they replace.
 */
#include "year_window/year_slots.h"

#include <utility>

#include "core/day_format.h"

namespace orv {

std::string SlotCaption(const YearSlot& slot) {
  if (!slot.feast.empty()) return slot.feast;
  if (slot.day) return FormatDay(*slot.day, "dd/mm/yy");
  return {};
}

YearSlotDays::YearSlotDays(std::span<YearSlot> slots, DayNumber first, DayNumber today)
    : slots_(slots), first_(first) {
  slotOfDay_.reserve(slots.size());
  for (std::size_t k = 1; k < slots.size(); ++k) {
    YearSlot& s = slots[k];
    if (!s.visible) continue;
    // The index's size is the number of visible slots so far, so a hidden slot uses up no day:
    // with slot 30 hidden, slot 31 takes the day after slot 29.
    s.day = first + static_cast<std::int64_t>(slotOfDay_.size());
    slotOfDay_.push_back(static_cast<int>(k));
    if (*s.day == today) {
      s.today = true;
      todaySlot_ = static_cast<int>(k);
    }
  }
}

void YearSlotDays::WriteFeast(DayNumber day, std::string name) {
  const std::int64_t n = day - first_;
  if (n < 0 || n >= static_cast<std::int64_t>(slotOfDay_.size())) return;
  YearSlot& s = slots_[static_cast<std::size_t>(slotOfDay_[static_cast<std::size_t>(n)])];
  if (!s.feast.empty()) return;
  s.feast = std::move(name);
  s.blue = true;
}

}  // namespace orv
