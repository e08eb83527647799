// "L'année" on the offscreen platform: its marks are the days of the main
// window's feast list, its shading the public holidays and Sundays; the
// arrows move the day, the page keys the year, Enter and a click show the
// day in the main window; it opens from the menu and from Ctrl+Shift+A, follows
// the boxes of the families, asks for its help on F1 and closes on Escape.
#include <cstdlib>
#include <memory>
#include <set>

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>

#include "annee_en_bref.h"
#include "app_setup.h"
#include "clock.h"
#include "form_paques.h"
#include "gui_test_helpers.h"
#include "help_window.h"
#include "year_glance_view.h"

using orv::CivilDate;
using orv::GlanceCell;
using orv::gui::AnneeEnBref;
using orv::gui::FormPaques;
using orv::gui::YearGlanceView;
using orv::guitest::Child;

namespace {

const QStringList kMonths{"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                          "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};

// The days of the feast list's lines: "Dimanche 3 Janvier =  ..." -> (1, 3).
std::set<std::pair<int, int>> ListedDays(const QListWidget* list) {
  std::set<std::pair<int, int>> days;
  for (const QString& row : orv::guitest::Rows(list)) {
    const QStringList words = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 3) continue;
    days.insert({static_cast<int>(kMonths.indexOf(words[2])) + 1, words[1].toInt()});
  }
  return days;
}

std::set<std::pair<int, int>> MarkedDays(const orv::YearAtGlance& y) {
  std::set<std::pair<int, int>> days;
  for (const orv::GlanceMonth& m : y.months)
    for (const orv::GlanceWeek& w : m.weeks)
      for (const orv::GlanceDay& d : w.days)
        if (d.dayOfMonth && d.feast) days.insert({m.month, d.dayOfMonth});
  return days;
}

CivilDate CursorOf(const AnneeEnBref& w) { return w.cursorDate(); }

QPoint CentreOf(const YearGlanceView& grid, const CivilDate& date) {
  const auto cell = orv::CellOfDate(grid.year(), date);
  return cell ? grid.cellRect(*cell).center().toPoint() : QPoint(-1, -1);
}

}  // namespace

class YearAtGlanceTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    orv::gui::SetZoneForTesting("Europe/Paris");
    QVERIFY(configDir_.isValid());
    orv::guitest::UseSettingsIn(configDir_.path());
    orv::gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }
  void init() {
    QSettings().clear();
    orv::gui::SetClockForTesting(CivilDate{2027, 1, 3}, 1);
  }
  void cleanup() { orv::gui::SetClockForTesting(std::nullopt); }

  // From the menu: the selected year, its marks the days of the feast list,
  // and again after a box of the families changes.
  void marksAreTheDaysOfTheFeastList() {
    FormPaques w;
    w.StartUp();
    auto* action = Child<QAction>(w, "MAnnee");
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("L'&année"));
    action->trigger();
    AnneeEnBref* glance = w.yearAtGlance();
    QVERIFY(glance && glance->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(glance));
    QCOMPARE(Child<QLabel>(*glance, "Titre")->text(), QStringLiteral("L'année 2027"));
    auto* list = Child<QListWidget>(w, "List3");
    const auto listed = ListedDays(list);
    QVERIFY(listed.size() > 40);
    QCOMPARE(MarkedDays(glance->model()), listed);

    // Without the Christian feasts: fewer marks, still those of the list.
    Child<QCheckBox>(w, "CheckCatho")->click();
    QVERIFY(ListedDays(list).size() < listed.size());
    QCOMPARE(MarkedDays(glance->model()), ListedDays(list));
  }

  // What is drawn: Sundays and public holidays shaded, a plain weekday not;
  // today ringed in the colour chosen for it.
  void shadingAndTodayAreDrawn() {
    AnneeEnBref w;
    w.Open(2027, orv::FeastFamilies{}, "", orv::SkyPlace{}, "Europe/Paris");
    w.resize(w.sizeHint());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    YearGlanceView* grid = w.grid();
    const QImage image = grid->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    auto pixelNearCorner = [&](const CivilDate& date) {
      const auto cell = orv::CellOfDate(grid->year(), date);
      const QRectF r = grid->cellRect(*cell);
      return image.pixelColor(QPointF((r.left() + 2) * dpr, (r.top() + 2) * dpr).toPoint());
    };
    const QColor shade = grid->colours().shade;
    const struct {
      CivilDate date;
      bool shaded;
    } rows[] = {{{2027, 7, 14}, true}, {{2027, 7, 13}, false}, {{2027, 7, 18}, true},
                {{2027, 5, 6}, true},  {{2027, 3, 29}, true},  {{2027, 3, 30}, false}};
    for (const auto& r : rows)
      QCOMPARE(pixelNearCorner(r.date) == shade, r.shaded);
    // The ring of today crosses the middle of its cell's top.
    const auto today = orv::CellOfDate(grid->year(), {2027, 1, 3});
    const QRectF r = grid->cellRect(*today);
    const QColor ring = grid->colours().today;
    auto near = [&](const QColor& c) {
      return std::abs(c.red() - ring.red()) + std::abs(c.green() - ring.green()) + std::abs(c.blue() - ring.blue()) < 60;
    };
    bool ringed = false;
    for (qreal y = r.top(); y < r.top() + r.height() * 0.35; y += 0.5)
      ringed = ringed || near(image.pixelColor(QPointF(r.center().x() * dpr, y * dpr).toPoint()));
    QVERIFY(ringed);
    // The day beside it has none.
    const QRectF beside = grid->cellRect(*orv::CellOfDate(grid->year(), {2027, 1, 2}));
    bool other = false;
    for (qreal y = beside.top(); y < beside.top() + beside.height() * 0.35; y += 0.5)
      other = other || near(image.pixelColor(QPointF(beside.center().x() * dpr, y * dpr).toPoint()));
    QVERIFY(!other);

    // Each day's tool tip: its date and its feasts; none between the months.
    const QPoint at = CentreOf(*grid, {2027, 7, 14});
    QHelpEvent help(QEvent::ToolTip, at, grid->mapToGlobal(at));
    QApplication::sendEvent(grid, &help);
    QTRY_VERIFY(QToolTip::text().startsWith(QStringLiteral("Mercredi 14 juillet 2027 (jour férié)\n")));
    QVERIFY(QToolTip::text().contains(QStringLiteral("Fête nationale")));
    QHelpEvent away(QEvent::ToolTip, QPoint(1, 1), grid->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(grid, &away);
    QTRY_VERIFY(QToolTip::text().isEmpty());
  }

  // The keys: arrows by day across the years, pages by year, Home to today,
  // Enter to the main window; a click too; Escape closes.
  void keysAndClicks() {
    FormPaques w;
    w.StartUp();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    AnneeEnBref* glance = w.yearAtGlance();
    QVERIFY(glance && glance->isVisible());
    YearGlanceView* grid = glance->grid();
    QApplication::setActiveWindow(glance);
    grid->setFocus();
    QCOMPARE(CursorOf(*glance), (CivilDate{2027, 1, 3}));
    const struct {
      Qt::Key key;
      CivilDate then;
      int year;  // the year shown
    } steps[] = {
        {Qt::Key_Right, {2027, 1, 4}, 2027}, {Qt::Key_Up, {2026, 12, 28}, 2026},
        {Qt::Key_Down, {2027, 1, 4}, 2027},  {Qt::Key_Left, {2027, 1, 3}, 2027},
        {Qt::Key_PageDown, {2028, 1, 3}, 2028}, {Qt::Key_PageUp, {2027, 1, 3}, 2027},
        {Qt::Key_PageUp, {2026, 1, 3}, 2026}, {Qt::Key_Home, {2027, 1, 3}, 2027},
    };
    for (const auto& s : steps) {
      QTest::keyClick(grid, s.key);
      QCOMPARE(CursorOf(*glance), s.then);
      QCOMPARE(glance->model().year, s.year);
      QCOMPARE(Child<QLabel>(*glance, "Titre")->text(), QStringLiteral("L'année %1").arg(s.year));
      const auto cell = orv::CellOfDate(glance->model(), s.then);
      QVERIFY(cell);
      QCOMPARE(grid->cursorCell(), *cell);
      QVERIFY(grid->accessibleName().contains(QString::fromStdString(grid->dayAt(*cell).dateText)));
    }
    // Enter: the day in the main window.
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(w.Annee(), 2027);
    QCOMPARE(w.Mois(), 1);
    // A click on 14 July.
    QTest::mouseClick(grid, Qt::LeftButton, {}, CentreOf(*grid, {2027, 7, 14}));
    QCOMPARE(CursorOf(*glance), (CivilDate{2027, 7, 14}));
    QCOMPARE(w.Mois(), 7);
    // A click between the months does nothing.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(CursorOf(*glance), (CivilDate{2027, 7, 14}));
    // F1: its help; Escape: closed (the main window came forward with the day).
    QApplication::setActiveWindow(glance);
    QTest::keyClick(glance, Qt::Key_F1);
    QVERIFY(w.helpWindow());
    QCOMPARE(w.helpWindow()->browser()->source().fileName(), QStringLiteral("fenetre-principale.html"));
    QApplication::setActiveWindow(glance);
    QTest::keyClick(grid, Qt::Key_Escape);
    QVERIFY(!glance->isVisible());
  }

  // The ends of the range: the buttons that would leave it are off, and
  // the keys stop there.
  void endsOfTheRange() {
    const struct {
      int year;
      Qt::Key key;
      CivilDate from, then;
    } rows[] = {{4000, Qt::Key_PageDown, {4000, 12, 31}, {4000, 12, 31}},
                {4000, Qt::Key_Right, {4000, 12, 31}, {4000, 12, 31}},
                {0, Qt::Key_PageUp, {0, 1, 1}, {0, 1, 1}},
                {0, Qt::Key_Left, {0, 1, 1}, {0, 1, 1}}};
    for (const auto& r : rows) {
      AnneeEnBref w;
      w.Open(r.year, orv::FeastFamilies{}, "", orv::SkyPlace{}, "Europe/Paris");
      QCOMPARE(Child<QPushButton>(w, "AnneeSuivante")->isEnabled(), r.year < 4000);
      QCOMPARE(Child<QPushButton>(w, "AnneePrecedente")->isEnabled(), r.year > 0);
      // The cursor opens on 1 January; to the year's end, the arrows a year long.
      if (r.year == 4000)
        for (int i = 0; i < 60; ++i) QTest::keyClick(w.grid(), Qt::Key_Down);
      QTest::keyClick(w.grid(), r.key);
      QCOMPARE(CursorOf(w), r.then);
      QCOMPARE(w.model().year, r.year);
    }
  }

 private:
  QTemporaryDir configDir_;
};

QTEST_MAIN(YearAtGlanceTest)
#include "year_at_glance_test.moc"
