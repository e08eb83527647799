#include "hover_panels.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "month_grid_view.h"
#include "palette.h"
#include "twips.h"

namespace orv::gui {
namespace {

// Sizes of the panels, in twips.
constexpr int kMoonSide = 120;       // the moon panel's text from its ends
constexpr int kMoonOverhang = 30;    // the moon panel beyond the new-moon line, above and below
constexpr Place kTilePanel{0, 0, 2070, 1230};  // Frame4; it moves beside its tile
constexpr int kTilePanelSide = 90;   // its texts from its sides
constexpr int kTilePanelEnd = 60;    // from its top and bottom
constexpr int kTilePanelGap = 30;    // between the date and the text
constexpr int kBesideTile = 1500;    // Frame4 from its tile's left edge, at the grid's zoom

// The hover panels: dark red text on a light yellow rounded shape.
QFrame* HoverPanel(QWidget* parent, const char* name) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: #fffbd6; border: 1px solid #cdb96a;"
                                      " border-radius: 7px; }"
                                      "QLabel { background: transparent; border: none; color: %2; }")
                           .arg(QString::fromLatin1(name), Css(kDarkRed)));
  // The grid below keeps the mouse: a panel never takes its moves.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  frame->hide();
  return frame;
}

// A caption as a panel shows it: one line per line break, blanks made single.
QString PanelText(const QString& caption) {
  QStringList lines;
  for (const QString& line : caption.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
    if (!line.simplified().isEmpty()) lines << line.simplified();
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

HoverPanels::HoverPanels(QWidget* moonParent, QWidget* tileParent) {
  // Frame2, the moon panel, lies over the new-moon line while the mouse is
  // on a tile with a phase: the instant of that phase where the month's new
  // moon is written.
  moonPanel_ = HoverPanel(moonParent, "Frame2");
  phaseText_ = new QLabel(moonPanel_);
  phaseText_->setObjectName(QStringLiteral("Label5"));
  phaseText_->setAlignment(Qt::AlignCenter);
  phaseText_->setTextFormat(Qt::PlainText);
  auto* moonLayout = new QHBoxLayout(moonPanel_);
  moonLayout->setContentsMargins(Tw(kMoonSide), 0, Tw(kMoonSide), 0);
  moonLayout->addWidget(phaseText_);

  // Frame4, the tile panel, on the window itself so that it may spread over
  // the feast list beside the grid.
  tilePanel_ = HoverPanel(tileParent, "Frame4");
  tilePanel_->setFixedSize(SizeOf(kTilePanel));
  // It floats over the tiles: a soft shadow lifts it off them.
  auto* shadow = new QGraphicsDropShadowEffect(tilePanel_);
  shadow->setBlurRadius(14);
  shadow->setOffset(0, 2);
  shadow->setColor(QColor(0, 0, 0, 110));
  tilePanel_->setGraphicsEffect(shadow);
  tileDate_ = new QLabel(tilePanel_);
  tileDate_->setObjectName(QStringLiteral("Label8"));
  tileDate_->setAlignment(Qt::AlignCenter);
  tileDate_->setTextFormat(Qt::PlainText);
  QFont bold = tileDate_->font();
  bold.setBold(true);
  tileDate_->setFont(bold);
  tileText_ = new QLabel(tilePanel_);
  tileText_->setObjectName(QStringLiteral("Label2"));
  tileText_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  tileText_->setWordWrap(true);
  tileText_->setTextFormat(Qt::PlainText);  // an anniversary's text is the user's
  auto* tileLayout = new QVBoxLayout(tilePanel_);
  tileLayout->setContentsMargins(Tw(kTilePanelSide), Tw(kTilePanelEnd), Tw(kTilePanelSide), Tw(kTilePanelEnd));
  tileLayout->setSpacing(Tw(kTilePanelGap));
  tileLayout->addStretch();
  tileLayout->addWidget(tileDate_);
  tileLayout->addWidget(tileText_);
  tileLayout->addStretch();
}

HoverPanels::~HoverPanels() {
  for (const QMetaObject::Connection& c : connections_) QObject::disconnect(c);
}

void HoverPanels::follow(const MonthGridView* grid, const QWidget* newMoonLine) {
  connections_ << QObject::connect(grid, &MonthGridView::tileHovered, moonPanel_, [this, grid, newMoonLine](int index, TilePart part) {
    if (index < 0) {
      hideMoon();
      hideTile();
      return;
    }
    const QString tip = grid->moonToolTip(index);
    if (tip.isEmpty())
      hideMoon();
    else
      showMoon(tip, newMoonLine->geometry());
    if (part == TilePart::Label || part == TilePart::Image) showTileDetail(*grid, index);
  });
  connections_ << QObject::connect(grid, &MonthGridView::monthDrawn, moonPanel_, [this] {
    hideMoon();
    hideTile();
  });
  // The keyboard's day: Enter opens it, moving on or leaving closes it.
  connections_ << QObject::connect(grid, &MonthGridView::dayOpened, moonPanel_,
                   [this, grid, newMoonLine](int index) { showDay(*grid, index, newMoonLine); });
  connections_ << QObject::connect(grid, &MonthGridView::dayClosed, moonPanel_, [this] {
    hideMoon();
    hideTile();
  });
  connections_ << QObject::connect(grid, &MonthGridView::focusedDayMoved, moonPanel_, [this] {
    hideMoon();
    hideTile();
  });
}

void HoverPanels::showDay(const MonthGridView& grid, int index, const QWidget* newMoonLine) {
  const QString tip = grid.moonToolTip(index);
  if (tip.isEmpty())
    hideMoon();
  else
    showMoon(tip, newMoonLine->geometry());
  // The feasts and the agendas' events, one a line.
  QString caption = grid.hasAgendaLines(index) ? grid.captionWithAgendas(index) : grid.caption(index).simplified();
  if (caption.isEmpty() || caption == QString::number(grid.model().tiles[static_cast<std::size_t>(index)].day))
    caption = QStringLiteral("Aucune fête.");
  const QPoint tile = grid.mapTo(tilePanel_->parentWidget(), grid.onScreen(grid.tileRect(index)).topLeft());
  const int beside = static_cast<int>(Tw(kBesideTile) * grid.zoom());
  showTile(QPoint(tile.x() + beside, tile.y()), grid.tag(index), caption);
}

void HoverPanels::showTileDetail(const MonthGridView& grid, int index) {
  // A day with events shows them whole: the tile elides them.
  const QString caption = grid.hasAgendaLines(index) ? grid.captionWithAgendas(index) : grid.caption(index);
  if (!grid.hasAgendaLines(index) &&
      caption.toUcs4().size() <= MonthGridView::kLongCaption) {  // characters, not UTF-16 units
    hideTile();
    return;
  }
  // Beside the tile, level with its top.
  const QPoint tile = grid.mapTo(tilePanel_->parentWidget(), grid.onScreen(grid.tileRect(index)).topLeft());
  const int beside = static_cast<int>(Tw(kBesideTile) * grid.zoom());
  showTile(QPoint(tile.x() + beside, tile.y()), grid.tag(index), caption);
}

void HoverPanels::showMoon(const QString& text, const QRect& line) {
  phaseText_->setText(text);
  moonPanel_->setGeometry(line.left(), line.top() - Tw(kMoonOverhang), line.width(),
                          line.height() + Tw(2 * kMoonOverhang));
  moonPanel_->show();
  moonPanel_->raise();
}

void HoverPanels::hideMoon() { moonPanel_->hide(); }

void HoverPanels::showTile(const QPoint& topLeft, const QString& tag, const QString& caption) {
  tilePanel_->move(topLeft);
  tileDate_->setText(tag);
  const QString text = PanelText(caption);
  // The longest texts (two feasts and a national day: some 110 characters)
  // take a smaller font to stay inside the panel.
  const QSize room(tilePanel_->width() - 2 * Tw(kTilePanelSide),
                   tilePanel_->height() - 2 * Tw(kTilePanelEnd) - Tw(kTilePanelGap) - tileDate_->sizeHint().height());
  QFont font = tileDate_->font();
  font.setBold(false);
  for (const qreal size : {9.0, 8.5, 8.0, 7.5, 7.0}) {
    font.setPointSizeF(size);
    const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 10 * room.height()),
                                                         Qt::TextWordWrap | Qt::AlignHCenter, text);
    if (needed.height() <= room.height() && needed.width() <= room.width()) break;
  }
  tileText_->setFont(font);
  tileText_->setText(text);
  tilePanel_->show();
  tilePanel_->raise();
}

void HoverPanels::hideTile() { tilePanel_->hide(); }

}  // namespace orv::gui
