// What every start of the program sets on the application before its first
// window: names for the settings store, French for Qt's own dialogs, the
// program's icon and the threads Qt may draw with.
#pragma once

class QApplication;

namespace orv::gui {

void SetUpApplication(QApplication& app);

}  // namespace orv::gui
