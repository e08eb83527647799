// Where the program finds the files that come with it and keeps the ones the
// user makes.
#pragma once

#include <QString>

namespace orv::gui {

// The path of `relative` (e.g. "help/index.html") in the first data folder
// that holds it, looking in order at: "data" beside the executable (the build tree and a
// portable copy), "../share/orvalis" from the executable (a relocated
// install), the installed data folder. Empty when none holds it.
QString FindDataFile(const QString& relative);

// The user's anniversaries file "Ani.txt", in the per-user data folder (the
// program's own folder is not writable once installed).
QString AnniversariesPath();

// The user's own events, "Mes rendez-vous.ics", beside "Ani.txt"; empty
// when there is no per-user data folder.
QString MyEventsPath();

}  // namespace orv::gui
