// The Arial of the design, at a point size: Liberation Sans, then DejaVu
// Sans, where Arial is missing (font_families.h).
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include "font_families.h"

namespace orv::gui {

inline QFont ArialFont(qreal pointSize, bool bold = false) {
  return DesignFamilyFont(QStringLiteral("Arial"), pointSize, bold);
}

// `font`, narrowed (down to three quarters of its width, its height kept)
// until `text` fits `room` logical pixels: a caption that a large desktop
// font would push past a place laid out for the design's.
inline QFont CondensedToFit(QFont font, const QString& text, qreal room) {
  QString plain = text;
  plain.remove(QLatin1Char('&'));
  const qreal wide = QFontMetricsF(font).horizontalAdvance(plain);
  if (wide <= room || wide <= 0) return font;
  for (int stretch = 100 * room / wide; stretch >= 75; --stretch) {
    font.setStretch(stretch);
    if (QFontMetricsF(font).horizontalAdvance(plain) <= room) break;
  }
  return font;
}

}  // namespace orv::gui
