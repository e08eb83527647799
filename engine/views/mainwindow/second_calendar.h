// A second calendar on the month grid: under each tile's day number or
// feasts, the same day in one of the 22 calendars of the correspondence or
// in one of the living calendars ICU reckons, and over the grid the calendar
// and the months of it that the civil month spans.
//
// The texts are those the correspondence writes for the day, cut to the day
// and the month for the tile ("24 téveth", "14 Nivose", "6 Décervelage"); the
// whole text, year included, goes to the tile's tool tip and to what screen
// readers say of it. A calendar that names no day for a date (the Chinese
// calendar before 1929, the modern Muslim one before the Hegira) leaves the
// tile's line empty, as the correspondence leaves its row.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/day_number.h"
#include "correspondence/calendar_table.h"
#include "correspondence/world_calendars.h"
#include "mainwindow/month_grid.h"

namespace orv {

struct SecondCalendar {
  enum class Kind { kNone, kCorrespondence, kWorld };
  Kind kind = Kind::kNone;
  CalendarId calendar = CalendarId::kGregorien;       // kCorrespondence
  WorldCalendarId world = WorldCalendarId::kChinois;  // kWorld

  static SecondCalendar None() { return {}; }
  static SecondCalendar Of(CalendarId id) { return {Kind::kCorrespondence, id, WorldCalendarId::kChinois}; }
  static SecondCalendar Of(WorldCalendarId id) { return {Kind::kWorld, CalendarId::kGregorien, id}; }
  bool IsNone() const { return kind == Kind::kNone; }
  friend bool operator==(const SecondCalendar& a, const SecondCalendar& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == Kind::kCorrespondence) return a.calendar == b.calendar;
    if (a.kind == Kind::kWorld) return a.world == b.world;
    return true;
  }
};

// Every choice in the menus' order: none first, then the 22 calendars of the
// correspondence by number, then the living calendars in the window's order.
std::vector<SecondCalendar> SecondCalendarChoices();

// The caption of a choice in the menus and over the grid: the calendar's
// caption ("Républicain", "Hébreu"), "Aucun" for none.
std::string SecondCalendarCaption(const SecondCalendar& c);

// The text a choice is kept as in the settings: "" for none, the number of
// a calendar of the correspondence ("17"), ICU's keyword of a living one
// ("hebrew"). Read back by SecondCalendarOfKey; any other text is none.
std::string SecondCalendarKey(const SecondCalendar& c);
SecondCalendar SecondCalendarOfKey(std::string_view key);

// The command line's CALENDRIER: a number 1..22, or the caption of a living
// calendar, whole, without its part in brackets or its first word alone when
// no other begins with it, accents and case aside ("chinois", "Persan",
// "coreen (dangi)", "indien"). Empty for anything else.
std::optional<SecondCalendar> SecondCalendarOfArgument(std::string_view text);

// The longest text a tile's line holds, in characters: a longer month name
// is cut, with a full stop, to fit.
inline constexpr std::size_t kSecondLineLength = 16;

// One day in the second calendar.
struct SecondCalendarDay {
  std::string line;   // the tile's line: "24 téveth", "22/4"; empty for no day
  std::string whole;  // "Hébreu : 24 téveth 5787 A. M."; empty for no day
  // The month and its year, for the grid's title: "téveth", "5787 A. M.".
  std::string month;
  std::string year;
};

// The day in that calendar, as the correspondence writes it.
SecondCalendarDay SecondCalendarDayOf(const SecondCalendar& c, DayNumber day);

// "day month", cut to kSecondLineLength characters by shortening the month
// name ("30 Hyperberet."). Exposed for the printed month, which has the
// same room.
std::string SecondLineText(std::string_view day, std::string_view month);

// The second calendar laid on the tiles of a grid (any display): each tile
// with a day gets its line and its whole text, the grid its title
// ("Hébreu : téveth – chevat 5787 A. M."; the first and last month of the
// civil month, the year written once when both share it; empty when no day
// of the month is named). None clears them.
void ShowSecondCalendar(MonthGrid& grid, const SecondCalendar& c);

// The same title for the days given, in order (the printed month's).
std::string SecondCalendarTitle(const SecondCalendar& c, const std::vector<DayNumber>& days);

}  // namespace orv
