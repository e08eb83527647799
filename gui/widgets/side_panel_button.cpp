/*
 * Stretches its window across the screen or brings it back, and draws its own caption as a column
 * of arrows. The state is the flag widened_: toggleWindowWidth() acts on it and flips it, while
 * showArrows() can only set it, from the size the window really has. Both write the caption as
 * lines joined by "\r\n", which paintEvent() splits again and spreads over the height.
 */
#include "side_panel_button.h"

#include <algorithm>

#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "twips.h"

namespace orv::gui {
namespace {

constexpr int kArrowLines = 43;

// Command11, in twips; widened, the window stands 50 twips from the screen's
// left and is as wide as the screen less 100.
constexpr Place kButton{0, 0, 225, 8835};
constexpr int kWideLeft = 50;
constexpr int kWideLess = 100;

// A column of arrows, one per line.
QString ArrowColumn(QChar arrow) {
  QStringList lines;
  for (int i = 0; i < kArrowLines; ++i) lines << QString(arrow);
  // The separator must stay the one paintEvent() splits on, else the arrows are drawn as one line.
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

SidePanelButton::SidePanelButton(int narrowWidth, QWidget* parent) : QPushButton(parent), narrowWidth_(narrowWidth) {
  setObjectName(QStringLiteral("Command11"));
  setText(QStringLiteral(">"));
  setToolTip(QStringLiteral("Élargir ou rétrécir la fenêtre"));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  // Tab reaches the button, but a click leaves the focus where it was.
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_Hover);
}

// When neither case holds, as with a frame that fills the screen at the narrow width, the caption
// and widened_ stay as they were.
void SidePanelButton::showArrows() {
  QWidget* w = window();
  const QScreen* s = w->screen();
  if (s == nullptr) return;
  const QRect avail = s->availableGeometry();
  if (w->width() > narrowWidth_ && w->width() >= avail.width() - Tw(kWideLess) &&
      w->frameGeometry().width() <= avail.width()) {
    // Opened as wide as it was left widened: the next click narrows it.
    widened_ = true;
    setText(ArrowColumn(QLatin1Char('<')));
  } else if (w->frameGeometry().width() < avail.width()) {
    setText(ArrowColumn(QLatin1Char('>')));
  }
}

void SidePanelButton::toggleWindowWidth() {
  QWidget* w = window();
  const QScreen* s = w->screen();
  const QRect avail = s ? s->availableGeometry() : QRect(0, 0, w->width(), w->height());
  if (!widened_) {
    // Widening never shrinks: a window already wider than the screen less the margin keeps its
    // width.
    const int wide = std::max(w->width(), avail.width() - Tw(kWideLess));
    w->resize(wide, w->height());
    w->move(avail.left() + Tw(kWideLeft), w->y());
    setText(ArrowColumn(QLatin1Char('<')));
  } else {
    w->resize(narrowWidth_, w->height());
    // The side borders, measured after the resize. With 1000 pixels available, a narrow width of
    // 700 and borders of 16, the window goes (1000 - 700 - 16) / 2 = 142 from the left; one too
    // wide for the screen goes to its left edge.
    const int frame = w->frameGeometry().width() - w->width();
    w->move(avail.left() + std::max(0, (avail.width() - narrowWidth_ - frame) / 2), w->y());
    setText(ArrowColumn(QLatin1Char('>')));
  }
  widened_ = !widened_;
}

// 225 twips wide.
QSize SidePanelButton::sizeHint() const { return SizeOf(kButton); }
QSize SidePanelButton::minimumSizeHint() const { return {Tw(kButton.width), 40}; }

void SidePanelButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  opt.text.clear();
  p.drawControl(QStyle::CE_PushButtonBevel, opt);

  const QStringList lines = text().split(QStringLiteral("\r\n"));
  const QRect inner = rect().adjusted(0, 4, 0, -4);
  if (lines.isEmpty() || inner.height() <= 0) return;
  const double step = static_cast<double>(inner.height()) / lines.size();
  QFont f = font();
  f.setBold(true);
  // A height of 438 leaves 430 for 43 arrows: a step of 10 and a font of 9 pixels.
  f.setPixelSize(std::clamp(static_cast<int>(step * 0.95), 7, 13));
  p.setFont(f);
  QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                               QPalette::ButtonText);
  // Paler until the mouse is over it; WA_Hover brings the repaint on entering and leaving.
  if (!underMouse()) ink.setAlphaF(0.55);
  p.setPen(ink);
  for (int i = 0; i < lines.size(); ++i) {
    const QRectF cell(inner.left(), inner.top() + i * step, inner.width(), step);
    p.drawText(cell, Qt::AlignCenter, lines[i]);
  }
}

}  // namespace orv::gui
