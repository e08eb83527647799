#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "feasts/anniversaries.h"
#include "core/text.h"
#include "feasts/reminders.h"
#include "feasts/year_feasts.h"
#include "mainwindow/year_view.h"

namespace orv {
namespace {

std::shared_ptr<const std::vector<Anniversary>> Anis(const std::vector<std::string>& lines) {
  return std::make_shared<const std::vector<Anniversary>>(ParseAnniversaries(lines));
}

std::string Describe(const std::vector<Reminder>& reminders) {
  std::string s;
  for (const Reminder& r : reminders)
    s += std::to_string(r.date.day) + "/" + std::to_string(r.date.month) + "/" + std::to_string(r.date.year) + " +" +
         std::to_string(r.inDays) + " " + r.text + "\n";
  return s;
}

// One anniversary file, one "today" and window each: what is told.
TEST(Reminders, ChoiceOfDaysAsATable) {
  const auto anis = Anis({
      "12;15;Noces de Paul;1990",      // a fixed day with a year
      "12;16;Fête de Lou;XXXX",        // no year: no age
      "12;22;Marie;1986",              // the last day of a week ahead of 15/12
      "12;23;Hors fenêtre;2000",       // one day too far
      "02;29;Léa;2000",                // a leap-day birthday
      "03;01;Printemps;XXXX",
      "01;02;Jean;1950",               // after the turn of the year
      "06;10;Passé;1970",              // long past in December
      "12;15;Né cette année;2026",     // an age of 0 is never listed
  });
  struct Row {
    CivilDate today;
    int firstDay, days;
    const char* expected;
  } rows[] = {
      // Today, tomorrow and the last day of the window; the day after is out.
      {{2026, 12, 15}, 0, 7,
       "15/12/2026 +0 Noces de Paul (36)\n16/12/2026 +1 Fête de Lou\n22/12/2026 +7 Marie (40)\n"},
      // From tomorrow, as the command line reminds.
      {{2026, 12, 15}, 1, 7, "16/12/2026 +1 Fête de Lou\n22/12/2026 +7 Marie (40)\n"},
      // No day ahead: today only; or nothing when today is left out.
      {{2026, 12, 15}, 0, 0, "15/12/2026 +0 Noces de Paul (36)\n"},
      {{2026, 12, 15}, 1, 0, ""},
      // The turn of the year: January comes from next year's list, with the
      // age it has then (and Marie's name day on the 1st).
      {{2026, 12, 28}, 0, 7, "1/1/2027 +4 Bonne fête à Marie (Jour de l'an)\n2/1/2027 +5 Jean (77)\n"},
      // 29 February on 28 February in a common year, as the list shows it ...
      {{2027, 2, 27}, 0, 1, "28/2/2027 +1 Léa (27)\n"},
      // ... and on its own day in a leap year, not on the 28th.
      {{2028, 2, 27}, 0, 1, ""},
      {{2028, 2, 27}, 0, 2, "29/2/2028 +2 Léa (28)\n"},
      // A day already past this year is not told; next year's is, a year on.
      {{2026, 6, 11}, 0, 7, ""},
      {{2026, 6, 11}, 0, 366, ""},  // the whole window: told next June, checked below
  };
  for (const Row& row : rows) {
    ReminderRequest r;
    r.today = row.today;
    r.firstDay = row.firstDay;
    r.days = row.days;
    r.anniversaries = anis;
    const auto got = Describe(ChooseReminders(r));
    const std::string when = std::to_string(row.today.day) + "/" + std::to_string(row.today.month) + "/" +
                             std::to_string(row.today.year) + " " + std::to_string(row.firstDay) + ".." +
                             std::to_string(row.days);
    if (row.days == 366)
      EXPECT_NE(got.find("10/6/2027 +364 Passé (57)\n"), std::string::npos) << when << "\n" << got;
    else
      EXPECT_EQ(got, row.expected) << when;
  }
}

TEST(Reminders, FeastsOnlyOfTheChosenFamiliesBesideTheAnniversaries) {
  ReminderRequest r;
  r.today = {2026, 12, 22};
  r.days = 3;
  r.anniversaries = Anis({"12;24;Réveillon;XXXX"});
  EXPECT_EQ(Describe(ChooseReminders(r)), "24/12/2026 +2 Réveillon\n");
  r.feasts.jf = true;  // Noël, and the winter solstice of 21/12 is past
  EXPECT_EQ(Describe(ChooseReminders(r)), "24/12/2026 +2 Réveillon\n25/12/2026 +3 Noël\n");
  r.anniversaries = nullptr;  // no file: the feasts alone
  const auto feasts = ChooseReminders(r);
  ASSERT_EQ(feasts.size(), 1u);
  EXPECT_EQ(feasts[0].family, FeastFamily::French);
}

TEST(Reminders, OutOfRangeDaysAndWindowsTellNothingAndNeverFail) {
  ReminderRequest r;
  r.anniversaries = Anis({"01;01;An;XXXX"});
  for (const CivilDate today : {CivilDate{4000, 12, 31}, CivilDate{9999, 12, 31}, CivilDate{2026, 2, 30},
                                CivilDate{0, 0, 0}}) {
    r.today = today;
    r.days = 366;
    EXPECT_TRUE(ChooseReminders(r).empty()) << today.year;
  }
  r.today = {2026, 12, 31};
  r.days = -5;  // held to 0: today only
  EXPECT_TRUE(ChooseReminders(r).empty());
  r.days = 100000;  // held to 366: 1/1/2027 and 1/1/2028, not 1/1/2029
  EXPECT_EQ(Describe(ChooseReminders(r)), "1/1/2027 +1 An\n1/1/2028 +366 An\n");
}

TEST(Reminders, Texts) {
  EXPECT_EQ(ReminderText("   =  Mariage (34) "), "Mariage (34)");
  EXPECT_EQ(ReminderText("  =  Fête nationale (Allemagne)"), "Fête nationale (Allemagne)");
  EXPECT_EQ(WhenText(0), "aujourd'hui");
  EXPECT_EQ(WhenText(1), "demain");
  EXPECT_EQ(WhenText(3), "dans 3 jours");
  EXPECT_EQ(InDaysText(1), "dans 1 jour");
}

// The reminders read from a whole year's list of the whole file, as they
// always were: the reference the choice of the anniversaries near the
// window is held to.
std::vector<Reminder> FromTheWholeYear(const ReminderRequest& r) {
  std::vector<Reminder> out;
  const DayNumber today = DayFromGregorian(r.today.year, r.today.month, r.today.day);
  const DayNumber first = today + r.firstDay, last = today + r.days;
  for (std::int64_t y = GregorianFromDay(first).year; y <= GregorianFromDay(last).year; ++y) {
    if (y < kFirstCalendarYear || y > kLastCalendarYear) continue;
    YearFeastInput in;
    in.year = static_cast<int>(y);
    in.families = {false, false, true, false, false, false, false};
    in.anniversaries = r.anniversaries;
    for (const FeastRecord& e : BuildYearFeasts(in).entries) {
      const YearMonthDay shown = e.day.Numbers();
      const DayNumber day = DayFromGregorian(shown.year, shown.month, shown.day);
      if (day < first || day > last) continue;
      out.push_back({day, {static_cast<int>(y), e.shown.month, e.shown.day}, static_cast<int>(day - today),
                     ReminderText(e.label), e.family});
    }
  }
  return out;
}

// Every day of the year holds anniversaries (29 February and the days of
// October 1582 the calendar dropped among them), several a day whose order
// is the list's: whatever the window, the reminders are those of the whole
// year's list.
TEST(Reminders, TheDaysNearTheWindowGiveWhatTheWholeYearGives) {
  std::vector<std::string> lines;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day) {
      const std::string md = std::to_string(month) + ";" + std::to_string(day) + ";";
      lines.push_back(md + "Zoé " + std::to_string(day) + ";1950");
      lines.push_back(md + "anne;XXXX");
      lines.push_back(md + "Émile;1582");
    }
  const auto anis = Anis(lines);
  const CivilDate todays[] = {{2026, 12, 15}, {2026, 12, 28}, {2026, 12, 31}, {2026, 1, 1},  {2027, 2, 27},
                              {2028, 2, 26},  {2028, 3, 1},   {1582, 9, 30},  {1582, 10, 4}, {1582, 10, 15},
                              {1500, 2, 27},  {1500, 3, 1},   {4000, 12, 25}, {0, 1, 1}};
  for (const CivilDate& today : todays)
    for (const int days : {0, 1, 7, 12, 45, 366})
      for (const int firstDay : {0, 1}) {
        SCOPED_TRACE(std::to_string(today.day) + "/" + std::to_string(today.month) + "/" +
                     std::to_string(today.year) + " +" + std::to_string(firstDay) + ".." + std::to_string(days));
        ReminderRequest r;
        r.today = today;
        r.firstDay = firstDay;
        r.days = days;
        r.anniversaries = anis;
        if (firstDay > days) continue;
        const std::vector<Reminder> expected = FromTheWholeYear(r);
        const std::vector<Reminder> chosen = ChooseReminders(r);
        EXPECT_EQ(Describe(chosen), Describe(expected));
        // (A week of today's calendar always holds some of them.)
        if (days == 7 && today.year > 1582) EXPECT_FALSE(chosen.empty());
      }
}

// The notification's text: the first five reminders, each on a line of 120
// characters at most, and how many more; however many there are.
TEST(Reminders, NotificationTellsTheFirstFiveAndCountsTheRest) {
  auto Many = [](std::size_t n, const std::string& text = "Paul (40)") {
    std::vector<Reminder> out(n);
    for (std::size_t i = 0; i < n; ++i) {
      out[i].day = DayFromGregorian(2026, 12, 18);
      out[i].date = {2026, 12, 18};
      out[i].inDays = 3;
      out[i].text = i == 0 ? text : "Paul (40)";
    }
    return out;
  };
  const std::string line = "Vendredi 18 décembre, dans 3 jours : Paul (40)";
  struct Row {
    std::size_t count;
    const char* summary;
    std::size_t lines;
    const char* more;
  } rows[] = {
      {1, "Orvalis : un rappel", 1, ""},
      {2, "Orvalis : 2 rappels", 2, ""},
      {5, "Orvalis : 5 rappels", 5, ""},
      {6, "Orvalis : 6 rappels", 5, "\u2026 et 1 autre rappel"},
      {46, "Orvalis : 46 rappels", 5, "\u2026 et 41 autres rappels"},
      {2000, "Orvalis : 2\u202f000 rappels", 5, "\u2026 et 1\u202f995 autres rappels"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.count);
    const ReminderNoticeText n = MakeReminderNoticeText(Many(row.count));
    EXPECT_EQ(n.summary, row.summary);
    ASSERT_EQ(n.lines.size(), row.lines);
    for (const std::string& l : n.lines) EXPECT_EQ(l, line);
    EXPECT_EQ(n.more, row.more);
    EXPECT_EQ(n.day, (CivilDate{2026, 12, 18}));
  }
  EXPECT_TRUE(MakeReminderNoticeText({}).summary.empty());
  EXPECT_TRUE(MakeReminderNoticeText({}).lines.empty());

  // A long event is cut to 120 characters, counted as characters (not
  // bytes), "…" the last of them; one of exactly 120 is left whole.
  const std::size_t head = CharCount(line) - CharCount("Paul (40)");
  const std::string exact(kNoticeLineChars - head, 'e');
  EXPECT_EQ(MakeReminderNoticeText(Many(1, exact)).lines.front(), line.substr(0, line.size() - 9) + exact);
  std::string accents;
  for (int i = 0; i < 200; ++i) accents += "é";
  const std::string cut = MakeReminderNoticeText(Many(1, accents)).lines.front();
  EXPECT_EQ(CharCount(cut), kNoticeLineChars);
  EXPECT_TRUE(IsValidUtf8(cut));
  EXPECT_EQ(cut.substr(cut.size() - 3), "\u2026");
  EXPECT_EQ(cut.substr(cut.size() - 5, 2), "é");
}

}  // namespace
}  // namespace orv
