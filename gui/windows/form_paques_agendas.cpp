// FormPaques: the user's agendas, their list ("Agendas…"), the files opened
// with the program, and the views drawn again when an agenda changes.
#include <algorithm>

#include <QAction>
#include <QMenu>

#include "agenda_library.h"
#include "agendas/agenda_month.h"
#include "agendas_dialog.h"
#include "apropos.h"
#include "child_windows.h"
#include "help_window.h"
#include "repartition.h"
#include "russe.h"
#include "form_paques.h"
#include "month_grid_view.h"
#include "search_panel.h"

namespace orv::gui {

void FormPaques::createAgendas() {
  agendas_ = new AgendaLibrary(this);
  magendas_ = new QAction(QStringLiteral("A&gendas…"), this);
  magendas_->setObjectName(QStringLiteral("MAgendas"));
  connect(magendas_, &QAction::triggered, this, &FormPaques::OpenAgendas);
  // Beside the export: the calendars that come in by the ones that go out.
  const QList<QAction*> items = mFichiers_->actions();
  const auto after = std::find(items.begin(), items.end(), mexportIcal_);
  mFichiers_->insertAction(after != items.end() && after + 1 != items.end() ? *(after + 1) : nullptr, magendas_);
}

void FormPaques::LoadAgendas() {
  agendas_->Load();
  connect(agendas_, &AgendaLibrary::changed, this, &FormPaques::AgendasChanged, Qt::UniqueConnection);
}

AgendasDialog* FormPaques::agendasDialog() const { return agendasDialog_.data(); }

void FormPaques::OpenAgendas() {
  if (!agendasDialog_) {
    // Beside the window, not over it: the grid shows each change at once.
    agendasDialog_ = new AgendasDialog(agendas_, this);
    agendasDialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(agendasDialog_, &AgendasDialog::helpRequested, this,
            [this] { windows_->openHelp(QStringLiteral("agendas.html")); });
  }
  agendasDialog_->show();
  agendasDialog_->raise();
  agendasDialog_->activateWindow();
}

void FormPaques::AddAgendaFiles(const QStringList& paths) {
  if (paths.isEmpty()) return;
  int last = -1;
  for (const QString& path : paths)
    if (const int row = agendas_->Add(path); row >= 0) last = row;
  BringForward();
  // The list shows what came of the file: its name, or why it does not read.
  OpenAgendas();
  agendasDialog_->setCurrentRow(last);
}

void FormPaques::TileFeastGroups() {
  const bool any = std::any_of(view_.entries.begin(), view_.entries.end(),
                               [](const FeastRecord& r) { return r.family == FeastFamily::Agenda; });
  tileGroups_ = any ? FeastGroupsWithoutAgendas(view_.entries) : view_.dayGroups;
}

void FormPaques::ShowAgendasOnTiles() {
  std::vector<QColor> colours;
  for (int row = 0; row < agendas_->list().size(); ++row) colours.push_back(agendas_->ColourOf(row));
  grid_->setAgendaLines(Annee(), Mois(), AgendaLinesOfMonth(Annee(), Mois(), view_.agendas, view_.skyZone),
                        std::move(colours));
}

void FormPaques::AgendasChanged() {
  ComputeYear();
  ShowMonth();
  if (searchPanel_ != nullptr) searchPanel_->Invalidate();
}

}  // namespace orv::gui
