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
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMutex>
#include <QThread>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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
using orv::gui::DesktopReminder;
using orv::gui::FormPaques;
using orv::gui::InstanceRequest;
using orv::gui::SingleInstance;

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

 private:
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
  QCOMPARE(panel->list()->count(), 1);
  QCOMPARE(panel->list()->item(0)->text(), QStringLiteral("Marie (40)\nVendredi 18 décembre, dans 3 jours"));
  QCOMPARE(panel->list()->item(0)->data(Qt::AccessibleTextRole).toString(),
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
  QCOMPARE(panel->list()->count(), 2);  // and Marie's name day
  QCOMPARE(panel->list()->item(0)->text(),
           QStringLiteral("Bonne fête à Marie (Jour de l'an)\nVendredi 1 janvier, dans 3 jours"));
  QCOMPARE(panel->list()->item(1)->text(), QStringLiteral("Jean (77)\nVendredi 1 janvier, dans 3 jours"));
  QCOMPARE(third->Mois(), 12);
  QListWidget* list = panel->list();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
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
    for (int i = 0; i < panel->list()->count(); ++i)
      lines << panel->list()->item(i)->data(Qt::AccessibleTextRole).toString();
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

QTEST_MAIN(RemindersTest)
#include "reminders_test.moc"
