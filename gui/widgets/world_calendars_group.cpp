#include "world_calendars_group.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "follow_palette.h"
#include "fonts.h"
#include "palette.h"
#include "plain_text.h"
#include "twips.h"

namespace orv::gui {
namespace {

// Twips, as the rest of the window.
constexpr int kPadding = 90;
constexpr int kTitleHeight = 330;
constexpr int kRowHeight = 255;
constexpr int kGap = 15;  // between the caption and the day
constexpr int kCaptionIndent = 60;  // a caption from the row's left, and the title from the frame's
constexpr int kDayRightMargin = 30;  // the day from the row's right

QFont CaptionFont() { return ArialFont(8.25, true); }
QFont DayFont() { return ArialFont(8.25); }

}  // namespace

// --- WorldCalendarRow ---------------------------------------------------------

WorldCalendarRow::WorldCalendarRow(const WorldCalendar& calendar, int captionWidth, QWidget* parent)
    : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  const QString caption = FromUtf8(calendar.caption);
  setAccessibleName(caption);
  setToolTip(QStringLiteral("Cliquez pour lire la note sur ce calendrier"));

  caption_ = new QLabel(caption, this);
  caption_->setFont(CaptionFont());
  caption_->setTextFormat(Qt::PlainText);
  caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
  caption_->setGeometry(Tw(kCaptionIndent), 0, captionWidth, Tw(kRowHeight));

  day_ = new QLabel(this);
  day_->setFont(DayFont());
  day_->setTextFormat(Qt::PlainText);
  day_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WorldCalendarRow::setDayText(const QString& text) {
  text_ = text;
  // Placed here as well as on a resize: a hidden window gets its resize
  // events only when shown, and its texts must be right before.
  const int left = caption_->geometry().right() + 1 + Tw(kGap);
  day_->setGeometry(left, 0, std::max(0, width() - left - Tw(kDayRightMargin)), height());
  const QFontMetrics fm(day_->font());
  const int room = day_->width() - 4;
  const QString shown = fm.horizontalAdvance(text) > room ? fm.elidedText(text, Qt::ElideRight, room) : text;
  day_->setText(shown);
  day_->setToolTip(shown == text ? QString() : text);
  setAccessibleDescription(text);
}

void WorldCalendarRow::resizeEvent(QResizeEvent*) { setDayText(text_); }

void WorldCalendarRow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit activated();
  QWidget::mouseReleaseEvent(event);
}

void WorldCalendarRow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit activated();
      event->accept();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void WorldCalendarRow::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  // The row with the keyboard: a thin frame in the highlight colour.
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(palette().color(QPalette::Highlight), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

// --- WorldCalendarsGroup ----------------------------------------------------

WorldCalendarsGroup::WorldCalendarsGroup(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("AujourdhuiGroup"));
  // The rounded frame of the window's other groups of calendars.
  // (Set again for a new palette, which also gives its labels the new texts' colour.)
  FollowPalette(this, [this] {
    setStyleSheet(GroupFrameSheet(objectName(), parentWidget() != nullptr ? parentWidget()->palette().color(QPalette::Window)
                                                                          : palette().color(QPalette::Window)));
  });

  title_ = new QLabel(QStringLiteral("Calendriers d'aujourd'hui"), this);
  title_->setObjectName(QStringLiteral("AujourdhuiTitle"));
  title_->setFont(ArialFont(9.75, true));
  title_->setTextFormat(Qt::PlainText);

  const QFontMetrics fm(CaptionFont());
  int captionWidth = 0;
  for (const WorldCalendar& c : kWorldCalendars)
    captionWidth = std::max(captionWidth, fm.horizontalAdvance(FromUtf8(c.caption)));
  captionWidth += 4;

  for (const WorldCalendar& c : kWorldCalendars) {
    auto* row = new WorldCalendarRow(c, captionWidth, this);
    row->setObjectName(QStringLiteral("Aujourdhui%1").arg(static_cast<int>(c.id)));
    const WorldCalendarId id = c.id;
    connect(row, &WorldCalendarRow::activated, this, [this, id] { emit rowActivated(id); });
    rows_[static_cast<std::size_t>(c.id)] = row;
  }
}

int WorldCalendarsGroup::designHeight() {
  return Tw(2 * kPadding + kTitleHeight + kWorldCalendarCount * kRowHeight);
}

void WorldCalendarsGroup::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  layOutRows();
}

void WorldCalendarsGroup::layOutRows() {
  title_->setGeometry(Tw(kPadding + kCaptionIndent), Tw(kPadding), width() - Tw(2 * kPadding + kCaptionIndent),
                      Tw(kTitleHeight));
  int top = Tw(kPadding + kTitleHeight);
  for (WorldCalendarRow* row : rows_) {
    row->setGeometry(Tw(kPadding), top, width() - Tw(2 * kPadding), Tw(kRowHeight));
    top += Tw(kRowHeight);
  }
}

void WorldCalendarsGroup::showRows(const WorldRowArray& rows) {
  layOutRows();
  for (std::size_t i = 0; i < rows.size(); ++i) rows_[i]->setDayText(QString::fromStdString(rows[i]));
}

}  // namespace orv::gui
