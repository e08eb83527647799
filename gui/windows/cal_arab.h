// CalArab, the modern Muslim year window: one year of the tabular Islamic
// calendar in twelve month columns with the civil date of every day, the
// Muslim feasts in blue on their days, today's Islamic date and whether the
// year is common or leap. "<<" and ">>" step one year, the year box takes a
// typed year (Entrée); "&Imprime" opens the print preview of the year.
#pragma once

#include <QWidget>

#include "islamic/muslim_year_window.h"
#include "printing/page_model.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orv::gui {

class YearGridView;

class CalArab : public QWidget {
  Q_OBJECT

 public:
  explicit CalArab(QWidget* owner = nullptr);

  // Shows the window `owner` holds, raised, or a new one beside it.
  static CalArab* Open(QWidget* owner);

  const MuslimYearView& view() const { return view_; }
  YearGridView* grid() const { return grid_; }

  print::Document PrintLayout(const print::PageSize& size) const;
  QString PrintTitle() const;

 public slots:
  // "<<" and ">>": the year in the box, one less or one more.
  void PreviousYear();
  void NextYear();
  // Entrée in the year box: the year typed.
  void ShowTypedYear();
  // "&Imprime": the print preview of the year.
  void PrintYear();

 signals:
  // A typed year that is none, with the message shown about it.
  void yearRefused(const QString& message);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void createGrid();
  void createTodayBox();
  void createYearBox();
  void createButtons();
  // The year in the box plus `step`, shown; a box that holds no year gets a
  // message and the year shown back.
  void GoToTypedYear(int step);
  void ShowYear();

  MuslimYearView view_;
  YearGridView* grid_ = nullptr;
  QLabel* jourMusul_ = nullptr;    // today's Islamic date
  QLineEdit* yearBox_ = nullptr;   // Text1
  QLabel* type_ = nullptr;         // Label3: "Abondante" or "Commune"
  QLabel* civilYears_ = nullptr;   // Text4
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
};

}  // namespace orv::gui
