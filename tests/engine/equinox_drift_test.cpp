#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <string>
#include <vector>

#include "astro/equinox_drift.h"

namespace orv::drift {
namespace {

std::vector<std::string> MarkTexts(const Drawing& d, MarkKind kind) {
  std::vector<std::string> texts;
  for (const Mark& m : d.marks)
    if (m.kind == kind) texts.push_back(m.label.text);
  return texts;
}

const Point* PointOfYear(const Drawing& d, std::int64_t year) {
  for (const Point& p : d.points)
    if (p.year == year) return &p;
  return nullptr;
}

TEST(EquinoxDrift, FirstDrawing) {
  const Span span = ResetSpan(500);
  EXPECT_EQ(span.org, 1705067.0f);
  ASSERT_FALSE(Refusal(span));
  const Drawing d = DrawDrift(span, 500);
  EXPECT_EQ(d.label, "De -44 à 456");
  ASSERT_EQ(d.points.size(), 501u);
  EXPECT_EQ(d.curve.size(), 500u);
  EXPECT_EQ(d.points.front().year, -44);
  EXPECT_EQ(d.points.back().year, 456);
  for (std::int64_t y : {-44, -43, -42}) EXPECT_EQ(PointOfYear(d, y)->marchDay, 23) << y;
  EXPECT_EQ(PointOfYear(d, 206)->marchDay, 21);
  EXPECT_GE(d.points.back().marchDay, 19);
  EXPECT_LE(d.points.back().marchDay, 20);
  EXPECT_EQ(MarkTexts(d, MarkKind::Century), (std::vector<std::string>{"0", "100", "200", "300", "400"}));
  EXPECT_EQ(MarkTexts(d, MarkKind::Year), (std::vector<std::string>{"50", "150", "250", "350", "450"}));
  EXPECT_EQ(MarkTexts(d, MarkKind::Event), (std::vector<std::string>{"Concile de Nicée"}));
  for (const Mark& m : d.marks) {
    if (m.kind == MarkKind::Event) {
      EXPECT_EQ(d.points[m.step].year, 325);
    }
  }
  // The curve runs across the picture, the days on their lines.
  EXPECT_DOUBLE_EQ(d.points.front().x, 1000);
  EXPECT_NEAR(d.points.back().x, kPictureWidth, 2);
  EXPECT_DOUBLE_EQ(d.points.front().y, kPictureHeight - (400 * 23 - 2000));
  // Marks stand at their point, in drawing order.
  for (std::size_t i = 1; i < d.marks.size(); ++i) EXPECT_LE(d.marks[i - 1].step, d.marks[i].step);
  for (const Mark& m : d.marks) EXPECT_DOUBLE_EQ(m.line.x1, d.points[m.step].x);
}

TEST(EquinoxDrift, ThreePressesForward) {
  Span span = ResetSpan(500);
  for (int i = 0; i < 3; ++i) span = Shifted(span, +1);
  ASSERT_FALSE(Refusal(span));
  const Drawing d = DrawDrift(span, 500);
  EXPECT_EQ(d.label, "De 1456 à 1956");
  EXPECT_EQ(d.points.front().marchDay, 11);
  EXPECT_EQ(MarkTexts(d, MarkKind::Event), (std::vector<std::string>{"Réforme Grégorienne"}));
  std::size_t reform = 0;
  for (const Mark& m : d.marks)
    if (m.kind == MarkKind::Event) reform = m.step;
  EXPECT_EQ(d.points[reform].year, 1582);
  // After it the points lie on the 20th and 21st, and on the 19th in a few
  // years before the leap days left out in 1700 and 1800.
  int nineteenths = 0;
  for (std::size_t i = reform + 1; i < d.points.size(); ++i) {
    EXPECT_GE(d.points[i].marchDay, 19) << d.points[i].year;
    EXPECT_LE(d.points[i].marchDay, 21) << d.points[i].year;
    if (d.points[i].marchDay == 19) {
      ++nineteenths;
      EXPECT_TRUE((d.points[i].year > 1650 && d.points[i].year < 1700) ||
                  (d.points[i].year > 1780 && d.points[i].year < 1800))
          << d.points[i].year;
    }
  }
  EXPECT_LT(nineteenths, 20);
  EXPECT_EQ(MarkTexts(d, MarkKind::Century), (std::vector<std::string>{"1500", "1600", "1700", "1800", "1900"}));
}

TEST(EquinoxDrift, SmallZoomHasNoYearMarks) {
  const Drawing d = DrawDrift(ResetSpan(9), 9);
  EXPECT_EQ(d.points.size(), 10u);
  EXPECT_TRUE(MarkTexts(d, MarkKind::Year).empty());
  // Zoom 10 to 14 marks every year that is no century year.
  EXPECT_EQ(MarkTexts(DrawDrift(ResetSpan(12), 12), MarkKind::Year).size(), 13u);
  const Drawing c = DrawDrift(ResetSpan(100), 100);
  EXPECT_EQ(MarkTexts(c, MarkKind::Century), (std::vector<std::string>{"0"}));
}

TEST(EquinoxDrift, BackwardPressesAndRefusals) {
  Span span = Shifted(ResetSpan(500), -1);
  EXPECT_EQ(span.org, 1522445.875f);
  ASSERT_FALSE(Refusal(span));
  EXPECT_EQ(DrawDrift(span, 500).label, "De -544 à -44");
  span = Shifted(span, -1);
  EXPECT_EQ(Refusal(span), kTooEarlyMessage);
  // Far forward: refused before the precision runs out.
  Span late = ResetSpan(5000);
  while (!Refusal(late)) late = Shifted(late, +1);
  EXPECT_EQ(Refusal(late), kTooLateMessage);
  // A reset span is always drawable, whatever length the box allows.
  for (double zoom : {0.01, 1.0, 500.0, 12000.0, kMaxZoom}) EXPECT_FALSE(Refusal(ResetSpan(zoom))) << zoom;
}

TEST(EquinoxDrift, ZoomBox) {
  struct Row {
    const char* text;
    std::optional<double> zoom;
  } rows[] = {
      {"500", 500},           {" 250 ans", 250},     {"12.5", 12.5},          {"12000", 12000},
      {"0", std::nullopt},    {"", std::nullopt},    {"abc", std::nullopt},  {"-5", std::nullopt},
      {"0.0000001", std::nullopt}, {"12033", std::nullopt}, {"1e308", 1},
      {"99999999999999999999999999", std::nullopt},
  };
  for (const Row& r : rows) EXPECT_EQ(ReadZoom(r.text), r.zoom) << '"' << r.text << '"';
  // A new length keeps the start and changes the shift.
  const Span moved = Shifted(ResetSpan(500), +1);
  const Span longer = WithZoom(moved, 1000);
  EXPECT_EQ(longer.org, moved.org);
  EXPECT_EQ(longer.arr, static_cast<float>(1000 * 365.25 + moved.org));
  EXPECT_EQ(longer.diff, static_cast<float>(1000 * kTropicalYear));
}

TEST(EquinoxDrift, DrawsInSlices) {
  const Span span = ResetSpan(500);
  DriftDrawer drawer(span, 500);
  std::size_t slices = 0;
  while (!drawer.Advance(7)) ++slices;
  EXPECT_EQ(slices, 501u / 7);
  const Drawing whole = DrawDrift(span, 500);
  ASSERT_EQ(drawer.drawing().points.size(), whole.points.size());
  for (std::size_t i = 0; i < whole.points.size(); ++i) EXPECT_EQ(drawer.drawing().points[i].marchDay, whole.points[i].marchDay);
  EXPECT_EQ(drawer.drawing().marks.size(), whole.marks.size());
}

// The search that skips the runs far from 0° finds the tenth that the scan
// of every tenth finds, from any start: on the equinox, months off it, and
// at either end of the range the window draws.
TEST(EquinoxDrift, SearchFindsTheTenthEveryTenthFinds) {
  std::vector<double> starts = {kFirstDay, kLastDay - 400, 2451623.5, 2451623.9, 2451624.55, 2451200.3};
  for (double from = kFirstDay; from < kLastDay - 400; from += 1171.37) starts.push_back(from);
  for (const double from : starts)
    ASSERT_EQ(EquinoxMarchDay(from), EquinoxMarchDayByEveryTenth(from)) << std::setprecision(12) << from;
}

TEST(EquinoxDrift, DayGrid) {
  const std::vector<Line> lines = DayLines();
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_DOUBLE_EQ(lines.front().y1, 7070);  // the 9th
  EXPECT_DOUBLE_EQ(lines.back().y1, 1070);   // the 24th
  EXPECT_TRUE(lines.front().dotted);
  const std::vector<Text> labels = DayLabels();
  EXPECT_EQ(labels.front().text, "9");
  EXPECT_DOUBLE_EQ(labels.front().y, 7070 - 120);
  EXPECT_EQ(labels.back().text, "24");
}

}  // namespace
}  // namespace orv::drift
