/*
 * Builds the reminder settings form, fills it from the stored options and writes it back on OK.
 * The constructor loads the options, taking the login choice from the autostart entry rather than
 * from the settings. The agenda boxes come only with a later call to setAgendas, which keeps the
 * library pointer for accept to write to. The main check box governs the other controls through
 * UpdateEnabled, which greys them without clearing their ticks.
 */
#include "reminder_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include "agenda_library.h"
#include "autostart.h"
#include "plain_text.h"

namespace orv::gui {

ReminderDialog::ReminderDialog(const QString& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName(QStringLiteral("RappelsOptions"));
  setWindowTitle(QStringLiteral("Rappels"));

  on_ = new QCheckBox(QStringLiteral("&Rappeler les anniversaires au démarrage"), this);
  on_->setObjectName(QStringLiteral("RappelsActifs"));
  days_ = new QSpinBox(this);
  days_->setObjectName(QStringLiteral("RappelJours"));
  days_->setRange(0, kMaxReminderDays);
  days_->setSuffix(QStringLiteral(" jour(s) à l'avance"));
  // Shown in place of number and suffix at the range's minimum, 0; a value of 3 reads "3 jour(s) à
  // l'avance".
  days_->setSpecialValueText(QStringLiteral("le jour même seulement"));
  feasts_ = new QCheckBox(QStringLiteral("Rappeler aussi les &fêtes des familles cochées"), this);
  feasts_->setObjectName(QStringLiteral("RappelFetes"));
  atLogin_ = new QCheckBox(QStringLiteral("Rappeler à l'ouverture de &session"), this);
  atLogin_->setObjectName(QStringLiteral("RappelSession"));
  atLogin_->setToolTip(
      QStringLiteral("Une notification du bureau, une fois par jour, même quand Orvalis n'est pas ouvert"));

  auto* note = new QLabel(
      QStringLiteral("Chaque rappel n'est montré qu'une fois par jour, dans la fenêtre ou dans une notification "
                     "du bureau. Un clic sur un rappel montre son jour dans le calendrier."),
      this);
  note->setWordWrap(true);

  auto* form = new QFormLayout;
  auto* daysLabel = new QLabel(QStringLiteral("&Jusqu'à :"), this);
  daysLabel->setBuddy(days_);
  form->addRow(daysLabel, days_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Annuler"));
  // accept is virtual, so this connection runs the override below, which can keep the dialog open.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* column = new QVBoxLayout(this);
  column->addWidget(on_);
  column->addLayout(form);
  column->addWidget(feasts_);
  column->addWidget(atLogin_);
  agendaGroup_ = new QGroupBox(QStringLiteral("Rappeler aussi les événements des agendas"), this);
  agendaGroup_->setObjectName(QStringLiteral("RappelAgendas"));
  new QVBoxLayout(agendaGroup_);
  agendaGroup_->hide();  // until there are agendas (setAgendas)
  column->addWidget(agendaGroup_);
  column->addSpacing(6);
  column->addWidget(note);
  column->addStretch(1);
  column->addWidget(buttons);
  setMinimumWidth(440);

  connect(on_, &QCheckBox::toggled, this, &ReminderDialog::UpdateEnabled);
  ReminderOptions stored = ReadReminderOptions();
  // The entry itself says whether the session reminds: it may have been
  // removed by hand.
  stored.atLogin = AutostartEntryExists();
  // Must come after every control exists, agendaGroup_ included, since UpdateEnabled dereferences
  // them all.
  setOptions(stored);
}

void ReminderDialog::setAgendas(AgendaLibrary* library) {
  agendas_ = library;
  // Deleting a box also takes it out of the group and its layout, so a second call starts with no
  // old rows.
  for (const auto& [row, box] : agendaBoxes_) delete box;
  agendaBoxes_.clear();
  if (library == nullptr) return;
  for (const auto& [row, name] : library->list().ReadableNames()) {
    // A single & would mark a keyboard shortcut in the label; doubled, "A&B" becomes "A&&B" and
    // shows as "A&B".
    auto* box = new QCheckBox(FromUtf8(name).replace(QLatin1Char('&'), QStringLiteral("&&")), agendaGroup_);
    box->setObjectName(QStringLiteral("RappelAgenda(%1)").arg(row));
    box->setChecked(library->list().entry(row).reminded);
    agendaGroup_->layout()->addWidget(box);
    agendaBoxes_.emplace_back(row, box);
  }
  agendaGroup_->setVisible(!agendaBoxes_.empty());
  UpdateEnabled();
}

ReminderOptions ReminderDialog::options() const {
  ReminderOptions o;
  o.on = on_->isChecked();
  o.days = days_->value();
  o.feasts = feasts_->isChecked();
  o.atLogin = atLogin_->isChecked();
  return o;
}

// The spin box clamps days to 0..kMaxReminderDays. UpdateEnabled is called directly because
// toggled is not emitted when on_ already has the given state.
void ReminderDialog::setOptions(const ReminderOptions& o) {
  on_->setChecked(o.on);
  days_->setValue(o.days);
  feasts_->setChecked(o.feasts);
  atLogin_->setChecked(o.atLogin);
  UpdateEnabled();
}

void ReminderDialog::UpdateEnabled() {
  const bool on = on_->isChecked();
  days_->setEnabled(on);
  feasts_->setEnabled(on);
  atLogin_->setEnabled(on);
  agendaGroup_->setEnabled(on);
}

void ReminderDialog::accept() {
  ReminderOptions o = options();
  // A greyed box keeps its tick: with on_ unticked and atLogin_ still ticked, this makes the next
  // line remove the entry instead of writing it.
  if (!o.on) o.atLogin = false;
  // The entry is handled before anything is stored, so a failure returns with the options and
  // agenda choices unwritten.
  const std::optional<QString> problem = o.atLogin ? WriteAutostartEntry(program_) : RemoveAutostartEntry();
  if (problem) {
    QMessageBox::warning(this, QStringLiteral("Rappels"),
                         QStringLiteral("Le rappel à l'ouverture de session n'a pas pu être %1 : %2.")
                             .arg(o.atLogin ? QStringLiteral("installé") : QStringLiteral("retiré"), *problem));
    return;
  }
  WriteReminderOptions(o);
  // The rows are those read in setAgendas, so they must still name the same agendas here. Ticks
  // are stored even while reminders are off.
  if (agendas_ != nullptr)
    for (const auto& [row, box] : agendaBoxes_) agendas_->SetReminded(row, box->isChecked());
  QDialog::accept();
}

}  // namespace orv::gui
