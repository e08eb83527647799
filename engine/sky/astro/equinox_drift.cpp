#include "astro/equinox_drift.h"

#include <array>
#include <cmath>

#include "astro/whole_text.h"
#include "core/day_number.h"
#include "core/julian_day.h"
#include "core/numeric.h"
#include "core/text.h"

namespace orv::drift {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kMagenta{255, 0, 255};

// The drawing keeps its own short π, which decides at which tenth of a day
// the Sun is seen to cross 0°.
double DegToRadShort(double degrees) { return degrees / 360 * 2 * 3.14159265; }

// Julian centuries from 0 January 1900 at noon.
double Centuries(double jd) { return (jd - 2415020) / 36525; }

// The Sun's apparent longitude in degrees (the low-precision theory of the
// seasons, with the short π).
double ApparentLongitude(double jd) {
  const double T = Centuries(jd);
  const double L = ReduceAngle(279.69668 + 36000.76892 * T + 0.0003025 * T * T);
  const double M = ReduceAngle(358.47583 + 35999.04975 * T - 0.00015 * T * T - 0.0000033 * T * T * T);
  const double C = ReduceAngle((1.91946 - 0.004789 * T - 0.000014 * T * T) * std::sin(DegToRadShort(M)) +
                               (0.020094 - 0.0001 * T) * std::sin(DegToRadShort(2 * M)) +
                               0.000293 * std::sin(DegToRadShort(3 * M)));
  const double trueLongitude = ReduceAngle(C + L);
  const double omega = 259.18 - 1934.142 * T;
  return trueLongitude - 0.00569 - 0.00479 * std::sin(DegToRadShort(omega));
}

// The civil day (Julian before the reform) of the Julian Day jd.
YearMonthDay CivilDateOf(double jd) { return CivilFromDay(DayOfInstant(jd)); }

// The y of a day of March on the picture: the 9th at 7070 twips down to the
// 24th at 1070.
double YOfMarchDay(double day) { return kPictureHeight - (400 * day - 2000); }

}  // namespace

std::optional<double> ReadZoom(std::string_view text) {
  const double zoom = LenientNumber(text);
  if (!std::isfinite(zoom) || !(zoom > 0) || zoom > kMaxZoom) return std::nullopt;
  // Too small a length leaves the span's single-precision end on its start.
  if (!(ResetSpan(zoom).arr > kStartDay)) return std::nullopt;
  return zoom;
}

Span ResetSpan(double zoom) { return WithZoom(Span{}, zoom); }

Span WithZoom(const Span& span, double zoom) {
  Span s = span;
  s.arr = Single(zoom * 365.25 + span.org);
  s.diff = Single(zoom * kTropicalYear);
  return s;
}

Span Shifted(const Span& span, int direction) {
  Span s = span;
  s.org = direction >= 0 ? span.org + span.diff : span.org - span.diff;
  s.arr = direction >= 0 ? span.arr + span.diff : span.arr - span.diff;
  return s;
}

std::optional<std::string_view> Refusal(const Span& span) {
  if (!(span.arr <= kLastDay)) return kTooLateMessage;
  if (!(span.org >= kFirstDay)) return kTooEarlyMessage;
  return std::nullopt;
}

std::vector<Line> DayLines() {
  std::vector<Line> lines;
  for (int d = 9; d <= 24; ++d) {
    const double y = YOfMarchDay(d);
    lines.push_back(Line{500, y, kPictureWidth, y, 1, kRed, true});
  }
  return lines;
}

std::vector<Text> DayLabels() {
  std::vector<Text> labels;
  for (int d = 9; d <= 24; ++d) labels.push_back(Text{200, kPictureHeight - (400.0 * d - 1880), std::to_string(d)});
  return labels;
}

int EquinoxMarchDay(double from) {
  // The first tenth of a day from `from` (at most 3661, stepped by adding
  // 0.1 as the drawing always has) at which the longitude lies in [0°, 1°).
  // The Sun moves less than 5.2° in 50 tenths, so such a tenth lies in a
  // run of 50 one of whose ends is within 10° of 0°: the longitude is taken
  // at the runs' ends, and tenth by tenth only in those runs, which finds
  // the very tenth a scan of every one finds, with about a tenth of the work.
  constexpr int kRun = 50;
  const auto nearZero = [](double lon) { return lon < 10 || lon >= 350; };
  const double last = from + 366;
  double j = from;
  double lonStart = ApparentLongitude(j);
  if (std::floor(lonStart) == 0) return CivilDateOf(j).day;
  for (;;) {
    std::array<double, kRun> run{};
    int n = 0;
    for (double k = j; n < kRun;) {
      k += 0.1;
      if (!(k <= last)) break;
      run[static_cast<std::size_t>(n++)] = k;
    }
    if (n == 0) return 0;
    const double lonEnd = ApparentLongitude(run[static_cast<std::size_t>(n - 1)]);
    if (nearZero(lonStart) || nearZero(lonEnd))
      for (int i = 0; i < n; ++i)
        if (std::floor(ApparentLongitude(run[static_cast<std::size_t>(i)])) == 0)
          return CivilDateOf(run[static_cast<std::size_t>(i)]).day;
    if (n < kRun) return 0;
    j = run[kRun - 1];
    lonStart = lonEnd;
  }
}

int EquinoxMarchDayByEveryTenth(double from) {
  for (double j = from; j <= from + 366; j += 0.1)
    if (std::floor(ApparentLongitude(j)) == 0) return CivilDateOf(j).day;
  return 0;
}

std::int64_t YearOfDay(float julianDay) { return CivilDateOf(static_cast<double>(julianDay)).year; }

DriftDrawer::DriftDrawer(const Span& span, double zoom)
    : zoom_(zoom), x_(span.org), arr_(span.arr), scale_(Single((kPictureWidth - 1000) / (span.arr - span.org))) {
  drawing_.label = "De " + std::to_string(YearOfDay(span.org)) + " à " + std::to_string(YearOfDay(span.arr));
}

bool DriftDrawer::Advance(std::size_t steps) {
  for (std::size_t i = 0; i < steps && !Done(); ++i) Step();
  return Done();
}

void DriftDrawer::Step() {
  const std::size_t step = drawing_.points.size();
  const double x2 = 1000 + kTropicalYear * Single(scale_ * static_cast<float>(n_));
  const int day = EquinoxMarchDay(x_);
  const double y2 = YOfMarchDay(day);
  drawing_.points.push_back(Point{YearOfDay(Single(x_)), day, x2, y2});
  if (x1_ != 0) drawing_.curve.push_back(Line{x1_, y1_, x2, y2, 2, kBlack, false});
  x1_ = x2;
  y1_ = y2;
  ++n_;

  // A century year is the step whose centuries, rounded to two decimals,
  // are whole: t within 0.005 above a whole number.
  const double t = Centuries(x_);
  const bool century = std::round(t * 100) == std::floor(t) * 100;
  if (zoom_ >= 10 && !century) {
    const std::int64_t y = YearOfDay(Single(x_));
    if (Mod(static_cast<double>(y), zoom_ / 10) == 0)
      drawing_.marks.push_back(Mark{MarkKind::Year, step, Text{x2 - 200, 200, std::to_string(y)},
                                    Line{x1_, 1070, x1_, 7070, 1, kGrey, false}});
  }
  if (century) {
    const double year = 100 * (19 + std::floor(t));
    drawing_.marks.push_back(Mark{MarkKind::Century, step, Text{x2 - 200, 200, astro_text::WholeText(year)},
                                  Line{x1_, 700, x1_, 10000, 1, kBlue, false}});
  }
  const double whole = std::floor(x_);
  const char* event = nullptr;
  if (whole >= 1839764 && whole <= 1840129) event = "Concile de Nicée";
  if (whole >= 2298884 && whole <= 2299289) event = "Réforme Grégorienne";
  if (event != nullptr)
    drawing_.marks.push_back(Mark{MarkKind::Event, step, Text{x2 - 700, 800, event},
                                  Line{x1_, 1000, x1_, 10000, 1, kMagenta, false}});
  x_ += kTropicalYear;
}

Drawing DrawDrift(const Span& span, double zoom) {
  DriftDrawer drawer(span, zoom);
  while (!drawer.Advance(1024)) {
  }
  return drawer.TakeDrawing();
}

}  // namespace orv::drift
