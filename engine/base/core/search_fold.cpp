#include "core/search_fold.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace orv {
namespace {

bool IsBlankOrDash(UChar32 c) {
  return u_isUWhiteSpace(c) || u_charType(c) == U_DASH_PUNCTUATION || c == 0x00AD;  // soft hyphen
}

bool IsMark(UChar32 c) {
  const int8_t type = u_charType(c);
  return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK;
}

void Append(std::string& out, UChar32 c) {
  char buf[U8_MAX_LENGTH];
  int32_t n = 0;
  UBool error = false;
  U8_APPEND(buf, n, U8_MAX_LENGTH, c, error);
  if (!error) out.append(buf, static_cast<std::size_t>(n));
}

// What the folding makes of each character of Basic Latin, Latin-1 and
// Latin Extended-A and -B, read once from ICU's own folding: its letters
// alone ("É" -> "e", "ß" -> "ss"), a blank or a dash (one space between
// words), or nothing (a mark). A text of those characters alone is then
// folded character by character: the case folding, the decomposition and the
// marks dropped are each the same character by character.
constexpr char32_t kTableEnd = 0x250;

struct FoldedChar {
  enum Kind : std::uint8_t { Letters, Blank, Nothing, Unknown } kind = Unknown;
  std::uint8_t size = 0;
  char text[6] = {};
};

const std::array<FoldedChar, kTableEnd>& FoldTable() {
  static const std::array<FoldedChar, kTableEnd> table = [] {
    std::array<FoldedChar, kTableEnd> t{};
    for (char32_t c = 0; c < kTableEnd; ++c) {
      // Between two letters, to see what the character becomes among them.
      std::string probe = "a";
      Append(probe, static_cast<UChar32>(c));
      probe += 'a';
      const std::string folded = FoldForSearchByIcu(probe);
      FoldedChar& f = t[c];
      if (folded == "a a") {
        f.kind = FoldedChar::Blank;
      } else if (folded == "aa") {
        f.kind = FoldedChar::Nothing;
      } else if (folded.size() >= 3 && folded.size() - 2 <= sizeof f.text && folded.front() == 'a' &&
                 folded.back() == 'a' && folded.find(' ') == std::string::npos) {
        f.kind = FoldedChar::Letters;
        f.size = static_cast<std::uint8_t>(folded.size() - 2);
        folded.copy(f.text, f.size, 1);
      }  // else left to ICU whole
    }
    return t;
  }();
  return table;
}

// The folding of a text of those characters through the table; false when
// it holds another one (or bytes that are no UTF-8): ICU folds it whole.
bool FoldByTable(std::string_view text, std::string& out) {
  const std::array<FoldedChar, kTableEnd>& table = FoldTable();
  out.reserve(text.size());
  bool pendingSpace = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    char32_t c = lead;
    if (lead >= 0x80) {
      if ((lead & 0xe0) != 0xc0 || i + 1 >= text.size()) return false;
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if ((next & 0xc0) != 0x80) return false;
      c = (static_cast<char32_t>(lead & 0x1f) << 6) | (next & 0x3f);
      if (c < 0x80) return false;  // overlong
      i += 2;
    } else {
      ++i;
    }
    if (c >= kTableEnd) return false;
    const FoldedChar& f = table[c];
    switch (f.kind) {
      case FoldedChar::Blank:
        pendingSpace = true;
        break;
      case FoldedChar::Nothing:
        break;
      case FoldedChar::Letters:
        if (pendingSpace && !out.empty()) out += ' ';
        pendingSpace = false;
        out.append(f.text, f.size);
        break;
      case FoldedChar::Unknown:
        return false;
    }
  }
  return true;
}

}  // namespace

std::string FoldForSearch(std::string_view text) {
  // Most labels and anniversaries are in Latin letters, folded a hundred
  // thousand at a time when a large file is read.
  std::string out;
  if (FoldByTable(text, out)) return out;
  return FoldForSearchByIcu(text);
}

std::string FoldForSearchByIcu(std::string_view text) {
  icu::UnicodeString u =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // Case first: folding may bring marks of its own ("İ" folds to "i" and a
  // combining dot), which the decomposition then shows and the loop drops.
  u.foldCase(U_FOLD_CASE_DEFAULT);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  if (U_SUCCESS(status)) {
    icu::UnicodeString decomposed = nfd->normalize(u, status);
    if (U_SUCCESS(status)) u = std::move(decomposed);
  }

  std::string out;
  out.reserve(text.size());
  bool pendingSpace = false;  // a run of blanks and dashes, written once before the next letter
  for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1)) {
    const UChar32 c = u.char32At(i);
    if (IsMark(c)) continue;
    if (IsBlankOrDash(c)) {
      pendingSpace = true;
      continue;
    }
    if (pendingSpace && !out.empty()) out += ' ';
    pendingSpace = false;
    switch (c) {
      case 0x0153:  // œ
        out += "oe";
        break;
      case 0x00E6:  // æ
        out += "ae";
        break;
      case 0x2018:  // ‘
      case 0x2019:  // ’
      case 0x02BC:  // ʼ
        out += '\'';
        break;
      default:
        if (c < 0x80)
          out += static_cast<char>(c);
        else
          Append(out, c);
    }
  }
  return out;
}

}  // namespace orv
