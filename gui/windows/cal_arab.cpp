/*
 * Keeps one year in view_ and shows it: the constructor creates the widgets and fills view_ for
 * today, and ShowYear copies it into the grid, the labels and the year box. The two arrows and
 * Enter in the box all end in GoToTypedYear, which starts from the text of the box, checks it, and
 * either replaces view_ through ComputeYear or refuses it and puts the shown year back. Sheet
 * builds the printout from the same view_.
 */
#include "cal_arab.h"

#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "palette.h"
#include "plain_text.h"

namespace orv::gui {
namespace {

const QString kTitle = QStringLiteral("Calendrier Musulman moderne.");

// Twelve months under headers written in boxes, in twips from the grid's top
// left.
const YearGridGeometry kMuslimGrid{.columns = 12, .columnPitch = 1095, .firstHeader = QRect(105, 60, 1095, 555),
                                   .headerIsTextBox = true, .ruleTop = 570, .ruleBottom = 8640, .firstRuleLeft = 105,
                                   .captionWidth = 780, .size = QSize(13785, 8505)};

// Where everything stands, in twips from the window's top left.
namespace place {
constexpr Place kGrid{105, 15};
constexpr Place kTodayCaption{330, 8685};          // Label1 "Nous sommes le :"
constexpr Place kToday{990, 9000, 4400, 480};      // JourMusul
constexpr Place kYearCaption{5625, 9180};          // Label4 "Année"
constexpr Place kPrevious{6270, 8610, 600, 360};   // Command2 "<<"
constexpr Place kYearBox{6480, 9015, 1230, 600};   // Text1
constexpr Place kNext{7215, 8610, 600, 360};       // Command4 ">>"
constexpr Place kType{7815, 9180, 1500};           // Label3
constexpr Place kCivilYears{8055, 8610, 1500};     // Text4
}  // namespace place

}  // namespace

CalArab::CalArab(QWidget* owner)
    : YearWindowOf(owner, "CalArab", kTitle, ToolIcon::Muslim, kMuslimGrid, place::kGrid) {
  // ShowYear writes through the label and button pointers without testing them, so they are all
  // created before the first year is computed.
  jourMusul_ = createToday({"Label1", "Nous sommes le :", place::kTodayCaption}, {"JourMusul", "", place::kToday});
  createYearBox();
  createButtons();
  ComputeYear([this] { view_ = OpenMuslimYear(TodayDay()); });
}

void CalArab::createYearBox() {
  const QFont labelFont = DesignFamilyFont(QStringLiteral("Arial"), 11.25, true);
  PlaceLabel(this, "Label4", QStringLiteral("Année"), place::kYearCaption, labelFont, kNavy);

  previous_ = new QPushButton(QStringLiteral("<<"), this);
  previous_->setObjectName(QStringLiteral("Command2"));
  previous_->setFont(DesignFamilyFont(QStringLiteral("Arial"), 12, true));
  previous_->setToolTip(QStringLiteral("L'année précédente"));
  previous_->setGeometry(RectOf(place::kPrevious));
  // In a dialog, Enter typed in another field can press an auto-default button; here Enter in the
  // year box must reach ShowTypedYear alone.
  previous_->setAutoDefault(false);
  connect(previous_, &QPushButton::clicked, this, &CalArab::PreviousYear);

  yearBox_ = new QLineEdit(this);
  yearBox_->setObjectName(QStringLiteral("Text1"));
  yearBox_->setAccessibleName(QStringLiteral("Année de l'Hégire"));
  yearBox_->setFont(DesignFamilyFont(QStringLiteral("Arial"), 21.75));
  yearBox_->setAlignment(Qt::AlignCenter);
  yearBox_->setGeometry(RectOf(place::kYearBox));
  yearBox_->setMaxLength(12);
  yearBox_->setToolTip(QStringLiteral("Année de l'Hégire : tapez-la puis Entrée"));
  connect(yearBox_, &QLineEdit::returnPressed, this, &CalArab::ShowTypedYear);

  next_ = new QPushButton(QStringLiteral(">>"), this);
  next_->setObjectName(QStringLiteral("Command4"));
  next_->setFont(DesignFamilyFont(QStringLiteral("Arial"), 14.25));
  next_->setToolTip(QStringLiteral("L'année suivante"));
  next_->setGeometry(RectOf(place::kNext));
  next_->setAutoDefault(false);
  connect(next_, &QPushButton::clicked, this, &CalArab::NextYear);
  // Tab as the eye reads: the two arrows side by side, then the year below.
  setTabOrder(previous_, next_);
  setTabOrder(next_, yearBox_);

  type_ = PlaceLabel(this, "Label3", QStringLiteral("Année"), place::kType, labelFont, kNavy);
  civilYears_ = PlaceLabel(this, "Text4", QString(), place::kCivilYears, DesignFamilyFont(QStringLiteral("Arial"), 9, true));
  civilYears_->setAlignment(Qt::AlignCenter);
  civilYears_->setToolTip(QStringLiteral("Les années civiles du premier et du dernier jour"));
}

void CalArab::PreviousYear() { GoToTypedYear(-1); }
void CalArab::NextYear() { GoToTypedYear(1); }
void CalArab::ShowTypedYear() { GoToTypedYear(0); }

void CalArab::GoToTypedYear(int step) {
  TypedYear typed = ReadTypedMuslimYear(yearBox_->text().toStdString());
  // The stepped year is read again as text, so it passes the same check as a typed one. The step
  // counts from the box, not from view_: with 1400 typed over a shown 1445, ">>" reads "1401".
  if (typed.year && step != 0) typed = ReadTypedMuslimYear(std::to_string(*typed.year + step));
  if (!typed.year) {
    const QString message = FromUtf8(typed.message);
    // The box is restored before the signal and the modal message, so both find it holding the
    // year still shown; view_ has not changed.
    yearBox_->setText(QString::number(view_.year));
    emit yearRefused(message);
    QMessageBox::warning(this, kTitle, message);
    return;
  }
  // The year is captured by value, so the lambda does not depend on the local typed. The call
  // still sees the old view_, which is assigned only once it returns.
  ComputeYear([this, year = *typed.year] { view_ = ComputeMuslimYear(year, TodayDay(), &view_); });
}

void CalArab::ShowYear() {
  ShowSlots(view_.daySlots, MuslimMonthOfSlot);
  jourMusul_->setText(FromUtf8(view_.today));
  yearBox_->setText(QString::number(view_.year));
  type_->setText(FromUtf8(view_.type));
  civilYears_->setText(FromUtf8(view_.civilYears));
  // Greyed at kLastMuslimWindowYear itself, since one more step from there would pass the end.
  next_->setEnabled(view_.year < kLastMuslimWindowYear);
}

print::YearSheet CalArab::Sheet() const { return print::MuslimYearSheet(view_); }

}  // namespace orv::gui
