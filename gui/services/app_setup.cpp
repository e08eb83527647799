#include "app_setup.h"

#include <algorithm>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QThreadPool>
#include <QTranslator>

#include "focus_frame.h"
#include "tool_icons.h"
#include "keep_on_screen.h"
#include "window_memory.h"

namespace orv::gui {
namespace {

// The threads Qt may share its drawing among (see below).
constexpr int kDrawingThreads = 4;

}  // namespace

void SetUpApplication(QApplication& app) {
  // The settings live under ~/.config/Orvalis/Orvalis.conf.
  QCoreApplication::setOrganizationName(QStringLiteral("Orvalis"));
  QCoreApplication::setApplicationName(QStringLiteral("Orvalis"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ORVALIS_VERSION));

  // The program speaks French whatever the desktop's language, and so do
  // Qt's own buttons and dialogs ("Annuler", "Fermer" ...).
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  auto* qtFrench = new QTranslator(&app);
  if (qtFrench->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qtFrench);

  // Qt shares the blending of any shape taller than a few dozen lines among
  // the threads of its common pool, one per core by default. The windows'
  // shapes are small (a moon, a button's rounded frame, a scroll bar): past
  // a few threads, starting and waking them costs more than they save (a
  // start on 15 cores made 8 of them and 200 hand-overs for its first
  // frame). The program's own background work has threads of its own.
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setMaxThreadCount(std::min(pool->maxThreadCount(), kDrawingThreads));

  QApplication::setWindowIcon(MakeToolIcon(ToolIcon::Program));
  // Ties the windows to the installed menu entry (its name and icon).
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.orvalis.Orvalis"));
  // No window opens partly off the screen.
  // Each window where it was left, then kept inside the screen (the filter
  // installed last sees the window first).
  app.installEventFilter(new KeepOnScreen(&app));
  app.installEventFilter(new WindowMemory(&app));
  // The control holding the focus is plainly ringed, in every window.
  new FocusFrameKeeper(app);
}

}  // namespace orv::gui
