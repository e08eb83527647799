// One window of Orvalis per user. The first start listens on a local socket
// of the user's own; a later start (the menu entry again, the reminders'
// notification, a terminal) hands what it was asked to the running one,
// which brings its window forward, and ends without a window of its own.
//
// A socket left behind by a program that crashed answers no one: the next
// start removes it and listens in its place. A short lock around that step
// keeps two starts at the same moment from both taking the place.
//
// What goes over the socket is one line of text, from the start to the
// running program (instance_request.h); the running program answers "ok".
// Anything else, or more than a line, is refused ("non") without effect.
//
// The socket is a plain Unix stream socket watched by the event loop (the
// running side) or waited on with poll (the start that hands over): the
// program needs no network library for it, so none is loaded at start.
#pragma once

#include <optional>

#include <QObject>
#include <QString>

#include "instance_request.h"

class QSocketNotifier;

namespace orv::gui {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // The user's socket for the display the program shows on: "orvalis-"
  // and the display's name ($WAYLAND_DISPLAY, else $DISPLAY; "orvalis" with
  // neither) in the session's runtime folder ($XDG_RUNTIME_DIR, the user's
  // alone), else in the temporary folder with the user's number in its name.
  static QString DefaultName();

  explicit SingleInstance(QString name, QObject* parent = nullptr);
  ~SingleInstance() override;

  enum class Outcome {
    HandedOver,  // a running program took the request: this start ends
    Listening,   // this program is the one later starts hand over to
    Alone,       // neither (the socket could not be made): a window all the same
  };
  // Hands `request` to the running program, or, when none answers, listens
  // in its place. Waits `timeoutMs` at most for an answer.
  Outcome Start(const InstanceRequest& request, int timeoutMs = 3000);

  bool isListening() const { return listenFd_ >= 0; }
  const QString& name() const { return name_; }

 Q_SIGNALS:
  // A later start asked for the window (and a day).
  void requested(const orv::gui::InstanceRequest& request);

 private:
  class Client;

  bool Listen();
  void Connected();
  void Read(Client* client);
  void StopListening();

  QString name_;
  int listenFd_ = -1;                   // the listening socket; -1 when not listening
  QSocketNotifier* waiting_ = nullptr;  // tells of a start connecting
  QString listenPath_;                  // the socket's file, removed when listening stops
};

}  // namespace orv::gui
