// Helpers of the window tests that measure colours: the contrast of two
// colours, a full dark palette, and the commonest colour of an image, which
// is the ground a text stands on.
#pragma once

#include <cmath>
#include <initializer_list>

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>

namespace orv::guitest {

// WCAG contrast ratio of two colours (1 to 21), worked out here rather than
// taken from the program's own rule, which these tests check.
inline double Contrast(const QColor& a, const QColor& b) {
  auto lum = [](const QColor& c) {
    auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
  };
  const double la = lum(a) + 0.05, lb = lum(b) + 0.05;
  return la > lb ? la / lb : lb / la;
}

// Every role of a dark palette, as a desktop's dark theme sets it.
inline QPalette DarkPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(45, 45, 48));
  p.setColor(QPalette::WindowText, QColor(230, 230, 230));
  p.setColor(QPalette::Base, QColor(30, 30, 30));
  p.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
  p.setColor(QPalette::Text, QColor(230, 230, 230));
  p.setColor(QPalette::Button, QColor(60, 60, 64));
  p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  p.setColor(QPalette::BrightText, QColor(255, 120, 120));
  p.setColor(QPalette::Highlight, QColor(42, 130, 218));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Link, QColor(110, 170, 255));
  p.setColor(QPalette::LinkVisited, QColor(190, 150, 255));
  p.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
  p.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
  p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
  p.setColor(QPalette::Light, QColor(90, 90, 95));
  p.setColor(QPalette::Midlight, QColor(70, 70, 75));
  p.setColor(QPalette::Mid, QColor(40, 40, 42));
  p.setColor(QPalette::Dark, QColor(25, 25, 27));
  p.setColor(QPalette::Shadow, Qt::black);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, QColor(130, 130, 130));
  return p;
}

// `from` with only `roles` taken from the dark palette: a desktop dark in part.
inline QPalette PartlyDark(QPalette from, std::initializer_list<QPalette::ColorRole> roles) {
  const QPalette dark = DarkPalette();
  for (const QPalette::ColorRole role : roles) from.setColor(role, dark.color(role));
  return from;
}

// The commonest opaque colour of `area` (device pixels of `image`; the whole
// image when empty), leaving out `other` when it is given.
inline QColor CommonestColour(const QImage& image, QRect area = {}, const QColor& other = {}) {
  if (area.isEmpty()) area = image.rect();
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb px = image.pixel(x, y) | 0xff000000u;
      if (!other.isValid() || px != (other.rgb() | 0xff000000u)) ++counts[px];
    }
  QRgb commonest = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) {
      most = it.value();
      commonest = it.key();
    }
  return QColor::fromRgb(commonest);
}

}  // namespace orv::guitest
