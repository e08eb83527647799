#include "screen_fit.h"

#include <algorithm>

#include <QApplication>
#include <QScreen>

#include "calendriers.h"
#include "form_paques.h"

namespace orv::gui {
namespace {

// Room for the title bar and borders that the window manager adds.
constexpr int kDecorationWidth = 16;
constexpr int kDecorationHeight = 48;

}  // namespace

double ShrinkToFit(QSize outer, QSize available) {
  if (outer.isEmpty() || available.isEmpty()) return 1.0;
  const double sx = static_cast<double>(available.width()) / outer.width();
  const double sy = static_cast<double>(available.height()) / outer.height();
  return std::min({1.0, sx, sy});
}

void FitScaleToScreen(int& argc, char** argv) {
  const double userScale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                               : 1.0;
  double shrink = 1.0;
  {
    QApplication probe(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QSize decoration(kDecorationWidth, kDecorationHeight);
    const QSize available = screen->availableGeometry().size();
    {
      FormPaques window;
      shrink = ShrinkToFit(window.size() + decoration, available);
    }
    // The correspondence window, the largest of the fixed-size windows
    // that open from the main one, must fit too.
    Calendriers correspondence(2000);
    shrink = std::min(shrink, ShrinkToFit(correspondence.size() + decoration, available));
  }
  if (shrink >= 1.0 || userScale <= 0) return;
  qputenv("QT_SCALE_FACTOR", QByteArray::number(userScale * shrink, 'f', 3));
}

}  // namespace orv::gui
