/*
 * Checks and reads typed dates and takes today's date from the clock. DayOfDateText widens a short
 * year first, then tests range and calendar, and only then converts to a day number.
 */
#include "core/civil_date.h"

#include <chrono>
#include <ctime>

namespace orv {
namespace {

namespace ch = std::chrono;

}  // namespace

bool IsValidCivil(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1) return false;
  const ch::year_month_day ymd{ch::year{year}, ch::month{static_cast<unsigned>(month)},
                               ch::day{static_cast<unsigned>(day)}};
  return day <= 31 && ymd.ok();
}

std::optional<int> WindowedYear(int year) {
  if (year < 0) return std::nullopt;
  if (year <= 99) return year + (year < 30 ? 2000 : 1900);
  return year;
}

std::optional<DayNumber> DayOfDateText(int day, int month, int year) {
  const auto y = WindowedYear(year);
  // The range applies to the widened year, so 24 passes as 2024. IsValidCivil must come before the
  // conversion, which checks nothing itself.
  if (!y || *y < kFirstCivilYear || *y > kLastCivilYear || !IsValidCivil(*y, month, day)) return std::nullopt;
  return DayFromGregorian(*y, month, day);
}

CivilDate Today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace orv
