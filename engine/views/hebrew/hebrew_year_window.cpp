#include "hebrew/hebrew_year_window.h"

#include <algorithm>
#include <charconv>

#include "core/civil_date.h"
#include "core/day_format.h"
#include "hebrew/hebrew_calendar.h"

namespace orv {
namespace {

// A day of the Hebrew routines as the day it stands for: its numbers, which
// name a Julian date before the reform.
std::optional<DayNumber> DayOfHebrewRoutineDay(ListDay d) {
  const std::int64_t year = d.Numbers().year;
  if (year < kFirstCivilYear || year > kLastCivilYear) return std::nullopt;
  return CivilDayOf(d);
}

// The feast names as the window writes them.
std::string FeastName(JewishFeast f, int shownYear) {
  switch (f) {
    case JewishFeast::kFastOfEsther: return "Jeûne d'Esther ";
    case JewishFeast::kPourim: return "Pourim ";
    case JewishFeast::kShushanPourim: return "Shushan Pourim ";
    case JewishFeast::kPessah: return "Pessah ";
    case JewishFeast::kYomHaatzmaout:
      // The first years of the State wrote it without the final blank.
      return YomHaatzmaoutRuleOf(shownYear) == YomHaatzmaoutRule::kMoved
                 ? "Yom Haatzmaout (indépendance) "
                 : "Yom Haatzmaout (indépendance)";
    case JewishFeast::kLagBaOmer: return "Lag ba Omer ";
    case JewishFeast::kShavouot: return "Shavou'ot  ";
    case JewishFeast::kFastOfTamouz: return "Jeûne de Tamouz ";
    case JewishFeast::kTishaBeAv: return "Tisha be Av (Jeûne d'Ab) ";
    case JewishFeast::kRoshHashana: return "Rosh Hashana ";
    case JewishFeast::kFastOfGdalia: return "Jeûne de Gdalia ";
    case JewishFeast::kYomKippour: return "Yom Kippour ";
    case JewishFeast::kSoukot: return "Soukot ";
    case JewishFeast::kHoshaanaRaba: return "Hoshaana Raba ";
    case JewishFeast::kSheminiAtseret: return "Shemini Atseret / Simhhat Torah ";
    case JewishFeast::kTevetFast: return "Jeûne de Tevet ";
    case JewishFeast::kHannouka: return "Hannouka ";
  }
  return {};
}

std::string KindSuffix(int length) {
  switch (length) {
    case 353: return " (Commune Déficiente)";
    case 354: return " (Commune Régulière)";
    case 355: return " (Commune Complète)";
    case 383: return " (Embolismique Déficiente)";
    case 384: return " (Embolismique Régulière)";
    case 385: return " (Embolismique Complète)";
    default: return {};
  }
}

// Which slots a year of `length` days shows: the 30th of the 29-day months
// hidden, Veadar only in an embolismic year, 30 Heshvan and 30 Kislev as the
// year is deficient, regular or complete.
void ShowMonthLengths(HebrewYearView& v, int length) {
  for (int k = 1; k <= kHebrewSlotCount; ++k) v.daySlots[static_cast<std::size_t>(k)].visible = true;
  auto hide = [&v](int k) { v.daySlots[static_cast<std::size_t>(k)].visible = false; };
  for (int k : {120, 210, 270, 330}) hide(k);  // 30 Tevet, 30 Veadar, 30 Iyar, 30 Tammuz
  v.veadarGrey = length < 360;
  if (length < 360)
    for (int k = 180; k <= 210; ++k) hide(k);  // 30 Adar and the whole Veadar
  if (length == 353 || length == 383) {
    hide(60);
    hide(90);
  } else if (length == 354 || length == 384) {
    hide(60);
  }
}

}  // namespace

std::string_view HebrewMonthOfSlot(int k) {
  return HebrewMonthName(SlotColumn(k)).value_or(std::string_view{});
}

DayNumber PessahDay(int civilYear) {
  // The formula's text is "d/mm/y"; its numbers are read as they stand (no
  // two-digit window: the Pessah of year 99 is that of year 99).
  const std::string text = PessahDate(civilYear);
  int parts[3] = {0, 0, 0};
  const char* p = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 3 && p < end; ++i) {
    const auto r = std::from_chars(p, end, parts[i]);
    p = r.ptr + 1;  // past the "/"
  }
  return DayFromCivil(parts[2], parts[1], parts[0]);
}

HebrewYearView ComputeHebrewYear(int civilYear, DayNumber today, std::string keptToday) {
  HebrewYearView v;
  v.civilYear = std::clamp(civilYear, kFirstHebrewWindowYear, kLastHebrewWindowYear);
  const int y = v.civilYear;
  const DayNumber previousPessah = PessahDay(y - 1);
  const DayNumber pessah = PessahDay(y);
  const DayNumber newYear = previousPessah + kRoshHashanaAfterPessah;  // 1 Tishri of the year shown
  const DayNumber nextNewYear = pessah + kRoshHashanaAfterPessah;
  const int length = static_cast<int>(nextNewYear - newYear);
  const long long hebrewYear = HebrewYearOfCivil(y);

  v.yearNumber = std::to_string(hebrewYear);
  v.length = std::to_string(length);
  v.civilYears = FormatDay(newYear, "yyyy") + " - " + FormatDay(nextNewYear, "yyyy");
  v.pessah = FormatDay(pessah, "dddd dd mmmm yyyy");
  v.kind = std::string(IsEmbolismicHebrewYear(hebrewYear) ? "Année Embolismique" : "Année Commune") +
           KindSuffix(length);

  ShowMonthLengths(v, length);

  // The visible slots are the days of the year in order.
  YearSlotDays days(v.daySlots, newYear, today);
  if (const int k = days.todaySlot())
    v.today = SlotDayCaption(k) + " " + std::string(HebrewMonthOfSlot(k));
  else
    v.today = std::move(keptToday);

  // The feasts of the three civil years the Hebrew year touches, the first
  // one listed for a day written on it. The year shown decides Yom Haatzmaout.
  if (y > 325) {
    for (int year = y - 1; year <= y + 1; ++year) {
      const auto pessahNamed = PessahNamedDay(year);
      for (const JewishFeastDay& f : JewishFeastsOfYear(year, y)) {
        // A feast of the table keeps its distance from Pessah in days, also
        // across a 29 February that only the Julian calendar has.
        const bool fromTable = f.feast != JewishFeast::kTevetFast && f.feast != JewishFeast::kHannouka;
        const auto day = fromTable && pessahNamed ? std::optional<DayNumber>(PessahDay(year) + (f.date - *pessahNamed))
                                                  : DayOfHebrewRoutineDay(f.date);
        if (day) days.WriteFeast(*day, FeastName(f.feast, y));
      }
    }
  }
  v.daySlots[kTevetFastSlot].blue = true;
  return v;
}

HebrewYearView OpenHebrewYear(DayNumber today) {
  HebrewYearView v = ComputeHebrewYear(static_cast<int>(std::clamp<std::int64_t>(
                                           CivilFromDay(today).year, kFirstHebrewWindowYear,
                                           kLastHebrewWindowYear)),
                                       today);
  // After the new year of the autumn, today belongs to the next Hebrew year.
  if (v.today.empty()) v = StepHebrewYear(v, 1, today);
  return v;
}

HebrewYearView StepHebrewYear(const HebrewYearView& shown, int step, DayNumber today) {
  const long long year = static_cast<long long>(shown.civilYear) + step;
  const int clamped = static_cast<int>(std::clamp<long long>(year, kFirstHebrewWindowYear, kLastHebrewWindowYear));
  return ComputeHebrewYear(clamped, today, shown.today);
}

}  // namespace orv
