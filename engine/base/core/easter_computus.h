// Easter Sunday of a year as the main window shows it: Gregorian from 1583,
// Julian from 325 to 1582, unknowable before 325.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/day_number.h"

namespace orv {

// The integer computus. Easter Sunday as a day of March: 22 (22 March) ..
// 56 (25 April), a day above 31 falling in April. Plain integers, no date
// type, so that whole cycles of millions of years can be counted; year >= 0.
//
// The Gregorian rule is the anonymous algorithm (Meeus, Jones, Butcher) split
// at the century: what depends on the century alone (the solar and lunar
// corrections) is worked out once for a century, and a year of it then costs
// a few small operations.
class GregorianCentury {
 public:
  explicit constexpr GregorianCentury(std::int64_t century)
      : e_(static_cast<int>(century % 4)), lunar_(Lunar(century)), firstA_(FirstA(century)) {
    for (int a = 0; a < 19; ++a)         // a: year mod 19
      h_[a] = (19 * a + lunar_) % 30;    // [0, 29] days from 21 March to the full moon
  }
  // a = year mod 19, c = year mod 100 -> day of March of Easter, [22, 56]
  constexpr int MarchDay(int a, int c) const { return Sunday(e_, h_[a], a, c); }
  // year >= 0 -> day of March of its Easter, without the century's table
  static constexpr int MarchDayOfYear(std::int64_t year) {
    const std::int64_t b = year / 100;
    const int a = static_cast<int>(year % 19);
    return Sunday(static_cast<int>(b % 4), (19 * a + Lunar(b)) % 30, a, static_cast<int>(year % 100));
  }
  // Two centuries of the same kind have the same hundred Easters, year for
  // year: the kind is made of the weekday correction, the moon's shift and
  // the golden number of the first year. [0, kKinds)
  static constexpr int kKinds = 4 * 30 * 19;
  static constexpr int KindOf(std::int64_t century) {
    return (static_cast<int>(century % 4) * 30 + Lunar(century)) * 19 + FirstA(century);
  }
  constexpr int FirstA() const { return firstA_; }

 private:
  // e = century mod 4, h = days from 21 March to the full moon, a = year
  // mod 19, c = year mod 100 -> day of March of the Sunday after, [22, 56]
  static constexpr int Sunday(int e, int h, int a, int c) {
    const int l = (32 + 2 * e + 2 * (c / 4) - h - c % 4 + 35) % 7;  // [0, 6] days on to the Sunday
    const int m = (a + 11 * h + 22 * l) / 451;                        // [0, 1] the two late moons
    return h + l - 7 * m + 22;
  }
  // century >= 0 -> the shift of its full moons, [0, 29]: the solar
  // correction (leap years dropped) against the lunar one (8 days in 2500 years)
  static constexpr int Lunar(std::int64_t b) {
    const std::int64_t f = (b + 8) / 25, g = (b - f + 1) / 3;
    return static_cast<int>((b - b / 4 - g + 15) % 30);
  }
  // century -> year mod 19 of its first year, [0, 18]
  static constexpr int FirstA(std::int64_t b) { return static_cast<int>((b % 19) * 100 % 19); }

  int e_, lunar_, firstA_;
  int h_[19] = {};
};

// year >= 0 -> day of March of the Gregorian Easter, [22, 56]
constexpr int GregorianEasterMarchDay(std::int64_t year) { return GregorianCentury::MarchDayOfYear(year); }

// year >= 0 -> day of March of the Julian Easter, [22, 56] (Meeus's rule)
constexpr int JulianEasterMarchDay(std::int64_t year) {
  const int a = static_cast<int>(year % 4), b = static_cast<int>(year % 7), c = static_cast<int>(year % 19);
  const int d = (19 * c + 15) % 30;                 // [0, 29] days from 21 March to the full moon
  const int e = (2 * a + 4 * b - d + 34) % 7;       // [0, 6] days on to the Sunday
  return d + e + 22;
}

struct EasterOfYear {
  std::string calendarLabel;  // "Calendrier Grégorien" / "Calendrier Julien"
  std::string text;           // "Pâques: Dimanche 31 mars 2024"
  std::optional<DayNumber> paques;  // Easter Sunday, by the Julian rule up to 1582; none before 325
  int month = 0;              // 3 or 4 (0 before 325)
  int day = 0;
};

// year 0..4000 (and beyond), monthIndex 0..11 of the month shown, which names
// the calendar of 1582 -> the Easter of that year.
EasterOfYear ComputeEaster(int year, int monthIndex);

// The calendar of the month shown: Julian up to October 1582 and before 325.
std::string CalendarLabel(int year, int monthIndex);

}  // namespace orv
