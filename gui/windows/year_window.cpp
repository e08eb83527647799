#include "year_window.h"

#include <algorithm>

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include "clock.h"
#include "palette.h"
#include "plain_text.h"
#include "print_preview.h"
#include "twips.h"
#include "font_families.h"
#include "contrast.h"
#include "follow_palette.h"

namespace orv::gui {
namespace {

// The window, the same size for both years.
constexpr QSize kWindowTwips(13950, 9735);

// The picture buttons at the lower right.
constexpr Place kPrintButton{11280, 8670, 900, 870};  // "&Imprime"
constexpr Place kBackButton{12270, 8670, 900, 870};   // "&Retour"

QToolButton* PictureButton(QWidget* parent, const char* name, const QString& text, const QIcon& icon,
                           const Place& place) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(text);
  b->setIcon(icon);
  b->setIconSize(QSize(28, 28));
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setGeometry(RectOf(place));
  return b;
}

}  // namespace

YearWindow::YearWindow(QWidget* owner, const char* name, const QString& title, ToolIcon icon,
                       const YearGridGeometry& geometry, const Place& gridPlace)
    : QWidget(owner, Qt::Window) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(title);
  setWindowIcon(MakeToolIcon(icon));
  // No close box: "&Retour" (or Échap) closes it.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(Tw(kWindowTwips.width()), Tw(kWindowTwips.height()));

  grid_ = new YearGridView(geometry, this);
  grid_->move(TopLeftOf(gridPlace));
}

QLabel* YearWindow::createToday(const Label& caption, const Label& today) {
  PlaceLabel(this, caption.name, QString::fromUtf8(caption.text), caption.place);
  return PlaceLabel(this, today.name, QString::fromUtf8(today.text), today.place,
                    DesignFamilyFont(QStringLiteral("Comic Sans MS"), 15.75, true), kPurple);
}

void YearWindow::createButtons() {
  QToolButton* print = PictureButton(this, "Command5", QStringLiteral("&Imprime"), MakeToolIcon(ToolIcon::Print),
                                     kPrintButton);
  print->setToolTip(QStringLiteral("Imprimer l'année sur une page"));
  connect(print, &QToolButton::clicked, this, &YearWindow::PrintYear);
  QToolButton* back = PictureButton(this, "Command3", QStringLiteral("&Retour"), windowIcon(), kBackButton);
  back->setToolTip(QStringLiteral("Fermer cette fenêtre"));
  connect(back, &QToolButton::clicked, this, &QWidget::close);
}

void YearWindow::ShowSlots(std::span<const YearSlot> daySlots, std::string_view (*monthOfSlot)(int), int greyColumn,
                           int blueDaySlot) {
  const int last = static_cast<int>(daySlots.size()) - 1;
  std::vector<YearGridHeader> headers;
  for (int c = 1; c <= SlotColumn(last); ++c)
    headers.push_back({FromUtf8(std::string(monthOfSlot((c - 1) * kSlotsPerMonth + 1))), c == greyColumn});
  std::vector<YearGridSlot> days(daySlots.size());
  for (int k = 1; k <= last; ++k) {
    const YearSlot& s = daySlots[static_cast<std::size_t>(k)];
    YearGridSlot& g = days[static_cast<std::size_t>(k)];
    g.visible = s.visible;
    g.day = QString::number(SlotDayOfMonth(k));
    g.caption = FromUtf8(SlotCaption(s));
    g.toolTip = FromUtf8(s.feast);
    g.captionBlue = s.blue;
    g.dayBlue = k == blueDaySlot;
    g.today = s.today;
  }
  grid_->setYear(std::move(headers), std::move(days));
}

void YearWindow::ComputeYear(const std::function<void()>& compute) {
  const WaitCursor wait;
  compute();
  ShowYear();
}

QString YearWindow::PrintTitle() const { return FromUtf8(Sheet().title); }

print::Document YearWindow::PrintLayout(const print::PageSize& size) const {
  return print::LayOutYearSheet(Sheet(), size);
}

void YearWindow::PrintYear() {
  print::YearSheet sheet = Sheet();
  const QString title = FromUtf8(sheet.title);
  ShowPrintPreview(
      this, title, [sheet = std::move(sheet)](const print::PageSize& size) { return print::LayOutYearSheet(sheet, size); },
      QPageLayout::Landscape);
}

void YearWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, const Place& place, const QFont& font,
                   const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  if (colour.isValid()) SetReadableColour(label, QPalette::WindowText, colour);
  label->move(TopLeftOf(place));
  label->adjustSize();
  if (place.width > 0) label->setFixedWidth(Tw(place.width));
  if (place.height > 0) label->setFixedHeight(Tw(place.height));
  return label;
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
