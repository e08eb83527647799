// Orvalis, the desktop calendar: the main window is the program.
#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>

#include "app_setup.h"
#include "clock.h"
#include "form_paques.h"
#include "reminder_notifier.h"
#include "screen_fit.h"
#include "startup_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Before the first window: on a screen too small for the design size the
  // whole program is drawn smaller.
  orv::gui::FitScaleToScreen(orv::gui::FormPaques::DesignSize());
  orv::gui::SetUpApplication(app);

  QCommandLineParser options;
  const QCommandLineOption reminders(
      QStringLiteral("rappels"),
      QStringLiteral("Montre les rappels du jour dans une notification du bureau, sans fenêtre "
                     "(à l'ouverture de session)."));
  options.addOption(reminders);
  options.process(app);

  if (options.isSet(reminders)) {
    // No window unless the notification's action asks for one; the program
    // ends with the notification.
    app.setQuitOnLastWindowClosed(false);
    // A connection of its own: the one the platform's integration shares
    // may never deliver the service's signals.
    orv::gui::DesktopReminder desktop(
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("orvalis-rappels")));
    QObject::connect(&desktop, &orv::gui::DesktopReminder::finished, &app, &QCoreApplication::quit);
    if (!desktop.Start(orv::gui::CurrentDate())) return 0;
    return QApplication::exec();
  }

  orv::gui::FormPaques window;
  window.StartUp();
  if (orv::gui::StartupProbe::Requested()) new orv::gui::StartupProbe(&window);
  return QApplication::exec();
}
