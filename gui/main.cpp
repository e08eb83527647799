// Orvalis, the desktop calendar: the main window is the program.
#include <QApplication>
#include <QCommandLineParser>

#include "app_setup.h"
#include "command_line.h"
#include "form_paques.h"
#include "screen_fit.h"
#include "startup_probe.h"

int main(int argc, char* argv[]) {
  // The program's own options, in the order --help lists them.
  QCommandLineParser options;
  orv::gui::AddStandardOptions(options);
  if (const auto status = orv::gui::AnswerBeforeWindows(options, argc, argv)) return *status;

  orv::gui::FitScaleToScreen(argc, argv);
  QApplication app(argc, argv);
  orv::gui::SetUpApplication(app);
  if (const auto status = orv::gui::RefuseBadOptions(options, QApplication::arguments())) return *status;

  orv::gui::FormPaques window;
  window.StartUp();
  if (orv::gui::StartupProbe::Requested()) new orv::gui::StartupProbe(&window);
  return QApplication::exec();
}
