#include "startup_probe.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "month_grid_view.h"

namespace orv::gui {

double MillisecondsSinceStart(const std::string& stat, long ticksPerSecond, double nowMs) {
  // Field 22 of /proc/self/stat is the start time in clock ticks after boot,
  // on the same clock as CLOCK_BOOTTIME. The command name (field 2) may hold
  // blanks and parentheses, so the fields are counted after its last ")".
  const auto close = stat.rfind(')');
  if (close == std::string::npos || ticksPerSecond <= 0) return -1;
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  unsigned long long startTicks = 0;
  for (int n = 3; n <= 22 && fields >> field; ++n)
    if (n == 22) startTicks = std::strtoull(field.c_str(), nullptr, 10);
  if (startTicks == 0) return -1;
  return nowMs - static_cast<double>(startTicks) * 1000.0 / ticksPerSecond;
}

double MillisecondsSinceProcessStart() {
  std::ifstream in("/proc/self/stat");
  const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
  return MillisecondsSinceStart(stat, sysconf(_SC_CLK_TCK), now.tv_sec * 1000.0 + now.tv_nsec / 1e6);
}

bool StartupProbe::Requested() { return qEnvironmentVariableIsSet("ORVALIS_STARTUP_PROBE"); }

StartupProbe::StartupProbe(QWidget* window) : QObject(window), window_(window) {
  // The start is over when the month grid has painted a month, tiles and
  // moons; an emptier first frame of the window does not count.
  grid_ = window_->findChild<MonthGridView*>();
  QWidget* watched = grid_ != nullptr ? static_cast<QWidget*>(grid_) : window_;
  watched->installEventFilter(this);
  watched->update();
  // Should no paint come (a window never exposed), give up after 10 s.
  QTimer::singleShot(10000, this, [this] { Report(); });
}

bool StartupProbe::eventFilter(QObject* watched, QEvent* event) {
  // The timer fires once the whole frame holding the grid's paint has been
  // painted and flushed.
  if (event->type() == QEvent::Paint && !reported_ &&
      (grid_ == nullptr || (watched == grid_ && grid_->monthsShown() > 0)))
    QTimer::singleShot(0, this, [this] { Report(); });
  return QObject::eventFilter(watched, event);
}

void StartupProbe::Report() {
  if (reported_) return;
  reported_ = true;
  std::fprintf(stderr, "startup_ms=%.1f\n", MillisecondsSinceProcessStart());
  std::fflush(stderr);
  QCoreApplication::exit(0);
}

}  // namespace orv::gui
