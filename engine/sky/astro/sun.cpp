#include "astro/sun.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>
#include <ctime>

#include "astro/ephemeris.h"
#include "astro/moon_phases.h"
#include "astro/whole_text.h"
#include "core/civil_date.h"
#include "core/legal_time.h"
#include "core/numeric.h"

namespace orv {

double DegToRad(double degrees) { return degrees / 360 * 2 * kPi; }

double SunApparentLongitude(JulianDate jd) {
  const double T = JulianCenturies(jd);  // centuries from 1900
  const double L = ReduceAngle(279.69668 + 36000.76892 * T + 0.0003025 * T * T);
  const double M =
      ReduceAngle(358.47583 + 35999.04975 * T - 0.00015 * T * T - 0.0000033 * T * T * T);
  // The equation of the centre is reduced like the rest: a negative one
  // becomes 359.x, which the reduction of C + L below brings back.
  const double C = ReduceAngle((1.91946 - 0.004789 * T - 0.000014 * T * T) * std::sin(DegToRad(M)) +
                               (0.020094 - 0.0001 * T) * std::sin(DegToRad(2 * M)) +
                               0.000293 * std::sin(DegToRad(3 * M)));
  const double trueLongitude = ReduceAngle(C + L);
  const double omega = 259.18 - 1934.142 * T;
  // Nutation and aberration; the result is not reduced again.
  return trueLongitude - 0.00569 - 0.00479 * std::sin(DegToRad(omega));
}

namespace {

// The day of a season as the list names it: its instant on the clocks of
// France, written "d/m/y" (Julian numbers before the reform, as every date
// then) and read back as the list reads its dates, so that the years below
// 100 keep the days of their window years as they always had.
std::optional<DayNumber> SeasonDay(JulianDate ut) {
  const LegalTime t = ToLegalTime(kFrenchZone, ut);
  const YearMonthDay c = CivilFromDay(t.day);
  if (c.year < -100000 || c.year > 100000) return std::nullopt;
  return DayOfDateText(c.day, c.month, static_cast<int>(c.year));
}

// The Sun's apparent longitude of date by the short solar theory (mean
// elements of J2000 and the equation of the centre, good to about 0.01°),
// with its rate: a first guess of each season near the present, and the
// whole answer past the ephemeris' reach.
struct ShortSun {
  double longitude = 0;  // degrees, not reduced
  double rate = 0;       // degrees a day
};

ShortSun ShortSunAt(JulianDate tt) {
  constexpr double kDeg = std::numbers::pi / 180;
  const double T = (tt - 2451545.0) / 36525;  // centuries from J2000
  const double L0 = 280.46646 + 36000.76983 * T + 0.0003032 * T * T;
  const double M = (357.52911 + 35999.05029 * T - 0.0001537 * T * T) * kDeg;
  const double c1 = 1.914602 - 0.004817 * T - 0.000014 * T * T, c2 = 0.019993 - 0.000101 * T, c3 = 0.000289;
  const double C = c1 * std::sin(M) + c2 * std::sin(2 * M) + c3 * std::sin(3 * M);
  const double omega = (125.04 - 1934.136 * T) * kDeg;
  const double dM = 35999.05029 / 36525 * kDeg;  // radians a day
  return {L0 + C - 0.00569 - 0.00478 * std::sin(omega),
          36000.76983 / 36525 + (c1 * std::cos(M) + 2 * c2 * std::cos(2 * M) + 3 * c3 * std::cos(3 * M)) * dM};
}

// degrees -> the same angle in -180..180.
double Centred(double degrees) { return degrees - 360 * std::floor((degrees + 180) / 360); }

// The first instant (TT) after `from` at which the Sun's apparent longitude
// reaches `target` degrees: Newton's steps on the short theory, then one
// step on the ephemeris' longitude, whose error left is the short theory's
// error in the rate, a few parts in a thousand of a few minutes.
JulianDate LongitudeReached(double target, JulianDate from) {
  ShortSun s = ShortSunAt(from);
  double ahead = target - s.longitude;
  ahead -= 360 * std::floor(ahead / 360);  // 0..360 degrees still to go
  JulianDate t = from + ahead / 0.98565;
  for (int i = 0; i < 4; ++i) {
    s = ShortSunAt(t);
    t += Centred(target - s.longitude) / s.rate;
  }
  for (int i = 0; i < 2; ++i) {
    const std::optional<double> exact = EphemerisSunLongitude(t);
    if (!exact) break;
    const double miss = Centred(target - *exact);
    t += miss / ShortSunAt(t).rate;
    if (std::fabs(miss) < 0.05) break;  // one step is enough but for a far-off guess
  }
  return t;
}

}  // namespace

Seasons ComputeSeasons(int year) {
  static constexpr std::array<double, 4> kTargets{0, 90, 180, 270};
  Seasons s{};
  std::array<std::optional<DayNumber>*, 4> days{&s.spring, &s.summer, &s.autumn, &s.winter};
  // From 0 h on 1 March, each season after the one before.
  JulianDate from = MidnightOf(DayFromCivil(year, 3, 1));
  for (std::size_t i = 0; i < kTargets.size(); ++i) {
    const JulianDate tt = LongitudeReached(kTargets[i], from);
    const JulianDate ut = tt - DeltaTDays(tt);
    if (!std::isfinite(ut)) break;
    s.instants[i] = ut;
    *days[i] = SeasonDay(ut);
    from = tt + 30;
  }
  return s;
}

std::string ClockTimeText(double hours) {
  double hh = Int(hours);
  double minutes = RoundHalfEven((hours - hh) * 60);  // 0..60
  if (minutes == 60) {
    minutes = 0;
    hh += 1;
  }
  return astro_text::TwoDigits(hh) + ":" + astro_text::TwoDigits(minutes);
}

namespace {

// The clock's offset in hours, whole or not (any int reaches it exactly).
std::string SunTimesInClock(int day, int month, double lonWest, double lat, double clockOffset) {
  if (!std::isfinite(lonWest) || !std::isfinite(lat)) return {};
  const double r = kPi / 180;        // one degree
  const double hourAngle = kPi / 12;  // one hour of the Earth's turn
  const double phi = lat * r;
  const double lambdaWest = lonWest * r;
  const double h0 = (-50.0 / 60) * r;  // the Sun's centre 50′ below the horizon

  const double m = month < 3 ? month + 12.0 : month;
  const double noon = 12 + lambdaWest / hourAngle;  // mean noon in universal time, hours
  // Days counted from 1 March (0), plus the fraction of the place's noon.
  const double d = day + Int(30.61 * (m + 1)) - 123 + noon / 24;

  const double meanAnomaly = (d - 308.67) * 0.0172024;
  const double meanLongitude = (d - 21.55) * 0.0172024;
  const double L = meanLongitude + 0.0334 * std::sin(meanAnomaly) +
                   0.0003486125 * std::sin(2 * meanAnomaly);

  // The Sun's direction; 0.4091 radian is the obliquity of the ecliptic.
  const double x = std::cos(L);
  const double y = std::cos(0.4091) * std::sin(L);
  const double z = std::sin(0.4091) * std::sin(L);  // sine of the declination

  // Right ascension less mean longitude: the equation of time, in radians.
  const double X = std::cos(meanLongitude) * x + std::sin(meanLongitude) * y;
  const double Y = std::cos(meanLongitude) * y - std::sin(meanLongitude) * x;
  const double eq = std::atan(Y / X);

  const double cosDelta = std::sqrt(1 - z * z);
  const double delta = std::atan(z / cosDelta);

  // Cosine of the hour angle at which the Sun crosses h0.
  const double c = (std::sin(h0) - std::sin(delta) * std::sin(phi)) / std::cos(phi) / std::cos(delta);
  if (c > 1) return "Ne se lève pas";
  if (c < -1) return "Ne se couche pas";
  double H = kPi / 2;  // arccos c, 0..π
  if (c != 0) {
    H = std::atan(std::sqrt(1 - c * c) / c);
    if (c < 0) H += kPi;
  }

  double rise = (eq - H) / hourAngle + (clockOffset + noon);
  if (rise < 0) rise += 24;
  if (rise > 24) rise -= 24;
  double set = (eq + H) / hourAngle + (clockOffset + noon);
  if (set > 24) set -= 24;
  if (set < 0) set += 24;

  return "   Soleil   \r\n" + ClockTimeText(rise) + " - " + ClockTimeText(set);
}

}  // namespace

std::string SunTimesText(int day, int month, double lonWest, double lat, int clockOffset) {
  return SunTimesInClock(day, month, lonWest, lat, clockOffset);
}

std::string SunTimesTextAtOffset(int day, int month, double lonWest, double lat, int offsetMinutes) {
  return SunTimesInClock(day, month, lonWest, lat, offsetMinutes / 60.0);
}

int ClockOffsetHours(int localHour, int utcHour) {
  // Computed wide so that no pair of ints overflows; hours 0..23 give 0..23.
  long long offset = static_cast<long long>(localHour) - utcHour;
  if (offset < 0) offset += 24;
  if (offset > 23) offset -= 24;
  return static_cast<int>(offset);
}

int ClockOffsetHours() {
  // Both hours from one reading of the clock, so that they never straddle
  // the turn of an hour.
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  std::tm utc{};
  localtime_r(&now, &local);
  gmtime_r(&now, &utc);
  return ClockOffsetHours(local.tm_hour, utc.tm_hour);
}

}  // namespace orv
