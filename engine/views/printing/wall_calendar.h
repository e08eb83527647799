// The calendar itself on paper: a month as a grid of days on one landscape
// page, and a year as almanacs print it, twelve months in columns of days.
//
// Both are laid out on the real calendar of their time: the days a month
// holds in the Julian calendar up to 4 October 1582 and in the Gregorian one
// from 15 October 1582, so October 1582 goes from Thursday 4 to Friday 15.
// Every text is fitted to its box by the shortening rule of print_text.h. A
// saint is left out where a feast of the day bears the same name, and where
// shortening would leave less than six characters of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "astro/sun.h"
#include "core/day_number.h"
#include "feasts/feast_record.h"
#include "mainwindow/second_calendar.h"
#include "printing/page_model.h"

namespace orv::print {

struct CalendarContent {
  int year = 2000;                   // 0..4000
  std::vector<DayGroup> dayGroups;   // the feasts of the checked families
  bool saints = false;               // the saint of each day (the year always shows them)
  bool weekNumbers = false;          // ISO week numbers beside the month's rows
  std::optional<DayNumber> easter;   // Easter Sunday, none before 325
  Seasons seasons;
  // The month's second calendar, as on the grid: each day's line beside its
  // number, the calendar and its months at the right of the title.
  SecondCalendar second;
};

// Where one day stands on the printout.
struct PlacedDay {
  int page = 0;
  DayNumber day;
  int month = 0;         // 1..12
  int dayOfMonth = 0;    // 1..31
  double x = 0, y = 0, width = 0, height = 0;  // its cell (month) or line (year)
  bool shaded = false;   // a Sunday or a French public holiday
  std::vector<std::size_t> texts;  // the indexes of its texts in the page's texts
  std::optional<int> moonPhase;    // 0..3 when a principal phase falls on it (universal time)
};

struct CalendarPrintout {
  Document document;
  std::vector<PlacedDay> days;  // in the order of the days
};

// "Décembre 2026"
std::string MonthPrintTitle(int year, int month);
// "Calendrier 2027"
std::string YearPrintTitle(int year);

// The days of a month on the calendar of its time (see above), in order.
std::vector<DayNumber> DaysOfMonth(int year, int month);

// The days of a month on which a principal phase of the Moon falls, in
// universal time, with the phase (0 new moon .. 3 last quarter); none for
// the years the Moon routine does not reach (below 100).
std::vector<std::pair<DayNumber, int>> MoonPhasesOfMonth(int year, int month);

// The French public holidays of a year as month and day numbers: New Year,
// Easter Monday, Ascension, Whit Monday (from 325), 1 and 8 May (from 1947
// and 1951), 14 July (from 1880), 15 August, All Saints (from 325),
// 11 November (from 1922), Christmas (from 376).
std::vector<MonthDay> PublicHolidays(int year, std::optional<DayNumber> easter);

// One month (1..12) on one page of the given printable size (landscape):
// the title, the weekday names, a row of seven cells per week (four to six
// rows; three for October 1582), each day with its number, its feasts one a line, its saint when
// asked and the symbol of a principal phase of the Moon; Sundays and public
// holidays shaded; the new-moon line and the legend of the symbols below.
// With a second calendar, each cell has the day in it at the right of the
// number ("24 téveth", grey) and the title's line its months.
CalendarPrintout LayOutMonthPrintout(const CalendarContent& content, int month, const PageSize& size);

// The year: twelve columns of months on one page when the page is at least
// 1.3 times as wide as it is high and wider than 30 cm (A3 landscape), else
// six months on each of two pages (A4 landscape, January to June and July to
// December). Each day is a line: weekday letter, number, feasts in bold, then
// the saint, shortened to the line; Sundays and public holidays shaded; the
// principal phases of the Moon marked. The year, Easter and the seasons stand
// in the top margin of every page.
CalendarPrintout LayOutYearPrintout(const CalendarContent& content, const PageSize& size);

}  // namespace orv::print
