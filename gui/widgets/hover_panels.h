// The two panels that follow the mouse over the month's tiles: the moon panel
// Frame2, laid over the new-moon line with the instant of a tile's phase, and
// the tile panel Frame4, beside a tile whose text is too long for it, with
// its date and whole text. Both let the mouse through to the grid, follow its
// hover once follow() is called, and go when a month or display is drawn.
#pragma once

#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace orv::gui {

class MonthGridView;

class HoverPanels {
 public:
  // moonParent: the calendar frame, where the new-moon line is;
  // tileParent: the window, so that the tile panel may spread over the list.
  HoverPanels(QWidget* moonParent, QWidget* tileParent);
  // The grid's signals stop reaching the panels (the grid, a child of the
  // window, may still lose the focus as the window goes).
  ~HoverPanels();

  // The panels answer the mouse over `grid`: the moon panel over
  // `newMoonLine` on a tile with a phase; the tile panel when over the
  // tile's label or picture (around them it stays as it was).
  void follow(const MonthGridView* grid, const QWidget* newMoonLine);
  // The tile panel for tile `index` of `grid`: shown beside the tile with
  // its date and whole text when the text is longer than the tile takes,
  // hidden otherwise.
  void showTileDetail(const MonthGridView& grid, int index);
  // The tile panel for tile `index` whatever the length of its text, and
  // the moon panel when it has a phase: what Enter on the grid's day shows.
  void showDay(const MonthGridView& grid, int index, const QWidget* newMoonLine);

  void showMoon(const QString& text, const QRect& newMoonLine);
  void hideMoon();
  // topLeft in the tile panel's parent; caption as the tile holds it.
  void showTile(const QPoint& topLeft, const QString& tag, const QString& caption);
  void hideTile();

 private:
  QFrame* moonPanel_ = nullptr;  // moon panel
  QLabel* phaseText_ = nullptr;
  QFrame* tilePanel_ = nullptr;  // tile panel
  QLabel* tileDate_ = nullptr;  // the tile's date
  QLabel* tileText_ = nullptr;  // the tile's text
  QList<QMetaObject::Connection> connections_;
};

}  // namespace orv::gui
