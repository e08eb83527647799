#include "printing/sky_day_printout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "printing/print_text.h"

namespace orv::print {
namespace {

constexpr char kFont[] = "Arial";
constexpr double kTitlePoints = 18;
constexpr double kHeadingPoints = 12;
constexpr double kNotePoints = 9;
// The size of the lines, the largest that lets the page hold the day; the
// section titles stand two points above it.
constexpr double kLineSizes[] = {11, 10, 9, 8};
constexpr double kColumnGap = 360;        // between a label and its text: a quarter inch
constexpr double kSectionGap = 0.6;       // above a section title, in lines
constexpr double kRuleBelowTitle = 0.15;  // the rule under a section title, in lines

constexpr Rgb kTitleColour{0x00, 0x00, 0x80};  // navy, as the window's title
constexpr Rgb kLabelColour{0x30, 0x30, 0x30};
constexpr Rgb kRuleColour{0x80, 0x80, 0x80};

struct Writer {
  Page& page;
  double left;
  double right;

  void Text(double x, double y, double width, std::string text, double points, bool bold, Align align = Align::Left,
            Rgb colour = {}, bool italic = false) {
    TextItem t;
    t.x = x;
    t.y = y;
    t.width = width;
    t.height = LineHeight(points);
    t.text = std::move(text);
    t.font = kFont;
    t.pointSize = points;
    t.bold = bold;
    t.italic = italic;
    t.align = align;
    t.colour = colour;
    page.texts.push_back(std::move(t));
  }
};

// The lines a text of a section takes in its column.
std::vector<std::string> TextLines(const std::string& text, double width, double points) {
  std::vector<std::string> lines = WrapToWidth(text, width, 0, kFont, points);
  if (lines.empty()) lines.emplace_back();
  return lines;
}

// Where each section's texts start: past its longest label, at most half
// the room, so that a long label never leaves its text no room.
double TextColumn(const SkySection& section, double room, double points) {
  double widest = 0;
  for (const SkyLine& line : section.lines) widest = std::max(widest, TextWidth(line.label, kFont, points));
  return std::min(widest + kColumnGap, room / 2);
}

// Lays the sections from `top` at one size; returns the foot of the last line.
double LayOutSections(const SkyDay& sky, Writer& out, double top, double points) {
  const double room = out.right - out.left;
  const double line = LineHeight(points);
  const double titlePoints = points + 2;
  double y = top;
  for (const SkySection& section : sky.sections) {
    y += kSectionGap * line;
    out.Text(out.left, y, room, section.title, titlePoints, true, Align::Left, kTitleColour);
    y += LineHeight(titlePoints) + kRuleBelowTitle * line;
    out.page.lines.push_back(LineItem{out.left, y, out.right, y, 10, kRuleColour});
    y += kRuleBelowTitle * line;
    const double column = TextColumn(section, room, points);
    for (const SkyLine& l : section.lines) {
      out.Text(out.left, y, column - kColumnGap, ShortenToWidth(l.label, column - kColumnGap, kFont, points), points,
               false, Align::Left, kLabelColour);
      for (std::string& part : TextLines(l.text, room - column, points)) {
        out.Text(out.left + column, y, room - column, std::move(part), points, false);
        y += line;
      }
    }
  }
  return y;
}

}  // namespace

Document LayOutSkyDay(const SkyDay& sky, const PageSize& size) {
  Document doc;
  doc.title = sky.title;
  doc.subject = sky.heading.empty() ? sky.title : sky.title + " - " + sky.heading;
  doc.size = size;
  const double left = size.width / 10;
  const double right = size.width - size.width / 10;
  const double room = right - left;

  // The head: the title, the day and the place, the clock, centred.
  Page head;
  Writer out{head, left, right};
  double y = size.height / 12;
  out.Text(left, y, room, sky.title, kTitlePoints, true, Align::Centre, kTitleColour);
  y += LineHeight(kTitlePoints) * 1.3;
  for (std::string& part : TextLines(sky.heading, room, kHeadingPoints)) {
    out.Text(left, y, room, std::move(part), kHeadingPoints, true, Align::Centre);
    y += LineHeight(kHeadingPoints);
  }
  if (!sky.clockNote.empty()) {
    for (std::string& part : TextLines(sky.clockNote, room, kNotePoints)) {
      out.Text(left, y, room, std::move(part), kNotePoints, false, Align::Centre, kLabelColour, true);
      y += LineHeight(kNotePoints);
    }
  }

  // The sections at the largest size whose last line ends on the page.
  const double foot = size.height - size.height / 24;
  Page page;
  for (const double points : kLineSizes) {
    page = head;
    Writer body{page, left, right};
    if (LayOutSections(sky, body, y, points) <= foot) break;
  }
  doc.pages.push_back(std::move(page));
  return doc;
}

}  // namespace orv::print
