// Reminders: told once a day at start, their options and the autostart
// entry, and the desktop notification against a notification service of our
// own on a private session bus (ctest runs this program under
// dbus-run-session).
#include <atomic>
#include <memory>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDateTime>
#include <QDir>
#include <QTimeZone>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QMutex>
#include <QThread>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "agenda_library.h"
#include "agenda_store.h"
#include "agendas/my_events.h"
#include "my_events_store.h"
#include "agendas/agenda_list.h"
#include "alarm_teller.h"
#include "app_setup.h"
#include "autostart.h"
#include "clock.h"
#include "data_paths.h"
#include "feasts/anniversaries.h"
#include "form_paques.h"
#include "reminder_dialog.h"
#include "reminder_notifier.h"
#include "reminder_panel.h"
#include "reminders.h"
#include "single_instance.h"
#include "gui_test_helpers.h"

using orv::CivilDate;
using orv::gui::AlarmTeller;
using orv::gui::DesktopReminder;
using orv::gui::FormPaques;
using orv::gui::InstanceRequest;
using orv::gui::SingleInstance;

namespace {

// A line of the reminders' panel, in one of its roles.
QString Line(const orv::gui::ReminderPanel* panel, int row, int role = Qt::DisplayRole) {
  return panel->list()->model()->index(row, 0).data(role).toString();
}

}  // namespace

// The notification service as a desktop runs it, keeping what it was told.
class FakeNotifications : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  struct Call {
    QString app, icon, summary, body;
    QStringList actions;
    QVariantMap hints;
  };
  QList<Call> calls;
  QList<uint> closed;
  bool markup = true;

 public slots:
  QStringList GetCapabilities() {
    QStringList caps{QStringLiteral("actions"), QStringLiteral("body")};
    if (markup) caps << QStringLiteral("body-markup");
    return caps;
  }
  uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary, const QString& body,
              const QStringList& actions, const QVariantMap& hints, int timeout) {
    Q_UNUSED(replaces);
    Q_UNUSED(timeout);
    calls.append({app, icon, summary, body, actions, hints});
    return static_cast<uint>(calls.size()) + 40;
  }
  void CloseNotification(uint id) { closed.append(id); }

 signals:
  void ActionInvoked(uint id, const QString& action);
  void NotificationClosed(uint id, uint reason);
};

class RemindersTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void startTellsOnceADayAndAClickShowsTheDay();
  void quietWhenNothingIsDueOrWhenOff();
  void optionsAreStoredAndTheAutostartEntryComesAndGoes();
  void notificationOpensTheWindowOnTheDay();
  void notificationActionGoesToTheWindowAlreadyOpen();
  void notificationClosedEndsTheProgram();
  void noServiceOrNoBusShowsNothingAndFailsNothing();
  void theWaitEndsAfterItsTime();
  void aHugeFileGivesAShortNotificationAndTheWholePanel();
  void aSecondTellerMeanwhileSendsNothing();
  void theProgramNeedsTheDesktopsBusAndItsService();
  void anAlarmRingsAtItsTimeOnce();
  void aStaleAlarmIsLeft();
  void theTimerWaitsForTheNextAlarm();
  void theWindowAndTheCompanionGiveEachAlarmOnce();
  void theCompanionWithoutAlarmsOrRemindersSaysNothing();
  void theCompanionProgramStaysForItsAlarm();
  void anEventWrittenInTheWindowRingsAtItsTime();

 private:
  // An agenda of the day 2026-12-15 (Paris): at 14:30 with an alarm a
  // quarter before, at 16:00 and 17:00 with one at their start, listed with
  // its reminders on; its path.
  QString WriteDayAgenda(const QString& dir);
  void WriteAnniversaries(const QByteArray& lines);
  bool OwnService();

  QTemporaryDir configDir_;
  QTemporaryDir xdgConfig_;
  std::unique_ptr<FakeNotifications> server_;
  QString serverConnection_;
};

void RemindersTest::initTestCase() {
  QVERIFY(configDir_.isValid());
  QVERIFY(xdgConfig_.isValid());
  orv::guitest::UseSettingsIn(configDir_.path());
  qputenv("XDG_CONFIG_HOME", xdgConfig_.path().toUtf8());
  orv::gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void RemindersTest::init() {
  QSettings s;
  s.clear();
  s.sync();
  QFile::remove(orv::gui::AnniversariesPath());
  orv::ForgetLoadedAnniversaries();
  orv::gui::SetClockForTesting(CivilDate{2026, 12, 15}, 1);
}

void RemindersTest::cleanup() {
  if (server_) {
    QDBusConnection bus(serverConnection_);
    bus.unregisterService(DesktopReminder::kService);
    bus.unregisterObject(DesktopReminder::kPath);
    QDBusConnection::disconnectFromBus(serverConnection_);
    server_.reset();
  }
  for (QWidget* w : QApplication::topLevelWidgets()) w->close();
  orv::gui::SetClockForTesting(std::nullopt);
  orv::gui::SetNowForTesting(std::nullopt);
  orv::gui::SetZoneForTesting(std::nullopt);
  AlarmTeller::SetLookIntervalForTesting(0);
}

void RemindersTest::WriteAnniversaries(const QByteArray& lines) {
  const QString path = orv::gui::AnniversariesPath();
  QVERIFY(QDir().mkpath(QFileInfo(path).path()));
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(lines);
  f.close();
  orv::ForgetLoadedAnniversaries();
}

// The service on a connection of its own, as another program of the session.
bool RemindersTest::OwnService() {
  static int count = 0;
  serverConnection_ = QStringLiteral("fake-notifications-%1").arg(++count);
  QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, serverConnection_);
  if (!bus.isConnected()) return false;
  server_ = std::make_unique<FakeNotifications>();
  return bus.registerObject(DesktopReminder::kPath, server_.get(),
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
         bus.registerService(DesktopReminder::kService);
}

void RemindersTest::startTellsOnceADayAndAClickShowsTheDay() {
  // Marie's fortieth birthday three days ahead, and Jean's in the new year
  // (out of the week for now).
  WriteAnniversaries("12;18;Marie;1986\r\n01;01;Jean;1950\r\n");
  auto first = std::make_unique<FormPaques>();
  first->StartUp();
  auto* panel = qobject_cast<orv::gui::ReminderPanel*>(first->reminderPanel());
  QVERIFY(panel);
  QVERIFY(panel->isVisible());
  QCOMPARE(panel->list()->model()->rowCount(), 1);
  QCOMPARE(Line(panel, 0), QStringLiteral("Marie (40)\nVendredi 18 décembre, dans 3 jours"));
  QCOMPARE(Line(panel, 0, Qt::AccessibleTextRole),
           QStringLiteral("Vendredi 18 décembre, dans 3 jours : Marie (40)"));
  QCOMPARE(QSettings().value("Options/DernierRappel").toString(), QStringLiteral("2026-12-15"));
  first.reset();

  // A second start the same day tells nothing.
  auto second = std::make_unique<FormPaques>();
  second->StartUp();
  QVERIFY(!second->reminderPanel());
  second.reset();

  // On 29 December Jean's birthday of the next year is told; a click on it
  // shows January 2027.
  orv::gui::SetClockForTesting(CivilDate{2026, 12, 29}, 1);
  auto third = std::make_unique<FormPaques>();
  third->StartUp();
  panel = qobject_cast<orv::gui::ReminderPanel*>(third->reminderPanel());
  QVERIFY(panel);
  QCOMPARE(panel->list()->model()->rowCount(), 2);  // and Marie's name day
  QCOMPARE(Line(panel, 0), QStringLiteral("Bonne fête à Marie (Jour de l'an)\nVendredi 1 janvier, dans 3 jours"));
  QCOMPARE(Line(panel, 1), QStringLiteral("Jean (77)\nVendredi 1 janvier, dans 3 jours"));
  QCOMPARE(third->Mois(), 12);
  QListView* list = panel->list();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
  QCOMPARE(third->Annee(), 2027);
  QCOMPARE(third->Mois(), 1);
  QCOMPARE(third->monthGrid()->year(), 2027);
  QCOMPARE(third->monthGrid()->month(), 1);
  QCOMPARE(third->findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText(), QStringLiteral("2027"));
}

void RemindersTest::quietWhenNothingIsDueOrWhenOff() {
  // Nothing within the week: no panel, and nothing stored.
  WriteAnniversaries("12;23;Trop loin;1990\r\n");
  {
    FormPaques w;
    w.StartUp();
    QVERIFY(!w.reminderPanel());
    QVERIFY(!QSettings().contains("Options/DernierRappel"));
  }
  // Off: not even today's.
  WriteAnniversaries("12;15;Aujourd'hui;1990\r\n");
  orv::gui::ReminderOptions off;
  off.on = false;
  orv::gui::WriteReminderOptions(off);
  {
    FormPaques w;
    w.StartUp();
    QVERIFY(!w.reminderPanel());
  }
  // The feasts of the checked families, when chosen: Noël is ten days
  // ahead of the 15th, so eleven days tell it.
  orv::gui::ReminderOptions feasts;
  feasts.days = 10;
  feasts.feasts = true;
  orv::gui::WriteReminderOptions(feasts);
  {
    FormPaques w;
    w.StartUp();
    auto* panel = qobject_cast<orv::gui::ReminderPanel*>(w.reminderPanel());
    QVERIFY(panel);
    QStringList lines;
    for (int i = 0; i < panel->list()->model()->rowCount(); ++i) lines << Line(panel, i, Qt::AccessibleTextRole);
    QVERIFY2(lines.contains(QStringLiteral("Vendredi 25 décembre, dans 10 jours : Noël")), qPrintable(lines.join('|')));
    QVERIFY2(lines.contains(QStringLiteral("Mardi 15 décembre, aujourd'hui : Aujourd'hui (36)")),
             qPrintable(lines.join('|')));
  }
}

void RemindersTest::optionsAreStoredAndTheAutostartEntryComesAndGoes() {
  const QString program = QStringLiteral("/opt/mon dossier/bin/orvalis");
  orv::gui::ReminderDialog dialog(program);
  // The first-start choice: on, 7 days, the anniversaries only, no session.
  QVERIFY(dialog.options() == orv::gui::ReminderOptions{});
  QVERIFY(!orv::gui::AutostartEntryExists());

  dialog.findChild<QSpinBox*>(QStringLiteral("RappelJours"))->setValue(14);
  dialog.findChild<QCheckBox*>(QStringLiteral("RappelSession"))->setChecked(true);
  dialog.accept();
  QSettings s;
  QCOMPARE(s.value("Options/Rappels").toString(), QStringLiteral("1"));
  QCOMPARE(s.value("Options/RappelJours").toString(), QStringLiteral("14"));
  QCOMPARE(s.value("Options/RappelFetes").toString(), QStringLiteral("0"));
  QCOMPARE(s.value("Options/RappelSession").toString(), QStringLiteral("1"));

  // Under XDG_CONFIG_HOME, and valid for the desktop's own validator.
  const QString entry = xdgConfig_.path() + QStringLiteral("/autostart/org.example.orvalis.Orvalis-rappels.desktop");
  QCOMPARE(orv::gui::AutostartEntryPath(), entry);
  QVERIFY(QFileInfo::exists(entry));
  QFile f(entry);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(f.readAll());
  QVERIFY2(text.contains(QStringLiteral("\nExec=\"/opt/mon dossier/bin/orvalis\" --rappels\n")), qPrintable(text));
  const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
  QVERIFY2(!validator.isEmpty(), "desktop-file-validate (desktop-file-utils) is missing");
  QProcess validate;
  validate.start(validator, {entry});
  QVERIFY(validate.waitForFinished(30000));
  const QByteArray said = validate.readAllStandardOutput() + validate.readAllStandardError();
  QVERIFY2(validate.exitCode() == 0 && said.isEmpty(), said.constData());

  // A dialog opened again shows the stored choice; unticking removes the entry.
  orv::gui::ReminderDialog again(program);
  QCOMPARE(again.options().days, 14);
  QVERIFY(again.options().atLogin);
  again.findChild<QCheckBox*>(QStringLiteral("RappelSession"))->setChecked(false);
  again.accept();
  QVERIFY(!QFileInfo::exists(entry));
  QCOMPARE(QSettings().value("Options/RappelSession").toString(), QStringLiteral("0"));

  // Reminders off take the session's reminder with them.
  orv::gui::ReminderDialog third(program);
  third.findChild<QCheckBox*>(QStringLiteral("RappelSession"))->setChecked(true);
  third.findChild<QCheckBox*>(QStringLiteral("RappelsActifs"))->setChecked(false);
  third.accept();
  QVERIFY(!QFileInfo::exists(entry));

  // A program path with the characters the format reserves is quoted so that
  // it stays one argument and nothing in it is read as a variable.
  const QString odd = orv::gui::AutostartEntryText(QStringLiteral("/tmp/a$b\"c/orvalis%"));
  QVERIFY2(odd.contains(QStringLiteral("Exec=\"/tmp/a\\\\$b\\\\\"c/orvalis%%\" --rappels\n")), qPrintable(odd));
}

void RemindersTest::notificationOpensTheWindowOnTheDay() {
  if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus: run under dbus-run-session");
  QVERIFY(OwnService());
  orv::gui::SetClockForTesting(CivilDate{2026, 12, 29}, 1);
  WriteAnniversaries("01;01;Tom & Jerry <3;1950\r\n01;02;Lendemain;XXXX\r\n");

  DesktopReminder desktop(QDBusConnection::sessionBus());
  QSignalSpy finished(&desktop, &DesktopReminder::finished);
  QVERIFY(desktop.Start(orv::gui::CurrentDate()));
  QTRY_COMPARE(server_->calls.size(), 1);
  const FakeNotifications::Call& call = server_->calls.front();
  QCOMPARE(call.app, QStringLiteral("Orvalis"));
  QCOMPARE(call.icon, QStringLiteral("org.example.orvalis.Orvalis"));
  QCOMPARE(call.summary, QStringLiteral("Orvalis : 2 rappels"));
  // The user's text escaped, since this service reads markup.
  QCOMPARE(call.body, QStringLiteral("Vendredi 1 janvier, dans 3 jours : Tom &amp; Jerry &lt;3 (77)\n"
                                     "Samedi 2 janvier, dans 4 jours : Lendemain"));
  QCOMPARE(call.actions, (QStringList{QStringLiteral("default"), QStringLiteral("Ouvrir Orvalis"),
                                      QStringLiteral("ouvrir"), QStringLiteral("Ouvrir Orvalis à ce jour")}));
  QVERIFY(call.hints.contains(QStringLiteral("image-data")));
  QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("org.example.orvalis.Orvalis"));
  // Shown: the day is told.
  QTRY_COMPARE(QSettings().value("Options/DernierRappel").toString(), QStringLiteral("2026-12-29"));
  QVERIFY(!desktop.window());

  // Its action opens the main window on the first day reminded.
  emit server_->ActionInvoked(desktop.notificationId(), QStringLiteral("ouvrir"));
  QTRY_VERIFY(desktop.window() != nullptr);
  FormPaques* w = desktop.window();
  QVERIFY(w->isVisible());
  QCOMPARE(w->Annee(), 2027);
  QCOMPARE(w->Mois(), 1);
  QCOMPARE(w->monthGrid()->month(), 1);
  // Told already by the notification: the window does not tell it again.
  QVERIFY(!w->reminderPanel());
  // The notification's closing after its action does not end the program.
  emit server_->NotificationClosed(desktop.notificationId(), 2);
  QTest::qWait(100);
  QCOMPARE(finished.count(), 0);

  // Once a day: a second run the same day has nothing to tell.
  DesktopReminder again(QDBusConnection::sessionBus());
  QVERIFY(!again.Start(orv::gui::CurrentDate()));
  QTest::qWait(100);
  QCOMPARE(server_->calls.size(), 1);
}

// With a window open already, the action shows the day there and opens
// none; with none, it opens its own, which later starts then come to.
void RemindersTest::notificationActionGoesToTheWindowAlreadyOpen() {
  if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus: run under dbus-run-session");
  QVERIFY(OwnService());
  orv::gui::SetClockForTesting(CivilDate{2026, 12, 29}, 1);
  WriteAnniversaries("01;01;Nouvel an;XXXX\r\n");
  QTemporaryDir runtime;
  QVERIFY(runtime.isValid());
  const QString name = runtime.filePath(QStringLiteral("orvalis"));

  // The program already open, in a thread of its own as another program.
  QThread elsewhere;
  elsewhere.start();
  auto* first = new SingleInstance(name);
  first->moveToThread(&elsewhere);
  std::atomic<bool> listening{false};
  QMutex mutex;
  std::optional<InstanceRequest> asked;
  connect(first, &SingleInstance::requested, first, [&](const InstanceRequest& r) {
    const QMutexLocker lock(&mutex);
    asked = r;
  }, Qt::DirectConnection);
  QMetaObject::invokeMethod(first, [&] { listening = first->Start(InstanceRequest{}) == SingleInstance::Outcome::Listening; },
                            Qt::BlockingQueuedConnection);
  QVERIFY(listening.load());
  {
    SingleInstance second(name);
    DesktopReminder desktop(QDBusConnection::sessionBus());
    desktop.setInstance(&second);
    QSignalSpy finished(&desktop, &DesktopReminder::finished);
    QVERIFY(desktop.Start(orv::gui::CurrentDate()));
    QTRY_VERIFY(desktop.notificationId() != 0);
    emit server_->ActionInvoked(desktop.notificationId(), QStringLiteral("ouvrir"));
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!desktop.window());
    QVERIFY(!second.isListening());
    const QMutexLocker lock(&mutex);
    QVERIFY(asked.has_value());
    QCOMPARE(asked->day, (CivilDate{2027, 1, 1}));
  }
  QMetaObject::invokeMethod(first, [first] { delete first; }, Qt::BlockingQueuedConnection);
  elsewhere.quit();
  elsewhere.wait();

  // No one there any more: its own window, listening in the first's place.
  QSettings().remove(QStringLiteral("Options/DernierRappel"));
  server_->calls.clear();
  SingleInstance alone(name);
  DesktopReminder desktop(QDBusConnection::sessionBus());
  desktop.setInstance(&alone);
  QVERIFY(desktop.Start(orv::gui::CurrentDate()));
  QTRY_VERIFY(desktop.notificationId() != 0);
  emit server_->ActionInvoked(desktop.notificationId(), QStringLiteral("ouvrir"));
  QTRY_VERIFY(desktop.window() != nullptr);
  QCOMPARE(desktop.window()->Mois(), 1);
  QVERIFY(alone.isListening());
}

void RemindersTest::notificationClosedEndsTheProgram() {
  if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus: run under dbus-run-session");
  QVERIFY(OwnService());
  server_->markup = false;
  WriteAnniversaries("12;16;A & B;XXXX\r\n");
  DesktopReminder desktop(QDBusConnection::sessionBus());
  QSignalSpy finished(&desktop, &DesktopReminder::finished);
  QVERIFY(desktop.Start(orv::gui::CurrentDate()));
  QTRY_COMPARE(server_->calls.size(), 1);
  // A service without markup gets the text as it is.
  QCOMPARE(server_->calls.front().summary, QStringLiteral("Orvalis : un rappel"));
  QCOMPARE(server_->calls.front().body, QStringLiteral("Mercredi 16 décembre, demain : A & B"));
  QTRY_VERIFY(desktop.notificationId() != 0);
  emit server_->NotificationClosed(desktop.notificationId() + 1, 2);  // another program's
  QTest::qWait(100);
  QCOMPARE(finished.count(), 0);
  emit server_->NotificationClosed(desktop.notificationId(), 2);
  QTRY_COMPARE(finished.count(), 1);
  QVERIFY(!desktop.window());
}

void RemindersTest::noServiceOrNoBusShowsNothingAndFailsNothing() {
  WriteAnniversaries("12;16;Demain;XXXX\r\n");
  // No bus at all.
  {
    const QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/orvalis-bus"), QStringLiteral("none"));
    QVERIFY(!none.isConnected());
    DesktopReminder desktop(none);
    QVERIFY(!desktop.Start(orv::gui::CurrentDate()));
    QVERIFY2(desktop.problem().startsWith(QStringLiteral("pas de bus de session D-Bus")), qPrintable(desktop.problem()));
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
  }
  QVERIFY(!QSettings().contains("Options/DernierRappel"));
  // A bus where nobody owns the service.
  if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus: run under dbus-run-session");
  QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(DesktopReminder::kService));
  DesktopReminder desktop(QDBusConnection::sessionBus());
  QSignalSpy finished(&desktop, &DesktopReminder::finished);
  QVERIFY(desktop.Start(orv::gui::CurrentDate()));
  QTRY_COMPARE(finished.count(), 1);
  QVERIFY2(desktop.problem().startsWith(QStringLiteral("aucun service de notification ne répond")),
           qPrintable(desktop.problem()));
  // Nothing was shown: the window will tell it.
  QVERIFY(!QSettings().contains("Options/DernierRappel"));
  FormPaques w;
  w.StartUp();
  QVERIFY(w.reminderPanel());
}

void RemindersTest::theWaitEndsAfterItsTime() {
  if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus: run under dbus-run-session");
  QVERIFY(OwnService());
  WriteAnniversaries("12;16;Demain;XXXX\r\n");
  DesktopReminder desktop(QDBusConnection::sessionBus());
  desktop.setLongestWaitForTesting(1500);
  QSignalSpy finished(&desktop, &DesktopReminder::finished);
  QVERIFY(desktop.Start(orv::gui::CurrentDate()));
  QTRY_COMPARE(finished.count(), 1);
  // The notification is taken back as the program goes.
  QTRY_COMPARE(server_->closed, QList<uint>{desktop.notificationId()});
}

// 2,000 anniversaries due within the week: the notification says five of them
// and how many more, its lines cut short; the window's panel keeps them all.
void RemindersTest::aHugeFileGivesAShortNotificationAndTheWholePanel() {
  if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus: run under dbus-run-session");
  QVERIFY(OwnService());
  const QString longName = QString(300, u'a');
  QByteArray file = "12;15;" + longName.toUtf8() + ";XXXX\r\n";
  for (int i = 1; i < 2000; ++i) file += QStringLiteral("12;%1;Personne %2;1980\r\n").arg(15 + i % 8).arg(i).toUtf8();
  WriteAnniversaries(file);

  DesktopReminder desktop(QDBusConnection::sessionBus());
  QVERIFY(desktop.Start(orv::gui::CurrentDate()));
  QTRY_COMPARE(server_->calls.size(), 1);
  const FakeNotifications::Call& call = server_->calls.front();
  QCOMPARE(call.summary, QStringLiteral("Orvalis : 2\u202f000 rappels"));
  const QStringList lines = call.body.split(u'\n');
  QCOMPARE(lines.size(), 6);
  QCOMPARE(lines.last(), QStringLiteral("\u2026 et 1\u202f995 autres rappels"));
  // The day's first, its event cut with "…" at 120 characters.
  QVERIFY2(lines.front().startsWith(QStringLiteral("Mardi 15 décembre, aujourd'hui : aaa")), qPrintable(lines.front()));
  QCOMPARE(lines.front().size(), 120);
  QVERIFY(lines.front().endsWith(QChar(0x2026)));
  for (const QString& line : lines) QVERIFY2(line.size() <= 120, qPrintable(line));
  QTRY_VERIFY(desktop.notificationId() != 0);
  emit server_->NotificationClosed(desktop.notificationId(), 2);

  // Told on the desktop: the window tells them again only on another day;
  // then the panel holds every one, the long one whole.
  QSettings().remove(QStringLiteral("Options/DernierRappel"));
  FormPaques w;
  w.StartUp();
  auto* panel = qobject_cast<orv::gui::ReminderPanel*>(w.reminderPanel());
  QVERIFY(panel);
  QCOMPARE(panel->list()->model()->rowCount(), 2000);
  QCOMPARE(Line(panel, 0, Qt::AccessibleTextRole), QStringLiteral("Mardi 15 décembre, aujourd'hui : ") + longName);
  QCOMPARE(Line(panel, 1999, Qt::AccessibleTextRole).left(17), QStringLiteral("Mardi 22 décembre"));
  // Its tool tip shows the line whole, as characters.
  QVERIFY(Line(panel, 0, Qt::ToolTipRole).contains(longName));
  // Lines of one height: the last one's rectangle follows from the first's.
  QListView* list = panel->list();
  QVERIFY(list->uniformItemSizes());
  QVERIFY(panel->isVisible());
  list->scrollToBottom();
  QCOMPARE(list->visualRect(list->model()->index(1999, 0)).height(),
           list->visualRect(list->model()->index(0, 0)).height());
}

// Two starts of the reminders at once on one bus (here two connections, as two
// programs): the second, finding the first telling, sends nothing and fails
// nothing.
void RemindersTest::aSecondTellerMeanwhileSendsNothing() {
  if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus: run under dbus-run-session");
  QVERIFY(OwnService());
  WriteAnniversaries("12;16;Demain;XXXX\r\n");
  const QString otherName = QStringLiteral("second-teller");
  {
    DesktopReminder first(QDBusConnection::sessionBus());
    QVERIFY(first.Start(orv::gui::CurrentDate()));
    DesktopReminder second(QDBusConnection::connectToBus(QDBusConnection::SessionBus, otherName));
    QVERIFY(!second.Start(orv::gui::CurrentDate()));
    QVERIFY(!second.failed());
    QTRY_COMPARE(server_->calls.size(), 1);
    QTest::qWait(200);
    QCOMPARE(server_->calls.size(), 1);
  }
  QDBusConnection::disconnectFromBus(otherName);
}

namespace {

// The dbus-daemon and dbus-launch processes of this user whose environment
// holds `mark`: a bus started by a program run with it.
QStringList BusesStartedWith(const QByteArray& mark) {
  QStringList found;
  for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly)) continue;
    const QByteArray name = comm.readAll().trimmed();
    if (name != "dbus-daemon" && name != "dbus-launch") continue;
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
    if (environ.open(QIODevice::ReadOnly) && environ.readAll().contains(mark)) found << pid + u' ' + QString::fromLatin1(name);
  }
  return found;
}

}  // namespace

// "orvalis --rappels" as the session runs it: without the desktop's bus it
// starts none of its own and fails; without a notification service it
// fails; two at once send one notification. An anniversary on every day of
// the year: something is due whatever day the program finds.
void RemindersTest::theProgramNeedsTheDesktopsBusAndItsService() {
  if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus: run under dbus-run-session");
  QTemporaryDir home;
  QVERIFY(home.isValid());
  const QString aniDir = home.filePath(QStringLiteral("data/Orvalis/Orvalis"));
  QVERIFY(QDir().mkpath(aniDir));
  {
    QFile ani(aniDir + QStringLiteral("/Ani.txt"));
    QVERIFY(ani.open(QIODevice::WriteOnly));
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= 31; ++day) ani.write(QStringLiteral("%1;%2;Chaque jour;XXXX\r\n").arg(month).arg(day).toUtf8());
  }
  QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("run"))));
  QFile::setPermissions(home.filePath(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QByteArray mark = "ORVALIS_RAPPELS_TEST=" + QByteArray::number(QCoreApplication::applicationPid());
  // The bus library's launcher, as found in PATH where the system has none
  // of its own: it tells that it was asked for a bus.
  const QString launched = home.filePath(QStringLiteral("bus-launched"));
  QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("bin"))));
  {
    QFile launcher(home.filePath(QStringLiteral("bin/dbus-launch")));
    QVERIFY(launcher.open(QIODevice::WriteOnly));
    launcher.write("#!/bin/sh\ntouch '" + QFile::encodeName(launched) + "'\nexit 1\n");
    launcher.close();
    QVERIFY(launcher.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  }
  auto start = [&](QProcess& p, bool withBus) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PATH"), home.filePath(QStringLiteral("bin")) + u':' + env.value(QStringLiteral("PATH")));
    // A display named, as in a desktop session: where the bus library would
    // launch a bus of its own.
    if (env.value(QStringLiteral("DISPLAY")).isEmpty()) env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    const QList<QByteArray> markParts = mark.split('=');
    env.insert(QString::fromLatin1(markParts[0]), QString::fromLatin1(markParts[1]));
    if (!withBus) env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ORVALIS_PROGRAM), {QStringLiteral("--rappels")});
    QVERIFY(p.waitForStarted());
  };
  // The waits let this program's own service answer meanwhile.
  struct {
    const char* what;
    bool withBus;
    const char* said;
  } refusals[] = {
      {"no session bus", false, "pas de bus de session"},
      {"no notification service", true, "aucun service de notification ne répond"},
  };
  for (const auto& row : refusals) {
    QProcess p;
    start(p, row.withBus);
    QTRY_COMPARE_WITH_TIMEOUT(p.state(), QProcess::NotRunning, 20000);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 1, qPrintable(row.what + (u' ' + err)));
    QVERIFY2(err.startsWith(QStringLiteral("orvalis: ")) && err.contains(QString::fromUtf8(row.said)) &&
                 err.count(u'\n') == 1,
             qPrintable(err));
    QVERIFY2(BusesStartedWith(mark).isEmpty(), qPrintable(BusesStartedWith(mark).join(u',')));
    QVERIFY2(!QFileInfo::exists(launched), row.what);
  }
  QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("config/Orvalis/Orvalis.conf"))) ||
          !QSettings(home.filePath(QStringLiteral("config/Orvalis/Orvalis.conf")), QSettings::IniFormat)
               .contains(QStringLiteral("Options/DernierRappel")));

  // Two at once: one notification.
  QVERIFY(OwnService());
  QProcess first, second;
  start(first, true);
  start(second, true);
  QTRY_COMPARE_WITH_TIMEOUT(server_->calls.size(), 1, 20000);
  // The one that did not tell ends by itself; the other waits for its
  // notification to close.
  QTRY_VERIFY_WITH_TIMEOUT(first.state() == QProcess::NotRunning || second.state() == QProcess::NotRunning, 20000);
  QProcess& waiting = first.state() == QProcess::NotRunning ? second : first;
  QProcess& ended = first.state() == QProcess::NotRunning ? first : second;
  QCOMPARE(ended.exitCode(), 0);
  emit server_->NotificationClosed(41, 2);
  QTRY_COMPARE_WITH_TIMEOUT(waiting.state(), QProcess::NotRunning, 20000);
  QCOMPARE(waiting.exitCode(), 0);
  QCOMPARE(server_->calls.size(), 1);
}

namespace {

// A moment of 2026-12-15 in UTC (Paris is an hour ahead in December).
qint64 December15Utc(int hour, int minute, int second = 0) {
  return QDateTime(QDate(2026, 12, 15), QTime(hour, minute, second), Qt::UTC).toSecsSinceEpoch();
}
// The alarms of the day's agenda.
const qint64 kDentist = December15Utc(13, 15);  // 14:30 in Paris, a quarter before
const qint64 kPool = December15Utc(15, 0);      // 16:00
const qint64 kChoir = December15Utc(16, 0);     // 17:00

const char kDayAgenda[] =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//FR\r\nX-WR-CALNAME:Cabinet\r\n"
    "BEGIN:VEVENT\r\nUID:dentiste@test\r\nSUMMARY:Dentiste\r\nLOCATION:3 rue des Lilas\r\n"
    "DTSTART;TZID=Europe/Paris:20261215T143000\r\nDTEND;TZID=Europe/Paris:20261215T150000\r\n"
    "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Rappel\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:piscine@test\r\nSUMMARY:Piscine & sauna\r\n"
    "DTSTART;TZID=Europe/Paris:20261215T160000\r\nDTEND;TZID=Europe/Paris:20261215T170000\r\n"
    "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Rappel\r\nTRIGGER:PT0S\r\nEND:VALARM\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:chorale@test\r\nSUMMARY:Chorale\r\n"
    "DTSTART;TZID=Europe/Paris:20261215T170000\r\nDTEND;TZID=Europe/Paris:20261215T180000\r\n"
    "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:PT0S\r\nEND:VALARM\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

}  // namespace

QString RemindersTest::WriteDayAgenda(const QString& dir) {
  const QString path = dir + QStringLiteral("/cabinet.ics");
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(kDayAgenda);
  f.close();
  if (orv::gui::WriteAgendaEntries({{path.toStdString(), orv::kAgendaPalette[0], true, true}})) return {};
  return path;
}

// The window gives the alarm when the clock reaches it, once: not again a
// minute later, nor when the clock is set back, nor from a window started
// again; an alarm slept through is given on waking, within the hour.
void RemindersTest::anAlarmRingsAtItsTimeOnce() {
  if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus: run under dbus-run-session");
  QVERIFY(OwnService());
  QTemporaryDir dir;
  QVERIFY(!WriteDayAgenda(dir.path()).isEmpty());
  orv::gui::SetZoneForTesting(std::string("Europe/Paris"));
  AlarmTeller::SetLookIntervalForTesting(40);
  orv::gui::SetNowForTesting(kDentist - 600);
  FormPaques w;
  w.StartUp();
  AlarmTeller* alarms = w.alarmTeller();
  QVERIFY(alarms);
  QVERIFY(alarms->alarmLeftToday());
  QTest::qWait(200);
  QCOMPARE(server_->calls.size(), 0);  // the day's reminders are the window's panel

  orv::gui::SetNowForTesting(kDentist);
  QTRY_COMPARE(server_->calls.size(), 1);
  const FakeNotifications::Call& call = server_->calls.front();
  QCOMPARE(call.summary, QStringLiteral("Orvalis : un rappel"));
  QCOMPARE(call.body, QStringLiteral("Mardi 15 décembre, aujourd'hui : 14:30 Dentiste \u2014 3 rue des Lilas (Agenda : Cabinet)"));
  QVERIFY(call.actions.isEmpty());
  QVERIFY(call.hints.contains(QStringLiteral("image-data")));

  struct {
    const char* what;
    qint64 now;
  } quiet[] = {
      {"a minute later", kDentist + 60},
      {"the clock set back", kDentist - 300},
      {"the clock at the alarm again", kDentist},
  };
  for (const auto& step : quiet) {
    orv::gui::SetNowForTesting(step.now);
    QTest::qWait(200);
    QVERIFY2(server_->calls.size() == 1, step.what);
  }
  {
    FormPaques again;
    again.StartUp();
    QTest::qWait(200);
    QCOMPARE(server_->calls.size(), 1);
  }
  // Asleep from 15:50 to 16:55 (Paris): the 16:00 alarm on waking, the
  // user's text escaped for a service that reads markup.
  orv::gui::SetNowForTesting(kPool + 55 * 60);
  QTRY_COMPARE(server_->calls.size(), 2);
  QCOMPARE(server_->calls[1].summary, QStringLiteral("Orvalis : un rappel"));
  QCOMPARE(server_->calls[1].body,
           QStringLiteral("Mardi 15 décembre, aujourd'hui : 16:00 Piscine &amp; sauna (Agenda : Cabinet)"));
  // Then till 18:30: the 17:00 alarm, within the hour, alone; and it was
  // the day's last.
  orv::gui::SetNowForTesting(kChoir + 1800);
  QTRY_COMPARE(server_->calls.size(), 3);
  QCOMPARE(server_->calls[2].body, QStringLiteral("Mardi 15 décembre, aujourd'hui : 17:00 Chorale (Agenda : Cabinet)"));
  QVERIFY(!alarms->alarmLeftToday());
  QCOMPARE(QSettings().value(QStringLiteral("Options/DerniereAlarme")).toLongLong(), kChoir + 1800);

  // Reminders off: none.
  QSettings().remove(QStringLiteral("Options/DerniereAlarme"));
  orv::gui::ReminderOptions off;
  off.on = false;
  orv::gui::WriteReminderOptions(off);
  alarms->Recheck();
  QTest::qWait(200);
  QCOMPARE(server_->calls.size(), 3);
}

// An alarm more than an hour past when the program looks (a machine asleep
// all afternoon) is left: stale, it would only mislead.
void RemindersTest::aStaleAlarmIsLeft() {
  if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus: run under dbus-run-session");
  QVERIFY(OwnService());
  QTemporaryDir dir;
  QVERIFY(!WriteDayAgenda(dir.path()).isEmpty());
  orv::gui::SetZoneForTesting(std::string("Europe/Paris"));
  AlarmTeller::SetLookIntervalForTesting(40);
  orv::gui::SetNowForTesting(kChoir + 1800);  // 17:30 in Paris: the 16:00 one is 90 minutes past
  FormPaques w;
  w.StartUp();
  QTRY_COMPARE(server_->calls.size(), 1);
  QCOMPARE(server_->calls[0].body, QStringLiteral("Mardi 15 décembre, aujourd'hui : 17:00 Chorale (Agenda : Cabinet)"));
  QTest::qWait(200);
  QCOMPARE(server_->calls.size(), 1);
}

// The timer sleeps until the next alarm, a minute at most, and never spins.
void RemindersTest::theTimerWaitsForTheNextAlarm() {
  QTemporaryDir dir;
  QVERIFY(!WriteDayAgenda(dir.path()).isEmpty());
  orv::gui::SetZoneForTesting(std::string("Europe/Paris"));
  QSettings().setValue(QStringLiteral("Options/DerniereAlarme"), QString::number(kChoir));  // all given
  AlarmTeller alarms([] { return QDBusConnection(QStringLiteral("nowhere")); },
                     [] { return orv::gui::StoredAgendas(true); });
  struct {
    qint64 now;
    int waitMs;
    bool left;
  } rows[] = {
      {kDentist - 10, 10000, true},    // ten seconds to go
      {kDentist - 3600, 60000, true},  // an hour: a look each minute meanwhile
      {kPool - 1, 1000, true},
      {kChoir + 1, 60000, false},      // the day's last given
      {December15Utc(22, 59, 59), 60000, false},
      // The ends of the years the calendar shows.
      {-62167219200, 60000, false},  // 1 January of the year 0, 00:00 UTC
      {QDateTime(QDate(4000, 12, 31), QTime(23, 59, 59), Qt::UTC).toSecsSinceEpoch(), 60000, false},
  };
  for (const auto& r : rows) {
    orv::gui::SetNowForTesting(r.now);
    alarms.Start();
    QCOMPARE(alarms.nextLookMs(), r.waitMs);
    QCOMPARE(alarms.alarmLeftToday(), r.left);
  }
  alarms.Stop();
  QCOMPARE(alarms.nextLookMs(), 0);
  QVERIFY(!alarms.alarmLeftToday());
}

// The session's companion and the window both running, looking at the same
// moments: each alarm is given once. The companion stays while an alarm is
// left today and ends after the last.
void RemindersTest::theWindowAndTheCompanionGiveEachAlarmOnce() {
  if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus: run under dbus-run-session");
  QVERIFY(OwnService());
  QTemporaryDir dir;
  QVERIFY(!WriteDayAgenda(dir.path()).isEmpty());
  orv::gui::SetZoneForTesting(std::string("Europe/Paris"));
  AlarmTeller::SetLookIntervalForTesting(30);
  orv::gui::WriteLastReminderDay(CivilDate{2026, 12, 15});  // the day's reminders told at login
  orv::gui::SetNowForTesting(kDentist - 60);
  const QString companionBus = QStringLiteral("companion-alarms");
  {
    DesktopReminder companion(QDBusConnection::connectToBus(QDBusConnection::SessionBus, companionBus));
    QSignalSpy finished(&companion, &DesktopReminder::finished);
    // Nothing to tell now, alarms to come: it stays.
    QVERIFY(companion.Start(orv::gui::CurrentDate()));
    QVERIFY(companion.alarms() && companion.alarms()->alarmLeftToday());
    FormPaques w;
    w.StartUp();
    QVERIFY(w.alarmTeller());
    QTest::qWait(150);
    QCOMPARE(server_->calls.size(), 0);
    for (const qint64 moment : {kDentist, kPool}) {
      orv::gui::SetNowForTesting(moment);
      QTRY_COMPARE(server_->calls.size(), moment == kDentist ? 1 : 2);
      QTest::qWait(250);
      QCOMPARE(server_->calls.size(), moment == kDentist ? 1 : 2);
      QCOMPARE(finished.count(), 0);
    }
    orv::gui::SetNowForTesting(kChoir);
    QTRY_COMPARE(finished.count(), 1);
    QTest::qWait(200);
    QCOMPARE(server_->calls.size(), 3);
    QVERIFY(server_->calls[2].body.contains(QStringLiteral("17:00 Chorale")));
  }
  QDBusConnection::disconnectFromBus(companionBus);
}

void RemindersTest::theCompanionWithoutAlarmsOrRemindersSaysNothing() {
  if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus: run under dbus-run-session");
  QVERIFY(OwnService());
  QTemporaryDir dir;
  QVERIFY(!WriteDayAgenda(dir.path()).isEmpty());
  orv::gui::SetZoneForTesting(std::string("Europe/Paris"));
  orv::gui::WriteLastReminderDay(CivilDate{2026, 12, 15});
  struct {
    const char* what;
    qint64 now;
    bool reminded;  // the agenda's reminders on
  } rows[] = {
      {"after the day's last alarm", kChoir + 7200, true},
      {"its reminders off", kDentist - 600, false},
  };
  for (const auto& r : rows) {
    orv::gui::WriteAgendaEntries({{dir.filePath(QStringLiteral("cabinet.ics")).toStdString(), orv::kAgendaPalette[0],
                                   true, r.reminded}});
    orv::gui::SetNowForTesting(r.now);
    DesktopReminder companion(QDBusConnection::sessionBus());
    QVERIFY2(!companion.Start(orv::gui::CurrentDate()), r.what);
    QVERIFY2(!companion.failed(), r.what);
    QVERIFY(!companion.alarms());
    QTest::qWait(100);
    QCOMPARE(server_->calls.size(), 0);
    // And the name is free for the next start.
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(DesktopReminder::kTellingName));
  }
}

// "orvalis --rappels" as the session starts it: with nothing to tell it
// ends at once, prints nothing and succeeds; with an alarm to come it stays,
// gives it at its time and ends.
void RemindersTest::theCompanionProgramStaysForItsAlarm() {
  if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus: run under dbus-run-session");
  QVERIFY(OwnService());
  QTemporaryDir home;
  QVERIFY(home.isValid());
  QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("run"))));
  QFile::setPermissions(home.filePath(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  auto start = [&](QProcess& p, qint64 clock) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    // The settings of this test's own program: one store for both.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configDir_.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Paris"));
    env.insert(QStringLiteral("ORVALIS_HORLOGE_TEST"), QString::number(clock));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ORVALIS_PROGRAM), {QStringLiteral("--rappels")});
    QVERIFY(p.waitForStarted());
  };
  // Nothing at all: no anniversaries, no agenda.
  {
    QProcess p;
    start(p, kDentist - 600);
    QTRY_COMPARE_WITH_TIMEOUT(p.state(), QProcess::NotRunning, 20000);
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(p.readAllStandardOutput(), QByteArray());
    QCOMPARE(p.readAllStandardError(), QByteArray());
    QCOMPARE(server_->calls.size(), 0);
  }
  // The agenda, its reminders on, the day's reminders told already, the
  // 16:00 alarm given: the companion waits for the 17:00 one, two seconds
  // on, and ends after it.
  QCOMPARE(QSettings().fileName(), configDir_.filePath(QStringLiteral("Orvalis/Orvalis.conf")));
  QVERIFY(!WriteDayAgenda(home.path()).isEmpty());
  orv::gui::WriteLastReminderDay(CivilDate{2026, 12, 15});
  orv::gui::WriteLastAlarmMoment(kPool);
  {
    QProcess p;
    start(p, kChoir - 2);
    QTest::qWait(800);
    QCOMPARE(p.state(), QProcess::Running);
    QCOMPARE(server_->calls.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(server_->calls.size(), 1, 20000);
    QVERIFY2(server_->calls.front().body.contains(QStringLiteral("17:00 Chorale")),
             qPrintable(server_->calls.front().body));
    QTRY_COMPARE_WITH_TIMEOUT(p.state(), QProcess::NotRunning, 20000);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(p.readAllStandardError(), QByteArray());
    QCOMPARE(server_->calls.size(), 1);
  }
  // Again, with the window of this program running too, its clock at the
  // alarm a moment before the companion's: one notification between them.
  server_->calls.clear();
  orv::gui::WriteLastAlarmMoment(kPool);
  orv::gui::SetZoneForTesting(std::string("Europe/Paris"));
  AlarmTeller::SetLookIntervalForTesting(30);
  orv::gui::SetNowForTesting(kChoir - 2);
  FormPaques w;
  w.StartUp();
  QProcess p;
  start(p, kChoir - 2);
  QTest::qWait(1500);
  QCOMPARE(server_->calls.size(), 0);
  orv::gui::SetNowForTesting(kChoir);
  QTRY_COMPARE_WITH_TIMEOUT(p.state(), QProcess::NotRunning, 20000);
  QCOMPARE(p.exitCode(), 0);
  QTest::qWait(300);
  QCOMPARE(server_->calls.size(), 1);
}

// The user writes an appointment with a reminder while the window runs:
// its alarm comes at its time, the own agenda unnamed in the line.
void RemindersTest::anEventWrittenInTheWindowRingsAtItsTime() {
  if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus: run under dbus-run-session");
  QVERIFY(OwnService());
  QFile::remove(orv::gui::MyEventsPath());
  orv::gui::SetZoneForTesting(std::string("Europe/Paris"));
  AlarmTeller::SetLookIntervalForTesting(40);
  orv::gui::SetNowForTesting(kDentist - 600);
  FormPaques w;
  w.StartUp();
  QVERIFY(w.alarmTeller());
  QVERIFY(!w.alarmTeller()->alarmLeftToday());
  orv::MyEvent dentist;
  dentist.title = "Dentiste";
  dentist.location = "3 rue des Lilas";
  dentist.firstDay = dentist.lastDay = {2026, 12, 15};
  dentist.startMinute = 14 * 60 + 30;
  dentist.endMinute = 15 * 60;
  dentist.zone = "Europe/Paris";
  dentist.reminderMinutesBefore = 15;
  orv::gui::MyEventsStore* store = w.agendaLibrary()->myEvents();
  QVERIFY(store->Apply(orv::WithEventAdded(store->events(), dentist), QStringLiteral("Nouveau rendez-vous")));
  QTRY_VERIFY(w.alarmTeller()->alarmLeftToday());
  QTest::qWait(150);
  QCOMPARE(server_->calls.size(), 0);
  orv::gui::SetNowForTesting(kDentist);
  QTRY_COMPARE(server_->calls.size(), 1);
  QCOMPARE(server_->calls[0].body, QStringLiteral("Mardi 15 décembre, aujourd'hui : 14:30 Dentiste \u2014 3 rue des Lilas"));
  QFile::remove(orv::gui::MyEventsPath());
}

QTEST_MAIN(RemindersTest)
#include "reminders_test.moc"
