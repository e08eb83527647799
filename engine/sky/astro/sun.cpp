#include "astro/sun.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>
#include <ctime>

#include "astro/moon_phases.h"
#include "astro/whole_text.h"
#include "core/civil_date.h"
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

// The day of a step, as its date text "d/m/y" (Julian before the reform)
// names it: the Julian numbers before the reform read as they are written,
// years below 100 through the two-digit window.
std::optional<DayNumber> SeasonDay(JulianDate j) {
  const YearMonthDay c = CivilFromDay(DayOfInstant(j));
  if (c.year < -100000 || c.year > 100000) return std::nullopt;
  return DayOfDateText(c.day, c.month, static_cast<int>(c.year));
}

// The search as it reads: every tenth of a day from 0 h on 1 March, the
// Sun's longitude at each. Kept for the years the quick search does not take.
Seasons ScanSeasons(const std::vector<JulianDate>& steps) {
  static constexpr std::array<double, 4> kTargets{0, 90, 180, 270};
  Seasons s{};
  std::array<std::optional<DayNumber>*, 4> found{&s.spring, &s.summer, &s.autumn, &s.winter};
  for (const JulianDate j : steps) {
    const double degree = Int(SunApparentLongitude(j));
    for (std::size_t i = 0; i < kTargets.size(); ++i)
      if (degree == kTargets[i] && !*found[i])
        if (const auto day = SeasonDay(j)) *found[i] = *day;
  }
  return s;
}

}  // namespace

Seasons ComputeSeasons(int year) {
  // The steps: 3661 or 3662 of them, since the tenths are accumulated and
  // the last one lands just below or above the end. A tenth stays well above
  // the spacing of doubles for every int year, so the list always ends.
  std::vector<JulianDate> steps;
  steps.reserve(3663);
  {
    JulianDate j = MidnightOf(DayFromCivil(year, 3, 1));
    const JulianDate end = j + 366;
    for (; j <= end; j += 0.1) steps.push_back(j);
  }
  const auto n = static_cast<std::ptrdiff_t>(steps.size());
  auto longitude = [&](std::ptrdiff_t k) { return SunApparentLongitude(steps[static_cast<std::size_t>(k)]); };

  // The Sun gains 0.95 to 1.05 degrees a day, so the longitude climbs by
  // about 0.1 degree a step, and a season is the first step whose whole
  // degree is its target. On 1 March the Sun stands near 340 degrees: the
  // spring target is met after the longitude wraps past 360, the others
  // after it. Sampling every 50 steps (about 5 degrees) and unwrapping finds
  // the stretch where each target is crossed; a scan of that stretch, step
  // by step, finds the step itself. Any other start goes through the scan.
  const double start = longitude(0);
  if (!(start > 300 && start < 355)) return ScanSeasons(steps);
  constexpr std::ptrdiff_t kStride = 50;
  std::vector<std::pair<std::ptrdiff_t, double>> samples;  // step, unwrapped longitude
  double previous = start, turns = 0;
  for (std::ptrdiff_t k = 0; k < n; k += kStride) {
    const double l = k == 0 ? start : longitude(k);
    if (l < previous - 180) turns += 360;
    previous = l;
    samples.push_back({k, l + turns});
  }
  static constexpr std::array<double, 4> kTargets{0, 90, 180, 270};
  Seasons s{};
  std::array<std::optional<DayNumber>*, 4> found{&s.spring, &s.summer, &s.autumn, &s.winter};
  for (std::size_t i = 0; i < kTargets.size(); ++i) {
    const double target = kTargets[i] + 360;
    // The last sample below the target opens the stretch.
    std::ptrdiff_t from = -1;
    for (const auto& [k, u] : samples)
      if (u < target) from = k;
    if (from < 0) return ScanSeasons(steps);
    // The first step in the target's whole degree whose day can be named;
    // once the longitude has left that degree it never comes back this year.
    bool entered = false;
    for (std::ptrdiff_t k = from + 1; k < n; ++k) {
      if (Int(longitude(k)) != kTargets[i]) {
        if (entered) break;
        continue;
      }
      entered = true;
      if (const auto day = SeasonDay(steps[static_cast<std::size_t>(k)])) {
        *found[i] = *day;
        break;
      }
    }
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

std::string SunTimesText(int day, int month, double lonWest, double lat, int clockOffset) {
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
