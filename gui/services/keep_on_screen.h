// Keeps every window of the program inside the screen's available area: a
// window that may shrink is made no larger than that area, and a window
// shown partly off it (centred over a taller owner, or placed near an edge)
// is moved in, title bar first, so its buttons can be reached.
#pragma once

#include <QObject>
#include <QRect>

namespace orv::gui {

// The top-left corner that brings a window whose frame is `frame` inside
// `available`; where it is larger, its top-left corner goes to that of
// `available` (the title bar stays reachable).
QPoint PlaceInside(const QRect& frame, const QRect& available);

// Installed on the application: moves each top-level window in as it is shown.
class KeepOnScreen : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orv::gui
