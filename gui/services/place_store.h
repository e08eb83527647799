// The user's place in the settings, section "Coord": "Lat" and "Lon" as the
// location window reads and writes them, and the town's name "Nom".
#pragma once

#include <optional>

#include <QString>

#include "location/place_form.h"

namespace orv::gui {

// "Lat" and "Lon" in thousandths of a degree; nothing for a value that is
// missing or not a number.
struct StoredCoord {
  std::optional<double> lat;
  std::optional<double> lon;
};
StoredCoord ReadStoredCoord();

// True when "Lat" holds some text (the sun display then needs no first
// choice of the place).
bool HasStoredLatitude();

// Writes "Lat" and "Lon".
void WriteStoredCoord(const StoredTexts& texts);

// Writes "Nom" (empty after a click on the map).
void WriteTownName(const QString& name);

}  // namespace orv::gui
