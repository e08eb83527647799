#include "keep_on_screen.h"
#include "screen_fit.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace orv::gui {

QPoint PlaceInside(const QRect& frame, const QRect& available) {
  if (available.isEmpty()) return frame.topLeft();
  const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
  const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
  return {x, y};
}

namespace {

// The frame the window manager gives the program's windows, read on one it
// has framed already (their title bars are alike); before any, the room of a
// title bar.
QSize FrameOfAnother(const QWidget* w) {
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == w || !other->isVisible() || other->windowFlags().testFlag(Qt::FramelessWindowHint)) continue;
    const QSize margins = other->frameGeometry().size() - other->size();
    if (!margins.isEmpty()) return margins;
  }
  return {0, kTitleBarRoom};
}

}  // namespace

bool KeepOnScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    const Qt::WindowType type = w->windowType();
    if (w->isWindow() && (type == Qt::Window || type == Qt::Dialog)) {
      const QScreen* screen = w->screen() != nullptr ? w->screen() : QGuiApplication::primaryScreen();
      if (screen != nullptr) {
        // A window that may shrink is made no larger than the screen.
        const QRect available = screen->availableGeometry();
        // A window shown for the first time is not framed yet: room is kept
        // for the title bar it is about to get, or its foot (its buttons)
        // would end below the screen's edge.
        const QSize framed = w->frameGeometry().size() - w->size();
        const bool unframed = framed.isEmpty() && !w->windowFlags().testFlag(Qt::FramelessWindowHint);
        const QSize margins = unframed ? FrameOfAnother(w) : framed;
        const QSize room = available.size() - margins;
        QSize fitted = w->size().boundedTo(room).expandedTo(w->minimumSize());
        // Made lower, it is made wider by a scroll bar's width where it can,
        // so that its content scrolls up and down only.
        if (fitted.height() < w->height())
          fitted.setWidth(std::min(std::max(room.width(), w->minimumWidth()),
                                   std::min(fitted.width() + w->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                                            w->maximumWidth())));
        if (fitted != w->size()) w->resize(fitted);
        QRect frame = w->frameGeometry();
        if (unframed) frame.setSize(w->size() + margins);
        const QPoint to = PlaceInside(frame, available);
        if (to != frame.topLeft()) w->move(w->pos() + (to - frame.topLeft()));
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orv::gui
