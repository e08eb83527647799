#include "feasts/anniversary_editing.h"

#include <algorithm>
#include <array>

#include "core/text.h"
#include "feasts/anniversaries.h"

namespace orv {
namespace {

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Number(std::string_view digits) {
  int v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

// The next code point of UTF-8 text, or nothing at a byte that starts no
// well-formed sequence.
std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  int extra = 0;
  char32_t cp = 0;
  if (c < 0x80) {
    ++i;
    return c;
  } else if ((c & 0xE0) == 0xC0) {
    extra = 1, cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2, cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3, cp = c & 0x07;
  } else {
    return std::nullopt;
  }
  if (i + static_cast<std::size_t>(extra) >= s.size()) return std::nullopt;
  for (int k = 1; k <= extra; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

}  // namespace

void NormaliseAnniversaryFields(AnniversaryFields& f) {
  for (std::string* s : {&f.day, &f.month, &f.year, &f.event}) *s = std::string(TrimBlanks(*s));
  // Lengths in characters, as the user sees them.
  if (CharCount(f.day) < 2) f.day.insert(0, "0");
  if (CharCount(f.month) < 2) f.month.insert(0, "0");
  if (f.year.empty()) f.year = "XXXX";
  if (CharCount(f.year) < 2) f.year.insert(0, "0");
  if (CharCount(f.year) == 2) f.year.insert(0, "20");
  if (CharCount(f.year) == 3) f.year.insert(0, "2");
}

std::optional<std::string> AnniversaryFieldsProblem(const AnniversaryFields& f) {
  static constexpr std::array<int, 12> kLength = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (!AllDigits(f.month) || f.month.size() != 2 || Number(f.month) < 1 || Number(f.month) > 12)
    return "Le mois doit être un nombre de 1 à 12.";
  const int length = kLength[static_cast<std::size_t>(Number(f.month) - 1)];
  if (!AllDigits(f.day) || f.day.size() != 2 || Number(f.day) < 1 || Number(f.day) > length)
    return "Le jour doit être un nombre de 1 à " + std::to_string(length) + " pour ce mois.";
  if (f.year != "XXXX" && (!AllDigits(f.year) || f.year.size() != 4))
    return "L'année doit être un nombre de quatre chiffres au plus, ou rester vide.";
  if (f.event.find(';') != std::string::npos)
    return "L'événement ne peut pas contenir de point-virgule (« ; »).";
  if (f.event.find_first_of("\r\n") != std::string::npos)
    return "L'événement doit tenir sur une ligne.";
  return std::nullopt;
}

std::string AnniversaryRow(const AnniversaryFields& f) {
  return f.day + "/" + f.month + "/" + f.year + " = " + f.event;
}

AnniversaryFields FieldsOfRow(std::string_view row) {
  AnniversaryFields f;
  f.day = Mid(row, 1, 2);
  f.month = Mid(row, 4, 2);
  f.year = Mid(row, 7, 4);
  if (f.year == "XXXX") f.year.clear();
  const auto eq = row.find('=');
  if (eq != std::string_view::npos) {
    // After "=" and the blank that follows it.
    f.event = std::string(row.substr(std::min(row.size(), eq + 2)));
  }
  return f;
}

std::string AnniversaryLine(const AnniversaryFields& f) {
  return f.month + ";" + f.day + ";" + f.event + ";" + f.year;
}

EnterInFields WhatEnterDoes(const AnniversaryFields& typed, const std::optional<std::string>& selectedRow) {
  if (!selectedRow) return EnterInFields::Add;
  AnniversaryFields now = typed;
  AnniversaryFields shown = FieldsOfRow(*selectedRow);
  NormaliseAnniversaryFields(now);
  NormaliseAnniversaryFields(shown);
  return now == shown ? EnterInFields::Add : EnterInFields::Change;
}

std::optional<std::string> AnniversariesTickedOnSave(bool ticked, std::size_t rows) {
  if (ticked || rows == 0) return std::nullopt;
  return "« Anniversaires » est maintenant coché : les anniversaires enregistrés paraissent dans la liste des "
         "fêtes et sur le calendrier.";
}

AnniversaryListing ListAnniversaries(const std::vector<std::string>& lines) {
  AnniversaryListing listing;
  for (const std::string& line : lines) {
    if (TrimBlanks(line).empty()) continue;
    const auto rec = SplitAnniversaryLine(line);
    if (rec) {
      AnniversaryFields f{rec->day, rec->month, rec->year, rec->event};
      NormaliseAnniversaryFields(f);
      if (!AnniversaryFieldsProblem(f)) {
        listing.rows.push_back(AnniversaryRow(f));
        continue;
      }
    }
    listing.keptLines.push_back(line);
  }
  return listing;
}

std::string AnniversaryFileText(const std::vector<std::string>& rows,
                                const std::vector<std::string>& keptLines) {
  std::string text;
  for (const std::string& row : rows) {
    AnniversaryFields f = FieldsOfRow(row);
    NormaliseAnniversaryFields(f);
    text += AnniversaryLine(f) + "\r\n";
  }
  for (const std::string& line : keptLines) text += line + "\r\n";
  if (text.empty()) text = "\r\n";
  return text;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view utf8) {
  // 0x80..0x9F as the reader maps them, the five undefined bytes included.
  static constexpr std::array<char16_t, 32> kHigh = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto cp = NextCodePoint(utf8, i);
    if (!cp) return std::nullopt;
    if (*cp < 0x80 || (*cp >= 0xA0 && *cp <= 0xFF)) {
      out += static_cast<char>(*cp);
      continue;
    }
    const auto* hit = std::find(kHigh.begin(), kHigh.end(), static_cast<char16_t>(*cp));
    if (*cp > 0xFFFF || hit == kHigh.end()) return std::nullopt;
    out += static_cast<char>(0x80 + (hit - kHigh.begin()));
  }
  return out;
}

std::string EncodeAnniversaryFile(std::string_view utf8) {
  std::string bytes;
  const auto legacy = Utf8ToWindows1252(utf8);
  bytes = legacy ? *legacy : std::string(utf8);
  // A line of accented letters whose bytes happen to form UTF-8 ("Ã©")
  // would come back as other letters: such a text is kept in UTF-8.
  if (legacy) {
    for (const std::string& line : SplitLines(*legacy)) {
      const bool ascii = std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
      if (!ascii && IsValidUtf8(line)) {
        bytes = std::string(utf8);
        break;
      }
    }
  }
  // A text whose first bytes read as a byte-order mark ("ï»¿" in
  // Windows-1252, or U+FEFF itself) would lose them to the reader, which
  // skips one mark: one more mark in front keeps them.
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.insert(0, "\xEF\xBB\xBF");
  return bytes;
}

}  // namespace orv
