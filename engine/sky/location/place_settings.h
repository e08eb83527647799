// The stored place, section "Coord" of the settings: "Lat" and "Lon" hold
// thousandths of a degree (north and WEST positive) as the text of a decimal
// number, written the French way ("48850", "48283,3333333333"); "Nom" holds
// the town's name. One reading and one writing of those numbers, shared by
// every window that uses the place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orv {

// stored "Lat" or "Lon" text -> thousandths of a degree, or nothing when the
// text is missing, empty or not a number. Blanks around the number are
// allowed; the decimal separator is the comma (the program's own writing) or
// the point (a hand-edited file); anything else after the number, an
// exponent, a thousands separator or a second sign makes it not a number.
std::optional<double> ReadCoordValue(std::string_view text);
std::optional<double> ReadCoordValue(const std::optional<std::string>& text);
inline std::optional<double> ReadCoordValue(const std::string& text) { return ReadCoordValue(std::string_view(text)); }

// thousandths of a degree -> the stored text: at most 15 significant digits,
// no decimal separator when whole, else a comma ("48850", "-2350",
// "48283,3333333333"). Minus zero is written "0"; a value that is not a
// finite number is written "0".
std::string CoordValueText(double thousandths);

}  // namespace orv
