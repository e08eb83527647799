// Twenty calendars from one scheme of twelve integer parameters.
//
// Every calendar here counts a computational year that starts with month M
// (the month after the place of its leap day), so that the irregular days all
// fall at the end of the year. A year is then R-year cycles of P days placed
// by Q (date to day) and V (day to date); a month U-month cycles of S days
// placed by T and W; Y and J move the year and day counts to a common origin.
// The same table serves both directions, in floor arithmetic throughout, so
// every day number has exactly one date in each calendar and converts back.
//
// The Gregorian calendar is the Julian scheme with the century correction
// added in each direction. The Egyptian-type calendars ignore the name of a
// month: month 13 is the epagomenal days.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/day_format.h"
#include "core/day_number.h"

namespace orv {

// The 22 calendars of the correspondence, numbered as the window lists them
// in its data (the number is also the command line's CALENDRIER).
enum class CalendarId : int {
  kEgyptien = 1,
  kArmenien,
  kYazdgardi,
  kAlexandre,
  kEthiopien,
  kCopte,
  kMacedonien,
  kSyrien,
  kJulienI,
  kJulienII,
  kJulienRomain,
  kGregorien,
  kIslamiqueI,
  kIslamiqueII,
  kIslamiqueIII,
  kIslamiqueIV,
  kRepublicain,
  kBahai,
  kRomainI,
  kRomainII,
  kPataphysique,     // output only, from the Gregorian date
  kMusulmanModerne,  // the tabular Islamic calendar of the Muslim year window
};

inline constexpr int kCalendarCount = 22;
inline constexpr int kParametricCalendarCount = 20;

// "Egyptien" .. "Musulman moderne": the caption of calendar `choix` (1..22).
std::string_view CalendarCaption(int choix);

struct CalendarParameters {
  int y, j;  // year and day shifts to the common origin
  int m;     // the month the computational year starts with
  int n;     // months in the year
  int r, p;  // r years make a leap cycle of p days
  int q, v;  // its phase, date -> day and day -> date
  int u, s;  // u months make a month cycle of s days
  int t, w;  // its phase, date -> day and day -> date
};

// Rows in the order of CalendarId, 1 (Egyptien) to 20 (Romain II).
inline constexpr std::array<CalendarParameters, kParametricCalendarCount> kCalendarParameters = {{
    //  Y      J     M   N   R   P      Q   V   U    S     T   W
    {3968,   47,   1, 13,  1,   365,  0,  0,   1,   30,  0,  0},  // Egyptien
    {5268,   317,  1, 13,  1,   365,  0,  0,   1,   30,  0,  0},  // Arménien
    {5348,   317,  1, 13,  1,   365,  0,  0,   1,   30,  0,  0},  // Yazdgardi
    {-780,   124,  1, 13,  4,  1461,  0,  3,   1,   30,  0,  0},  // Alexandre
    {4720,   124,  1, 13,  4,  1461,  0,  3,   1,   30,  0,  0},  // Ethiopien
    {4996,   124,  1, 13,  4,  1461,  0,  3,   1,   30,  0,  0},  // Copte
    {4405,  1401,  7, 12,  4,  1461,  0,  3,   5,  153,  2,  2},  // Macédonien
    {4405,  1401,  6, 12,  4,  1461,  0,  3,   5,  153,  2,  2},  // Syrien
    {4712,   329,  3, 12,  3,  1096,  1,  1,   5,  153,  2,  2},  // Julien I
    {4716,   221,  3, 12,  1,   365,  0,  0,   5,  153,  2,  2},  // Julien II
    {4716,  1401,  3, 12,  4,  1461,  0,  3,   5,  153,  2,  2},  // Julien Romain
    {4716,  1401,  3, 12,  4,  1461,  0,  3,   5,  153,  2,  2},  // Grégorien
    {5519,  7665,  1, 12, 30, 10631, 14, 15, 100, 2951, 51, 10},  // Islamique I
    {5519,  7665,  1, 12, 30, 10631, 15, 14, 100, 2951, 51, 10},  // Islamique II
    {5519,  7664,  1, 12, 30, 10631, 14, 15, 100, 2951, 51, 10},  // Islamique III
    {5519,  7664,  1, 12, 30, 10631, 15, 14, 100, 2951, 51, 10},  // Islamique IV
    {6504,   111,  1, 13,  4,  1461,  0,  3,   1,   30,  0,  0},  // Républicain
    {6560,  1412, 20, 20,  4,  1461,  0,  3,   1,   19,  0,  0},  // BahaÏ
    {3959,   329,  3, 12,  3,  1096,  0,  2,   5,  153,  2,  2},  // Romain I
    {3963,   221,  3, 12,  1,   365,  0,  0,   5,  153,  2,  2},  // Romain II
}};

// choix 1..20 -> its parameters; 22 (modern Muslim) reads as Islamique I,
// which is how a calculation in that calendar converts its date.
constexpr const CalendarParameters& ParametersOf(int choix) {
  return kCalendarParameters[static_cast<std::size_t>((choix == 22 ? 13 : choix) - 1)];
}

// A date of a parameter calendar. Day and month are not limited to the
// calendar's lengths: day 31 of a 30-day month is the 1st of the next one.
struct CalendarDate {
  std::int64_t day = 0;
  std::int64_t month = 0;
  std::int64_t year = 0;
  friend constexpr bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Julian-scheme year starting on 1 March -> days the Gregorian calendar is
// behind the Julian one, less the 38 that make the two agree in the scheme.
constexpr std::int64_t GregorianShiftOfYear(std::int64_t yp) {
  return FloorDiv(3 * FloorDiv(yp + 184, 100), 4) - 38;
}

// calendar choix (1..20, 22) date -> day number
constexpr DayNumber DayFromCalendar(int choix, CalendarDate date) {
  const CalendarParameters& c = ParametersOf(choix);
  const std::int64_t yp = date.year + c.y - FloorDiv(c.n + c.m - 1 - date.month, c.n);  // computational year
  const std::int64_t mp = FloorMod(date.month - c.m, c.n);                              // [0, n - 1]
  const std::int64_t dp = date.day - 1;
  std::int64_t jj = FloorDiv(std::int64_t{c.p} * yp + c.q, c.r) + FloorDiv(c.s * mp + c.t, c.u) + dp - c.j;
  if (choix == static_cast<int>(CalendarId::kGregorien)) jj -= GregorianShiftOfYear(yp);
  return {jj};
}

// day number -> calendar choix (1..20, 22) date
constexpr CalendarDate CalendarFromDay(int choix, DayNumber d) {
  const CalendarParameters& c = ParametersOf(choix);
  std::int64_t jp = c.j + d.value;
  if (choix == static_cast<int>(CalendarId::kGregorien))
    jp += FloorDiv(3 * FloorDiv(4 * d.value + 274276, 146097), 4) - 38;
  const std::int64_t e = std::int64_t{c.r} * jp + c.v;
  const std::int64_t yp = FloorDiv(e, c.p);                   // computational year
  const std::int64_t tp = FloorDiv(FloorMod(e, c.p), c.r);    // day of that year, [0, 365]
  const std::int64_t h = c.u * tp + c.w;
  const std::int64_t mp = FloorDiv(h, c.s);                   // [0, n - 1]
  const std::int64_t dp = FloorDiv(FloorMod(h, c.s), c.u);    // [0, 30]
  CalendarDate out;
  out.day = dp + 1;
  out.month = FloorMod(mp + c.m - 1, c.n) + 1;                // [1, n]
  out.year = FloorDiv(c.n + c.m - 1 - out.month, c.n) + yp - c.y;
  return out;
}

// Months in the year of calendar choix (1..20; 22 as Islamique I).
constexpr int MonthsInYear(int choix) { return ParametersOf(choix).n; }

// The name of month `month` of calendar `choix`, empty when it has none; in a
// 13-month calendar month 13 carries " (Mois Epagomène) " after its name.
std::string MonthNameOf(int choix, std::int64_t month);

// The text of one correspondence row: " :  1 Janvier 2000 (1/1/2000)", or
// " :  22/4/7492" when the month has no name.
std::string CorrespondenceRowText(std::int64_t day, std::string_view monthName, std::int64_t month,
                                  std::int64_t year);


}  // namespace orv
