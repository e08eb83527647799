#include "year_window.h"

#include <algorithm>

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include "clock.h"
#include "plain_text.h"
#include "print_preview.h"
#include "twips.h"
#include "font_families.h"
#include "contrast.h"

namespace orv::gui {

QFont DesignFont(const QString& family, qreal pointSize, bool bold) {
  return DesignFamilyFont(family, pointSize, bold);
}

QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, int x, int y, const QFont& font,
                   const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  if (colour.isValid()) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ReadableOn(colour, pal.color(QPalette::Window)));
    label->setPalette(pal);
  }
  label->move(Tw(x), Tw(y));
  label->adjustSize();
  return label;
}

QToolButton* PictureButton(QWidget* parent, const char* name, const QString& text, const QIcon& icon, int x,
                           int y) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(text);
  b->setIcon(icon);
  b->setIconSize(QSize(28, 28));
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setGeometry(Tw(x), Tw(y), Tw(900), Tw(870));
  return b;
}

void PreviewYearSheet(QWidget* parent, print::YearSheet sheet) {
  const QString title = FromUtf8(sheet.title);
  ShowPrintPreview(
      parent, title, [sheet = std::move(sheet)](const print::PageSize& size) { return print::LayOutYearSheet(sheet, size); },
      QPageLayout::Landscape);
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

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace orv::gui
