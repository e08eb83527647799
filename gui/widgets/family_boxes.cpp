/*
 * Lays out eight check boxes in two columns and keeps each one in step with one flag of the
 * window's selection. A table pairs each box with a pointer to its FeastFamilies member, and the
 * connections, families() and ShowFamilies() all loop over it. A click goes from the box to the
 * selection; a change of the selection comes back through ShowFamilies().
 */
#include "family_boxes.h"

#include <QGridLayout>

#include "calendar_selection.h"
#include "family_check_box.h"
#include "twips.h"

namespace orv::gui {
namespace {

// Between the two columns of boxes, and between two rows, in twips.
constexpr int kColumnGap = 600;
constexpr int kRowGap = 75;

}  // namespace

// `width` is in pixels, unlike the gaps above. `selection` must not be null: it is read before the
// constructor ends.
FamilyBoxes::FamilyBoxes(int width, CalendarSelection* selection, QWidget* parent)
    : QWidget(parent), selection_(selection) {
  setObjectName(QStringLiteral("Familles"));
  setFixedWidth(width);
  auto make = [this](const char* name, const char* caption) {
    auto* box = new FamilyCheckBox(QString::fromUtf8(caption), this);
    box->setObjectName(QString::fromLatin1(name));
    return box;
  };
  checkJF_ = make("CheckJF", "Jours fériés et événements divers en France");
  checkFetNat_ = make("CheckFetNat", "Fêtes nationales Européennes");
  // Made apart from the others because its class has the editorRequested signal, passed on below.
  chAni_ = new AniCheckBox(QStringLiteral("Anniversaires"), this);
  chAni_->setObjectName(QStringLiteral("ChAni"));
  chAni_->setToolTip(QStringLiteral("Clic droit pour configurer"));
  checkCatho_ = make("CheckCatho", "Fêtes Chrétiennes");
  checkOrtho_ = make("CheckOrtho", "Fêtes Orthodoxes");
  checkJuif_ = make("CheckJuif", "Fêtes juives");
  checkIslam_ = make("CheckIslam", "Fêtes Musulmane");
  checkCiel_ = make("CheckCiel", "Ciel");
  checkCiel_->setToolTip(QStringLiteral("Éclipses, entrées du Soleil dans les signes, périgées et apogées de la Lune"));

  // Civil days and the sky on the left, the religions' feasts on the right.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(Tw(kColumnGap));
  grid->setVerticalSpacing(Tw(kRowGap));
  grid->addWidget(checkJF_, 0, 0);
  grid->addWidget(checkFetNat_, 1, 0);
  grid->addWidget(chAni_, 2, 0);
  grid->addWidget(checkCiel_, 3, 0);
  grid->addWidget(checkCatho_, 0, 1);
  grid->addWidget(checkOrtho_, 1, 1);
  grid->addWidget(checkJuif_, 2, 1);
  grid->addWidget(checkIslam_, 3, 1);
  // Tab reads the left column down, then the right one.
  setTabOrder(chAni_, checkCiel_);
  // Tab follows the order of creation by default, which would put "Ciel" last, after the right
  // column.
  setTabOrder(checkCiel_, checkCatho_);
  // Spare width is shared 3 to 2: 500 pixels give 300 and 200, if both captions fit.
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 2);

  // A box set from the selection writes back the family it was given,
  // which changes nothing.
  boxes_ = {{{checkJF_, &FeastFamilies::jf},
             {checkFetNat_, &FeastFamilies::fetNat},
             {chAni_, &FeastFamilies::ani},
             {checkCatho_, &FeastFamilies::catho},
             {checkOrtho_, &FeastFamilies::ortho},
             {checkJuif_, &FeastFamilies::juif},
             {checkIslam_, &FeastFamilies::islam},
             {checkCiel_, &FeastFamilies::ciel}}};
  // `member` is captured by value, since the loop's pair is gone when the box is toggled.
  for (const auto& [box, member] : boxes_)
    connect(box, &QCheckBox::toggled, this, [this, member](bool on) { selection_->setFamily(member, on); });
  connect(selection_, &CalendarSelection::changed, this, &FamilyBoxes::ShowFamilies);
  // The signal tells only of later changes, so the starting state is fetched here.
  ShowFamilies();
  connect(chAni_, &AniCheckBox::editorRequested, this, &FamilyBoxes::anniversaryEditorRequested);
}

FeastFamilies FamilyBoxes::families() const {
  FeastFamilies f;
  for (const auto& [box, member] : boxes_) f.*member = box->isChecked();
  return f;
}

void FamilyBoxes::ShowFamilies() {
  // setChecked() emits toggled only when the state differs, so the exchange between boxes and
  // selection dies out once they agree.
  for (const auto& [box, member] : boxes_) box->setChecked(selection_->families().*member);
}

}  // namespace orv::gui
