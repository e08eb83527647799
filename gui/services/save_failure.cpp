/*
 * Writes a file whole or not at all, and turns a failure into a French phrase for the user.
 * SaveWholeFile passes Qt's error text to SaveFailureReason, which maps it back to an errno value.
 * Explained then tries, in order, the errors that are clear by themselves, the state of the file
 * and its folder, the remaining errors, and the free space. An empty text means "no explanation"
 * inside these helpers, but success when SaveWholeFile returns it.
 */
#include "save_failure.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace orv::gui {
namespace {

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// The error numbers a write may end with that have words of their own below.
constexpr int kKnownErrors[] = {ENOSPC, EDQUOT, EFBIG,  EROFS,  EACCES, EPERM,  ENOENT, ENOTDIR,
                                EISDIR, ENAMETOOLONG, ELOOP, EIO,    EMFILE, ENFILE, ETXTBSY, EPIPE};

// A Qt file's error text back to the error number it was made from.
int ErrorOfText(const QString& text) {
  if (text.isEmpty()) return 0;
  // The match needs the very text qt_error_string gives now. Any other wording ends as 0, and the
  // reason is then sought on the disk alone.
  for (const int e : kKnownErrors)
    if (text == qt_error_string(e)) return e;
  return 0;
}

// What the file and its folder say, whatever the error number: nullptr-like
// empty text when nothing there explains the failure.
QString StateReason(const QString& path, const QString& target) {
  const QFileInfo file(target);
  const QString folder = file.absolutePath();
  if (file.isDir()) return QStringLiteral("c'est le nom d'un dossier, pas d'un fichier");
  // Tested before statvfs and access, which would fail on a missing folder without telling why.
  // When a link leads there, the phrase names its target, since the user only knows the link's own
  // name.
  if (!QFileInfo(folder).isDir()) {
    if (target != path)
      return QStringLiteral("c'est un lien vers « %1 », dont le dossier « %2 » n'existe pas")
          .arg(Native(target), Native(folder));
    return QStringLiteral("le dossier « %1 » n'existe pas").arg(Native(folder));
  }
  const QByteArray folderName = QFile::encodeName(folder);
  struct statvfs fs {};
  // Comes before the access tests: on a read-only mount access refuses W_OK too, and the phrase
  // would wrongly blame the permissions.
  if (statvfs(folderName.constData(), &fs) == 0 && (fs.f_flag & ST_RDONLY))
    return QStringLiteral("le disque est en lecture seule");
  if (file.exists()) {
    const QByteArray name = QFile::encodeName(target);
    const bool readable = access(name.constData(), R_OK) == 0, writable = access(name.constData(), W_OK) == 0;
    if (!readable && !writable)
      return QStringLiteral("les droits du fichier ne permettent ni de le lire ni de l'écrire");
    if (!writable) return QStringLiteral("le fichier est en lecture seule (ses droits ne permettent pas de l'écrire)");
    if (!readable) return QStringLiteral("les droits du fichier ne permettent pas de le lire");
  }
  // Asked even when the file itself is writable, because QSaveFile creates its temporary file in
  // that folder before renaming it over the target.
  if (access(folderName.constData(), W_OK) != 0)
    return QStringLiteral("le dossier « %1 » est en lecture seule (ses droits ne permettent pas d'y écrire)")
        .arg(Native(folder));
  return {};
}

QString Explained(const QString& path, int error);

}  // namespace

// Follows the links at the end of `path` to the file a write would reach: with a -> b -> c, a
// gives c, even if c does not exist yet. After 40 links, or in a loop, it gives up and returns
// `path` unchanged.
QString WrittenFile(const QString& path) {
  QFileInfo link(path);
  for (int depth = 0; depth < 40 && link.isSymLink(); ++depth) {
    const QString next = link.symLinkTarget();
    if (next.isEmpty()) break;
    link.setFile(next);
  }
  return link.isSymLink() ? path : link.filePath();
}

namespace {

QString Explained(const QString& path, int error) {
  const QString target = WrittenFile(path);
  const QString folder = QFileInfo(target).absolutePath();
  // These numbers name the cause by themselves, so they win over whatever the folder looks like.
  switch (error) {
    case ENOSPC: return QStringLiteral("le disque est plein");
    case EDQUOT: return QStringLiteral("le quota d'espace disque est atteint");
    case EFBIG: return QStringLiteral("le fichier dépasse la taille permise");
    case EROFS: return QStringLiteral("le disque est en lecture seule");
    case EISDIR: return QStringLiteral("c'est le nom d'un dossier, pas d'un fichier");
    case ENAMETOOLONG: return QStringLiteral("le nom du fichier est trop long");
    case ELOOP: return QStringLiteral("les liens symboliques de ce nom tournent en rond");
    case EIO: return QStringLiteral("le disque signale une erreur de lecture ou d'écriture");
    case EMFILE:
    case ENFILE: return QStringLiteral("trop de fichiers sont ouverts");
    case ETXTBSY: return QStringLiteral("le fichier est occupé");
    case EPIPE: return QStringLiteral("le programme qui le lisait s'est arrêté");
    default: break;
  }
  // Before the permission and missing-file errors, because their number does not say whether the
  // file, the folder or a link is at fault.
  if (QString state = StateReason(path, target); !state.isEmpty()) return state;
  switch (error) {
    case EACCES:
    case EPERM:
      return QStringLiteral("permission refusée dans le dossier « %1 »").arg(Native(folder));
    case ENOENT:
    case ENOTDIR:
      // The folder is there (StateReason says so otherwise), yet refuses a
      // new file: a system folder such as /proc.
      return QStringLiteral("le dossier « %1 » n'accepte pas de nouveau fichier").arg(Native(folder));
    case 0: break;
    default: return QStringLiteral("erreur du système n° %1 (%2)").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
  }
  // Only error 0 gets here, when no number is known. f_bavail counts the blocks left to ordinary
  // users, so it can be 0 while root still has some.
  struct statvfs fs {};
  if (statvfs(QFile::encodeName(folder).constData(), &fs) == 0 && fs.f_bavail == 0)
    return QStringLiteral("le disque est plein");
  return {};
}

}  // namespace

// Never empty, so a caller can put it straight into a message.
QString SaveFailureReason(const QString& path, int error) {
  const QString reason = Explained(path, error);
  return reason.isEmpty() ? QStringLiteral("le fichier n'a pas pu être écrit en entier") : reason;
}

// For errors known only as Qt's text: the text for ENOSPC gives "le disque est plein", while an
// unknown one is quoted in the last phrase unless the disk explains it.
QString SaveFailureReason(const QString& path, const QString& systemError) {
  const QString reason = Explained(path, ErrorOfText(systemError));
  if (!reason.isEmpty()) return reason;
  // Nothing on the disk explains it, yet the file could not be written
  // whole: a quota or a file size limit, or what the system said.
  return QStringLiteral("le disque est plein ou le fichier dépasse la taille permise (%1)").arg(systemError);
}

QString SaveWholeFile(const QString& path, std::string_view bytes) {
  // The result is not tested: if the folder cannot be made, the open below fails and the reason is
  // found there.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  const auto size = static_cast<qint64>(bytes.size());
  // Unbuffered, so that a full disk shows in the count write returns. The target is replaced only
  // by commit; when an earlier step fails, the QSaveFile drops its temporary file and the old
  // contents stay.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes.data(), size) != size ||
      !file.commit())
    return SaveFailureReason(path, file.errorString());
  return {};
}

}  // namespace orv::gui
