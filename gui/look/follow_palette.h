// Colours picked to read on the palette's ground, picked again whenever the
// palette changes while the program runs (the desktop's theme turned dark
// or light), so a window built under one palette reads under the next.
#pragma once

#include <functional>

#include <QColor>
#include <QPalette>

class QWidget;

namespace orv::gui {

// Runs `choose` now, and again after each change of `widget`'s palette.
// `choose` may set the widget's palette or style sheet: the change it makes
// does not call it again.
void FollowPalette(QWidget* widget, std::function<void()> choose);

// Runs `choose` after each change of `widget`'s palette (not now).
void OnPaletteChange(QWidget* widget, std::function<void()> choose);

// The widget's `text` role set to `design` made readable on its `ground`
// role (ReadableOn), now and after each change of palette.
void SetReadableColour(QWidget* widget, QPalette::ColorRole text, const QColor& design,
                       QPalette::ColorRole ground = QPalette::Window);

}  // namespace orv::gui
