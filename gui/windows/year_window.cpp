/*
 * Gives a year window its frame, zoom, buttons, labels and printing around a year grid. The
 * constructor makes the design size the minimum size, and the later layout work reads
 * minimumSize() back as its reference, so that minimum must stay as set. ZoomBy only resizes the
 * window; the resize event then has FitGridToWindow derive the zoom from the new size and place
 * the grid and the widgets under it. A year reaches the screen through ComputeYear, which runs the
 * computation and then the derived window's ShowYear, while ShowSlots turns engine slots into grid
 * cells. Printing starts from Sheet() instead.
 */
#include "year_window.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include "clock.h"
#include "palette.h"
#include "plain_text.h"
#include "print_preview.h"
#include "twips.h"
#include "font_families.h"
#include "contrast.h"
#include "keep_on_screen.h"
#include "follow_palette.h"

namespace orv::gui {
namespace {

// The window, the same size for both years.
constexpr QSize kWindowTwips(13950, 9735);

// The picture buttons at the lower right.
constexpr Place kPrintButton{11280, 8670, 900, 870};  // "&Imprime"
constexpr Place kBackButton{12270, 8670, 900, 870};   // "&Retour"
// The least room kept right of them when they grow, in twips.
constexpr int kPrintButtonMarginTwips = 120;

QToolButton* PictureButton(QWidget* parent, const char* name, const QString& text, const QIcon& icon,
                           const Place& place) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(text);
  b->setIcon(icon);
  b->setIconSize(QSize(28, 28));
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setGeometry(RectOf(place));
  return b;
}

}  // namespace

QSize YearWindow::DesignSize() { return {Tw(kWindowTwips.width()), Tw(kWindowTwips.height())}; }

YearWindow::YearWindow(QWidget* owner, const char* name, const QString& title, ToolIcon icon,
                       const YearGridGeometry& geometry, const Place& gridPlace)
    : QWidget(owner, Qt::Window) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(title);
  setWindowIcon(MakeToolIcon(icon));
  // No close box: "&Retour" (or Échap) closes it.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  // Closing deletes the window, so no pointer to it may be kept past that; OpenYearWindow searches
  // the owner's children each time and builds a new one when it finds none.
  setAttribute(Qt::WA_DeleteOnClose);
  // The design size is the smallest; an enlarged window zooms its grid.
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setMinimumSize(DesignSize());
  resize(minimumSize());

  grid_ = new YearGridView(geometry, this);
  gridPlace_ = TopLeftOf(gridPlace);
  grid_->move(gridPlace_);
  createZoomKeys();
}

void YearWindow::createZoomKeys() {
  const struct {
    QList<QKeySequence> keys;
    const char* name;
    double step;  // 0: back to the design size
  } kZooms[] = {
      {{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence::ZoomIn},
       "Agrandir",
       0.25},
      {{QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence::ZoomOut}, "Reduire", -0.25},
      {{QKeySequence(Qt::CTRL | Qt::Key_0)}, "TailleNormale", 0},
  };
  for (const auto& z : kZooms) {
    auto* a = new QAction(this);
    a->setObjectName(QString::fromLatin1(z.name));
    // The platform's own zoom keys are most often these same keys: each once.
    QList<QKeySequence> keys;
    for (const QKeySequence& k : z.keys)
      if (!k.isEmpty() && !keys.contains(k)) keys << k;
    a->setShortcuts(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    // Copied out because kZooms is local to this call, while the lambda runs whenever the key is
    // pressed.
    const double step = z.step;
    connect(a, &QAction::triggered, this, [this, step] { ZoomBy(step); });
    addAction(a);
  }
}

// The inverse of the zoom worked out in FitGridToWindow: the width and the part down to the grid's
// bottom scale, the foot below keeps its height. With a design of 900 by 650 and a grid bottom at
// 550, zoom 1.5 gives 1350 by 825 + 100 = 925.
QSize YearWindow::SizeForZoom(double zoom) const {
  const QSize design = minimumSize();
  const int gridBottom = gridPlace_.y() + grid_->designSize().height();
  return {static_cast<int>(std::lround(design.width() * zoom)),
          static_cast<int>(std::lround(gridBottom * zoom)) + design.height() - gridBottom};
}

// Steps from the grid's present zoom: 1.2497 plus 0.25 makes 29.99 twentieths, rounded to 30, so
// zoom 1.5. It then comes down a twentieth at a time until the window fits, but not below 20, the
// design size, even on a screen too small for that.
void YearWindow::ZoomBy(double step) {
  // Counted in twentieths: the zoom read back from the window's size is a
  // little off the one asked.
  int twentieths = step == 0 ? 20 : static_cast<int>(std::lround((grid_->zoom() + step) * 20));
  const QSize frame = frameGeometry().size() - size();
  // Never past the screen's free area, frame included.
  const QScreen* s = screen();
  const QRect area = s ? s->availableGeometry() : QRect();
  auto fits = [&](int t) {
    const QSize size = SizeForZoom(t / 20.0) + frame;
    return size.width() <= area.width() && size.height() <= area.height();
  };
  while (s && twentieths > 20 && !fits(twentieths)) --twentieths;
  twentieths = std::max(20, twentieths);
  if (isMaximized() || isFullScreen()) showNormal();
  const QSize size = SizeForZoom(twentieths / 20.0);
  resize(size);
  if (s) move(PlaceInside(QRect(frameGeometry().topLeft(), size + frame), area));
}

void YearWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitGridToWindow();
}

void YearWindow::FitGridToWindow() {
  if (!grid_) return;
  const QSize design = minimumSize();
  const QSize gridSize = grid_->designSize();
  // What lies under the grid keeps its height; the grid takes the rest.
  const int gridBottom = gridPlace_.y() + gridSize.height();
  const int footHeight = design.height() - gridBottom;
  // The smaller ratio wins so that the grid fits both ways, and 1 is the floor. For a 900 by 650
  // design with a foot of 100, a window of 1350 by 760 gives 1.5 across and 660 / 550 = 1.2 down,
  // hence 1.2.
  const double zoom = std::max(1.0, std::min(static_cast<double>(width()) / design.width(),
                                             static_cast<double>(height() - footHeight) / gridBottom));
  grid_->setZoom(zoom);
  // The whole, zoomed, in the middle of the window.
  const int contentWidth = static_cast<int>(std::lround(design.width() * zoom));
  const int zoomedBottom = static_cast<int>(std::lround(gridBottom * zoom));
  const QPoint origin((width() - contentWidth) / 2, (height() - zoomedBottom - footHeight) / 2);
  grid_->move(origin + QPoint(static_cast<int>(std::lround(gridPlace_.x() * zoom)),
                              static_cast<int>(std::lround(gridPlace_.y() * zoom))));
  // The foot moves as one, so that the places the window works out from
  // one another (the Pessah date under its caption) still hold.
  const QPoint shift = origin + QPoint((contentWidth - design.width()) / 2, zoomedBottom - gridBottom);
  // footShift_ is the whole displacement from the design places, so only the difference is
  // applied: going from 10 to 25 moves the widgets by 15. This relies on them having been placed
  // at their design positions while the shift was still zero.
  const QPoint by = shift - footShift_;
  footShift_ = shift;
  if (by.isNull()) return;
  // Direct children carry their own children along, so deeper ones must not be moved again. The
  // grid has just been placed, and child windows such as a dialog have positions of their own on
  // the screen.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child != grid_ && !child->isWindow()) child->move(child->pos() + by);
}

QLabel* YearWindow::createToday(const Label& caption, const Label& today) {
  PlaceLabel(this, caption.name, QString::fromUtf8(caption.text), caption.place);
  return PlaceLabel(this, today.name, QString::fromUtf8(today.text), today.place,
                    DesignFamilyFont(QStringLiteral("Comic Sans MS"), 15.75, true), kPurple);
}

void YearWindow::createButtons() {
  QToolButton* print = PictureButton(this, "Command5", QStringLiteral("&Imprime"), MakeToolIcon(ToolIcon::Print),
                                     kPrintButton);
  print->setToolTip(QStringLiteral("Imprimer l'année sur une page"));
  connect(print, &QToolButton::clicked, this, &YearWindow::PrintYear);
  QToolButton* back = PictureButton(this, "Command3", QStringLiteral("&Retour"), windowIcon(), kBackButton);
  back->setToolTip(QStringLiteral("Fermer cette fenêtre"));
  connect(back, &QToolButton::clicked, this, &QWidget::close);

  // A larger desktop font widens their captions: the pair grows into the
  // window's right margin first, then to the left, the gap between them kept.
  const QRect printPlace = RectOf(kPrintButton);
  const QRect backPlace = RectOf(kBackButton);
  const int gap = backPlace.left() - printPlace.right() - 1;
  const int printWidth = std::max(printPlace.width(), print->sizeHint().width());
  const int backWidth = std::max(backPlace.width(), back->sizeHint().width());
  const int extra = printWidth + gap + backWidth - (backPlace.right() + 1 - printPlace.left());
  if (extra <= 0) return;
  // With two 60-pixel buttons and a gap of 6, a caption needing 80 makes extra 20. If only 15 are
  // free before the margin, the right edge moves by 15 and the pair starts 5 further left.
  const int right = std::min(backPlace.right() + 1 + extra, Tw(kWindowTwips.width()) - Tw(kPrintButtonMarginTwips));
  back->setGeometry(right - backWidth, backPlace.top(), backWidth, backPlace.height());
  print->setGeometry(right - backWidth - gap - printWidth, printPlace.top(), printWidth, printPlace.height());
}

void YearWindow::ShowSlots(std::span<const YearSlot> daySlots, std::string_view (*monthOfSlot)(int), int greyColumn,
                           int blueDaySlot) {
  const int last = static_cast<int>(daySlots.size()) - 1;
  std::vector<YearGridHeader> headers;
  // Column c is named after its first slot: with thirty slots a column, column 3 asks for slot 61.
  for (int c = 1; c <= SlotColumn(last); ++c)
    headers.push_back({FromUtf8(std::string(monthOfSlot((c - 1) * kSlotsPerMonth + 1))), c == greyColumn});
  std::vector<YearGridSlot> days(daySlots.size());
  for (int k = 1; k <= last; ++k) {
    const YearSlot& s = daySlots[static_cast<std::size_t>(k)];
    YearGridSlot& g = days[static_cast<std::size_t>(k)];
    g.visible = s.visible;
    g.day = QString::number(SlotDayOfMonth(k));
    g.caption = FromUtf8(SlotCaption(s));
    g.toolTip = FromUtf8(s.feast);
    g.captionBlue = s.blue;
    g.dayBlue = k == blueDaySlot;
    g.today = s.today;
  }
  grid_->setYear(std::move(headers), std::move(days));
}

void YearWindow::ComputeYear(const std::function<void()>& compute) {
  // The wait pointer covers both the computation and the display, and the destructor restores the
  // former one even if either throws.
  const WaitCursor wait;
  compute();
  ShowYear();
}

QString YearWindow::PrintTitle() const { return FromUtf8(Sheet().title); }

print::Document YearWindow::PrintLayout(const print::PageSize& size) const {
  return print::LayOutYearSheet(Sheet(), size);
}

void YearWindow::PrintYear() {
  print::YearSheet sheet = Sheet();
  // Read before the sheet is moved into the lambda. The lambda then holds that sheet and can lay
  // out the same year for any page size, whatever the window shows later.
  const QString title = FromUtf8(sheet.title);
  ShowPrintPreview(
      this, title, [sheet = std::move(sheet)](const print::PageSize& size) { return print::LayOutYearSheet(sheet, size); },
      QPageLayout::Landscape);
}

void YearWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, const Place& place, const QFont& font,
                   const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  if (colour.isValid()) SetReadableColour(label, QPalette::WindowText, colour);
  label->move(TopLeftOf(place));
  // Measured after the font and the text format are set, since both change the size; a zero width
  // or height in the place keeps that measure.
  label->adjustSize();
  if (place.width > 0) label->setFixedWidth(Tw(place.width));
  if (place.height > 0) label->setFixedHeight(Tw(place.height));
  return label;
}

void CentreOnScreen(QWidget& window) {
  const QScreen* s = window.screen();
  if (!s) return;
  const QRect r = s->availableGeometry();
  window.move(r.left() + std::max(0, (r.width() - window.frameGeometry().width()) / 2),
              r.top() + std::max(0, (r.height() - window.frameGeometry().height()) / 2));
}

DayNumber TodayDay() {
  const CivilDate c = CurrentDate();
  return DayFromCivil(c.year, c.month, c.day);
}

// Override pointers stack up in Qt, so WaitCursor objects may be nested: each destructor takes off
// one.
WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace orv::gui
