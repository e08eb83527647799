// The desktop program's command line. main() declares its options on one
// QCommandLineParser, in the order --help lists them; the values read stay
// in the parser for main() to use.
#pragma once

#include <optional>

#include <QStringList>

class QCommandLineParser;

namespace orv::gui {

// -h, --help and --version, described in French, with the program's
// one-paragraph description that --help prints first.
void AddStandardOptions(QCommandLineParser& options);

// Before any window, so without a display: reads argv into `options` and
// answers --help (the options on standard output, in French) and --version
// ("orvalis <version>"); returns the exit status when the program ends there
// (0, or 1 when standard output cannot be written). Qt's own options
// (-platform, -style ...) are not told apart yet, so nothing is refused here.
std::optional<int> AnswerBeforeWindows(QCommandLineParser& options, int argc, char** argv);

// The calendar files named on the command line ("orvalis Vacances.ics"),
// added to the agendas and shown: declared for --help, and read back as
// absolute paths.
void AddAgendaArgument(QCommandLineParser& options);
QStringList AgendaArguments(const QCommandLineParser& options);

// Once the application exists and has taken out Qt's own options: an
// unknown option, an option without its value or an option given twice
// prints one French line "orvalis: ..." on standard error and gives status
// 2. A negative number is a value, not an option ("--mois 2026 -1" holds the
// month -1). Arguments that are not options are left to main().
std::optional<int> RefuseBadOptions(QCommandLineParser& options, const QStringList& arguments);

// Before the application object, for a run that opens windows (the main
// window, the reminders): with no display to open them on (DISPLAY and
// WAYLAND_DISPLAY unset or empty, and the platform chosen, by -platform or
// QT_QPA_PLATFORM, one that needs them, or none) a bad option is refused as
// RefuseBadOptions does, else one French line says so and the status is 1.
std::optional<int> RefuseWithoutDisplay(QCommandLineParser& options, int argc, char** argv);

// The arguments without Qt's own options and their values (-platform X,
// -style X, -reverse ...), as the application object takes them out.
QStringList WithoutQtOptions(const QStringList& arguments);

// An argument as the error lines show it: control characters and bytes
// that are not UTF-8 escaped, cut to 60 characters (or to `longest`).
QString QuotedArgument(const QString& argument, qsizetype longest = 60);

}  // namespace orv::gui
