// "Exporter les fêtes (iCalendar)..." of the File menu: a small dialog for
// the years and the families, the save dialog, the file written whole or not
// at all, and a message that says where it went and how many feasts it holds.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <QDialog>
#include <QString>

#include "agendas/agenda.h"
#include "export/export_form.h"
#include "feasts/anniversaries.h"
#include "mainwindow/options.h"

class QCheckBox;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace orv::gui {

class IcalExportDialog : public QDialog {
  Q_OBJECT

 public:
  // Both years start at `year`, the year shown; the families' boxes start as
  // the main window has them checked; `aniPath` the anniversaries file,
  // counted in what the export will write.
  IcalExportDialog(int year, const FeastFamilies& families, QWidget* parent = nullptr,
                   const QString& aniPath = QString());

  int FirstYear() const;
  int LastYear() const;
  // The families checked in the dialog.
  FeastFamilies Families() const;

  // A box per agenda whose file reads, "Agenda : <name>", under the
  // families, checked as the agenda is shown in the windows.
  void setAgendas(const std::vector<ListedAgenda>& agendas);
  // The agendas whose box is checked (each with its box's state as checked).
  std::vector<ListedAgenda> Agendas() const;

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
  // never digit by digit; the count below them follows every key.
  void FirstYearChanged(int year);
  void LastYearChanged(int year);
  // A key typed in a year box.
  void YearTyped(orv::ical::YearEnd box);
  // The count of what the export will write, below the years, and
  // "Exporter..." enabled when a family is chosen.
  void ShowSize();
  orv::ical::ExportSummary Summary() const;

  QSpinBox* firstYear_;
  QSpinBox* lastYear_;
  QLineEdit* firstText_;  // the boxes' texts as they are typed
  QLineEdit* lastText_;
  std::array<QCheckBox*, 7> familyBoxes_{};  // in the order of the main window's boxes
  QGridLayout* familyGrid_ = nullptr;
  std::vector<std::pair<ListedAgenda, QCheckBox*>> agendaBoxes_;
  QLabel* size_;
  QDialogButtonBox* buttons_;
  orv::ical::YearEnd changed_ = orv::ical::YearEnd::kFirst;
  // The anniversaries the count reads, once: those of a file read whole.
  std::shared_ptr<const std::vector<Anniversary>> anniversaries_;
};

// Writes the feasts of the years [firstYear, lastYear] of the checked
// families to `path`, replacing it only once the whole calendar is written.
// An empty result on success, else the French message to show.
// `events`, when given, receives the number of feasts written.
// `agendas`: those whose events go with the feasts (the checked ones).
QString WriteFeastCalendar(const QString& path, int firstYear, int lastYear,
                           const FeastFamilies& families, const QString& aniPath,
                           std::size_t* events = nullptr, const std::vector<ListedAgenda>& agendas = {});

// The whole command: the years and families, the file name, the file, then a
// message: where the file is and how many feasts it holds, or why it failed.
// `agendas`: the user's, offered beside the families.
void ExportFeastsToICalendar(QWidget* parent, int year, const FeastFamilies& families,
                             const QString& aniPath, const std::vector<ListedAgenda>& agendas = {});

}  // namespace orv::gui
