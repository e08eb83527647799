#include "core/easter_computus.h"

#include "core/julian_day.h"

namespace orv {
namespace {

const std::string kGregorian = "Calendrier Grégorien";
const std::string kJulian = "Calendrier Julien";

struct MonthDay {
  int month;
  int day;
};

// The anonymous Gregorian algorithm (Meeus, Jones, Butcher); y >= 0.
MonthDay GregorianEaster(int y) {
  const int a = y % 19, b = y / 100, c = y % 100;
  const int d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  return {(h + l - 7 * m + 114) / 31, (h + l - 7 * m + 114) % 31 + 1};
}

// Meeus's Julian algorithm; y >= 0.
MonthDay JulianEaster(int y) {
  const int a = y % 4, b = y % 7, c = y % 19;
  const int d = (19 * c + 15) % 30;
  const int e = (2 * a + 4 * b - d + 34) % 7;
  return {(d + e + 114) / 31, (d + e + 114) % 31 + 1};
}

}  // namespace

std::string CalendarLabel(int year, int monthIndex) {
  if (year > 1582 || (year == 1582 && monthIndex >= 10)) return kGregorian;
  return kJulian;
}

EasterOfYear ComputeEaster(int year, int monthIndex) {
  EasterOfYear r;
  r.calendarLabel = CalendarLabel(year, monthIndex);
  if (year < 325) {
    r.text = "Pâques: Impossible à connaitre";
    return r;
  }
  const MonthDay md = year > 1582 ? GregorianEaster(year) : JulianEaster(year);
  r.month = md.month;
  r.day = md.day;
  // The Julian numbers of the years up to 1582 go into the serial as they are.
  if (const auto s = SerialFromCivil(year, md.month, md.day)) r.paques = *s;
  const JulianDate jd = JulianDay(year, md.month, md.day);
  const std::string dayMonth = FormatDate(r.paques, "dd mmmm").value_or("");
  r.text = "Pâques: " + WeekdayNameOfJD(jd) + " " + dayMonth + " " + std::to_string(year);
  return r;
}

}  // namespace orv
