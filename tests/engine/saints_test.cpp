/*
 * Checks the day and month lookup of saints' names against known dates, then over its whole grid
 * of days 0 to 31 and months 0 to 12. Three outcomes are kept apart: a name on a real day, an
 * empty text in a cell that is no day, and no value at all outside the grid. A last pass inverts
 * the lookup, from name to dates, to pin down which names repeat.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "saints/saints.h"

namespace orv {
namespace {

bool IsLeapDay(int day, int month) {
  static const int len[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is tested first, so the index stays within 0 to 11. 29/2 passes in any case, as no
  // year is given; 30/2 fails since 30 > 29.
  return month >= 1 && month <= 12 && day >= 1 && day <= len[month - 1];
}

// Characters, not bytes: accented letters take two bytes in UTF-8.
std::size_t CharCount(std::string_view s) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "Noël" is 5 bytes but
  // counts 4.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(SaintOfDay, KnownDays) {
  struct Row { int day, month; std::string_view name; } rows[] = {
      {1, 1, "Jour de l'an"},        {31, 1, "Ste Marcelle"},       {25, 1, "Conv de St Paul"},
      {1, 2, "Ste Ella"},            {14, 2, "St Valentin"},        {29, 2, "St Auguste"},
      {24, 3, "Ste Catherine de Suède"}, {31, 3, "St Benjamin"},    {29, 4, "Ste Cath. de Sienne"},
      {30, 4, "St Robert"},          {1, 5, "Fête du Travail"},     {8, 5, "Victoire 1945"},
      {31, 5, "Visitation"},         {21, 6, "Eté"},                {30, 6, "St Martial"},
      {14, 7, "Fête Nationale"},     {31, 7, "St Ignace de Loyola"}, {15, 8, "Assomption"},
      {31, 8, "St Aristide"},        {26, 9, "St Côme, Dam."},      {30, 9, "St Jérôme"},
      {1, 10, "Ste Thérèse de l'E-J"}, {31, 10, "St Quentin"},      {1, 11, "Toussaint"},
      {21, 11, "Prés. de Marie"},    {30, 11, "St André"},          {8, 12, "Imm. Conception"},
      {25, 12, "Noël"},              {31, 12, "St Sylvestre"}};
  for (const auto& r : rows)
    EXPECT_EQ(SaintOfDay(r.day, r.month), r.name) << r.day << "/" << r.month;
}

TEST(SaintOfDay, EveryCellOfTheTable) {
  // 13 x 32 cells: a name on each of the 366 days of a leap year, the empty
  // text everywhere else, and no name longer than a tile holds.
  int named = 0;
  for (int month = 0; month <= 12; ++month)
    for (int day = 0; day <= 31; ++day) {
      const auto name = SaintOfDay(day, month);
      // Stops the test here, since the lines below dereference the result.
      ASSERT_TRUE(name) << day << "/" << month;
      EXPECT_EQ(!name->empty(), IsLeapDay(day, month)) << day << "/" << month;
      EXPECT_LE(CharCount(*name), 22u) << *name;
      named += !name->empty();
    }
  EXPECT_EQ(named, 366);
}

TEST(SaintOfDay, CellsThatAreNoDayAreEmpty) {
  const std::pair<int, int> cells[] = {{31, 4}, {30, 2}, {31, 2}, {31, 6}, {31, 9},
                                       {31, 11}, {0, 1}, {0, 12}, {5, 0}, {0, 0}};
  // An optional without a value differs from an empty view, so this also requires a value to be
  // present.
  for (const auto& [day, month] : cells)
    EXPECT_EQ(SaintOfDay(day, month), std::string_view{}) << day << "/" << month;
}

TEST(SaintOfDay, OutsideTheTableGivesNothing) {
  // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  const std::pair<int, int> cells[] = {{32, 1}, {1, 13}, {-1, 1}, {1, -1},
                                       {32, 13}, {1000000, 5}, {5, -2147483647 - 1}};
  for (const auto& [day, month] : cells)
    EXPECT_FALSE(SaintOfDay(day, month)) << day << "/" << month;
}

TEST(SaintOfDay, OnlyCharlesAndAugustinStandOnTwoDays) {
  std::map<std::string_view, std::string> days;  // name -> "d/m d/m ..."
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day)
      if (const auto name = SaintOfDay(day, month); name && !name->empty())
        days[*name] += std::to_string(day) + "/" + std::to_string(month) + " ";
  // 366 named days less the second day of two names leaves 364.
  EXPECT_EQ(days.size(), 364u);
  EXPECT_EQ(days["St Charles"], "2/3 4/11 ");
  EXPECT_EQ(days["St Augustin"], "27/5 28/8 ");
}

}  // namespace
}  // namespace orv
