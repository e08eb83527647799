/*
 * Turns SIGTERM into the Qt signal received() by way of a non-blocking pipe. OnTerminate puts a
 * byte in, the notifier wakes in the event loop, and Drain empties the pipe and emits. The two
 * descriptors are shared by the whole process, so pipeWrite also tells whether an instance is
 * already installed.
 */
#include "termination_signal.h"

#include <csignal>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace orv::gui {
namespace {

// The pipe's ends: the handler writes, the notifier reads. -1 when unused.
int pipeRead = -1;
int pipeWrite = -1;

extern "C" void OnTerminate(int) {
  const int saved = errno;
  const char byte = 1;
  // Non-blocking: a full pipe already holds a wake-up.
  [[maybe_unused]] const ssize_t n = ::write(pipeWrite, &byte, 1);
  errno = saved;
}

}  // namespace

TerminationSignal::TerminationSignal(QObject* parent) : QObject(parent) {
  if (pipeWrite >= 0) return;  // one at a time
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  pipeRead = fds[0];
  pipeWrite = fds[1];
  struct sigaction action {};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // Installed only once pipeWrite is set, since a signal may arrive at once.
  if (::sigaction(SIGTERM, &action, nullptr) != 0) {
    ::close(pipeRead);
    ::close(pipeWrite);
    pipeRead = pipeWrite = -1;
    return;
  }
  notifier_ = new QSocketNotifier(pipeRead, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignal::Drain);
}

TerminationSignal::~TerminationSignal() {
  if (notifier_ == nullptr) return;
  // The default action returns before the pipe closes, or a late signal would write to a closed
  // descriptor.
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGTERM, &action, nullptr);
  delete notifier_;
  ::close(pipeRead);
  ::close(pipeWrite);
  pipeRead = pipeWrite = -1;
}

void TerminationSignal::Drain() {
  // Three signals before the loop runs leave three bytes but give one received().
  char bytes[64];
  bool any = false;
  while (::read(pipeRead, bytes, sizeof bytes) > 0) any = true;
  if (any) emit received();
}

}  // namespace orv::gui
