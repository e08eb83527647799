#include "hebrew/hebrew_calendar.h"

#include <cmath>
#include <limits>

#include "core/civil_date.h"
#include "core/numeric.h"

namespace orv {
namespace {

constexpr int kInt16Min = -32768;
constexpr int kInt16Max = 32767;

bool FitsInt16(long long v) { return v >= kInt16Min && v <= kInt16Max; }

// Days of March .. December: the day count of Pessah runs from 1 March.
constexpr std::array<int, 10> kDaysFromMarch = {31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The days the routines can name: those of the years 100..9999.
bool IsDatedDay(DayNumber d) {
  const std::int64_t year = GregorianFromDay(d).year;
  return year >= kFirstCivilYear && year <= kLastCivilYear;
}

// The weekday of a day, 1 = Sunday .. 7 = Saturday; empty when the day is
// none the routines can name (the weekday cannot be asked of it).
std::optional<int> WeekdayIfDate(DayNumber d) {
  if (!IsDatedDay(d)) return std::nullopt;
  return WeekdayOfDay(d);
}

// The routines count their days on the shown numbers: a day of theirs is the
// proleptic Gregorian day with the numbers of its date text, and leaves them
// as the ListDay of those numbers.
ListDay Listed(DayNumber namedDay) { return *ListDayOfNumbers(GregorianFromDay(namedDay)); }
DayNumber NamedDayOf(ListDay d) {
  const YearMonthDay n = d.Numbers();
  return DayFromGregorian(n.year, n.month, n.day);
}

// civil year -> the day the Pessah text names, on the routines' count.
std::optional<DayNumber> PessahNamedNumbers(int civilYear);

// The search's day before anything is found: 30 December 1899, where the
// search has always started.
constexpr DayNumber kSearchStart{kSerialEpochDay};

// Hebrew year length -> days from the day sought to the Pessah that closes
// the year, or empty when the length is none of the six.
using DaysBeforePessah = std::optional<int> (*)(std::int64_t yearLength);

std::optional<int> TevetBeforePessah(std::int64_t length) {
  if (length == 353 || length == 354 || length == 355) return kTevetBeforePessahCommon;
  if (length == 383 || length == 384 || length == 385) return kTevetBeforePessahEmbolismic;
  return std::nullopt;
}

// 25 Kislev lies 14 days before 10 Tevet when Kislev has 29 days (deficient
// years), 15 otherwise.
std::optional<int> HannoukaBeforePessah(std::int64_t length) {
  if (length == 353) return kTevetBeforePessahCommon + 14;
  if (length == 354 || length == 355) return kTevetBeforePessahCommon + 15;
  if (length == 383) return kTevetBeforePessahEmbolismic + 14;
  if (length == 384 || length == 385) return kTevetBeforePessahEmbolismic + 15;
  return std::nullopt;
}

// Finds the day that falls `daysBefore(length)` before the Pessah of civil
// year v, moving v until that day lies in civil year q. 10 Tevet and 25
// Kislev straddle the turn of the civil year, so the day before the Pessah of
// q may lie in December of q - 1 (then the next one is tried) and the next
// one in January of q + 1 (then the search swings between the two and gives
// up after five passes).
//
// Every step that cannot be done is skipped and leaves its value as it was:
// a Pessah text that names no date keeps the previous day, a year length
// that is none of the six keeps the previous candidate, a candidate that is
// no date keeps the previous civil year, and v never leaves the 16-bit range.
std::optional<DayNumber> SearchBeforePessah(int q, DaysBeforePessah daysBefore) {
  if (!FitsInt16(q)) return std::nullopt;
  int v = q;                                     // civil year whose Pessah closes the Hebrew year tried
  DayNumber p0 = kSearchStart, p1 = kSearchStart;  // the Pessah days of v - 1 and v
  DayNumber t = kSearchStart;                    // the candidate day
  std::int64_t y = 0;                            // civil year of t
  for (int pass = 1; pass <= 5; ++pass) {
    if (FitsInt16(static_cast<long long>(v) - 1))
      if (const auto s = PessahNamedNumbers(v - 1)) p0 = *s;
    if (const auto s = PessahNamedNumbers(v)) p1 = *s;
    if (const auto before = daysBefore(p1 - p0)) t = p1 - *before;
    if (IsDatedDay(t)) y = GregorianFromDay(t).year;
    if (q > y) {
      if (FitsInt16(static_cast<long long>(v) + 1)) ++v;
    } else if (q < y) {
      if (FitsInt16(static_cast<long long>(v) - 1)) --v;
    } else {
      return t;
    }
  }
  return std::nullopt;
}

}  // namespace

namespace {

struct PessahDay {
  long long day;  // 1..31 up to 9999
  int month;
};

// civil year -> the day and month of its first day of Pessah.
PessahDay PessahDayOf(int civilYear) {
  const double y = civilYear;
  // s: days the Gregorian calendar has dropped from the Julian one by century
  // c, 0 while the year is reckoned in the Julian calendar.
  const double c = Int(y / 100);
  double s = Int((3 * c - 5) / 4);
  if (civilYear < 1583) s = 0;
  const double a = Mod(12 * y + 12, 19);  // place in the 19-year cycle, [0, 18] for y >= -1
  const double b = Mod(y, 4);             // place in the leap cycle, [0, 3] for y >= 0
  // q: the mean new moon of Nisan counted in days from 1 March (less 22 days),
  // its fraction r the time of day; the terms are added in this order.
  const double q = -1.904412361576 + 1.554241796621 * a + 0.25 * b - 0.003177794022 * y + s;
  const double m = Int(q);
  const double r = q - m;
  const double j = Mod(m + 3 * y + 5 * b + 2 - s, 7);  // weekday class of that day
  // The postponements: never on the days j = 2, 4, 6, and two moon-time tests.
  double k = 22;
  if (j == 2 || j == 4 || j == 6) {
    k = 23;
  } else if (j == 1 && a > 6 && r >= 0.63287037) {
    k = 24;
  } else if (j == 0 && a > 11 && r >= 0.897723765) {
    k = 23;
  }
  // Day of Pessah counted from 1 March ("32" = 1 April). Up to 9999 it stays
  // within 15 .. 92, which reaches May from the 35th century on; the walk
  // through the later months serves only years beyond the date range.
  // |m| stays far below 2^31 for any int year.
  long long day = static_cast<long long>(m + k);
  int month = 3;
  for (std::size_t i = 0; i + 1 < kDaysFromMarch.size() && day > kDaysFromMarch[i]; ++i) {
    day -= kDaysFromMarch[i];
    ++month;
  }
  return {day, month};
}

}  // namespace

std::string PessahDate(int civilYear) {
  const PessahDay p = PessahDayOf(civilYear);
  return std::to_string(p.day) + (p.month < 10 ? "/0" : "/") + std::to_string(p.month) + "/" +
         std::to_string(civilYear);
}

namespace {

std::optional<DayNumber> PessahNamedNumbers(int civilYear) {
  // The day its text names, two-digit window included.
  const PessahDay p = PessahDayOf(civilYear);
  if (p.day < 1 || p.day > 31) return std::nullopt;
  return DayOfDateText(static_cast<int>(p.day), p.month, civilYear);
}

std::optional<ListDay> ListedIfAny(std::optional<DayNumber> namedDay) {
  if (!namedDay) return std::nullopt;
  return Listed(*namedDay);
}

}  // namespace

std::optional<ListDay> PessahNamedDay(int civilYear) { return ListedIfAny(PessahNamedNumbers(civilYear)); }

std::optional<ListDay> TevetFastDate(int civilYear) {
  return ListedIfAny(SearchBeforePessah(civilYear, TevetBeforePessah));
}

std::optional<ListDay> HannoukaDate(int civilYear) {
  return ListedIfAny(SearchBeforePessah(civilYear, HannoukaBeforePessah));
}

std::optional<HebrewYearType> HebrewYearTypeOfLength(int days) {
  for (std::size_t i = 0; i < kHebrewYearLengths.size(); ++i)
    if (kHebrewYearLengths[i] == days) return static_cast<HebrewYearType>(i);
  return std::nullopt;
}

int HebrewYearLength(ListDay previousPessah, ListDay pessah) {
  const std::int64_t days = pessah - previousPessah;
  // Two days of the years 100..9999 lie within 3.7 million days of each
  // other; anything else is not a pair of such days and has no length.
  if (days <= -10000000 || days >= 10000000) return 0;
  return static_cast<int>(days);
}

std::optional<int> HebrewYearLengthOfCivil(int civilYear) {
  if (civilYear == std::numeric_limits<int>::min()) return std::nullopt;
  const auto previous = PessahNamedDay(civilYear - 1);
  const auto current = PessahNamedDay(civilYear);
  if (!previous || !current) return std::nullopt;
  return HebrewYearLength(*previous, *current);
}

bool IsEmbolismicHebrewYear(long long hebrewYear) {
  switch (hebrewYear % 19) {  // sign of the number, as the program's mod
    case 0: case 3: case 6: case 8: case 11: case 14: case 17:
      return true;
    default:
      return false;
  }
}

std::optional<std::string_view> HebrewMonthName(int month) {
  if (month < 1 || month > 13) return std::nullopt;
  return kHebrewMonths[static_cast<std::size_t>(month - 1)].name;
}

std::optional<int> HebrewMonthLength(int month, int yearLength) {
  const auto type = HebrewYearTypeOfLength(yearLength);
  if (month < 1 || month > 13 || !type) return std::nullopt;
  return kHebrewMonths[static_cast<std::size_t>(month - 1)].days[static_cast<std::size_t>(*type)];
}

YomHaatzmaoutRule YomHaatzmaoutRuleOf(int year) {
  if (year < 1948) return YomHaatzmaoutRule::kNone;
  if (year < 1953) return YomHaatzmaoutRule::kFixed;
  return YomHaatzmaoutRule::kMoved;
}

std::vector<JewishFeastDay> JewishFeastsFromPessah(ListDay listedPessah, int ruleYear) {
  const DayNumber pessah = NamedDayOf(listedPessah);
  const YomHaatzmaoutRule rule = YomHaatzmaoutRuleOf(ruleYear);
  std::vector<JewishFeastDay> days;
  days.reserve(kJewishFeastTable.size());
  for (const JewishFeastRow& row : kJewishFeastTable) {
    bool moves = row.moves[0].weekday != 0;
    if (row.feast == JewishFeast::kYomHaatzmaout) {
      if (rule == YomHaatzmaoutRule::kNone) continue;
      moves = moves && rule == YomHaatzmaoutRule::kMoved;
    }
    DayNumber date = pessah + row.offset;
    if (moves) {
      const auto weekday = WeekdayIfDate(date);
      if (!weekday) {
        date = pessah + row.moves[0].movedOffset;
      } else {
        for (const WeekdayMove& move : row.moves)
          if (move.weekday != 0 && move.weekday == *weekday) {
            date = pessah + move.movedOffset;
            break;
          }
      }
    }
    days.push_back({row.feast, Listed(date)});
  }
  return days;
}

std::vector<JewishFeastDay> JewishFeastsOfYear(int civilYear, int ruleYear) {
  std::vector<JewishFeastDay> days;
  if (const auto pessah = PessahNamedDay(civilYear)) days = JewishFeastsFromPessah(*pessah, ruleYear);
  if (const auto tevet = TevetFastDate(civilYear)) days.push_back({JewishFeast::kTevetFast, *tevet});
  if (const auto hannouka = HannoukaDate(civilYear))
    days.push_back({JewishFeast::kHannouka, *hannouka});
  return days;
}

}  // namespace orv
