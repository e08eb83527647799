// The Easter studies on the offscreen platform: the Orthodox window and its
// hand-back of the year to the main window, and the distribution of Easter
// dates counted as the chart grows (stop, new start, refusals, close).
#include <memory>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app_setup.h"
#include "clock.h"
#include "form_paques.h"
#include "help_window.h"
#include "repartition.h"
#include "russe.h"
#include "gui_test_helpers.h"

using orv::gui::FormPaques;
using orv::gui::Repartition;
using orv::gui::Russe;

namespace {

// Looks a widget up by its object name, at any depth below the parent, and gives null when no
// child has both that name and the type T. Most callers use the result at once, so renaming a
// widget in a window means changing its name here too.
template <class T>
T* Child(const QObject& parent, const char* name) {
  return parent.findChild<T*>(QString::fromLatin1(name));
}

// Line edits are tried before labels, so a test need not know which of the two shows the text. A
// missing widget gives "<Text3 missing>", for example, which makes a comparison fail with the name
// in its message instead of crashing on a null pointer.
QString Text(const QObject& w, const char* name) {
  if (auto* e = Child<QLineEdit>(w, name)) return e->text();
  if (auto* l = Child<QLabel>(w, name)) return l->text();
  return QStringLiteral("<%1 missing>").arg(QString::fromLatin1(name));
}

// value(0) gives an empty string rather than asserting if the list has no entry, so an empty
// column compares equal to "".
QString FirstLine(const QString& text) { return text.split(QLatin1Char('\n')).value(0); }

// Answers the next message box with OK and gives back its text.
class MessageCatcher : public QObject {
 public:
  // Create the catcher before the click that brings up the box: a modal box holds that click in
  // its own event loop, and only a timer already running can answer it from there. The text is
  // read before accept() lets the box go. The timer then stops, so one catcher answers a single
  // box; a second box would stay open and block the test.
  MessageCatcher() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        text = box->text();
        box->accept();
        timer_.stop();
      }
    });
    timer_.start();
  }
  QString text;

 private:
  QTimer timer_;
};

// The counts on the bars, 22 March first.
QList<qint64> BarCounts(const Repartition& r) {
  // Index i stands for 22 March plus i days: 0 is 22 March, 9 is 31 March, 10 is 1 April and 34 is
  // 25 April.
  QList<qint64> counts;
  for (const auto& bar : r.chart().bars) counts << bar.count;
  return counts;
}

// Each year adds one Easter to one bar, so this sum is also the number of years counted so far.
// The tests use it to follow the progress of a count.
qint64 Sum(const QList<qint64>& counts) {
  qint64 s = 0;
  for (qint64 c : counts) s += c;
  return s;
}

void SaveShot(QWidget& w, const QString& name) {
  const QString dir = qEnvironmentVariable("ORVALIS_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace

// Qt Test runs the slots in the order declared, with init() before and cleanup() after each one
// and each data row. A slot ending in _data supplies the rows of the slot it is named after. Every
// test builds its own windows, so none depends on the state another leaves behind.
class EasterWindowsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void init();
  void cleanup();

  void orthodoxYears_data();
  void orthodoxYears();
  void orthodoxFeastsInEitherCalendar();
  void orthodoxYearPickedOrTyped();
  void orthodoxReturnHandsTheYearBack();

  void julianCountToTheEnd();
  void stopEndsTheCountAndKeepsTheChart();
  void newStartEndsTheRunningCount();
  void refusedStartYears_data();
  void refusedStartYears();
  void closingStopsTheCount();
  void openedBesideTheMainWindow();
  void gregorianClickToFinalChart();

 private:
  // A member, so that the folder lasts as long as the tests do; it is deleted with the test
  // object.
  QTemporaryDir configDir_;
};

// The settings folder is given before the application is set up, so that the setup already works
// with the temporary one.
void EasterWindowsTest::initTestCase() {
  QVERIFY(configDir_.isValid());
  orv::guitest::UseSettingsIn(configDir_.path());
  orv::gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

// The day is fixed because the windows show it: orthodoxYears expects 14 December 2026 and its
// Julian Day 2461389. cleanup() also runs after a failed test, so the fixed day never leaks into
// the next one.
void EasterWindowsTest::init() { orv::gui::SetClockForTesting(orv::CivilDate{2026, 12, 14}, 1); }
void EasterWindowsTest::cleanup() { orv::gui::SetClockForTesting(std::nullopt, std::nullopt); }

// text3 is the Orthodox Easter in the Julian calendar and text4 the same day in the Gregorian one.
// text1 is the number of days from the Easter in text2 to the one in text4: in 2024, 31 March to 5
// May is 35. firstDate lies 70 days before the Orthodox Easter: 16 April 2023 gives 5 February.
// The weekday's capital counts: the window writes "Dimanche" before a Julian date and "dimanche"
// before a Gregorian one.
void EasterWindowsTest::orthodoxYears_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<QString>("text3");
  QTest::addColumn<QString>("text4");  // when shown
  QTest::addColumn<QString>("label2");
  QTest::addColumn<QString>("text2");
  QTest::addColumn<QString>("text1");
  QTest::addColumn<bool>("gregorianShown");
  QTest::addColumn<QString>("firstDate");
  QTest::newRow("2023") << 2023 << "Dimanche 03 avril 2023" << "dimanche 16 avril 2023"
                        << "Calendrier grégorien" << "09 avril 2023 Dimanche" << "7" << true
                        << " dimanche 05 février 2023";
  QTest::newRow("2024") << 2024 << "Dimanche 22 avril 2024" << "dimanche 05 mai 2024"
                        << "Calendrier grégorien" << "31 mars 2024 Dimanche" << "35" << true
                        << " dimanche 25 février 2024";
  QTest::newRow("2025") << 2025 << "Dimanche 07 avril 2025" << "dimanche 20 avril 2025"
                        << "Calendrier grégorien" << "20 avril 2025 Dimanche" << "0" << true
                        << " dimanche 09 février 2025";
  QTest::newRow("1700") << 1700 << "Dimanche 31 mars 1700" << "dimanche 11 avril 1700"
                        << "Calendrier grégorien" << "11 avril 1700 Dimanche" << "0" << true
                        << " dimanche 31 janvier 1700";
  // Before the reform only the Julian calendar: its dates, its weekdays.
  QTest::newRow("1582") << 1582 << "Dimanche 15 avril 1582" << ""
                        << "Calendrier julien" << "15 avril 1582 Dimanche" << "0" << false
                        << " Dimanche 04 février 1582";
  QTest::newRow("300") << 300 << " Voir le Saint-Siège à Rome..." << "" << "Calendrier julien"
                       << "Impossible à connaitre" << "" << false << "";
}

void EasterWindowsTest::orthodoxYears() {
  QFETCH(int, year);
  QFETCH(QString, text3);
  QFETCH(QString, text4);
  QFETCH(QString, label2);
  QFETCH(QString, text2);
  QFETCH(QString, text1);
  QFETCH(bool, gregorianShown);
  QFETCH(QString, firstDate);
  Russe r;
  r.Open(year);
  r.show();
  QCOMPARE(Child<QComboBox>(r, "Combo1")->currentText(), QString::number(year));
  QCOMPARE(Text(r, "Text3"), text3);
  // Before 1583 the Gregorian frame and its date are hidden.
  if (gregorianShown) QCOMPARE(Text(r, "Text4"), text4);
  QCOMPARE(Text(r, "Label2"), label2);
  QCOMPARE(Text(r, "Text2"), text2);
  QCOMPARE(Text(r, "Text1"), text1);
  QCOMPARE(Child<QGroupBox>(r, "Frame3")->isVisible(), gregorianShown);
  QCOMPARE(Child<QRadioButton>(r, "Option2")->isVisible(), gregorianShown);
  // With the Gregorian choice hidden, the Julian one has to be the one checked, or the list of
  // feasts would follow a calendar the user cannot see or change.
  if (!gregorianShown && year >= 325) QVERIFY(Child<QRadioButton>(r, "Option1")->isChecked());
  const QString names = Text(r, "Text5_0");
  const QString dates = Text(r, "Text5_1");
  QCOMPARE(FirstLine(dates), firstDate);
  // 325 is the first year with a computed Easter. Below it the list of names stays empty and a
  // label says that the date is not defined.
  if (year >= 325) {
    QCOMPARE(FirstLine(names), QStringLiteral("   Livre du Carême - Triode "));
    // Names and dates are two separate texts read side by side, so both need the same number of
    // line breaks; one more or less would put dates against the wrong feasts.
    QCOMPARE(names.count(QLatin1Char('\n')), 14);
    QCOMPARE(dates.count(QLatin1Char('\n')), 14);
  } else {
    QVERIFY(names.isEmpty());
    QCOMPARE(Text(r, "Labeljulien"), QStringLiteral("La date n'est pas définie..."));
  }
  // This line shows today from the fixed clock, not the year opened, so it is the same for every
  // data row.
  QVERIFY(Text(r, "Label17").endsWith(QStringLiteral("2461389")));
  QVERIFY(Text(r, "Label17").startsWith(QStringLiteral("Nous sommes le lundi 14 décembre 2026")));
  SaveShot(r, QStringLiteral("russe-%1").arg(year));
}

void EasterWindowsTest::orthodoxFeastsInEitherCalendar() {
  Russe r;
  r.Open(2023);
  r.show();
  auto* julian = Child<QRadioButton>(r, "Option1");
  auto* gregorian = Child<QRadioButton>(r, "Option2");
  QVERIFY(gregorian->isChecked());
  // Switching calendar rewrites the same days and does not move the feasts: 23 January in the
  // Julian calendar and 5 February in the Gregorian one are 13 days apart in 2023, as are 3 and 16
  // April.
  QTest::mouseClick(julian, Qt::LeftButton);
  QVERIFY(julian->isChecked());
  // 3 April (Julian) less 70 days, its weekday from the day count.
  QCOMPARE(FirstLine(Text(r, "Text5_1")), QStringLiteral(" Dimanche 23 janvier 2023"));
  QVERIFY(Text(r, "Text5_1").contains(QStringLiteral(" Dimanche 03 avril 2023")));
  QTest::mouseClick(gregorian, Qt::LeftButton);
  QCOMPARE(FirstLine(Text(r, "Text5_1")), QStringLiteral(" dimanche 05 février 2023"));

  // A year before the reform selects the Julian calendar; the choice holds
  // when the next year has both.
  r.Open(1582);
  QVERIFY(julian->isChecked());
  r.Open(2023);
  QVERIFY(gregorian->isVisible());
  QVERIFY(julian->isChecked());
  QCOMPARE(FirstLine(Text(r, "Text5_1")), QStringLiteral(" Dimanche 23 janvier 2023"));
}

void EasterWindowsTest::orthodoxYearPickedOrTyped() {
  Russe r;
  r.Open(2023);
  r.show();
  auto* box = Child<QComboBox>(r, "Combo1");
  // The list starts at 200, so index i is the year 200 + i and the last index, 2299, is 2499.
  QCOMPARE(box->count(), 2300);
  QCOMPARE(box->itemText(0), QStringLiteral("200"));
  QCOMPARE(box->itemText(2299), QStringLiteral("2499"));

  // Picked from the list.
  const int index2024 = box->findText(QStringLiteral("2024"));
  // Setting the index from code does not emit activated(), which Qt keeps for a choice made by the
  // user. The test emits it itself to stand for the pick.
  box->setCurrentIndex(index2024);
  Q_EMIT box->activated(index2024);
  QCOMPARE(r.Annee(), 2024);
  QCOMPARE(Text(r, "Text1"), QStringLiteral("35"));

  // Typed, then Enter.
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), QStringLiteral("2025"));
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  QCOMPARE(r.Annee(), 2025);
  QCOMPARE(Text(r, "Text1"), QStringLiteral("0"));

  // A year of the main window outside the list is computed too.
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), QStringLiteral("3000"));
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  QCOMPARE(r.Annee(), 3000);
  QVERIFY(Text(r, "Text4").endsWith(QStringLiteral(" 3000")));

  // Beyond the main window's years the box takes nothing.
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), QStringLiteral("9999"));
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  // The year stays at the last one accepted. The check holds whether the box refuses the keys or
  // only the Enter.
  QCOMPARE(r.Annee(), 3000);
}

void EasterWindowsTest::orthodoxReturnHandsTheYearBack() {
  FormPaques w;
  w.StartUp();
  // In the main window's list the index is the year itself, unlike the Orthodox window's list,
  // which starts at 200; there the year has to be looked up with findText.
  Child<QComboBox>(w, "Combo1")->setCurrentIndex(1999);
  QVERIFY(Child<QAction>(w, "Mpaques_russe")->isEnabled());
  Child<QAction>(w, "Mpaques_russe")->trigger();
  // The same pointer is used again after the window has been left and reopened, so returning must
  // hide this window and not destroy it.
  Russe* r = w.orthodoxWindow();
  QVERIFY(r);
  QVERIFY(r->isVisible());
  QVERIFY(!w.isVisible());
  QCOMPARE(r->Annee(), 1999);
  QCOMPARE(Child<QComboBox>(*r, "Combo1")->currentText(), QStringLiteral("1999"));

  // Infos opens the help on this window.
  QTest::mouseClick(Child<QPushButton>(*r, "Command1"), Qt::LeftButton);
  QVERIFY(w.helpWindow() && w.helpWindow()->isVisible());
  w.helpWindow()->close();

  auto* box = Child<QComboBox>(*r, "Combo1");
  const int index = box->findText(QStringLiteral("1700"));
  box->setCurrentIndex(index);
  Q_EMIT box->activated(index);
  QTest::mouseClick(Child<QPushButton>(*r, "Command2"), Qt::LeftButton);
  QVERIFY(!r->isVisible());
  QVERIFY(w.isVisible());
  QCOMPARE(w.Annee(), 1700);
  QCOMPARE(Child<QComboBox>(w, "Combo1")->currentText(), QStringLiteral("1700"));
  // Checks that the main window has recomputed its year, not merely changed the text of its box.
  QCOMPARE(w.yearView().easter.text, std::string("Pâques: Dimanche 11 avril 1700"));

  // The toolbar button opens it again on the main window's year; Escape
  // leaves as "&Retour" does.
  Child<QComboBox>(w, "Combo1")->setCurrentIndex(2024);
  QTest::mouseClick(Child<QToolButton>(w, "Command5"), Qt::LeftButton);
  QVERIFY(r->isVisible());
  QCOMPARE(r->Annee(), 2024);
  QCOMPARE(Text(*r, "Text1"), QStringLiteral("35"));
  QTest::keyClick(r, Qt::Key_Escape);
  QVERIFY(!r->isVisible());
  QVERIFY(w.isVisible());
  QCOMPARE(w.Annee(), 2024);
  w.close();
}

void EasterWindowsTest::julianCountToTheEnd() {
  Repartition r;
  r.Open(2026);
  r.show();
  QCOMPARE(Text(r, "Label1"), QStringLiteral("Sélectionnez le cycle qui vous interesse (Julien ou Grégorien)"));
  QVERIFY(!Child<QLabel>(r, "Label3")->isVisible());
  // The spy has to exist before the click, or a very quick count could finish unseen. wait() only
  // notices signals that come after it is called, which is why the number already received is
  // tested first.
  QSignalSpy finished(&r, &Repartition::countFinished);
  QTest::mouseClick(Child<QPushButton>(r, "Command4"), Qt::LeftButton);
  QVERIFY(finished.count() == 1 || finished.wait(10000));
  QVERIFY(!r.Counting());
  const QList<qint64> counts = BarCounts(r);
  QCOMPARE(counts.size(), 35);
  // The Julian Easter dates repeat after 532 years, so a full count adds up to 532 and the year
  // shown at the end is 2026 + 532 = 2558.
  QCOMPARE(Sum(counts), 532);
  QCOMPARE(counts.first(), 4);   // 22 March
  QCOMPARE(counts.last(), 4);    // 25 April
  QCOMPARE(counts[1], 8);        // 23 March
  QCOMPARE(counts[3], 12);       // 25 March
  QCOMPARE(Text(r, "Label4"), QStringLiteral("100 %"));
  QCOMPARE(Text(r, "Label7"), QStringLiteral("2558"));
  QVERIFY(Text(r, "Label1").endsWith(QStringLiteral(" Julien ( 532 ans).")));
  // The time the count took.
  QVERIFY(Child<QLabel>(r, "Label3")->isVisible());
  QVERIFY(Text(r, "Label3").startsWith(QStringLiteral("00:00:")));
  // The comma tells a duration from a time of day: stopEndsTheCountAndKeepsTheChart relies on its
  // absence to recognise a start time.
  QVERIFY(Text(r, "Label3").contains(QLatin1Char(',')));
}

void EasterWindowsTest::stopEndsTheCountAndKeepsTheChart() {
  Repartition r;
  r.Open(2026);
  r.show();
  // The whole Gregorian cycle of 5,700,000 years then takes 114 passes, which leaves plenty of
  // room to stop in the middle. The loop below gives up after 100,000 turns, so a count that never
  // advances fails the test instead of hanging it.
  r.SetStepsPerPassForTesting(1);  // 50,000 years a pass
  QTest::mouseClick(Child<QPushButton>(r, "Command3"), Qt::LeftButton);
  QVERIFY(r.Counting());
  // A pass at a time, so that STOP comes in the middle however fast the
  // machine counts.
  for (int i = 0; i < 100000 && r.Counting() && Sum(BarCounts(r)) < 150000; ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Without this check a count that had already ended would let the rest pass without STOP being
  // tested.
  QVERIFY(r.Counting());
  QTest::mouseClick(Child<QPushButton>(r, "Command1"), Qt::LeftButton);
  QVERIFY(!r.Counting());
  const QList<qint64> stopped = BarCounts(r);
  const QString percent = Text(r, "Label4");
  const QString year = Text(r, "Label7");
  // Lets the event loop run, so that a pass still queued after STOP would show up as a change in
  // the bars, the percentage or the year.
  QTest::qWait(50);
  QCOMPARE(BarCounts(r), stopped);
  QCOMPARE(Text(r, "Label4"), percent);
  QCOMPARE(Text(r, "Label7"), year);
  // A pass is counted whole or not at all, and the year shown agrees with the bars: stopped after
  // three passes, the sum is 150,000 and the year 152026.
  QCOMPARE(Sum(stopped) % 50000, 0);
  QCOMPARE(QString::number(2026 + Sum(stopped)), year);
  QVERIFY(percent != QStringLiteral("100 %"));
  // No duration: the first count never showed one.
  QVERIFY(!Child<QLabel>(r, "Label3")->isVisible());
  SaveShot(r, QStringLiteral("repartition-stopped"));

  // After a finished count, a stopped one leaves its start time, not a duration.
  r.SetStepsPerPassForTesting(0);
  QSignalSpy finished(&r, &Repartition::countFinished);
  QTest::mouseClick(Child<QPushButton>(r, "Command4"), Qt::LeftButton);
  QVERIFY(finished.count() == 1 || finished.wait(10000));
  // Small passes again, so that the Gregorian count is still far from its end when STOP is
  // clicked.
  r.SetStepsPerPassForTesting(1);
  QTest::mouseClick(Child<QPushButton>(r, "Command3"), Qt::LeftButton);
  QTest::mouseClick(Child<QPushButton>(r, "Command1"), Qt::LeftButton);
  QVERIFY(Child<QLabel>(r, "Label3")->isVisible());
  QVERIFY(!Text(r, "Label3").contains(QLatin1Char(',')));
}

void EasterWindowsTest::newStartEndsTheRunningCount() {
  Repartition r;
  r.Open(2026);
  r.show();
  r.SetStepsPerPassForTesting(1);
  QTest::mouseClick(Child<QPushButton>(r, "Command3"), Qt::LeftButton);
  // Two passes are on the bars before the new start. If the chart were not cleared, the sum would
  // end above 100,000 instead of at 532.
  QTRY_VERIFY(Sum(BarCounts(r)) >= 100000);
  QSignalSpy finished(&r, &Repartition::countFinished);
  QTest::mouseClick(Child<QPushButton>(r, "Command4"), Qt::LeftButton);
  QVERIFY(finished.count() == 1 || finished.wait(10000));
  // The spy was set up while the Gregorian count was running, so a single signal means that the
  // abandoned count did not announce an end of its own.
  QCOMPARE(finished.count(), 1);
  // Only the Julian cycle, nothing of the Gregorian one before it.
  QCOMPARE(Sum(BarCounts(r)), 532);
  QVERIFY(Text(r, "Label1").endsWith(QStringLiteral(" Julien ( 532 ans).")));
  // Gives a leftover Gregorian pass the time to run; it would add 50,000 years to the finished
  // Julian chart.
  QTest::qWait(30);
  QCOMPARE(Sum(BarCounts(r)), 532);
}

// 324 is the last year before the limit of 325. An empty box gets the same answer as a year that
// is too early, and a value that is too high has its own message.
void EasterWindowsTest::refusedStartYears_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("message");
  QTest::newRow("324") << "324" << "Avant le concile de Nicée, Pâques est une inconnue...";
  QTest::newRow("empty") << "" << "Avant le concile de Nicée, Pâques est une inconnue...";
  QTest::newRow("negative") << "-40" << "Avant le concile de Nicée, Pâques est une inconnue...";
  QTest::newRow("10000000") << "10000000" << "Valeur de départ trop élevée";
}

void EasterWindowsTest::refusedStartYears() {
  QFETCH(QString, start);
  QFETCH(QString, message);
  Repartition r;
  r.Open(2026);
  r.show();
  // setText() does not go through a validator, so the value reaches the check made at the start
  // even if the box would not let it be typed.
  Child<QLineEdit>(r, "Text1")->setText(start);
  MessageCatcher catcher;
  QTest::mouseClick(Child<QPushButton>(r, "Command3"), Qt::LeftButton);
  QCOMPARE(catcher.text, message);
  QVERIFY(!r.Counting());
  QCOMPARE(Sum(BarCounts(r)), 0);
  // The title has already changed to the chosen cycle when the start year is refused; only the
  // count itself does not begin, so the bars and the percentage stay at zero.
  QVERIFY(Text(r, "Label1").endsWith(QStringLiteral(" Grégorien ( 5 700 000 ans).")));
  QCOMPARE(Text(r, "Label4"), QStringLiteral("0 %"));
  QTest::qWait(30);
  QCOMPARE(Sum(BarCounts(r)), 0);
}

void EasterWindowsTest::closingStopsTheCount() {
  // Allocated on the heap because the window deletes itself on closing. The deletion may come only
  // with a later event, hence the repeated check at the end; after the click on Command2, only the
  // QPointer may be used, not r.
  auto* r = new Repartition;
  r->setAttribute(Qt::WA_DeleteOnClose);
  QPointer<Repartition> alive(r);
  r->Open(2026);
  r->show();
  r->SetStepsPerPassForTesting(1);
  QTest::mouseClick(Child<QPushButton>(*r, "Command3"), Qt::LeftButton);
  QTRY_VERIFY(Sum(BarCounts(*r)) >= 100000);
  QTest::mouseClick(Child<QPushButton>(*r, "Command2"), Qt::LeftButton);
  QTRY_VERIFY(alive.isNull());
}

void EasterWindowsTest::openedBesideTheMainWindow() {
  FormPaques w;
  w.StartUp();
  Child<QComboBox>(w, "Combo1")->setCurrentIndex(1900);
  QVERIFY(Child<QAction>(w, "Mcycle")->isEnabled());
  Child<QAction>(w, "Mcycle")->trigger();
  Repartition* r = w.distributionWindow();
  QVERIFY(r);
  QVERIFY(r->isVisible());
  // Unlike the Orthodox window, this one leaves the main window visible.
  QVERIFY(w.isVisible());
  QCOMPARE(Text(*r, "Text1"), QStringLiteral("1900"));
  // Asked again, the same window comes forward.
  Child<QAction>(w, "Mcycle")->trigger();
  QCOMPARE(w.distributionWindow(), r);
  // Quitting closes it, counting or not.
  r->SetStepsPerPassForTesting(1);
  QTest::mouseClick(Child<QPushButton>(*r, "Command3"), Qt::LeftButton);
  w.close();
  // The main window must drop its pointer once the distribution window is gone. r is not to be
  // used from here on.
  QTRY_VERIFY(w.distributionWindow() == nullptr);
}

void EasterWindowsTest::gregorianClickToFinalChart() {
  // The time from the click on "Grégorien" to the final chart drawn, printed
  // for the record (the machine may be busy: nothing is asserted on it).
  Repartition r;
  r.Open(2026);
  r.show();
  // Waits until the window is really on show, so that the time measured includes drawing the chart
  // but not opening the window.
  QVERIFY(QTest::qWaitForWindowExposed(&r));
  QSignalSpy finished(&r, &Repartition::countFinished);
  QElapsedTimer clock;
  clock.start();
  QTest::mouseClick(Child<QPushButton>(r, "Command3"), Qt::LeftButton);
  QVERIFY(finished.count() == 1 || finished.wait(30000));
  const qint64 ms = clock.elapsed();
  qInfo("Grégorien: du clic au graphique final: %lld ms", ms);
  const QList<qint64> counts = BarCounts(r);
  QCOMPARE(Sum(counts), 5700000);
  QCOMPARE(counts.first(), 27550);
  // Counted in days of March, 19 April is the 50th (31 + 19) and the first bar is the 22nd, which
  // gives index 28.
  QCOMPARE(counts[50 - 22], 220400);  // 19 April
  QCOMPARE(counts.last(), 42000);
  QCOMPARE(Text(r, "Label4"), QStringLiteral("100 %"));
  SaveShot(r, QStringLiteral("repartition-gregorien"));
}

// With Qt Widgets this macro creates a QApplication, which the cast in initTestCase() needs. The
// .moc file is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(EasterWindowsTest)
#include "easter_windows_test.moc"
