#include "feasts/european_days.h"

#include "core/date_serial.h"

namespace orv {

std::vector<std::string> EuropeanDayEntries(int year) {
  std::vector<std::string> entries;
  for (const EuropeanDay& row : kEuropeanDays) {
    if (year <= row.listedAfter) continue;
    // The date goes through the same day/month/year text as every fixed feast.
    const auto serial = NormaliseDate(std::to_string(row.day) + "/" + std::to_string(row.month) +
                                      "/" + std::to_string(year));
    if (!serial) continue;
    if (const auto key = FormatDate(*serial, " mm dd")) entries.push_back(*key + row.label);
  }
  return entries;
}

}  // namespace orv
