#include "core/search_fold.h"

#include <algorithm>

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

// The same for a text of ASCII alone, without ICU: the letters in lower
// case, the blanks (tab to carriage return, space) and the hyphen as one
// space between words.
std::string FoldAscii(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool pendingSpace = false;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 0x09 && c <= 0x0d) || c == ' ' || c == '-') {
      pendingSpace = true;
      continue;
    }
    if (pendingSpace && !out.empty()) out += ' ';
    pendingSpace = false;
    out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return out;
}

}  // namespace

std::string FoldForSearch(std::string_view text) {
  // Most labels and anniversaries are plain ASCII, folded a hundred thousand
  // at a time when a large file is read.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return FoldAscii(text);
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
