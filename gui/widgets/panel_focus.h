// The panels laid over the calendar part of the main window (the saints'
// search, the anniversaries editor) keep Tab to themselves while they are
// open: the controls they cover cannot be seen, so the focus must not go
// there. Called from a panel's focusNextPrevChild().
#pragma once

#include <QWidget>

namespace orv::gui {

// Moves the focus to the next (or previous) control of `panel` that Tab
// stops on, round its ends; false when the panel has none.
inline bool CycleFocusWithin(QWidget* panel, bool next) {
  QWidget* from = panel->focusWidget() != nullptr ? panel->focusWidget() : panel;
  QWidget* w = from;
  for (int n = 0; n < 10000; ++n) {
    w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    if (w == from) break;
    if (w != panel && panel->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
        (w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr) {
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

}  // namespace orv::gui
