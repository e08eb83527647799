// The Hebrew calendar as seen from a civil year.
//
// Everything hangs on one day: the first day of Pessah (15 Nisan) of the
// civil year, given in closed form by Gauss's formula, whose day-of-week and
// fraction tests are the only postponement rules the program applies. The new
// year, the length and type of a Hebrew year, its month lengths and the feasts
// are whole-day offsets from the Pessah of consecutive civil years.
//
// Before 1583 the formula reckons in the Julian calendar; its day and month
// numbers then travel as the Gregorian day with the same numbers (the day the
// date text names), so offsets that cross a 29 February only the Julian
// calendar has land one day late. Every day these routines give is such a
// day of the years 100..9999, a ListDay.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/day_number.h"
#include "core/list_day.h"

namespace orv {

// civil year -> the Hebrew year whose Pessah falls in that spring.
inline constexpr int kHebrewYearOffset = 3760;
constexpr long long HebrewYearOfCivil(int civilYear) {
  return static_cast<long long>(civilYear) + kHebrewYearOffset;
}

// civil year -> the first day of Pessah in that year, "d/mm/y" ("23/04/2024",
// "7/04/1582"): day without a leading zero, two-digit month, the year as given.
// Julian calendar before 1583, Gregorian from 1583.
std::string PessahDate(int civilYear);

// civil year -> the day that the Pessah text names (DayOfDateText); empty
// when it names none (years beyond 9999 or below 1). Years 1..99 are read
// through the two-digit window, as every date text of the program is.
std::optional<ListDay> PessahNamedDay(int civilYear);

// civil year -> a 10 Tevet that falls in it (the January one when it holds
// two); empty when the search finds none (the marker "N").
std::optional<ListDay> TevetFastDate(int civilYear);

// civil year -> a 25 Kislev (first day of Hannouka) that falls in it; empty
// when the search finds none.
std::optional<ListDay> HannoukaDate(int civilYear);

// --- The Hebrew year ------------------------------------------------------

// 15 Nisan -> 1 Tishri of the next Hebrew year (16 days of Nisan left, then
// Iyar .. Elul: 29 + 30 + 29 + 30 + 29).
inline constexpr int kRoshHashanaAfterPessah = 163;
// 10 Tevet -> 15 Nisan: 19 days of Tevet left, Shevat 30, Adar 29 (30 as the
// first Adar of an embolismic year, then Veadar 29), 15 of Nisan.
inline constexpr int kTevetBeforePessahCommon = 93;
inline constexpr int kTevetBeforePessahEmbolismic = 123;

enum class HebrewYearType {
  kCommonDeficient,       // 353 days
  kCommonRegular,         // 354
  kCommonComplete,        // 355
  kEmbolismicDeficient,   // 383
  kEmbolismicRegular,     // 384
  kEmbolismicComplete,    // 385
};

inline constexpr std::array<int, 6> kHebrewYearLengths = {353, 354, 355, 383, 384, 385};

// a length in days -> its year type; empty for any other length (the 365 of
// 1583, where a Gregorian Pessah meets a Julian one).
std::optional<HebrewYearType> HebrewYearTypeOfLength(int days);

// The length of the Hebrew year ending in the spring of a civil year: the
// days between two consecutive Pessah days (0 for no such pair).
int HebrewYearLength(ListDay previousPessah, ListDay pessah);
// the same from the civil year; empty when either Pessah is no date.
std::optional<int> HebrewYearLengthOfCivil(int civilYear);

// Hebrew year number -> embolismic (13 months) when it is 0, 3, 6, 8, 11, 14
// or 17 modulo 19 (remainder with the sign of the number).
bool IsEmbolismicHebrewYear(long long hebrewYear);

// The months in the order of the year, with their days in each year type
// (HebrewYearType order). Veadar has 0 days in a common year.
struct HebrewMonth {
  std::string_view name;
  std::array<int, 6> days;  // 353, 354, 355, 383, 384, 385
};

inline constexpr std::array<HebrewMonth, 13> kHebrewMonths = {{
    //             353  354  355  383  384  385
    {"Tishri",    {30,  30,  30,  30,  30,  30}},
    {"Heshvan",   {29,  29,  30,  29,  29,  30}},
    {"Kislev",    {29,  30,  30,  29,  30,  30}},
    {"Tevet",     {29,  29,  29,  29,  29,  29}},
    {"Shevat",    {30,  30,  30,  30,  30,  30}},
    {"Adar",      {29,  29,  29,  30,  30,  30}},
    {"Veadar",    { 0,   0,   0,  29,  29,  29}},
    {"Nisan",     {30,  30,  30,  30,  30,  30}},
    {"Iyar",      {29,  29,  29,  29,  29,  29}},
    {"Sivan",     {30,  30,  30,  30,  30,  30}},
    {"Tammuz",    {29,  29,  29,  29,  29,  29}},
    {"Av",        {30,  30,  30,  30,  30,  30}},
    {"Elul",      {29,  29,  29,  29,  29,  29}},
}};

// month 1 ("Tishri") .. 13 ("Elul") -> its name; empty outside 1..13.
std::optional<std::string_view> HebrewMonthName(int month);

// month 1..13 and year length -> days in that month; empty when the month is
// outside 1..13 or the length is none of the six.
std::optional<int> HebrewMonthLength(int month, int yearLength);

// --- Feasts ---------------------------------------------------------------

enum class JewishFeast {
  kFastOfEsther,     // 13 Adar
  kPourim,           // 14 Adar
  kShushanPourim,    // 15 Adar
  kPessah,           // 15 Nisan
  kYomHaatzmaout,    // 5 Iyar
  kLagBaOmer,        // 18 Iyar
  kShavouot,         // 6 Sivan
  kFastOfTamouz,     // 17 Tammuz
  kTishaBeAv,        // 9 Av
  kRoshHashana,      // 1 Tishri of the next year
  kFastOfGdalia,     // 3 Tishri
  kYomKippour,       // 10 Tishri
  kSoukot,           // 15 Tishri
  kHoshaanaRaba,     // 21 Tishri
  kSheminiAtseret,   // 22 Tishri
  kTevetFast,        // 10 Tevet, from TevetFastDate
  kHannouka,         // 25 Kislev, from HannoukaDate
};

// A fast that may not fall on the Sabbath, or a day moved off the end of the
// week: when the day at `offset` has weekday `weekday` (1 = Sunday .. 7 =
// Saturday), the feast is kept at `movedOffset` instead. weekday 0 = unused.
struct WeekdayMove {
  int weekday = 0;
  int movedOffset = 0;
};

// One row of the feast table: days from the first day of Pessah.
struct JewishFeastRow {
  JewishFeast feast;
  std::string_view hebrewDay;
  int offset;
  std::array<WeekdayMove, 2> moves;
};

// All these fall in the civil year of their Pessah, in this order. The moves
// of Yom Haatzmaout apply only under the rule of 1953 on (see below).
inline constexpr std::array<JewishFeastRow, 15> kJewishFeastTable = {{
    {JewishFeast::kFastOfEsther, "13 Adar", -31, {{{7, -33}, {}}}},
    {JewishFeast::kPourim, "14 Adar", -30, {}},
    {JewishFeast::kShushanPourim, "15 Adar", -29, {}},
    {JewishFeast::kPessah, "15 Nisan", 0, {}},
    {JewishFeast::kYomHaatzmaout, "5 Iyar", 20, {{{6, 19}, {7, 18}}}},
    {JewishFeast::kLagBaOmer, "18 Iyar", 33, {}},
    {JewishFeast::kShavouot, "6 Sivan", 50, {}},
    {JewishFeast::kFastOfTamouz, "17 Tammuz", 91, {{{7, 92}, {}}}},
    {JewishFeast::kTishaBeAv, "9 Av", 112, {{{7, 113}, {}}}},
    {JewishFeast::kRoshHashana, "1 Tishri", kRoshHashanaAfterPessah, {}},
    {JewishFeast::kFastOfGdalia, "3 Tishri", 165, {{{7, 166}, {}}}},
    {JewishFeast::kYomKippour, "10 Tishri", 172, {}},
    {JewishFeast::kSoukot, "15 Tishri", 177, {}},
    {JewishFeast::kHoshaanaRaba, "21 Tishri", 183, {}},
    {JewishFeast::kSheminiAtseret, "22 Tishri", 184, {}},
}};

// How Yom Haatzmaout is kept in a given year (the caller's year decides).
enum class YomHaatzmaoutRule {
  kNone,   // before 1948
  kFixed,  // 1948 .. 1952: always 5 Iyar (Pessah + 20)
  kMoved,  // from 1953: back to Thursday when 5 Iyar is a Friday or Saturday
};
YomHaatzmaoutRule YomHaatzmaoutRuleOf(int year);

struct JewishFeastDay {
  JewishFeast feast;
  ListDay date;  // by its shown numbers, as PessahNamedDay's days
  friend bool operator==(const JewishFeastDay&, const JewishFeastDay&) = default;
};

// The feasts of the table from a Pessah day, in table order, Yom
// Haatzmaout as ruleYear decides. A weekday test on a day outside the years
// 100..9999 cannot be answered and keeps the feast at its (first) moved day.
std::vector<JewishFeastDay> JewishFeastsFromPessah(ListDay pessah, int ruleYear);

// The feasts of a civil year: the table from its Pessah (nothing when the
// Pessah is no date), then the fast of 10 Tevet and Hannouka when the civil
// year holds them. ruleYear decides Yom Haatzmaout (the civil year itself in
// the year's feast list, the displayed year in the Hebrew year window).
std::vector<JewishFeastDay> JewishFeastsOfYear(int civilYear, int ruleYear);
inline std::vector<JewishFeastDay> JewishFeastsOfYear(int civilYear) {
  return JewishFeastsOfYear(civilYear, civilYear);
}

}  // namespace orv
