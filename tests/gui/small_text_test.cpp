// The smallest texts of the windows read at ease: the week numbers beside the
// month grid, the year windows' day slots and the counts over the Easter
// chart are at least 8 points and stand at 4.5:1 from what lies behind them,
// measured on the windows' own pixels under a light and a dark palette. A
// slot too narrow for its caption gives it whole in its tool tip; a year
// window may be enlarged, its grid growing with it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "app_setup.h"
#include "cal_arab.h"
#include "cal_juif.h"
#include "clock.h"
#include "focus_frame.h"
#include "font_families.h"
#include "form_paques.h"
#include "month_grid_view.h"
#include "repartition.h"
#include "year_grid_view.h"
#include "pixel_test_helpers.h"
#include "gui_test_helpers.h"

using namespace orv::gui;
using orv::guitest::CommonestColour;
using orv::guitest::Contrast;
using orv::guitest::DarkPalette;

namespace {


// The pixels of `image` (logical rect `r`, scaled by the image's ratio) that
// differ from `ground`: how far the most contrasting one stands from it, and
// the height in logical pixels of the rows they cover.
struct Ink {
  double contrast = 1;
  qreal height = 0;
};
Ink InkIn(const QImage& image, const QRect& r, const QColor& ground) {
  const qreal dpr = image.devicePixelRatio();
  Ink ink;
  int top = -1, bottom = -1;
  for (int y = static_cast<int>(r.top() * dpr); y < static_cast<int>((r.bottom() + 1) * dpr); ++y)
    for (int x = static_cast<int>(r.left() * dpr); x < static_cast<int>((r.right() + 1) * dpr); ++x) {
      if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
      const double c = Contrast(image.pixelColor(x, y), ground);
      ink.contrast = std::max(ink.contrast, c);
      // A pixel well into a stroke, not a smoothed edge.
      if (c >= 2.0) {
        if (top < 0) top = y;
        bottom = y;
      }
    }
  if (top >= 0) ink.height = (bottom - top + 1) / dpr;
  return ink;
}


// The ink height of digits at 8 points in the design's face: a text drawn
// smaller measures less on the screen.
qreal EightPointDigitHeight() {
  return QFontMetricsF(DesignFamilyFont(QStringLiteral("Arial"), 8.0)).tightBoundingRect(QStringLiteral("0123456789")).height();
}

std::unique_ptr<YearWindow> MakeYearWindow(int which) {
  if (which == 0) return std::make_unique<CalJuif>();
  return std::make_unique<CalArab>();
}

}  // namespace

class SmallTextTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(configDir_.isValid());
    orv::guitest::UseSettingsIn(configDir_.path());
    SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    saved_ = QApplication::palette();
  }
  void init() {
    QSettings().clear();
    SetClockForTesting(orv::CivilDate{2024, 12, 10}, 1);
  }
  void cleanup() {
    SetClockForTesting(std::nullopt, std::nullopt);
    QApplication::setPalette(saved_);
  }

  // The week numbers: 8 points at least, whole in their column, and 4.5:1
  // from the frame's ground on the window's own pixels.
  void weekNumbersRead() {
    for (const bool dark : {false, true}) {
      QApplication::setPalette(dark ? DarkPalette() : saved_);
      FormPaques w;
      w.StartUp();
      w.findChild<QAction*>(QStringLiteral("MSemaines"))->setChecked(true);
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      auto* column = w.findChild<QWidget*>(QStringLiteral("WeekNumbers"));
      QVERIFY(column && column->isVisible());
      QVERIFY(MonthGridView::weekNumberFont().pointSizeF() >= 8.0);
      // The widest number fits the column, clear of the tiles.
      QVERIFY(QFontMetricsF(MonthGridView::weekNumberFont()).horizontalAdvance(QStringLiteral("52")) <=
              column->width() - 1);
      const QImage image = w.grab(QRect(column->mapTo(&w, QPoint(0, 0)), column->size())).toImage();
      const QColor ground = CommonestColour(image);
      MonthGridView* grid = w.monthGrid();
      int measured = 0;
      for (int row = 0; row < MonthGridView::kRows; ++row) {
        if (grid->model().weekNumbers[static_cast<std::size_t>(row)] <= 0) continue;
        const QRect r = grid->onScreen(grid->weekNumberRect(row)).translated(grid->mapTo(&w, QPoint(0, 0)) - column->mapTo(&w, QPoint(0, 0)));
        const Ink ink = InkIn(image, QRect(0, r.top(), column->width(), r.height()), ground);
        QVERIFY2(ink.contrast >= 4.5, qPrintable(QStringLiteral("row %1: %2 on %3").arg(row).arg(ink.contrast).arg(ground.name())));
        QVERIFY2(ink.height >= EightPointDigitHeight() - 1,
                 qPrintable(QStringLiteral("row %1: %2 px high").arg(row).arg(ink.height)));
        ++measured;
      }
      QVERIFY(measured >= 5);
    }
  }

  // Every text of the year windows' grid, light and dark: 8 points at least
  // and 4.5:1 on the grid's own pixels (today's cell against its white).
  void yearWindowCellsRead() {
    for (const bool dark : {false, true}) {
      QApplication::setPalette(dark ? DarkPalette() : saved_);
      for (int which = 0; which < 2; ++which) {
        std::unique_ptr<YearWindow> w = MakeYearWindow(which);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        YearGridView* grid = w->grid();
        QVERIFY(YearGridView::headerFont().pointSizeF() >= 8.0);
        QVERIFY(YearGridView::dayFont(false).pointSizeF() >= 8.0);
        const QImage image = grid->grab().toImage();
        const QColor ground = grid->palette().color(grid->backgroundRole());
        const qreal digits = EightPointDigitHeight() - 1;
        int measured = 0;
        for (int k = 1; k < static_cast<int>(grid->daySlots().size()); ++k) {
          const YearGridSlot& s = grid->daySlots()[static_cast<std::size_t>(k)];
          if (!s.visible || s.caption.isEmpty()) continue;
          const QString what = QStringLiteral("%1 %2 (%3)").arg(s.day, s.caption, dark ? "dark" : "light");
          QVERIFY2(grid->captionFont(k).pointSizeF() >= 8.0, qPrintable(what));
          const QColor behind = s.today ? QColor(Qt::white) : ground;
          const Ink day = InkIn(image, grid->dayRect(k), behind);
          const Ink caption = InkIn(image, grid->captionRect(k), behind);
          QVERIFY2(day.contrast >= 4.5, qPrintable(what + QString::number(day.contrast)));
          QVERIFY2(caption.contrast >= 4.5, qPrintable(what + QString::number(caption.contrast)));
          QVERIFY2(day.height >= digits, qPrintable(what + QStringLiteral(": %1 px high").arg(day.height)));
          ++measured;
        }
        QVERIFY(measured > 300);
      }
    }
  }

  // A caption cut for want of room is whole in its slot's tool tip, as the
  // grid shows it when the pointer rests on the slot.
  void cutCaptionsAreWholeInTheirToolTips() {
    for (int which = 0; which < 2; ++which) {
      std::unique_ptr<YearWindow> w = MakeYearWindow(which);
      w->setAttribute(Qt::WA_DeleteOnClose, false);
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w.get()));
      YearGridView* grid = w->grid();
      int cut = 0, lastCut = 0;
      for (int k = 1; k < static_cast<int>(grid->daySlots().size()); ++k) {
        const YearGridSlot& s = grid->daySlots()[static_cast<std::size_t>(k)];
        if (!s.visible) continue;
        const QString whole = s.caption.trimmed();
        const QString shown = grid->shownCaption(k);
        if (shown == whole) continue;
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY2(grid->toolTipOf(k).contains(whole), qPrintable(whole + QStringLiteral(" / ") + grid->toolTipOf(k)));
        ++cut;
        lastCut = k;
      }
      // "Rosh Hashana", "Jour de l'Hégire": some feasts are too long.
      QVERIFY(cut >= 3);
      // The tip as the pointer brings it up.
      const QPoint at = grid->captionRect(lastCut).center();
      QHelpEvent help(QEvent::ToolTip, at, grid->mapToGlobal(at));
      QApplication::sendEvent(grid, &help);
      QTRY_VERIFY(QToolTip::isVisible());
      QVERIFY(QToolTip::text().contains(grid->daySlots()[static_cast<std::size_t>(lastCut)].caption.trimmed()));
      QToolTip::hideText();
    }
  }

  // A year window opens at its design size, and may be enlarged: its grid
  // grows with it, texts included, and the texts and buttons under the grid
  // stay whole inside the window, clear of it.
  void enlargedYearWindowGrowsItsGrid() {
    for (int which = 0; which < 2; ++which) {
      std::unique_ptr<YearWindow> w = MakeYearWindow(which);
      w->setAttribute(Qt::WA_DeleteOnClose, false);
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w.get()));
      const QSize design = w->size();
      YearGridView* grid = w->grid();
      const QSize gridDesign = grid->size();
      const int slot = 35;  // a day of the second month
      const QRect captionDesign = grid->captionRect(slot);
      QCOMPARE(w->minimumSize(), design);
      QVERIFY(w->maximumSize().width() > design.width());
      // A foot button holding the focus, ringed.
      w->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(w.get()));
      auto* back = w->findChild<QToolButton*>(QStringLiteral("Command3"));
      QVERIFY(back);
      back->setFocus(Qt::TabFocusReason);

      w->resize(design.width() * 3 / 2, design.height() * 3 / 2);
      QTRY_COMPARE(w->size(), QSize(design.width() * 3 / 2, design.height() * 3 / 2));
      QVERIFY2(grid->zoom() >= 1.45, qPrintable(QString::number(grid->zoom())));
      QVERIFY(grid->width() >= gridDesign.width() * 1.45);
      QVERIFY(grid->height() >= gridDesign.height() * 1.45);
      QVERIFY(grid->captionRect(slot).width() >= captionDesign.width() * 1.45);
      // The texts drawn larger: the day numbers measure half as high again.
      const QImage image = grid->grab().toImage();
      const Ink day = InkIn(image, grid->dayRect(slot), grid->palette().color(grid->backgroundRole()));
      QVERIFY2(day.height >= (EightPointDigitHeight() - 1) * 1.4, qPrintable(QString::number(day.height)));
      // The month headers still below the window's top.
      QVERIFY(grid->mapTo(w.get(), grid->headerRect(1).topLeft()).y() >= 0);
      for (QWidget* child : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child == grid || !child->isVisible() || IsFocusRing(child)) continue;
        QVERIFY2(w->rect().contains(child->geometry()), qPrintable(child->objectName()));
        QVERIFY2(child->geometry().top() >= grid->geometry().bottom() - 2, qPrintable(child->objectName()));
      }
      // The ring went with the button it surrounds.
      auto* ring = w->findChild<QWidget*>(QStringLiteral("CadreFocus"));
      QVERIFY(ring && ring->isVisible());
      QVERIFY(ring->geometry().contains(back->mapTo(ring->parentWidget(), back->rect().topLeft())));
      QVERIFY(ring->geometry().contains(back->mapTo(ring->parentWidget(), back->rect().bottomRight())));
      // Another year shown in the enlarged window: the texts placed from
      // one another still are.
      if (auto* hebrew = dynamic_cast<CalJuif*>(w.get())) {
        hebrew->StepYear(1);
        const auto* pessah = w->findChild<QLabel*>(QStringLiteral("LabelPess"));
        const auto* caption = w->findChild<QLabel*>(QStringLiteral("Label1(1)"));
        QVERIFY(pessah && caption);
        QVERIFY(w->rect().contains(pessah->geometry()));
        QVERIFY(std::abs(pessah->geometry().center().x() - caption->geometry().center().x()) <= pessah->width() / 2);
        QVERIFY(pessah->y() > caption->y());
      }
      // Back to the design size: everything where it was.
      w->resize(design);
      QTRY_COMPARE(grid->size(), gridDesign);
      QCOMPARE(grid->captionRect(slot), captionDesign);
    }
  }

  // From the keyboard: Ctrl++ enlarges the window a step, never past the
  // screen's free area, Ctrl+- makes it smaller, Ctrl+0 brings back its
  // design size.
  void yearWindowZoomKeys() {
    for (int which = 0; which < 2; ++which) {
      std::unique_ptr<YearWindow> w = MakeYearWindow(which);
      w->setAttribute(Qt::WA_DeleteOnClose, false);
      w->show();
      w->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(w.get()));
      const QSize design = w->size();
      QTest::keyClick(w.get(), Qt::Key_Plus, Qt::ControlModifier);
      QTRY_COMPARE(w->size(), w->SizeForZoom(1.25));
      QVERIFY(std::abs(w->grid()->zoom() - 1.25) < 0.01);
      // 1280×800: half as large again would not fit.
      QTest::keyClick(w.get(), Qt::Key_Plus, Qt::ControlModifier);
      QTest::keyClick(w.get(), Qt::Key_Equal, Qt::ControlModifier);
      QTRY_VERIFY(w->grid()->zoom() >= 1.25);
      const QRect area = w->screen()->availableGeometry();
      QVERIFY2(area.contains(w->frameGeometry()), qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
      QTest::keyClick(w.get(), Qt::Key_0, Qt::ControlModifier);
      QTRY_COMPARE(w->size(), design);
      QCOMPARE(w->grid()->zoom(), 1.0);
      QTest::keyClick(w.get(), Qt::Key_Plus, Qt::ControlModifier);
      QTRY_COMPARE(w->size(), w->SizeForZoom(1.25));
      QTest::keyClick(w.get(), Qt::Key_Minus, Qt::ControlModifier);
      QTRY_COMPARE(w->size(), design);
    }
  }

  // The counts over the Easter chart, a Julian and a Gregorian cycle, light
  // and dark: 8 points at least, whole, clear of one another and of the
  // bars, 4.5:1 on the chart's pixels; each bar's tool tip gives its count.
  void chartCountsRead() {
    for (const bool dark : {false, true}) {
      QApplication::setPalette(dark ? DarkPalette() : saved_);
      for (const char* button : {"Command4", "Command3"}) {
        Repartition r;
        r.Open(2024);
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QSignalSpy finished(&r, &Repartition::countFinished);
        r.findChild<QPushButton*>(QLatin1String(button))->click();
        QVERIFY(finished.count() == 1 || finished.wait(60000));
        auto* view = r.findChild<DistributionChartView*>();
        QVERIFY(view);
        QVERIFY(DistributionChartView::countFont().pointSizeF() >= 8.0);
        const QFontMetricsF metrics(DistributionChartView::countFont());
        const std::vector<QRect> boxes = view->countBoxes();
        const orv::DistributionChart& chart = view->chart();
        QCOMPARE(boxes.size(), chart.bars.size());
        const QImage image = view->grab().toImage();
        // The ground shows in the chart's top corner; the bars, lighter on a
        // dark ground, are the commonest colour but for it.
        const QColor ground = image.pixelColor(1, 1);
        const QColor barColour = CommonestColour(image, {}, ground);
        // The bars as drawn: the columns of that colour.
        std::vector<QRect> bars;
        for (std::size_t i = 0; i < chart.bars.size(); ++i) {
          const int x = view->countBoxes()[i].center().x();
          int top = -1;
          for (int y = 0; y < view->height() - 30; ++y)
            if (image.pixelColor(static_cast<int>(x * image.devicePixelRatio()), static_cast<int>(y * image.devicePixelRatio())) ==
                barColour) {
              top = y;
              break;
            }
          bars.push_back(top < 0 ? QRect() : QRect(x - 11, top, 22, view->height() - top));
          QVERIFY(chart.bars[i].height == 0 || top >= 0);  // every drawn bar found
        }
        int measured = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
          const QString text = QString::fromStdString(chart.bars[i].countText);
          QVERIFY(view->barToolTip(static_cast<int>(i)).contains(QString::fromStdString(orv::EasterDayText(chart.bars[i].marchDay))));
          if (text.isEmpty()) continue;
          const QRect box = boxes[i];
          QVERIFY2(metrics.horizontalAdvance(text) <= box.width(), qPrintable(text));
          QVERIFY2(view->rect().contains(box), qPrintable(text));
          for (std::size_t j = 0; j < boxes.size(); ++j) {
            if (j != i && !boxes[j].isEmpty()) {
              // The texts themselves, centred in their boxes, never meet.
              const QString other = QString::fromStdString(chart.bars[j].countText);
              const qreal a = metrics.horizontalAdvance(text) / 2, b = metrics.horizontalAdvance(other) / 2;
              const bool apartX = std::abs(box.center().x() - boxes[j].center().x()) > a + b;
              QVERIFY2(apartX || !box.intersects(boxes[j]), qPrintable(text + QLatin1Char('/') + other));
            }
            if (!bars[j].isNull()) {
              const QRectF ink(box.center().x() - metrics.horizontalAdvance(text) / 2, box.top(),
                               metrics.horizontalAdvance(text), box.height());
              QVERIFY2(!ink.intersects(QRectF(bars[j])),
                       qPrintable(text + QStringLiteral(" on bar %1").arg(j)));
            }
          }
          const Ink ink = InkIn(image, box, ground);
          QVERIFY2(ink.contrast >= 4.5, qPrintable(text + QLatin1Char(' ') + QString::number(ink.contrast)));
          QVERIFY2(ink.height >= EightPointDigitHeight() - 1, qPrintable(text + QStringLiteral(": %1 px high").arg(ink.height)));
          QVERIFY(view->barToolTip(static_cast<int>(i)).contains(text));
          // The bar under the pointer is the one whose count this is.
          QCOMPARE(view->barAt(QPoint(box.center().x(), view->height() - 40)), static_cast<int>(i));
          ++measured;
        }
        QCOMPARE(measured, 35);
      }
    }
  }

 private:
  QTemporaryDir configDir_;
  QPalette saved_;
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  SmallTextTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "small_text_test.moc"
