/*
 * Paints the style's empty bevel first, then writes the caption itself, giving each line an equal
 * slice of the height and sizing the font from that slice.
 */
#include "side_panel_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "twips.h"

namespace orv::gui {

SidePanelButton::SidePanelButton(QWidget* parent) : QPushButton(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  setFocusPolicy(Qt::TabFocus);
  // Repaints on enter and leave, which the ink in paintEvent needs: it is fainter while the mouse
  // is elsewhere.
  setAttribute(Qt::WA_Hover);
}

// 225 twips wide.
QSize SidePanelButton::sizeHint() const { return {Tw(225), Tw(8835)}; }
QSize SidePanelButton::minimumSizeHint() const { return {Tw(225), 40}; }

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
  // 20 lines in 200 pixels give a step of 10 and a font of 9 pixels; a step of 20 would give 19,
  // held to 13.
  f.setPixelSize(std::clamp(static_cast<int>(step * 0.95), 7, 13));
  p.setFont(f);
  QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                               QPalette::ButtonText);
  if (!underMouse()) ink.setAlphaF(0.55);
  p.setPen(ink);
  for (int i = 0; i < lines.size(); ++i) {
    const QRectF cell(inner.left(), inner.top() + i * step, inner.width(), step);
    p.drawText(cell, Qt::AlignCenter, lines[i]);
  }
}

}  // namespace orv::gui
