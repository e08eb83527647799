// The correspondence window and the year of 'Pataphysics on the offscreen
// platform, and how the main window opens them.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app_setup.h"
#include "clock.h"
#include "correspondence/hebrew_today.h"
#include "calendriers.h"
#include "form_paques.h"
#include "cal_pata.h"
#include "gui_test_helpers.h"

using namespace orv;
using namespace orv::gui;

namespace {

// Finds a widget or action by object name at any depth. It gives null when the name or the type
// differs, and most callers use the result unchecked.
template <class T>
T* Child(const QObject& parent, const char* name) {
  return parent.findChild<T*>(QString::fromLatin1(name));
}

// Fills a box through key events, as a user would, instead of setText, so whatever the box does on
// typing takes part. The old text is deleted first, so an empty string leaves the box empty.
void Type(QLineEdit* box, const QString& text) {
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  if (!text.isEmpty()) QTest::keyClicks(box, text);
}

// The event goes straight to the widget and is handled before the call returns, so the real
// pointer plays no part. The default point is just inside the top left corner.
void MoveOver(QWidget* w, QPoint pos = QPoint(2, 2)) {
  QMouseEvent move(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &move);
}

// A double click as the mouse makes it: a whole click first, then the
// double click and its release.
void DoubleClick(QWidget* w) {
  QTest::mouseClick(w, Qt::LeftButton);
  const QPoint pos = w->rect().center();
  QMouseEvent dbl(QEvent::MouseButtonDblClick, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  QCoreApplication::sendEvent(w, &dbl);
  // Completes the second press, so the button is not left held down for the next action.
  QTest::mouseRelease(w, Qt::LeftButton);
}

// The boxes in their order on the form: day, month, year.
QStringList DateBoxes(const Calendriers& w) {
  return {w.dateBox(0)->text(), w.dateBox(1)->text(), w.dateBox(2)->text()};
}

// Saves a picture of the window when ORVALIS_SCREENSHOTS names a folder.
void Screenshot(QWidget& w, const char* name) {
  const QString dir = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  if (dir.isEmpty()) return;
  // The window is shown and given 50 ms of event loop to lay itself out and paint before it is
  // grabbed.
  w.show();
  QTest::qWait(50);
  w.grab().save(dir + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
}

}  // namespace

// The tests drive Calendriers and CalPata on their own, with the clock pinned where the result
// depends on today. The two windows open nothing themselves: they send signals or close, and the
// last test checks that the main window answers. Rows and options share one numbering, in which 11
// is Gregorian, 10 Julian and 20 pataphysical.
class CorrespondenceTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void cleanup();
  void opensOnTodayInTheMainYear();
  void calculationNormalisesTheBoxes();
  void arrowsStepOnceOrThreeTimes();
  void julianDayTypedAlone();
  void choosingACalendar();
  void badTextNeverBreaksIt();
  void legendFollowsThePataphysicalRow();
  void notesOfRowsAndHebrewLabel();
  void buttonsAskForTheOtherWindows();
  void pataphysicalYearMarksToday();
  void pointingAtADayNamesIt();
  void clickClosesThePataphysicalYear();
  void mainWindowOpensBoth();

 private:
  QTemporaryDir configDir_;
};

void CorrespondenceTest::initTestCase() {
  QVERIFY(configDir_.isValid());
  orv::guitest::UseSettingsIn(configDir_.path());
  SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

// Qt runs this after each test, a failed one too, so a pinned day does not carry over into the
// next.
void CorrespondenceTest::cleanup() { SetClockForTesting(std::nullopt); }

void CorrespondenceTest::opensOnTodayInTheMainYear() {
  SetClockForTesting(CivilDate{2026, 3, 5});
  // The day and month come from the clock and the year from the argument: 5 March 2026 with 2030
  // opens on 5 March 2030.
  Calendriers w(2030);
  QCOMPARE(DateBoxes(w), (QStringList{"5", "3", "2030"}));
  QVERIFY(w.option(11)->isChecked());
  QCOMPARE(w.row(11)->text(), QStringLiteral(" :  5 Mars 2030 (5/3/2030)"));
  QVERIFY(w.row(11)->font().bold());
  QVERIFY(!w.row(10)->font().bold());
  QCOMPARE(w.julianDayBox()->text(), QString::number(DayFromGregorian(2030, 3, 5).value));
  QCOMPARE(w.weekdayLabel()->text(), QStringLiteral("Mardi"));
  QCOMPARE(w.notesTitle()->text(), QStringLiteral("Grégorien"));
  QVERIFY(w.notes()->toPlainText().contains(QStringLiteral("Cliquez sur les boutons radios")));
  // The Hebrew label follows the clock's own date, in 2026, and not the 2030 date in the boxes.
  const std::string hebrew = HebrewDayAndMonthOf({2026, 3, 5}).value();
  QCOMPARE(w.hebrewDateLabel()->text(), QStringLiteral(": ") + QString::fromStdString(hebrew));
  QCOMPARE(w.windowTitle(), QStringLiteral("Calendriers"));
  // Without a close button in the title bar the window is left by Command2, which sends the closed
  // signal.
  QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
  for (int i = 0; i < 22; ++i) QVERIFY2(!w.row(i)->text().isEmpty(), qPrintable(QString::number(i)));
  Screenshot(w, "calendriers");
}

void CorrespondenceTest::calculationNormalisesTheBoxes() {
  SetClockForTesting(CivilDate{2026, 3, 5});
  Calendriers w(2026);
  auto* calcul = Child<QPushButton>(w, "Command1");
  // December has 31 days, so 32/12/2025 runs over into 1/1/2026, and the boxes are rewritten with
  // the real date.
  Type(w.dateBox(0), QStringLiteral("32"));
  Type(w.dateBox(1), QStringLiteral("12"));
  Type(w.dateBox(2), QStringLiteral("2025"));
  QTest::mouseClick(calcul, Qt::LeftButton);
  QCOMPARE(DateBoxes(w), (QStringList{"1", "1", "2026"}));
  QCOMPARE(w.row(11)->text(), QStringLiteral(" :  1 Janvier 2026 (1/1/2026)"));
  // Day 0 is the day before the first: 0/1/2026 becomes 31/12/2025. Return in a box does the same
  // as the Command1 button.
  Type(w.dateBox(0), QStringLiteral("0"));
  QTest::keyClick(w.dateBox(0), Qt::Key_Return);
  QCOMPARE(DateBoxes(w), (QStringList{"31", "12", "2025"}));
  // A calculation leaves just the prefix in this label; the button for today fills it again.
  QCOMPARE(w.hebrewDateLabel()->text(), QStringLiteral(": "));
}

void CorrespondenceTest::arrowsStepOnceOrThreeTimes() {
  SetClockForTesting(CivilDate{2026, 3, 5});
  Calendriers w(2026);
  QTest::mouseClick(w.plus(0), Qt::LeftButton);
  QCOMPARE(w.dateBox(0)->text(), QStringLiteral("6"));
  // A double click moves three steps in all, its first click included: from 6 to 9 here, and from
  // 2026 to 2023 below.
  DoubleClick(w.plus(0));
  QCOMPARE(w.dateBox(0)->text(), QStringLiteral("9"));
  DoubleClick(w.minus(2));
  QCOMPARE(w.dateBox(2)->text(), QStringLiteral("2023"));
  const qint64 jd = w.julianDayBox()->text().toLongLong();
  // Arrow 3 moves the Julian day. The date boxes are emptied, since they no longer hold the input,
  // and the rows follow: 9 March 2023 becomes 10 March.
  QTest::mouseClick(w.plus(3), Qt::LeftButton);
  QCOMPARE(DateBoxes(w), (QStringList{"", "", ""}));
  QCOMPARE(w.julianDayBox()->text(), QString::number(jd + 1));
  QCOMPARE(w.row(11)->text(), QStringLiteral(" :  10 Mars 2023 (10/3/2023)"));
}

void CorrespondenceTest::julianDayTypedAlone() {
  Calendriers w(2026);
  // A double click in the Julian day box empties the date boxes, so the number typed next is the
  // only input.
  QTest::mouseDClick(w.julianDayBox(), Qt::LeftButton);
  QCOMPARE(DateBoxes(w), (QStringList{"", "", ""}));
  Type(w.julianDayBox(), QStringLiteral("2451545"));
  QTest::mouseClick(Child<QPushButton>(w, "Command1"), Qt::LeftButton);
  QCOMPARE(w.weekdayLabel()->text(), QStringLiteral("Samedi"));
  QCOMPARE(w.row(11)->text(), QStringLiteral(" :  1 Janvier 2000 (1/1/2000)"));
  // A fraction: the day that holds that instant, shown whole.
  Type(w.julianDayBox(), QStringLiteral("2451544.5"));
  QTest::mouseClick(Child<QPushButton>(w, "Command1"), Qt::LeftButton);
  // A Julian day begins at noon, so 2451544.5 is the midnight that opens 1 January 2000. The civil
  // day is named by the number reached at its noon, 2451545.
  QCOMPARE(w.julianDayBox()->text(), QStringLiteral("2451545"));
}

void CorrespondenceTest::choosingACalendar() {
  Calendriers w(2026);
  Type(w.dateBox(0), QStringLiteral("1"));
  Type(w.dateBox(1), QStringLiteral("1"));
  Type(w.dateBox(2), QStringLiteral("2000"));
  QTest::mouseClick(w.option(10), Qt::LeftButton);
  // 1 January 2000 in the Julian calendar is 14 January in the Gregorian, 13 days later: 2451545 +
  // 13 = 2451558.
  QCOMPARE(w.julianDayBox()->text(), QStringLiteral("2451558"));
  QVERIFY(w.row(10)->font().bold());
  QVERIFY(!w.row(11)->font().bold());
  QCOMPARE(w.notesTitle()->text(), QStringLiteral("Julien Romain"));
  // 'Pataphysique: its notes only.
  QTest::mouseClick(w.option(20), Qt::LeftButton);
  QVERIFY(w.option(20)->isChecked());
  QCOMPARE(w.notesTitle()->text(), QStringLiteral("' Pataphysique"));
  QTest::mouseClick(Child<QPushButton>(w, "Command1"), Qt::LeftButton);
  // Option 20 is checked but gives no way to enter a date, so the calculation still reads the
  // boxes as Julian. The day stays the same and row 10 stays bold.
  QCOMPARE(w.julianDayBox()->text(), QStringLiteral("2451558"));
  QVERIFY(w.row(10)->font().bold());
  // Today's button goes back to Gregorian today.
  SetClockForTesting(CivilDate{2026, 3, 5});
  QTest::mouseClick(Child<QPushButton>(w, "Command3"), Qt::LeftButton);
  QVERIFY(w.option(11)->isChecked());
  QCOMPARE(DateBoxes(w), (QStringList{"5", "3", "2026"}));
  QVERIFY(w.row(11)->font().bold());
  QVERIFY(w.hebrewDateLabel()->text().size() > 2);
}

void CorrespondenceTest::badTextNeverBreaksIt() {
  Calendriers w(2026);
  auto* calcul = Child<QPushButton>(w, "Command1");
  // Text that is no number, numbers outside 16 bits (-32769 is one below the lowest), one of 300
  // digits, and forms that parsers treat differently, such as an exponent, a comma or spaces.
  const QStringList junk = {"abc", "-", "", "99999", "1e5", "3,5", QString(300, QLatin1Char('9')), "-32769", " 7 "};
  for (int option : {0, 11, 17, 21}) {
    QTest::mouseClick(w.option(option), Qt::LeftButton);
    for (const QString& t : junk) {
      for (int box = 0; box < 3; ++box) Type(w.dateBox(box), t);
      Type(w.julianDayBox(), t);
      QTest::mouseClick(calcul, Qt::LeftButton);
      // The arrow has to cope with whatever state the refused or odd input has left behind.
      QTest::mouseClick(w.plus(3), Qt::LeftButton);
      QVERIFY(!w.row(11)->text().isEmpty());
    }
  }
}

void CorrespondenceTest::legendFollowsThePataphysicalRow() {
  Calendriers w(2026);
  // A child of a hidden window never counts as visible, so without this the legend checks could
  // not succeed.
  w.show();
  QVERIFY(!w.legend()->isVisible());
  MoveOver(w.row(20));
  QVERIFY(w.legend()->isVisible());
  if (!qEnvironmentVariableIsEmpty("ORVALIS_SCREENSHOTS"))
    w.grab().save(qEnvironmentVariable("ORVALIS_SCREENSHOTS") + QStringLiteral("/calendriers-legende.png"));
  MoveOver(w.row(3));
  QVERIFY(!w.legend()->isVisible());
  // Brings the legend back first, so the next move tests leaving the row for the bare window and
  // not for another row.
  MoveOver(w.row(20));
  MoveOver(&w, QPoint(5, w.height() - 5));
  QVERIFY(!w.legend()->isVisible());
  // The pataphysical row in its rank's colour on white.
  SetClockForTesting(CivilDate{2025, 9, 8});
  QTest::mouseClick(Child<QPushButton>(w, "Command3"), Qt::LeftButton);
  const QString whole =
      QStringLiteral(" :  1 Absolu 153 ... Nativité d' Alfred Jarry ... Fête Suprême Première première  (Dimanche)  ");
  // The model keeps the whole text, while the label may have to shorten it to its width; the two
  // are therefore checked separately.
  QCOMPARE(QString::fromStdString(w.model().rows()[20].text), whole);
  // Shown whole, or cut with the whole text in its tool tip.
  QVERIFY(w.row(20)->text() == whole || w.row(20)->toolTip() == whole.trimmed());
  QVERIFY(w.row(20)->styleSheet().contains(QStringLiteral("rgb(255,0,0)")));
  QVERIFY(w.row(20)->font().bold());
}

void CorrespondenceTest::notesOfRowsAndHebrewLabel() {
  Calendriers w(2026);
  // Clicking a row changes the notes alone. Choosing the calendar for input takes its option
  // button.
  QTest::mouseClick(w.row(4), Qt::LeftButton);
  QCOMPARE(w.notesTitle()->text(), QStringLiteral("Ethiopien"));
  QVERIFY(w.notes()->toPlainText().contains(QStringLiteral("Enqutatash")));
  QTest::mouseClick(w.hebrewDateLabel(), Qt::LeftButton);
  QCOMPARE(w.notesTitle()->text(), QStringLiteral("Juif - Hébreu"));
  // The input calendar stays Gregorian.
  QCOMPARE(w.model().inputCalendar(), CalendarId::kGregorien);
}

void CorrespondenceTest::buttonsAskForTheOtherWindows() {
  Calendriers w(2026);
  w.show();
  // Nothing is connected to these signals here, so the spies count the requests and no other
  // window opens.
  QSignalSpy hebrew(&w, &Calendriers::openHebrewYear);
  QSignalSpy muslim(&w, &Calendriers::openMuslimYear);
  QSignalSpy pata(&w, &Calendriers::openPataphysicalYear);
  QSignalSpy closed(&w, &Calendriers::closed);
  QTest::mouseClick(Child<QPushButton>(w, "Command4"), Qt::LeftButton);
  QTest::mouseClick(w.hebrewOption(), Qt::LeftButton);
  QTest::mouseClick(Child<QPushButton>(w, "Command9"), Qt::LeftButton);
  QTest::mouseClick(Child<QPushButton>(w, "Command5"), Qt::LeftButton);
  // Two requests, one from Command4 and one from the Hebrew option, which also brings up its
  // notes.
  QCOMPARE(hebrew.count(), 2);
  QCOMPARE(muslim.count(), 1);
  QCOMPARE(pata.count(), 1);
  QCOMPARE(w.notesTitle()->text(), QStringLiteral("Juif - Hébreu"));
  QTest::mouseClick(Child<QPushButton>(w, "Command2"), Qt::LeftButton);
  QCOMPARE(closed.count(), 1);
  QVERIFY(!w.isVisible());
}

void CorrespondenceTest::pataphysicalYearMarksToday() {
  SetClockForTesting(CivilDate{2025, 9, 8});
  CalPata w(2025);
  QCOMPARE(w.todayLabel()->text(), QStringLiteral("Nous sommes le 1 Absolu 153 ( Nativité d' Alfred Jarry)."));
  // Today is marked in both labels of its cell, the weekday code and the number; the neighbouring
  // day shows that the mark is not general.
  QVERIFY(w.dayCode(1)->styleSheet().contains(QStringLiteral("white")));
  QVERIFY(w.dayNumber(1)->styleSheet().contains(QStringLiteral("white")));
  QVERIFY(!w.dayCode(2)->styleSheet().contains(QStringLiteral("white")));
  // Cells are numbered from 1 through 13 months of 29, so day d of month m is 29 * (m - 1) + d.
  // Day 29 of month 6 is cell 174. Each month begins on a Sunday, which puts every 13th on a
  // Friday, and the 29th has a code in months 6 and 11 alone.
  for (int m = 1; m <= 13; ++m) {
    QCOMPARE(w.dayCode(29 * (m - 1) + 29)->text(), m == 6 || m == 11 ? QStringLiteral("Hu") : QStringLiteral(" "));
    QCOMPARE(w.dayCode(29 * (m - 1) + 13)->text(), QStringLiteral("Ve"));
    QCOMPARE(w.dayCode(29 * (m - 1) + 1)->text(), QStringLiteral("Di"));
    QCOMPARE(w.dayNumber(29 * (m - 1) + 29)->text(), QStringLiteral("29"));
  }
  QCOMPARE(w.monthHeader(13)->text(), QStringLiteral("Phalle"));
  QCOMPARE(w.dayCode(2)->toolTip(), QStringLiteral("Saint Ptyx, silentiare (Abolition de)"));
  QCOMPARE(w.windowTitle(), QStringLiteral("Calendrier du père Ubu ( 'Pataphysique)"));
  // The window deletes itself when closed, which must not happen to an object on the stack.
  w.setAttribute(Qt::WA_DeleteOnClose, false);
  Screenshot(w, "calpata");
}

void CorrespondenceTest::pointingAtADayNamesIt() {
  SetClockForTesting(CivilDate{2026, 3, 5});
  CalPata w(2026);
  w.setAttribute(Qt::WA_DeleteOnClose, false);
  w.show();
  // The cell to point at and the name, colour and weight expected. Cell 29 * 9 + 22 = 283 is day
  // 22 of month 10; cells 2 and 10 lie in the first month.
  const struct {
    int k;
    const char* name;
    const char* colour;
    bool bold;
  } rows[] = {{29 * 9 + 22, "Ontogénie pataphysique", "rgb(255,0,0)", true},
              {2, "Saint Ptyx, silentiare (Abolition de)", "rgb(0,0,192)", true},
              {10, "Dilution", "rgb(0,0,192)", false}};
  for (const auto& r : rows) {
    // Outside the grid the legend is shown. Starting each row from there proves that pointing at
    // the day is what hides it.
    MoveOver(&w, QPoint(3, 3));
    QVERIFY(w.legend()->isVisible());
    if (r.k == 2) Screenshot(w, "calpata-legende");
    MoveOver(w.grid(), w.dayCode(r.k)->geometry().center());
    QCOMPARE(w.nameLabel()->text(), QString::fromUtf8(r.name));
    QVERIFY(w.nameLabel()->styleSheet().contains(QString::fromLatin1(r.colour)));
    QCOMPARE(w.nameLabel()->font().bold(), r.bold);
    QVERIFY(!w.legend()->isVisible());
  }
  Screenshot(w, "calpata-pointe");
}

void CorrespondenceTest::clickClosesThePataphysicalYear() {
  // Created with new because closing deletes it; the QPointer turns null at that moment, which is
  // how the test sees it.
  QPointer<CalPata> w = new CalPata(2026);
  w->show();
  // The click goes to the grid at the place of cell 40, day 11 of the second month: a click on a
  // day closes the window too.
  QTest::mouseClick(w->grid(), Qt::LeftButton, {}, w->dayCode(40)->geometry().center());
  // The deletion waits for the event loop, so the macro keeps processing events until the pointer
  // is null.
  QTRY_VERIFY(w.isNull());
  w = new CalPata(2026);
  w->show();
  QTest::mouseClick(Child<QPushButton>(*w, "Command2"), Qt::LeftButton);
  QTRY_VERIFY(w.isNull());
}

void CorrespondenceTest::mainWindowOpensBoth() {
  FormPaques main;
  main.StartUp();
  QVERIFY(main.isVisible());
  Child<QAction>(main, "MCorresp")->trigger();
  Calendriers* corr = nullptr;
  // The main window hands out no pointer to what it opens, so the new window is looked for among
  // the top-level ones.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* c = qobject_cast<Calendriers*>(top)) corr = c;
  QVERIFY(corr);
  QVERIFY(corr->isVisible());
  // The main window hides while the correspondence is open and comes back when that is closed.
  QVERIFY(!main.isVisible());
  QCOMPARE(corr->dateBox(2)->text(), QString::number(main.Annee()));
  // The correspondence window's 'Pataphysique button opens the year beside it.
  QTest::mouseClick(Child<QPushButton>(*corr, "Command5"), Qt::LeftButton);
  CalPata* pata = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<CalPata*>(top)) pata = p;
  QVERIFY(pata);
  QVERIFY(pata->isVisible());
  pata->close();
  QTest::mouseClick(Child<QPushButton>(*corr, "Command2"), Qt::LeftButton);
  QVERIFY(main.isVisible());
  // The toolbar button opens the year too.
  QTest::mouseClick(Child<QToolButton>(main, "Command10"), Qt::LeftButton);
  pata = nullptr;
  // The year closed above may still await its deletion and be in this list, so a visible one is
  // required.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<CalPata*>(top); p && p->isVisible()) pata = p;
  QVERIFY(pata);
  // Unlike the correspondence, the pataphysical year opens beside the main window and leaves it in
  // view.
  QVERIFY(main.isVisible());
  main.close();
}

QTEST_MAIN(CorrespondenceTest)
#include "correspondence_test.moc"
