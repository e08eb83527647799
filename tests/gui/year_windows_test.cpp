// The Hebrew and Muslim year windows: opening on today, the arrows, the typed
// year, the main window's menu and toolbar, and the one-page printout.
#include <algorithm>
#include <memory>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app_setup.h"
#include "cal_arab.h"
#include "cal_juif.h"
#include "clock.h"
#include "form_paques.h"
#include "print_preview.h"
#include "year_grid_view.h"
#include "gui_test_helpers.h"

using namespace orv::gui;

namespace {

// Looks through all descendants for one with both this type and this object name, and gives null
// when there is none. Names such as "Command2(1)" are plain strings to it, brackets included.
template <class T>
T* Child(const QObject& parent, const char* name) {
  return parent.findChild<T*>(QString::fromLatin1(name));
}

// A missing label yields "<absent>" instead of a null dereference, so the comparison in the test
// fails with a readable text.
QString LabelText(const QWidget& w, const char* name) {
  const auto* l = Child<QLabel>(w, name);
  return l ? l->text() : QStringLiteral("<absent>");
}

// Closes the message box the next action opens, keeping its text.
void AnswerNextMessageBox(QString* text) {
  // Must be called before the action: a modal box blocks its caller, and this zero timer then
  // fires inside the box's own event loop. The string has to outlive that moment. If no message
  // box is active when the timer fires, the string stays empty, which callers take as "no message
  // shown".
  QTimer::singleShot(0, [text] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      *text = box->text();
      // Accepting ends the box's event loop, so the blocked key press or click in the test can
      // return.
      box->accept();
    }
  });
}

// Screenshots and PDFs for a look by eye when ORVALIS_LOOK_DIR names a folder.
void Keep(QWidget& w, const QString& name) {
  const QString dir = qEnvironmentVariable("ORVALIS_LOOK_DIR");
  if (dir.isEmpty()) return;
  // The window is shown and given 50 ms of event loop to lay itself out before the grab. The
  // result of save() is not looked at, so a picture cannot fail a test.
  w.show();
  QTest::qWait(50);
  w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace

// Each test builds its own window, drives it through object names and mouse or key events, then
// reads labels, the view and the grid. Slots of the grid start at 1 and give 30 places to each
// month: slot = 30 x (month column - 1) + day. Headers count from 0. The tests share the settings
// folder and the date fixed by init(), on which the expected years and "today" slots rest.
class YearWindowsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    // The folder has to exist before the settings are pointed at it, and both come before the
    // first window is built.
    QVERIFY(configDir_.isValid());
    orv::guitest::UseSettingsIn(configDir_.path());
    // The cast finds a QApplication because QTEST_MAIN creates one for a widgets test.
    SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }
  // Runs before each test, with cleanup() after it. Changing this date changes the expected values
  // of the opening tests, the menu years and the printout titles.
  void init() { SetClockForTesting(orv::CivilDate{2026, 12, 14}); }
  void cleanup() { SetClockForTesting(std::nullopt); }

  void hebrewOpensOnTodaysYear() {
    CalJuif w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Calendrier Hébreu moderne"));
    // 15 twips make one pixel here: 13950 / 15 = 930 and 9735 / 15 = 649.
    QCOMPARE(w.size(), QSize(930, 649));  // 13950 x 9735 twips
    // 14 December 2026 lies after the autumn new year: Hebrew year 5787.
    QCOMPARE(LabelText(w, "Text2(1)"), QStringLiteral("5787"));
    QCOMPARE(LabelText(w, "JourJuif"), QStringLiteral("4 Tevet"));
    QCOMPARE(LabelText(w, "Text4"), QStringLiteral("2026 - 2027"));
    const auto& days = w.grid()->daySlots();
    // 4 Tevet is day 4 of the fourth column: 3 x 30 + 4 = 94.
    QVERIFY(days[94].today);
    QCOMPARE(days[94].caption, QStringLiteral("14/12/26"));
    QCOMPARE(w.grid()->headers().size(), std::size_t{13});
    Keep(w, "hebreu");
  }

  void hebrewArrows() {
    CalJuif w;
    auto* back = Child<QPushButton>(w, "Command2(1)");
    // The view opens on civil year 2027, the second of "2026 - 2027", so three steps back give
    // 2024 and the Hebrew year 5784, which began in 2023.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(w.view().civilYear, 2024);
    // 383 days is a leap year of thirteen months in its short form, which the next label spells
    // out.
    QCOMPARE(LabelText(w, "Duree(1)"), QStringLiteral("383"));
    QCOMPARE(LabelText(w, "Label3(1)"), QStringLiteral("Année Embolismique (Embolismique Déficiente)"));
    QCOMPARE(LabelText(w, "LabelPess"), QStringLiteral("mardi 23 avril 2024"));
    // The trailing space belongs to the expected caption.
    QCOMPARE(w.grid()->daySlots()[1].caption, QStringLiteral("Rosh Hashana "));
    QVERIFY(w.grid()->daySlots()[1].captionBlue);
    // 15 Nisan, the Passover date checked above: Nisan is the eighth column, so 7 x 30 + 15 = 225.
    QVERIFY(w.grid()->daySlots()[225].dayBlue);
    // Index 6 is the seventh column, used by the extra month. It is live in this thirteen-month
    // year and grey in the twelve-month year tested below.
    QVERIFY(!w.grid()->headers()[6].grey);
    // Today's date stays written, without a highlight in another year.
    QCOMPARE(LabelText(w, "JourJuif"), QStringLiteral("4 Tevet"));
    for (const auto& s : w.grid()->daySlots()) QVERIFY(!s.today);

    // Two steps forward lead from 2024 to 2026, a common year.
    QTest::mouseClick(Child<QPushButton>(w, "Command2(2)"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(w, "Command2(2)"), Qt::LeftButton);
    QCOMPARE(LabelText(w, "Label3(1)"), QStringLiteral("Année Commune (Commune Régulière)"));
    QVERIFY(w.grid()->headers()[6].grey);

    // "<<<" at 150 gives 100; there the arrows back are greyed.
    w.StepYear(150 - w.view().civilYear);
    QTest::mouseClick(Child<QPushButton>(w, "Command2(4)"), Qt::LeftButton);
    QCOMPARE(w.view().civilYear, 100);
    QVERIFY(!Child<QPushButton>(w, "Command2(4)")->isEnabled());
    QVERIFY(!Child<QPushButton>(w, "Command2(1)")->isEnabled());
    // At the lower end the way forward must stay open.
    QVERIFY(Child<QPushButton>(w, "Command2(5)")->isEnabled());
    // StepYear() takes a difference, not a year, hence the target minus the current year. From
    // 3350 the click lands on 3400, the other end, where the forward arrow is greyed.
    w.StepYear(3350 - w.view().civilYear);
    QTest::mouseClick(Child<QPushButton>(w, "Command2(5)"), Qt::LeftButton);
    QCOMPARE(w.view().civilYear, 3400);
    QVERIFY(!Child<QPushButton>(w, "Command2(2)")->isEnabled());
  }

  void muslimOpensOnTodaysYear() {
    CalArab w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Calendrier Musulman moderne."));
    QCOMPARE(Child<QLineEdit>(w, "Text1")->text(), QStringLiteral("1448"));
    QCOMPARE(LabelText(w, "Label3"), QStringLiteral("Commune"));
    QCOMPARE(LabelText(w, "Text4"), QStringLiteral("2026 - 2027"));
    QCOMPARE(LabelText(w, "JourMusul"), QStringLiteral("4 Radjab"));
    // 4 Radjab is day 4 of the seventh month: 6 x 30 + 4 = 184. Months of 29 days still take 30
    // slots, so this is not the day's number within the year.
    QVERIFY(w.grid()->daySlots()[184].today);
    QCOMPARE(w.grid()->headers().size(), std::size_t{12});
    Keep(w, "musulman");
  }

  void muslimTypedYears() {
    CalArab w;
    // Counts refusals from here on, so the valid 1447 typed first must not add to the two expected
    // at the end of the loop.
    QSignalSpy refused(&w, &CalArab::yearRefused);
    auto* box = Child<QLineEdit>(w, "Text1");
    // Setting the text alone is not enough: the Return key is what submits the year.
    auto type = [box](const QString& text) {
      box->setText(text);
      QTest::keyClick(box, Qt::Key_Return);
    };

    type(QStringLiteral("1447"));
    QCOMPARE(LabelText(w, "Label3"), QStringLiteral("Abondante"));
    // Slot 360 is 11 x 30 + 30, the thirtieth day of the last month, which exists in a year of 355
    // days but not in one of 354.
    QVERIFY(w.grid()->daySlots()[360].visible);
    QCOMPARE(w.grid()->daySlots()[360].caption, QStringLiteral("16/06/26"));

    // Letters, and a year beyond 9999: a message, the year shown stays.
    for (const QString& bad : {QStringLiteral("abc"), QStringLiteral("20000")}) {
      QString message;
      // Armed before typing, since the key press does not return until the box is closed.
      AnswerNextMessageBox(&message);
      type(bad);
      QVERIFY2(!message.isEmpty(), qPrintable(bad));
      // After a refusal both the field and the view must be back on the last good year, not just
      // one of them.
      QCOMPARE(box->text(), QStringLiteral("1447"));
      QCOMPARE(w.view().year, 1447);
    }
    QCOMPARE(refused.count(), 2);

    // Back from 0 the grid loses its dates; on again, 0 starts 27 July 621.
    type(QStringLiteral("0"));
    QTest::mouseClick(Child<QPushButton>(w, "Command2"), Qt::LeftButton);
    QCOMPARE(box->text(), QStringLiteral("-1"));
    QCOMPARE(w.grid()->daySlots()[1].caption, QString());
    QCOMPARE(LabelText(w, "Label3"), QStringLiteral("Commune"));  // year 0's, kept
    QTest::mouseClick(Child<QPushButton>(w, "Command4"), Qt::LeftButton);
    QCOMPARE(box->text(), QStringLiteral("0"));
    // Slot 2 is the second day, hence the 28th, and captions keep two digits of the year: 621
    // becomes "21".
    QCOMPARE(w.grid()->daySlots()[2].caption, QStringLiteral("28/07/21"));

    // The last year: no step beyond it.
    type(QStringLiteral("9665"));
    QVERIFY(!Child<QPushButton>(w, "Command4")->isEnabled());
  }

  void mainWindowOpensThem() {
    FormPaques main;
    main.StartUp();
    auto* mjui = Child<QAction>(main, "MJui");
    QVERIFY(mjui->isEnabled());
    mjui->trigger();
    // The windows are looked up as children of the main window, so this count shows whether a
    // second one was created.
    QCOMPARE(main.findChildren<CalJuif*>().size(), 1);
    QVERIFY(main.findChild<CalJuif*>()->isVisible());
    // A second time raises the same window.
    QTest::mouseClick(Child<QToolButton>(main, "Command7"), Qt::LeftButton);
    // The menu opened it and the toolbar is pressed now; the Muslim window is tried the other way
    // round, so both entries must share one window in either order.
    QCOMPARE(main.findChildren<CalJuif*>().size(), 1);
    QTest::mouseClick(Child<QToolButton>(main, "Command6"), Qt::LeftButton);
    QCOMPARE(main.findChildren<CalArab*>().size(), 1);
    Child<QAction>(main, "MMusul")->trigger();
    QCOMPARE(main.findChildren<CalArab*>().size(), 1);
    // "&Retour" closes and unloads it.
    QPointer<CalArab> arab = main.findChild<CalArab*>();
    // The search starts from the Muslim window, so a button of the same name elsewhere cannot be
    // picked.
    QTest::mouseClick(Child<QToolButton>(*arab, "Command3"), Qt::LeftButton);
    // QPointer turns null when the object is destroyed. The macro keeps the event loop running
    // while it waits, so a deletion posted for later also counts.
    QTRY_VERIFY(arab.isNull());
    main.close();
  }

  // The texts under the grid are never cut nor run into their neighbours,
  // at either end of the range and in the years with the longest texts.
  void hebrewTextsUnderTheGridFit() {
    CalJuif w;
    w.show();
    // Widths and positions are measured only once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QStringList names = {QStringLiteral("LabelPess"), QStringLiteral("Text4"), QStringLiteral("Label3(1)"),
                               QStringLiteral("JourJuif"), QStringLiteral("Label1(1)"), QStringLiteral("Text2(1)")};
    // Today's Hebrew date at its widest, whatever today is.
    const auto* today = w.findChild<QLabel*>(QStringLiteral("JourJuif"));
    // The clock is fixed, so the label itself only ever shows "4 Tevet". The widest case is built
    // from "30 ", the longest day number, and each month name in the headers.
    int widestToday = 0;
    for (const auto& h : w.grid()->headers())
      widestToday = std::max(widestToday, today->fontMetrics().horizontalAdvance(QStringLiteral("30 ") + h.name));
    for (const int year : {100, 101, 325, 1582, 1583, 2024, 2027, 3392, 3400}) {
      w.StepYear(year - w.view().civilYear);
      QCOMPARE(w.view().civilYear, year);
      if (year == 100) Keep(w, QStringLiteral("hebreu-100"));
      // Emptied for each year: rectangles are compared only with those of the same year.
      std::vector<QRect> placed;
      for (const QString& name : names) {
        const auto* l = w.findChild<QLabel*>(name);
        QVERIFY(l);
        const int needed = l->fontMetrics().horizontalAdvance(l->text());
        QVERIFY2(l->contentsRect().width() >= needed,
                 qPrintable(QStringLiteral("%1 in %2: \"%3\" needs %4 px, has %5")
                                .arg(name).arg(year).arg(l->text()).arg(needed).arg(l->contentsRect().width())));
        QVERIFY2(w.rect().contains(l->geometry()), qPrintable(name));
        // The part of the label that holds text meets no other such part nor a button.
        QRect text = l->geometry();
        // An empty QRect intersects nothing, so the width is kept at 1 or more and a label without
        // text still holds its place.
        text.setWidth(std::max(name == QLatin1String("JourJuif") ? widestToday : needed, 1));
        // Right-aligned text sits at the far end of its label: with a label from x = 100, 200
        // wide, and text 60 wide, the rectangle covers 240 to 299.
        if (l->alignment() & Qt::AlignRight) text.moveRight(l->geometry().right());
        // Comparing each label with those placed before it covers every pair once.
        for (const QRect& other : placed) QVERIFY2(!other.intersects(text), qPrintable(name));
        for (const auto* b : w.findChildren<QPushButton*>())
          QVERIFY2(!b->geometry().intersects(text), qPrintable(name + QLatin1Char(' ') + b->objectName()));
        placed.push_back(text);
      }
    }
  }

  void printoutsAsPdf() {
    QTemporaryDir dir;
    const QString look = qEnvironmentVariable("ORVALIS_LOOK_DIR");
    CalJuif hebrew;
    // Goes from civil year 2027 to 2024, which the title must show as 5784 = 2023 - 2024.
    hebrew.StepYear(-3);
    CalArab muslim;
    struct Row {
      QString name, title;
      PageLayout layout;
    };
    // The lambdas hold references to the two windows, so the rows must not outlive them.
    const Row rows[] = {
        {QStringLiteral("hebreu"), hebrew.PrintTitle(),
         [&hebrew](const orv::print::PageSize& s) { return hebrew.PrintLayout(s); }},
        {QStringLiteral("musulman"), muslim.PrintTitle(),
         [&muslim](const orv::print::PageSize& s) { return muslim.PrintLayout(s); }},
    };
    QCOMPARE(rows[0].title, QStringLiteral("Calendrier Juif: An 5784  =  2023 - 2024"));
    QCOMPARE(rows[1].title, QStringLiteral("Calendrier Musulman: An 1448  =  2026 - 2027"));
    for (const Row& r : rows) {
      const QString path = (look.isEmpty() ? dir.path() : look) + QLatin1Char('/') + r.name + QStringLiteral(".pdf");
      orv::print::PageSize seen{};
      QVERIFY(WritePdf(path, r.title,
                       [&](const orv::print::PageSize& s) {
                         // Records the page size handed to the layout, so that the orientation can
                         // be checked after the file is written.
                         seen = s;
                         return r.layout(s);
                       },
                       QPageLayout::Landscape));
      QVERIFY(seen.width > seen.height);  // landscape
      QFile f(path);
      QVERIFY(f.open(QIODevice::ReadOnly));
      const QByteArray pdf = f.readAll();
      QVERIFY(pdf.startsWith("%PDF"));
      // A PDF's page tree gives its number of pages under /Count.
      QVERIFY(pdf.contains("/Count 1"));
    }
  }

  // Figures for the record (never asserted): the median time to open each
  // window and to step one year, when ORVALIS_LOOK_DIR is set.
  void timesForTheRecord() {
    if (qEnvironmentVariable("ORVALIS_LOOK_DIR").isEmpty()) QSKIP("ORVALIS_LOOK_DIR not set");
    // Fifteen runs are sorted and the element at index 7 is the middle one, so a slow first run
    // hardly weighs on the figure.
    auto median = [](auto&& run) {
      std::vector<double> ms;
      for (int i = 0; i < 15; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
      }
      std::sort(ms.begin(), ms.end());
      return ms[ms.size() / 2];
    };
    // The window is a local, so its destruction is part of the measured time too.
    const double openJuif = median([] {
      CalJuif w;
      w.show();
      QApplication::processEvents();
    });
    const double openArab = median([] {
      CalArab w;
      w.show();
      QApplication::processEvents();
    });
    CalJuif juif;
    juif.show();
    // One window stays open and moves on a year per run, fifteen in all, so building it is left
    // out of the figure.
    const double stepJuif = median([&juif] {
      juif.StepYear(1);
      juif.grab();  // the grid painted
    });
    CalArab arab;
    arab.show();
    const double stepArab = median([&arab] {
      arab.NextYear();
      arab.grab();
    });
    qInfo("open CalJuif %.1f ms, step %.2f ms; open CalArab %.1f ms, step %.2f ms", openJuif, stepJuif,
          openArab, stepArab);
    // The print preview as the user sees it, then closed.
    QTimer::singleShot(1500, [] {
      // The timer is started before PrintYear(), which holds the test up while the preview is
      // open. It has to close the preview, or the test would wait for a user.
      if (QWidget* preview = QApplication::activeModalWidget()) {
        preview->grab().save(qEnvironmentVariable("ORVALIS_LOOK_DIR") + QStringLiteral("/apercu.png"));
        preview->close();
      }
    });
    juif.PrintYear();
  }

 private:
  // QTemporaryDir deletes its folder when destroyed; as a member it keeps the settings in place
  // for all the tests.
  QTemporaryDir configDir_;
};

// Supplies main(). The .moc include that follows is needed because the Q_OBJECT class lives in a
// .cpp file.
QTEST_MAIN(YearWindowsTest)
#include "year_windows_test.moc"
