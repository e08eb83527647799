/*
 * Turns what the main window shows into a printout. ShownCalendar copies the year, its feasts and
 * the grid's display choices into one content record. PrintMonth and PrintYear take a fresh copy
 * at each trigger and hand the preview a callback that lays it out for the paper size it is given.
 */
#include "calendar_printing.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "agendas/agenda_month.h"
#include "form_paques.h"
#include "month_grid_view.h"
#include "plain_text.h"
#include "print_preview.h"

namespace orv::gui {

print::CalendarContent ShownCalendar(const FormPaques& window) {
  print::CalendarContent c;
  const YearView& view = window.yearView();
  c.year = window.Annee();
  // With agendas in the view, the day groups are rebuilt from the entries and the agendas
  // together; without them the view's own groups serve as they are.
  c.dayGroups = view.agendas.empty() ? view.dayGroups : PrintedDayGroups(view.entries, view.agendas);
  c.easter = view.easter.paques;
  c.seasons = view.seasons;
  // Without a grid the saints, week numbers and second calendar keep the content's defaults.
  if (const MonthGridView* grid = window.monthGrid()) {
    c.saints = grid->mode() == GridMode::Saints;
    c.weekNumbers = grid->weekNumbersShown();
    c.second = grid->secondCalendar();
  }
  return c;
}

CalendarPrinting::CalendarPrinting(FormPaques* window) : QObject(window), window_(window) {
  month_ = new QAction(QStringLiteral("Imprimer le mois…"), window);
  month_->setObjectName(QStringLiteral("MimprimMois"));
  month_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  month_->setShortcutContext(Qt::WindowShortcut);
  window->addAction(month_);  // Ctrl+P works with the menu closed
  year_ = new QAction(QStringLiteral("Imprimer l'année…"), window);
  year_->setObjectName(QStringLiteral("MimprimAnnee"));
  connect(month_, &QAction::triggered, this, &CalendarPrinting::PrintMonth);
  connect(year_, &QAction::triggered, this, &CalendarPrinting::PrintYear);

  if (QMenu* file = window->menuBar()->findChild<QMenu*>(QStringLiteral("mFichiers"))) {
    QMenu* imprimer = file->findChild<QMenu*>(QStringLiteral("Mimp"));
    // A null action makes insertAction append, so without the submenu both entries go to the end.
    // Inserting the month and then the year before the same action keeps them in that order.
    QAction* before = imprimer ? imprimer->menuAction() : nullptr;
    file->insertAction(before, month_);
    file->insertAction(before, year_);
  }
}

void CalendarPrinting::PrintMonth() {
  const print::CalendarContent content = ShownCalendar(*window_);
  const int month = window_->Mois();
  // The callback holds copies, because the preview lays the pages out again at each paint request
  // and when saving a PDF.
  ShowPrintPreview(
      window_, FromUtf8(print::MonthPrintTitle(content.year, month)),
      [content, month](const print::PageSize& size) {
        return print::LayOutMonthPrintout(content, month, size).document;
      },
      QPageLayout::Landscape);
}

void CalendarPrinting::PrintYear() {
  const print::CalendarContent content = ShownCalendar(*window_);
  ShowPrintPreview(
      window_, FromUtf8(print::YearPrintTitle(content.year)),
      [content](const print::PageSize& size) { return print::LayOutYearPrintout(content, size).document; },
      QPageLayout::Landscape);
}

}  // namespace orv::gui
