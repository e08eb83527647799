// The user's place as the settings section "Coord" keeps it: "Lat" and "Lon"
// in thousandths of a degree (north and west positive), written as decimal
// texts with a comma or a point ("48850", "48283,3333333333", "-2350").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orv {

inline constexpr double kLatitudeLimit = 90;    // degrees either side of the equator
inline constexpr double kLongitudeLimit = 180;  // degrees either side of Greenwich

struct StoredCoordinate {
  enum class Kind {
    Missing,     // no value, an empty one, or one that cannot be a place:
                 // beyond the limit, a number cut by other characters, a bad exponent
    NotANumber,  // a text that holds no number at all
    Degrees,     // `degrees` holds the place
  };
  Kind kind = Kind::Missing;
  double degrees = 0;
};

// A stored "Lat" (limit kLatitudeLimit) or "Lon" (kLongitudeLimit): blanks
// around are ignored; a sign, digits, a decimal comma or point, and an
// exponent ("4.885e4") make the number, which is divided by 1000. A value
// never reads as a different number than the one written.
StoredCoordinate ReadStoredCoordinate(const std::optional<std::string>& text, double limitDegrees);

}  // namespace orv
