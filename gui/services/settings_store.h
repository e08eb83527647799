// The per-user settings of the main window, kept by QSettings under the
// organisation and application name "Orvalis": section "Options" holds the
// eight feast families as "0"/"1", section "Coord" the user's place.
#pragma once

#include <optional>

#include <QString>

#include "mainwindow/month_grid.h"
#include "mainwindow/options.h"
#include "mainwindow/second_calendar.h"
#include "sky/sky_day.h"

namespace orv::gui {

// The stored families; a missing or unreadable value gives the first-start
// default of its box. Never fails, whatever the file holds.
FeastFamilies ReadFamilyOptions();

// "Options"/"Semaines": the week numbers beside the grid, "0" or "1"; off
// when missing or unreadable.
bool ReadWeekNumbersOption();

// "Options"/"Second": the second calendar of the grid, as SecondCalendarKey
// writes it; none when missing or unknown.
SecondCalendar ReadSecondCalendarOption();

// The options the main window keeps in "Options": the seven families, the
// week numbers and the second calendar.
struct WindowOptions {
  FeastFamilies families;
  bool weekNumbers = false;
  SecondCalendar second;
  friend bool operator==(const WindowOptions&, const WindowOptions&) = default;
};

// Writes the options that `now` changed from `known` (what this program last
// read or wrote), and those the store holds no "0" or "1" for yet, in their
// save order. Any other key is left as it is, so that a value another
// program wrote since is never put back to an older one. Nothing is written
// when nothing changed. A store that cannot be written is left as it was,
// and the French reason is returned.
std::optional<QString> WriteChangedOptions(const WindowOptions& now, const WindowOptions& known);

// "Coord"/"Nom": the user's town, empty when none was chosen.
QString ReadTownName();

// The place of the sunrise and sunset display from "Coord"/"Lat" and "Lon"
// (thousandths of a degree, north and west positive; no latitude stored gives
// the default place), its times on the clock `clockOffset` (hours) when one
// is given, else on each day's legal time in `zone` ("" = the system's).
SunPlace ReadSunPlace(std::optional<int> clockOffset, std::string zone = {});

// The place of the sky of the day: the same latitude and longitude as the
// sun display's, and the town's name "Nom" (empty when none was chosen).
SkyPlace ReadSkyPlace();

}  // namespace orv::gui
