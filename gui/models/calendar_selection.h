// What the main window shows, in one place: the year, the month, the feast
// families and the display of the tiles (feasts, saints or sun times).
//
// Every control that changes one of them writes it here, and the year list,
// the month list, the family boxes and the grid only show what this holds.
// Each change, however many parts it touches (a step from December to the
// next January moves the year and the month), is one changed() signal; a
// write that changes nothing raises none, which is what keeps a control that
// is set from here from writing back a change of its own.
#pragma once

#include <QFlags>
#include <QObject>

#include "feasts/feast_families.h"
#include "mainwindow/month_grid.h"

namespace orv::gui {

class CalendarSelection : public QObject {
  Q_OBJECT

 public:
  enum Part {
    Year = 0x1,
    Month = 0x2,
    Families = 0x4,
    Display = 0x8,  // what the tiles show
  };
  Q_DECLARE_FLAGS(Parts, Part)

  explicit CalendarSelection(QObject* parent = nullptr);

  int year() const { return year_; }    // 0..4000
  int month() const { return month_; }  // 1..12
  const FeastFamilies& families() const { return families_; }
  GridMode display() const { return display_; }

  // Each setter returns whether anything changed. A year or a month outside
  // its range is refused. A new year, month or set of families brings the
  // tiles back to the feasts, in the same change.
  bool setYear(int year);
  bool setMonth(int month);
  bool setYearAndMonth(int year, int month);
  bool setFamilies(const FeastFamilies& families);
  // One family box: `member` is the family's flag in FeastFamilies.
  bool setFamily(bool FeastFamilies::*member, bool on);
  bool setDisplay(GridMode display);
  // Everything at once, as the window starts: one change of every part.
  void reset(int year, int month, const FeastFamilies& families);

 signals:
  void changed(orv::gui::CalendarSelection::Parts parts);

 private:
  bool Apply(int year, int month, const FeastFamilies& families, GridMode display);

  int year_ = 0;
  int month_ = 1;
  FeastFamilies families_;
  GridMode display_ = GridMode::Normal;
};

}  // namespace orv::gui

Q_DECLARE_OPERATORS_FOR_FLAGS(orv::gui::CalendarSelection::Parts)
