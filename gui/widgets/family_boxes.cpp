#include "family_boxes.h"

#include <QGridLayout>

#include "family_check_box.h"
#include "twips.h"

namespace orv::gui {

FamilyBoxes::FamilyBoxes(int width, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Familles"));
  setFixedWidth(width);
  auto make = [this](const char* name, const char* caption) {
    auto* box = new FamilyCheckBox(QString::fromUtf8(caption), this);
    box->setObjectName(QString::fromLatin1(name));
    return box;
  };
  checkJF_ = make("CheckJF", "Jours fériés et événements divers en France");
  checkFetNat_ = make("CheckFetNat", "Fêtes nationales Européennes");
  chAni_ = new AniCheckBox(QStringLiteral("Anniversaires"), this);
  chAni_->setObjectName(QStringLiteral("ChAni"));
  chAni_->setToolTip(QStringLiteral("Clic droit pour configurer"));
  checkCatho_ = make("CheckCatho", "Fêtes Chrétiennes");
  checkOrtho_ = make("CheckOrtho", "Fêtes Orthodoxes");
  checkJuif_ = make("CheckJuif", "Fêtes juives");
  checkIslam_ = make("CheckIslam", "Fêtes Musulmane");

  // Civil days on the left, the religions' feasts on the right.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(Tw(600));
  grid->setVerticalSpacing(Tw(75));
  grid->addWidget(checkJF_, 0, 0);
  grid->addWidget(checkFetNat_, 1, 0);
  grid->addWidget(chAni_, 2, 0);
  grid->addWidget(checkCatho_, 0, 1);
  grid->addWidget(checkOrtho_, 1, 1);
  grid->addWidget(checkJuif_, 2, 1);
  grid->addWidget(checkIslam_, 3, 1);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 2);

  for (QCheckBox* box : {static_cast<QCheckBox*>(checkJF_), static_cast<QCheckBox*>(checkFetNat_),
                         static_cast<QCheckBox*>(chAni_), static_cast<QCheckBox*>(checkCatho_),
                         static_cast<QCheckBox*>(checkOrtho_), static_cast<QCheckBox*>(checkJuif_),
                         static_cast<QCheckBox*>(checkIslam_)})
    connect(box, &QCheckBox::toggled, this, &FamilyBoxes::familiesChanged);
  connect(chAni_, &AniCheckBox::editorRequested, this, &FamilyBoxes::anniversaryEditorRequested);
}

FeastFamilies FamilyBoxes::families() const {
  FeastFamilies f;
  f.jf = checkJF_->isChecked();
  f.fetNat = checkFetNat_->isChecked();
  f.ani = chAni_->isChecked();
  f.catho = checkCatho_->isChecked();
  f.ortho = checkOrtho_->isChecked();
  f.juif = checkJuif_->isChecked();
  f.islam = checkIslam_->isChecked();
  return f;
}

void FamilyBoxes::setFamilies(const FeastFamilies& families) {
  checkJF_->setChecked(families.jf);
  checkFetNat_->setChecked(families.fetNat);
  chAni_->setChecked(families.ani);
  checkCatho_->setChecked(families.catho);
  checkOrtho_->setChecked(families.ortho);
  checkJuif_->setChecked(families.juif);
  checkIslam_->setChecked(families.islam);
}

}  // namespace orv::gui
