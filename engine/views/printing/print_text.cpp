/*
 * Measures text from tables of character widths and, on that basis, shortens or breaks it to fit a
 * box. TextWidth walks the text with NextCodePoint and adds up the widths; ShortenToWidth and
 * WrapToWidth measure one head of the text after another and cut at blanks or between whole
 * characters. CollapseBlanks and PdfFileName measure nothing and work byte by byte.
 */
#include "printing/print_text.h"

#include <cstdint>
#include <vector>

#include "printing/print_metrics.inc"

namespace orv::print {
namespace {

// The next code point of a UTF-8 text from `i`, which moves past it; a byte
// that starts no valid sequence counts as one character of its own.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto c = static_cast<unsigned char>(s[i]);
  int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
  // A sequence cut off by the end of the text counts as its first byte alone, which keeps the loop
  // below from reading past the end.
  if (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size()) extra = 0;
  // The first byte gives its low bits, each later one six more: for é, C3 A9, 3 shifted by six
  // with 29 added is E9 (hex).
  char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((b & 0xc0) != 0x80) {
      // With extra back at 0, i moves by one byte only, so the byte that broke the sequence is
      // read again as a start of its own.
      extra = 0;
      cp = c;
      break;
    }
    cp = (cp << 6) | (b & 0x3f);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

const std::uint16_t* TableOf(std::string_view font, bool bold, bool italic) {
  // The narrow font has no italic table, and bold wins over italic in the other: both cases are
  // measured upright.
  if (font == kNarrowPrintFont) return bold ? metrics::kNarrowBold : metrics::kNarrowRegular;
  if (bold) return metrics::kSansBold;
  return italic ? metrics::kSansItalic : metrics::kSansRegular;
}

double EmThousandths(const std::uint16_t* table, char32_t cp) {
  // Entry 0 is the blank, so a table needs 352 entries to reach U+017F.
  if (cp >= 0x20 && cp <= 0x17f) return table[cp - 0x20];
  switch (cp) {  // the few signs outside the table that printouts use
    case U'\u2019': case U'\u2018': return 222;
    case U'\u2013': return 556;
    case U'\u2014': return 1000;
    case U'\u2026': return 1000;
    case U'\u00a0': return 278;
    default: return 1000;
  }
}

bool IsTrailingPunctuation(char c) { return c == ' ' || c == ',' || c == ';' || c == ':' || c == '-' || c == '+' || c == '('; }

}  // namespace

double TextWidth(std::string_view utf8, std::string_view font, double pointSize, bool bold, bool italic) {
  const std::uint16_t* table = TableOf(font, bold, italic);
  double units = 0;
  for (std::size_t i = 0; i < utf8.size();) units += EmThousandths(table, NextCodePoint(utf8, i));
  // Thousandths of an em to twips: 556 units at 12 points are 6.672 points, or 133.44 twips.
  return units / 1000.0 * pointSize * kTwipsPerPoint;
}

double TextWidth(const TextItem& t) { return TextWidth(t.text, t.font, t.pointSize, t.bold, t.italic); }

std::string ShortenToWidth(std::string_view utf8, double width, std::string_view font, double pointSize, bool bold,
                           bool italic) {
  if (TextWidth(utf8, font, pointSize, bold, italic) <= width) return std::string(utf8);
  static constexpr std::string_view kEllipsis = "…";
  auto withEllipsis = [&](std::string_view head) {
    while (!head.empty() && IsTrailingPunctuation(head.back())) head.remove_suffix(1);
    // An empty head gives an empty text, which fits refuses, so an ellipsis never stands alone.
    return head.empty() ? std::string() : std::string(head) + std::string(kEllipsis);
  };
  auto fits = [&](const std::string& s) { return !s.empty() && TextWidth(s, font, pointSize, bold, italic) <= width; };
  // Whole words first: the longest head that ends before a blank.
  for (std::size_t blank = utf8.rfind(' '); blank != std::string_view::npos && blank > 0;
       blank = utf8.rfind(' ', blank - 1)) {
    const std::string s = withEllipsis(utf8.substr(0, blank));
    if (fits(s)) return s;
  }
  // Then letters of the first word, a whole character at a time.
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < utf8.size();) {
    NextCodePoint(utf8, i);
    ends.push_back(i);
  }
  for (auto it = ends.rbegin(); it != ends.rend(); ++it) {
    const std::string s = withEllipsis(utf8.substr(0, *it));
    if (fits(s)) return s;
  }
  // Not even one character fits beside the ellipsis: the result is empty rather than too wide.
  return {};
}

std::vector<std::string> WrapToWidth(std::string_view utf8, double width, double indent, std::string_view font,
                                     double pointSize) {
  std::vector<std::string> lines;
  std::string_view rest = utf8;
  while (true) {
    // The indent only narrows the later lines; the caller has to shift them itself.
    const double room = lines.empty() ? width : width - indent;
    // With no room left no cut could fit, so the rest goes out as one line, however wide.
    if (TextWidth(rest, font, pointSize) <= room || room <= 0) {
      lines.emplace_back(rest);
      return lines;
    }
    // The longest head that fits: at a blank, else at a character.
    std::size_t cut = 0;
    for (std::size_t blank = rest.find(' '); blank != std::string_view::npos; blank = rest.find(' ', blank + 1)) {
      if (TextWidth(rest.substr(0, blank), font, pointSize) > room) break;
      cut = blank;
    }
    if (cut == 0) {
      for (std::size_t i = 0; i < rest.size();) {
        NextCodePoint(rest, i);
        if (TextWidth(rest.substr(0, i), font, pointSize) > room) break;
        cut = i;
      }
      // A cut of 0 would take nothing off the rest and the loop would never end; this line may
      // exceed its room.
      if (cut == 0) NextCodePoint(rest, cut);  // at least one character a line
    }
    std::string_view head = rest.substr(0, cut);
    while (!head.empty() && head.back() == ' ') head.remove_suffix(1);
    lines.emplace_back(head);
    rest.remove_prefix(cut);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    // Blanks at the end of the text thus add no empty last line.
    if (rest.empty()) return lines;
  }
}

std::string CollapseBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\t';
    // An empty output counts as a blank already written, which drops leading blanks too.
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out.push_back(blank ? ' ' : c);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string PdfFileName(std::string_view subject) {
  std::string cleaned;
  for (char c : subject) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so accented letters survive: "Fêtes 2024/2025" becomes "Fêtes 2024
    // 2025.pdf".
    const bool bad = u < 0x20 || u == 0x7f || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
                     c == '<' || c == '>' || c == '|';
    cleaned.push_back(bad ? ' ' : c);
  }
  std::string name = CollapseBlanks(cleaned);
  constexpr std::size_t kMaxBytes = 120;
  if (name.size() > kMaxBytes) {
    // name[cut] is the first byte dropped; while it continues a character, the cut moves back. An
    // é on bytes 119 and 120 goes as a whole.
    std::size_t cut = kMaxBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xc0) == 0x80) --cut;
    name.resize(cut);
  }
  auto trim = [](std::string& s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '.')) s.pop_back();
    std::size_t lead = 0;
    while (lead < s.size() && (s[lead] == ' ' || s[lead] == '.')) ++lead;
    s.erase(0, lead);
  };
  // Trimmed after the cut, which may itself leave a blank or dot at the end; a subject of dots
  // alone ends up as "Impression.pdf".
  trim(name);
  if (name.empty()) name = "Impression";
  return name + ".pdf";
}

}  // namespace orv::print
