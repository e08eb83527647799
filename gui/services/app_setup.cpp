#include "app_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "focus_frame.h"
#include "tool_icons.h"
#include "keep_on_screen.h"
#include "window_memory.h"

namespace orv::gui {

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
