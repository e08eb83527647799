/*
 * Builds the paths the program reads and writes: files shipped with it are looked for in a fixed
 * order of folders, while the user's own files get a path whether or not they exist yet.
 */
#include "data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "agendas/my_events.h"
#include "mainwindow/year_view.h"

namespace orv::gui {

QString FindDataFile(const QString& relative) {
  const QString exeDir = QCoreApplication::applicationDirPath();
  const QStringList roots = {
      exeDir + QStringLiteral("/data"),
      exeDir + QStringLiteral("/../share/orvalis"),
      QStringLiteral(ORVALIS_DATA_INSTALL_PATH),
  };
  for (const QString& root : roots) {
    const QString candidate = QDir::cleanPath(root + QLatin1Char('/') + relative);
    if (QFileInfo::exists(candidate)) return candidate;
  }
  return {};
}

QString AnniversariesPath() {
  // Qt derives this folder from the organization and application names, so both must be set before
  // the call; the folder is not created here.
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + QLatin1String(kAnniversaryFileName);
}

QString MyEventsPath() {
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + QString::fromUtf8(kMyEventsFileName);
}

}  // namespace orv::gui
