#include "cal_juif.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>

#include "palette.h"
#include "plain_text.h"

namespace orv::gui {
namespace {

// Thirteen months under framed headers, in twips from the grid's top left.
const YearGridGeometry kHebrewGrid{.columns = 13, .columnPitch = 1020, .firstHeader = QRect(90, 405, 1020, 285),
                                   .ruleTop = 690, .ruleBottom = 8760, .firstRuleLeft = 90, .captionWidth = 690,
                                   .size = QSize(13785, 8835)};

// The month headers stand this far below the window's top, clear of its
// title bar; the grid is moved up by what lies above them in it.
constexpr int kHeadersBelowTop = 120;

// Where everything stands, in twips from the window's top left.
namespace place {
constexpr Place kGrid{-30, kHeadersBelowTop - 405};
constexpr Place kTodayCaption{795, 8565};            // Label7 "Nous sommes le:"
constexpr Place kToday{210, 8850, 2600, 480};        // JourJuif
constexpr Place kPessahCaption{2955, 8880};          // Label1(1) "Date de Pessah:"
// LabelPess: as wide as its text, placed by PlacePessah once the text is known.
constexpr Place kPessah{2805, 9120};
constexpr int kClearOfArrows = 90;  // LabelPess ends this far left of the arrows
constexpr Place kCivilYears{3000, 8565, 1600};       // Text4
constexpr Place kYearCaption{4710, 9180};            // Label4 "Année"
constexpr Place kYearNumber{5565, 9015, 1050, 540};  // Text2(1)
constexpr Place kKind{6645, 8970, 11200 - 6645};     // Label3(1)
constexpr Place kLengthBefore{7950, 9405};           // Label5 "Cette année comporte"
constexpr Place kLength{9690, 9405};                 // Duree(1), then set after Label5
constexpr Place kLengthAfter{10200, 9405};           // Label6 "jours.", then set after Duree(1)
constexpr int kLengthToButtonTwips = 120;            // the least room between the sentence and the print button
// Duree(1) is this much wider than its widest number.
constexpr int kLengthPadding = 120;
}  // namespace place

// The arrows, left to right, with their steps and places.
struct Arrow {
  const char* name;
  const char* text;
  int step;
  Place place;
  const char* tip;
};
constexpr std::array<Arrow, 6> kArrows = {{
    {"Command2(4)", "<<<", -100, {4710, 8610, 555, 360}, "Cent ans en arrière"},
    {"Command2(0)", "<<", -10, {5265, 8610, 435, 360}, "Dix ans en arrière"},
    {"Command2(1)", "<", -1, {5700, 8610, 360, 360}, "L'année précédente"},
    {"Command2(2)", ">", 1, {6060, 8610, 360, 360}, "L'année suivante"},
    {"Command2(3)", ">>", 10, {6420, 8610, 435, 360}, "Dix ans en avant"},
    {"Command2(5)", ">>>", 100, {6855, 8610, 555, 360}, "Cent ans en avant"},
}};

}  // namespace

CalJuif::CalJuif(QWidget* owner)
    : YearWindowOf(owner, "CalJuif", QStringLiteral("Calendrier Hébreu moderne"), ToolIcon::Hebrew, kHebrewGrid,
                 place::kGrid) {
  createTodayBox();
  createYearBox();
  createButtons();
  // Lengthened by a larger desktop font, "Cette année comporte 383 jours."
  // moves left, clear of the print button at its right.
  auto* before = findChild<QLabel*>(QStringLiteral("Label5"));
  auto* after = findChild<QLabel*>(QStringLiteral("Label6"));
  if (const QWidget* print = findChild<QWidget*>(QStringLiteral("Command5")); print && before && after) {
    const int over = after->x() + after->sizeHint().width() + Tw(place::kLengthToButtonTwips) - print->x();
    if (over > 0)
      for (QLabel* l : {before, length_, after}) l->move(l->x() - over, l->y());
  }
  ComputeYear([this] { view_ = OpenHebrewYear(TodayDay()); });
}

void CalJuif::createTodayBox() {
  jourJuif_ = createToday({"Label7", "Nous sommes le:", place::kTodayCaption}, {"JourJuif", "", place::kToday});
  pessahCaption_ = PlaceLabel(this, "Label1(1)", QStringLiteral("Date de Pessah:"), place::kPessahCaption);
  pessah_ = PlaceLabel(this, "LabelPess", QString(), place::kPessah, DesignFamilyFont(QStringLiteral("Arial"), 9, true));
  civilYears_ = PlaceLabel(this, "Text4", QString(), place::kCivilYears, DesignFamilyFont(QStringLiteral("Arial"), 9, true));
  civilYears_->setToolTip(QStringLiteral("Les années civiles des deux nouvel an"));
}

void CalJuif::createYearBox() {
  PlaceLabel(this, "Label4", QStringLiteral("Année"), place::kYearCaption, DesignFamilyFont(QStringLiteral("Arial"), 9, true),
             kNavy);
  yearNumber_ = PlaceLabel(this, "Text2(1)", QString(), place::kYearNumber, DesignFamilyFont(QStringLiteral("Arial"), 21.75));
  yearNumber_->setToolTip(QStringLiteral("Année hébraïque"));
  kind_ = PlaceLabel(this, "Label3(1)", QString(), place::kKind, DesignFamilyFont(QStringLiteral("Comic Sans MS"), 9.75),
                     kNavy);
  // "Cette année comporte 383 jours.": the three follow one another whatever
  // the font's width.
  QLabel* before = PlaceLabel(this, "Label5", QStringLiteral("Cette année comporte"), place::kLengthBefore);
  length_ = PlaceLabel(this, "Duree(1)", QStringLiteral("000"), place::kLength, DesignFamilyFont(QStringLiteral("Arial"), 9, true));
  length_->setAlignment(Qt::AlignCenter);
  length_->setFixedWidth(length_->width() + Tw(place::kLengthPadding));
  length_->move(before->geometry().right() + 1, before->y() + (before->height() - length_->height()) / 2);
  QLabel* after = PlaceLabel(this, "Label6", QStringLiteral("jours."), place::kLengthAfter);
  after->move(length_->geometry().right() + 1, before->y());

  QFont arrowFont = DesignFamilyFont(QStringLiteral("Arial"), 12, true);
  for (std::size_t i = 0; i < kArrows.size(); ++i) {
    const Arrow& a = kArrows[i];
    auto* b = new QPushButton(QString::fromLatin1(a.text), this);
    b->setObjectName(QString::fromLatin1(a.name));
    b->setFont(arrowFont);
    b->setToolTip(QString::fromUtf8(a.tip));
    b->setGeometry(RectOf(a.place));
    b->setAutoDefault(false);
    const int step = a.step;
    connect(b, &QPushButton::clicked, this, [this, step] { StepYear(step); });
    arrows_[i] = b;
  }
}

void CalJuif::StepYear(int step) {
  ComputeYear([this, step] { view_ = StepHebrewYear(view_, step, TodayDay()); });
}

void CalJuif::ShowYear() {
  ShowSlots(view_.daySlots, HebrewMonthOfSlot, view_.veadarGrey ? kVeadarColumn : 0, kPessahSlot);
  jourJuif_->setText(FromUtf8(view_.today));
  civilYears_->setText(FromUtf8(view_.civilYears));
  pessah_->setText(FromUtf8(view_.pessah));
  PlacePessah();
  yearNumber_->setText(FromUtf8(view_.yearNumber));
  kind_->setText(FromUtf8(view_.kind));
  length_->setText(FromUtf8(view_.length));
  // The ends of the range: the arrows that would go past them are greyed.
  for (std::size_t i = 0; i < kArrows.size(); ++i)
    arrows_[i]->setEnabled(kArrows[i].step < 0 ? view_.civilYear > kFirstHebrewWindowYear
                                               : view_.civilYear < kLastHebrewWindowYear);
}

void CalJuif::PlacePessah() {
  // Centred under its caption, as wide as its text ("dimanche 29 avril 3392"
  // is the longest), and moved left when it would reach the arrows.
  pessah_->adjustSize();
  const int clearOfArrows = arrows_[0]->x() - Tw(place::kClearOfArrows);
  const int left = std::min(pessahCaption_->geometry().center().x() - pessah_->width() / 2,
                            clearOfArrows - pessah_->width());
  pessah_->move(left, pessah_->y());
}

print::YearSheet CalJuif::Sheet() const { return print::HebrewYearSheet(view_); }

}  // namespace orv::gui
