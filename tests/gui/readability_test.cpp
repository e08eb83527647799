// Every window readable and reachable on any desktop: the fonts the windows
// ask for resolve to fonts with Latin letters, never a symbol font; the day
// numbers of the grid's tiles are whole; every window fits a small screen.
#include <algorithm>
#include <cstdio>
#include <cmath>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextDocument>
#include <QRegularExpression>
#include <QImage>
#include <QLineEdit>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "anniversary_editor.h"
#include "app_setup.h"
#include "apropos.h"
#include "cal_arab.h"
#include "cal_juif.h"
#include "cal_pata.h"
#include "calendriers.h"
#include "clock.h"
#include "data_paths.h"
#include "font_families.h"
#include "form_equinoxe.h"
#include "form_paques.h"
#include "help_window.h"
#include "ical_export_dialog.h"
#include "keep_on_screen.h"
#include "month_grid_view.h"
#include "param.h"
#include "reminder_dialog.h"
#include "reminder_panel.h"
#include "repartition.h"
#include "screen_fit.h"
#include "side_panel_button.h"
#include "russe.h"
#include "saints_search.h"
#include "year_grid_view.h"
#include "every_window.h"
#include "pixel_test_helpers.h"
#include "gui_test_helpers.h"

using namespace orv::gui;
using orv::guitest::CommonestColour;
using orv::guitest::Contrast;
using orv::guitest::DarkPalette;
using orv::guitest::PartlyDark;
using orv::guitest::EveryWindow;
using orv::guitest::WindowMaker;
using orv::GridMode;

namespace {

// The controls with no name to tell what they are, under `iface` (shown
// controls only), as "role at object name".
void NamelessControls(QAccessibleInterface* iface, QStringList& out) {
  if (iface == nullptr || iface->state().invisible) return;
  switch (iface->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
      if (iface->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject* o = iface->object();
        out << QStringLiteral("%1 at %2").arg(iface->role()).arg(o != nullptr ? o->objectName() : QString());
      }
      break;
    default:
      break;
  }
  for (int i = 0; i < iface->childCount(); ++i) NamelessControls(iface->child(i), out);
}

// The family a font falls on, and whether that family writes Latin.
QString Resolved(const QFont& f) { return QFontInfo(f).family(); }
bool WritesLatin(const QString& family) {
  return QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin);
}

// A dark desktop palette, every role set as a dark theme sets it.

// A text measured on a window's pixels: where it stands (window
// coordinates), what it says, the colours it is written in (none for a
// text the window paints itself: its colours are read from the pixels),
// and whether it is large (bold of 14 pt or more, or 18 pt), which needs
// 3:1 instead of 4.5:1.
struct TextPlace {
  QRect rect;
  QString what;
  QList<QColor> colours;
  bool large = false;
};

bool IsLarge(const QFont& f) {
  const qreal pt = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 0.75;
  return pt >= 18 || (pt >= 14 && f.bold());
}

// The commonest pixel of `area` (device pixels of `image`): what the text
// stands on there, a tile's black under a transparent label included.
QColor GroundOf(const QImage& image, const QRect& area) { return CommonestColour(image, area); }

// The colour of a painted text, read from its pixels: the one that stands
// out most from the ground (smoothing leaves the others paler).
QList<QColor> PaintedColours(const QImage& image, const QRect& area, const QColor& ground) {
  QColor best = ground;
  double most = 1;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = QColor::fromRgb(image.pixel(x, y));
      if (const double ratio = Contrast(c, ground); ratio > most) {
        most = ratio;
        best = c;
      }
    }
  return {best};
}

// The colours a rich text names ("color:#rrggbb").
QList<QColor> NamedColours(const QString& html) {
  QList<QColor> out;
  static const QRegularExpression named(QStringLiteral("color\\s*:\\s*(#[0-9a-fA-F]{3,6})"));
  for (QRegularExpressionMatchIterator it = named.globalMatch(html); it.hasNext();) out << QColor(it.next().captured(1));
  return out;
}

// True when `w` is what shows at the middle of `r` (window coordinates):
// not hidden under a panel laid over it.
bool ShowsAt(QWidget* window, QWidget* w, const QRect& r) {
  QWidget* top = window->childAt(r.center());
  return top != nullptr && (top == w || w->isAncestorOf(top));
}

// The texts of `window` to measure: every shown, enabled label with a text
// (not a picture), the texts of the text boxes (the help pages, the notes), and the texts the windows paint
// themselves.
QList<TextPlace> TextsOf(QWidget* window) {
  QList<TextPlace> out;
  for (QLabel* l : window->findChildren<QLabel*>()) {
    if (!l->isVisible() || !l->isEnabled() || !l->pixmap().isNull() || l->window() != window) continue;
    QString plain = l->text();
    plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    if (plain.trimmed().isEmpty()) continue;
    const QRect shown = l->visibleRegion().boundingRect() & l->contentsRect();
    if (shown.isEmpty()) continue;
    const QRect where(l->mapTo(window, shown.topLeft()), shown.size());
    if (!ShowsAt(window, l, where)) continue;
    l->ensurePolished();
    QList<QColor> colours{l->palette().color(l->foregroundRole())};
    if (Qt::mightBeRichText(l->text())) colours << NamedColours(l->text());
    out << TextPlace{where, l->objectName() + QLatin1String(" \"") + plain.trimmed().left(30) + QLatin1Char('"'),
                     colours, IsLarge(l->font())};
  }
  auto textBox = [&](QAbstractScrollArea* box, QTextDocument* document) {
    if (!box->isVisible() || document->isEmpty()) return;
    QWidget* page = box->viewport();
    QList<QColor> colours;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (it.fragment().text().trimmed().isEmpty()) continue;
        colours << (f.foreground().style() != Qt::NoBrush ? f.foreground().color() : page->palette().color(QPalette::Text));
      }
    out << TextPlace{QRect(page->mapTo(window, QPoint(0, 0)), page->size()), box->objectName(), colours, false};
  };
  for (QTextEdit* box : window->findChildren<QTextEdit*>()) textBox(box, box->document());
  for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) textBox(box, box->document());
  auto add = [&](QWidget* view, const QRect& r, const QString& what) {
    const QRect where(view->mapTo(window, r.topLeft()), r.size());
    if (ShowsAt(window, view, where)) out << TextPlace{where, what, {}, false};
  };
  for (MonthGridView* grid : window->findChildren<MonthGridView*>()) {
    if (!grid->isVisible()) continue;
    auto zoomed = [&](const QRect& r) {
      return QRectF(r.x() * grid->zoom(), r.y() * grid->zoom(), r.width() * grid->zoom(), r.height() * grid->zoom())
          .toAlignedRect();
    };
    for (int c = 0; c < MonthGridView::kColumns; ++c) add(grid, zoomed(grid->headerRect(c)), QStringLiteral("weekday %1").arg(c));
    for (int i = 1; i < MonthGridView::kColumns * MonthGridView::kRows; ++i) {
      if (!grid->tileVisible(i) || grid->caption(i).trimmed().isEmpty()) continue;
      add(grid, zoomed(grid->labelRect(i)), QStringLiteral("tile %1 \"%2\"").arg(i).arg(grid->caption(i).left(20)));
      add(grid, zoomed(grid->dayNumberRect(i)), QStringLiteral("tile %1's day").arg(i));
    }
  }
  for (YearGridView* grid : window->findChildren<YearGridView*>()) {
    if (!grid->isVisible()) continue;
    for (int k = 1; k < static_cast<int>(grid->daySlots().size()); ++k) {
      const YearGridSlot& s = grid->daySlots()[static_cast<std::size_t>(k)];
      if (!s.visible || s.caption.isEmpty()) continue;
      add(grid, grid->dayRect(k), QStringLiteral("day %1").arg(s.day));
      add(grid, grid->captionRect(k), s.caption);
    }
  }
  for (DriftPicture* picture : window->findChildren<DriftPicture*>())
    for (const QRect& r : picture->textRects()) add(picture, r, QStringLiteral("drift text"));
  for (DistributionChartView* chart : window->findChildren<DistributionChartView*>())
    if (chart->isVisible()) add(chart, chart->rect(), QStringLiteral("chart"));
  return out;
}

// The texts of `window` below the contrast they need under a light (3:1)
// or dark (4.5:1, 3:1 for large text) palette, as "what: ratio": each
// colour of a text against the commonest pixel of the window where it
// stands.
QStringList WeakTexts(QWidget* window, bool dark) {
  const QImage image = window->grab().toImage();
  const qreal dpr = image.devicePixelRatio();
  QStringList weak;
  int measured = 0;
  for (const TextPlace& t : TextsOf(window)) {
    const QRect device = QRectF(t.rect.x() * dpr, t.rect.y() * dpr, t.rect.width() * dpr, t.rect.height() * dpr)
                             .toAlignedRect() & image.rect();
    if (device.isEmpty()) continue;
    const QColor ground = GroundOf(image, device);
    const QList<QColor> colours = t.colours.isEmpty() ? PaintedColours(image, device, ground) : t.colours;
    // Nothing painted there (a smoothed edge of a tile's border at most).
    if (t.colours.isEmpty() && Contrast(colours.front(), ground) < 1.3) continue;
    const double need = !dark || t.large ? 3.0 : 4.5;
    ++measured;
    for (const QColor& c : colours) {
      const double ratio = Contrast(c, ground);
      if (ratio >= need) continue;
      weak << QStringLiteral("%1: %2 on %3, %4").arg(t.what, c.name(), ground.name()).arg(ratio, 0, 'f', 2);
      break;
    }
  }
  if (measured == 0) weak << QStringLiteral("no text measured");
  return weak;
}


// The window with its title bar: on a platform that frames no window (the
// tests' offscreen one), with the room a window manager's title bar takes.
QRect Framed(QWidget* w) {
  QRect outer = w->frameGeometry();
  if (outer.size() == w->size()) outer.setHeight(outer.height() + kTitleBarRoom);
  return outer;
}

// The labels of `window` that end their text in "…" and hold it whole in
// their tool tip, by object name.
QSet<QString> ElidedLabels(QWidget* window) {
  QSet<QString> out;
  for (QLabel* l : window->findChildren<QLabel*>())
    if (l->isVisible() && l->text().contains(QChar(0x2026)) && !l->toolTip().isEmpty() &&
        !l->toolTip().contains(QChar(0x2026)))
      out << l->objectName();
  return out;
}

// The labels and buttons of `window` whose text is cut by the room their
// control gives it (the text's own size, lines and Alt letter included,
// against the control's contents less the style's margins), as "name
// "text": needs WxH, has WxH". A label that ends its text in "…" counts as
// cut unless it is one of `elidedAnyway` (a long row that its room cuts at
// any font, whole in its tool tip).
QStringList CutTexts(QWidget* window, const QSet<QString>& elidedAnyway = {}) {
  QStringList cut;
  auto report = [&](QWidget* c, const QString& text, QSize need, QSize room) {
    // Half a pixel's rounding either way.
    if (need.width() <= room.width() + 1 && need.height() <= room.height() + 1) return;
    cut << QStringLiteral("%1 %2 \"%3\": needs %4x%5, has %6x%7")
               .arg(QLatin1String(c->metaObject()->className()), c->objectName(), text.left(50))
               .arg(need.width())
               .arg(need.height())
               .arg(room.width())
               .arg(room.height());
  };
  for (QWidget* c : window->findChildren<QWidget*>()) {
    if (c->window() != window || !c->isVisible()) continue;
    // Shown through a scrolled sheet, a control may lie partly out of view:
    // its text is whole on the sheet, and the sheet scrolls to it.
    if (auto* l = qobject_cast<QLabel*>(c)) {
      if (!l->pixmap().isNull() || l->text().trimmed().isEmpty()) continue;
      // A text cut short by the label itself, whole in its tool tip.
      if (l->text().contains(QChar(0x2026)) && !l->toolTip().isEmpty() && !l->toolTip().contains(QChar(0x2026)) &&
          !elidedAnyway.contains(l->objectName())) {
        cut << QStringLiteral("%1 %2 \"%3\": ends in … (\"%4\" whole)")
                   .arg(QLatin1String(l->metaObject()->className()), l->objectName(), l->text(), l->toolTip());
        continue;
      }
      QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
      if (l->wordWrap() || Qt::mightBeRichText(l->text())) {
        // Laid out as the label lays it out: its height at its width.
        const int need = l->heightForWidth(l->width());
        const QSize hint = l->sizeHint();
        report(l, l->text(), QSize(l->wordWrap() ? room.width() : hint.width() - (l->width() - room.width()), need > 0 ? need - (l->height() - room.height()) : hint.height() - (l->height() - room.height())), room.size());
        continue;
      }
      const QSize need = l->fontMetrics().size(Qt::TextShowMnemonic, l->text());
      report(l, l->text(), need, room.size());
      continue;
    }
    auto* b = qobject_cast<QAbstractButton*>(c);
    if (b == nullptr || b->text().trimmed().isEmpty() || b->objectName().startsWith(QLatin1String("qt_"))) continue;
    // The side panel's column of arrows is spread over its height by the
    // button itself, whatever the font.
    if (qobject_cast<SidePanelButton*>(b) != nullptr) continue;
    if (auto* tool = qobject_cast<QToolButton*>(b)) {
      if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) continue;
      report(b, b->text(), tool->sizeHint(), tool->size());
      continue;
    }
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    const QStyle::SubElement contents = qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                        : qobject_cast<QCheckBox*>(b)  ? QStyle::SE_CheckBoxContents
                                                                       : QStyle::SE_PushButtonContents;
    const QRect room = b->style()->subElementRect(contents, &opt, b);
    // A caption that may go on over more lines: its lines at its width.
    QSize need = b->hasHeightForWidth()
                     ? b->fontMetrics()
                           .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | Qt::TextShowMnemonic,
                                         b->text())
                           .size()
                     : b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
    if (!b->icon().isNull()) need.rwidth() += b->iconSize().width() + 4;
    report(b, b->text(), need, room.size());
  }
  return cut;
}

}  // namespace

class ReadabilityTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(configDir_.isValid());
    orv::guitest::UseSettingsIn(configDir_.path());
    SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }
  void init() {
    QSettings().clear();
    SetClockForTesting(orv::CivilDate{2024, 12, 10}, 1);
  }
  void cleanup() { SetClockForTesting(std::nullopt, std::nullopt); }

  // Each family the design names falls on itself or one of its stand-ins;
  // a name no machine has falls on the first stand-in there is.
  void designFamiliesResolveToLatinFonts() {
    const QStringList chosen = ChosenFontFamilies();
    for (const char* design : {"Arial", "Arial Narrow", "Comic Sans MS", "Times New Roman", "Courier New",
                               "No Such Family"}) {
      const QFont f = DesignFamilyFont(QLatin1String(design), 10);
      const QString family = Resolved(f);
      QVERIFY2(chosen.contains(family) || family == QLatin1String(design), qPrintable(family + " for " + design));
      QVERIFY2(WritesLatin(family), qPrintable(family));
      QCOMPARE(FontFamiliesFor(QLatin1String(design)).first(), QLatin1String(design));
    }
  }

  // Every font a window sets on a control, and the grid's own fonts.
  void everyWindowFontWritesLatin() {
    const QStringList chosen = ChosenFontFamilies();
    for (const WindowMaker& maker : EveryWindow()) {
      std::unique_ptr<QWidget> w = maker.make();
      QList<QWidget*> widgets = w->findChildren<QWidget*>();
      widgets << w.get();
      int asked = 0;
      for (QWidget* c : widgets) {
        if (!c->testAttribute(Qt::WA_SetFont)) continue;
        ++asked;
        const QString family = Resolved(c->font());
        QVERIFY2(chosen.contains(family),
                 qPrintable(QStringLiteral("%1/%2: %3").arg(maker.name, c->objectName(), family)));
        QVERIFY2(WritesLatin(family), qPrintable(family));
      }
      if (QLatin1String(maker.name) == QLatin1String("Calendriers")) {
        // The calendar notes' title, asked in Comic Sans MS.
        auto* title = w->findChild<QWidget*>(QStringLiteral("Label3"));
        QVERIFY(title);
        QCOMPARE(Resolved(title->font()), QStringLiteral("Comic Neue"));
      }
      // The help, the print preview and the dialogs keep the desktop's font throughout.
      static const QStringList kDesktopFont = {QStringLiteral("Aide"), QStringLiteral("Apercu"), QStringLiteral("IcalExportDialog"),
                                               QStringLiteral("ReminderDialog"), QStringLiteral("ReminderPanel"),
                                               QStringLiteral("Agendas"), QStringLiteral("RendezVous")};
      QVERIFY2(asked > 0 || kDesktopFont.contains(QLatin1String(maker.name)), maker.name);
    }
    FormPaques main;
    main.StartUp();
    for (int i = 1; i < MonthGridView::kColumns * MonthGridView::kRows; ++i)
      if (main.monthGrid()->tileVisible(i)) QVERIFY(chosen.contains(Resolved(main.monthGrid()->captionFont(i))));
    QVERIFY(chosen.contains(Resolved(MonthGridView::dayNumberFont())));
  }

  // The small day number of every text tile, days 1 to 31, is whole: its
  // rect holds its text, lies in the tile and is clear of the caption and
  // of the picture. December 2024 with the sun times puts a text on every
  // tile; the 21st is also seen under "Solstice d'hiver".
  void tileDayNumbersAreWhole() {
    QSettings().setValue("Coord/Lat", "48850");
    QSettings().setValue("Coord/Lon", "-2350");
    FormPaques w;
    w.StartUp();
    w.findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(11);
    w.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(2024);
    MonthGridView* grid = w.monthGrid();
    const QFontMetricsF fm(MonthGridView::dayNumberFont());
    auto checkDay = [&](int tile, int day) {
      const QRect r = grid->dayNumberRect(tile);
      const QRectF text = fm.boundingRect(QString::number(day));
      QVERIFY2(fm.horizontalAdvance(QString::number(day)) <= r.width() && text.width() <= r.width(),
               qPrintable(QString::number(day)));
      QVERIFY(fm.height() <= r.height() + 1);
      QVERIFY(grid->tileRect(tile).contains(r));
      QVERIFY(!r.intersects(grid->labelRect(tile)));
      QVERIFY(!r.intersects(grid->pictureRect(tile)));
    };
    const int offset = 6;  // 1 December 2024 is a Sunday
    QVERIFY(grid->caption(offset + 21).contains(QLatin1String("Solstice")));
    checkDay(offset + 21, 21);
    w.findChild<QToolButton*>(QStringLiteral("Command9"))->click();
    QCOMPARE(grid->mode(), GridMode::Sun);
    for (int day = 1; day <= 31; ++day) {
      QVERIFY(grid->caption(offset + day).startsWith(QStringLiteral("(%1)").arg(day)));
      checkDay(offset + day, day);
    }
  }

  // Every push button whose caption holds a letter has an Alt letter (a
  // tool button that shows its picture alone says its words, it shows none),
  // and every shown control has a name that says what it is.
  void buttonsHaveAltLettersAndControlsNames() {
    QStringList nameless;
    for (const WindowMaker& maker : EveryWindow()) {
      std::unique_ptr<QWidget> w = maker.make();
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w.get()));
      for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (b->inherits("QRadioButton") || b->inherits("QCheckBox")) continue;
        if (b->window() != w.get() || b->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (auto* tool = qobject_cast<QToolButton*>(b);
            tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
          continue;
        const QString text = b->text();
        const bool hasLetter = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
        QVERIFY2(!hasLetter || text.contains(QLatin1Char('&')),
                 qPrintable(QStringLiteral("%1/%2: %3").arg(maker.name, b->objectName(), text)));
      }
      QStringList here;
      NamelessControls(QAccessible::queryAccessibleInterface(w.get()), here);
      if (!here.isEmpty()) nameless << QLatin1String(maker.name) + QLatin1String(": ") + here.join(QLatin1String(", "));
      w->close();
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1String("; "))));
    // The toolbar's names say what each button opens, without its key.
    FormPaques main;
    main.StartUp();
    QCOMPARE(main.findChild<QWidget*>(QStringLiteral("Command9"))->accessibleName(),
             QStringLiteral("Lever et coucher du soleil sur chaque jour"));
    QCOMPARE(main.findChild<QWidget*>(QStringLiteral("Command10"))->accessibleName(),
             QStringLiteral("Calendrier 'pataphysique"));
    QCOMPARE(main.findChild<QWidget*>(QStringLiteral("Command8"))->accessibleName(), QStringLiteral("Aide"));
    QCOMPARE(main.findChild<QWidget*>(QStringLiteral("Command7"))->accessibleName(),
             QStringLiteral("Calendrier juif (hébreu)"));  // brackets that are not a key stay
  }

  // Escape closes every window but the main one.
  void escapeClosesEverySecondaryWindow() {
    for (const WindowMaker& maker : EveryWindow()) {
      if (QLatin1String(maker.name) == QLatin1String("FormPaques")) continue;
      std::unique_ptr<QWidget> w = maker.make();
      w->setAttribute(Qt::WA_DeleteOnClose, false);
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w.get()));
      w->activateWindow();
      QWidget* target = QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == w.get()
                            ? QApplication::focusWidget()
                            : w.get();
      QTest::keyClick(target, Qt::Key_Escape);
      QVERIFY2(!w->isVisible(), maker.name);
    }
  }

  // Tab follows reading order: in every window but the main one, once Tab
  // reaches a button along the foot with a word on it ("&Retour",
  // "&Imprime"), it goes on along the foot only, never back up.
  void tabReachesTheFootButtonsLast() {
    for (const WindowMaker& maker : EveryWindow()) {
      if (QLatin1String(maker.name) == QLatin1String("FormPaques")) continue;
      std::unique_ptr<QWidget> w = maker.make();
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w.get()));
      QList<QWidget*> chain;
      QWidget* c = w.get();
      for (int n = 0; n < 5000; ++n) {
        c = c->nextInFocusChain();
        if (c == w.get()) break;
        if (!c->isVisibleTo(w.get()) || !c->isEnabled() || !(c->focusPolicy() & Qt::TabFocus) || c->window() != w.get())
          continue;
        // Tab visits only the checked button of a group of radio buttons.
        if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->autoExclusive() && !b->isChecked()) continue;
        chain << c;
      }
      auto atFoot = [&](QWidget* x) {
        auto* b = qobject_cast<QAbstractButton*>(x);
        if (b == nullptr || b->mapTo(w.get(), QPoint(0, 0)).y() <= w->height() * 3 / 4) return false;
        const QString text = b->text();
        return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isLetter(); });
      };
      const qsizetype first = std::find_if(chain.begin(), chain.end(), atFoot) - chain.begin();
      // What follows the first of them lies along the foot too.
      for (qsizetype i = first; i < chain.size(); ++i)
        QVERIFY2(chain[i]->mapTo(w.get(), QPoint(0, 0)).y() > w->height() * 3 / 4,
                 qPrintable(QStringLiteral("%1: %2 after the foot's buttons").arg(maker.name, chain[i]->objectName())));
      w->close();
    }
  }

  // Home goes to today from the month and year lists too, where the focus
  // sits at start (it used to pick January or the year 0).
  void homeFromTheMonthListGoesToToday() {
    FormPaques w;
    w.StartUp();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* month = w.findChild<QComboBox*>(QStringLiteral("Combo2"));
    auto* year = w.findChild<QComboBox*>(QStringLiteral("Combo1"));
    for (QComboBox* list : {month, year}) {
      year->setCurrentIndex(1900);
      month->setCurrentIndex(2);
      list->setFocus();
      QTest::keyClick(list, Qt::Key_Home);
      QCOMPARE(w.Annee(), 2024);
      QCOMPARE(w.Mois(), 12);
    }
  }

  // The location window's quiet note reads under a light and a dark palette.
  void locationNoteReadsOnAnyPalette() {
    const QPalette saved = QApplication::palette();
    const QPalette dark = PartlyDark(saved, {QPalette::Window, QPalette::WindowText});
    for (const QPalette& palette : {saved, dark}) {
      QApplication::setPalette(palette);
      Param param;
      auto* note = param.findChild<QWidget*>(QStringLiteral("Label4"));
      QVERIFY(note);
      const double ratio = Contrast(note->palette().color(QPalette::WindowText), param.palette().color(QPalette::Window));
      QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    }
    QApplication::setPalette(saved);
  }

  // Under a dark palette the main window's texts outside the tiles read:
  // the Easter line, the feast list on both its row colours, the calendar's
  // name, the new moon line, and the weekday names measured on the grid's
  // own pixels (the most contrasting pixel of each name against the ground).
  // Under the light palette the design colours stay as drawn.
  void mainWindowTextsReadOnADarkPalette() {
    const QPalette saved = QApplication::palette();
    const QPalette dark = PartlyDark(
        saved, {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::AlternateBase, QPalette::Text});
    for (const bool isDark : {false, true}) {
      QApplication::setPalette(isDark ? dark : saved);
      FormPaques w;
      w.StartUp();
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      auto text = [&](const char* name, QPalette::ColorRole fg, QPalette::ColorRole bg) {
        auto* c = w.findChild<QWidget*>(QLatin1String(name));
        return Contrast(c->palette().color(fg), c->palette().color(bg));
      };
      const double need = isDark ? 4.5 : 3.0;
      QVERIFY2(text("Text2", QPalette::WindowText, QPalette::Window) >= need, "Text2");
      QVERIFY2(text("List3", QPalette::Text, QPalette::Base) >= need, "List3");
      QVERIFY2(text("List3", QPalette::Text, QPalette::AlternateBase) >= need, "List3 alternate");
      QVERIFY2(text("LabCal", QPalette::WindowText, QPalette::Window) >= need, "LabCal");
      QVERIFY2(text("Label1", QPalette::WindowText, QPalette::Window) >= need, "new moon");
      if (!isDark) {
        // The design's colours, untouched.
        QCOMPARE(w.findChild<QWidget*>(QStringLiteral("List3"))->palette().color(QPalette::Text), QColor(0, 0, 0x40));
        QCOMPARE(w.findChild<QWidget*>(QStringLiteral("LabCal"))->palette().color(QPalette::WindowText),
                 QColor(0, 0x40, 0));
      }
      MonthGridView* grid = w.monthGrid();
      const QImage image = grid->grab().toImage();
      const qreal dpr = image.devicePixelRatio();
      const QColor ground = grid->palette().color(QPalette::Window);
      for (int c = 0; c < MonthGridView::kColumns; ++c) {
        const QRect r = grid->headerRect(c);
        double best = 1;
        for (int y = static_cast<int>(r.top() * dpr); y < static_cast<int>(r.bottom() * dpr); ++y)
          for (int x = static_cast<int>(r.left() * dpr); x < static_cast<int>(r.right() * dpr); ++x)
            best = std::max(best, Contrast(image.pixelColor(x, y), ground));
        QVERIFY2(best >= need, qPrintable(QStringLiteral("column %1: %2").arg(c).arg(best)));
      }
    }
    QApplication::setPalette(saved);
  }

  // The correspondence window's coloured labels (the notes' title, the
  // Julian Day's label, the chosen calendar, the 'pataphysical ranks) read
  // under a dark palette.
  void correspondenceLabelsReadOnADarkPalette() {
    const QPalette saved = QApplication::palette();
    const QPalette dark = PartlyDark(saved, {QPalette::Window, QPalette::WindowText});
    QApplication::setPalette(dark);
    {
      Calendriers w(2024);
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      int checked = 0;
      for (QLabel* l : w.findChildren<QLabel*>()) {
        if (!l->testAttribute(Qt::WA_SetPalette) || !l->styleSheet().isEmpty()) continue;
        ++checked;
        const double ratio = Contrast(l->palette().color(QPalette::WindowText), l->palette().color(QPalette::Window));
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(l->objectName()).arg(ratio)));
      }
      QVERIFY(checked >= 3);
    }
    QApplication::setPalette(saved);
  }

  // The Hebrew and Muslim year windows under a dark palette: the coloured
  // labels and, on the grid's own pixels, every red day and blue feast read;
  // today's white cell keeps dark texts.
  void yearWindowsReadOnADarkPalette() {
    const QPalette saved = QApplication::palette();
    const QPalette dark = PartlyDark(saved, {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text});
    QApplication::setPalette(dark);
    for (int which = 0; which < 2; ++which) {
      std::unique_ptr<QWidget> w = which == 0 ? std::unique_ptr<QWidget>(std::make_unique<CalJuif>())
                                              : std::unique_ptr<QWidget>(std::make_unique<CalArab>());
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w.get()));
      for (QLabel* l : w->findChildren<QLabel*>()) {
        if (!l->testAttribute(Qt::WA_SetPalette) || !l->isVisible()) continue;
        const double ratio = Contrast(l->palette().color(QPalette::WindowText), l->palette().color(QPalette::Window));
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(l->objectName()).arg(ratio)));
      }
      auto* grid = w->findChild<YearGridView*>();
      QVERIFY(grid);
      const QImage image = grid->grab().toImage();
      const qreal dpr = image.devicePixelRatio();
      auto best = [&](const QRect& r, const QColor& ground) {
        double b = 1;
        for (int y = static_cast<int>(r.top() * dpr); y <= static_cast<int>(r.bottom() * dpr); ++y)
          for (int x = static_cast<int>(r.left() * dpr); x <= static_cast<int>(r.right() * dpr); ++x)
            if (x < image.width() && y < image.height()) b = std::max(b, Contrast(image.pixelColor(x, y), ground));
        return b;
      };
      const QColor ground = grid->palette().color(grid->backgroundRole());
      int measured = 0;
      for (int k = 1; k < static_cast<int>(grid->daySlots().size()); ++k) {
        const YearGridSlot& s = grid->daySlots()[static_cast<std::size_t>(k)];
        if (!s.visible || s.caption.isEmpty()) continue;
        const QColor behind = s.today ? QColor(Qt::white) : ground;
        QVERIFY2(best(grid->dayRect(k), behind) >= 4.5,
                 qPrintable(QStringLiteral("%1 %2 on %3 (%4)").arg(s.day, s.caption, behind.name()).arg(best(grid->dayRect(k), behind))));
        QVERIFY2(best(grid->captionRect(k), behind) >= 4.5, qPrintable(s.caption));
        ++measured;
      }
      QVERIFY(measured > 300);
    }
    QApplication::setPalette(saved);
  }

  // The 'pataphysical window under a dark palette: the day codes, today's
  // sentence and the month names read on the window's own pixels (4.5:1);
  // today's white cell keeps the design's colours, as under the light
  // palette (3:1).
  void pataphysicalWindowReadsOnADarkPalette() {
    const QPalette saved = QApplication::palette();
    const QPalette dark = PartlyDark(saved, {QPalette::Window, QPalette::WindowText});
    QApplication::setPalette(dark);
    {
      CalPata w(2024);
      w.setAttribute(Qt::WA_DeleteOnClose, false);
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      int measured = 0;
      for (QLabel* l : w.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().trimmed().isEmpty()) continue;
        const QString name = l->objectName();
        if (!name.startsWith(QLatin1String("JourG")) && !name.startsWith(QLatin1String("Mois")) &&
            name != QLatin1String("Label1"))
          continue;
        const QImage image = l->grab().toImage();
        const QColor ground = image.pixelColor(1, 1);
        double best = 1;
        for (int y = 0; y < image.height(); ++y)
          for (int x = 0; x < image.width(); ++x) best = std::max(best, Contrast(image.pixelColor(x, y), ground));
        // Today's white cell is drawn as under the light palette: 3:1 there.
        const double need = ground.lightness() > 200 ? 3.0 : 4.5;
        QVERIFY2(best >= need, qPrintable(QStringLiteral("%1 \"%2\": %3").arg(name, l->text()).arg(best)));
        ++measured;
      }
      QVERIFY(measured > 300);
    }
    QApplication::setPalette(saved);
  }

  // The Orthodox and distribution windows under a dark palette: every
  // label with a text reads on its own pixels against its commonest pixel.
  void orthodoxAndDistributionReadOnADarkPalette() {
    const QPalette saved = QApplication::palette();
    const QPalette dark = PartlyDark(saved, {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text});
    QApplication::setPalette(dark);
    for (int which = 0; which < 2; ++which) {
      std::unique_ptr<QWidget> w;
      if (which == 0) {
        auto russe = std::make_unique<Russe>();
        russe->Open(2024);
        w = std::move(russe);
      } else {
        auto distribution = std::make_unique<Repartition>();
        distribution->Open(2024);
        w = std::move(distribution);
      }
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w.get()));
      QList<QWidget*> texts;
      for (QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().trimmed().isEmpty() && l->pixmap().isNull()) texts << l;
      for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (e->isVisible() && !e->text().trimmed().isEmpty()) texts << e;
      if (auto* stop = w->findChild<QWidget*>(QStringLiteral("Command1")); stop && which == 1) texts << stop;
      QVERIFY2(texts.size() >= 3, qPrintable(QString::number(which) + QLatin1Char(' ') + QString::number(texts.size())));
      for (QWidget* t : texts) {
        // The window's own pixels where the control stands.
        const QImage image = w->grab(QRect(t->mapTo(w.get(), QPoint(0, 0)), t->size())).toImage();
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
          for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
        const QColor ground = CommonestColour(image);
        double best = 1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
          best = std::max(best, Contrast(QColor::fromRgb(it.key()), ground));
        QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1 %3x%4 %5: %2").arg(t->objectName()).arg(best).arg(t->width()).arg(t->height()).arg(ground.name() + QLatin1Char('/') + t->palette().color(QPalette::WindowText).name())));
      }
    }
    QApplication::setPalette(saved);
  }

  // Every text of every window reads on the window's own pixels, under the
  // light palette and a dark one: each label's glyphs and the texts the
  // windows paint (the grid's weekdays and tiles, whose captions lie over
  // black, the year grids, the drift's and the chart's texts), against the
  // commonest pixel around them. A window is measured as built under the
  // light palette, then after the palette turned dark while it was open,
  // then built under the dark palette, then after it turned light again.
  void everyTextReadsOnItsWindowsPixels() {
    const QPalette light = QApplication::palette();
    const QPalette dark = DarkPalette();
    std::vector<WindowMaker> windows = EveryWindow();
    windows.push_back({"FormPaques+Frame3", [] {
                         auto w = std::make_unique<FormPaques>();
                         w->StartUp();
                         w->OpenAnniversaryEditor();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
    windows.push_back({"FormPaques+saints", [] {
                         auto w = std::make_unique<FormPaques>();
                         w->StartUp();
                         w->ToggleSaintsSearch();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
    windows.push_back({"IcalExportDialog", [] {
                         return std::unique_ptr<QWidget>(std::make_unique<IcalExportDialog>(2024, orv::FeastFamilies{}));
                       }});
    windows.push_back({"ReminderDialog", [] {
                         return std::unique_ptr<QWidget>(std::make_unique<ReminderDialog>(QStringLiteral("orvalis")));
                       }});
    windows.push_back({"ReminderPanel", [] {
                         std::vector<orv::Reminder> reminders(2);
                         reminders[0].date = orv::CivilDate{2024, 12, 10};
                         reminders[0].text = "Mariage (34)";
                         reminders[1].date = orv::CivilDate{2024, 12, 12};
                         reminders[1].inDays = 2;
                         reminders[1].text = "Noël";
                         reminders[1].family = orv::FeastFamily::Christian;
                         return std::unique_ptr<QWidget>(std::make_unique<ReminderPanel>(reminders));
                       }});
    QStringList weak;
    auto measure = [&](QWidget* w, const char* name, const char* how, bool isDark) {
      // The windows are told of a new palette by posted events.
      QTest::qWait(20);
      for (const QString& t : WeakTexts(w, isDark)) weak << QStringLiteral("%1 (%2): %3").arg(name, how, t);
    };
    for (const WindowMaker& maker : windows) {
      for (const bool builtDark : {false, true}) {
        QApplication::setPalette(builtDark ? dark : light);
        std::unique_ptr<QWidget> w = maker.make();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        if (auto* drift = qobject_cast<FormEquinoxe*>(w.get())) drift->finishDrawing();
        if (auto* distribution = qobject_cast<Repartition*>(w.get())) distribution->Open(2024);
        if (auto* russe = qobject_cast<Russe*>(w.get())) russe->Open(2024);
        if (auto* help = qobject_cast<HelpWindow*>(w.get())) help->showPage(QStringLiteral("correspondance.html"));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        measure(w.get(), maker.name, builtDark ? "dark" : "light", builtDark);
        QApplication::setPalette(builtDark ? light : dark);
        measure(w.get(), maker.name, builtDark ? "dark, then light" : "light, then dark", !builtDark);
        w->close();
      }
    }
    QApplication::setPalette(light);
    for (const QString& line : weak) std::fprintf(stderr, "%s\n", qPrintable(line));
    QVERIFY2(weak.isEmpty(), qPrintable(QStringLiteral("%1 texts read badly").arg(weak.size())));
  }

  // The help pages keep the colours they write on a white page; on a dark
  // one each becomes readable (a heading's dark red, a legend's pure red).
  void helpPageColoursFollowTheGround() {
    const QString dir = FindDataFile(QStringLiteral("help/index.html")).section(QLatin1Char('/'), 0, -2);
    QVERIFY(!dir.isEmpty());
    int colours = 0;
    for (const QString& name : QDir(dir).entryList({QStringLiteral("*.html")})) {
      QFile f(dir + QLatin1Char('/') + name);
      QVERIFY(f.open(QIODevice::ReadOnly));
      const QString page = QString::fromUtf8(f.readAll());
      QCOMPARE(ReadableHtml(page, Qt::white), page);
      const QString dark = ReadableHtml(page, QColor(30, 30, 30));
      for (const QColor& c : NamedColours(dark)) {
        QVERIFY2(Contrast(c, QColor(30, 30, 30)) >= 4.5, qPrintable(name + QLatin1Char(' ') + c.name()));
        ++colours;
      }
    }
    QVERIFY(colours > 40);
    QCOMPARE(ReadableHtml(QStringLiteral("<td style=\"color:#ff0000\">x</td> h1 { color: #7a1f1f; }"), Qt::white),
             QStringLiteral("<td style=\"color:#ff0000\">x</td> h1 { color: #7a1f1f; }"));
    QVERIFY(!ReadableHtml(QStringLiteral("p { color:#222 }"), QColor(30, 30, 30)).contains(QLatin1String("#222")));
  }

  // The help names each window once and promises nothing to come.
  void helpPagesAreCurrent() {
    const QString dir = FindDataFile(QStringLiteral("help/index.html")).section(QLatin1Char('/'), 0, -2);
    QVERIFY(!dir.isEmpty());
    QString all;
    for (const char* page : {"index", "fenetre-principale", "anniversaires-et-saints", "calendrier-juif",
                             "calendrier-musulman", "correspondance", "etudes-paques", "lieu-et-equinoxes"}) {
      QFile f(dir + QLatin1Char('/') + QLatin1String(page) + QStringLiteral(".html"));
      QVERIFY2(f.open(QIODevice::ReadOnly), page);
      const QString text = QString::fromUtf8(f.readAll());
      QVERIFY2(!text.contains(QLatin1String("pas encore")), page);
      all += text;
    }
    QFile index(dir + QStringLiteral("/index.html"));
    QVERIFY(index.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(index.readAll());
    for (const char* link : {"calendrier-juif.html\"", "calendrier-musulman.html\"", "correspondance.html#pataphysique",
                             "etudes-paques.html#russe", "lieu-et-equinoxes.html#derive", "lieu-et-equinoxes.html#lieu"})
      QVERIFY2(text.count(QLatin1String(link)) == 1, link);
    QVERIFY(all.contains(QLatin1String("Annuler")));
  }

  // With the desktop's font at 12 points, no label or button of any window
  // is cut, and every window still lies whole on the screen.
  void everyTextFitsAtTwelvePoints() {
    QSettings().setValue("Coord/Nom", "Rennes");  // "( à Rennes )" beside the calendar's name
    const QFont saved = QApplication::font();
    QFont large = saved;
    large.setPointSizeF(12);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList cut;
    for (const WindowMaker& maker : EveryWindow()) {
      // What the window cuts short at the desktop's usual font.
      QApplication::setFont(saved);
      QSet<QString> elidedAnyway;
      {
        std::unique_ptr<QWidget> usual = maker.make();
        usual->setAttribute(Qt::WA_DeleteOnClose, false);
        usual->show();
        QVERIFY(QTest::qWaitForWindowExposed(usual.get()));
        elidedAnyway = ElidedLabels(usual.get());
        usual->close();
      }
      // Nothing that window kept as it closed (its size) is given to the next.
      QSettings().clear();
      QSettings().setValue("Coord/Nom", "Rennes");
      QApplication::setFont(large);
      std::unique_ptr<QWidget> w = maker.make();
      w->setAttribute(Qt::WA_DeleteOnClose, false);
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w.get()));
      QTest::qWait(10);
      for (const QString& t : CutTexts(w.get(), elidedAnyway)) cut << QLatin1String(maker.name) + QLatin1String(": ") + t;
      if (const QRect outer = Framed(w.get()); !available.contains(outer))
        cut << QStringLiteral("%1: %2x%3 off the screen").arg(maker.name).arg(outer.width()).arg(outer.height());
      w->close();
    }
    QApplication::setFont(saved);
    for (const QString& line : cut) std::fprintf(stderr, "%s\n", qPrintable(line));
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 texts cut at 12 points").arg(cut.size())));
  }

  // Every window, title bar and frame included, inside the screen's
  // available area once shown; run also at double scale, where the program
  // is drawn smaller as it starts (FitScaleToScreen) and the windows that
  // may shrink do so, and on a 1366 x 768 screen; each one's buttons whole
  // in view there (a window lower than its sheet keeps them below it).
  void everyWindowFitsTheScreen() {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (const WindowMaker& maker : EveryWindow()) {
      std::unique_ptr<QWidget> w = maker.make();
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w.get()));
      // Its buttons in view, none under the edge of a sheet that scrolls.
      for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->window() == w.get() && !b->text().trimmed().isEmpty() &&
            !b->inherits("QCheckBox") && !b->inherits("QRadioButton") &&
            !b->objectName().startsWith(QLatin1String("qt_")))
          QVERIFY2(b->visibleRegion().boundingRect() == b->rect(),
                   qPrintable(QStringLiteral("%1: %2 \"%3\" out of view").arg(maker.name, b->objectName(), b->text())));
      const QRect outer = Framed(w.get());
      QVERIFY2(available.contains(outer),
               qPrintable(QStringLiteral("%1: %2,%3 %4x%5 in %6x%7")
                              .arg(maker.name)
                              .arg(outer.x())
                              .arg(outer.y())
                              .arg(outer.width())
                              .arg(outer.height())
                              .arg(available.width())
                              .arg(available.height())));
      w->close();
    }
    // A window placed off the screen is brought back in.
    QCOMPARE(PlaceInside(QRect(-50, -30, 400, 300), QRect(0, 0, 1280, 800)), QPoint(0, 0));
    QCOMPARE(PlaceInside(QRect(1100, 700, 400, 300), QRect(0, 0, 1280, 800)), QPoint(880, 500));
    QCOMPARE(PlaceInside(QRect(100, 100, 2000, 900), QRect(0, 24, 1280, 776)), QPoint(0, 24));
  }

 private:
  QTemporaryDir configDir_;
};

// As the program starts: the scale decided once the application exists,
// before its first window.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  FitScaleToScreen(orv::gui::FormPaques::ScreenFitSize());
  ReadabilityTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "readability_test.moc"
