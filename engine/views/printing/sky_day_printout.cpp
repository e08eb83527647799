#include "printing/sky_day_printout.h"

#include <algorithm>

#include "printing/print_text.h"

namespace orv::print {
namespace {

constexpr Rgb kTitleColour{0x1d, 0x4f, 0x91};

std::size_t LineCount(const SkyDay& sky) {
  std::size_t n = 5;  // title, heading, clock, two blanks
  for (const SkySection& s : sky.sections) n += s.lines.size() + 2;
  return n;
}

}  // namespace

Document LayOutSkyDay(const SkyDay& sky, const PageSize& size) {
  Document doc;
  doc.title = sky.title;
  doc.subject = sky.title + " : " + sky.heading;
  doc.size = size;
  const double left = size.width / 10;
  const double labelWidth = size.width / 3;
  const double textLeft = left + labelWidth;
  const double textWidth = std::max(1.0, size.width - textLeft - size.width / 20);
  const double top = size.height / 15;
  // One page: the size that lets every line (a wrapped one counted once
  // more) stand above the bottom margin.
  double points = 11;
  while (points > 6 && top + LineHeight(points) * (static_cast<double>(LineCount(sky)) + 3) > size.height * 0.93)
    points -= 0.5;
  Page page;
  double y = top;
  auto text = [&](double x, std::string s, double pt, bool bold, double width = 0, Rgb colour = {}) {
    TextItem t;
    t.x = x;
    t.y = y;
    t.text = std::move(s);
    t.pointSize = pt;
    t.bold = bold;
    t.colour = colour;
    if (width > 0) {
      t.width = width;
      t.height = LineHeight(pt);
    }
    page.texts.push_back(std::move(t));
  };
  text(left, sky.title, points * 18 / 11, true, 0, kTitleColour);
  y += LineHeight(points * 18 / 11);
  text(left, sky.heading, points, true);
  y += LineHeight(points);
  text(left, sky.clockNote, points, false);
  y += 2 * LineHeight(points);
  for (const SkySection& s : sky.sections) {
    text(left, s.title, points * 13 / 11, true, 0, kTitleColour);
    y += LineHeight(points * 13 / 11);
    for (const SkyLine& l : s.lines) {
      text(left, l.label, points, false);
      bool first = true;
      for (std::string& part : WrapToWidth(l.text, textWidth, 0, "Arial", points)) {
        if (!first) y += LineHeight(points);
        text(textLeft, std::move(part), points, false);
        first = false;
      }
      y += LineHeight(points);
    }
    y += LineHeight(points) / 2;
  }
  doc.pages.push_back(std::move(page));
  return doc;
}

}  // namespace orv::print
