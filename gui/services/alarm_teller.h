// The events' alarms at their time (feasts/timed_reminders.h), as desktop
// notifications, while the window or the session's companion
// ("orvalis --rappels") runs.
//
// A timer rings at the next alarm, and at the latest a minute after the last
// look: a clock set forward or back, a machine that slept, an agenda read
// again are all seen within the minute, without a loop that spins. An alarm
// missed while the machine slept is still given within the hour after its
// moment; older, it is left.
//
// Given once, whichever program gives it: the moment up to which the alarms
// were given is stored ("Options/DerniereAlarme", seconds since 1970 UTC),
// read and moved on while a name of its own is held on the session bus, so
// that the window and the companion, each looking at the same minute, never
// both give one. The stored moment outlives either program: a program
// started again does not give them again. Without a bus there is no
// notification, and nothing is given.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>

#include "agendas/agenda.h"
#include "feasts/timed_reminders.h"

namespace orv::gui {

// "Options/DerniereAlarme"; nothing when missing or unreadable.
std::optional<std::int64_t> ReadLastAlarmMoment();
void WriteLastAlarmMoment(std::int64_t seconds);

class AlarmTeller : public QObject {
  Q_OBJECT

 public:
  // The name held on the bus while the stored moment is read and moved on.
  static const QString kLockName;
  // The longest sleep between two looks, and how late an alarm may come.
  static constexpr int kLookMs = 60 * 1000;
  static constexpr std::int64_t kLateSeconds = 3600;

  using Agendas = std::function<std::vector<ListedAgenda>()>;
  using Bus = std::function<QDBusConnection()>;
  // `agendas`: those whose reminders are on, asked at each look; `bus`: the
  // session bus, connected the first time an alarm is due.
  AlarmTeller(Bus bus, Agendas agendas, QObject* parent = nullptr);
  ~AlarmTeller() override;

  // The first look (what is due is given), then the timer.
  void Start();
  // No more looks.
  void Stop();
  // The agendas or the options changed: a look now.
  void Recheck();

  // An alarm still to ring today (on the clock of the windows' zone), as of
  // the last look.
  bool alarmLeftToday() const { return leftToday_; }
  // A notification asked of the service and not answered yet.
  bool sending() const { return sending_ > 0; }
  // The timer's wait until the next look, in milliseconds (0: stopped).
  int nextLookMs() const { return timer_.isActive() ? timer_.interval() : 0; }

  // A shorter longest sleep, for the tests (0: kLookMs again).
  static void SetLookIntervalForTesting(int ms);

 signals:
  // After each look and each answer of the service.
  void looked();

 private:
  void Look();
  // The alarms due now given; false when another program held the name.
  bool Give(std::int64_t now, const std::vector<TimedReminder>& due);

  Bus busOf_;
  std::optional<QDBusConnection> bus_;
  Agendas agendas_;
  QTimer timer_;
  bool stopped_ = true;
  bool leftToday_ = false;
  int sending_ = 0;
};

}  // namespace orv::gui
