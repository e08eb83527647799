#include "repartition.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTime>
#include <QTimer>
#include <QToolTip>

#include "tool_icons.h"
#include "twips.h"
#include "fonts.h"
#include "palette.h"
#include "plain_text.h"
#include "contrast.h"
#include "follow_palette.h"

namespace orv::gui {
namespace {

constexpr int kWidthTwips = 13980;
constexpr int kHeightTwips = 9720;
constexpr int kChartBottomTwips = 8800;   // the chart from its top down to here
constexpr int kCountRoomTwips = 390;      // a count's room over its bar (and 2 pixels)
constexpr QSize kDateBoxTwips(800, 300);  // a date's box, centred under its bar
// The steps of the chart (5 or 50,000 years) counted in one pass of the event
// loop before the chart is drawn: some twenty passes for either cycle. A
// Gregorian pass of 300,000 years counts its whole centuries by their kind
// and takes a few milliseconds.
int StepsPerPass(EasterCycle cycle) { return cycle == EasterCycle::Julian ? 5 : 6; }


QRect TwRect(int left, int top, int width, int height) { return {Tw(left), Tw(top), Tw(width), Tw(height)}; }

// The counts over the bars: small, but no smaller than reads at ease.
constexpr qreal kCountPoints = 8.0;

// Window twips -> the chart view's pixels (its top at kTopTwips).
int ViewY(int twips) { return Tw(twips - DistributionChartView::kTopTwips); }

// The picture of the two count buttons: three bars of a chart and its base.
QIcon CountIcon() {
  QPixmap pm(64, 64);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QColor bars[] = {QColor(0x3a, 0x5f, 0xa8), QColor(0x1d, 0x3b, 0x80), QColor(0x3a, 0x5f, 0xa8)};
  const int heights[] = {26, 46, 34};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(bars[i]);
    p.drawRoundedRect(QRectF(10 + i * 16, 56 - heights[i], 12, heights[i]), 2, 2);
  }
  p.setBrush(kDarkRed);
  p.drawRoundedRect(QRectF(6, 55, 52, 4), 1.5, 1.5);
  return QIcon(pm);
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QIcon& icon) {
  auto* b = new QPushButton(icon, caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setIconSize(QSize(22, 22));
  return b;
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, Qt::Alignment align) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(align);
  return l;
}

// Elapsed milliseconds -> "hh:mm:ss,cc".
QString DurationText(qint64 ms) {
  const QTime t = QTime(0, 0).addMSecs(ms);
  return t.toString(QStringLiteral("hh:mm:ss")) + QLatin1Char(',') +
         QStringLiteral("%1").arg(t.msec() / 10, 2, 10, QLatin1Char('0'));
}

}  // namespace

DistributionChartView::DistributionChartView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Graphique"));
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  chart_ = IdleChart();
}

void DistributionChartView::setChart(const DistributionChart& chart) {
  chart_ = chart;
  update();
}

QFont DistributionChartView::countFont() {
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setStyleHint(QFont::Serif);
  f.setPointSizeF(kCountPoints);
  return f;
}

int DistributionChartView::barsShift() const {
  // The bars centred across the window, the dates under the last one inside it.
  if (chart_.bars.empty()) return 0;
  const auto& first = chart_.bars.front();
  const auto& last = chart_.bars.back();
  return (width() - Tw(last.left + last.width) - Tw(first.left)) / 2;
}

std::vector<QRect> DistributionChartView::countBoxes() const {
  const int n = static_cast<int>(chart_.bars.size());
  std::vector<QRect> boxes(chart_.bars.size());
  const QFontMetrics metrics(countFont());
  const int base = ViewY(DistributionChart::kBaseline);
  const int shift = barsShift();
  const int room = Tw(kCountRoomTwips) + 2;
  std::vector<int> top(chart_.bars.size()), centre(chart_.bars.size());
  bool fit = true;
  for (int i = 0; i < n; ++i) {
    const DistributionBar& bar = chart_.bars[static_cast<std::size_t>(i)];
    const int left = Tw(bar.left);
    top[static_cast<std::size_t>(i)] = base - Tw(bar.height);
    centre[static_cast<std::size_t>(i)] = shift + left + (Tw(bar.left + bar.width) - left) / 2;
    if (metrics.horizontalAdvance(FromUtf8(bar.countText)) > room) fit = false;
  }
  const int h = metrics.height();
  if (fit) {
    // Each count centred over its bar, in the room of one bar.
    for (int i = 0; i < n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (!chart_.bars[k].countText.empty()) boxes[k] = QRect(centre[k] - room / 2, top[k] - h - 1, room, h);
    }
    return boxes;
  }
  // Counts wider than a bar (six digits): every other one a line higher, so
  // that each has the room of two bars; a count stands clear of the bars
  // its text spans and of its neighbours' counts.
  auto at = [&](const std::vector<int>& v, int i, int none) {
    return i < 0 || i >= n ? none : v[static_cast<std::size_t>(i)];
  };
  std::vector<int> bottom(chart_.bars.size());
  for (int i = 0; i < n; i += 2)
    bottom[static_cast<std::size_t>(i)] =
        std::min({at(top, i - 1, base), at(top, i, base), at(top, i + 1, base)}) - 1;
  for (int i = 1; i < n; i += 2)
    bottom[static_cast<std::size_t>(i)] =
        std::min({at(top, i - 1, base), at(top, i, base), at(top, i + 1, base), at(bottom, i - 1, base) - h,
                  at(bottom, i + 1, base) - h}) -
        1;
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (chart_.bars[k].countText.empty()) continue;
    const int wide = std::max(room, metrics.horizontalAdvance(FromUtf8(chart_.bars[k].countText)) + 2);
    boxes[k] = QRect(centre[k] - wide / 2, bottom[k] - h + 1, wide, h);
  }
  return boxes;
}

int DistributionChartView::barAt(QPoint pos) const {
  const int shift = barsShift();
  for (int i = 0; i < static_cast<int>(chart_.bars.size()); ++i) {
    const DistributionBar& bar = chart_.bars[static_cast<std::size_t>(i)];
    // The bar's column, the gap to the next bar included.
    const int left = shift + Tw(bar.left);
    if (pos.x() >= left && pos.x() < left + Tw(kCountRoomTwips)) return i;
  }
  return -1;
}

QString DistributionChartView::barToolTip(int bar) const {
  if (bar < 0 || bar >= static_cast<int>(chart_.bars.size())) return {};
  const DistributionBar& b = chart_.bars[static_cast<std::size_t>(bar)];
  const QString day = FromUtf8(EasterDayText(b.marchDay));
  if (b.countText.empty()) return QStringLiteral("Pâques le %1").arg(day);
  return QStringLiteral("Pâques le %1 : %2 fois").arg(day, FromUtf8(b.countText));
}

bool DistributionChartView::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    const QString tip = barToolTip(barAt(help->pos()));
    if (tip.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), tip, this);
    return true;
  }
  return QWidget::event(e);
}

void DistributionChartView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The design's colours on the window's cream, made light on a dark ground.
  const QColor ground = palette().color(QPalette::Window);
  const int base = ViewY(DistributionChart::kBaseline);

  if (chart_.bars.empty()) return;
  const auto& first = chart_.bars.front();
  const auto& last = chart_.bars.back();
  const std::vector<QRect> countBoxes = this->countBoxes();
  p.translate(barsShift(), 0);

  // The base line under the bars.
  const QColor baseLine(0x90, 0x90, 0x98);
  p.setPen(QPen(IsDarkGround(ground) ? ReadableOn(baseLine, ground) : baseLine, 1));
  p.drawLine(Tw(first.left) - 4, base, Tw(last.left + last.width) + 4, base);

  QFont dateFont = font();
  dateFont.setBold(false);
  dateFont.setPointSizeF(8);
  p.setFont(countFont());

  for (std::size_t i = 0; i < chart_.bars.size(); ++i) {
    const DistributionBar& bar = chart_.bars[i];
    const int left = Tw(bar.left);
    const int width = Tw(bar.left + bar.width) - left;
    const int height = Tw(bar.height);
    // A bar needs only to stand out (3:1), not to read as a text.
    if (height > 0) p.fillRect(QRect(left, base - height, width, height), ReadableOn(kNavy, ground, 3.0));
    if (!bar.countText.empty()) {
      p.setFont(countFont());
      p.setPen(ReadableOn(kChartCount, ground));
      p.drawText(countBoxes[i].translated(-barsShift(), 0), Qt::AlignHCenter | Qt::AlignBottom,
                 FromUtf8(bar.countText));
    }
    if (!bar.dateText.empty()) {
      p.setFont(dateFont);
      p.setPen(ReadableOn(kChartDate, ground));
      const QRect box(left + width / 2 - Tw(kDateBoxTwips.width() / 2), base + 3, Tw(kDateBoxTwips.width()),
                      Tw(kDateBoxTwips.height()));
      p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, FromUtf8(bar.dateText));
    }
  }
}

Repartition::Repartition(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Repartition"));
  setWindowTitle(QStringLiteral("Répartition des jours de pâques"));
  setWindowIcon(MakeToolIcon(ToolIcon::Program));
  // A fixed window: title and close box, no minimise or maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(Tw(kWidthTwips), Tw(kHeightTwips));
  setAutoFillBackground(true);

  chartView_ = new DistributionChartView(this);
  chartView_->setGeometry(0, Tw(DistributionChartView::kTopTwips), width(),
                          Tw(kChartBottomTwips - DistributionChartView::kTopTwips));
  createHeader();
  createControls();

  pass_ = new QTimer(this);
  pass_->setInterval(0);
  connect(pass_, &QTimer::timeout, this, &Repartition::CountSlice);
  FollowPalette(this, [this] { ChooseColours(); });
  ResetChart();
}

void Repartition::ChooseColours() {
  // Cream with black texts as designed; under a dark palette the palette's
  // own ground and texts, the design's colours made light enough to read.
  const QPalette natural = QApplication::palette(this);
  const bool dark = IsDarkGround(natural.color(QPalette::Window));
  const QColor ground = dark ? natural.color(QPalette::Window) : QColor(0xf6, 0xf5, 0xf0);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ground);
  pal.setColor(QPalette::WindowText, dark ? natural.color(QPalette::WindowText) : QColor(Qt::black));
  setPalette(pal);
  title_->setStyleSheet(QStringLiteral("color:%1").arg(Css(ReadableOn(QColor(0x1d, 0x2f, 0x5c), ground))));
  const QColor trough = dark ? natural.color(QPalette::Base) : QColor(Qt::white);
  progressFrame_->setStyleSheet(QStringLiteral("QWidget#Picture1 { background:%1; border:1px solid #8a8a90; }")
                                    .arg(Css(trough)));
  progressFill_->setStyleSheet(QStringLiteral("background:%1;").arg(Css(ReadableOn(kDarkRed, trough, 3.0))));
  // Dark red, lighter on a dark button.
  stopButton_->setStyleSheet(QStringLiteral("QPushButton { color:%1; font-weight:bold; }")
                                 .arg(ReadableOn(QColor(0x9a, 0x00, 0x00), natural.color(QPalette::Button)).name()));
}

Repartition::~Repartition() = default;

void Repartition::createHeader() {
  title_ = Caption(this, "Label1", {}, Qt::AlignLeft | Qt::AlignTop);
  title_->setWordWrap(true);
  QFont f = font();
  f.setBold(true);
  f.setPointSize(10);
  title_->setFont(f);
  title_->setGeometry(TwRect(180, 90, 3660, 1050));

  progressFrame_ = new QWidget(this);
  progressFrame_->setObjectName(QStringLiteral("Picture1"));
  progressFrame_->setGeometry(TwRect(3990, 540, 6855, 225));
  progressFill_ = new QWidget(progressFrame_);
  progressFill_->setObjectName(QStringLiteral("Label2"));

  timeLabel_ = Caption(this, "Label3", {}, Qt::AlignCenter);
  timeLabel_->setGeometry(TwRect(5940, 225, 2955, 300));
  timeLabel_->hide();
  percent_ = Caption(this, "Label4", {}, Qt::AlignCenter);
  percent_->setGeometry(TwRect(5940, 780, 2955, 300));
  QFont bold = font();
  bold.setBold(true);
  percent_->setFont(bold);
}

void Repartition::createControls() {
  const QIcon count = CountIcon();
  gregorianButton_ = Button(this, "Command3", QStringLiteral("&Grégorien"), count);
  gregorianButton_->setGeometry(TwRect(105, 8880, 1950, 600));
  julianButton_ = Button(this, "Command4", QStringLiteral("&Julien"), count);
  julianButton_->setGeometry(TwRect(2220, 8880, 1950, 600));
  connect(gregorianButton_, &QPushButton::clicked, this, &Repartition::CountGregorian);
  connect(julianButton_, &QPushButton::clicked, this, &Repartition::CountJulian);

  QLabel* startCaption =
      Caption(this, "Label6", QStringLiteral("Année de départ du cycle"), Qt::AlignLeft | Qt::AlignVCenter);
  startCaption->setGeometry(TwRect(4440, 8820, 2700, 300));
  // "Année" stands just right of it: a larger desktop font narrows it
  // instead, a little short of its right end so the two stay apart.
  startCaption->setFont(CondensedToFit(startCaption->font(), startCaption->text(), startCaption->width() - Tw(120)));
  startYear_ = new QLineEdit(this);
  startYear_->setObjectName(QStringLiteral("Text1"));
  startYear_->setAccessibleName(QStringLiteral("Année de départ du cycle"));
  startYear_->setGeometry(TwRect(4440, 9135, 1800, 360));
  startYear_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,9}")), startYear_));
  connect(startYear_, &QLineEdit::returnPressed, this, [this] {
    if (count_ && count_->cycle() == EasterCycle::Julian)
      CountJulian();
    else
      CountGregorian();
  });

  Caption(this, "Label5", QStringLiteral("Année "), Qt::AlignLeft | Qt::AlignVCenter)
      ->setGeometry(TwRect(7200, 8820, 1650, 300));
  yearShown_ = Caption(this, "Label7", {}, Qt::AlignLeft | Qt::AlignVCenter);
  yearShown_->setGeometry(TwRect(7200, 9135, 1650, 360));
  QFont bold = font();
  bold.setBold(true);
  yearShown_->setFont(bold);

  stopButton_ = Button(this, "Command1", QStringLiteral("&STOP !!!"), QIcon());
  stopButton_->setGeometry(TwRect(9015, 8880, 2200, 600));
  connect(stopButton_, &QPushButton::clicked, this, &Repartition::Stop);

  auto* retour = Button(this, "Command2", QStringLiteral("&Retour"), MakeToolIcon(ToolIcon::Program));
  retour->setGeometry(TwRect(12090, 8880, 1755, 600));
  connect(retour, &QPushButton::clicked, this, &Repartition::Return);
  // Escape leaves as "&Retour" does (a count under way stops).
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &Repartition::Return);
}

void Repartition::Open(int startYear) {
  startYear_->setText(QString::number(startYear));
  ResetChart();
}

bool Repartition::Counting() const { return pass_->isActive(); }

void Repartition::CountGregorian() { StartCount(EasterCycle::Gregorian); }
void Repartition::CountJulian() { StartCount(EasterCycle::Julian); }

void Repartition::Stop() { pass_->stop(); }

void Repartition::Return() { close(); }

void Repartition::closeEvent(QCloseEvent* event) {
  Stop();
  event->accept();
}

void Repartition::ResetChart() {
  Draw(IdleChart());
  timeLabel_->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
}

void Repartition::StartCount(EasterCycle cycle) {
  // A count already running ends before the new one starts.
  Stop();
  clock_.start();
  ResetChart();
  bool ok = false;
  const qlonglong start = startYear_->text().trimmed().toLongLong(&ok);
  const std::int64_t s = ok ? start : 0;  // nothing readable counts as 0
  if (const auto refusal = StartYearRefusal(s)) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), FromUtf8(*refusal), QMessageBox::Ok, this);
    box.exec();
    // The empty chart with the cycle's title, at its first year.
    DistributionChart chart = IdleChart();
    chart.title = CycleTitle(cycle);
    chart.percentText = "0 %";
    chart.yearText = std::to_string(s);
    Draw(chart);
    count_.reset();
    return;
  }
  count_.emplace(cycle, s);
  Draw(ChartOf(*count_));
  pass_->start();
}

void Repartition::CountSlice() {
  if (!count_) {
    pass_->stop();
    return;
  }
  const int steps = stepsPerPass_ > 0 ? stepsPerPass_ : StepsPerPass(count_->cycle());
  const bool done = count_->Advance(steps * ChartStepYears(count_->cycle()));
  Draw(ChartOf(*count_));
  if (!done) return;
  pass_->stop();
  // The final chart first, then the time the count took.
  chartView_->repaint();
  timeLabel_->setText(DurationText(clock_.elapsed()));
  timeLabel_->show();
  emit countFinished();
}

void Repartition::Draw(const DistributionChart& chart) {
  title_->setText(FromUtf8(chart.title));
  progressFill_->setGeometry(0, 0, std::max(1, static_cast<int>(chart.progress * progressFrame_->width())),
                             progressFrame_->height());
  percent_->setText(FromUtf8(chart.percentText));
  yearShown_->setText(FromUtf8(chart.yearText));
  chartView_->setChart(chart);
}

}  // namespace orv::gui
