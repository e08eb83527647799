// Orvalis, the desktop calendar: the main window is the program.
#include <QApplication>

#include "app_setup.h"
#include "form_paques.h"
#include "screen_fit.h"
#include "startup_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Before the first window: on a screen too small for the design size the
  // whole program is drawn smaller.
  orv::gui::FitScaleToScreen(orv::gui::FormPaques::DesignSize());
  orv::gui::SetUpApplication(app);

  orv::gui::FormPaques window;
  window.StartUp();
  if (orv::gui::StartupProbe::Requested()) new orv::gui::StartupProbe(&window);
  return QApplication::exec();
}
