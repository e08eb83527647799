// Texts that come from files, settings or typing are shown as their
// characters, never read as markup: a label shows them with Qt::PlainText, and
// a tool tip (which Qt reads as rich text whenever it looks like some) gets
// them escaped.
#pragma once

#include <string_view>

#include <QString>
#include <QTextDocument>

namespace orv::gui {

// A text of the engine (UTF-8) as a QString.
inline QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A tool tip that shows `text` as it is, cut to `longest` characters with
// "…" (a tool tip has no room for more, and laying out megabytes freezes).
inline QString PlainToolTip(QString text, qsizetype longest = 1000) {
  if (text.isEmpty()) return text;
  if (text.size() > longest) {
    text.truncate(longest);
    if (text.back().isHighSurrogate()) text.chop(1);
    text += QChar(0x2026);
  }
  return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

}  // namespace orv::gui
