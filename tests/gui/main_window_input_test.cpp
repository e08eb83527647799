// The main window against what the user's files and settings may hold: a
// town name with markup, a very long one, one typed with a comma, an
// anniversaries file that is a pipe or far too large, markup in an
// anniversary.
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app_setup.h"
#include "clock.h"
#include "data_paths.h"
#include "feasts/anniversaries.h"
#include "form_paques.h"
#include "settings_store.h"
#include "town_label.h"
#include "gui_test_helpers.h"

using orv::gui::FormPaques;
using orv::gui::TownLabel;

namespace {

// Each call builds a fresh window from the settings and files then in place, so a test stores
// those before calling. The caller owns the window, and the child pointers taken from it die with
// it.
std::unique_ptr<FormPaques> StartWindow() {
  auto w = std::make_unique<FormPaques>();
  w->StartUp();
  return w;
}

TownLabel* Town(const FormPaques& w) { return w.findChild<TownLabel*>(QStringLiteral("LVILLE")); }

// The settings file as a person edits it by hand.
void WriteSettingsFile(const QByteArray& text) {
  // A default-constructed QSettings names the test's own file only after initTestCase has
  // redirected the settings.
  const QString path = QSettings().fileName();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The text is flushed when f is destroyed on return, before the caller starts a window.
  f.write(text);
}

}  // namespace

// Qt Test runs initTestCase once, then init and cleanup around each test and each data row.
// Settings, clock and the anniversaries path are shared by the whole process, so these two keep
// one test's state out of the next.
class MainWindowInputTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void init();
  void cleanup();

  void markupIsShownAsItsCharacters();
  void longTownNamesKeepTheLabelsPlace_data();
  void longTownNamesKeepTheLabelsPlace();
  void townTypedWithACommaIsReadWhole();
  void anniversariesFileThatIsAPipeIsNoFile();
  void anniversariesFileTooLargeIsRefusedWithAMessage();

 private:
  QTemporaryDir configDir_;
  QString aniPath_;
};

void MainWindowInputTest::initTestCase() {
  QVERIFY(configDir_.isValid());
  orv::guitest::UseSettingsIn(configDir_.path());
  orv::gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  aniPath_ = orv::gui::AnniversariesPath();
  QVERIFY(!aniPath_.isEmpty());
  // QFile creates a missing file but not a missing directory, so the tests that write here need it
  // made first.
  QVERIFY(QDir().mkpath(QFileInfo(aniPath_).absolutePath()));
}

void MainWindowInputTest::init() {
  QSettings s;
  s.clear();
  // Writes the cleared state out, so that a settings file written by hand in one test is not read
  // by the next.
  s.sync();
  orv::gui::SetClockForTesting(orv::CivilDate{2024, 5, 20});
}

void MainWindowInputTest::cleanup() {
  // This also removes the pipe. Left in place, it would make the next test's open for writing wait
  // for a reader. Where a test made no file the call merely returns false.
  QFile::remove(aniPath_);
  orv::ForgetLoadedAnniversaries();
  orv::gui::SetClockForTesting(std::nullopt);
}

void MainWindowInputTest::markupIsShownAsItsCharacters() {
  // Taken as rich text, this would lose its tags and have the label load an image from a device
  // that never ends.
  const QString name = QStringLiteral("<h1>Lyon</h1><img src=\"/dev/zero\">");
  QSettings().setValue("Coord/Nom", name);
  QSettings().setValue("Options/Ani", "1");
  QFile ani(aniPath_);
  QVERIFY(ani.open(QIODevice::WriteOnly));
  ani.write("07;14;<b>gras</b><img src=\"/dev/zero\">;XXXX\r\n");
  ani.close();

  auto w = StartWindow();
  QCOMPARE(Town(*w)->town(), name);
  QVERIFY(Town(*w)->text().startsWith(QStringLiteral("( à <h1>Lyon")));
  // Qt guesses whether a tool tip is rich text, so the name has to be escaped there, while the
  // label's plain text keeps it as it is.
  QVERIFY(!Town(*w)->toolTip().contains(QStringLiteral("<h1>")));
  QVERIFY(Town(*w)->toolTip().contains(QStringLiteral("&lt;h1&gt;Lyon")));
  // Every label of the window shows its text as characters, whatever it holds.
  for (const QLabel* label : w->findChildren<QLabel*>())
    QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));

  auto* list = w->findChild<QListWidget*>(QStringLiteral("List3"));
  const auto found = list->findItems(QStringLiteral("<b>gras</b>"), Qt::MatchContains);
  QCOMPARE(found.size(), 1);
  QVERIFY(!found.front()->toolTip().contains(QStringLiteral("<b>")));
  QVERIFY(found.front()->toolTip().contains(QStringLiteral("&lt;b&gt;gras")));
}

void MainWindowInputTest::longTownNamesKeepTheLabelsPlace_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("45 characters") << QStringLiteral("Saint-Remy-en-Bouzemont-Saint-Genest-et-Isson");
  QTest::newRow("200 characters") << QString(200, QLatin1Char('x'));
  // Five characters 200000 times: 1,000,000 in all.
  QTest::newRow("a megabyte") << QStringLiteral("Ville").repeated(200000);
}

void MainWindowInputTest::longTownNamesKeepTheLabelsPlace() {
  QFETCH(QString, name);
  QSettings().setValue("Coord/Nom", QStringLiteral("Lyon"));
  QRect town, list, labCal;
  {
    // The short name gives the reference geometry. The rectangles are copies, so they outlive this
    // first window.
    auto w = StartWindow();
    QCOMPARE(Town(*w)->text(), QStringLiteral("( à Lyon )"));
    town = Town(*w)->geometry();
    list = w->findChild<QWidget*>(QStringLiteral("List3"))->geometry();
    labCal = w->findChild<QWidget*>(QStringLiteral("LabCal"))->geometry();
  }
  QSettings().setValue("Coord/Nom", name);
  auto w = StartWindow();
  TownLabel* label = Town(*w);
  // Only the right edge is compared, which leaves the label free to grow to the left.
  QCOMPARE(label->geometry().right(), town.right());
  QCOMPARE(w->findChild<QWidget*>(QStringLiteral("List3"))->geometry(), list);
  QCOMPARE(w->findChild<QWidget*>(QStringLiteral("LabCal"))->geometry().top(), labCal.top());
  // The name ends in "…" inside the label, and is whole in the tool tip.
  QVERIFY(label->text().startsWith(QStringLiteral("( à ") + name.left(4)));
  QVERIFY(label->text().endsWith(QStringLiteral("… )")));
  QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
  // The 45 and 200 character rows must give the whole name; the megabyte row only has to keep its
  // tool tip short.
  if (name.size() <= 200) QCOMPARE(label->toolTip(), Qt::convertFromPlainText(name, Qt::WhiteSpaceNormal));
  else QVERIFY(label->toolTip().size() < 2000);
}

void MainWindowInputTest::townTypedWithACommaIsReadWhole() {
  // QSettings reads an unquoted comma in an INI file as a list separator, so both values arrive as
  // lists and must be joined again. Lat is in thousandths of a degree: 48850,5 becomes 48.8505.
  WriteSettingsFile("[Coord]\nNom=Saint-Denis, La R\xC3\xA9union\nLat=48850,5\n");
  auto w = StartWindow();
  QCOMPARE(Town(*w)->town(), QStringLiteral("Saint-Denis, La Réunion"));
  QVERIFY(Town(*w)->text().startsWith(QStringLiteral("( à Saint-Denis")));
  // "48850,5" typed without quotes is a French decimal, not two values.
  QCOMPARE(orv::gui::ReadSunPlace(1).latitude, 48.8505);
}

void MainWindowInputTest::anniversariesFileThatIsAPipeIsNoFile() {
  // mkfifo fails if the path already exists, so this relies on the cleanup of earlier tests.
  QVERIFY(::mkfifo(QFile::encodeName(aniPath_).constData(), 0600) == 0);
  QSettings().setValue("Options/Ani", "1");
  auto w = StartWindow();  // never waits for a writer
  QVERIFY(w->isVisible());
  QVERIFY(w->findChild<QListWidget*>(QStringLiteral("List3"))->count() > 0);
  QVERIFY(w->findChildren<QMessageBox*>().isEmpty());
}

void MainWindowInputTest::anniversariesFileTooLargeIsRefusedWithAMessage() {
  QFile ani(aniPath_);
  QVERIFY(ani.open(QIODevice::WriteOnly));
  // A valid line at the very start: had the file been read even in part, this picnic would appear
  // in the list.
  ani.write("07;14;Pique-nique de Zo\xC3\xA9;XXXX\r\n");
  ani.close();
  // Lengthens the file with zero bytes to one byte past the limit, the smallest size that must be
  // refused.
  QVERIFY(::truncate(QFile::encodeName(aniPath_).constData(),
                     static_cast<off_t>(orv::kMaxAnniversaryFileBytes) + 1) == 0);  // sparse
  QSettings().setValue("Options/Ani", "1");
  auto w = StartWindow();
  auto* list = w->findChild<QListWidget*>(QStringLiteral("List3"));
  QVERIFY(list->count() > 0);  // the year is shown, without the anniversaries
  QVERIFY(list->findItems(QStringLiteral("Pique-nique"), Qt::MatchContains).isEmpty());
  const auto boxes = w->findChildren<QMessageBox*>();
  QCOMPARE(boxes.size(), 1);
  QVERIFY(boxes.front()->isVisible());
  // A modal box would hold up the user, and one run with exec() would keep StartWindow from
  // returning here.
  QVERIFY(!boxes.front()->isModal());
  QVERIFY(boxes.front()->text().contains(QStringLiteral("64 Mio")));
  // Told once, not at every change of year.
  auto* years = w->findChild<QComboBox*>(QStringLiteral("Combo1"));
  // Two steps forward from 2024, the year of the fixed clock, each showing another year while the
  // file is still too large.
  years->setCurrentIndex(years->currentIndex() + 1);
  years->setCurrentIndex(years->currentIndex() + 1);
  QCOMPARE(w->findChildren<QMessageBox*>().size(), 1);
}

QTEST_MAIN(MainWindowInputTest)
#include "main_window_input_test.moc"
