#include "font_families.h"

#include <array>

#include <QFontDatabase>

namespace orv::gui {
namespace {

struct Family {
  const char* design;
  std::array<const char*, 4> standIns;  // best first; nullptr ends the list
};

// Metric-compatible faces first (Liberation, Arimo), then DejaVu, which
// every Debian desktop has. The printouts take the same list, so that their
// laid-out widths hold.
constexpr Family kFamilies[] = {
    {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans", nullptr}},
    {"Arial Narrow", {"Liberation Sans Narrow", "DejaVu Sans Condensed", "Liberation Sans", "DejaVu Sans"}},
    {"Comic Sans MS", {"Comic Neue", "DejaVu Sans", nullptr, nullptr}},
    {"Times New Roman", {"Liberation Serif", "DejaVu Serif", nullptr, nullptr}},
    {"Courier New", {"Liberation Mono", "DejaVu Sans Mono", nullptr, nullptr}},
};

}  // namespace

QStringList FontFamiliesFor(const QString& designFamily) {
  QStringList out{designFamily};
  for (const Family& f : kFamilies) {
    if (designFamily.compare(QLatin1String(f.design), Qt::CaseInsensitive) != 0) continue;
    // Empty slots add nothing: "Comic Sans MS" gives three names, itself included.
    for (const char* s : f.standIns)
      if (s != nullptr) out << QString::fromLatin1(s);
    return out;
  }
  // Reached only when no row matched: "Verdana" gives Verdana, Liberation Sans, DejaVu Sans.
  out << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
  return out;
}

QStringList ChosenFontFamilies() {
  QStringList out;
  for (const Family& f : kFamilies)
    for (const QString& s : FontFamiliesFor(QLatin1String(f.design)))
      if (!out.contains(s)) out << s;
  return out;
}

void SetDesignFamily(QFont& font, const QString& designFamily) {
  // Only the families the machine has: one it lacks (Arial, on most Linux
  // desktops) would send Qt to the system's whole list of fonts, sorted for
  // it, before the stand-in after it. None at all: the list as it is.
  static const QStringList installed = QFontDatabase::families();
  QStringList families;
  for (const QString& family : FontFamiliesFor(designFamily))
    if (installed.contains(family, Qt::CaseInsensitive)) families << family;
  font.setFamilies(families.isEmpty() ? FontFamiliesFor(designFamily) : families);
  font.setStyleHint(designFamily.contains(QLatin1String("Courier"), Qt::CaseInsensitive)
                        ? QFont::Monospace
                        : designFamily.contains(QLatin1String("Times"), Qt::CaseInsensitive) ? QFont::Serif
                                                                                             : QFont::SansSerif);
}

QFont DesignFamilyFont(const QString& designFamily, qreal pointSize, bool bold) {
  QFont f;
  SetDesignFamily(f, designFamily);
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  return f;
}

}  // namespace orv::gui
