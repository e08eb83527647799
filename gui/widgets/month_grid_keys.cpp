// MonthGridView: the day under the keyboard's focus. The arrows move it, a
// day left and right, a week up and down, on into the next or previous month
// as the page keys go there; Space opens it (its date and feasts, as the tile
// panel shows them), Enter asks for a new event on it, Shift+Enter for its
// sky; its date and feasts are said to screen readers.
#include <algorithm>

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "clock.h"
#include "focus_frame.h"
#include "month_grid_view.h"
#include "plain_text.h"

namespace orv::gui {
namespace {

// "14 Juillet 2024" (the tile's tag) as a sentence says it: "14 juillet 2024".
QString DateInWords(const QString& tag) {
  QStringList words = tag.simplified().split(QLatin1Char(' '));
  if (words.size() >= 2) words[1] = words[1].toLower();
  return words.join(QLatin1Char(' '));
}

}  // namespace

int MonthGridView::LastDay() const {
  int last = 0;
  for (const Tile& t : model_.tiles)
    if (t.visible) last = std::max(last, t.day);
  return last;
}

int MonthGridView::focusedTile() const {
  for (int i = 1; i < kTileCount; ++i) {
    const Tile& t = model_.tiles[static_cast<std::size_t>(i)];
    if (t.visible && t.day == focusDay_) return i;
  }
  return -1;
}

QString MonthGridView::focusedDayText() const {
  const int i = focusedTile();
  if (i < 0) return QStringLiteral("Grille du mois");
  const Tile& t = model_.tiles[static_cast<std::size_t>(i)];
  const QString weekday = FromUtf8(kHeaderNames[static_cast<std::size_t>(TileColumn(i))]).toLower();
  QString text = weekday + QLatin1Char(' ') + DateInWords(FromUtf8(t.tag));
  // What the tile shows besides its number: the feasts, the saint, the sun.
  QString caption = FromUtf8(t.caption).simplified();
  if (model_.mode != GridMode::Normal) {
    const QString number = QString::number(t.day);
    if (caption.startsWith(number + QLatin1Char(' '))) caption = caption.mid(number.size() + 1);
    if (caption.startsWith(QStringLiteral("(%1) ").arg(t.day))) caption = caption.mid(number.size() + 3);
  }
  const bool onlyNumber = caption.isEmpty() || caption == QString::number(t.day);
  text += onlyNumber ? (model_.mode == GridMode::Normal ? QStringLiteral(" : pas de fête") : QString())
                     : QStringLiteral(" : ") + caption;
  // Then the agendas' events, as the tile lists them.
  if (hasAgendaLines(i)) {
    QStringList events;
    for (const orv::AgendaTileLine& e : *AgendaLinesOf(i)) events << FromUtf8(e.text);
    text += QStringLiteral(" ; ") + events.join(QStringLiteral(", "));
  }
  const CivilDate today = CurrentDate();
  if (today.year == model_.year && today.month == model_.month && today.day == t.day)
    text += QStringLiteral(" (aujourd'hui)");
  if (!t.secondWhole.empty()) text += QStringLiteral(" ; ") + FromUtf8(t.secondWhole);
  return text;
}

void MonthGridView::setFocusedDay(int day) {
  const int last = LastDay();
  day = last > 0 ? std::clamp(day, 1, last) : 1;
  if (day == focusDay_ && accessibleName() == focusedDayText()) return;
  focusDay_ = day;
  setAccessibleName(focusedDayText());
  if (hasFocus()) {
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
  update();
  emit focusedDayMoved(focusedTile());
}

void MonthGridView::FocusedDayShown(bool monthChanged) {
  // A month reached by the arrows: the day they went to. Another month: today
  // in today's month, else the same day number (the month's last at most).
  int day = focusDay_;
  if (pending_) {
    pending_ = false;
    day = pendingDay_ > 0 ? pendingDay_ : LastDay() + pendingDay_;
  } else if (monthChanged) {
    const CivilDate today = CurrentDate();
    if (today.year == model_.year && today.month == model_.month) day = today.day;
  }
  const int last = LastDay();
  focusDay_ = last > 0 ? std::clamp(day, 1, last) : 1;
  setAccessibleName(focusedDayText());
  setAccessibleDescription(
      QStringLiteral("Grille du mois : les flèches changent de jour, Espace montre ses fêtes, Entrée y écrit un "
                     "rendez-vous, Maj+Entrée montre son ciel"));
}

void MonthGridView::MoveFocusBy(int days) {
  const int target = focusDay_ + days;
  const int last = LastDay();
  if (target >= 1 && target <= last) {
    setFocusedDay(target);
    return;
  }
  // Past the month's end: the next (or previous) month, then the day there.
  const int year = model_.year;
  const int month = model_.month;
  pending_ = true;
  pendingDay_ = target > last ? target - last : target;
  emit monthStepRequested(target > last ? 1 : -1);
  if (pending_ || (model_.year == year && model_.month == month)) {
    // The first or last month the calendar shows: the day stays.
    pending_ = false;
    return;
  }
  emit focusedDayMoved(focusedTile());
  if (hasFocus()) {
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

void MonthGridView::keyPressEvent(QKeyEvent* e) {
  // Enter writes a new event on the day, Space shows its feasts (the tile
  // panel), Shift+Enter its sky.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
      (e->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
    if (focusedTile() > 0) emit daySkyRequested(focusDay_);
    e->accept();
    return;
  }
  if (e->modifiers() & ~Qt::KeypadModifier) {
    QWidget::keyPressEvent(e);
    return;
  }
  switch (e->key()) {
    case Qt::Key_Left: MoveFocusBy(-1); break;
    case Qt::Key_Right: MoveFocusBy(1); break;
    case Qt::Key_Up: MoveFocusBy(-7); break;
    case Qt::Key_Down: MoveFocusBy(7); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A new event on the day; Space keeps showing its feasts.
      if (focusedTile() > 0) emit dayActivated(focusDay_, -1);
      break;
    case Qt::Key_Space:
      if (focusedTile() > 0) emit dayOpened(focusedTile());
      break;
    case Qt::Key_Escape:
      emit dayClosed();
      QWidget::keyPressEvent(e);
      return;
    default:
      QWidget::keyPressEvent(e);
      return;
  }
  e->accept();
}

void MonthGridView::mousePressEvent(QMouseEvent* e) {
  // A click on a day makes it the keyboard's day.
  const auto [i, part] = hitTest(toGrid(e->position()));
  if (i > 0 && model_.tiles[static_cast<std::size_t>(i)].day > 0)
    setFocusedDay(model_.tiles[static_cast<std::size_t>(i)].day);
  QWidget::mousePressEvent(e);
}

void MonthGridView::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint at = toGrid(e->position());
  const auto [i, part] = hitTest(at);
  if (e->button() != Qt::LeftButton || i <= 0 || model_.tiles[static_cast<std::size_t>(i)].day <= 0) {
    QWidget::mouseDoubleClickEvent(e);
    return;
  }
  const int day = model_.tiles[static_cast<std::size_t>(i)].day;
  setFocusedDay(day);
  emit dayActivated(day, agendaLineAt(i, at));
  e->accept();
}

void MonthGridView::focusInEvent(QFocusEvent* e) {
  setAccessibleName(focusedDayText());
  update();
  QWidget::focusInEvent(e);
}

void MonthGridView::focusOutEvent(QFocusEvent* e) {
  emit dayClosed();
  update();
  QWidget::focusOutEvent(e);
}

void MonthGridView::PaintFocusedDay(QPainter& p) {
  if (!hasFocus()) return;
  const int i = focusedTile();
  if (i < 0) return;
  // Inside the tile (the tiles lie a hair apart), in the grid's coordinates.
  PaintFocusFrame(p, QRectF(tileRect(i)).adjusted(0.5, 0.5, -0.5, -0.5), palette());
  // Today keeps its ring, lining the frame.
  if (model_.tiles[static_cast<std::size_t>(i)].today) PaintTodayRing(p, i);
}

}  // namespace orv::gui
