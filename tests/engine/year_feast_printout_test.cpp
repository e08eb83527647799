/*
 * Checks how a year's list of feasts becomes pages of positioned text, without printing anything.
 * LayOutYearFeasts takes the year, the lines and the paper size, and the tests read back the text,
 * place and font size of the items it returns. Positions are compared with fractions of the paper
 * and with LineHeight, so the tests follow the layout rules rather than fixed coordinates. A
 * one-page list carries no footer, while a longer one has two footer items closing the texts of
 * its pages. WrapToWidth, which splits text by measured width, is also tested directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/print_text.h"
#include "printing/year_feast_printout.h"

namespace orv::print {
namespace {

// Sizes are in twentieths of a point, 1440 to the inch: 210 mm of A4 width is 210 / 25.4 * 1440,
// about 11906.
const PageSize kA4{11906, 16838};

TEST(YearFeastPrintout, EmptyListPrintsTheTitleAlone) {
  const Document doc = LayOutYearFeasts(2024, {}, kA4);
  EXPECT_EQ(doc.title, "Fêtes de l'année 2024");
  ASSERT_EQ(doc.pages.size(), 1u);
  // One text means no footer either: a list that fits on one page gets no page number.
  ASSERT_EQ(doc.pages[0].texts.size(), 1u);
  const TextItem& t = doc.pages[0].texts[0];
  EXPECT_EQ(t.text, "Fêtes de l'année 2024");
  EXPECT_EQ(t.font, "Arial");
  EXPECT_EQ(t.pointSize, 18);
  EXPECT_DOUBLE_EQ(t.x, kA4.width / 5);
  EXPECT_DOUBLE_EQ(t.y, kA4.height / 10);
  EXPECT_TRUE(doc.pages[0].lines.empty());
  EXPECT_TRUE(doc.pages[0].rects.empty());
}

TEST(YearFeastPrintout, LinesFollowTwoEmptyLinesUnderTheTitle) {
  const std::vector<std::string> lines = {"Lundi 1 Janvier :", "   Jour de l'an", ""};
  const Document doc = LayOutYearFeasts(1999, lines, kA4);
  ASSERT_EQ(doc.pages.size(), 1u);
  const auto& texts = doc.pages[0].texts;
  // The title and three lines. The empty string at the end of the list still yields an item,
  // whereas the two blank lines under the title only move the position down.
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "Fêtes de l'année 1999");
  // The title's line and two empty ones at its size, then the list at 12.
  EXPECT_DOUBLE_EQ(texts[1].y, kA4.height / 10 + 3 * LineHeight(18));
  for (std::size_t i = 1; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, lines[i - 1]);  // as they stand, blanks kept
    EXPECT_EQ(texts[i].pointSize, 12);
    EXPECT_DOUBLE_EQ(texts[i].x, kA4.width / 5);
    if (i > 1) {
      EXPECT_DOUBLE_EQ(texts[i].y, texts[i - 1].y + LineHeight(12));
    }
  }
}

TEST(YearFeastPrintout, ALongListRunsOnAtTheSameTopMarginWithPageFooters) {
  std::vector<std::string> lines;
  for (int i = 0; i < 300; ++i) lines.push_back("ligne " + std::to_string(i));
  for (const PageSize& paper : {PageSize{12240, 15840}, PageSize{11338, 16271}}) {  // Letter, A4 inside 10 mm margins
    const Document doc = LayOutYearFeasts(2024, lines, paper);
    // Three pages give a first, a middle and a last one, so the top margin and footer are checked
    // in each position.
    ASSERT_GE(doc.pages.size(), 3u);
    EXPECT_EQ(doc.subject, "Fêtes de l'année 2024");
    const std::size_t pages = doc.pages.size();
    std::vector<std::string> printed;
    for (std::size_t p = 0; p < pages; ++p) {
      const auto& texts = doc.pages[p].texts;
      // At least one list line besides the two footer items, which also keeps the index size() - 2
      // below in range.
      ASSERT_GE(texts.size(), 3u);
      // Every page starts where the title stands on the first one.
      EXPECT_DOUBLE_EQ(texts.front().y, paper.height / 10) << "page " << p;
      // The last two texts are the footer: the subject, then the page number.
      const TextItem& subject = texts[texts.size() - 2];
      const TextItem& number = texts.back();
      EXPECT_EQ(subject.text, "Fêtes de l'année 2024");
      EXPECT_EQ(number.text, "Page " + std::to_string(p + 1) + " / " + std::to_string(pages));
      EXPECT_EQ(number.align, Align::Right);
      EXPECT_DOUBLE_EQ(number.y + number.height, paper.height);
      // Stops before the two footer items, so that printed collects only the title and the list
      // across the pages.
      for (std::size_t i = 0; i + 2 < texts.size(); ++i) {
        const TextItem& t = texts[i];
        EXPECT_DOUBLE_EQ(t.x, paper.width / 5);
        // The list stays a line clear of the footer.
        EXPECT_LE(t.y + t.height, number.y - LineHeight(8) + 1e-6) << "page " << p << ": " << t.text;
        printed.push_back(t.text);
      }
    }
    // The title plus 300 lines, 301 in all. The sizes must match before std::equal, which reads as
    // many items from printed as lines holds.
    ASSERT_EQ(printed.size(), lines.size() + 1);
    EXPECT_EQ(printed.front(), "Fêtes de l'année 2024");  // the title once
    EXPECT_TRUE(std::equal(lines.begin(), lines.end(), printed.begin() + 1));
  }
}

TEST(YearFeastPrintout, ALineBreakInsideALinePrintsTwoLinesAtTheMargin) {
  const Document doc = LayOutYearFeasts(2024, {"a\r\nb", "c\nd"}, kA4);
  const auto& texts = doc.pages[0].texts;
  // The title and four pieces: "\r\n" counts as one break, since a second one would add an empty
  // item between "a" and "b".
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[1].text, "a");
  EXPECT_EQ(texts[2].text, "b");
  EXPECT_EQ(texts[3].text, "c");
  EXPECT_EQ(texts[4].text, "d");
  for (const TextItem& t : texts) EXPECT_DOUBLE_EQ(t.x, kA4.width / 5);
}

TEST(YearFeastPrintout, ALineTooLongForThePaperGoesOnIndentedBelow) {
  const std::string line =
      "Dimanche 2 Juin =  Fête-Dieu (Chrétien)  +  Fête Nationale Italienne : Jour de la République (1946)";
  const Document doc = LayOutYearFeasts(2024, {line, "Lundi 3 Juin = Fête"}, kA4);
  const auto& texts = doc.pages[0].texts;
  // The title, the long line in two pieces, then the next entry, which returns to the margin.
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_DOUBLE_EQ(texts[1].x, kA4.width / 5);
  // 360 is a quarter of an inch, and sets a continuation apart from a new entry.
  EXPECT_DOUBLE_EQ(texts[2].x, kA4.width / 5 + 360);
  EXPECT_DOUBLE_EQ(texts[2].y, texts[1].y + LineHeight(12));
  EXPECT_EQ(texts[1].text + " " + texts[2].text, line);  // nothing lost but the blank at the break
  // Text may run to 95% of the paper's width; the indented piece has to fit in what its indent
  // leaves.
  for (std::size_t i = 1; i < 3; ++i) EXPECT_LE(texts[i].x + TextWidth(texts[i]), kA4.width * 0.95);
  EXPECT_EQ(texts[3].text, "Lundi 3 Juin = Fête");
}

TEST(YearFeastPrintout, WrapToWidthBreaksAtBlanksThenInsideWords) {
  // The limit is measured from the text itself, so a piece exactly as wide as the limit must still
  // fit.
  const double w = TextWidth("abc def", "Arial", 12);
  EXPECT_EQ(WrapToWidth("abc def", w, 0, "Arial", 12), std::vector<std::string>{"abc def"});
  EXPECT_EQ(WrapToWidth("abc def ghi", w, 0, "Arial", 12), (std::vector<std::string>{"abc def", "ghi"}));
  // With no blank to break at, the word is cut where the width runs out, and the remainder "ij"
  // makes a short last line.
  EXPECT_EQ(WrapToWidth("abcdefghij", TextWidth("abcd", "Arial", 12), 0, "Arial", 12),
            (std::vector<std::string>{"abcd", "efgh", "ij"}));
  // Even a width narrower than one letter moves on, a letter a line.
  EXPECT_EQ(WrapToWidth("éa", 1, 0, "Arial", 12), (std::vector<std::string>{"é", "a"}));
}

TEST(YearFeastPrintout, YearsAtBothEnds) {
  EXPECT_EQ(LayOutYearFeasts(0, {}, kA4).pages[0].texts[0].text, "Fêtes de l'année 0");
  EXPECT_EQ(LayOutYearFeasts(4000, {}, kA4).pages[0].texts[0].text, "Fêtes de l'année 4000");
}

}  // namespace
}  // namespace orv::print
