// Editing the anniversaries: the four fields the user types, the rows of the
// editor's list, the checks that keep the file readable, and the text of
// "Ani.txt" as it is written back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The fields as typed: day, month, year ("" or "XXXX" when there is none)
// and the event.
struct AnniversaryFields {
  std::string day;
  std::string month;
  std::string year;
  std::string event;
  friend bool operator==(const AnniversaryFields&, const AnniversaryFields&) = default;
};

// Blanks trimmed from the four fields; day and month on two characters ("5"
// -> "05"); no year becomes "XXXX"; a short year is read in this century:
// "7" -> "2007", "98" -> "2098", "123" -> "2123". Longer texts stay as they are.
void NormaliseAnniversaryFields(AnniversaryFields& f);

// Normalised fields that cannot be stored as they are: a French message
// saying what to mend, or nothing when they can. A day must be a day of the
// month (29 February is allowed), the year four digits or none, and the event
// holds no ";" nor line break (the file's separators).
std::optional<std::string> AnniversaryFieldsProblem(const AnniversaryFields& f);

// The list row of normalised fields: "05/03/XXXX = Fête".
std::string AnniversaryRow(const AnniversaryFields& f);

// A row taken back into fields: the day, month and year at their places
// (the year "" for "XXXX") and the event after "= ".
AnniversaryFields FieldsOfRow(std::string_view row);

// The file line of normalised fields: "03;05;Fête;XXXX".
std::string AnniversaryLine(const AnniversaryFields& f);

// What Enter in one of the four fields does.
enum class EnterInFields {
  Add,     // "Ajouter": the fields as a new row
  Change,  // "Modifier": the fields in place of the selected row
};
// `selectedRow`: the row selected in the list, if any. The fields change it
// when they no longer say what it says (once both are normalised: "5" and
// "05" are the same day); otherwise, nothing selected or nothing edited, they
// are added as a new row.
EnterInFields WhatEnterDoes(const AnniversaryFields& typed, const std::optional<std::string>& selectedRow);

// After the list was saved: the line the main window shows as it ticks the
// family "Anniversaires", so that the anniversaries just saved are seen; nothing
// when it is ticked already or the list holds no anniversary.
std::optional<std::string> AnniversariesTickedOnSave(bool ticked, std::size_t rows);

// The lines of the file as the editor shows them: each line that splits into
// fields valid once normalised becomes a row; blank lines are dropped; any
// other line (written by hand) is kept aside, to be written back unchanged.
struct AnniversaryListing {
  std::vector<std::string> rows;
  std::vector<std::string> keptLines;
};
AnniversaryListing ListAnniversaries(const std::vector<std::string>& lines);

// The whole file: the lines of the rows, then the kept lines, each ended by
// CR LF. No line at all is written as one empty line.
std::string AnniversaryFileText(const std::vector<std::string>& rows,
                                const std::vector<std::string>& keptLines = {});

// UTF-8 text -> the bytes to store: Windows-1252, as the file has always been
// written, when every character has a place in it and no line could then be
// mistaken for UTF-8 on reading; else the UTF-8 text itself, so that no
// character is lost.
std::string EncodeAnniversaryFile(std::string_view utf8);

// UTF-8 text -> Windows-1252 bytes; nothing when a character has no place.
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);

}  // namespace orv
