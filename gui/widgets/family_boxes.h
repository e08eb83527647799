// The eight feast-family boxes under the month grid ("Familles"): civil days
// and the sky's events on the left, the religions' feasts on the right. They show the families of
// the window's selection, and a box that changes writes its family into it;
// a press of another button than the left one on "Anniversaires" raises
// anniversaryEditorRequested().
#pragma once

#include <array>
#include <utility>

#include <QWidget>

#include "feasts/feast_families.h"

class QCheckBox;

namespace orv::gui {

class AniCheckBox;
class CalendarSelection;
class FamilyCheckBox;

class FamilyBoxes : public QWidget {
  Q_OBJECT

 public:
  // width: the grid's width, which the boxes keep to.
  FamilyBoxes(int width, CalendarSelection* selection, QWidget* parent = nullptr);

  // The families as the boxes are checked.
  FeastFamilies families() const;

  AniCheckBox* anniversaryBox() const { return chAni_; }

 signals:
  void anniversaryEditorRequested();

 private:
  // Checks the boxes as the selection says.
  void ShowFamilies();

  CalendarSelection* selection_ = nullptr;
  // Each box with its family's flag.
  std::array<std::pair<QCheckBox*, bool FeastFamilies::*>, 8> boxes_{};
  FamilyCheckBox* checkJF_ = nullptr;
  FamilyCheckBox* checkFetNat_ = nullptr;
  AniCheckBox* chAni_ = nullptr;
  FamilyCheckBox* checkCatho_ = nullptr;
  FamilyCheckBox* checkOrtho_ = nullptr;
  FamilyCheckBox* checkJuif_ = nullptr;
  FamilyCheckBox* checkIslam_ = nullptr;
  FamilyCheckBox* checkCiel_ = nullptr;  // the year's eclipses, signs, perigees and apogees
};

}  // namespace orv::gui
