#include "cal_pata.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QScrollBar>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "clock.h"
#include "print_preview.h"
#include "tool_icons.h"
#include "twips.h"
#include "palette.h"
#include "plain_text.h"
#include "fonts.h"
#include "contrast.h"
#include "follow_palette.h"

namespace orv::gui {
namespace {

constexpr int kGridWidth = 15030, kGridHeight = 9615;  // Frame1
constexpr int kContentWidth = kGridWidth + 60;
// Above and below the buttons in the strip that holds them while the sheet scrolls.
constexpr int kFootGapTwips = 60;
constexpr int kContentHeight = 11700;
constexpr int kMonthWidth = 1140, kMonthHeight = 285, kMonthTop = 405;
constexpr int kDayTop = 600, kDayStep = 300;
constexpr int kMonthLeft = 90, kMonthGap = 10;    // the first month's left, and between two months
constexpr int kDayNumberFromMonth = 200;           // Jour(k) right of its month's left
// Counted from the month's left, the number takes 200 to 500 and the code 550 to 1210. The code
// runs past the 1150 twips between months but stops short of the next month's number at 1350.
constexpr int kDayCodeFromNumber = 350;            // JourG(k) right of Jour(k)

// Where everything stands, in twips: in the window's sheet, or in the grid
// for the today line and the days.
namespace place {
constexpr Place kGrid{30, 165, kGridWidth, kGridHeight};   // Frame1
constexpr Place kToday{90, 60};                             // Label1, in the grid
// Only the width and height of this place and the next are read; createGrid works out left and top
// for each day.
constexpr Place kDayNumber{0, 0, 300, 285};                 // Jour(k), placed by its day
constexpr Place kDayCode{0, 0, 660, 285};                   // JourG(k), placed by its day
constexpr Place kDayName{3400, 9870, 8900, 600};            // Label2
constexpr Place kLegend{90, kContentHeight - 1620 - 60, 3120, 1620};  // Frame2
constexpr Margins kLegendMargins{180, 90, 180, 90};
// Both buttons are placed from the sheet's right and bottom edges: this one at 13740, 10905, the
// print button 120 twips clear of it at 11820.
constexpr Place kBack{kContentWidth - 1350, kContentHeight - 735 - 60, 1350, 735};        // Command2
constexpr Place kPrint{kBack.left - 120 - 1800, kBack.top, 1800, 735};                   // Command5
}  // namespace place

// A printer: a sheet going in at the top, the body, a printed sheet out in
// front; drawn at twice the size so it stays sharp on a HiDPI screen.
QIcon PrinterIcon() {
  QPixmap pm(48, 48);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 90, 90), 2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(13, 4, 22, 16));
  p.setBrush(QColor(70, 78, 96));
  p.drawRoundedRect(QRectF(4, 17, 40, 18), 4, 4);
  p.setBrush(QColor(120, 200, 120));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(38, 23), 2, 2);
  p.setPen(QPen(QColor(90, 90, 90), 2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(12, 29, 24, 15));
  p.setPen(QPen(QColor(150, 150, 150), 1.5));
  for (int y : {34, 38}) p.drawLine(QPointF(16, y), QPointF(32, y));
  p.end();
  // Set after the drawing, so the coordinates above count the 48 real pixels; the icon then
  // measures 24 by 24, the size the print button asks for.
  pm.setDevicePixelRatio(2);
  return QIcon(pm);
}

// A rank's colour as a style sheet colour, made readable on `ground`.
QString Rgb(const QColor& c) { return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()); }
QString Rgb(const RankStyle& s, const QColor& ground) { return Rgb(ReadableOn(QColor(s.r, s.g, s.b), ground)); }

}  // namespace

CalPata::CalPata(int mainYear, QWidget* parent) : QWidget(parent, Qt::Window), mainYear_(mainYear) {
  setObjectName(QStringLiteral("CalPata"));
  setWindowTitle(QStringLiteral("Calendrier du père Ubu ( 'Pataphysique)"));
  setWindowIcon(MakeToolIcon(ToolIcon::Pataphysics));
  setAttribute(Qt::WA_DeleteOnClose);
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);

  // Everything stands on one sheet of fixed size, centred in the window;
  // on a screen too small for it the window is smaller and the sheet scrolls.
  auto* outer = new QGridLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroller = new QScrollArea(this);
  scroller_ = scroller;
  scroller->setObjectName(QStringLiteral("Defilement"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setAlignment(Qt::AlignCenter);
  auto* sheet = new QWidget;
  sheet->setObjectName(QStringLiteral("Feuille"));
  sheet->setFixedSize(Tw(kContentWidth), Tw(kContentHeight));
  scroller->setWidget(sheet);
  outer->addWidget(scroller, 0, 0);
  foot_ = new QWidget(this);
  foot_->setObjectName(QStringLiteral("Pied"));
  foot_->setFixedHeight(Tw(place::kBack.height + 2 * kFootGapTwips));
  foot_->hide();
  outer->addWidget(foot_, 1, 0);
  resize(sheet->size());
  // Escape leaves as "&Retour" does.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  grid_ = new QFrame(sheet);
  createGrid();
  createFooter();
  FillPataphysicalYear();
  // The colours chosen for the palette's ground, chosen again when it changes.
  OnPaletteChange(this, [this] { ColourCells(); });
}

void CalPata::createGrid() {
  grid_->setObjectName(QStringLiteral("Frame1"));
  grid_->setFrameShape(QFrame::NoFrame);
  grid_->setGeometry(RectOf(place::kGrid));
  grid_->setFont(ArialFont(8.25));
  // The grid keeps its own moves and clicks: the day under the pointer, and
  // a click closes the window.
  grid_->setMouseTracking(true);
  grid_->setAttribute(Qt::WA_NoMousePropagation);
  grid_->installEventFilter(this);

  todayLabel_ = new QLabel(grid_);
  todayLabel_->setObjectName(QStringLiteral("Label1"));
  todayLabel_->setFont(ArialFont(9.75, true));
  todayLabel_->setTextFormat(Qt::PlainText);
  todayLabel_->move(TopLeftOf(place::kToday));

  for (int i = 1; i <= 13; ++i) {
    auto* m = new QLabel(FromUtf8(kPataMonthNames[static_cast<std::size_t>(i - 1)]), grid_);
    m->setObjectName(QStringLiteral("Mois%1").arg(i));
    m->setAlignment(Qt::AlignCenter);
    m->setFrameShape(QFrame::Box);
    const int monthLeft = kMonthLeft + (i - 1) * (kMonthWidth + kMonthGap);
    m->setGeometry(RectOf({monthLeft, kMonthTop, kMonthWidth, kMonthHeight}));
    mois_[static_cast<std::size_t>(i - 1)] = m;
    for (int j = 1; j <= 29; ++j) {
      // The array index counts from 0, the object names and PointAt from 1. Month 2, day 3 gives k
      // = 29 + 3 - 1 = 31, named Jour32 and JourG32, with its number at left 1240 + 200 = 1440 and
      // top 300 x 3 + 600 = 1500.
      const std::size_t k = static_cast<std::size_t>(29 * (i - 1) + j - 1);
      const int left = monthLeft + kDayNumberFromMonth;
      const int top = kDayStep * j + kDayTop;
      auto* number = new QLabel(QString::number(j), grid_);
      number->setObjectName(QStringLiteral("Jour%1").arg(k + 1));
      number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      number->setGeometry(RectOf({left, top, place::kDayNumber.width, place::kDayNumber.height}));
      auto* code = new QLabel(grid_);
      code->setObjectName(QStringLiteral("JourG%1").arg(k + 1));
      code->setAlignment(Qt::AlignCenter);
      code->setTextFormat(Qt::PlainText);
      code->setGeometry(RectOf({left + kDayCodeFromNumber, top, place::kDayCode.width, place::kDayCode.height}));
      jour_[k] = number;
      jourG_[k] = code;
    }
  }
}

void CalPata::createFooter() {
  QWidget* sheet = grid_->parentWidget();
  nameLabel_ = new QLabel(sheet);
  nameLabel_->setObjectName(QStringLiteral("Label2"));
  nameLabel_->setFont(ArialFont(18));
  nameLabel_->setTextFormat(Qt::PlainText);
  nameLabel_->setAlignment(Qt::AlignCenter);
  nameLabel_->setGeometry(RectOf(place::kDayName));

  legend_ = new QFrame(sheet);
  legend_->setObjectName(QStringLiteral("Frame2"));
  legend_->setStyleSheet(QStringLiteral("QFrame#Frame2 { background: %1; border: 1px solid %2;"
                                        " border-radius: 6px; }")
                             .arg(Css(kLegendGround), Css(kLegendBorder)));
  auto* box = new QVBoxLayout(legend_);
  box->setContentsMargins(MarginsOf(place::kLegendMargins));
  box->setSpacing(0);
  for (FeastRank rank : {FeastRank::kSPp, FeastRank::kSPs, FeastRank::kSS, FeastRank::kST, FeastRank::kSQ,
                         FeastRank::kV}) {
    const RankStyle s = RankStyleOf(rank);
    auto* l = new QLabel(FromUtf8(FeastRankName(rank)), legend_);
    l->setObjectName(QStringLiteral("Label5"));
    l->setFont(ArialFont(9, s.bold));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Rgb(s, QColor(0xff, 0xfd, 0xf4))));
    box->addWidget(l);
  }
  legend_->setGeometry(RectOf(place::kLegend));
  legend_->resize(legend_->sizeHint().expandedTo(legend_->size()));
  legend_->setAttribute(Qt::WA_TransparentForMouseEvents);
  legend_->hide();

  // The two buttons stand on the window over the sheet, at the sheet's lower
  // right corner, or in a strip under it while a window lower than the sheet
  // scrolls it (PlaceFoot), so that they are always in view.
  auto* print = new QPushButton(QStringLiteral("&Imprimer"), this);
  print_ = print;
  print->setObjectName(QStringLiteral("Command5"));
  print->setToolTip(QStringLiteral("Imprimer l'année 'pataphysique"));
  print->setIcon(PrinterIcon());
  print->setIconSize(QSize(24, 24));
  print->setGeometry(RectOf(place::kPrint));
  connect(print, &QPushButton::clicked, this, &CalPata::PrintYear);

  auto* back = new QPushButton(MakeToolIcon(ToolIcon::Pataphysics), QStringLiteral("&Retour"), this);
  back_ = back;
  back->setObjectName(QStringLiteral("Command2"));
  back->setIconSize(QSize(20, 20));
  back->setGeometry(RectOf(place::kBack));
  connect(back, &QPushButton::clicked, this, &QWidget::close);
  for (QScrollBar* bar : {scroller_->horizontalScrollBar(), scroller_->verticalScrollBar()})
    connect(bar, &QScrollBar::valueChanged, this, &CalPata::PlaceFoot);
  PlaceFoot();
}

void CalPata::PlaceFoot() {
  if (scroller_ == nullptr || print_ == nullptr || scroller_->widget() == nullptr) return;
  QWidget* sheet = scroller_->widget();
  // Lower than the sheet: the strip under it, for as long as that lasts.
  const bool scrolls = height() < sheet->height();
  if (foot_->isVisibleTo(this) != scrolls) {
    foot_->setVisible(scrolls);
    layout()->activate();
  }
  QWidget* view = scroller_->viewport();
  const QRect shown(view->mapTo(this, QPoint(0, 0)), view->size());
  const QRect whole(sheet->mapTo(this, QPoint(0, 0)), sheet->size());
  // The sheet's lower right corner, or the strip's under the view.
  const QPoint corner(std::min(shown.right(), whole.right()) + 1,
                      scrolls ? foot_->geometry().bottom() + 1 : whole.bottom() + 1);
  const QPoint fromCorner = corner - QPoint(Tw(kContentWidth), Tw(kContentHeight));
  print_->move(fromCorner + RectOf(place::kPrint).topLeft());
  back_->move(fromCorner + RectOf(place::kBack).topLeft());
  print_->raise();
  back_->raise();
}

void CalPata::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The layout sets the view's size first; the buttons follow once it has.
  QTimer::singleShot(0, this, &CalPata::PlaceFoot);
  PlaceFoot();
}

void CalPata::FillPataphysicalYear() {
  // The orv:: is needed: inside the class the bare name finds this method, which takes no date.
  view_ = orv::FillPataphysicalYear(CurrentDate());
  // The cells index the label arrays directly, so view_ must not hold more than 13 x 29 = 377 of
  // them. Text and weight are set here once; the colours, which depend on the palette, are left to
  // ColourCells.
  for (std::size_t k = 0; k < view_.cells.size(); ++k) {
    const PataGridCell& c = view_.cells[k];
    QLabel* code = jourG_[k];
    code->setText(QString::fromStdString(c.weekdayCode));
    code->setToolTip(QString::fromStdString(c.name));
    QFont f = ArialFont(8.25, c.style.bold);
    code->setFont(f);
  }
  todayLabel_->setText(QString::fromStdString(view_.todaySentence));
  // The label was only moved, never given a size, so it has to be fitted to its sentence.
  todayLabel_->adjustSize();
  ColourCells();
}

void CalPata::ColourCells() {
  const QColor window = palette().color(QPalette::Window);
  // Today's white cell keeps the design's colours (and a black number); in a
  // dark window, where it stands out of dark cells, they reach 4.5:1 on it.
  const double onWhite = IsDarkGround(window) ? 4.5 : 3.0;
  for (std::size_t k = 0; k < view_.cells.size(); ++k) {
    const PataGridCell& c = view_.cells[k];
    const QString colour = c.today ? Rgb(ReadableOn(QColor(c.style.r, c.style.g, c.style.b), Qt::white, onWhite))
                                   : Rgb(c.style, window);
    const QString background = c.today ? QStringLiteral(" background: white;") : QString();
    jourG_[k]->setStyleSheet(QStringLiteral("QLabel { color: %1;%2 }").arg(colour, background));
    // Other numbers get no style sheet and keep the palette's text colour. Nothing takes this one
    // off again, which holds as long as view_ is filled only once, in the constructor.
    if (c.today) jour_[k]->setStyleSheet(QStringLiteral("QLabel { color: black; background: white; }"));
  }
  todayLabel_->setStyleSheet(QStringLiteral("color: %1;").arg(Css(ReadableOn(kPurple, window))));
  // The month names in the palette's own text and ground.
  for (QLabel* m : mois_)
    m->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid #7d7d7d; }")
                         .arg(Css(palette().color(QPalette::WindowText)), Css(window)));
  // The name line was coloured by PointAt for the earlier ground, so the pointed day is coloured
  // again; at 0 no name has been written yet.
  if (pointed_ > 0) {
    const PataGridCell& c = view_.cells[static_cast<std::size_t>(pointed_ - 1)];
    nameLabel_->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(Rgb(c.style, window)));
  }
}

void CalPata::PointAt(int k) {
  // A number outside the grid is ignored, and the previous name and the legend stay as they are.
  // Otherwise k = 32 reads cells[31].
  if (k < 1 || k > static_cast<int>(view_.cells.size())) return;
  const PataGridCell& c = view_.cells[static_cast<std::size_t>(k - 1)];
  nameLabel_->setText(QString::fromStdString(c.name));
  nameLabel_->setFont(ArialFont(18, c.style.bold));
  pointed_ = k;
  nameLabel_->setStyleSheet(
      QStringLiteral("QLabel { color: %1; }").arg(Rgb(c.style, palette().color(QPalette::Window))));
  legend_->hide();
}

void CalPata::PrintYear() {
  // The year is copied so that the lambda holds no pointer to this window, which is deleted when
  // closed. The current date is read at each call of the lambda.
  const int year = mainYear_;
  ShowPrintPreview(this, QStringLiteral("Calendrier 'pataphysique"), [year](const print::PageSize& page) {
    return PrintPataphysicalYear(page, year, CurrentDate());
  });
}

bool CalPata::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_) {
    if (event->type() == QEvent::MouseMove) {
      const auto* me = static_cast<QMouseEvent*>(event);
      QWidget* under = grid_->childAt(me->position().toPoint());
      // The position is in the grid's coordinates, as childAt expects. Only the code labels count:
      // over a day number, a month header or bare grid nothing matches, and the last name stays.
      for (std::size_t k = 0; k < jourG_.size(); ++k)
        if (under == jourG_[k]) PointAt(static_cast<int>(k) + 1);
      return true;
    }
    // Any button closes the window from the grid, whereas mouseReleaseEvent accepts only the left
    // one.
    if (event->type() == QEvent::MouseButtonRelease) {
      close();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CalPata::mouseMoveEvent(QMouseEvent* event) {
  // Shown again at each move that gets here, since PointAt hides it whenever a day is named;
  // raising it puts it above the other widgets of the sheet.
  legend_->show();
  legend_->raise();
  QWidget::mouseMoveEvent(event);
}

void CalPata::mouseReleaseEvent(QMouseEvent* event) {
  // Deletion on close is deferred to the event loop, so the object still exists for the base class
  // call below.
  if (event->button() == Qt::LeftButton) close();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace orv::gui
