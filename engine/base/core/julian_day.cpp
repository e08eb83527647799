#include "core/julian_day.h"

#include <cmath>

#include "core/french.h"
#include "core/numeric.h"

namespace orv {

JulianDate JulianDay(int year, int month, double day) {
  // January and February count as months 13 and 14 of the year before.
  double y = year, m = month;
  if (m < 3) {
    y -= 1;
    m += 12;
  }
  // The reform is told apart on y + m/100 + d/10000 with the shifted y and m:
  // 14 October 1582 gives 1582.1014 exactly (not above the threshold), the
  // 15th is above it.
  double b = 0;
  const double k = y + m / 100 + day / 10000;
  if (k > 1582.1014) {
    const double a = Int(y / 100);
    b = 2 - a + Int(a / 4);
  }
  return Int(365.25 * y) + Int(30.6001 * (m + 1)) + day + 1720994.5 + b;
}

const std::string& WeekdayNameOfJD(JulianDate jd) {
  const double n = RoundHalfEven(jd + 1.5);
  const int index = static_cast<int>(std::fabs(std::fmod(n, 7.0)));  // 0 = Sunday
  return kWeekdayNames[static_cast<std::size_t>(index)];
}

double JulianCenturies(JulianDate jd) { return (jd - 2415020) / 36525; }

double ReduceAngle(double x) {
  if (x >= 0 && x <= 360) return x;
  const double a = Int(x);
  const double q = a / 360;
  return (q - Int(q)) * 360 + (x - a);
}

}  // namespace orv
