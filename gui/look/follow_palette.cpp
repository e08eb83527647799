#include "follow_palette.h"

#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "contrast.h"

namespace orv::gui {
namespace {

// Watches its parent widget for a change of palette.
class PaletteFollower : public QObject {
 public:
  PaletteFollower(QWidget* widget, std::function<void()> choose)
      : QObject(widget), choose_(std::move(choose)) {
    widget->installEventFilter(this);
  }

  void Choose() {
    if (choosing_) return;
    choosing_ = true;
    choose_();
    choosing_ = false;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::PaletteChange) Choose();
    return false;
  }

 private:
  std::function<void()> choose_;
  bool choosing_ = false;
};

// A widget with a style sheet keeps the palette the sheet gave it when the
// application's palette changes, and is not told: every follower chooses
// again once the application's new palette has reached every window.
class ApplicationPaletteWatch : public QObject {
 public:
  // One per application (it goes with it).
  static ApplicationPaletteWatch& Instance() {
    static QPointer<ApplicationPaletteWatch> watch;
    if (watch.isNull()) watch = new ApplicationPaletteWatch;
    return *watch;
  }

  void Add(PaletteFollower* follower) { followers_ << follower; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The windows are told one by one through posted events: the followers
    // choose once the last of them has been told.
    if (event->type() == QEvent::ApplicationPaletteChange) later_.start();
    return false;
  }

 private:
  ApplicationPaletteWatch() : QObject(QCoreApplication::instance()) {
    later_.setSingleShot(true);
    later_.setInterval(0);
    connect(&later_, &QTimer::timeout, this, [this] { ChooseAll(); });
    QCoreApplication::instance()->installEventFilter(this);
  }

  void ChooseAll() {
    followers_.removeAll(nullptr);
    const QList<QPointer<PaletteFollower>> now = followers_;
    for (const QPointer<PaletteFollower>& f : now)
      if (f) f->Choose();
  }

  QList<QPointer<PaletteFollower>> followers_;
  QTimer later_;
};

PaletteFollower* Follow(QWidget* widget, std::function<void()> choose) {
  auto* follower = new PaletteFollower(widget, std::move(choose));
  if (QCoreApplication::instance() != nullptr) ApplicationPaletteWatch::Instance().Add(follower);
  return follower;
}

}  // namespace

void FollowPalette(QWidget* widget, std::function<void()> choose) { Follow(widget, std::move(choose))->Choose(); }

void OnPaletteChange(QWidget* widget, std::function<void()> choose) { Follow(widget, std::move(choose)); }

void SetReadableColour(QWidget* widget, QPalette::ColorRole text, const QColor& design, QPalette::ColorRole ground) {
  FollowPalette(widget, [widget, text, design, ground] {
    QPalette pal = widget->palette();
    pal.setColor(text, ReadableOn(design, pal.color(ground)));
    widget->setPalette(pal);
  });
}

}  // namespace orv::gui
