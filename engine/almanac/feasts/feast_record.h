// A feast of the year list as data: the day it falls on, its label and its
// family. The texts of the list, the day groups and the tiles are made from
// these records by feasts/feast_text.h, and nowhere else.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/civil_date.h"
#include "core/day_number.h"
#include "core/list_day.h"

namespace orv {

// Agenda: an event of one of the user's iCalendar files (agendas/agenda.h),
// its agenda named by FeastRecord::agenda.
enum class FeastFamily { French, Seasons, Christian, Orthodox, Jewish, Muslim, European, Anniversary, Sky, Agenda };

// The month and day numbers the list shows for a feast.
struct MonthDay {
  int month = 0;  // 1..12
  int day = 0;    // 1..31 (an anniversary may name 31 April)
  friend constexpr auto operator<=>(const MonthDay&, const MonthDay&) = default;
};

struct FeastRecord {
  // The day by the numbers the list shows: before 1583 the Julian-calendar
  // numbers of Easter, the seasons and the Orthodox feasts (ShownDay).
  ListDay day;
  MonthDay shown;
  std::string label;  // as listed after the date: "   =  Pâques (Chrétien) "
  FeastFamily family = FeastFamily::French;
  // FeastFamily::Agenda: the agenda's place in the user's list (its colour),
  // and the minute of the day a timed event starts at on this day (none for
  // an all-day event, and on the later days of one that spans several).
  int agenda = -1;
  std::optional<int> startMinute = std::nullopt;
  // FeastFamily::Agenda: the occurrence the record is a day of
  // (AgendaOccurrence::uid and ruleDay), so that a window can tell which
  // event a row is.
  std::string uid = {};
  std::optional<CivilDate> ruleDay = std::nullopt;
};

// One feast of a day group on its own, with the agenda it comes from.
struct GroupPart {
  std::string text;  // the label after its "=", blanks trimmed: "14:30 Piscine (Agenda : Club)"
  int agenda = -1;   // FeastRecord::agenda: the agenda's place in the user's list; -1 for a feast
  friend bool operator==(const GroupPart&, const GroupPart&) = default;
};

// The feasts of one day, up to four, their labels joined as the list joins
// them: "   =  Heure d'été  +   Pâques (Chrétien) ".
struct DayGroup {
  MonthDay shown;
  std::string labels;
  // When an agenda's event is among them, each feast of the group in order,
  // so that a tile may show each event in its agenda's colour; else empty.
  std::vector<GroupPart> parts;
};

// A record on `day`, shown with its numbers.
FeastRecord FeastOn(ListDay day, std::string label, FeastFamily family);

// A day reckoned in the Julian calendar as the list shows it, by its Julian
// numbers: how the list has always shown such days before the reform. A 29
// February that only the Julian calendar has (1500, 1300 ...) names no day
// the list can show and is not listed: empty.
std::optional<ListDay> ShownDay(DayNumber julianReckoned);

// The same for a day reckoned in the program's calendar of its time: Julian
// numbers before the reform (ShownDay), Gregorian ones from it.
std::optional<ListDay> ShownCivilDay(DayNumber day);

// A day that a date text names (DayOfDateText, the days of the seasons): the
// proleptic Gregorian day with the text's numbers, which is how the list
// shows it. Empty stays empty.
std::optional<ListDay> ShownNamedDay(std::optional<DayNumber> named);

// The day the text "d/m/y" names (DayOfDateText: the two-digit window, the
// years 100..9999), as the list shows it: by those numbers.
std::optional<ListDay> ShownDateText(int day, int month, int year);

}  // namespace orv
