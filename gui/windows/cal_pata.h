// CalPata, the year of 'Pataphysics: thirteen columns of months, 29 days
// each, every day with its weekday code in the colour and weight of its feast
// rank. Pointing at a day writes its name in large type under the grid;
// today is marked white and named at the top. A click anywhere closes the
// window; the print button prints the year through the print preview.
#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "correspondence/pataphysical_year.h"

class QFrame;
class QLabel;
class QPushButton;

class QPushButton;
class QScrollArea;

namespace orv::gui {

class CalPata : public QWidget {
  Q_OBJECT

 public:
  // mainYear: the main window's year, which the printout starts from.
  explicit CalPata(int mainYear, QWidget* parent = nullptr);

  const PataphysicalYearView& view() const { return view_; }
  // k = 29 (month - 1) + day, 1..377.
  QLabel* dayNumber(int k) const { return jour_[static_cast<std::size_t>(k - 1)]; }
  QLabel* dayCode(int k) const { return jourG_[static_cast<std::size_t>(k - 1)]; }
  QLabel* monthHeader(int month) const { return mois_[static_cast<std::size_t>(month - 1)]; }
  QLabel* todayLabel() const { return todayLabel_; }
  QLabel* nameLabel() const { return nameLabel_; }
  QFrame* legend() const { return legend_; }
  QFrame* grid() const { return grid_; }

  // The day under the pointer: its name in Label2, in its colour and weight.
  void PointAt(int k);

 public slots:
  void PrintYear();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void createGrid();
  void createFooter();
  void FillPataphysicalYear();
  // The day codes, today's sentence and the pointed day's name in their
  // colours, made readable on the palette's ground.
  void ColourCells();
  void PlaceFoot();

  int mainYear_;
  PataphysicalYearView view_;
  QFrame* grid_ = nullptr;
  std::array<QLabel*, 13> mois_{};
  std::array<QLabel*, 13 * 29> jour_{};
  std::array<QLabel*, 13 * 29> jourG_{};
  QLabel* todayLabel_ = nullptr;
  QLabel* nameLabel_ = nullptr;
  int pointed_ = 0;  // the day whose name Label2 shows (1 ..), 0 before any
  QFrame* legend_ = nullptr;
  QScrollArea* scroller_ = nullptr;
  QWidget* foot_ = nullptr;  // the strip under the sheet that holds the buttons while the sheet scrolls
  QPushButton* print_ = nullptr;
  QPushButton* back_ = nullptr;
};

}  // namespace orv::gui
