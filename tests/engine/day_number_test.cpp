#include "core/day_number.h"
#include "core/list_day.h"

#include <gtest/gtest.h>

#include <chrono>
#include <type_traits>

namespace orv {
namespace {

struct KnownDay {
  const char* what;
  std::int64_t jdn;
  YearMonthDay gregorian;
  YearMonthDay julian;
  int weekday;  // 1 = Sunday
};

// Julian Day Numbers from the almanacs.
constexpr KnownDay kKnownDays[] = {
    {"epoch of the count", 0, {-4713, 11, 24}, {-4712, 1, 1}, 2},
    {"1 January 1 AD", 1721426, {1, 1, 1}, {1, 1, 3}, 2},
    {"last Julian day", 2299160, {1582, 10, 14}, {1582, 10, 4}, 5},
    {"first Gregorian day", 2299161, {1582, 10, 15}, {1582, 10, 5}, 6},
    {"date serial 0", 2415019, {1899, 12, 30}, {1899, 12, 18}, 7},
    {"1 January 2000", 2451545, {2000, 1, 1}, {1999, 12, 19}, 7},
    {"29 February 2024", 2460370, {2024, 2, 29}, {2024, 2, 16}, 5},
};

TEST(DayNumber, KnownDays) {
  for (const auto& k : kKnownDays) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(DayFromGregorian(k.gregorian.year, k.gregorian.month, k.gregorian.day).value, k.jdn);
    EXPECT_EQ(DayFromJulian(k.julian.year, k.julian.month, k.julian.day).value, k.jdn);
    EXPECT_EQ(GregorianFromDay({k.jdn}), k.gregorian);
    EXPECT_EQ(JulianFromDay({k.jdn}), k.julian);
    EXPECT_EQ(WeekdayOfDay({k.jdn}), k.weekday);
  }
  EXPECT_EQ(CivilFromDay({2299160}), (YearMonthDay{1582, 10, 4}));
  EXPECT_EQ(CivilFromDay({2299161}), (YearMonthDay{1582, 10, 15}));
  EXPECT_EQ(DayFromCivil(1582, 10, 4).value, 2299160);
  EXPECT_EQ(DayFromCivil(1582, 10, 15).value, 2299161);
}

// Every day of some thirty thousand years, through both calendars and back,
// each day one more than the last, and the Gregorian pair checked against
// <chrono>.
TEST(DayNumber, EveryDayRoundTrips) {
  namespace ch = std::chrono;
  const std::int64_t first = DayFromGregorian(-12000, 1, 1).value;
  const std::int64_t last = DayFromGregorian(20000, 12, 31).value;
  YearMonthDay prevG = GregorianFromDay({first - 1});
  int failures = 0;
  for (std::int64_t d = first; d <= last && failures < 10; ++d) {
    const YearMonthDay g = GregorianFromDay({d});
    const YearMonthDay j = JulianFromDay({d});
    if (DayFromGregorian(g.year, g.month, g.day).value != d ||
        DayFromJulian(j.year, j.month, j.day).value != d) {
      ADD_FAILURE() << "day " << d;
      ++failures;
    }
    const bool next = (g.day == prevG.day + 1 && g.month == prevG.month) ||
                      (g.day == 1 && (g.month == prevG.month % 12 + 1));
    if (!next) {
      ADD_FAILURE() << "day " << d << " does not follow the one before";
      ++failures;
    }
    prevG = g;
  }
  for (std::int64_t d = first; d <= last; d += 997) {
    const YearMonthDay g = GregorianFromDay({d});
    const ch::sys_days sys{ch::year{static_cast<int>(g.year)} / g.month / g.day};
    EXPECT_EQ(sys.time_since_epoch().count() + 2440588, d);
  }
}

// A day shown by its numbers and a real day are different types: neither
// converts to the other, and they cannot be compared or subtracted.
template <typename A, typename B>
concept Comparable = requires(A a, B b) { a < b; };
template <typename A, typename B>
concept Subtractable = requires(A a, B b) { a - b; };
static_assert(!std::is_convertible_v<ListDay, DayNumber>);
static_assert(!std::is_convertible_v<DayNumber, ListDay>);
static_assert(!std::is_constructible_v<ListDay, DayNumber>);
static_assert(!std::is_constructible_v<DayNumber, ListDay>);
static_assert(!Comparable<ListDay, DayNumber> && !Comparable<DayNumber, ListDay>);
static_assert(!Subtractable<ListDay, DayNumber> && !Subtractable<DayNumber, ListDay>);
static_assert(Subtractable<ListDay, ListDay> && Comparable<ListDay, ListDay>);

TEST(ListDay, NumbersAndTheRealDayTheyStandFor) {
  struct Row {
    YearMonthDay numbers;
    bool exists;           // a proleptic Gregorian date
    std::int64_t civilDay;  // the real day, numbers read Julian before the reform
  } rows[] = {
      {{2024, 3, 31}, true, 2460401},
      {{1582, 10, 15}, true, 2299161},  // the first Gregorian day
      {{1582, 10, 4}, true, 2299160},   // the last Julian one, ten days "off" as a list day
      {{1500, 2, 28}, true, 2268991},
      {{1500, 2, 29}, false, 0},        // a day only the Julian calendar has
      {{2023, 2, 29}, false, 0},
      {{2024, 2, 29}, true, 2460370},
      {{2000, 2, 29}, true, 2451604},
      {{1900, 2, 29}, false, 0},
      {{2023, 4, 31}, false, 0},
      {{2023, 13, 1}, false, 0},
      {{2023, 0, 1}, false, 0},
      {{2023, 1, 0}, false, 0},
  };
  for (const Row& r : rows) {
    const auto d = ListDayOfNumbers(r.numbers);
    ASSERT_EQ(d.has_value(), r.exists) << r.numbers.year << "-" << r.numbers.month << "-" << r.numbers.day;
    if (!d) continue;
    EXPECT_EQ(d->Numbers(), r.numbers);
    EXPECT_EQ(CivilDayOf(*d).value, r.civilDay) << r.numbers.year;
    EXPECT_EQ(CivilFromDay(CivilDayOf(*d)), r.numbers) << r.numbers.year;
  }
  // Every proleptic Gregorian date has its list day, and only those.
  for (std::int64_t j = -1000000; j <= 4000000; ++j) {
    const YearMonthDay n = GregorianFromDay(DayNumber{j});
    const auto d = ListDayOfNumbers(n);
    ASSERT_TRUE(d) << j;
    ASSERT_EQ(d->Numbers(), n) << j;
  }
  // Distances are counted on the numbers: 4 October 1582 to 15 October is
  // eleven list days, one real day.
  const ListDay last = *ListDayOfNumbers({1582, 10, 4});
  const ListDay first = *ListDayOfNumbers({1582, 10, 15});
  EXPECT_EQ(first - last, 11);
  EXPECT_EQ(CivilDayOf(first) - CivilDayOf(last), 1);
  EXPECT_EQ((last + 11), first);
}

}  // namespace
}  // namespace orv
