#include "year_window/year_slots.h"

#include "core/day_format.h"

namespace orv {

std::string SlotCaption(const YearSlot& slot) {
  if (!slot.feast.empty()) return slot.feast;
  if (slot.day) return FormatDay(*slot.day, "dd/mm/yy");
  return {};
}

}  // namespace orv
