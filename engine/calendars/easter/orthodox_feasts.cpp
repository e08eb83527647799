#include "easter/orthodox_feasts.h"

#include <cstdlib>
#include <utility>

#include "core/day_format.h"
#include "core/easter_computus.h"

namespace orv {
namespace {

// The years the window dates: from the council of Nicaea, which settled the
// rule for Easter, to the last year of the program's dates.
constexpr int kFirstEasterYear = 325;
constexpr int kLastDatedYear = kLastCivilYear;

bool IsDated(int year) { return year >= kFirstEasterYear && year <= kLastDatedYear; }

// Easter Sunday of a year by a rule's day of March, counted in that rule's
// calendar: 22 (22 March) .. 56 (25 April).
DayNumber JulianEaster(int year) { return DayFromJulian(year, 3, 1) + (JulianEasterMarchDay(year) - 1); }
DayNumber GregorianEaster(int year) {
  return DayFromGregorian(year, 3, 1) + (GregorianEasterMarchDay(year) - 1);
}

// "Dimanche 03 avril 2023": the day in the Julian calendar, weekday first.
std::string JulianDateText(DayNumber day) {
  return WeekdayNameOfDay(day) + " " + FormatDay(day, "dd mmmm yyyy", DayCalendar::Julian);
}
// "dimanche 16 avril 2023": the day in the Gregorian calendar.
std::string GregorianDateText(DayNumber day) {
  return FormatDay(day, "dddd dd mmmm yyyy", DayCalendar::Gregorian);
}

// The notes on the two calendars for the era of the year, and the options
// that era allows.
void ShowEraNotes(OrthodoxView& v, int annee) {
  if (annee < kFirstEasterYear) {
    v.labelJulien = "La date n'est pas définie...";
    v.julianEasterText = " Voir le Saint-Siège à Rome...";
    v.labelGregorien = "n'existe qu'à partir du 15 octobre 1582";
    v.frame3Visible = false;
    v.option2Visible = false;
  } else if (annee <= 1582) {
    v.labelJulien = "en usage en Russie";
    v.labelGregorien = "n'existe qu'à partir du 15 octobre 1582";
    v.frame3Visible = false;
    v.option2Visible = false;
    v.julianDatesSelected = true;
    v.gregorianDatesSelected = false;
  } else {
    v.labelJulien = "en usage en Russie jusqu'au 31/01/1918";
    v.labelGregorien = "adopté en France depuis le 15 octobre 1582";
    v.frame3Visible = true;
    v.option2Visible = true;
  }
}

// Orthodox Easter in both calendars (the Gregorian one is written even while
// its frame is hidden, up to 1582).
void ShowOrthodoxEaster(OrthodoxView& v) {
  const auto& easter = v.values.orthodox;
  if (!easter) return;
  v.julianEasterText = JulianDateText(*easter);
  v.gregorianEasterText = GregorianDateText(*easter);
}

void ListMovableFeasts(OrthodoxView& v, int annee) {
  v.list1.clear();
  v.feastDays = OrthodoxFeastDays(annee, !v.julianDatesSelected && v.gregorianDatesSelected);
  for (const OrthodoxFeastDay& f : v.feastDays)
    v.list1.push_back("  " + std::string(f.name) + "..." +
                      (f.julianDates ? JulianDateText(f.day) : GregorianDateText(f.day)));
  // The two columns beside each other: names on the left, dates on the right.
  std::string names, dates;
  for (const auto& line : v.list1) {
    const auto p = line.find("...");
    names += "\r\n" + line.substr(0, p);
    dates += "\r\n " + line.substr(p + 3);
  }
  v.text5Names = names;
  v.text5Dates = dates;
}

// Catholic Easter of the year and the days between it and the Orthodox one.
void CompareCatholicEaster(OrthodoxView& v, int annee) {
  if (annee < kFirstEasterYear) {
    v.label2 = "Calendrier julien";
    v.text2 = "Impossible à connaitre";
    return;
  }
  v.label2 = annee > 1582 ? "Calendrier grégorien" : "Calendrier julien";
  if (annee > kLastDatedYear) return;
  const DayNumber catholic = annee > 1582 ? GregorianEaster(annee) : JulianEaster(annee);
  v.values.catholic = catholic;
  // The date in the calendar of its rule: the civil one, as Easter never
  // falls in the month of the reform.
  v.text2 = FormatDay(catholic, "dd mmmm yyyy") + " " + WeekdayNameOfDay(catholic);
  if (const auto& orthodox = v.values.orthodox) v.text1 = std::to_string(std::llabs(catholic - *orthodox));
}

// The footer: today's date and today's Julian Day number.
std::string Footer(CivilDate today) {
  if (today.year < kFirstCivilYear || today.year > kLastCivilYear ||
      !IsValidCivil(today.year, today.month, today.day))
    return {};
  // The date as the Gregorian calendar writes it; the Julian Day of the day
  // the program reads it as, Julian before the reform.
  const std::string date = GregorianDateText(DayFromGregorian(today.year, today.month, today.day));
  const DayNumber day = DayFromCivil(today.year, today.month, today.day);
  return "Nous sommes le " + date + ", le jour julien (référence astronomique universelle) est le : " +
         std::to_string(day.value);
}

}  // namespace

std::vector<OrthodoxFeastDay> OrthodoxFeastDays(int annee, bool gregorianOption) {
  std::vector<OrthodoxFeastDay> days;
  if (!IsDated(annee)) return days;
  // Up to 1582 only the Julian calendar is offered.
  const bool julianDates = annee <= 1582 || !gregorianOption;
  const DayNumber easter = JulianEaster(annee);
  days.reserve(kOrthodoxFeasts.size());
  for (const auto& feast : kOrthodoxFeasts) days.push_back({feast.name, easter + feast.offset, julianDates});
  return days;
}

OrthodoxView ComputeOrthodoxView(int annee, bool gregorianOption, CivilDate today) {
  OrthodoxView v;
  v.julianDatesSelected = !gregorianOption;
  v.gregorianDatesSelected = gregorianOption;
  v.footer = Footer(today);
  ShowEraNotes(v, annee);
  if (IsDated(annee)) v.values.orthodox = JulianEaster(annee);
  ShowOrthodoxEaster(v);
  ListMovableFeasts(v, annee);
  CompareCatholicEaster(v, annee);
  return v;
}

}  // namespace orv
