// The entry that starts "orvalis --rappels" when the user opens a session:
// a desktop entry in the XDG autostart folder ($XDG_CONFIG_HOME/autostart,
// else ~/.config/autostart).
#pragma once

#include <optional>

#include <QString>

namespace orv::gui {

// The entry's path; empty when neither XDG_CONFIG_HOME nor HOME names a
// folder.
QString AutostartEntryPath();

// The entry's text for the program at `program` (an absolute path).
QString AutostartEntryText(const QString& program);

// Writes the entry (creating the folder) or removes it. Nothing for success,
// else the French reason; a missing entry removed is a success.
std::optional<QString> WriteAutostartEntry(const QString& program);
std::optional<QString> RemoveAutostartEntry();
bool AutostartEntryExists();

}  // namespace orv::gui
