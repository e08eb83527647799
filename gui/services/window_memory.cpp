/*
 * Keeps the geometry of the windows listed in kRememberedWindows across runs. The event filter
 * calls Restore on a window's own Show and Store on its Hide; both find the settings section
 * through WindowSection and do nothing without one. Store turns the live geometry into a
 * StoredWindow, while Restore reads it back, picks a screen and has FitStoredGeometry adapt it.
 * Throughout, the position is the frame's corner and the size is the inside's, so the frame
 * margins must be counted whenever the two are combined.
 */
#include "window_memory.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include "keep_on_screen.h"

namespace orv::gui {
namespace {

// Beyond this a stored number is no place on any desktop.
constexpr int kFarthest = 1000000;

// Text with a comma may read back as a list and counts as missing, as does "12px"; " 42 " gives
// 42. The bound also keeps later sums of place and size well within an int.
std::optional<int> StoredNumber(const QSettings& s, const QString& key) {
  const QVariant v = s.value(key);
  if (!v.isValid() || v.typeId() == QMetaType::QStringList || !v.canConvert<QString>()) return std::nullopt;
  bool ok = false;
  const int n = v.toString().trimmed().toInt(&ok);
  if (!ok || n < -kFarthest || n > kFarthest) return std::nullopt;
  return n;
}

QMargins FrameMargins(const QWidget& w) {
  const QRect inside = w.geometry(), frame = w.frameGeometry();
  return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
          frame.bottom() - inside.bottom()};
}

}  // namespace

QString WindowSection(const QWidget& window) {
  const QString name = window.objectName();
  for (const RememberedWindow& kept : kRememberedWindows) {
    if (kept.objectName != nullptr ? name == QLatin1String(kept.objectName)
                                   : window.inherits(kept.className))
      return QString::fromLatin1(kept.section);
  }
  return {};
}

std::optional<StoredWindow> ReadStoredWindow(const QString& section) {
  QSettings s;
  s.beginGroup(section);
  const auto x = StoredNumber(s, QStringLiteral("X")), y = StoredNumber(s, QStringLiteral("Y"));
  const auto width = StoredNumber(s, QStringLiteral("Largeur")), height = StoredNumber(s, QStringLiteral("Hauteur"));
  // All four numbers or nothing: a place without a usable size is not restored.
  if (!x || !y || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  StoredWindow stored{QPoint(*x, *y), QSize(*width, *height), false};
  // A missing or unreadable key compares unequal to 1, so the window counts as not maximised.
  stored.maximised = StoredNumber(s, QStringLiteral("Agrandie")) == 1;
  return stored;
}

void WriteStoredWindow(const QString& section, const StoredWindow& stored) {
  QSettings s;
  s.beginGroup(section);
  s.setValue(QStringLiteral("X"), QString::number(stored.position.x()));
  s.setValue(QStringLiteral("Y"), QString::number(stored.position.y()));
  s.setValue(QStringLiteral("Largeur"), QString::number(stored.size.width()));
  s.setValue(QStringLiteral("Hauteur"), QString::number(stored.size.height()));
  s.setValue(QStringLiteral("Agrandie"), QString::number(stored.maximised ? 1 : 0));
  s.endGroup();
  s.sync();  // a store that cannot be written loses only the place
}

QRect FitStoredGeometry(const StoredWindow& stored, const QMargins& frame, const QSize& minimum,
                        const QRect& available) {
  QSize size = stored.size;
  if (!available.isEmpty()) {
    // With 1000 available and borders of 4 on each side, the room is 992, so a stored width of
    // 1200 becomes 992.
    const QSize room = available.size().shrunkBy(frame);
    size = size.boundedTo(room);
  }
  // Applied last, so the minimum wins over the room: 900 against a room of 800 stays 900.
  size = size.expandedTo(minimum);
  const QRect outer(stored.position, size.grownBy(frame));
  return {PlaceInside(outer, available), size};
}

void WindowMemory::Store(QWidget& window) {
  const QString section = WindowSection(window);
  if (section.isEmpty()) return;
  const bool maximised = window.isMaximized() || window.isFullScreen();
  const QMargins frame = FrameMargins(window);
  // The place it takes back when it is no longer maximised.
  const QRect normal = maximised && window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
  // The inside's corner goes back to the frame's: (104, 130) with margins of 4 and 30 is stored as
  // (100, 100).
  WriteStoredWindow(section, {normal.topLeft() - QPoint(frame.left(), frame.top()), normal.size(), maximised});
}

bool WindowMemory::Restore(QWidget& window) {
  const QString section = WindowSection(window);
  if (section.isEmpty()) return false;
  const std::optional<StoredWindow> stored = ReadStoredWindow(section);
  if (!stored) return false;
  // The screen it was left on if it is still there, else the one it opens on.
  const QPoint centre = stored->position + QPoint(stored->size.width() / 2, stored->size.height() / 2);
  // The centre decides, not the corner: a window at x 1900, 400 wide, has its centre at 2100 and
  // so belongs to a second screen starting at 1920.
  QScreen* screen = QGuiApplication::screenAt(centre);
  if (screen == nullptr) screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
  const QRect fitted = FitStoredGeometry(*stored, FrameMargins(window), window.minimumSize(), available);
  window.resize(fitted.size().boundedTo(window.maximumSize()));
  // move() takes the frame's corner and resize() the inside's size, just what the fitted rectangle
  // holds.
  window.move(fitted.topLeft());
  Qt::WindowStates state = window.windowState();
  state.setFlag(Qt::WindowMaximized, stored->maximised);
  // Set after the size and place, so that these are what the window returns to when no longer
  // maximised.
  if (state != window.windowState()) window.setWindowState(state);
  return true;
}

bool WindowMemory::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // The window system's own (a window minimised and back) change nothing.
  if ((type == QEvent::Show || type == QEvent::Hide) && !event->spontaneous() && watched->isWidgetType()) {
    // The cast relies on the isWidgetType() test above, as an application-wide filter sees objects
    // of other kinds too.
    auto* w = static_cast<QWidget*>(watched);
    if (w->isWindow()) {
      if (type == QEvent::Show)
        Restore(*w);
      else
        Store(*w);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orv::gui
