// The signs of the tropical zodiac the Sun passes through: twelve arcs of
// 30° of apparent longitude from the spring equinox (the Sun enters the
// Ram at 0°, the Crab at 90°, the Scales at 180°, the Goat at 270°, the
// instants of the seasons).
#pragma once

#include <optional>
#include <string>

#include "core/julian_day.h"

namespace orv {

// sign 0..11 (0 = Bélier) -> "Bélier" .. "Poissons".
const char* SignName(int sign);
// sign 0..11 -> "du Bélier", "des Gémeaux", "de la Vierge" ...
const char* SignWithArticle(int sign);

// instant (UT) -> the Sun's apparent longitude of date, [0, 360); none past
// the ephemeris.
std::optional<double> SunLongitudeAt(JulianDate ut);

// instant (UT) -> the sign the Sun is in, 0..11.
std::optional<int> SunSignAt(JulianDate ut);

// sign 0..11, instant (UT) -> the first instant at or after it when the Sun
// enters that sign (to the second).
std::optional<JulianDate> SunEntersSign(int sign, JulianDate fromUt);

}  // namespace orv
