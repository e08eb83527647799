// The windows around the main one and the program's set-up: help pages,
// about box, drawn icons, French for Qt's dialogs, data folders, the
// start-up clock.
#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "apropos.h"
#include "app_setup.h"
#include "data_paths.h"
#include "help_window.h"
#include "startup_probe.h"
#include "tool_icons.h"

using namespace orv::gui;

namespace {

// How many pixels of the picture have more than `alpha` of opacity.
int OpaquePixels(const QPixmap& pm, int alpha = 0) {
  // Converting first gives one known pixel format, whatever the pixmap was stored in, so that the
  // alpha read below is on a scale of 0 to 255.
  const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
  int n = 0;
  // The comparison binds tighter than +=, so each pixel adds 0 or 1. It is strict: with the
  // default of 0, a fully transparent pixel is not counted and the faintest visible one is.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > alpha;
  return n;
}

}  // namespace

// Qt Test runs the private slots in the order declared here, after initTestCase. Each test builds
// its own windows; what they share is the application state set up once at the start.
class WindowsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void qtDialogsSpeakFrench();
  void dataFilesBesideTheProgram();
  void helpPagesLoadAndLinkTogether();
  void aboutBoxContents();
  void aboutBoxClosesOnClickButNotOnLink();
  // Qt Test pairs this slot with the next by the _data suffix, and runs the test once for each row
  // added here.
  void iconsAreDrawnAtEverySize_data();
  void iconsAreDrawnAtEverySize();
  void processClockRunsFromStart();
};

void WindowsTest::initTestCase() {
  // The names, translations and locale checked below are application-wide, so they are set before
  // any test creates a widget.
  SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void WindowsTest::qtDialogsSpeakFrench() {
  // The captions of standard buttons come from Qt, not from the program. The & marking the
  // keyboard shortcut is removed before comparing, since its position is not what is tested.
  QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
  QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
           QStringLiteral("Annuler"));
  QCOMPARE(box.button(QDialogButtonBox::Close)->text().remove(QLatin1Char('&')),
           QStringLiteral("Fermer"));
  // A QLocale built without arguments is the application's default one, which code that names no
  // locale also gets.
  QCOMPARE(QLocale().language(), QLocale::French);
  QCOMPARE(QLocale().monthName(3), QStringLiteral("mars"));
  // QSettings built without arguments finds its store by these two names; changing either would
  // leave existing settings behind.
  QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Orvalis"));
  QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Orvalis"));
}

void WindowsTest::dataFilesBesideTheProgram() {
  const QString index = FindDataFile(QStringLiteral("help/index.html"));
  QVERIFY(!index.isEmpty());
  QVERIFY(index.startsWith(QCoreApplication::applicationDirPath() + QStringLiteral("/data/")));
  QVERIFY(FindDataFile(QStringLiteral("help/fenetre-principale.html")).endsWith(
      QStringLiteral("help/fenetre-principale.html")));
  // A missing file gives an empty string, not a path that fails later when opened.
  QVERIFY(FindDataFile(QStringLiteral("help/no-such-page.html")).isEmpty());
  QVERIFY(AnniversariesPath().endsWith(QStringLiteral("/Ani.txt")));
}

void WindowsTest::helpPagesLoadAndLinkTogether() {
  HelpWindow help;
  QVERIFY(help.hasPages());
  help.showPage();
  QVERIFY(help.isVisible());
  QTextBrowser* b = help.browser();
  QVERIFY(b->source().toLocalFile().endsWith(QStringLiteral("help/index.html")));
  QCOMPARE(b->documentTitle(), QStringLiteral("Orvalis, calendrier perpétuel"));
  QVERIFY(b->toPlainText().contains(QStringLiteral("Pâques: Impossible à connaitre")));
  QVERIFY(help.windowTitle().contains(b->documentTitle()));

  // Every page the index links to opens, and links back.
  b->setSource(QUrl(QStringLiteral("fenetre-principale.html")));
  // The relative address was resolved against the page being shown, so the index has to be loaded
  // first.
  QCOMPARE(b->documentTitle(), QStringLiteral("La fenêtre principale"));
  for (const char* caption : {"Jours fériés et événements divers en France", "Fêtes Musulmane",
                              "Configurer le lieu géographique", "un clic droit", "F1"})
    QVERIFY2(b->toPlainText().contains(QString::fromUtf8(caption)), caption);
  QVERIFY(b->isBackwardAvailable());
  b->backward();
  QCOMPARE(b->documentTitle(), QStringLiteral("Orvalis, calendrier perpétuel"));
  // The browser is back on the index here, so the title can only match if showPage really changes
  // the page.
  help.showPage(QStringLiteral("fenetre-principale.html"));
  QCOMPARE(b->documentTitle(), QStringLiteral("La fenêtre principale"));
}

void WindowsTest::aboutBoxContents() {
  Apropos about;
  QCOMPARE(about.objectName(), QStringLiteral("apropos"));
  QCOMPARE(Apropos::VersionText(), QStringLiteral("Version " ORVALIS_VERSION));
  QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Version"))->text(), Apropos::VersionText());
  QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Nom"))->text(), QStringLiteral("Orvalis"));

  // The label holds HTML. Passing it through a document drops the tags, so the wording is compared
  // as a reader sees it.
  QTextDocument doc;
  doc.setHtml(about.findChild<QLabel*>(QStringLiteral("Sources"))->text());
  const QString sources = doc.toPlainText();
  QVERIFY(sources.contains(QStringLiteral(
      "Villes : données GeoNames (https://www.geonames.org/), licence CC BY 4.0 "
      "(https://creativecommons.org/licenses/by/4.0/), extraites et réduites.")));
  QVERIFY(sources.contains(
      QStringLiteral("Carte : Natural Earth (https://www.naturalearthdata.com/), domaine public.")));
  // Kept as raw HTML, because the link targets checked here would be lost in plain text.
  const QString contact = about.findChild<QLabel*>(QStringLiteral("Contact"))->text();
  QVERIFY(contact.contains(QStringLiteral("href=\"https://orvalis.example.org\"")));
  QVERIFY(contact.contains(QStringLiteral("href=\"mailto:contact@orvalis.example.org\"")));
}

void WindowsTest::aboutBoxClosesOnClickButNotOnLink() {
  Apropos about;
  // The spy counts from its creation and is never reset, hence 1 after the click and 2 after
  // Escape: one signal for each closing.
  QSignalSpy closed(&about, &Apropos::closed);
  about.show();
  QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(5, 5));
  QVERIFY(!about.isVisible());
  QCOMPARE(closed.count(), 1);

  about.show();
  QTest::keyClick(&about, Qt::Key_Escape);
  QVERIFY(!about.isVisible());
  QCOMPARE(closed.count(), 2);
}

void WindowsTest::iconsAreDrawnAtEverySize_data() {
  QTest::addColumn<int>("kind");
  const char* names[] = {"programme", "orthodoxe", "correspondance", "hébreu", "musulman",
                         "pataphysique", "soleil", "saints", "aide", "aujourd'hui", "imprimer", "quitter",
                         "effacer", "lune", "ciel"};
  // The row names are matched to the kinds by position. A new kind needs its name at the same
  // index, and Sky has to stay last for the loop to reach them all.
  for (int k = 0; k <= static_cast<int>(ToolIcon::Sky); ++k) QTest::newRow(names[k]) << k;
}

void WindowsTest::iconsAreDrawnAtEverySize() {
  QFETCH(int, kind);
  const QIcon icon = MakeToolIcon(static_cast<ToolIcon>(kind));
  QVERIFY(!icon.isNull());
  // A second icon of the same kind reuses the picture already drawn.
  QCOMPARE(MakeToolIcon(static_cast<ToolIcon>(kind)).pixmap(QSize(40, 40)).cacheKey(),
           icon.pixmap(QSize(40, 40)).cacheKey());
  for (int side : {16, 28, 64}) {
    for (qreal dpr : {1.0, 2.0}) {
      const QPixmap pm = icon.pixmap(QSize(side, side), dpr);
      QCOMPARE(pm.size(), QSize(side, side) * dpr);  // drawn at the device's pixels
      const int opaque = OpaquePixels(pm);
      // At 16 pixels and ratio 1.0, more than 21 of the 256 pixels must be drawn, yet not all: an
      // empty picture and a filled square both fail.
      QVERIFY(opaque > pm.width() * pm.height() / 12);
      QVERIFY(opaque < pm.width() * pm.height());
    }
  }
  // Disabled: the same shape (but for the faintest edge pixels), in grey.
  const QPixmap normal = icon.pixmap(32, 32);
  const QImage grey = icon.pixmap(32, 32, QIcon::Disabled).toImage();
  const int greyShape = OpaquePixels(QPixmap::fromImage(grey));
  QVERIFY(greyShape <= OpaquePixels(normal));
  // Pixels with an alpha of 1 or 2 may vanish in the grey version; any stronger one has to be
  // matched in the count.
  QVERIFY(greyShape >= OpaquePixels(normal, 2));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QColor c = grey.pixelColor(x, y);
      // Fully transparent pixels are skipped, as their colour is never seen.
      if (c.alpha() > 0) QVERIFY(c.red() == c.green() && c.green() == c.blue());
    }
}

void WindowsTest::processClockRunsFromStart() {
  // The start time is field 22, counted after the command name, which may
  // hold blanks and parentheses; ticks are read at the kernel's rate.
  const std::string stat =
      "4242 (orvalis (essai) 2) S 1 4242 4242 0 -1 4194304 100 0 0 0 1 2 0 0 20 0 3 0 500 1000 200";
  // Field 22 holds 500 ticks; at 100 a second that is 5000 ms, and 6000 - 5000 leaves 1000. The
  // name contains a closing parenthesis of its own, so counting has to begin after the last one.
  QCOMPARE(MillisecondsSinceStart(stat, 100, 6000.0), 1000.0);  // started 5 s after boot
  // The same 500 ticks at 250 a second are 2000 ms, and 2500 - 2000 leaves 500.
  QCOMPARE(MillisecondsSinceStart(stat, 250, 2500.0), 500.0);
  QCOMPARE(MillisecondsSinceStart("4242 orvalis S 1", 100, 6000.0), -1.0);  // no command name
  // A rate of zero gives -1, the same answer as an unreadable line, instead of a division by zero.
  QCOMPARE(MillisecondsSinceStart(stat, 0, 6000.0), -1.0);
}

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
