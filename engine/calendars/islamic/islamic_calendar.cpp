#include "islamic/islamic_calendar.h"

#include <cmath>

#include "core/numeric.h"

namespace orv {
namespace {

bool FitsInt16(double v) { return v >= -32768.0 && v <= 32767.0; }

// Days of the Islamic year before month m: 30 and 29 alternately, so
// 0, 30, 59, 89, ..., 325 for months 1..12.
double DaysBeforeIslamicMonth(double m) { return Int((m - 1) * 29.5001 + 0.99); }

}  // namespace

std::optional<std::string_view> IslamicMonthName(int month) {
  if (month < 1 || month > 12) return std::nullopt;
  return kIslamicMonthNames[static_cast<std::size_t>(month - 1)];
}

bool IsIslamicLeapYear(int year) {
  const int r = year % 30;  // [-29, 29], sign of the year
  return (11 * r + 3) % 30 > 18;
}

DayNumber IslamicToJulianDay(int day, int month, int year) {
  const double y = year;
  const double n = day + DaysBeforeIslamicMonth(month);  // day of the Islamic year
  const double c = Int(y / 30);                          // whole 30-year cycles
  const double r = Mod(y, 30);                           // year in the cycle, sign of y
  // Days from the start of a Julian four-year block: a cycle of 10631 days is
  // seven blocks of 1461 and 404 days; 208 is the epoch's place in its block.
  const double t = 404 * c + 354 * r + 208 + Int((11 * r + 3) / 30);
  const double q = Int(t / 1461);       // further whole blocks
  const double u = Mod(t, 1461);        // day in the block, [0, 1460] for t >= 0
  const double k = Int(u / 365.2422);   // year in the block, [0, 3]
  const double u2 = u - Int(k * 365.2422);
  const double julianYear = 621 + 4 * Int(7 * c + q) + k;
  const double dayOfYear = u2 + n - 1;  // 0 = 1 January of julianYear
  // Whole numbers throughout, far inside the doubles' exact integers.
  return {static_cast<std::int64_t>(Int((julianYear - 1) * 365.25) + 1721423 + dayOfYear)};
}

std::optional<IslamicCivilDate> IslamicToCivil(int day, int month, int year) {
  if (!FitsInt16(day) || !FitsInt16(month) || !FitsInt16(year)) return std::nullopt;
  // The day in the civil calendar, Julian before 15 October 1582.
  const DayNumber d = IslamicToJulianDay(day, month, year);
  const YearMonthDay c = CivilFromDay(d);
  if (!FitsInt16(static_cast<double>(c.year))) return std::nullopt;
  IslamicCivilDate out;
  out.day = c.day;
  out.month = c.month;
  out.year = static_cast<int>(c.year);
  out.dayNumber = d;
  return out;
}

std::optional<IslamicDate> IslamicDateOfJulian(int day, int month, int year) {
  if (!FitsInt16(day) || !FitsInt16(month) || !FitsInt16(year)) return std::nullopt;
  // These two are 16-bit products in the program's arithmetic.
  const int monthLess9 = month - 9;
  const int month275 = 275 * month;
  if (!FitsInt16(monthLess9) || !FitsInt16(month275)) return std::nullopt;
  const double d = day, y = year;
  // Julian Day number of the Julian-calendar date.
  const double j = 367 * y - Fix(7 * (y + 5001 + Fix(monthLess9 / 7.0)) / 4) + Fix(month275 / 9.0) +
                   d + 1729777;
  // l: days from a point 10632 days before the epoch; n: whole 30-year cycles.
  double l = j - kIslamicEpoch + 10632;
  const double n = Fix((l - 1) / 10631);
  l = l - 10631 * n + 354;
  // i: year in the cycle, found through the two halves of the cycle.
  const double i = Fix((10985 - l) / 5316) * Fix(50 * l / 17719) + Fix(l / 5670) * Fix(43 * l / 15238);
  l = l - Fix((30 - i) / 15) * Fix(17719 * i / 50) - Fix(i / 16) * Fix(15238 * i / 43) + 29;
  const double m = Fix(24 * l / 709);
  const double dd = l - Fix(709 * m / 24);
  const double yy = 30 * n + i - 30;
  // |j| < 1.3e7 for 16-bit arguments, so every result fits an int.
  return IslamicDate{static_cast<int>(dd), static_cast<int>(m), static_cast<int>(yy)};
}

std::optional<std::string> IslamicDateText(int day, int month, int year) {
  const auto date = IslamicDateOfJulian(day, month, year);
  if (!date) return std::nullopt;
  const auto name = IslamicMonthName(date->month);
  if (!name) return std::nullopt;
  return std::to_string(date->day) + " " + std::string(*name) + " " + std::to_string(date->year);
}

std::optional<int> IslamicYearOf(int day, int month, int year) {
  if (!FitsInt16(day) || !FitsInt16(month) || !FitsInt16(year)) return std::nullopt;
  const double d = day, m = month, y = year;
  // Day of the Julian year, K = 1 in a leap year.
  const double k = Mod(y, 4) == 0 ? 1 : 2;
  const double n = Int(275 * m / 9) - k * Int((m + 9) / 12) + d - 30;
  // Days from 1 January 623 to 1 January of y, the epoch counted as day 1 and
  // 1 January 623 as day 170. The remainders here are floor remainders, the
  // partners of the floors beside them: from 623 on every dividend is
  // positive and nothing changes, while a remainder with the sign of the
  // dividend would count the years before 623 twice (16 July 622 came out in
  // year -34).
  const double t = y - 623;
  const double q = Int(t / 4);
  const double r = t - 4 * q;  // [0, 3]
  const double p = r * 365.2501;
  double v = Int(p);  // 0, 365, 731 or 1096
  if (p - v > 0.5) v = v + 1;
  const double dd = 1461 * q + 170 + v;
  // Whole 30-year cycles, then whole years of 354 days, then the remainder.
  const double c = Int(dd / 10631);
  const double e = dd - 10631 * c;  // [0, 10630]
  const double a = Int(e / 354);    // [0, 30]
  const double f = e - 354 * a;     // [0, 353]
  double islamicYear = 30 * c + a + 1;
  double x = f - Int((11 * a + 14) / 30) + n - 1;  // day of islamicYear
  if (x > 354) {
    const double w = Mod(11 * Mod(islamicYear, 30) + 3, 30);
    if (w < 19) {
      x = x - 354;
      islamicYear = islamicYear + 1;
    }
    if (w > 18) {
      x = x - 355;
      islamicYear = islamicYear + 1;
    }
    if (x == 0) {
      x = 355;
      islamicYear = islamicYear - 1;
    }
  }
  if (!FitsInt16(islamicYear)) return std::nullopt;
  return static_cast<int>(islamicYear);
}

}  // namespace orv
