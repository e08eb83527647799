#include "ical_export_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStringList>
#include <QVBoxLayout>

#include <sstream>

#include "export/ical_export.h"
#include "feasts/anniversaries.h"

namespace orv::gui {
namespace {

const QString kTitle = QStringLiteral("Exporter les fêtes (iCalendar)");

QSpinBox* YearBox(int year, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(0, 4000);
  box->setValue(year);
  box->setAccelerated(true);
  return box;
}

// The checked families as their boxes name them, one a line.
QString FamilyList(const FeastFamilies& families) {
  QStringList names;
  for (const ical::Family f : ical::CheckedFamilies(families))
    names << QString::fromUtf8(ical::FamilyName(f));
  return names.join(QLatin1Char('\n'));
}

}  // namespace

IcalExportDialog::IcalExportDialog(int year, const FeastFamilies& families, QWidget* parent)
    : QDialog(parent) {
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
  connect(firstYear_, &QSpinBox::valueChanged, this, &IcalExportDialog::FirstYearChanged);
  connect(lastYear_, &QSpinBox::valueChanged, this, &IcalExportDialog::LastYearChanged);
  auto* years = new QHBoxLayout;
  years->addWidget(firstYear_);
  years->addWidget(new QLabel(QStringLiteral("à"), this));
  years->addWidget(lastYear_);
  years->addStretch(1);

  const QString list = FamilyList(families);
  families_ = new QLabel(list.isEmpty() ? QStringLiteral("Aucune famille de fêtes n'est cochée.")
                                        : list,
                         this);
  families_->setObjectName(QStringLiteral("Families"));
  families_->setTextFormat(Qt::PlainText);
  families_->setWordWrap(true);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("De l'année"), years);
  form->addRow(QStringLiteral("Familles"), families_);

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Exporter..."));
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(!list.isEmpty());
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addSpacing(6);
  layout->addLayout(form);
  layout->addSpacing(6);
  layout->addWidget(buttons_);
  setMinimumWidth(fontMetrics().averageCharWidth() * 56);
}

int IcalExportDialog::FirstYear() const { return firstYear_->value(); }
int IcalExportDialog::LastYear() const { return lastYear_->value(); }

void IcalExportDialog::FirstYearChanged(int year) {
  if (lastYear_->value() < year) lastYear_->setValue(year);
}

void IcalExportDialog::LastYearChanged(int year) {
  if (firstYear_->value() > year) firstYear_->setValue(year);
}

QString IcalExportDialog::SuggestedFileName(int firstYear, int lastYear) {
  return firstYear == lastYear ? QStringLiteral("fetes-%1.ics").arg(firstYear)
                               : QStringLiteral("fetes-%1-%2.ics").arg(firstYear).arg(lastYear);
}

QString WriteFeastCalendar(const QString& path, int firstYear, int lastYear,
                           const FeastFamilies& families, const QString& aniPath) {
  const auto failure = [&](const QString& why) {
    return QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré.\n\n%2")
        .arg(QDir::toNativeSeparators(path), why);
  };
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failure(file.errorString());

  const std::vector<std::string> aniLines =
      families.ani && !aniPath.isEmpty() ? ReadAnniversaryLines(aniPath.toStdString())
                                         : std::vector<std::string>{};
  // Year by year into the file, so that a long range never sits whole in memory.
  std::ostringstream chunk;
  const auto flush = [&] {
    const std::string bytes = chunk.str();
    chunk.str({});
    return file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
           static_cast<qint64>(bytes.size());
  };
  ical::CalendarWriter writer(chunk, ical::UtcNow(), ical::CalendarName(firstYear, lastYear));
  for (int y = firstYear; y <= lastYear; ++y) {
    writer.Add(ical::FeastsOfYear(y, families, aniLines));
    if (!flush()) return failure(file.errorString());  // the old file stays as it was
  }
  writer.Finish();
  if (!flush() || !file.commit()) return failure(file.errorString());
  return {};
}

void ExportFeastsToICalendar(QWidget* parent, int year, const FeastFamilies& families,
                             const QString& aniPath) {
  IcalExportDialog years(year, families, parent);
  if (years.exec() != QDialog::Accepted) return;

  QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (dir.isEmpty() || !QFileInfo(dir).isDir()) dir = QDir::homePath();
  QFileDialog save(parent, QStringLiteral("Enregistrer les fêtes"), dir);
  save.setAcceptMode(QFileDialog::AcceptSave);
  save.setFileMode(QFileDialog::AnyFile);
  save.setNameFilters({QStringLiteral("Calendrier iCalendar (*.ics)"),
                       QStringLiteral("Tous les fichiers (*)")});
  save.setDefaultSuffix(QStringLiteral("ics"));
  save.selectFile(IcalExportDialog::SuggestedFileName(years.FirstYear(), years.LastYear()));
  if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty()) return;

  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString error = WriteFeastCalendar(save.selectedFiles().constFirst(), years.FirstYear(),
                                           years.LastYear(), families, aniPath);
  QApplication::restoreOverrideCursor();
  if (!error.isEmpty()) QMessageBox::warning(parent, kTitle, error);
}

}  // namespace orv::gui
