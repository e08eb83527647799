#include "feasts/reminders.h"

#include <algorithm>

#include "astro/sun.h"
#include "core/day_format.h"
#include "core/easter_computus.h"
#include "core/text.h"
#include "feasts/anniversaries.h"
#include "feasts/name_days.h"
#include "feasts/year_feasts.h"
#include "mainwindow/year_view.h"

namespace orv {
namespace {

bool AnyFeastFamily(const FeastFamilies& f) {
  return f.jf || f.fetNat || f.catho || f.ortho || f.juif || f.islam;
}

// A day's month and day as one number that sorts as the days of a year do.
constexpr int DayKey(int month, int day) { return month * 32 + day; }

// The anniversaries that the list of `year` may show on a day from `from` to
// `to` (day numbers read as Gregorian, as the reminders read the list's
// days). A day the year lacks is listed a few days before its own numbers,
// never after: 29 February on the 28th, the days dropped in October 1582 (ten
// at most) on the 4th. So the numbers of every anniversary listed in the
// window lie from its first day to ten days past its last; a margin on each
// side keeps the choice wide, and the reminders' own test of the day listed
// does the rest. An anniversary also comes when one of the people it names is
// fêted in the window: its name day is listed from it. A year's list sorts
// all it holds: with a big file and a week ahead, the few anniversaries of
// the week are all it needs to hold.
std::shared_ptr<const std::vector<Anniversary>> AnniversariesNear(const std::vector<Anniversary>& all, int year,
                                                                  DayNumber from, DayNumber to) {
  constexpr int kMarginBefore = 2, kMarginAfter = 12;
  const DayNumber jan1 = DayFromGregorian(year, 1, 1), dec31 = DayFromGregorian(year, 12, 31);
  const DayNumber lowDay = std::max(from, jan1) - kMarginBefore, highDay = std::min(to, dec31) + kMarginAfter;
  const YearMonthDay low = GregorianFromDay(lowDay), high = GregorianFromDay(highDay);
  const int lowKey = lowDay < jan1 ? 0 : DayKey(low.month, low.day);
  const int highKey = highDay > dec31 ? DayKey(13, 0) : DayKey(high.month, high.day);
  auto near = std::make_shared<std::vector<Anniversary>>();
  for (const Anniversary& a : all) {
    const int key = DayKey(a.month, a.day);
    const auto inWindow = [&](int k) { return k >= lowKey && k <= highKey; };
    bool wanted = inWindow(key);
    if (!wanted && (!a.hasOrigin || a.origin <= year))
      for (const auto& [month, day] : NameDayDatesOf(a.event))
        if (inWindow(DayKey(month, day))) wanted = true;
    if (wanted) near->push_back(a);
  }
  return near;
}

// The feasts of `year` that a reminder may tell, on the days from `from` to
// `to` or near them: the anniversaries always, the other families as asked.
std::vector<FeastRecord> YearEntries(int year, const ReminderRequest& r, DayNumber from, DayNumber to) {
  YearFeastInput in;
  in.year = year;
  in.families = r.feasts;
  in.families.ani = r.anniversaries != nullptr;
  if (r.anniversaries != nullptr) in.anniversaries = AnniversariesNear(*r.anniversaries, year, from, to);
  // Easter and the seasons only when a family reads them: with the
  // anniversaries alone the list is a matter of microseconds.
  if (AnyFeastFamily(r.feasts)) {
    const Seasons s = ComputeSeasons(year);
    in.springEquinox = s.spring;
    in.summerSolstice = s.summer;
    in.autumnEquinox = s.autumn;
    in.winterSolstice = s.winter;
    in.paques = ComputeEaster(year, 0).paques;
  }
  if (r.feasts.ciel) in.skyNotes = SkyListNotes(year, r.place, r.zone);
  in.agendas = r.agendas;
  in.agendaZone = r.zone;
  return BuildYearFeasts(in).entries;
}

}  // namespace

std::string ReminderText(const std::string& label) {
  std::string_view s = TrimBlanks(label);
  if (!s.empty() && s.front() == '=') s = TrimBlanks(s.substr(1));
  return std::string(s);
}

std::string WhenText(int inDays) {
  if (inDays == 0) return "aujourd'hui";
  if (inDays == 1) return "demain";
  return InDaysText(inDays);
}

std::string InDaysText(int inDays) {
  return "dans " + std::to_string(inDays) + (inDays == 1 ? " jour" : " jours");
}

std::string ReminderWhenText(const Reminder& r) {
  return WeekdayNameOfDay(r.day) + FormatDay(r.day, " d mmmm", DayCalendar::Gregorian) + ", " + WhenText(r.inDays);
}

std::string ReminderFullLine(const Reminder& r) { return ReminderWhenText(r) + " : " + r.text; }

ReminderNoticeText MakeReminderNoticeText(const std::vector<Reminder>& reminders) {
  ReminderNoticeText n;
  if (reminders.empty()) return n;
  // Thousands apart by a narrow no-break space, as French prints them.
  constexpr std::string_view kGroupGap = "\u202f";
  const std::size_t count = reminders.size();
  n.day = reminders.front().date;
  n.summary = count == 1 ? "Orvalis : un rappel" : "Orvalis : " + GroupedDigits(count, kGroupGap) + " rappels";
  const std::size_t told = std::min(count, kNoticeLines);
  for (std::size_t i = 0; i < told; ++i) {
    std::string line = ReminderFullLine(reminders[i]);
    if (CharCount(line) > kNoticeLineChars) line = Left(line, kNoticeLineChars - 1) + "\u2026";
    n.lines.push_back(std::move(line));
  }
  const std::size_t rest = count - told;
  if (rest == 1) n.more = "\u2026 et 1 autre rappel";
  else if (rest > 1) n.more = "\u2026 et " + GroupedDigits(rest, kGroupGap) + " autres rappels";
  return n;
}

std::vector<Reminder> ChooseReminders(const ReminderRequest& r) {
  std::vector<Reminder> out;
  if (!IsValidCivil(r.today.year, r.today.month, r.today.day)) return out;
  const int days = std::clamp(r.days, 0, kMaxReminderDays);
  const int firstDay = std::clamp(r.firstDay, 0, 1);
  if (firstDay > days) return out;
  // Reminders speak of the days of the calendar in use now: Gregorian.
  const DayNumber today = DayFromGregorian(r.today.year, r.today.month, r.today.day);
  const DayNumber first = today + firstDay;
  const DayNumber last = today + days;
  const std::int64_t firstYear = GregorianFromDay(first).year;
  const std::int64_t lastYear = GregorianFromDay(last).year;
  for (std::int64_t y = firstYear; y <= lastYear; ++y) {
    if (y < kFirstCalendarYear || y > kLastCalendarYear) continue;
    for (const FeastRecord& e : YearEntries(static_cast<int>(y), r, first, last)) {
      // The day the list shows, on the Gregorian count of `today`.
      const YearMonthDay shown = e.day.Numbers();
      const DayNumber day = DayFromGregorian(shown.year, shown.month, shown.day);
      if (day < first || day > last) continue;
      Reminder m;
      m.day = day;
      m.date = {static_cast<int>(y), e.shown.month, e.shown.day};
      m.inDays = static_cast<int>(day - today);
      m.text = ReminderText(e.label);
      m.family = e.family;
      out.push_back(std::move(m));
    }
  }
  // Each year's list is in order already, and the years follow one another.
  return out;
}

}  // namespace orv
