// The location window (Param) and the equinox drift window (FormEquinoxe),
// alone and as the main window opens them: the fields and the stored place,
// the map, the city list, the first use of the sun button, the drift's
// drawing, arrows and length box.
//
// With ORVALIS_SCREENSHOTS set to a folder, the windows are also saved
// there as PNG pictures, to be looked at.
#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app_setup.h"
#include "clock.h"
#include "form_equinoxe.h"
#include "form_paques.h"
#include "param.h"
#include "month_grid_view.h"
#include "world_map_view.h"
#include "gui_test_helpers.h"
#include "pixel_test_helpers.h"
#include "shot_helpers.h"

using orv::GridMode;
using orv::gui::FormEquinoxe;
using orv::gui::FormPaques;
using orv::gui::Param;
using orv::gui::WorldMapView;

namespace {

template <class T>
T* Child(const QObject& parent, const char* name) {
  T* child = parent.findChild<T*>(QString::fromLatin1(name));
  if (child == nullptr) qWarning("no child %s", name);
  return child;
}

// The sun times of 21 June at the default place (49° N, 2.2° E), the
// clock two hours ahead of universal time.
const QString kDefaultPlaceJune21 = QStringLiteral("05:47 - 21:59");

QString Stored(const char* key) { return QSettings().value(QStringLiteral("Coord/") + key).toString(); }

// The window shown, then saved as drawn (SaveShot).
void ShowAndSaveShot(QWidget& w, const QString& name) {
  w.show();
  orv::guitest::SaveShot(w, name);
}

// Runs `act` on the modal window named `name` as soon as it is shown (the
// caller then opens it and blocks until `act` closes it).
class WhenModal : public QObject {
 public:
  WhenModal(const char* name, std::function<void(QWidget&)> act) : name_(name), act_(std::move(act)) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (w == nullptr || w->objectName() != QLatin1String(name_)) return;
      timer_.stop();
      done_ = true;
      act_(*w);
    });
    timer_.start();
  }
  bool done() const { return done_; }

 private:
  const char* name_;
  std::function<void(QWidget&)> act_;
  QTimer timer_;
  bool done_ = false;
};

// The location window with the message of a missing city list recorded.
class QuietParam : public Param {
 public:
  using Param::Param;
  int messages = 0;

 protected:
  void ShowMissingFileMessage() override { ++messages; }
};

class QuietDrift : public FormEquinoxe {
 public:
  using FormEquinoxe::FormEquinoxe;
  QStringList messages;

 protected:
  void ShowMessage(const QString& text) override { messages << text; }
};

// Chooses `country` then `town` in the lists of an open location window.
void ChooseTown(Param& param, const QString& country, const QString& town) {
  if (!param.listMode()) param.ToggleListMode();
  auto* countries = Child<QListWidget>(param, "List1");
  const auto c = countries->findItems(country, Qt::MatchExactly);
  QVERIFY(!c.isEmpty());
  countries->setCurrentItem(c.first());
  auto* towns = Child<QListWidget>(param, "List4");
  QVERIFY(towns->isVisible() || !param.isVisible());
  const auto t = towns->findItems(town, Qt::MatchExactly);
  QVERIFY(!t.isEmpty());
  towns->setCurrentItem(t.first());
}

int NonWhitePixels(const QImage& img, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += img.pixelColor(x, y) != Qt::white;
  return n;
}

}  // namespace

class LocationWindowsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void init();
  void cleanup();

  void fieldsFromStoredPlace_data();
  void fieldsFromStoredPlace();
  void typedPlaceIsStoredOnClose();
  void mapClicks();
  void choosingParisFromTheMainWindow();
  void townListOrderAndMissingFile();
  void sunButtonFirstUseAndMenu();
  void cancelLeavesThePlace();
  void enterWalksFromCountryToTown();
  void searchFindsTownsOfEveryCountry_data();
  void searchFindsTownsOfEveryCountry();
  void choosingAFindStoresThePlace();
  void searchKeysAndModes();
  void driftFirstDrawingAndArrows();
  void driftRefusalsResetTheSpan();
  void driftLengthBox();
  void driftPictureIsPainted();

 private:
  QTemporaryDir configDir_;
};

void LocationWindowsTest::initTestCase() {
  QVERIFY(configDir_.isValid());
  orv::guitest::UseSettingsIn(configDir_.path());
  orv::gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void LocationWindowsTest::init() {
  QSettings s;
  s.clear();
  s.sync();
  orv::gui::SetClockForTesting(orv::CivilDate{2024, 6, 21}, 2);
  orv::gui::SetZoneForTesting("Europe/Paris");
}

void LocationWindowsTest::cleanup() {
  orv::gui::SetClockForTesting(std::nullopt, std::nullopt);
  orv::gui::SetZoneForTesting(std::nullopt);
}

void LocationWindowsTest::fieldsFromStoredPlace_data() {
  QTest::addColumn<QVariant>("lat");
  QTest::addColumn<QVariant>("lon");
  QTest::addColumn<QStringList>("fields");  // TDL TML Nord/Sud TDG TMG Est/Ouest
  QTest::newRow("Paris") << QVariant("48850") << QVariant("-2350")
                         << QStringList{"48", "51", "Nord", "2", "21", "Est"};
  QTest::newRow("Rio, typed minutes") << QVariant("-22900") << QVariant("43200")
                                      << QStringList{"22", "54", "Sud", "43", "12", "Ouest"};
  QTest::newRow("a decimal comma") << QVariant("48283,3333333333") << QVariant("0")
                                   << QStringList{"48", "17", "Nord", "0", "00", "Ouest"};
  QTest::newRow("not numbers") << QVariant("abc") << QVariant("12x")
                               << QStringList{"0", "00", "Nord", "0", "00", "Ouest"};
  // Nothing stored: the default place of the sun display, 49° N 2.2° E.
  QTest::newRow("nothing stored") << QVariant() << QVariant()
                                  << QStringList{"49", "00", "Nord", "2", "12", "Est"};
  // A latitude that is no single text counts as none: the default place.
  QTest::newRow("a list") << QVariant(QStringList{"1", "2"}) << QVariant("-2350")
                          << QStringList{"49", "00", "Nord", "2", "12", "Est"};
}

void LocationWindowsTest::fieldsFromStoredPlace() {
  QFETCH(QVariant, lat);
  QFETCH(QVariant, lon);
  QFETCH(QStringList, fields);
  {
    QSettings s;
    if (lat.isValid()) s.setValue("Coord/Lat", lat);
    if (lon.isValid()) s.setValue("Coord/Lon", lon);
  }
  Param param;
  QCOMPARE(Child<QLineEdit>(param, "TDL")->text(), fields[0]);
  QCOMPARE(Child<QLineEdit>(param, "TML")->text(), fields[1]);
  QCOMPARE(Child<QRadioButton>(param, fields[2] == "Nord" ? "OptN0" : "OptN1")->isChecked(), true);
  QCOMPARE(Child<QLineEdit>(param, "TDG")->text(), fields[3]);
  QCOMPARE(Child<QLineEdit>(param, "TMG")->text(), fields[4]);
  QCOMPARE(Child<QRadioButton>(param, fields[5] == "Est" ? "OptE0" : "OptE1")->isChecked(), true);
  QCOMPARE(param.windowTitle(), QStringLiteral("Paramètrage Lever Coucher du Soleil."));
  QVERIFY(Child<QLabel>(param, "Label2")->text().startsWith("L'horloge de votre système est "));
  // The offset of the day the clock is set on (21 June, summer time in
  // Paris), and that the times follow each day's clock.
  QCOMPARE(Child<QLabel>(param, "Label2")->text(),
           QStringLiteral("L'horloge de votre système est 2 heure(s) en avance sur GMT aujourd'hui ; les heures "
                          "affichées suivent l'heure légale de chaque jour."));
  QVERIFY(!param.listMode());
}

void LocationWindowsTest::typedPlaceIsStoredOnClose() {
  // Closed by the window's cross as by "OK !": the fields are stored.
  for (const bool byButton : {true, false}) {
    QSettings().clear();
    Param param;
    param.show();
    Child<QLineEdit>(param, "TDL")->clear();
    QTest::keyClicks(Child<QLineEdit>(param, "TDL"), "48");
    Child<QLineEdit>(param, "TML")->clear();
    QTest::keyClicks(Child<QLineEdit>(param, "TML"), "17");
    // Letters do not get into the fields (which open on the default place).
    QTest::keyClicks(Child<QLineEdit>(param, "TDG"), "x");
    QCOMPARE(Child<QLineEdit>(param, "TDG")->text(), QStringLiteral("2"));
    Child<QRadioButton>(param, "OptN1")->click();
    Child<QRadioButton>(param, "OptE0")->click();
    if (byButton)
      Child<QPushButton>(param, "Command1")->click();
    else
      param.close();
    QVERIFY(!param.isVisible());
    QCOMPARE(Stored("Lat"), QStringLiteral("-48283,3333333333"));
    QCOMPARE(Stored("Lon"), QStringLiteral("-2200"));
    // Closing does not touch the town.
    QVERIFY(!QSettings().contains("Coord/Nom"));
  }
}

void LocationWindowsTest::mapClicks() {
  QSettings().setValue("Coord/Nom", "Lyon");
  Param param;
  param.show();
  QSignalSpy town(&param, &Param::townChanged);
  auto* map = Child<WorldMapView>(param, "Image4");
  QVERIFY(map->hasPicture());
  QCOMPARE(map->size(), QSize(573, 282));

  struct Click {
    QPoint at;
    const char* lat;
    const char* latSide;
    const char* lon;
    const char* lonSide;
  } clicks[] = {
      {{0, 141}, "0", "OptN0", "180", "OptE1"},  // left edge, halfway down: 0.5° N
      {{286, 0}, "85", "OptN0", "0", "OptE1"},   // top edge, just west of the middle
      {{429, 141}, "0", "OptN0", "89", "OptE0"}, // 89.5° E
      {{100, 281}, "83", "OptN1", "117", "OptE1"},  // bottom row: 83.4° S
  };
  for (const Click& c : clicks) {
    QTest::mouseClick(map, Qt::LeftButton, {}, c.at);
    QCOMPARE(Child<QLineEdit>(param, "TDL")->text(), QString(c.lat));
    QVERIFY(Child<QRadioButton>(param, c.latSide)->isChecked());
    QCOMPARE(Child<QLineEdit>(param, "TDG")->text(), QString(c.lon));
    QVERIFY(Child<QRadioButton>(param, c.lonSide)->isChecked());
  }
  // Each click clears the town, in the settings and in the main window.
  QCOMPARE(town.count(), 4);
  QCOMPARE(town.last().first().toString(), QString());
  QCOMPARE(Stored("Nom"), QString());
  // The mark follows the place.
  QVERIFY(map->marker());
  QCOMPARE(qRound(map->marker()->y()), -117);
  ShowAndSaveShot(param, "param-carte");
}

void LocationWindowsTest::choosingParisFromTheMainWindow() {
  auto w = std::make_unique<FormPaques>();
  w->StartUp();
  auto* mconfig = Child<QAction>(*w, "MConfig");
  QVERIFY(mconfig->isEnabled());
  bool shot = false;
  // The checks run in the window; it is closed whatever they find.
  auto checks = [&](Param& param) {
    ChooseTown(param, "France", "Paris");
    // The name is stored and shown at once, before the window closes.
    QCOMPARE(Stored("Nom"), QStringLiteral("Paris"));
    QCOMPARE(Child<QLabel>(*w, "LVILLE")->text(), QStringLiteral("( à Paris )"));
    QCOMPARE(Child<QLineEdit>(param, "TDL")->text(), QStringLiteral("48"));
    QCOMPARE(Child<QLineEdit>(param, "TML")->text(), QStringLiteral("51"));
    QCOMPARE(Child<QLineEdit>(param, "TMG")->text(), QStringLiteral("21"));
    QVERIFY(Child<QRadioButton>(param, "OptE0")->isChecked());
    if (!qEnvironmentVariableIsEmpty("ORVALIS_SCREENSHOTS")) {
      param.grab().save(qEnvironmentVariable("ORVALIS_SCREENSHOTS") + "/param-liste.png");
      shot = true;
    }
  };
  WhenModal choose("Param", [&](QWidget& window) {
    checks(static_cast<Param&>(window));
    Child<QPushButton>(window, "Command1")->click();
  });
  mconfig->trigger();
  QVERIFY(choose.done());
  QCOMPARE(Stored("Lat"), QStringLiteral("48850"));
  QCOMPARE(Stored("Lon"), QStringLiteral("-2350"));
  QCOMPARE(Child<QLabel>(*w, "LVILLE")->text(), QStringLiteral("( à Paris )"));

  // The sun display then shows Paris: 21 June, the clock 2 hours ahead.
  Child<QComboBox>(*w, "Combo1")->setCurrentIndex(2024);
  Child<QComboBox>(*w, "Combo2")->setCurrentIndex(5);
  Child<QToolButton>(*w, "Command9")->click();
  QCOMPARE(w->monthGrid()->mode(), GridMode::Sun);
  QCOMPARE(w->monthGrid()->caption(26), QStringLiteral("(21)   Soleil   \r\n05:47 - 21:58"));
  ShowAndSaveShot(*w, "principale-paris");

  // A new start reads the town back.
  w.reset();
  auto again = std::make_unique<FormPaques>();
  again->StartUp();
  QCOMPARE(Child<QLabel>(*again, "LVILLE")->text(), QStringLiteral("( à Paris )"));
  Q_UNUSED(shot);
}

void LocationWindowsTest::townListOrderAndMissingFile() {
  Param param;
  param.show();
  QCOMPARE(Child<QPushButton>(param, "Command2")->text(), QStringLiteral("&Choisir sa position dans une liste de villes"));
  QCOMPARE(Child<QLabel>(param, "Label3")->text(), QStringLiteral("Cliquez sur la carte pour configurer votre position"));
  param.ToggleListMode();
  QVERIFY(param.listMode());
  QCOMPARE(Child<QPushButton>(param, "Command2")->text(), QStringLiteral("&Choisir sa position sur la carte"));
  QCOMPARE(Child<QLabel>(param, "Label3")->text(),
           QStringLiteral("Choisissez un pays puis une ville pour configurer votre position"));
  auto* countries = Child<QListWidget>(param, "List1");
  QVERIFY(countries->count() > 200);
  QCOMPARE(countries->item(0)->text(), QStringLiteral("Afghanistan"));
  QVERIFY(!Child<QListWidget>(param, "List4")->isVisible());
  // Windows-1252 names read right.
  QVERIFY(!countries->findItems(QStringLiteral("Åland"), Qt::MatchExactly).isEmpty());
  ChooseTown(param, "France", "Paris");
  auto* towns = Child<QListWidget>(param, "List4");
  QVERIFY(towns->isVisible());
  for (int i = 1; i < towns->count(); ++i)
    QVERIFY2(QString::localeAwareCompare(towns->item(i - 1)->text(), towns->item(i)->text()) <= 0,
             qPrintable(towns->item(i)->text()));
  param.ToggleListMode();
  QVERIFY(!param.listMode());

  // No city list: the message, the captions of the lists, the map stays.
  QuietParam lost(nullptr, configDir_.path() + "/Villes-absent.txt");
  lost.show();
  lost.ToggleListMode();
  QCOMPARE(lost.messages, 1);
  QVERIFY(!lost.listMode());
  QCOMPARE(Child<QPushButton>(lost, "Command2")->text(), QStringLiteral("&Choisir sa position sur la carte"));
  ShowAndSaveShot(param, "param-carte-2");
}

void LocationWindowsTest::sunButtonFirstUseAndMenu() {
  auto w = std::make_unique<FormPaques>();
  w->StartUp();
  auto* command9 = Child<QToolButton>(*w, "Command9");

  // No latitude yet: the first press asks for the place. Closed unchanged,
  // the window stores nothing and the tiles show the default place.
  Child<QComboBox>(*w, "Combo1")->setCurrentIndex(2024);
  Child<QComboBox>(*w, "Combo2")->setCurrentIndex(5);
  WhenModal first("Param", [](QWidget& window) { window.close(); });
  command9->click();
  QVERIFY(first.done());
  QCOMPARE(w->monthGrid()->mode(), GridMode::Sun);
  QVERIFY(!QSettings().contains("Coord/Lat"));
  QVERIFY(!QSettings().contains("Coord/Lon"));
  QVERIFY(!QSettings().contains("Coord/Nom"));
  QCOMPARE(w->monthGrid()->caption(26), QStringLiteral("(21)   Soleil   \r\n%1").arg(kDefaultPlaceJune21));

  // Pressed again, it asks again; Escape leaves it as it was.
  command9->click();
  WhenModal escape("Param", [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
  command9->click();
  QVERIFY(escape.done());
  QVERIFY(!QSettings().contains("Coord/Lat"));
  QCOMPARE(w->monthGrid()->caption(26), QStringLiteral("(21)   Soleil   \r\n%1").arg(kDefaultPlaceJune21));
  command9->click();

  // "OK !" stores the place shown, the default one at first.
  WhenModal ok("Param", [](QWidget& window) { Child<QPushButton>(window, "Command1")->click(); });
  command9->click();
  QVERIFY(ok.done());
  QCOMPARE(Stored("Lat"), QStringLiteral("49000"));
  QCOMPARE(Stored("Lon"), QStringLiteral("-2200"));
  command9->click();

  // The menu leaves the sun display first, then asks again.
  GridMode during = GridMode::Sun;
  WhenModal menu("Param", [&](QWidget& window) {
    during = w->monthGrid()->mode();
    window.close();
  });
  Child<QAction>(*w, "MConfig")->trigger();
  QVERIFY(menu.done());
  QCOMPARE(during, GridMode::Normal);

  // With a latitude stored, even an unreadable one, the button just shows the times.
  QSettings().setValue("Coord/Lat", "abc");
  command9->click();
  QCOMPARE(w->monthGrid()->mode(), GridMode::Sun);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void LocationWindowsTest::cancelLeavesThePlace() {
  // A place and a town stored; another town chosen, then "Annuler" (by its
  // Alt letter) or Escape: the place, the town and the main window's label
  // stay as they were.
  for (const bool byEscape : {false, true}) {
    {
      QSettings s;
      s.clear();
      s.setValue("Coord/Lat", "45750");
      s.setValue("Coord/Lon", "-4850");
      s.setValue("Coord/Nom", "Lyon");
    }
    auto w = std::make_unique<FormPaques>();
    w->StartUp();
    QCOMPARE(Child<QLabel>(*w, "LVILLE")->text(), QStringLiteral("( à Lyon )"));
    WhenModal cancel("Param", [&](QWidget& window) {
      auto& param = static_cast<Param&>(window);
      ChooseTown(param, "France", "Paris");
      QCOMPARE(Child<QLabel>(*w, "LVILLE")->text(), QStringLiteral("( à Paris )"));
      QCOMPARE(Child<QPushButton>(param, "Annuler")->text(), QStringLiteral("&Annuler"));
      if (byEscape)
        QTest::keyClick(&param, Qt::Key_Escape);
      else
        QTest::keyClick(&param, Qt::Key_A, Qt::AltModifier);
    });
    Child<QAction>(*w, "MConfig")->trigger();
    QVERIFY(cancel.done());
    QCOMPARE(Stored("Lat"), QStringLiteral("45750"));
    QCOMPARE(Stored("Lon"), QStringLiteral("-4850"));
    QCOMPARE(Stored("Nom"), QStringLiteral("Lyon"));
    QCOMPARE(Child<QLabel>(*w, "LVILLE")->text(), QStringLiteral("( à Lyon )"));
  }

  // With no town stored, a cancelled choice leaves none.
  QSettings().clear();
  Param param;
  param.show();
  ChooseTown(param, "France", "Paris");
  param.Cancel();
  QVERIFY(!QSettings().contains("Coord/Nom"));
  QVERIFY(!QSettings().contains("Coord/Lat"));
}

namespace {

// Shows `param` as the user meets it: active, the focus inside.
bool ShowActive(Param& param) {
  param.show();
  param.activateWindow();
  return QTest::qWaitForWindowActive(&param);
}

QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

}  // namespace

// Enter in the country list goes to that country's towns, never closing the
// window; Enter in the towns chooses one and goes to "OK !", whose Enter closes.
void LocationWindowsTest::enterWalksFromCountryToTown() {
  Param param;
  QVERIFY(ShowActive(param));
  QCOMPARE(Child<QLabel>(param, "LabVille")->text(), QStringLiteral("Aucune ville choisie"));
  param.ToggleListMode();
  auto* countries = Child<QListWidget>(param, "List1");
  auto* towns = Child<QListWidget>(param, "List4");
  QCOMPARE(QApplication::focusWidget(), countries);
  QTest::keyClicks(countries, QStringLiteral("France"));
  QTest::keyClick(countries, Qt::Key_Return);
  QVERIFY(param.isVisible());
  QCOMPARE(param.result(), int(QDialog::Rejected));
  QVERIFY(!QSettings().contains("Coord/Lat"));  // nothing stored by that Enter
  QVERIFY(!QSettings().contains("Coord/Nom"));
  QCOMPARE(countries->selectedItems().value(0)->text(), QStringLiteral("France"));
  QVERIFY(towns->isVisible());
  QCOMPARE(QApplication::focusWidget(), towns);
  QVERIFY(towns->findItems(QStringLiteral("Rennes"), Qt::MatchExactly).size() == 1);

  // Enter on a town with nothing chosen yet chooses the one under the cursor.
  QTest::keyClicks(towns, QStringLiteral("Rennes"));
  QCOMPARE(towns->currentItem()->text(), QStringLiteral("Rennes"));
  QTest::keyClick(towns, Qt::Key_Enter, Qt::KeypadModifier);
  QVERIFY(param.isVisible());
  QCOMPARE(Stored("Nom"), QStringLiteral("Rennes"));
  QCOMPARE(Child<QLabel>(param, "LabVille")->text(), QStringLiteral("Ville : Rennes"));
  QCOMPARE(Child<QLineEdit>(param, "TDL")->text(), QStringLiteral("48"));
  QCOMPARE(Child<QLineEdit>(param, "TML")->text(), QStringLiteral("07"));
  QVERIFY(Child<QRadioButton>(param, "OptE1")->isChecked());  // 1.674 west
  QCOMPARE(QApplication::focusWidget(), Child<QPushButton>(param, "Command1"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QVERIFY(!param.isVisible());
  QCOMPARE(param.result(), int(QDialog::Accepted));
  QCOMPARE(Stored("Lat"), QStringLiteral("48116,6666666667"));
  QCOMPARE(Stored("Lon"), QStringLiteral("1666,66666666667"));

  // Enter in a list with no row under the cursor does nothing at all.
  QSettings().clear();
  Param empty;
  QVERIFY(ShowActive(empty));
  empty.ToggleListMode();
  auto* list1 = Child<QListWidget>(empty, "List1");
  list1->setCurrentRow(-1);
  QTest::keyClick(list1, Qt::Key_Return);
  QVERIFY(empty.isVisible());
  QVERIFY(!QSettings().contains("Coord/Lat"));
}

void LocationWindowsTest::searchFindsTownsOfEveryCountry_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("first");
  QTest::addColumn<QString>("status");  // its start
  QTest::newRow("rennes") << "rennes" << "Rennes (France)" << "1 ville trouvée";
  QTest::newRow("SAINT-ÉTIENNE") << "SAINT-ÉTIENNE" << "Saint-Étienne (France)" << "2 villes trouvées";
  QTest::newRow("saint etienne") << "saint etienne" << "Saint-Étienne (France)" << "2 villes trouvées";
  QTest::newRow("another country") << "mariehamn" << "Mariehamn (Åland)" << "1 ville trouvée";
  QTest::newRow("nothing") << "qqxz" << QString() << "Aucune ville trouvée";
  QTest::newRow("one letter, many") << "a" << QString("A") << "villes trouvées ; les 200 premières sont listées";
}

// Typed a key at a time, the finds follow each key; the map and the lists
// come back when the box is emptied.
void LocationWindowsTest::searchFindsTownsOfEveryCountry() {
  QFETCH(QString, typed);
  QFETCH(QString, first);
  QFETCH(QString, status);
  Param param;
  QVERIFY(ShowActive(param));
  auto* box = Child<QLineEdit>(param, "ChercheVille");
  auto* finds = Child<QListWidget>(param, "ListeTrouvees");
  auto* said = Child<QLabel>(param, "VillesTrouvees");
  QVERIFY(!param.searching());
  box->setFocus();
  for (const QChar c : typed) {
    QTest::keyClicks(box, QString(c));
    QVERIFY(param.searching());
    QVERIFY(finds->isVisible());
    QVERIFY(!said->text().isEmpty());
  }
  QCOMPARE(box->text(), typed);
  QVERIFY2(said->text().startsWith(status) || said->text().endsWith(status), qPrintable(said->text()));
  if (first.isEmpty()) {
    QCOMPARE(finds->count(), 0);
  } else {
    QVERIFY(finds->count() > 0);
    QVERIFY2(finds->item(0)->text().startsWith(first), qPrintable(finds->item(0)->text()));
  }
  QCOMPARE(Child<QLabel>(param, "Label3")->text(),
           QStringLiteral("Choisissez une des villes trouvées pour configurer votre position"));
  // Nothing is chosen by typing.
  QVERIFY(!QSettings().contains("Coord/Nom"));
  ShowAndSaveShot(param, QStringLiteral("param-cherche-") + QString(QTest::currentDataTag()).replace(' ', '-'));
  box->clear();
  QVERIFY(!param.searching());
  QVERIFY(Child<WorldMapView>(param, "Image4")->isVisible());
  QCOMPARE(Child<QLabel>(param, "Label3")->text(), QStringLiteral("Cliquez sur la carte pour configurer votre position"));
}

// Chosen from the finds (Enter in the box, then the arrows), the town fills
// the fields and its name is stored at once; "OK !" stores the place.
void LocationWindowsTest::choosingAFindStoresThePlace() {
  auto w = std::make_unique<FormPaques>();
  w->StartUp();
  WhenModal choose("Param", [&](QWidget& window) {
    auto& param = static_cast<Param&>(window);
    auto* box = Child<QLineEdit>(param, "ChercheVille");
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("saint etienne"));
    auto* finds = Child<QListWidget>(param, "ListeTrouvees");
    QCOMPARE(Rows(finds), (QStringList{"Saint-Étienne (France)", "Saint-Étienne-du-Rouvray (France)"}));
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(param.isVisible());
    QCOMPARE(QApplication::focusWidget(), finds);
    QCOMPARE(Stored("Nom"), QStringLiteral("Saint-Étienne"));
    QCOMPARE(Child<QLabel>(*w, "LVILLE")->text(), QStringLiteral("( à Saint-Étienne )"));
    QCOMPARE(Child<QLabel>(param, "LabVille")->text(), QStringLiteral("Ville : Saint-Étienne"));
    // The arrow chooses the next find, as in the town list.
    QTest::keyClick(finds, Qt::Key_Down);
    QCOMPARE(Stored("Nom"), QStringLiteral("Saint-Étienne-du-Rouvray"));
    QTest::keyClick(finds, Qt::Key_Up);
    QCOMPARE(Stored("Nom"), QStringLiteral("Saint-Étienne"));
    QCOMPARE(Child<QLineEdit>(param, "TDL")->text(), QStringLiteral("45"));
    QCOMPARE(Child<QLineEdit>(param, "TML")->text(), QStringLiteral("26"));
    QVERIFY(Child<QRadioButton>(param, "OptE0")->isChecked());
    QTest::keyClick(finds, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Child<QPushButton>(param, "Command1"));
    QVERIFY(param.isVisible());
    ShowAndSaveShot(param, QStringLiteral("param-cherche-choisie"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  Child<QAction>(*w, "MConfig")->trigger();
  QVERIFY(choose.done());
  QCOMPARE(Stored("Lat"), QStringLiteral("45433,3333333333"));
  QCOMPARE(Stored("Lon"), QStringLiteral("-4383,33333333333"));
  QCOMPARE(Stored("Nom"), QStringLiteral("Saint-Étienne"));
  QCOMPARE(Child<QLabel>(*w, "LVILLE")->text(), QStringLiteral("( à Saint-Étienne )"));
}

// Escape empties a box that holds a name before it cancels; Enter with
// nothing found keeps the window; the mode button leaves the finds for the
// mode it names; with no city list the finds say so.
void LocationWindowsTest::searchKeysAndModes() {
  QSettings().setValue("Coord/Nom", "Lyon");
  {
    Param param;
    QVERIFY(ShowActive(param));
    QCOMPARE(Child<QLabel>(param, "LabVille")->text(), QStringLiteral("Ville : Lyon"));
    auto* box = Child<QLineEdit>(param, "ChercheVille");
    // Alt+R goes to the box.
    QTest::keyClick(&param, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, QStringLiteral("qqxz"));
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(param.isVisible());
    QCOMPARE(Child<QLabel>(param, "VillesTrouvees")->text(), QStringLiteral("Aucune ville trouvée"));
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(param.isVisible());
    QCOMPARE(box->text(), QString());
    QVERIFY(!param.searching());
    // The button names the lists: they come, the search emptied.
    QTest::keyClicks(box, QStringLiteral("brest"));
    QVERIFY(param.searching());
    Child<QPushButton>(param, "Command2")->click();
    QVERIFY(param.listMode());
    QVERIFY(!param.searching());
    QVERIFY(Child<QListWidget>(param, "List1")->isVisible());
    QCOMPARE(box->text(), QString());
    // Typing over the lists, then emptying the box, brings the lists back;
    // a town chosen among the finds leaves none selected in the town list.
    ChooseTown(param, "France", "Paris");
    QTest::keyClicks(box, QStringLiteral("brest"));
    QVERIFY(param.searching());
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(Stored("Nom"), QStringLiteral("Brest"));
    box->clear();
    QVERIFY(Child<QListWidget>(param, "List4")->selectedItems().isEmpty());
    QVERIFY(param.listMode());
    QVERIFY(Child<QListWidget>(param, "List1")->isVisible());
    QCOMPARE(Child<QLabel>(param, "Label3")->text(),
             QStringLiteral("Choisissez un pays puis une ville pour configurer votre position"));
    QTest::keyClick(box, Qt::Key_Escape);  // an empty box: "Annuler"
    QVERIFY(!param.isVisible());
    QCOMPARE(Stored("Nom"), QStringLiteral("Lyon"));
  }
  QuietParam lost(nullptr, configDir_.path() + "/Villes-absent.txt");
  QVERIFY(ShowActive(lost));
  QTest::keyClicks(Child<QLineEdit>(lost, "ChercheVille"), QStringLiteral("rennes"));
  QCOMPARE(Child<QLabel>(lost, "VillesTrouvees")->text(),
           QStringLiteral("Le fichier ''Villes.txt'' me semble absent, il faut réinstaller le programme."));
  QCOMPARE(Child<QListWidget>(lost, "ListeTrouvees")->count(), 0);
  QCOMPARE(lost.messages, 0);
}

void LocationWindowsTest::driftFirstDrawingAndArrows() {
  QuietDrift drift;
  drift.show();
  QCOMPARE(drift.windowTitle(), QStringLiteral("Dérive des équinoxes de printemps"));
  QCOMPARE(Child<QLineEdit>(drift, "zoom")->text(), QStringLiteral("500"));
  drift.finishDrawing();
  QCOMPARE(Child<QLabel>(drift, "Label2")->text(), QStringLiteral("De -44 à 456"));
  QCOMPARE(drift.drawing().points.size(), std::size_t{501});
  auto* forward = Child<QPushButton>(drift, "Command2");
  auto* back = Child<QPushButton>(drift, "Command3");
  QVERIFY(forward->isEnabled() && back->isEnabled());

  // A long span is drawn in slices; the arrows wait for the end.
  Child<QLineEdit>(drift, "zoom")->setText("6000");
  forward->click();
  QVERIFY(drift.isDrawing());
  QVERIFY(!forward->isEnabled() && !back->isEnabled());
  const orv::drift::Span during = drift.span();
  forward->click();  // ignored while drawing
  QCOMPARE(drift.span(), during);
  QTRY_VERIFY_WITH_TIMEOUT(!drift.isDrawing(), 60000);
  QVERIFY(forward->isEnabled() && back->isEnabled());

  // Back to 500 years, three presses forward from 45 BC.
  drift.close();
  QuietDrift again;
  again.show();
  for (int i = 0; i < 3; ++i) {
    again.finishDrawing();
    Child<QPushButton>(again, "Command2")->click();
  }
  again.finishDrawing();
  QCOMPARE(Child<QLabel>(again, "Label2")->text(), QStringLiteral("De 1456 à 1956"));
  QVERIFY(again.messages.isEmpty());
  ShowAndSaveShot(again, "equinoxe-1456");
}

void LocationWindowsTest::driftRefusalsResetTheSpan() {
  QuietDrift drift;
  drift.show();
  drift.finishDrawing();
  drift.MoveBack();
  drift.finishDrawing();
  QCOMPARE(Child<QLabel>(drift, "Label2")->text(), QStringLiteral("De -544 à -44"));
  drift.MoveBack();
  drift.finishDrawing();
  QCOMPARE(drift.messages, QStringList{"Le calendrier Julien commence en -44 avant JC..."});
  QCOMPARE(Child<QLabel>(drift, "Label2")->text(), QStringLiteral("De -44 à 456"));
  QCOMPARE(drift.span(), orv::drift::ResetSpan(500));

  Child<QLineEdit>(drift, "zoom")->setText("5000");
  for (int i = 0; i < 2; ++i) {
    drift.MoveForward();
    drift.finishDrawing();
  }
  QCOMPARE(drift.messages.size(), 2);
  QCOMPARE(drift.messages.last(),
           QStringLiteral("Le calcul n'est pas précis pour de telles dates... Je ne le ferai pas !"));
  QCOMPARE(drift.span(), orv::drift::ResetSpan(5000));
}

void LocationWindowsTest::driftLengthBox() {
  QuietDrift drift;
  drift.show();
  drift.finishDrawing();
  auto* zoom = Child<QLineEdit>(drift, "zoom");
  const orv::drift::Span start = drift.span();
  // Lengths the box cannot take leave the span as it was, whatever is pressed.
  for (const char* text : {"0", "", "abc", "-20", "0,0", "99999"}) {
    const orv::drift::Span before = drift.span();
    zoom->setText(QString::fromLatin1(text));
    QCOMPARE(drift.span(), before);
    QCOMPARE(drift.zoom(), 500.0);
    QVERIFY(!zoom->styleSheet().isEmpty());
    drift.MoveForward();
    drift.finishDrawing();
    QCOMPARE(Child<QLabel>(drift, "Label2")->text(), QStringLiteral("De 456 à 956"));
    drift.MoveBack();
    drift.finishDrawing();
  }
  // Leaving the box brings the last length back.
  zoom->setText("0");
  Q_EMIT zoom->editingFinished();
  QCOMPARE(zoom->text(), QStringLiteral("500"));
  QVERIFY(zoom->styleSheet().isEmpty());

  // A new length sets the next drawing's length, not its start.
  zoom->setText("100");
  QCOMPARE(drift.span().org, start.org);
  QCOMPARE(Child<QLabel>(drift, "Label2")->text(), QStringLiteral("De -44 à 456"));
  drift.MoveForward();
  drift.finishDrawing();
  QCOMPARE(Child<QLabel>(drift, "Label2")->text(), QStringLiteral("De 56 à 156"));
  QVERIFY(drift.messages.isEmpty());
}

void LocationWindowsTest::driftPictureIsPainted() {
  QuietDrift drift;
  drift.show();
  drift.finishDrawing();
  QWidget* picture = Child<QWidget>(drift, "Picture1");
  const QImage img = picture->grab().toImage();
  // The black curve crosses the middle of the picture, between the lines of
  // the 24th and the 9th (the grid is red, the marks blue, grey or magenta).
  const int x = img.width() / 2;
  int dark = 0;
  for (int y = img.height() * 1070 / 8670; y <= img.height() * 7070 / 8670; ++y) {
    const QColor c = img.pixelColor(x, y);
    dark += c.red() < 90 && c.green() < 90 && c.blue() < 90;
  }
  QVERIFY(dark > 0);
  // The top-right corner is above every line of the grid and the curve.
  QCOMPARE(NonWhitePixels(img, QRect(img.width() - 60, img.height() / 10, 30, 8)), 0);
  ShowAndSaveShot(drift, "equinoxe");
}

QTEST_MAIN(LocationWindowsTest)
#include "location_windows_test.moc"
