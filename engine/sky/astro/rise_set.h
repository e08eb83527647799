// Rising, setting and meridian passage of the Sun and the Moon at a place,
// and the Sun's crossings of the twilight depths, on the positions of the
// ephemeris library's analytic theory (up to April 3003). Both bodies rise
// and set by their upper limb on the horizon lifted by 34′ of refraction,
// the Moon as seen from the place (its parallax counts); the twilights go
// by the Sun's centre, without refraction. Each crossing is found by
// stepping to the hour angle it needs, the body's place taken again at
// each step, to a fraction of a second.
#pragma once

#include <optional>

#include "astro/ephemeris.h"
#include "core/julian_day.h"

namespace orv {

// A place on the Earth: latitude north positive, longitude WEST positive,
// in degrees (the stored convention).
struct GeoSite {
  double latitude = 49.0;
  double longitudeWest = -2.2;
};

enum class SkyBody { Sun, Moon };
enum class Crossing { Rise, Set, Transit };
// How deep the Sun's centre goes: the horizon itself (rise and set), or the
// civil (−6°), nautical (−12°) and astronomical (−18°) twilights.
enum class SunDepth { Horizon, Civil, Nautical, Astronomical };

// One crossing of a day: its instant, or why the day has none.
struct DayCrossing {
  enum class Missing {
    None,         // found: `ut` holds it
    StaysAbove,   // the body never goes down to that altitude on this day
    StaysBelow,   // it never comes up to it
    OtherDay,     // it crosses, but before or after this day (the Moon, a midnight sun)
    OutOfRange,   // past the ephemeris
  };
  std::optional<JulianDate> ut;
  Missing missing = Missing::None;
};

// body, crossing, depth (Sun only), place, the day as [start, end) in UT ->
// the first such crossing in that span.
DayCrossing CrossingInDay(SkyBody body, Crossing crossing, SunDepth depth, const GeoSite& site,
                          JulianDate startUt, JulianDate endUt);

// body, instant, place -> the altitude of its centre above the horizon in
// degrees, without refraction; none past the ephemeris.
std::optional<double> BodyAltitude(SkyBody body, JulianDate ut, const GeoSite& site);

// body, instant, place -> how high it stands over the altitude of its rise
// and set (its upper limb on the refracted horizon), degrees: positive when
// it is up. Cheaper than BodyAltitude, as good for telling up from down.
std::optional<double> HeightOverHorizon(SkyBody body, JulianDate ut, const GeoSite& site);

}  // namespace orv
