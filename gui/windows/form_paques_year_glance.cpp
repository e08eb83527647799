// "L'année": its menu entry and key, and the window kept beside this one.
#include <QAction>
#include <QMenu>

#include "annee_en_bref.h"
#include "apropos.h"
#include "help_window.h"
#include "repartition.h"
#include "russe.h"
#include "child_windows.h"
#include "clock.h"
#include "data_paths.h"
#include "form_paques.h"
#include "settings_store.h"

namespace orv::gui {

void FormPaques::createYearAtGlance() {
  auto* action = new QAction(QStringLiteral("L'&année"), this);
  action->setObjectName(QStringLiteral("MAnnee"));
  action->setToolTip(QStringLiteral("Les douze mois de l'année choisie (Ctrl+Maj+A)"));
  // N, for none of the letters of "année" is free: Ctrl+A selects the
  // text of the fields, Ctrl+E goes to their end.
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
  action->setShortcutContext(Qt::WindowShortcut);
  addAction(action);  // the key works with the menu closed
  // Under "Le ciel du jour…", the other view of the selected days.
  const QList<QAction*> items = mFichiers_->actions();
  const qsizetype at = items.indexOf(mciel_);
  mFichiers_->insertAction(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, action);
  connect(action, &QAction::triggered, this, &FormPaques::ShowYearAtGlance);
  // Other boxes checked while it is open: the marks of the new families.
  connect(selection_, &CalendarSelection::changed, this, [this] {
    if (yearAtGlance_ && yearAtGlance_->isVisible()) yearAtGlance_->ShowFamilies(Families());
  });
}

AnneeEnBref* FormPaques::yearAtGlance() const { return yearAtGlance_.data(); }

void FormPaques::ShowYearAtGlance() {
  if (!yearAtGlance_) {
    yearAtGlance_ = new AnneeEnBref(this);
    connect(yearAtGlance_, &AnneeEnBref::dayChosen, this, &FormPaques::ShowDay);
    connect(yearAtGlance_, &AnneeEnBref::helpRequested, this,
            [this] { windows_->openHelp(QStringLiteral("fenetre-principale.html#annee")); });
  }
  yearAtGlance_->Open(Annee(), Families(), AnniversariesPath().toStdString(), ReadSkyPlace(), CurrentZone(), &view_);
  yearAtGlance_->show();
  yearAtGlance_->raise();
  yearAtGlance_->activateWindow();
}

}  // namespace orv::gui
