/*
 * Picks the Easter rule by year, turns its count of March days into a month and day, and builds
 * the caption from them.
 */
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

// Counts past 31 run on into April: 31 stays 31 March, 54 becomes 23 April.
MonthDay FromMarchDay(int marchDay) {
  return marchDay > 31 ? MonthDay{4, marchDay - 31} : MonthDay{3, marchDay};
}

}  // namespace

std::string CalendarLabel(int year, int monthIndex) {
  // monthIndex starts at 0, so October 1582 (9) is still Julian.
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
  const MonthDay md = FromMarchDay(year > 1582 ? GregorianEasterMarchDay(year) : JulianEasterMarchDay(year));
  r.month = md.month;
  r.day = md.day;
  // The Julian numbers of the years up to 1582 go into the serial as they are.
  if (const auto s = SerialFromCivil(year, md.month, md.day)) r.paques = *s;
  // The weekday must come from here: before 1583 the serial's own weekday would be the Gregorian
  // one.
  const JulianDate jd = JulianDay(year, md.month, md.day);
  const std::string dayMonth = FormatDate(r.paques, "dd mmmm").value_or("");
  r.text = "Pâques: " + WeekdayNameOfJD(jd) + " " + dayMonth + " " + std::to_string(year);
  return r;
}

}  // namespace orv
