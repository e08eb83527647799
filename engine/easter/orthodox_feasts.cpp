#include "easter/orthodox_feasts.h"

#include <cmath>
#include <utility>

#include "core/french.h"
#include "core/julian_day.h"
#include "core/numeric.h"

namespace orv {
namespace {

// The window's steps read and write these in turn, as its form-level values.
struct Window {
  double annee = 0;
  double e = 0;  // days from 28 March to Easter, Julian then Gregorian
  OrthodoxView v;
};

// A year as the Julian Day routine takes it: rounded, and refused when it is
// not a number or so far out that no date of it could ever be shown.
std::optional<int> YearNumber(double year) {
  if (!std::isfinite(year) || std::fabs(year) > 1e6) return std::nullopt;
  return static_cast<int>(RoundHalfEven(year));
}

// The date that the text "d/m/y" of three numbers names: whole numbers only
// (a fraction or a sign makes no date text), read as DayOfDateText reads.
std::optional<DateSerial> DateOfNumbers(double day, double month, double year) {
  for (double v : {day, month, year})
    if (!(v >= 0 && v <= 1e6) || v != std::floor(v)) return std::nullopt;
  const auto d = DayOfDateText(static_cast<int>(day), static_cast<int>(month), static_cast<int>(year));
  if (!d) return std::nullopt;
  return SerialOfDay(*d);
}

// 1 (Sunday) .. 7 -> "Dimanche" .. "Samedi"; nothing for any other number.
std::optional<std::string> WeekdayName(double number) {
  if (!(number >= 1 && number <= 7)) return std::nullopt;
  return kWeekdayNames[static_cast<std::size_t>(number) - 1];
}

// The weekday of a noon-based Julian Day number, 1 (Sunday) .. 7.
double WeekdayOfJdn(double jdn) { return Mod(jdn + 1, 7) + 1; }

// Noon-based Julian Day number -> "dd mmmm yyyy" of that day in the Julian
// calendar. Worked out from the day count rather than by adding days to the
// Julian Easter's serial: the serial runs on the Gregorian calendar, which
// has no 29 February in 1500, 1700, 1900 ..., so counting back from Easter
// across February in such a year would land a day off its weekday.
std::optional<std::string> JulianCalendarText(double jdn) {
  if (!(jdn >= 0 && jdn <= 1e8)) return std::nullopt;
  const long long c = static_cast<long long>(jdn) + 32082;  // days from 1 March 4801 BC
  const long long d = (4 * c + 3) / 1461;                   // years of 365.25 days
  const long long e = c - 1461 * d / 4;                     // [0, 365] day of a March-based year
  const long long m = (5 * e + 2) / 153;                    // [0, 11] month from March
  const long long day = e - (153 * m + 2) / 5 + 1;          // [1, 31]
  const long long month = m + 3 - 12 * (m / 10);            // [1, 12]
  const long long year = d - 4800 + m / 10;
  return (day < 10 ? "0" : "") + std::to_string(day) + " " +
         kMonthNamesLower[static_cast<std::size_t>(month - 1)] + " " + std::to_string(year);
}

void ListMovableFeasts(Window& w);

// Julian Easter date -> Gregorian: the same Sunday, and its Julian Day.
void GregorianOrthodoxEaster(Window& w) {
  OrthodoxEasterValues& x = w.v.values;
  // The Julian-Gregorian difference in days that holds over March to June of
  // the year: 10 in the 1500s and 1600s, 11 in the 1700s, 12, 13, 13, 14 ...
  w.e = Int((Int(w.annee / 100) - 20.0 / 12) * 0.75) + w.e;
  // Easter is 28 March + e days. e runs up to 56 by the year 4000, so from
  // the 2900s a late-May Easter is possible: counting the days on the
  // calendar keeps it in May, where a month-by-threshold formula puts it in
  // June; and before 1583 a small difference with an early Easter gives a
  // negative e, which stays in March.
  if (w.annee == std::floor(w.annee)) {
    if (const auto year = YearNumber(w.annee))
      if (const auto march28 = SerialFromCivil(*year, 3, 28))
        if (const auto easter = CivilOf(*march28 + w.e)) {
          x.pmoisg = easter->month;
          x.pdayg = easter->day;
          x.paquesg = SerialFromCivil(easter->year, easter->month, easter->day);
        }
  }
  // The Julian Day counts Julian dates up to 1582 and Gregorian ones after.
  const bool gregorian = w.annee > 1582;
  const int month = gregorian ? x.pmoisg : x.pmoisj;
  const int day = gregorian ? x.pdayg : x.pdayj;
  if (const auto year = YearNumber(w.annee); year && month != 0)
    x.datPaqJj = JulianDay(*year, month, day) + 0.5;
}

void ShowOrthodoxEaster(Window& w) {
  const OrthodoxEasterValues& x = w.v.values;
  // The serial carries Julian numbers: its own weekday would be the
  // Gregorian one, so the weekday comes from the Julian Day.
  if (const auto name = WeekdayName(WeekdayOfJdn(x.datPaqJj)); name && x.paquesj)
    if (const auto date = FormatDate(*x.paquesj, "dd mmmm yyyy")) w.v.text3 = *name + " " + *date;
  if (x.paquesg)
    if (const auto date = FormatDate(*x.paquesg, "dddd dd mmmm yyyy")) w.v.text4 = *date;
}

// The notes on the two calendars for the era of the year, then the
// Gregorian date of the feast.
void ShowEraNotes(Window& w) {
  OrthodoxView& v = w.v;
  if (w.annee < 325) {
    // Before the council of Nicaea the rule for Easter was not settled.
    v.labelJulien = "La date n'est pas définie...";
    v.text3 = " Voir le Saint-Siège à Rome...";
    v.labelGregorien = "n'existe qu'à partir du 15 octobre 1582";
    v.text4.clear();
    v.text1.clear();
    v.frame3Visible = false;
    v.option2Visible = false;
    return;
  }
  if (w.annee >= 325 && w.annee <= 1582) {
    v.labelJulien = "en usage en Russie";
    v.labelGregorien = "n'existe qu'à partir du 15 octobre 1582";
    v.frame3Visible = false;
    v.option2Visible = false;
    v.option1Selected = true;
    v.option2Selected = false;
  } else if (w.annee >= 1583) {
    v.labelJulien = "en usage en Russie jusqu'au 31/01/1918";
    v.labelGregorien = "adopté en France depuis le 15 octobre 1582";
    v.frame3Visible = true;
    v.option2Visible = true;
  } else {
    return;  // a year between 1582 and 1583 (or not a number) has no era
  }
  GregorianOrthodoxEaster(w);
  ShowOrthodoxEaster(w);
}

// Orthodox Easter in the Julian calendar, then everything drawn from it.
void ComputeOrthodoxEaster(Window& w) {
  OrthodoxEasterValues& x = w.v.values;
  const double y = w.annee;
  const double a = Mod(y, 19);               // [0, 18] place in the lunar cycle
  const double b = Int(y / 4);               // leap days so far
  const double d = Mod(19 * a + 15, 30);     // [0, 28] days from 21 March to the full moon
  const double c = Mod(d + (y + b), 7);      // [0, 6]: the next Sunday is 7 - c days later
  w.e = d - c;                               // [-6, 28]: Easter is 28 March + e, 22 March .. 25 April
  const double month = 3 + Int((w.e + 40) / 44);
  x.pmoisj = static_cast<int>(month);
  if (const auto day = ToInt16(w.e + 28 - 31 * Int(month / 4))) x.pdayj = *day;
  x.paquesj = DateOfNumbers(x.pdayj, x.pmoisj, y);
  ShowEraNotes(w);
  ListMovableFeasts(w);
}

void ListMovableFeasts(Window& w) {
  OrthodoxView& v = w.v;
  const OrthodoxEasterValues& x = v.values;
  v.list1.clear();
  v.feastDays.clear();
  const bool julianDates = (w.annee >= 325 && w.annee <= 1582) || (w.annee >= 1583 && v.option1Selected);
  const bool gregorianDates = w.annee >= 1583 && !v.option1Selected && v.option2Selected;
  for (const auto& feast : kOrthodoxFeasts) {
    const std::string head = "  " + std::string(feast.name) + "...";
    if (julianDates) {
      const double jdn = x.datPaqJj + feast.offset;
      const auto name = WeekdayName(WeekdayOfJdn(jdn));
      const auto date = x.datPaqJj != 0 ? JulianCalendarText(jdn) : std::nullopt;
      if (name && date) {
        v.list1.push_back(head + *name + " " + *date);
        v.feastDays.push_back({feast.name, DayNumber{static_cast<std::int64_t>(jdn)}, true});
      }
    } else if (gregorianDates && x.paquesg) {
      const DateSerial day = *x.paquesg + feast.offset;
      if (const auto date = FormatDate(day, "dddd dd mmmm yyyy")) {
        v.list1.push_back(head + *date);
        v.feastDays.push_back({feast.name, *DayOfSerial(day), false});
      }
    }
  }
  // The two columns beside each other: names on the left, dates on the right.
  std::string names, dates;
  for (const auto& line : v.list1) {
    const auto p = line.find("...");
    if (p == std::string::npos) continue;
    names += "\r\n" + line.substr(0, p);
    dates += "\r\n " + line.substr(p + 3);
  }
  v.text5Names = names;
  v.text5Dates = dates;
}

// Catholic Easter of the year and the days between it and the Orthodox one.
void CompareCatholicEaster(Window& w) {
  OrthodoxView& v = w.v;
  OrthodoxEasterValues& x = v.values;
  const double y = w.annee;
  double month = 0, day = 0;
  if (y > 1582) {
    v.label2 = "Calendrier grégorien";
    // The anonymous Gregorian algorithm.
    const double a = Mod(y, 19);
    const double b = Int(y / 100);
    const double c = Mod(y, 100);
    const double dd = Int(b / 4);
    const double ee = Mod(b, 4);
    const double f = Int((b + 8) / 25);
    const double g = Int((b - f + 1) / 3);
    const double h = Mod(19 * a + b - dd - g + 15, 30);
    const double i = Int(c / 4);
    const double k = Mod(c, 4);
    const double l = Mod(32 + 2 * ee + 2 * i - h - k, 7);
    const double m = Int((a + 11 * h + 22 * l) / 451);
    month = Int((h + l - 7 * m + 114) / 31);
    day = Mod(h + l - 7 * m + 114, 31) + 1;
  } else if (y >= 325 && y <= 1582) {
    v.label2 = "Calendrier julien";
    const double a = Mod(y, 4);
    const double b = Mod(y, 7);
    const double c = Mod(y, 19);
    const double dd = Mod(19 * c + 15, 30);
    const double ee = Mod(2 * a + 4 * b - dd + 34, 7);
    month = Int((dd + ee + 114) / 31);
    day = Mod(dd + ee + 114, 31) + 1;
  } else {
    v.label2 = "Calendrier julien";
    v.text2 = "Impossible à connaitre";
    return;
  }
  x.paques = DateOfNumbers(day, month, y);
  const auto year = YearNumber(y);
  // month is 3 or 4 and day 1..31 for every year, whatever its size.
  if (!year || !(month >= 1 && month <= 12) || !(day >= 1 && day <= 31)) return;
  const double j = JulianDay(*year, static_cast<int>(month), day);
  if (x.paques)
    if (const auto date = FormatDate(*x.paques, "dd mmmm yyyy"))
      if (const auto name = WeekdayName(std::fabs(1 + Mod(1.5 + j, 7))))
        v.text2 = *date + " " + *name;
  v.text1 = FormatNumber(std::fabs(j + 0.5 - x.datPaqJj));
}

// The footer: today's date and today's Julian Day number.
std::string Footer(CivilDate today) {
  const auto serial = SerialFromCivil(today.year, today.month, today.day);
  if (!serial) return {};
  const auto date = FormatDate(*serial, "dddd dd mmmm yyyy");
  if (!date) return {};
  const double datNowJj = JulianDay(today.year, today.month, today.day) + 0.5;
  return "Nous sommes le " + *date +
         ", le jour julien (référence astronomique universelle) est le : " + FormatNumber(datNowJj);
}

}  // namespace

OrthodoxView ComputeOrthodoxView(double annee, bool gregorianOption, CivilDate today) {
  Window w;
  w.annee = annee;
  w.v.option1Selected = !gregorianOption;
  w.v.option2Selected = gregorianOption;
  w.v.label17 = Footer(today);
  ComputeOrthodoxEaster(w);
  CompareCatholicEaster(w);
  return std::move(w.v);
}

}  // namespace orv
