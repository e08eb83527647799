// A printed document as plain data: pages of texts, lines and filled boxes at
// positions in twips (1/1440 inch) from the top-left corner of the printable
// area. The engine lays a printout out on the page size the printer gives; the
// desktop program only draws what is here, on paper, in the print preview or
// into a PDF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orv::print {

inline constexpr double kTwipsPerPoint = 20.0;

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class Align { Left, Centre, Right };

// A text in the box x, y, width, height (twips); a width of 0 means "no box":
// the text starts at x, its top at y, and runs as far as it needs.
struct TextItem {
  double x = 0, y = 0, width = 0, height = 0;
  std::string text;                 // UTF-8
  std::string font = "Arial";
  double pointSize = 12;
  bool bold = false;
  Align align = Align::Left;
  Rgb colour{};
  bool wrap = false;  // broken into lines at blanks within the box's width
  bool italic = false;
};

struct LineItem {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = 15;  // twips; 15 is one pixel of the screen
  Rgb colour{};
};

struct RectItem {
  double x = 0, y = 0, width = 0, height = 0;
  Rgb fill{};
};

// The symbol of a principal phase of the Moon in a square box, drawn for
// paper in black and white: the new moon a black disc, the full moon a
// white disc ringed in black, the quarters half black (the first quarter lit
// on the right, the last quarter on the left).
struct MoonItem {
  double x = 0, y = 0, size = 0;  // the square's top-left corner and side
  int phase = 0;                  // 0 new moon, 1 first quarter, 2 full moon, 3 last quarter
};

struct Page {
  std::vector<RectItem> rects;  // drawn first
  std::vector<LineItem> lines;
  std::vector<MoonItem> moons;
  std::vector<TextItem> texts;  // drawn last
};

struct PageSize {
  double width = 11906;   // A4 in twips
  double height = 16838;
};

struct Document {
  std::string title;  // the print job's name
  // What the printout holds, with its year ("Fêtes de l'année 2024"): the
  // page footer names it and the PDF takes its file name from it.
  std::string subject;
  PageSize size;
  std::vector<Page> pages;
};

// The height of one line of text of the given size (twips): the size and a
// fifth of it as leading.
inline double LineHeight(double pointSize) { return pointSize * kTwipsPerPoint * 1.2; }

// Writes lines one under the other at a left margin, as a printer does when it
// is sent text: a line that does not fit under the last one starts a new page
// at the top margin.
class LineWriter {
 public:
  LineWriter(Document& doc, double topMargin, double bottomMargin)
      : doc_(doc), top_(topMargin), bottom_(bottomMargin), y_(topMargin) {
    if (doc_.pages.empty()) doc_.pages.emplace_back();
  }
  void SetFont(std::string font, double pointSize, bool bold = false) {
    font_ = std::move(font);
    size_ = pointSize;
    bold_ = bold;
  }
  void MoveTo(double y) { y_ = y; }
  double Y() const { return y_; }
  void Line(double x, std::string text) {
    const double h = LineHeight(size_);
    if (y_ + h > doc_.size.height - bottom_ && y_ > top_) {
      doc_.pages.emplace_back();
      y_ = top_;
    }
    TextItem t;
    t.x = x;
    t.y = y_;
    t.height = h;
    t.text = std::move(text);
    t.font = font_;
    t.pointSize = size_;
    t.bold = bold_;
    doc_.pages.back().texts.push_back(std::move(t));
    y_ += h;
  }
  void BlankLine() { y_ += LineHeight(size_); }

 private:
  Document& doc_;
  double top_, bottom_, y_;
  std::string font_ = "Arial";
  double size_ = 12;
  bool bold_ = false;
};

}  // namespace orv::print
