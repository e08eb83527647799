#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "printing/print_text.h"
#include "printing/sky_day_printout.h"

namespace orv::print {
namespace {

const PageSize kA4{11906, 16838};

SkyDay ParisInJuly() {
  SkyDay sky;
  sky.day = DayFromCivil(2024, 7, 14);
  sky.title = "Le ciel du jour";
  sky.heading = "Dimanche 14 juillet 2024 à Paris";
  sky.clockNote = "Heures légales de Paris (GMT+2)";
  sky.sections = {
      {"Soleil",
       {{"Lever", "06:01"}, {"Coucher", "21:55"}, {"Durée du jour", "15 h 54 min (-2 min 13 s)"},
        {"Aube astronomique", "pas de nuit noire"}}},
      {"Lune", {{"Lever", "14:02"}, {"Coucher", "00:37"}, {"Phase", "Premier quartier"}}},
      {"Zodiaque", {{"Signe du Soleil", "Cancer, depuis le 20 juin"}}},
  };
  return sky;
}

const TextItem* Find(const Page& page, const std::string& text) {
  for (const TextItem& t : page.texts)
    if (t.text == text) return &t;
  return nullptr;
}

// Everything the window shows prints on one page, in the window's order:
// each label at the margin, its text beside it past the day's longest
// label, in one column for every section, both inside the printable width.
TEST(SkyDayPrintout, OnePageWithEveryLineBesideItsLabel) {
  const SkyDay sky = ParisInJuly();
  const Document doc = LayOutSkyDay(sky, kA4);
  EXPECT_EQ(doc.title, "Le ciel du jour");
  EXPECT_EQ(doc.subject, "Le ciel du jour - Dimanche 14 juillet 2024 à Paris");
  ASSERT_EQ(doc.pages.size(), 1u);
  const Page& page = doc.pages[0];
  for (const char* head : {"Le ciel du jour", "Dimanche 14 juillet 2024 à Paris", "Heures légales de Paris (GMT+2)"})
    ASSERT_NE(Find(page, head), nullptr) << head;
  double y = Find(page, sky.clockNote)->y;
  double textX = -1;
  for (const SkySection& section : sky.sections) {
    const TextItem* title = Find(page, section.title);
    ASSERT_NE(title, nullptr) << section.title;
    EXPECT_TRUE(title->bold);
    EXPECT_GT(title->y, y);
    y = title->y;
    for (const SkyLine& line : section.lines) {
      // The label and the text of one line share their top.
      auto label = std::find_if(page.texts.begin(), page.texts.end(),
                                [&](const TextItem& t) { return t.text == line.label && t.y > y; });
      ASSERT_NE(label, page.texts.end()) << line.label;
      auto text = std::find_if(page.texts.begin(), page.texts.end(),
                               [&](const TextItem& t) { return t.text == line.text && t.y == label->y; });
      ASSERT_NE(text, page.texts.end()) << line.text;
      EXPECT_DOUBLE_EQ(label->x, kA4.width / 10);
      EXPECT_GE(text->x, label->x + TextWidth(*label));
      if (textX >= 0) {
        EXPECT_DOUBLE_EQ(text->x, textX);
      }
      textX = text->x;
      EXPECT_LE(text->x + TextWidth(*text), kA4.width);
      y = label->y;
    }
  }
}

// However many lines a day holds, it prints on one page, set smaller, its
// last line above the foot of the page; a text too long for its column
// goes on on the next line.
TEST(SkyDayPrintout, ALongDayStaysOnOnePage) {
  SkyDay sky = ParisInJuly();
  for (int s = 0; s < 3; ++s) {
    SkySection section{"Section " + std::to_string(s), {}};
    for (int i = 0; i < 12; ++i) section.lines.push_back({"Ligne " + std::to_string(i), "12:34"});
    sky.sections.push_back(section);
  }
  sky.sections[0].lines.push_back(
      {"Prochaines phases", std::string(40, 'x') + " " + std::string(40, 'y') + " " + std::string(40, 'z')});
  const Document doc = LayOutSkyDay(sky, kA4);
  ASSERT_EQ(doc.pages.size(), 1u);
  double lowest = 0, smallest = 100;
  for (const TextItem& t : doc.pages[0].texts) {
    lowest = std::max(lowest, t.y + t.height);
    if (t.text.rfind("Ligne ", 0) == 0) smallest = std::min(smallest, t.pointSize);
    EXPECT_LE(t.x + TextWidth(t), kA4.width) << t.text;
  }
  EXPECT_LE(lowest, kA4.height);
  EXPECT_LT(smallest, 11);
  EXPECT_GE(smallest, 8);
  EXPECT_NE(Find(doc.pages[0], std::string(40, 'x') + " " + std::string(40, 'y')), nullptr);
}

// A day far longer than any sky loses no line: past the smallest size it
// runs on to a second page.
TEST(SkyDayPrintout, ADayTooLongForOnePageRunsOn) {
  SkyDay sky = ParisInJuly();
  SkySection section{"Beaucoup", {}};
  for (int i = 0; i < 120; ++i) section.lines.push_back({"Ligne " + std::to_string(i), "12:34"});
  sky.sections.push_back(section);
  const Document doc = LayOutSkyDay(sky, kA4);
  ASSERT_EQ(doc.pages.size(), 2u);
  int found = 0;
  for (const Page& page : doc.pages)
    for (const TextItem& t : page.texts) {
      if (t.text.rfind("Ligne ", 0) == 0) ++found;
      // The lines at the smallest size, the section titles two points above.
      if (t.text.rfind("Ligne ", 0) == 0) {
        EXPECT_EQ(t.pointSize, 6);
      }
      if (t.text == "Beaucoup") {
        EXPECT_EQ(t.pointSize, 8);
      }
      EXPECT_LE(t.y + t.height, kA4.height);
    }
  EXPECT_EQ(found, 120);
}

// A day the engine could say nothing of prints its head alone.
TEST(SkyDayPrintout, EmptyDayPrintsItsHead) {
  SkyDay sky;
  sky.title = "Le ciel du jour";
  const Document doc = LayOutSkyDay(sky, kA4);
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_EQ(doc.subject, "Le ciel du jour");
  EXPECT_NE(Find(doc.pages[0], "Le ciel du jour"), nullptr);
  EXPECT_TRUE(doc.pages[0].lines.empty());
}

}  // namespace
}  // namespace orv::print
