#include "year_grid_view.h"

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

constexpr qreal kSmallCaptionPoints = 6.5;

QFont SlotFont(bool bold) {
  return DesignFamilyFont(QStringLiteral("Arial Narrow"), 7.5, bold);
}

QFont HeaderFont() {
  return DesignFamilyFont(QStringLiteral("Arial"), 8.5, true);
}

QRect TwipsRect(int x, int y, int w, int h) { return QRect(Tw(x), Tw(y), Tw(x + w) - Tw(x), Tw(y + h) - Tw(y)); }

}  // namespace

YearGridView::YearGridView(const YearGridGeometry& geometry, QWidget* parent)
    : QWidget(parent), g_(geometry) {
  setObjectName(QStringLiteral("Frame1"));
  setFixedSize(sizeHint());
  setMouseTracking(true);
}

QSize YearGridView::sizeHint() const { return QSize(Tw(g_.size.width()), Tw(g_.size.height())); }

void YearGridView::setYear(std::vector<YearGridHeader> headers, std::vector<YearGridSlot> days) {
  headers_ = std::move(headers);
  slots_ = std::move(days);
  update();
}

QRect YearGridView::headerRect(int column) const {
  return TwipsRect(g_.firstHeader.x() + (column - 1) * g_.columnPitch, g_.firstHeader.y(),
                   g_.firstHeader.width(), g_.firstHeader.height());
}

QRect YearGridView::dayRect(int k) const {
  const int row = (k - 1) % 30, column = (k - 1) / 30;
  return TwipsRect(g_.slotLeft + column * g_.columnPitch, g_.slotTop + row * g_.rowPitch, g_.dayWidth,
                   g_.slotHeight);
}

QRect YearGridView::captionRect(int k) const {
  const int row = (k - 1) % 30, column = (k - 1) / 30;
  return TwipsRect(g_.slotLeft + column * g_.columnPitch + g_.captionOffset, g_.slotTop + row * g_.rowPitch,
                   g_.captionWidth, g_.slotHeight);
}

int YearGridView::slotAt(QPoint pos) const {
  for (int k = 1; k < static_cast<int>(slots_.size()); ++k) {
    if (!slots_[static_cast<std::size_t>(k)].visible) continue;
    if (dayRect(k).united(captionRect(k)).contains(pos)) return k;
  }
  return 0;
}

QFont YearGridView::captionFont(int k) const {
  if (k < 1 || k >= static_cast<int>(slots_.size())) return SlotFont(false);
  const YearGridSlot& s = slots_[static_cast<std::size_t>(k)];
  QFont font = SlotFont(s.today);
  // A feast name a little too long takes a smaller size before it is cut.
  if (QFontMetrics(font).horizontalAdvance(s.caption.trimmed()) > captionRect(k).width())
    font.setPointSizeF(kSmallCaptionPoints);
  return font;
}

QString YearGridView::shownCaption(int k) const {
  if (k < 1 || k >= static_cast<int>(slots_.size())) return {};
  const YearGridSlot& s = slots_[static_cast<std::size_t>(k)];
  const QFontMetrics fm(captionFont(k));
  return fm.elidedText(s.caption.trimmed(), Qt::ElideRight, captionRect(k).width());
}

bool YearGridView::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    const int k = slotAt(help->pos());
    const QString tip = k > 0 ? slots_[static_cast<std::size_t>(k)].toolTip : QString();
    if (tip.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), tip, this, captionRect(k));
    return true;
  }
  return QWidget::event(e);
}

void YearGridView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);

  // The month headers.
  p.setFont(HeaderFont());
  for (int c = 1; c <= static_cast<int>(headers_.size()); ++c) {
    const YearGridHeader& h = headers_[static_cast<std::size_t>(c - 1)];
    const QRect r = headerRect(c);
    if (g_.headerIsTextBox) {
      p.fillRect(r, palette().color(QPalette::Base));
      p.setPen(palette().color(QPalette::Mid));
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
    const QRect day = dayRect(k), caption = captionRect(k);
    if (s.today) {
      p.fillRect(day, Qt::white);
      p.fillRect(caption, Qt::white);
    }
    p.setFont(SlotFont(s.today));
    if (s.today)
      p.setPen(s.dayBlue ? kSlotFeastBlue : kSlotDayRed);
    else
      p.setPen(s.dayBlue ? feastBlue : dayRed);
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
