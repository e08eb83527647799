#include "focus_frame.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "contrast.h"

namespace orv::gui {
namespace {

constexpr char kOwnFrameProperty[] = "orvalisOwnFocusFrame";

// The ring itself: paints, lets the mouse through, never takes the focus.
class FocusRing final : public QWidget {
 public:
  explicit FocusRing(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CadreFocus"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    PaintFocusFrame(p, QRectF(rect()), palette());
  }
};

// The control that shows the focus: an editable combo box or a spin box
// rather than the line edit inside it.
QWidget* FramedControl(QWidget* w) {
  while (w != nullptr && !w->isWindow()) {
    QWidget* parent = w->parentWidget();
    if (parent == nullptr) break;
    // (A group box that hands its focus on to its first button is no
    // such control: the button is ringed alone.)
    const bool inside = parent->inherits("QComboBox") || parent->inherits("QAbstractSpinBox");
    if (!inside) break;
    w = parent;
  }
  return w;
}

}  // namespace

QColor FocusFrameColour(const QPalette& palette) {
  const QColor ground = palette.color(QPalette::Window);
  QColor c = palette.color(QPalette::Highlight);
  if (ContrastRatio(c, ground) >= 3.0) return c;
  return ReadableOn(c, ground);
}

void PaintFocusFrame(QPainter& p, const QRectF& r, const QPalette& palette, qreal scale) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  const qreal width = kFocusFrameWidth * scale;
  const QRectF outer = r.adjusted(width / 2, width / 2, -width / 2, -width / 2);
  p.setPen(QPen(FocusFrameColour(palette), width));
  p.drawRoundedRect(outer, 3 * scale, 3 * scale);
  // A hair of the window's ground inside, so that the ring reads on a black
  // tile or a coloured button as well as on the window.
  const qreal hair = std::max<qreal>(1, scale);
  const QRectF inner = outer.adjusted(width / 2 + hair / 2, width / 2 + hair / 2, -width / 2 - hair / 2,
                                      -width / 2 - hair / 2);
  p.setPen(QPen(palette.color(QPalette::Window), hair));
  p.drawRoundedRect(inner, 2 * scale, 2 * scale);
  p.restore();
}

bool IsFocusRing(const QWidget* w) { return dynamic_cast<const FocusRing*>(w) != nullptr; }

void SetDrawsOwnFocusFrame(QWidget* w) { w->setProperty(kOwnFrameProperty, true); }

bool DrawsOwnFocusFrame(const QWidget* w) { return w->property(kOwnFrameProperty).toBool(); }

FocusFrameKeeper::FocusFrameKeeper(QApplication& app) : QObject(&app) {
  setObjectName(QStringLiteral("CadreFocusSuiveur"));
  connect(&app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

void FocusFrameKeeper::FocusChanged(QWidget* now) {
  QWidget* target = FramedControl(now);
  // No ring on a window, a popup or the menu bar (its open title is lit
  // already), nor on a control that marks its own focused part.
  if (target != nullptr && (target->isWindow() || DrawsOwnFocusFrame(target) || target->inherits("QMenuBar") ||
                            target->window()->windowType() == Qt::Popup || target->parentWidget() == nullptr))
    target = nullptr;
  if (target_ != target) {
    if (target_) target_->removeEventFilter(this);
    target_ = target;
    if (target_) target_->installEventFilter(this);
  }
  Place();
}

void FocusFrameKeeper::Place() {
  for (const QPointer<QWidget>& w : watched_)
    if (w && w != target_) w->removeEventFilter(this);
  watched_.clear();
  if (!target_ || !target_->isVisible()) {
    if (ring_) ring_->hide();
    return;
  }
  // The ring lies outside the control: on the nearest parent that holds it
  // whole, so that a control at the edge of its box keeps its whole ring.
  // A scrolled view's contents keep it, the view clipping what scrolls away.
  const int m = kFocusFrameMargin;
  QWidget* parent = target_->parentWidget();
  QRect r = target_->geometry().adjusted(-m, -m, m, m);
  while (!parent->rect().contains(r) && !parent->isWindow() && parent->parentWidget() != nullptr &&
         !(parent->parentWidget()->parentWidget() != nullptr &&
           parent->parentWidget()->parentWidget()->inherits("QAbstractScrollArea"))) {
    watched_ << parent;
    parent->installEventFilter(this);
    r.translate(parent->pos());
    parent = parent->parentWidget();
  }
  // A control that fills its window (a page, a scrolled sheet) has its
  // ring just inside the window's edges.
  r = r.intersected(parent->rect());
  if (!ring_) {
    ring_ = new FocusRing(parent);
    ring_->installEventFilter(this);
  }
  placing_ = true;
  if (ring_->parentWidget() != parent) ring_->setParent(parent);
  ring_->setGeometry(r);
  ring_->show();
  ring_->raise();
  placing_ = false;
  ring_->update();
}

bool FocusFrameKeeper::eventFilter(QObject* watched, QEvent* event) {
  // A window that moves its children about (an enlarged year window moves
  // everything under its grid) moves the ring too: it goes back around its
  // control.
  if (watched == ring_ && !placing_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    Place();
    return QObject::eventFilter(watched, event);
  }
  const bool ours = watched == target_ || std::any_of(watched_.begin(), watched_.end(),
                                                      [watched](const QPointer<QWidget>& w) { return w == watched; });
  if (ours) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::ParentChange:
        Place();
        break;
      case QEvent::ZOrderChange:
        if (watched == target_) Place();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orv::gui
