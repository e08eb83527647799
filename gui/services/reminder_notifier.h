// "orvalis --rappels": today's reminders as a desktop notification, through
// the freedesktop notification service of the session bus
// (org.freedesktop.Notifications), then the events' alarms of the day at
// their time (AlarmTeller). The program stays without a window until the
// notification is closed, or its action invoked, which opens the main
// window on the day reminded (ten minutes at most), and as long as an alarm
// is still to ring today; it ends after the last. With nothing to tell and
// no alarm to come it ends at once and says nothing; with no bus or no
// service it shows nothing, says so on standard error and fails. Only one
// runs at a time on a bus: it holds a name of its own there while it tells,
// and a second start meanwhile sends nothing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>

#include "core/civil_date.h"
#include "feasts/reminders.h"

class QTimer;

namespace orv::gui {

class AgendaLibrary;
class AlarmTeller;
class FormPaques;
class SingleInstance;

// What a notification says: its summary, its body (the first reminders a line
// each and how many more, in the service's markup when it reads markup), and
// the day its action opens.
struct ReminderNotice {
  QString summary;
  QString body;
  CivilDate day;
};
ReminderNotice MakeReminderNotice(const std::vector<Reminder>& reminders, bool markup);

// The reminders as one notification of the service on `bus`, with no
// action (the alarms at their time: the window is there, or opens from the
// menu); `done`, called in `context`'s thread, gets the notification's
// number, or 0 and the service's error.
void SendReminderNotification(const QDBusConnection& bus, const std::vector<Reminder>& reminders, QObject* context,
                              std::function<void(uint id, const QString& error)> done);

// The session bus of the desktop, as DBUS_SESSION_BUS_ADDRESS gives it;
// empty when there is none. Never a bus of its own: the library's
// "autolaunch:" (a daemon started for the asking, outliving the program) is
// left out.
QString ExistingSessionBusAddress();
// "--rappels" among the arguments (before the application reads them).
bool RemindersRequested(int argc, char** argv);

class DesktopReminder : public QObject {
  Q_OBJECT

 public:
  // The service's names.
  static const QString kService, kPath, kInterface;
  // The name held on the bus while the reminders are told.
  static const QString kTellingName;
  // The action that opens the main window (beside "default", a click on
  // the notification), and the longest wait.
  static const QString kOpenAction;
  static constexpr int kLongestWaitMs = 10 * 60 * 1000;

  explicit DesktopReminder(const QDBusConnection& bus, QObject* parent = nullptr);
  ~DesktopReminder() override;

  // Today's due reminders sent (the day stored as reminded once the
  // service took them), and the day's alarms to come armed. False when there
  // is nothing to do: nothing due and no alarm left today, another run
  // telling them, no bus. Then finished() is not emitted; otherwise it is,
  // once, unless the main window opened.
  bool Start(CivilDate today);
  // The day's alarms (null before Start, or when it had nothing to do).
  AlarmTeller* alarms() const { return alarms_; }

  // Why nothing was shown, as written on standard error; empty when shown
  // or when there was nothing to show.
  const QString& problem() const { return problem_; }
  bool failed() const { return !problem_.isEmpty(); }
  unsigned notificationId() const { return id_; }
  FormPaques* window() const { return window_.get(); }
  void setLongestWaitForTesting(int ms);
  // The action hands the day to the window already open through `instance`,
  // and opens one of its own only when there is none (then listening in its
  // place); none set: a window of its own.
  void setInstance(SingleInstance* instance) { instance_ = instance; }

 signals:
  // The notification is gone (closed, expired, or the wait is over) without
  // its action: the program may end.
  void finished();

 private slots:
  // The service's signals, ActionInvoked(id, action) and
  // NotificationClosed(id, reason).
  void Signalled(const QDBusMessage& message);

 private:
  void ActionInvoked(uint id, const QString& action);
  void NotificationClosed(uint id, uint reason);

 private:
  void Notify(bool markup);
  // The notification is done with: the program ends once no alarm is left.
  void NoticeDone();
  void FinishWhenIdle();
  void Fail(const QString& reason);
  void GiveUp();
  void OpenMainWindow();
  void ReleaseName();

  QDBusConnection bus_;
  std::vector<Reminder> reminders_;
  CivilDate today_;
  ReminderNotice notice_;
  unsigned id_ = 0;
  bool done_ = false;      // the notification is done with
  bool finished_ = false;  // finished() emitted
  AgendaLibrary* library_ = nullptr;
  AlarmTeller* alarms_ = nullptr;
  bool holdsName_ = false;  // kTellingName, while telling
  QString problem_;
  QTimer* wait_ = nullptr;
  std::unique_ptr<FormPaques> window_;
  SingleInstance* instance_ = nullptr;
};

}  // namespace orv::gui
