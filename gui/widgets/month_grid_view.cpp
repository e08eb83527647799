#include "month_grid_view.h"

#include <algorithm>
#include <cmath>

#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include "clock.h"
#include "moon_pictures.h"
#include "tool_icons.h"
#include "twips.h"
#include "plain_text.h"
#include "font_families.h"
#include "contrast.h"
#include "focus_frame.h"

namespace orv::gui {
namespace {

constexpr int kSunPicture = kMoonPictures;  // its place among the cached pictures

// The week numbers' column left of the tiles, and the height of the small
// day number of a text tile, in twips.
constexpr int kWeekColumnTwips = 195;
constexpr int kDayNumberHeightTwips = 195;
// With a second calendar the moon picture is smaller, so that the caption
// keeps two lines of feasts above the calendar's line.
constexpr int kSecondPictureSide = 18;
constexpr int kSecondLineHeightTwips = 165;

// Captions that are texts rather than a day number take the largest of these
// sizes (points) at which they fit the tile's label in whole words; at the
// smallest, what is left over ends in "…" and the tile panel shows it whole.
constexpr qreal kTextSizes[] = {8.5, 8.0, 7.5, 7.0};
constexpr qreal kNumberSize = 12.0;
constexpr qreal kHeaderSize = 11.0;

bool IsDayNumber(const QString& s) {
  if (s.isEmpty() || s.size() > 2) return false;
  return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

QFont NumberFont(bool bold) {
  return DesignFamilyFont(QStringLiteral("Arial"), kNumberSize, bold);
}

// The small day number in the corner of a tile that shows a text: quiet
// beside the feast, but large and light enough to read at 4.5:1 on the
// black tile, smoothed strokes included.
QFont DayNumberFont() {
  QFont f = NumberFont(false);
  f.setPointSizeF(7.5);
  return f;
}
const QColor kDayNumberColour(0xc4, 0xc8, 0xd0);

// The second calendar's line: small, in a pale blue that tells it from the
// white day number and the yellow feasts and reads at over 10:1 on the
// black tile, whatever the window's palette.
QFont SecondFont() { return DesignFamilyFont(QStringLiteral("Arial Narrow"), 7.5, false); }
const QColor kSecondColour(0x9c, 0xd2, 0xff);

// Today's ring: the red of today's text, as a line along the tile's edge,
// between the black tile and the window; shaded where the window's ground
// would leave it below 3:1 against either.
const QColor kTodayRed(0xff, 0x00, 0x00);

// A narrow face gets the feasts' long words onto the 80-pixel tiles.
QFont TextFont(qreal size, bool bold) {
  return DesignFamilyFont(QStringLiteral("Arial Narrow"), size, bold);
}

// The paragraphs of a caption (a sun caption holds a line break), each with
// its runs of blanks made one: the blanks only spaced the text on a label.
QStringList Paragraphs(const QString& caption) {
  QString unified = caption;
  unified.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList out;
  for (const QString& p : unified.split(QLatin1Char('\n'))) {
    const QString s = p.simplified();
    if (!s.isEmpty()) out << s;
  }
  return out;
}

// Greedy wrapping in whole words. `fits` is false when a word is wider than
// the line or more than maxLines lines are needed.
QStringList Wrap(const QStringList& paragraphs, const QFontMetricsF& fm, qreal width, int maxLines, bool& fits) {
  fits = true;
  QStringList lines;
  for (const QString& para : paragraphs) {
    QString line;
    for (const QString& word : para.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (fm.horizontalAdvance(word) > width) fits = false;
      const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
      if (line.isEmpty() || fm.horizontalAdvance(longer) <= width) {
        line = longer;
      } else {
        lines << line;
        line = word;
      }
    }
    if (!line.isEmpty()) lines << line;
  }
  if (lines.size() > maxLines) fits = false;
  return lines;
}

// The week numbers beside the rows: small, grey, right-aligned against the
// tiles; the grid tells it what to draw. The narrow face gets "52" at a
// readable 8 points into the frame's 13-pixel margin; the grey is the
// design's, deepened (or, on a dark ground, lightened) until it reads.
QFont WeekNumberFont() { return DesignFamilyFont(QStringLiteral("Arial Narrow"), 8.0, false); }
QColor WeekNumberColour(const QColor& ground) { return SmallTextOn(QColor(0x80, 0x86, 0x92), ground); }

class WeekColumn final : public QWidget {
 public:
  WeekColumn(const MonthGridView* grid, QWidget* parent) : QWidget(parent), grid_(grid) {
    setObjectName(QStringLiteral("WeekNumbers"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The numbers keep their size in the frame's margin; their rows follow
    // the grid's zoom.
    p.setFont(WeekNumberFont());
    p.setPen(WeekNumberColour(palette().color(QPalette::Window)));
    for (int row = 0; row < MonthGridView::kRows; ++row) {
      const int week = grid_->model().weekNumbers[static_cast<std::size_t>(row)];
      if (week <= 0) continue;
      const QRect r = grid_->onScreen(grid_->weekNumberRect(row)).translated(grid_->pos() - pos());
      p.drawText(QRect(0, r.top(), width() - 2, r.height()), Qt::AlignRight | Qt::AlignTop, QString::number(week));
    }
  }

 private:
  const MonthGridView* grid_;
};

}  // namespace

int MonthGridView::WeekColumnWidth() { return Tw(kWeekColumnTwips); }

QFont MonthGridView::weekNumberFont() { return WeekNumberFont(); }

QRect MonthGridView::weekNumberRect(int row) const {
  if (row < 0 || row >= kRows) return {};
  const QRect first = tileRect(row * kColumns + 1 < kTileCount ? row * kColumns + 1 : 1);
  const int top = tileArea().top() + row * Tw(kTileHeightTwips);
  return {first.left() - WeekColumnWidth(), top + 4, WeekColumnWidth() - 2, Tw(kTileHeightTwips) - 8};
}

void MonthGridView::setWeekNumbersShown(bool shown) {
  weekNumbersShown_ = shown;
  if (shown && !weekColumn_ && parentWidget()) weekColumn_ = new WeekColumn(this, parentWidget());
  PlaceWeekColumn();
}

bool MonthGridView::weekNumbersShown() const { return weekNumbersShown_; }

void MonthGridView::PlaceWeekColumn() {
  if (!weekColumn_) return;
  weekColumn_->setGeometry(x() - WeekColumnWidth(), y(), WeekColumnWidth(), height());
  weekColumn_->setVisible(weekNumbersShown_ && isVisible());
  weekColumn_->update();
}

void MonthGridView::moveEvent(QMoveEvent* e) {
  PlaceWeekColumn();
  QWidget::moveEvent(e);
}

void MonthGridView::resizeEvent(QResizeEvent* e) {
  PlaceWeekColumn();
  QWidget::resizeEvent(e);
}

void MonthGridView::showEvent(QShowEvent* e) {
  PlaceWeekColumn();
  QWidget::showEvent(e);
}

void MonthGridView::hideEvent(QHideEvent* e) {
  if (weekColumn_) weekColumn_->hide();
  QWidget::hideEvent(e);
}

void MonthGridView::wheelEvent(QWheelEvent* e) {
  // A notch (120) is a month; wheels that turn finer add up to one. Turning
  // away from the user (up) goes back in time, as a list scrolls up.
  const QPoint delta = e->angleDelta();
  wheelAngle_ += std::abs(delta.y()) >= std::abs(delta.x()) ? delta.y() : delta.x();
  const int steps = wheelAngle_ / 120;
  if (steps != 0) {
    wheelAngle_ -= steps * 120;
    emit monthStepRequested(-steps);
  }
  e->accept();
}

MonthGridView::MonthGridView(QWidget* parent) : QWidget(parent) {
  qRegisterMetaType<orv::gui::TilePart>();
  setObjectName(QStringLiteral("MonthGrid"));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setMouseTracking(true);
  // The keyboard reaches the days too (month_grid_keys.cpp).
  setFocusPolicy(Qt::StrongFocus);
  SetDrawsOwnFocusFrame(this);
}

QSize MonthGridView::DesignSize() {
  return {kColumns * Tw(kTileWidthTwips), Tw(kHeaderTwips) + kRows * Tw(kTileHeightTwips)};
}

QSize MonthGridView::sizeHint() const {
  const QSize design = DesignSize();
  return {static_cast<int>(std::lround(design.width() * zoom_)), static_cast<int>(std::lround(design.height() * zoom_))};
}

void MonthGridView::setZoom(double zoom) {
  zoom = std::max(1.0, zoom);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  setFixedSize(sizeHint());
  PlaceWeekColumn();
  update();
}

QRect MonthGridView::onScreen(const QRect& r) const {
  const QPointF topLeft = QPointF(r.topLeft()) * zoom_;
  const QPointF bottomRight = QPointF(r.x() + r.width(), r.y() + r.height()) * zoom_;
  return QRectF(topLeft, bottomRight).toAlignedRect();
}

QPoint MonthGridView::toGrid(QPointF widgetPos) const { return (widgetPos / zoom_).toPoint(); }

QRect MonthGridView::tileArea() const {
  return {0, Tw(kHeaderTwips), kColumns * Tw(kTileWidthTwips), kRows * Tw(kTileHeightTwips)};
}

QRect MonthGridView::tileRect(int i) const {
  const int w = Tw(kTileWidthTwips);
  const int h = Tw(kTileHeightTwips);
  if (i < 1 || i >= kTileCount) return {};
  return {TileColumn(i) * w, Tw(kHeaderTwips) + TileRow(i) * h, w, h};
}

QRect MonthGridView::pictureRect(int i) const {
  const QRect t = tileRect(i);
  if (t.isNull()) return {};
  const int side = SecondLineShown() ? kSecondPictureSide : kPictureSide;
  return {t.center().x() - side / 2 + 1, t.bottom() + 1 - kPictureFoot - side, side, side};
}

QRect MonthGridView::secondLineRect(int i) const {
  const QRect t = tileRect(i);
  if (t.isNull() || !SecondLineShown()) return {};
  const int height = Tw(kSecondLineHeightTwips);
  return {t.left() + 3, pictureRect(i).top() - 1 - height, t.width() - 6, height};
}

QRect MonthGridView::labelRect(int i) const {
  const QRect t = tileRect(i);
  if (t.isNull()) return {};
  const int bottom = SecondLineShown() ? secondLineRect(i).top() : pictureRect(i).top();
  return QRect(QPoint(t.left() + 3, t.top() + 2), QPoint(t.right() - 3, bottom - 1));
}

QFont MonthGridView::secondLineFont() { return SecondFont(); }

QColor MonthGridView::SecondLineColour() { return kSecondColour; }

QString MonthGridView::secondLine(int i) const {
  return i >= 0 && i < kTileCount ? secondLines_[static_cast<std::size_t>(i)] : QString();
}

QString MonthGridView::secondWhole(int i) const {
  return i >= 0 && i < kTileCount ? FromUtf8(model_.tiles[static_cast<std::size_t>(i)].secondWhole) : QString();
}

void MonthGridView::setSecondCalendar(const SecondCalendar& calendar) {
  if (calendar == second_) return;
  second_ = calendar;
  if (monthsShown_ > 0) ShowModel(model_);  // else with the first month
}

void MonthGridView::contextMenuEvent(QContextMenuEvent* e) {
  // From the keyboard, over the focused day.
  QPoint at = e->globalPos();
  contextTarget_ = {0, -1};
  if (e->reason() == QContextMenuEvent::Keyboard) {
    if (focusedTile() > 0) {
      at = mapToGlobal(onScreen(tileRect(focusedTile())).center());
      contextTarget_ = {focusDay_, -1};
    }
  } else {
    const QPoint pos = toGrid(e->pos());
    const int i = hitTest(pos).first;
    if (i > 0 && model_.tiles[static_cast<std::size_t>(i)].day > 0) {
      contextTarget_ = {model_.tiles[static_cast<std::size_t>(i)].day, agendaLineAt(i, pos)};
      setFocusedDay(contextTarget_.first);
    }
  }
  emit contextMenuAsked(at);
  e->accept();
}

QFont MonthGridView::dayNumberFont() { return DayNumberFont(); }

QRect MonthGridView::dayNumberRect(int i) const {
  // The bottom-left corner, beside the picture and below the caption's room,
  // so that no caption line ever covers it; wide enough for "31" whole, and
  // clear of today's ring along the tile's edge.
  const QRect t = tileRect(i);
  if (t.isNull()) return {};
  const QRect picture = pictureRect(i);
  const int height = Tw(kDayNumberHeightTwips);
  const int clear = static_cast<int>(std::ceil(kTodayRingWidth)) + 3;
  return {t.left() + clear, t.bottom() + 1 - clear - height, picture.left() - 2 - (t.left() + clear), height};
}

QRect MonthGridView::headerRect(int column) const {
  if (column < 0 || column >= kColumns) return {};
  const bool lower = model_.headerOnSecondRow[static_cast<std::size_t>(column)];
  const QRect tile = tileRect(column + 1 + (lower ? kColumns : 0));
  return {tile.left(), tile.top() - Tw(kHeaderTwips), tile.width(), Tw(kHeaderTwips)};
}

std::pair<int, TilePart> MonthGridView::hitTest(QPoint pos) const {
  const QRect area = tileArea();
  if (!area.contains(pos)) return {-1, TilePart::None};
  const int column = (pos.x() - area.left()) / Tw(kTileWidthTwips);
  const int row = (pos.y() - area.top()) / Tw(kTileHeightTwips);
  const int i = row * kColumns + column + 1;
  if (!tileVisible(i)) return {-1, TilePart::None};
  if (labelRect(i).contains(pos)) return {i, TilePart::Label};
  if (pictureRect(i).contains(pos)) return {i, TilePart::Image};
  return {i, TilePart::Tile};
}

bool MonthGridView::tileVisible(int i) const {
  return i >= 1 && i < kTileCount && model_.tiles[static_cast<std::size_t>(i)].visible;
}

QString MonthGridView::caption(int i) const {
  return i >= 0 && i < kTileCount ? FromUtf8(model_.tiles[static_cast<std::size_t>(i)].caption) : QString();
}

QString MonthGridView::tag(int i) const {
  return i >= 0 && i < kTileCount ? FromUtf8(model_.tiles[static_cast<std::size_t>(i)].tag) : QString();
}

QString MonthGridView::moonToolTip(int i) const {
  return i >= 0 && i < kTileCount ? FromUtf8(model_.tiles[static_cast<std::size_t>(i)].tooltip) : QString();
}

QStringList MonthGridView::captionLines(int i) const {
  return i >= 0 && i < kTileCount ? captions_[static_cast<std::size_t>(i)].lines : QStringList();
}

QColor MonthGridView::captionColour(int i) const {
  return i >= 0 && i < kTileCount ? captions_[static_cast<std::size_t>(i)].colour : QColor();
}

QFont MonthGridView::captionFont(int i) const {
  return i >= 0 && i < kTileCount ? captions_[static_cast<std::size_t>(i)].font : QFont();
}

QColor MonthGridView::ColourOf(TileColour c) {
  switch (c) {
    case TileColour::White: return {0xff, 0xff, 0xff};
    case TileColour::Yellow: return {0xff, 0xff, 0x00};
    case TileColour::Red: return {0xff, 0x00, 0x00};
    case TileColour::Green: return {0x00, 0xff, 0x00};
    case TileColour::Cyan: return {0x00, 0xff, 0xff};
    case TileColour::Silver: return {0xc8, 0xd0, 0xf0};
  }
  return Qt::white;
}

void MonthGridView::setMonth(int year, int month, std::vector<orv::DayGroup> dayGroups) {
  dayGroups_ = std::move(dayGroups);
  ++monthsShown_;
  ShowModel(orv::ShowMonth(year, month, dayGroups_, CurrentDate()));
}

void MonthGridView::toggleSaints() { ShowModel(ToggleSaints(model_, dayGroups_, CurrentDate())); }

void MonthGridView::toggleSunTimes(const SunPlace& place) {
  ShowModel(ToggleSunTimes(model_, dayGroups_, CurrentDate(), place));
}

void MonthGridView::toggleMoonTimes(const SunPlace& place, const std::string& zone) {
  ShowModel(ToggleMoonTimes(model_, dayGroups_, CurrentDate(), place, zone));
}

void MonthGridView::ShowModel(MonthGrid grid) {
  ShowSecondCalendar(grid, second_);
  const bool monthChanged = grid.year != model_.year || grid.month != model_.month || monthsShown_ <= 1;
  model_ = std::move(grid);
  FocusedDayShown(monthChanged);
  LayOutCaptions();
  // The next move of the mouse reports its tile again, from the new texts.
  hover_ = {-1, TilePart::None};
  update();
  if (weekColumn_) weekColumn_->update();
  emit monthDrawn();
}

void MonthGridView::LayOutCaptions() {
  LayOutAgendaLines();  // first: the captions take the room they leave
  for (int i = 0; i < kTileCount; ++i) captions_[static_cast<std::size_t>(i)] = LayOutCaption(i);
  const QFontMetricsF fm(SecondFont());
  for (int i = 0; i < kTileCount; ++i) {
    const Tile& t = model_.tiles[static_cast<std::size_t>(i)];
    secondLines_[static_cast<std::size_t>(i)] =
        i < 1 || !t.visible ? QString() : fm.elidedText(FromUtf8(t.second), Qt::ElideRight, secondLineRect(i).width());
  }
}

MonthGridView::CaptionText MonthGridView::LayOutCaption(int i) const {
  CaptionText out;
  const Tile& tile = model_.tiles[static_cast<std::size_t>(i)];
  out.colour = ColourOf(tile.colour);
  const QString text = FromUtf8(tile.caption);
  if (i < 1 || !tile.visible || text.trimmed().isEmpty()) return out;

  const QRectF room = CaptionRoom(i);
  // A day of events and no feast keeps its number small, in the corner.
  if (IsDayNumber(text.trimmed()) && hasAgendaLines(i)) return out;
  if (IsDayNumber(text.trimmed())) {
    out.font = NumberFont(tile.bold);
    out.lines = QStringList{text.trimmed()};
    out.lineHeight = QFontMetricsF(out.font).height();
    return out;
  }
  const QStringList paragraphs = Paragraphs(text);
  // The day number stands below the caption's room (dayNumberRect), so the
  // caption has the whole width.
  for (const qreal size : kTextSizes) {
    const QFont font = TextFont(size, tile.bold);
    const QFontMetricsF fm(font);
    const int maxLines = std::max(1, static_cast<int>(room.height() / fm.height()));
    bool fits = false;
    const QStringList lines = Wrap(paragraphs, fm, room.width(), maxLines, fits);
    out.font = font;
    out.lineHeight = fm.height();
    out.lines = lines;
    if (fits) return out;
    if (size != kTextSizes[std::size(kTextSizes) - 1]) continue;
    // Still too long at the smallest size: as many lines as the label holds,
    // the last one ending in "…" with the rest of the text.
    out.lines = lines.mid(0, maxLines);
    if (lines.size() > maxLines) out.lines.last() = lines.mid(maxLines - 1).join(QLatin1Char(' '));
    for (QString& line : out.lines) line = fm.elidedText(line, Qt::ElideRight, room.width());
  }
  return out;
}

void MonthGridView::KeepPicturesFor(qreal dpr) {
  if (dpr == picturesDpr_) return;
  pictures_.fill(QPixmap());
  tileGround_ = QPixmap();
  picturesDpr_ = dpr;
}

const QPixmap& MonthGridView::TileGround(qreal dpr) {
  KeepPicturesFor(dpr);
  if (tileGround_.isNull()) {
    // Black tiles, a hair apart, with a faint single border; drawn once and
    // laid 37 times.
    const QSize size(Tw(kTileWidthTwips), Tw(kTileHeightTwips));
    QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    img.setDevicePixelRatio(dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x3a, 0x40, 0x4e), 1));
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    p.end();
    tileGround_ = QPixmap::fromImage(std::move(img));
  }
  return tileGround_;
}

const QPixmap& MonthGridView::Picture(int index, bool sun, qreal dpr) {
  KeepPicturesFor(dpr);
  const int slot = sun ? kSunPicture : std::clamp(index, 0, kMoonPictures - 1);
  QPixmap& pm = pictures_[static_cast<std::size_t>(slot)];
  if (pm.isNull()) {
    if (sun) {
      QImage img(QSize(kPictureSide, kPictureSide) * dpr, QImage::Format_ARGB32_Premultiplied);
      img.fill(Qt::transparent);
      img.setDevicePixelRatio(dpr);
      QPainter p(&img);
      MakeToolIcon(ToolIcon::Sun).paint(&p, QRect(0, 0, kPictureSide, kPictureSide));
      p.end();
      pm = QPixmap::fromImage(std::move(img));
    } else {
      pm = QPixmap::fromImage(MoonPicture(slot, kPictureSide, dpr));
    }
  }
  return pm;
}

void MonthGridView::MakeMissingMoons(qreal dpr) {
  KeepPicturesFor(dpr);
  // The month's moons not drawn yet, each once, drawn together.
  std::vector<int> ages;
  for (int i = 1; i < kTileCount; ++i) {
    const Tile& tile = model_.tiles[static_cast<std::size_t>(i)];
    if (!tile.visible || tile.sunPicture || !tile.moon) continue;
    const int slot = std::clamp(*tile.moon, 0, kMoonPictures - 1);
    if (pictures_[static_cast<std::size_t>(slot)].isNull() && std::find(ages.begin(), ages.end(), slot) == ages.end())
      ages.push_back(slot);
  }
  if (ages.size() < 2) return;  // one is drawn when it is asked for
  std::vector<QImage> images = MoonPictures(ages, kPictureSide, dpr);
  for (std::size_t k = 0; k < ages.size(); ++k)
    pictures_[static_cast<std::size_t>(ages[k])] = QPixmap::fromImage(std::move(images[k]));
}

void MonthGridView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(zoom_, zoom_);
  // Pictures made for the pixels they cover once zoomed, so they stay sharp.
  const qreal dpr = devicePixelRatioF() * zoom_;

  // The weekday names, Sunday in red, each centred over its column.
  QFont header = NumberFont(true);
  header.setPointSizeF(kHeaderSize);
  p.setFont(header);
  for (int c = 0; c < kColumns; ++c) {
    // Sunday red, the others near black; on a dark palette the same hues made light.
    p.setPen(ReadableOn(c == kColumns - 1 ? QColor(0xcc, 0x10, 0x10) : QColor(0x1e, 0x24, 0x30),
                        palette().color(QPalette::Window)));
    p.drawText(headerRect(c), Qt::AlignHCenter | Qt::AlignVCenter,
               FromUtf8(kHeaderNames[static_cast<std::size_t>(c)]));
  }

  MakeMissingMoons(dpr);
  for (int i = 1; i < kTileCount; ++i) {
    const Tile& tile = model_.tiles[static_cast<std::size_t>(i)];
    if (!tile.visible) continue;
    p.drawPixmap(tileRect(i).topLeft(), TileGround(dpr));

    if (tile.sunPicture)
      p.drawPixmap(pictureRect(i), Picture(0, true, dpr));
    else if (tile.moon)
      p.drawPixmap(pictureRect(i), Picture(*tile.moon, false, dpr));

    const CaptionText& text = captions_[static_cast<std::size_t>(i)];
    // A tile whose caption is a text keeps its day, small, in its
    // bottom-left corner beside the moon.
    if (tile.day > 0 && model_.mode != GridMode::Saints &&
        (!IsDayNumber(FromUtf8(tile.caption).trimmed()) || hasAgendaLines(i))) {
      p.setFont(DayNumberFont());
      p.setPen(kDayNumberColour);
      p.drawText(dayNumberRect(i), Qt::AlignLeft | Qt::AlignBottom, QString::number(tile.day));
    }
    // (Under the focus frame, once that is drawn.)
    if (tile.today && !(hasFocus() && focusedTile() == i)) PaintTodayRing(p, i);
    if (const QString& second = secondLines_[static_cast<std::size_t>(i)]; !second.isEmpty()) {
      p.setFont(SecondFont());
      p.setPen(kSecondColour);
      p.drawText(secondLineRect(i), Qt::AlignHCenter | Qt::AlignVCenter, second);
    }
    PaintAgendaLines(p, i);
    if (text.lines.isEmpty()) continue;
    p.setFont(text.font);
    p.setPen(text.colour);
    const QRectF room = CaptionRoom(i);
    qreal y = room.top();
    for (const QString& line : text.lines) {
      p.drawText(QRectF(room.left() - 2, y, room.width() + 4, text.lineHeight), Qt::AlignHCenter | Qt::AlignTop,
                 line);
      y += text.lineHeight;
    }
  }
  PaintFocusedDay(p);
}

QRectF MonthGridView::todayRingRect(int i) const {
  // Along the tile's edge. Under the focus frame, which lies there too, it
  // lines the frame's inner half instead, so that neither reaches further
  // into the tile than the frame alone (the caption's first line is close).
  const bool framed = hasFocus() && focusedTile() == i;
  const qreal width = framed ? kFocusFrameWidth / 2 : kTodayRingWidth;
  const qreal inset = (framed ? 0.5 + kFocusFrameWidth / 2 : 0) + width / 2;
  return QRectF(tileRect(i)).adjusted(inset, inset, -inset, -inset);
}

QColor MonthGridView::todayRingColour() const {
  return MarkBetween(kTodayRed, Qt::black, palette().color(QPalette::Window));
}

void MonthGridView::PaintTodayRing(QPainter& p, int i) {
  const bool framed = hasFocus() && focusedTile() == i;
  p.save();
  p.setPen(QPen(todayRingColour(), framed ? kFocusFrameWidth / 2 : kTodayRingWidth));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(todayRingRect(i), 3, 3);
  p.restore();
}

bool MonthGridView::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    // The phase instants are the tool tip of the tile's picture.
    auto* help = static_cast<QHelpEvent*>(e);
    const auto [i, part] = hitTest(toGrid(help->pos()));
    // Elsewhere on the tile, its day in the second calendar, whole.
    QString tip = part == TilePart::Image ? moonToolTip(i) : QString();
    QRect around = onScreen(pictureRect(i));
    if (tip.isEmpty() && i > 0 && !secondWhole(i).isEmpty()) {
      tip = secondWhole(i);
      around = onScreen(tileRect(i));
    }
    if (tip.isEmpty()) {
      QToolTip::hideText();
      e->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, this, around);
    }
    return true;
  }
  return QWidget::event(e);
}

void MonthGridView::ReportHover(QPoint pos) {
  const std::pair<int, TilePart> now = hitTest(pos);
  if (now == hover_) return;
  hover_ = now;
  emit tileHovered(now.first, now.second);
}

void MonthGridView::mouseMoveEvent(QMouseEvent* e) {
  ReportHover(toGrid(e->position()));
  QWidget::mouseMoveEvent(e);
}

void MonthGridView::leaveEvent(QEvent* e) {
  if (hover_.first != -1 || hover_.second != TilePart::None) {
    hover_ = {-1, TilePart::None};
    emit tileHovered(-1, TilePart::None);
  }
  QWidget::leaveEvent(e);
}

}  // namespace orv::gui
