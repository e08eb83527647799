// The user's agendas in the windows: their dialog (add, colour, untick,
// remove, a file that does not read), their place in the settings, a file
// changed on disk while it is shown, and their events in the year list, on
// the tiles, in the export and in the reminders.
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeView>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "agenda_library.h"
#include "agenda_store.h"
#include "agendas_dialog.h"
#include "app_setup.h"
#include "calendar_printing.h"
#include "clock.h"
#include "contrast.h"
#include "form_paques.h"
#include "gui_test_helpers.h"
#include "pixel_test_helpers.h"
#include "shot_helpers.h"
#include "ical_export_dialog.h"
#include "month_grid_view.h"
#include "reminder_dialog.h"
#include "reminders.h"

using namespace orv::gui;
using orv::guitest::Child;

namespace {

constexpr orv::CivilDate kToday{2027, 3, 10};

// A calendar as a phone exports one: a name, one timed event (12 March
// 2027, 13:30 UTC, so 14:30 in Paris) and one that lasts two days.
QByteArray Calendar(const char* name, const char* title) {
  return QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//essai//FR\r\nX-WR-CALNAME:") + name +
         "\r\nBEGIN:VEVENT\r\nUID:a@essai\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:20270312T133000Z\r\n"
         "DTEND:20270312T143000Z\r\nSUMMARY:" +
         title +
         "\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:b@essai\r\nDTSTAMP:20270101T000000Z\r\n"
         "DTSTART;VALUE=DATE:20270320\r\nDTEND;VALUE=DATE:20270322\r\nSUMMARY:Stage\r\nEND:VEVENT\r\n"
         "END:VCALENDAR\r\n";
}

// The tile of `day` in the month the grid shows.
int TileOf(const MonthGridView& grid, int day) {
  for (int i = 1; i < orv::kTileCount; ++i)
    if (grid.model().tiles[static_cast<std::size_t>(i)].visible && grid.model().tiles[static_cast<std::size_t>(i)].day == day)
      return i;
  return -1;
}

QStringList ListLines(const FormPaques& w) {
  QStringList out;
  for (const std::string& line : w.yearView().lines) out << QString::fromStdString(line);
  return out;
}

bool AnyLineHas(const FormPaques& w, const QString& text) {
  for (const QString& line : ListLines(w))
    if (line.contains(text)) return true;
  return false;
}

}  // namespace

class AgendasTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(configDir_.isValid());
    orv::guitest::UseSettingsIn(configDir_.path());
    SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }
  void init() {
    QSettings s;
    s.clear();
    s.sync();
    SetClockForTesting(kToday);
    SetZoneForTesting("Europe/Paris");
    QVERIFY(files_.emplace().isValid());
  }
  void cleanup() {
    SetClockForTesting(std::nullopt);
    SetZoneForTesting(std::nullopt);
    files_.reset();
  }

  // Each button of the dialog, and a file that does not read, listed with
  // its reason; the files themselves are never written.
  void theDialogAddsColoursUnticksAndRemoves() {
    const QString club = File("club.ics", Calendar("Club", "Piscine"));
    const QString nameless = File("Anniversaires de Léa.ics", Calendar("", "Gâteau"));
    const QString text = File("notes.ics", "ceci n'est pas un agenda\n");
    const QString missing = files_->filePath(QStringLiteral("parti.ics"));
    const QByteArray clubBytes = orv::guitest::FileBytes(club);

    AgendaLibrary library;
    library.Load();
    AgendasDialog dialog(&library);
    dialog.setFileChooser([&](QWidget*) { return QStringList{club, nameless, text, missing}; });
    dialog.show();
    Child<QAbstractButton>(dialog, "AjouterAgenda")->click();
    auto* list = Child<QListWidget>(dialog, "ListeAgendas");
    // The user's own agenda first, always there (its file not written yet).
    QCOMPARE(list->count(), 5);
    const struct {
      const char* name;
      const char* detail;  // the start of the second line
    } rows[] = {
        {"Mes rendez-vous", "Mes rendez-vous.ics — aucun événement"},
        {"Club", "club.ics — 2 événements"},
        {"Anniversaires de Léa", "Anniversaires de Léa.ics — 2 événements"},
        {"notes.ics", "Illisible : ce n'est pas un fichier iCalendar"},
        {"parti.ics", "Illisible : fichier introuvable"},
    };
    for (int i = 0; i < 5; ++i) {
      const QStringList lines = list->item(i)->text().split(QLatin1Char('\n'));
      QCOMPARE(lines.value(0), QString::fromUtf8(rows[i].name));
      QVERIFY2(lines.value(1).startsWith(QString::fromUtf8(rows[i].detail)), qPrintable(lines.value(1)));
      QCOMPARE(list->item(i)->checkState(), Qt::Checked);
    }
    // Each its own colour; the unreadable ones shown nowhere.
    QCOMPARE(QSet<QRgb>({library.ColourOf(0).rgb(), library.ColourOf(1).rgb(), library.ColourOf(2).rgb(),
                         library.ColourOf(3).rgb(), library.ColourOf(4).rgb()})
                 .size(),
             5);
    const std::vector<orv::ListedAgenda> shown = library.Shown();
    QCOMPARE(shown.size(), std::size_t{5});
    QVERIFY(shown[0].checked && shown[1].checked && shown[2].checked && !shown[3].checked && !shown[4].checked);
    QCOMPARE(dialog.currentRow(), 4);
    orv::guitest::SaveShot(dialog, QStringLiteral("agendas"));

    // F1 and "Aide" ask for the help page.
    QSignalSpy help(&dialog, &AgendasDialog::helpRequested);
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(help.count(), 1);

    // The same file again: no second row.
    dialog.setFileChooser([&](QWidget*) { return QStringList{club}; });
    Child<QAbstractButton>(dialog, "AjouterAgenda")->click();
    QCOMPARE(list->count(), 5);
    QCOMPARE(dialog.currentRow(), 1);

    // A colour of the user's, stored.
    dialog.setColourChooser([](QWidget*, const QColor&) { return std::optional<QColor>(QColor(0x12, 0x34, 0x56)); });
    Child<QAbstractButton>(dialog, "CouleurAgenda")->click();
    QCOMPARE(library.ColourOf(1), QColor(0x12, 0x34, 0x56));
    QCOMPARE(QSettings().value(QStringLiteral("Agendas/1/Couleur")).toString(), QStringLiteral("#123456"));
    // The colour dialog closed without a choice changes nothing.
    dialog.setColourChooser([](QWidget*, const QColor&) { return std::optional<QColor>(); });
    Child<QAbstractButton>(dialog, "CouleurAgenda")->click();
    QCOMPARE(library.ColourOf(1), QColor(0x12, 0x34, 0x56));

    // Unticked: kept, shown nowhere.
    list->item(2)->setCheckState(Qt::Unchecked);
    QVERIFY(!library.list().entry(2).checked);
    QVERIFY(!library.Shown()[2].checked);
    QCOMPARE(QSettings().value(QStringLiteral("Agendas/2/Visible")).toString(), QStringLiteral("0"));

    // Removed: the row goes, the file stays as it was.
    list->setCurrentRow(1);
    Child<QAbstractButton>(dialog, "RetirerAgenda")->click();
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(1)->text().split(QLatin1Char('\n')).value(0), QStringLiteral("Anniversaires de Léa"));
    QCOMPARE(QSettings().value(QStringLiteral("Agendas/Nombre")).toString(), QStringLiteral("3"));
    QCOMPARE(orv::guitest::FileBytes(club), clubBytes);
    // The own agenda stays when all the others are gone: it can be
    // coloured, never removed.
    list->setCurrentRow(list->count() - 1);
    while (list->count() > 1) Child<QAbstractButton>(dialog, "RetirerAgenda")->click();
    QCOMPARE(dialog.currentRow(), 0);
    QVERIFY(!Child<QAbstractButton>(dialog, "RetirerAgenda")->isEnabled());
    QVERIFY(Child<QAbstractButton>(dialog, "CouleurAgenda")->isEnabled());
    Child<QAbstractButton>(dialog, "RetirerAgenda")->click();
    QCOMPARE(list->count(), 1);
  }

  // The swatch reads on the tiles' black whatever colour was picked.
  void theSwatchReadsOnTheTile() {
    for (const QColor& picked : {QColor(Qt::black), QColor(0x00, 0x00, 0x80), QColor(0xff, 0xff, 0x00)}) {
      const QImage image = AgendasDialog::Swatch(picked, 22).pixmap(22, 22).toImage();
      const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
      QVERIFY2(ContrastRatio(centre, Qt::black) >= 4.5, qPrintable(picked.name()));
    }
  }

  // What is stored reads back as it was; a section edited by hand into
  // something else drops what does not read and keeps the rest.
  void theSettingsKeepTheListAndSurviveHandEdits() {
    const std::vector<orv::AgendaEntry> entries = {
        {"/home/léa/Agendas/Club, saison 2027.ics", {0x12, 0x34, 0x56}, true, false},
        {"/home/léa/vacances.ics", {0xff, 0x9e, 0x40}, false, true},
    };
    QVERIFY(!WriteAgendaEntries(entries));
    QCOMPARE(ReadAgendaEntries(), entries);

    const struct {
      const char* name;
      const char* ini;  // the section as typed
      std::vector<std::string> paths;
      const char* firstColour;
      bool firstChecked, firstReminded;
    } rows[] = {
        {"count that is no number", "Nombre=beaucoup\n1\\Fichier=/a.ics\n", {}, "", true, false},
        {"no count", "1\\Fichier=/a.ics\n", {}, "", true, false},
        {"negative count", "Nombre=-3\n1\\Fichier=/a.ics\n", {}, "", true, false},
        {"entries dropped",
         "Nombre=5\n1\\Fichier=relatif.ics\n2\\Fichier=/b.ics\n2\\Couleur=rouge\n2\\Visible=oui\n2\\Rappels=2\n"
         "3\\Fichier=/b.ics\n4\\Couleur=#000000\n5\\Fichier=\n",
         {"/b.ics"}, "#ff9e40", true, false},
        {"a colour of its own kept, the next one given to the other",
         "Nombre=2\n1\\Fichier=/a.ics\n2\\Fichier=/b.ics\n2\\Couleur=#FF9E40\n2\\Visible=0\n2\\Rappels=1\n",
         {"/a.ics", "/b.ics"}, "#5cc8ff", true, false},
        {"a huge count read as far as the list goes", "Nombre=99999999999\n1\\Fichier=/a.ics\n", {}, "", true, false},
        {"a damaged value", "Nombre=1\n1\\Fichier=@Variant(\\0\\0\\0\\x7f\\0\\0)\n", {}, "", true, false},
        {"a path holding a comma", "Nombre=1\n1\\Fichier=/a, b.ics\n", {"/a, b.ics"}, "#ff9e40", true, false},
    };
    for (const auto& row : rows) {
      {
        QSettings s;
        s.clear();
        s.sync();
      }
      QFile ini(QSettings().fileName());
      QVERIFY(ini.open(QIODevice::WriteOnly));
      ini.write(QByteArray("[Agendas]\n") + row.ini);
      ini.close();
      const std::vector<orv::AgendaEntry> read = ReadAgendaEntries();
      std::vector<std::string> paths;
      for (const auto& e : read) paths.push_back(e.path);
      QVERIFY2(paths == row.paths, row.name);
      if (read.empty()) continue;
      QCOMPARE(QString::fromStdString(orv::ColourText(read[0].colour)), QString::fromLatin1(row.firstColour));
      QCOMPARE(read[0].checked, row.firstChecked);
      QCOMPARE(read[0].reminded, row.firstReminded);
    }
    // And the window starts on such a section.
    auto w = std::make_unique<FormPaques>();
    w->StartUp();
    // The user's own agenda, then the stored one.
    QCOMPARE(w->agendaLibrary()->list().size(), 2);
    QVERIFY(w->agendaLibrary()->list().entry(0).own);
    QVERIFY(!w->agendaLibrary()->Shown()[1].checked);  // "/a, b.ics" does not exist
  }

  // The file changed on disk, in place or replaced by rename as editors
  // save, then removed and put back: the tile follows each time.
  void aFileChangedOnDiskIsShownAnew() {
    const QString path = File("club.ics", Calendar("Club", "Piscine"));
    WriteAgendaEntries({{path.toStdString(), orv::kAgendaPalette[0], true, false}});
    auto w = std::make_unique<FormPaques>();
    w->StartUp();
    const MonthGridView& grid = *w->monthGrid();
    const int tile = TileOf(grid, 12);
    QCOMPARE(grid.agendaLines(tile), QStringList{QStringLiteral("14:30 Piscine")});

    orv::guitest::WriteFile(path, Calendar("Club", "Judo"));
    QTRY_COMPARE(grid.agendaLines(TileOf(grid, 12)), QStringList{QStringLiteral("14:30 Judo")});

    const QString saved = files_->filePath(QStringLiteral(".club.ics.tmp"));
    orv::guitest::WriteFile(saved, Calendar("Club", "Escrime"));
    QVERIFY(std::rename(QFile::encodeName(saved).constData(), QFile::encodeName(path).constData()) == 0);
    QTRY_COMPARE(grid.agendaLines(TileOf(grid, 12)), QStringList{QStringLiteral("14:30 Escrime")});
    // Replaced once, still watched.
    orv::guitest::WriteFile(path, Calendar("Club", "Tennis"));
    QTRY_COMPARE(grid.agendaLines(TileOf(grid, 12)), QStringList{QStringLiteral("14:30 Tennis")});

    QVERIFY(QFile::remove(path));
    QTRY_VERIFY(grid.agendaLines(TileOf(grid, 12)).isEmpty());
    QCOMPARE(w->agendaLibrary()->list().Rows()[1].detail, std::string("Illisible : fichier introuvable"));
    orv::guitest::WriteFile(path, Calendar("Club", "Piscine"));
    QTRY_COMPARE(grid.agendaLines(TileOf(grid, 12)), QStringList{QStringLiteral("14:30 Piscine")});
  }

  // The events in the year list as a family per agenda, on the tiles in
  // the agenda's colour, under a day's feasts, in the tile panel's text, in
  // the export's families and the reminders' boxes; unticked, nowhere.
  void theEventsAreShownWhereTheFeastsAre() {
    const QString club = File("club.ics", Calendar("Club", "Piscine"));
    const QString holidays = QStringLiteral(ORVALIS_AGENDA_FIXTURES "/vacances-scolaires.ics");
    const QString lessons = QStringLiteral(ORVALIS_AGENDA_FIXTURES "/cours-hebdo.ics");
    WriteAgendaEntries({{club.toStdString(), orv::kAgendaPalette[0], true, false},
                        {holidays.toStdString(), orv::kAgendaPalette[1], true, false},
                        {lessons.toStdString(), orv::kAgendaPalette[2], true, false}});
    auto w = std::make_unique<FormPaques>();
    w->StartUp();
    orv::guitest::SaveShot(*w, QStringLiteral("agendas-mars-2027"));
    QVERIFY(AnyLineHas(*w, QStringLiteral("14:30 Piscine (Agenda : Club)")));
    QVERIFY(AnyLineHas(*w, QStringLiteral("Stage (Agenda : Club)")));
    QVERIFY(AnyLineHas(*w, QStringLiteral("(Agenda : Vacances scolaires - Zone C)")));

    const MonthGridView& grid = *w->monthGrid();
    const int twelfth = TileOf(grid, 12);
    QCOMPARE(grid.agendaLines(twelfth), QStringList{QStringLiteral("14:30 Piscine")});
    QCOMPARE(grid.agendaColour(twelfth, 0), SmallTextOn(QColor(0xff, 0x9e, 0x40), Qt::black));
    // The events are not in the feasts' caption: the tile draws them apart.
    QVERIFY(!grid.caption(twelfth).contains(QStringLiteral("Piscine")));
    QVERIFY(grid.captionWithAgendas(twelfth).contains(QStringLiteral("14:30 Piscine")));
    // Told to screen readers with the day.
    w->monthGrid()->setFocusedDay(12);
    QVERIFY2(grid.focusedDayText().endsWith(QStringLiteral("; 14:30 Piscine")), qPrintable(grid.focusedDayText()));
    // Both days of the stage, with no time.
    for (const int day : {20, 21}) QCOMPARE(grid.agendaLines(TileOf(grid, day)), QStringList{QStringLiteral("Stage")});
    QVERIFY(grid.agendaLines(TileOf(grid, 22)).isEmpty());
    // Another display leaves them out; the normal one brings them back.
    w->ToggleSaints();
    QVERIFY(grid.agendaLines(twelfth).isEmpty());
    w->ToggleSaints();
    QCOMPARE(grid.agendaLines(twelfth), QStringList{QStringLiteral("14:30 Piscine")});

    // The search over everything finds the events, and a find shows its day.
    {
      w->activateWindow();
      auto* field = Child<QLineEdit>(*w, "Rechercher");
      field->setFocus();
      QTest::keyClicks(field, QStringLiteral("piscine"));
      QTest::keyClick(field, Qt::Key_Return);
      QCOMPARE(w->Mois(), 3);
      const QAbstractItemModel* finds = Child<QTreeView>(*w, "ResultatsRecherche")->model();
      QTRY_VERIFY(finds->rowCount() >= 1);
      QVERIFY2(finds->index(0, 2).data().toString().contains(QStringLiteral("Piscine (Agenda : Club)")),
               qPrintable(finds->index(0, 2).data().toString()));
      QTest::keyClick(field, Qt::Key_Escape);
    }

    // The printed month and year: the event with its agenda's name.
    {
      bool printed = false;
      for (const orv::DayGroup& g : ShownCalendar(*w).dayGroups)
        printed = printed || (g.shown == orv::MonthDay{3, 12} && g.labels.find("14:30 Piscine (Club)") != std::string::npos);
      QVERIFY(printed);
    }

    // The export offers each agenda, checked as shown.
    {
      IcalExportDialog dialog(2027, w->Families());
      dialog.setAgendas(w->agendaLibrary()->Shown());
      // The user's own agenda first, then the files in their places.
      QCOMPARE(Child<QCheckBox>(dialog, "FamilleAgenda(0)")->text(), QStringLiteral("Agenda : Mes rendez-vous"));
      auto* box = Child<QCheckBox>(dialog, "FamilleAgenda(1)");
      QVERIFY(box);
      QCOMPARE(box->text(), QStringLiteral("Agenda : Club"));
      QVERIFY(box->isChecked());
      QCOMPARE(dialog.Agendas().size(), std::size_t{4});
      // The agendas alone may be exported.
      for (QCheckBox* b : dialog.findChildren<QCheckBox*>())
        if (!b->objectName().startsWith(QStringLiteral("FamilleAgenda"))) b->setChecked(false);
      QVERIFY(Child<QLabel>(dialog, "Size")->text().contains(QStringLiteral("agendas cochés")));
      const QString out = files_->filePath(QStringLiteral("export.ics"));
      std::size_t events = 0;
      QVERIFY(WriteFeastCalendar(out, 2027, 2027, dialog.Families(), QString(), &events, dialog.Agendas()).isEmpty());
      QVERIFY(events > 2);
      QVERIFY(orv::guitest::FileBytes(out).contains("Piscine"));
    }

    // Unticked: nowhere.
    w->agendaLibrary()->SetChecked(1, false);
    QVERIFY(!AnyLineHas(*w, QStringLiteral("Agenda : Club")));
    QVERIFY(grid.agendaLines(TileOf(grid, 12)).isEmpty());
    QVERIFY(AnyLineHas(*w, QStringLiteral("(Agenda : Vacances scolaires - Zone C)")));
  }

  // The reminders tell an agenda's events only once its box is ticked in
  // their dialog.
  void remindersAreOffUntilTicked() {
    const QString club = File("club.ics", Calendar("Club", "Piscine"));
    WriteAgendaEntries({{club.toStdString(), orv::kAgendaPalette[0], true, false}});
    WriteReminderOptions({true, 7, false, false});
    AgendaLibrary library;
    library.Load();
    const auto told = [&](const std::optional<std::vector<orv::ListedAgenda>>& agendas) {
      QStringList lines;
      for (const orv::Reminder& r : DueReminders(kToday, orv::FeastFamilies{}, agendas)) lines << ReminderLine(r);
      return lines.join(QLatin1Char('\n'));
    };
    QVERIFY(!told(library.Reminded()).contains(QStringLiteral("Piscine")));

    ReminderDialog dialog(QStringLiteral("/usr/bin/orvalis"));
    dialog.setAgendas(&library);
    auto* box = Child<QCheckBox>(dialog, "RappelAgenda(1)");
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Club"));
    QVERIFY(!box->isChecked());
    box->setChecked(true);
    dialog.accept();
    QVERIFY(library.list().entry(1).reminded);
    QVERIFY(told(library.Reminded()).contains(QStringLiteral("14:30 Piscine (Agenda : Club)")));
    // Without a window (the session's reminder): read from the settings.
    QVERIFY(told(std::nullopt).contains(QStringLiteral("14:30 Piscine (Agenda : Club)")));
  }

 private:
  QString File(const char* name, const QByteArray& bytes) {
    const QString path = files_->filePath(QString::fromUtf8(name));
    orv::guitest::WriteFile(path, bytes);
    return path;
  }

  QTemporaryDir configDir_;
  std::optional<QTemporaryDir> files_;
};

QTEST_MAIN(AgendasTest)
#include "agendas_test.moc"
