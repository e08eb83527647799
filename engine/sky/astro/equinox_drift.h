// The drift of the spring equinox: over a span of years, the day of March on
// which the equinox falls in the calendar in force (Julian before
// 15 October 1582, Gregorian after), drawn as a curve with century, year and
// event marks. Everything the window paints is laid out here, in twips of its
// picture (x to the right, y down).
//
// The span's ends and shift are single-precision reals, as they always were:
// the rounding shows in the span's ends (one span back from the start begins
// at 1522445.875) and the years they print.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::drift {

// The picture the drawing is laid out for, in twips.
inline constexpr double kPictureWidth = 14355;   // W
inline constexpr double kPictureHeight = 8670;   // H
// 21 March of -44 (45 BC) at noon, Julian calendar: where every span starts
// until the arrows move it.
inline constexpr float kStartDay = 1705067.0f;
inline constexpr double kTropicalYear = 365.2422;  // days between two steps
// Spans are refused beyond these Julian Days.
inline constexpr double kLastDay = 6100000;
inline constexpr double kFirstDay = 1520000;
// The longest span in years a zoom may ask for: a span started at 45 BC must
// end before kLastDay, or a refused span could never be reset.
inline constexpr double kMaxZoom = (kLastDay - kStartDay) / 365.25;  // 12032.7

// The messages shown instead of a drawing.
inline constexpr std::string_view kTooLateMessage =
    "Le calcul n'est pas précis pour de telles dates... Je ne le ferai pas !";
inline constexpr std::string_view kTooEarlyMessage = "Le calendrier Julien commence en -44 avant JC...";

struct Span {
  float org = kStartDay;  // Julian Day where the span starts
  float arr = kStartDay;  // Julian Day where it ends
  float diff = 0;         // the shift of one arrow press, in days
  friend bool operator==(const Span&, const Span&) = default;
};

// The length box's text -> the number of years it asks for: the text read
// as a leading decimal number ("500", "250 ans"), when that number is above
// 0, gives a span of at least one day and at most kMaxZoom years. Nothing
// otherwise (empty, "0", "abc", "-5", "99999"): the window then keeps the
// length it had.
std::optional<double> ReadZoom(std::string_view text);

// A span of `zoom` years from 45 BC.
Span ResetSpan(double zoom);
// The same start, `zoom` years long; the arrows shift by `zoom` tropical years.
Span WithZoom(const Span& span, double zoom);
// The span shifted by one press of an arrow (+1 forward, -1 back).
Span Shifted(const Span& span, int direction);

// The message shown instead of drawing `span`, or nothing when it can be drawn.
std::optional<std::string_view> Refusal(const Span& span);

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Line {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int width = 1;  // pixels
  Rgb colour;
  bool dotted = false;
};

// A text whose top-left corner is at (x, y).
struct Text {
  double x = 0, y = 0;
  std::string text;
};

// One year of the curve.
struct Point {
  std::int64_t year = 0;  // the year of the step (astronomical: -44 is 45 BC)
  int marchDay = 0;       // the day of March of its equinox; 0 when none was met
  double x = 0, y = 0;
};

enum class MarkKind { Year, Century, Event };

struct Mark {
  MarkKind kind = MarkKind::Year;
  std::size_t step = 0;  // the point it belongs to
  Text label;            // the year, the century year or the event's name
  Line line;
};

struct Drawing {
  std::string label;          // "De -44 à 456"
  std::vector<Point> points;  // one per year
  std::vector<Line> curve;    // black, from each point to the next
  std::vector<Mark> marks;    // in the order they are drawn
};

// The grid drawn under every curve: for the days 9 to 24 of March, a red
// dotted line across the picture and the day's number at its left end.
std::vector<Line> DayLines();
std::vector<Text> DayLabels();

// The equinox search: the day of March of the first equinox at or after the
// Julian Day `from`, stepping by tenths of a day for at most 366 days; 0 when
// none is met.
int EquinoxMarchDay(double from);
// The same by the longitude of every tenth, for the tests to hold the other to.
int EquinoxMarchDayByEveryTenth(double from);

// The year of a Julian Day taken in single precision (astronomical numbering),
// in the Julian calendar before 15 October 1582.
std::int64_t YearOfDay(float julianDay);

// Lays out the drawing of a span year by year, so that a window can draw a
// long span in slices and stay responsive.
class DriftDrawer {
 public:
  // `span` must be drawable (no Refusal) and `zoom` a ReadZoom value.
  DriftDrawer(const Span& span, double zoom);

  bool Done() const { return x_ > arr_; }
  // Lays out up to `steps` more years; true when the drawing is complete.
  bool Advance(std::size_t steps);
  const Drawing& drawing() const { return drawing_; }
  Drawing TakeDrawing() { return std::move(drawing_); }

 private:
  void Step();

  double zoom_;
  double x_;    // Julian Day of the current step
  double arr_;  // the span's end
  float scale_;  // twips per day
  std::int64_t n_ = 0;
  double x1_ = 0, y1_ = 0;  // the previous point; x1_ = 0: none yet
  Drawing drawing_;
};

// The whole drawing of a drawable span.
Drawing DrawDrift(const Span& span, double zoom);

}  // namespace orv::drift
