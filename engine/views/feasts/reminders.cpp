#include "feasts/reminders.h"

#include <algorithm>

#include "astro/sun.h"
#include "core/easter_computus.h"
#include "core/text.h"
#include "feasts/anniversaries.h"
#include "feasts/year_feasts.h"
#include "mainwindow/year_view.h"

namespace orv {
namespace {

bool AnyFeastFamily(const FeastFamilies& f) {
  return f.jf || f.fetNat || f.catho || f.ortho || f.juif || f.islam;
}

// The feasts of `year` that a reminder may tell: the anniversaries always,
// the other families as asked.
std::vector<FeastRecord> YearEntries(int year, const ReminderRequest& r) {
  YearFeastInput in;
  in.year = year;
  in.families = r.feasts;
  in.families.ani = r.anniversaries != nullptr;
  in.anniversaries = r.anniversaries;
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
    for (const FeastRecord& e : YearEntries(static_cast<int>(y), r)) {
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
