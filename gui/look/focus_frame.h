// The focus frame: a ring around the control that holds the keyboard's
// focus, in every window, whatever the style draws itself (some styles draw
// a hair-thin dotted line or nothing at all on tool buttons, check boxes and
// the windows' own painted controls).
//
// One ring for the whole program follows the focus: it is laid as a sibling
// just outside the focused control, above it, lets the mouse through and
// never takes the focus. A control that marks a part of itself instead (the
// month grid's day under focus) says so with SetDrawsOwnFocusFrame and paints
// that part with PaintFocusFrame, so the two look the same.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QWidget>

class QApplication;
class QPainter;
class QPalette;

namespace orv::gui {

// The ring's colour on `palette`: its highlight colour, made to stand out
// from the window's ground by at least 3:1.
QColor FocusFrameColour(const QPalette& palette);
// The ring's line width, in logical pixels.
constexpr qreal kFocusFrameWidth = 3;
// How far the ring lies outside the control, in logical pixels.
constexpr int kFocusFrameMargin = 3;

// Paints the ring just inside `r`: a line in the focus colour and, inside it,
// a thin line of the window's ground that parts it from a busy inside.
void PaintFocusFrame(QPainter& p, const QRectF& r, const QPalette& palette, qreal scale = 1);

// The ring itself, a sibling of the control it surrounds (moved by anyone
// else, it goes back around the control).
bool IsFocusRing(const QWidget* w);

// `w` marks its own focused part: the program's ring leaves it alone.
void SetDrawsOwnFocusFrame(QWidget* w);
bool DrawsOwnFocusFrame(const QWidget* w);

// Follows the application's focus with the ring (installed once, by
// SetUpApplication).
class FocusFrameKeeper final : public QObject {
 public:
  explicit FocusFrameKeeper(QApplication& app);
  // The control the ring surrounds now, or null.
  QWidget* framed() const { return target_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FocusChanged(QWidget* now);
  void Place();

  QPointer<QWidget> target_;
  QPointer<QWidget> ring_;
  bool placing_ = false;  // the ring's own moves, not to be undone
  // The target's parents up to the ring's own: their moves move the ring.
  QList<QPointer<QWidget>> watched_;
};

}  // namespace orv::gui
