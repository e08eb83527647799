/*
 * Draws twelve months on one page measured in cells, and turns clicks and keys into signals. No
 * geometry is stored: BestFor() picks the arrangement from the current size, cellSide() and
 * MonthOrigin() follow from it, and cellRect() for drawing and cellAt() for the mouse are inverses
 * that must change together. dayAt() answers any cell outside the year with an empty day, so a
 * dayOfMonth of 0 is the one test for "no day here". A click moves the cursor itself, whereas the
 * arrow keys just emit a request, and the cursor moves when setCursorCell() is called.
 */
#include "year_glance_view.h"

#include <algorithm>
#include <cmath>

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "contrast.h"
#include "focus_frame.h"
#include "follow_palette.h"
#include "font_families.h"
#include "palette.h"

namespace orv::gui {
namespace {

// The layout in cells (one cell = one day's square): each month a heading,
// the weekday letters and six week rows, eight cells wide (the week number,
// then Monday .. Sunday); four months across and three down, or, in a
// window wider than high, six across and two down, whichever gives the
// larger days (three across and four down in a narrow one).
constexpr qreal kMargin = 0.3, kGapAcross = 0.7, kGapDown = 0.5;
constexpr qreal kTitleRows = 1.3, kMonthWidth = 8, kMonthHeight = kTitleRows + 1 + 6;
// The size in cells, margins and gaps included. Four across and three down need 0.6 + 4 × 8 + 3 ×
// 0.7 = 34.7 cells by 0.6 + 3 × 8.3 + 2 × 0.5 = 26.5; cellIn() takes the smaller ratio, so that
// both directions fit.
struct Arrangement {
  int across, down;
  constexpr qreal widthCells() const { return 2 * kMargin + across * kMonthWidth + (across - 1) * kGapAcross; }
  constexpr qreal heightCells() const { return 2 * kMargin + down * kMonthHeight + (down - 1) * kGapDown; }
  qreal cellIn(QSize size) const { return std::min(size.width() / widthCells(), size.height() / heightCells()); }
};
constexpr Arrangement kArrangements[] = {{4, 3}, {6, 2}, {3, 4}};
constexpr Arrangement kUsual = kArrangements[0];
constexpr qreal kWidthCells = kUsual.widthCells(), kHeightCells = kUsual.heightCells();

// Another arrangement must win by more than half a pixel, so near ties keep the earlier one. At
// 1042 × 354 the usual one gives cells of 13.4 pixels and six across gives 20, which is taken.
Arrangement BestFor(QSize size) {
  Arrangement best = kUsual;
  for (const Arrangement& a : kArrangements)
    if (a.cellIn(size) > best.cellIn(size) + 0.5) best = a;
  return best;
}
// The cell's side the window opens with, and the least it reads at.
constexpr qreal kPreferredCell = 24, kLeastCell = 14;

QFont PixelFont(qreal pixels, bool bold) {
  QFont f = DesignFamilyFont(QStringLiteral("Arial"), 10, bold);
  // Qt refuses a pixel size of 0, which a tiny cell would round to.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  return f;
}

}  // namespace

YearGlanceView::YearGlanceView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GrilleAnnee"));
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  SetDrawsOwnFocusFrame(this);
  FollowPalette(this, [this] { ChooseColours(); });
}

// The order matters: the grounds come before the inks made readable on them, and shadeText starts
// from text. Feast blue is worked out twice because a feast may fall on a plain or a shaded cell.
void YearGlanceView::ChooseColours() {
  Colours& c = colours_;
  c.ground = palette().color(QPalette::Base);
  const bool dark = IsDarkGround(c.ground);
  c.text = ReadableOn(palette().color(QPalette::Text), c.ground, 4.5);
  c.shade = dark ? kGlanceShadeDark : kGlanceShade;
  c.shadeText = ReadableOn(c.text, c.shade, 4.5);
  c.feast = ReadableOn(kSlotFeastBlue, c.ground, 4.5);
  c.feastOnShade = ReadableOn(kSlotFeastBlue, c.shade, 4.5);
  c.today = MarkBetween(kPureRed, c.ground, c.shade);
  c.week = SmallTextOn(kHintText, c.ground);
  c.title = ReadableOn(kNavy, c.ground, 4.5);
  update();
}

void YearGlanceView::setYear(YearAtGlance year) {
  year_ = std::move(year);
  // Tested against the new year, so after the move. A cell is a place in the grid, not a date: a
  // cursor that is kept may now stand on another date.
  if (dayAt(cursor_).dayOfMonth == 0) cursor_ = {};
  SpeakCursor();
  update();
}

const GlanceDay& YearGlanceView::dayAt(const GlanceCell& cell) const {
  // Static, because a reference to it is returned. A reference to a real day points into year_ and
  // lasts until the next setYear().
  static const GlanceDay kNone;
  if (cell.month < 0 || cell.month > 11 || cell.column < 0 || cell.column > 6) return kNone;
  const GlanceMonth& m = year_.months[static_cast<std::size_t>(cell.month)];
  if (cell.week < 0 || cell.week >= static_cast<int>(m.weeks.size())) return kNone;
  return m.weeks[static_cast<std::size_t>(cell.week)].days[static_cast<std::size_t>(cell.column)];
}

void YearGlanceView::setCursorCell(GlanceCell cell) {
  // A blank cell is refused and the cursor stays. No signal is emitted, so this can be called in
  // answer to one without a loop.
  if (dayAt(cell).dayOfMonth == 0) return;
  cursor_ = cell;
  SpeakCursor();
  update();
}

// The whole widget is one item for a screen reader, so its name must be rebuilt whenever the year
// or the cursor changes. Without a day under the cursor it is the year's title alone.
void YearGlanceView::SpeakCursor() {
  const GlanceDay& d = dayAt(cursor_);
  QString spoken = QString::fromStdString(year_.title);
  if (d.dayOfMonth != 0) {
    spoken += QStringLiteral(", ") + QString::fromStdString(d.dateText);
    if (d.holiday) spoken += QStringLiteral(", jour férié");
    for (const std::string& f : d.feasts) spoken += QStringLiteral(", ") + QString::fromStdString(f);
  }
  setAccessibleName(spoken);
  setAccessibleDescription(QStringLiteral(
      "Flèches : jour par jour ; Page précédente, Page suivante : l'année ; Entrée : le jour dans la fenêtre "
      "principale"));
}

// Based on the usual arrangement, whatever the present one: 34.7 × 24 gives 833 pixels across.
QSize YearGlanceView::sizeHint() const {
  return {static_cast<int>(std::ceil(kWidthCells * kPreferredCell)),
          static_cast<int>(std::ceil(kHeightCells * kPreferredCell))};
}

QSize YearGlanceView::minimumSizeHint() const {
  return {static_cast<int>(std::ceil(kWidthCells * kLeastCell)), static_cast<int>(std::ceil(kHeightCells * kLeastCell))};
}

// At least 1, since cellAt() divides by it and an empty widget would give 0.
qreal YearGlanceView::cellSide() const { return std::max<qreal>(1, BestFor(size()).cellIn(size())); }

QPointF YearGlanceView::MonthOrigin(int monthIndex) const {
  const qreal c = cellSide();
  const Arrangement a = BestFor(size());
  // The months centred in the widget when it is wider or taller than they need.
  const qreal left = (width() - a.widthCells() * c) / 2, top = (height() - a.heightCells() * c) / 2;
  // Month 7 with four across goes to column 3 of row 1. With cells of 20 pixels it starts 26.4 ×
  // 20 = 528 from the left of the block and 9.1 × 20 = 182 from its top.
  const int across = monthIndex % a.across, down = monthIndex / a.across;
  return {left + (kMargin + across * (kMonthWidth + kGapAcross)) * c,
          top + (kMargin + down * (kMonthHeight + kGapDown)) * c};
}

QRectF YearGlanceView::monthTitleRect(int monthIndex) const {
  const qreal c = cellSide();
  return {MonthOrigin(monthIndex), QSizeF(kMonthWidth * c, kTitleRows * c)};
}

QRectF YearGlanceView::cellRect(const GlanceCell& cell) const {
  const qreal c = cellSide();
  const QPointF o = MonthOrigin(cell.month);
  // The added 1 across skips the week numbers, the one down the weekday letters.
  return {o.x() + (1 + cell.column) * c, o.y() + (kTitleRows + 1 + cell.week) * c, c, c};
}

std::optional<GlanceCell> YearGlanceView::cellAt(QPointF pos) const {
  const qreal c = cellSide();
  for (int m = 0; m < 12; ++m) {
    const QPointF o = MonthOrigin(m);
    // With cells of 20, a point 90 right of and 100 below the month's origin gives x = 3.5 and y =
    // 2.7: column 3, week 2.
    const qreal x = (pos.x() - o.x()) / c - 1, y = (pos.y() - o.y()) / c - kTitleRows - 1;
    // Negatives are turned away before the cast, which cuts towards zero: -0.4, over the week
    // numbers, would otherwise become Monday.
    if (x < 0 || x >= 7 || y < 0 || y >= 6) continue;
    const GlanceCell cell{m, static_cast<int>(y), static_cast<int>(x)};
    if (dayAt(cell).dayOfMonth != 0) return cell;
    // Months do not overlap, so a blank cell settles the search.
    return std::nullopt;
  }
  return std::nullopt;
}

QFont YearGlanceView::dayFont(bool bold) const { return PixelFont(cellSide() * 0.52, bold); }

void YearGlanceView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const Colours& k = colours_;
  p.fillRect(rect(), k.ground);
  const qreal c = cellSide();
  const QFont titleFont = PixelFont(c * 0.6, true), letterFont = PixelFont(c * 0.45, true),
              weekFont = PixelFont(c * 0.44, false), plain = dayFont(false), bold = dayFont(true);
  for (int m = 0; m < 12; ++m) {
    const GlanceMonth& month = year_.months[static_cast<std::size_t>(m)];
    const QPointF o = MonthOrigin(m);
    p.setFont(titleFont);
    p.setPen(k.title);
    p.drawText(monthTitleRect(m), Qt::AlignCenter, QString::fromStdString(month.title));
    p.setFont(letterFont);
    p.setPen(k.text);
    for (int col = 0; col < 7; ++col)
      p.drawText(QRectF(o.x() + (1 + col) * c, o.y() + kTitleRows * c, c, c), Qt::AlignCenter,
                 QString::fromLatin1(kGlanceWeekdayLetters[static_cast<std::size_t>(col)]));
    for (std::size_t w = 0; w < month.weeks.size(); ++w) {
      const GlanceWeek& week = month.weeks[w];
      p.setFont(weekFont);
      p.setPen(k.week);
      p.drawText(QRectF(o.x(), o.y() + (kTitleRows + 1 + w) * c, c * 0.9, c), Qt::AlignVCenter | Qt::AlignRight,
                 QString::number(week.isoWeek));
      for (int col = 0; col < 7; ++col) {
        const GlanceDay& d = week.days[static_cast<std::size_t>(col)];
        if (d.dayOfMonth == 0) continue;
        const QRectF r = cellRect({m, static_cast<int>(w), col});
        // Filled before the number is drawn over it; the half-pixel inset leaves a thin line
        // between shaded neighbours.
        if (d.shaded) p.fillRect(r.adjusted(0.5, 0.5, -0.5, -0.5), k.shade);
        const QColor ink = d.feast ? (d.shaded ? k.feastOnShade : k.feast) : (d.shaded ? k.shadeText : k.text);
        p.setFont(d.feast ? bold : plain);
        p.setPen(ink);
        // Raised a little to leave room for the feast's dot below.
        p.drawText(r.adjusted(0, -c * 0.08, 0, -c * 0.08), Qt::AlignCenter, QString::number(d.dayOfMonth));
        if (d.feast) {
          p.setPen(Qt::NoPen);
          p.setBrush(ink);
          const qreal dot = std::max<qreal>(1.5, c * 0.07);
          p.drawEllipse(QPointF(r.center().x(), r.bottom() - c * 0.13), dot, dot);
          // Without this, today's ring would be filled and cover the number.
          p.setBrush(Qt::NoBrush);
        }
        if (d.today) {
          p.setPen(QPen(k.today, std::max<qreal>(1.5, c * 0.09)));
          p.drawEllipse(r.adjusted(c * 0.1, c * 0.1, -c * 0.1, -c * 0.1));
        }
      }
    }
  }
  // Drawn after all the months, so that no neighbouring cell paints over the frame.
  if (dayAt(cursor_).dayOfMonth != 0) {
    const QRectF r = cellRect(cursor_);
    if (hasFocus()) {
      // Around the cell, over the edges of its neighbours, so that today's
      // ring inside it stays whole.
      PaintFocusFrame(p, r.adjusted(-2, -2, 2, 2), palette());
    } else {
      p.setPen(QPen(k.text, 1, Qt::DotLine));
      p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
  }
}

bool YearGlanceView::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    const auto cell = cellAt(help->pos());
    if (!cell) {
      // Between days an open tip is taken away. Returning true ends the handling here.
      QToolTip::hideText();
      e->ignore();
      return true;
    }
    // The cell's rectangle makes Qt hide the tip once the mouse leaves that day.
    QToolTip::showText(help->globalPos(), QString::fromStdString(dayAt(*cell).toolTip), this,
                       cellRect(*cell).toAlignedRect());
    return true;
  }
  return QWidget::event(e);
}

void YearGlanceView::keyPressEvent(QKeyEvent* e) {
  // The keypad's keys carry a modifier of their own and must pass; with Ctrl, Shift or Alt the key
  // goes to the base class.
  if (e->modifiers() & ~(Qt::KeypadModifier)) {
    QWidget::keyPressEvent(e);
    return;
  }
  switch (e->key()) {
    case Qt::Key_Left: emit daysStepRequested(-1); break;
    case Qt::Key_Right: emit daysStepRequested(1); break;
    case Qt::Key_Up: emit daysStepRequested(-7); break;
    case Qt::Key_Down: emit daysStepRequested(7); break;
    case Qt::Key_PageUp: emit yearStepRequested(-1); break;
    case Qt::Key_PageDown: emit yearStepRequested(1); break;
    case Qt::Key_Home: emit todayRequested(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // On a blank cursor Enter does nothing, yet is still accepted below.
      if (dayAt(cursor_).dayOfMonth != 0) emit dayActivated(cursor_);
      break;
    // Returns before accept(), so that an unknown key can still reach the parent.
    default: QWidget::keyPressEvent(e); return;
  }
  e->accept();
}

void YearGlanceView::mousePressEvent(QMouseEvent* e) {
  setFocus(Qt::MouseFocusReason);
  // Any button takes the focus, but only the left one chooses a day.
  if (e->button() != Qt::LeftButton) return;
  if (const auto cell = cellAt(e->position())) {
    // The cursor moves before the signal, so a receiver already finds it on the clicked day.
    setCursorCell(*cell);
    emit dayActivated(*cell);
  }
}

void YearGlanceView::focusInEvent(QFocusEvent* e) {
  // The cursor's frame differs with and without the focus, hence the repaint here and in
  // focusOutEvent().
  update();
  QWidget::focusInEvent(e);
}

void YearGlanceView::focusOutEvent(QFocusEvent* e) {
  update();
  QWidget::focusOutEvent(e);
}

}  // namespace orv::gui
