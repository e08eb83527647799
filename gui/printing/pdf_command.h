// The desktop program printing without its window, for scripts:
//   orvalis --pdf FICHIER --mois AAAA MM [--familles LISTE] [--saints]
//   orvalis --pdf FICHIER --annee AAAA [--familles LISTE]
// writes the month or the year as a PDF on A4 landscape and exits 0, or
// writes one French line on standard error and exits 2 (a bad option) or 1
// (the file could not be written; a former file of that name is kept).
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace orv::gui {

// Whether the raw arguments ask for a PDF (an argument "--pdf" or
// "--pdf=..."): then no window opens.
bool PdfCommandRequested(int argc, char** argv);

// Before the application object exists: Qt's offscreen platform, whatever
// the environment chose, so that a script needs no display server.
void UseOffscreenPlatform();

// Qt's own notices (a missing runtime folder, font warnings) are kept off
// standard error, whose one line is the command's answer to a script.
void QuietQtMessages();

// The options of the PDF command, for the program's parser and its help.
void AddPdfOptions(QCommandLineParser& parser);

// The lines that describe the PDF command in "orvalis --help".
QString PdfCommandHelp();

// Without --pdf: --mois, --annee, --familles or --saints, which only go with
// it, print one French line and give status 2.
std::optional<int> RefusePdfOptionsAlone(const QCommandLineParser& parser);

// Runs the command from a parser that has processed the arguments; the
// status to exit with. `anniversaries` is the file the "Ani" family reads.
int RunPdfCommand(const QCommandLineParser& parser, const QString& anniversaries);

}  // namespace orv::gui
