// The month grid of the main window on the offscreen platform: the tiles and
// their colours, the weekday header, the moon pictures and phase tips, the
// hover panels, the saints and sun displays and the today button. "Today"
// and the clock offset are fixed, so every run sees the same grid.
#include <algorithm>
#include <functional>
#include <memory>

#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtMath>
#include <QToolButton>
#include <QToolTip>

#include "app_setup.h"
#include "clock.h"
#include "contrast.h"
#include "focus_frame.h"
#include "form_paques.h"
#include "month_grid_view.h"
#include "moon_pictures.h"
#include "gui_test_helpers.h"
#include "pixel_test_helpers.h"

using orv::GridMode;
using orv::TileColour;
using orv::gui::FormPaques;
using orv::gui::MonthGridView;
using orv::gui::TilePart;

namespace {

// The options of a start with only the given families checked.
void StoreFamilies(const QString& states) {  // JF FetNat Ani Catho Ortho Juif Islam
  static const char* const kKeys[] = {"JF", "FetNat", "Ani", "Catho", "Ortho", "Juif", "Islam"};
  QSettings s;
  for (int i = 0; i < 7; ++i) s.setValue(QStringLiteral("Options/") + kKeys[i], QString(states[i]));
}

template <class T>
T* Child(const QObject& parent, const char* name) {
  return parent.findChild<T*>(QString::fromLatin1(name));
}

std::unique_ptr<FormPaques> StartWindow() {
  auto w = std::make_unique<FormPaques>();
  w->StartUp();
  return w;
}

void ShowMonthOf(FormPaques& w, int year, int month) {
  Child<QComboBox>(w, "Combo1")->setCurrentIndex(year);
  Child<QComboBox>(w, "Combo2")->setCurrentIndex(month - 1);
}

QPoint Centre(const QRect& r) { return r.center(); }

// The mouse onto a point of the grid.
void Hover(MonthGridView* grid, QPoint pos) { QTest::mouseMove(grid, pos); }

int VisibleTiles(const MonthGridView& g) {
  int n = 0;
  for (int i = 1; i <= 37; ++i) n += g.tileVisible(i);
  return n;
}

// The part of the grid's own drawing under `r`, at one pixel a pixel.
QImage GridPixels(MonthGridView* grid, const QRect& r) {
  return grid->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
}

// A moon picture as the grid lays it on its black tile.
QImage MoonOnTile(int age) {
  QImage tile(MonthGridView::kPictureSide, MonthGridView::kPictureSide, QImage::Format_RGB32);
  tile.fill(Qt::black);
  QPainter p(&tile);
  p.drawImage(0, 0, orv::gui::MoonPicture(age, MonthGridView::kPictureSide));
  p.end();
  return tile;
}

// Mean lightness of the left and of the right half of an image.
std::pair<double, double> HalfLightness(const QImage& img) {
  double left = 0, right = 0;
  const QImage rgb = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb px = rgb.pixel(x, y);
      const double v = qGray(px) * qAlpha(px) / 255.0;
      (x < rgb.width() / 2 ? left : right) += v;
    }
  const double half = rgb.width() * rgb.height() / 2.0;
  return {left / half, right / half};
}

}  // namespace

class MonthGridTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void init();
  void cleanup();

  void julyFeastTileAndTilePanel();
  void tilePanelHoldsTheLongestText();
  void januaryMoonPicturesAndPhaseTips();
  void header_data();
  void header();
  void monthLengths_data();
  void monthLengths();
  void saintsDisplayToggles();
  void sunDisplayAtStoredPlace();
  void sunDisplayAtDefaultPlace();
  void sunDisplayOnTheClockOfEachDay();
  void todayButton();
  void todayIsRingedOnAnyPalette();
  void markBetweenTwoGrounds();
  void moonPictures();
  void moonPicturesDrawnTogether();
  void captionsFitTheirTiles();
  void monthAndYearChangeTimes();

 private:
  QTemporaryDir configDir_;
};

void MonthGridTest::initTestCase() {
  QVERIFY(configDir_.isValid());
  orv::guitest::UseSettingsIn(configDir_.path());
  orv::gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void MonthGridTest::init() {
  QSettings s;
  s.clear();
  s.sync();
  // A day of no month the tests look at, unless they say otherwise.
  orv::gui::SetClockForTesting(orv::CivilDate{2023, 2, 10}, 2);
}

void MonthGridTest::cleanup() {
  orv::gui::SetClockForTesting(std::nullopt, std::nullopt);
  orv::gui::SetZoneForTesting(std::nullopt);
}

// The sunrise of 1 January is that of winter time and the sunrise of 1 July
// that of summer time, whether the program runs in July or in January.
void MonthGridTest::sunDisplayOnTheClockOfEachDay() {
  {
    QSettings s;
    s.setValue("Coord/Lat", "48850");  // Paris
    s.setValue("Coord/Lon", "-2350");
  }
  orv::gui::SetZoneForTesting("Europe/Paris");
  for (const orv::CivilDate today : {orv::CivilDate{2026, 7, 1}, orv::CivilDate{2026, 1, 15}}) {
    orv::gui::SetClockForTesting(today);
    auto w = StartWindow();
    MonthGridView* grid = w->monthGrid();
    const std::pair<int, const char*> months[] = {{1, "(1)   Soleil   \r\n08:44 - 17:04"},
                                                  {7, "(1)   Soleil   \r\n05:51 - 21:58"}};
    for (const auto& [month, caption] : months) {
      ShowMonthOf(*w, 2026, month);
      Child<QToolButton>(*w, "Command9")->click();
      QCOMPARE(grid->mode(), GridMode::Sun);
      QCOMPARE(grid->caption(grid->model().offset + 1), QString::fromUtf8(caption));
    }
  }
}

void MonthGridTest::julyFeastTileAndTilePanel() {
  StoreFamilies("1000000");
  auto w = StartWindow();
  ShowMonthOf(*w, 2024, 7);
  MonthGridView* grid = w->monthGrid();
  QCOMPARE(grid->model().offset, 0);  // 1 July 2024 is a Monday
  QCOMPARE(grid->caption(1), QStringLiteral("1"));
  QCOMPARE(grid->caption(14), QStringLiteral(" Fête nationale"));
  QCOMPARE(grid->tag(14), QStringLiteral("14 Juillet 2024"));
  QCOMPARE(grid->captionColour(14), QColor(0xff, 0xff, 0x00));
  QCOMPARE(grid->captionLines(14), QStringList{"Fête nationale"});
  QCOMPARE(grid->captionColour(13), QColor(0xff, 0xff, 0xff));
  QCOMPARE(grid->captionLines(13), QStringList{"13"});

  auto* frame4 = Child<QFrame>(*w, "Frame4");
  QCOMPARE(frame4->parentWidget(), w.get());
  // 15 characters: no panel.
  Hover(grid, Centre(grid->labelRect(14)));
  QVERIFY(!frame4->isVisible());

  // With the Muslim feasts, 8 July holds 25 characters: the panel opens
  // beside the tile, 1500 twips right of its left edge, level with its top.
  Child<QCheckBox>(*w, "CheckIslam")->click();
  QCOMPARE(grid->caption(8), QStringLiteral(" Jour de l'Hégire (Musul)"));
  Hover(grid, Centre(grid->pictureRect(8)));
  QVERIFY(frame4->isVisible());
  QCOMPARE(Child<QLabel>(*frame4, "Label8")->text(), QStringLiteral("8 Juillet 2024"));
  QCOMPARE(Child<QLabel>(*frame4, "Label2")->text(), QStringLiteral("Jour de l'Hégire (Musul)"));
  QCOMPARE(frame4->size(), QSize(138, 82));  // 2070 x 1230 twips
  const QPoint tile = grid->mapTo(w.get(), grid->tileRect(8).topLeft());
  QCOMPARE(frame4->pos(), tile + QPoint(100, 0));
  QVERIFY(Child<QLabel>(*frame4, "Label8")->font().bold());

  // Back on tile 14's label the panel closes; beside the label and the
  // picture of a long tile it is left as it was.
  Hover(grid, Centre(grid->labelRect(14)));
  QVERIFY(!frame4->isVisible());
  const QRect tile8 = grid->tileRect(8);
  Hover(grid, QPoint(tile8.left() + 4, tile8.bottom() - 2));
  QCOMPARE(grid->hitTest(QPoint(tile8.left() + 4, tile8.bottom() - 2)), std::pair(8, TilePart::Tile));
  QVERIFY(!frame4->isVisible());
  Hover(grid, Centre(grid->labelRect(8)));
  QVERIFY(frame4->isVisible());
  Hover(grid, QPoint(tile8.left() + 4, tile8.bottom() - 2));
  QVERIFY(frame4->isVisible());

  // Off the tiles, and at a new month, the panels close.
  Hover(grid, Centre(grid->headerRect(3)));
  QVERIFY(!frame4->isVisible());
  Hover(grid, Centre(grid->labelRect(8)));
  QVERIFY(frame4->isVisible());
  Child<QComboBox>(*w, "Combo2")->setCurrentIndex(7);
  QVERIFY(!frame4->isVisible());
}

void MonthGridTest::tilePanelHoldsTheLongestText() {
  // 1 December 2024 with every family: Advent and the Romanian national day,
  // 110 characters, and 30 July with its short one, in the same panel.
  StoreFamilies("1111111");
  auto w = StartWindow();
  ShowMonthOf(*w, 2024, 12);
  MonthGridView* grid = w->monthGrid();
  auto* frame4 = Child<QFrame>(*w, "Frame4");
  auto* label2 = Child<QLabel>(*w, "Label2");
  QVERIFY(grid->caption(7).size() > 100);
  for (const int tile : {7, 7 + 7 * 3}) {
    if (grid->caption(tile).size() <= MonthGridView::kLongCaption) continue;
    Hover(grid, Centre(grid->labelRect(tile)));
    QVERIFY(frame4->isVisible());
    const QRect room = label2->contentsRect();
    const QRect needed = QFontMetrics(label2->font()).boundingRect(QRect(0, 0, room.width(), 1000),
                                                                   Qt::TextWordWrap | Qt::AlignHCenter, label2->text());
    QVERIFY2(needed.height() <= room.height(), qPrintable(label2->text()));
    QVERIFY(frame4->geometry().contains(label2->geometry().translated(frame4->pos())));
    QVERIFY(label2->font().pointSizeF() >= 7.0);
  }
}

void MonthGridTest::januaryMoonPicturesAndPhaseTips() {
  auto w = StartWindow();
  ShowMonthOf(*w, 2024, 1);
  MonthGridView* grid = w->monthGrid();
  const orv::MonthGrid& m = grid->model();
  QCOMPARE(Child<QLabel>(*w, "Label1")->text(),
           QStringLiteral("La Nouvelle Lune a lieu le 11/01/2024 à 11:57:25 (GMT)"));
  QCOMPARE(m.tiles[10].moon, std::optional<int>(29));
  QCOMPARE(m.tiles[11].moon, std::optional<int>(1));
  QCOMPARE(m.tiles[37].moon, std::optional<int>(27));
  QCOMPARE(m.tiles[1].moon, std::optional<int>(20));

  // The pictures on the tiles are the pictures AL(n).
  w->grab();  // lays out and paints once
  QCOMPARE(GridPixels(grid, grid->pictureRect(10)), MoonOnTile(29));
  QCOMPARE(GridPixels(grid, grid->pictureRect(11)), MoonOnTile(1));
  QCOMPARE(GridPixels(grid, grid->pictureRect(25)), MoonOnTile(15));
  QVERIFY(GridPixels(grid, grid->pictureRect(10)) != GridPixels(grid, grid->pictureRect(11)));

  struct Tip {
    int tile;
    const char* text;
  };
  const Tip tips[] = {
      {18, "Premier quartier: le 18/01/2024 à 03:52:40 (GMT)."},
      {25, "Pleine Lune: le 25/01/2024 à 17:54:03 (GMT)."},
      {4, "Dernier quartier: le 04/01/2024 à 03:30:28 (GMT)."},
  };
  auto* frame2 = Child<QFrame>(*w, "Frame2");
  auto* label5 = Child<QLabel>(*w, "Label5");
  QCOMPARE(frame2->parentWidget(), Child<QWidget>(*w, "FCalendrier"));
  for (const Tip& t : tips) {
    const QString text = QString::fromUtf8(t.text);
    QCOMPARE(grid->moonToolTip(t.tile), text);
    // The tool tip of the picture ...
    const QPoint at = Centre(grid->pictureRect(t.tile));
    QHelpEvent help(QEvent::ToolTip, at, grid->mapToGlobal(at));
    QApplication::sendEvent(grid, &help);
    QTRY_COMPARE(QToolTip::text(), text);
    // ... and the moon panel, from the label, the picture or the tile around.
    for (const QPoint p : {Centre(grid->labelRect(t.tile)), at, grid->tileRect(t.tile).bottomLeft() + QPoint(3, -3)}) {
      Hover(grid, Centre(grid->labelRect(t.tile + 1)));
      QVERIFY(!frame2->isVisible());
      Hover(grid, p);
      QVERIFY2(frame2->isVisible(), t.text);
      QCOMPARE(label5->text(), text);
    }
  }
  // No tip away from the picture, and none on a tile without a phase.
  const QPoint label = Centre(grid->labelRect(18));
  QHelpEvent onLabel(QEvent::ToolTip, label, grid->mapToGlobal(label));
  QApplication::sendEvent(grid, &onLabel);
  QTRY_VERIFY(QToolTip::text().isEmpty());
  QVERIFY(grid->moonToolTip(17).isEmpty());
  int tipped = 0;
  for (int i = 0; i < orv::kTileCount; ++i) tipped += !grid->moonToolTip(i).isEmpty();
  QCOMPARE(tipped, 3);
}

void MonthGridTest::header_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("month");
  QTest::addColumn<int>("lowered");  // how many names sit above the second row
  QTest::newRow("July 2024, Monday") << 2024 << 7 << 0;
  QTest::newRow("May 2024, Wednesday") << 2024 << 5 << 2;
  QTest::newRow("September 2024, Sunday") << 2024 << 9 << 6;
  QTest::newRow("February 1500, Julian Saturday") << 1500 << 2 << 5;
}

void MonthGridTest::header() {
  QFETCH(int, year);
  QFETCH(int, month);
  QFETCH(int, lowered);
  auto w = StartWindow();
  ShowMonthOf(*w, year, month);
  const MonthGridView* grid = w->monthGrid();
  QCOMPARE(grid->model().offset, lowered);
  for (int c = 0; c < 7; ++c) {
    const int row = c < lowered ? 1 : 0;
    const QRect tile = grid->tileRect(1 + c + 7 * row);
    QVERIFY(grid->tileVisible(1 + c + 7 * row));
    QCOMPARE(grid->tileVisible(1 + c), row == 0);
    // 300 twips above its tile, as wide as its column.
    QCOMPARE(grid->headerRect(c), QRect(tile.left(), tile.top() - 20, tile.width(), 20));
  }
}

void MonthGridTest::monthLengths_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("month");
  QTest::addColumn<int>("days");
  QTest::addColumn<int>("firstTile");
  QTest::addColumn<QString>("calendar");
  QTest::newRow("October 1582") << 1582 << 10 << 31 << 1 << "Calendrier Julien";
  QTest::newRow("November 1582") << 1582 << 11 << 30 << 1 << "Calendrier Grégorien";
  QTest::newRow("February 2024") << 2024 << 2 << 29 << 4 << "Calendrier Grégorien";
  QTest::newRow("February 2023") << 2023 << 2 << 28 << 3 << "Calendrier Grégorien";
  QTest::newRow("February 1500") << 1500 << 2 << 28 << 6 << "Calendrier Julien";
  QTest::newRow("September 2024, to tile 36") << 2024 << 9 << 30 << 7 << "Calendrier Grégorien";
  QTest::newRow("December 2024, to tile 37") << 2024 << 12 << 31 << 7 << "Calendrier Grégorien";
  QTest::newRow("year 0") << 0 << 3 << 31 << 1 << "Calendrier Julien";
  QTest::newRow("year 4000") << 4000 << 12 << 31 << 5 << "Calendrier Grégorien";
}

void MonthGridTest::monthLengths() {
  QFETCH(int, year);
  QFETCH(int, month);
  QFETCH(int, days);
  QFETCH(int, firstTile);
  QFETCH(QString, calendar);
  auto w = StartWindow();
  ShowMonthOf(*w, year, month);
  const MonthGridView* grid = w->monthGrid();
  QCOMPARE(VisibleTiles(*grid), days);
  QCOMPARE(grid->tag(firstTile).section(QLatin1Char(' '), 0, 0), QStringLiteral("1"));
  for (int d = 1; d <= days; ++d) QVERIFY(grid->tileVisible(firstTile + d - 1));
  QCOMPARE(Child<QLabel>(*w, "LabCal")->text(), calendar);
  QVERIFY(Child<QLabel>(*w, "Label1")->text().startsWith(QStringLiteral("La Nouvelle Lune a lieu le ")));
  w->grab();  // every month paints, even at the ends of the range
}

void MonthGridTest::saintsDisplayToggles() {
  // 1 July 2024 is a Monday: today is tile 1.
  orv::gui::SetClockForTesting(orv::CivilDate{2024, 7, 1}, 2);
  StoreFamilies("1000000");
  auto w = StartWindow();
  MonthGridView* grid = w->monthGrid();
  QCOMPARE(grid->year(), 2024);
  QCOMPARE(grid->month(), 7);
  QCOMPARE(grid->captionColour(1), QColor(0xff, 0, 0));
  QVERIFY(grid->captionFont(1).bold());

  auto* command2 = Child<QToolButton>(*w, "Command2");
  QVERIFY(command2->isEnabled());
  const int shown = grid->monthsShown();
  QTest::mouseClick(command2, Qt::LeftButton);
  QCOMPARE(grid->mode(), GridMode::Saints);
  QCOMPARE(grid->caption(1), QStringLiteral("1 St Thierry"));
  QCOMPARE(grid->caption(14).section(QLatin1Char(' '), 0, 0), QStringLiteral("14"));  // the feast gives way
  QCOMPARE(grid->captionColour(14), QColor(0, 0xff, 0));
  QCOMPARE(grid->captionColour(1), QColor(0xff, 0, 0));  // today stays red, and bold
  QVERIFY(grid->captionFont(1).bold());
  QVERIFY(!grid->captionFont(2).bold());
  QVERIFY(grid->model().tiles[5].moon.has_value());  // the moon stays

  // A second click draws the month again, in the normal display.
  QTest::mouseClick(command2, Qt::LeftButton);
  QCOMPARE(grid->mode(), GridMode::Normal);
  QCOMPARE(grid->monthsShown(), shown + 1);
  QCOMPARE(grid->caption(14), QStringLiteral(" Fête nationale"));
  QCOMPARE(grid->captionColour(2), QColor(0xff, 0xff, 0xff));

  // Any redraw leaves the saints: a change of month, of year, of family.
  for (const auto& redraw : std::initializer_list<std::function<void()>>{
           [&] { Child<QComboBox>(*w, "Combo2")->setCurrentIndex(2); },
           [&] { Child<QComboBox>(*w, "Combo1")->setCurrentIndex(1999); },
           [&] { Child<QCheckBox>(*w, "CheckJuif")->click(); }}) {
    QTest::mouseClick(command2, Qt::LeftButton);
    QCOMPARE(grid->mode(), GridMode::Saints);
    redraw();
    QCOMPARE(grid->mode(), GridMode::Normal);
  }
}

void MonthGridTest::sunDisplayAtStoredPlace() {
  {
    QSettings s;
    s.setValue("Coord/Lat", "48850");  // Paris
    s.setValue("Coord/Lon", "-2350");
  }
  // 21 June 2024 is today, a Friday: June starts on a Saturday (offset 5).
  orv::gui::SetClockForTesting(orv::CivilDate{2024, 6, 21}, 2);
  auto w = StartWindow();
  MonthGridView* grid = w->monthGrid();
  auto* command9 = Child<QToolButton>(*w, "Command9");
  QVERIFY(command9->isEnabled());
  QTest::mouseClick(command9, Qt::LeftButton);
  QCOMPARE(grid->mode(), GridMode::Sun);
  QCOMPARE(grid->caption(26), QStringLiteral("(21)   Soleil   \r\n05:47 - 21:58"));
  QCOMPARE(grid->captionLines(26), (QStringList{"(21) Soleil", "05:47 - 21:58"}));
  QCOMPARE(grid->captionColour(26), QColor(0xff, 0, 0));  // today, red but not bold
  QVERIFY(!grid->captionFont(26).bold());
  QCOMPARE(grid->captionColour(25), QColor(0, 0xff, 0xff));
  QVERIFY(grid->model().tiles[25].sunPicture);
  w->grab();

  // The sun caption is long enough for the tile panel, which shows it on
  // two lines.
  Hover(grid, Centre(grid->labelRect(25)));
  QCOMPARE(Child<QLabel>(*w, "Label2")->text(), QStringLiteral("(20) Soleil\n05:47 - 21:58"));
  QVERIFY(Child<QFrame>(*w, "Frame4")->isVisible());

  QTest::mouseClick(command9, Qt::LeftButton);
  QCOMPARE(grid->mode(), GridMode::Normal);
  QCOMPARE(grid->caption(26), QStringLiteral("21"));
  QVERIFY(!grid->model().tiles[25].sunPicture);
}

void MonthGridTest::sunDisplayAtDefaultPlace() {
  // No place stored: the first use asks for it, and the user types the
  // default place, 49° N, 2°12' E, then "OK !"; the clock one hour ahead of UT.
  orv::gui::SetClockForTesting(orv::CivilDate{2023, 2, 10}, 1);
  auto w = StartWindow();
  ShowMonthOf(*w, 2024, 12);  // 1 December 2024 is a Sunday: offset 6
  bool asked = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&asked, &poll] {
    QWidget* param = QApplication::activeModalWidget();
    if (param == nullptr || param->objectName() != QLatin1String("Param")) return;
    poll.stop();
    asked = true;
    Child<QLineEdit>(*param, "TDL")->setText("49");
    Child<QLineEdit>(*param, "TML")->setText("00");
    Child<QLineEdit>(*param, "TDG")->setText("2");
    Child<QLineEdit>(*param, "TMG")->setText("12");
    Child<QRadioButton>(*param, "OptE0")->setChecked(true);
    Child<QPushButton>(*param, "Command1")->click();
  });
  poll.start();
  Child<QToolButton>(*w, "Command9")->click();
  QVERIFY(asked);
  QCOMPARE(QSettings().value("Coord/Lat").toString(), QStringLiteral("49000"));
  QCOMPARE(QSettings().value("Coord/Lon").toString(), QStringLiteral("-2200"));
  QCOMPARE(w->monthGrid()->caption(27), QStringLiteral("(21)   Soleil   \r\n08:43 - 16:56"));
  // The saints from the sun display, and back.
  Child<QToolButton>(*w, "Command2")->click();
  QCOMPARE(w->monthGrid()->mode(), GridMode::Saints);
  QCOMPARE(w->monthGrid()->captionColour(27), QColor(0, 0xff, 0));
  Child<QToolButton>(*w, "Command2")->click();
  QCOMPARE(w->monthGrid()->mode(), GridMode::Normal);
}

void MonthGridTest::todayButton() {
  orv::gui::SetClockForTesting(orv::CivilDate{2024, 7, 14}, 2);
  auto w = StartWindow();
  auto* image1 = Child<QToolButton>(*w, "Image1");
  QCOMPARE(image1->toolTip(), QStringLiteral("Aujourd'hui"));
  QVERIFY(!image1->icon().isNull());
  auto* combo1 = Child<QComboBox>(*w, "Combo1");
  auto* combo2 = Child<QComboBox>(*w, "Combo2");
  MonthGridView* grid = w->monthGrid();

  struct Start {
    int year, month;
  };
  for (const Start s : {Start{1999, 3}, Start{2024, 2}, Start{1582, 7}, Start{2024, 7}}) {
    ShowMonthOf(*w, s.year, s.month);
    Child<QToolButton>(*w, "Command2")->click();  // the saints, left by the button
    const int shown = grid->monthsShown();
    QTest::mouseClick(image1, Qt::LeftButton);
    QCOMPARE(combo1->currentText(), QStringLiteral("2024"));
    QCOMPARE(combo2->currentIndex(), 6);
    QCOMPARE(w->Annee(), 2024);
    QCOMPARE(w->Mois(), 7);
    QCOMPARE(grid->year(), 2024);
    QCOMPARE(grid->month(), 7);
    QCOMPARE(grid->mode(), GridMode::Normal);
    QCOMPARE(grid->monthsShown(), shown + 1);  // drawn once
    QCOMPARE(grid->captionColour(14), QColor(0xff, 0, 0));
    QCOMPARE(Child<QLabel>(*w, "LabCal")->text(), QStringLiteral("Calendrier Grégorien"));
    QVERIFY(Child<QLabel>(*w, "Text2")->text().contains(QStringLiteral("2024")));
  }
}

// Today's tile is ringed, not only red: on the grid's pixels the ring runs
// down the tile's side in one colour at 3:1 from the black tile and from the
// window, under the light palette and a dark one, whatever the display, and
// inside the focus frame when the keyboard's day is today; no other tile has
// it. The small day number of a feast tile reads at 4.5:1 on its pixels, in
// the bottom-left corner (today's feast tile included).
void MonthGridTest::todayIsRingedOnAnyPalette() {
  using orv::guitest::Contrast;
  StoreFamilies("1000000");
  QSettings().setValue("Coord/Lat", "48850");  // a place for the sun display
  QSettings().setValue("Coord/Lon", "-2350");
  orv::gui::SetClockForTesting(orv::CivilDate{2024, 7, 14}, 2);  // a feast day: tile 14
  const QPalette light = QApplication::palette();
  for (const QPalette& palette : {light, orv::guitest::DarkPalette()}) {
    QApplication::setPalette(palette);
    auto w = StartWindow();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    ShowMonthOf(*w, 2024, 7);
    MonthGridView* grid = w->monthGrid();
    const QColor window = grid->palette().color(QPalette::Window);
    const QString where = palette == light ? QStringLiteral("light") : QStringLiteral("dark");
    // The colour down the middle of a tile's ring at `inset` (logical pixels).
    auto side = [&](const QImage& img, int tile, qreal inset) {
      const qreal dpr = img.devicePixelRatio();
      const QRectF r = QRectF(grid->onScreen(grid->tileRect(tile)));
      const qreal x = r.left() + (inset + MonthGridView::kTodayRingWidth / 2) * grid->zoom();
      QList<QColor> seen;
      for (qreal f = 0.3; f <= 0.7; f += 0.1)
        seen << img.pixelColor(qFloor(x * dpr), qFloor((r.top() + f * r.height()) * dpr));
      return seen;
    };
    for (const char* display : {"normal", "saints", "sun"}) {
      if (QLatin1String(display) == QLatin1String("saints")) Child<QToolButton>(*w, "Command2")->click();
      if (QLatin1String(display) == QLatin1String("sun")) Child<QToolButton>(*w, "Command9")->click();
      const QImage img = grid->grab().toImage();
      const QList<QColor> ring = side(img, 14, 0);
      for (const QColor& c : ring) {
        QVERIFY2(c == ring.front(), qPrintable(where + QLatin1Char(' ') + c.name() + QLatin1String(" / ") + ring.front().name()));
        QVERIFY2(Contrast(c, Qt::black) >= 3.0, qPrintable(where + QLatin1Char(' ') + display + QLatin1Char(' ') + c.name()));
        QVERIFY2(Contrast(c, window) >= 3.0, qPrintable(where + QLatin1Char(' ') + display + QLatin1Char(' ') + c.name()));
      }
      QCOMPARE(ring.front(), grid->todayRingColour());
      for (const int other : {13, 15, 21})
        for (const QColor& c : side(img, other, 0))
          QVERIFY2(Contrast(c, grid->todayRingColour()) > 2, qPrintable(c.name()));
    }
    ShowMonthOf(*w, 2024, 6);
    ShowMonthOf(*w, 2024, 7);  // the normal display again
    QCOMPARE(grid->mode(), GridMode::Normal);

    // The keyboard on today: the focus frame along the edge, lined in red.
    grid->setFocus(Qt::TabFocusReason);
    grid->setFocusedDay(14);
    QCOMPARE(grid->focusedTile(), 14);
    {
      const QImage img = grid->grab().toImage();
      const QColor focus = side(img, 14, -0.5).front();
      QVERIFY2(Contrast(focus, orv::gui::FocusFrameColour(grid->palette())) < 1.3, qPrintable(focus.name()));
      // The frame's inner half (from 2 to 3.5 pixels in), red.
      for (const QColor& c : side(img, 14, 1.25))
        QVERIFY2(Contrast(c, grid->todayRingColour()) < 1.3, qPrintable(c.name()));
    }

    // The day numbers of two feast tiles: today's, and 1 May's (tile 3).
    for (const auto& [month, tile] : {std::pair{7, 14}, std::pair{5, 3}}) {
      ShowMonthOf(*w, 2024, month);
      QVERIFY2(!grid->caption(tile).trimmed().at(0).isDigit(), qPrintable(grid->caption(tile)));
      const QImage shot = grid->grab().toImage();
      const qreal dpr = shot.devicePixelRatio();
      const QRect corner = grid->onScreen(grid->dayNumberRect(tile));
      const QRect tileRect = grid->onScreen(grid->tileRect(tile));
      // Bottom left: in the tile's lower half, its left third.
      QVERIFY(corner.top() > tileRect.center().y() && corner.right() < tileRect.left() + tileRect.width() / 2);
      double best = 1;
      for (int y = qFloor(corner.top() * dpr); y < qCeil((corner.bottom() + 1) * dpr); ++y)
        for (int x = qFloor(corner.left() * dpr); x < qCeil((corner.right() + 1) * dpr); ++x)
          best = std::max(best, Contrast(shot.pixelColor(x, y), Qt::black));
      QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1 tile %2: %3").arg(where).arg(tile).arg(best)));
    }
  }
  QApplication::setPalette(light);
}

// The ring's colour between the black tile and windows of every shade: red
// itself where it stands at 3:1 from both, else the shade of red that does,
// else (a mid-grey window, where none does) the one that comes nearest.
void MonthGridTest::markBetweenTwoGrounds() {
  using orv::guitest::Contrast;
  const QColor red(0xff, 0, 0);
  const struct {
    QColor window;
    bool keepsRed;
  } kWindows[] = {
      {QColor(0xff, 0xff, 0xff), true}, {QColor(0xef, 0xef, 0xef), true}, {QColor(0x2d, 0x2d, 0x30), true},
      {QColor(0x00, 0x00, 0x00), true}, {QColor(0xd0, 0xd0, 0xd0), false}, {QColor(0x80, 0x80, 0x80), false},
  };
  for (const auto& k : kWindows) {
    const QColor mark = orv::gui::MarkBetween(red, Qt::black, k.window);
    QCOMPARE(mark == red, k.keepsRed);
    const double weaker = std::min(Contrast(mark, Qt::black), Contrast(mark, k.window));
    if (k.window != QColor(0x80, 0x80, 0x80)) {
      QVERIFY2(weaker >= 3.0, qPrintable(k.window.name() + QLatin1Char(' ') + mark.name()));
    } else {
      // Nothing stands at 3:1 from both; the mark is the best there is.
      QVERIFY(weaker >= std::min(Contrast(red, Qt::black), Contrast(red, k.window)));
    }
    QCOMPARE(mark.hslHue(), red.hslHue());
  }
}

// Drawn together in Qt's thread pool, each picture is the one drawn alone,
// pixel for pixel, in the order asked (repeats and one alone included); the
// grid shows the same tiles either way.
void MonthGridTest::moonPicturesDrawnTogether() {
  using orv::gui::MoonPicture;
  using orv::gui::MoonPictures;
  std::vector<int> every;
  for (int age = 0; age < orv::gui::kMoonPictures; ++age) every.push_back(age);
  const std::vector<int> lists[] = {every, {30, 0, 15, 7, 7, 22, 1}, {12}, {}};
  for (const qreal dpr : {1.0, 2.0})
    for (const std::vector<int>& ages : lists) {
      const std::vector<QImage> together = MoonPictures(ages, MonthGridView::kPictureSide, dpr);
      QCOMPARE(together.size(), ages.size());
      for (std::size_t k = 0; k < ages.size(); ++k)
        QVERIFY2(together[k] == MoonPicture(ages[k], MonthGridView::kPictureSide, dpr),
                 qPrintable(QStringLiteral("age %1 at %2").arg(ages[k]).arg(dpr)));
    }
}

void MonthGridTest::moonPictures() {
  using orv::gui::MoonPicture;
  for (const qreal dpr : {1.0, 2.0}) {
    const int side = 48;
    QCOMPARE(MoonPicture(0, side, dpr).size(), QSize(side, side) * dpr);
    // One dark picture for 0, 28, 29 and 30; one full for 15 and 16.
    for (const int age : {28, 29, 30}) QCOMPARE(MoonPicture(age, side, dpr), MoonPicture(0, side, dpr));
    QCOMPARE(MoonPicture(16, side, dpr), MoonPicture(15, side, dpr));
    // Every other age has a picture of its own.
    for (int a = 0; a <= 16; ++a)
      for (int b = a + 1; b <= 28; ++b) {
        if ((a == 0 && b == 28) || (a == 15 && b == 16)) continue;
        QVERIFY2(MoonPicture(a, side, dpr) != MoonPicture(b, side, dpr), qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
      }
  }
  // Lit on the right while waxing, on the left while waning, ever more lit
  // towards the full moon; the dark Moon still shows faintly.
  const auto [darkL, darkR] = HalfLightness(MoonPicture(0, 48));
  const auto [newL, newR] = HalfLightness(MoonPicture(1, 48));
  const auto [firstL, firstR] = HalfLightness(MoonPicture(8, 48));
  const auto [fullL, fullR] = HalfLightness(MoonPicture(15, 48));
  const auto [lastL, lastR] = HalfLightness(MoonPicture(22, 48));
  QVERIFY(darkL > 0 && darkR > 0);
  QVERIFY(newR > newL);
  QVERIFY(firstR > 2 * firstL);
  QVERIFY(lastL > 2 * lastR);
  QVERIFY(fullL + fullR > firstL + firstR);
  QVERIFY(firstL + firstR > newL + newR);
  QVERIFY(newL + newR > darkL + darkR);
  for (int age = 1; age < 15; ++age) {
    const auto [l, r] = HalfLightness(MoonPicture(age, 48));
    const auto [nl, nr] = HalfLightness(MoonPicture(age + 1, 48));
    QVERIFY2(nl + nr > l + r, qPrintable(QString::number(age)));
  }
  // Outside 0..30 nothing is drawn.
  QVERIFY(MoonPicture(31, 24).allGray() && qAlpha(MoonPicture(31, 24).pixel(12, 12)) == 0);
}

void MonthGridTest::captionsFitTheirTiles() {
  // Every feast caption of a year with all the families, and every saint:
  // wrapped in whole words, inside the label, none wider than the tile.
  StoreFamilies("1111111");
  auto w = StartWindow();
  MonthGridView* grid = w->monthGrid();
  int elided = 0;
  for (const bool saints : {false, true})
    for (int month = 1; month <= 12; ++month) {
      ShowMonthOf(*w, 2024, month);
      if (saints) grid->toggleSaints();
      for (int i = 1; i <= 37; ++i) {
        if (!grid->tileVisible(i)) continue;
        const QStringList lines = grid->captionLines(i);
        QVERIFY(!lines.isEmpty());
        const QFontMetricsF fm(grid->captionFont(i));
        const QRect label = grid->labelRect(i);
        QVERIFY2(lines.size() * fm.height() <= label.height() + 0.5, qPrintable(grid->caption(i)));
        for (const QString& line : lines)
          QVERIFY2(fm.horizontalAdvance(line) <= label.width() + 0.5, qPrintable(line));
        if (lines.join(QLatin1Char(' ')).contains(QChar(0x2026))) {
          ++elided;
          QVERIFY(grid->caption(i).size() > MonthGridView::kLongCaption);  // the panel shows it
        }
      }
    }
  qInfo("captions ended with an ellipsis in 2024: %d", elided);
}

void MonthGridTest::monthAndYearChangeTimes() {
  // How long the window takes for a change of month and a change of year:
  // the engine's work, the grid's captions, and one painting of the window.
  // The times are printed for the record, never checked (the machine may be
  // busy); what is checked is that each change draws the month once.
  auto w = StartWindow();
  auto* combo1 = Child<QComboBox>(*w, "Combo1");
  auto* combo2 = Child<QComboBox>(*w, "Combo2");
  ShowMonthOf(*w, 2024, 1);
  w->grab();
  const int shown = w->monthGrid()->monthsShown();
  QElapsedTimer t;
  constexpr int kRounds = 48;
  qint64 monthNs = 0, monthPaintNs = 0, yearNs = 0, yearPaintNs = 0;
  for (int i = 0; i < kRounds; ++i) {
    t.start();
    combo2->setCurrentIndex((combo2->currentIndex() + 1) % 12);
    monthNs += t.nsecsElapsed();
    t.start();
    w->monthGrid()->repaint();
    monthPaintNs += t.nsecsElapsed();
    t.start();
    combo1->setCurrentIndex(2000 + i);
    yearNs += t.nsecsElapsed();
    t.start();
    w->repaint();
    yearPaintNs += t.nsecsElapsed();
  }
  qInfo("month change %.3f ms + grid painting %.3f ms; year change %.3f ms + window painting %.3f ms",
        monthNs / 1e6 / kRounds, monthPaintNs / 1e6 / kRounds, yearNs / 1e6 / kRounds, yearPaintNs / 1e6 / kRounds);
  QCOMPARE(w->monthGrid()->monthsShown(), shown + 2 * kRounds);
  QCOMPARE(w->monthGrid()->year(), 2000 + kRounds - 1);
}

QTEST_MAIN(MonthGridTest)
#include "month_grid_test.moc"
