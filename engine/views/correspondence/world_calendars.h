// The calendars people live by today, beside the 22 of the correspondence:
// Chinese, Korean, Persian, the two Hijri reckonings of Saudi Arabia and the
// astronomers, the Indian national calendar, the Japanese eras, Minguo, the
// Thai Buddhist era, the Ethiopian era of the world and the Hebrew calendar.
//
// None of their arithmetic is ours: ICU reckons every one of them and writes
// the day in French. What is ours is where each may be trusted. ICU answers
// for any day and falls back without a word (Umm al-Qura outside its table
// gives the tabular Hijri date; a Japanese era or a Minguo year before it was
// proclaimed is a year nobody counted), so each row of kWorldCalendars states
// the first and last day it names, and outside them the row stays empty.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/day_number.h"

namespace orv {

enum class WorldCalendarId : int {
  kChinois,
  kCoreen,
  kPersan,
  kUmmAlQura,
  kHegireAstronomique,
  kIndien,
  kJaponais,
  kTaiwanais,
  kBouddhiste,
  kEthiopienAmeteAlem,
  kHebreu,
};

inline constexpr int kWorldCalendarCount = 11;

struct WorldCalendar {
  WorldCalendarId id;
  std::string_view caption;  // the row's caption in the window and on the command line
  const char* keyword;       // ICU's calendar keyword, as in "fr@calendar=chinese"
  // The days the row names, both included: where the calendar was in use by
  // the rules ICU follows (or, for a rule with no history behind it, where
  // those rules are meaningful); the row is empty on either side.
  DayNumber first;
  DayNumber last;
  // An ICU pattern for the day where the French long date will not do, else
  // empty (the locale's long date: day, month, year and era, no weekday).
  std::string_view pattern;
  std::string_view note;  // the notes panel's text, paragraphs split by "\n"
};

namespace world_range {
// The last day any row names: the end of the four-digit years. Past it an
// era that is still running today (Reiwa, the Minguo) would be counted on
// for thousands of years, and ICU's own year arithmetic is not meant for it.
inline constexpr DayNumber kEndOfYear9999 = DayFromGregorian(9999, 12, 31);
}  // namespace world_range

// In the window's order, top to bottom.
extern const std::array<WorldCalendar, kWorldCalendarCount> kWorldCalendars;

const WorldCalendar& WorldCalendarOf(WorldCalendarId id);

// A day as ICU's calendar fields give it. month counts from 1 in ICU's own
// numbering (the Hebrew month 6 is Adar I, which only leap years have, and
// Adar is always 7); the Chinese era is the 60-year cycle and the year its
// place in the cycle (1 = jia-zi).
struct WorldDate {
  int era = 0;
  int year = 0;
  int month = 0;
  bool leapMonth = false;
  int day = 0;
  friend bool operator==(const WorldDate&, const WorldDate&) = default;
};

// The eleven rows of one day: the French text of each calendar, empty where
// that calendar names no day.
using WorldRowArray = std::array<std::string, kWorldCalendarCount>;

// ICU's calendars and formatters for the eleven rows, made once: making an
// ICU calendar or a formatter costs far more than asking it for a day.
// Not for use from two threads at once (each ICU calendar holds its day).
class WorldCalendars {
 public:
  WorldCalendars();
  ~WorldCalendars();
  WorldCalendars(const WorldCalendars&) = delete;
  WorldCalendars& operator=(const WorldCalendars&) = delete;

  // day -> its fields in that calendar; empty outside the row's range or
  // when ICU refuses.
  std::optional<WorldDate> DateOf(WorldCalendarId id, DayNumber day);
  // day -> "1 zhēngyuè bing-wu"; empty outside the row's range.
  std::string TextOf(WorldCalendarId id, DayNumber day);
  // day -> its month's name and its year as the row writes them ("téveth"
  // and "5787 A. M."); empty where TextOf is.
  std::optional<std::pair<std::string, std::string>> MonthAndYearOf(WorldCalendarId id, DayNumber day);
  WorldRowArray RowsOf(DayNumber day);

 private:
  struct Row;
  Row& RowOf(WorldCalendarId id);
  std::array<std::unique_ptr<Row>, kWorldCalendarCount> rows_;
};

// The one set the program uses (it runs on one thread).
WorldCalendars& SharedWorldCalendars();

// day -> the eleven rows, through the shared set.
WorldRowArray WorldCalendarRows(DayNumber day);

}  // namespace orv
