// Why a file could not be written, in French, for the message the user sees.
#pragma once

#include <string_view>

#include <QString>

namespace orv::gui {

// The file a write of `path` goes to: a symbolic link followed to its
// target, link after link, as a safe save writes it; `path` itself when it
// is no link (or the links loop).
QString WrittenFile(const QString& path);

// The reason a write of `path` failed, from the system's error number
// (errno; 0 when none is known) and the state of the file and its folder:
// the path is a folder, its folder is missing (or a link leads to a missing
// one), the disk is read-only or full, the file or its folder may not be
// written, the file is too large.
QString SaveFailureReason(const QString& path, int error);

// The same from a Qt file's error text (QFileDevice::errorString()), which
// is the system's own words for its error number, or a text of Qt's.
QString SaveFailureReason(const QString& path, const QString& systemError);

// `bytes` written as the whole file `path` (its folder made if missing),
// through QSaveFile: unbuffered, so that a write the disk refuses (full) is
// seen at once; any failure leaves the former file as it was. Empty when
// written, else the reason (SaveFailureReason).
QString SaveWholeFile(const QString& path, std::string_view bytes);

}  // namespace orv::gui
