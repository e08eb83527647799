// The main window on the offscreen platform: settings, start-up, year and
// month, the feast families, the side panel, menus, toolbar and quitting.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "apropos.h"
#include "app_setup.h"
#include "calendar_selection.h"
#include "clock.h"
#include "core/civil_date.h"
#include "core/french.h"
#include "family_check_box.h"
#include "form_paques.h"
#include "help_window.h"
#include "mainwindow/options.h"
#include "month_grid_view.h"
#include "russe.h"
#include "side_panel_button.h"
#include "gui_test_helpers.h"

using orv::gui::CalendarSelection;
using orv::gui::FormPaques;

namespace {

// "Today" in these tests: a day in May, so that the start-up's month is
// neither the month list's first item nor its last.
constexpr orv::CivilDate kToday{2024, 5, 20};

// The eight boxes in the save order of their keys.
constexpr const char* kBoxNames[] = {"CheckJF",    "CheckFetNat", "ChAni",      "CheckCatho",
                                     "CheckOrtho", "CheckJuif",   "CheckIslam", "CheckCiel"};

// "10111110": the boxes' states, in the same order.
QString BoxStates(const FormPaques& w) {
  // The states follow the order of kBoxNames. A box that isn't found gives '?', which no expected
  // string holds, so a renamed box fails the comparison instead of being read through a null
  // pointer.
  QString states;
  for (const char* name : kBoxNames) {
    const auto* box = w.findChild<QCheckBox*>(QString::fromLatin1(name));
    states += box == nullptr ? QLatin1Char('?') : box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
  }
  return states;
}

// The breaks stand only between the arrows: 43 arrows, 42 CR LF pairs and none after the last. The
// comparison with the button's text is exact, so both counts matter.
QString ArrowColumn(QChar arrow) {
  QStringList lines;
  for (int i = 0; i < 43; ++i) lines << QString(arrow);
  return lines.join(QStringLiteral("\r\n"));
}

// Settings a test wants the window to start with have to be stored before this call. The caller
// owns the window, which goes at the end of its scope unless the test resets it sooner.
std::unique_ptr<FormPaques> StartWindow() {
  auto w = std::make_unique<FormPaques>();
  w->StartUp();
  return w;
}

// Searches the whole tree below the parent for an object with this name that is also a T, and
// gives null when either doesn't match. Asking for QWidget finds a widget of any class, which is
// enough to read its geometry or palette.
template <class T>
T* Child(const QObject& parent, const char* name) {
  return parent.findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

// Each test builds its own windows from cleared settings and a fixed day, so none depends on what
// an earlier one stored or on the order of the slots. The folder holding the settings is the one
// thing they share.
class FormPaquesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  // Qt Test calls init and cleanup around every test function, and for a test with data around
  // every row, so each row begins with empty settings too. Passes of a loop inside one test don't
  // get this and have to clear for themselves.
  void init();
  void cleanup();

  void firstStartShowsDefaultsAndToday();
  // A slot named after a test with _data added only fills the table; Qt Test runs it first, then
  // runs the test once for each row.
  void storedOptions_data();
  void storedOptions();
  void garbageSettingsFileGivesDefaults();
  void uncheckedJewishFeastsSurviveQuit();
  void optionsAreWrittenAsTheyChange();
  void optionsOfTwoWindowsAreBothKept();
  void quitButtonSavesAndCloses();
  void townLabel_data();
  void townLabel();
  void startUpDrawsOnce();
  void theWindowShowsWithItsMonthAlreadyDrawn();
  void familyChangeRedrawsOnce();
  void oneYearChangeIsOneSignalAndOneDrawing_data();
  void oneYearChangeIsOneSignalAndOneDrawing();
  void listsAndBoxesShowTheSelection();
  void yearEaster_data();
  void yearEaster();
  void calendarOf1582FollowsMonth();
  void feastLineGoesToText2();
  void aniBoxAnswersButtonPress();
  void sidePanelWidensAndComesBack();
  void windowFrame();
  void yearAndMonthLists();
  void familyCaptions();
  void menus();
  void toolbar();
  void helpFromMenuButtonAndF1();
  void aboutHidesAndRestoresMainWindow();

 private:
  // Has to live as long as the test object, since every test reads and writes settings in it. The
  // folder is deleted with the object.
  QTemporaryDir configDir_;
};

void FormPaquesTest::initTestCase() {
  // The tests clear and overwrite the settings freely, so the run stops here when there is no
  // folder of its own to put them in.
  QVERIFY(configDir_.isValid());
  orv::guitest::UseSettingsIn(configDir_.path());
  orv::gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void FormPaquesTest::init() {
  QSettings s;
  s.clear();
  // Writes the cleared state out at once, so that a test working on the file itself doesn't meet a
  // pending change.
  s.sync();
  orv::gui::SetClockForTesting(kToday);
}

void FormPaquesTest::cleanup() { orv::gui::SetClockForTesting(std::nullopt); }

void FormPaquesTest::firstStartShowsDefaultsAndToday() {
  auto w = StartWindow();
  // In the order of kBoxNames: JF on, FetNat and Ani off, Catho, Ortho, Juif and Islam on, Ciel
  // off. The other expected strings of this file start from these defaults.
  QCOMPARE(BoxStates(*w), QStringLiteral("10011110"));
  QCOMPARE(Child<QComboBox>(*w, "Combo1")->currentText(), QStringLiteral("2024"));
  // The list counts from 0 and Mois() from 1, so May is index 4 here and month 5 below.
  QCOMPARE(Child<QComboBox>(*w, "Combo2")->currentIndex(), 4);
  QCOMPARE(w->Annee(), 2024);
  QCOMPARE(w->Mois(), 5);
  QCOMPARE(w->monthGrid()->year(), 2024);
  QCOMPARE(w->monthGrid()->month(), 5);
  // A child is visible only when its window is shown as well, so this also proves that StartUp
  // showed the window.
  QVERIFY(Child<QWidget>(*w, "FCalendrier")->isVisible());
  QVERIFY(Child<QWidget>(*w, "List3")->isVisible());
  QVERIFY(Child<QLabel>(*w, "Text2")->text().startsWith(QStringLiteral("Pâques: ")));
  QVERIFY(Child<QLabel>(*w, "LVILLE")->text().isEmpty());
  // Nothing is written by a start alone.
  QVERIFY(QSettings().allKeys().isEmpty());
}

void FormPaquesTest::storedOptions_data() {
  QTest::addColumn<QVariantMap>("stored");
  QTest::addColumn<QString>("expected");  // JF FetNat Ani Catho Ortho Juif Islam Ciel

  QTest::newRow("nothing stored") << QVariantMap{} << "10011110";
  // Each value is the opposite of its default, so the result is 10011110 with every digit turned
  // over. A key read into the wrong box, or not read, would show.
  QTest::newRow("every box turned over")
      << QVariantMap{{"JF", "0"}, {"FetNat", "1"}, {"Ani", "1"}, {"Catho", "0"},
                     {"Ortho", "0"}, {"Juif", "0"}, {"Islam", "0"}, {"Ciel", "1"}}
      << "01100001";
  // Only the exact texts "0" and "1" count. Read loosely, "abc" as the number zero or " 0" with
  // its space trimmed would switch off JF or Juif, and "2" taken as true would switch on FetNat.
  QTest::newRow("junk keeps every default")
      << QVariantMap{{"JF", "abc"}, {"FetNat", "2"}, {"Ani", ""}, {"Catho", "-1"},
                     {"Ortho", "true"}, {"Juif", " 0"}, {"Islam", "01"}, {"Ciel", "oui"}}
      << "10011110";
  // Traced by box: JF 0, FetNat missing so 0, Ani 1, Catho and Ortho missing so 1 and 1, Juif junk
  // so 1, Islam 0, Ciel 1. Together they give 00111101.
  QTest::newRow("some set, some junk, some missing")
      << QVariantMap{{"JF", "0"}, {"Ani", "1"}, {"Juif", "x"}, {"Islam", "0"}, {"Ciel", "1"}} << "00111101";
}

void FormPaquesTest::storedOptions() {
  QFETCH(QVariantMap, stored);
  QFETCH(QString, expected);
  {
    // The inner block ends this object before the window starts; its destructor writes what is
    // still pending.
    QSettings s;
    s.beginGroup(QStringLiteral("Options"));
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) s.setValue(it.key(), it.value());
  }
  auto w = StartWindow();
  QCOMPARE(BoxStates(*w), expected);
}

void FormPaquesTest::garbageSettingsFileGivesDefaults() {
  // The path is asked of QSettings itself, so the junk lands in the very file the window will
  // read. The folder may not exist yet, as nothing needs to have been stored, hence the mkpath.
  const QString path = QSettings().fileName();
  QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
  // The first entry gives its length because the bytes include a zero, at which a QByteArray made
  // from a plain literal would stop.
  const QByteArray junk[] = {
      QByteArray("\xff\xfe\x00\x01[Options\nJF=\x01\x02\n=\n[[[\n\\\\\n", 20),
      QByteArray("[Options]\nJF=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\aunknown)\nFetNat=@Variant(\n"
                 "Ani=a, b, c\nCatho=\"0\nJuif=\\x0\n[Coord]\nNom=a,b\n"),
      QByteArray(4096, '\0'),
  };
  for (const QByteArray& bytes : junk) {
    QFile f(path);
    // Truncate throws away what the window of the previous pass saved on closing. Without it that
    // pass's "0" for Juif could survive and the defaults expected below would not be a fair test
    // of the junk.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    auto w = StartWindow();
    QCOMPARE(BoxStates(*w), QStringLiteral("10011110"));
    QVERIFY(Child<QLabel>(*w, "LVILLE")->text().isEmpty());
    // Quitting still keeps the choice.
    Child<QCheckBox>(*w, "CheckJuif")->click();
    w->close();
    QCOMPARE(QSettings().value("Options/Juif").toString(), QStringLiteral("0"));
  }
}

void FormPaquesTest::uncheckedJewishFeastsSurviveQuit() {
  {
    // This window is destroyed before anything is read back, so the second one can know of the
    // unchecked box only through the settings.
    auto w = StartWindow();
    Child<QCheckBox>(*w, "CheckJuif")->click();
    QVERIFY(w->close());
  }
  QSettings s;
  QCOMPARE(s.value("Options/Juif").toString(), QStringLiteral("0"));
  // The eight keys are written, each "0" or "1".
  const QString expected = QStringLiteral("10011010");
  // Takes kFamilyOptions to be in the same order as kBoxNames: key i is compared with digit i.
  // With Juif turned off the digits are 10011010, the sixth being the changed one.
  for (int i = 0; i < 8; ++i)
    QCOMPARE(s.value(QStringLiteral("Options/") + orv::kFamilyOptions[i].key).toString(),
             QString(expected[i]));

  auto again = StartWindow();
  QVERIFY(!Child<QCheckBox>(*again, "CheckJuif")->isChecked());
  QCOMPARE(BoxStates(*again), expected);
}

// The values are read while the window is still open, which shows that a click writes its own key
// without waiting for the close. They are read again afterwards because closing saves too and must
// not put an older value back.
void FormPaquesTest::optionsAreWrittenAsTheyChange() {
  auto w = StartWindow();
  QVERIFY(!QSettings().contains("Options/FetNat"));  // the start writes nothing
  Child<QCheckBox>(*w, "CheckFetNat")->click();
  QCOMPARE(QSettings().value("Options/FetNat").toString(), QStringLiteral("1"));
  Child<QCheckBox>(*w, "CheckIslam")->click();
  QCOMPARE(QSettings().value("Options/Islam").toString(), QStringLiteral("0"));
  w->close();
  QCOMPARE(QSettings().value("Options/FetNat").toString(), QStringLiteral("1"));
  QCOMPARE(QSettings().value("Options/Islam").toString(), QStringLiteral("0"));
}

// Two windows of two starts, each changing its own option, then closing in
// either order: neither puts back the value the other had changed.
void FormPaquesTest::optionsOfTwoWindowsAreBothKept() {
  for (const bool firstClosesFirst : {true, false}) {
    // init ran only once for this test, so the second pass has to clear what the first one stored.
    QSettings().clear();
    // Both windows start before either is clicked, so each holds an outdated value for the option
    // the other changes. A close that wrote all its values without comparing would undo the
    // other's change, whichever window closed last.
    auto first = StartWindow();
    auto second = StartWindow();
    Child<QCheckBox>(*first, "CheckFetNat")->click();  // on
    Child<QCheckBox>(*second, "CheckJuif")->click();   // off
    Child<QAction>(*second, "MSemaines")->trigger();    // on
    (firstClosesFirst ? first : second)->close();
    (firstClosesFirst ? second : first)->close();
    QSettings s;
    QCOMPARE(s.value("Options/FetNat").toString(), QStringLiteral("1"));
    QCOMPARE(s.value("Options/Juif").toString(), QStringLiteral("0"));
    QCOMPARE(s.value("Options/Semaines").toString(), QStringLiteral("1"));
    auto again = StartWindow();
    // The defaults 10011110 with FetNat turned on by the first window and Juif turned off by the
    // second: 11011010.
    QCOMPARE(BoxStates(*again), QStringLiteral("11011010"));
  }
  // A value another program wrote while this window was open is kept when
  // this window did not change it; a damaged one is mended at the end.
  QSettings().clear();
  // No box is clicked in this window, which shows Catho and Ortho both on. On closing, the "0"
  // written behind its back stays because it is a valid value, while "abc" is neither "0" nor "1"
  // and is replaced by the window's own "1".
  auto w = StartWindow();
  QSettings().setValue("Options/Catho", "0");
  QSettings().setValue("Options/Ortho", "abc");
  w->close();
  QCOMPARE(QSettings().value("Options/Catho").toString(), QStringLiteral("0"));
  QCOMPARE(QSettings().value("Options/Ortho").toString(), QStringLiteral("1"));
}

void FormPaquesTest::quitButtonSavesAndCloses() {
  auto w = StartWindow();
  Child<QCheckBox>(*w, "CheckCatho")->click();
  QTest::mouseClick(Child<QToolButton>(*w, "Command1"), Qt::LeftButton);
  // Quitting hides the window without destroying it, so the test can still ask it. The unique_ptr
  // remains its owner.
  QVERIFY(!w->isVisible());
  QCOMPARE(QSettings().value("Options/Catho").toString(), QStringLiteral("0"));
}

void FormPaquesTest::townLabel_data() {
  QTest::addColumn<QVariant>("stored");
  QTest::addColumn<QString>("caption");
  QTest::newRow("Lyon") << QVariant("Lyon") << "( à Lyon )";
  QTest::newRow("accents") << QVariant("Saint-Étienne") << "( à Saint-Étienne )";
  QTest::newRow("empty") << QVariant("") << "";
  // An invalid QVariant stands for a key that isn't there, as distinct from the row before, where
  // the key is stored with an empty text. Both have to leave the label empty, without the words
  // around the name.
  QTest::newRow("missing") << QVariant() << "";
}

void FormPaquesTest::townLabel() {
  QFETCH(QVariant, stored);
  QFETCH(QString, caption);
  if (stored.isValid()) QSettings().setValue("Coord/Nom", stored);
  auto w = StartWindow();
  QCOMPARE(Child<QLabel>(*w, "LVILLE")->text(), caption);
}

void FormPaquesTest::startUpDrawsOnce() {
  // Every stored box differs from its default, and the year and month differ
  // from the lists' first items: the start-up still computes the year and
  // draws the month once, with the stored families.
  {
    QSettings s;
    s.beginGroup("Options");
    // Only the first pair names its type; the loop takes the type of the list from it, and the
    // others can be plain braces.
    for (const auto& [key, value] : {std::pair{"JF", "0"}, {"FetNat", "1"}, {"Ani", "1"},
                                     {"Catho", "0"}, {"Ortho", "0"}, {"Juif", "0"}, {"Islam", "0"},
                                     {"Ciel", "1"}})
      s.setValue(key, value);
  }
  auto w = StartWindow();
  // The count starts with the window's construction, so 1 also rules out a drawing made with
  // default families before the stored ones were applied.
  QCOMPARE(w->monthGrid()->monthsShown(), 1);
  QCOMPARE(BoxStates(*w), QStringLiteral("01100001"));
  // Checks the families behind the boxes as well: boxes set correctly while the computation kept
  // the defaults would pass the comparison above.
  QVERIFY(!w->Families().jf && w->Families().fetNat && w->Families().ani && w->Families().ciel);
  QCOMPARE(w->monthGrid()->year(), 2024);
  QCOMPARE(w->monthGrid()->month(), 5);
}

// What the window holds the moment it is shown (then mapped): the month laid
// out with its year's feasts, the Easter text and the list filled, never an
// empty window waiting for the year.
void FormPaquesTest::theWindowShowsWithItsMonthAlreadyDrawn() {
  // Records the window's content at its first Show event. An event filter runs before the window's
  // own handler, so work done only in response to being shown isn't there yet and would leave the
  // fields at -1, zero lines or an empty text.
  struct AtShow : QObject {
    int year = -1, month = -1, lines = -1;
    QString easter;
    bool eventFilter(QObject* watched, QEvent* event) override {
      // The year stays at -1 until the first record, so a later Show event can't overwrite it with
      // a more complete state.
      if (event->type() == QEvent::Show && year < 0) {
        // The cast holds because the filter is installed on the window alone.
        auto* w = static_cast<FormPaques*>(watched);
        year = w->monthGrid()->year();
        month = w->monthGrid()->month();
        lines = Child<QListWidget>(*w, "List3")->count();
        easter = Child<QLabel>(*w, "Text2")->text();
      }
      // False lets the event go on to the window; true would swallow it.
      return false;
    }
  } seen;
  // Built by hand instead of with StartWindow, because the filter has to go in after construction
  // and before StartUp shows the window. Declared after the filter object, the window is destroyed
  // first.
  FormPaques w;
  w.installEventFilter(&seen);
  w.StartUp();
  QCOMPARE(seen.year, 2024);
  QCOMPARE(seen.month, 5);
  QVERIFY(seen.lines > 0);
  QVERIFY2(seen.easter.contains(QStringLiteral("2024")), qPrintable(seen.easter));
}

void FormPaquesTest::familyChangeRedrawsOnce() {
  auto w = StartWindow();
  auto* list3 = Child<QListWidget>(*w, "List3");
  const int shown = w->monthGrid()->monthsShown();
  // The number of lines with the default families, not with all eight; it serves only as the upper
  // mark for the shorter list below.
  const int allFamilies = list3->count();
  QVERIFY(allFamilies > 0);
  for (const char* name : {"CheckCatho", "CheckOrtho", "CheckJuif", "CheckIslam"})
    Child<QCheckBox>(*w, name)->click();
  // Four clicks, four drawings: each change draws once, and they aren't gathered into one. The
  // list must then have fewer lines, and still one for each line of the year's view.
  QCOMPARE(w->monthGrid()->monthsShown(), shown + 4);
  QVERIFY(list3->count() < allFamilies);
  QCOMPARE(static_cast<int>(w->yearView().lines.size()), list3->count());

  // A year change redraws once too.
  Child<QComboBox>(*w, "Combo1")->setCurrentIndex(2000);
  QCOMPARE(w->monthGrid()->monthsShown(), shown + 5);
  QCOMPARE(w->monthGrid()->year(), 2000);
}

void FormPaquesTest::oneYearChangeIsOneSignalAndOneDrawing_data() {
  // Each control that can change the year, as the user works it; the window
  // starts on a month from which the control moves the year by one.
  QTest::addColumn<int>("startMonth");
  // Either one of the names the test treats by itself (Combo1, Combo1 key, Image1, Russe) or the
  // object name of an action to trigger. A new row for an action needs no change in the test.
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("month");
  QTest::newRow("year list") << 5 << "Combo1" << 2025 << 5;
  QTest::newRow("year list, keyboard") << 5 << "Combo1 key" << 2025 << 5;
  QTest::newRow("Ctrl+PageDown") << 5 << "AnneeSuivante" << 2025 << 5;
  QTest::newRow("Ctrl+PageUp") << 5 << "AnneePrecedente" << 2023 << 5;
  QTest::newRow("PageDown from December") << 12 << "MoisSuivant" << 2025 << 1;
  QTest::newRow("PageUp from January") << 1 << "MoisPrecedent" << 2023 << 12;
  QTest::newRow("today button") << 5 << "Image1" << 2024 << 5;
  QTest::newRow("back from the Orthodox window") << 5 << "Russe" << 2031 << 5;
}

void FormPaquesTest::oneYearChangeIsOneSignalAndOneDrawing() {
  QFETCH(int, startMonth);
  QFETCH(QString, control);
  QFETCH(int, year);
  QFETCH(int, month);
  auto w = StartWindow();
  CalendarSelection* selection = w->selection();
  // The today button comes back from another year.
  selection->setYearAndMonth(control == QLatin1String("Image1") ? 1999 : 2024, startMonth);
  // The spies and the count are set up after the starting month is chosen, so that this
  // preparation isn't counted as the control's own change.
  QSignalSpy changes(selection, &CalendarSelection::changed);
  QSignalSpy drawings(w->monthGrid(), &orv::gui::MonthGridView::monthDrawn);
  const int shown = w->monthGrid()->monthsShown();

  auto* combo1 = Child<QComboBox>(*w, "Combo1");
  if (control == QLatin1String("Combo1")) {
    combo1->setCurrentIndex(2025);
  } else if (control == QLatin1String("Combo1 key")) {
    // The key goes to the closed list, where Down moves one entry on: from 2024 to 2025.
    combo1->setFocus();
    QTest::keyClick(combo1, Qt::Key_Down);
  } else if (control == QLatin1String("Image1")) {
    QTest::mouseClick(Child<QToolButton>(*w, "Image1"), Qt::LeftButton);
  } else if (control == QLatin1String("Russe")) {
    w->ShowOrthodoxEaster();
    // In this branch the name year means the other window's list and hides the fetched number,
    // which the comparisons after the branch use again. The typed 2031 has to agree with the row
    // of the table.
    auto* year = Child<QComboBox>(*w->orthodoxWindow(), "Combo1");
    QVERIFY(year);
    year->lineEdit()->setText(QStringLiteral("2031"));
    QTest::keyClick(year->lineEdit(), Qt::Key_Return);
    QTest::mouseClick(Child<QPushButton>(*w->orthodoxWindow(), "Command2"), Qt::LeftButton);
  } else {
    auto* action = Child<QAction>(*w, control.toLatin1().constData());
    // A misspelt name in the table ends the row here instead of calling through null.
    QVERIFY(action);
    action->trigger();
  }

  QCOMPARE(changes.count(), 1);
  const auto parts = changes.first().first().value<CalendarSelection::Parts>();
  // Tests the Year bit alone, since others may come with it: PageDown from December changes the
  // month as well, and both have to arrive in the single signal.
  QVERIFY(parts & CalendarSelection::Year);
  QCOMPARE(drawings.count(), 1);
  // The signal and the counter are checked separately, so a drawing that failed to announce
  // itself, or was announced twice, is noticed.
  QCOMPARE(w->monthGrid()->monthsShown(), shown + 1);
  QCOMPARE(w->Annee(), year);
  QCOMPARE(w->Mois(), month);
  QCOMPARE(w->monthGrid()->year(), year);
  QCOMPARE(w->monthGrid()->month(), month);
  QCOMPARE(combo1->currentText(), QString::number(year));
  QCOMPARE(Child<QComboBox>(*w, "Combo2")->currentIndex(), month - 1);
  QCOMPARE(w->yearView().year, year);
}

void FormPaquesTest::listsAndBoxesShowTheSelection() {
  auto w = StartWindow();
  CalendarSelection* selection = w->selection();
  QSignalSpy changes(selection, &CalendarSelection::changed);
  QSignalSpy drawings(w->monthGrid(), &orv::gui::MonthGridView::monthDrawn);

  // The families at once: one change, one drawing, every box set.
  orv::FeastFamilies families;
  // The families not set here keep their starting values, Ani off and Catho, Ortho and Juif on,
  // which gives 01011101 below.
  families.jf = false;
  families.fetNat = true;
  families.islam = false;
  families.ciel = true;
  QVERIFY(selection->setFamilies(families));
  // Putting the boxes in their new state must not come back from them as further changes; four
  // boxes turn over here, and one signal is still the whole count.
  QCOMPARE(changes.count(), 1);
  QCOMPARE(drawings.count(), 1);
  QCOMPARE(BoxStates(*w), QStringLiteral("01011101"));

  // The same again, or a value out of range, changes nothing.
  QVERIFY(!selection->setFamilies(families));
  // Years run from 0 to 4000 and months from 1 to 12. A value outside is refused with false, not
  // brought to the nearest limit, and a valid year doesn't save a pair whose month is 0.
  QVERIFY(!selection->setYear(4001));
  QVERIFY(!selection->setYear(-1));
  QVERIFY(!selection->setMonth(13));
  QVERIFY(!selection->setYearAndMonth(2024, 0));
  QCOMPARE(changes.count(), 1);

  // The saints shown, then a new month: the month comes with the feasts.
  QVERIFY(selection->setDisplay(orv::GridMode::Saints));
  QCOMPARE(w->monthGrid()->mode(), orv::GridMode::Saints);
  QVERIFY(selection->setMonth(8));
  // Compared whole, not by one bit: leaving the saints is part of the same change as the month,
  // and nothing else may be reported.
  QCOMPARE(changes.last().first().value<CalendarSelection::Parts>(),
           CalendarSelection::Month | CalendarSelection::Display);
  QCOMPARE(selection->display(), orv::GridMode::Normal);
  QCOMPARE(w->monthGrid()->mode(), orv::GridMode::Normal);
  QCOMPARE(Child<QComboBox>(*w, "Combo2")->currentIndex(), 7);
  // The three are the families, the saints and the month. The refused calls in between added
  // neither a signal nor a drawing.
  QCOMPARE(changes.count(), 3);
  QCOMPARE(drawings.count(), 3);

  // The lowest and the highest year.
  QVERIFY(selection->setYearAndMonth(0, 1));
  QCOMPARE(Child<QComboBox>(*w, "Combo1")->currentText(), QStringLiteral("0"));
  QVERIFY(selection->setYear(4000));
  QCOMPARE(Child<QComboBox>(*w, "Combo1")->currentText(), QStringLiteral("4000"));
  QCOMPARE(w->monthGrid()->year(), 4000);
}

void FormPaquesTest::yearEaster_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<QString>("text2");
  QTest::addColumn<QString>("labCal");
  QTest::newRow("0") << 0 << "Pâques: Impossible à connaitre" << "Calendrier Julien";
  // The last year without an Easter date; the next row, 325, is the first that gets one. The two
  // hold the limit from both sides.
  QTest::newRow("324") << 324 << "Pâques: Impossible à connaitre" << "Calendrier Julien";
  QTest::newRow("325") << 325 << "Pâques: Dimanche 18 avril 325" << "Calendrier Julien";
  QTest::newRow("1500") << 1500 << "Pâques: Dimanche 19 avril 1500" << "Calendrier Julien";
  // 22 March is the earliest date Easter can fall on, so this row tests the lower end of the
  // computation.
  QTest::newRow("1818") << 1818 << "Pâques: Dimanche 22 mars 1818" << "Calendrier Grégorien";
  QTest::newRow("2024") << 2024 << "Pâques: Dimanche 31 mars 2024" << "Calendrier Grégorien";
  // The highest year of the list. It also shows that a day below ten is written with two digits.
  QTest::newRow("4000") << 4000 << "Pâques: Dimanche 09 avril 4000" << "Calendrier Grégorien";
}

void FormPaquesTest::yearEaster() {
  QFETCH(int, year);
  QFETCH(QString, text2);
  QFETCH(QString, labCal);
  auto w = StartWindow();
  auto* combo1 = Child<QComboBox>(*w, "Combo1");
  // For the 2024 row this is the entry already chosen, so nothing changes and the checks below see
  // what the start-up wrote.
  combo1->setCurrentIndex(combo1->findText(QString::number(year)));
  QCOMPARE(w->Annee(), year);
  auto* text = Child<QLabel>(*w, "Text2");
  QCOMPARE(text->text(), text2);
  QVERIFY(text->font().bold());
  QCOMPARE(text->font().pointSize(), 10);
  QCOMPARE(Child<QLabel>(*w, "LabCal")->text(), labCal);
  QCOMPARE(w->monthGrid()->year(), year);
}

// In 1582 the calendar's name depends on the month: October is still Julian, November and December
// are Gregorian. The label therefore has to follow the month list as well as the year list.
void FormPaquesTest::calendarOf1582FollowsMonth() {
  auto w = StartWindow();
  auto* combo1 = Child<QComboBox>(*w, "Combo1");
  auto* combo2 = Child<QComboBox>(*w, "Combo2");
  auto* labCal = Child<QLabel>(*w, "LabCal");
  // With the month chosen first, the year change has to take November into account by itself; no
  // month change follows to correct the label.
  combo2->setCurrentIndex(10);  // November, then the year
  combo1->setCurrentIndex(1582);
  QCOMPARE(labCal->text(), QStringLiteral("Calendrier Grégorien"));
  QCOMPARE(Child<QLabel>(*w, "Text2")->text(), QStringLiteral("Pâques: Dimanche 15 avril 1582"));
  combo2->setCurrentIndex(9);  // October
  QCOMPARE(labCal->text(), QStringLiteral("Calendrier Julien"));
  QCOMPARE(w->Mois(), 10);
  combo2->setCurrentIndex(11);
  QCOMPARE(labCal->text(), QStringLiteral("Calendrier Grégorien"));
  combo1->setCurrentIndex(1583);
  // January of 1583 is Gregorian although it comes before October: the month matters in 1582 only.
  combo2->setCurrentIndex(0);
  QCOMPARE(labCal->text(), QStringLiteral("Calendrier Grégorien"));
}

void FormPaquesTest::feastLineGoesToText2() {
  auto w = StartWindow();
  auto* list3 = Child<QListWidget>(*w, "List3");
  auto* text2 = Child<QLabel>(*w, "Text2");
  QVERIFY(list3->count() > 2);
  QListWidgetItem* item = list3->item(2);
  const QString line = item->text();
  // A list receives its mouse events on the viewport, and visualItemRect gives its rectangle in
  // the viewport's coordinates. The third line is near the top, so it is in view without
  // scrolling.
  QTest::mouseClick(list3->viewport(), Qt::LeftButton, {}, list3->visualItemRect(item).center());
  QCOMPARE(text2->text(), line);
  // Eight points and not bold tell a feast line from the Easter text, which is bold and ten
  // points; the checks further down rely on that difference.
  QCOMPARE(text2->font().pointSize(), 8);
  QVERIFY(!text2->font().bold());
  QCOMPARE(text2->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));

  // A family change rebuilds the list but leaves Text2 alone; a new year
  // puts its Easter back, in bold.
  Child<QCheckBox>(*w, "CheckJF")->click();
  QCOMPARE(text2->text(), line);
  QVERIFY(!text2->font().bold());
  Child<QComboBox>(*w, "Combo1")->setCurrentIndex(2025);
  QCOMPARE(text2->text(), QStringLiteral("Pâques: Dimanche 20 avril 2025"));
  QVERIFY(text2->font().bold());
  QCOMPARE(text2->font().pointSize(), 10);
}

void FormPaquesTest::aniBoxAnswersButtonPress() {
  auto w = StartWindow();
  auto* ani = Child<orv::gui::AniCheckBox>(*w, "ChAni");
  QVERIFY(ani);
  QCOMPARE(ani->toolTip(), QStringLiteral("Clic droit pour configurer"));
  QSignalSpy editor(ani, &orv::gui::AniCheckBox::editorRequested);
  const int shown = w->monthGrid()->monthsShown();

  QTest::mousePress(ani, Qt::LeftButton);  // the press alone turns it on
  QVERIFY(ani->isChecked());
  // The release must not turn the box again, as it would if the press and the ordinary click
  // handling both acted. The full click that follows turns it off once, by its press.
  QTest::mouseRelease(ani, Qt::LeftButton);
  QVERIFY(ani->isChecked());
  QCOMPARE(w->monthGrid()->monthsShown(), shown + 1);
  QTest::mouseClick(ani, Qt::LeftButton);
  QVERIFY(!ani->isChecked());

  // Buttons other than the left ask for the editor and leave the state alone. Two requests are
  // counted, while the drawings stay at two, one for turning on and one for turning off.
  QTest::mouseClick(ani, Qt::RightButton);
  QTest::mouseClick(ani, Qt::MiddleButton);
  QVERIFY(!ani->isChecked());
  QCOMPARE(editor.count(), 2);
  QCOMPARE(w->monthGrid()->monthsShown(), shown + 2);
}

void FormPaquesTest::sidePanelWidensAndComesBack() {
  auto w = StartWindow();
  auto* button = Child<QPushButton>(*w, "Command11");
  auto* list3 = Child<QWidget>(*w, "List3");
  auto* text2 = Child<QWidget>(*w, "Text2");
  const QRect screen = w->screen()->availableGeometry();
  // The positions and widths below are worked out from 1280, so another screen width stops the
  // test here with a clear message.
  QCOMPARE(screen.width(), 1280);  // the test screen

  // Narrower than the screen: the button shows its column of arrows.
  QCOMPARE(button->text(), ArrowColumn(QLatin1Char('>')));
  QCOMPARE(w->width(), FormPaques::DesignWidth());
  // The layout may settle after the window is shown, so the width is waited for before it is taken
  // as the starting mark.
  QTRY_VERIFY(list3->width() > 250);
  const int listWidth = list3->width();
  const int top = w->y();

  QTest::mouseClick(button, Qt::LeftButton);
  // At 15 twips to the pixel, 100 twips are 6.67, rounded to 7, and 50 twips are 3.33, rounded to
  // 3. The window is thus 1273 wide.
  QCOMPARE(w->width(), 1280 - 7);  // the screen less 100 twips
  QTRY_COMPARE(w->x(), 3);         // 50 twips from its left edge
  // All the extra width goes to the list: 1273 less the design width of 932 gives it 341 pixels
  // more.
  QTRY_COMPARE(list3->width(), listWidth + (1280 - 7 - FormPaques::DesignWidth()));
  QCOMPARE(text2->width(), list3->width());
  QVERIFY(button->geometry().left() > list3->geometry().right());
  QCOMPARE(button->text(), ArrowColumn(QLatin1Char('<')));
  QVERIFY(static_cast<orv::gui::SidePanelButton*>(button)->widened());

  // Back to 14070 twips, centred: a little wider than the window opened.
  QTest::mouseClick(button, Qt::LeftButton);
  // 14070 twips are 938 pixels, 6 more than at the opening, and the list keeps those 6. Centred,
  // the left edge is at (1280 - 938) / 2 = 171; the height on the screen must not move.
  QCOMPARE(w->width(), FormPaques::NarrowWidth());
  QTRY_COMPARE(w->x(), (1280 - FormPaques::NarrowWidth()) / 2);
  QCOMPARE(w->y(), top);
  QTRY_COMPARE(list3->width(), listWidth + FormPaques::NarrowWidth() - FormPaques::DesignWidth());
  QCOMPARE(text2->width(), list3->width());
  QCOMPARE(button->text(), ArrowColumn(QLatin1Char('>')));
  QVERIFY(!static_cast<orv::gui::SidePanelButton*>(button)->widened());
}

void FormPaquesTest::windowFrame() {
  auto w = StartWindow();
  QCOMPARE(w->windowTitle(), QStringLiteral("Orvalis"));
  QCOMPARE(w->objectName(), QStringLiteral("FormPaques"));
  // 13980 twips wide; 9465 twips high and what the sixth row of tiles needs.
  QCOMPARE(w->width(), 932);
  // 9465 twips are 631 pixels, and one row of tiles is 930 twips or 62 pixels, so the allowance is
  // at most one whole row.
  QVERIFY(w->height() >= 631 && w->height() <= 631 + 62);
  // It opens at its smallest size; it may be enlarged.
  QCOMPARE(w->minimumSize(), w->size());
  QVERIFY(w->maximumWidth() > w->width() && w->maximumHeight() > w->height());
  QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  // Opened centred on the screen.
  const QRect screen = w->screen()->availableGeometry();
  // Uses the geometry with the frame, since it is the whole window that is centred.
  QCOMPARE(w->frameGeometry().center().x(), screen.center().x());
  // The month grid keeps the size of its 7 x 6 tiles of 1200 x 930 twips.
  QCOMPARE(w->monthGrid()->tileArea().size(), QSize(7 * 80, 6 * 62));
  QCOMPARE(Child<QWidget>(*w, "Command11")->width(), 15);
  QVERIFY(!w->windowIcon().isNull());
  QVERIFY(!Child<QToolButton>(*w, "Command1")->icon().isNull());
}

void FormPaquesTest::yearAndMonthLists() {
  auto w = StartWindow();
  auto* combo1 = Child<QComboBox>(*w, "Combo1");
  QVERIFY(!combo1->isEditable());
  QCOMPARE(combo1->count(), 4001);
  // The index of an entry is its year. Other tests rely on this when they pass 2000 or 1582
  // directly to setCurrentIndex.
  for (int i = 0; i < combo1->count(); ++i)
    QCOMPARE(combo1->itemText(i), QString::number(i));
  auto* combo2 = Child<QComboBox>(*w, "Combo2");
  QVERIFY(!combo2->isEditable());
  QCOMPARE(combo2->count(), 12);
  for (int i = 0; i < 12; ++i)
    QCOMPARE(combo2->itemText(i), QString::fromStdString(orv::kMonthListNames[i]));
  // The loop compares with the program's own table and would follow any change in it; these two
  // fixed texts would not.
  QCOMPARE(combo2->itemText(1), QStringLiteral("Fevrier"));
  QCOMPARE(combo2->itemText(11), QStringLiteral("Décembre"));

  QCOMPARE(Child<QWidget>(*w, "List3")->palette().color(QPalette::Text), QColor(0, 0, 0x40));
  QCOMPARE(Child<QWidget>(*w, "LabCal")->palette().color(QPalette::WindowText),
           QColor(0, 0x40, 0));
  QCOMPARE(Child<QWidget>(*w, "List3")->font().pointSize(), 9);
  QCOMPARE(Child<QWidget>(*w, "LabCal")->font().pointSize(), 12);
}

void FormPaquesTest::familyCaptions() {
  auto w = StartWindow();
  const std::pair<const char*, const char*> rows[] = {
      {"CheckJF", "Jours fériés et événements divers en France"},
      {"CheckFetNat", "Fêtes nationales Européennes"},
      {"ChAni", "Anniversaires"},
      {"CheckCatho", "Fêtes Chrétiennes"},
      {"CheckOrtho", "Fêtes Orthodoxes"},
      {"CheckJuif", "Fêtes juives"},
      {"CheckIslam", "Fêtes Musulmane"},
      {"CheckCiel", "Ciel"},
  };
  for (const auto& [name, caption] : rows) {
    auto* box = Child<QCheckBox>(*w, name);
    QVERIFY2(box, name);
    QCOMPARE(box->text(), QString::fromUtf8(caption));
    // The box itself stands right of its caption.
    QStyleOptionButton opt;
    // The style places the indicator according to the direction in the option, which initFrom
    // copies from the box. Without it the default direction would be measured instead of the box's
    // own.
    opt.initFrom(box);
    opt.rect = box->rect();
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box);
    QVERIFY2(indicator.left() > box->width() / 2, name);
  }
}

void FormPaquesTest::menus() {
  auto w = StartWindow();
  struct Row {
    const char* menu;
    QStringList captions;  // "-" for a separator
  };
  const Row rows[] = {
      {"mFichiers",
       {"&Nouveau rendez-vous…", "&Défaire", "R&efaire", "-", "&Fêtes mobiles orthodoxes russes", "-",
        "Correspondance des Calendriers...",
        "Calendrier &Musulman", "Calendrier &Juif (Hébreu)", "Calendrier 'Pataphysique", "-",
        "Rechercher…", "Date des Saints", "Le &ciel du jour…", "L'&année", "Imprimer le mois…", "Imprimer l'année…", "Imprimer",
        "Exporter les fêtes (iCalendar)...", "A&gendas…", "-",
        "Configurer le lieu géographique",
        "Configurer les dates anniversaires", "&Rappels...", "Numéros de semaine", "Second calendrier", "-",
        "&Quitter"}},
      {"Mimp", {"Fêtes de l'année", "Calendrier 'Pataphysique"}},
      {"Mp",
       {"Dérive des équinoxes de printemps...",
        "Répartition des dates de pâques selon un cycle complet..."}},
      {"Mhelp", {"Aide et Infos...", "A Propos..."}},
  };
  for (const Row& row : rows) {
    auto* menu = Child<QMenu>(*w, row.menu);
    QVERIFY2(menu, row.menu);
    QStringList captions;
    // A separator is written as "-", so the comparison covers the grouping of the entries as well
    // as their order.
    for (QAction* a : menu->actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(captions, row.captions);
  }
  QStringList titles;
  for (QAction* a : w->menuBar()->actions()) titles << a->text();
  QCOMPARE(titles, (QStringList{"&Fichier", "&Bizarreries", "&Aide"}));

  // Every entry of the menus opens its window.
  // (but the undo of the own events, with nothing to undo yet).
  for (QAction* a : w->findChildren<QAction*>()) {
    // Actions without a name and those that only open a submenu are passed over.
    if (a->objectName().isEmpty() || a->menu() != nullptr) continue;
    const bool undo = a->objectName() == QStringLiteral("MDefaire") || a->objectName() == QStringLiteral("MRefaire");
    // One comparison serves both cases: the undo and redo entries have to be disabled, all the
    // others enabled.
    QVERIFY2(a->isEnabled() != undo, qPrintable(a->objectName()));
  }

  auto* file = Child<QMenu>(*w, "mFichiers");
  Child<QComboBox>(*w, "Combo1")->setCurrentIndex(1999);
  // The entry takes the year into its text by the time the File menu is about to show. The signal
  // is emitted by hand so that no menu has to open on the screen.
  Q_EMIT file->aboutToShow();
  QCOMPARE(Child<QAction>(*w, "MimprimFetes")->text(),
           QStringLiteral("Imprimer les fêtes de l'année 1999"));
}

void FormPaquesTest::toolbar() {
  auto w = StartWindow();
  auto* bar = w->findChild<QToolBar*>();
  QVERIFY(bar);
  QStringList order;
  for (QAction* a : bar->actions())
    if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a))) order << b->objectName();
  QCOMPARE(order, (QStringList{"Command5", "Command4", "Command7", "Command6", "Command10",
                               "Command9", "CommandLune", "Command2", "Command8", "Command1"}));
  for (const QString& name : order) {
    auto* b = w->findChild<QToolButton*>(name);
    QVERIFY2(b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly,
             qPrintable(name));
    QVERIFY2(!b->icon().isNull(), qPrintable(name));
    QVERIFY2(!b->toolTip().isEmpty(), qPrintable(name));
    // The names listed are all ten of the order above, so every button has to be enabled; a new
    // one added to the order must be added here too.
    QCOMPARE(b->isEnabled(), name == "Command8" || name == "Command1" || name == "Command9" ||
                                 name == "Command2" || name == "Command7" || name == "Command6" ||
                                 name == "Command4" || name == "Command10" || name == "Command5" ||
                                 name == "CommandLune");
  }
  QCOMPARE(Child<QToolButton>(*w, "Command10")->toolTip(),
           QStringLiteral("Pour l'ordre et la gloire éthernelle de la grande gidouille."));
}

void FormPaquesTest::helpFromMenuButtonAndF1() {
  auto w = StartWindow();
  // The help is created only when first asked for. After that it is kept and shown again, so
  // closing it leaves a pointer that can still be used.
  QVERIFY(w->helpWindow() == nullptr);
  QTest::mouseClick(Child<QToolButton>(*w, "Command8"), Qt::LeftButton);
  QVERIFY(w->helpWindow());
  QVERIFY(w->helpWindow()->isVisible());
  w->helpWindow()->close();

  Child<QAction>(*w, "Minfo")->trigger();
  QVERIFY(w->helpWindow()->isVisible());
  w->helpWindow()->close();

  QCOMPARE(Child<QAction>(*w, "Minfo")->shortcut(), QKeySequence(Qt::Key_F1));
  // A shortcut answers only in the active window, and the help window just closed may have held
  // that place, so the activation is waited for before the key is sent.
  w->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w.get()));
  QTest::keyClick(w.get(), Qt::Key_F1);
  QVERIFY(w->helpWindow()->isVisible());

  // Quitting closes the help too.
  w->close();
  QVERIFY(!w->helpWindow()->isVisible());
}

void FormPaquesTest::aboutHidesAndRestoresMainWindow() {
  auto w = StartWindow();
  Child<QAction>(*w, "Mabout")->trigger();
  orv::gui::Apropos* about = w->aboutBox();
  QVERIFY(about);
  QVERIFY(about->isVisible());
  QVERIFY(!w->isVisible());
  QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(10, 10));
  QVERIFY(!about->isVisible());
  QVERIFY(w->isVisible());

  // A click on a label (not on a link) closes it too.
  Child<QAction>(*w, "Mabout")->trigger();
  // The pointer from the first opening is used again: closing the box only hides it, and the menu
  // shows the same one. The click lands on a child this time, so the label must not keep it from
  // closing the box.
  auto* version = Child<QLabel>(*about, "Version");
  QTest::mouseClick(version, Qt::LeftButton);
  QVERIFY(!about->isVisible());
  QVERIFY(w->isVisible());
}

// Since the widgets module is in use this creates a QApplication, which initTestCase counts on in
// its cast. The moc output is included after the class because the class is declared in a source
// file, not in a header.
QTEST_MAIN(FormPaquesTest)
#include "form_paques_test.moc"
