/*
 * Builds one Islamic year as a 360-slot grid of dates and feasts, and turns typed text into a year
 * number. ComputeMuslimYear does the building; opening and stepping both go through it and get a
 * fresh view. The previous view is handed along because the text of today's date and, for negative
 * years, the type, civil years and slot visibility carry over from it. An empty today text
 * therefore means that no year visited so far held today, which is what the opening search tests.
 */
#include "islamic/muslim_year_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/day_format.h"
#include "core/numeric.h"
#include "core/text.h"
#include "islamic/islamic_calendar.h"

namespace orv {
namespace {

struct MuslimFeastRow {
  int day, month;
  std::string_view name;
};

// In the order they are written; the first one kept on a day stays.
constexpr std::array<MuslimFeastRow, 12> kWindowFeasts = {{
    {1, 1, "Jour de l'Hégire "},
    {10, 1, "'Achoura "},
    {1, 4, "Fuite du prophète "},
    {12, 3, "Naissance du prophète "},
    {27, 7, "Résurection "},
    {1, 9, "Jeûne du Ramadan "},
    {17, 9, "bataille de Badr "},
    {20, 9, "Conquète de la Mecque "},
    {27, 9, "Révélations du Coran / Nuit du destin "},
    {30, 9, "Fin du Ramadan "},
    {1, 10, "Aïd el Fitr "},
    {10, 12, "Aïd el Kebir / Fête du sacrifice "},
}};

DayNumber IslamicDay(int day, int month, int year) {
  return IslamicToJulianDay(day, month, year);
}

// Day 30 of the even months never exists; 30 "Dou-I Hidjja" only in a leap year.
void ShowYearSlots(MuslimYearView& v, bool leap) {
  for (int k = 1; k <= kMuslimSlotCount; ++k) {
    YearSlot& s = v.daySlots[static_cast<std::size_t>(k)];
    // Slots 60, 120 .. 300 are hidden in every year and 360 is left to the leap test, so a common
    // year shows 354 slots and a leap year 355.
    s.visible = !(k % 60 == 0 && k < kMuslimSlotCount) && (k != kMuslimSlotCount || leap);
  }
}

}  // namespace

std::string_view MuslimMonthOfSlot(int k) {
  return IslamicMonthName(SlotColumn(k)).value_or(std::string_view{});
}

MuslimYearView ComputeMuslimYear(int year, DayNumber today, const MuslimYearView* shown) {
  MuslimYearView v;
  v.year = std::clamp(year, kFirstMuslimWindowYear, kLastMuslimWindowYear);
  // Copied before the branch on negative years so that both paths keep it; further down it is
  // replaced only when today has a slot in this year.
  if (shown) v.today = shown->today;
  if (v.year < 0) {
    // No dates before the year 0: the grid keeps its slots, empty.
    if (shown) {
      v.type = shown->type;
      v.civilYears = shown->civilYears;
      // Only the visibility is copied, so the day numbers and feasts of the earlier year do not
      // linger.
      for (int k = 1; k <= kMuslimSlotCount; ++k)
        v.daySlots[static_cast<std::size_t>(k)].visible = shown->daySlots[static_cast<std::size_t>(k)].visible;
    } else {
      ShowYearSlots(v, false);
    }
    return v;
  }
  const bool leap = IsIslamicLeapYear(v.year);
  v.type = leap ? "Abondante" : "Commune";
  const DayNumber first = IslamicDay(1, 1, v.year);
  v.civilYears = FormatDay(first, "yyyy") + " - " + FormatDay(IslamicDay(29, 12, v.year), "yyyy");
  ShowYearSlots(v, leap);

  // Needs the visibility set just before: the days run on over the visible slots, so slot 61 takes
  // the day after slot 59.
  YearSlotDays days(v.daySlots, first, today);
  if (const int k = days.todaySlot()) v.today = SlotDayCaption(k) + " " + std::string(MuslimMonthOfSlot(k));
  for (const MuslimFeastRow& f : kWindowFeasts) days.WriteFeast(IslamicDay(f.day, f.month, v.year), std::string(f.name));
  return v;
}

// The sum is made in long long and clamped before the cast, so a large step cannot overflow int;
// at 9665 a step of 1 stays on 9665.
MuslimYearView StepMuslimYear(const MuslimYearView& shown, int step, DayNumber today) {
  return ComputeMuslimYear(static_cast<int>(std::clamp<long long>(
                               static_cast<long long>(shown.year) + step, kFirstMuslimWindowYear,
                               kLastMuslimWindowYear)),
                           today, &shown);
}

MuslimYearView OpenMuslimYear(DayNumber today) {
  const YearMonthDay c = CivilFromDay(today);
  // The year of today is approximate near an Islamic new year: the window
  // looks one year back, one on, then two back.
  const auto guess = IslamicYearOf(c.day, c.month, static_cast<int>(std::clamp<std::int64_t>(c.year, -32768, 32767)));
  // A missing guess counts as year 0, and the lower bound of 0 keeps the search from starting on a
  // negative year, which has no dates.
  MuslimYearView v = ComputeMuslimYear(std::clamp(guess.value_or(0), 0, kLastMuslimWindowYear), today);
  if (v.today.empty()) v = StepMuslimYear(v, -1, today);
  if (v.today.empty()) v = StepMuslimYear(StepMuslimYear(v, 1, today), 1, today);
  if (v.today.empty()) {
    // The view stands at guess + 1 here, so three steps reach guess - 2: a guess of 1447 tries
    // 1446, 1448, then 1445.
    for (int i = 0; i < 3; ++i) v = StepMuslimYear(v, -1, today);
  }
  return v;
}

TypedYear ReadTypedMuslimYear(std::string_view text) {
  const std::string_view t = TrimBlanks(text);
  const std::string shown = t.size() > 40 ? std::string(t.substr(0, 40)) + "…" : std::string(t);
  // An optional sign, digits, an optional fraction after "," or ".".
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  const std::size_t digits = i;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  // One digit on either side of the separator is enough: "5," and ",5" pass, a lone sign or
  // separator does not.
  bool any = i > digits;
  if (i < t.size() && (t[i] == ',' || t[i] == '.')) {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, any = true;
  }
  if (t.empty() || !any || i != t.size())
    return {std::nullopt, "« " + shown + " » n'est pas une année : tapez un nombre, par exemple 1447."};
  std::string number(t);
  std::replace(number.begin(), number.end(), ',', '.');
  // Rounding precedes the range tests, so 9665.4 is accepted as 9665. Digits too many for a double
  // give infinity, which the first test refuses before the cast to int.
  const double value = RoundHalfEven(std::strtod(number.c_str(), nullptr));
  if (value > kLastMuslimWindowYear)
    return {std::nullopt, "L'année " + shown + " est trop loin : le calendrier s'arrête à l'an " +
                              std::to_string(kLastMuslimWindowYear) + ", qui finit en 9999."};
  if (value < kFirstMuslimWindowYear)
    return {std::nullopt, "L'année " + shown + " est hors limites : tapez une année de 0 à " +
                              std::to_string(kLastMuslimWindowYear) + "."};
  return {static_cast<int>(value), {}};
}

}  // namespace orv
