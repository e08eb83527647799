#include "calendar_frame.h"

#include <string>

#include <QAbstractListModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

#include "calendar_selection.h"
#include "core/french.h"
#include "family_boxes.h"
#include "mainwindow/year_view.h"
#include "month_grid_view.h"
#include "palette.h"
#include "tool_icons.h"
#include "town_label.h"
#include "twips.h"
#include "fonts.h"
#include "contrast.h"
#include "follow_palette.h"

namespace orv::gui {
namespace {

// The years of the list, each written when the list shows it: 4001 items
// made at start cost more than the rest of the frame.
class YearListModel final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : kLastCalendarYear - kFirstCalendarYear + 1;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole) return {};
    return QString::number(kFirstCalendarYear + index.row());
  }
};

// Where the parts stand, in twips: the tiles 200 from the frame's left edge.
constexpr Margins kFrameMargins{200, 120, 120, 0};
constexpr int kListsGap = 90;          // between the lists, the button and the names
constexpr int kListsToGrid = 150;
constexpr int kGridToNewMoon = 45;
constexpr int kNewMoonHeight = 330;    // Label1
constexpr int kNewMoonToBoxes = 120;

// The design's colour, or the same hue made readable on a dark palette.
void SetTextColour(QWidget* w, const QColor& c) { SetReadableColour(w, QPalette::WindowText, c); }

}  // namespace

CalendarFrame::CalendarFrame(CalendarSelection* selection, QWidget* parent)
    : QFrame(parent), selection_(selection) {
  setObjectName(QStringLiteral("FCalendrier"));
  setFrameShape(QFrame::NoFrame);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  // Shown at the end of the start-up; its room is kept meanwhile.
  QSizePolicy keep = sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  setSizePolicy(keep);
  hide();

  createLists();
  createNames();

  grid_ = new MonthGridView(this);

  newMoonLine_ = new QLabel(this);
  newMoonLine_->setObjectName(QStringLiteral("Label1"));
  newMoonLine_->setFixedWidth(grid_->sizeHint().width());
  newMoonLine_->setAlignment(Qt::AlignCenter);
  newMoonLine_->setTextFormat(Qt::PlainText);
  newMoonLine_->setFixedHeight(Tw(kNewMoonHeight));
  SetTextColour(newMoonLine_, kNewMoonText);

  // As wide as the grid above them, whatever the font.
  familyBoxes_ = new FamilyBoxes(MonthGridView::kColumns * Tw(MonthGridView::kTileWidthTwips), selection_, this);

  auto* top = new QHBoxLayout;
  top->setSpacing(Tw(kListsGap));
  top->addWidget(monthList_);
  top->addWidget(yearList_);
  top->addWidget(todayButton_);
  // The calendar's name and the town share the room left at the right end:
  // the room, not the town's name, sets their width.
  auto* names = new QWidget(this);
  names->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* namesRow = new QHBoxLayout(names);
  namesRow->setContentsMargins(0, 0, 0, 0);
  namesRow->setSpacing(Tw(kListsGap));
  namesRow->addStretch();
  namesRow->addWidget(calendarLabel_, 0, Qt::AlignBottom);
  namesRow->addWidget(townLabel_, 0, Qt::AlignBottom);
  top->addWidget(names, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(MarginsOf(kFrameMargins));
  layout->setSpacing(0);
  layout->addLayout(top);
  layout->addSpacing(Tw(kListsToGrid));
  layout->addWidget(grid_);
  layout->addSpacing(Tw(kGridToNewMoon));
  layout->addWidget(newMoonLine_);
  layout->addSpacing(Tw(kNewMoonToBoxes));
  layout->addWidget(familyBoxes_);
  layout->addStretch();

  // The lists are filled: from now on a new index is a choice.
  connect(selection_, &CalendarSelection::changed, this, &CalendarFrame::ShowSelection);
  connect(yearList_, &QComboBox::currentIndexChanged, this, &CalendarFrame::YearChosen);
  connect(monthList_, &QComboBox::currentIndexChanged, this, &CalendarFrame::MonthChosen);
  // A choice in a list gives the focus back to that list.
  connect(yearList_, &QComboBox::activated, yearList_, qOverload<>(&QWidget::setFocus));
  connect(monthList_, &QComboBox::activated, monthList_, qOverload<>(&QWidget::setFocus));
}

void CalendarFrame::ShowSelection() {
  // Each list set here writes back the value it was given, which changes
  // nothing.
  monthList_->setCurrentIndex(selection_->month() - 1);
  yearList_->setCurrentIndex(selection_->year() - kFirstCalendarYear);
}

void CalendarFrame::YearChosen(int index) {
  if (index < 0) return;
  selection_->setYear(kFirstCalendarYear + index);
}

void CalendarFrame::MonthChosen(int index) {
  if (index < 0) return;
  selection_->setMonth(index + 1);
}

void CalendarFrame::setZoom(double zoom) {
  grid_->setZoom(zoom);
  newMoonLine_->setFixedWidth(grid_->sizeHint().width());
}

void CalendarFrame::createLists() {
  monthList_ = new QComboBox(this);
  monthList_->setObjectName(QStringLiteral("Combo2"));
  for (const std::string& name : kMonthListNames)
    monthList_->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  monthList_->setMaxVisibleItems(12);
  monthList_->setToolTip(QStringLiteral("Mois"));

  yearList_ = new QComboBox(this);
  yearList_->setObjectName(QStringLiteral("Combo1"));
  yearList_->setEditable(false);
  yearList_->setToolTip(QStringLiteral("Année"));
  yearList_->setModel(new YearListModel(yearList_));
  // 4001 years: the width comes from the widest year, not from a scan.
  yearList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  yearList_->setMinimumContentsLength(5);
  yearList_->setMaxVisibleItems(20);
  if (auto* view = qobject_cast<QListView*>(yearList_->view())) view->setUniformItemSizes(true);

  todayButton_ = new QToolButton(this);
  todayButton_->setObjectName(QStringLiteral("Image1"));
  todayButton_->setAccessibleName(QStringLiteral("Aujourd'hui"));
  todayButton_->setIcon(MakeToolIcon(ToolIcon::Today));
  todayButton_->setIconSize(QSize(22, 22));
  todayButton_->setAutoRaise(true);
  todayButton_->setFocusPolicy(Qt::NoFocus);
  todayButton_->setToolTip(QStringLiteral("Aujourd'hui"));
}

void CalendarFrame::createNames() {
  calendarLabel_ = new QLabel(this);
  calendarLabel_->setObjectName(QStringLiteral("LabCal"));
  calendarLabel_->setFont(ArialFont(12));
  calendarLabel_->setTextFormat(Qt::PlainText);
  SetTextColour(calendarLabel_, kDarkGreen);

  townLabel_ = new TownLabel(this);
  townLabel_->setObjectName(QStringLiteral("LVILLE"));
  SetTextColour(townLabel_, kTownText);
}

}  // namespace orv::gui
