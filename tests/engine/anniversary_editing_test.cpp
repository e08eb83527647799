/*
 * Follows an anniversary from the editor's boxes to the bytes of its file and back. Typed fields
 * are normalised, shown as a row with the day first ("05/03/XXXX = Fête") and stored as a line
 * with the month first ("03;05;Fête;XXXX"). Lines that make no row are carried beside the rows so
 * that a save does not lose them. AnniversaryFileText builds a whole file anew, while
 * AnniversaryFileBytes edits a document already read and leaves untouched lines alone. The later
 * tests share kHandWritten as their sample; the round trips on disk each use a temporary file of
 * their own and remove it at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "feasts/anniversaries.h"
#include "feasts/anniversary_editing.h"

namespace orv {
namespace {

// Day and month are padded to two digits and blanks around each field are trimmed. A year of one
// to three digits is completed from 2000: "7" gives 2007, "98" gives 2098, "123" gives 2123. An
// empty year becomes XXXX, and five digits are left as typed for AnniversaryFieldsProblem to
// refuse.
TEST(AnniversaryFields, Normalise) {
  struct Row {
    AnniversaryFields typed, normal;
  } rows[] = {
      {{"5", "3", "", "Fête"}, {"05", "03", "XXXX", "Fête"}},
      {{"12", "10", "98", "Noces"}, {"12", "10", "2098", "Noces"}},
      {{"1", "1", "7", "x"}, {"01", "01", "2007", "x"}},
      {{"1", "1", "123", "x"}, {"01", "01", "2123", "x"}},
      {{"1", "1", "1970", "x"}, {"01", "01", "1970", "x"}},
      {{"1", "1", "12345", "x"}, {"01", "01", "12345", "x"}},
      {{" 7 ", "\t11", " 1950 ", "  Mariage de Paul  "}, {"07", "11", "1950", "Mariage de Paul"}},
      {{"", "", "  ", ""}, {"0", "0", "XXXX", ""}},
      {{"05", "03", "XXXX", "Łucja"}, {"05", "03", "XXXX", "Łucja"}},
  };
  for (const auto& r : rows) {
    // Normalising works in place, so a copy is changed and the typed values stay available for the
    // failure message.
    AnniversaryFields f = r.typed;
    NormaliseAnniversaryFields(f);
    EXPECT_EQ(f, r.normal) << r.typed.day << "/" << r.typed.month << "/" << r.typed.year;
    // An empty day or month becomes the single digit "0", not a two-digit field, so that row is
    // left out of the second pass. For the others normalising must be stable, because fields taken
    // from a row go through it again.
    if (f.day.size() == 2 && f.month.size() == 2) {
      NormaliseAnniversaryFields(f);  // a second time changes nothing
      EXPECT_EQ(f, r.normal);
    }
  }
}

// The row and the line hold the same four fields in different orders: 5 March is "05/03" in the
// row and "03;05" in the line. Swapping them would go unnoticed for a day up to 12, which is why
// both texts are checked for the same fields.
TEST(AnniversaryFields, RowsAndLines) {
  AnniversaryFields f{"5", "3", "", "Fête"};
  NormaliseAnniversaryFields(f);
  EXPECT_EQ(AnniversaryRow(f), "05/03/XXXX = Fête");
  EXPECT_EQ(AnniversaryLine(f), "03;05;Fête;XXXX");
  // The year XXXX comes back as an empty box, so the fields equal the normalised ones again only
  // after another call to NormaliseAnniversaryFields.
  EXPECT_EQ(FieldsOfRow("05/03/XXXX = Fête"), (AnniversaryFields{"05", "03", "", "Fête"}));
  // The event is all that follows the first " = ", so an event may itself hold an equals sign.
  EXPECT_EQ(FieldsOfRow("12/10/2098 = a = b"), (AnniversaryFields{"12", "10", "2098", "a = b"}));
  EXPECT_EQ(FieldsOfRow("01/02/1990 = Łucja"), (AnniversaryFields{"01", "02", "1990", "Łucja"}));
  EXPECT_EQ(FieldsOfRow("01/02/1990 = "), (AnniversaryFields{"01", "02", "1990", ""}));
  EXPECT_EQ(FieldsOfRow(""), (AnniversaryFields{}));
}

// The result is empty when the fields can be stored. The day must exist in its month, so 30/02 and
// 31/04 are refused while 29/02/2000 passes; an empty event is allowed. A semicolon in the event
// would add a field to the line, and a line feed would cut it in two.
TEST(AnniversaryFields, ProblemsThatWouldSpoilTheFile) {
  struct Row {
    AnniversaryFields f;
    bool ok;
  } rows[] = {
      {{"05", "03", "XXXX", "Fête"}, true},      {{"29", "02", "2000", "x"}, true},
      {{"31", "12", "0001", ""}, true},          {{"30", "02", "XXXX", "x"}, false},
      {{"31", "04", "XXXX", "x"}, false},        {{"00", "03", "XXXX", "x"}, false},
      {{"05", "13", "XXXX", "x"}, false},        {{"05", "00", "XXXX", "x"}, false},
      {{"123", "03", "XXXX", "x"}, false},       {{"ab", "03", "XXXX", "x"}, false},
      {{"05", "03", "12345", "x"}, false},       {{"05", "03", "19a0", "x"}, false},
      {{"05", "03", "XXXX", "a;b"}, false},      {{"05", "03", "XXXX", "a\nb"}, false},
  };
  for (const auto& r : rows) {
    const auto problem = AnniversaryFieldsProblem(r.f);
    EXPECT_EQ(!problem.has_value(), r.ok) << r.f.day << "/" << r.f.month << "/" << r.f.year << " " << r.f.event;
  }
}

// Enter means Change only when a row is selected and the typed fields, once normalised, differ
// from that row. With "25/12/XXXX = Noël" selected, a typed year "20" becomes 2020 and differs,
// whereas an empty year becomes XXXX and does not.
TEST(AnniversaryFields, EnterAddsOrChangesTheSelectedRow) {
  const std::string paul = "05/03/1970 = Paul";
  const std::string noel = "25/12/XXXX = Noël";
  struct Row {
    AnniversaryFields typed;
    std::optional<std::string> selected;
    EnterInFields expected;
  } rows[] = {
      {{"5", "3", "1970", "Paul"}, std::nullopt, EnterInFields::Add},  // nothing selected
      {{"", "", "", ""}, std::nullopt, EnterInFields::Add},
      {{"05", "03", "1970", "Paul"}, paul, EnterInFields::Add},        // selected, not edited
      {{"5", " 3", "1970", "Paul "}, paul, EnterInFields::Add},        // the same once normalised
      {{"06", "03", "1970", "Paul"}, paul, EnterInFields::Change},     // each field edited in turn
      {{"05", "04", "1970", "Paul"}, paul, EnterInFields::Change},
      {{"05", "03", "", "Paul"}, paul, EnterInFields::Change},
      {{"05", "03", "1970", "Pierre"}, paul, EnterInFields::Change},
      {{"25", "12", "", "Noël"}, noel, EnterInFields::Add},            // no year: "" is "XXXX"
      {{"25", "12", "XXXX", "Noël"}, noel, EnterInFields::Add},
      {{"25", "12", "20", "Noël"}, noel, EnterInFields::Change},
      {{"", "", "", ""}, noel, EnterInFields::Change},                 // the fields emptied by hand
  };
  for (const auto& r : rows)
    EXPECT_EQ(WhatEnterDoes(r.typed, r.selected), r.expected)
        << r.typed.day << "/" << r.typed.month << "/" << r.typed.year << " " << r.typed.event << " on "
        << r.selected.value_or("(none)");
}

// The first argument tells whether the family is already ticked, the second how many anniversaries
// were saved. A message comes back only for an unticked family and at least one anniversary;
// otherwise the result is empty and nothing has to be ticked.
TEST(AnniversaryFields, SavingTicksTheFamilyOnlyWhenItHidesWhatWasSaved) {
  EXPECT_TRUE(AnniversariesTickedOnSave(false, 1).has_value());
  EXPECT_TRUE(AnniversariesTickedOnSave(false, 500).has_value());
  EXPECT_FALSE(AnniversariesTickedOnSave(true, 3).has_value());   // shown already
  EXPECT_FALSE(AnniversariesTickedOnSave(false, 0).has_value());  // nothing to show
  const std::string line = AnniversariesTickedOnSave(false, 1).value();
  EXPECT_NE(line.find("« Anniversaires »"), std::string::npos);
  EXPECT_EQ(line.find('\n'), std::string::npos);  // one line
}

// A line goes one of three ways: it becomes a row, it is kept as text because no row can show it
// (no fields, month 13), or it is dropped because it is blank.
TEST(AnniversaryListing, RowsInFileOrderAndHandWrittenLinesKept) {
  const std::vector<std::string> lines = {"03;05;Anniversaire de Paul;1970", "", "1;2;court;XXXX",
                                          "pas de champs", "13;01;mois faux;XXXX", "   ",
                                          "12;25;Noël;XXXX"};
  const AnniversaryListing l = ListAnniversaries(lines);
  EXPECT_EQ(l.rows, (std::vector<std::string>{"05/03/1970 = Anniversaire de Paul", "02/01/XXXX = court",
                                              "25/12/XXXX = Noël"}));
  EXPECT_EQ(l.keptLines, (std::vector<std::string>{"pas de champs", "13;01;mois faux;XXXX"}));
  // The rebuilt text puts the rows first and the kept lines after them, so "pas de champs" moves
  // below Noël, and "1;2" is written out as "01;02". AnniversaryFileBytes is the one that keeps
  // places and bytes.
  EXPECT_EQ(AnniversaryFileText(l.rows, l.keptLines),
            "03;05;Anniversaire de Paul;1970\r\n01;02;court;XXXX\r\n12;25;Noël;XXXX\r\n"
            "pas de champs\r\n13;01;mois faux;XXXX\r\n");
}

// With no rows and no kept lines the text is still one line end, not zero bytes.
TEST(AnniversaryFileText, EmptyListIsOneEmptyLine) {
  EXPECT_EQ(AnniversaryFileText({}), "\r\n");
  EXPECT_EQ(AnniversaryFileText({"05/03/XXXX = Fête"}), "03;05;Fête;XXXX\r\n");
}

// Two conditions must hold for Windows-1252: each character has a byte there, and the bytes
// obtained do not read as UTF-8 and so as other text. "ê" shrinks from C3 AA to the single byte
// EA; plain ASCII is the same in both encodings.
TEST(AnniversaryEncoding, Windows1252WhenEveryCharacterFitsElseUtf8) {
  EXPECT_EQ(EncodeAnniversaryFile("03;05;F\xC3\xAAte;XXXX\r\n"), "03;05;F\xEAte;XXXX\r\n");
  EXPECT_EQ(EncodeAnniversaryFile("\xE2\x82\xAC \xC5\x93"), "\x80 \x9C");  // € œ
  EXPECT_EQ(EncodeAnniversaryFile("abc\r\n"), "abc\r\n");
  // Ł has no place in Windows-1252: the whole file stays UTF-8.
  const std::string lucja = "03;05;F\xC3\xAAte;XXXX\r\n01;02;\xC5\x81ucja;1990\r\n";
  EXPECT_EQ(EncodeAnniversaryFile(lucja), lucja);
  // "Ã©" in Windows-1252 is the UTF-8 of "é": kept in UTF-8 to read back as typed.
  EXPECT_EQ(EncodeAnniversaryFile("\xC3\x83\xC2\xA9\r\n"), "\xC3\x83\xC2\xA9\r\n");
  // Utf8ToWindows1252 gives no value rather than a replacement character, both for a character
  // without a place and for a sequence that breaks off. The caller can then fall back on UTF-8
  // without losing a letter.
  EXPECT_FALSE(Utf8ToWindows1252("\xC5\x81").has_value());
  EXPECT_FALSE(Utf8ToWindows1252("\xF0\x9F\x8E\x82").has_value());  // an emoji
  EXPECT_FALSE(Utf8ToWindows1252("\xC3").has_value());              // cut short
}

// What is written reads back, through the reader of the feast list, as the
// very text that was typed.
TEST(AnniversaryEncoding, WrittenFilesReadBackUnchanged) {
  const std::string path = ::testing::TempDir() + "/orvalis_ani_roundtrip.txt";
  // Each list tries another way out of the encoder: accents, a long dash and € that fit
  // Windows-1252; Ł, which does not; "Ã©", whose Windows-1252 bytes C3 A9 spell "é" in UTF-8; and
  // an empty list, whose single blank line must come back as neither a row nor a kept line.
  const std::vector<std::vector<std::string>> cases = {
      {"05/03/XXXX = Fête", "12/10/2098 = Noces d'or — 50 ans €"},
      {"01/02/1990 = \xC5\x81ucja", "24/12/XXXX = Adèle"},
      {"01/01/XXXX = \xC3\x83\xC2\xA9t\xC3\xA9"},
      {}};
  for (const auto& rows : cases) {
    const std::string bytes = EncodeAnniversaryFile(AnniversaryFileText(rows));
    {
      // The inner block closes the stream, and so flushes it, before the file is read back.
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    const AnniversaryListing back = ListAnniversaries(ReadAnniversaryLines(path));
    EXPECT_EQ(back.rows, rows);
    EXPECT_TRUE(back.keptLines.empty());
  }
  std::remove(path.c_str());
}

// A file whose first line starts with a second byte-order mark, or with the
// letters "ï»¿" that are a mark's bytes in Windows-1252: the reader skips one
// mark, so the saved file must carry one more for the line to come back.
TEST(AnniversaryEncoding, LeadingByteOrderMarkLettersSurviveASave) {
  const std::string path = ::testing::TempDir() + "/orvalis_ani_bom.txt";
  // The literals are split after \xBF because a hexadecimal escape takes in all the hexadecimal
  // digits that follow it, here the "01" of the month.
  const std::string files[] = {
      "\xEF\xBB\xBF\xEF\xBB\xBF" "0101;Nouvel an;1\xC7XX;Nouvel an;1\xC7XX\r\n",  // found by fuzzing
      "\xEF\xBB\xBF\xEF\xBB\xBF" "01;01;Nouvel an;XXXX\r\n",                      // U+FEFF, then a good line
      "\xEF\xBB\xBF" "01;01;F\xEAte;XXXX\r\n",                                    // one mark: no change
  };
  for (const std::string& file : files) {
    const auto write = [&path](const std::string& bytes) {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << bytes;
    };
    write(file);
    const AnniversaryListing first = ListAnniversaries(ReadAnniversaryLines(path));
    write(EncodeAnniversaryFile(AnniversaryFileText(first.rows, first.keptLines)));
    const AnniversaryListing again = ListAnniversaries(ReadAnniversaryLines(path));
    // The two readings are compared, not the bytes: a save may pad fields, change the encoding or
    // move kept lines, but rows and kept lines must say the same. Losing one mark per save would
    // change the first line here.
    EXPECT_EQ(again.rows, first.rows);
    EXPECT_EQ(again.keptLines, first.keptLines);
  }
  std::remove(path.c_str());
}


// A file written by hand in another editor: a comment, short fields and
// years, a tab in an event, LF ends, UTF-8.
const std::string kHandWritten =
    "# mes anniversaires\n03;05;Paul;70\n1;1;Jour1;5\n07;14;F\xC3\xAAte\tnationale;1789\n";

// The label and age the feast list gives each line of `bytes` in `year`.
std::vector<std::string> FeastLabels(int year, const std::string& bytes) {
  // A label holds the event and the age, as in "   =  Paul (1957) ", but not the day. Comparing
  // labels therefore says nothing about whether the dates agree.
  std::vector<std::string> labels;
  for (const FeastRecord& r : AnniversaryEntries(year, DecodeAnniversaryLines(bytes))) labels.push_back(r.label);
  return labels;
}

// Years are shown with four digits because a short year in the boxes is taken for one after 2000:
// a row with "70" would turn into 2070 as soon as it was normalised, while "0070" stays the year
// 70. The comment line gives no row.
TEST(AnniversaryDocument, HandWrittenFileShowsAsTheFeastListReadsItAndOkWithoutChangeWritesNothing) {
  const AnniversaryDocument doc = ReadAnniversaryDocument(kHandWritten);
  // The years as the feast list counts the ages from them: 70 is the year 70.
  EXPECT_EQ(doc.Rows(), (std::vector<std::string>{"05/03/0070 = Paul", "01/01/0005 = Jour1",
                                                   "14/07/1789 = F\xC3\xAAte\tnationale"}));
  EXPECT_EQ(doc.encoding, AnniversaryEncoding::Utf8);
  EXPECT_EQ(doc.lineEnd, "\n");
  // No value means that the rows are those of the document and the file must not be touched. That
  // differs from an empty string, which would be contents to write.
  EXPECT_FALSE(AnniversaryFileBytes(doc, doc.Rows()).has_value());
}

// Each row of the file, once the editor has shown it, reads as the same
// anniversary with the same age as the line it came from.
TEST(AnniversaryDocument, ARowMeansWhatItsLineMeansToTheFeastList) {
  const std::string lines[] = {"03;05;Paul;70",        "1;1;Jour1;5",     " 3; 5;Paul;1970 ", "03;05;Paul;",
                               "03;05;Paul;1970abc",   "03;05;Paul;0",    "02;29;Bissextile;1896", "12;25;Noel; XXXX ",
                               "03;05;Paul;9999"};
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    const std::optional<std::string> row = AnniversaryRowOfLine(line);
    ASSERT_TRUE(row.has_value());
    // The row goes back into a line through AnniversaryFileText, so the feast list judges what a
    // save would really store.
    const std::string rewritten = AnniversaryFileText({*row});
    // The years lie on both sides of the ones in the lines. In year 1 an anniversary of 1970 has
    // not begun, and the rewritten line must be just as absent from the list as the original.
    for (int year : {1, 1000, 2027, 4000})
      EXPECT_EQ(FeastLabels(year, rewritten), FeastLabels(year, line + "\r\n")) << year;
  }
  // Years no row can say are kept as they are, not read another way.
  for (const char* line : {"03;05;Paul;-44", "03;05;Paul;19.5", "03;05;Paul;12345", "13;05;Paul;1970",
                           "pas de champs", "02;30;Jamais;1970"}) {
    // A month 13, a 30 February or a line without fields names no day either, so these too give no
    // row.
    EXPECT_FALSE(AnniversaryRowOfLine(line).has_value()) << line;
  }
}

// Lines whose row is still in the list keep their exact bytes, lines that are no rows keep their
// place, and new or changed rows are added at the end in full form. Changing B to B2 removes
// "02;02;B;2" and appends "02;02;B2;0002", while its neighbours keep their short years. Two lines
// may show as the same row: with one "01/01/0001 = A" left, the first line, "1;1;A;1", is the one
// that stays.
TEST(AnniversaryDocument, RowsNotChangedKeepTheirBytesAndOtherLinesTheirPlace) {
  const std::string latin = "# notes\r\n03;05;F\xEAte;1970\r\n\r\n12;25;No\xEBl;XXXX\r\n";
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> rows;  // the editor's list at OK
    // These are the exact bytes, line ends included. "02;02;Deux;XXXX" had no end, so it gets a CR
    // before the added line, which ends in CR as well. A final "# b" with nothing after it stays
    // without one.
    std::string written;
  } cases[] = {
      {"a row added to a hand-written UTF-8 file with LF ends", kHandWritten,
       {"05/03/0070 = Paul", "01/01/0005 = Jour1", "14/07/1789 = F\xC3\xAAte\tnationale",
        "15/06/1990 = Mariage de Ren\xC3\xA9"},
       kHandWritten + "06;15;Mariage de Ren\xC3\xA9;1990\n"},
      {"a row deleted: the comment stays first", kHandWritten,
       {"01/01/0005 = Jour1", "14/07/1789 = F\xC3\xAAte\tnationale"},
       "# mes anniversaires\n1;1;Jour1;5\n07;14;F\xC3\xAAte\tnationale;1789\n"},
      {"a row changed goes to the end, as in the list", kHandWritten,
       {"01/01/0005 = Jour1", "14/07/1789 = F\xC3\xAAte\tnationale", "05/03/1970 = Paul"},
       "# mes anniversaires\n1;1;Jour1;5\n07;14;F\xC3\xAAte\tnationale;1789\n03;05;Paul;1970\n"},
      {"Windows-1252 stays Windows-1252, CR LF stays CR LF", latin,
       {"05/03/1970 = F\xC3\xAAte", "25/12/XXXX = No\xC3\xABl", "01/01/XXXX = \xC3\x89t\xC3\xA9"},
       latin + "01;01;\xC9t\xE9;XXXX\r\n"},
      {"a letter Windows-1252 lacks is written in UTF-8, on its line only", latin,
       {"05/03/1970 = F\xC3\xAAte", "25/12/XXXX = No\xC3\xABl", "01/02/1990 = \xC5\x81ucja"},
       latin + "02;01;\xC5\x81ucja;1990\r\n"},
      {"CR ends, and a last line that had none", "01;01;Un;XXXX\r02;02;Deux;XXXX",
       {"01/01/XXXX = Un", "02/02/XXXX = Deux", "03/03/XXXX = Trois"},
       "01;01;Un;XXXX\r02;02;Deux;XXXX\r03;03;Trois;XXXX\r"},
      {"an ASCII file takes Windows-1252 when it fits", "01;01;Un;XXXX\n",
       {"01/01/XXXX = Un", "02/02/XXXX = \xC3\x89t\xC3\xA9"}, "01;01;Un;XXXX\n02;02;\xC9t\xE9;XXXX\n"},
      {"a new file: CR LF and Windows-1252", "", {"05/03/XXXX = F\xC3\xAAte"}, "03;05;F\xEAte;XXXX\r\n"},
      {"a byte-order mark is kept", "\xEF\xBB\xBF" "01;01;Un;XXXX\n", {"02/02/XXXX = Deux"},
       "\xEF\xBB\xBF" "02;02;Deux;XXXX\n"},
      {"a row deleted between others and comments", "# x\n01;01;A;1\n# y\n02;02;B;2\n03;03;C;3\n",
       {"01/01/0001 = A", "03/03/0003 = C"}, "# x\n01;01;A;1\n# y\n03;03;C;3\n"},
      {"rows alike: the ones kept keep their bytes", "1;1;A;1\n01;01;A;0001\n2;2;B;2\n",
       {"01/01/0001 = A", "02/02/0002 = B", "03/03/XXXX = C"}, "1;1;A;1\n2;2;B;2\n03;03;C;XXXX\n"},
      {"a middle row changed, the ends kept", "01;01;A;1\n02;02;B;2\n03;03;C;3\n04;04;D;4\n",
       {"01/01/0001 = A", "03/03/0003 = C", "04/04/0004 = D", "02/02/0002 = B2"},
       "01;01;A;1\n03;03;C;3\n04;04;D;4\n02;02;B2;0002\n"},
      {"every row deleted: one empty line", "01;01;Un;XXXX\n", {}, "\n"},
      {"every row deleted: the comments stay", "# a\n01;01;Un;XXXX\n# b", {}, "# a\n# b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AnniversaryDocument doc = ReadAnniversaryDocument(c.file);
    const std::optional<std::string> bytes = AnniversaryFileBytes(doc, c.rows);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, c.written);
    // Reading the result again must give the editor's list in the same order. In the case with Ł
    // this means that Windows-1252 lines and a UTF-8 line stand in one file, each decoded by
    // itself.
    EXPECT_EQ(ReadAnniversaryDocument(*bytes).Rows(), c.rows);
  }
}

TEST(AnniversaryDocument, HandWrittenFileKeepsItsAgesAfterAnAddition) {
  const AnniversaryDocument doc = ReadAnniversaryDocument(kHandWritten);
  std::vector<std::string> rows = doc.Rows();
  rows.push_back("15/06/1990 = Mariage de Paul");
  const std::string bytes = AnniversaryFileBytes(doc, rows).value();
  std::vector<std::string> before = FeastLabels(2027, kHandWritten);
  // The age is the year shown less the year in the file: 2027 - 1990 = 37.
  before.push_back("   =  Mariage de Paul (37) ");
  EXPECT_EQ(FeastLabels(2027, bytes), before);
  // Guards the comparison above against two lists that are wrong in the same way: Paul's year is
  // 70, so 2027 - 70 = 1957, and not the 57 that 1970 would give.
  EXPECT_NE(std::find(before.begin(), before.end(), "   =  Paul (1957) "), before.end());
}

// Decides what OK does with text not yet added. Blank boxes leave nothing pending even with a row
// selected, whereas WhatEnterDoes calls the same state a Change; OK thus does not act on a row
// because its boxes were cleared.
TEST(AnniversaryFields, WhatIsLeftInTheBoxesAtOk) {
  const std::optional<std::string> none;
  const std::optional<std::string> paul = "05/03/1970 = Paul";
  struct Case {
    AnniversaryFields typed;
    // The row whose text the boxes were filled from, if there is one. Typed fields that equal it
    // once normalised leave nothing to do; if they differ, `selected` decides between Change and
    // Add.
    std::optional<std::string> shown;
    bool selected;
    PendingFields pending;
  } cases[] = {
      {{"", "", "", ""}, none, false, PendingFields::None},
      {{" ", "\t", "", "  "}, none, false, PendingFields::None},
      {{"15", "6", "1990", "Mariage de Paul"}, none, false, PendingFields::Add},
      {{"", "", "", "Mariage"}, none, false, PendingFields::Add},      // incomplete: Ajouter's checks refuse it
      {{"5", "3", "1970", "Paul"}, paul, true, PendingFields::None},    // the selected row, shown
      {{"05", "03", "1970", " Paul"}, paul, false, PendingFields::None},  // the current row, shown
      {{"5", "3", "1971", "Paul"}, paul, true, PendingFields::Change},  // the selected row, edited
      {{"5", "3", "1971", "Paul"}, paul, false, PendingFields::Add},    // current, not selected: Ajouter
      {{"", "", "", ""}, paul, true, PendingFields::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FieldsLeftInBoxes(c.typed, c.shown, c.selected), c.pending) << c.typed.event << "|" << c.typed.year;

  const std::vector<std::string> rows = {"05/03/1970 = Paul", "01/01/XXXX = Un"};
  EXPECT_EQ(RowsAsOkLeavesThem(rows, {"15", "6", "1990", "Mariage"}, none, std::nullopt),
            (std::vector<std::string>{"05/03/1970 = Paul", "01/01/XXXX = Un", "15/06/1990 = Mariage"}));
  // A change takes the row at the given index out and puts the new one at the end, so the index no
  // longer points to the edited row afterwards.
  EXPECT_EQ(RowsAsOkLeavesThem(rows, {"5", "3", "1971", "Paul"}, paul, 0),
            (std::vector<std::string>{"01/01/XXXX = Un", "05/03/1971 = Paul"}));
  EXPECT_EQ(RowsAsOkLeavesThem(rows, {"5", "3", "1970", "Paul"}, paul, std::nullopt), rows);
  EXPECT_EQ(RowsAsOkLeavesThem(rows, {"32", "6", "", "Jamais"}, none, std::nullopt), rows);  // cannot be stored
  EXPECT_EQ(RowsAsOkLeavesThem(rows, {"5", "3", "1971", "Paul"}, paul, 7),  // no such row: added
            (std::vector<std::string>{"05/03/1970 = Paul", "01/01/XXXX = Un", "05/03/1971 = Paul"}));
}

TEST(AnniversaryRecovery, BesideTheFileAndOfferedOnlyWhenItSaysSomethingNew) {
  EXPECT_EQ(AnniversaryRecoveryPath("/home/u/.local/share/Orvalis/Ani.txt"),
            "/home/u/.local/share/Orvalis/Ani.txt.recuperation");
  const AnniversaryDocument now = ReadAnniversaryDocument(kHandWritten);
  EXPECT_FALSE(RecoveredAnniversaryRows(now, kHandWritten).has_value());
  std::vector<std::string> rows = now.Rows();
  rows.push_back("15/06/1990 = Mariage de Paul");
  const std::string recovery = AnniversaryFileBytes(now, rows).value();
  // The offer is the full list from the recovery file, ready to replace the current rows, not just
  // the row that was added.
  EXPECT_EQ(RecoveredAnniversaryRows(now, recovery), rows);
  // Once offered back and saved, the file says it all: nothing more to offer.
  EXPECT_FALSE(RecoveredAnniversaryRows(ReadAnniversaryDocument(recovery), recovery).has_value());
  // Rows are compared, not bytes: an empty file and a single line end both hold no anniversary, so
  // there is nothing to offer.
  EXPECT_EQ(RecoveredAnniversaryRows(ReadAnniversaryDocument(""), "\r\n"), std::nullopt);
}

}  // namespace
}  // namespace orv
