#include "printing/sky_day_printout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "printing/print_text.h"

namespace orv::print {
namespace {

constexpr char kFont[] = "Arial";
// The head's sizes from the lines': 18, 12 and 9 points over lines of 11.
constexpr double kTitleAbove = 7;
constexpr double kHeadingAbove = 1;
constexpr double kNoteBelow = 2;
constexpr double kSmallest = 6;
// The size of the lines, the largest that lets the page hold the day; the
// section titles stand two points above it.
constexpr double kLineSizes[] = {11, 10, 9, 8, 7, kSmallest};
constexpr double kColumnGap = 360;        // between a label and its text: a quarter inch
constexpr double kSectionGap = 0.6;       // above a section title, in lines
constexpr double kRuleBelowTitle = 0.15;  // the rule under a section title, in lines

constexpr Rgb kTitleColour{0x00, 0x00, 0x80};  // navy, as the window's title
constexpr Rgb kLabelColour{0x30, 0x30, 0x30};
constexpr Rgb kRuleColour{0x80, 0x80, 0x80};

struct Writer {
  Document& doc;
  double left;
  double right;
  double top;   // where a page that follows the first starts
  double foot;  // where every page's lines end

  Page& page() { return doc.pages.back(); }

  // `y` moved to the top of a new page when a line of `height` would run
  // past the foot.
  double Room(double y, double height) {
    if (y + height <= foot || y <= top) return y;
    doc.pages.emplace_back();
    return top;
  }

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
    page().texts.push_back(std::move(t));
  }
};

// The lines a text takes in its column.
std::vector<std::string> TextLines(const std::string& text, double width, double points) {
  std::vector<std::string> lines = WrapToWidth(text, width, 0, kFont, points);
  if (lines.empty()) lines.emplace_back();
  return lines;
}

// Where the texts start, the same in every section so that the page reads
// as one table: past the longest label, at most half the room, so that a
// long label never leaves its text no room.
double TextColumn(const SkyDay& sky, double room, double points) {
  double widest = 0;
  for (const SkySection& section : sky.sections)
    for (const SkyLine& line : section.lines) widest = std::max(widest, TextWidth(line.label, kFont, points));
  return std::min(widest + kColumnGap, room / 2);
}

// Lays the sections out from `y` at one size.
void LayOutSections(const SkyDay& sky, Writer& out, double y, double points) {
  const double room = out.right - out.left;
  const double line = LineHeight(points);
  const double titlePoints = points + 2;
  for (const SkySection& section : sky.sections) {
    y += kSectionGap * line;
    // A title never stands alone at the foot of a page: its first line goes with it.
    y = out.Room(y, LineHeight(titlePoints) + 2 * kRuleBelowTitle * line + line);
    out.Text(out.left, y, room, section.title, titlePoints, true, Align::Left, kTitleColour);
    y += LineHeight(titlePoints) + kRuleBelowTitle * line;
    out.page().lines.push_back(LineItem{out.left, y, out.right, y, 10, kRuleColour});
    y += kRuleBelowTitle * line;
    const double column = TextColumn(sky, room, points);
    for (const SkyLine& l : section.lines) {
      const std::vector<std::string> parts = TextLines(l.text, room - column, points);
      y = out.Room(y, line);
      // The label's box is the column less half the gap: the widest label
      // fits it whole, one wider than half the page is shortened.
      out.Text(out.left, y, column - kColumnGap / 2,
               ShortenToWidth(l.label, column - kColumnGap / 2, kFont, points), points, false, Align::Left,
               kLabelColour);
      for (const std::string& part : parts) {
        y = out.Room(y, line);
        out.Text(out.left + column, y, room - column, part, points, false);
        y += line;
      }
    }
  }
}

// The foot of the last line the sections would take at one size on one
// page, or past `foot` when they would not end on it.
double SectionsFoot(const SkyDay& sky, double left, double right, double y, double points) {
  const double room = right - left;
  const double line = LineHeight(points);
  for (const SkySection& section : sky.sections) {
    y += kSectionGap * line + LineHeight(points + 2) + 2 * kRuleBelowTitle * line;
    const double column = TextColumn(sky, room, points);
    for (const SkyLine& l : section.lines) y += line * static_cast<double>(TextLines(l.text, room - column, points).size());
  }
  return y;
}

// The head at the lines' size: the title, the day and the place, the clock,
// centred; returns where the sections start.
double LayOutHead(const SkyDay& sky, Writer& out, double y, double points) {
  const double room = out.right - out.left;
  const double title = points + kTitleAbove, heading = points + kHeadingAbove;
  const double note = std::max(kSmallest, points - kNoteBelow);
  out.Text(out.left, y, room, sky.title, title, true, Align::Centre, kTitleColour);
  y += LineHeight(title) * 1.3;
  for (std::string& part : TextLines(sky.heading, room, heading)) {
    out.Text(out.left, y, room, std::move(part), heading, true, Align::Centre);
    y += LineHeight(heading);
  }
  if (!sky.clockNote.empty()) {
    for (std::string& part : TextLines(sky.clockNote, room, note)) {
      out.Text(out.left, y, room, std::move(part), note, false, Align::Centre, kLabelColour, true);
      y += LineHeight(note);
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
  const double top = size.height / 12;
  const double foot = size.height - size.height / 24;

  // The largest size at which the head and the sections end on the page; a
  // day that does not fit at the smallest goes on on a second page rather
  // than lose a line.
  double points = kLineSizes[std::size(kLineSizes) - 1];
  for (const double candidate : kLineSizes) {
    Document trial;
    trial.pages.emplace_back();
    Writer measure{trial, left, right, top, foot};
    if (SectionsFoot(sky, left, right, LayOutHead(sky, measure, top, candidate), candidate) <= foot) {
      points = candidate;
      break;
    }
  }
  doc.pages.emplace_back();
  Writer out{doc, left, right, top, foot};
  LayOutSections(sky, out, LayOutHead(sky, out, top, points), points);
  return doc;
}

}  // namespace orv::print
