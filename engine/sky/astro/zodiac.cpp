/*
 * Turns instants into the Sun's place in the zodiac and back, through the Swiss Ephemeris. The
 * sign of an instant is cut from its longitude, while the entry into a sign comes from the
 * library's own search for a crossing. Instants outside the ephemeris range are turned away before
 * the library is called.
 */
#include "astro/zodiac.h"

#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/rise_set.h"

namespace orv {
namespace {

struct Sign {
  const char* name;
  const char* withArticle;
};

constexpr std::array<Sign, 12> kSigns = {{
    {"Bélier", "du Bélier"},
    {"Taureau", "du Taureau"},
    {"Gémeaux", "des Gémeaux"},
    {"Cancer", "du Cancer"},
    {"Lion", "du Lion"},
    {"Vierge", "de la Vierge"},
    {"Balance", "de la Balance"},
    {"Scorpion", "du Scorpion"},
    {"Sagittaire", "du Sagittaire"},
    {"Capricorne", "du Capricorne"},
    {"Verseau", "du Verseau"},
    {"Poissons", "des Poissons"},
}};

}  // namespace

const char* SignName(int sign) { return sign >= 0 && sign < 12 ? kSigns[static_cast<std::size_t>(sign)].name : ""; }

const char* SignWithArticle(int sign) {
  return sign >= 0 && sign < 12 ? kSigns[static_cast<std::size_t>(sign)].withArticle : "";
}

std::optional<double> SunLongitudeAt(JulianDate ut) {
  if (!WithinEphemeris(ut)) return std::nullopt;
  double xx[6] = {};
  char error[AS_MAXCH] = "";
  // A negative return is the library's failure signal; xx[0] holds the longitude in degrees.
  if (swe_calc_ut(ut, SE_SUN, SEFLG_MOSEPH, xx, error) < 0) return std::nullopt;
  return swe_degnorm(xx[0]);
}

std::optional<int> SunSignAt(JulianDate ut) {
  const auto l = SunLongitudeAt(ut);
  if (!l) return std::nullopt;
  // 95° / 30 = 3.17 gives sign 3; the cap keeps a quotient rounded up to 12 inside the table.
  return std::min(11, static_cast<int>(*l / 30));
}

std::optional<JulianDate> SunEntersSign(int sign, JulianDate fromUt) {
  // The Sun comes back to any longitude within about 366 days, so 370 covers the whole search.
  if (sign < 0 || sign > 11 || !WithinEphemeris(fromUt) || !WithinEphemeris(fromUt + 370)) return std::nullopt;
  char error[AS_MAXCH] = "";
  const double t = swe_solcross_ut(30.0 * sign, fromUt, SEFLG_MOSEPH, error);
  // The search reports failure as a time before its start.
  if (!std::isfinite(t) || t < fromUt) return std::nullopt;
  return t;
}

}  // namespace orv
