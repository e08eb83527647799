// The per-user settings of the main window, kept by QSettings under the
// organisation and application name "Orvalis": section "Options" holds the
// eight feast families as "0"/"1", section "Coord" the user's place.
#pragma once

#include <optional>

#include <QString>

#include "mainwindow/month_grid.h"
#include "mainwindow/options.h"
#include "sky/sky_day.h"

namespace orv::gui {

// The stored families; a missing or unreadable value gives the first-start
// default of its box. Never fails, whatever the file holds.
FeastFamilies ReadFamilyOptions();

// Writes the eight "Options" keys, in their save order. A store that cannot
// be written is left as it was, and the French reason is returned.
std::optional<QString> WriteFamilyOptions(const FeastFamilies& families);

// "Options"/"Semaines": the week numbers beside the grid, "0" or "1"; off
// when missing or unreadable.
bool ReadWeekNumbersOption();
void WriteWeekNumbersOption(bool shown);

// "Coord"/"Nom": the user's town, empty when none was chosen.
QString ReadTownName();

// The place of the sunrise and sunset display from "Coord"/"Lat" and "Lon"
// (thousandths of a degree, north and west positive; no latitude stored gives
// the default place), with the clock offset `clockOffset` (hours).
SunPlace ReadSunPlace(int clockOffset);

// The place of the sky of the day: the same latitude and longitude as the
// sun display's, and the town's name "Nom" (empty when none was chosen).
SkyPlace ReadSkyPlace();

}  // namespace orv::gui
