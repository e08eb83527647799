/*
 * Finds the reason after the failure by probing the path, its file system and its folder in turn.
 * The first match wins, so systemError appears only in the last message.
 */
#include "save_failure.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace orv::gui {

QString SaveFailureReason(const QString& path, const QString& systemError) {
  const QFileInfo info(path);
  if (info.isDir()) return QStringLiteral("c'est le nom d'un dossier, pas d'un fichier");
  const QString folder = info.absolutePath();
  const QByteArray folderName = QFile::encodeName(folder);
  struct statvfs fs {};
  // Fails for a folder that does not exist, which then falls through to the isDir test below.
  if (statvfs(folderName.constData(), &fs) == 0) {
    // Tested before access(), which also refuses writing on a read-only file system and would put
    // the blame on the folder.
    if (fs.f_flag & ST_RDONLY) return QStringLiteral("le disque est en lecture seule");
    if (fs.f_bavail == 0) return QStringLiteral("le disque est plein");
  }
  if (!QFileInfo(folder).isDir()) return QStringLiteral("le dossier « %1 » n'existe pas").arg(QDir::toNativeSeparators(folder));
  if (access(folderName.constData(), W_OK) != 0)
    return QStringLiteral("le dossier « %1 » est en lecture seule").arg(QDir::toNativeSeparators(folder));
  // Not full, yet the file could not be written whole: a quota or a file size
  // limit.
  return QStringLiteral("le disque est plein ou le fichier dépasse la taille permise (%1)").arg(systemError);
}

}  // namespace orv::gui
