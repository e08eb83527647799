// Reminders: the anniversaries, and the feasts of the families the user
// chose, that fall today or within the next days. The window tells them once
// a day at start, the desktop notification at the opening of the session, and
// orvalis-cli aujourdhui on its "Rappel" lines; all three choose here.
//
// The days are those the year feast list gives: an anniversary of 29 February
// is reminded on 28 February in a common year, its age is the one the list of
// its year shows, and the days past 31 December come from the next year's
// list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "agendas/agenda.h"
#include "core/civil_date.h"
#include "core/day_number.h"
#include "feasts/feast_families.h"
#include "feasts/feast_record.h"
#include "sky/sky_day.h"

namespace orv {

struct Anniversary;

// The stored choice: on, 7 days ahead, anniversaries only.
inline constexpr int kDefaultReminderDays = 7;
inline constexpr int kMaxReminderDays = 366;

struct ReminderRequest {
  CivilDate today;
  int firstDay = 0;  // 0: today's are told too; 1: from tomorrow on
  int days = kDefaultReminderDays;  // the last day told is today + days (0..366)
  // The families whose feasts are told beside the anniversaries (its `ani`
  // member plays no part: the anniversaries are always told).
  FeastFamilies feasts{false, false, false, false, false, false, false};
  std::shared_ptr<const std::vector<Anniversary>> anniversaries;  // may be null
  // Where the "Ciel" family is seen from, and its zone ("" = the system's).
  SkyPlace place;
  std::string zone;
  // The agendas whose events are told (each agenda's reminders are off
  // unless the user turns them on: only those are passed, checked); their
  // times in zone's legal time.
  std::vector<ListedAgenda> agendas;
};

struct Reminder {
  DayNumber day;
  CivilDate date;      // the day's date as the list shows it
  int inDays = 0;      // 0 today, 1 tomorrow ...
  std::string text;    // the feast as the list writes it, blanks and "=" off: "Mariage (34)"
  FeastFamily family = FeastFamily::Anniversary;
};

// By day, then in the order of the list. Nothing for a day outside the years
// the calendar covers (0..4000).
std::vector<Reminder> ChooseReminders(const ReminderRequest& request);

// A feast's label without its leading "   =  " and its trailing blanks.
std::string ReminderText(const std::string& label);

// "aujourd'hui", "demain", "dans 3 jours".
std::string WhenText(int inDays);

// "dans 1 jour", "dans 3 jours": the count in full, as the command line
// prints it.
std::string InDaysText(int inDays);

// "Jeudi 18 décembre, dans 3 jours".
std::string ReminderWhenText(const Reminder& r);
// "Jeudi 18 décembre, dans 3 jours : Marie (40)".
std::string ReminderFullLine(const Reminder& r);

// What the desktop notification says. A notification is a few lines on the
// desktop, read in passing: it tells the first reminders, each on one line
// cut to a length that fits it, and how many more there are; the window's
// panel keeps them all.
inline constexpr std::size_t kNoticeLines = 5;
inline constexpr std::size_t kNoticeLineChars = 120;  // "…" included
struct ReminderNoticeText {
  std::string summary;             // "Orvalis : un rappel", "Orvalis : 46 rappels"
  std::vector<std::string> lines;  // the first kNoticeLines reminders
  std::string more;                // "… et 41 autres rappels", "" when all are told
  CivilDate day;                   // the first day reminded, which the action opens
};
// Empty (no summary) for no reminder.
ReminderNoticeText MakeReminderNoticeText(const std::vector<Reminder>& reminders);

}  // namespace orv
