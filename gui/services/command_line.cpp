#include "command_line.h"

#include <cstdio>
#include <cstdlib>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include "core/text.h"

namespace orv::gui {
namespace {

// Writes `text` on standard output; false when it could not be written
// whole (a full disk, a closed standard output).
bool PrintOut(const QByteArray& text) {
  const bool written = std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout) ==
                       static_cast<std::size_t>(text.size());
  return std::fflush(stdout) == 0 && written;
}

int Answer(const QByteArray& text) {
  if (PrintOut(text)) return 0;
  std::fputs("orvalis: écriture impossible sur la sortie standard\n", stderr);
  return 1;
}

// The help in French: Qt's own words of the help ("Utilisation", "Options")
// come from its French translation, which needs an application object; this
// one lives only while the help is written, and names the program as a user
// types it.
QByteArray FrenchHelp(const QCommandLineParser& options) {
  int argc = 1;
  char name[] = "orvalis";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  QTranslator qtFrench;
  if (qtFrench.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtFrench);
  return options.helpText().toUtf8();
}

}  // namespace

void AddStandardOptions(QCommandLineParser& options) {
  options.setApplicationDescription(QStringLiteral(
      "Orvalis, le calendrier perpétuel : Pâques, les fêtes de l'année, la lune et la\n"
      "correspondance des calendriers. Les mêmes calculs en ligne de commande :\n"
      "orvalis-cli aide. Le manuel : man orvalis."));
  options.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                       QStringLiteral("Affiche cette aide et s'arrête.")));
  options.addOption(QCommandLineOption(QStringLiteral("version"),
                                       QStringLiteral("Affiche la version d'Orvalis et s'arrête.")));
}

void AddAgendaArgument(QCommandLineParser& options) {
  options.addPositionalArgument(QStringLiteral("FICHIER.ics"),
                                QStringLiteral("Un agenda iCalendar, ajouté aux agendas et montré à côté des fêtes."),
                                QStringLiteral("[FICHIER.ics…]"));
}

QStringList AgendaArguments(const QCommandLineParser& options) {
  QStringList paths;
  for (const QString& argument : options.positionalArguments())
    if (!argument.isEmpty()) paths << QFileInfo(argument).absoluteFilePath();
  return paths;
}

std::optional<int> AnswerBeforeWindows(QCommandLineParser& options, int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  (void)options.parse(arguments);  // refused options are told once Qt has taken its own
  if (options.isSet(QStringLiteral("help"))) return Answer(FrenchHelp(options));
  if (options.isSet(QStringLiteral("version"))) return Answer(QByteArrayLiteral("orvalis " ORVALIS_VERSION "\n"));
  return std::nullopt;
}

namespace {

bool IsNegativeNumber(const QString& a) {
  if (a.size() < 2 || a[0] != QLatin1Char('-')) return false;
  for (qsizetype i = 1; i < a.size(); ++i)
    if (!a[i].isDigit()) return false;
  return true;
}

// Whether "--name" (or "-n") reads the argument after it as its value.
bool TakesValue(QCommandLineParser& options, const QString& option) {
  return options.parse({QStringLiteral("orvalis"), option, QStringLiteral("0")}) &&
         options.positionalArguments().isEmpty() && !options.optionNames().isEmpty();
}

// The arguments with every value that is not an option's after a "--", in
// their order: a negative number is then never read as an option.
QStringList NegativeNumbersAsValues(QCommandLineParser& options, const QStringList& arguments) {
  bool any = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) any = any || IsNegativeNumber(arguments[i]);
  if (!any) return arguments;
  QStringList named = arguments.mid(0, 1), values;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == QLatin1String("--")) {
      values << arguments.mid(i + 1);
      break;
    }
    if (IsNegativeNumber(a) || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
      values << a;
      continue;
    }
    named << a;
    if (!a.contains(QLatin1Char('=')) && i + 1 < arguments.size() && TakesValue(options, a)) named << arguments[++i];
  }
  return named << QStringLiteral("--") << values;
}

}  // namespace

QString QuotedArgument(const QString& argument, qsizetype longest) {
  const QByteArray bytes = argument.toUtf8();
  const std::string shown = orv::Quoted(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                        longest < 0 ? std::string::npos : static_cast<std::size_t>(longest));
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

std::optional<int> RefuseBadOptions(QCommandLineParser& options, const QStringList& arguments) {
  const QStringList read = NegativeNumbersAsValues(options, arguments);
  QString why;
  if (!options.parse(read)) {
    const QStringList unknown = options.unknownOptionNames();
    if (!unknown.isEmpty()) {
      why = QStringLiteral("option inconnue : %1 (la liste : orvalis --help)")
                .arg(QuotedArgument((unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) +
                                    unknown.first()));
    } else {
      // The one other refusal: an option whose value is missing, which is
      // then the last argument before the values.
      const qsizetype end = read.indexOf(QStringLiteral("--"), 1);
      const QString last = read.at((end < 0 ? read.size() : end) - 1);
      const QString errorText = options.errorText();
      why = last.startsWith(QLatin1Char('-')) && TakesValue(options, last)
                ? QStringLiteral("valeur manquante après %1").arg(QuotedArgument(last))
                : errorText;
    }
  } else {
    // Given twice, an option would leave one of its values unheard.
    const QStringList names = options.optionNames();
    for (qsizetype i = 0; i < names.size() && why.isEmpty(); ++i)
      if (names.indexOf(names[i], i + 1) > 0)
        why = QStringLiteral("option répétée : %1")
                  .arg((names[i].size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + names[i]);
  }
  if (why.isEmpty()) return std::nullopt;
  std::fputs(("orvalis: " + why + '\n').toUtf8().constData(), stderr);
  return 2;
}

QStringList WithoutQtOptions(const QStringList& arguments) {
  // The options QGuiApplication and QApplication read, with a value or not.
  static const QStringList withValue = {
      QStringLiteral("platform"),     QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
      QStringLiteral("plugin"),       QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowicon"),
      QStringLiteral("qwindowtitle"), QStringLiteral("geometry"),           QStringLiteral("title"),
      QStringLiteral("icon"),         QStringLiteral("display"),            QStringLiteral("name"),
      QStringLiteral("session"),      QStringLiteral("style"),              QStringLiteral("stylesheet")};
  static const QStringList alone = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                    QStringLiteral("testability"), QStringLiteral("nograb"),
                                    QStringLiteral("dograb")};
  QStringList kept = arguments.mid(0, 1);
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == QLatin1String("--")) {
      kept << arguments.mid(i);
      break;
    }
    QString name = a.startsWith(QLatin1String("--")) ? a.mid(2) : a.startsWith(QLatin1Char('-')) ? a.mid(1) : QString();
    if (name.startsWith(QLatin1String("qmljsdebugger="))) continue;
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    if (equals > 0 && withValue.contains(name.left(equals))) continue;
    if (alone.contains(name)) continue;
    if (withValue.contains(name) && i + 1 < arguments.size()) {
      ++i;
      continue;
    }
    kept << a;
  }
  return kept;
}

namespace {

bool Unset(const char* name) {
  const char* v = std::getenv(name);
  return v == nullptr || *v == '\0';
}

// Whether Qt's platform `name` ("xcb", "wayland;xcb", "offscreen") draws on
// a display server: an empty one is the default, which does.
bool NeedsDisplayServer(const QString& name) {
  if (name.trimmed().isEmpty()) return true;
  for (const QString& one : name.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString plugin = one.section(QLatin1Char(':'), 0, 0).trimmed();
    if (plugin != QLatin1String("xcb") && !plugin.startsWith(QLatin1String("wayland"))) return false;
  }
  return true;
}

}  // namespace

std::optional<int> RefuseWithoutDisplay(QCommandLineParser& options, int argc, char** argv) {
  if (!Unset("DISPLAY") || !Unset("WAYLAND_DISPLAY")) return std::nullopt;
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // The platform of -platform wins over the environment's, as in Qt.
  QString platform = QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"));
  for (int i = 1; i + 1 < arguments.size(); ++i)
    if (arguments[i] == QLatin1String("-platform") || arguments[i] == QLatin1String("--platform"))
      platform = arguments[i + 1];
  if (!NeedsDisplayServer(platform)) return std::nullopt;
  if (const auto status = RefuseBadOptions(options, WithoutQtOptions(arguments))) return status;
  std::fputs("orvalis: aucun écran ne peut être ouvert : ni DISPLAY ni WAYLAND_DISPLAY n'est défini "
             "(--pdf imprime sans écran)\n",
             stderr);
  return 1;
}

}  // namespace orv::gui
