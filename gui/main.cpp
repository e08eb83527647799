// Orvalis, the desktop calendar: the main window is the program.
#include <cstdio>

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>

#include "app_setup.h"
#include "clock.h"
#include "command_line.h"
#include "data_paths.h"
#include "form_paques.h"
#include "pdf_command.h"
#include "reminder_notifier.h"
#include "screen_fit.h"
#include "single_instance.h"
#include "startup_probe.h"

int main(int argc, char* argv[]) {
  // The program's own options, in the order --help lists them.
  QCommandLineParser options;
  orv::gui::AddStandardOptions(options);
  const QCommandLineOption reminders(
      QStringLiteral("rappels"),
      QStringLiteral("Montre les rappels du jour dans une notification du bureau, sans fenêtre "
                     "(à l'ouverture de session), puis les rendez-vous du jour à leur heure."));
  options.addOption(reminders);
  orv::gui::AddAgendaArgument(options);
  orv::gui::AddPdfOptions(options);
  options.setApplicationDescription(options.applicationDescription() + QStringLiteral("\n\n") +
                                    orv::gui::PdfCommandHelp());
  if (const auto status = orv::gui::AnswerBeforeWindows(options, argc, argv)) return *status;

  // Printing to a PDF needs no window: decided before Qt picks its
  // platform, so that it runs without a display.
  const bool printing = orv::gui::PdfCommandRequested(argc, argv);
  if (printing) {
    orv::gui::UseOffscreenPlatform();
    orv::gui::QuietQtMessages();
  } else if (const auto status = orv::gui::RefuseWithoutDisplay(options, argc, argv)) {
    return *status;
  }
  // The reminders go to the desktop's own session bus, or nowhere: asked
  // for none, the bus library would start one that outlives the program.
  // Told before any part of Qt may ask for the bus.
  if (!printing && orv::gui::RemindersRequested(argc, argv) && orv::gui::ExistingSessionBusAddress().isEmpty()) {
    std::fputs("orvalis: pas de bus de session (DBUS_SESSION_BUS_ADDRESS n'en donne aucun) : "
               "le rappel n'est pas affiché.\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  // Before the first window: on a screen too small for the design size the
  // whole program is drawn smaller.
  if (!printing) orv::gui::FitScaleToScreen(orv::gui::FormPaques::ScreenFitSize());
  orv::gui::SetUpApplication(app);

  if (const auto status = orv::gui::RefuseBadOptions(options, QApplication::arguments())) return *status;
  if (printing) return orv::gui::RunPdfCommand(options, orv::gui::AnniversariesPath());
  if (const auto status = orv::gui::RefusePdfOptionsAlone(options)) return *status;

  if (options.isSet(reminders)) {
    // No window unless the notification's action asks for one; the program
    // ends with the notification.
    app.setQuitOnLastWindowClosed(false);
    // The tests' clock: the moment (seconds since 1970, UTC) it runs on from.
    if (const QByteArray at = qgetenv("ORVALIS_HORLOGE_TEST"); !at.isEmpty())
      orv::gui::StartClockAtForTesting(at.toLongLong());
    // A connection of its own: the one the platform's integration shares
    // may never deliver the service's signals.
    orv::gui::DesktopReminder desktop(
        QDBusConnection::connectToBus(orv::gui::ExistingSessionBusAddress(), QStringLiteral("orvalis-rappels")));
    // Its action shows the day in the window already open, if one is.
    orv::gui::SingleInstance instance(orv::gui::SingleInstance::DefaultName());
    desktop.setInstance(&instance);
    QObject::connect(&desktop, &orv::gui::DesktopReminder::finished, &app, &QCoreApplication::quit);
    if (!desktop.Start(orv::gui::CurrentDate())) return desktop.failed() ? 1 : 0;
    const int status = QApplication::exec();
    return desktop.failed() ? 1 : status;
  }

  // One window per user: a window already open comes forward instead, and
  // takes the calendar files named, one request each.
  const QStringList agendaFiles = orv::gui::AgendaArguments(options);
  orv::gui::InstanceRequest first;
  if (!agendaFiles.isEmpty()) first.agenda = agendaFiles.front().toStdString();
  orv::gui::SingleInstance instance(orv::gui::SingleInstance::DefaultName());
  if (instance.Start(first) == orv::gui::SingleInstance::Outcome::HandedOver) {
    for (qsizetype i = 1; i < agendaFiles.size(); ++i)
      orv::gui::SingleInstance(instance.name()).Start(orv::gui::InstanceRequest{std::nullopt, agendaFiles[i].toStdString()});
    return 0;
  }
  orv::gui::FormPaques window;
  QObject::connect(&instance, &orv::gui::SingleInstance::requested, &window, &orv::gui::FormPaques::AnswerRequest);
  window.StartUp();
  window.WatchSessionEnd();
  window.AddAgendaFiles(agendaFiles);
  if (orv::gui::StartupProbe::Requested()) new orv::gui::StartupProbe(&window);
  return QApplication::exec();
}
