// Easter Sunday of a year as the main window shows it: Gregorian from 1583,
// Julian from 325 to 1582, unknowable before 325.
#pragma once

#include <string>

#include "core/date_serial.h"

namespace orv {

struct EasterOfYear {
  std::string calendarLabel;  // "Calendrier Grégorien" / "Calendrier Julien"
  std::string text;           // "Pâques: Dimanche 31 mars 2024"
  DateSerial paques;          // 0 before 325; Julian day numbers up to 1582
  int month = 0;              // 3 or 4 (0 before 325)
  int day = 0;
};

// year 0..4000 (and beyond), monthIndex 0..11 of the month shown, which names
// the calendar of 1582 -> the Easter of that year.
EasterOfYear ComputeEaster(int year, int monthIndex);

// The calendar of the month shown: Julian up to October 1582 and before 325.
std::string CalendarLabel(int year, int monthIndex);

}  // namespace orv
