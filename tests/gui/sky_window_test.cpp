// "Le ciel du jour" and the grid's moon display on the offscreen platform:
// the window draws the sections of a day in two columns, opens from the menu,
// from Ctrl+J and from Shift+Enter on the grid's day (Enter keeps showing the
// tile panel), steps the days, closes on Escape, asks for its help on F1 and
// prints one page; the moon button and Ctrl+M lay the moon times on the
// tiles and take them off; the "Ciel" box is kept with the options. "Today"
// and the zone are fixed, so every run sees the same sky.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include "app_setup.h"
#include "ciel_du_jour.h"
#include "clock.h"
#include "form_paques.h"
#include "gui_test_helpers.h"
#include "help_window.h"
#include "ical_export_dialog.h"
#include "plain_text.h"
#include "reminders.h"
#include "search_panel.h"
#include "month_grid_view.h"
#include "print_preview.h"
#include "printing/sky_day_printout.h"

using orv::DayFromCivil;
using orv::GridMode;
using orv::gui::CielDuJour;
using orv::gui::FormPaques;
using orv::guitest::Child;

namespace {

// A day as the engine gives it, filled by hand: what the window draws
// depends on nothing else.
orv::SkyDay HandMadeSky() {
  orv::SkyDay sky;
  sky.day = DayFromCivil(2026, 8, 12);
  sky.title = "Le ciel du jour";
  sky.heading = "Mercredi 12 août 2026 à Paris";
  sky.clockNote = "Heures légales de Paris";
  sky.sections = {
      {"Soleil", {{"Lever", "06:40"}, {"Coucher", "21:04"}, {"Durée du jour", "14 h 24 min (-3 min 1 s)"}}},
      {"Lune", {{"Lever", "Ne se lève pas"}, {"Phase", "Nouvelle lune"}}},
      {"Zodiaque", {{"Signe du Soleil", "Lion (depuis le 23 juillet)"}}},
      {"Éclipse", {{"Genre", "Éclipse partielle de Soleil"}, {"Maximum", "20:28"}, {"Couverture", "92 %"}}},
  };
  return sky;
}

QStringList Texts(const QWidget& w, const char* name) {
  QStringList out;
  for (const QLabel* l : w.findChildren<QLabel*>(QString::fromLatin1(name))) out << l->text();
  return out;
}

QRect OnWindow(const QWidget* c) { return QRect(c->mapTo(c->window(), QPoint(0, 0)), c->size()); }

}  // namespace

class SkyWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    // The zone the grid's moon display and the window read: named.
    orv::gui::SetZoneForTesting("Europe/Paris");
    QVERIFY(configDir_.isValid());
    orv::guitest::UseSettingsIn(configDir_.path());
    orv::gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }
  void init() {
    QSettings().clear();
    QSettings().setValue("Coord/Lat", "48850");  // Paris
    QSettings().setValue("Coord/Lon", "-2350");
    QSettings().setValue("Coord/Nom", "Paris");
    orv::gui::SetClockForTesting(orv::CivilDate{2024, 12, 10}, 1);
  }
  void cleanup() { orv::gui::SetClockForTesting(std::nullopt); }

  // The window draws what the day holds: the head, then one frame per
  // section with its labels and texts side by side, in two columns.
  void drawsTheSectionsInTwoColumns() {
    CielDuJour w;
    w.ShowSky(HandMadeSky());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Le ciel du jour"));
    QCOMPARE(Child<QLabel>(w, "Titre")->text(), QStringLiteral("Le ciel du jour"));
    QCOMPARE(Child<QLabel>(w, "Entete")->text(), QStringLiteral("Mercredi 12 août 2026 à Paris"));
    QCOMPARE(Child<QLabel>(w, "Horloge")->text(), QStringLiteral("Heures légales de Paris"));
    const auto& frames = w.sectionFrames();
    QCOMPARE(frames.size(), std::size_t{4});
    const QStringList titles{"Soleil", "Lune", "Zodiaque", "Éclipse"};
    for (std::size_t i = 0; i < frames.size(); ++i) {
      QCOMPARE(frames[i]->title(), titles[static_cast<qsizetype>(i)]);
      QCOMPARE(Texts(*frames[i], "Etiquette").size(), static_cast<qsizetype>(HandMadeSky().sections[i].lines.size()));
    }
    QCOMPARE(Texts(*frames[1], "Texte"), (QStringList{"Ne se lève pas", "Nouvelle lune"}));
    // Each text right of its label, on its line.
    const QList<QLabel*> labels = frames[0]->findChildren<QLabel*>(QStringLiteral("Etiquette"));
    const QList<QLabel*> texts = frames[0]->findChildren<QLabel*>(QStringLiteral("Texte"));
    for (qsizetype i = 0; i < labels.size(); ++i) {
      QVERIFY(OnWindow(texts[i]).left() > OnWindow(labels[i]).right());
      QCOMPARE(OnWindow(texts[i]).top(), OnWindow(labels[i]).top());
      QVERIFY2(labels[i]->width() >= labels[i]->sizeHint().width(), qPrintable(labels[i]->text()));
    }
    // Soleil and Lune head two columns; the others go under them, in the
    // sky's order down each column, none over another.
    QCOMPARE(OnWindow(frames[0]).top(), OnWindow(frames[1]).top());
    QVERIFY(OnWindow(frames[1]).left() > OnWindow(frames[0]).right());
    for (std::size_t i = 2; i < frames.size(); ++i) {
      const QRect r = OnWindow(frames[i]);
      QVERIFY(r.left() == OnWindow(frames[0]).left() || r.left() == OnWindow(frames[1]).left());
      for (std::size_t j = 0; j < i; ++j) {
        QVERIFY(!r.intersects(OnWindow(frames[j])));
        if (OnWindow(frames[j]).left() == r.left()) QVERIFY(OnWindow(frames[j]).bottom() < r.top());
      }
    }
    // The whole window holds its frames.
    for (QGroupBox* f : frames) QVERIFY(w.rect().contains(OnWindow(f)));

    // A day without an eclipse has three frames, and the window takes them.
    orv::SkyDay plain = HandMadeSky();
    plain.sections.pop_back();
    w.ShowSky(plain);
    QCOMPARE(w.sectionFrames().size(), std::size_t{3});
    QCOMPARE(w.findChildren<QGroupBox*>().size(), 3);
    // A hand-made day has no place to compute the next from: the arrows wait.
    QVERIFY(!Child<QPushButton>(w, "JourPrecedent")->isEnabled());
    QVERIFY(!Child<QPushButton>(w, "JourSuivant")->isEnabled());
  }

  // F1 and "&Aide" ask for the help; Escape and "&Retour" close.
  void helpAndClose() {
    CielDuJour w;
    w.ShowSky(HandMadeSky());
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QSignalSpy help(&w, &CielDuJour::helpRequested);
    QTest::keyClick(&w, Qt::Key_F1);
    Child<QPushButton>(w, "Aide")->click();
    QCOMPARE(help.count(), 2);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    w.show();
    Child<QPushButton>(w, "Retour")->click();
    QVERIFY(!w.isVisible());
  }

  // The menu entry, Ctrl+J and Shift+Enter open the sky of the grid's day at
  // the stored place; Enter alone still opens the tile panel; the arrows and
  // the page keys step the days.
  void opensOnTheGridsDay() {
    FormPaques w;
    w.StartUp();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.skyWindow() == nullptr);
    auto* entry = Child<QAction>(w, "MCiel");
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("Le &ciel du jour…"));
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
    entry->trigger();
    CielDuJour* sky = w.skyWindow();
    QVERIFY(sky);
    QVERIFY(sky->isVisible());
    QCOMPARE(sky->day(), DayFromCivil(2024, 12, 10));  // today, the grid's day at start
    QStringList titles;
    for (QGroupBox* f : sky->sectionFrames()) titles << f->title();
    QVERIFY2(titles.contains(QStringLiteral("Soleil")) && titles.contains(QStringLiteral("Lune")),
             qPrintable(titles.join(QLatin1Char(','))));
    QVERIFY(Child<QLabel>(*sky, "Entete")->text().contains(QStringLiteral("Paris")));
    sky->close();

    // Shift+Enter on another day of the grid: that day, in the same window.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    orv::gui::MonthGridView* grid = w.monthGrid();
    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(w.skyWindow(), sky);
    QVERIFY(sky->isVisible());
    QCOMPARE(sky->day(), DayFromCivil(2024, 12, 11));
    sky->close();

    // Space alone: the tile panel, not the sky (Enter writes an event).
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Space);
    QVERIFY(!sky->isVisible());
    QVERIFY(Child<QWidget>(w, "Frame4")->isVisible());
    QTest::keyClick(grid, Qt::Key_Escape);

    // Ctrl+J from the month list: the grid's day (the 12th now).
    Child<QWidget>(w, "Combo2")->setFocus();
    QTest::keyClick(Child<QWidget>(w, "Combo2"), Qt::Key_J, Qt::ControlModifier);
    QVERIFY(sky->isVisible());
    QCOMPARE(sky->day(), DayFromCivil(2024, 12, 12));

    // The day after and before, by the arrows and by the page keys.
    Child<QPushButton>(*sky, "JourSuivant")->click();
    QCOMPARE(sky->day(), DayFromCivil(2024, 12, 13));
    sky->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sky));
    QTest::keyClick(sky, Qt::Key_PageUp);
    QTest::keyClick(sky, Qt::Key_PageUp);
    QCOMPARE(sky->day(), DayFromCivil(2024, 12, 11));
    QTest::keyClick(sky, Qt::Key_PageDown);
    QCOMPARE(sky->day(), DayFromCivil(2024, 12, 12));

    // October 1582 is counted on as the grid shows it, in the Julian calendar.
    w.StepMonths((1582 - 2024) * 12 + (10 - 12));
    QCOMPARE(w.Annee(), 1582);
    QCOMPARE(w.Mois(), 10);
    grid->setFocusedDay(20);
    w.ShowSkyOfDay();
    QCOMPARE(sky->day(), DayFromCivil(1582, 10, 1) + 19);
    sky->close();
  }

  // F1 in the window opened from the main one: the help, at its heading.
  void helpOpensAtItsHeading() {
    FormPaques w;
    w.StartUp();
    w.ShowSkyOfDay();
    CielDuJour* sky = w.skyWindow();
    QVERIFY(sky);
    QVERIFY(w.helpWindow() == nullptr);
    QTest::keyClick(sky, Qt::Key_F1);
    orv::gui::HelpWindow* help = w.helpWindow();
    QVERIFY(help && help->isVisible());
    QVERIFY2(help->hasPages(), "the help pages beside the test");
    QCOMPARE(help->browser()->source().fileName(), QStringLiteral("ciel.html"));
    QCOMPARE(help->browser()->source().fragment(), QStringLiteral("ciel-du-jour"));
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("Maj+Entrée")));
    help->close();
  }

  // The first and last days of the calendar: the arrows stop there.
  void stepsStopAtTheCalendarsEnds() {
    CielDuJour w;
    const orv::SkyPlace paris{48.85, -2.35, "Paris"};
    w.Open(DayFromCivil(0, 1, 1), paris, "Europe/Paris");
    QVERIFY(!Child<QPushButton>(w, "JourPrecedent")->isEnabled());
    QVERIFY(Child<QPushButton>(w, "JourSuivant")->isEnabled());
    w.PreviousDay();
    QCOMPARE(w.day(), DayFromCivil(0, 1, 1));
    w.Open(DayFromCivil(4000, 12, 31), paris, "Europe/Paris");
    QVERIFY(!Child<QPushButton>(w, "JourSuivant")->isEnabled());
    w.NextDay();
    QCOMPARE(w.day(), DayFromCivil(4000, 12, 31));
    QVERIFY(!w.sectionFrames().empty());
  }

  // The day prints on one page: "&Imprimer" opens its preview, and the PDF
  // the preview writes holds one page.
  void printsOnePage() {
    CielDuJour w;
    w.ShowSky(HandMadeSky());
    QString title;
    QTimer::singleShot(0, [&title] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(top); preview && preview->isVisible()) {
          title = preview->windowTitle();
          preview->reject();
        }
    });
    Child<QPushButton>(w, "Imprimer")->click();
    QCOMPARE(title, QStringLiteral("Aperçu avant impression — Le ciel du jour"));

    const orv::SkyDay sky = HandMadeSky();
    const QString pdf = configDir_.filePath(QStringLiteral("ciel.pdf"));
    QVERIFY(orv::gui::WritePdf(pdf, QStringLiteral("Le ciel du jour"),
                               [&sky](const orv::print::PageSize& size) { return orv::print::LayOutSkyDay(sky, size); }));
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QVERIFY(bytes.contains("/Count 1"));
  }

  // The moon button and Ctrl+M lay the moon times on the tiles and take them
  // off; the sun and moon buttons are never pressed together.
  void moonButtonTogglesTheDisplay() {
    FormPaques w;
    w.StartUp();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* moon = Child<QToolButton>(w, "CommandLune");
    auto* sun = Child<QToolButton>(w, "Command9");
    QVERIFY(moon);
    QCOMPARE(moon->accessibleName(), QStringLiteral("Lever et coucher de la lune sur chaque jour"));
    QVERIFY(moon->toolTip().endsWith(QStringLiteral("(Ctrl+M)")));
    QVERIFY(!moon->icon().isNull());
    QTest::mouseClick(moon, Qt::LeftButton);
    QCOMPARE(w.monthGrid()->mode(), GridMode::Moon);
    QVERIFY(moon->isChecked());
    // 10 December 2024: its tile says the Moon's rise and set, or that it has none.
    const int tile = w.monthGrid()->focusedTile();
    const QString caption = w.monthGrid()->caption(tile);
    QVERIFY2(caption.startsWith(QStringLiteral("(10)")), qPrintable(caption));
    QVERIFY2(caption.contains(QStringLiteral("Lever")) || caption.contains(QStringLiteral("lever")), qPrintable(caption));
    QTest::mouseClick(sun, Qt::LeftButton);
    QCOMPARE(w.monthGrid()->mode(), GridMode::Sun);
    QVERIFY(sun->isChecked() && !moon->isChecked());
    QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(w.monthGrid()->mode(), GridMode::Moon);
    QVERIFY(!sun->isChecked() && moon->isChecked());
    QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(w.monthGrid()->mode(), GridMode::Normal);
    QVERIFY(!moon->isChecked());
    QCOMPARE(w.monthGrid()->caption(tile), QStringLiteral("10"));
    // A new month is drawn with the feasts.
    QTest::mouseClick(moon, Qt::LeftButton);
    w.StepMonths(1);
    QCOMPARE(w.monthGrid()->mode(), GridMode::Normal);
    QVERIFY(!moon->isChecked());
  }

  // The year's sky is seen from the stored place: the eclipse of 12 August
  // 2026 covers 92 % of the Sun in Paris and cannot be seen from Tokyo, in
  // the feast list, the search's finds, the iCalendar file and the
  // reminders alike.
  void cielFamilyIsSeenFromTheStoredPlace() {
    const auto eclipseLine = [](const FormPaques& w) {
      const QStringList eclipse = orv::guitest::Rows(Child<QListWidget>(w, "List3"))
                                      .filter(QStringLiteral("Éclipse totale de Soleil"));
      return eclipse.size() == 1 ? eclipse.front() : QStringLiteral("%1 lines").arg(eclipse.size());
    };
    QSettings().setValue("Options/Ciel", "1");
    orv::gui::SetClockForTesting(orv::CivilDate{2026, 8, 1}, 2);
    // From Tokyo (not the default place, from which it is seen as from Paris).
    QSettings().setValue("Coord/Lat", "35680");
    QSettings().setValue("Coord/Lon", "-139690");
    QSettings().setValue("Coord/Nom", "Tokyo");
    {
      FormPaques w;
      w.StartUp();
      QVERIFY2(eclipseLine(w).contains(QStringLiteral("invisible d'ici")), qPrintable(eclipseLine(w)));
      auto* search = w.findChild<orv::gui::SearchPanel*>();
      QVERIFY(search);
      search->field()->setText(QStringLiteral("eclipse totale de soleil"));
      search->Search();
      QVERIFY(!search->finds().empty());
      QVERIFY2(orv::gui::FromUtf8(search->finds().front().text).contains(QStringLiteral("invisible d'ici")),
               search->finds().front().text.c_str());
      const QString ics = configDir_.filePath(QStringLiteral("ciel.ics"));
      QVERIFY(orv::gui::WriteFeastCalendar(ics, 2026, 2026, w.Families(), QString()).isEmpty());
      const QByteArray calendar = orv::guitest::FileBytes(ics);
      QVERIFY(calendar.contains("Éclipse totale de Soleil"));
      QVERIFY(!calendar.contains("92 %"));
      // The reminders of the feasts too, a week ahead.
      orv::gui::ReminderOptions options;
      options.days = 7;
      options.feasts = true;
      orv::gui::WriteReminderOptions(options);
      QStringList told;
      for (const orv::Reminder& r : orv::gui::DueReminders(orv::CivilDate{2026, 8, 10}, w.Families()))
        told << orv::gui::FromUtf8(r.text);
      const QStringList eclipse = told.filter(QStringLiteral("Éclipse totale de Soleil"));
      QCOMPARE(eclipse.size(), qsizetype{1});
      QVERIFY2(eclipse.front().contains(QStringLiteral("invisible d'ici")), qPrintable(eclipse.front()));
      w.close();
    }
    QSettings().setValue("Coord/Lat", "48850");  // Paris
    QSettings().setValue("Coord/Lon", "-2350");
    FormPaques w;
    w.StartUp();
    QVERIFY2(eclipseLine(w).contains(QStringLiteral("92 %")), qPrintable(eclipseLine(w)));
  }

  // The "Ciel" box stands with the others, off at first, and is kept.
  void cielBoxIsKept() {
    {
      FormPaques w;
      w.StartUp();
      auto* box = Child<QCheckBox>(w, "CheckCiel");
      QVERIFY(box);
      QVERIFY(!box->isChecked());
      QVERIFY(!w.Families().ciel);
      // Under "Anniversaires" in the left column, and so after it under Tab.
      auto* ani = Child<QCheckBox>(w, "ChAni");
      QCOMPARE(box->x(), ani->x());
      QVERIFY(box->y() > ani->y());
      QCOMPARE(ani->nextInFocusChain(), static_cast<QWidget*>(box));
      QCOMPARE(box->nextInFocusChain(), static_cast<QWidget*>(Child<QCheckBox>(w, "CheckCatho")));
      auto* list = Child<QListWidget>(w, "List3");
      const QStringList before = orv::guitest::Rows(list);
      box->click();
      QVERIFY(w.Families().ciel);
      // The year's sky joins the feast list: the Sun entering each sign.
      const QStringList after = orv::guitest::Rows(list);
      QVERIFY(after.size() > before.size());
      QCOMPARE(after.filter(QStringLiteral("Le Soleil entre dans le signe")).size(), 12);
      QVERIFY(before.filter(QStringLiteral("Le Soleil entre dans le signe")).isEmpty());
      QCOMPARE(QSettings().value("Options/Ciel").toString(), QStringLiteral("1"));  // written as it changes
      w.close();
    }
    QCOMPARE(QSettings().value("Options/Ciel").toString(), QStringLiteral("1"));
    FormPaques again;
    again.StartUp();
    QVERIFY(Child<QCheckBox>(again, "CheckCiel")->isChecked());
    QVERIFY(again.Families().ciel);
  }

 private:
  QTemporaryDir configDir_;
};

QTEST_MAIN(SkyWindowTest)
#include "sky_window_test.moc"
