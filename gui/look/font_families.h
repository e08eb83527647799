// The families the windows' fonts are asked in: each family of the design
// ("Arial", "Arial Narrow", "Comic Sans MS", "Times New Roman",
// "Courier New") followed by the free fonts that stand for it on a Debian
// desktop (packages fonts-liberation, fonts-dejavu-core, fonts-comic-neue).
// A family the machine lacks then falls on one of these, never on whatever
// the system would pick, which may be a symbol font.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace orv::gui {

// The design family first, then its stand-ins, best first; a family the
// design does not name gets the sans serif stand-ins after it.
QStringList FontFamiliesFor(const QString& designFamily);

// Every family a window's font may resolve to: the design families and all
// their stand-ins.
QStringList ChosenFontFamilies();

// `font` asked in `designFamily` and its stand-ins.
void SetDesignFamily(QFont& font, const QString& designFamily);

// A font of `designFamily` at a point size.
QFont DesignFamilyFont(const QString& designFamily, qreal pointSize, bool bold = false);

}  // namespace orv::gui
