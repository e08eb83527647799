#include "family_check_box.h"

#include <algorithm>

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace orv::gui {

FamilyCheckBox::FamilyCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent) {
  // The style then puts the box on the right and measures the hit area there.
  setLayoutDirection(Qt::RightToLeft);
  // One line high, two when the caption goes on over a second one.
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum, QSizePolicy::CheckBox);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

int FamilyCheckBox::CaptionWidth(int width) const {
  // As the caption is painted: left of the box, less the style's spacing.
  QStyleOptionButton opt;
  initStyleOption(&opt);
  opt.rect.setWidth(width);
  const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
  const int gap = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, this);
  return std::max(1, box.left() - gap - opt.rect.left());
}

int FamilyCheckBox::heightForWidth(int width) const {
  const QSize whole = sizeHint();
  const QString caption = QString(text()).remove(QLatin1Char('&'));
  if (fontMetrics().horizontalAdvance(caption) <= CaptionWidth(width)) return whole.height();
  const QRect lines = fontMetrics().boundingRect(QRect(0, 0, CaptionWidth(width), 100000),
                                                 Qt::TextWordWrap | Qt::TextShowMnemonic, text());
  return std::max(whole.height(), whole.height() - fontMetrics().height() + lines.height());
}

void FamilyCheckBox::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  const QString caption = opt.text;
  opt.text.clear();
  p.drawControl(QStyle::CE_CheckBox, opt);

  // The caption is left-aligned over the whole width left of the box.
  const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
  const int gap = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, this);
  QRect textRect = opt.rect;
  textRect.setRight(box.left() - gap);
  p.setLayoutDirection(Qt::LeftToRight);
  style()->drawItemText(&p, textRect, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter |
                                          Qt::TextShowMnemonic | Qt::TextWordWrap,
                        opt.palette, isEnabled(), caption, QPalette::WindowText);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = fontMetrics()
                     .boundingRect(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption)
                     .adjusted(-2, -1, 2, 1);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

void AniCheckBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    toggle();
  } else {
    emit editorRequested();
  }
  event->accept();
}

// The press did the work; the release and drags must not toggle again.
void AniCheckBox::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void AniCheckBox::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

}  // namespace orv::gui
