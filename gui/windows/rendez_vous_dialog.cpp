#include "rendez_vous_dialog.h"

namespace orv::gui {

std::optional<MyEvent> EditMyEvent(QWidget*, const MyEvent&, bool) { return std::nullopt; }

std::optional<EditScope> AskEditScope(QWidget*, bool) { return std::nullopt; }

}  // namespace orv::gui
