// The calendar on paper from the main window: "Imprimer le mois…" (Ctrl+P)
// and "Imprimer l'année…" in its Fichier menu, each opening the print
// preview of the month or year shown, with the feasts of the checked
// families, the saints when the tiles show them and the week numbers when
// the grid has them.
#pragma once

#include <QObject>

#include "printing/wall_calendar.h"

class QAction;

namespace orv::gui {

class FormPaques;

// What the window shows, as the printouts take it.
print::CalendarContent ShownCalendar(const FormPaques& window);

class CalendarPrinting : public QObject {
  Q_OBJECT

 public:
  // Puts the two entries into the window's Fichier menu, before "Imprimer".
  explicit CalendarPrinting(FormPaques* window);

  QAction* monthAction() const { return month_; }
  QAction* yearAction() const { return year_; }

 public slots:
  void PrintMonth();
  void PrintYear();

 private:
  FormPaques* window_;
  QAction* month_;
  QAction* year_;
};

}  // namespace orv::gui
