/*
 * Shows the library's agendas as a list with check boxes and turns buttons, checks and keys into
 * calls on the library. The dialog keeps no agenda data of its own: a row's number in the list
 * widget is its number in the library, and each method reads the library afresh. Data comes back
 * by one path: the library's changed signal runs ShowList, which rewrites the rows and then has
 * UpdateButtons set what may be pressed. The filling_ flag tells these rewrites from a user's
 * click, so that a refresh is not sent back to the library as a change.
 */
#include "agendas_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "agenda_library.h"
#include "contrast.h"
#include "my_events_store.h"
#include "plain_text.h"

namespace orv::gui {
namespace {

constexpr int kSwatchSide = 22;

}  // namespace

// Draws the tile twice, at single and double pixel density, so that the icon stays sharp on dense
// screens. For side 22 the pixmaps are 22 and 44 pixels wide, but the device pixel ratio lets both
// be drawn with the same logical coordinates.
QIcon AgendasDialog::Swatch(const QColor& colour, int side) {
  QIcon icon;
  for (const qreal dpr : {1.0, 2.0}) {
    QPixmap pm(QSize(side, side) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x3a, 0x40, 0x4e), 1));
    p.setBrush(Qt::black);
    // A pen one unit wide straddles its path, so the half-unit offset keeps the outline inside the
    // pixmap: for side 22 the path runs from 0.5 to 21.5 and the stroke from 0 to 22.
    p.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(ReadableOn(colour, Qt::black, 4.5));
    // A quarter of the side is left black all round: for side 22 the inset is 5.5 and the coloured
    // square 11 wide.
    const qreal inset = side * 0.25;
    p.drawRoundedRect(QRectF(inset, inset, side - 2 * inset, side - 2 * inset), 2, 2);
    // The painter must let go of the pixmap before the icon takes it.
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

AgendasDialog::AgendasDialog(AgendaLibrary* library, QWidget* parent) : QDialog(parent), library_(library) {
  setObjectName(QStringLiteral("Agendas"));
  setWindowTitle(QStringLiteral("Agendas"));

  auto* note = new QLabel(
      QStringLiteral("Vos agendas (fichiers iCalendar .ics) sont montrés à côté des fêtes : dans le calendrier, "
                     "la liste de l'année, la recherche et les impressions. Orvalis les lit là où ils sont, sans "
                     "jamais les modifier, et les relit quand ils changent. Le premier, « Mes rendez-vous », "
                     "est le vôtre : Orvalis y écrit les rendez-vous que vous ajoutez."),
      this);
  note->setWordWrap(true);

  auto* caption = new QLabel(QStringLiteral("&Agendas :"), this);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ListeAgendas"));
  list_->setIconSize(QSize(kSwatchSide, kSwatchSide));
  list_->setSpacing(2);
  list_->setWordWrap(true);
  list_->setAccessibleName(QStringLiteral("Agendas"));
  caption->setBuddy(list_);

  add_ = new QPushButton(QStringLiteral("A&jouter…"), this);
  add_->setObjectName(QStringLiteral("AjouterAgenda"));
  colour_ = new QPushButton(QStringLiteral("&Couleur…"), this);
  colour_->setObjectName(QStringLiteral("CouleurAgenda"));
  remove_ = new QPushButton(QStringLiteral("&Retirer"), this);
  remove_->setObjectName(QStringLiteral("RetirerAgenda"));
  import_ = new QPushButton(QStringLiteral("&Importer dans mes rendez-vous"), this);
  import_->setObjectName(QStringLiteral("ImporterAgenda"));
  import_->setToolTip(QStringLiteral("Copie les événements de l'agenda choisi dans « Mes rendez-vous », où "
                                     "ils peuvent être modifiés"));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
  // one of these while the user is in the list.
  for (QPushButton* b : {add_, colour_, remove_, import_}) b->setAutoDefault(false);

  auto* side = new QVBoxLayout;
  side->addWidget(add_);
  side->addWidget(colour_);
  side->addWidget(remove_);
  side->addSpacing(8);
  side->addWidget(import_);
  side->addStretch(1);
  auto* row = new QHBoxLayout;
  row->addWidget(list_, 1);
  row->addLayout(side);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help, this);
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Fermer"));
  buttons->button(QDialogButtonBox::Help)->setText(QStringLiteral("Ai&de"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, &AgendasDialog::helpRequested);

  auto* column = new QVBoxLayout(this);
  column->addWidget(note);
  column->addSpacing(4);
  column->addWidget(caption);
  column->addLayout(row, 1);
  column->addWidget(buttons);
  setMinimumSize(560, 360);

  // Cancelling gives an empty list, on which AddFiles does nothing.
  chooseFiles_ = [](QWidget* owner) {
    return QFileDialog::getOpenFileNames(owner, QStringLiteral("Ajouter un agenda"),
                                         QStandardPaths::writableLocation(QStandardPaths::HomeLocation),
                                         QStringLiteral("Agendas iCalendar (*.ics *.ICS);;Tous les fichiers (*)"));
  };
  chooseColour_ = [](QWidget* owner, const QColor& current) -> std::optional<QColor> {
    const QColor c = QColorDialog::getColor(current, owner, QStringLiteral("Couleur de l'agenda"));
    // A cancelled colour dialog returns an invalid colour; as nullopt it makes ChangeColour leave
    // the agenda's colour alone.
    if (!c.isValid()) return std::nullopt;
    return c;
  };

  connect(add_, &QPushButton::clicked, this, &AgendasDialog::AddFiles);
  connect(colour_, &QPushButton::clicked, this, &AgendasDialog::ChangeColour);
  connect(remove_, &QPushButton::clicked, this, &AgendasDialog::RemoveCurrent);
  connect(import_, &QPushButton::clicked, this, &AgendasDialog::ImportCurrent);
  connect(list_, &QListWidget::itemChanged, this, &AgendasDialog::ItemChanged);
  connect(list_, &QListWidget::currentRowChanged, this, &AgendasDialog::UpdateButtons);
  connect(list_, &QListWidget::itemActivated, this, &AgendasDialog::ChangeColour);
  connect(library_, &AgendaLibrary::changed, this, &AgendasDialog::ShowList);
  ShowList();
}

int AgendasDialog::currentRow() const { return list_->currentRow(); }

// A row out of range is ignored, so -1 does not clear the choice.
void AgendasDialog::setCurrentRow(int row) {
  if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
}

void AgendasDialog::ShowList() {
  // Read before clear(), which would lose the current row.
  const int current = list_->currentRow();
  // Each setter below can emit itemChanged. Without the flag, ItemChanged would write half-filled
  // rows back to the library.
  filling_ = true;
  const std::vector<AgendaRow> rows = library_->list().Rows();
  // The same rows are written over, not made anew: a box's own click is
  // what changed them, and its item must outlive the signal it sent.
  if (list_->count() != static_cast<int>(rows.size())) {
    list_->clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      auto* item = new QListWidgetItem(list_);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const AgendaRow& r = rows[i];
    QListWidgetItem* item = list_->item(static_cast<int>(i));
    item->setText(FromUtf8(r.name) + QLatin1Char('\n') + FromUtf8(r.detail));
    item->setCheckState(r.checked ? Qt::Checked : Qt::Unchecked);
    item->setIcon(Swatch(library_->ColourOf(static_cast<int>(i)), kSwatchSide));
    item->setToolTip(FromUtf8(r.path));
    // The reason stands out: the file shows in no view until it reads.
    QFont f = list_->font();
    f.setItalic(!r.readable);
    item->setFont(f);
  }
  filling_ = false;
  // Keeps the row's number, not the agenda: with 3 rows left, a current row of 3 becomes 2, and -1
  // (nothing chosen yet) becomes 0. An empty list is skipped because std::clamp needs its upper
  // bound not to be below the lower one.
  if (list_->count() > 0) list_->setCurrentRow(std::clamp(current, 0, list_->count() - 1));
  // Called outright, since setCurrentRow emits nothing when the row stays the same, although that
  // row may have become readable or not.
  UpdateButtons();
}

// The items are not editable, so outside a refresh the check box is what a user can change here.
void AgendasDialog::ItemChanged(QListWidgetItem* item) {
  if (filling_) return;
  library_->SetChecked(list_->row(item), item->checkState() == Qt::Checked);
}

// Tests the row against the library's rows rather than the widget's, as the two can differ in
// number until ShowList has run. The chosen test comes first in each condition and keeps -1 from
// being used as an index.
void AgendasDialog::UpdateButtons() {
  const int row = list_->currentRow();
  const std::vector<AgendaRow> rows = library_->list().Rows();
  const bool chosen = row >= 0 && row < static_cast<int>(rows.size());
  colour_->setEnabled(chosen);
  remove_->setEnabled(chosen && rows[static_cast<std::size_t>(row)].removable);
  // Another agenda that reads: the own one is where events are copied to.
  import_->setEnabled(chosen && rows[static_cast<std::size_t>(row)].removable &&
                      rows[static_cast<std::size_t>(row)].readable);
}

// Repeats the tests on the row because, as a public slot, it can be called without the button. The
// own agenda is refused, as it would be copied into itself.
bool AgendasDialog::ImportCurrent() {
  const int row = list_->currentRow();
  if (row < 0 || row >= library_->list().size() || row == library_->ownRow()) return false;
  const AgendaRow r = library_->list().Rows()[static_cast<std::size_t>(row)];
  return library_->myEvents()->ImportFile(QString::fromStdString(library_->list().entry(row).path),
                                          FromUtf8(r.name));
}

// Several files can be picked at once; a negative row from Add counts as not added. If Add returns
// 4, -1 and 5, row 5 ends up chosen; if no file is added, the choice stays as it was.
void AgendasDialog::AddFiles() {
  int last = -1;
  for (const QString& path : chooseFiles_(this))
    if (const int row = library_->Add(path); row >= 0) last = row;
  if (last >= 0) list_->setCurrentRow(last);
}

void AgendasDialog::ChangeColour() {
  const int row = list_->currentRow();
  if (row < 0) return;
  if (const auto chosen = chooseColour_(this, library_->ColourOf(row))) {
    library_->SetColour(row, *chosen);
    // The row is chosen again by the number read before the colour dialog opened, so the user
    // stays on the agenda just changed.
    list_->setCurrentRow(row);
  }
}

// The Delete key comes here without passing through the button, so the button's enabled state is
// tested as the rule for what may be removed.
void AgendasDialog::RemoveCurrent() {
  const int row = list_->currentRow();
  if (row < 0 || !remove_->isEnabled()) return;
  library_->Remove(row);
  // Chooses the agenda that moved up into the gap, or the new last one: removing row 3 of four
  // leaves three rows, and min(3, 2) gives 2.
  if (list_->count() > 0) list_->setCurrentRow(std::min(row, list_->count() - 1));
}

// Delete counts only while the list has the focus, so that pressing it on a button removes
// nothing. Other keys, Escape among them, go on to QDialog.
void AgendasDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    emit helpRequested();
    return;
  }
  if (event->key() == Qt::Key_Delete && list_->hasFocus()) {
    RemoveCurrent();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace orv::gui
