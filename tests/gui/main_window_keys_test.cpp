// The main window driven from the keyboard and the wheel, the week numbers,
// the feast list following the month, and the window's fit on the screen.
#include <cmath>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "app_setup.h"
#include "clock.h"
#include "form_paques.h"
#include "month_grid_view.h"
#include "screen_fit.h"
#include "gui_test_helpers.h"

using orv::gui::FormPaques;

namespace {

template <class T>
T* Child(const QObject& parent, const char* name) {
  return parent.findChild<T*>(QString::fromLatin1(name));
}

std::unique_ptr<FormPaques> StartWindow() {
  auto w = std::make_unique<FormPaques>();
  w->StartUp();
  w->activateWindow();
  return w;
}

void ShowMonth(FormPaques& w, int year, int month) {
  Child<QComboBox>(w, "Combo2")->setCurrentIndex(month - 1);
  Child<QComboBox>(w, "Combo1")->setCurrentIndex(year);
}

void Wheel(QWidget* target, int angle) {
  const QPointF at = target->rect().center();
  QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &e);
}

// Year and month as the window and its grid show them.
QString Shown(const FormPaques& w) {
  if (w.monthGrid()->year() != w.Annee() || w.monthGrid()->month() != w.Mois()) return QStringLiteral("grid lags");
  return QStringLiteral("%1-%2").arg(w.Annee()).arg(w.Mois());
}

}  // namespace

class MainWindowKeysTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(configDir_.isValid());
    orv::guitest::UseSettingsIn(configDir_.path());
    orv::gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }
  void init() {
    QSettings s;
    s.clear();
    s.sync();
    orv::gui::SetClockForTesting(orv::CivilDate{2024, 5, 20});
  }
  void cleanup() { orv::gui::SetClockForTesting(std::nullopt); }

  void pageKeysAndWheelStepMonthsAndYears() {
    auto w = StartWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    ShowMonth(*w, 2026, 12);
    struct Step {
      QKeyCombination key;
      const char* after;
    } steps[] = {
        {Qt::Key_PageDown, "2027-1"},
        {Qt::Key_PageUp, "2026-12"},
        {Qt::ControlModifier | Qt::Key_PageDown, "2027-12"},
        {Qt::ControlModifier | Qt::Key_PageUp, "2026-12"},
    };
    for (const Step& s : steps) {
      QTest::keyClick(w.get(), s.key.key(), s.key.keyboardModifiers());
      QCOMPARE(Shown(*w), QString::fromLatin1(s.after));
    }
    // The keys work with the focus in the feast list too.
    Child<QListWidget>(*w, "List3")->setFocus();
    QTest::keyClick(Child<QListWidget>(*w, "List3"), Qt::Key_PageDown);
    QCOMPARE(Shown(*w), QStringLiteral("2027-1"));

    // The wheel: a notch towards the user is the next month, away the one
    // before; small turns add up to a notch.
    Wheel(w->monthGrid(), -120);
    QCOMPARE(Shown(*w), QStringLiteral("2027-2"));
    Wheel(w->monthGrid(), 120);
    Wheel(w->monthGrid(), 120);
    QCOMPARE(Shown(*w), QStringLiteral("2026-12"));
    Wheel(w->monthGrid(), -60);
    QCOMPARE(Shown(*w), QStringLiteral("2026-12"));
    Wheel(w->monthGrid(), -60);
    QCOMPARE(Shown(*w), QStringLiteral("2027-1"));
  }

  void firstAndLastYearsStopTheSteps() {
    auto w = StartWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    ShowMonth(*w, 0, 2);
    QTest::keyClick(w.get(), Qt::Key_PageUp);
    QCOMPARE(Shown(*w), QStringLiteral("0-1"));
    QTest::keyClick(w.get(), Qt::Key_PageUp);
    QCOMPARE(Shown(*w), QStringLiteral("0-1"));
    QTest::keyClick(w.get(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(Shown(*w), QStringLiteral("0-1"));
    Wheel(w->monthGrid(), 120);
    QCOMPARE(Shown(*w), QStringLiteral("0-1"));

    ShowMonth(*w, 3999, 12);
    QTest::keyClick(w.get(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(Shown(*w), QStringLiteral("4000-12"));
    QTest::keyClick(w.get(), Qt::Key_PageDown);
    QCOMPARE(Shown(*w), QStringLiteral("4000-12"));
    Wheel(w->monthGrid(), -120);
    QCOMPARE(Shown(*w), QStringLiteral("4000-12"));
    QCOMPARE(Child<QComboBox>(*w, "Combo1")->currentText(), QStringLiteral("4000"));
  }

  void homeAndCtrlTGoToToday() {
    auto w = StartWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    const orv::CivilDate today = orv::gui::CurrentDate();
    const QString todayShown = QStringLiteral("%1-%2").arg(today.year).arg(today.month);
    ShowMonth(*w, 1900, 3);
    QTest::keyClick(w.get(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(Shown(*w), todayShown);

    ShowMonth(*w, 1900, 3);
    w->monthGrid()->setFocus();
    QTest::keyClick(w.get(), Qt::Key_Home);
    QCOMPARE(Shown(*w), todayShown);

    // In the feast list Home is the list's own: its first line.
    ShowMonth(*w, 1900, 3);
    auto* list = Child<QListWidget>(*w, "List3");
    list->setFocus();
    list->setCurrentRow(5);
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(Shown(*w), QStringLiteral("1900-3"));
    QCOMPARE(list->currentRow(), 0);
  }

  void saintsAndSunKeysPressTheirButtons() {
    // A place is stored: the first sun display would ask for one otherwise.
    QSettings().setValue("Coord/Lat", "48850");
    QSettings().setValue("Coord/Lon", "-2350");
    auto w = StartWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    auto* saints = Child<QToolButton>(*w, "Command2");
    auto* sun = Child<QToolButton>(*w, "Command9");
    QVERIFY(!saints->isChecked() && !sun->isChecked());
    QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(w->monthGrid()->mode(), orv::GridMode::Saints);
    QVERIFY(saints->isChecked() && !sun->isChecked());
    QTest::keyClick(w.get(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(w->monthGrid()->mode(), orv::GridMode::Sun);
    QVERIFY(!saints->isChecked() && sun->isChecked());
    QTest::keyClick(w.get(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(w->monthGrid()->mode(), orv::GridMode::Normal);
    QVERIFY(!saints->isChecked() && !sun->isChecked());
    // A click on a pressed button lets it up as the display goes back.
    QTest::mouseClick(saints, Qt::LeftButton);
    QVERIFY(saints->isChecked());
    QTest::mouseClick(saints, Qt::LeftButton);
    QVERIFY(!saints->isChecked());
    QCOMPARE(w->monthGrid()->mode(), orv::GridMode::Normal);
    // A new month is drawn in the normal display: no button stays pressed.
    QTest::mouseClick(sun, Qt::LeftButton);
    QTest::keyClick(w.get(), Qt::Key_PageDown);
    QVERIFY(!sun->isChecked());

    for (const char* name : {"Command1", "Command2", "Command8", "Command9"}) {
      const QString tip = Child<QToolButton>(*w, name)->toolTip();
      QVERIFY2(tip.contains(QLatin1String("Ctrl+")) || tip.contains(QLatin1String("F1")), qPrintable(tip));
    }
  }

  void ctrlQQuitsAndSavesTheOptions() {
    auto w = StartWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    Child<QCheckBox>(*w, "CheckJuif")->click();
    QCOMPARE(Child<QAction>(*w, "mEnd")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QTest::keyClick(w.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!w->isVisible());
    QCOMPARE(QSettings().value("Options/Juif").toString(), QStringLiteral("0"));
    QCOMPARE(QSettings().value("Options/Semaines").toString(), QStringLiteral("0"));
  }

  void weekNumbersOptionIsKept() {
    {
      auto w = StartWindow();
      auto* option = Child<QAction>(*w, "MSemaines");
      QVERIFY(option);
      QCOMPARE(option->text(), QStringLiteral("Numéros de semaine"));
      QVERIFY(!option->isChecked());
      QVERIFY(!w->monthGrid()->weekNumbersShown());
      QVERIFY(Child<QMenu>(*w, "mFichiers")->actions().contains(option));
      option->trigger();
      QVERIFY(w->monthGrid()->weekNumbersShown());
      QCOMPARE(QSettings().value("Options/Semaines").toString(), QStringLiteral("1"));  // written at once
      w->close();
    }
    QCOMPARE(QSettings().value("Options/Semaines").toString(), QStringLiteral("1"));
    auto again = StartWindow();
    QVERIFY(Child<QAction>(*again, "MSemaines")->isChecked());
    QVERIFY(again->monthGrid()->weekNumbersShown());
    auto* column = Child<QWidget>(*again, "WeekNumbers");
    QVERIFY(column && column->isVisible());
    // Beside the tiles, not over them.
    const QRect tiles(again->monthGrid()->mapTo(again.get(), again->monthGrid()->tileArea().topLeft()),
                      again->monthGrid()->tileArea().size());
    const QRect weeks(column->mapTo(again.get(), QPoint(0, 0)), column->size());
    QVERIFY2(weeks.right() < tiles.left(), qPrintable(QStringLiteral("%1 %2").arg(weeks.right()).arg(tiles.left())));
    QVERIFY(weeks.left() >= 0);
  }

  void sixthRowLiesWhollyInView() {
    auto w = StartWindow();
    for (const auto& [year, month] : {std::pair{2026, 3}, std::pair{2026, 11}, std::pair{2024, 12}}) {
      ShowMonth(*w, year, month);
      QVERIFY(w->monthGrid()->tileVisible(36));
      const QWidget* frame = Child<QWidget>(*w, "FCalendrier");
      const QRect visible = frame->visibleRegion().boundingRect();
      for (int i : {36, 37}) {
        if (!w->monthGrid()->tileVisible(i)) continue;
        const QRect tile = w->monthGrid()->tileRect(i).translated(w->monthGrid()->mapTo(frame, QPoint(0, 0)));
        QVERIFY2(visible.contains(tile), qPrintable(QStringLiteral("%1-%2 tile %3").arg(year).arg(month).arg(i)));
      }
      // The new-moon line and the family boxes below the grid stay in view.
      for (const char* name : {"Label1", "CheckIslam", "CheckJuif"}) {
        const QWidget* c = Child<QWidget>(*w, name);
        const QRect r(c->mapTo(w.get(), QPoint(0, 0)), c->size());
        QVERIFY2(w->rect().contains(r), name);
        QVERIFY2(r.top() > w->monthGrid()->mapTo(w.get(), w->monthGrid()->tileRect(36).bottomLeft()).y(), name);
      }
    }
  }

  void feastListFollowsTheMonth() {
    auto w = StartWindow();
    auto* list = Child<QListWidget>(*w, "List3");
    ShowMonth(*w, 2024, 4);
    QListWidgetItem* top = list->itemAt(QPoint(2, 2));
    QVERIFY(top);
    QVERIFY2(top->text().contains(QLatin1String("Avril")), qPrintable(top->text()));
    QVERIFY(list->item(list->row(top) - 1)->text().contains(QLatin1String("Mars")));
    // December's first line is in view even where the list can scroll no further.
    ShowMonth(*w, 2024, 12);
    QListWidgetItem* december = list->item(orv::FirstFeastLineOfMonth(w->yearView(), 12));
    QVERIFY(december);
    const QRect decemberRect = list->visualItemRect(december);
    QVERIFY2(decemberRect.top() >= 0 && decemberRect.bottom() < list->viewport()->height(),
             qPrintable(QStringLiteral("%1 top %2 count %3 vp %4 sb %5/%6").arg(list->row(december)).arg(list->row(list->itemAt(QPoint(2, 2)))).arg(list->count()).arg(list->viewport()->height()).arg(list->verticalScrollBar()->value()).arg(list->verticalScrollBar()->maximum())));
    QVERIFY(list->count() > 40);  // the whole year still
    QVERIFY(list->item(0)->text().contains(QLatin1String("Janvier")));

    // A double click on a July line shows July.
    QListWidgetItem* july = nullptr;
    for (int i = 0; i < list->count() && !july; ++i)
      if (list->item(i)->text().contains(QLatin1String("Juillet"))) july = list->item(i);
    QVERIFY(july);
    Q_EMIT list->itemDoubleClicked(july);
    QCOMPARE(Shown(*w), QStringLiteral("2024-7"));
    const QRect firstOfJuly = list->visualItemRect(list->item(orv::FirstFeastLineOfMonth(w->yearView(), 7)));
    QVERIFY(firstOfJuly.top() >= 0 && firstOfJuly.bottom() < list->viewport()->height());
  }

  void feastTilesKeepTheirDayNumberInTheCorner() {
    auto w = StartWindow();
    ShowMonth(*w, 2024, 7);  // the 1st a Monday: day d on tile d
    orv::gui::MonthGridView* grid = w->monthGrid();
    QVERIFY(!grid->caption(14).trimmed().startsWith(QLatin1String("14")));  // a feast's text
    const QRect corner = grid->dayNumberRect(14);
    QVERIFY(grid->tileRect(14).contains(corner));
    QVERIFY(!corner.intersects(grid->pictureRect(14)));
    // Something is written in the corner of the feast tile, nothing in that of
    // a tile that shows its number as its caption.
    const QImage image = grid->grab().toImage();
    auto litPixels = [&](const QRect& r) {
      int lit = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) lit += qGray(image.pixel(x, y)) > 60 ? 1 : 0;
      return lit;
    };
    const QRect probe(corner.topLeft(), QSize(8, 8));
    QVERIFY(litPixels(probe) > 0);
    QCOMPARE(litPixels(QRect(grid->dayNumberRect(16).topLeft(), QSize(8, 8))), 0);
  }

  // The window enlarged: the grid grows with it, tiles, captions and moons
  // alike, still whole in view; brought back, it is as it opened.
  void enlargedWindowZoomsTheGrid() {
    auto w = StartWindow();
    ShowMonth(*w, 2026, 3);  // six rows
    auto* grid = w->monthGrid();
    const QSize opened = w->size();
    const QSize gridAtOne = grid->size();
    QCOMPARE(grid->zoom(), 1.0);

    w->resize(opened * 3 / 2);
    QTRY_COMPARE(w->size(), opened * 3 / 2);
    QVERIFY(std::abs(grid->zoom() - 1.5) < 0.01);
    QTRY_VERIFY(std::abs(grid->width() - gridAtOne.width() * 1.5) <= 1);
    const QWidget* frame = Child<QWidget>(*w, "FCalendrier");
    QTRY_VERIFY(frame->visibleRegion().boundingRect().contains(
        grid->onScreen(grid->tileRect(36)).translated(grid->mapTo(frame, QPoint(0, 0)))));
    // The mouse finds the tile under it at the new size.
    const QRect tile8 = grid->onScreen(grid->labelRect(8));
    QCOMPARE(grid->hitTest(grid->toGrid(tile8.center())).first, 8);
    // A long caption's panel opens beside the tile where it now stands.
    int longTile = -1;
    for (int i = 1; i < orv::kTileCount && longTile < 0; ++i)
      if (grid->tileVisible(i) && grid->caption(i).size() > 20) longTile = i;
    QVERIFY(longTile > 0);
    QTest::mouseMove(grid, grid->onScreen(grid->pictureRect(longTile)).center());
    auto* frame4 = Child<QWidget>(*w, "Frame4");
    QTRY_VERIFY(frame4->isVisible());
    const QPoint tile = grid->mapTo(w.get(), grid->onScreen(grid->tileRect(longTile)).topLeft());
    QCOMPARE(frame4->pos(), tile + QPoint(150, 0));
    // The week numbers stay in the margin, level with their rows.
    Child<QAction>(*w, "MSemaines")->trigger();
    auto* weeks = Child<QWidget>(*w, "WeekNumbers");
    QTRY_VERIFY(weeks->isVisible());
    QCOMPARE(weeks->geometry().right(), grid->geometry().left() - 1);
    QCOMPARE(weeks->height(), grid->height());
    // Only as wide: the height holds the zoom, the feast list takes the room.
    w->resize(opened.width() * 2, opened.height());
    QTRY_COMPARE(grid->zoom(), 1.0);

    w->resize(opened);
    QTRY_COMPARE(grid->size(), gridAtOne);
    // Never smaller than it opened.
    w->resize(opened / 2);
    QCOMPARE(w->size(), opened);
  }

  void smallScreensShrinkTheScale() {
    using orv::gui::ShrinkToFit;
    QCOMPARE(ShrinkToFit({948, 685}, {1600, 1000}), 1.0);  // a large screen: as designed
    QCOMPARE(ShrinkToFit({948, 685}, {948, 685}), 1.0);
    // 1600 x 1000 at double scale is 800 x 500 logical pixels: the height decides.
    const double s = ShrinkToFit({948, 685}, {800, 476});
    QVERIFY(s < 1.0);
    QVERIFY(948 * s <= 800 && 685 * s <= 476.0001);
    QCOMPARE(ShrinkToFit({948, 685}, {600, 2000}), 600.0 / 948);
    QCOMPARE(ShrinkToFit({948, 685}, {}), 1.0);
  }

  void designSizeIsKnownBeforeTheWindowIsBuilt() {
    // The screen fit is decided from the design size before any window
    // exists; the window as built must not come out larger than that size.
    const QSize design = orv::gui::FormPaques::DesignSize();
    auto w = StartWindow();
    QVERIFY2(w->width() <= design.width() && w->height() <= design.height(),
             qPrintable(QStringLiteral("%1x%2 built, %3x%4 designed")
                            .arg(w->width()).arg(w->height()).arg(design.width()).arg(design.height())));
    // ... and not much smaller either: the fit would shrink the program for nothing.
    QVERIFY(w->height() >= design.height() - 8);
  }

 private:
  QTemporaryDir configDir_;
};

QTEST_MAIN(MainWindowKeysTest)
#include "main_window_keys_test.moc"
