// The anniversaries editor over the main window: opening it, the four fields
// and the buttons, the file written by OK and read back at the next start,
// the feast list with the ages, and a write that fails.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QAbstractItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "anniversary_editor.h"
#include "app_setup.h"
#include "clock.h"
#include "core/civil_date.h"
#include "data_paths.h"
#include "family_check_box.h"
#include "form_paques.h"
#include "gui_test_helpers.h"
#include "pixel_test_helpers.h"

using orv::gui::FormPaques;

using orv::guitest::Child;
using orv::guitest::FileBytes;
using orv::guitest::WriteFile;
using orv::guitest::Rows;

namespace {

// "Today" in these tests.
constexpr orv::CivilDate kToday{2024, 5, 20};

std::unique_ptr<FormPaques> StartWindow() {
  auto w = std::make_unique<FormPaques>();
  w->StartUp();
  return w;
}

// Answers the next message box with OK and keeps its text.
QString* CloseNextMessageBox() {
  auto* text = new QString;
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, timer, [timer, text] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      *text = box->text();
      box->accept();
      timer->deleteLater();
    }
  });
  timer->start(10);
  return text;
}

// Saves pictures of the window, under the palette it has and under a dark
// one, when ORVALIS_SCREENSHOTS names a folder.
void Screenshots(QWidget& w, const char* name) {
  const QString dir = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  if (dir.isEmpty()) return;
  QTest::qWait(50);
  w.grab().save(dir + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
  const QPalette light = QApplication::palette();
  QApplication::setPalette(orv::guitest::DarkPalette());
  QTest::qWait(50);
  w.grab().save(dir + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral("-sombre.png"));
  QApplication::setPalette(light);
  QTest::qWait(50);
}

class Editor {
 public:
  explicit Editor(FormPaques& w) : w_(w) {}
  QListWidget* list() const { return Child<QListWidget>(w_, "List4"); }
  QFrame* frame() const { return Child<QFrame>(w_, "Frame3"); }
  void type(const QString& day, const QString& month, const QString& year, const QString& event) {
    Child<QLineEdit>(w_, "TANI(0)")->setText(day);
    Child<QLineEdit>(w_, "TANI(1)")->setText(month);
    Child<QLineEdit>(w_, "TANI(2)")->setText(year);
    Child<QLineEdit>(w_, "TANI(3)")->setText(event);
  }
  QStringList fields() const {
    QStringList f;
    for (const char* name : {"TANI(0)", "TANI(1)", "TANI(2)", "TANI(3)"}) f << Child<QLineEdit>(w_, name)->text();
    return f;
  }
  void click(const char* button) { QTest::mouseClick(Child<QPushButton>(w_, button), Qt::LeftButton); }
  void chooseRow(int row) {
    QListWidgetItem* item = list()->item(row);
    list()->setCurrentItem(item);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(item).center());
  }

 private:
  FormPaques& w_;
};

}  // namespace

class AnniversaryEditorTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void init();
  void cleanup();

  void opensFromMenuAndRightClick();
  void addChangeDeleteAndOk();
  void changeOrDeleteWithoutSelectionDoNothing();
  void fieldsThatCannotBeStoredAreRefused();
  void ageShowsAndNonLatinNameSurvivesRestart();
  void emptyListWritesOneEmptyLine();
  void handWrittenLinesAreKept();
  void handWrittenFileComesBackByteForByte();
  void okWithoutChangeLeavesAnyFileAsItIs_data();
  void okWithoutChangeLeavesAnyFileAsItIs();
  void failedWriteKeepsTheList();
  void okKeepsTheMonthShown();
  void enterAddsOrChangesFromEveryField();
  void okTicksHiddenAnniversariesAndSaysSo();

 private:
  QTemporaryDir configDir_;
  QString path_;
};

void AnniversaryEditorTest::initTestCase() {
  QVERIFY(configDir_.isValid());
  orv::guitest::UseSettingsIn(configDir_.path());
  orv::gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  path_ = orv::gui::AnniversariesPath();
  QVERIFY(!path_.isEmpty());
}

void AnniversaryEditorTest::init() {
  QSettings s;
  s.clear();
  s.sync();
  QFileInfo info(path_);
  if (info.isDir()) QDir(path_).removeRecursively();
  QFile::remove(path_);
  orv::gui::SetClockForTesting(kToday);
}

void AnniversaryEditorTest::cleanup() { orv::gui::SetClockForTesting(std::nullopt); }

void AnniversaryEditorTest::opensFromMenuAndRightClick() {
  auto w = StartWindow();
  Editor e(*w);
  // The panel is made when first opened, not at start.
  QVERIFY(w->findChild<QFrame*>(QStringLiteral("Frame3")) == nullptr);
  auto* mani = Child<QAction>(*w, "MANI");
  QVERIFY(mani->isEnabled());
  mani->trigger();
  QVERIFY(e.frame()->isVisible());
  QCOMPARE(e.list()->count(), 0);  // no file yet
  QCOMPARE(Child<QLabel>(*w, "Label6(0)")->text(), QStringLiteral("Jour"));
  QCOMPARE(Child<QLabel>(*w, "Label6(3)")->text(), QStringLiteral("Mois"));
  QCOMPARE(Child<QLabel>(*w, "Label6(2)")->text(), QStringLiteral("Année"));
  QCOMPARE(Child<QLabel>(*w, "Label6(1)")->text(), QStringLiteral("Evenement"));
  const QString help = Child<QLabel>(*w, "Label7")->text();
  QVERIFY(help.startsWith(QStringLiteral(
      "Si la date comporte une année, vous aurez entre parenthèses l'age de la personne")));
  QVERIFY(help.endsWith(QStringLiteral("Cliquez sur OK après toute modification.")));
  // The frame lies over the calendar, inside the window.
  QVERIFY(w->rect().contains(QRect(e.frame()->mapTo(w.get(), QPoint(0, 0)), e.frame()->size())));

  // Closing it only by OK: a fresh window, then the right button on the box.
  auto w2 = StartWindow();
  Editor e2(*w2);
  auto* ani = Child<QCheckBox>(*w2, "ChAni");
  const bool before = ani->isChecked();
  QTest::mousePress(ani, Qt::RightButton);
  QVERIFY(e2.frame()->isVisible());
  QCOMPARE(ani->isChecked(), before);
}

void AnniversaryEditorTest::addChangeDeleteAndOk() {
  auto w = StartWindow();
  Editor e(*w);
  Child<QAction>(*w, "MANI")->trigger();

  e.type("5", "3", "", "Fête");
  e.click("AjAni");
  QCOMPARE(Rows(e.list()), QStringList{"05/03/XXXX = Fête"});
  // Emptied for the next entry, which starts at "Jour".
  QCOMPARE(e.fields(), (QStringList{"", "", "", ""}));
  QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(*w, "TANI(0)"));

  e.type("12", "10", "98", "Noces");
  e.click("AjAni");
  e.type(" 1 ", "1", "1970", "  Jour de Paul ");
  e.click("AjAni");
  QCOMPARE(Rows(e.list()),
           (QStringList{"05/03/XXXX = Fête", "12/10/2098 = Noces", "01/01/1970 = Jour de Paul"}));

  // A click on a row gives its fields, the year empty for "XXXX".
  e.chooseRow(0);
  QCOMPARE(e.fields(), (QStringList{"05", "03", "", "Fête"}));
  e.type("05", "03", "", "Fête de Marie");
  e.click("ModAni");
  // The changed row goes to the end.
  QCOMPARE(Rows(e.list()),
           (QStringList{"12/10/2098 = Noces", "01/01/1970 = Jour de Paul", "05/03/XXXX = Fête de Marie"}));
  QCOMPARE(e.fields(), (QStringList{"", "", "", ""}));

  e.chooseRow(1);
  e.click("SupAni");
  QCOMPARE(Rows(e.list()), (QStringList{"12/10/2098 = Noces", "05/03/XXXX = Fête de Marie"}));
  QCOMPARE(e.fields(), (QStringList{"", "", "", ""}));

  // Asking for the editor again while it is open keeps what is not saved yet.
  Child<QAction>(*w, "MANI")->trigger();
  QCOMPARE(Rows(e.list()), (QStringList{"12/10/2098 = Noces", "05/03/XXXX = Fête de Marie"}));

  e.click("Command12");
  QVERIFY(!e.frame()->isVisible());
  // Windows-1252 ("ê" is one byte), CR LF after every line, in list order.
  QCOMPARE(FileBytes(path_), QByteArray("10;12;Noces;2098\r\n03;05;F\xEAte de Marie;XXXX\r\n"));

  // Each opening reads the file again.
  Child<QAction>(*w, "MANI")->trigger();
  QCOMPARE(Rows(e.list()), (QStringList{"12/10/2098 = Noces", "05/03/XXXX = Fête de Marie"}));
}

void AnniversaryEditorTest::changeOrDeleteWithoutSelectionDoNothing() {
  WriteFile(path_, "03;05;Fete;XXXX\r\n10;12;Noces;2098\r\n");
  auto w = StartWindow();
  Editor e(*w);
  Child<QAction>(*w, "MANI")->trigger();
  const QStringList rows{"05/03/XXXX = Fete", "12/10/2098 = Noces"};
  QCOMPARE(Rows(e.list()), rows);
  e.type("1", "1", "", "x");
  e.click("ModAni");
  e.click("SupAni");
  QCOMPARE(Rows(e.list()), rows);
  QCOMPARE(e.fields(), (QStringList{"1", "1", "", "x"}));
}

void AnniversaryEditorTest::fieldsThatCannotBeStoredAreRefused() {
  auto w = StartWindow();
  Editor e(*w);
  Child<QAction>(*w, "MANI")->trigger();
  struct Row {
    const char *day, *month, *year, *event;
  } rows[] = {{"31", "4", "", "x"}, {"5", "13", "", "x"}, {"x", "3", "", "x"}, {"5", "3", "12345", "x"},
              {"5", "3", "", "a;b"}};
  for (const Row& r : rows) {
    e.type(QString::fromUtf8(r.day), QString::fromUtf8(r.month), QString::fromUtf8(r.year),
           QString::fromUtf8(r.event));
    QString* message = CloseNextMessageBox();
    e.click("AjAni");
    QVERIFY2(!message->isEmpty(), r.day);
    delete message;
    QCOMPARE(e.list()->count(), 0);
  }
  e.type("29", "2", "", "Bissextile");
  e.click("AjAni");
  QCOMPARE(Rows(e.list()), QStringList{"29/02/XXXX = Bissextile"});
}

void AnniversaryEditorTest::ageShowsAndNonLatinNameSurvivesRestart() {
  const int year = kToday.year;
  {
    auto w = StartWindow();
    Child<QCheckBox>(*w, "ChAni")->setChecked(true);
    Editor e(*w);
    Child<QAction>(*w, "MANI")->trigger();
    e.type("1", "2", "1990", "Łucja");
    e.click("AjAni");
    e.type("3", "2", "", "Fête");
    e.click("AjAni");
    e.click("Command12");
    // "Ł" has no place in Windows-1252: the file is UTF-8.
    QCOMPARE(FileBytes(path_), QStringLiteral("02;01;Łucja;1990\r\n02;03;Fête;XXXX\r\n").toUtf8());

    w->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(year);
    const auto* list3 = Child<QListWidget>(*w, "List3");
    // A day's entries are joined on one line: look inside the lines.
    const QString age = QStringLiteral("  Łucja (%1) ").arg(year - 1990);
    bool withAge = false, withoutAge = false;
    for (int i = 0; i < list3->count(); ++i) {
      const QString line = list3->item(i)->text();
      withAge |= line.contains(age);
      withoutAge |= line.contains(QStringLiteral("  Fête ")) && !line.contains(QStringLiteral("Fête ("));
    }
    QVERIFY(withAge);
    QVERIFY(withoutAge);
    w->close();
  }
  // The next start reads it back as typed.
  auto w = StartWindow();
  QVERIFY(Child<QCheckBox>(*w, "ChAni")->isChecked());
  Editor e(*w);
  Child<QAction>(*w, "MANI")->trigger();
  QCOMPARE(Rows(e.list()), (QStringList{"01/02/1990 = Łucja", "03/02/XXXX = Fête"}));
}

void AnniversaryEditorTest::emptyListWritesOneEmptyLine() {
  WriteFile(path_, "03;05;Fete;XXXX\r\n");
  auto w = StartWindow();
  Editor e(*w);
  Child<QAction>(*w, "MANI")->trigger();
  e.chooseRow(0);
  e.click("SupAni");
  e.click("Command12");
  QCOMPARE(FileBytes(path_), QByteArray("\r\n"));
  Child<QAction>(*w, "MANI")->trigger();
  QCOMPARE(e.list()->count(), 0);
}

void AnniversaryEditorTest::handWrittenLinesAreKept() {
  // A blank line in the middle, a line with no fields, a short day: none of
  // them makes the editor lose the lines after it.
  WriteFile(path_, "03;05;Fete;XXXX\r\n\r\nune note\r\n1;2;Court;XXXX\r\n");
  auto w = StartWindow();
  Editor e(*w);
  Child<QAction>(*w, "MANI")->trigger();
  QCOMPARE(Rows(e.list()), (QStringList{"05/03/XXXX = Fete", "02/01/XXXX = Court"}));
  // Nothing changed: the file is not written at all.
  const QDateTime written = QFileInfo(path_).lastModified();
  e.click("Command12");
  QVERIFY(!e.frame()->isVisible());
  QCOMPARE(FileBytes(path_), QByteArray("03;05;Fete;XXXX\r\n\r\nune note\r\n1;2;Court;XXXX\r\n"));
  QCOMPARE(QFileInfo(path_).lastModified(), written);
  // A row taken out: every other line stays where it was, as it was.
  Child<QAction>(*w, "MANI")->trigger();
  e.chooseRow(0);
  e.click("SupAni");
  e.click("Command12");
  QCOMPARE(FileBytes(path_), QByteArray("\r\nune note\r\n1;2;Court;XXXX\r\n"));
}

// Written by hand: a comment, short fields and years, a tab in an event, LF
// ends, UTF-8. The editor shows it as the feast list reads it and writes
// back only what the user changed.
void AnniversaryEditorTest::handWrittenFileComesBackByteForByte() {
  const QByteArray hand("# mes anniversaires\n03;05;Paul;70\n1;1;Jour1;5\n07;14;F\xC3\xAAte\tnationale;1789\n");
  WriteFile(path_, hand);
  QSettings().setValue("Options/Ani", "1");
  auto w = StartWindow();
  const auto listed = [&w](const QString& text) {
    const auto* list3 = Child<QListWidget>(*w, "List3");
    for (int i = 0; i < list3->count(); ++i)
      if (list3->item(i)->text().contains(text)) return true;
    return false;
  };
  // The year 70 and the year 5, as the feast list has always counted them.
  QVERIFY(listed(QStringLiteral("Paul (1954)")));
  QVERIFY(listed(QStringLiteral("Jour1 (2019)")));
  Editor e(*w);
  Child<QAction>(*w, "MANI")->trigger();
  QCOMPARE(Rows(e.list()), (QStringList{"05/03/0070 = Paul", "01/01/0005 = Jour1",
                                        QStringLiteral("14/07/1789 = Fête\tnationale")}));
  e.click("Command12");
  QVERIFY(!e.frame()->isVisible());
  QCOMPARE(FileBytes(path_), hand);

  // An entry added: the file's own line ends and encoding, the rest untouched.
  Child<QAction>(*w, "MANI")->trigger();
  e.type("15", "6", "1990", QStringLiteral("Mariage de René"));
  e.click("AjAni");
  e.click("Command12");
  QCOMPARE(FileBytes(path_), hand + QByteArray("06;15;Mariage de Ren\xC3\xA9;1990\n"));
  QVERIFY(listed(QStringLiteral("Paul (1954)")));
  QVERIFY(listed(QStringLiteral("Jour1 (2019)")));
  QVERIFY(listed(QStringLiteral("Mariage de René (34)")));
}

void AnniversaryEditorTest::okWithoutChangeLeavesAnyFileAsItIs_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<int>("rows");
  QTest::newRow("Windows-1252, CR LF") << QByteArray("03;05;F\xEAte;1970\r\n12;25;No\xEBl;XXXX\r\n") << 2;
  QTest::newRow("CR alone, no last end") << QByteArray("03;05;Un;1970\r12;25;Deux;XXXX") << 2;
  QTest::newRow("byte-order mark, blank lines") << QByteArray("\xEF\xBB\xBF\n\n03;05;Un;1970\n\n") << 1;
  QTest::newRow("a NUL and odd blanks in events") << QByteArray("03;05;a\0b;1970\n04;05;  c  ;XXXX\n", 32) << 2;
  QTest::newRow("a second byte-order mark") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "01;01;Un;XXXX\r\n") << 0;
  QTest::newRow("mixed encodings and ends")
      << QByteArray("01;01;\xC3\xA9t\xC3\xA9;1\r\n02;02;\xE9t\xE9;22\n03;03;x;333\r04;04;y; 4444 \r\n") << 4;
  QTest::newRow("years the editor cannot say") << QByteArray("03;05;a;-44\n03;05;b;19.5\n03;05;c;\n") << 1;
}

// Whatever the file holds, opening the editor and pressing OK at once
// writes nothing.
void AnniversaryEditorTest::okWithoutChangeLeavesAnyFileAsItIs() {
  QFETCH(QByteArray, file);
  QFETCH(int, rows);
  WriteFile(path_, file);
  auto w = StartWindow();
  Editor e(*w);
  Child<QAction>(*w, "MANI")->trigger();
  QCOMPARE(e.list()->count(), rows);
  if (rows > 0) e.chooseRow(0);  // looked at, not changed
  e.click("Command12");
  QVERIFY(!e.frame()->isVisible());
  QCOMPARE(FileBytes(path_), file);
}

void AnniversaryEditorTest::failedWriteKeepsTheList() {
  WriteFile(path_, "03;05;Fete;XXXX\r\n");
  auto w = StartWindow();
  Editor e(*w);
  Child<QAction>(*w, "MANI")->trigger();
  e.type("1", "1", "", "Nouvel an");
  e.click("AjAni");
  // A folder where the file should be: it cannot be replaced.
  QVERIFY(QFile::remove(path_));
  QVERIFY(QDir().mkpath(path_));
  QString* message = CloseNextMessageBox();
  e.click("Command12");
  QVERIFY(message->contains(QStringLiteral("n'ont pas pu être enregistrés")));
  delete message;
  QVERIFY(e.frame()->isVisible());
  QCOMPARE(Rows(e.list()), (QStringList{"05/03/XXXX = Fete", "01/01/XXXX = Nouvel an"}));
  QVERIFY(QFileInfo(path_).isDir());

  // Once mended, OK writes the same list.
  QVERIFY(QDir(path_).removeRecursively());
  e.click("Command12");
  QVERIFY(!e.frame()->isVisible());
  QCOMPARE(FileBytes(path_), QByteArray("03;05;Fete;XXXX\r\n01;01;Nouvel an;XXXX\r\n"));
}

void AnniversaryEditorTest::okKeepsTheMonthShown() {
  WriteFile(path_, "03;05;Fete;XXXX\r\n");
  QSettings().setValue("Options/Ani", "1");
  auto w = StartWindow();
  auto* combo1 = Child<QComboBox>(*w, "Combo1");
  auto* combo2 = Child<QComboBox>(*w, "Combo2");
  combo1->setCurrentIndex(1999);
  combo2->setCurrentIndex(2);  // March, not today's May
  Editor e(*w);
  Child<QAction>(*w, "MANI")->trigger();
  e.type("7", "3", "1950", "Noces d'or");
  e.click("AjAni");
  const int drawn = w->monthGrid()->monthsShown();
  e.click("Command12");
  QCOMPARE(w->Annee(), 1999);
  QCOMPARE(w->Mois(), 3);
  QCOMPARE(combo1->currentText(), QStringLiteral("1999"));
  QCOMPARE(combo2->currentIndex(), 2);
  QCOMPARE(w->monthGrid()->year(), 1999);
  QCOMPARE(w->monthGrid()->month(), 3);
  // Drawn again with the entry just saved, in the feast list too.
  QVERIFY(w->monthGrid()->monthsShown() > drawn);
  bool listed = false;
  const auto* list3 = Child<QListWidget>(*w, "List3");
  for (int i = 0; i < list3->count(); ++i) listed |= list3->item(i)->text().contains(QStringLiteral("Noces d'or (49)"));
  QVERIFY(listed);
}

void AnniversaryEditorTest::enterAddsOrChangesFromEveryField() {
  WriteFile(path_, "03;05;Paul;1970\r\n");
  auto w = StartWindow();
  Editor e(*w);
  Child<QAction>(*w, "MANI")->trigger();
  QTRY_VERIFY(w->isActiveWindow());
  QStringList rows{"05/03/1970 = Paul"};
  const char* const fields[] = {"TANI(0)", "TANI(1)", "TANI(2)", "TANI(3)"};
  int n = 0;
  // Nothing selected: Enter in any of the four adds, empties them, and
  // "Jour" gets the focus for the next entry.
  for (const char* field : fields) {
    ++n;
    e.type(QString::number(n), QStringLiteral("6"), QString(), QStringLiteral("Fête %1").arg(n));
    if (n == 4) Screenshots(*w, "editeur-saisie");
    QTest::keyClick(Child<QLineEdit>(*w, field), Qt::Key_Return);
    if (n == 4) Screenshots(*w, "editeur-ajoute");
    rows << QStringLiteral("%1/06/XXXX = Fête %2").arg(n, 2, 10, QLatin1Char('0')).arg(n);
    QCOMPARE(Rows(e.list()), rows);
    QCOMPARE(e.fields(), (QStringList{"", "", "", ""}));
    QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(*w, "TANI(0)"));
    QVERIFY(!e.list()->currentItem() || !e.list()->currentItem()->isSelected());
  }
  // The Enter key of the keypad too.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
  e.type(QStringLiteral("9"), QStringLiteral("10"), QString(), QStringLiteral("Marie"));
  QTest::keyClick(Child<QLineEdit>(*w, "TANI(2)"), Qt::Key_Enter, Qt::KeypadModifier);
  rows << QStringLiteral("09/10/XXXX = Marie");
  QCOMPARE(Rows(e.list()), rows);

  // A row selected and one field edited: Enter changes it ("Modifier": the
  // row goes to the end).
  for (const char* field : fields) {
    e.chooseRow(0);
    const QStringList before = e.fields();
    auto* edit = Child<QLineEdit>(*w, field);
    edit->setFocus();
    QString changed = edit->text() == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
    if (QLatin1String(field) == QLatin1String("TANI(3)")) changed = before[3] + QStringLiteral(" bis");
    edit->setText(changed);
    QTest::keyClick(edit, Qt::Key_Return);
    QAbstractItemModel* model = e.list()->model();
    QCOMPARE(model->rowCount(), rows.size());  // changed, not added
    rows.removeFirst();
    rows << Rows(e.list()).last();
    QCOMPARE(Rows(e.list()), rows);
    QCOMPARE(e.fields(), (QStringList{"", "", "", ""}));
    QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(*w, "TANI(0)"));
  }
  // Selected but not edited: Enter adds a copy, for a like entry.
  e.chooseRow(0);
  const QString first = Rows(e.list()).first();
  QTest::keyClick(Child<QLineEdit>(*w, "TANI(3)"), Qt::Key_Return);
  QCOMPARE(Rows(e.list()).size(), rows.size() + 1);
  QCOMPARE(Rows(e.list()).last(), first);
  // Fields that cannot be stored: refused as by the button, the list and
  // the fields kept.
  e.type("31", "4", "", "x");
  QString* message = CloseNextMessageBox();
  QTest::keyClick(Child<QLineEdit>(*w, "TANI(1)"), Qt::Key_Return);
  QVERIFY(!message->isEmpty());
  delete message;
  QCOMPARE(Rows(e.list()).size(), rows.size() + 1);
  QCOMPARE(e.fields(), (QStringList{"31", "04", "XXXX", "x"}));
}

void AnniversaryEditorTest::okTicksHiddenAnniversariesAndSaysSo() {
  auto w = StartWindow();
  auto* ani = Child<QCheckBox>(*w, "ChAni");
  auto* text2 = Child<QLabel>(*w, "Text2");
  QVERIFY(!ani->isChecked());  // as at a first start
  Editor e(*w);
  // An empty list: nothing to show, the box left alone.
  Child<QAction>(*w, "MANI")->trigger();
  e.click("Command12");
  QVERIFY(!ani->isChecked());
  QVERIFY(text2->text().startsWith(QStringLiteral("Pâques")));

  Child<QAction>(*w, "MANI")->trigger();
  e.type("20", "5", "1990", "Paul");
  e.click("AjAni");
  e.click("Command12");
  QVERIFY(ani->isChecked());
  QVERIFY(w->Families().ani);
  QVERIFY2(text2->text().contains(QStringLiteral("« Anniversaires »")), qPrintable(text2->text()));
  QVERIFY(!text2->text().contains(QLatin1Char('\n')));
  Screenshots(*w, "anniversaires-coches");
  // Kept as the other options are, at once.
  QCOMPARE(QSettings().value("Options/Ani").toString(), QStringLiteral("1"));
  // The anniversary shows on today's tile and in the list.
  bool listed = false;
  const auto* list3 = Child<QListWidget>(*w, "List3");
  for (int i = 0; i < list3->count(); ++i) listed |= list3->item(i)->text().contains(QStringLiteral("Paul (34)"));
  QVERIFY(listed);

  // The user may untick it again: kept so, and the line makes way for the
  // Easter text.
  QTest::mouseClick(ani, Qt::LeftButton);
  QVERIFY(!ani->isChecked());
  QCOMPARE(QSettings().value("Options/Ani").toString(), QStringLiteral("0"));
  QVERIFY(text2->text().startsWith(QStringLiteral("Pâques")));
  // Ticked already, OK has nothing to say.
  QTest::mouseClick(ani, Qt::LeftButton);
  QVERIFY(ani->isChecked());
  Child<QAction>(*w, "MANI")->trigger();
  e.click("Command12");
  QVERIFY(ani->isChecked());
  QVERIFY(text2->text().startsWith(QStringLiteral("Pâques")));
}

QTEST_MAIN(AnniversaryEditorTest)
#include "anniversary_editor_test.moc"
