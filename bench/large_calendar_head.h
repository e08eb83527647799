// The opening of the large calendars the benchmarks read: a calendar named
// "Travail" with the zone of Paris as calendar programs write it.
#pragma once

#include <cstdio>
#include <string>

inline constexpr char kLargeCalendarHead[] =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Banc//Essai//FR\r\nX-WR-CALNAME:Travail\r\n"
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Paris\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
    "DTSTART:19810329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\nBEGIN:STANDARD\r\n"
    "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nDTSTART:19961027T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
    "END:STANDARD\r\nEND:VTIMEZONE\r\n";

// The start of the i-th of the large calendars' events: one in fifty all
// day, the others an hour on the clock of Paris, over thirty years.
inline std::string LargeCalendarStart(int i) {
  const int year = 2000 + i % 30, month = 1 + i / 30 % 12, day = 1 + i / 360 % 28;
  const int hour = 8 + i % 10;
  char date[96];
  if (i % 50 == 0)
    std::snprintf(date, sizeof date, "DTSTART;VALUE=DATE:%04d%02d%02d\r\nDTEND;VALUE=DATE:%04d%02d%02d\r\n", year,
                  month, day, year, month, day + 1);
  else
    std::snprintf(date, sizeof date, "DTSTART;TZID=Europe/Paris:%04d%02d%02dT%02d0000\r\nDURATION:PT1H\r\n", year,
                  month, day, hour);
  return date;
}
