// Frame3, the anniversaries editor: a panel laid over the calendar part of
// the main window. List4 holds one row per anniversary ("05/03/1970 = Paul")
// in the file's order; the four fields under it take a row to add or to put
// in place of the selected one. Nothing is written until "OK", which stores
// the whole list in "Ani.txt" and closes the panel.
//
// No change is lost without the user saying so: every change of the list
// can be undone and redone (Ctrl+Z, Ctrl+Maj+Z), and closing the panel with
// changes not saved ("Annuler", Escape, or the main window closing) asks
// whether to save them. A file that another program changed while the panel
// was open is not written over without asking. An entry typed in the fields
// but not yet put in the list counts as a change: OK puts it in first.
//
// When the session ends with changes not saved, WriteRecovery() keeps them
// in a file of their own beside "Ani.txt"; the next start offers them back
// (OfferRecovery()).
#pragma once

#include <QFrame>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/file_version.h"
#include "feasts/anniversary_editing.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class QUndoStack;

namespace orv::gui {

class AnniversaryEditor : public QFrame {
  Q_OBJECT

 public:
  // `path` is the anniversaries file, read at each opening and written by OK.
  explicit AnniversaryEditor(QString path, QWidget* parent = nullptr);
  ~AnniversaryEditor() override;

  QString path() const { return path_; }
  void setPath(const QString& path) { path_ = path; }

  // Shows the panel with the list read afresh from the file (an open panel
  // keeps its list). A file that is there but cannot be read whole (too
  // large, not a regular file, not readable) opens the panel read-only.
  void Open();

  // Read-only: the file was not read whole, so the list is not the file and
  // must never replace it. The panel says why; the list and fields cannot be
  // changed, and OK closes the panel without writing.
  bool isReadOnly() const { return readOnly_; }
  // Why the panel is read-only, in French; empty when it is not.
  QString readOnlyReason() const { return readOnlyReason_; }
  // The list differs from the file as it was read or last saved.
  bool HasUnsavedChanges() const;
  // The fields hold an entry that is not in the list (what OK puts in first).
  bool HasEntryInFields() const;
  QUndoStack* undoStack() const { return undo_; }
  // The anniversaries of the list.
  int rowCount() const;

  // Before the main window closes: true when the panel may go, its changes
  // saved or left as the user answered; false when he chose to stay.
  bool MayClose();

  // The session ends: the changes not saved (the entry in the fields
  // included, when it can be stored) are written beside the file, never
  // over it. True when a recovery file was written.
  bool WriteRecovery();
  // At start: a recovery file left by a session that ended is offered back;
  // taken, the panel opens with it as changes not yet saved; refused, it is
  // removed. True when the panel opened with it.
  bool OfferRecovery();
  QString recoveryPath() const;

 signals:
  // The file was written and the panel closed.
  void saved();

 public slots:
  void RowChosen(QListWidgetItem* item);  // List4: the row into the fields
  // AjAni and ModAni: false when nothing was put in the list (the fields
  // cannot be stored, or no row is selected to change).
  bool AddRow();                          // AjAni
  bool ChangeRow();                       // ModAni
  void DeleteRow();                       // SupAni
  // Enter in one of the four fields: "Ajouter", or "Modifier" when a row
  // is selected and the fields were edited.
  void EnterPressed();
  // Command12: writes the file and closes the panel; false when nothing
  // was written (a failure, or the user kept a file changed meanwhile).
  bool Save();
  // "Annuler" and Escape: closes without saving, asking first when the list
  // holds changes.
  void Cancel();

 protected:
  // Tab goes round the panel's own controls.
  bool focusNextPrevChild(bool next) override;

 private:
  void createFields();
  void setReadOnly(const QString& reason);
  // Trims and pads the four fields in place.
  void NormaliseAnniversaryFields();
  void ClearAnniversaryFields();
  // The fields emptied, no row selected, the focus on "Jour": ready for the
  // next entry.
  void ReadyForNextEntry();
  AnniversaryFields TypedFields() const;
  // The fields normalised, as a list row; empty (and a message shown) when
  // they cannot be stored.
  QString RowFromFields();
  // The panel closed and its changes dropped.
  void Discard();
  // What the fields hold that the list lacks, given the selected row.
  PendingFields FieldsLeft() const;
  // The row the fields were filled from, when it is the selected one.
  std::optional<std::size_t> SelectedShownRow() const;
  std::vector<std::string> ListRows() const;
  void RemoveRecovery();
  // Asks what to do with the changes; true when the panel may close.
  bool SettleChanges();
  // Another program changed the file since it was read: true when the user
  // says to write over it.
  bool MayWriteOverChangedFile();
  void UpdateUndoButtons();

  QString path_;
  // The row the fields were last filled from; none once they were emptied.
  std::optional<std::string> filledFrom_;
  bool recoveryOwned_ = false;  // the recovery file is this panel's: written by it, or taken back
  AnniversaryDocument read_;  // the file as the list was read from it, or last written
  bool readOnly_ = false;
  QString readOnlyReason_;
  FileVersion readVersion_;  // the file as the list was read from it, or last written
  QUndoStack* undo_ = nullptr;  // the changes of List4

  QListWidget* list_ = nullptr;     // List4
  QLineEdit* day_ = nullptr;        // TANI(0)
  QLineEdit* month_ = nullptr;      // TANI(1)
  QLineEdit* year_ = nullptr;       // TANI(2)
  QLineEdit* event_ = nullptr;      // TANI(3)
  QLabel* help_ = nullptr;          // Label7
  QWidget* notice_ = nullptr;       // why the panel is read-only
  QLabel* noticeText_ = nullptr;
  QPushButton* add_ = nullptr;      // AjAni
  QPushButton* change_ = nullptr;   // ModAni
  QPushButton* delete_ = nullptr;   // SupAni
  QPushButton* ok_ = nullptr;       // Command12
  QPushButton* cancel_ = nullptr;   // "Annuler"
  QToolButton* undoButton_ = nullptr;  // "Défaire"
  QToolButton* redoButton_ = nullptr;  // "Refaire"
};

}  // namespace orv::gui
