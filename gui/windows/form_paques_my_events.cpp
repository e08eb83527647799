// FormPaques: the user's own events, "Mes rendez-vous". A new one from the
// File menu (Ctrl+N), a double click on a tile or Enter on the grid's day;
// one of them changed or deleted from its line on a tile or in the year list
// (a double click, or the context menu); every change undone and redone from
// the File menu (Ctrl+Z, Ctrl+Maj+Z).
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>

#include "agenda_library.h"
#include "agendas_dialog.h"
#include "agendas/my_event_actions.h"
#include "anniversary_editor.h"
#include "calendar_selection.h"
#include "feast_panel.h"
#include "form_paques.h"
#include "month_grid_view.h"
#include "my_events_store.h"
#include "plain_text.h"
#include "rendez_vous_dialog.h"

namespace orv::gui {
namespace {

// The tile of `day` in the month the grid shows, -1 for none.
int TileOfDay(const MonthGridView& grid, int day) {
  // Tile 0 is left out, so a found tile is 1 or more and LinesOfTile can test for > 0.
  for (int i = 1; i < kTileCount; ++i) {
    const Tile& t = grid.model().tiles[static_cast<std::size_t>(i)];
    // A hidden tile never matches, even when its day number is the one asked for.
    if (t.visible && t.day == day) return i;
  }
  return -1;
}

// A day with no visible tile gives an empty list, not an error, so callers check their line index
// against the size before using it.
std::vector<EventLine> LinesOfTile(const MonthGridView& grid, int day) {
  const int tile = TileOfDay(grid, day);
  return tile > 0 ? EventLinesOf(grid.agendaEvents(tile)) : std::vector<EventLine>();
}

}  // namespace

// Needs the grid, the feast panel, the agendas, the File menu and mnouveauRdv_ to exist already,
// as all are used here without a test.
void FormPaques::createMyEvents() {
  // The usual dialogs. The methods below reach them only through these two members, so
  // setEventDialogs can put others in their place.
  editEvent_ = EditMyEvent;
  askScope_ = AskEditScope;
  agendas_->myEvents()->setDialogParent(this);

  mnouveauRdv_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  mnouveauRdv_->setShortcutContext(Qt::WindowShortcut);
  mnouveauRdv_->setToolTip(QStringLiteral("Un rendez-vous dans « Mes rendez-vous », au jour choisi (Ctrl+N)"));
  // Added to the window as well as to the menu, so that the key works with the menu closed.
  addAction(mnouveauRdv_);
  connect(mnouveauRdv_, &QAction::triggered, this, &FormPaques::NewEvent);

  mdefaire_ = new QAction(QStringLiteral("&Défaire"), this);
  mdefaire_->setObjectName(QStringLiteral("MDefaire"));
  mrefaire_ = new QAction(QStringLiteral("R&efaire"), this);
  mrefaire_->setObjectName(QStringLiteral("MRefaire"));
  for (QAction* a : {mdefaire_, mrefaire_}) {
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  }
  connect(mdefaire_, &QAction::triggered, this, &FormPaques::UndoEventChange);
  connect(mrefaire_, &QAction::triggered, this, &FormPaques::RedoEventChange);
  connect(agendas_->myEvents(), &MyEventsStore::undoChanged, this, &FormPaques::UpdateUndoEntries);
  // The anniversaries panel has its own Ctrl+Z for its list: while the focus
  // is in it, the keys are its own (two owners of one key would each stay
  // silent), and the window's again once the focus leaves it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // `now` is null when no widget of the program has the focus: that counts as outside the panel.
    // The panel is made on first use, hence its own null test.
    const bool inEditor = now != nullptr && anniversaryEditor_ != nullptr && anniversaryEditor_->isAncestorOf(now);
    // Undo's empty key list serves as the record of who has the keys. Moving between two fields of
    // the panel gives true == true and nothing is done; leaving it gives false against true, and
    // the keys are set again.
    if (inEditor == mdefaire_->shortcuts().isEmpty()) return;
    if (inEditor) {
      mdefaire_->setShortcuts({});
      mrefaire_->setShortcuts({});
    } else {
      mdefaire_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
      mrefaire_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    }
  });
  // The same keys as the focus handler gives back: a change here must be made there too. They must
  // not start empty, or the handler would take the focus to be in the panel.
  mdefaire_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  mrefaire_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // The signal tells only of later changes, so the first state is set by hand.
  UpdateUndoEntries();

  // First in the File menu, as a new document is elsewhere.
  QAction* first = mFichiers_->actions().isEmpty() ? nullptr : mFichiers_->actions().front();
  // All four go before the same entry, so they keep the order of these calls: new, undo, redo,
  // separator. With an empty menu `first` is null and they are appended.
  mFichiers_->insertAction(first, mnouveauRdv_);
  mFichiers_->insertAction(first, mdefaire_);
  mFichiers_->insertAction(first, mrefaire_);
  mFichiers_->insertSeparator(first);

  connect(grid_, &MonthGridView::dayActivated, this, &FormPaques::DayActivated);
  QListWidget* list = feastPanel_->feastList();
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list, &QWidget::customContextMenuRequested, this, [this, list](QPoint at) {
    const QListWidgetItem* item = list->itemAt(at);
    // Away from any line, as a click below the last one, the menu is for the current line; the row
    // is -1 when there is none, and FeastLineMenu gets it as it is.
    const int line = item != nullptr ? list->row(item) : list->currentRow();
    FeastLineMenu(line, list->viewport()->mapToGlobal(item != nullptr ? at : list->visualItemRect(list->currentItem()).center()));
  });
}

// To be called after createMyEvents, which would put the usual dialogs back. Both must be
// callable: they are called without a test.
void FormPaques::setEventDialogs(EventEditor editor, ScopeAsker asker) {
  editEvent_ = std::move(editor);
  askScope_ = std::move(asker);
}

void FormPaques::UpdateUndoEntries() {
  const MyEventsStore* store = agendas_->myEvents();
  mdefaire_->setEnabled(store->canUndo());
  mrefaire_->setEnabled(store->canRedo());
  // A title's own "&" is no mnemonic.
  const auto plain = [](QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); };
  // The step's text is asked for only when there is a step; otherwise the entry is the bare word,
  // greyed. A title "Thé & cake" is passed as "Thé && cake" and reads with one "&".
  mdefaire_->setText(store->canUndo() ? QStringLiteral("&Défaire : %1").arg(plain(store->undoText()))
                                      : QStringLiteral("&Défaire"));
  mrefaire_->setText(store->canRedo() ? QStringLiteral("R&efaire : %1").arg(plain(store->redoText()))
                                      : QStringLiteral("R&efaire"));
}

void FormPaques::UndoEventChange() { agendas_->myEvents()->Undo(); }
void FormPaques::RedoEventChange() { agendas_->myEvents()->Redo(); }

void FormPaques::NewEvent() { NewEventOn(grid_->focusedDay()); }

void FormPaques::NewEventOn(int day) {
  // Only the first day of this event is used; its absence means that the day cannot take an event
  // in that year, and the user is told.
  const std::optional<MyEvent> event = NewEventOnGridDay(Annee(), Mois(), day);
  if (!event) {
    QMessageBox::information(this, QStringLiteral("Mes rendez-vous"), FromUtf8(kNoEventThatYearText));
    return;
  }
  // The dialog's own start: 9:00 to 10:00 in the windows' zone.
  const std::optional<MyEvent> written = editEvent_(this, NewMyEventOn(event->firstDay), true);
  // Dialog given up: the store is left alone, so no step is added to undo.
  if (!written) return;
  MyEventsStore* store = agendas_->myEvents();
  // The store gets the whole new list, with the text that names the step in the undo entry.
  store->Apply(WithEventAdded(store->events(), *written),
               FromUtf8(EventStepText(EventAction::Change, true, written->title)));
}

void FormPaques::ChangeEvent(const EventLine& line) {
  MyEventsStore* store = agendas_->myEvents();
  // Lines of other agendas are not changed here, and the event may have gone since the line was
  // read.
  if (line.agenda != agendas_->ownRow() || FindMyEvent(store->events(), line.uid) == nullptr) return;
  EditScope scope = EditScope::All;
  // The scope is asked before the editor opens, because the event shown in it depends on the
  // answer. An event that does not repeat is taken whole, without a question.
  if (LineRepeats(store->events(), line)) {
    const std::optional<EditScope> asked = askScope_(this, false);
    if (!asked) return;
    scope = *asked;
  }
  const std::optional<MyEvent> shown = EventToEdit(store->events(), line, scope);
  if (!shown) return;
  const std::optional<MyEvent> written = editEvent_(this, *shown, false);
  if (!written) return;
  // The list is read again after the dialogs, not kept from before them, so the change applies to
  // the events as they now stand.
  store->Apply(WithEventChanged(store->events(), line.uid, line.ruleDay, *written, scope),
               FromUtf8(EventStepText(EventAction::Change, false, written->title)));
}

void FormPaques::DeleteEvent(const EventLine& line) {
  MyEventsStore* store = agendas_->myEvents();
  const MyEvent* event = FindMyEvent(store->events(), line.uid);
  if (line.agenda != agendas_->ownRow() || event == nullptr) return;
  // Copied before the question and the deletion, since the step's text needs the title once the
  // event is gone from the list.
  const std::string title = event->title;
  EditScope scope = EditScope::All;
  // Only a repeating event brings a question; any other is deleted at once, and undo brings it
  // back.
  if (LineRepeats(store->events(), line)) {
    const std::optional<EditScope> asked = askScope_(this, true);
    if (!asked) return;
    scope = *asked;
  }
  store->Apply(WithEventDeleted(store->events(), line.uid, line.ruleDay, scope),
               FromUtf8(EventStepText(EventAction::Delete, false, title)));
}

// `line` counts the lines of the day's tile from 0. A negative one, one past the end, or one from
// another agenda leads to a new event on that day.
void FormPaques::DayActivated(int day, int line) {
  if (line >= 0) {
    const std::vector<EventLine> lines = LinesOfTile(*grid_, day);
    if (line < static_cast<int>(lines.size()) && lines[static_cast<std::size_t>(line)].agenda == agendas_->ownRow()) {
      ChangeEvent(lines[static_cast<std::size_t>(line)]);
      return;
    }
  }
  NewEventOn(day);
}

void FormPaques::AddEventEntries(QMenu* menu, const std::vector<EventLine>& lines) {
  // Names in the order of the rows, as an agenda is known by its row number, in EventLine as in
  // ownRow().
  std::vector<std::string> names;
  for (const AgendaRow& row : agendas_->list().Rows()) names.push_back(row.name);
  for (const EventMenuEntry& e : EventMenu(lines, agendas_->ownRow(), names)) {
    QAction* a = menu->addAction(FromUtf8(e.text).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // Copied into each entry's handler, which then does not depend on the caller's list.
    const EventLine line = lines[static_cast<std::size_t>(e.line)];
    switch (e.action) {
      case EventAction::Change:
        a->setObjectName(QStringLiteral("ModifierRendezVous"));
        connect(a, &QAction::triggered, this, [this, line] { ChangeEvent(line); });
        break;
      case EventAction::Delete:
        a->setObjectName(QStringLiteral("SupprimerRendezVous"));
        connect(a, &QAction::triggered, this, [this, line] { DeleteEvent(line); });
        break;
      case EventAction::ShowAgenda:
        a->setObjectName(QStringLiteral("VoirAgenda"));
        connect(a, &QAction::triggered, this, [this, line] {
          // Before agendasDialog(), whose result is used at once without a null test.
          OpenAgendas();
          agendasDialog()->setCurrentRow(line.agenda);
        });
        break;
      case EventAction::None:
        a->setEnabled(false);
        break;
    }
  }
}

// True means that the line was one of the user's own, even if he then gives up the dialog:
// FeastLineOpened then leaves the month as it is. False lets it go to the line's month.
bool FormPaques::OpenFeastLineEvent(int line) {
  const std::vector<EventLine> lines = EventLinesOfFeastLine(view_, line);
  const std::optional<std::size_t> open = EventToOpen(lines, agendas_->ownRow());
  if (!open) return false;
  ChangeEvent(lines[*open]);
  return true;
}

void FormPaques::AddDayEntries(QMenu* menu) {
  const auto [day, line] = grid_->contextTarget();
  // No day at that place: the menu gets neither entries nor separator, and holds just what the
  // caller adds after.
  if (day <= 0) return;
  QAction* add = menu->addAction(QStringLiteral("&Nouveau rendez-vous…"));
  add->setObjectName(QStringLiteral("NouveauRendezVousJour"));
  connect(add, &QAction::triggered, this, [this, day] { NewEventOn(day); });
  std::vector<EventLine> lines = LinesOfTile(*grid_, day);
  // The line under the mouse alone; from the keyboard, all of the day's.
  if (line >= 0 && line < static_cast<int>(lines.size())) lines = {lines[static_cast<std::size_t>(line)]};
  if (!lines.empty()) AddEventEntries(menu, lines);
  menu->addSeparator();
}

void FormPaques::FeastLineMenu(int line, QPoint globalPos) {
  const std::vector<EventLine> lines = EventLinesOfFeastLine(view_, line);
  // A line without events opens no menu at all, rather than an empty one.
  if (lines.empty()) return;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("MenuListeAnnee"));
  AddEventEntries(&menu, lines);
  menu.exec(globalPos);
}

}  // namespace orv::gui
