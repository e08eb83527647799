// "Exporter les fêtes (iCalendar)..." of the File menu: a small dialog for
// the years, the save dialog, and the file written whole or not at all.
#pragma once

#include <QDialog>
#include <QString>

#include "mainwindow/options.h"

class QDialogButtonBox;
class QLabel;
class QSpinBox;

namespace orv::gui {

class IcalExportDialog : public QDialog {
  Q_OBJECT

 public:
  // Both years start at `year`, the year shown; the families are those the
  // main window has checked; `aniPath` the anniversaries file, counted in
  // what the export will write.
  IcalExportDialog(int year, const FeastFamilies& families, QWidget* parent = nullptr,
                   const QString& aniPath = QString());

  int FirstYear() const;
  int LastYear() const;

  // Beyond this many years, "Exporter..." first asks whether to write so much.
  static constexpr int kLargeRange = 100;

  // "Exporter..": a range over kLargeRange years is written only once the
  // user has agreed to its size.
  void accept() override;

  // "fetes-2027.ics", "fetes-2027-2030.ics".
  static QString SuggestedFileName(int firstYear, int lastYear);

 private:
  // The range stays ordered: moving one end past the other moves both. The
  // boxes tell their value once it is typed whole (Enter, Tab, the arrows),
  // never digit by digit.
  void FirstYearChanged(int year);
  void LastYearChanged(int year);
  // The size of the export of the years chosen, below them.
  void ShowSize();
  QString SizeText() const;

  QSpinBox* firstYear_;
  QSpinBox* lastYear_;
  QLabel* families_;
  QLabel* size_;
  QDialogButtonBox* buttons_;
  FeastFamilies checked_;
  QString aniPath_;
};

// Writes the feasts of the years [firstYear, lastYear] of the checked
// families to `path`, replacing it only once the whole calendar is written.
// An empty result on success, else the French message to show.
QString WriteFeastCalendar(const QString& path, int firstYear, int lastYear,
                           const FeastFamilies& families, const QString& aniPath);

// The whole command: the years, the file name, the file, a message on failure.
void ExportFeastsToICalendar(QWidget* parent, int year, const FeastFamilies& families,
                             const QString& aniPath);

}  // namespace orv::gui
