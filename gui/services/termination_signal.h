// SIGTERM (a logout, a shutdown, `kill`) as a Qt signal. The handler itself
// only writes one byte to a pipe, the one thing safe there; a socket
// notifier reads it in the event loop, where the program may then keep what
// it must and quit.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace orv::gui {

class TerminationSignal : public QObject {
  Q_OBJECT

 public:
  // Installs the handler; one at a time. The default action comes back when
  // it goes.
  explicit TerminationSignal(QObject* parent = nullptr);
  ~TerminationSignal() override;

  // False when the pipe or the handler could not be set up (SIGTERM then
  // ends the program as it always did).
  bool isActive() const { return notifier_ != nullptr; }

 signals:
  void received();

 private:
  void Drain();
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace orv::gui
