#include "hover_panels.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "twips.h"

namespace orv::gui {
namespace {

// The hover panels: dark red text on a light yellow rounded shape.
QFrame* HoverPanel(QWidget* parent, const char* name) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: #fffbd6; border: 1px solid #cdb96a;"
                                      " border-radius: 7px; }"
                                      "QLabel { background: transparent; border: none; color: #800000; }")
                           .arg(QString::fromLatin1(name)));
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
  frame2_ = HoverPanel(moonParent, "Frame2");
  label5_ = new QLabel(frame2_);
  label5_->setObjectName(QStringLiteral("Label5"));
  label5_->setAlignment(Qt::AlignCenter);
  label5_->setTextFormat(Qt::PlainText);
  auto* moonLayout = new QHBoxLayout(frame2_);
  moonLayout->setContentsMargins(Tw(120), 0, Tw(120), 0);
  moonLayout->addWidget(label5_);

  // Frame4, the tile panel, on the window itself so that it may spread over
  // the feast list beside the grid.
  frame4_ = HoverPanel(tileParent, "Frame4");
  frame4_->setFixedSize(Tw(2070), Tw(1230));
  // It floats over the tiles: a soft shadow lifts it off them.
  auto* shadow = new QGraphicsDropShadowEffect(frame4_);
  shadow->setBlurRadius(14);
  shadow->setOffset(0, 2);
  shadow->setColor(QColor(0, 0, 0, 110));
  frame4_->setGraphicsEffect(shadow);
  label8_ = new QLabel(frame4_);
  label8_->setObjectName(QStringLiteral("Label8"));
  label8_->setAlignment(Qt::AlignCenter);
  label8_->setTextFormat(Qt::PlainText);
  QFont bold = label8_->font();
  bold.setBold(true);
  label8_->setFont(bold);
  label2_ = new QLabel(frame4_);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label2_->setWordWrap(true);
  label2_->setTextFormat(Qt::PlainText);  // an anniversary's text is the user's
  auto* tileLayout = new QVBoxLayout(frame4_);
  tileLayout->setContentsMargins(Tw(90), Tw(60), Tw(90), Tw(60));
  tileLayout->setSpacing(Tw(30));
  tileLayout->addStretch();
  tileLayout->addWidget(label8_);
  tileLayout->addWidget(label2_);
  tileLayout->addStretch();
}

void HoverPanels::showMoon(const QString& text, const QRect& line) {
  label5_->setText(text);
  frame2_->setGeometry(line.left(), line.top() - Tw(30), line.width(), line.height() + Tw(60));
  frame2_->show();
  frame2_->raise();
}

void HoverPanels::hideMoon() { frame2_->hide(); }

void HoverPanels::showTile(const QPoint& topLeft, const QString& tag, const QString& caption) {
  frame4_->move(topLeft);
  label8_->setText(tag);
  const QString text = PanelText(caption);
  // The longest texts (two feasts and a national day: some 110 characters)
  // take a smaller font to stay inside the panel.
  const QSize room(frame4_->width() - 2 * Tw(90),
                   frame4_->height() - 2 * Tw(60) - Tw(30) - label8_->sizeHint().height());
  QFont font = label8_->font();
  font.setBold(false);
  for (const qreal size : {9.0, 8.5, 8.0, 7.5, 7.0}) {
    font.setPointSizeF(size);
    const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 10 * room.height()),
                                                         Qt::TextWordWrap | Qt::AlignHCenter, text);
    if (needed.height() <= room.height() && needed.width() <= room.width()) break;
  }
  label2_->setFont(font);
  label2_->setText(text);
  frame4_->show();
  frame4_->raise();
}

void HoverPanels::hideTile() { frame4_->hide(); }

}  // namespace orv::gui
