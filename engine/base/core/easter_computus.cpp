#include "core/easter_computus.h"

#include "core/day_format.h"

namespace orv {
namespace {

const std::string kGregorian = "Calendrier Grégorien";
const std::string kJulian = "Calendrier Julien";

struct MonthDay {
  int month;
  int day;
};

MonthDay FromMarchDay(int marchDay) {
  return marchDay > 31 ? MonthDay{4, marchDay - 31} : MonthDay{3, marchDay};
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
  const bool gregorian = year > 1582;
  const int marchDay = gregorian ? GregorianEasterMarchDay(year) : JulianEasterMarchDay(year);
  const MonthDay md = FromMarchDay(marchDay);
  r.month = md.month;
  r.day = md.day;
  const DayNumber paques = (gregorian ? DayFromGregorian(year, 3, 1) : DayFromJulian(year, 3, 1)) + (marchDay - 1);
  r.paques = paques;
  // Written in the calendar of its rule: Easter never falls in October, so
  // the program's calendar of the day is that one.
  r.text = "Pâques: " + WeekdayNameOfDay(paques) + " " + FormatDay(paques, "dd mmmm") + " " + std::to_string(year);
  return r;
}

}  // namespace orv
