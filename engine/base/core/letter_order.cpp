#include "core/letter_order.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace orv {
namespace {

// A character and its place among the collation's first-level weights: the
// letters without their accents or case, the digits, the blanks and the
// punctuation, 1 for the blank up to the last letter. A letter written as
// two ("æ", "œ", "ß") has two places; a character with none (the soft
// hyphen) is skipped by the collation.
struct Letter {
  char32_t code;
  std::uint8_t first;
  std::uint8_t second;
};

// Read off the French collation for Basic Latin, Latin-1, Latin Extended-A
// and the dashes and quotation marks; the tests hold it to the collator.
constexpr Letter kLetters[] = {
    {0x0020, 1, 0}, {0x0021, 13, 0}, {0x0022, 24, 0}, {0x0023, 45, 0}, {0x0024, 73, 0},
    {0x0025, 46, 0}, {0x0026, 44, 0}, {0x0027, 19, 0}, {0x0028, 31, 0}, {0x0029, 32, 0},
    {0x002A, 41, 0}, {0x002B, 60, 0}, {0x002C, 10, 0}, {0x002D, 4, 0}, {0x002E, 17, 0},
    {0x002F, 42, 0}, {0x0030, 76, 0}, {0x0031, 77, 0}, {0x0032, 78, 0}, {0x0033, 79, 0},
    {0x0034, 80, 0}, {0x0035, 81, 0}, {0x0036, 82, 0}, {0x0037, 83, 0}, {0x0038, 84, 0},
    {0x0039, 85, 0}, {0x003A, 12, 0}, {0x003B, 11, 0}, {0x003C, 64, 0}, {0x003D, 65, 0},
    {0x003E, 66, 0}, {0x003F, 15, 0}, {0x0040, 40, 0}, {0x0041, 86, 0}, {0x0042, 87, 0},
    {0x0043, 88, 0}, {0x0044, 89, 0}, {0x0045, 90, 0}, {0x0046, 91, 0}, {0x0047, 92, 0},
    {0x0048, 93, 0}, {0x0049, 94, 0}, {0x004A, 96, 0}, {0x004B, 97, 0}, {0x004C, 98, 0},
    {0x004D, 99, 0}, {0x004E, 100, 0}, {0x004F, 102, 0}, {0x0050, 103, 0}, {0x0051, 104, 0},
    {0x0052, 106, 0}, {0x0053, 107, 0}, {0x0054, 108, 0}, {0x0055, 110, 0}, {0x0056, 111, 0},
    {0x0057, 112, 0}, {0x0058, 113, 0}, {0x0059, 114, 0}, {0x005A, 115, 0}, {0x005B, 33, 0},
    {0x005C, 43, 0}, {0x005D, 34, 0}, {0x005E, 53, 0}, {0x005F, 2, 0}, {0x0060, 51, 0},
    {0x0061, 86, 0}, {0x0062, 87, 0}, {0x0063, 88, 0}, {0x0064, 89, 0}, {0x0065, 90, 0},
    {0x0066, 91, 0}, {0x0067, 92, 0}, {0x0068, 93, 0}, {0x0069, 94, 0}, {0x006A, 96, 0},
    {0x006B, 97, 0}, {0x006C, 98, 0}, {0x006D, 99, 0}, {0x006E, 100, 0}, {0x006F, 102, 0},
    {0x0070, 103, 0}, {0x0071, 104, 0}, {0x0072, 106, 0}, {0x0073, 107, 0}, {0x0074, 108, 0},
    {0x0075, 110, 0}, {0x0076, 111, 0}, {0x0077, 112, 0}, {0x0078, 113, 0}, {0x0079, 114, 0},
    {0x007A, 115, 0}, {0x007B, 35, 0}, {0x007C, 68, 0}, {0x007D, 36, 0}, {0x007E, 70, 0},
    {0x00A0, 1, 0}, {0x00A1, 14, 0}, {0x00A2, 72, 0}, {0x00A3, 74, 0}, {0x00A4, 71, 0},
    {0x00A5, 75, 0}, {0x00A6, 69, 0}, {0x00A7, 38, 0}, {0x00A8, 55, 0}, {0x00A9, 58, 0},
    {0x00AA, 86, 0}, {0x00AB, 29, 0}, {0x00AC, 67, 0}, {0x00AD, 0, 0}, {0x00AE, 59, 0},
    {0x00AF, 54, 0}, {0x00B0, 57, 0}, {0x00B1, 61, 0}, {0x00B2, 78, 0}, {0x00B3, 79, 0},
    {0x00B4, 52, 0}, {0x00B5, 117, 0}, {0x00B6, 39, 0}, {0x00B7, 18, 0}, {0x00B8, 56, 0},
    {0x00B9, 77, 0}, {0x00BA, 102, 0}, {0x00BB, 30, 0}, {0x00BF, 16, 0}, {0x00C0, 86, 0},
    {0x00C1, 86, 0}, {0x00C2, 86, 0}, {0x00C3, 86, 0}, {0x00C4, 86, 0}, {0x00C5, 86, 0},
    {0x00C6, 86, 90}, {0x00C7, 88, 0}, {0x00C8, 90, 0}, {0x00C9, 90, 0}, {0x00CA, 90, 0},
    {0x00CB, 90, 0}, {0x00CC, 94, 0}, {0x00CD, 94, 0}, {0x00CE, 94, 0}, {0x00CF, 94, 0},
    {0x00D0, 89, 0}, {0x00D1, 100, 0}, {0x00D2, 102, 0}, {0x00D3, 102, 0}, {0x00D4, 102, 0},
    {0x00D5, 102, 0}, {0x00D6, 102, 0}, {0x00D7, 63, 0}, {0x00D8, 102, 0}, {0x00D9, 110, 0},
    {0x00DA, 110, 0}, {0x00DB, 110, 0}, {0x00DC, 110, 0}, {0x00DD, 114, 0}, {0x00DE, 116, 0},
    {0x00DF, 107, 107}, {0x00E0, 86, 0}, {0x00E1, 86, 0}, {0x00E2, 86, 0}, {0x00E3, 86, 0},
    {0x00E4, 86, 0}, {0x00E5, 86, 0}, {0x00E6, 86, 90}, {0x00E7, 88, 0}, {0x00E8, 90, 0},
    {0x00E9, 90, 0}, {0x00EA, 90, 0}, {0x00EB, 90, 0}, {0x00EC, 94, 0}, {0x00ED, 94, 0},
    {0x00EE, 94, 0}, {0x00EF, 94, 0}, {0x00F0, 89, 0}, {0x00F1, 100, 0}, {0x00F2, 102, 0},
    {0x00F3, 102, 0}, {0x00F4, 102, 0}, {0x00F5, 102, 0}, {0x00F6, 102, 0}, {0x00F7, 62, 0},
    {0x00F8, 102, 0}, {0x00F9, 110, 0}, {0x00FA, 110, 0}, {0x00FB, 110, 0}, {0x00FC, 110, 0},
    {0x00FD, 114, 0}, {0x00FE, 116, 0}, {0x00FF, 114, 0}, {0x0100, 86, 0}, {0x0101, 86, 0},
    {0x0102, 86, 0}, {0x0103, 86, 0}, {0x0104, 86, 0}, {0x0105, 86, 0}, {0x0106, 88, 0},
    {0x0107, 88, 0}, {0x0108, 88, 0}, {0x0109, 88, 0}, {0x010A, 88, 0}, {0x010B, 88, 0},
    {0x010C, 88, 0}, {0x010D, 88, 0}, {0x010E, 89, 0}, {0x010F, 89, 0}, {0x0110, 89, 0},
    {0x0111, 89, 0}, {0x0112, 90, 0}, {0x0113, 90, 0}, {0x0114, 90, 0}, {0x0115, 90, 0},
    {0x0116, 90, 0}, {0x0117, 90, 0}, {0x0118, 90, 0}, {0x0119, 90, 0}, {0x011A, 90, 0},
    {0x011B, 90, 0}, {0x011C, 92, 0}, {0x011D, 92, 0}, {0x011E, 92, 0}, {0x011F, 92, 0},
    {0x0120, 92, 0}, {0x0121, 92, 0}, {0x0122, 92, 0}, {0x0123, 92, 0}, {0x0124, 93, 0},
    {0x0125, 93, 0}, {0x0126, 93, 0}, {0x0127, 93, 0}, {0x0128, 94, 0}, {0x0129, 94, 0},
    {0x012A, 94, 0}, {0x012B, 94, 0}, {0x012C, 94, 0}, {0x012D, 94, 0}, {0x012E, 94, 0},
    {0x012F, 94, 0}, {0x0130, 94, 0}, {0x0131, 95, 0}, {0x0132, 94, 96}, {0x0133, 94, 96},
    {0x0134, 96, 0}, {0x0135, 96, 0}, {0x0136, 97, 0}, {0x0137, 97, 0}, {0x0138, 105, 0},
    {0x0139, 98, 0}, {0x013A, 98, 0}, {0x013B, 98, 0}, {0x013C, 98, 0}, {0x013D, 98, 0},
    {0x013E, 98, 0}, {0x013F, 98, 0}, {0x0140, 98, 0}, {0x0141, 98, 0}, {0x0142, 98, 0},
    {0x0143, 100, 0}, {0x0144, 100, 0}, {0x0145, 100, 0}, {0x0146, 100, 0}, {0x0147, 100, 0},
    {0x0148, 100, 0}, {0x014A, 101, 0}, {0x014B, 101, 0}, {0x014C, 102, 0}, {0x014D, 102, 0},
    {0x014E, 102, 0}, {0x014F, 102, 0}, {0x0150, 102, 0}, {0x0151, 102, 0}, {0x0152, 102, 90},
    {0x0153, 102, 90}, {0x0154, 106, 0}, {0x0155, 106, 0}, {0x0156, 106, 0}, {0x0157, 106, 0},
    {0x0158, 106, 0}, {0x0159, 106, 0}, {0x015A, 107, 0}, {0x015B, 107, 0}, {0x015C, 107, 0},
    {0x015D, 107, 0}, {0x015E, 107, 0}, {0x015F, 107, 0}, {0x0160, 107, 0}, {0x0161, 107, 0},
    {0x0162, 108, 0}, {0x0163, 108, 0}, {0x0164, 108, 0}, {0x0165, 108, 0}, {0x0166, 109, 0},
    {0x0167, 109, 0}, {0x0168, 110, 0}, {0x0169, 110, 0}, {0x016A, 110, 0}, {0x016B, 110, 0},
    {0x016C, 110, 0}, {0x016D, 110, 0}, {0x016E, 110, 0}, {0x016F, 110, 0}, {0x0170, 110, 0},
    {0x0171, 110, 0}, {0x0172, 110, 0}, {0x0173, 110, 0}, {0x0174, 112, 0}, {0x0175, 112, 0},
    {0x0176, 114, 0}, {0x0177, 114, 0}, {0x0178, 114, 0}, {0x0179, 115, 0}, {0x017A, 115, 0},
    {0x017B, 115, 0}, {0x017C, 115, 0}, {0x017D, 115, 0}, {0x017E, 115, 0}, {0x017F, 107, 0},
    {0x2010, 5, 0}, {0x2011, 5, 0}, {0x2012, 6, 0}, {0x2013, 7, 0}, {0x2014, 8, 0},
    {0x2015, 9, 0}, {0x2016, 37, 0}, {0x2017, 3, 0}, {0x2018, 20, 0}, {0x2019, 21, 0},
    {0x201A, 22, 0}, {0x201B, 23, 0}, {0x201C, 25, 0}, {0x201D, 26, 0}, {0x201E, 27, 0},
    {0x201F, 28, 0}, {0x2020, 47, 0}, {0x2021, 48, 0}, {0x2022, 49, 0}, {0x2023, 50, 0},
    {0x2024, 17, 0}, {0x2025, 17, 17},
};

static_assert(std::is_sorted(std::begin(kLetters), std::end(kLetters),
                             [](const Letter& a, const Letter& b) { return a.code < b.code; }));

// The table by code for the first 0x180 characters, the rest searched.
struct Weights {
  std::uint8_t first = 0, second = 0;
  bool known = false;
};

constexpr std::array<Weights, 0x180> MakeDirect() {
  std::array<Weights, 0x180> out{};
  for (const Letter& l : kLetters)
    if (l.code < out.size()) out[l.code] = Weights{l.first, l.second, true};
  return out;
}
constexpr std::array<Weights, 0x180> kDirect = MakeDirect();

Weights Find(char32_t code) {
  if (code < kDirect.size()) return kDirect[code];
  const auto* it = std::lower_bound(std::begin(kLetters), std::end(kLetters), code,
                                    [](const Letter& l, char32_t c) { return l.code < c; });
  if (it == std::end(kLetters) || it->code != code) return {};
  return Weights{it->first, it->second, true};
}

// The next character of well-formed UTF-8, or std::nullopt.
std::optional<char32_t> NextCode(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return char32_t{lead};
  }
  int extra = 0;
  char32_t code = 0;
  if ((lead & 0xe0) == 0xc0) {
    extra = 1;
    code = lead & 0x1f;
  } else if ((lead & 0xf0) == 0xe0) {
    extra = 2;
    code = lead & 0x0f;
  } else {
    return std::nullopt;  // four-byte characters are outside the table anyway
  }
  if (text.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;  // cut short
  for (int k = 1; k <= extra; ++k) {
    const unsigned char b = byte(i + static_cast<std::size_t>(k));
    if ((b & 0xc0) != 0x80) return std::nullopt;
    code = (code << 6) | (b & 0x3f);
  }
  if ((extra == 1 && code < 0x80) || (extra == 2 && code < 0x800)) return std::nullopt;  // overlong
  i += static_cast<std::size_t>(extra) + 1;
  return code;
}

// A text's first-level weights, one after the other.
class WeightReader {
 public:
  explicit WeightReader(std::string_view text) : text_(text) {}

  // The next weight; 0 at the end. False for a character outside the table
  // or bytes that are not UTF-8.
  bool Next(std::uint8_t& weight) {
    if (pending_ != 0) {
      weight = pending_;
      pending_ = 0;
      return true;
    }
    while (pos_ < text_.size()) {
      const std::optional<char32_t> code = NextCode(text_, pos_);
      if (!code) return false;
      const Weights w = Find(*code);
      if (!w.known) return false;
      if (w.first == 0) continue;  // skipped by the collation
      weight = w.first;
      pending_ = w.second;
      return true;
    }
    weight = 0;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  std::uint8_t pending_ = 0;
};

}  // namespace

bool AppendBaseLetterKey(std::string_view text, std::string& key) {
  const std::size_t before = key.size();
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    Weights w;
    if (byte < 0x80) {  // the usual case, without decoding
      w = kDirect[byte];
      ++i;
    } else {
      const std::optional<char32_t> code = NextCode(text, i);
      if (code) w = Find(*code);
    }
    if (!w.known) {
      key.resize(before);
      return false;
    }
    if (w.first == 0) continue;  // skipped by the collation
    key += static_cast<char>(w.first);
    if (w.second != 0) key += static_cast<char>(w.second);
  }
  return true;
}

std::optional<std::string> BaseLetterKey(std::string_view text) {
  std::string key;
  key.reserve(text.size());
  if (!AppendBaseLetterKey(text, key)) return std::nullopt;
  return key;
}

std::optional<int> CompareByBaseLetters(std::string_view a, std::string_view b) {
  if (a == b) return 0;
  // The characters both texts begin with weigh the same in both: check that
  // the table knows them, then weigh from the first character they part at.
  const std::size_t common =
      static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
  // Back to the first byte of the character holding the first difference.
  const std::string_view longer = a.size() > common ? a : b;
  std::size_t start = common;
  while (start > 0 && (static_cast<unsigned char>(longer[start]) & 0xc0) == 0x80) --start;
  for (std::size_t i = 0; i < start;) {
    const auto byte = static_cast<unsigned char>(a[i]);
    if (byte < 0x80) {  // the usual case, without decoding
      if (!kDirect[byte].known) return std::nullopt;
      ++i;
      continue;
    }
    const std::optional<char32_t> code = NextCode(a, i);
    if (!code || !Find(*code).known) return std::nullopt;
  }
  WeightReader ra(a.substr(start)), rb(b.substr(start));
  for (;;) {
    std::uint8_t wa = 0, wb = 0;
    if (!ra.Next(wa) || !rb.Next(wb)) return std::nullopt;
    if (wa != wb) {
      // Decided, unless what follows is outside the table (and might join
      // the deciding character in the collation's eyes).
      std::uint8_t after = 0;
      if (!ra.Next(after) || !rb.Next(after)) return std::nullopt;
      return wa < wb ? -1 : 1;
    }
    if (wa == 0) return std::nullopt;  // the same letters: the accents or the case decide
  }
}

}  // namespace orv
