// The keys every window of its own answers alike: Escape closes it, F1 asks
// for its help page.
#pragma once

#include <QKeyEvent>
#include <QWidget>

namespace orv::gui {

// True when `event` was one of them and is done with; `help` is called for F1.
template <typename Help>
bool AnswerWindowKeys(QWidget& window, QKeyEvent* event, Help&& help) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    window.close();
    return true;
  }
  if (event->key() == Qt::Key_F1) {
    help();
    return true;
  }
  return false;
}

}  // namespace orv::gui
