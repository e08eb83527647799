// CalArab, the modern Muslim year window: one year of the tabular Islamic
// calendar in twelve month columns with the civil date of every day, the
// Muslim feasts in blue on their days, today's Islamic date and whether the
// year is common or leap. "<<" and ">>" step one year, the year box takes a
// typed year (Entrée); "&Imprime" opens the print preview of the year.
#pragma once

#include "islamic/muslim_year_window.h"
#include "year_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orv::gui {

class CalArab : public YearWindowOf<MuslimYearView> {
  Q_OBJECT

 public:
  explicit CalArab(QWidget* owner = nullptr);

 signals:
  // A typed year that is none, with the message shown about it.
  void yearRefused(const QString& message);

 public slots:
  // "<<" and ">>": the year in the box, one less or one more.
  void PreviousYear();
  void NextYear();
  // Entrée in the year box: the year typed.
  void ShowTypedYear();

 protected:
  print::YearSheet Sheet() const override;
  void ShowYear() override;

 private:
  void createYearBox();
  // The year in the box plus `step`, shown; a box that holds no year gets a
  // message and the year shown back.
  void GoToTypedYear(int step);

  QLabel* jourMusul_ = nullptr;    // today's Islamic date
  QLineEdit* yearBox_ = nullptr;   // Text1
  QLabel* type_ = nullptr;         // Label3: "Abondante" or "Commune"
  QLabel* civilYears_ = nullptr;   // Text4
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
};

}  // namespace orv::gui
