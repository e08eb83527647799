// Editing the anniversaries: the four fields the user types, the rows of the
// editor's list, the checks that keep the file readable, and the text of
// "Ani.txt" as it is written back.
#pragma once

#include <cstddef>
#include <cstdint>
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

// What OK does first with the four fields: they hold an entry typed but not
// yet put in the list when they are not all blank and do not merely show the
// row they were filled from (`shownRow`); it is then put in place of that
// row when it is still selected (`selected`), as Enter does, else added.
enum class PendingFields { None, Add, Change };
PendingFields FieldsLeftInBoxes(const AnniversaryFields& typed, const std::optional<std::string>& shownRow,
                                bool selected);

// The editor's row of a line that the feast list reads as an anniversary
// ("05/03/0070 = Paul" for "03;05;Paul;70": the year as the feast list
// counts the age from it); nothing when the row could not say it (a year
// that is no whole number from 0 to 9999).
std::optional<std::string> AnniversaryRowOfLine(std::string_view line);

// The lines of the file as the editor shows them: each line that the feast
// list reads as an anniversary and a row can say becomes a row; blank lines
// are dropped; any other line (written by hand) is kept aside.
struct AnniversaryListing {
  std::vector<std::string> rows;
  std::vector<std::string> keptLines;
};
AnniversaryListing ListAnniversaries(const std::vector<std::string>& lines);

// The whole file: the lines of the rows, then the kept lines, each ended by
// CR LF. No line at all is written as one empty line.
std::string AnniversaryFileText(const std::vector<std::string>& rows,
                                const std::vector<std::string>& keptLines = {});

// The file as the editor read it, line by line, so that what the user did
// not change is written back byte for byte.
enum class AnniversaryEncoding {
  Undecided,    // no line outside ASCII: the choice of EncodeAnniversaryFile()
  Utf8,         // a byte-order mark, or lines outside ASCII in UTF-8
  Windows1252,  // lines outside ASCII that are not UTF-8
};
struct AnniversaryFileLine {
  std::size_t offset = 0;  // where its bytes start in the document's `stored`
  std::size_t size = 0;    // its bytes, without its end
  std::uint8_t endSize = 0;  // 2 for CR LF, 1 for LF or CR, 0 for a last line without one
  std::optional<std::string> row;  // the editor's row, when the line shows as one
};
struct AnniversaryDocument {
  std::string stored;  // the file's bytes as read
  bool byteOrderMark = false;
  std::vector<AnniversaryFileLine> lines;
  AnniversaryEncoding encoding = AnniversaryEncoding::Undecided;
  // The end given to lines written anew: the file's first, else CR LF.
  std::string lineEnd = "\r\n";
  // The rows, in the file's order.
  std::vector<std::string> Rows() const;
  // A line as stored, with its end.
  std::string_view StoredLine(const AnniversaryFileLine& line) const {
    return std::string_view(stored).substr(line.offset, line.size + line.endSize);
  }
};
AnniversaryDocument ReadAnniversaryDocument(std::string_view bytes);

// The bytes that store `rows`, the editor's list, in place of the document:
// every line that is no row stays where it was, every row of the list found
// among the rows read (in the same order) keeps its bytes and its end, and
// the other rows, the ones added or changed, follow at the end, in the
// file's encoding and with its line end. Nothing when `rows` are the rows
// read: the file is then left as it is. A list and file left with no line
// at all are one empty line.
std::optional<std::string> AnniversaryFileBytes(const AnniversaryDocument& read,
                                                const std::vector<std::string>& rows);

// The rows that OK stores: the list, with the entry left in the fields put in
// as OK puts it when the fields can be stored: added at the end, or in place
// of the row at `selectedAt` (the row `shownRow` the fields were filled
// from, still selected), which goes to the end.
std::vector<std::string> RowsAsOkLeavesThem(std::vector<std::string> rows, const AnniversaryFields& typed,
                                            const std::optional<std::string>& shownRow,
                                            std::optional<std::size_t> selectedAt);

// Changes the editor had not saved when the session ended are kept in a file
// of their own beside the anniversaries file (never in its place), in the
// bytes OK would have written.
std::string AnniversaryRecoveryPath(const std::string& path);

// What the next start offers from such a file, given the anniversaries file
// as it is now: the rows to put back in the editor, or nothing when they are
// the rows the file holds already (the recovery file is then of no use).
std::optional<std::vector<std::string>> RecoveredAnniversaryRows(const AnniversaryDocument& now,
                                                                 std::string_view recoveryBytes);

// UTF-8 text -> the bytes to store: Windows-1252, as the file has always been
// written, when every character has a place in it and no line could then be
// mistaken for UTF-8 on reading; else the UTF-8 text itself, so that no
// character is lost.
std::string EncodeAnniversaryFile(std::string_view utf8);

// UTF-8 text -> Windows-1252 bytes; nothing when a character has no place.
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);

}  // namespace orv
