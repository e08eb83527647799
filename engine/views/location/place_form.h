// The content of the location window: the degree and minute fields with
// their hemisphere choices, the place a click on the world map gives, the
// clock line, and the stored texts the fields give back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/day_number.h"

namespace orv {

// The fields of the window as texts, with the hemisphere choices.
struct PlaceFields {
  std::string latDegrees;   // TDL
  std::string latMinutes;   // TML, two digits
  bool south = false;       // OptN(1) "Sud", else OptN(0) "Nord"
  std::string lonDegrees;   // TDG
  std::string lonMinutes;   // TMG, two digits
  bool east = false;        // OptE(0) "Est", else OptE(1) "Ouest"
  friend bool operator==(const PlaceFields&, const PlaceFields&) = default;
};

// latitude (degrees, north positive), longitude (degrees, EAST positive) ->
// the fields: whole degrees of the absolute value and its fraction in
// minutes rounded to two digits (a fraction of 0.995 or more gives "60",
// which reads back as a whole degree). "Sud" below the equator, "Est" east
// of Greenwich; the equator and the prime meridian count as north and west.
PlaceFields FieldsFromPlace(double latitude, double longitudeEast);

// The fields as the stored "Lat" and "Lon" values read them: thousandths of
// a degree, missing or non-numeric values read as 0, "Lon" west positive.
PlaceFields FieldsFromStored(std::optional<double> latThousandths, std::optional<double> lonThousandths);

// The place the fields give, in degrees: each text read as a leading decimal
// number (0 when none), minutes / 60 + degrees, negated for "Sud" and for
// "Est". Kept within 90° of latitude and 180° of longitude (typing 90° 30'
// gives 90°).
struct StoredPlace {
  double latitude = 0;       // degrees, north positive
  double longitudeWest = 0;  // degrees, west positive
};
StoredPlace PlaceFromFields(const PlaceFields& fields);

// The texts of "Lat" and "Lon" for the fields (thousandths of a degree,
// see CoordValueText).
struct StoredTexts {
  std::string lat;
  std::string lon;
};
StoredTexts StoredTextsFromFields(const PlaceFields& fields);

// The world map: a plate carrée from 180° west to 180° east and from 85°
// north down to 84° south.
inline constexpr double kMapWest = 180;   // degrees west of the centre line
inline constexpr double kMapEast = 180;   // degrees east of it
inline constexpr double kMapBottom = -84;  // latitude of the bottom edge
inline constexpr double kMapTop = 85;      // latitude of the top edge

// A point of the map picture (x from its left edge, y from its top, in the
// units of its width and height) -> latitude (north positive) and longitude
// (EAST positive). Nothing for a picture with no size or a point that is not
// a number.
struct MapPlace {
  double latitude = 0;
  double longitudeEast = 0;
};
std::optional<MapPlace> PlaceOfMapPoint(double x, double y, double width, double height);

// latitude, longitude (EAST positive) -> the point of the map as fractions
// of its width and height (0..1 within the map).
struct MapFraction {
  double x = 0;
  double y = 0;
};
MapFraction MapPointOfPlace(double latitude, double longitudeEast);

// The local clock's offset from universal time in whole hours, signed
// (-10 in Hawaii, 13 in New Zealand in summer; a half hour is dropped toward
// the earlier hour, as the difference of the two clocks' hours shows it).
int SignedClockOffsetHours();

// signed offset -> "L'horloge de votre système est N heure(s) en avance sur
// GMT".
std::string ClockLineText(int signedOffsetHours);

// The clock line for a zone ("" = the system's) on a day: the offset at noon
// of that day, and, when the zone changes its clocks that year, that the
// times shown follow the legal time of each day.
std::string ClockLineText(std::string_view zone, DayNumber today);

// The main window's town label: "( à " + name + " )", empty for no name.
std::string TownLabelText(const std::string& name);

}  // namespace orv
