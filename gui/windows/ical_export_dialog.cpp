/*
 * Asks for a range of years and the families to export, then writes their feasts to an iCalendar
 * file. ExportFeastsToICalendar runs the sequence: the dialog, the choice of a file name,
 * WriteFeastCalendar, and a message with the outcome. Inside the dialog, a change to a year or a
 * box leads to ShowSize, which recounts the export through Summary and enables or disables the
 * export button. The year boxes report a typed year late, so the count reads their texts, and
 * accept() brings the boxes into line with it before closing. The writer works on a temporary file
 * that replaces the target at the very end.
 */
#include "ical_export_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <sstream>

#include "agendas/agenda_list.h"
#include "clock.h"
#include "export/export_form.h"
#include "export/ical_export.h"
#include "feasts/anniversaries.h"
#include "plain_text.h"
#include "settings_store.h"

namespace orv::gui {
namespace {

const QString kTitle = QStringLiteral("Exporter les fêtes (iCalendar)");

QSpinBox* YearBox(int year, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(0, 4000);
  box->setValue(year);
  box->setAccelerated(true);
  // A year is compared with the other once typed whole: "2030" typed digit
  // by digit must not first pull the other box down to 2. The count reads
  // the text as it is typed.
  box->setKeyboardTracking(false);
  return box;
}

// The anniversaries the export will read: those of a file read whole, else
// none (WriteFeastCalendar refuses such a file).
std::shared_ptr<const std::vector<Anniversary>> AnniversariesOf(const QString& aniPath) {
  // An empty list rather than a null pointer, since Summary() dereferences the result.
  if (aniPath.isEmpty()) return std::make_shared<const std::vector<Anniversary>>();
  return LoadAnniversaries(QFile::encodeName(aniPath).toStdString()).items;
}

// The families' boxes, in the order of the main window's, each with the
// letter of its Alt key (the first of that letter in its name).
struct FamilyBox {
  ical::Family family;
  // A pointer to the flag in FeastFamilies, so that one loop can set the boxes from the flags and
  // another can read them back.
  bool FeastFamilies::*member;
  char key;
};
// The dialog's familyBoxes_ runs parallel to this table and has its size, 7, written in the
// header: a family added here needs that array enlarged too.
constexpr std::array<FamilyBox, 7> kFamilyBoxes = {{
    {ical::Family::kJF, &FeastFamilies::jf, 'J'},
    {ical::Family::kFetNat, &FeastFamilies::fetNat, 'n'},
    {ical::Family::kAni, &FeastFamilies::ani, 'v'},
    {ical::Family::kCatho, &FeastFamilies::catho, 'C'},
    {ical::Family::kOrtho, &FeastFamilies::ortho, 'O'},
    {ical::Family::kJuif, &FeastFamilies::juif, 'u'},
    {ical::Family::kIslam, &FeastFamilies::islam, 'M'},
}};

// The search minds the case: with 'n', "Fêtes Nationales" has no match before the last "n", while
// "Fêtes nationales" becomes "Fêtes &nationales". A letter that does not occur leaves the text
// without an Alt key.
QString WithAltKey(const char* name, char key) {
  QString text = QString::fromUtf8(name);
  const qsizetype at = text.indexOf(QLatin1Char(key));
  if (at >= 0) text.insert(at, QLatin1Char('&'));
  return text;
}

}  // namespace

IcalExportDialog::IcalExportDialog(int year, const FeastFamilies& families, QWidget* parent,
                                   const QString& aniPath)
    : QDialog(parent), anniversaries_(AnniversariesOf(aniPath)) {
  setObjectName(QStringLiteral("IcalExport"));
  setWindowTitle(kTitle);

  auto* intro = new QLabel(
      QStringLiteral("Les fêtes de ces années, pour tout agenda qui lit le format iCalendar "
                     "(fichier .ics). Exporter à nouveau les mêmes années met à jour les fêtes "
                     "déjà importées, sans les doubler."),
      this);
  intro->setWordWrap(true);

  firstYear_ = YearBox(year, this);
  firstYear_->setObjectName(QStringLiteral("FirstYear"));
  lastYear_ = YearBox(year, this);
  lastYear_->setObjectName(QStringLiteral("LastYear"));
  firstYear_->setAccessibleName(QStringLiteral("Première année exportée"));
  lastYear_->setAccessibleName(QStringLiteral("Dernière année exportée"));
  // Connected once both boxes hold their starting year, so that setting it does not call the
  // handlers, which use widgets created further down.
  connect(firstYear_, &QSpinBox::valueChanged, this, &IcalExportDialog::FirstYearChanged);
  connect(lastYear_, &QSpinBox::valueChanged, this, &IcalExportDialog::LastYearChanged);
  // QSpinBox keeps its line edit protected, so it is looked up as a child. Its textEdited signal
  // follows the user's keys and stays silent when setValue rewrites the text.
  firstText_ = firstYear_->findChild<QLineEdit*>();
  lastText_ = lastYear_->findChild<QLineEdit*>();
  connect(firstText_, &QLineEdit::textEdited, this, [this] { YearTyped(ical::YearEnd::kFirst); });
  connect(lastText_, &QLineEdit::textEdited, this, [this] { YearTyped(ical::YearEnd::kLast); });
  auto* years = new QHBoxLayout;
  years->addWidget(firstYear_);
  years->addWidget(new QLabel(QStringLiteral("à"), this));
  years->addWidget(lastYear_);
  years->addStretch(1);

  // The families in two columns, read line by line as Tab goes.
  auto* familyGrid = familyGrid_ = new QGridLayout;
  familyGrid->setContentsMargins(0, 0, 0, 0);
  for (std::size_t i = 0; i < kFamilyBoxes.size(); ++i) {
    const FamilyBox& f = kFamilyBoxes[i];
    auto* box = new QCheckBox(WithAltKey(ical::FamilyName(f.family), f.key), this);
    box->setObjectName(QStringLiteral("Famille") + QString::fromLatin1(ical::FamilyKey(f.family)));
    box->setChecked(families.*f.member);
    // The order matters: connected before setChecked, a checked box would call ShowSize while
    // size_ and buttons_ are not yet created.
    connect(box, &QCheckBox::toggled, this, &IcalExportDialog::ShowSize);
    familyBoxes_[i] = box;
    // Two boxes to a row: the fourth, i = 3, goes to row 1, column 1.
    const int row = static_cast<int>(i / 2), column = static_cast<int>(i % 2);
    familyGrid->addWidget(box, row, column);
  }
  // The empty third column takes the spare width and keeps the two columns of boxes together at
  // the left.
  familyGrid->setColumnStretch(2, 1);

  size_ = new QLabel(this);
  size_->setObjectName(QStringLiteral("Size"));
  size_->setTextFormat(Qt::PlainText);
  size_->setWordWrap(true);

  auto* form = new QFormLayout;
  auto* from = new QLabel(QStringLiteral("&De l'année"), this);
  from->setBuddy(firstYear_);
  form->addRow(from, years);
  form->addRow(QString(), size_);
  form->addRow(QStringLiteral("Familles"), familyGrid);

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Exporter..."));
  buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Annuler"));
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addSpacing(6);
  layout->addLayout(form);
  layout->addSpacing(6);
  layout->addWidget(buttons_);
  // The introduction wraps at 56 characters or more; the window's own
  // minimum stays the layout's, so that a family's name is never cut.
  intro->setMinimumWidth(fontMetrics().averageCharWidth() * 56);
  // The first count, now that the label and the buttons it changes exist.
  ShowSize();
}

int IcalExportDialog::FirstYear() const { return firstYear_->value(); }
int IcalExportDialog::LastYear() const { return lastYear_->value(); }

// May be called again: the former boxes are deleted, which also takes them out of the grid, and
// new ones take their places.
void IcalExportDialog::setAgendas(const std::vector<ListedAgenda>& agendas) {
  for (auto& [agenda, box] : agendaBoxes_) delete box;
  agendaBoxes_.clear();
  // The places go on from the families'. With seven families, the first agenda gets place 7, which
  // is row 3, column 1, beside the last family; the next starts row 4.
  int place = static_cast<int>(kFamilyBoxes.size());
  for (const ListedAgenda& a : agendas) {
    if (!a.agenda) continue;
    // An "&" in an agenda's name is doubled, or Qt would show it as an Alt key's underline.
    auto* box = new QCheckBox(FromUtf8(AgendaFamilyText(*a.agenda)).replace(QLatin1Char('&'), QStringLiteral("&&")),
                              this);
    box->setObjectName(QStringLiteral("FamilleAgenda(%1)").arg(a.index));
    box->setChecked(a.checked);
    connect(box, &QCheckBox::toggled, this, &IcalExportDialog::ShowSize);
    familyGrid_->addWidget(box, place / 2, place % 2);
    ++place;
    // The entry is kept beside its box, so that Agendas() can give it back without relying on the
    // caller's list.
    agendaBoxes_.emplace_back(a, box);
  }
  ShowSize();
}

std::vector<ListedAgenda> IcalExportDialog::Agendas() const {
  std::vector<ListedAgenda> out;
  for (const auto& [agenda, box] : agendaBoxes_)
    if (box->isChecked()) out.push_back({agenda.agenda, agenda.index, true});
  return out;
}

FeastFamilies IcalExportDialog::Families() const {
  FeastFamilies f;
  // Copies the boxes into the flags through the table's member pointers; a flag without a box
  // keeps its default.
  for (std::size_t i = 0; i < kFamilyBoxes.size(); ++i) f.*kFamilyBoxes[i].member = familyBoxes_[i]->isChecked();
  return f;
}

void IcalExportDialog::FirstYearChanged(int year) {
  changed_ = ical::YearEnd::kFirst;
  // Setting the other box calls LastYearChanged at once, which marks kLast as the end changed.
  // From 2027–2027, a first year of 2030 moves the last to 2030 too, and the next line then marks
  // the first year again as the one the user touched.
  if (lastYear_->value() < year) lastYear_->setValue(year);
  changed_ = ical::YearEnd::kFirst;
  ShowSize();
}

void IcalExportDialog::LastYearChanged(int year) {
  changed_ = ical::YearEnd::kLast;
  // The mirror case: from 2028–2030, a last year of 2025 pulls the first down to 2025.
  if (firstYear_->value() > year) firstYear_->setValue(year);
  changed_ = ical::YearEnd::kLast;
  ShowSize();
}

// With keyboard tracking off, valueChanged does not come while a year is being typed. This keeps
// the count and the end last touched up to date meanwhile, without moving the other box.
void IcalExportDialog::YearTyped(ical::YearEnd box) {
  changed_ = box;
  ShowSize();
}

ical::ExportSummary IcalExportDialog::Summary() const {
  // The years as the boxes' texts read them, typed or not: what "Exporter..."
  // would write at this moment.
  const ical::ExportChoice choice{ical::TypedYear(firstText_->text().toStdString(), firstYear_->value()),
                                  ical::TypedYear(lastText_->text().toStdString(), lastYear_->value()), changed_,
                                  Families()};
  return ical::SummarizeExport(choice, *anniversaries_);
}

void IcalExportDialog::ShowSize() {
  const ical::ExportSummary summary = Summary();
  const std::size_t agendas = Agendas().size();
  size_->setText(FromUtf8(ExportAgendaNote(summary.text, summary.canExport, agendas)));
  // Checked agendas are enough to export, even when the summary of the families alone says there
  // is nothing to write.
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(summary.canExport || agendas > 0);
}

void IcalExportDialog::accept() {
  // The years typed and not yet confirmed count, as the line below them
  // told them: the boxes take the years it counted.
  const ical::YearSpan span = Summary().years;
  {
    // The span was read before this, as setValue replaces the typed texts. The signals are held
    // back so that the handlers do not reorder the range while one box is new and the other old,
    // nor alter which end counts as changed.
    const QSignalBlocker quietFirst(firstYear_), quietLast(lastYear_);
    firstYear_->setValue(span.first);
    lastYear_->setValue(span.last);
  }
  // The blocked signals did not refresh the count, and the question below quotes it.
  ShowSize();
  // Both ends count: 2027 to 2030 is 4 years. A range of exactly 100 is written without a
  // question; 2000 to 2100, 101 years, asks first.
  const int years = LastYear() - FirstYear() + 1;
  if (years > kLargeRange) {
    QMessageBox ask(QMessageBox::Question, kTitle,
                    QStringLiteral("Exporter les fêtes de %1 années, de %2 à %3 ?")
                        .arg(QLocale(QLocale::French).toString(years))
                        .arg(FirstYear())
                        .arg(LastYear()),
                    QMessageBox::NoButton, this);
    ask.setObjectName(QStringLiteral("LargeExport"));
    ask.setInformativeText(size_->text());
    QPushButton* write = ask.addButton(QStringLiteral("Exporter"), QMessageBox::AcceptRole);
    QPushButton* cancel = ask.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    // Enter on the question declines, and so does closing it. Anything but "Exporter" returns with
    // the dialog still open.
    ask.setDefaultButton(cancel);
    ask.exec();
    if (ask.clickedButton() != write) return;  // back to the years
  }
  QDialog::accept();
}

QString IcalExportDialog::SuggestedFileName(int firstYear, int lastYear) {
  return firstYear == lastYear ? QStringLiteral("fetes-%1.ics").arg(firstYear)
                               : QStringLiteral("fetes-%1-%2.ics").arg(firstYear).arg(lastYear);
}

// Builds the calendar one year at a time. A return before commit() drops the temporary file and
// leaves an existing file at `path` as it was.
QString WriteFeastCalendar(const QString& path, int firstYear, int lastYear,
                           const FeastFamilies& families, const QString& aniPath, std::size_t* events,
                           const std::vector<ListedAgenda>& agendas) {
  // Both values go in with a single arg() call, so that a "%2" within the path is not mistaken for
  // the place of the reason.
  const auto failure = [&](const QString& why) {
    return QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré.\n\n%2")
        .arg(QDir::toNativeSeparators(path), why);
  };
  // The anniversaries come from a file read whole, or the export says why
  // not rather than write a calendar without them. No file: none.
  auto anniversaries = std::make_shared<const std::vector<Anniversary>>();
  // The file is opened just when anniversaries are wanted, so an unreadable one does not stop an
  // export without them. A missing file is no error: the feasts are then written without
  // anniversaries.
  if (families.ani && !aniPath.isEmpty()) {
    const LoadedAnniversaries loaded = LoadAnniversaries(QFile::encodeName(aniPath).toStdString());
    const QString file = QDir::toNativeSeparators(aniPath);
    switch (loaded.status) {
      case FileReadStatus::Read:
      case FileReadStatus::Missing:
        break;
      case FileReadStatus::TooLarge:
        return failure(QStringLiteral("Le fichier des anniversaires « %1 » dépasse la taille qu'Orvalis "
                                      "accepte (64 Mio) : il n'a pas été lu.").arg(file));
      case FileReadStatus::NotRegular:
        return failure(QStringLiteral("Le fichier des anniversaires « %1 » n'est pas un fichier ordinaire.")
                           .arg(file));
      case FileReadStatus::Unreadable:
        return failure(QStringLiteral("Le fichier des anniversaires « %1 » ne peut pas être lu.").arg(file));
    }
    anniversaries = loaded.items;
  }
  // QSaveFile writes beside the target and puts the new file in its place on commit().
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failure(file.errorString());
  // Year by year into the file, so that a long range never sits whole in memory.
  std::ostringstream chunk;
  // Moves the text gathered in `chunk` to the file and empties it for the next year. A short write
  // counts as a failure.
  const auto flush = [&] {
    const std::string bytes = chunk.str();
    chunk.str({});
    return file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
           static_cast<qint64>(bytes.size());
  };
  ical::CalendarWriter writer(chunk, ical::UtcNow(), ical::CalendarName(firstYear, lastYear));
  // The "Ciel" family seen from the stored place, in the system's zone.
  const SkyPlace place = ReadSkyPlace();
  const GeoSite site{place.latitude, place.longitudeWest};
  try {
    for (int y = firstYear; y <= lastYear; ++y) {
      // The agendas' times in the windows' legal time.
      writer.Add(ical::FeastsOfYearWithAnniversaries(y, families, *anniversaries, site, agendas.empty() ? "" : CurrentZone(),
                                                     agendas, y == firstYear));
      if (!flush()) return failure(file.errorString());  // the old file stays as it was
    }
  } catch (const ical::UnwritableDay&) {
    // Years already flushed are dropped too: the file is left uncommitted, so no partial calendar
    // appears.
    return failure(QStringLiteral("Une de ces années ne peut pas s'écrire au format iCalendar (années 1 à 9999)."));
  }
  // The end of the calendar passes through `chunk` like the years, hence one more flush before
  // commit().
  writer.Finish();
  if (!flush() || !file.commit()) return failure(file.errorString());
  // Set on success alone; after a failure the caller's number is unchanged.
  if (events) *events = writer.EventCount();
  return {};
}

// The year, families and agendas passed in are where the dialog starts; what gets written is read
// back from it. Cancelling either dialog ends the command without a message.
void ExportFeastsToICalendar(QWidget* parent, int year, const FeastFamilies& families,
                             const QString& aniPath, const std::vector<ListedAgenda>& agendas) {
  IcalExportDialog years(year, families, parent, aniPath);
  // Given before exec(), so that the count is right when the dialog appears.
  years.setAgendas(agendas);
  if (years.exec() != QDialog::Accepted) return;

  QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Without a usable documents folder, the save dialog opens in the home folder.
  if (dir.isEmpty() || !QFileInfo(dir).isDir()) dir = QDir::homePath();
  QFileDialog save(parent, QStringLiteral("Enregistrer les fêtes"), dir);
  save.setAcceptMode(QFileDialog::AcceptSave);
  save.setFileMode(QFileDialog::AnyFile);
  save.setNameFilters({QStringLiteral("Calendrier iCalendar (*.ics)"),
                       QStringLiteral("Tous les fichiers (*)")});
  // A name typed without an extension gets one: "fetes" becomes "fetes.ics".
  save.setDefaultSuffix(QStringLiteral("ics"));
  save.selectFile(IcalExportDialog::SuggestedFileName(years.FirstYear(), years.LastYear()));
  if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty()) return;

  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString path = save.selectedFiles().constFirst();
  std::size_t events = 0;
  const QString error =
      WriteFeastCalendar(path, years.FirstYear(), years.LastYear(), years.Families(), aniPath, &events, years.Agendas());
  // Restored before any message box, which would otherwise show the waiting cursor.
  QApplication::restoreOverrideCursor();
  if (!error.isEmpty()) {
    QMessageBox::warning(parent, kTitle, error);
    return;
  }
  QMessageBox done(QMessageBox::Information, kTitle,
                   FromUtf8(ical::ExportDoneText(QDir::toNativeSeparators(path).toStdString(), events,
                                                 {years.FirstYear(), years.LastYear()})),
                   QMessageBox::Ok, parent);
  done.setObjectName(QStringLiteral("ExportDone"));
  // The path is shown literally, even if it holds characters that look like markup.
  done.setTextFormat(Qt::PlainText);
  done.exec();
}

}  // namespace orv::gui
