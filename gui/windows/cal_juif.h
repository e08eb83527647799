// CalJuif, the Hebrew year window: one Hebrew year in thirteen month columns
// with the civil date of every day, the feasts in blue on their days, today's
// Hebrew date, the length and type of the year and the date of Pessah.
// Arrows move by 1, 10 or 100 years; "&Imprime" opens the print preview of
// the year on one page. It opens beside the main window and keeps nothing
// between two openings.
#pragma once

#include <array>

#include "hebrew/hebrew_year_window.h"
#include "year_window.h"

class QLabel;
class QPushButton;

namespace orv::gui {

class CalJuif : public YearWindowOf<HebrewYearView> {
  Q_OBJECT

 public:
  explicit CalJuif(QWidget* owner = nullptr);

 public slots:
  // "<<<" .. ">>>": the year `step` civil years on, within 100 .. 3400.
  void StepYear(int step);

 protected:
  print::YearSheet Sheet() const override;
  void ShowYear() override;

 private:
  void createTodayBox();
  void createYearBox();
  // LabelPess under its caption, clear of the arrows, whatever its text.
  void PlacePessah();

  QLabel* jourJuif_ = nullptr;     // today's Hebrew date
  QLabel* civilYears_ = nullptr;   // Text4
  QLabel* pessahCaption_ = nullptr;  // Label1(1) "Date de Pessah:"
  QLabel* pessah_ = nullptr;       // LabelPess
  QLabel* yearNumber_ = nullptr;   // Text2(1)
  QLabel* kind_ = nullptr;         // Label3(1)
  QLabel* length_ = nullptr;       // Duree(1)
  std::array<QPushButton*, 6> arrows_{};
};

}  // namespace orv::gui
