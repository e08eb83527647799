#include "alarm_teller.h"

#include <algorithm>

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QSettings>

#include "clock.h"
#include "core/legal_time.h"
#include "reminder_notifier.h"
#include "reminders.h"

namespace orv::gui {

const QString AlarmTeller::kLockName = QStringLiteral("org.example.orvalis.Orvalis.Alarmes");

namespace {

const QString kLastAlarmKey = QStringLiteral("Options/DerniereAlarme");
int lookIntervalForTesting = 0;
// A wait for the other program that holds the name (it lets go within a
// moment: it only reads and writes one value meanwhile).
constexpr int kLockRetryMs = 500;

int LookMs() { return lookIntervalForTesting > 0 ? lookIntervalForTesting : AlarmTeller::kLookMs; }

// The alarm as a reminder of the day of its event.
Reminder AsReminder(const TimedReminder& alarm) {
  Reminder r;
  r.day = alarm.day;
  r.date = alarm.date;
  r.inDays = static_cast<int>(std::max<std::int64_t>(alarm.day - alarm.alarmDay, 0));
  r.text = alarm.text;
  r.family = FeastFamily::Agenda;
  return r;
}

}  // namespace

std::optional<std::int64_t> ReadLastAlarmMoment() {
  QSettings s;
  s.sync();  // what the other program wrote meanwhile
  bool ok = false;
  const qlonglong v = s.value(kLastAlarmKey).toString().trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return static_cast<std::int64_t>(v);
}

void WriteLastAlarmMoment(std::int64_t seconds) {
  QSettings s;
  s.setValue(kLastAlarmKey, QString::number(static_cast<qlonglong>(seconds)));
  s.sync();
}

void AlarmTeller::SetLookIntervalForTesting(int ms) { lookIntervalForTesting = ms; }

AlarmTeller::AlarmTeller(Bus bus, Agendas agendas, QObject* parent)
    : QObject(parent), busOf_(std::move(bus)), agendas_(std::move(agendas)) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &AlarmTeller::Look);
}

AlarmTeller::~AlarmTeller() = default;

void AlarmTeller::Start() {
  stopped_ = false;
  Look();
}

void AlarmTeller::Stop() {
  stopped_ = true;
  timer_.stop();
  leftToday_ = false;
}

void AlarmTeller::Recheck() {
  if (!stopped_) Look();
}

void AlarmTeller::Look() {
  if (stopped_) return;
  const std::int64_t now = CurrentSeconds();
  const std::string zone = CurrentZone();
  std::vector<ListedAgenda> agendas;
  if (ReadReminderOptions().on) agendas = agendas_();
  int wait = LookMs();
  // Due: since the last alarm given (a moment stored in the future, by a
  // clock set back a long way, is no guide), within the hour.
  std::int64_t from = now - kLateSeconds;
  const std::optional<std::int64_t> last = ReadLastAlarmMoment();
  if (last && *last < now + 86400) from = std::max(from, *last + 1);
  // The rest of today, on the zone's clock.
  const LegalTime clock = ToLegalTime(zone, JulianOfSeconds(now));
  const std::int64_t midnight = SecondsOfJulian(InstantOfLegalTime(zone, clock.day + 1, 0));
  // One look over the alarms due and those left today, split at now.
  const std::vector<TimedReminder> alarms =
      agendas.empty() ? std::vector<TimedReminder>{}
                      : TimedRemindersBetween({std::min(from, now + 1), std::max(midnight, now + 1), zone, agendas});
  const auto firstComing = std::partition_point(alarms.begin(), alarms.end(),
                                                [&](const TimedReminder& a) { return a.instant <= now; });
  std::vector<TimedReminder> due;
  for (auto a = alarms.begin(); a != firstComing; ++a)
    if (a->instant >= from) due.push_back(*a);
  if (!due.empty() && !Give(now, due)) wait = std::min(wait, kLockRetryMs);
  leftToday_ = firstComing != alarms.end();
  if (leftToday_) {
    const std::int64_t until = firstComing->instant - now;  // >= 1
    if (until * 1000 < wait) wait = static_cast<int>(until * 1000);
  }
  timer_.start(std::max(wait, 1));
  emit looked();
}

bool AlarmTeller::Give(std::int64_t now, const std::vector<TimedReminder>& due) {
  if (!bus_) bus_ = busOf_();
  if (!bus_->isConnected() || !bus_->interface()) return true;  // no bus: no notification, nothing to wait for
  // The stored moment read and moved on under the name: the other program,
  // looking at the same minute, finds the alarms given.
  const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> held = bus_->interface()->registerService(
      kLockName, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
  if (!held.isValid()) return true;  // a bus that does not answer: nothing can be shown
  if (held.value() != QDBusConnectionInterface::ServiceRegistered) return false;
  const std::optional<std::int64_t> last = ReadLastAlarmMoment();
  std::vector<Reminder> told;
  for (const TimedReminder& alarm : due)
    if (!last || *last >= now + 86400 || alarm.instant > *last) told.push_back(AsReminder(alarm));
  if (!told.empty()) WriteLastAlarmMoment(now);
  bus_->interface()->unregisterService(kLockName);
  if (told.empty()) return true;
  ++sending_;
  SendReminderNotification(*bus_, told, this, [this](uint, const QString&) {
    --sending_;
    emit looked();
  });
  return true;
}

}  // namespace orv::gui
