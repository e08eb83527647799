// "Mes rendez-vous" while the program runs: the file of the user's own
// events (my_events.h) read at start, watched as the agendas are, and
// written whole at each change.
//
// A change (an event added, changed, deleted, a file imported) is made on
// the list as the file was last read or written, and the whole file is
// written at once through QSaveFile: a write that fails, or a program that
// ends in the middle of one, leaves the former file as it was. Every change
// is a step of the undo stack (Undo, Redo), itself a write of the whole list
// before or after it.
//
// Nothing the user did not see is lost without a word:
// - a file that does not read (edited by hand into something that is no
//   iCalendar, too large, not a regular file) is kept as it is: no change is
//   written over it, and each attempt says why;
// - a file that another program changed since it was read is written over
//   only when the user says so (the anniversaries editor's rule); otherwise
//   it is read again;
// - parts of the file that cannot be read (they would not be written back)
//   are dropped only when the user says so.
// When the watch reads a file another program changed, the undo stack is
// emptied: its steps were made on a list that is no longer the file.
#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "agendas/agenda.h"
#include "agendas/my_events.h"
#include "core/file_version.h"

class QFileSystemWatcher;


namespace orv::gui {

class MyEventsStore : public QObject {
  Q_OBJECT

 public:
  // `path`: the file (MyEventsPath()); empty when there is no data folder,
  // and then nothing can be written. Nothing is read until Load().
  explicit MyEventsStore(QString path, QObject* parent = nullptr);
  ~MyEventsStore() override;

  // Reads the file (a missing one: no events; it is made at the first
  // change) and watches it. The undo stack is emptied.
  void Load();

  const QString& path() const { return path_; }
  const std::vector<MyEvent>& events() const { return events_; }
  // The file as an agenda (agenda.h), as any agenda is read; an empty one
  // while the file is missing. Null agenda (with the reason) when the file
  // does not read.
  const AgendaRead& agendaRead() const { return agendaRead_; }
  // Why the file cannot be changed, in French; empty when it can.
  const QString& problem() const { return problem_; }

  // `after` written as the whole file; `what` names the step ("Ajouter
  // « Piscine »"). False when nothing was written: the file does not read,
  // the user kept a file changed meanwhile, or the write failed (each told).
  bool Apply(std::vector<MyEvent> after, const QString& what);

  // "Importer dans mes rendez-vous": the events of the iCalendar file at
  // `path` (the agenda `name`) copied in, as one step; how many is told
  // (the informer). False when nothing was written.
  bool ImportFile(const QString& path, const QString& name);

  bool canUndo() const { return done_ > 0; }
  bool canRedo() const { return done_ < steps_.size(); }
  // The step that Undo (Redo) takes back (makes again); empty for none.
  QString undoText() const;
  QString redoText() const;
  // The list before (after) the step written; false when nothing was.
  bool Undo();
  bool Redo();

  // The file read again when it is not what was last read or written (the
  // watch does it by itself a moment after another program's write).
  void RereadIfChanged();

  // The window the questions and messages belong to.
  void setDialogParent(QWidget* parent) { dialogParent_ = parent; }
  // A question (yes: go on) and a message, by default message boxes; the
  // tests answer for the user. `name` is the box's object name.
  using Question = std::function<bool(QWidget* parent, const QString& name, const QString& text,
                                      const QString& detail)>;
  using Teller = std::function<void(QWidget* parent, const QString& text)>;
  void setQuestion(Question question) { ask_ = std::move(question); }
  void setTeller(Teller teller) { tell_ = std::move(teller); }
  // What went well (an import's count), by default a message box.
  void setInformer(Teller informer) { inform_ = std::move(informer); }

  // How long the watch waits for a burst of writes to end (milliseconds).
  static constexpr int kSettleMs = 150;

 signals:
  // The events or the file's state changed: the views draw again.
  void changed();
  // What Undo and Redo would do changed.
  void undoChanged();

 private:
  struct Step {
    QString text;
    std::vector<MyEvent> before, after;
  };
  // The file as it is now into the list and the agenda.
  void Read();
  // `events` written whole; false when not (told).
  bool Write(const std::vector<MyEvent>& events);
  void Watch();

  QString path_;
  std::vector<MyEvent> events_;
  AgendaRead agendaRead_;
  QString problem_;        // the file does not read: why
  int skipped_ = 0;        // parts of the file not read (not written back)
  FileVersion version_;    // the file as last read or written
  std::vector<Step> steps_;
  std::size_t done_ = 0;   // steps_[0, done_) are made
  QFileSystemWatcher* watcher_ = nullptr;
  QTimer settle_;
  QPointer<QWidget> dialogParent_;
  Question ask_;
  Teller tell_;
  Teller inform_;
};

}  // namespace orv::gui
