// CalJuif, the Hebrew year window: one Hebrew year in thirteen month columns
// with the civil date of every day, the feasts in blue on their days, today's
// Hebrew date, the length and type of the year and the date of Pessah.
// Arrows move by 1, 10 or 100 years; "&Imprime" opens the print preview of
// the year on one page. It opens beside the main window and keeps nothing
// between two openings.
#pragma once

#include <array>

#include <QWidget>

#include "hebrew/hebrew_year_window.h"
#include "printing/page_model.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace orv::gui {

class YearGridView;

class CalJuif : public QWidget {
  Q_OBJECT

 public:
  explicit CalJuif(QWidget* owner = nullptr);

  // Shows the window `owner` holds, raised, or a new one beside it.
  static CalJuif* Open(QWidget* owner);

  const HebrewYearView& view() const { return view_; }
  YearGridView* grid() const { return grid_; }

  // The printout of the year shown, laid out on a page of the given size.
  print::Document PrintLayout(const print::PageSize& size) const;
  QString PrintTitle() const;

 public slots:
  // "<<<" .. ">>>": the year `step` civil years on, within 100 .. 3400.
  void StepYear(int step);
  // "&Imprime": the print preview of the year.
  void PrintYear();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void createGrid();
  void createTodayBox();
  void createYearBox();
  void createButtons();
  void ShowYear();

  HebrewYearView view_;
  YearGridView* grid_ = nullptr;
  QLabel* jourJuif_ = nullptr;     // today's Hebrew date
  QLabel* civilYears_ = nullptr;   // Text4
  QLabel* pessah_ = nullptr;       // LabelPess
  QLabel* yearNumber_ = nullptr;   // Text2(1)
  QLabel* kind_ = nullptr;         // Label3(1)
  QLabel* length_ = nullptr;       // Duree(1)
  std::array<QPushButton*, 6> arrows_{};
};

}  // namespace orv::gui
