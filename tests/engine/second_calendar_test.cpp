#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/text.h"
#include "correspondence/correspondence.h"
#include "mainwindow/month_grid.h"
#include "mainwindow/second_calendar.h"
#include "printing/print_text.h"
#include "printing/wall_calendar.h"

namespace orv {
namespace {

const CivilDate kSomeOtherDay{1999, 1, 1};

// The grid of a month with the second calendar laid on it.
MonthGrid GridWith(int year, int month, const SecondCalendar& c) {
  MonthGrid g = ShowMonth(year, month, {}, kSomeOtherDay);
  ShowSecondCalendar(g, c);
  return g;
}

const Tile& TileOfDay(const MonthGrid& g, int day) { return g.tiles[static_cast<std::size_t>(g.offset + day)]; }

const SecondCalendar kHebrew = SecondCalendar::Of(WorldCalendarId::kHebreu);
const SecondCalendar kChinese = SecondCalendar::Of(WorldCalendarId::kChinois);
const SecondCalendar kHijri = SecondCalendar::Of(WorldCalendarId::kHegireAstronomique);
const SecondCalendar kIslamicI = SecondCalendar::Of(CalendarId::kIslamiqueI);
const SecondCalendar kModernMuslim = SecondCalendar::Of(CalendarId::kMusulmanModerne);
const SecondCalendar kGregorian = SecondCalendar::Of(CalendarId::kGregorien);
const SecondCalendar kJulian = SecondCalendar::Of(CalendarId::kJulienRomain);
const SecondCalendar kRepublican = SecondCalendar::Of(CalendarId::kRepublicain);
const SecondCalendar kEthiopian = SecondCalendar::Of(CalendarId::kEthiopien);
const SecondCalendar kEgyptian = SecondCalendar::Of(CalendarId::kEgyptien);
const SecondCalendar kAlexandrian = SecondCalendar::Of(CalendarId::kAlexandre);
const SecondCalendar kPata = SecondCalendar::Of(CalendarId::kPataphysique);

struct DayCase {
  SecondCalendar calendar;
  int year, month, day;
  const char* line;   // the tile's line, "" for none
  const char* whole;  // nullptr: not checked
};

struct TitleCase {
  SecondCalendar calendar;
  int year, month;
  const char* title;
};

// December 2026 runs from kislev into téveth, and from Djoumada II into
// Radjab (Radjab in the modern Muslim reckoning, a day later); September
// holds the epagomenal days of the Republican and Ethiopian years;
// October 1582 is the Julian month whole, which the Gregorian calendar
// reads from the 11th to 10 November; years 0 and 4000 are the ends of the
// grid's range, where some calendars name no day.
TEST(SecondCalendar, TileLines) {
  const DayCase cases[] = {
      {kHebrew, 2026, 12, 1, "21 kislev", "Hébreu : 21 kislev 5787 A. M."},
      {kHebrew, 2026, 12, 10, "30 kislev", nullptr},
      {kHebrew, 2026, 12, 11, "1 téveth", "Hébreu : 1 téveth 5787 A. M."},
      {kIslamicI, 2026, 12, 9, "29 Djoumada II", "Islamique I : 29 Djoumada II 1448 (29/6/1448)"},
      {kIslamicI, 2026, 12, 10, "1 Radjad", nullptr},
      {kModernMuslim, 2026, 12, 10, "29 Djoumada-t T.", "Musulman moderne : 29 Djoumada-t Tania 1448"},
      {kModernMuslim, 2026, 12, 11, "1 Radjab", "Musulman moderne : 1 Radjab 1448"},
      {kHijri, 2026, 12, 31, "22 rajab", "Hégire astronomique : 22 rajab 1448 AH"},
      {kRepublican, 2026, 9, 18, "30 Fructidor", nullptr},
      {kRepublican, 2026, 9, 19, "1 Epagomène", "Républicain : 1 (Mois Epagomène) 234 (1/13/234)"},
      {kRepublican, 2026, 9, 24, "1 Vendémiaire", "Républicain : 1 Vendémiaire 235 (1/1/235)"},
      {kEthiopian, 2026, 9, 10, "5 Pagumé", "Ethiopien : 5 Pagumé (Mois Epagomène) 2018 (5/13/2018)"},
      {kAlexandrian, 2026, 12, 1, "22/3", "Alexandre : 22/3/7519"},
      {kPata, 2026, 12, 1, "1 Sable", nullptr},
      {kGregorian, 1582, 10, 4, "14 Octobre", "Grégorien : 14 Octobre 1582 (14/10/1582)"},
      {kGregorian, 1582, 10, 5, "15 Octobre", nullptr},
      {kGregorian, 1582, 10, 15, "25 Octobre", nullptr},
      {kGregorian, 1582, 10, 31, "10 Novembre", nullptr},
      {kJulian, 1582, 10, 15, "15 Octobre", nullptr},
      {kHebrew, 1582, 10, 1, "15 tichri", "Hébreu : 15 tichri 5343 A. M."},
      {kGregorian, 0, 1, 1, "30 Décembre", "Grégorien : 30 Décembre -1 (30/12/-1)"},
      {kJulian, 0, 1, 1, "1 Janvier", "Julien Romain : 1 Janvier 0 (1/1/0)"},
      {kRepublican, 0, 1, 1, "22 Nivose", "Républicain : 22 Nivose -1792 (22/4/-1792)"},
      {kPata, 0, 1, 1, "2 Décervelage", nullptr},
      {kIslamicI, 0, 1, 1, "5 Djoumada I", "Islamique I : 5 Djoumada I -641 (5/5/-641)"},
      {kHebrew, 4000, 12, 1, "21 hèchvan", "Hébreu : 21 hèchvan 7761 A. M."},
      {kModernMuslim, 4000, 12, 1, "21 Mouharram", "Musulman moderne : 21 Mouharram 3483"},
      {kEgyptian, 4000, 12, 31, "8 Thoth", nullptr},
      // No day: before the Hegira, before the present Chinese rules and
      // after the tables end, before the Hebrew years ICU is held to.
      {kModernMuslim, 0, 1, 1, "", ""},
      {kHijri, 0, 6, 15, "", ""},
      {kHebrew, 0, 6, 15, "", ""},
      {kChinese, 1582, 10, 4, "", ""},
      {kChinese, 1928, 12, 31, "", ""},
      {kChinese, 4000, 12, 1, "", ""},
  };
  for (const DayCase& c : cases) {
    const MonthGrid g = GridWith(c.year, c.month, c.calendar);
    const Tile& t = TileOfDay(g, c.day);
    const std::string where = SecondCalendarCaption(c.calendar) + " " + std::to_string(c.day) + "/" +
                              std::to_string(c.month) + "/" + std::to_string(c.year);
    EXPECT_EQ(t.second, c.line) << where;
    if (c.whole) EXPECT_EQ(t.secondWhole, c.whole) << where;
  }
}

TEST(SecondCalendar, TitleNamesTheMonthsSpanned) {
  const TitleCase cases[] = {
      {kHebrew, 2026, 12, "Hébreu : kislev – téveth 5787 A. M."},
      {kIslamicI, 2026, 12, "Islamique I : Djoumada II – Radjad 1448"},
      {kModernMuslim, 2026, 12, "Musulman moderne : Djoumada-t Tania – Radjab 1448"},
      {kHijri, 2026, 12, "Hégire astronomique : joumada ath-thania – rajab 1448 AH"},
      {kChinese, 2026, 12, "Chinois : shíyuè – shíyīyuè bing-wu"},
      // A new year within the month writes both years.
      {kHebrew, 2026, 9, "Hébreu : éloul 5786 A. M. – tichri 5787 A. M."},
      {kRepublican, 2026, 9, "Républicain : Fructidor 234 – Vendémiaire 235"},
      // Three months in one (adar I, adar II, nissan): the first and the last.
      {kHebrew, 1900, 3, "Hébreu : adar I – nissan 5660 A. M."},
      {kGregorian, 2026, 12, "Grégorien : Décembre 2026"},
      {kGregorian, 1582, 10, "Grégorien : Octobre – Novembre 1582"},
      {kJulian, 1582, 10, "Julien Romain : Octobre 1582"},
      {kAlexandrian, 2026, 12, "Alexandre : mois 3 – mois 4 7519"},
      {kGregorian, 0, 1, "Grégorien : Décembre -1 – Janvier 0"},
      {kEgyptian, 4000, 12, "Egyptien : Mesori 4750 – Thoth 4751"},
      {kPata, 2026, 12, "' Pataphysique : Sable – Décervelage 154"},
      // No day named: no title.
      {kChinese, 4000, 12, ""},
      {kModernMuslim, 0, 1, ""},
      {SecondCalendar::None(), 2026, 12, ""},
  };
  for (const TitleCase& c : cases)
    EXPECT_EQ(GridWith(c.year, c.month, c.calendar).secondTitle, c.title)
        << SecondCalendarCaption(c.calendar) << " " << c.month << "/" << c.year;
}

// Every calendar, every day of three months: the tile's whole text is the
// correspondence's row of the same day, and its line that row's day and
// month.
TEST(SecondCalendar, EveryCalendarAgreesWithTheCorrespondence) {
  const int months[][2] = {{2026, 9}, {1900, 3}, {1582, 10}};
  for (const SecondCalendar& c : SecondCalendarChoices()) {
    if (c.IsNone()) continue;
    for (const auto& ym : months) {
      const MonthGrid g = GridWith(ym[0], ym[1], c);
      const DayNumber first = DayFromCivil(ym[0], ym[1], 1);
      for (int day = 1; day <= 31; ++day) {
        const Tile& t = TileOfDay(g, day);
        if (!t.visible || t.day != day) continue;
        const DayNumber jj = first + (day - 1);
        std::string row = c.kind == SecondCalendar::Kind::kWorld
                              ? WorldCalendarRows(jj)[static_cast<std::size_t>(c.world)]
                              : CorrespondenceRows(jj, CalendarId::kGregorien)[IndexOf(c.calendar)].text;
        if (row.starts_with(" :  ")) row.erase(0, 4);
        std::string collapsed;
        for (char ch : std::string(TrimBlanks(row)))
          if (ch != ' ' || collapsed.empty() || collapsed.back() != ' ') collapsed += ch;
        const std::string where = SecondCalendarCaption(c) + " " + std::to_string(day) + "/" +
                                  std::to_string(ym[1]) + "/" + std::to_string(ym[0]);
        if (collapsed.empty()) {
          EXPECT_EQ(t.second, "") << where;
          EXPECT_EQ(t.secondWhole, "") << where;
          continue;
        }
        EXPECT_EQ(t.secondWhole, SecondCalendarCaption(c) + " : " + collapsed) << where;
        ASSERT_FALSE(t.second.empty()) << where;
        EXPECT_LE(t.second.size(), 2 * kSecondLineLength) << where;
        // The line starts with the row's day number, then its month, cut
        // or whole, or "day/month" where the row has numbers only.
        const std::string number = collapsed.substr(0, collapsed.find_first_not_of("0123456789"));
        EXPECT_TRUE(t.second.starts_with(number + " ") || t.second.starts_with(number + "/")) << where;
        std::string month = t.second.substr(number.size() + 1);
        if (month.ends_with(".")) month.pop_back();
        if (month != "Epagomène") EXPECT_NE(collapsed.find(month), std::string::npos) << where << " " << t.second;
      }
    }
  }
}

TEST(SecondCalendar, LineCutToTheTile) {
  const struct {
    const char *day, *month, *line;
  } cases[] = {
      {"24", "téveth", "24 téveth"},                     // accents count as one letter
      {"5", "Dzou'l hidja", "5 Dzou'l hidja"},
      {"30", "Hyperberetaios", "30 Hyperberetai."},
      {"12", "rabia ath-thani", "12 rabia ath-th."},
      {"20", "Djoumada-t Tania", "20 Djoumada-t T."},
      {"1", "abcdefghijkl mnop", "1 abcdefghijkl."},  // no blank before the stop
      {"10", "mārgashīrsha", "10 mārgashīrsha"},
      {"7", "", "7"},
  };
  for (const auto& c : cases) EXPECT_EQ(SecondLineText(c.day, c.month), c.line) << c.month;
}

TEST(SecondCalendar, ChoicesKeysAndArguments) {
  const auto choices = SecondCalendarChoices();
  ASSERT_EQ(choices.size(), 1u + 22u + 11u);
  EXPECT_TRUE(choices.front().IsNone());
  std::set<std::string> captions, keys;
  for (const SecondCalendar& c : choices) {
    EXPECT_EQ(SecondCalendarOfKey(SecondCalendarKey(c)), c) << SecondCalendarCaption(c);
    captions.insert(SecondCalendarCaption(c));
    keys.insert(SecondCalendarKey(c));
  }
  EXPECT_EQ(captions.size(), choices.size());
  EXPECT_EQ(keys.size(), choices.size());
  EXPECT_EQ(SecondCalendarKey(kRepublican), "17");
  EXPECT_EQ(SecondCalendarKey(kHebrew), "hebrew");
  // A hand-edited or damaged value is none.
  for (const char* key : {"", "0", "23", "-1", "klingon", "17x"}) EXPECT_TRUE(SecondCalendarOfKey(key).IsNone()) << key;
  EXPECT_EQ(SecondCalendarOfKey(" 17 "), kRepublican);

  const struct {
    const char* text;
    std::optional<SecondCalendar> calendar;
  } arguments[] = {
      {"17", kRepublican},
      {"22", kModernMuslim},
      {"21", kPata},
      {"chinois", kChinese},
      {"CHINOIS", kChinese},
      {"hebreu", kHebrew},
      {"Hébreu", kHebrew},
      {"persan", SecondCalendar::Of(WorldCalendarId::kPersan)},
      {"Persan (hégire solaire)", SecondCalendar::Of(WorldCalendarId::kPersan)},
      {"coreen", SecondCalendar::Of(WorldCalendarId::kCoreen)},
      {"hegire umm al-qura", SecondCalendar::Of(WorldCalendarId::kUmmAlQura)},
      {"indien", SecondCalendar::Of(WorldCalendarId::kIndien)},
      {"Taiwanais", SecondCalendar::Of(WorldCalendarId::kTaiwanais)},
      {"ethiopien (amete alem)", SecondCalendar::Of(WorldCalendarId::kEthiopienAmeteAlem)},
      {"0", std::nullopt},
      {"23", std::nullopt},
      {"hegire", std::nullopt},  // two calendars begin so: neither
      {"", std::nullopt},
      {"martien", std::nullopt},
  };
  for (const auto& a : arguments) EXPECT_EQ(SecondCalendarOfArgument(a.text), a.calendar) << a.text;
}

// Laid over any display, and taken off again by none.
TEST(SecondCalendar, OverEveryDisplayAndClearedByNone) {
  MonthGrid g = ToggleSaints(ShowMonth(2026, 12, {}, kSomeOtherDay), {}, kSomeOtherDay);
  ShowSecondCalendar(g, kHebrew);
  EXPECT_EQ(TileOfDay(g, 11).second, "1 téveth");
  EXPECT_EQ(g.mode, GridMode::Saints);
  ShowSecondCalendar(g, SecondCalendar::None());
  EXPECT_EQ(g.secondTitle, "");
  for (const Tile& t : g.tiles) {
    EXPECT_EQ(t.second, "");
    EXPECT_EQ(t.secondWhole, "");
  }
}

// The printed month: each cell's line beside its number, inside the cell
// and clear of every other text, the months at the right of the title; the
// days those of the page (October 1582 goes from the 4th to the 15th).
TEST(SecondCalendar, OnThePrintedMonth) {
  constexpr print::PageSize kA4Landscape{15704, 10772};
  auto texts = [](const print::CalendarPrintout& out) {
    std::vector<std::string> v;
    for (const print::TextItem& t : out.document.pages.at(0).texts) v.push_back(t.text);
    return v;
  };
  auto has = [](const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  };
  print::CalendarContent content;
  content.year = 2026;
  content.saints = true;
  const std::size_t plain = texts(print::LayOutMonthPrintout(content, 12, kA4Landscape)).size();
  content.second = kHebrew;
  const print::CalendarPrintout december = print::LayOutMonthPrintout(content, 12, kA4Landscape);
  const auto v = texts(december);
  EXPECT_EQ(v.size(), plain + 31 + 1);
  EXPECT_TRUE(has(v, "Hébreu : kislev – téveth 5787 A. M."));
  const print::PlacedDay& eleventh = december.days.at(10);
  bool found = false;
  for (const std::size_t i : eleventh.texts) {
    const print::TextItem& t = december.document.pages[0].texts[i];
    if (t.text != "1 téveth") continue;
    found = true;
    EXPECT_GE(t.x, eleventh.x);
    EXPECT_LE(t.x + t.width, eleventh.x + eleventh.width + 1e-6);
    EXPECT_LE(print::TextWidth(t), t.width + 1e-6);
  }
  EXPECT_TRUE(found);
  const auto& all = december.document.pages[0].texts;
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      const bool overlap = all[i].x + all[i].width > all[j].x + 0.5 && all[j].x + all[j].width > all[i].x + 0.5 &&
                           all[i].y + all[i].height > all[j].y + 0.5 && all[j].y + all[j].height > all[i].y + 0.5;
      EXPECT_FALSE(overlap) << all[i].text << " / " << all[j].text;
    }

  content.year = 1582;
  content.second = kGregorian;
  const auto october = texts(print::LayOutMonthPrintout(content, 10, kA4Landscape));
  EXPECT_TRUE(has(october, "Grégorien : Octobre 1582"));
  EXPECT_TRUE(has(october, "14 Octobre"));   // Thursday 4 October, Julian
  EXPECT_TRUE(has(october, "15 Octobre"));   // the next day, Friday 15
  EXPECT_FALSE(has(october, "25 Octobre") && has(october, "10 Novembre"));
  // A calendar that names none of the days: no line, no title.
  content.year = 1900;
  content.second = kChinese;
  EXPECT_EQ(texts(print::LayOutMonthPrintout(content, 3, kA4Landscape)).size(),
            [&] {
              print::CalendarContent none = content;
              none.second = SecondCalendar::None();
              return texts(print::LayOutMonthPrintout(none, 3, kA4Landscape)).size();
            }());
}

}  // namespace
}  // namespace orv
