#include "reminder_notifier.h"

#include <cstdio>
#include <cstring>

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QIcon>
#include <QImage>
#include <QTimer>

#include "agenda_library.h"
#include "alarm_teller.h"
#include "form_paques.h"
#include "plain_text.h"
#include "reminders.h"
#include "settings_store.h"
#include "single_instance.h"
#include "tool_icons.h"

namespace orv::gui {

const QString DesktopReminder::kService = QStringLiteral("org.freedesktop.Notifications");
const QString DesktopReminder::kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString DesktopReminder::kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString DesktopReminder::kOpenAction = QStringLiteral("ouvrir");
const QString DesktopReminder::kTellingName = QStringLiteral("org.example.orvalis.Orvalis.Rappels");

namespace {

constexpr char kAppId[] = "org.example.orvalis.Orvalis";

void TellStdErr(const QString& line) {
  std::fputs((QStringLiteral("orvalis: ") + line + u'\n').toUtf8().constData(), stderr);
  std::fflush(stderr);
}

// The program's icon as the "image-data" hint (iiibiiay): the notification
// shows it even where the icon is not installed in the theme.
QDBusArgument IconImageData() {
  const QImage image =
      MakeToolIcon(ToolIcon::Program).pixmap(48, 48).toImage().convertToFormat(QImage::Format_RGBA8888);
  QDBusArgument arg;
  arg.beginStructure();
  arg << image.width() << image.height() << static_cast<int>(image.bytesPerLine()) << true << 8 << 4
      << QByteArray(reinterpret_cast<const char*>(image.constBits()), static_cast<qsizetype>(image.sizeInBytes()));
  arg.endStructure();
  return arg;
}

// The Notify call of the service for `notice`.
QDBusMessage NotifyCall(const ReminderNotice& notice, const QStringList& actions) {
  QDBusMessage call = QDBusMessage::createMethodCall(DesktopReminder::kService, DesktopReminder::kPath,
                                                     DesktopReminder::kInterface, QStringLiteral("Notify"));
  QVariantMap hints;
  hints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(kAppId));
  hints.insert(QStringLiteral("image-data"), QVariant::fromValue(IconImageData()));
  hints.insert(QStringLiteral("urgency"), QVariant::fromValue(static_cast<uchar>(1)));
  call << QStringLiteral("Orvalis") << 0u << QString::fromLatin1(kAppId) << notice.summary << notice.body << actions
       << hints << -1;
  return call;
}

}  // namespace

void SendReminderNotification(const QDBusConnection& bus, const std::vector<Reminder>& reminders, QObject* context,
                              std::function<void(uint id, const QString& error)> done) {
  QDBusConnection connection = bus;
  // Whether the body is read as markup first, as for the day's reminders.
  const QDBusMessage ask = QDBusMessage::createMethodCall(DesktopReminder::kService, DesktopReminder::kPath,
                                                          DesktopReminder::kInterface, QStringLiteral("GetCapabilities"));
  auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(ask), context);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                   [connection, reminders, context, done](QDBusPendingCallWatcher* w) mutable {
                     w->deleteLater();
                     const QDBusPendingReply<QStringList> caps = *w;
                     if (caps.isError()) {
                       done(0, caps.error().message());
                       return;
                     }
                     const ReminderNotice notice =
                         MakeReminderNotice(reminders, caps.value().contains(QStringLiteral("body-markup")));
                     auto* sent = new QDBusPendingCallWatcher(connection.asyncCall(NotifyCall(notice, {})), context);
                     QObject::connect(sent, &QDBusPendingCallWatcher::finished, context,
                                      [done](QDBusPendingCallWatcher* s) {
                                        s->deleteLater();
                                        const QDBusPendingReply<uint> reply = *s;
                                        if (reply.isError()) done(0, reply.error().message());
                                        else done(reply.value(), QString());
                                      });
                   });
}

ReminderNotice MakeReminderNotice(const std::vector<Reminder>& reminders, bool markup) {
  const ReminderNoticeText text = MakeReminderNoticeText(reminders);
  ReminderNotice n;
  n.day = text.day;
  n.summary = FromUtf8(text.summary);
  QStringList lines;
  for (const std::string& line : text.lines) {
    // The event is the user's own text: never read as markup.
    const QString plain = FromUtf8(line);
    lines << (markup ? plain.toHtmlEscaped() : plain);
  }
  if (!text.more.empty()) lines << FromUtf8(text.more);
  n.body = lines.join(u'\n');
  return n;
}

QString ExistingSessionBusAddress() {
  QStringList kept;
  for (const QString& entry : qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").split(u';', Qt::SkipEmptyParts))
    if (!entry.trimmed().startsWith(QLatin1String("autolaunch:"))) kept << entry;
  return kept.join(u';');
}

bool RemindersRequested(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) break;
    if (std::strcmp(argv[i], "--rappels") == 0) return true;
  }
  return false;
}

DesktopReminder::DesktopReminder(const QDBusConnection& bus, QObject* parent) : QObject(parent), bus_(bus) {
  wait_ = new QTimer(this);
  wait_->setSingleShot(true);
  wait_->setInterval(kLongestWaitMs);
  connect(wait_, &QTimer::timeout, this, &DesktopReminder::GiveUp);
}

DesktopReminder::~DesktopReminder() { ReleaseName(); }

void DesktopReminder::ReleaseName() {
  if (!holdsName_) return;
  holdsName_ = false;
  if (bus_.isConnected()) bus_.interface()->unregisterService(kTellingName);
}

void DesktopReminder::setLongestWaitForTesting(int ms) { wait_->setInterval(ms); }

bool DesktopReminder::Start(CivilDate today) {
  today_ = today;
  if (!bus_.isConnected()) {
    problem_ = QStringLiteral("pas de bus de session D-Bus (%1) : le rappel n'est pas affiché.")
                   .arg(bus_.lastError().message().isEmpty() ? QStringLiteral("aucune adresse")
                                                             : bus_.lastError().message());
    TellStdErr(problem_);
    return false;
  }
  // One teller at a time: a second start while the first tells sends
  // nothing. The reminders are read once the name is held, so that a start
  // that waited sees the day the first one stored as told.
  const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> owned = bus_.interface()->registerService(
      kTellingName, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
  if (!owned.isValid()) {
    problem_ = QStringLiteral("le bus de session ne répond pas (%1) : le rappel n'est pas affiché.")
                   .arg(owned.error().message());
    TellStdErr(problem_);
    return false;
  }
  if (owned.value() != QDBusConnectionInterface::ServiceRegistered) {
    TellStdErr(QStringLiteral("les rappels du jour sont déjà montrés par un autre « orvalis --rappels »."));
    return false;
  }
  holdsName_ = true;
  const ReminderOptions options = ReadReminderOptions();
  // The agendas read once for the day's reminders and the alarms, and read
  // again when one changes on disk (an event written in the window).
  library_ = new AgendaLibrary(this);
  library_->Load();
  reminders_ = DueReminders(today, ReadFamilyOptions(), library_->Reminded());
  alarms_ = new AlarmTeller([bus = bus_] { return bus; }, [library = library_] { return library->Reminded(); }, this);
  connect(library_, &AgendaLibrary::changed, alarms_, &AlarmTeller::Recheck);
  connect(alarms_, &AlarmTeller::looked, this, &DesktopReminder::FinishWhenIdle);
  alarms_->Start();
  if (!options.on || reminders_.empty()) {
    if (alarms_->alarmLeftToday() || alarms_->sending()) {
      // Nothing to tell now: the alarms keep the program.
      done_ = true;
      return true;
    }
    delete alarms_;
    alarms_ = nullptr;
    ReleaseName();
    return false;
  }
  // The signals are taken from whoever sends them on that path, and told
  // apart by the notification's number: matched on the service's name, the
  // signals of a service that answers from another name than the one called
  // (a daemon started through D-Bus activation) would never arrive.
  bus_.connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"), this, SLOT(Signalled(QDBusMessage)));
  bus_.connect(QString(), kPath, kInterface, QStringLiteral("NotificationClosed"), this, SLOT(Signalled(QDBusMessage)));
  // The service's capabilities first: whether the body is read as markup.
  // The calls never block: the service may take its time, or be this very
  // program's neighbour on the bus.
  const QDBusMessage ask = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(ask), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    w->deleteLater();
    const QDBusPendingReply<QStringList> reply = *w;
    if (reply.isError()) {
      Fail(reply.error().message());
      return;
    }
    Notify(reply.value().contains(QStringLiteral("body-markup")));
  });
  wait_->start();
  return true;
}

void DesktopReminder::Notify(bool markup) {
  notice_ = MakeReminderNotice(reminders_, markup);
  const QDBusMessage call = NotifyCall(notice_, {QStringLiteral("default"), QStringLiteral("Ouvrir Orvalis"), kOpenAction,
                                                 QStringLiteral("Ouvrir Orvalis à ce jour")});
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    w->deleteLater();
    const QDBusPendingReply<uint> reply = *w;
    if (reply.isError()) {
      Fail(reply.error().message());
      return;
    }
    id_ = reply.value();
    // Shown: the day is told, here and in the window.
    WriteLastReminderDay(today_);
  });
}

void DesktopReminder::Fail(const QString& reason) {
  problem_ = QStringLiteral("aucun service de notification ne répond (%1) : le rappel n'est pas affiché.").arg(reason);
  TellStdErr(problem_);
  wait_->stop();
  // No service: no alarm can be given either.
  if (alarms_) alarms_->Stop();
  done_ = true;
  if (!finished_) {
    finished_ = true;
    emit finished();
  }
}

void DesktopReminder::NoticeDone() {
  done_ = true;
  FinishWhenIdle();
}

void DesktopReminder::FinishWhenIdle() {
  if (finished_ || window_ || !done_) return;
  if (alarms_ && (alarms_->alarmLeftToday() || alarms_->sending())) return;
  finished_ = true;
  emit finished();
}

void DesktopReminder::GiveUp() {
  if (done_ || window_) return;
  if (id_ != 0) {
    QDBusMessage close = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    close << id_;
    bus_.send(close);
  }
  // A moment for the message to leave before the program ends.
  QTimer::singleShot(300, this, [this] { NoticeDone(); });
}

void DesktopReminder::Signalled(const QDBusMessage& message) {
  const QList<QVariant> args = message.arguments();
  if (args.size() < 2) return;
  if (message.member() == QLatin1String("ActionInvoked"))
    ActionInvoked(args[0].toUInt(), args[1].toString());
  else if (message.member() == QLatin1String("NotificationClosed"))
    NotificationClosed(args[0].toUInt(), args[1].toUInt());
}

void DesktopReminder::ActionInvoked(uint id, const QString& action) {
  if (id == 0 || id != id_ || window_) return;
  // The button, or a click on the notification itself.
  if (action != kOpenAction && action != QLatin1String("default")) return;
  wait_->stop();
  OpenMainWindow();
}

void DesktopReminder::NotificationClosed(uint id, uint reason) {
  Q_UNUSED(reason);
  if (id == 0 || id != id_ || window_ || done_) return;
  wait_->stop();
  NoticeDone();
}

void DesktopReminder::OpenMainWindow() {
  const CivilDate day = notice_.day;
  if (instance_ != nullptr) {
    switch (instance_->Start(InstanceRequest{day})) {
      case SingleInstance::Outcome::HandedOver:
        // The window already open shows the day, and gives the alarms:
        // nothing more to do here.
        if (alarms_) alarms_->Stop();
        NoticeDone();
        return;
      case SingleInstance::Outcome::Listening:
      case SingleInstance::Outcome::Alone:
        break;
    }
  }
  // Told: a later start of the reminders is free to tell its own. The
  // window gives the alarms from now on.
  ReleaseName();
  if (alarms_) alarms_->Stop();
  window_ = std::make_unique<FormPaques>();
  if (instance_ != nullptr) connect(instance_, &SingleInstance::requested, window_.get(), &FormPaques::AnswerRequest);
  window_->StartUp();
  window_->ShowDay(day.year, day.month, day.day);
  window_->raise();
  window_->activateWindow();
}

}  // namespace orv::gui
