#include "screen_fit.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>

namespace orv::gui {
namespace {

}  // namespace

double ShrinkToFit(QSize outer, QSize available) {
  if (outer.isEmpty() || available.isEmpty()) return 1.0;
  const double sx = static_cast<double>(available.width()) / outer.width();
  const double sy = static_cast<double>(available.height()) / outer.height();
  return std::min({1.0, sx, sy});
}

double FitScaleToScreen(QSize designSize) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return 1.0;
  const QSize outer = designSize + kWindowDecoration;
  const double shrink = ShrinkToFit(outer, screen->availableGeometry().size());
  if (shrink >= 1.0) return 1.0;
  const double userScale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                               : 1.0;
  if (userScale <= 0) return 1.0;
  // The same global factor that QT_SCALE_FACTOR sets, set once the screens
  // are known instead of before the application is made: Qt reads that
  // variable only while the application starts, so a fit decided from the
  // screen would otherwise need a second start. No window exists yet, so
  // every one is made at the new scale.
  if (!QGuiApplication::allWindows().isEmpty()) return 1.0;
  QHighDpiScaling::setGlobalFactor(userScale * shrink);
  return shrink;
}

}  // namespace orv::gui
