// YearWindow, what the Hebrew and Muslim year windows (CalJuif, CalArab) have
// in common: a window of the same size with no close box, which "&Retour" or
// Échap closes, and which the user may enlarge, the grid growing with it; a year grid, filled from the engine's day slots; the
// "&Imprime" and "&Retour" picture buttons at the lower right; and the print
// preview of the year sheet. Each window adds its own year controls, texts
// and places, and says how its year is printed.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "core/day_number.h"
#include "year_window/year_slots.h"
#include "printing/year_printout.h"
#include "tool_icons.h"
#include "font_families.h"
#include "twips.h"
#include "year_grid_view.h"

class QLabel;

namespace orv::gui {

class YearWindow : public QWidget {
  Q_OBJECT

 public:
  // The size a year window opens at, which is also its smallest (logical pixels).
  static QSize DesignSize();

  YearGridView* grid() const { return grid_; }
  // The window's size when its grid is drawn at `zoom` (1: the design size).
  QSize SizeForZoom(double zoom) const;

  // The printout of the year shown, laid out on a page of the given size,
  // and its title.
  print::Document PrintLayout(const print::PageSize& size) const;
  QString PrintTitle() const;

 public slots:
  // "&Imprime": the print preview of the year, on landscape pages.
  void PrintYear();

 protected:
  // name: the window's object name; icon: its picture, also that of
  // "&Retour"; the grid as `geometry` lays it out, at `gridPlace`.
  YearWindow(QWidget* owner, const char* name, const QString& title, ToolIcon icon,
             const YearGridGeometry& geometry, const Place& gridPlace);

  // The year shown, as it is printed.
  virtual print::YearSheet Sheet() const = 0;

  // The grid from the day slots ([1] .. the last; [0] unused): one column
  // per thirty slots, named by `monthOfSlot`; column `greyColumn` greyed (0:
  // none); the day number of slot `blueDaySlot` blue (0: none).
  void ShowSlots(std::span<const YearSlot> daySlots, std::string_view (*monthOfSlot)(int), int greyColumn = 0,
                 int blueDaySlot = 0);

  // A label of the window: its object name, its text and its place.
  struct Label {
    const char* name;
    const char* text;
    Place place;
  };
  // The caption "Nous sommes le:" and today's date under it, in purple; the
  // label of the date, which the window fills.
  QLabel* createToday(const Label& caption, const Label& today);

  // "&Imprime" and "&Retour" at the lower right; last, so that they come
  // last in the focus chain.
  void createButtons();

  // `compute` finds the year, which is then shown, under the wait pointer.
  void ComputeYear(const std::function<void()>& compute);
  virtual void ShowYear() = 0;

  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The grid zoomed to fill the window as the user enlarges it, the rest of
  // the window (the texts and buttons under the grid) kept together,
  // centred under it.
  void FitGridToWindow();
  // Ctrl++ and Ctrl+-: the window made larger or smaller by a quarter of
  // its design size, as far as the screen allows; Ctrl+0: the design size.
  void ZoomBy(double step);
  void createZoomKeys();

  YearGridView* grid_ = nullptr;
  QPoint gridPlace_;      // the grid's top left at the design size
  QPoint footShift_;      // how far the texts and buttons under the grid are moved
};

// A year window over the engine's model of its year, a View.
template <class View>
class YearWindowOf : public YearWindow {
 public:
  const View& view() const { return view_; }

 protected:
  using YearWindow::YearWindow;

  View view_;
};

// A plain-text label at `place`: as wide and high as its text, unless the
// place sets its width or height.
QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, const Place& place,
                   const QFont& font = QFont(), const QColor& colour = QColor());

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
