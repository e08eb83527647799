/*
 * Keeps the reminder choices and the last told day in QSettings, and gathers what is due on a
 * given day. DueReminders reads both on its own, then fills one ReminderRequest from the feasts,
 * the place, the anniversaries file and the agendas, and leaves the choosing to ChooseReminders.
 * It does not mark the day as told: the caller does so with WriteLastReminderDay, after which
 * DueReminders returns nothing for that day.
 */
#include "reminders.h"

#include <algorithm>

#include <QDate>
#include <QSettings>

#include "agenda_library.h"
#include "core/day_format.h"
#include "data_paths.h"
#include "feasts/anniversaries.h"
#include "plain_text.h"
#include "settings_store.h"

namespace orv::gui {
namespace {

bool ReadFlag(const QSettings& s, const char* key, bool fallback) {
  const QVariant v = s.value(QString::fromLatin1(key));
  // An unquoted comma in an INI file makes QSettings return a list, which is no flag and gives the
  // fallback.
  if (!v.isValid() || v.typeId() == QMetaType::QStringList) return fallback;
  return ReadOptionValue(v.toString().toStdString(), fallback);
}

}  // namespace

ReminderOptions ReadReminderOptions() {
  QSettings s;
  s.beginGroup(QStringLiteral("Options"));
  ReminderOptions o;
  o.on = ReadFlag(s, "Rappels", o.on);
  o.feasts = ReadFlag(s, "RappelFetes", o.feasts);
  o.atLogin = ReadFlag(s, "RappelSession", o.atLogin);
  bool ok = false;
  // A text that is no int, or overflows one, leaves the default; "-3" becomes 0 and "500" becomes
  // kMaxReminderDays.
  const int days = s.value(QStringLiteral("RappelJours")).toString().trimmed().toInt(&ok);
  if (ok) o.days = std::clamp(days, 0, kMaxReminderDays);
  return o;
}

void WriteReminderOptions(const ReminderOptions& o) {
  QSettings s;
  s.beginGroup(QStringLiteral("Options"));
  s.setValue(QStringLiteral("Rappels"), QString::fromLatin1(OptionText(o.on)));
  s.setValue(QStringLiteral("RappelJours"), QString::number(std::clamp(o.days, 0, kMaxReminderDays)));
  s.setValue(QStringLiteral("RappelFetes"), QString::fromLatin1(OptionText(o.feasts)));
  s.setValue(QStringLiteral("RappelSession"), QString::fromLatin1(OptionText(o.atLogin)));
  s.endGroup();
  s.sync();
}

std::optional<CivilDate> ReadLastReminderDay() {
  const QDate d = QDate::fromString(QSettings().value(QStringLiteral("Options/DernierRappel")).toString(), Qt::ISODate);
  if (!d.isValid()) return std::nullopt;
  return CivilDate{d.year(), d.month(), d.day()};
}

void WriteLastReminderDay(CivilDate day) {
  QSettings s;
  s.setValue(QStringLiteral("Options/DernierRappel"), QDate(day.year, day.month, day.day).toString(Qt::ISODate));
  s.sync();
}

std::vector<Reminder> DueReminders(CivilDate today, const FeastFamilies& families,
                                   std::optional<std::vector<ListedAgenda>> agendas) {
  const ReminderOptions o = ReadReminderOptions();
  // With no stored day the comparison is false, so the reminders are told.
  if (!o.on || ReadLastReminderDay() == today) return {};
  ReminderRequest r;
  r.today = today;
  r.firstDay = 0;
  r.days = o.days;
  if (o.feasts) r.feasts = families;
  r.place = ReadSkyPlace();  // the "Ciel" family's, in the system's zone
  const QString path = AnniversariesPath();
  if (!path.isEmpty()) {
    const LoadedAnniversaries loaded = LoadAnniversaries(path.toStdString());
    // An unread file only leaves the anniversaries out; feasts and agendas are still told.
    if (loaded.status == FileReadStatus::Read) r.anniversaries = loaded.items;
  }
  // A given but empty list counts as given: the stored agendas are then not read.
  r.agendas = agendas ? std::move(*agendas) : StoredAgendas(true);
  return ChooseReminders(r);
}

QString ReminderDayText(const Reminder& r) { return FromUtf8(ReminderWhenText(r)); }

QString ReminderLine(const Reminder& r) { return FromUtf8(ReminderFullLine(r)); }

}  // namespace orv::gui
