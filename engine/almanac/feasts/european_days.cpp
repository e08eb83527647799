/*
 * Turns the table of fixed days into feast records for one year, skipping rows not yet listed and
 * dates without a shown day.
 */
#include "feasts/european_days.h"

#include "core/civil_date.h"

namespace orv {

std::vector<FeastRecord> EuropeanDayEntries(int year) {
  std::vector<FeastRecord> entries;
  for (const EuropeanDay& row : kEuropeanDays) {
    if (year <= row.listedAfter) continue;
    if (const auto day = ShownDateText(row.day, row.month, year))
      entries.push_back(FeastOn(*day, row.label, FeastFamily::European));
  }
  return entries;
}

}  // namespace orv
