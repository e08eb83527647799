// The Arial of the design, at a point size: Liberation Sans, then DejaVu
// Sans, where Arial is missing (font_families.h).
#pragma once

#include <QFont>

#include "font_families.h"

namespace orv::gui {

inline QFont ArialFont(qreal pointSize, bool bold = false) {
  return DesignFamilyFont(QStringLiteral("Arial"), pointSize, bold);
}

}  // namespace orv::gui
