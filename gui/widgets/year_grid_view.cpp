/*
 * Draws a year as columns of thirty slots from the lists given to setYear(), and shows a tool tip
 * for the slot under the pointer. The design...Rect() methods turn the twips of g_ into pixels at
 * zoom 1; paintEvent() draws with them under a scaled painter, while onScreen() enlarges the same
 * rectangles for slotAt() and for callers. A change of layout therefore belongs in the design
 * methods, or drawing and hit testing drift apart. shownCaption() serves both the painting and the
 * tool tip, so the two agree on which captions are cut.
 */
#include "year_grid_view.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "palette.h"
#include "twips.h"
#include "font_families.h"
#include "contrast.h"

namespace orv::gui {
namespace {

// The slots' texts: small, but no smaller than reads at ease. A caption
// longer than its room is cut with "…" and its tool tip holds it whole.
constexpr qreal kSlotPoints = 8.0;

QFont SlotFont(bool bold) {
  return DesignFamilyFont(QStringLiteral("Arial Narrow"), kSlotPoints, bold);
}

QFont HeaderFont() {
  return DesignFamilyFont(QStringLiteral("Arial"), 8.5, true);
}

// Width and height are differences between converted edges, not conversions of w and h: two
// rectangles that share an edge in twips share it in pixels too, however Tw() rounds.
QRect TwipsRect(int x, int y, int w, int h) { return QRect(Tw(x), Tw(y), Tw(x + w) - Tw(x), Tw(y + h) - Tw(y)); }

}  // namespace

YearGridView::YearGridView(const YearGridGeometry& geometry, QWidget* parent)
    : QWidget(parent), g_(geometry) {
  setObjectName(QStringLiteral("Frame1"));
  setFixedSize(sizeHint());
  setMouseTracking(true);
}

QSize YearGridView::designSize() const { return QSize(Tw(g_.size.width()), Tw(g_.size.height())); }

QSize YearGridView::sizeHint() const {
  const QSize design = designSize();
  return {static_cast<int>(std::lround(design.width() * zoom_)), static_cast<int>(std::lround(design.height() * zoom_))};
}

void YearGridView::setZoom(double zoom) {
  // A zoom under 1 is raised to 1, so the grid is not drawn below its design size.
  zoom = std::max(1.0, zoom);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  // The fixed size must follow zoom_, since paintEvent() scales by zoom_ alone and does not look
  // at the widget's size.
  setFixedSize(sizeHint());
  update();
}

QFont YearGridView::dayFont(bool today) { return SlotFont(today); }
QFont YearGridView::headerFont() { return HeaderFont(); }

QRect YearGridView::onScreen(const QRect& r) const {
  const QPointF topLeft = QPointF(r.topLeft()) * zoom_;
  // Built from x + width because QRect::bottomRight() lies one pixel short of the true edge.
  // toAlignedRect() then rounds outwards: x 3 and width 5 at zoom 1.5 give 4.5 to 12, hence 4 to
  // 12.
  const QPointF bottomRight = QPointF(r.x() + r.width(), r.y() + r.height()) * zoom_;
  return QRectF(topLeft, bottomRight).toAlignedRect();
}

QRect YearGridView::headerRect(int column) const { return onScreen(designHeaderRect(column)); }
QRect YearGridView::dayRect(int k) const { return onScreen(designDayRect(k)); }
QRect YearGridView::captionRect(int k) const { return onScreen(designCaptionRect(k)); }

void YearGridView::setYear(std::vector<YearGridHeader> headers, std::vector<YearGridSlot> days) {
  // The length of this list, not g_.columns, decides how many headers and rules are drawn. In the
  // other list entry 0 is skipped, so one month of thirty days needs 31 entries.
  headers_ = std::move(headers);
  slots_ = std::move(days);
  update();
}

QRect YearGridView::designHeaderRect(int column) const {
  // Columns count from 1: with a pitch of 1020, column 3 starts 2040 twips right of the first.
  return TwipsRect(g_.firstHeader.x() + (column - 1) * g_.columnPitch, g_.firstHeader.y(),
                   g_.firstHeader.width(), g_.firstHeader.height());
}

QRect YearGridView::designDayRect(int k) const {
  // Slots count from 1 down each column, so k = 30 is row 29 of column 0 and k = 31 is row 0 of
  // column 1. With the default geometry k = 32 stands at x = 150 + 1020 = 1170 and y = 1000 + 250
  // = 1250 twips.
  const int row = (k - 1) % 30, column = (k - 1) / 30;
  return TwipsRect(g_.slotLeft + column * g_.columnPitch, g_.slotTop + row * g_.rowPitch, g_.dayWidth,
                   g_.slotHeight);
}

QRect YearGridView::designCaptionRect(int k) const {
  const int row = (k - 1) % 30, column = (k - 1) / 30;
  // The offset counts from the slot's left edge, not from the day's right one: by default the day
  // ends at 225, the caption runs from 250 to 940, and the next month's slot begins at 1020.
  return TwipsRect(g_.slotLeft + column * g_.columnPitch + g_.captionOffset, g_.slotTop + row * g_.rowPitch,
                   g_.captionWidth, g_.slotHeight);
}

int YearGridView::slotAt(QPoint pos) const {
  for (int k = 1; k < static_cast<int>(slots_.size()); ++k) {
    if (!slots_[static_cast<std::size_t>(k)].visible) continue;
    // The united rectangle also takes in the gap between day and caption, so the pointer does not
    // lose the slot there. If enlarged rectangles overlap by a pixel, the lower k wins.
    if (dayRect(k).united(captionRect(k)).contains(pos)) return k;
  }
  return 0;
}

QFont YearGridView::captionFont(int k) const {
  if (k < 1 || k >= static_cast<int>(slots_.size())) return SlotFont(false);
  const YearGridSlot& s = slots_[static_cast<std::size_t>(k)];
  return SlotFont(s.today);
}

QString YearGridView::shownCaption(int k) const {
  if (k < 1 || k >= static_cast<int>(slots_.size())) return {};
  const YearGridSlot& s = slots_[static_cast<std::size_t>(k)];
  const QFontMetrics fm(captionFont(k));
  // Measured in the slot's own font: today's bold caption can be cut where the regular one would
  // fit.
  return fm.elidedText(s.caption.trimmed(), Qt::ElideRight, designCaptionRect(k).width());
}

QString YearGridView::toolTipOf(int k) const {
  // The 0 that slotAt() gives for no slot ends here as an empty text, on which event() hides the
  // tip.
  if (k < 1 || k >= static_cast<int>(slots_.size())) return {};
  const YearGridSlot& s = slots_[static_cast<std::size_t>(k)];
  const QString caption = s.caption.trimmed();
  // The caption is put in front only when it is cut and the tip does not already hold it. A cut
  // "Long name" with the tip "note" gives "Long name", a line break, then "note"; an empty caption
  // leaves the tip as it is.
  if (shownCaption(k) == caption || s.toolTip.contains(caption)) return s.toolTip;
  return s.toolTip.isEmpty() ? caption : caption + QLatin1Char('\n') + s.toolTip;
}

bool YearGridView::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    const int k = slotAt(help->pos());
    const QString tip = toolTipOf(k);
    if (tip.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), tip, this, captionRect(k));
    // Handled even when there is nothing to show, so QWidget does not process the event as well.
    return true;
  }
  return QWidget::event(e);
}

void YearGridView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(zoom_, zoom_);

  // The month headers.
  p.setFont(HeaderFont());
  for (int c = 1; c <= static_cast<int>(headers_.size()); ++c) {
    const YearGridHeader& h = headers_[static_cast<std::size_t>(c - 1)];
    const QRect r = designHeaderRect(c);
    if (g_.headerIsTextBox) {
      p.fillRect(r, palette().color(QPalette::Base));
      p.setPen(palette().color(QPalette::Mid));
      // A one-pixel outline reaches one pixel beyond the width and height given to drawRect();
      // taking one off each keeps the frame inside the filled cell.
      p.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
      p.setPen(palette().color(QPalette::Dark));
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    // A month the year lacks stays grey, grey enough to read.
    p.setPen(h.grey ? ReadableOn(kHeaderGrey, g_.headerIsTextBox ? palette().color(QPalette::Base)
                                                                 : palette().color(backgroundRole()))
                    : palette().color(QPalette::WindowText));
    p.drawText(r.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, h.name);
  }

  // The rules between the months.
  p.setPen(QPen(kGridRule, 1));
  // Runs from 0 to the number of headers inclusive, for a rule on both sides of each month: 13
  // headers make 14 rules.
  for (int c = 0; c <= static_cast<int>(headers_.size()); ++c) {
    const int x = Tw(g_.firstRuleLeft + c * g_.columnPitch);
    p.drawLine(x, Tw(g_.ruleTop), x, Tw(g_.ruleBottom));
  }

  // The slots: red days and blue feasts, made light enough on a dark
  // palette; today's white cell keeps the design's dark texts.
  const QColor ground = palette().color(backgroundRole());
  const QColor dayRed = ReadableOn(kSlotDayRed, ground), feastBlue = ReadableOn(kSlotFeastBlue, ground);
  for (int k = 1; k < static_cast<int>(slots_.size()); ++k) {
    const YearGridSlot& s = slots_[static_cast<std::size_t>(k)];
    if (!s.visible) continue;
    const QRect day = designDayRect(k), caption = designCaptionRect(k);
    if (s.today) {
      p.fillRect(day, Qt::white);
      p.fillRect(caption, Qt::white);
    }
    p.setFont(SlotFont(s.today));
    if (s.today)
      p.setPen(s.dayBlue ? kSlotFeastBlue : kSlotDayRed);
    else
      p.setPen(s.dayBlue ? feastBlue : dayRed);
    // TextDontClip lets the glyphs stand out of the slot: 8 points are already 160 twips, and the
    // default slot is only 165 high.
    p.drawText(day.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, s.day);
    p.setFont(captionFont(k));
    if (s.today)
      p.setPen(s.captionBlue ? kSlotFeastBlue : QColor(Qt::black));
    else
      p.setPen(s.captionBlue ? feastBlue : palette().color(QPalette::WindowText));
    p.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, shownCaption(k));
  }
}

}  // namespace orv::gui
