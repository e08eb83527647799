#include "autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "save_failure.h"

namespace orv::gui {
namespace {

constexpr char kEntryName[] = "org.example.orvalis.Orvalis-rappels.desktop";

// An argument of Exec as the desktop entry format wants it: quoted when it
// holds a blank or a reserved character, with ", `, $ and \ escaped inside
// the quotes, and every \ doubled once more for the string escape of the
// value, and "%" doubled (a field code otherwise).
QString ExecArgument(const QString& arg) {
  static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  bool needsQuotes = arg.isEmpty();
  for (const QChar c : arg)
    if (kReserved.contains(c)) needsQuotes = true;
  QString quoted;
  for (const QChar c : arg) {
    if (needsQuotes && (c == u'"' || c == u'`' || c == u'$' || c == u'\\')) quoted += u'\\';
    quoted += c;
    if (c == u'%') quoted += u'%';
  }
  if (needsQuotes) quoted = u'"' + quoted + u'"';
  quoted.replace(u'\\', QStringLiteral("\\\\"));  // the value's own escape
  return quoted;
}

}  // namespace

QString AutostartEntryPath() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is to be ignored.
  if (base.isEmpty() || QDir::isRelativePath(base)) {
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) return {};
    base = home + QStringLiteral("/.config");
  }
  return base + QStringLiteral("/autostart/") + QLatin1String(kEntryName);
}

QString AutostartEntryText(const QString& program) {
  QString text;
  text += QStringLiteral("[Desktop Entry]\n");
  text += QStringLiteral("Type=Application\n");
  text += QStringLiteral("Name=Rappels d'Orvalis\n");
  text += QStringLiteral("Comment=Rappelle les anniversaires et les fêtes des prochains jours\n");
  text += QStringLiteral("Exec=") + ExecArgument(program) + QStringLiteral(" --rappels\n");
  text += QStringLiteral("Icon=org.example.orvalis.Orvalis\n");
  text += QStringLiteral("Terminal=false\n");
  text += QStringLiteral("NoDisplay=true\n");
  text += QStringLiteral("X-GNOME-Autostart-enabled=true\n");
  return text;
}

std::optional<QString> WriteAutostartEntry(const QString& program) {
  const QString path = AutostartEntryPath();
  if (path.isEmpty()) return QStringLiteral("aucun dossier de configuration (ni XDG_CONFIG_HOME ni HOME)");
  if (!QDir().mkpath(QFileInfo(path).path()))
    return QStringLiteral("le dossier « %1 » n'a pas pu être créé").arg(QDir::toNativeSeparators(QFileInfo(path).path()));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(AutostartEntryText(program).toUtf8()) < 0 ||
      !file.commit())
    return SaveFailureReason(path, file.errorString());
  return std::nullopt;
}

std::optional<QString> RemoveAutostartEntry() {
  const QString path = AutostartEntryPath();
  if (path.isEmpty() || !QFileInfo::exists(path)) return std::nullopt;
  QFile file(path);
  if (!file.remove()) return SaveFailureReason(path, file.errorString());
  return std::nullopt;
}

bool AutostartEntryExists() {
  const QString path = AutostartEntryPath();
  return !path.isEmpty() && QFileInfo::exists(path);
}

}  // namespace orv::gui
