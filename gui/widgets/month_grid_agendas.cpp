// The month grid: the agendas' events at the foot of their tiles' labels,
// one line each in the agenda's colour, under the day's feasts.
#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>

#include "contrast.h"
#include "font_families.h"
#include "month_grid_view.h"
#include "plain_text.h"

namespace orv::gui {
namespace {

// Smaller than the feasts (7 to 8.5 points): the events come second on a
// tile, and an afternoon of three fits under a feast's line.
constexpr qreal kAgendaTextSize = 7.0;

// One font for measuring and painting: LayOutAgendaLines() elides with its metrics and keeps it in
// the tile's AgendaText, from which PaintAgendaLines() draws.
QFont AgendaFont() { return DesignFamilyFont(QStringLiteral("Arial Narrow"), kAgendaTextSize, false); }

}  // namespace

// Only stores: the tiles' drawn lines change at the next LayOutAgendaLines(), while agendaEvents()
// and captionWithAgendas() read the new events at once. Year and month are kept so that
// AgendaLinesOf() ignores lines of a month the grid does not show.
void MonthGridView::setAgendaLines(int year, int month, orv::MonthAgendaLines lines, std::vector<QColor> colours) {
  agendas_.year = year;
  agendas_.month = month;
  agendas_.lines = std::move(lines);
  agendas_.colours = std::move(colours);
}

// Null stands for "no events", so a non-null list has at least one. The pointer leads into
// agendas_ and must not be kept across setAgendaLines().
const std::vector<orv::AgendaTileLine>* MonthGridView::AgendaLinesOf(int i) const {
  if (i < 1 || i >= kTileCount || model_.mode != GridMode::Normal) return nullptr;
  if (agendas_.year != model_.year || agendas_.month != model_.month) return nullptr;
  const Tile& tile = model_.tiles[static_cast<std::size_t>(i)];
  // The day is the index into the month's lines, hence the bounds.
  if (!tile.visible || tile.day < 1 || tile.day > 31) return nullptr;
  const auto& lines = agendas_.lines[static_cast<std::size_t>(tile.day)];
  return lines.empty() ? nullptr : &lines;
}

bool MonthGridView::hasAgendaLines(int i) const { return AgendaLinesOf(i) != nullptr; }

void MonthGridView::LayOutAgendaLines() {
  const QFont font = AgendaFont();
  const QFontMetricsF fm(font);
  for (int i = 0; i < kTileCount; ++i) {
    AgendaText& out = agendaTexts_[static_cast<std::size_t>(i)];
    // Blank first: a tile that lost its events must keep no old lines, or CaptionRoom() would
    // still take height from its feasts.
    out = AgendaText{};
    const auto* events = AgendaLinesOf(i);
    if (events == nullptr) continue;
    const QRectF room = labelRect(i);
    const Tile& tile = model_.tiles[static_cast<std::size_t>(i)];
    // A caption that is only the day's number counts as no feast and leaves all the lines to the
    // events.
    const bool feasts = !FromUtf8(tile.caption).trimmed().isEmpty() &&
                        FromUtf8(tile.caption).trimmed() != QString::number(tile.day);
    // The feasts keep a line at least; the events take the rest.
    const int fit = std::max(1, static_cast<int>(room.height() / fm.height()) - (feasts ? 1 : 0));
    const int count = static_cast<int>(events->size());
    // When not all fit, the last line goes to the count of the rest. With room for 5 lines and a
    // feast, fit is 4: 4 events all show, 6 give 3 and "+3 autres". With fit 1, two events give
    // only "+2 autres".
    const int shown = count <= fit ? count : fit - 1;
    out.font = font;
    out.lineHeight = fm.height();
    for (int k = 0; k < shown; ++k) {
      const orv::AgendaTileLine& e = (*events)[static_cast<std::size_t>(k)];
      out.lines << fm.elidedText(FromUtf8(e.text), Qt::ElideRight, room.width());
      const QColor design = e.agenda >= 0 && e.agenda < static_cast<int>(agendas_.colours.size())
                                ? agendas_.colours[static_cast<std::size_t>(e.agenda)]
                                : QColor(0xc4, 0xc8, 0xd0);
      // One colour per line, in the same order: painting indexes both lists with the same k.
      out.colours.push_back(SmallTextOn(design, Qt::black));
    }
    // Leaves out the "+N" line, so that agendaLineAt() can tell it from an event.
    out.events = shown;
    if (shown < count) {
      // The rest in the tile panel.
      out.lines << (count - shown == 1 ? QStringLiteral("+1 autre") : QStringLiteral("+%1 autres").arg(count - shown));
      out.colours.push_back(QColor(0xc4, 0xc8, 0xd0));
    }
  }
}

// What the agenda lines leave of the label, from the top: a label 60 high with 3 lines of 10 keeps
// 30.
QRectF MonthGridView::CaptionRoom(int i) const {
  QRectF room = labelRect(i);
  if (i >= 0 && i < kTileCount) {
    const AgendaText& a = agendaTexts_[static_cast<std::size_t>(i)];
    room.setBottom(room.bottom() - a.lines.size() * a.lineHeight);
  }
  return room;
}

void MonthGridView::PaintAgendaLines(QPainter& p, int i) {
  const AgendaText& a = agendaTexts_[static_cast<std::size_t>(i)];
  if (a.lines.isEmpty()) return;
  const QRectF room = labelRect(i);
  p.setFont(a.font);
  // Counted up from the label's bottom, as in CaptionRoom() and agendaLineAt(); the three must
  // agree.
  qreal y = room.bottom() - a.lines.size() * a.lineHeight;
  for (qsizetype k = 0; k < a.lines.size(); ++k) {
    p.setPen(a.colours[static_cast<std::size_t>(k)]);
    p.drawText(QRectF(room.left() - 2, y, room.width() + 4, a.lineHeight), Qt::AlignHCenter | Qt::AlignTop,
               a.lines[k]);
    y += a.lineHeight;
  }
}

std::vector<orv::AgendaTileLine> MonthGridView::agendaEvents(int i) const {
  const auto* events = AgendaLinesOf(i);
  return events == nullptr ? std::vector<orv::AgendaTileLine>() : *events;
}

// The result indexes agendaEvents(), since the lines shown are the day's first events in order.
// With the bottom at 100 and 4 lines of 10, three of them events, y 75 gives 1 and y 95, on the
// "+N" line, gives -1.
int MonthGridView::agendaLineAt(int i, QPoint gridPos) const {
  if (i < 0 || i >= kTileCount) return -1;
  const AgendaText& a = agendaTexts_[static_cast<std::size_t>(i)];
  if (a.lines.isEmpty() || a.lineHeight <= 0) return -1;
  const QRectF room = labelRect(i);
  const qreal top = room.bottom() - a.lines.size() * a.lineHeight;
  if (gridPos.x() < room.left() - 2 || gridPos.x() > room.right() + 2 || gridPos.y() < top) return -1;
  const int k = static_cast<int>((gridPos.y() - top) / a.lineHeight);
  return k < a.events ? k : -1;
}

QStringList MonthGridView::agendaLines(int i) const {
  return i >= 0 && i < kTileCount ? agendaTexts_[static_cast<std::size_t>(i)].lines : QStringList();
}

QColor MonthGridView::agendaColour(int i, int line) const {
  if (i < 0 || i >= kTileCount) return {};
  const auto& colours = agendaTexts_[static_cast<std::size_t>(i)].colours;
  return line >= 0 && line < static_cast<int>(colours.size()) ? colours[static_cast<std::size_t>(line)] : QColor();
}

// Takes the events whole from agendas_, not the elided lines, including those behind "+N".
QString MonthGridView::captionWithAgendas(int i) const {
  QString text = caption(i);
  const auto* events = AgendaLinesOf(i);
  if (events == nullptr) return text;
  const Tile& tile = model_.tiles[static_cast<std::size_t>(i)];
  // A bare day number gives way to the events.
  if (text.trimmed() == QString::number(tile.day)) text.clear();
  for (const orv::AgendaTileLine& e : *events) {
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += FromUtf8(e.text);
  }
  return text;
}

}  // namespace orv::gui
