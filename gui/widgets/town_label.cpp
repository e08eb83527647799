#include "town_label.h"

#include <QFontMetrics>
#include <QLayout>

#include "plain_text.h"

namespace orv::gui {
namespace {

const QString kBefore = QStringLiteral("( à ");
const QString kAfter = QStringLiteral(" )");

// More characters than any width of the label shows: the name is cut to
// these before it is measured, so that a name of megabytes costs nothing.
constexpr qsizetype kLongestMeasured = 400;

}  // namespace

TownLabel::TownLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignRight | Qt::AlignBottom);
}

QString TownLabel::measuredName() const {
  QString name = town_.left(kLongestMeasured);
  if (name.size() < town_.size()) name += QChar(0x2026);
  return name;
}

QSize TownLabel::sizeHint() const {
  const QSize base = QLabel::sizeHint();
  if (town_.isEmpty()) return base;
  const QMargins m = contentsMargins();
  return {QFontMetrics(font()).horizontalAdvance(kBefore + measuredName() + kAfter) + m.left() + m.right() +
              2 * margin(),
          base.height()};
}

QSize TownLabel::minimumSizeHint() const {
  const QSize base = QLabel::minimumSizeHint();
  if (town_.isEmpty()) return base;
  const QMargins m = contentsMargins();
  return {QFontMetrics(font()).horizontalAdvance(kBefore + QChar(0x2026) + kAfter) + m.left() + m.right() +
              2 * margin(),
          base.height()};
}

void TownLabel::setTown(const QString& town) {
  town_ = town;
  setToolTip(PlainToolTip(town_));
  showTown();
  updateGeometry();
  // Placed at once in the room its row gives it, and elided to it.
  if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->activate();
}

void TownLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  showTown();
}

void TownLabel::showTown() {
  if (town_.isEmpty()) {
    setText(QString());
    return;
  }
  const QFontMetrics fm(font());
  const QString name = measuredName();
  // Whole when the whole caption fits (measured whole, as sizeHint() does:
  // its parts measured apart may add up a pixel wider).
  const int room = contentsRect().width() - 2 * margin();
  if (name == town_ && fm.horizontalAdvance(kBefore + name + kAfter) <= room) {
    setText(kBefore + name + kAfter);
    return;
  }
  const int nameRoom = std::max(0, room - fm.horizontalAdvance(kBefore + kAfter));
  setText(kBefore + fm.elidedText(name, Qt::ElideRight, nameRoom) + kAfter);
}

}  // namespace orv::gui
