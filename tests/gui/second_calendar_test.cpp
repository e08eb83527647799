// The second calendar of the month grid on the offscreen platform: chosen
// from the main window's menu or the grid's own, kept in the settings, drawn
// under every tile in a line that fits and reads on either palette, whole in
// the tool tip and in what the grid says to screen readers, its months in
// the window's title. ctest runs it at scale 1 and with QT_SCALE_FACTOR=2.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "app_setup.h"
#include "clock.h"
#include "form_paques.h"
#include "month_grid_view.h"
#include "second_calendar_menu.h"
#include "gui_test_helpers.h"
#include "pixel_test_helpers.h"

using orv::SecondCalendar;
using orv::WorldCalendarId;
using orv::gui::FormPaques;
using orv::gui::MonthGridView;

namespace {

std::unique_ptr<FormPaques> StartWindow() {
  auto w = std::make_unique<FormPaques>();
  w->StartUp();
  return w;
}

void ShowMonthOf(FormPaques& w, int year, int month) {
  w.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(year);
  w.findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(month - 1);
}

QAction* Entry(const FormPaques& w, const char* key) {
  return w.findChild<QAction*>(QStringLiteral("MSecond_") + QLatin1String(key));
}

// The tile of day `day` of the month shown.
int TileOf(const MonthGridView& g, int day) { return g.model().offset + day; }

}  // namespace

class SecondCalendarTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void init();
  void cleanup();
  void chosenFromTheMenuAndKept();
  void linesFitAndReadOnAnyPalette();
  void toolTipAndScreenReaderSayItWhole();
  void gridContextMenuOffersTheChoice();

 private:
  QTemporaryDir configDir_;
};

void SecondCalendarTest::initTestCase() {
  QVERIFY(configDir_.isValid());
  orv::guitest::UseSettingsIn(configDir_.path());
  orv::gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void SecondCalendarTest::init() {
  QSettings s;
  s.clear();
  s.sync();
  orv::gui::SetClockForTesting(orv::CivilDate{2026, 12, 3}, 2);
}

void SecondCalendarTest::cleanup() { orv::gui::SetClockForTesting(std::nullopt, std::nullopt); }

void SecondCalendarTest::chosenFromTheMenuAndKept() {
  {
    auto w = StartWindow();
    auto* menu = w->findChild<orv::gui::SecondCalendarMenu*>(QStringLiteral("MSecond"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("Second calendrier"));
    int entries = 0;
    for (QAction* a : menu->actions()) entries += a->isCheckable();
    QCOMPARE(entries, 1 + 22);
    auto* world = menu->findChild<QMenu*>(QStringLiteral("MSecondMonde"));
    QVERIFY(world);
    QCOMPARE(world->title(), QStringLiteral("Calendriers d'aujourd'hui"));
    QCOMPARE(world->actions().size(), 11);
    // None at first: no line, the plain title.
    QVERIFY(Entry(*w, "aucun")->isChecked());
    QVERIFY(w->monthGrid()->secondLine(TileOf(*w->monthGrid(), 1)).isEmpty());
    QCOMPARE(w->windowTitle(), QStringLiteral("Orvalis"));

    Entry(*w, "hebrew")->trigger();
    MonthGridView* grid = w->monthGrid();
    QCOMPARE(grid->secondLine(TileOf(*grid, 11)), QStringLiteral("1 téveth"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Orvalis — Hébreu : kislev – téveth 5787 A. M."));
    QCOMPARE(QSettings().value("Options/Second").toString(), QStringLiteral("hebrew"));
    // Another month keeps the calendar.
    ShowMonthOf(*w, 2026, 9);
    QCOMPARE(w->windowTitle(), QStringLiteral("Orvalis — Hébreu : éloul 5786 A. M. – tichri 5787 A. M."));
    Entry(*w, "17")->trigger();
    QCOMPARE(QSettings().value("Options/Second").toString(), QStringLiteral("17"));
    QCOMPARE(grid->secondLine(TileOf(*grid, 19)), QStringLiteral("1 Epagomène"));
  }
  {
    // The next start shows it again, checked in the menu.
    auto w = StartWindow();
    QVERIFY(Entry(*w, "17")->isChecked());
    QCOMPARE(w->monthGrid()->secondCalendar(), SecondCalendar::Of(orv::CalendarId::kRepublicain));
    QCOMPARE(w->monthGrid()->secondLine(TileOf(*w->monthGrid(), 1)), QStringLiteral("9 Frimaire"));
    Entry(*w, "aucun")->trigger();
    QCOMPARE(w->windowTitle(), QStringLiteral("Orvalis"));
    QCOMPARE(QSettings().value("Options/Second").toString(), QString());
  }
  // A hand-edited value that names no calendar is none.
  QSettings().setValue("Options/Second", "klingon");
  auto w = StartWindow();
  QVERIFY(Entry(*w, "aucun")->isChecked());
  QVERIFY(w->monthGrid()->secondCalendar().IsNone());
}

void SecondCalendarTest::linesFitAndReadOnAnyPalette() {
  using orv::guitest::Contrast;
  // The tile is black on every palette: the line keeps its colour there.
  QVERIFY(Contrast(MonthGridView::SecondLineColour(), Qt::black) >= 7.0);
  // Every family, so that the feasts crowd the captions.
  for (const char* key : {"JF", "FetNat", "Ani", "Catho", "Ortho", "Juif", "Islam"})
    QSettings().setValue(QStringLiteral("Options/") + QLatin1String(key), "1");
  const QPalette light = QApplication::palette();
  const char* const keys[] = {"hebrew", "17", "chinese", "22", "islamic-umalqura", "7", "indian"};
  for (const QPalette& palette : {light, orv::guitest::DarkPalette()}) {
    QApplication::setPalette(palette);
    auto w = StartWindow();
    MonthGridView* grid = w->monthGrid();
    const QFontMetricsF fm(MonthGridView::secondLineFont());
    for (const char* key : keys) {
      Entry(*w, key)->trigger();
      for (int month = 1; month <= 12; ++month) {
        ShowMonthOf(*w, 2026, month);
        const QImage shot = grid->grab().toImage();
        const qreal dpr = shot.devicePixelRatio();
        for (int i = 1; i <= 37; ++i) {
          if (!grid->tileVisible(i)) continue;
          const QString line = grid->secondLine(i);
          const QString where = QStringLiteral("%1 %2/2026 tile %3: %4").arg(QLatin1String(key)).arg(month).arg(i).arg(line);
          QVERIFY2(!line.isEmpty(), qPrintable(where));
          // Cut by the engine, never by the face.
          QVERIFY2(!line.contains(QChar(0x2026)), qPrintable(where));
          const QRect room = grid->secondLineRect(i);
          QVERIFY2(fm.horizontalAdvance(line) <= room.width() + 0.5, qPrintable(where));
          QVERIFY2(fm.height() <= room.height() + 1, qPrintable(where));
          // Between the caption and the picture, inside the tile.
          QVERIFY(grid->tileRect(i).contains(room));
          QVERIFY(grid->labelRect(i).bottom() < room.top());
          QVERIFY(room.bottom() < grid->pictureRect(i).top());
          // Drawn: some pixel of the room in the line's colour.
          const QRect px = QRectF(QRectF(grid->onScreen(room)).topLeft() * dpr, QRectF(grid->onScreen(room)).size() * dpr).toRect();
          bool drawn = false;
          for (int y = px.top(); y <= px.bottom() && !drawn; ++y)
            for (int x = px.left(); x <= px.right() && !drawn; ++x)
              drawn = Contrast(shot.pixelColor(x, y), Qt::black) > 5.0;
          QVERIFY2(drawn, qPrintable(where));
        }
        // The feasts keep room for their lines over the calendar's.
        for (int i = 1; i <= 37; ++i) {
          if (!grid->tileVisible(i)) continue;
          const QFontMetricsF caption(grid->captionFont(i));
          QVERIFY2(grid->captionLines(i).size() * caption.height() <= grid->labelRect(i).height() + 0.5,
                   qPrintable(grid->caption(i)));
          // What the smaller room cuts, the tile panel shows whole.
          if (grid->captionLines(i).join(QLatin1Char(' ')).contains(QChar(0x2026)))
            QVERIFY2(grid->caption(i).size() > MonthGridView::kLongCaption, qPrintable(grid->caption(i)));
        }
      }
    }
  }
  QApplication::setPalette(light);
}

void SecondCalendarTest::toolTipAndScreenReaderSayItWhole() {
  QSettings().setValue("Options/Second", "hebrew");
  auto w = StartWindow();
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  MonthGridView* grid = w->monthGrid();
  const int tile = TileOf(*grid, 11);
  const QString whole = QStringLiteral("Hébreu : 1 téveth 5787 A. M.");
  QCOMPARE(grid->secondWhole(tile), whole);
  // Over the tile's caption: the day in the second calendar, whole.
  const QPoint over = grid->onScreen(grid->labelRect(tile)).center();
  QHelpEvent help(QEvent::ToolTip, over, grid->mapToGlobal(over));
  QApplication::sendEvent(grid, &help);
  QTRY_COMPARE(QToolTip::text(), whole);
  QToolTip::hideText();
  grid->setFocus();
  grid->setFocusedDay(11);
  QVERIFY2(grid->accessibleName().endsWith(QStringLiteral(" ; ") + whole), qPrintable(grid->accessibleName()));
  // A day the calendar does not name (the Chinese calendar before 1929):
  // nothing on the tile, nothing said.
  Entry(*w, "chinese")->trigger();
  ShowMonthOf(*w, 1900, 3);
  for (int i = 1; i <= 37; ++i) QVERIFY(grid->secondLine(i).isEmpty());
  grid->setFocusedDay(5);
  QVERIFY(!grid->accessibleName().contains(QStringLiteral("Chinois")));
  QCOMPARE(w->windowTitle(), QStringLiteral("Orvalis"));
}

void SecondCalendarTest::gridContextMenuOffersTheChoice() {
  auto w = StartWindow();
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  MonthGridView* grid = w->monthGrid();
  bool offered = false;
  QTimer::singleShot(0, this, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu) {
      for (QAction* a : menu->actions())
        offered = offered || (a->menu() && a->menu()->objectName() == QStringLiteral("MSecond"));
      menu->close();
    }
  });
  // From the keyboard, over the focused day.
  grid->setFocus();
  QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, QPoint(0, 0), grid->mapToGlobal(QPoint(0, 0)));
  QApplication::sendEvent(grid, &keyboard);
  QVERIFY(offered);
  // Its entries are the menu's: a choice there is the same choice.
  Entry(*w, "persian")->trigger();
  QCOMPARE(grid->secondCalendar(), SecondCalendar::Of(WorldCalendarId::kPersan));
}

QTEST_MAIN(SecondCalendarTest)
#include "second_calendar_test.moc"
