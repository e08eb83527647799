// Windows that remember: each window's size, place and maximised state kept
// in its own section of the settings and given back at its next opening,
// inside the screen found then, also when that screen is smaller than the
// one the window was left on. Run on the test screen (1280 x 800) and again
// on a smaller one (1024 x 600).
#include <algorithm>
#include <memory>
#include <map>
#include <set>

#include <QApplication>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QStyle>
#include <QTest>

#include "app_setup.h"
#include "clock.h"
#include "every_window.h"
#include "form_paques.h"
#include "gui_test_helpers.h"
#include "keep_on_screen.h"
#include "screen_fit.h"
#include "window_memory.h"

using orv::gui::FitStoredGeometry;
using orv::gui::StoredWindow;
using orv::gui::WindowSection;
using orv::guitest::EveryWindow;
using orv::guitest::WindowMaker;

namespace {

QString Describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

}  // namespace

class WindowMemoryTest : public QObject {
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
    orv::gui::SetClockForTesting(orv::CivilDate{2026, 12, 15});
  }
  void cleanup() { orv::gui::SetClockForTesting(std::nullopt); }

  // Every window of the program has a section of its own.
  void everyWindowHasItsOwnSection() {
    std::set<QString> sections;
    std::map<QString, QString> sectionOfClass;  // a window listed in several states keeps one section
    int kept = 0;
    for (const WindowMaker& maker : EveryWindow()) {
      std::unique_ptr<QWidget> w = maker.make();
      const QString section = WindowSection(*w);
      // The panels laid over the main window are not windows of their own.
      const bool panel = QLatin1String(maker.name) == QLatin1String("SaintsSearch") ||
                         QLatin1String(maker.name) == QLatin1String("AnniversaryEditor");
      QVERIFY2(section.isEmpty() == panel, maker.name);
      if (panel) continue;
      const QString cls = QString::fromLatin1(w->metaObject()->className());
      if (const auto seen = sectionOfClass.find(cls); seen != sectionOfClass.end()) {
        QCOMPARE(section, seen->second);
        continue;
      }
      sectionOfClass[cls] = section;
      ++kept;
      QVERIFY2(section.startsWith(QStringLiteral("Fenetres/")), qPrintable(section));
      QVERIFY2(sections.insert(section).second, qPrintable(section));
    }
    // The print preview, among every window, is known by its class.
    QPrintPreviewDialog preview;
    QCOMPARE(WindowSection(preview), QStringLiteral("Fenetres/Apercu"));
    QVERIFY(sections.count(QStringLiteral("Fenetres/Apercu")) == 1);
    QCOMPARE(static_cast<int>(sections.size()), kept);
  }

  // Moved and resized, then closed: the next one opens there.
  void everyWindowOpensWhereItWasLeft() {
    const QRect available = Available();
    int i = 0;
    for (const WindowMaker& maker : EveryWindow()) {
      QRect left;
      {
        std::unique_ptr<QWidget> w = maker.make();
        const QString section = WindowSection(*w);
        if (section.isEmpty()) continue;
        ++i;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Somewhere else, a little larger where it may grow.
        const QSize size = (w->size() + QSize(31, 17))
                               .boundedTo(w->maximumSize())
                               .boundedTo(available.size() - QSize(0, orv::gui::kTitleBarRoom));
        w->resize(size);
        // Inside the screen, where the program would have kept it: with
        // room for the title bar this platform does not draw.
        const QRect frame(available.topLeft() + QPoint(5 * i, 3 * i),
                          w->frameGeometry().size() + QSize(0, orv::gui::kTitleBarRoom));
        w->move(orv::gui::PlaceInside(frame, available));
        left = QRect(w->pos(), w->size());
        w->close();
        QSettings s;
        QCOMPARE(s.value(section + QStringLiteral("/X")).toString(), QString::number(left.x()));
        QCOMPARE(s.value(section + QStringLiteral("/Hauteur")).toString(), QString::number(left.height()));
        QCOMPARE(s.value(section + QStringLiteral("/Agrandie")).toString(), QStringLiteral("0"));
      }
      std::unique_ptr<QWidget> again = maker.make();
      again->show();
      QVERIFY(QTest::qWaitForWindowExposed(again.get()));
      QVERIFY2(QRect(again->pos(), again->size()) == left,
               qPrintable(QStringLiteral("%1: %2, left at %3")
                              .arg(maker.name, Describe(QRect(again->pos(), again->size())), Describe(left))));
      again->close();
    }
    QVERIFY(i >= 14);
  }

  // Maximised, it opens maximised; brought back down, it takes the size it
  // had before.
  void theMainWindowKeepsItsMaximisedState() {
    QRect normal;
    {
      auto w = std::make_unique<orv::gui::FormPaques>();
      w->StartUp();
      QVERIFY(QTest::qWaitForWindowExposed(w.get()));
      w->resize(QSize(1000, 700).boundedTo(Available().size()).expandedTo(w->minimumSize()));
      w->move(20, 10);
      normal = QRect(w->pos(), w->size());
      w->showMaximized();
      QTRY_VERIFY(w->isMaximized());
      w->close();
    }
    QCOMPARE(QSettings().value("Fenetres/Principale/Agrandie").toString(), QStringLiteral("1"));
    QCOMPARE(QSettings().value("Fenetres/Principale/Largeur").toString(), QString::number(normal.width()));
    auto w = std::make_unique<orv::gui::FormPaques>();
    w->StartUp();
    QTRY_VERIFY(w->isMaximized());
    w->showNormal();
    QTRY_VERIFY(!w->isMaximized());
    QTRY_COMPARE(w->size(), normal.size());
  }

  // Left widened by its side panel button, it opens widened: one click
  // brings it back to its narrow width.
  void theMainWindowReopensWidened() {
    {
      auto w = std::make_unique<orv::gui::FormPaques>();
      w->StartUp();
      QTest::mouseClick(orv::guitest::Child<QPushButton>(*w, "Command11"), Qt::LeftButton);
      QCOMPARE(w->width(), Available().width() - 7);  // the screen less 100 twips
      w->close();
    }
    auto w = std::make_unique<orv::gui::FormPaques>();
    w->StartUp();
    QCOMPARE(w->width(), Available().width() - 7);
    auto* button = orv::guitest::Child<QPushButton>(*w, "Command11");
    QVERIFY(button->text().startsWith(QLatin1Char('<')));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(w->width(), orv::gui::FormPaques::NarrowWidth());
    QVERIFY(button->text().startsWith(QLatin1Char('>')));
  }

  // Left on a larger screen, or on one that is gone: inside this one, and
  // no larger, each window that may shrink.
  void storedOnALargerScreenOpensInsideThisOne() {
    const QRect available = Available();
    for (const WindowMaker& maker : EveryWindow()) {
      std::unique_ptr<QWidget> probe = maker.make();
      const QString section = WindowSection(*probe);
      probe.reset();
      if (section.isEmpty()) continue;
      for (const QRect& stored : {QRect(1700, 1000, 2400, 1500), QRect(-3000, -40, 900, 500), QRect(900, 500, 900, 700)}) {
        orv::gui::WriteStoredWindow(section, {stored.topLeft(), stored.size(), false});
        std::unique_ptr<QWidget> w = maker.make();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QRect frame = w->frameGeometry();
        const QString where = QStringLiteral("%1 stored at %2: %3 in %4")
                                  .arg(maker.name, Describe(stored), Describe(frame), Describe(available));
        // Inside across and down; where even its least size is larger than
        // the screen, from the screen's left or top edge (its title bar shows).
        if (w->minimumWidth() <= available.width())
          QVERIFY2(frame.left() >= available.left() && frame.right() <= available.right(), qPrintable(where));
        else
          QVERIFY2(frame.left() == available.left(), qPrintable(where));
        if (w->minimumHeight() <= available.height())
          QVERIFY2(frame.top() >= available.top() && frame.bottom() <= available.bottom(), qPrintable(where));
        else
          QVERIFY2(frame.top() == available.top(), qPrintable(where));
        // As large as it was where the screen allows; made lower than it
        // was, it may be wider by a scroll bar, for its content to scroll.
        const int width = std::clamp(stored.width(), w->minimumWidth(),
                                     std::max(w->minimumWidth(), std::min(w->maximumWidth(), available.width())));
        const int scrollBar = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QVERIFY2(w->width() == width || (w->height() < stored.height() && w->width() > width &&
                                         w->width() <= std::min(width + scrollBar, available.width())),
                 qPrintable(where));
        w->close();
      }
    }
  }

  // A section damaged by hand is no place: the window opens as it always did.
  void unreadableSectionsAreIgnored() {
    int centred = -1;
    {
      auto w = std::make_unique<orv::gui::FormPaques>();
      w->StartUp();
      centred = w->frameGeometry().center().x();
    }
    QSettings().clear();
    const QVariantMap damaged[] = {
        {{"X", "abc"}, {"Y", "10"}, {"Largeur", "1000"}, {"Hauteur", "700"}},
        {{"X", "10"}, {"Y", "10"}, {"Largeur", "-5"}, {"Hauteur", "700"}},
        {{"X", "10"}, {"Y", "10"}, {"Largeur", "1000"}},
        {{"X", "99999999999"}, {"Y", "10"}, {"Largeur", "1000"}, {"Hauteur", "700"}},
        {{"X", "1, 2"}, {"Y", "10"}, {"Largeur", "1000"}, {"Hauteur", "700"}},
    };
    for (const QVariantMap& keys : damaged) {
      {
        QSettings s;
        s.remove(QStringLiteral("Fenetres"));
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
          s.setValue(QStringLiteral("Fenetres/Principale/") + it.key(), it.value());
      }
      auto w = std::make_unique<orv::gui::FormPaques>();
      w->StartUp();
      QCOMPARE(w->frameGeometry().center().x(), centred);
      QCOMPARE(w->size(), w->minimumSize());
    }
  }

  void fittingTheStoredGeometry() {
    const QRect screen(0, 24, 1280, 776);
    const QMargins frame(2, 30, 2, 2);
    const struct {
      QPoint position;
      QSize size, minimum;
      QRect expected;  // frame's top-left, inside's size
    } rows[] = {
        {{100, 100}, {800, 600}, {400, 300}, {100, 100, 800, 600}},     // fits: as it was
        {{1000, 600}, {800, 600}, {400, 300}, {476, 168, 800, 600}},    // moved in
        {{-200, -50}, {800, 600}, {400, 300}, {0, 24, 800, 600}},
        {{0, 0}, {2000, 1200}, {400, 300}, {0, 24, 1276, 744}},         // shrunk to the screen
        {{0, 0}, {2000, 1200}, {1300, 300}, {0, 24, 1300, 744}},        // never below its least
        {{5000, 5000}, {500, 400}, {400, 300}, {776, 368, 500, 400}},   // a screen gone
    };
    for (const auto& r : rows)
      QCOMPARE(FitStoredGeometry(StoredWindow{r.position, r.size, false}, frame, r.minimum, screen), r.expected);
  }

 private:
  QTemporaryDir configDir_;
};

QTEST_MAIN(WindowMemoryTest)
#include "window_memory_test.moc"
