// FormPaques: the search over everything. Its field stands in the toolbar,
// its finds over the feast list; a find opened shows its day in the grid.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "agenda_library.h"
#include "anniversary_editor.h"
#include "data_paths.h"
#include "day_marker.h"
#include "feast_panel.h"
#include "form_paques.h"
#include "month_grid_view.h"
#include "search_panel.h"
#include "settings_store.h"

namespace orv::gui {

void FormPaques::createSearch() {
  searchPanel_ = new SearchPanel(
      feastPanel_,
      [this] {
        // The checked families, and the anniversaries whether checked or not.
        FeastFamilies families = Families();
        families.ani = true;
        SearchScope scope = MainWindowScope(Annee(), families, AnniversariesPath().toStdString());
        scope.place = ReadSkyPlace();  // the "Ciel" family's, in the system's zone
        if (agendas_ != nullptr) scope.agendas = agendas_->Shown();
        return scope;
      },
      centralWidget());
  dayMarker_ = new DayMarker(grid_);

  // The field at the right of the toolbar, before help and quit.
  if (auto* bar = findChild<QToolBar*>(QStringLiteral("Barre"))) {
    QAction* before = nullptr;
    for (QAction* a : bar->actions())
      if (bar->widgetForAction(a) == helpButton_) before = a;
    bar->insertWidget(before, searchPanel_->field());
  }

  mrecherche_ = new QAction(QStringLiteral("Rechercher…"), this);
  mrecherche_->setObjectName(QStringLiteral("MRecherche"));
  mrecherche_->setShortcuts(QKeySequence::keyBindings(QKeySequence::Find));
  if (mrecherche_->shortcuts().isEmpty()) mrecherche_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  mrecherche_->setShortcutContext(Qt::WindowShortcut);
  addAction(mrecherche_);  // Ctrl+F with the menu closed
  mFichiers_->insertAction(msaint_, mrecherche_);
  connect(mrecherche_, &QAction::triggered, this, &FormPaques::OpenSearch);

  connect(searchPanel_, &SearchPanel::dayChosen, this, &FormPaques::ShowDay);
  connect(searchPanel_, &SearchPanel::closed, this, [this] { monthList_->setFocus(); });
  // A new year or other families: the finds of what is shown now.
  connect(grid_, &MonthGridView::monthDrawn, searchPanel_, &SearchPanel::Refresh);
}

void FormPaques::OpenSearch() { searchPanel_->Focus(); }

void FormPaques::ShowDay(int year, int month, int day) {
  if (year < kFirstCalendarYear || year > kLastCalendarYear || month < 1 || month > 12) return;
  // Through the months' steps, which select the year and the month.
  StepMonths((year * 12 + month - 1) - (Annee() * 12 + Mois() - 1));
  dayMarker_->Mark(year, month, day);
  // A reminder's notification may ask for the day while the window is down.
  BringForward();
}

}  // namespace orv::gui
