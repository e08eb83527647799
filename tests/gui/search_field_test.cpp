// The search over everything in the main window: its field, its menu entry
// and key, the finds as the user types (the same table of searches as the
// engine's and the command line's), and a find shown in the grid.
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
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "app_setup.h"
#include "clock.h"
#include "data_paths.h"
#include "day_marker.h"
#include "form_paques.h"
#include "month_grid_view.h"
#include "search_panel.h"
#include "gui_test_helpers.h"

using orv::gui::FormPaques;
using orv::gui::SearchPanel;

namespace {

template <class T>
T* Child(const QObject& parent, const char* name) {
  return parent.findChild<T*>(QString::fromLatin1(name));
}

// The finds as the panel lists them: "date|weekday|label".
QStringList Finds(const FormPaques& w) {
  auto* view = Child<QTreeView>(w, "ResultatsRecherche");
  const QAbstractItemModel* m = view->model();
  QStringList rows;
  for (int r = 0; r < m->rowCount(); ++r)
    rows << QStringLiteral("%1|%2|%3")
                .arg(m->index(r, 0).data().toString(), m->index(r, 1).data().toString(),
                     m->index(r, 2).data().toString());
  return rows;
}

QStringList Matching(const QStringList& rows, const QString& part) {
  QStringList out;
  for (const QString& r : rows)
    if (r.contains(part)) out << r;
  return out;
}

}  // namespace

class SearchFieldTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void init();
  void cleanup();

  void fieldMenuEntryAndKey();
  void tableOfSearches_data();
  void tableOfSearches();
  void familiesAndAnniversaries();
  void aFindShowsItsDayInTheGrid();
  void tabReachesTheFinds();

 private:
  std::unique_ptr<FormPaques> StartOn(int year) {
    auto w = std::make_unique<FormPaques>();
    w->StartUp();
    w->activateWindow();
    Child<QComboBox>(*w, "Combo1")->setCurrentIndex(year);
    return w;
  }
  static void Type(FormPaques& w, const QString& text) {
    auto* field = Child<QLineEdit>(w, "Rechercher");
    field->clear();
    // Typed key by key where the test keyboard has the keys (ASCII).
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
    if (ascii)
      QTest::keyClicks(field, text);
    else
      field->setText(text);
  }

  QTemporaryDir configDir_;
};

void SearchFieldTest::initTestCase() {
  QVERIFY(configDir_.isValid());
  orv::guitest::UseSettingsIn(configDir_.path());
  orv::gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void SearchFieldTest::init() {
  orv::gui::SetClockForTesting(orv::CivilDate{2026, 12, 15});
  QSettings s;
  s.clear();
  s.sync();
  QFile::remove(orv::gui::AnniversariesPath());
}

void SearchFieldTest::cleanup() { orv::gui::SetClockForTesting(std::nullopt); }

void SearchFieldTest::fieldMenuEntryAndKey() {
  auto w = StartOn(2031);
  auto* field = Child<QLineEdit>(*w, "Rechercher");
  QVERIFY(field);
  QVERIFY(field->isVisible());
  QCOMPARE(field->placeholderText(), QStringLiteral("Rechercher… (Ctrl+F)"));
  auto* entry = Child<QAction>(*w, "MRecherche");
  QCOMPARE(entry->text(), QStringLiteral("Rechercher…"));
  QVERIFY(entry->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F)));
  QVERIFY(Child<QMenu>(*w, "mFichiers")->actions().contains(entry));

  w->monthGrid()->setFocus();
  QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
  QVERIFY(field->hasFocus());
  auto* panel = Child<SearchPanel>(*w, "PanneauRecherche");
  QVERIFY(!panel->isVisible());  // nothing typed, nothing shown
  QTest::keyClicks(field, QStringLiteral("kippour"));
  QVERIFY(panel->isVisible());
  // Over the feast list, in its place.
  QCOMPARE(panel->geometry(), QRect(Child<QWidget>(*w, "List3")->parentWidget()->mapTo(panel->parentWidget(),
                                                                                        QPoint(0, 0)),
                                    Child<QWidget>(*w, "List3")->parentWidget()->size()));
  // The eraser shows once something is typed, and empties the field.
  QCOMPARE(field->actions().size(), 1);
  QAction* eraser = field->actions().first();
  QVERIFY(eraser->isVisible());
  QCOMPARE(eraser->toolTip(), QStringLiteral("Effacer la recherche"));
  eraser->trigger();
  QVERIFY(field->text().isEmpty());
  QVERIFY(!eraser->isVisible());
  QVERIFY(!panel->isVisible());
  QTest::keyClicks(field, QStringLiteral("kippour"));
  // Escape clears the field and gives the keys back to the calendar.
  QTest::keyClick(field, Qt::Key_Escape);
  QVERIFY(field->text().isEmpty());
  QVERIFY(!panel->isVisible());
  QVERIFY(!field->hasFocus());
}

void SearchFieldTest::tableOfSearches_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("part");       // the finds that hold this...
  QTest::addColumn<QStringList>("finds");  // ...are these, in order
  QTest::addColumn<QString>("count");
  const QStringList helene{"18/8/2031|Lundi|Hélène (prénom)", "31/7/2031|Jeudi|Hélène de Suède (prénom)"};
  const QStringList kippour{
      "27/9/2031|Samedi|Yom Kippour (Juif)",  "15/9/2032|Mercredi|Yom Kippour (Juif)",
      "3/10/2033|Lundi|Yom Kippour (Juif)",   "23/9/2034|Samedi|Yom Kippour (Juif)",
      "13/10/2035|Samedi|Yom Kippour (Juif)", "1/10/2036|Mercredi|Yom Kippour (Juif)",
      "19/9/2037|Samedi|Yom Kippour (Juif)",  "9/10/2038|Samedi|Yom Kippour (Juif)",
      "28/9/2039|Mercredi|Yom Kippour (Juif)", "17/9/2040|Lundi|Yom Kippour (Juif)",
      "5/10/2041|Samedi|Yom Kippour (Juif)"};
  const QString years = QStringLiteral(" (2031 à 2041)");
  QTest::newRow("helene") << "helene" << "" << helene << "2 résultats" + years;
  QTest::newRow("HELENE") << "HELENE" << "" << helene << "2 résultats" + years;
  QTest::newRow("hélène") << "hélène" << "" << helene << "2 résultats" + years;
  QTest::newRow("yom kippour") << "yom kippour" << "" << kippour << "11 résultats" + years;
  QTest::newRow("YOM-KIPPOUR") << "YOM-KIPPOUR" << "" << kippour << "11 résultats" + years;
  QTest::newRow("yom kipour") << "yom kipour" << "" << QStringList{} << "0 résultat" + years;
  QTest::newRow("pentecote") << "pentecote" << "/2031|"
                             << QStringList{"1/6/2031|Dimanche|Pentecôte (Chrétien)",
                                            "1/6/2031|Dimanche|Pentecôte (Ortho)",
                                            "2/6/2031|Lundi|Lundi de Pentecôte (Chrétien)",
                                            "2/6/2031|Lundi|Lundi de Pentecôte (Ortho)"}
                             << "";
  // The feast, then the names, on their day of the first year searched.
  QTest::newRow("noel") << "noel" << "25/12/2031|"
                        << QStringList{"25/12/2031|Jeudi|Noël", "25/12/2031|Jeudi|Noel (prénom)",
                                       "25/12/2031|Jeudi|Noël (prénom)", "25/12/2031|Jeudi|Noëlle (prénom)"}
                        << "";
  const QStringList baptiste{"7/4/2031|Lundi|Jean-Baptiste (prénom)", "24/6/2031|Mardi|Jean-Baptiste (prénom)",
                             "7/4/2031|Lundi|Jean-Baptiste de la Salle (prénom)",
                             "24/6/2031|Mardi|Jean - baptiste (prénom)"};
  QTest::newRow("jean baptiste") << "jean baptiste" << "(prénom)" << baptiste << "4 résultats" + years;
  QTest::newRow("Jean-Baptiste") << "Jean-Baptiste" << "(prénom)" << baptiste << "4 résultats" + years;
  QTest::newRow("empty") << "" << "" << QStringList{} << "";
  QTest::newRow("one letter") << "z" << "Zozine" << QStringList{"26/12/2031|Vendredi|Zozine (prénom)"} << "";
  QTest::newRow("xyzzy") << "xyzzy" << "" << QStringList{} << "0 résultat" + years;
  QTest::newRow("Hebrew letters") << "יום כיפור" << "" << QStringList{} << "0 résultat" + years;
}

void SearchFieldTest::tableOfSearches() {
  QFETCH(QString, text);
  QFETCH(QString, part);
  QFETCH(QStringList, finds);
  QFETCH(QString, count);
  auto w = StartOn(2031);
  Type(*w, text);
  const QStringList rows = Finds(*w);
  QCOMPARE(part.isEmpty() ? rows : Matching(rows, part), finds);
  if (!count.isEmpty()) QCOMPARE(Child<QLabel>(*w, "NombreResultats")->text(), count);
}

void SearchFieldTest::familiesAndAnniversaries() {
  // An anniversary is found whether its box is checked or not.
  const QString path = orv::gui::AnniversariesPath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("03;05;Anniversaire d'H\xE9l\xE8ne;1990\r\n");
  }
  auto w = StartOn(2031);
  QVERIFY(!Child<QCheckBox>(*w, "ChAni")->isChecked());
  Type(*w, QStringLiteral("helene"));
  QStringList rows = Finds(*w);
  QCOMPARE(rows.value(0), QStringLiteral("5/3/2031|Mercredi|Anniversaire d'Hélène (41)"));
  // Each year her name day too.
  QCOMPARE(rows.value(1), QStringLiteral("18/8/2031|Lundi|Bonne fête à Hélène (Ste Hélène)"));
  QCOMPARE(rows.value(20), QStringLiteral("5/3/2041|Mardi|Anniversaire d'Hélène (51)"));
  QCOMPARE(rows.size(), 24);

  // The families of the boxes: without the Jewish feasts, no Yom Kippour;
  // the finds follow the box while they are shown.
  Type(*w, QStringLiteral("yom kippour"));
  QCOMPARE(Finds(*w).size(), 11);
  Child<QCheckBox>(*w, "CheckJuif")->click();
  QVERIFY(!Child<QCheckBox>(*w, "CheckJuif")->isChecked());
  QCOMPARE(Finds(*w).size(), 0);
  // An empty text, and one of blanks only, hide the finds.
  Type(*w, QString());
  QVERIFY(!Child<SearchPanel>(*w, "PanneauRecherche")->isVisible());
  Type(*w, QStringLiteral("   "));
  QVERIFY(!Child<SearchPanel>(*w, "PanneauRecherche")->isVisible());
  // One letter: every label that holds it, of the families checked now and
  // the anniversaries.
  Type(*w, QStringLiteral("z"));
  rows = Finds(*w);
  orv::FeastFamilies families;
  families.juif = false;
  families.ani = true;
  const auto engine = orv::SearchIndex(orv::MainWindowScope(2031, families, path.toStdString())).Find("z");
  QCOMPARE(rows.size(), static_cast<qsizetype>(engine.size()));
  QVERIFY(rows.size() > 20);
  for (const QString& r : rows)
    QVERIFY2(r.section(QLatin1Char('|'), 2).contains(QLatin1Char('z'), Qt::CaseInsensitive), qPrintable(r));
}

void SearchFieldTest::aFindShowsItsDayInTheGrid() {
  auto w = StartOn(2031);
  auto* field = Child<QLineEdit>(*w, "Rechercher");
  auto* marker = Child<orv::gui::DayMarker>(*w, "JourTrouve");
  field->setFocus();
  QTest::keyClicks(field, QStringLiteral("yom kippour"));
  // Enter in the field: the first find.
  QTest::keyClick(field, Qt::Key_Return);
  QCOMPARE(w->Annee(), 2031);
  QCOMPARE(w->Mois(), 9);
  QCOMPARE(w->monthGrid()->year(), 2031);
  QVERIFY(marker->isVisible());
  QCOMPARE(w->monthGrid()->model().tiles[static_cast<std::size_t>(marker->markedTile())].day, 27);
  // The arrows walk the finds from the field; the years searched stay.
  QTest::keyClick(field, Qt::Key_Down);
  QTest::keyClick(field, Qt::Key_Down);
  QTest::keyClick(field, Qt::Key_Return);
  QCOMPARE(w->Annee(), 2033);
  QCOMPARE(w->Mois(), 10);
  QCOMPARE(w->monthGrid()->model().tiles[static_cast<std::size_t>(marker->markedTile())].day, 3);
  QCOMPARE(Finds(*w).size(), 11);
  QCOMPARE(Finds(*w).value(0), QStringLiteral("27/9/2031|Samedi|Yom Kippour (Juif)"));
  // A double click on a find.
  auto* view = Child<QTreeView>(*w, "ResultatsRecherche");
  const QModelIndex sixth = view->model()->index(5, 2);
  view->scrollTo(sixth);
  // A press and release, then the second press, as a mouse sends them.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(sixth).center());
  QCOMPARE(w->Annee(), 2033);  // one click only selects
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(sixth).center());
  QCOMPARE(w->Annee(), 2036);
  QCOMPARE(w->Mois(), 10);
  QCOMPARE(Child<QComboBox>(*w, "Combo1")->currentText(), QStringLiteral("2036"));
  QCOMPARE(w->monthGrid()->model().tiles[static_cast<std::size_t>(marker->markedTile())].day, 1);
  // Another month drawn: the ring goes.
  QTest::keyClick(w.get(), Qt::Key_PageDown);
  QVERIFY(!marker->isVisible());
  // A first name: its day in the first year searched.
  Type(*w, QStringLiteral("helene de suede"));
  QTest::keyClick(field, Qt::Key_Return);
  QCOMPARE(w->Annee(), 2036);
  QCOMPARE(w->Mois(), 7);
  QCOMPARE(w->monthGrid()->model().tiles[static_cast<std::size_t>(marker->markedTile())].day, 31);
}

void SearchFieldTest::tabReachesTheFinds() {
  auto w = StartOn(2031);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  auto* field = Child<QLineEdit>(*w, "Rechercher");
  auto* view = Child<QTreeView>(*w, "ResultatsRecherche");
  field->setFocus();
  QTest::keyClicks(field, QStringLiteral("yom kippour"));
  QVERIFY(view->isVisible());
  // The years were laid out in another thread when the field took the
  // keys; the finds come when it is done.
  QTRY_COMPARE(view->model()->rowCount(), 11);
  // Tab: the finds, the first one current; the arrows walk them there and
  // leave the month shown as it was.
  const int month = w->Mois();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), view);
  QCOMPARE(view->currentIndex().row(), 0);
  QTest::keyClick(view, Qt::Key_Down);
  QCOMPARE(view->currentIndex().row(), 1);
  QCOMPARE(w->Mois(), month);
  QTest::keyClick(view, Qt::Key_Return);
  QCOMPARE(w->Annee(), 2032);
  // Shift+Tab from the finds: the field again, its text kept.
  view->setFocus();
  QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), field);
  QCOMPARE(field->text(), QStringLiteral("yom kippour"));
  // Enter at once after typing, the years perhaps still being laid out:
  // the first find all the same.
  {
    auto other = StartOn(2031);
    other->show();
    QVERIFY(QTest::qWaitForWindowExposed(other.get()));
    auto* otherField = Child<QLineEdit>(*other, "Rechercher");
    otherField->setFocus();
    QTest::keyClicks(otherField, QStringLiteral("yom kippour"));
    QTest::keyClick(otherField, Qt::Key_Return);
    QCOMPARE(other->Annee(), 2031);
    QCOMPARE(other->Mois(), 9);
    QCOMPARE(Child<QLabel>(*other, "NombreResultats")->text(), QStringLiteral("11 résultats (2031 à 2041)"));
  }
  // No finds shown (nothing found, or nothing typed): Tab leaves the field
  // as it always does, never to the hidden list.
  for (const QString& text : {QStringLiteral("xyzzy"), QString()}) {
    Type(*w, text);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY2(QApplication::focusWidget() != field && QApplication::focusWidget() != view, qPrintable(text));
  }
}

QTEST_MAIN(SearchFieldTest)
#include "search_field_test.moc"
