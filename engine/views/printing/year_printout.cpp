/*
 * Builds the printed page of a year in two steps. The sheet functions turn a Hebrew or Muslim year
 * view into headers and lines placed by column and row; the layout function then turns these into
 * text items and rules at positions in twips. As a sheet holds no coordinates, both calendars
 * share one layout, and the page size matters only in the second step.
 */
#include "printing/year_printout.h"

#include <algorithm>

#include "hebrew/hebrew_year_window.h"
#include "islamic/muslim_year_window.h"

namespace orv::print {
namespace {

constexpr double kTitleTop = 390;
constexpr double kTitleHeight = 420;
constexpr double kHeaderTop = 1095;
constexpr double kHeaderHeight = 255;
constexpr double kFirstLineTop = 1395;
constexpr double kRuleMargin = 1200;  // the rules stop this far from the top and the bottom
constexpr double kDayPoints = 6.5;
constexpr double kLongDayPoints = 5.5;
constexpr double kTextInset = 40;     // between a rule and the text beside it

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGrey{0x90, 0x90, 0x90};
constexpr Rgb kFeastBlue{0x00, 0x00, 0xa0};
constexpr Rgb kRuleGrey{0x60, 0x60, 0x60};

// A rough width of a text in the sans-serif print font: half an em a character.
double RoughWidth(const std::string& text, double points) {
  // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so an accented letter
  // counts once. Twenty characters at 6.5 points come to 20 * 6.5 * 20 * 0.5 = 1300 twips.
  std::size_t chars = 0;
  for (unsigned char c : text) chars += (c & 0xc0) != 0x80;
  return static_cast<double>(chars) * points * kTwipsPerPoint * 0.5;
}

template <std::size_t N>
void AddLines(YearSheet& sheet, const std::array<YearSlot, N>& daySlots) {
  for (std::size_t k = 1; k < N; ++k) {
    const YearSlot& s = daySlots[k];
    if (!s.visible) continue;
    // Column and row come from the slot number, not from a running count, so days after a hidden
    // one keep their place: slot 45 is column 2, row 15, whatever is hidden before it.
    const int slot = static_cast<int>(k);
    sheet.lines.push_back({SlotColumn(slot), SlotDayOfMonth(slot),
                           " " + SlotDayCaption(slot) + " " + SlotCaption(s), !s.feast.empty()});
  }
}

// "2023 - 2024" -> "2023-2024"
std::string CivilSpan(const std::string& civilYears) {
  std::string out;
  for (char c : civilYears)
    if (c != ' ') out.push_back(c);
  return out;
}

}  // namespace

YearSheet HebrewYearSheet(const HebrewYearView& view) {
  YearSheet sheet;
  sheet.title = "Calendrier Juif: An " + view.yearNumber + "  =  " + view.civilYears;
  sheet.subject = "Calendrier juif " + view.yearNumber + " (" + CivilSpan(view.civilYears) + ")";
  for (int c = 1; c <= 13; ++c) {
    // The month is looked up by its column's first slot: column 3 starts at slot 61.
    sheet.months.emplace_back(HebrewMonthOfSlot((c - 1) * kSlotsPerMonth + 1));
    sheet.greyMonths.push_back(c == kVeadarColumn && view.veadarGrey);
  }
  AddLines(sheet, view.daySlots);
  return sheet;
}

YearSheet MuslimYearSheet(const MuslimYearView& view) {
  YearSheet sheet;
  sheet.title = "Calendrier Musulman: An " + std::to_string(view.year) + "  =  " + view.civilYears;
  sheet.subject = "Calendrier musulman " + std::to_string(view.year) + " (" + CivilSpan(view.civilYears) + ")";
  for (int c = 1; c <= 12; ++c) {
    sheet.months.emplace_back(MuslimMonthOfSlot((c - 1) * kSlotsPerMonth + 1));
    sheet.greyMonths.push_back(false);
  }
  AddLines(sheet, view.daySlots);
  return sheet;
}

Document LayOutYearSheet(const YearSheet& sheet, const PageSize& size) {
  Document doc;
  doc.title = sheet.title;
  doc.subject = sheet.subject.empty() ? sheet.title : sheet.subject;
  doc.size = size;
  Page& page = doc.pages.emplace_back();

  TextItem title;
  title.x = 0;
  title.y = kTitleTop;
  title.width = size.width;
  title.height = kTitleHeight;
  title.text = sheet.title;
  title.pointSize = 12;
  title.bold = true;
  title.align = Align::Centre;
  page.texts.push_back(title);

  const int months = static_cast<int>(sheet.months.size());
  // Without months the page holds the title alone, with no rules.
  if (months == 0) return doc;
  // Twelve months on a width of 13000 give columns of 1000 and a left edge at 500.
  const double columnWidth = size.width / (months + 1);
  const double left = (size.width - months * columnWidth) / 2;  // half a column each side
  const double lineHeight = size.height / 40;
  // The rules reach at least the bottom of the thirtieth line, even if that cuts into the bottom
  // margin. A height of 16000 gives max(13395, 14800) = 14800; a height of 9000 gives max(8145,
  // 7800) = 8145.
  const double ruleBottom = std::max(kFirstLineTop + 30 * lineHeight, size.height - kRuleMargin);

  // One rule more than there are columns, to close the last one on the right.
  for (int c = 0; c <= months; ++c) {
    const double x = left + c * columnWidth;
    page.lines.push_back({x, kRuleMargin, x, ruleBottom, 15, kRuleGrey});
  }
  // Lies at 1350, exactly where the header boxes end (1095 + 255).
  page.lines.push_back({left, kFirstLineTop - 45, left + months * columnWidth, kFirstLineTop - 45, 10, kRuleGrey});

  // One size for every header: the smaller one when a name is too wide.
  double headerPoints = 8;
  for (const std::string& name : sheet.months)
    if (RoughWidth(name, 8) > columnWidth - 2 * kTextInset) headerPoints = 6.5;
  for (int c = 0; c < months; ++c) {
    TextItem h;
    h.x = left + c * columnWidth;
    h.y = kHeaderTop;
    h.width = columnWidth;
    h.height = kHeaderHeight;
    h.text = sheet.months[static_cast<std::size_t>(c)];
    h.pointSize = headerPoints;
    h.bold = true;
    h.align = Align::Centre;
    // greyMonths may be shorter than months: a header without an entry is black.
    h.colour = c < static_cast<int>(sheet.greyMonths.size()) && sheet.greyMonths[static_cast<std::size_t>(c)]
                   ? kGrey
                   : kBlack;
    page.texts.push_back(h);
  }

  for (const YearSheetLine& line : sheet.lines) {
    // Columns and rows count from 1; a line outside the columns is dropped, as it would print
    // beyond the rules.
    if (line.column < 1 || line.column > months || line.row < 1) continue;
    TextItem t;
    t.x = left + (line.column - 1) * columnWidth + kTextInset;
    t.y = kFirstLineTop + (line.row - 1) * lineHeight;
    t.width = columnWidth - 2 * kTextInset;
    t.height = lineHeight;
    t.text = line.text;
    t.pointSize = kDayPoints;
    // A feast name too long for its column is written smaller, on two lines.
    if (RoughWidth(line.text, kDayPoints) > t.width) {
      t.pointSize = kLongDayPoints;
      t.wrap = true;
    }
    t.colour = line.feast ? kFeastBlue : kBlack;
    page.texts.push_back(t);
  }
  return doc;
}

}  // namespace orv::print
