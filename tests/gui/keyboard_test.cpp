// The whole program from the keyboard alone: Tab walks every window in
// reading order and comes back to where it started; the control holding the
// focus is ringed, under a light and a dark palette; the month grid's day
// under focus moves with the arrows, across the months, opens with Enter and
// is said to screen readers; Ctrl+T and Home go to today from every control
// of the main window (Home stays in a text field and in the feast list).
#include <algorithm>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSettings>
#include <QAction>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include "anniversary_editor.h"
#include "app_setup.h"
#include "apropos.h"
#include "cal_arab.h"
#include "cal_juif.h"
#include "cal_pata.h"
#include "calendriers.h"
#include "clock.h"
#include "contrast.h"
#include "focus_frame.h"
#include "form_equinoxe.h"
#include "form_paques.h"
#include "every_window.h"
#include "gui_test_helpers.h"
#include "help_window.h"
#include "ical_export_dialog.h"
#include "month_grid_view.h"
#include "param.h"
#include "reminder_dialog.h"
#include "reminder_panel.h"
#include "repartition.h"
#include "russe.h"
#include "saints_search.h"

using namespace orv::gui;
using orv::guitest::Child;
using orv::guitest::EveryWindow;
using orv::guitest::WindowMaker;

namespace {

// The control that shows the focus: the combo box or spin box around a line
// edit.
QWidget* Control(QWidget* w) {
  if (w == nullptr) return nullptr;
  QWidget* p = w->parentWidget();
  if (p != nullptr && (p->inherits("QComboBox") || p->inherits("QAbstractSpinBox"))) return p;
  return w;
}

// The controls that take the focus by Tab in `window`: shown and enabled.
QList<QWidget*> Focusable(QWidget* window) {
  QList<QWidget*> out;
  for (QWidget* c : window->findChildren<QWidget*>()) {
    if (c->window() != window || !c->isVisibleTo(window) || !c->isEnabled()) continue;
    if (!(c->focusPolicy() & Qt::TabFocus) || c->focusProxy() != nullptr) continue;
    if (Control(c) != c) continue;  // a combo box's own line edit
    out << c;
  }
  return out;
}

// What Tab stops on once: a control, or a group of radio buttons (Tab stops
// on one of them, the arrows go through the group).
const QObject* TabStop(QWidget* c) {
  auto* b = qobject_cast<QAbstractButton*>(c);
  if (b == nullptr || !b->autoExclusive() || !b->inherits("QRadioButton")) return c;
  if (b->group() != nullptr) return b->group();
  return b->parentWidget();
}

QRect OnWindow(QWidget* c) { return QRect(c->mapTo(c->window(), QPoint(0, 0)), c->size()); }

// `b` comes before `a` in reading order: above it in the same column, or
// left of it on the same line.
bool ReadBefore(const QRect& b, const QRect& a) {
  const bool sameColumn = b.left() < a.right() && a.left() < b.right();
  const bool sameLine = b.top() < a.bottom() && a.top() < b.bottom();
  if (sameColumn && b.bottom() <= a.top()) return true;
  return sameLine && !sameColumn && b.right() <= a.left();
}

QString Describe(QWidget* c) {
  QString text;
  if (auto* b = qobject_cast<QAbstractButton*>(c)) text = b->text();
  const QRect r = OnWindow(c);
  return QStringLiteral("%1 \"%2\" %3 (%4,%5 %6x%7)")
      .arg(QLatin1String(c->metaObject()->className()), c->objectName(), text)
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height());
}

// The controls Tab goes through from the first one, until it comes back to
// it (or 300 presses).
QList<QWidget*> TabWalk(QWidget* window, bool& closed) {
  QList<QWidget*> focusable = Focusable(window);
  QList<QWidget*> walk;
  closed = false;
  // The first control of the focus chain that Tab stops on.
  QWidget* start = nullptr;
  for (QWidget* c = window->nextInFocusChain(); c != window && start == nullptr; c = c->nextInFocusChain())
    if (focusable.contains(Control(c))) start = c;
  if (start == nullptr) return walk;
  start->setFocus(Qt::TabFocusReason);
  walk << Control(QApplication::focusWidget());
  for (int n = 0; n < 300; ++n) {
    QWidget* before = QApplication::focusWidget();
    if (before == nullptr) break;
    QTest::keyClick(before, Qt::Key_Tab);
    QWidget* now = Control(QApplication::focusWidget());
    if (now == nullptr) break;
    if (now == walk.last()) continue;  // Tab went on inside the control (a page's links)
    if (now == walk.first()) {
      closed = true;
      break;
    }
    walk << now;
  }
  return walk;
}

QColor Pixel(const QImage& img, QPoint p, qreal dpr) {
  return img.pixelColor(QPoint(qRound(p.x() * dpr), qRound(p.y() * dpr)));
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(configDir_.isValid());
    orv::guitest::UseSettingsIn(configDir_.path());
    SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    anniversaries_ = configDir_.filePath(QStringLiteral("Ani.txt"));
    orv::guitest::WriteFile(anniversaries_, "03;05;Paul;1970\r\n12;25;Noël chez Jeanne;\r\n");
  }
  void init() {
    QSettings().clear();
    SetClockForTesting(orv::CivilDate{2024, 12, 10}, 1);
  }
  void cleanup() { SetClockForTesting(std::nullopt, std::nullopt); }

  // In every window Tab reaches each control once, in reading order (never
  // back up its column nor back left along its line, but once, from the last
  // control to the first), and comes back to where it started.
  void tabWalksEveryWindowInReadingOrder() {
    for (const WindowMaker& maker : EveryWindow(anniversaries_, true)) {
      std::unique_ptr<QWidget> w = maker.make();
      w->setAttribute(Qt::WA_DeleteOnClose, false);
      w->show();
      w->activateWindow();
      QVERIFY2(QTest::qWaitForWindowActive(w.get()), maker.name);
      const QList<QWidget*> focusable = Focusable(w.get());
      if (focusable.isEmpty()) {  // the about box: Escape or a click closes it
        QCOMPARE(QLatin1String(maker.name), QLatin1String("apropos"));
        w->close();
        continue;
      }
      bool closed = false;
      const QList<QWidget*> walk = TabWalk(w.get(), closed);
      QStringList walked;
      for (QWidget* c : walk) walked << Describe(c);
      const QString where = QLatin1String(maker.name) + QLatin1String(": ") + walked.join(QLatin1String(" > "));
      QVERIFY2(!walk.isEmpty(), maker.name);
      QVERIFY2(closed, qPrintable(QLatin1String("Tab never came back: ") + where));
      QList<const QObject*> stops;
      for (QWidget* c : walk) stops << TabStop(c);
      for (QWidget* c : focusable)
        QVERIFY2(stops.count(TabStop(c)) == 1,
                 qPrintable(QStringLiteral("%1 reached %2 times; %3").arg(Describe(c)).arg(stops.count(TabStop(c))).arg(where)));
      // Round the circle, Tab goes back up or left once only: from the last
      // control to the first.
      QStringList backwards;
      for (qsizetype i = 0; i < walk.size(); ++i) {
        QWidget* from = walk[i];
        QWidget* to = walk[(i + 1) % walk.size()];
        if (ReadBefore(OnWindow(to), OnWindow(from))) backwards << Describe(to) + QLatin1String(" after ") + Describe(from);
      }
      QVERIFY2(backwards.size() <= 1, qPrintable(backwards.join(QLatin1String("; ")) + QLatin1String("; ") + where));
      w->close();
    }
  }

  // The control holding the focus is ringed, just outside it, in a colour
  // that stands out from the window's ground, light or dark; the ring is
  // drawn on the window's own pixels.
  // The menu bar, which takes the keys when Alt opens a menu, lights its
  // title: the ring leaves it alone.
  void menuBarIsNotRinged() {
    FormPaques w;
    w.StartUp();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.monthGrid()->setFocus(Qt::TabFocusReason);
    w.menuBar()->setFocus(Qt::ShortcutFocusReason);
    QCOMPARE(QApplication::focusWidget(), w.menuBar());
    auto* ring = w.findChild<QWidget*>(QStringLiteral("CadreFocus"));
    QVERIFY(ring == nullptr || !ring->isVisible());
  }

  void focusedControlIsRinged() {
    const QPalette saved = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x19, 0x19, 0x19));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    QPalette dimHighlight = saved;  // a highlight too pale for the light window
    dimHighlight.setColor(QPalette::Highlight, QColor(0xd8, 0xe8, 0xf8));
    for (const QPalette& palette : {saved, dark, dimHighlight}) {
      QApplication::setPalette(palette);
      const QColor ring = FocusFrameColour(palette);
      QVERIFY(ContrastRatio(ring, palette.color(QPalette::Window)) >= 3.0);
      for (const WindowMaker& maker : EveryWindow(anniversaries_, true)) {
        const QString name = QLatin1String(maker.name);
        std::unique_ptr<QWidget> w = maker.make();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        for (QWidget* c : Focusable(w.get())) {
          if (DrawsOwnFocusFrame(c)) continue;
          c->setFocus(Qt::TabFocusReason);
          QCOMPARE(Control(QApplication::focusWidget()), c);
          auto* ringWidget = w->findChild<QWidget*>(QStringLiteral("CadreFocus"));
          QVERIFY2(ringWidget && ringWidget->isVisible(), qPrintable(name + QLatin1Char('/') + Describe(c)));
          // Just outside the control; inside the window's edges where the
          // control reaches them (or a scrolled sheet's).
          const QRect around = OnWindow(c).adjusted(-kFocusFrameMargin, -kFocusFrameMargin, kFocusFrameMargin,
                                                    kFocusFrameMargin);
          QVERIFY2(OnWindow(ringWidget) == around.intersected(OnWindow(ringWidget->parentWidget())),
                   qPrintable(name + QLatin1Char('/') + Describe(c)));
          QVERIFY(OnWindow(ringWidget).contains(OnWindow(c).intersected(OnWindow(ringWidget->parentWidget()))));
        }
        if (Focusable(w.get()).isEmpty()) {
          w->close();
          continue;
        }
        // On the pixels: the ring's colour on its left and top sides, around
        // the first button (or control) of the window.
        QWidget* probe = nullptr;
        auto wholeInView = [](QWidget* c) { return c->visibleRegion().boundingRect() == c->rect(); };
        for (QWidget* c : Focusable(w.get()))
          if (probe == nullptr && qobject_cast<QAbstractButton*>(c) && wholeInView(c)) probe = c;
        if (probe == nullptr) probe = Focusable(w.get()).first();
        probe->setFocus(Qt::TabFocusReason);
        const QImage img = w->grab().toImage();
        const qreal dpr = img.devicePixelRatio();
        const QRect r = OnWindow(w->findChild<QWidget*>(QStringLiteral("CadreFocus")));
        const QPoint left(r.left() + 1, r.center().y());
        const QPoint above(r.center().x(), r.top() + 1);
        for (const QPoint& p : {left, above}) {
          const QColor seen = Pixel(img, p, dpr);
          QVERIFY2(ContrastRatio(seen, ring) < 1.3 && ContrastRatio(seen, palette.color(QPalette::Window)) >= 2.5,
                   qPrintable(QStringLiteral("%1/%2: %3 where the ring is %4")
                                  .arg(name, Describe(probe), seen.name(), ring.name())));
        }
        w->close();
      }
    }
    QApplication::setPalette(saved);
  }

  // The grid takes the focus; the arrows move its day, past the month's
  // ends into the next or previous month; Enter shows the day's feasts as
  // the tile panel does; the day's date and feasts are its accessible name.
  void gridDayMovesWithTheArrows() {
    FormPaques w;
    w.StartUp();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    MonthGridView* grid = w.monthGrid();
    QVERIFY(grid->focusPolicy() & Qt::TabFocus);
    grid->setFocus(Qt::TabFocusReason);
    QCOMPARE(grid->focusedDay(), 10);  // today, in today's month
    const struct {
      Qt::Key key;
      int year, month, day;
    } kSteps[] = {
        {Qt::Key_Right, 2024, 12, 11}, {Qt::Key_Left, 2024, 12, 10}, {Qt::Key_Up, 2024, 12, 3},
        {Qt::Key_Up, 2024, 11, 26},    {Qt::Key_Down, 2024, 12, 3},  {Qt::Key_Left, 2024, 12, 2},
        {Qt::Key_Left, 2024, 12, 1},   {Qt::Key_Left, 2024, 11, 30}, {Qt::Key_Right, 2024, 12, 1},
        {Qt::Key_Down, 2024, 12, 8},   {Qt::Key_Down, 2024, 12, 15}, {Qt::Key_Down, 2024, 12, 22},
        {Qt::Key_Down, 2024, 12, 29},  {Qt::Key_Down, 2025, 1, 5},   {Qt::Key_Up, 2024, 12, 29},
        {Qt::Key_Right, 2024, 12, 30}, {Qt::Key_Right, 2024, 12, 31}, {Qt::Key_Right, 2025, 1, 1},
    };
    for (const auto& step : kSteps) {
      QTest::keyClick(grid, step.key);
      QVERIFY(grid->hasFocus());
      QCOMPARE(w.Annee(), step.year);
      QCOMPARE(w.Mois(), step.month);
      QCOMPARE(grid->focusedDay(), step.day);
      const int tile = grid->focusedTile();
      QVERIFY(tile > 0);
      QCOMPARE(grid->model().tiles[static_cast<std::size_t>(tile)].day, step.day);
    }
    // February of a leap year: from the 31st of January a week on is the 7th.
    auto* month = Child<QComboBox>(w, "Combo2");
    auto* year = Child<QComboBox>(w, "Combo1");
    year->setCurrentIndex(2024);
    month->setCurrentIndex(0);
    grid->setFocus(Qt::TabFocusReason);
    grid->setFocusedDay(31);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(w.Mois(), 2);
    QCOMPARE(grid->focusedDay(), 7);
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(w.Mois(), 1);
    QCOMPARE(grid->focusedDay(), 31);
    // The calendar's first day: the arrows stop there.
    year->setCurrentIndex(0);
    month->setCurrentIndex(0);
    grid->setFocusedDay(1);
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(w.Annee(), 0);
    QCOMPARE(w.Mois(), 1);
    QCOMPARE(grid->focusedDay(), 1);

    // 14 July 2024: its date and feast, said and shown.
    year->setCurrentIndex(2024);
    month->setCurrentIndex(6);
    grid->setFocus(Qt::TabFocusReason);
    grid->setFocusedDay(13);
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->accessibleName(), QStringLiteral("dimanche 14 juillet 2024 : Fête nationale"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("dimanche 14 juillet 2024 : Fête nationale"));
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->accessibleName(), QStringLiteral("lundi 15 juillet 2024 : pas de fête"));
    auto* panel = w.findChild<QFrame*>(QStringLiteral("Frame4"));
    QVERIFY(panel && !panel->isVisible());
    QTest::keyClick(grid, Qt::Key_Left);
    QTest::keyClick(grid, Qt::Key_Space);  // Enter writes an event on the day
    QVERIFY(panel->isVisible());
    QCOMPARE(Child<QLabel>(*panel, "Label8")->text(), QStringLiteral("14 Juillet 2024"));
    QVERIFY(Child<QLabel>(*panel, "Label2")->text().contains(QStringLiteral("Fête nationale")));
    QTest::keyClick(grid, Qt::Key_Right);  // moving on closes it
    QVERIFY(!panel->isVisible());
    QTest::keyClick(grid, Qt::Key_Space);
    QVERIFY(panel->isVisible());
    QTest::keyClick(grid, Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
    // Today is said so; Home brings the day back to it.
    QTest::keyClick(grid, Qt::Key_Home);
    QCOMPARE(w.Mois(), 12);
    QCOMPARE(grid->focusedDay(), 10);
    QVERIFY(grid->accessibleName().startsWith(QStringLiteral("mardi 10 décembre 2024")));
    QVERIFY(grid->accessibleName().endsWith(QStringLiteral("(aujourd'hui)")));
    // The ring is on the tile, in the focus colour.
    const QImage img = grid->grab().toImage();
    const QRect tile = grid->onScreen(grid->tileRect(grid->focusedTile()));
    const QColor seen = Pixel(img, QPoint(tile.left() + 1, tile.center().y()), img.devicePixelRatio());
    QVERIFY2(ContrastRatio(seen, FocusFrameColour(grid->palette())) < 1.3, qPrintable(seen.name()));
  }

  // Ctrl+T goes to today from every control of the main window; Home too,
  // but in a text field (it goes to the start of the text) and in the feast
  // list (its first line).
  void todayFromEveryControl() {
    FormPaques w;
    w.StartUp();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* month = Child<QComboBox>(w, "Combo2");
    auto* year = Child<QComboBox>(w, "Combo1");
    const QList<QWidget*> controls = Focusable(&w);
    QVERIFY(controls.size() >= 10);
    for (const bool home : {false, true}) {
      for (QWidget* c : controls) {
        year->setCurrentIndex(1900);
        month->setCurrentIndex(2);
        c->setFocus(Qt::TabFocusReason);
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        if (home)
          QTest::keyClick(target, Qt::Key_Home);
        else
          QTest::keyClick(target, Qt::Key_T, Qt::ControlModifier);
        const bool keepsHome = qobject_cast<QLineEdit*>(target) != nullptr || c->objectName() == QLatin1String("List3");
        const QString where = Describe(c) + (home ? QLatin1String(" Home") : QLatin1String(" Ctrl+T"));
        if (home && keepsHome) {
          QVERIFY2(w.Annee() == 1900 && w.Mois() == 3, qPrintable(where));
        } else {
          QVERIFY2(w.Annee() == 2024 && w.Mois() == 12, qPrintable(where));
        }
      }
    }
  }

  // A window that stands in for the main one gives the focus back where it
  // was when it closes (Escape): the grid's day stays under the keyboard.
  void focusComesBackToTheMainWindow() {
    FormPaques w;
    w.StartUp();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    for (const char* action : {"MCorresp", "Mabout"}) {
      w.monthGrid()->setFocus(Qt::TabFocusReason);
      // Through the menus, from the keyboard: Alt alone puts the menu bar
      // under the keys (it takes the focus), then its letter opens a menu.
      QTest::keyPress(w.monthGrid(), Qt::Key_Alt, Qt::AltModifier);
      QTest::keyRelease(w.monthGrid(), Qt::Key_Alt, Qt::NoModifier);
      QVERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()));
      QTest::keyClick(QApplication::focusWidget(), QLatin1String(action) == QLatin1String("Mabout") ? Qt::Key_A : Qt::Key_F);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      menu->setActiveAction(Child<QAction>(w, action));
      QTest::keyClick(menu, Qt::Key_Return);
      QTRY_VERIFY(!w.isVisible());
      QWidget* other = nullptr;
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &w && top->isVisible() && !top->inherits("QMenu")) other = top;
      QVERIFY2(other, action);
      other->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(other));
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : other, Qt::Key_Escape);
      QTRY_VERIFY(w.isVisible());
      QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.monthGrid()));
    }
  }

  // The panels laid over the calendar keep Tab to themselves: it never goes
  // to the controls they hide, either way.
  void panelsKeepTabToThemselves() {
    FormPaques w;
    w.StartUp();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    for (const char* action : {"MANI", "MSaint"}) {
      Child<QAction>(w, action)->trigger();
      QWidget* panel = w.findChild<QWidget*>(QLatin1String(action) == QLatin1String("MANI") ? QStringLiteral("Frame3")
                                                                                           : QStringLiteral("Frame1"));
      QVERIFY(panel && panel->isVisible());
      QVERIFY(panel->isAncestorOf(QApplication::focusWidget()));
      QSet<QWidget*> seen;
      for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (int n = 0; n < 25; ++n) {
          QTest::keyClick(QApplication::focusWidget(), key);
          QVERIFY2(panel->isAncestorOf(QApplication::focusWidget()),
                   qPrintable(QLatin1String(action) + QLatin1String(": ") + Describe(QApplication::focusWidget())));
          seen << QApplication::focusWidget();
        }
      }
      QVERIFY(seen.size() >= 3);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      QVERIFY(!panel->isVisible());
    }
  }

  // With the search's finds over the feast list, Tab goes from the field to
  // the finds, never to the list they cover; the finds have a name.
  void searchFindsTakeTheListsPlaceUnderTab() {
    FormPaques w;
    w.StartUp();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* field = Child<QLineEdit>(w, "Rechercher");
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, QStringLiteral("noel"));
    QWidget* finds = w.findChild<QWidget*>(QStringLiteral("ResultatsRecherche"));
    QTRY_VERIFY(finds && finds->isVisible());
    QVERIFY(!QAccessible::queryAccessibleInterface(finds)->text(QAccessible::Name).isEmpty());
    QList<QWidget*> reached;
    for (int n = 0; n < 30; ++n) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached << QApplication::focusWidget();
    }
    QVERIFY(reached.contains(finds));
    QVERIFY(!reached.contains(w.findChild<QWidget*>(QStringLiteral("List3"))));
  }

  // The anniversaries editor: an Alt letter on every button, Alt+J adds.
  void editorButtonsHaveAltLetters() {
    auto w = std::make_unique<AnniversaryEditor>(anniversaries_);
    w->Open();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
      QVERIFY2(b->text().contains(QLatin1Char('&')), qPrintable(b->objectName()));
    auto* list = Child<QListWidget>(*w, "List4");
    const int rows = list->count();
    Child<QLineEdit>(*w, "TANI(0)")->setText(QStringLiteral("2"));
    Child<QLineEdit>(*w, "TANI(1)")->setText(QStringLiteral("4"));
    Child<QLineEdit>(*w, "TANI(3)")->setText(QStringLiteral("Claire"));
    QVERIFY(!w->isReadOnly());
    QTest::keyClick(w.get(), Qt::Key_J, Qt::AltModifier);
    QTRY_COMPARE(list->count(), rows + 1);  // the button clicks as it is seen pressed
  }

 private:
  QTemporaryDir configDir_;
  QString anniversaries_;
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
