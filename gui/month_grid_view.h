// The month grid of the calendar frame: a row of weekday names over seven
// columns of day tiles, six rows deep (37 tiles used, Monday first).
//
// The widget only shows; what each tile carries (day number, feasts, moon,
// saint or sun times) is computed by the engine from the year, the month and
// the year's day groups that the main window hands over in setMonth().
#pragma once

#include <string>
#include <vector>

#include <QWidget>

namespace orv::gui {

class MonthGridView : public QWidget {
  Q_OBJECT

 public:
  // Tile and header sizes in twips; the tiles start 200 twips from the left
  // of the calendar frame and 1000 twips from its top, the weekday names
  // 300 twips above the first row of tiles.
  static constexpr int kColumns = 7;
  static constexpr int kRows = 6;
  static constexpr int kTileWidthTwips = 1200;
  static constexpr int kTileHeightTwips = 930;
  static constexpr int kHeaderTwips = 300;

  explicit MonthGridView(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

  // The month to show: year 0..4000, month 1..12 and the year's entries
  // grouped by day (" mm dd   =  label"). Redraws.
  void setMonth(int year, int month, std::vector<std::string> dayGroups);

  int year() const { return year_; }
  int month() const { return month_; }
  // How many times a month was handed over; the start-up draws it only once
  // the calendar frame is ready.
  int monthsShown() const { return monthsShown_; }

  // The rectangle of the tiles, below the weekday header.
  QRect tileArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int year_ = 0;
  int month_ = 0;
  int monthsShown_ = 0;
  std::vector<std::string> dayGroups_;
};

}  // namespace orv::gui
