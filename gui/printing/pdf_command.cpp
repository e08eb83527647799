/*
 * Writes a month or a year of the calendar to a PDF from command-line options, with no window.
 * PdfCommandRequested looks at the raw arguments, so the choice can be made before a parser
 * exists; AddPdfOptions declares the options that RunPdfCommand later reads back. RunPdfCommand
 * checks the options first, computes the year next and writes last, so a refused option costs no
 * computation and leaves the file untouched. Refusals go through Fail, which prints the line and
 * yields the exit status.
 */
#include "pdf_command.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include "agenda_library.h"
#include "agendas/agenda_month.h"
#include "mainwindow/year_view.h"
#include "plain_text.h"
#include "clock.h"
#include "command_line.h"
#include "print_preview.h"
#include "save_failure.h"
#include "printing/wall_calendar.h"
#include "settings_store.h"

namespace orv::gui {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kWriteFailedStatus = 1;

// Hands back the status it was given, so that a caller can print and leave in one statement.
int Fail(const QString& line, int status = kUsageStatus) {
  // One line whatever it names: a folder's name in a reason is escaped too.
  std::fprintf(stderr, "orvalis: %s\n", QuotedArgument(line, -1).toUtf8().constData());
  return status;
}

// A value typed on the command line, as the error lines show it.
QString Shown(const QString& value) { return QStringLiteral("« %1 »").arg(QuotedArgument(value)); }

// A whole number in [low, high] written in decimal digits alone.
std::optional<int> WholeNumber(const QString& text, int low, int high) {
  // Six characters at most keep toInt far from the int limit. Leading zeros count, so "000012"
  // gives 12 while "0000012" is refused. Empty text has to be refused here because the loop below
  // would let it through.
  if (text.isEmpty() || text.size() > 6) return std::nullopt;
  // A sign or a space fails here, so "-5" and "+5" are refused before toInt could accept them.
  for (QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  const int n = text.toInt();
  if (n < low || n > high) return std::nullopt;
  return n;
}

// "JF,Catho,Juif" or "aucune" -> the families; an unknown name is an error.
std::optional<FeastFamilies> ParseFamilyList(const QString& list, QString& error) {
  FeastFamilies f;
  // Each listed family is switched off first, so the result holds just the names given, whatever a
  // fresh FeastFamilies starts with.
  for (const FamilyOption& o : kFamilyOptions) f.*o.member = false;
  if (list == QLatin1String("aucune")) return f;
  // Pieces are compared as typed, neither trimmed nor dropped when empty: "JF, Catho" looks up "
  // Catho" with its space. "aucune" has its meaning only when it stands alone; inside a longer
  // list it is looked up as a family key.
  for (const QString& key : list.split(QLatin1Char(','))) {
    bool known = false;
    // One assignment sets the family's flag through its member pointer and marks the name as
    // found. A name given twice just sets the same flag again.
    for (const FamilyOption& o : kFamilyOptions)
      if (key == QLatin1String(o.key)) f.*o.member = known = true;
    if (!known) {
      error = QStringLiteral("famille inconnue : %1 (JF, FetNat, Ani, Catho, Ortho, Juif, Islam ou aucune)")
                  .arg(Shown(key));
      return std::nullopt;
    }
  }
  return f;
}

}  // namespace

bool PdfCommandRequested(int argc, char** argv) {
  // Starts at 1 to skip the program's name. The first test wants the whole argument, the second
  // only its first six characters, so "--pdf=a.pdf" counts and "--pdfx" does not.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--pdf") == 0 || std::strncmp(argv[i], "--pdf=", 6) == 0) return true;
  return false;
}

void UseOffscreenPlatform() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

void QuietQtMessages() {
  // The handler drops messages of every type. Fail writes with fprintf, not through Qt's messages,
  // so its line still reaches standard error.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

void AddPdfOptions(QCommandLineParser& parser) {
  parser.addOption({QStringLiteral("pdf"), QStringLiteral("Écrit le calendrier dans le fichier PDF FICHIER, sans fenêtre."),
                    QStringLiteral("FICHIER")});
  // An option takes a single value, so --mois holds AAAA and MM is left among the positional
  // arguments, where RunPdfCommand picks it up.
  parser.addOption({QStringLiteral("mois"), QStringLiteral("Le mois MM (1 à 12) de l'année AAAA : --mois AAAA MM."),
                    QStringLiteral("AAAA")});
  parser.addOption({QStringLiteral("annee"), QStringLiteral("L'année AAAA (0 à 4000) sur deux pages."),
                    QStringLiteral("AAAA")});
  parser.addOption({QStringLiteral("familles"),
                    QStringLiteral("Les fêtes imprimées : JF, FetNat, Ani, Catho, Ortho, Juif, Islam, séparées par des "
                                   "virgules, ou aucune (sinon celles cochées dans la fenêtre)."),
                    QStringLiteral("LISTE")});
  // Without a value name this is a plain switch, read with isSet alone.
  parser.addOption({QStringLiteral("saints"), QStringLiteral("Le saint de chaque jour dans les cases du mois.")});
}

QString PdfCommandHelp() {
  return QStringLiteral(
      "Imprimer sans fenêtre (pour les scripts) :\n"
      "  orvalis --pdf FICHIER --mois AAAA MM [--familles LISTE] [--saints]\n"
      "      le mois MM de l'année AAAA en grille, sur une page A4 à l'italienne\n"
      "  orvalis --pdf FICHIER --annee AAAA [--familles LISTE]\n"
      "      l'année AAAA, six mois par page, sur deux pages A4 à l'italienne\n"
      "  --familles LISTE  JF, FetNat, Ani, Catho, Ortho, Juif, Islam séparées par des\n"
      "                    virgules, ou aucune ; sans elle, les familles cochées dans la fenêtre\n"
      "  --saints          le saint de chaque jour dans les cases du mois\n"
      "Le second calendrier choisi pour la grille figure aussi dans les cases du mois.\n"
      "Le fichier écrit, orvalis sort avec le statut 0 ; sinon il écrit une ligne en\n"
      "français sur la sortie d'erreur et sort avec le statut 2 (options) ou 1 (le\n"
      "fichier n'a pas pu être écrit ; un fichier de ce nom reste tel qu'il était).\n"
      "Aucun écran n'est nécessaire.\n");
}

std::optional<int> RefusePdfOptionsAlone(const QCommandLineParser& parser) {
  // The first option found in this order is the one reported, so one line is printed however many
  // are set.
  for (const char* name : {"mois", "annee", "familles", "saints"})
    if (parser.isSet(QString::fromLatin1(name)))
      return Fail(QStringLiteral("--%1 ne sert qu'avec --pdf FICHIER.").arg(QString::fromLatin1(name)));
  return std::nullopt;
}

int RunPdfCommand(const QCommandLineParser& parser, const QString& anniversaries) {
  const QString path = parser.value(QStringLiteral("pdf"));
  if (path.isEmpty()) return Fail(QStringLiteral("--pdf demande le nom du fichier à écrire."));
  if (parser.isSet(QStringLiteral("rappels")))
    return Fail(QStringLiteral("--rappels ne va pas avec --pdf (l'un ou l'autre)."));
  const bool month = parser.isSet(QStringLiteral("mois"));
  const bool year = parser.isSet(QStringLiteral("annee"));
  // Equal flags mean that both options were given or neither was, and both cases are refused.
  if (month == year) return Fail(QStringLiteral("--pdf demande --mois AAAA MM ou --annee AAAA (l'un des deux)."));
  if (!month && parser.isSet(QStringLiteral("saints")))
    return Fail(QStringLiteral("--saints va avec --mois : l'année imprimée n'a pas de saints."));
  const QStringList rest = parser.positionalArguments();
  const QString yearText = parser.value(month ? QStringLiteral("mois") : QStringLiteral("annee"));
  const auto y = WholeNumber(yearText, kFirstCalendarYear, kLastCalendarYear);
  if (!y) return Fail(QStringLiteral("année hors de 0 à 4000 : %1").arg(Shown(yearText)));
  // For a whole year this stays 1, which gives ComputeYearView the month index 0.
  int m = 1;
  if (month) {
    // For "--mois 2024 12" the option's value is "2024" and rest holds just "12"; a missing month
    // or an extra argument gives another size.
    if (rest.size() != 1) return Fail(QStringLiteral("--mois demande l'année puis le mois : --mois AAAA MM."));
    const auto mm = WholeNumber(rest.front(), 1, 12);
    if (!mm) return Fail(QStringLiteral("mois hors de 1 à 12 : %1").arg(Shown(rest.front())));
    m = *mm;
  } else if (!rest.isEmpty()) {
    return Fail(QStringLiteral("argument en trop : %1").arg(Shown(rest.front())));
  }
  FeastFamilies families = ReadFamilyOptions();
  if (parser.isSet(QStringLiteral("familles"))) {
    QString error;
    const auto parsed = ParseFamilyList(parser.value(QStringLiteral("familles")), error);
    if (!parsed) return Fail(error);
    // The list replaces the stored families outright; the two sets are not merged.
    families = *parsed;
  }
  const QFileInfo target(WrittenFile(path));
  if (QFileInfo(path).isDir()) return Fail(QStringLiteral("%1 est un dossier, pas un fichier.").arg(Shown(path)));
  // An absent folder is caught before the year is computed and gives status 1, as a failed write
  // does. A path that already exists skips the folder test.
  if (!QFileInfo::exists(path) && !target.absoluteDir().exists())
    return Fail(QStringLiteral("impossible d'écrire le fichier %1 : %2.").arg(Shown(path), SaveFailureReason(path, ENOENT)),
                kWriteFailedStatus);

  // The "Ciel" family seen from the stored place, in the system's zone.
  // The agendas the window shows, as it shows them.
  const YearView view = ComputeYearView(*y, m - 1, families, anniversaries.toStdString(), ReadSkyPlace(), CurrentZone(),
                                        StoredAgendas(false));
  print::CalendarContent content;
  content.year = *y;
  // The same choice as in ShownCalendar; the two must stay alike for the command and the window to
  // print the same day groups.
  content.dayGroups = view.agendas.empty() ? view.dayGroups : PrintedDayGroups(view.entries, view.agendas);
  content.easter = view.easter.paques;
  content.seasons = view.seasons;
  // This can be true only with --mois, since the checks above refuse --saints for a year.
  content.saints = parser.isSet(QStringLiteral("saints"));
  content.second = ReadSecondCalendarOption();  // as the grid shows it
  // WritePdfFile calls the layout before it returns, so the lambdas may capture the locals by
  // reference. It gives back a reason on failure and nullopt once the file is written.
  const std::optional<QString> failure =
      month ? WritePdfFile(path, FromUtf8(print::MonthPrintTitle(*y, m)),
                       [&](const print::PageSize& size) { return print::LayOutMonthPrintout(content, m, size).document; },
                       QPageLayout::Landscape)
            : WritePdfFile(path, FromUtf8(print::YearPrintTitle(*y)),
                       [&](const print::PageSize& size) { return print::LayOutYearPrintout(content, size).document; },
                       QPageLayout::Landscape);
  if (failure) {
    // A device or a pipe is written in place; a file is replaced only whole.
    const bool file = !QFileInfo::exists(path) || QFileInfo(path).isFile();
    return Fail(QStringLiteral("impossible d'écrire le fichier %1 : %2%3.")
                    .arg(Shown(path), *failure,
                         file ? QStringLiteral(" ; un fichier de ce nom reste tel qu'il était") : QString()),
                kWriteFailedStatus);
  }
  return 0;
}

}  // namespace orv::gui
