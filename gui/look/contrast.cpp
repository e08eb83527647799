#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace orv::gui {
namespace {

double Luminance(const QColor& c) {
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a) + 0.05;
  const double lb = Luminance(b) + 0.05;
  return la > lb ? la / lb : lb / la;
}

bool IsDarkGround(const QColor& ground) { return Luminance(ground) < 0.18; }

QColor ReadableOn(const QColor& design, const QColor& ground) {
  // 4.5:1 asked on a dark ground, with a margin: the thin strokes of small
  // text, smoothed at their edges, fall a little short of their colour.
  return ReadableOn(design, ground, IsDarkGround(ground) ? 7.0 : 3.0);
}

QColor ReadableOn(const QColor& design, const QColor& ground, double needed) {
  const bool dark = IsDarkGround(ground);
  if (ContrastRatio(design, ground) >= needed) return design;
  // Lightness moved step by step, hue and saturation kept.
  float h = 0, s = 0, l = 0, a = 0;
  design.toHsl().getHslF(&h, &s, &l, &a);
  QColor out = design;
  for (int step = 1; step <= 40; ++step) {
    const float lightness = dark ? l + (1.0f - l) * static_cast<float>(step) / 40.0f
                                 : l * (1.0f - static_cast<float>(step) / 40.0f);
    out = QColor::fromHslF(h, s, lightness, a).toRgb();
    if (ContrastRatio(out, ground) >= needed) break;
  }
  return out;
}

QColor MarkBetween(const QColor& design, const QColor& inside, const QColor& outside, double needed) {
  auto weaker = [&](const QColor& c) { return std::min(ContrastRatio(c, inside), ContrastRatio(c, outside)); };
  if (weaker(design) >= needed) return design;
  // Lightness moved a step at a time both ways, hue and saturation kept.
  float h = 0, s = 0, l = 0, a = 0;
  design.toHsl().getHslF(&h, &s, &l, &a);
  QColor best = design;
  double bestWeaker = weaker(design);
  for (int step = 1; step <= 40; ++step) {
    const float t = static_cast<float>(step) / 40.0f;
    for (const float lightness : {l + (1.0f - l) * t, l * (1.0f - t)}) {
      const QColor shade = QColor::fromHslF(h, s, lightness, a).toRgb();
      const double w = weaker(shade);
      if (w >= needed) return shade;
      if (w > bestWeaker) {
        best = shade;
        bestWeaker = w;
      }
    }
  }
  return best;
}

QColor SmallTextOn(const QColor& design, const QColor& ground) { return ReadableOn(design, ground, 7.0); }

}  // namespace orv::gui
