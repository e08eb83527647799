// Orvalis, the desktop calendar: the main window is the program.
#include <QApplication>

#include "app_setup.h"
#include "form_paques.h"
#include "screen_fit.h"
#include "startup_probe.h"

int main(int argc, char* argv[]) {
  orv::gui::FitScaleToScreen(argc, argv);
  QApplication app(argc, argv);
  orv::gui::SetUpApplication(app);

  orv::gui::FormPaques window;
  window.StartUp();
  if (orv::gui::StartupProbe::Requested()) new orv::gui::StartupProbe(&window);
  return QApplication::exec();
}
