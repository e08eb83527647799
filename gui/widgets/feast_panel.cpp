#include "feast_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "palette.h"
#include "plain_text.h"
#include "twips.h"
#include "font_families.h"
#include "contrast.h"
#include "follow_palette.h"

namespace orv::gui {
namespace {

// Where the parts stand, in twips.
constexpr int kEasterMargin = 60;      // around the text of Text2
constexpr int kEasterHeight = 780;     // Text2
constexpr int kPanelTop = 120;         // above Text2
constexpr int kEasterToList = 90;      // between Text2 and List3

// A line of the year's list. Its tool tip (the line whole, escaped) is made
// when a tool tip is asked for: a year holds thousands of lines with a big
// anniversaries file, and the tool tips of lines never pointed at are never
// needed.
class FeastLine : public QListWidgetItem {
 public:
  explicit FeastLine(const QString& text) : QListWidgetItem(text) {}
  QVariant data(int role) const override {
    if (role == Qt::ToolTipRole) {
      const QVariant own = QListWidgetItem::data(role);
      return own.isValid() ? own : QVariant(PlainToolTip(text().trimmed()));
    }
    return QListWidgetItem::data(role);
  }
};

}  // namespace

FeastPanel::FeastPanel(QWidget* parent) : QWidget(parent) {
  easterText_ = new QLabel(this);
  easterText_->setObjectName(QStringLiteral("Text2"));
  easterText_->setAlignment(Qt::AlignCenter);
  easterText_->setWordWrap(true);
  easterText_->setTextFormat(Qt::PlainText);
  easterText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  easterText_->setFrameShape(QFrame::StyledPanel);
  easterText_->setFrameShadow(QFrame::Sunken);
  easterText_->setAutoFillBackground(true);
  easterText_->setMargin(Tw(kEasterMargin));
  easterText_->setFixedHeight(Tw(kEasterHeight));
  FollowPalette(easterText_, [this] {
    QPalette pal = easterText_->palette();
    const QColor base = palette().color(QPalette::Base);
    pal.setColor(QPalette::Window, base);
    pal.setColor(QPalette::WindowText, ReadableOn(kNavy, base));
    easterText_->setPalette(pal);
  });

  feastList_ = new QListWidget(this);
  feastList_->setObjectName(QStringLiteral("List3"));
  feastList_->setAccessibleName(QStringLiteral("Fêtes de l'année"));
  feastList_->setFont(DesignFamilyFont(QStringLiteral("Arial"), 9));
  feastList_->setAlternatingRowColors(true);
  // A line too long for the list ends in "…"; its tool tip, the side panel
  // button and a click (which copies it above) show it whole.
  feastList_->setTextElideMode(Qt::ElideRight);
  feastList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Every line is one line of the same font: the list need not measure each
  // of the year's few hundred lines before scrolling to the month.
  feastList_->setUniformItemSizes(true);
  FollowPalette(feastList_, [this] {
    // Dark blue on a light list; on a dark one, the palette's own
    // alternate rows and a blue that reads on them.
    QPalette pal = feastList_->palette();
    const QColor base = pal.color(QPalette::Base);
    pal.setColor(QPalette::AlternateBase,
                 IsDarkGround(base) ? palette().color(QPalette::AlternateBase) : QColor(0xf4, 0xf6, 0xfb));
    const QColor onBase = ReadableOn(kFeastListBlue, base);
    pal.setColor(QPalette::Text, ReadableOn(onBase, pal.color(QPalette::AlternateBase)));
    feastList_->setPalette(pal);
  });
  QSizePolicy keep = feastList_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  feastList_->setSizePolicy(keep);
  feastList_->hide();
  connect(feastList_, &QListWidget::itemClicked, this, &FeastPanel::LineChosen);
  connect(feastList_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) { LineChosen(item); });
  connect(feastList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { Q_EMIT lineOpened(feastList_->row(item)); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, Tw(kPanelTop), 0, 0);
  layout->setSpacing(Tw(kEasterToList));
  layout->addWidget(easterText_);
  layout->addWidget(feastList_, 1);
}

void FeastPanel::showEaster(const std::string& text) {
  QFont f = easterText_->font();
  f.setPointSize(10);
  f.setBold(true);
  easterText_->setFont(f);
  easterText_->setText(FromUtf8(text));
}

void FeastPanel::scrollToLine(int line) {
  if (QListWidgetItem* item = feastList_->item(line)) feastList_->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void FeastPanel::setLines(const std::vector<std::string>& lines) {
  const QSignalBlocker quiet(feastList_);
  feastList_->clear();
  // Each line made before it joins the list: a line made in the list would
  // have the list look for its row among all the others.
  for (const std::string& line : lines) feastList_->addItem(new FeastLine(FromUtf8(line)));
}

void FeastPanel::showList() { feastList_->show(); }

void FeastPanel::LineChosen(QListWidgetItem* item) {
  if (item == nullptr) return;
  showNotice(item->text());
}

void FeastPanel::showNotice(const QString& text) {
  QFont f = easterText_->font();
  f.setPointSize(8);
  f.setBold(false);
  easterText_->setFont(f);
  easterText_->setText(text);
}

}  // namespace orv::gui
