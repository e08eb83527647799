// Two entries of the "Fichier" menu: the search of saints' names laid over
// the calendar, and the print of the year's feasts with its caption.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app_setup.h"
#include "clock.h"
#include "form_paques.h"
#include "saints_search.h"
#include "gui_test_helpers.h"

using orv::gui::FormPaques;

using orv::guitest::Child;
using orv::guitest::Rows;

namespace {

// Construction and StartUp() are separate steps, so a window not started would not be ready for
// the checks. The caller owns the result, and the window goes when the test returns.
std::unique_ptr<FormPaques> StartWindow() {
  auto w = std::make_unique<FormPaques>();
  w->StartUp();
  return w;
}

}  // namespace

class FileMenuTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void init() { orv::gui::SetClockForTesting(orv::CivilDate{2024, 5, 20}); }
  void cleanup() { orv::gui::SetClockForTesting(std::nullopt); }
  void searchListsAsTheUserTypes();
  void menuTogglesThePanelWhichKeepsItsSearch();
  void printCaptionFollowsTheYear();
  void printOpensThePreviewOfTheYear();

 private:
  // Holds the settings for the whole run: the directory is removed with this object, after the
  // last test.
  QTemporaryDir configDir_;
};

void FileMenuTest::initTestCase() {
  QVERIFY(configDir_.isValid());
  // The settings are moved to the temporary directory before any window exists, so no test reads
  // or writes the user's own.
  orv::guitest::UseSettingsIn(configDir_.path());
  orv::gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void FileMenuTest::searchListsAsTheUserTypes() {
  orv::gui::SaintsSearch panel;
  auto* text1 = Child<QLineEdit>(panel, "Text1");
  auto* list1 = Child<QListWidget>(panel, "List1");
  auto* label4 = Child<QLabel>(panel, "Label4");
  QCOMPARE(Child<QLabel>(panel, "Label3")->text(), QStringLiteral("Entrez le terme de recherche"));
  QCOMPARE(Child<QPushButton>(panel, "Command3")->text(), QStringLiteral("&Ok"));
  QVERIFY(text1->font().bold());
  QCOMPARE(text1->font().pointSize(), 12);

  QTest::keyClicks(text1, QStringLiteral("aar"));
  QCOMPARE(Rows(list1), QStringList{"Aaron ... 1 Juillet"});
  QCOMPARE(label4->text(), QStringLiteral("1 entrée."));
  // This key is added to the text already there, giving "aarx". The counts 1, 0 and 1581 together
  // pin the singular for zero and one and the plural above.
  QTest::keyClicks(text1, QStringLiteral("x"));
  QCOMPARE(list1->count(), 0);
  QCOMPARE(label4->text(), QStringLiteral("0 entrée."));
  text1->clear();
  QCOMPARE(list1->count(), 1581);
  QCOMPARE(label4->text(), QStringLiteral("1581 entrées."));
  text1->setText(QStringLiteral("J14M7S"));
  // One known row is looked for first, since the loop below would also pass on an empty list.
  QVERIFY(Rows(list1).contains(QStringLiteral("Fête Nationale ... 14 Juillet")));
  for (const QString& row : Rows(list1)) QVERIFY2(row.endsWith(QStringLiteral(" 14 Juillet")), qPrintable(row));
}

void FileMenuTest::menuTogglesThePanelWhichKeepsItsSearch() {
  auto w = StartWindow();
  auto* msaint = Child<QAction>(*w, "MSaint");
  QVERIFY(msaint->isEnabled());
  // The panel is made when first asked for, not at start.
  QVERIFY(w->findChild<QWidget*>(QStringLiteral("Frame1")) == nullptr);
  msaint->trigger();
  auto* frame1 = Child<QWidget>(*w, "Frame1");
  QVERIFY(frame1->isVisible());
  // frame1's corner is mapped to the window's coordinates first, so that both rectangles are
  // measured from the same origin.
  QVERIFY(w->rect().contains(QRect(frame1->mapTo(w.get(), QPoint(0, 0)), frame1->size())));
  auto* ok = Child<QPushButton>(*w, "Command3");
  QVERIFY(!ok->icon().isNull());  // the picture of the saints button
  // Closing must hide the panel, not clear it: this text and its single result are expected again
  // after the next trigger.
  Child<QLineEdit>(*w, "Text1")->setText(QStringLiteral("koulm"));
  QTest::mouseClick(ok, Qt::LeftButton);
  QVERIFY(!frame1->isVisible());
  msaint->trigger();
  QVERIFY(frame1->isVisible());
  QCOMPARE(Child<QLineEdit>(*w, "Text1")->text(), QStringLiteral("koulm"));
  QCOMPARE(Rows(Child<QListWidget>(*w, "List1")), QStringList{"Koulm ... 25 Décembre"});
  msaint->trigger();  // the menu entry closes it too
  QVERIFY(!frame1->isVisible());
  msaint->trigger();
  // The window must be active before setFocus() can give the field the real keyboard focus that
  // the Escape key relies on.
  w->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w.get()));
  Child<QLineEdit>(*w, "Text1")->setFocus();
  QTest::keyClick(Child<QLineEdit>(*w, "Text1"), Qt::Key_Escape);
  QVERIFY(!frame1->isVisible());
}

void FileMenuTest::printCaptionFollowsTheYear() {
  auto w = StartWindow();
  auto* file = Child<QMenu>(*w, "mFichiers");
  auto* item = Child<QAction>(*w, "MimprimFetes");
  QVERIFY(item->isEnabled());
  // The index serves as the year because the list begins at 0; 0 and 4000 are its two ends.
  for (int year : {2024, 0, 4000}) {
    Child<QComboBox>(*w, "Combo1")->setCurrentIndex(year);
    // The signal is sent by hand in place of opening the menu, and the caption is read after it.
    Q_EMIT file->aboutToShow();
    QCOMPARE(item->text(), QStringLiteral("Imprimer les fêtes de l'année %1").arg(year));
  }
}

void FileMenuTest::printOpensThePreviewOfTheYear() {
  auto w = StartWindow();
  Child<QComboBox>(*w, "Combo1")->setCurrentIndex(2024);
  QString title;
  // Set before the trigger because the preview runs its own event loop: the timer fires inside it,
  // while trigger() has not yet returned. Were the preview not found, the title would stay empty
  // and the comparison fail.
  QTimer::singleShot(0, [&title] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* preview = qobject_cast<QPrintPreviewDialog*>(top); preview && preview->isVisible()) {
        title = preview->windowTitle();
        // Closes the preview, which lets trigger() return and the test go on.
        preview->reject();
      }
  });
  Child<QAction>(*w, "MimprimFetes")->trigger();
  QCOMPARE(title, QStringLiteral("Aperçu avant impression — Fêtes de l'année 2024"));
}

QTEST_MAIN(FileMenuTest)
#include "file_menu_test.moc"
