// The user's agendas while the program runs: the list (agenda_list.h) read
// from the settings at start, each file read where it lies, and read again
// when it changes on disk. Every change the user makes is stored at once.
//
// Editors save a file in more than one way: in place (the file's own watch
// tells), or by writing a new file and renaming it over the old one (the
// old file's watch is lost; the folder's tells). Both are watched; the
// changes of a burst of writes are read once, when the writes pause.
//
// The first row is always the user's own agenda, "Mes rendez-vous", whose
// file the program writes (MyEventsStore reads, watches and writes it; the
// library shows what it read).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QTimer>

#include "agendas/agenda_list.h"

class QFileSystemWatcher;

namespace orv::gui {

class MyEventsStore;

class AgendaLibrary : public QObject {
  Q_OBJECT

 public:
  // Empty until Load(). `ownPath`: the file of the user's own events;
  // MyEventsPath() unless given.
  explicit AgendaLibrary(QObject* parent = nullptr);
  AgendaLibrary(const QString& ownPath, QObject* parent);
  ~AgendaLibrary() override;

  // The stored list, each file read, the own agenda first.
  void Load();

  // The user's own events: their file, its changes and their undo.
  MyEventsStore* myEvents() const { return own_; }
  // The own agenda's row (0 once loaded), -1 before.
  int ownRow() const { return list_.OwnRow(); }

  const AgendaList& list() const { return list_; }
  // The agendas for the views and for the reminders (AgendaList).
  std::vector<ListedAgenda> Shown() const { return list_.Shown(); }
  std::vector<ListedAgenda> Reminded() const { return list_.Reminded(); }
  QColor ColourOf(int row) const;

  // The file added (or, already listed, checked and read again); its row,
  // -1 when the path cannot be listed.
  int Add(const QString& path);
  // The own agenda's row is not removed.
  void Remove(int row);
  void SetChecked(int row, bool checked);
  void SetColour(int row, const QColor& colour);
  void SetReminded(int row, bool reminded);

  // The files that changed on disk read again now (the watch does it by
  // itself a moment after the last write).
  void RereadChanged();

  // The last store that failed, in French; empty when the last one succeeded.
  const QString& storeProblem() const { return storeProblem_; }

  // How long the watch waits for a burst of writes to end (milliseconds).
  static constexpr int kSettleMs = 150;

 signals:
  // The list or an agenda's events changed: the views draw again.
  void changed();

 private:
  void Store();
  void Watch();
  // The own agenda's file as the store last read or wrote it.
  void OwnChanged();

  AgendaList list_;
  QFileSystemWatcher* watcher_ = nullptr;
  MyEventsStore* own_ = nullptr;
  QTimer settle_;
  QString storeProblem_;
};

// A file read for the list: its path in the system's encoding.
AgendaRead ReadAgendaAt(const std::string& path);

// Without a window (the printing command, the session's reminders): the
// stored agendas that are shown (or, `reminded`, those whose reminders are
// on), each file read once for the occasion, the own agenda first.
std::vector<ListedAgenda> StoredAgendas(bool reminded);

}  // namespace orv::gui
