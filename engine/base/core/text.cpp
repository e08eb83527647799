/*
 * Works on UTF-8 text at the byte level: cuts and counts by code point, checks and converts
 * encodings, splits lines, reads and writes numbers, and escapes text for display. Characters are
 * told apart by their lead bytes, since continuation bytes all have the form 10xxxxxx. A file's
 * bytes come in through ReadFileBytes, DecodeTextFile can turn them into UTF-8 and SplitLines can
 * cut the result into lines. The strict UTF-8 check serves both DecodeTextFile, to choose the
 * encoding, and Quoted, to choose what to escape. The functions share no mutable state.
 */
#include "core/text.h"

#include <cstdio>

#include <algorithm>
#include <array>

#include "core/regular_file.h"

namespace orv {

// The result is a view into the caller's bytes, so it must not outlive them. Line ends are not
// blanks here and stay.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of the 0-based character index (or s.size()).
std::size_t ByteOffset(std::string_view s, std::size_t index) {
  std::size_t i = 0;
  while (i < s.size() && index > 0) {
    // The first byte is stepped over whatever it is, so a stray continuation byte cannot stall the
    // loop.
    ++i;
    while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
    --index;
  }
  return i;
}
}  // namespace

std::size_t CharCount(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if (!IsContinuation(static_cast<unsigned char>(c))) ++n;
  return n;
}

std::string Mid(std::string_view s, std::size_t from, std::size_t count) {
  if (from < 1) from = 1;
  // The second offset is counted from begin, not from the start of the text. For "Éloi", from 2,
  // count 2: É takes two bytes, so begin is 2, end is 4 and the result is "lo".
  const std::size_t begin = ByteOffset(s, from - 1);
  if (count == std::string_view::npos) return std::string(s.substr(begin));
  const std::size_t end = begin + ByteOffset(s.substr(begin), count);
  return std::string(s.substr(begin, end - begin));
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    std::size_t n = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      n = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      n = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      n = 3, cp = c & 0x07;
    } else {
      return false;
    }
    // i + n is the index of the last byte needed, so it must lie below the size before the loop
    // reads it.
    if (i + n >= bytes.size()) return false;  // cut short
    for (std::size_t k = 1; k <= n; ++k) {
      const auto cc = static_cast<unsigned char>(bytes[i + k]);
      if (!IsContinuation(cc)) return false;
      // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  // 0x80..0x9F; the five bytes Windows-1252 leaves undefined map to the C1
  // controls of the same value, as the system's converter does.
  static constexpr std::array<char16_t, 32> kHigh = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    // From 0xA0 up the byte value is the code point itself; only 0x80..0x9F needs the table.
    const char32_t cp = c < 0x80 ? c : c < 0xA0 ? kHigh[c - 0x80] : c;
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::string DecodeTextFile(std::string_view bytes) {
  if (IsValidUtf8(bytes)) {
    // The mark is itself valid UTF-8, so it passes the check above and has to be removed here.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return std::string(bytes);
  }
  // One invalid byte anywhere sends the whole text this way; the two encodings are never mixed.
  return Windows1252ToUtf8(bytes);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    // A final LF adds no empty line, but an empty line in the middle is kept: "a\n\nb\n" gives
    // "a", "", "b".
    start = end + 1;
  }
  return lines;
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
  FileRead r = ReadRegularFile(path, maxBytes);
  // Every failure gives the same empty result, so the caller cannot tell a missing file from one
  // that is too large.
  if (r.status != FileReadStatus::Read) return std::nullopt;
  return std::move(r.bytes);
}

double LenientNumber(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  double sign = 1;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) sign = s[i++] == '-' ? -1 : 1;
  double v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
  if (i < s.size() && s[i] == '.') {
    double scale = 0.1;
    // scale is the weight of the current digit: ".25" adds 2 * 0.1, then 5 * 0.01.
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, scale /= 10) v += (s[i] - '0') * scale;
  }
  return sign * v;
}

std::string GroupedDigits(unsigned long long n, std::string_view separator) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in where a multiple of three digits remains: for 1234567, before index 1
    // (six left) and index 4 (three left).
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::string DecimalCommaText(double x, int decimals) {
  char buf[400];  // the longest double written with "%.*f"
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  std::string s = buf;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

std::string Quoted(std::string_view s, std::size_t longest) {
  // longest: the characters shown, "…" included.
  std::string out;
  std::size_t shown = 0;
  // A byte offset in out, taken between units, so a cut splits neither an escape nor a multi-byte
  // character.
  std::size_t cut = std::string::npos;  // where the text stops when it is too long
  auto escape = [](unsigned char c) {
    switch (c) {
      case '\n': return std::string("\\n");
      case '\r': return std::string("\\r");
      case '\t': return std::string("\\t");
      default: {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        return std::string(hex);
      }
    }
  };
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::string unit;
    // Counted in characters shown, not bytes: é counts 1, "\n" counts 2 and "\x1b" counts 4.
    std::size_t width = 1;
    const std::size_t length = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3
                             : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (length == 1) {
      if (c < 0x20 || c == 0x7F) unit = escape(c), width = unit.size();
      else unit = static_cast<char>(c);
      ++i;
    } else if (length > 1 && i + length <= s.size() && IsValidUtf8(s.substr(i, length)) &&
               !(length == 2 && c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0)) {
      unit = std::string(s.substr(i, length));  // a character (the C1 controls are escaped below)
      i += length;
    } else if (length == 2 && c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(s[i + 1]) < 0xA0) {
      unit = escape(c) + escape(static_cast<unsigned char>(s[i + 1]));  // a C1 control
      width = unit.size();
      i += 2;
    } else {
      unit = escape(c);  // a byte that is no UTF-8
      width = unit.size();
      // Only one byte is consumed, so the next is judged afresh: E2 82 41 comes out as
      // "\xe2\x82A".
      ++i;
    }
    // Remembers the last point that still leaves room for "…", but cuts nothing yet, as the text
    // may end within the limit. With 60, a text of 60 plain characters is returned whole; one of
    // 61 keeps 59 and the "…".
    if (cut == std::string::npos && shown + width > longest - 1) cut = out.size();
    shown += width;
    if (shown > longest) {
      out.resize(cut);
      return out + "…";
    }
    out += unit;
  }
  return out;
}

}  // namespace orv
