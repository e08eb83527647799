#include "single_instance.h"

#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>


namespace orv::gui {
namespace {

// A request is a word and a date or a file's path (4096 bytes at most):
// anything longer is no request of ours.
constexpr qint64 kLongestLine = 4200;
// A start that connects and says nothing is let go after this.
constexpr int kSilentClientMs = 5000;

const QByteArray kTaken = QByteArrayLiteral("ok\n");
const QByteArray kRefused = QByteArrayLiteral("non\n");

}  // namespace

QString SingleInstance::DefaultName() {
  // One per display as well: a user with two sessions (two seats, or a
  // desktop beside a virtual one) has a window in each.
  QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
  QString tag;
  for (const QChar c : display.left(64))
    tag += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'.' || c == u'-' ? c : QChar(u'_');
  const QString file = tag.isEmpty() ? QStringLiteral("orvalis") : QStringLiteral("orvalis-") + tag;
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return QDir(runtime).filePath(file);
  return QDir::temp().filePath(QStringLiteral("%1-%2").arg(file).arg(::getuid()));
}

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::isListening() const { return server_ != nullptr && server_->isListening(); }

SingleInstance::Outcome SingleInstance::Start(const InstanceRequest& request, int timeoutMs) {
  if (isListening()) return Outcome::Listening;
  // Held only while looking for a running program and taking its place.
  const QString lockName = name_ + QStringLiteral(".lock");
  const QString lockPath = QFileInfo(name_).isAbsolute() ? lockName : QDir::temp().filePath(lockName);
  QLockFile lock(lockPath);
  const bool locked = lock.tryLock(timeoutMs);

  QLocalSocket socket;
  socket.connectToServer(name_);
  if (socket.waitForConnected(timeoutMs)) {
    // Someone is there: it takes the request, or it does not answer and
    // keeps its place (a window of our own, then, rather than none).
    socket.write(QByteArray::fromStdString(InstanceRequestLine(request)));
    const QDeadlineTimer deadline(timeoutMs);
    socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
    while (!socket.canReadLine() && socket.bytesAvailable() < kLongestLine && !deadline.hasExpired() &&
           socket.state() == QLocalSocket::ConnectedState)
      socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    if (socket.canReadLine() && socket.readLine(kLongestLine) == kTaken) return Outcome::HandedOver;
    return Outcome::Alone;
  }
  // No one answers: a socket left by a program that ended badly goes (not
  // without the lock, which another start may hold while it takes the place).
  if (locked) QLocalServer::removeServer(name_);
  return Listen() ? Outcome::Listening : Outcome::Alone;
}

bool SingleInstance::Listen() {
  if (server_ == nullptr) {
    server_ = new QLocalServer(this);
    // The user's alone, wherever the socket lies.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::Connected);
  }
  return server_->listen(name_);
}

void SingleInstance::Connected() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
    QTimer::singleShot(kSilentClientMs, socket, [socket] { socket->abort(); });
    if (socket->bytesAvailable() > 0) Read(socket);
  }
}

void SingleInstance::Read(QLocalSocket* socket) {
  if (!socket->canReadLine()) {
    if (socket->bytesAvailable() >= kLongestLine) {
      socket->write(kRefused);
      socket->disconnectFromServer();
    }
    return;
  }
  QByteArray line = socket->readLine(kLongestLine + 1);
  line.chop(1);  // its "\n"
  const std::optional<InstanceRequest> request = ParseInstanceRequest(line.toStdString());
  socket->write(request ? kTaken : kRefused);
  socket->flush();
  socket->disconnectFromServer();
  // Told after the answer, so that the start that asked may end meanwhile.
  if (request) Q_EMIT requested(*request);
}

}  // namespace orv::gui
