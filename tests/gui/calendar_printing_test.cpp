// The calendar on paper from the desktop program: the two menu entries of
// the main window, the PDF names and folder, the faces drawn, and
// "orvalis --pdf" writing a PDF that poppler reads back (page count, paper,
// text), refusing with one French line and status 2, or failing to write
// with one French line that says why, status 1 and the former file kept.
#include <sys/resource.h>

#include <csignal>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app_setup.h"
#include "calendar_printing.h"
#include "correspondence/pataphysical_year.h"
#include "form_paques.h"
#include "month_grid_view.h"
#include "print_preview.h"
#include "printing/year_feast_printout.h"
#include "gui_test_helpers.h"

using namespace orv;

namespace {

// Runs the built program in a child process and checks its exit status, its output and the PDF it
// leaves, and calls the window and printing functions directly where no child is needed.
// RunOrvalis fills a Run, where status -1 means the program did not start, did not end in time or
// crashed, so it cannot pass for the expected 0, 1 or 2. The PDFs then go through Tool and
// PdfInfo, whose empty answer on failure makes the caller's comparison fail. initTestCase comes
// first, because the window tests use the settings folder it sets. Refusals and write failures are
// data rows in which "%1" stands for a home folder made only when the row runs.
struct Run {
  int status = -1;
  QString out, err;
};

// The program as a script runs it: no display, no platform chosen (or the
// one given). `maxFileBytes`: a file size limit in the program, whose writes
// past it fail as on a full disk.
Run RunOrvalis(const QStringList& args, const QString& home, const QString& platform = {},
               rlim_t maxFileBytes = RLIM_INFINITY) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The test's own display and platform would otherwise be inherited. They are removed before the
  // given platform is put in, so that one is not lost.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
  if (!platform.isEmpty()) env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  if (maxFileBytes != RLIM_INFINITY)
    p.setChildProcessModifier([maxFileBytes] {
      // Runs in the child between fork and exec. By default SIGXFSZ kills a process that writes
      // past its limit; ignored, which exec preserves, it lets the write fail with an error the
      // program can report.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{maxFileBytes, maxFileBytes};
      setrlimit(RLIMIT_FSIZE, &limit);
    });
  env.insert(QStringLiteral("HOME"), home);
  // The XDG variables, when set, win over HOME, so they are moved too: the child then neither
  // reads nor changes the settings of whoever runs the tests.
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(ORVALIS_PROGRAM), args);
  Run r;
  // A program that cannot be started ends here as well, with status -1 and empty texts. After a
  // timeout, the destructor of p kills the child.
  if (!p.waitForFinished(60000)) return r;
  // exitCode() means nothing after a crash, so a crash is turned into -1.
  r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// Runs a command found on the PATH and returns its standard output, or an empty string when it
// fails, takes over 30 seconds or ends with another status than 0.
QString Tool(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Finds the line of pdfinfo that begins with the field and a colon, and returns the rest without
// its padding: "Pages:   2" asked for "Pages" gives "2". With the colon in the match, a field name
// that merely begins another one is not taken for it.
QString PdfInfo(const QString& path, const QString& field) {
  for (const QString& line : Tool(QStringLiteral("pdfinfo"), {path}).split(QLatin1Char('\n')))
    if (line.startsWith(field + QLatin1Char(':'))) return line.mid(field.size() + 1).trimmed();
  return {};
}

// Every text of a printout is drawn in a face the machine has.
void ExpectFacesExist(const print::Document& doc) {
  // The name is passed through PrintFamily first, since the document's font name may be replaced
  // by another family when drawn. QVERIFY2 leaves only this helper at the first missing face: the
  // test is marked as failed, but its caller goes on to the next printout.
  const QStringList families = QFontDatabase::families();
  for (const print::Page& page : doc.pages)
    for (const print::TextItem& t : page.texts)
      QVERIFY2(families.contains(gui::PrintFamily(t.font)), t.font.c_str());
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot once per row
// when another of the same name ending in "_data" exists.
class CalendarPrintingTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(config_.isValid());
    // Before any window is made, so that the tests start from an empty settings folder and leave
    // the user's settings alone.
    orv::guitest::UseSettingsIn(config_.path());
    gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    // Without this check a missing tool would show up later as empty PDF fields, which look like a
    // faulty PDF. A failure here stops the whole run with a message that says what to install.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(),
             "pdfinfo and pdftotext (poppler-utils) are needed: scripts/install-deps.sh installs them");
  }

  void fileMenuHoldsMonthAndYear() {
    auto w = std::make_unique<gui::FormPaques>();
    w->StartUp();
    auto* month = w->findChild<QAction*>(QStringLiteral("MimprimMois"));
    auto* year = w->findChild<QAction*>(QStringLiteral("MimprimAnnee"));
    QVERIFY(month && year);
    QCOMPARE(month->text(), QStringLiteral("Imprimer le mois…"));
    QCOMPARE(year->text(), QStringLiteral("Imprimer l'année…"));
    QCOMPARE(month->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    auto* file = w->findChild<QMenu*>(QStringLiteral("mFichiers"));
    const QList<QAction*> entries = file->actions();
    // indexOf gives -1 for an entry that is not in the menu. The test m >= 0 is needed because a
    // missing month (-1) followed by a year at 0 would still satisfy y == m + 1.
    const int m = entries.indexOf(month), y = entries.indexOf(year);
    const int imprimer = entries.indexOf(w->findChild<QMenu*>(QStringLiteral("Mimp"))->menuAction());
    QVERIFY(m >= 0 && y == m + 1 && imprimer == y + 1);

    // What the window shows is what prints: the year, its feasts, the saints
    // and week numbers as the grid has them.
    w->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(2027);
    // The content is a copy of what the window shows at this moment, so it is asked for again
    // after the two switches below. The saints must be off here, or ToggleSaints would turn them
    // off instead of on.
    print::CalendarContent shown = gui::ShownCalendar(*w);
    QCOMPARE(shown.year, 2027);
    QCOMPARE(shown.saints, false);
    QVERIFY(!shown.dayGroups.empty());
    QVERIFY(shown.easter.has_value());
    w->ToggleSaints();
    w->ShowWeekNumbers(true);
    shown = gui::ShownCalendar(*w);
    QVERIFY(shown.saints);
    QVERIFY(shown.weekNumbers);

    // Ctrl+P's entry opens the preview of the month.
    QString title;
    // Queued before the trigger, because the preview runs its own event loop and trigger() returns
    // only once it is closed. The timer fires inside that loop, notes the title and rejects the
    // dialog. If no preview is visible, the title stays empty and the comparison fails.
    QTimer::singleShot(0, [&title] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(top); preview && preview->isVisible()) {
          title = preview->windowTitle();
          preview->reject();
        }
    });
    // The months count from 0, so 11 is December; the year is still the 2027 chosen above.
    w->findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(11);
    month->trigger();
    QCOMPARE(title, QStringLiteral("Aperçu avant impression — Décembre 2027"));
  }

  void pdfNameAndFolder() {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    // The documents folder is looked up under HOME, so both the expected path below and the
    // program's own answer fall in the temporary home. The old value is put back at the end for
    // the tests that follow.
    qputenv("HOME", home.path().toUtf8());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    // A folder stored under this group would be proposed instead of the documents folder expected
    // first.
    QSettings().remove(QStringLiteral("Impression"));
    print::Document doc;
    doc.title = "Calendrier Musulman: An 1448  =  2026 - 2027";
    // The title and the subject differ on purpose: the proposed file name must come from the
    // subject, not from the title with its colon and double spaces.
    doc.subject = "Calendrier musulman 1448 (2026-2027)";
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(gui::ProposedPdfPath(doc), documents + QStringLiteral("/Calendrier musulman 1448 (2026-2027).pdf"));
    // The folder of the last PDF saved, while it exists.
    QTemporaryDir other;
    // Takes the path of a file and keeps its folder. The file x.pdf need not exist.
    gui::RememberPdfFolder(other.filePath(QStringLiteral("x.pdf")));
    QCOMPARE(gui::PdfFolder(), other.path());
    QCOMPARE(gui::ProposedPdfPath(doc), other.path() + QStringLiteral("/Calendrier musulman 1448 (2026-2027).pdf"));
    // Noted before the removal, so that the folder's absence can be checked. PdfFolder must then
    // fall back to the documents folder without being told.
    const QString gone = other.path();
    other.remove();
    QVERIFY(!QFileInfo(gone).exists());
    QCOMPARE(gui::PdfFolder(), documents);
    // A subject of no use as a name still gives one.
    doc.subject = "::";
    QCOMPARE(QFileInfo(gui::ProposedPdfPath(doc)).fileName(), QStringLiteral("Impression.pdf"));
    qputenv("HOME", oldHome);
  }

  // Lays out four kinds of printout without drawing them, as only the font names in their text
  // items are looked at. One feast line is enough for the same reason.
  void everyPrintoutDrawsInFacesThatExist() {
    const print::PageSize a4{11338, 16271}, landscape{15704, 10772};
    print::CalendarContent c;
    c.year = 2026;
    c.saints = true;
    ExpectFacesExist(print::LayOutMonthPrintout(c, 12, landscape).document);
    ExpectFacesExist(print::LayOutYearPrintout(c, landscape).document);
    ExpectFacesExist(print::LayOutYearFeasts(2026, {"Lundi 1 Janvier = Jour de l'an"}, a4));
    ExpectFacesExist(PrintPataphysicalYear(a4, 2026, {2026, 3, 15}));
    // Two font names that must lead to the same family: this is the replacement ExpectFacesExist
    // allows for.
    QCOMPARE(gui::PrintFamily("Arial"), gui::PrintFamily("Liberation Sans"));
  }

  void monthPdfFromTheCommandLine() {
    QTemporaryDir home;
    // The accent and the space in the name also check that the path goes through the command line
    // unharmed.
    const QString pdf = home.filePath(QStringLiteral("décembre 2026.pdf"));
    const Run r = RunOrvalis({"--pdf", pdf, "--mois", "2026", "12", "--familles", "JF,Catho", "--saints"}, home.path());
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QVERIFY(r.err.isEmpty());
    QCOMPARE(PdfInfo(pdf, "Pages"), QStringLiteral("1"));
    // A4 on its side, in points of 1/72 inch: 297 mm / 25.4 x 72 = 841.89 and 210 mm gives
    // 595.276. The rounded figures are accepted as well, and the width coming first proves the
    // landscape.
    QVERIFY2(QRegularExpression(QStringLiteral("^(842|841.89) x (595|595.276) pts \\(A4\\)")).match(PdfInfo(pdf, "Page size")).hasMatch(),
             qPrintable(PdfInfo(pdf, "Page size")));
    // The last "-" sends the text to standard output, where Tool reads it; -layout keeps words in
    // the places they have on the page.
    const QString text = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char* part : {"Décembre 2026", "Lundi", "Dimanche", "Noël", "Solstice d'hiver", "Ste Lucie",
                             "La Nouvelle Lune a lieu le"})
      QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    QVERIFY(!text.contains(QStringLiteral("Page 1")));  // one page, no footer
  }

  void yearPdfFromTheCommandLine() {
    QTemporaryDir home;
    const QString pdf = home.filePath(QStringLiteral("2027.pdf"));
    const Run r = RunOrvalis({"--pdf", pdf, "--annee", "2027", "--familles", "JF,Catho"}, home.path());
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QCOMPARE(PdfInfo(pdf, "Pages"), QStringLiteral("2"));
    QVERIFY(QRegularExpression(QStringLiteral("^(842|841.89) x (595|595.276) pts \\(A4\\)")).match(PdfInfo(pdf, "Page size")).hasMatch());
    const QString text = Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // "St Basile" is expected although --saints is not given: a year prints its saints by itself,
    // and the option is refused with --annee. Unlike the single month page, the two pages carry a
    // numbered footer.
    for (const char* part : {"Calendrier 2027", "Pâques : dimanche 28 mars", "Janvier", "Juin", "Juillet", "Décembre",
                             "Page 1 / 2", "Page 2 / 2", "Fête nationale", "St Basile"})
      QVERIFY2(text.contains(QString::fromUtf8(part)), part);
  }

  // Each row holds the arguments and a piece of the message they must cause. The piece is kept
  // short where the wording around it does not matter, and quotes the typed value where that is
  // the point.
  void commandLineRefusals_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    // Left as "%1" because the rows are built before any home exists; commandLineRefusals puts the
    // real folder in. The same name is checked afterwards to be absent.
    const QString ok = QStringLiteral("%1/ok.pdf");
    QTest::newRow("no month or year") << QStringList{"--pdf", ok} << "--mois AAAA MM ou --annee AAAA";
    QTest::newRow("both") << QStringList{"--pdf", ok, "--annee", "2026", "--mois", "2026", "1"} << "l'un des deux";
    QTest::newRow("month 13") << QStringList{"--pdf", ok, "--mois", "2026", "13"} << "mois hors de 1 à 12";
    QTest::newRow("no month") << QStringList{"--pdf", ok, "--mois", "2026"} << "--mois AAAA MM";
    QTest::newRow("year 4001") << QStringList{"--pdf", ok, "--annee", "4001"} << "année hors de 0 à 4000";
    // The value is joined with "=" here and stands apart in the row "year -5", where the dash
    // could make it look like an option. Both must reach the range check.
    QTest::newRow("year -1") << QStringList{"--pdf", ok, "--annee=-1"} << "année hors de 0 à 4000";
    QTest::newRow("year text") << QStringList{"--pdf", ok, "--annee", "deux"} << "année hors de 0 à 4000";
    // "JF" is a good name, so this shows that one unknown family is enough to refuse the list.
    QTest::newRow("family") << QStringList{"--pdf", ok, "--annee", "2026", "--familles", "JF,Foo"} << "famille inconnue";
    QTest::newRow("extra") << QStringList{"--pdf", ok, "--annee", "2026", "7"} << "argument en trop";
    // --pdf comes last so that nothing follows it to be taken as its value.
    QTest::newRow("no file") << QStringList{"--annee", "2026", "--pdf"} << "valeur manquante après --pdf";
    QTest::newRow("no year") << QStringList{"--pdf", ok, "--annee"} << "valeur manquante après --annee";
    QTest::newRow("unknown option") << QStringList{"--pdf", ok, "--annee", "2026", "--couleur"} << "couleur";
    QTest::newRow("a folder") << QStringList{"--pdf", "%1", "--annee", "2026"} << "est un dossier";
    // A negative month is a value, not an option.
    QTest::newRow("month -1") << QStringList{"--pdf", ok, "--mois", "2026", "-1"} << "mois hors de 1 à 12 : « -1 »";
    QTest::newRow("year -5") << QStringList{"--pdf", ok, "--annee", "-5"} << "année hors de 0 à 4000 : « -5 »";
    QTest::newRow("month -12 before") << QStringList{"--pdf", ok, "-12", "--mois", "2026"} << "« -12 »";
    // Given twice, or with an option it cannot go with.
    QTest::newRow("year twice") << QStringList{"--pdf", ok, "--annee", "2026", "--annee", "2027"}
                                << "option répétée : --annee";
    QTest::newRow("file twice") << QStringList{"--pdf", ok, "--pdf", ok, "--annee", "2026"} << "option répétée : --pdf";
    QTest::newRow("families twice") << QStringList{"--pdf", ok, "--annee", "2026", "--familles", "JF", "--familles=Catho"}
                                    << "option répétée : --familles";
    QTest::newRow("saints twice") << QStringList{"--pdf", ok, "--mois", "2026", "1", "--saints", "--saints"}
                                  << "option répétée : --saints";
    QTest::newRow("saints of a year") << QStringList{"--pdf", ok, "--annee", "2026", "--saints"} << "--saints va avec --mois";
    QTest::newRow("reminders") << QStringList{"--pdf", ok, "--annee", "2026", "--rappels"} << "--rappels ne va pas avec --pdf";
    // What was typed, on one line: control characters escaped.
    QTest::newRow("escape in a year") << QStringList{"--pdf", ok, "--annee", "20\x1b[31m26"} << "« 20\\x1b[31m26 »";
    QTest::newRow("line break in a family") << QStringList{"--pdf", ok, "--annee", "2026", "--familles", "JF\nCatho"}
                                            << "« JF\\nCatho »";
    // The literal is cut in two because a hexadecimal escape takes in as many digits as follow:
    // "\x1bb" would be one escape, not an escape and a "b". The year row above needs no cut, since
    // "[" is not a hexadecimal digit.
    QTest::newRow("escape in an option") << QStringList{"--pdf", ok, "--annee", "2026", "--a\x1b" "b"} << "--a\\x1bb";
  }

  // Status 2 means the command line was refused; a file that cannot be written gives 1, as
  // writeFailures expects. Nothing may have been written by then, neither on standard output nor
  // as ok.pdf.
  void commandLineRefusals() {
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    QTemporaryDir home;
    for (QString& a : args) a.replace(QStringLiteral("%1"), home.path());
    const Run r = RunOrvalis(args, home.path());
    QCOMPARE(r.status, 2);
    QVERIFY(r.out.isEmpty());
    // Counting line ends also checks the escaping: the family typed with a line break would make
    // two lines if it were repeated raw.
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1);  // one line
    QVERIFY2(r.err.startsWith(QStringLiteral("orvalis: ")), qPrintable(r.err));
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("ok.pdf"))));
  }

  // The file cannot be written: one line that says why, status 1, and the
  // file of that name as it was (a symbolic link's target as well).
  void writeFailures_data() {
    QTest::addColumn<QString>("target");    // what --pdf names (%1: the home)
    QTest::addColumn<QString>("link");      // a symbolic link made as that name to this, or ""
    QTest::addColumn<qint64>("maxBytes");   // a file size limit, or -1
    QTest::addColumn<QString>("says");
    QTest::newRow("missing folder") << "%1/absent/x.pdf" << "" << qint64(-1) << "le dossier « %1/absent » n'existe pas";
    // The link itself can be made, but the folder it leads to does not exist, so the message must
    // name both the link and its target.
    QTest::newRow("dangling link") << "%1/lien.pdf" << "%1/absent/cible.pdf" << qint64(-1)
                                   << "« %1/lien.pdf » : c'est un lien vers « %1/absent/cible.pdf », dont le dossier";
    // A folder no one may write in, even the administrator.
    QTest::newRow("system folder") << "/proc/orvalis-essai.pdf" << "" << qint64(-1) << "« /proc »";
    // This device opens normally and fails each write as a full disk does, so the error comes
    // while writing and not on opening.
    QTest::newRow("full device") << "/dev/full" << "" << qint64(-1) << "le disque est plein";
    // The limit lies below the size of the year's PDF, so writing begins and then breaks off. That
    // is the case where a former file could be lost.
    QTest::newRow("size limit") << "%1/decembre.pdf" << "" << qint64(8192) << "le fichier dépasse la taille permise";
    QTest::newRow("size limit, a link") << "%1/lien.pdf" << "%1/document.txt" << qint64(8192)
                                        << "le fichier dépasse la taille permise";
  }

  void writeFailures() {
    QFETCH(QString, target);
    QFETCH(QString, link);
    QFETCH(qint64, maxBytes);
    QFETCH(QString, says);
    QTemporaryDir home;
    // The expected message is filled in too, since some rows quote paths inside the home.
    for (QString* s : {&target, &link, &says}) s->replace(QStringLiteral("%1"), home.path());
    // What the name held before, and must hold after.
    const QByteArray before = "le fichier d'avant, à garder\n";
    // The file whose content is at stake: the link's target when there is a link, otherwise the
    // named file. For "size limit, a link" it is document.txt, not lien.pdf.
    const QString kept = link.isEmpty() ? target : link;
    // Only a path inside the temporary home whose folder exists gets a former file. This leaves
    // out /proc, /dev/full and the two rows with the "absent" folder.
    if (kept.startsWith(home.path()) && QFileInfo(kept).dir().exists()) {
      QFile f(kept);
      QVERIFY(f.open(QIODevice::WriteOnly) && f.write(before) == before.size());
    }
    // QFile::link takes the file pointed to first and the name of the link second, so here
    // "target" becomes a link leading to "link".
    if (!link.isEmpty()) QVERIFY(QFile::link(link, target));
    // Taken just before the run, to be compared after it. Hidden brings in temporary names that
    // begin with a dot, and System the links that lead nowhere. As the home is the child's too,
    // settings it wrote there would also show.
    const QStringList entries = QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    // Without a limit the value is RLIM_INFINITY, for which RunOrvalis installs no modifier at
    // all.
    const Run r = RunOrvalis({"--pdf", target, "--annee", "2027"}, home.path(), {},
                             maxBytes < 0 ? RLIM_INFINITY : static_cast<rlim_t>(maxBytes));
    QCOMPARE(r.status, 1);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    // The message must begin with the name as it was typed, even when that name is a link and the
    // trouble lies at its target.
    QVERIFY2(r.err.startsWith(QStringLiteral("orvalis: impossible d'écrire le fichier « ") + target), qPrintable(r.err));
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    // A row that had no former file has nothing to compare; the list of entries below still shows
    // that none was made.
    if (QFile::exists(kept) && kept.startsWith(home.path())) {
      QFile f(kept);
      QVERIFY(f.open(QIODevice::ReadOnly));
      QCOMPARE(f.readAll(), before);
    }
    // Saving by replacing the name would turn the link into a plain file; it must still lead to
    // the same place.
    if (!link.isEmpty()) QCOMPARE(QFileInfo(target).symLinkTarget(), link);
    // No half-written file left beside it.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entries);
  }

  // Written whole: over a former file, through a symbolic link to its
  // target (the link stays), into a pipe; the platform Qt was told to use
  // needs no display.
  void writesOverWhatWasThere() {
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("2027.pdf"));
    const QString target = home.filePath(QStringLiteral("cible.pdf"));
    const QString link = home.filePath(QStringLiteral("lien.pdf"));
    for (const QString& path : {file, target}) {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly) && f.write("ancien") == 6);
    }
    QVERIFY(QFile::link(target, link));
    for (const QString& name : {file, link}) {
      // The xcb platform cannot start without a display, and RunOrvalis has removed DISPLAY.
      // Status 0 with nothing on the error output therefore shows that the PDF command does not
      // depend on it.
      const Run r = RunOrvalis({"--pdf", name, "--annee", "2027"}, home.path(), QStringLiteral("xcb"));
      QVERIFY2(r.status == 0 && r.err.isEmpty(), qPrintable(r.err));
    }
    QCOMPARE(PdfInfo(file, "Pages"), QStringLiteral("2"));
    // Read under the target's own name: had the link been replaced instead of followed, this file
    // would still hold "ancien" and pdfinfo would give no page count.
    QCOMPARE(PdfInfo(target, "Pages"), QStringLiteral("2"));
    QVERIFY(QFileInfo(link).isSymLink());
    // The three are 2027.pdf, cible.pdf and lien.pdf. The star after ".pdf" also catches a
    // temporary file named with something added at the end.
    QCOMPARE(QDir(home.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files | QDir::Hidden | QDir::System).size(), 3);
    QProcess shell;
    shell.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    // A shell is needed for a real pipe, which cannot be replaced by a finished file as a name in
    // a folder can. head stops after five bytes, and "%PDF-" is how a PDF begins.
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("env -u DISPLAY '%1' --pdf /dev/stdout "
                                                                            "--mois 2026 12 | head -c 5")
                                                                 .arg(QStringLiteral(ORVALIS_PROGRAM))});
    QVERIFY(shell.waitForFinished(60000));
    QCOMPARE(shell.readAllStandardOutput(), QByteArray("%PDF-"));
  }

  // Asked-for help is a success: it goes to standard output with status 0, unlike the refusals.
  // --saints stands only in the month form, in line with the row "saints of a year".
  void helpDescribesThePdfCommand() {
    QTemporaryDir home;
    const Run r = RunOrvalis({"--help"}, home.path());
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.contains(QStringLiteral("orvalis --pdf FICHIER --mois AAAA MM [--familles LISTE] [--saints]")));
    QVERIFY(r.out.contains(QStringLiteral("orvalis --pdf FICHIER --annee AAAA [--familles LISTE]")));
  }

 private:
  // A member and not a local of initTestCase, because the folder is deleted with the object and
  // the settings must last through all the tests.
  QTemporaryDir config_;
};

// Makes the QApplication that initTestCase fetches, then runs the slots. The .moc file is included
// after it because a Q_OBJECT class declared in a .cpp file needs its generated code in the same
// file.
QTEST_MAIN(CalendarPrintingTest)
#include "calendar_printing_test.moc"
