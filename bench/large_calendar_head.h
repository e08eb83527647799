// The opening of the large calendars the benchmarks read: a calendar named
// "Travail" with the zone of Paris as calendar programs write it.
#pragma once

inline constexpr char kLargeCalendarHead[] =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Banc//Essai//FR\r\nX-WR-CALNAME:Travail\r\n"
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Paris\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
    "DTSTART:19810329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\nBEGIN:STANDARD\r\n"
    "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nDTSTART:19961027T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
    "END:STANDARD\r\nEND:VTIMEZONE\r\n";
