// The calendar of 'Pataphysics.
//
// Thirteen months of 28 days, each starting on a Sunday, so every 13th is a
// Friday; each month also has a 29th day outside the week. The 29ths are
// imaginary days except 29 Gidouille (13 July), always a civil day, and
// 29 Gueules, which takes 23 February in a leap year: the days from 24 to
// 29 February are then 1 to 6 Pédale and no two civil days share a date. The
// era starts on 8 September 1873 (Gregorian), 1 Absolu of year 1, and every
// year starts on 8 September.
//
// The calendar is shown, never typed: there is no conversion back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/day_number.h"

namespace orv {

inline constexpr std::array<std::string_view, 13> kPataMonthNames = {
    "Absolu",  "Haha",     "As",      "Sable",     "Décervelage", "Gueules", "Pédale",
    "Clinamen", "Palotin", "Merdre",  "Gidouille", "Tatane",      "Phalle"};
inline constexpr int kGueules = 6;
inline constexpr int kGidouille = 11;

// The ranks of the feasts, from the highest.
enum class FeastRank { kSPp, kSPs, kSS, kST, kSQ, kV };

// "SPp", "SPs", "SS", "ST", "SQ", "V".
std::string_view FeastRankCode(FeastRank rank);
// code -> rank; codes are compared exactly ("sq" is no code).
std::optional<FeastRank> FeastRankOfCode(std::string_view code);
// code -> "Fête Suprême Première première" .. "  Vacuation" with the leading
// blanks the rank texts have always had; empty for any other code.
std::string_view FeastRankText(std::string_view code);
// The same without its leading blanks, as the legends and the printout show it.
std::string_view FeastRankName(FeastRank rank);

// One day of the pataphysical year.
struct PataDate {
  int day = 0;    // [1, 29]
  int month = 0;  // [1, 13]
  std::int64_t year = 0;
  friend constexpr bool operator==(const PataDate&, const PataDate&) = default;
};

// Gregorian year, month (1..12), day (1..31) -> its pataphysical date.
PataDate PataDateOf(std::int64_t year, int month, int day);
inline PataDate PataDateOf(DayNumber d) {
  const YearMonthDay g = GregorianFromDay(d);
  return PataDateOf(g.year, g.month, g.day);
}

// "1 Absolu 153": day, month name and year.
std::string PataDateText(const PataDate& date);
// Gregorian day, month, year -> the text of its pataphysical date.
inline std::string PataphysicalDate(int day, int month, std::int64_t year) {
  return PataDateText(PataDateOf(year, month, day));
}

// A named day of the year.
struct PataphysicalDay {
  FeastRank rank;
  std::string_view weekdayCode;  // "Di" .. "Sa"; "Hu" or " " on a 29th
  int day;
  std::string_view name;
};

// month 1..13, day 1..29 -> the day; empty outside.
std::optional<PataphysicalDay> PataphysicalDayOf(int month, int day);

// month name (any case, accented capitals included) -> 1..13.
std::optional<int> PataMonthNumber(std::string_view name);

// The day entry "SPp\Di\1\Nativité d' Alfred Jarry": rank code, weekday code,
// day and name separated by "\"; empty for an unknown month or a day outside
// 1..29.
std::string PataphysicalDayEntry(std::string_view monthName, int day);

// A text colour and weight of a rank.
struct RankStyle {
  std::uint8_t r = 0, g = 0, b = 0;
  bool bold = false;
  friend constexpr bool operator==(const RankStyle&, const RankStyle&) = default;
};

// Red for the supreme first feasts, green for the second and third, dark blue
// (0, 0, 192) for the fourth and the vacuations; bold for SPp, SS and SQ.
// This is the year window's and the legends' style.
RankStyle RankStyleOf(FeastRank rank);
// The correspondence row's style: the same with a pure blue (0, 0, 255).
RankStyle CorrespondenceRankStyleOf(FeastRank rank);

}  // namespace orv
