#include "cal_arab.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include "core/year_slots.h"
#include "printing/year_printout.h"
#include "tool_icons.h"
#include "twips.h"
#include "year_grid_view.h"
#include "year_window.h"
#include "plain_text.h"

namespace orv::gui {
namespace {

constexpr int kWidthTwips = 13950;
constexpr int kHeightTwips = 9735;
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kDarkBlue(0x00, 0x00, 0x80);
const QString kTitle = QStringLiteral("Calendrier Musulman moderne.");

YearGridGeometry MuslimGrid() {
  YearGridGeometry g;
  g.columns = 12;
  g.columnPitch = 1095;
  g.firstHeader = QRect(105, 60, 1095, 555);
  g.headerIsTextBox = true;
  g.ruleTop = 570;
  g.ruleBottom = 8640;
  g.firstRuleLeft = 105;
  g.slotTop = 1000;
  g.slotLeft = 150;
  g.captionWidth = 780;
  g.size = QSize(13785, 8505);
  return g;
}

}  // namespace

CalArab::CalArab(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("CalArab"));
  setWindowTitle(kTitle);
  setWindowIcon(MakeToolIcon(ToolIcon::Muslim));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(Tw(kWidthTwips), Tw(kHeightTwips));

  createGrid();
  createTodayBox();
  createYearBox();
  createButtons();

  const WaitCursor wait;
  view_ = OpenMuslimYear(TodayDay());
  ShowYear();
}

CalArab* CalArab::Open(QWidget* owner) { return OpenYearWindow<CalArab>(owner); }

void CalArab::createGrid() {
  grid_ = new YearGridView(MuslimGrid(), this);
  grid_->move(Tw(105), Tw(15));
}

void CalArab::createTodayBox() {
  PlaceLabel(this, "Label1", QStringLiteral("Nous sommes le :"), 330, 8685);
  jourMusul_ = PlaceLabel(this, "JourMusul", QString(), 990, 9000, DesignFont(QStringLiteral("Comic Sans MS"), 15.75, true),
                          kPurple);
  jourMusul_->setFixedSize(Tw(4400), Tw(480));
}

void CalArab::createYearBox() {
  const QFont labelFont = DesignFont(QStringLiteral("Arial"), 11.25, true);
  PlaceLabel(this, "Label4", QStringLiteral("Année"), 5625, 9180, labelFont, kDarkBlue);

  previous_ = new QPushButton(QStringLiteral("<<"), this);
  previous_->setObjectName(QStringLiteral("Command2"));
  previous_->setFont(DesignFont(QStringLiteral("Arial"), 12, true));
  previous_->setToolTip(QStringLiteral("L'année précédente"));
  previous_->setGeometry(Tw(6270), Tw(8610), Tw(600), Tw(360));
  previous_->setAutoDefault(false);
  connect(previous_, &QPushButton::clicked, this, &CalArab::PreviousYear);

  yearBox_ = new QLineEdit(this);
  yearBox_->setObjectName(QStringLiteral("Text1"));
  yearBox_->setAccessibleName(QStringLiteral("Année de l'Hégire"));
  yearBox_->setFont(DesignFont(QStringLiteral("Arial"), 21.75));
  yearBox_->setAlignment(Qt::AlignCenter);
  yearBox_->setGeometry(Tw(6480), Tw(9015), Tw(1230), Tw(600));
  yearBox_->setMaxLength(12);
  yearBox_->setToolTip(QStringLiteral("Année de l'Hégire : tapez-la puis Entrée"));
  connect(yearBox_, &QLineEdit::returnPressed, this, &CalArab::ShowTypedYear);

  next_ = new QPushButton(QStringLiteral(">>"), this);
  next_->setObjectName(QStringLiteral("Command4"));
  next_->setFont(DesignFont(QStringLiteral("Arial"), 14.25));
  next_->setToolTip(QStringLiteral("L'année suivante"));
  next_->setGeometry(Tw(7215), Tw(8610), Tw(600), Tw(360));
  next_->setAutoDefault(false);
  connect(next_, &QPushButton::clicked, this, &CalArab::NextYear);

  type_ = PlaceLabel(this, "Label3", QStringLiteral("Année"), 7815, 9180, labelFont, kDarkBlue);
  type_->setFixedWidth(Tw(1500));
  civilYears_ = PlaceLabel(this, "Text4", QString(), 8055, 8610, DesignFont(QStringLiteral("Arial"), 9, true));
  civilYears_->setFixedWidth(Tw(1500));
  civilYears_->setAlignment(Qt::AlignCenter);
  civilYears_->setToolTip(QStringLiteral("Les années civiles du premier et du dernier jour"));
}

void CalArab::createButtons() {
  QToolButton* print = PictureButton(this, "Command5", QStringLiteral("&Imprime"), MakeToolIcon(ToolIcon::Print), 11280, 8670);
  print->setToolTip(QStringLiteral("Imprimer l'année sur une page"));
  connect(print, &QToolButton::clicked, this, &CalArab::PrintYear);
  QToolButton* back = PictureButton(this, "Command3", QStringLiteral("&Retour"), windowIcon(), 12270, 8670);
  back->setToolTip(QStringLiteral("Fermer cette fenêtre"));
  connect(back, &QToolButton::clicked, this, &QWidget::close);
}

void CalArab::PreviousYear() { GoToTypedYear(-1); }
void CalArab::NextYear() { GoToTypedYear(1); }
void CalArab::ShowTypedYear() { GoToTypedYear(0); }

void CalArab::GoToTypedYear(int step) {
  TypedYear typed = ReadTypedMuslimYear(yearBox_->text().toStdString());
  if (typed.year && step != 0) typed = ReadTypedMuslimYear(std::to_string(*typed.year + step));
  if (!typed.year) {
    const QString message = FromUtf8(typed.message);
    yearBox_->setText(QString::number(view_.year));
    emit yearRefused(message);
    QMessageBox::warning(this, kTitle, message);
    return;
  }
  const WaitCursor wait;
  view_ = ComputeMuslimYear(*typed.year, TodayDay(), &view_);
  ShowYear();
}

void CalArab::ShowYear() {
  std::vector<YearGridHeader> headers;
  for (int c = 1; c <= 12; ++c)
    headers.push_back({FromUtf8(std::string(MuslimMonthOfSlot((c - 1) * kSlotsPerMonth + 1))), false});
  std::vector<YearGridSlot> days(kMuslimSlotCount + 1);
  for (int k = 1; k <= kMuslimSlotCount; ++k) {
    const YearSlot& s = view_.daySlots[static_cast<std::size_t>(k)];
    YearGridSlot& g = days[static_cast<std::size_t>(k)];
    g.visible = s.visible;
    g.day = QString::number(SlotDayOfMonth(k));
    g.caption = FromUtf8(SlotCaption(s));
    g.toolTip = FromUtf8(s.feast);
    g.captionBlue = s.blue;
    g.today = s.today;
  }
  grid_->setYear(std::move(headers), std::move(days));

  jourMusul_->setText(FromUtf8(view_.today));
  yearBox_->setText(QString::number(view_.year));
  type_->setText(FromUtf8(view_.type));
  civilYears_->setText(FromUtf8(view_.civilYears));
  next_->setEnabled(view_.year < kLastMuslimWindowYear);
}

QString CalArab::PrintTitle() const { return FromUtf8(print::MuslimYearSheet(view_).title); }

print::Document CalArab::PrintLayout(const print::PageSize& size) const {
  return print::LayOutYearSheet(print::MuslimYearSheet(view_), size);
}

void CalArab::PrintYear() { PreviewYearSheet(this, print::MuslimYearSheet(view_)); }

void CalArab::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace orv::gui
