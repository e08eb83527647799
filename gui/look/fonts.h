// The Arial of the design, at a point size: Liberation Sans, or any sans
// serif, where Arial is missing.
#pragma once

#include <QFont>

namespace orv::gui {

inline QFont ArialFont(qreal pointSize, bool bold = false) {
  QFont f(QStringLiteral("Arial"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  return f;
}

}  // namespace orv::gui
