#include "ical_export_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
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

#include "export/ical_export.h"
#include "feasts/anniversaries.h"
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
  // by digit must not first pull the other box down to 2.
  box->setKeyboardTracking(false);
  return box;
}

// The anniversaries the export will read: those of a file read whole, else
// none (WriteFeastCalendar refuses such a file).
std::shared_ptr<const std::vector<Anniversary>> AnniversariesOf(const FeastFamilies& families,
                                                                const QString& aniPath) {
  if (!families.ani || aniPath.isEmpty()) return std::make_shared<const std::vector<Anniversary>>();
  return LoadAnniversaries(QFile::encodeName(aniPath).toStdString()).items;
}

// "2 400 Ko", "81 Mo": a file's size as a reader takes it in.
QString SizeInWords(std::size_t bytes) {
  const QLocale french(QLocale::French);
  if (bytes < 1000 * 1000) return QStringLiteral("%1 Ko").arg(french.toString(std::max<qulonglong>(1, (bytes + 500) / 1000)));
  const double mb = static_cast<double>(bytes) / 1e6;
  return QStringLiteral("%1 Mo").arg(french.toString(mb, 'f', mb < 10 ? 1 : 0));
}

// The checked families as their boxes name them, one a line.
QString FamilyList(const FeastFamilies& families) {
  QStringList names;
  for (const ical::Family f : ical::CheckedFamilies(families))
    names << QString::fromUtf8(ical::FamilyName(f));
  return names.join(QLatin1Char('\n'));
}

}  // namespace

IcalExportDialog::IcalExportDialog(int year, const FeastFamilies& families, QWidget* parent,
                                   const QString& aniPath)
    : QDialog(parent), checked_(families), aniPath_(aniPath) {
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

  size_ = new QLabel(this);
  size_->setObjectName(QStringLiteral("Size"));
  size_->setTextFormat(Qt::PlainText);
  size_->setWordWrap(true);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("De l'année"), years);
  form->addRow(QString(), size_);
  form->addRow(QStringLiteral("Familles"), families_);

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Exporter..."));
  buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Annuler"));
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
  ShowSize();
}

int IcalExportDialog::FirstYear() const { return firstYear_->value(); }
int IcalExportDialog::LastYear() const { return lastYear_->value(); }

void IcalExportDialog::FirstYearChanged(int year) {
  if (lastYear_->value() < year) lastYear_->setValue(year);
  ShowSize();
}

void IcalExportDialog::LastYearChanged(int year) {
  if (firstYear_->value() > year) firstYear_->setValue(year);
  ShowSize();
}

QString IcalExportDialog::SizeText() const {
  const int first = FirstYear(), last = LastYear();
  const int years = last - first + 1;
  const QLocale french(QLocale::French);
  const ical::ExportSize size =
      ical::EstimateExportSize(first, last, checked_, *AnniversariesOf(checked_, aniPath_));
  // An estimate is told to three figures: 189 562 reads as 190 000.
  qulonglong events = size.events;
  if (!size.exact) {
    qulonglong unit = 1;
    while (events / unit >= 1000) unit *= 10;
    events = (events + unit / 2) / unit * unit;
  }
  const QString count = QStringLiteral("%1 %2").arg(french.toString(events),
                                                     size.events > 1 ? QStringLiteral("fêtes") : QStringLiteral("fête"));
  const QString span = QStringLiteral("%1 %2").arg(french.toString(years),
                                                   years > 1 ? QStringLiteral("années") : QStringLiteral("année"));
  return size.exact ? QStringLiteral("%1 : %2, un fichier de %3.").arg(span, count, SizeInWords(size.bytes))
                    : QStringLiteral("%1 : environ %2, un fichier d'environ %3.").arg(span, count, SizeInWords(size.bytes));
}

void IcalExportDialog::ShowSize() { size_->setText(SizeText()); }

void IcalExportDialog::accept() {
  // The years typed and not yet confirmed (OK pressed in a box) count.
  firstYear_->interpretText();
  lastYear_->interpretText();
  const int years = LastYear() - FirstYear() + 1;
  if (years > kLargeRange) {
    QMessageBox ask(QMessageBox::Question, kTitle,
                    QStringLiteral("Exporter les fêtes de %1 années, de %2 à %3 ?")
                        .arg(QLocale(QLocale::French).toString(years))
                        .arg(FirstYear())
                        .arg(LastYear()),
                    QMessageBox::NoButton, this);
    ask.setObjectName(QStringLiteral("LargeExport"));
    ask.setInformativeText(SizeText());
    QPushButton* write = ask.addButton(QStringLiteral("Exporter"), QMessageBox::AcceptRole);
    QPushButton* cancel = ask.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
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

QString WriteFeastCalendar(const QString& path, int firstYear, int lastYear,
                           const FeastFamilies& families, const QString& aniPath) {
  const auto failure = [&](const QString& why) {
    return QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré.\n\n%2")
        .arg(QDir::toNativeSeparators(path), why);
  };
  // The anniversaries come from a file read whole, or the export says why
  // not rather than write a calendar without them. No file: none.
  auto anniversaries = std::make_shared<const std::vector<Anniversary>>();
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
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failure(file.errorString());
  // Year by year into the file, so that a long range never sits whole in memory.
  std::ostringstream chunk;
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
      writer.Add(ical::FeastsOfYearWithAnniversaries(y, families, *anniversaries, site));
      if (!flush()) return failure(file.errorString());  // the old file stays as it was
    }
  } catch (const ical::UnwritableDay&) {
    return failure(QStringLiteral("Une de ces années ne peut pas s'écrire au format iCalendar (années 1 à 9999)."));
  }
  writer.Finish();
  if (!flush() || !file.commit()) return failure(file.errorString());
  return {};
}

void ExportFeastsToICalendar(QWidget* parent, int year, const FeastFamilies& families,
                             const QString& aniPath) {
  IcalExportDialog years(year, families, parent, aniPath);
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
