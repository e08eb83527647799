// The reminders as the desktop program keeps and tells them: the stored
// choice (settings section "Options": "Rappels", "RappelJours",
// "RappelFetes", "RappelSession"), the day of the last reminder shown
// ("DernierRappel", shared by the window and the desktop notification, so
// that one day is told once), and the reminders due now.
#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "agendas/agenda.h"
#include "core/civil_date.h"
#include "feasts/feast_families.h"
#include "feasts/reminders.h"

namespace orv::gui {

struct ReminderOptions {
  bool on = true;                     // "Rappels"
  int days = kDefaultReminderDays;    // "RappelJours", 0..366
  bool feasts = false;                // "RappelFetes": the checked families' feasts too
  bool atLogin = false;               // "RappelSession": the autostart entry is wanted
  friend bool operator==(const ReminderOptions&, const ReminderOptions&) = default;
};

// Missing or unreadable values give the defaults above; a number of days out
// of range is held to 0..366.
ReminderOptions ReadReminderOptions();
void WriteReminderOptions(const ReminderOptions& options);

// "DernierRappel", "AAAA-MM-JJ"; nothing when missing or unreadable.
std::optional<CivilDate> ReadLastReminderDay();
void WriteLastReminderDay(CivilDate day);

// What to tell on `today`: the anniversaries of the user's file and, when
// chosen, the feasts of `families` (the main window's boxes), from today to
// today + days. Empty when the reminders are off or `today` was told already.
// The events of the agendas whose reminders are on are told too: those of
// `agendas` when given (the window's, read already), else those the
// settings name, read for the occasion.
std::vector<Reminder> DueReminders(CivilDate today, const FeastFamilies& families,
                                   std::optional<std::vector<ListedAgenda>> agendas = std::nullopt);

// "Jeudi 18 décembre, dans 3 jours : Marie (40)".
QString ReminderLine(const Reminder& r);
// "Jeudi 18 décembre, dans 3 jours".
QString ReminderDayText(const Reminder& r);

}  // namespace orv::gui
