// Orvalis, the desktop calendar: the main window is the program.
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>

#include "app_setup.h"
#include "clock.h"
#include "data_paths.h"
#include "form_paques.h"
#include "pdf_command.h"
#include "reminder_notifier.h"
#include "screen_fit.h"
#include "startup_probe.h"

namespace {

bool HelpRequested(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Printing to a PDF and the help need no window: decided before Qt picks
  // its platform, so that they run without a display.
  const bool windowless = orv::gui::PdfCommandRequested(argc, argv) || HelpRequested(argc, argv);
  if (windowless) {
    orv::gui::UseOffscreenPlatformWithoutDisplay();
    orv::gui::QuietQtMessages();
  }
  QApplication app(argc, argv);
  // Before the first window: on a screen too small for the design size the
  // whole program is drawn smaller.
  if (!windowless) orv::gui::FitScaleToScreen(orv::gui::FormPaques::DesignSize());
  orv::gui::SetUpApplication(app);

  QCommandLineParser parser;
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Affiche cette aide."));
  parser.addOption(help);
  const QCommandLineOption reminders(
      QStringLiteral("rappels"),
      QStringLiteral("Montre les rappels du jour dans une notification du bureau, sans fenêtre "
                     "(à l'ouverture de session)."));
  parser.addOption(reminders);
  orv::gui::AddPdfOptions(parser);
  const bool parsed = parser.parse(QApplication::arguments());
  if (parser.isSet(help)) {
    std::fputs(QStringLiteral("Utilisation : orvalis [OPTIONS]\n"
                              "Sans option, Orvalis ouvre sa fenêtre sur le mois d'aujourd'hui.\n\n"
                              "  --rappels   envoie les rappels du jour en notification du bureau,\n"
                              "              sans fenêtre (à l'ouverture de session)\n\n")
                   .toUtf8()
                   .constData(),
               stdout);
    std::fputs(orv::gui::PdfCommandHelp().toUtf8().constData(), stdout);
    std::fputs("\n  -h, --help  affiche cette aide\n", stdout);
    return 0;
  }
  if (orv::gui::PdfCommandRequested(argc, argv)) {
    if (!parsed) {
      const QStringList unknown = parser.unknownOptionNames();
      const QString why = unknown.isEmpty() ? parser.errorText()
                                            : QStringLiteral("option inconnue : « %1 »").arg(unknown.front().left(40));
      std::fprintf(stderr, "orvalis : %s\n", why.toUtf8().constData());
      return 2;
    }
    return orv::gui::RunPdfCommand(parser, orv::gui::AnniversariesPath());
  }

  if (parser.isSet(reminders)) {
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
