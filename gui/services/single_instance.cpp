#include "single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

namespace orv::gui {
namespace {

// A request is a word and a date or a file's path (4096 bytes at most):
// anything longer is no request of ours.
constexpr qsizetype kLongestLine = 4200;
// A start that connects and says nothing is let go after this.
constexpr int kSilentClientMs = 5000;
// Starts waiting to be accepted at once, beyond which a start waits its turn.
constexpr int kBacklog = 50;

const QByteArray kTaken = QByteArrayLiteral("ok\n");
const QByteArray kRefused = QByteArrayLiteral("non\n");

// The socket's file: a name that is not a path lies in the temporary folder.
QString SocketPath(const QString& name) {
  return QFileInfo(name).isAbsolute() ? name : QDir::tempPath() + QLatin1Char('/') + name;
}

// The address of the socket file at `path`; nothing when the path is too
// long for a socket's address.
std::optional<sockaddr_un> AddressOf(const QString& path) {
  const QByteArray bytes = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (bytes.isEmpty() || static_cast<std::size_t>(bytes.size()) >= sizeof(address.sun_path)) return std::nullopt;
  std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return address;
}

// Waits for `events` on `fd` until `deadline`; false when the time is up.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
  for (;;) {
    pollfd p{fd, events, 0};
    const qint64 left = deadline.remainingTime();  // -1: forever
    const int n = ::poll(&p, 1, left < 0 ? -1 : static_cast<int>(std::min<qint64>(left, 1 << 30)));
    if (n > 0) return true;
    if (n == 0) return false;
    if (errno != EINTR) return false;
  }
}

// Closes `fd` on leaving the scope.
struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

// One start connected to the running program: its bytes until a line, which
// is answered, or until it has said too much, too little for too long, or
// gone away.
class SingleInstance::Client : public QObject {
 public:
  Client(int fd, SingleInstance* owner) : QObject(owner), fd_(fd), notifier_(fd, QSocketNotifier::Read, this) {
    connect(&notifier_, &QSocketNotifier::activated, owner, [owner, this] { owner->Read(this); });
    QTimer::singleShot(kSilentClientMs, this, [this] { Close(); });
  }
  ~Client() override {
    if (fd_ >= 0) ::close(fd_);
  }

  // Takes what has arrived; false once the start has closed its end (or
  // the socket failed). Stops taking once more than a line's worth is in.
  bool Receive() {
    char chunk[4096];
    while (bytes_.size() <= kLongestLine) {
      const ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
      if (n > 0) {
        bytes_.append(chunk, n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    return true;
  }
  const QByteArray& bytes() const { return bytes_; }

  // The answer, then the end of the connection; the answer stays readable
  // for the start after this side has closed.
  void Answer(const QByteArray& answer) {
    if (fd_ >= 0) {
      // A few bytes into an empty socket: they fit, or the start is gone.
      [[maybe_unused]] const ssize_t n =
          ::send(fd_, answer.constData(), static_cast<std::size_t>(answer.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    Close();
  }
  void Close() {
    if (fd_ < 0) return;
    notifier_.setEnabled(false);
    ::close(fd_);
    fd_ = -1;
    deleteLater();
  }

 private:
  int fd_;
  QSocketNotifier notifier_;
  QByteArray bytes_;
};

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

SingleInstance::~SingleInstance() { StopListening(); }

SingleInstance::Outcome SingleInstance::Start(const InstanceRequest& request, int timeoutMs) {
  if (isListening()) return Outcome::Listening;
  // Held only while looking for a running program and taking its place.
  const QString lockName = name_ + QStringLiteral(".lock");
  const QString lockPath = QFileInfo(name_).isAbsolute() ? lockName : QDir::temp().filePath(lockName);
  QLockFile lock(lockPath);
  const bool locked = lock.tryLock(timeoutMs);

  const QString path = SocketPath(name_);
  const std::optional<sockaddr_un> address = AddressOf(path);
  FdCloser socket{address ? ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0) : -1};
  bool connected = false;
  if (socket.fd >= 0) {
    // A program whose waiting line is full lets this one in within the
    // time given, or not at all.
    const timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(socket.fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    int status;
    do {
      status = ::connect(socket.fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(sockaddr_un));
    } while (status != 0 && errno == EINTR);
    connected = status == 0;
  }
  if (connected) {
    // Someone is there: it takes the request, or it does not answer and
    // keeps its place (a window of our own, then, rather than none).
    ::fcntl(socket.fd, F_SETFL, ::fcntl(socket.fd, F_GETFL) | O_NONBLOCK);
    const QDeadlineTimer deadline(timeoutMs);
    const std::string line = InstanceRequestLine(request);
    std::size_t sent = 0;
    while (sent < line.size()) {
      const ssize_t n = ::send(socket.fd, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
      if (n > 0) {
        sent += static_cast<std::size_t>(n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(socket.fd, POLLOUT, deadline)) {
        continue;
      } else {
        break;
      }
    }
    QByteArray answer;
    char chunk[256];
    while (!answer.contains('\n') && answer.size() < kLongestLine && !deadline.hasExpired()) {
      const ssize_t n = ::recv(socket.fd, chunk, sizeof chunk, 0);
      if (n > 0) {
        answer.append(chunk, n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        WaitFor(socket.fd, POLLIN, deadline);
      } else {
        break;  // the program closed its end, or the socket failed
      }
    }
    const qsizetype end = answer.indexOf('\n');
    if (end >= 0 && answer.left(end + 1) == kTaken) return Outcome::HandedOver;
    return Outcome::Alone;
  }
  // No one answers: a socket left by a program that ended badly goes (not
  // without the lock, which another start may hold while it takes the place).
  if (locked) QFile::remove(path);
  return Listen() ? Outcome::Listening : Outcome::Alone;
}

bool SingleInstance::Listen() {
  if (isListening()) return true;
  // Made in a folder of its own first, where no one else can reach it, and
  // only then, the user's alone, moved to its place under its name.
  const QString path = SocketPath(name_);
  QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath() + QStringLiteral("/.XXXXXX"));
  if (::mkdtemp(folder.data()) == nullptr) return false;
  const QString made = QFile::decodeName(folder) + QStringLiteral("/s");
  const std::optional<sockaddr_un> address = AddressOf(made);
  const std::optional<sockaddr_un> place = AddressOf(path);
  const QByteArray madeBytes = QFile::encodeName(made), pathBytes = QFile::encodeName(path);
  int fd = address && place ? ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0) : -1;
  const bool ready = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(sockaddr_un)) == 0 &&
                     ::listen(fd, kBacklog) == 0 && ::chmod(madeBytes.constData(), S_IRWXU) == 0 &&
                     ::rename(madeBytes.constData(), pathBytes.constData()) == 0;
  if (!ready) {
    if (fd >= 0) ::close(fd);
    ::unlink(madeBytes.constData());
    fd = -1;
  }
  ::rmdir(folder.constData());
  if (fd < 0) return false;
  listenFd_ = fd;
  listenPath_ = path;
  waiting_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(waiting_, &QSocketNotifier::activated, this, &SingleInstance::Connected);
  return true;
}

void SingleInstance::StopListening() {
  if (!isListening()) return;
  delete waiting_;
  waiting_ = nullptr;
  ::close(listenFd_);
  listenFd_ = -1;
  QFile::remove(listenPath_);
}

void SingleInstance::Connected() {
  for (;;) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR) continue;
      return;  // none waiting (or one that gave up meanwhile)
    }
    auto* client = new Client(fd, this);
    Read(client);
  }
}

void SingleInstance::Read(Client* client) {
  const bool open = client->Receive();
  const QByteArray& bytes = client->bytes();
  const qsizetype end = bytes.indexOf('\n');
  if (end < 0) {
    if (bytes.size() >= kLongestLine)
      client->Answer(kRefused);
    else if (!open)
      client->Close();  // gone without a line
    return;
  }
  // The line without its "\n" (cut at the longest a request may be).
  const QByteArray line = bytes.left(std::min(end, kLongestLine - 1));
  const std::optional<InstanceRequest> request = ParseInstanceRequest(line.toStdString());
  client->Answer(request ? kTaken : kRefused);
  // Told after the answer, so that the start that asked may end meanwhile.
  if (request) Q_EMIT requested(*request);
}

}  // namespace orv::gui
