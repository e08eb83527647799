// "Calendriers d'aujourd'hui" in the correspondence window, on the offscreen
// platform: the rows follow the window's day, open their notes from the
// mouse and the keyboard, and the window keeps to the screen. ctest runs it
// at scale 1 and again with QT_SCALE_FACTOR=2.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app_setup.h"
#include "clock.h"
#include "calendriers.h"
#include "form_paques.h"
#include "screen_fit.h"
#include "world_calendars_group.h"
#include "gui_test_helpers.h"

using namespace orv;
using namespace orv::gui;

namespace {

void Type(QLineEdit* box, const QString& text) {
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  if (!text.isEmpty()) QTest::keyClicks(box, text);
}

void ShowDay(Calendriers& w, int day, int month, int year) {
  Type(w.dateBox(0), QString::number(day));
  Type(w.dateBox(1), QString::number(month));
  Type(w.dateBox(2), QString::number(year));
  w.Calculate();
}

QString DayText(const Calendriers& w, WorldCalendarId id) { return w.worldGroup()->row(id)->day()->text(); }

// Saves a picture of the window when ORVALIS_SCREENSHOTS names a folder.
void Screenshot(QWidget& w, const char* name) {
  const QString dir = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  if (dir.isEmpty()) return;
  w.show();
  QTest::qWait(50);
  w.grab().save(dir + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
}

}  // namespace

class CorrespondenceWorldTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void cleanup();
  void rowsFollowTheDayOfTheWindow();
  void rowsOutsideTheirRangeAreEmpty();
  void aRowOpensItsNotesByMouseAndKeyboard();
  void theWindowFitsWhereTheMainWindowFits();
  void nothingOverlapsAndNoDayIsCut();

 private:
  QTemporaryDir configDir_;
};

void CorrespondenceWorldTest::initTestCase() {
  QVERIFY(configDir_.isValid());
  orv::guitest::UseSettingsIn(configDir_.path());
  SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void CorrespondenceWorldTest::cleanup() { SetClockForTesting(std::nullopt); }

void CorrespondenceWorldTest::rowsFollowTheDayOfTheWindow() {
  SetClockForTesting(CivilDate{2026, 2, 17});
  Calendriers w(2026);
  auto* group = w.worldGroup();
  QVERIFY(group);
  QCOMPARE(group->title()->text(), QStringLiteral("Calendriers d'aujourd'hui"));
  for (const WorldCalendar& c : kWorldCalendars)
    QCOMPARE(group->row(c.id)->caption()->text(), QString::fromUtf8(c.caption.data(), c.caption.size()));
  // Opening on 17 February 2026: the Chinese New Year, 29 Sha'ban.
  QCOMPARE(DayText(w, WorldCalendarId::kChinois), QStringLiteral("1 zhēngyuè bing-wu"));
  QCOMPARE(DayText(w, WorldCalendarId::kUmmAlQura), QStringLiteral("29 chaabane 1447 AH"));
  // The arrow of the Julian Day: the next day, 1 Ramadan.
  QTest::mouseClick(w.plus(3), Qt::LeftButton);
  QCOMPARE(DayText(w, WorldCalendarId::kUmmAlQura), QStringLiteral("1 ramadan 1447 AH"));
  QCOMPARE(DayText(w, WorldCalendarId::kChinois), QStringLiteral("2 zhēngyuè bing-wu"));

  // A date typed in another calendar: the Julian 21 March 2026 is the
  // Gregorian 3 April.
  w.option(10)->click();
  ShowDay(w, 21, 3, 2026);
  QCOMPARE(DayText(w, WorldCalendarId::kJaponais), QStringLiteral("3 avril 8 Reiwa"));
  // Nowruz, Saka new year, the Japanese eras: every row is what the engine
  // gives for the day.
  w.option(11)->click();
  for (const auto& [d, m, y] : {std::tuple{21, 3, 2026}, {22, 3, 2026}, {30, 4, 2019}, {1, 5, 2019}, {11, 9, 2026}}) {
    ShowDay(w, d, m, y);
    const WorldRowArray rows = WorldCalendarRows(DayFromGregorian(y, m, d));
    for (const WorldCalendar& c : kWorldCalendars)
      QCOMPARE(group->row(c.id)->accessibleDescription(), QString::fromStdString(rows[static_cast<std::size_t>(c.id)]));
  }
  QCOMPARE(DayText(w, WorldCalendarId::kEthiopienAmeteAlem), QStringLiteral("1 mäskäräm 7519"));
  // Read-only: nothing in the group takes typed text.
  QVERIFY(group->findChildren<QLineEdit*>().isEmpty());
}

void CorrespondenceWorldTest::rowsOutsideTheirRangeAreEmpty() {
  SetClockForTesting(CivilDate{2026, 2, 17});
  Calendriers w(2026);
  ShowDay(w, 31, 12, 1872);
  QCOMPARE(DayText(w, WorldCalendarId::kJaponais), QString());
  QCOMPARE(DayText(w, WorldCalendarId::kTaiwanais), QString());
  QVERIFY(!DayText(w, WorldCalendarId::kEthiopienAmeteAlem).isEmpty());
  // A Julian Day far outside every calendar, then the last one the window
  // takes: all rows empty, nothing else disturbed.
  for (const char* jd : {"-1000000", "1000000000"}) {
    w.julianDayBox()->setFocus();
    QTest::mouseDClick(w.julianDayBox(), Qt::LeftButton);
    Type(w.julianDayBox(), QString::fromLatin1(jd));
    w.Calculate();
    for (const WorldCalendar& c : kWorldCalendars) QCOMPARE(DayText(w, c.id), QString());
    QVERIFY(!w.row(11)->text().isEmpty());
  }
}

void CorrespondenceWorldTest::aRowOpensItsNotesByMouseAndKeyboard() {
  SetClockForTesting(CivilDate{2026, 2, 17});
  Calendriers w(2026);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  auto* group = w.worldGroup();
  QTest::mouseClick(group->row(WorldCalendarId::kPersan), Qt::LeftButton);
  QCOMPARE(w.notesTitle()->text(), QStringLiteral("Persan (hégire solaire)"));
  QVERIFY(w.notes()->toPlainText().contains(QStringLiteral("Norouz")));

  // From the keyboard: each row takes the focus in turn, Space opens its notes.
  WorldCalendarRow* japanese = group->row(WorldCalendarId::kJaponais);
  japanese->setFocus();
  QTRY_VERIFY(japanese->hasFocus());
  QTest::keyClick(japanese, Qt::Key_Tab);
  QTRY_VERIFY(group->row(WorldCalendarId::kTaiwanais)->hasFocus());
  QTest::keyClick(group->row(WorldCalendarId::kTaiwanais), Qt::Key_Space);
  QCOMPARE(w.notesTitle()->text(), QStringLiteral("Taïwanais (Minguo)"));
  QTest::keyClick(group->row(WorldCalendarId::kTaiwanais), Qt::Key_Tab);
  QTest::keyClick(group->row(WorldCalendarId::kBouddhiste), Qt::Key_Return);
  QCOMPARE(w.notesTitle()->text(), QStringLiteral("Bouddhiste (thaï)"));
  QVERIFY(w.notes()->toPlainText().contains(QStringLiteral("1941")));
  // The notes of the 22 come back as before.
  w.option(11)->click();
  QCOMPARE(w.notesTitle()->text(), QStringLiteral("Grégorien"));
}

// The program shrinks its scale until the main window fits the screen; a
// window no larger than the main window then fits too, at any scale.
void CorrespondenceWorldTest::theWindowFitsWhereTheMainWindowFits() {
  SetClockForTesting(CivilDate{2026, 2, 17});
  FormPaques main;
  Calendriers w(2026);
  QVERIFY(w.width() <= FormPaques::DesignWidth());
  QVERIFY(w.height() <= main.height());
  const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
  const double shrink = ShrinkToFit(main.size() + QSize(16, 48), available);
  QVERIFY(w.width() * shrink <= available.width());
  QVERIFY((w.height() + 48) * shrink <= available.height() + 0.5);
  Screenshot(w, "calendriers-aujourdhui");
}

void CorrespondenceWorldTest::nothingOverlapsAndNoDayIsCut() {
  SetClockForTesting(CivilDate{2026, 2, 17});
  Calendriers w(2026);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  auto* group = w.worldGroup();
  const QRect g = group->geometry();
  QVERIFY(w.rect().contains(g));
  // Clear of the notes, the rows of the 22, their options and the buttons.
  QVERIFY(!g.intersects(w.notes()->geometry()));
  for (int i = 0; i < 22; ++i) {
    QVERIFY(!g.intersects(w.row(i)->geometry()));
    QVERIFY(!g.intersects(w.option(i)->geometry()));
    QVERIFY(w.rect().contains(w.option(i)->geometry()));
  }
  QVERIFY(w.rect().contains(w.hebrewOption()->geometry()));
  for (QPushButton* b : w.findChildren<QPushButton*>()) {
    QVERIFY2(w.rect().contains(b->geometry()), qPrintable(b->text()));
    QVERIFY2(!g.intersects(b->geometry()), qPrintable(b->text()));
    for (int i = 0; i < 22; ++i) QVERIFY(!b->geometry().intersects(w.option(i)->geometry()));
  }
  // Inside the group: the title and the rows one under the other, every
  // caption whole.
  QVERIFY(group->rect().contains(group->title()->geometry()));
  int bottom = group->title()->geometry().bottom();
  for (const WorldCalendar& c : kWorldCalendars) {
    WorldCalendarRow* row = group->row(c.id);
    QVERIFY(group->rect().contains(row->geometry()));
    QVERIFY(row->geometry().top() > bottom);
    bottom = row->geometry().bottom();
    const QFontMetrics fm(row->caption()->font());
    QVERIFY2(fm.horizontalAdvance(row->caption()->text()) <= row->caption()->width(), c.keyword);
    QVERIFY(row->caption()->geometry().right() < row->day()->geometry().left());
    QVERIFY(row->height() >= fm.height());
  }
  // A year of days, every ten days, with the longest month names: no day is
  // cut short (a cut one would carry its whole text in a tool tip).
  for (DayNumber day = DayFromGregorian(2026, 1, 1); day <= DayFromGregorian(2026, 12, 31); day += 10) {
    QTest::mouseDClick(w.julianDayBox(), Qt::LeftButton);
    Type(w.julianDayBox(), QString::number(day.value));
    w.Calculate();
    for (const WorldCalendar& c : kWorldCalendars)
      QVERIFY2(group->row(c.id)->day()->toolTip().isEmpty(), qPrintable(DayText(w, c.id)));
  }
}

QTEST_MAIN(CorrespondenceWorldTest)
#include "correspondence_world_test.moc"
