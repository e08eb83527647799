#include "feasts/anniversary_editing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/text.h"
#include "feasts/anniversaries.h"

namespace orv {
namespace {

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Callers test for digits and a length of two first, so the result stays within 0..99 and cannot
// overflow.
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
  // A sequence cut short by the end of the text is refused before its missing bytes are read.
  if (i + static_cast<std::size_t>(extra) >= s.size()) return std::nullopt;
  for (int k = 1; k <= extra; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return std::nullopt;
    // Each following byte adds six bits: C3 A9 starts with 3, then 3 * 64 + 0x29 gives 0xE9, "é".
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
  // Must come before the padding, which would turn an empty year into "0".
  if (f.year.empty()) f.year = "XXXX";
  if (CharCount(f.year) < 2) f.year.insert(0, "0");
  // The steps feed each other: "7" is "07" by now and becomes "2007" here, so the test for three
  // characters passes it by.
  if (CharCount(f.year) == 2) f.year.insert(0, "20");
  if (CharCount(f.year) == 3) f.year.insert(0, "2");
}

std::optional<std::string> AnniversaryFieldsProblem(const AnniversaryFields& f) {
  static constexpr std::array<int, 12> kLength = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The tests run left to right: Number sees two digits at most, and a month that passes gives an
  // index of 0..11 into kLength.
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
  // Places count from 1: in "05/03/XXXX = Fête" the day is at 1, the month at 4 and the year at 7,
  // which holds because normalised dates have fixed widths.
  f.day = Mid(row, 1, 2);
  f.month = Mid(row, 4, 2);
  f.year = Mid(row, 7, 4);
  if (f.year == "XXXX") f.year.clear();
  // A normalised date holds no "=", so the first one is the separator and an event may contain
  // others. The min below keeps substr from throwing when the row ends at "=".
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

PendingFields FieldsLeftInBoxes(const AnniversaryFields& typed, const std::optional<std::string>& shownRow,
                                bool selected) {
  const bool blank = TrimBlanks(typed.day).empty() && TrimBlanks(typed.month).empty() &&
                     TrimBlanks(typed.year).empty() && TrimBlanks(typed.event).empty();
  if (blank) return PendingFields::None;
  if (!shownRow) return PendingFields::Add;
  AnniversaryFields now = typed;
  AnniversaryFields shown = FieldsOfRow(*shownRow);
  NormaliseAnniversaryFields(now);
  NormaliseAnniversaryFields(shown);
  if (now == shown) return PendingFields::None;
  return selected ? PendingFields::Change : PendingFields::Add;
}

std::optional<std::string> AnniversaryRowOfLine(std::string_view line) {
  const std::optional<Anniversary> a = ParseAnniversaryLine(line);
  if (!a) return std::nullopt;
  AnniversaryFields f;
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", a->day);
  f.day = digits;
  std::snprintf(digits, sizeof digits, "%02d", a->month);
  f.month = digits;
  if (!a->hasOrigin) {
    f.year = "XXXX";
  } else {
    // The row's year is four digits: the year the age is counted from, as
    // the feast list reads it ("70" is the year 70, "0070").
    if (!(a->origin >= 0 && a->origin <= 9999 && a->origin == std::floor(a->origin))) return std::nullopt;
    std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(a->origin));
    f.year = digits;
  }
  // The blanks around the event are not shown, as none are typed.
  f.event = std::string(TrimBlanks(a->event));
  if (AnniversaryFieldsProblem(f)) return std::nullopt;
  return AnniversaryRow(f);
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
    if (auto row = AnniversaryRowOfLine(line))
      listing.rows.push_back(std::move(*row));
    else
      listing.keptLines.push_back(line);
  }
  return listing;
}

std::string AnniversaryFileText(const std::vector<std::string>& rows,
                                const std::vector<std::string>& keptLines) {
  std::string text;
  for (const std::string& row : rows) {
    AnniversaryFields f = FieldsOfRow(row);
    // FieldsOfRow empties the year of an "XXXX" row; normalising puts the mark back before the
    // line is written.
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
    // In these two ranges the Windows-1252 byte equals the code point; the others need the table.
    if (*cp < 0x80 || (*cp >= 0xA0 && *cp <= 0xFF)) {
      out += static_cast<char>(*cp);
      continue;
    }
    // The cast keeps only 16 bits, so U+120AC would match the entry of U+20AC; the test against
    // 0xFFFF below refuses it.
    const auto* hit = std::find(kHigh.begin(), kHigh.end(), static_cast<char16_t>(*cp));
    if (*cp > 0xFFFF || hit == kHigh.end()) return std::nullopt;
    // The index in the table gives the byte: "œ", U+0153, is at 28 and becomes 0x9C.
    out += static_cast<char>(0x80 + (hit - kHigh.begin()));
  }
  return out;
}

namespace {

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The Windows-1252 bytes of a line, when it has them and they would not be
// read back as UTF-8 (as other letters).
std::optional<std::string> Windows1252Line(std::string_view utf8) {
  auto bytes = Utf8ToWindows1252(utf8);
  if (bytes && !IsAscii(*bytes) && IsValidUtf8(*bytes)) return std::nullopt;
  return bytes;
}

}  // namespace

std::vector<std::string> AnniversaryDocument::Rows() const {
  std::vector<std::string> rows;
  for (const AnniversaryFileLine& line : lines)
    if (line.row) rows.push_back(*line.row);
  return rows;
}

AnniversaryDocument ReadAnniversaryDocument(std::string_view bytes) {
  AnniversaryDocument doc;
  doc.stored = std::string(bytes);
  doc.byteOrderMark = bytes.substr(0, 3) == "\xEF\xBB\xBF";
  if (doc.byteOrderMark) doc.encoding = AnniversaryEncoding::Utf8;
  bool endSeen = false;
  const std::vector<StoredAnniversaryLine> storedLines = StoredAnniversaryLines(doc.stored);
  doc.lines.reserve(storedLines.size());
  for (const StoredAnniversaryLine& stored : storedLines) {
    AnniversaryFileLine line{static_cast<std::size_t>(stored.bytes.data() - doc.stored.data()), stored.bytes.size(),
                             static_cast<std::uint8_t>(stored.end.size()), std::nullopt};
    // The first line outside ASCII tells the file's encoding.
    if (doc.encoding == AnniversaryEncoding::Undecided && !IsAscii(stored.bytes))
      doc.encoding = IsValidUtf8(stored.bytes) ? AnniversaryEncoding::Utf8 : AnniversaryEncoding::Windows1252;
    if (!endSeen && !stored.end.empty()) {
      doc.lineEnd = std::string(stored.end);
      endSeen = true;
    }
    const std::string text = DecodeAnniversaryLine(stored.bytes);
    if (!TrimBlanks(text).empty()) line.row = AnniversaryRowOfLine(text);
    doc.lines.push_back(std::move(line));
  }
  return doc;
}

std::optional<std::string> AnniversaryFileBytes(const AnniversaryDocument& read,
                                                const std::vector<std::string>& rows) {
  // The rows read, by their place among the document's lines.
  std::vector<std::size_t> rowLines;
  for (std::size_t i = 0; i < read.lines.size(); ++i)
    if (read.lines[i].row) rowLines.push_back(i);
  const auto rowText = [&](std::size_t k) -> const std::string& { return *read.lines[rowLines[k]].row; };
  if (rows.size() == rowLines.size()) {
    bool same = true;
    for (std::size_t k = 0; k < rows.size() && same; ++k) same = rows[k] == rowText(k);
    if (same) return std::nullopt;
  }

  // Each row of the list matched to a row read after the last one matched:
  // the rows kept keep their order, and a row moved or changed is new. The
  // rows alike at both ends (most of a large file) match at once; the ones
  // between are looked up among the rows read between.
  std::vector<bool> kept(read.lines.size(), false);
  std::vector<const std::string*> added;
  std::size_t head = 0;
  while (head < rows.size() && head < rowLines.size() && rows[head] == rowText(head)) kept[rowLines[head++]] = true;
  std::size_t tail = 0;
  while (tail < rows.size() - head && tail < rowLines.size() - head &&
         rows[rows.size() - 1 - tail] == rowText(rowLines.size() - 1 - tail)) {
    kept[rowLines[rowLines.size() - 1 - tail]] = true;
    ++tail;
  }
  // The rows read between, by text then place.
  std::vector<std::pair<std::string_view, std::size_t>> places;
  places.reserve(rowLines.size() - head - tail);
  for (std::size_t k = head; k < rowLines.size() - tail; ++k) places.emplace_back(rowText(k), k);
  std::sort(places.begin(), places.end());
  std::size_t next = head;  // the first row read that may still match
  for (std::size_t r = head; r < rows.size() - tail; ++r) {
    const auto at = std::lower_bound(places.begin(), places.end(), std::make_pair(std::string_view(rows[r]), next));
    if (at != places.end() && at->first == rows[r]) {
      kept[rowLines[at->second]] = true;
      next = at->second + 1;
    } else {
      added.push_back(&rows[r]);
    }
  }

  // The new lines in the file's encoding; in a file that has none yet, all
  // in Windows-1252 when they all have it, as the file has always been written.
  std::vector<std::string> lines;
  lines.reserve(added.size());
  bool allLegacy = true;
  for (const std::string* row : added) {
    AnniversaryFields f = FieldsOfRow(*row);
    NormaliseAnniversaryFields(f);
    lines.push_back(AnniversaryLine(f));
    if (read.encoding == AnniversaryEncoding::Undecided && !Windows1252Line(lines.back())) allLegacy = false;
  }
  for (std::string& line : lines) {
    const bool legacy = read.encoding == AnniversaryEncoding::Windows1252 ||
                        (read.encoding == AnniversaryEncoding::Undecided && allLegacy);
    if (!legacy) continue;
    if (auto bytes = Windows1252Line(line)) line = std::move(*bytes);
  }

  std::string out;
  if (read.byteOrderMark) out = "\xEF\xBB\xBF";
  bool ended = true;  // the text so far ends with a line end (or is empty)
  for (std::size_t i = 0; i < read.lines.size(); ++i) {
    const AnniversaryFileLine& line = read.lines[i];
    if (line.row && !kept[i]) continue;
    out += read.StoredLine(line);
    ended = line.endSize > 0;
  }
  for (const std::string& line : lines) {
    if (!ended) out += read.lineEnd;
    out += line;
    out += read.lineEnd;
    ended = true;
  }
  const std::size_t mark = read.byteOrderMark ? 3 : 0;
  if (out.size() == mark) out += read.lineEnd;
  // A text whose first bytes read as a byte-order mark would lose them to
  // the reader, which skips one mark: one more mark in front keeps them.
  if (!read.byteOrderMark && out.rfind("\xEF\xBB\xBF", 0) == 0) out.insert(0, "\xEF\xBB\xBF");
  return out;
}

std::vector<std::string> RowsAsOkLeavesThem(std::vector<std::string> rows, const AnniversaryFields& typed,
                                            const std::optional<std::string>& shownRow,
                                            std::optional<std::size_t> selectedAt) {
  const std::size_t at = selectedAt.value_or(rows.size());  // rows.size(): none
  const PendingFields pending = FieldsLeftInBoxes(typed, shownRow, at < rows.size());
  if (pending == PendingFields::None) return rows;
  AnniversaryFields f = typed;
  NormaliseAnniversaryFields(f);
  if (AnniversaryFieldsProblem(f)) return rows;
  if (pending == PendingFields::Change) rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(at));
  rows.push_back(AnniversaryRow(f));
  return rows;
}

std::string AnniversaryRecoveryPath(const std::string& path) { return path + ".recuperation"; }

std::optional<std::vector<std::string>> RecoveredAnniversaryRows(const AnniversaryDocument& now,
                                                                 std::string_view recoveryBytes) {
  std::vector<std::string> rows = ReadAnniversaryDocument(recoveryBytes).Rows();
  if (rows == now.Rows()) return std::nullopt;
  return rows;
}

std::string EncodeAnniversaryFile(std::string_view utf8) {
  std::string bytes;
  const auto legacy = Utf8ToWindows1252(utf8);
  bytes = legacy ? *legacy : std::string(utf8);
  // A line of accented letters whose bytes happen to form UTF-8 ("Ã©")
  // would come back as other letters: such a text is kept in UTF-8.
  if (legacy) {
    for (const std::string& line : SplitLines(*legacy)) {
      // Plain ASCII is valid UTF-8 too but reads the same either way, so such a line must not push
      // the whole text into UTF-8.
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
