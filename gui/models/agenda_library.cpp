/*
 * Keeps one list of agendas in step with the settings, the files on disk and the store of the
 * user's own events. A change made by the user alters the list, is written to the settings, and is
 * then announced by changed(). A change on disk goes from the watcher through a short timer to
 * RereadChanged(), which reads again just the rows whose file differs. The own agenda comes in by
 * another way: its store signals, and OwnChanged() copies the result into its row. Until Load()
 * has run the list is empty, and the methods that take a row do nothing.
 */
#include "agenda_library.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>
#include <QSignalBlocker>

#include "agenda_store.h"
#include "data_paths.h"
#include "my_events_store.h"

namespace orv::gui {

AgendaRead ReadAgendaAt(const std::string& path) {
  return ReadAgendaFile(QFile::encodeName(QString::fromStdString(path)).toStdString());
}

// The list starts without reads, and a file is opened only if its row has the wanted flag. With no
// store here, the own agenda is read from its file like the others.
std::vector<ListedAgenda> StoredAgendas(bool reminded) {
  AgendaList stored(ReadAllAgendaEntries(MyEventsPath()), {});
  for (int row = 0; row < stored.size(); ++row) {
    const AgendaEntry& e = stored.entry(row);
    if (reminded ? e.reminded : e.checked) stored.Replace(row, ReadAgendaAt(e.path));
  }
  return reminded ? stored.Reminded() : stored.Shown();
}

AgendaLibrary::AgendaLibrary(QObject* parent) : AgendaLibrary(MyEventsPath(), parent) {}

AgendaLibrary::AgendaLibrary(const QString& ownPath, QObject* parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)), own_(new MyEventsStore(ownPath, this)) {
  connect(own_, &MyEventsStore::changed, this, &AgendaLibrary::OwnChanged);
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, &AgendaLibrary::RereadChanged);
  // Each signal starts the timer over: writes at 0, 100 and 200 ms give one reading, at 350 ms.
  // The path signalled is dropped, as RereadChanged() compares all the files.
  connect(watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
  connect(watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
}

AgendaLibrary::~AgendaLibrary() = default;

void AgendaLibrary::Load() {
  // The store's own signal would show a list not made yet.
  {
    const QSignalBlocker quiet(own_);
    own_->Load();
  }
  std::vector<AgendaEntry> entries = ReadAllAgendaEntries(own_->path());
  // Settings without an own agenda in front get one here, in memory; it reaches the settings at
  // the next Store().
  if (entries.empty() || !entries.front().own) entries.insert(entries.begin(), OwnAgendaEntry(own_->path().toStdString()));
  std::vector<AgendaRead> reads;
  reads.reserve(entries.size());
  // reads[i] must belong to entries[i], so both keep the same order.
  for (const AgendaEntry& e : entries) reads.push_back(e.own ? own_->agendaRead() : ReadAgendaAt(e.path));
  list_ = AgendaList(std::move(entries), std::move(reads));
  Watch();
  // The blocker above also silenced this signal, so it is sent once the list is ready.
  emit own_->undoChanged();
  emit changed();
}

void AgendaLibrary::OwnChanged() {
  const int row = list_.OwnRow();
  if (row < 0) return;
  list_.Replace(row, own_->agendaRead());
  emit changed();
}

QColor AgendaLibrary::ColourOf(int row) const {
  if (row < 0 || row >= list_.size()) return {};
  const AgendaColour c = list_.entry(row).colour;
  return QColor(c.red, c.green, c.blue);
}

int AgendaLibrary::Add(const QString& path) {
  // Made absolute, so that the path listed does not depend on the current directory.
  const std::string p = QFileInfo(path).absoluteFilePath().toStdString();
  // The own file is listed already, and read by its store.
  if (const int own = list_.OwnRow(); own >= 0 && list_.entry(own).path == p) {
    own_->RereadIfChanged();
    SetChecked(own, true);
    return own;
  }
  const int row = list_.Add(p, ReadAgendaAt(p));
  if (row < 0) return row;
  Store();
  Watch();
  emit changed();
  return row;
}

void AgendaLibrary::Remove(int row) {
  if (row < 0 || row >= list_.size() || list_.entry(row).own) return;
  list_.Remove(row);
  Store();
  Watch();
  emit changed();
}

void AgendaLibrary::SetChecked(int row, bool checked) {
  // An unchanged value ends here, with no write and no signal.
  if (row < 0 || row >= list_.size() || list_.entry(row).checked == checked) return;
  list_.SetChecked(row, checked);
  Store();
  emit changed();
}

void AgendaLibrary::SetColour(int row, const QColor& colour) {
  if (row < 0 || row >= list_.size() || !colour.isValid()) return;
  // Transparency is not kept; the three channels lie in 0..255 and fit their bytes.
  const QColor rgb = colour.toRgb();
  list_.SetColour(row, {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                        static_cast<std::uint8_t>(rgb.blue())});
  Store();
  emit changed();
}

void AgendaLibrary::SetReminded(int row, bool reminded) {
  if (row < 0 || row >= list_.size() || list_.entry(row).reminded == reminded) return;
  list_.SetReminded(row, reminded);
  Store();
  emit changed();
}

void AgendaLibrary::RereadChanged() {
  // A direct call makes a pending timer needless.
  settle_.stop();
  bool any = false;
  for (int row = 0; row < list_.size(); ++row) {
    if (list_.entry(row).own) continue;  // its store watches it
    const std::string& path = list_.entry(row).path;
    const AgendaRead& before = list_.read(row);
    // A file that appears or vanishes counts as changed too: read before and now gone, it is read
    // again so that its row shows it missing.
    const std::optional<FileStamp> now = StampOf(QFile::encodeName(QString::fromStdString(path)).toStdString());
    // Unchanged: the same file (not one renamed over it) with the same size
    // and time, or still missing.
    if (now ? (before.status != FileReadStatus::Missing && *now == before.stamp)
            : before.status == FileReadStatus::Missing)
      continue;
    list_.Replace(row, ReadAgendaAt(path));
    any = true;
  }
  Watch();  // a file renamed over the old one is watched anew
  if (any) emit changed();
}

void AgendaLibrary::Store() {
  const auto problem = WriteAgendaEntries(list_.entries());
  // Success clears the earlier problem. After a failure the list in memory keeps the change.
  storeProblem_ = problem.value_or(QString());
}

void AgendaLibrary::Watch() {
  QSet<QString> files, folders;
  for (const AgendaEntry& e : list_.entries()) {
    if (e.own) continue;
    const QString path = QString::fromStdString(e.path);
    if (QFileInfo::exists(path)) files.insert(path);
    // The folder is watched even when the file is missing, so its return is noticed.
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir()) folders.insert(folder);
  }
  // A file renamed over may have lost its watch without a word: the files
  // are watched afresh each time.
  if (const QStringList watched = watcher_->files(); !watched.isEmpty()) watcher_->removePaths(watched);
  if (!files.isEmpty()) watcher_->addPaths(files.values());
  const QStringList watchedFolders = watcher_->directories();
  for (const QString& d : watchedFolders)
    if (!folders.contains(d)) watcher_->removePath(d);
  for (const QString& d : folders)
    if (!watchedFolders.contains(d)) watcher_->addPath(d);
}

}  // namespace orv::gui
