// One window per user: a second start hands its request to the first over
// the user's local socket, and ends without a window; a socket left behind
// by a crash, a program that does not answer and a stranger's bytes on the
// socket are each dealt with.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app_setup.h"
#include "clock.h"
#include "agenda_library.h"
#include "agendas_dialog.h"
#include "form_paques.h"
#include "gui_test_helpers.h"
#include "single_instance.h"

using orv::CivilDate;
using orv::gui::FormPaques;
using orv::gui::InstanceRequest;
using orv::gui::SingleInstance;
using Outcome = orv::gui::SingleInstance::Outcome;

Q_DECLARE_METATYPE(orv::gui::InstanceRequest)

namespace {

int VisibleMainWindows() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<FormPaques*>(w) != nullptr && w->isVisible();
  return n;
}

// A later start in a thread of its own, as another program would be: its
// wait for the answer must not stop the first one's event loop.
Outcome StartElsewhere(const QString& name, const InstanceRequest& request) {
  std::atomic<bool> done{false};
  Outcome outcome = Outcome::Alone;
  std::thread later([&] {
    SingleInstance second(name);
    outcome = second.Start(request);
    done = true;
  });
  QDeadlineTimer deadline(10000);
  while (!done.load() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  later.join();
  return outcome;
}

// A socket file with no one behind it, as a program that crashed leaves it.
bool LeaveStaleSocket(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray bytes = QFile::encodeName(path);
  if (static_cast<std::size_t>(bytes.size()) >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);  // the file stays
  return bound && QFileInfo::exists(path);
}

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(configDir_.isValid());
    QVERIFY(runtimeDir_.isValid());
    qRegisterMetaType<InstanceRequest>();
    orv::guitest::UseSettingsIn(configDir_.path());
    orv::gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }
  void init() {
    orv::gui::SetClockForTesting(CivilDate{2026, 12, 15});
    name_ = runtimeDir_.filePath(QStringLiteral("orvalis-%1").arg(++count_));
  }
  void cleanup() { orv::gui::SetClockForTesting(std::nullopt); }

  void requestLines() {
    const struct {
      InstanceRequest request;
      const char* line;
    } rows[] = {
        {InstanceRequest{}, "montrer\n"},
        {InstanceRequest{CivilDate{2027, 1, 1}}, "jour 2027-01-01\n"},
        {InstanceRequest{CivilDate{0, 12, 31}}, "jour 0000-12-31\n"},
        {InstanceRequest{CivilDate{4000, 2, 29}}, "jour 4000-02-29\n"},
        {InstanceRequest{std::nullopt, "/home/léa/Agendas/Club, saison 2027.ics"},
         "agenda /home/léa/Agendas/Club, saison 2027.ics\n"},
    };
    for (const auto& row : rows) {
      QCOMPARE(QByteArray::fromStdString(orv::gui::InstanceRequestLine(row.request)), QByteArray(row.line));
      QByteArray line(row.line);
      line.chop(1);
      QVERIFY2(orv::gui::ParseInstanceRequest(line.toStdString()) == row.request, row.line);
    }
    // No request: each is refused whole.
    for (const char* line : {"", "montrer ", "MONTRER", "jour", "jour 2027-1-01", "jour 2027-02-30",
                             "jour 2027-13-01", "jour 4001-01-01", "jour -001-01-01", "jour 2027-01-01 ",
                             "jour 2027-01-01-01", "jour 2O27-01-01", "montrer\nmontrer", "agenda ",
                             "agenda Club.ics", "agenda ~/Club.ics", "agenda /a\tb.ics", "agenda /a\rb.ics",
                             "AGENDA /Club.ics"})
      QVERIFY2(!orv::gui::ParseInstanceRequest(line), line);
  }

  // The first start's window gets the day; no second window opens.
  void theFirstWindowGetsTheDay() {
    SingleInstance first(name_);
    QCOMPARE(first.Start(InstanceRequest{}), Outcome::Listening);
    QVERIFY(first.isListening());
    auto w = std::make_unique<FormPaques>();
    connect(&first, &SingleInstance::requested, w.get(), &FormPaques::AnswerRequest);
    w->StartUp();
    QCOMPARE(w->Annee(), 2026);
    w->showMinimized();

    QCOMPARE(StartElsewhere(name_, InstanceRequest{CivilDate{2031, 7, 14}}), Outcome::HandedOver);
    QTRY_COMPARE(w->Annee(), 2031);
    QCOMPARE(w->Mois(), 7);
    QCOMPARE(w->monthGrid()->month(), 7);
    QVERIFY(!w->isMinimized());  // brought back up
    QCOMPARE(VisibleMainWindows(), 1);

    // A plain start only brings it forward: the month stays.
    QCOMPARE(StartElsewhere(name_, InstanceRequest{}), Outcome::HandedOver);
    QTest::qWait(50);
    QCOMPARE(w->Annee(), 2031);
    QCOMPARE(VisibleMainWindows(), 1);
  }

  // The program itself, started while a first one listens: it hands over and
  // ends at once, with no window.
  void theProgramStartedAgainEndsAtOnce() {
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString name = SingleInstance::DefaultName();
    before.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", before);
    QVERIFY2(name.startsWith(runtime.filePath(QStringLiteral("orvalis"))), qPrintable(name));

    SingleInstance first(name);
    QCOMPARE(first.Start(InstanceRequest{}), Outcome::Listening);
    QSignalSpy asked(&first, &SingleInstance::requested);
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("HOME"), configDir_.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(ORVALIS_PROGRAM), QStringList{});
    QVERIFY(second.waitForStarted());
    // The wait for its end lets this program answer meanwhile.
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(asked.count(), 1);
    QVERIFY(!asked.front().front().value<InstanceRequest>().day);
  }

  // "orvalis FICHIER.ics" while a window runs: the file, named from the
  // start's own folder, is handed over as an absolute path, one request a
  // file; the window adds it to its agendas and shows their list.
  void aCalendarFileOpenedGoesToTheRunningWindow() {
    QTemporaryDir runtime, work;
    QVERIFY(runtime.isValid() && work.isValid());
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString name = SingleInstance::DefaultName();
    before.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", before);
    for (const char* file : {"Club.ics", "Vacances scolaires.ics"}) {
      QFile f(work.filePath(QString::fromUtf8(file)));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//essai//FR\r\nEND:VCALENDAR\r\n");
    }

    SingleInstance first(name);
    QCOMPARE(first.Start(InstanceRequest{}), Outcome::Listening);
    auto w = std::make_unique<FormPaques>();
    connect(&first, &SingleInstance::requested, w.get(), &FormPaques::AnswerRequest);
    w->StartUp();
    const int before_ = w->agendaLibrary()->list().size();
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("HOME"), configDir_.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(work.path());
    second.start(QStringLiteral(ORVALIS_PROGRAM), {QStringLiteral("Club.ics"), QStringLiteral("Vacances scolaires.ics")});
    QVERIFY(second.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE(w->agendaLibrary()->list().size(), before_ + 2);
    const orv::AgendaList& list = w->agendaLibrary()->list();
    for (const char* file : {"Club.ics", "Vacances scolaires.ics"}) {
      const int row = list.RowOf(work.filePath(QString::fromUtf8(file)).toStdString());
      QVERIFY2(row >= 0, file);
      QVERIFY(list.entry(row).checked);
    }
    QVERIFY(w->agendasDialog() != nullptr);
    QTRY_VERIFY(w->agendasDialog()->isVisible());
    QCOMPARE(w->agendasDialog()->currentRow(),
             list.RowOf(work.filePath(QStringLiteral("Vacances scolaires.ics")).toStdString()));
    QCOMPARE(VisibleMainWindows(), 1);
    // The same file again adds no second row.
    QCOMPARE(StartElsewhere(name, InstanceRequest{std::nullopt, work.filePath(QStringLiteral("Club.ics")).toStdString()}),
             Outcome::HandedOver);
    QTest::qWait(50);
    QCOMPARE(w->agendaLibrary()->list().size(), before_ + 2);
    while (w->agendaLibrary()->list().size() > before_) w->agendaLibrary()->Remove(before_);
  }

  // One socket per display, its name made of safe characters only.
  void oneSocketPerDisplay() {
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY"), x11 = qgetenv("DISPLAY");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir_.path()));
    const struct {
      const char *wayland, *x11, *file;
    } rows[] = {
        {"", ":0", "orvalis-_0"},
        {"", "localhost:10.0", "orvalis-localhost_10.0"},
        {"wayland-1", ":0", "orvalis-wayland-1"},
        {"", "", "orvalis"},
        {"../../x/y", "", "orvalis-.._.._x_y"},
    };
    for (const auto& row : rows) {
      qputenv("WAYLAND_DISPLAY", row.wayland);
      qputenv("DISPLAY", row.x11);
      QCOMPARE(SingleInstance::DefaultName(), runtimeDir_.filePath(QString::fromLatin1(row.file)));
    }
    for (const auto& [name, value] : {std::pair{"WAYLAND_DISPLAY", wayland}, {"DISPLAY", x11}, {"XDG_RUNTIME_DIR", runtime}})
      value.isNull() ? qunsetenv(name) : qputenv(name, value);
  }

  // The socket is the user's alone from the moment it has its name, and it
  // goes with the program that listened on it.
  void theSocketIsTheUsersAloneAndGoesWithIt() {
    {
      SingleInstance first(name_);
      QCOMPARE(first.Start(InstanceRequest{}), Outcome::Listening);
      const QFileInfo socket(name_);
      QVERIFY(socket.exists());
      QCOMPARE(socket.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                       QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
               QFileDevice::Permissions{});
      // Started again, it keeps listening and asks no one.
      QCOMPARE(first.Start(InstanceRequest{CivilDate{2027, 5, 1}}), Outcome::Listening);
      // Nothing made beside it is left (the folder it is made in first).
      const QStringList beside = QDir(QFileInfo(name_).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
      for (const QString& entry : beside) QVERIFY2(!entry.startsWith(QLatin1Char('.')), qPrintable(entry));
    }
    QVERIFY(!QFileInfo::exists(name_));
    // A start that connects and goes without a word leaves the socket serving.
    SingleInstance first(name_);
    QCOMPARE(first.Start(InstanceRequest{}), Outcome::Listening);
    QSignalSpy asked(&first, &SingleInstance::requested);
    {
      QLocalSocket silent;
      silent.connectToServer(name_);
      QVERIFY(silent.waitForConnected(2000));
      QTest::qWait(20);
    }
    QCOMPARE(StartElsewhere(name_, InstanceRequest{}), Outcome::HandedOver);
    QTRY_COMPARE(asked.count(), 1);
  }

  // A crash leaves the socket: the next start takes its place.
  void aStaleSocketDoesNotStopTheStart() {
    QVERIFY(LeaveStaleSocket(name_));
    SingleInstance first(name_);
    QCOMPARE(first.Start(InstanceRequest{}), Outcome::Listening);
    QSignalSpy asked(&first, &SingleInstance::requested);
    QCOMPARE(StartElsewhere(name_, InstanceRequest{CivilDate{2027, 3, 1}}), Outcome::HandedOver);
    QTRY_COMPARE(asked.count(), 1);
    QCOMPARE(asked.front().front().value<InstanceRequest>().day, (CivilDate{2027, 3, 1}));
  }

  // A program that holds the socket and does not answer keeps it: the start
  // opens a window of its own rather than none, and takes nothing away.
  void aProgramThatDoesNotAnswerKeepsItsPlace() {
    QLocalServer mute;
    QVERIFY(mute.listen(name_));
    SingleInstance second(name_);
    QCOMPARE(second.Start(InstanceRequest{}, 300), Outcome::Alone);
    QVERIFY(!second.isListening());
    QVERIFY(QFileInfo::exists(name_));
    QVERIFY(mute.isListening());
  }

  // Bytes that are no request: refused, and nothing is shown.
  void strangeBytesAreRefused() {
    SingleInstance first(name_);
    QCOMPARE(first.Start(InstanceRequest{}), Outcome::Listening);
    QSignalSpy asked(&first, &SingleInstance::requested);
    for (const QByteArray& bytes : {QByteArray("jour 2027-02-30\n"), QByteArray(5000, 'x'), QByteArray("\n"),
                                    QByteArray("agenda Vacances.ics\n"),
                                    QByteArray("montrer\0\n", 9)}) {
      QLocalSocket socket;
      socket.connectToServer(name_);
      QVERIFY(socket.waitForConnected(2000));
      socket.write(bytes);
      QTRY_VERIFY(socket.canReadLine() || socket.state() != QLocalSocket::ConnectedState);
      QCOMPARE(socket.readAll(), QByteArray("non\n"));
    }
    QTest::qWait(50);
    QCOMPARE(asked.count(), 0);
    // And the socket still serves.
    QCOMPARE(StartElsewhere(name_, InstanceRequest{}), Outcome::HandedOver);
    QTRY_COMPARE(asked.count(), 1);
  }

 private:
  QTemporaryDir configDir_;
  QTemporaryDir runtimeDir_;
  QString name_;
  int count_ = 0;
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
