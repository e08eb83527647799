// Why a file could not be written, in French, for the message the user sees.
#pragma once

#include <QString>

namespace orv::gui {

// The reason a write of `path` failed: the path is a folder, its folder is
// read-only, the disk is full or the file too large; else `systemError`, the
// system's own words.
QString SaveFailureReason(const QString& path, const QString& systemError);

}  // namespace orv::gui
