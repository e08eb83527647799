// hebreu, musulman: the Hebrew and modern Muslim year windows.
#include "cli.h"
#include "core/day_number.h"
#include "year_window/year_slots.h"
#include "hebrew/hebrew_year_window.h"
#include "islamic/muslim_year_window.h"

namespace orv::cli {

namespace {

// The numbers are read as a civil date: before the change of October 1582 they are Julian, unlike
// those given to DayFromGregorian.
DayNumber TodayDay(const Args& args) {
  const CivilDate c = TodayOr(args);
  return DayFromCivil(c.year, c.month, c.day);
}

// One line per visible slot: k, month, day number, caption, colour, today.
template <std::size_t N, typename MonthOf>
void SlotLines(const std::array<YearSlot, N>& daySlots, MonthOf monthOf, std::ostream& out) {
  // Slot 0 is skipped, so k is the very number that monthOf and SlotDayCaption receive. N comes
  // from the array, which lets both commands share this loop whatever the size of their windows.
  for (std::size_t k = 1; k < N; ++k) {
    const YearSlot& s = daySlots[k];
    if (!s.visible) continue;
    const int slot = static_cast<int>(k);
    out << slot << '\t' << monthOf(slot) << '\t' << SlotDayCaption(slot) << '\t' << Field(SlotCaption(s))
        << '\t' << (s.blue ? "bleu" : "noir") << '\t' << (s.today ? 1 : 0) << '\n';
  }
}

// Today is worked out once, before the loop, so a range of years is marked against one and the
// same day.
void Hebreu(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {"aujourdhui"});
  args.ExpectAtMost(1);
  const YearRange years =
      ParseYears(args.Positional(0, "année"), kFirstHebrewWindowYear, kLastHebrewWindowYear);
  const DayNumber today = TodayDay(args);
  ForEachYear(years, out, [&](int y) {
    const HebrewYearView v = ComputeHebrewYear(y, today);
    out << "Année\t" << v.yearNumber << '\n'
        << "Type\t" << v.kind << '\n'
        << "Durée\t" << v.length << '\n'
        << "Années\t" << v.civilYears << '\n'
        << "Pessah\t" << v.pessah << '\n'
        << "Veadar\t" << (v.veadarGrey ? "gris" : "noir") << '\n'
        << "Aujourd'hui\t" << v.today << '\n';
    // The mapping from slot to month is passed in because it is the part of a slot line that
    // differs between the two calendars.
    SlotLines(v.daySlots, HebrewMonthOfSlot, out);
  });
}

// Years start at 0 here, and there are no Durée, Pessah or Veadar lines, so a script that reads
// both commands should go by the labels and not by line position.
void Musulman(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {"aujourdhui"});
  args.ExpectAtMost(1);
  const YearRange years = ParseYears(args.Positional(0, "année"), 0, kLastMuslimWindowYear);
  const DayNumber today = TodayDay(args);
  ForEachYear(years, out, [&](int y) {
    const MuslimYearView v = ComputeMuslimYear(y, today);
    out << "Année\t" << v.year << '\n'
        << "Type\t" << v.type << '\n'
        << "Années\t" << v.civilYears << '\n'
        << "Aujourd'hui\t" << v.today << '\n';
    SlotLines(v.daySlots, MuslimMonthOfSlot, out);
  });
}

const RegisterCommand kHebreu("hebreu", Hebreu);
const RegisterCommand kMusulman("musulman", Musulman);

}  // namespace

}  // namespace orv::cli
