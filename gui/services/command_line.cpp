#include "command_line.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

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

std::optional<int> RefuseBadOptions(QCommandLineParser& options, const QStringList& arguments) {
  if (options.parse(arguments)) return std::nullopt;
  const QStringList unknown = options.unknownOptionNames();
  const QString why = unknown.isEmpty()
                          ? options.errorText()
                          : QStringLiteral("option inconnue : %1%2 (la liste : orvalis --help)")
                                .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"),
                                     unknown.first());
  std::fputs(("orvalis: " + why + '\n').toUtf8().constData(), stderr);
  return 2;
}

}  // namespace orv::gui
