// Pictures of the windows for a person to look at: with ORVALIS_SCREENSHOTS
// set to a folder, a test saves there what it drew.
#pragma once

#include <QApplication>
#include <QPalette>
#include <QString>
#include <QTest>
#include <QWidget>

#include "pixel_test_helpers.h"

namespace orv::guitest {

// `w` as drawn under the desktop's palette ("name.png") and under a dark
// one ("name-sombre.png"); nothing without ORVALIS_SCREENSHOTS.
inline void SaveShot(QWidget& w, const QString& name) {
  const QString dir = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  if (dir.isEmpty()) return;
  QTest::qWait(50);
  w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
  const QPalette saved = QApplication::palette();
  QApplication::setPalette(DarkPalette());
  QTest::qWait(50);
  w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral("-sombre.png"));
  QApplication::setPalette(saved);
  QTest::qWait(20);
}

}  // namespace orv::guitest
