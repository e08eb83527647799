// What the Hebrew and Muslim year windows share: their controls placed in
// twips, their fonts, the wait pointer, today as a day number.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "core/day_number.h"
#include "printing/year_printout.h"

class QIcon;
class QLabel;
class QToolButton;
class QWidget;

namespace orv::gui {

// A font of the design, with a sans-serif fallback where it is missing.
QFont DesignFont(const QString& family, qreal pointSize, bool bold = false);

// A label at x, y (twips), as wide as its text; plain text.
QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, int x, int y,
                   const QFont& font = QFont(), const QColor& colour = QColor());

// One of the picture buttons at the lower right ("&Imprime", "&Retour").
QToolButton* PictureButton(QWidget* parent, const char* name, const QString& text, const QIcon& icon,
                           int x, int y);

// "&Imprime": the year sheet in the print preview, on landscape pages.
void PreviewYearSheet(QWidget* parent, print::YearSheet sheet);

// Moves a window to the middle of its screen's free area.
void CentreOnScreen(QWidget& window);

// The year window of type W that `owner` holds, raised; a new one, centred on
// the screen, when it holds none.
template <class W>
W* OpenYearWindow(QWidget* owner) {
  W* w = owner ? owner->template findChild<W*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!w) {
    w = new W(owner);
    CentreOnScreen(*w);
  }
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

// Today from the program's clock.
DayNumber TodayDay();

// The wait pointer while a year is computed.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};


}  // namespace orv::gui
