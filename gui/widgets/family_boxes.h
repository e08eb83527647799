// The seven feast-family boxes under the month grid ("Familles"): civil days
// on the left, the religions' feasts on the right. Any box that changes
// raises familiesChanged(); a press of another button than the left one on
// "Anniversaires" raises anniversaryEditorRequested().
#pragma once

#include <QWidget>

#include "feasts/feast_families.h"

namespace orv::gui {

class AniCheckBox;
class FamilyCheckBox;

class FamilyBoxes : public QWidget {
  Q_OBJECT

 public:
  // width: the grid's width, which the boxes keep to.
  FamilyBoxes(int width, QWidget* parent = nullptr);

  FeastFamilies families() const;
  // Checks the boxes as `families` says; each box that changes raises its change.
  void setFamilies(const FeastFamilies& families);

  AniCheckBox* anniversaryBox() const { return chAni_; }

 signals:
  void familiesChanged();
  void anniversaryEditorRequested();

 private:
  FamilyCheckBox* checkJF_ = nullptr;
  FamilyCheckBox* checkFetNat_ = nullptr;
  AniCheckBox* chAni_ = nullptr;
  FamilyCheckBox* checkCatho_ = nullptr;
  FamilyCheckBox* checkOrtho_ = nullptr;
  FamilyCheckBox* checkJuif_ = nullptr;
  FamilyCheckBox* checkIslam_ = nullptr;
};

}  // namespace orv::gui
