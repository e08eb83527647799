#include "anniversary_editor.h"

#include <optional>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include "feasts/anniversaries.h"
#include "feasts/anniversary_editing.h"
#include "save_failure.h"
#include "twips.h"
#include "contrast.h"
#include "follow_palette.h"
#include "palette.h"
#include "panel_focus.h"
#include "plain_text.h"
#include "unsaved_question.h"

namespace orv::gui {
namespace {

// Frame3 and its layout, in twips; the window places it over the calendar part.
constexpr Place kFrame{0, 0, 8580, 7890};
constexpr Margins kMargins{240, 180, 240, 180};
constexpr int kPartsGap = 120;
constexpr int kFieldColumnsGap = 150, kFieldRowsGap = 30;
constexpr int kButtonsGap = 90;

const char* const kHelpText =
    "Si la date comporte une année, vous aurez entre parenthèses l'age de la personne (ou le "
    "nombre d'années écoulées) dans la liste des fêtes. Si vous laissez l'année vide, l'age "
    "n'est pas affiché. Cliquez sur OK après toute modification.";

// Why a file that is there was not read, as the panel tells it.
QString UnreadFileReason(FileReadStatus status) {
  switch (status) {
    case FileReadStatus::TooLarge:
      return QStringLiteral("il dépasse la taille qu'Orvalis accepte (64 Mio)");
    case FileReadStatus::NotRegular:
      return QStringLiteral("ce n'est pas un fichier ordinaire (un dossier, un tube ou un périphérique)");
    case FileReadStatus::Unreadable:
      return QStringLiteral("il ne peut pas être lu (droits d'accès ou erreur de lecture)");
    // Both give the empty reason, which setReadOnly takes to mean that the list may be edited.
    case FileReadStatus::Read:
    case FileReadStatus::Missing:
      break;
  }
  return {};
}

// One change of List4, undone and redone: a row taken out at `removeAt` and
// a row put in at `insertAt`, either of them -1 when there is none. Adding
// puts in, deleting takes out, changing does both (the row goes to the end).
class ListChange : public QUndoCommand {
 public:
  // `insertAt` counts the rows left once `removeAt` has been taken out, not the rows before the
  // change. Building the command changes nothing: QUndoStack::push calls redo() at once, and that
  // makes the change.
  ListChange(QListWidget* list, const QString& text, int removeAt, QString removed, int insertAt, QString inserted)
      : QUndoCommand(text),
        list_(list),
        removeAt_(removeAt),
        insertAt_(insertAt),
        removed_(std::move(removed)),
        inserted_(std::move(inserted)) {}

  void redo() override {
    {
      // Taking a row out can move the current row to a neighbour; unblocked, that signal would
      // reach RowChosen and overwrite what the user has in the fields.
      const QSignalBlocker quiet(list_);
      // takeItem hands the item over to the caller, so it is deleted here; undo builds a new one
      // from the stored text. Item pointers therefore do not outlive a change.
      if (removeAt_ >= 0) delete list_->takeItem(removeAt_);
      if (insertAt_ >= 0) list_->insertItem(insertAt_, inserted_);
    }
    // The first time, the button that made the change leaves the list and
    // the fields as it always did.
    if (pushed_) Show(insertAt_);
    pushed_ = true;
  }

  void undo() override {
    {
      const QSignalBlocker quiet(list_);
      // The reverse order of redo, so that the indexes hold. With a, b, c, d and b changed to x,
      // the list is a, c, d, x: row 3 goes out first, then b returns at row 1.
      if (insertAt_ >= 0) delete list_->takeItem(insertAt_);
      if (removeAt_ >= 0) list_->insertItem(removeAt_, removed_);
    }
    Show(removeAt_);
  }

 private:
  // The row brought back is selected, and so in the fields; none else.
  void Show(int row) {
    // Signals are not blocked here, so that selecting the row makes RowChosen fill the fields.
    // After undoing an addition the row is -1: nothing is selected and the fields keep their text.
    if (row >= 0 && row < list_->count()) {
      list_->setCurrentRow(row);
      list_->scrollToItem(list_->item(row));
    } else {
      list_->setCurrentRow(-1);
    }
  }

  // Not owned; used in undo and redo, never in the destructor.
  QListWidget* list_;
  int removeAt_, insertAt_;
  QString removed_, inserted_;
  // Set by the redo() that push runs, so that later calls, from the redo button, select the row.
  bool pushed_ = false;
};

// The whole of List4 replaced at once: the rows of a recovery file put in
// place of the rows read from the file, undone as one change.
class ListReplacement : public QUndoCommand {
 public:
  ListReplacement(QListWidget* list, const QString& text, QStringList before, QStringList after)
      : QUndoCommand(text), list_(list), before_(std::move(before)), after_(std::move(after)) {}
  void redo() override { Fill(after_); }
  void undo() override { Fill(before_); }

 private:
  void Fill(const QStringList& rows) {
    const QSignalBlocker quiet(list_);
    list_->clear();
    list_->addItems(rows);
    list_->setCurrentRow(-1);
  }
  QListWidget* list_;
  QStringList before_, after_;
};

// French quotes, held to their words by non-breaking spaces.
QString Quote(const QString& text) { return QStringLiteral("«\u00A0%1\u00A0»").arg(text); }

// Ctrl+Z in a field undoes the typing there first; once the field has
// nothing left to undo (or redo), the key undoes the changes of the list.
class FieldUndoKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt sends ShortcutOverride before it tries the shortcuts, and a line edit that accepts it
    // keeps the key for itself.
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    if (edit == nullptr) return false;
    // Swallowed without being accepted, the event never reaches the field, and the panel's own
    // Ctrl+Z shortcut fires. Returning false lets the field claim the key for its typing.
    if (key->matches(QKeySequence::Undo) && !edit->isUndoAvailable()) return true;
    if ((key->matches(QKeySequence::Redo) || IsRedoKey(key)) && !edit->isRedoAvailable()) return true;
    return false;
  }

 private:
  // Ctrl+Shift+Z is tested by hand because the platform's standard redo may be another key, while
  // the panel's shortcuts include this one everywhere.
  static bool IsRedoKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_Z && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
  }
};

}  // namespace

AnniversaryEditor::AnniversaryEditor(QString path, QWidget* parent)
    : QFrame(parent), path_(std::move(path)) {
  setObjectName(QStringLiteral("Frame3"));
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);  // it hides the calendar under it
  setFixedSize(SizeOf(kFrame));
  undo_ = new QUndoStack(this);
  // The buttons must exist before the stack's signals are connected and before the first
  // UpdateUndoButtons, which uses them without a null test.
  createFields();
  connect(undo_, &QUndoStack::indexChanged, this, &AnniversaryEditor::UpdateUndoButtons);
  connect(undo_, &QUndoStack::cleanChanged, this, &AnniversaryEditor::UpdateUndoButtons);
  UpdateUndoButtons();
  // An explicit hide keeps the panel closed when its parent is shown. Visibility is what Open,
  // Cancel and MayClose take for "open".
  hide();
}

AnniversaryEditor::~AnniversaryEditor() {
  // The undo stack, a child, is cleared as the panel goes and says so: not
  // to a panel already half gone.
  QObject::disconnect(undo_, nullptr, this, nullptr);
}

void AnniversaryEditor::createFields() {
  auto* title = new QLabel(QStringLiteral("Anniversaires"), this);
  title->setTextFormat(Qt::PlainText);
  QFont titleFont = title->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
  title->setFont(titleFont);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List4"));
  list_->setAccessibleName(QStringLiteral("Liste des anniversaires"));
  list_->setSortingEnabled(false);
  list_->setAlternatingRowColors(true);
  connect(list_, &QListWidget::itemClicked, this, &AnniversaryEditor::RowChosen);
  connect(list_, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* item) { RowChosen(item); });

  auto field = [this](const char* name, int maxChars) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    if (maxChars > 0) {
      const int w = edit->fontMetrics().horizontalAdvance(QString(maxChars + 2, QLatin1Char('0')));
      edit->setFixedWidth(w + 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
      edit->setAlignment(Qt::AlignCenter);
    }
    return edit;
  };
  day_ = field("TANI(0)", 2);
  month_ = field("TANI(1)", 2);
  year_ = field("TANI(2)", 4);
  event_ = field("TANI(3)", 0);
  day_->setToolTip(QStringLiteral("Jour, de 1 à 31"));
  month_->setToolTip(QStringLiteral("Mois, de 1 à 12"));
  year_->setToolTip(QStringLiteral("Année d'origine (facultative)"));
  event_->setToolTip(QStringLiteral("L'événement, tel qu'il paraîtra dans la liste des fêtes"));

  auto label = [this](const char* name, const char* caption, QLineEdit* buddy) {
    auto* l = new QLabel(QString::fromUtf8(caption), this);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setBuddy(buddy);
    return l;
  };
  auto* dayLabel = label("Label6(0)", "Jour", day_);
  auto* monthLabel = label("Label6(3)", "Mois", month_);
  auto* yearLabel = label("Label6(2)", "Année", year_);
  auto* eventLabel = label("Label6(1)", "Evenement", event_);

  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  add_ = button("AjAni", "A&jouter");
  change_ = button("ModAni", "&Modifier");
  delete_ = button("SupAni", "&Supprimer");
  ok_ = button("Command12", "O&K");
  ok_->setDefault(false);
  ok_->setToolTip(QStringLiteral("Enregistrer la liste et fermer"));
  cancel_ = button("AnnulerAni", "A&nnuler");
  cancel_->setToolTip(QStringLiteral("Fermer sans enregistrer (Échap)"));
  connect(add_, &QPushButton::clicked, this, &AnniversaryEditor::AddRow);
  connect(change_, &QPushButton::clicked, this, &AnniversaryEditor::ChangeRow);
  connect(delete_, &QPushButton::clicked, this, &AnniversaryEditor::DeleteRow);
  connect(ok_, &QPushButton::clicked, this, &AnniversaryEditor::Save);
  connect(cancel_, &QPushButton::clicked, this, &AnniversaryEditor::Cancel);

  // Undo and redo of the list's changes, beside the title.
  auto undoButton = [this](const char* name, const char* caption, const char* themeIcon,
                           QStyle::StandardPixmap fallback) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(caption));
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(themeIcon), style()->standardIcon(fallback)));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
  };
  undoButton_ = undoButton("Defaire", "&Défaire", "edit-undo", QStyle::SP_ArrowBack);
  redoButton_ = undoButton("Refaire", "&Refaire", "edit-redo", QStyle::SP_ArrowForward);
  connect(undoButton_, &QToolButton::clicked, this, [this] {
    if (!readOnly_) undo_->undo();
  });
  connect(redoButton_, &QToolButton::clicked, this, [this] {
    if (!readOnly_) undo_->redo();
  });
  const auto keys = [this](const QList<QKeySequence>& sequences, QToolButton* target) {
    for (const QKeySequence& k : sequences) {
      auto* shortcut = new QShortcut(k, this);
      shortcut->setContext(Qt::WidgetWithChildrenShortcut);
      connect(shortcut, &QShortcut::activated, target, &QToolButton::click);
    }
  };
  keys({QKeySequence(Qt::CTRL | Qt::Key_Z)}, undoButton_);
  keys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}, redoButton_);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, &AnniversaryEditor::Cancel);
  auto* fieldKeys = new FieldUndoKeys(this);
  for (QLineEdit* e : {day_, month_, year_, event_}) {
    e->installEventFilter(fieldKeys);
    connect(e, &QLineEdit::returnPressed, this, &AnniversaryEditor::EnterPressed);
  }

  help_ = new QLabel(QString::fromUtf8(kHelpText), this);
  help_->setObjectName(QStringLiteral("Label7"));
  help_->setTextFormat(Qt::PlainText);
  help_->setWordWrap(true);
  // Navy as designed; lightened, hue kept, where the window's ground is dark.
  SetReadableColour(help_, QPalette::WindowText, kNavy);

  // Day, month and year side by side, each under its caption; the event
  // below them, as wide as the panel.
  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(Tw(kFieldColumnsGap));
  fields->setVerticalSpacing(Tw(kFieldRowsGap));
  fields->addWidget(dayLabel, 0, 0);
  fields->addWidget(monthLabel, 0, 1);
  fields->addWidget(yearLabel, 0, 2);
  fields->addWidget(day_, 1, 0);
  fields->addWidget(month_, 1, 1);
  fields->addWidget(year_, 1, 2);
  fields->setColumnStretch(3, 1);
  fields->addWidget(eventLabel, 2, 0, 1, 4);
  fields->addWidget(event_, 3, 0, 1, 4);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(Tw(kButtonsGap));
  buttons->addWidget(add_);
  buttons->addWidget(change_);
  buttons->addWidget(delete_);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);

  auto* titleRow = new QHBoxLayout;
  titleRow->addWidget(title);
  titleRow->addStretch();
  titleRow->addWidget(undoButton_);
  titleRow->addWidget(redoButton_);

  // Shown only when the file could not be read: a warning sign and why.
  notice_ = new QWidget(this);
  notice_->setObjectName(QStringLiteral("ReadOnlyNotice"));
  auto* noticeIcon = new QLabel(notice_);
  noticeIcon->setTextFormat(Qt::PlainText);
  const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize);
  noticeIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(iconSize, iconSize));
  noticeIcon->setAlignment(Qt::AlignTop);
  noticeText_ = new QLabel(notice_);
  noticeText_->setTextFormat(Qt::PlainText);
  noticeText_->setWordWrap(true);
  noticeText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont noticeFont = noticeText_->font();
  noticeFont.setBold(true);
  noticeText_->setFont(noticeFont);
  auto* noticeLayout = new QHBoxLayout(notice_);
  noticeLayout->setContentsMargins(0, 0, 0, 0);
  noticeLayout->addWidget(noticeIcon, 0, Qt::AlignTop);
  noticeLayout->addWidget(noticeText_, 1);
  notice_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(MarginsOf(kMargins));
  layout->setSpacing(Tw(kPartsGap));
  layout->addLayout(titleRow);
  layout->addWidget(notice_);
  layout->addWidget(list_, 1);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  layout->addWidget(help_);

  // Tab goes down the panel as the eye does, from the title's row.
  setTabOrder(undoButton_, redoButton_);
  setTabOrder(redoButton_, list_);
  setTabOrder(list_, day_);
  setTabOrder(day_, month_);
  setTabOrder(month_, year_);
  setTabOrder(year_, event_);
  setTabOrder(event_, add_);
  setTabOrder(add_, change_);
  setTabOrder(change_, delete_);
  setTabOrder(delete_, ok_);
  setTabOrder(ok_, cancel_);
}

bool AnniversaryEditor::focusNextPrevChild(bool next) {
  return CycleFocusWithin(this, next) || QFrame::focusNextPrevChild(next);
}

void AnniversaryEditor::Open() {
  // Asked for again while open: the edits not yet saved stay.
  if (isVisible()) {
    raise();
    return;
  }
  list_->clear();
  // A missing file is an empty list; a file that is there but was not read
  // whole is shown read-only, so that OK never replaces what was not seen.
  FileRead file;
  if (!path_.isEmpty()) file = ReadRegularFile(QFile::encodeName(path_).toStdString(), kMaxAnniversaryFileBytes);
  read_ = file.status == FileReadStatus::Read ? ReadAnniversaryDocument(file.bytes) : AnniversaryDocument{};
  for (const std::string& row : read_.Rows()) list_->addItem(FromUtf8(row));
  setReadOnly(UnreadFileReason(file.status));
  readVersion_ = path_.isEmpty() ? FileVersion{}
                                 : CurrentFileVersion(QFile::encodeName(path_).toStdString(), kMaxAnniversaryFileBytes);
  undo_->clear();  // a fresh list: nothing to undo, nothing unsaved
  UpdateUndoButtons();
  show();
  raise();
  if (readOnly_) ok_->setFocus();
  else day_->setFocus();
}

// An empty reason makes the panel editable again, so that one call serves both cases at each
// opening. It does not refresh the undo buttons, which also depend on readOnly_; Open calls
// UpdateUndoButtons afterwards.
void AnniversaryEditor::setReadOnly(const QString& reason) {
  readOnly_ = !reason.isEmpty();
  readOnlyReason_ = reason;
  // Both values go in through one arg() call: with two calls in a row, a "%2" inside the path
  // would be taken for the second place.
  noticeText_->setText(
      readOnly_ ? QStringLiteral("Le fichier des anniversaires « %1 » n'a pas pu être lu : %2. Il est laissé tel "
                                 "quel : la liste ne peut pas être modifiée, et OK ferme ce panneau sans rien "
                                 "enregistrer.")
                      .arg(QDir::toNativeSeparators(path_), reason)
                : QString());
  notice_->setVisible(readOnly_);
  // OK and Annuler are left out, being the ways to close the panel. The editing slots test
  // readOnly_ as well, because they are public and can be called without a button.
  for (QWidget* w : std::initializer_list<QWidget*>{list_, day_, month_, year_, event_, add_, change_, delete_})
    w->setEnabled(!readOnly_);
  ok_->setToolTip(readOnly_ ? QStringLiteral("Fermer sans rien enregistrer") : QString());
}

void AnniversaryEditor::RowChosen(QListWidgetItem* item) {
  if (item == nullptr) return;
  filledFrom_ = item->text().toStdString();
  const AnniversaryFields f = FieldsOfRow(*filledFrom_);
  day_->setText(FromUtf8(f.day));
  month_->setText(FromUtf8(f.month));
  year_->setText(FromUtf8(f.year));
  event_->setText(FromUtf8(f.event));
}

AnniversaryFields AnniversaryEditor::TypedFields() const {
  return {day_->text().toStdString(), month_->text().toStdString(), year_->text().toStdString(),
          event_->text().toStdString()};
}

int AnniversaryEditor::rowCount() const { return list_->count(); }

void AnniversaryEditor::NormaliseAnniversaryFields() {
  AnniversaryFields f = TypedFields();
  orv::NormaliseAnniversaryFields(f);
  day_->setText(FromUtf8(f.day));
  month_->setText(FromUtf8(f.month));
  year_->setText(FromUtf8(f.year));
  event_->setText(FromUtf8(f.event));
}

void AnniversaryEditor::ClearAnniversaryFields() {
  for (QLineEdit* e : {day_, month_, year_, event_}) e->clear();
  filledFrom_.reset();
}

void AnniversaryEditor::ReadyForNextEntry() {
  {
    // Left selected, the row would take the next entry typed as its change.
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(-1);
  }
  ClearAnniversaryFields();
  day_->setFocus();
}

QString AnniversaryEditor::RowFromFields() {
  NormaliseAnniversaryFields();
  const AnniversaryFields f = TypedFields();
  if (const auto problem = AnniversaryFieldsProblem(f)) {
    QMessageBox::warning(this, QStringLiteral("Anniversaires"), FromUtf8(*problem));
    return {};
  }
  return FromUtf8(AnniversaryRow(f));
}

bool AnniversaryEditor::AddRow() {
  if (readOnly_) return false;
  const QString row = RowFromFields();
  if (row.isEmpty()) return false;
  undo_->push(new ListChange(list_, QStringLiteral("Ajouter ") + Quote(row), -1, {}, list_->count(), row));
  list_->scrollToBottom();
  // Empty, so that the next entry is not typed over this one.
  ReadyForNextEntry();
  return true;
}

bool AnniversaryEditor::ChangeRow() {
  if (readOnly_) return false;
  QListWidgetItem* selected = list_->currentItem();
  if (selected == nullptr || !selected->isSelected()) return false;
  const QString row = RowFromFields();
  if (row.isEmpty()) return false;
  // The changed row goes to the end of the list, and so of the file.
  const int from = list_->row(selected);
  const QString before = selected->text();
  undo_->push(new ListChange(list_, QStringLiteral("Modifier ") + Quote(before), from, before,
                             list_->count() - 1, row));
  list_->scrollToBottom();
  ReadyForNextEntry();
  return true;
}

void AnniversaryEditor::EnterPressed() {
  if (readOnly_) return;
  QListWidgetItem* selected = list_->currentItem();
  std::optional<std::string> row;
  if (selected != nullptr && selected->isSelected()) row = selected->text().toStdString();
  if (WhatEnterDoes(TypedFields(), row) == EnterInFields::Change)
    ChangeRow();
  else
    AddRow();
}

void AnniversaryEditor::DeleteRow() {
  if (readOnly_) return;
  QListWidgetItem* selected = list_->currentItem();
  if (selected == nullptr || !selected->isSelected()) return;
  // The command keeps this text and the row's index, which is all that undo needs to put the row
  // back in its place. As in ChangeRow, the item itself is gone after push.
  const QString row = selected->text();
  undo_->push(new ListChange(list_, QStringLiteral("Supprimer ") + Quote(row), list_->row(selected), row, -1, {}));
  {
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(-1);
  }
  ClearAnniversaryFields();
}

// Undoing every change brings the stack back to its clean point: one row added and then undone
// counts as nothing to save. Text typed in the fields but not yet added does not count either.
bool AnniversaryEditor::HasUnsavedChanges() const { return !readOnly_ && !undo_->isClean(); }

std::optional<std::size_t> AnniversaryEditor::SelectedShownRow() const {
  QListWidgetItem* current = list_->currentItem();
  if (current == nullptr || !current->isSelected() || !filledFrom_ || current->text().toStdString() != *filledFrom_)
    return std::nullopt;
  return static_cast<std::size_t>(list_->row(current));
}

std::vector<std::string> AnniversaryEditor::ListRows() const {
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(list_->count()));
  for (int i = 0; i < list_->count(); ++i) rows.push_back(list_->item(i)->text().toStdString());
  return rows;
}

PendingFields AnniversaryEditor::FieldsLeft() const {
  return FieldsLeftInBoxes(TypedFields(), filledFrom_, SelectedShownRow().has_value());
}

bool AnniversaryEditor::HasEntryInFields() const { return !readOnly_ && FieldsLeft() != PendingFields::None; }

void AnniversaryEditor::UpdateUndoButtons() {
  const bool canUndo = !readOnly_ && undo_->canUndo();
  const bool canRedo = !readOnly_ && undo_->canRedo();
  undoButton_->setEnabled(canUndo);
  redoButton_->setEnabled(canRedo);
  // The text comes from the command, for instance "Défaire : Ajouter « 05/03/1970 = Paul »
  // (Ctrl+Z)". The disabled button keeps a tooltip too, saying that there is nothing to undo.
  undoButton_->setToolTip(canUndo ? QStringLiteral("Défaire : %1 (Ctrl+Z)").arg(undo_->undoText())
                                  : QStringLiteral("Rien à défaire (Ctrl+Z)"));
  redoButton_->setToolTip(canRedo ? QStringLiteral("Refaire : %1 (Ctrl+Maj+Z)").arg(undo_->redoText())
                                  : QStringLiteral("Rien à refaire (Ctrl+Maj+Z)"));
}

void AnniversaryEditor::Discard() {
  undo_->clear();
  {
    const QSignalBlocker quiet(list_);
    list_->clear();
  }
  read_ = AnniversaryDocument{};
  ClearAnniversaryFields();
  RemoveRecovery();
  hide();
}

bool AnniversaryEditor::SettleChanges() {
  if (!HasUnsavedChanges() && !HasEntryInFields()) return true;
  raise();
  switch (AskAboutUnsavedChanges(this, QStringLiteral("Anniversaires"),
                                 QStringLiteral("Les anniversaires ont été modifiés. Voulez-vous enregistrer "
                                                "les modifications ?"))) {
    case UnsavedChoice::Save:
      return Save();
    case UnsavedChoice::Discard:
      return true;
    case UnsavedChoice::Cancel:
      break;
  }
  return false;
}

void AnniversaryEditor::Cancel() {
  if (!isVisible()) return;
  // Visibility is tested again because a successful Save inside SettleChanges has already closed
  // the panel. It is still visible when there was nothing to save or the user chose to drop the
  // changes.
  if (SettleChanges() && isVisible()) Discard();
}

bool AnniversaryEditor::MayClose() {
  // A closed panel never holds up the main window.
  if (!isVisible()) return true;
  if (!SettleChanges()) return false;
  if (isVisible()) Discard();
  return true;
}

bool AnniversaryEditor::MayWriteOverChangedFile() {
  if (path_.isEmpty() ||
      !ChangedOnDisk(readVersion_, QFile::encodeName(path_).toStdString(), kMaxAnniversaryFileBytes))
    return true;
  return AskToWriteAnyway(
      this, QStringLiteral("Anniversaires"), QStringLiteral("QuestionFichierModifie"),
      QStringLiteral("Le fichier %1 a été modifié par un autre programme depuis que la liste a été ouverte.")
          .arg(Quote(QDir::toNativeSeparators(path_))),
      QStringLiteral("L'enregistrer remplace ces modifications par la liste affichée ici. %1 garde la liste "
                     "ouverte sans rien écrire.")
          .arg(Quote(QStringLiteral("Annuler"))));
}

bool AnniversaryEditor::Save() {
  if (readOnly_) {
    // Nothing may be written: OK only closes.
    Discard();
    return true;
  }
  // An entry typed but never put in the list goes in first, through the
  // same checks; one that cannot be stored keeps the panel open with why.
  switch (FieldsLeft()) {
    case PendingFields::Add:
      if (!AddRow()) return false;
      break;
    case PendingFields::Change:
      if (!ChangeRow()) return false;
      break;
    case PendingFields::None:
      break;
  }
  const std::optional<std::string> written = AnniversaryFileBytes(read_, ListRows());
  if (!written) {
    // The list is the file's: the file is left as it is, untouched.
    undo_->setClean();
    RemoveRecovery();
    ClearAnniversaryFields();
    hide();
    return true;
  }
  const std::string& bytes = *written;
  if (!MayWriteOverChangedFile()) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);

  // Written whole or not at all: a failed write leaves the former file.
  QString error;
  if (path_.isEmpty()) {
    error = QStringLiteral("aucun dossier de données personnel n'est disponible.");
  } else {
    error = SaveWholeFile(path_, bytes);
  }
  QApplication::restoreOverrideCursor();
  if (!error.isEmpty()) {
    // The list stays as it is, for another try.
    QMessageBox::warning(this, QStringLiteral("Anniversaires"),
                         QStringLiteral("Les anniversaires n'ont pas pu être enregistrés dans le "
                                        "fichier « %1 » : %2\n\nLa liste reste ouverte : corrigez "
                                        "le problème puis cliquez de nouveau sur OK.")
                             .arg(QDir::toNativeSeparators(path_), error));
    return false;
  }
  // What is on disk now is this list: the next save compares with it.
  readVersion_ = CurrentFileVersion(QFile::encodeName(path_).toStdString(), kMaxAnniversaryFileBytes);
  read_ = ReadAnniversaryDocument(bytes);
  undo_->setClean();
  RemoveRecovery();
  // The parsed copy of the file kept for the feast list is stale now.
  orv::ForgetLoadedAnniversaries();
  ClearAnniversaryFields();
  hide();
  emit saved();
  return true;
}

QString AnniversaryEditor::recoveryPath() const {
  if (path_.isEmpty()) return {};
  return QFile::decodeName(AnniversaryRecoveryPath(QFile::encodeName(path_).toStdString()).c_str());
}

void AnniversaryEditor::RemoveRecovery() {
  // Only the one this panel wrote or took back: one left for a later start
  // is not this panel's to drop.
  if (!recoveryOwned_) return;
  recoveryOwned_ = false;
  const QString recovery = recoveryPath();
  if (!recovery.isEmpty() && QFileInfo::exists(recovery)) QFile::remove(recovery);
}

bool AnniversaryEditor::WriteRecovery() {
  if (!isVisible() || readOnly_ || path_.isEmpty()) return false;
  const std::optional<std::string> bytes =
      AnniversaryFileBytes(read_, RowsAsOkLeavesThem(ListRows(), TypedFields(), filledFrom_, SelectedShownRow()));
  if (!bytes) return false;
  const QString recovery = recoveryPath();
  // A link put in its place is not followed: it could lead to the file itself.
  const QFileInfo info(recovery);
  if (info.isSymLink() && !QFile::remove(recovery)) return false;
  QSaveFile file(recovery);
  const bool written =
      file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
      file.write(bytes->data(), static_cast<qint64>(bytes->size())) == static_cast<qint64>(bytes->size()) &&
      file.commit();
  if (written) recoveryOwned_ = true;
  return written;
}

bool AnniversaryEditor::OfferRecovery() {
  const QString recovery = recoveryPath();
  if (recovery.isEmpty() || isVisible()) return false;
  const FileRead kept = ReadRegularFile(QFile::encodeName(recovery).toStdString(), kMaxAnniversaryFileBytes);
  // Only a file read whole is offered, or found of no use and removed; any
  // other thing there is left as it is.
  if (kept.status != FileReadStatus::Read) return false;
  // The file as it is now: what the recovery adds to it is what is offered.
  const FileRead now = ReadRegularFile(QFile::encodeName(path_).toStdString(), kMaxAnniversaryFileBytes);
  if (now.status != FileReadStatus::Read && now.status != FileReadStatus::Missing) return false;
  const std::optional<std::vector<std::string>> rows =
      RecoveredAnniversaryRows(ReadAnniversaryDocument(now.bytes), kept.bytes);
  if (!rows) {
    recoveryOwned_ = true;
    RemoveRecovery();  // it says nothing the file does not
    return false;
  }
  recoveryOwned_ = true;  // this panel settles it from now on
  switch (AskAboutRecoveredChanges(parentWidget() != nullptr ? parentWidget()->window() : this,
                                   QStringLiteral("Anniversaires"),
                                   QStringLiteral("La session précédente s'est terminée alors que des "
                                                  "modifications des anniversaires n'étaient pas enregistrées."))) {
    case RecoveryChoice::Recover:
      break;
    case RecoveryChoice::Drop:
      RemoveRecovery();
      return false;
    case RecoveryChoice::Later:
      recoveryOwned_ = false;
      return false;
  }
  Open();
  if (readOnly_) {
    recoveryOwned_ = false;  // kept for a start where the file can be read
    return false;
  }
  QStringList before, after;
  for (int i = 0; i < list_->count(); ++i) before << list_->item(i)->text();
  for (const std::string& row : *rows) after << FromUtf8(row);
  undo_->push(new ListReplacement(list_, QStringLiteral("Récupérer les modifications"), before, after));
  ReadyForNextEntry();
  return true;
}

}  // namespace orv::gui
