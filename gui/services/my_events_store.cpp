/*
 * Keeps one list of events in step with one file. Apply, Undo, Redo and ImportFile all end in
 * Write, which refuses or asks first, saves, then rebuilds the list and the agenda from the saved
 * bytes. Changes made outside come in through the watcher and a short timer to RereadIfChanged,
 * then Read. Both ways share version_, the file's state at the last read or write, which keeps the
 * program's own save from being taken for another's. Load comes first, since the constructor reads
 * nothing.
 */
#include "my_events_store.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMessageBox>

#include "agendas/my_event_actions.h"
#include "core/regular_file.h"
#include "plain_text.h"
#include "save_failure.h"
#include "unsaved_question.h"

namespace orv::gui {
namespace {

const QString kTitle = QStringLiteral("Mes rendez-vous");

QString Quoted(const QString& path) {
  return QStringLiteral("« %1 »").arg(QDir::toNativeSeparators(path));
}

bool AskWithBox(QWidget* parent, const QString& name, const QString& text, const QString& detail) {
  return AskToWriteAnyway(parent, kTitle, name, text, detail);
}

void InformWithBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Information, kTitle, text, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("MessageMesRendezVous"));
  // The texts hold paths and reasons from elsewhere; as plain text, a "<" in them is shown and not
  // taken for markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void TellWithBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, kTitle, text, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("MessageMesRendezVous"));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

MyEventsStore::MyEventsStore(QString path, QObject* parent)
    : QObject(parent), path_(std::move(path)), watcher_(new QFileSystemWatcher(this)), ask_(AskWithBox),
      tell_(TellWithBox), inform_(InformWithBox) {
  // Each signal restarts the timer, so a burst gives one reread after the last of them: signals at
  // 0, 100 and 200 ms lead to one at 350 ms.
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, &MyEventsStore::RereadIfChanged);
  connect(watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
  connect(watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
}

MyEventsStore::~MyEventsStore() = default;

void MyEventsStore::Load() {
  Read();
  steps_.clear();
  done_ = 0;
  Watch();
  emit changed();
  emit undoChanged();
}

// Sets the list, the problem, the agenda and the version together but emits nothing: callers clear
// the steps, made on the former list, and send both signals themselves.
void MyEventsStore::Read() {
  events_.clear();
  skipped_ = 0;
  problem_.clear();
  if (path_.isEmpty()) {
    // No data folder: an agenda with nothing in it, which nothing can change.
    problem_ = QStringLiteral("aucun dossier de données personnel n'est disponible");
    agendaRead_ = ReadAgendaText(MyEventsText({}), kMyEventsFileName);
    version_ = {};
    return;
  }
  const std::string native = QFile::encodeName(path_).toStdString();
  // Taken before the bytes are read: if another program writes in between, the version is the
  // older one and the next comparison sees a difference instead of missing it.
  version_ = CurrentFileVersion(native, kMaxAgendaBytes);
  const FileRead file = ReadRegularFile(native, kMaxAgendaBytes);
  switch (file.status) {
    case FileReadStatus::Missing:
      // Not written yet: no events, and the file is made at the first change.
      agendaRead_ = ReadAgendaText(MyEventsText({}), native);
      return;
    case FileReadStatus::Read: {
      // A blank file (emptied by hand, or by a disk that filled) holds
      // nothing to lose: no events, as a missing one.
      if (file.bytes.find_first_not_of(" \t\r\n") == std::string::npos) {
        agendaRead_ = ReadAgendaText(MyEventsText({}), native);
        agendaRead_.stamp = file.stamp;
        return;
      }
      const MyEventsRead read = ParseMyEvents(file.bytes);
      agendaRead_ = ReadAgendaText(file.bytes, native);
      agendaRead_.stamp = file.stamp;
      // Two readers go over the same bytes, one for the list that can be changed and one for the
      // agenda shown; both must accept them or the file counts as unreadable.
      if (!read.calendar || !agendaRead_.agenda) {
        problem_ = agendaRead_.reason.empty() ? QStringLiteral("ce n'est pas un fichier iCalendar")
                                              : FromUtf8(agendaRead_.reason);
        // When only the list's reader refused, the agenda is dropped too, so that the views do not
        // show events the store says it cannot read.
        if (agendaRead_.agenda) agendaRead_ = {nullptr, FileReadStatus::Read, problem_.toStdString(), file.stamp};
        return;
      }
      events_ = read.events;
      skipped_ = read.skipped;
      return;
    }
    default:
      // Too large, not a regular file, not readable: the reader says why.
      agendaRead_ = ReadAgendaFile(native);
      problem_ = agendaRead_.reason.empty() ? QStringLiteral("il ne peut être lu") : FromUtf8(agendaRead_.reason);
      // This second read may succeed if the file was mended in between; the agenda is still
      // dropped, to agree with problem_.
      agendaRead_.agenda = nullptr;
      return;
  }
}

void MyEventsStore::RereadIfChanged() {
  settle_.stop();
  if (path_.isEmpty()) return;
  const FileVersion now = CurrentFileVersion(QFile::encodeName(path_).toStdString(), kMaxAgendaBytes);
  // For a file that reads, the content decides: one saved again with the same bytes keeps its undo
  // steps. In any other state the stamp is compared.
  const bool same = now.status == version_.status &&
                    (now.status == FileReadStatus::Read ? now.contentHash == version_.contentHash
                                                        : now.stamp == version_.stamp);
  Watch();  // a file renamed over the old one is watched anew
  if (same) return;
  Read();
  // The steps were made on the list before: undoing one now would write
  // over what the other program put there.
  steps_.clear();
  done_ = 0;
  emit changed();
  emit undoChanged();
}

// May run Read or Load before returning false, so a caller must not count on events_, steps_ or
// done_ being as they were, nor pass a reference into them.
bool MyEventsStore::Write(const std::vector<MyEvent>& events) {
  QWidget* parent = dialogParent_.data();
  if (path_.isEmpty()) {
    tell_(parent, QStringLiteral("Les rendez-vous ne peuvent être enregistrés : aucun dossier de données "
                                 "personnel n'est disponible."));
    return false;
  }
  const std::string native = QFile::encodeName(path_).toStdString();
  if (!problem_.isEmpty()) {
    // Perhaps mended since: read again first, never written over unread.
    Read();
    steps_.clear();
    done_ = 0;
    emit changed();
    emit undoChanged();
    if (!problem_.isEmpty())
      tell_(parent, QStringLiteral("Le fichier %1 ne peut être lu : %2.\n\nIl est gardé tel quel et aucun "
                                   "rendez-vous n'y est écrit : corrigez-le ou mettez-le de côté, puis "
                                   "recommencez.")
                        .arg(Quoted(path_), problem_));
    else
      tell_(parent, QStringLiteral("Le fichier %1 a été modifié par un autre programme : il vient d'être "
                                   "relu. Recommencez la modification.")
                        .arg(Quoted(path_)));
    // Nothing is written even when the file now reads: `events` was made while the list was empty,
    // so saving it would replace all the mended file holds with, say, the one event just added.
    return false;
  }
  // Looked at on disk again, because the watcher's news is acted on only after the settle delay.
  if (ChangedOnDisk(version_, native, kMaxAgendaBytes)) {
    const bool overwrite =
        ask_(parent, QStringLiteral("QuestionFichierModifie"),
             QStringLiteral("Le fichier %1 a été modifié par un autre programme depuis qu'il a été lu.")
                 .arg(Quoted(path_)),
             QStringLiteral("L'enregistrer remplace ces modifications par vos rendez-vous tels qu'Orvalis les "
                            "montre. « Annuler » n'écrit rien et relit le fichier."));
    if (!overwrite) {
      // The file as it is now, and no step to undo that would not match it.
      Load();
      return false;
    }
  }
  if (skipped_ > 0) {
    const QString parts = skipped_ == 1 ? QStringLiteral("Un élément du fichier %1 ne peut être lu : il ne "
                                                         "serait pas réécrit.")
                                        : QStringLiteral("%2 éléments du fichier %1 ne peuvent être lus : ils ne "
                                                         "seraient pas réécrits.");
    const QString text = skipped_ == 1 ? parts.arg(Quoted(path_)) : parts.arg(Quoted(path_)).arg(skipped_);
    if (!ask_(parent, QStringLiteral("QuestionElementsIllisibles"), text,
              QStringLiteral("L'enregistrer les retire du fichier. « Annuler » n'écrit rien.")))
      return false;
  }

  const std::string bytes = MyEventsText(events);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString error = SaveWholeFile(path_, bytes);
  QApplication::restoreOverrideCursor();
  // A failed save returns before the list, the version and the steps are touched, so the same
  // change can be tried again.
  if (!error.isEmpty()) {
    tell_(parent, QStringLiteral("Les rendez-vous n'ont pas pu être enregistrés dans le fichier %1 : %2\n\n"
                                 "Le fichier reste tel qu'il était.")
                      .arg(Quoted(path_), error));
    return false;
  }
  // What is on disk now is this list, as the file reads back.
  version_ = CurrentFileVersion(native, kMaxAgendaBytes);
  events_ = ParseMyEvents(bytes).events;
  skipped_ = 0;
  agendaRead_ = ReadAgendaText(bytes, native);
  agendaRead_.stamp = version_.stamp;
  // The save puts a new file in place of the old one, or makes the first, so the watch on the file
  // has to be renewed.
  Watch();
  // Sent before the caller moves done_: a slot that needs canUndo() or undoText() must wait for
  // undoChanged().
  emit changed();
  return true;
}

bool MyEventsStore::Apply(std::vector<MyEvent> after, const QString& what) {
  // Copied first, since a successful Write replaces events_.
  std::vector<MyEvent> before = events_;
  if (!Write(after)) return false;
  // Drops the undone steps, which no longer follow from the list: with 3 steps and 2 undone, done_
  // is 1, one step is kept, the new one makes 2 and nothing is left to redo.
  steps_.resize(done_);
  steps_.push_back({what, std::move(before), events_});
  done_ = steps_.size();
  emit undoChanged();
  return true;
}

bool MyEventsStore::ImportFile(const QString& path, const QString& name) {
  QWidget* parent = dialogParent_.data();
  const FileRead file = ReadRegularFile(QFile::encodeName(path).toStdString(), kMaxAgendaBytes);
  if (file.status != FileReadStatus::Read) {
    tell_(parent, QStringLiteral("Le fichier %1 ne peut être lu : rien n'a été copié.").arg(Quoted(path)));
    return false;
  }
  const MyEventsImport imported = WithEventsImported(events_, file.bytes);
  if (!imported.calendar) {
    tell_(parent, QStringLiteral("Le fichier %1 n'est pas un fichier iCalendar : rien n'a été copié.").arg(Quoted(path)));
    return false;
  }
  // With nothing to add there is no write and no step, so Undo never offers an import that changed
  // nothing.
  if (imported.added == 0) {
    inform_(parent, FromUtf8(ImportedText(0, imported.skipped)));
    return false;
  }
  // Write has already told or asked the user when this fails, so no second message follows.
  if (!Apply(imported.events, FromUtf8(ImportStepText(name.toStdString())))) return false;
  inform_(parent, FromUtf8(ImportedText(imported.added, imported.skipped)));
  return true;
}

// done_ sits between the two stacks: with 3 steps and done_ at 2, Undo names steps_[1] and Redo
// names steps_[2].
QString MyEventsStore::undoText() const { return canUndo() ? steps_[done_ - 1].text : QString(); }
QString MyEventsStore::redoText() const { return canRedo() ? steps_[done_].text : QString(); }

bool MyEventsStore::Undo() {
  if (!canUndo()) return false;
  // A copy, because Write can empty steps_ while it still needs the list.
  const std::vector<MyEvent> before = steps_[done_ - 1].before;
  if (!Write(before)) return false;
  // A write refused may have emptied the stack (the file read again).
  if (done_ > 0) --done_;
  emit undoChanged();
  return true;
}

bool MyEventsStore::Redo() {
  if (!canRedo()) return false;
  const std::vector<MyEvent> after = steps_[done_].after;
  if (!Write(after)) return false;
  // While a question is open the timer can fire and RereadIfChanged empty the steps; done_ must
  // then not go past their end.
  if (done_ < steps_.size()) ++done_;
  emit undoChanged();
  return true;
}

// Can be called any number of times; it runs after each load, reread check and save.
void MyEventsStore::Watch() {
  if (path_.isEmpty()) return;
  const QString folder = QFileInfo(path_).absolutePath();
  // A file replaced by a rename is no longer the one being watched, so the path is taken out and
  // added afresh.
  if (const QStringList files = watcher_->files(); !files.isEmpty()) watcher_->removePaths(files);
  if (QFileInfo::exists(path_)) watcher_->addPath(path_);
  // Watching the folder is what reveals a file created later or renamed into place. A folder that
  // does not exist yet is left for a later call.
  if (!watcher_->directories().contains(folder) && QFileInfo(folder).isDir()) watcher_->addPath(folder);
}

}  // namespace orv::gui
