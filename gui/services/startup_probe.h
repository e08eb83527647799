// Start-up timing: with ORVALIS_STARTUP_PROBE set in the environment, the
// program prints "startup_ms=<milliseconds>" on stderr, counted from the
// start of the process (as the kernel dates it, to 1/100 s) to the end of the
// first painting of the month grid with a month in it, and quits without
// saving anything.
#pragma once

#include <string>

#include <QObject>

class QWidget;

namespace orv::gui {
class MonthGridView;
}

namespace orv::gui {

class StartupProbe : public QObject {
  Q_OBJECT

 public:
  static bool Requested();

  // To call once the main window has gone through its start-up.
  explicit StartupProbe(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Report();

  QWidget* window_;
  MonthGridView* grid_ = nullptr;
  bool reported_ = false;
};

// Milliseconds since the process was started; negative when unknown.
double MillisecondsSinceProcessStart();

// The same from the text of /proc/<pid>/stat, the kernel's clock ticks per
// second and the boot clock's present reading in milliseconds.
double MillisecondsSinceStart(const std::string& stat, long ticksPerSecond, double nowMs);

}  // namespace orv::gui
