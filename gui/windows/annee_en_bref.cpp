/*
 * Shows one year as twelve small months and keeps a cursor date that the arrows, the year buttons
 * and the today button move. These moves meet in MoveTo, which shifts the ring within the year
 * shown or calls ShowYear for another one. ShowYear takes a computed year view or computes one,
 * builds the model from it and hands that to the grid. Open has to come first: it stores the
 * families, file path, place and zone from which later years are computed.
 */
#include "annee_en_bref.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "clock.h"
#include "contrast.h"
#include "follow_palette.h"
#include "palette.h"
#include "tool_icons.h"
#include "twips.h"
#include "year_glance_view.h"
#include "window_keys.h"

namespace orv::gui {
namespace {

// The places of the window, in twips.
constexpr Margins kMargins{240, 180, 240, 180};
constexpr int kPartsGap = 120;             // between the head, the months and the foot
constexpr QSize kButtonTwips(1500, 450);   // "&Aide", "&Retour", at least
constexpr int kYearButtonWidth = 2400;     // "Année &précédente", "Année &suivante", at least
constexpr double kTitlePoints = 14;

// Both ends can be shown: the back button goes off at 0 and the forward one at 4000.
constexpr int kFirstYear = 0, kLastYear = 4000;

// The width and height are minimums, so a longer caption or a larger font can still widen the
// button.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QString& tip, int widthTwips) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setToolTip(tip);
  b->setAutoDefault(false);
  b->setMinimumSize(Tw(widthTwips), Tw(kButtonTwips.height()));
  return b;
}

}  // namespace

// Qt::Window makes this a window of its own even when it has a parent, which still owns it. The
// constructor computes no year, so the grid has none to show until Open.
AnneeEnBref::AnneeEnBref(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("AnneeEnBref"));
  setWindowTitle(QStringLiteral("L'année"));
  setWindowIcon(MakeToolIcon(ToolIcon::Saints));

  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("Titre"));
  title_->setTextFormat(Qt::PlainText);
  title_->setAlignment(Qt::AlignCenter);
  QFont big = title_->font();
  big.setPointSizeF(kTitlePoints);
  big.setBold(true);
  title_->setFont(big);

  previous_ = Button(this, "AnneePrecedente", QStringLiteral("Année &précédente"),
                     QStringLiteral("L'année d'avant (Page précédente)"), kYearButtonWidth);
  previous_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
  next_ = Button(this, "AnneeSuivante", QStringLiteral("Année &suivante"),
                 QStringLiteral("L'année d'après (Page suivante)"), kYearButtonWidth);
  next_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
  next_->setLayoutDirection(Qt::RightToLeft);  // the arrow after the words
  connect(previous_, &QPushButton::clicked, this, &AnneeEnBref::PreviousYear);
  connect(next_, &QPushButton::clicked, this, &AnneeEnBref::NextYear);
  auto* head = new QHBoxLayout;
  head->addWidget(previous_);
  head->addWidget(title_, 1);
  head->addWidget(next_);

  grid_ = new YearGlanceView(this);
  // The grid only reports how far to go; the step is counted from cursor_, the date held here.
  connect(grid_, &YearGlanceView::daysStepRequested, this, [this](int days) { MoveTo(GlanceMoveDays(cursor_, days)); });
  connect(grid_, &YearGlanceView::yearStepRequested, this,
          [this](int years) { MoveTo(GlanceMoveYears(cursor_, years)); });
  connect(grid_, &YearGlanceView::todayRequested, this, &AnneeEnBref::GoToToday);
  connect(grid_, &YearGlanceView::dayActivated, this, [this](GlanceCell cell) {
    const GlanceDay& d = grid_->dayAt(cell);
    // A cell can stand for no day, marked by day 0, and must not become a date.
    if (d.dayOfMonth == 0) return;
    // The cell's month counts from 0 and the date's from 1: month 1 with day 5 is 5 February.
    // cursor_ has to follow the click, or the next arrow key would count from the old day.
    cursor_ = {model_.year, cell.month + 1, d.dayOfMonth};
    emit dayChosen(cursor_.year, cursor_.month, cursor_.day);
  });

  legend_ = new QLabel(this);
  legend_->setObjectName(QStringLiteral("Legende"));
  legend_->setTextFormat(Qt::PlainText);
  legend_->setWordWrap(true);
  legend_->setText(QStringLiteral(
      "En gras et pointé : une fête des familles cochées (le détail dans la bulle). Grisé : dimanche ou jour férié. "
      "Cerclé : aujourd'hui. Un clic ou Entrée : le jour dans la fenêtre principale."));

  today_ = Button(this, "Aujourdhui", QStringLiteral("Aujour&d'hui"), QStringLiteral("Aujourd'hui (Origine)"),
                  kButtonTwips.width());
  help_ = Button(this, "Aide", QStringLiteral("&Aide"), QStringLiteral("L'aide de cette fenêtre (F1)"),
                 kButtonTwips.width());
  back_ = Button(this, "Retour", QStringLiteral("&Retour"), QStringLiteral("Fermer cette fenêtre (Échap)"),
                 kButtonTwips.width());
  connect(today_, &QPushButton::clicked, this, &AnneeEnBref::GoToToday);
  connect(help_, &QPushButton::clicked, this, &AnneeEnBref::helpRequested);
  connect(back_, &QPushButton::clicked, this, &QWidget::close);
  auto* foot = new QHBoxLayout;
  foot->addStretch(1);
  foot->addWidget(today_);
  foot->addWidget(help_);
  foot->addWidget(back_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(MarginsOf(kMargins));
  layout->setSpacing(Tw(kPartsGap));
  layout->addLayout(head);
  layout->addWidget(grid_, 1);
  layout->addWidget(legend_);
  layout->addLayout(foot);

  // Tab: the months first, then the buttons in the order they read.
  setTabOrder(grid_, today_);
  setTabOrder(today_, help_);
  setTabOrder(help_, back_);
  setTabOrder(back_, previous_);
  setTabOrder(previous_, next_);
  // The grid starts with the focus, so the arrows work without a click first.
  grid_->setFocus();

  FollowPalette(this, [this] { ChooseColours(); });
}

// The navy is fitted to the window's ground, so it has to be worked out again whenever the palette
// changes. Only the title's text colour is replaced.
void AnneeEnBref::ChooseColours() {
  const QColor ground = palette().color(QPalette::Window);
  QPalette p = title_->palette();
  p.setColor(QPalette::WindowText, ReadableOn(kNavy, ground));
  title_->setPalette(p);
}

// Stores its arguments before calling ShowYear, which reads them. A year out of range is brought
// to the nearest end: 4500 opens 4000, with the cursor on 1 January 4000. The computed view is
// used only if it is for the year after this clamping; the pointer is not kept after the call.
void AnneeEnBref::Open(int year, const FeastFamilies& families, const std::string& aniPath, const SkyPlace& place,
                       const std::string& zone, const YearView* computed) {
  families_ = families;
  aniPath_ = aniPath;
  place_ = place;
  zone_ = zone;
  year = std::clamp(year, kFirstYear, kLastYear);
  const CivilDate today = CurrentDate();
  cursor_ = today.year == year ? today : CivilDate{year, 1, 1};
  ShowYear(year, computed && computed->year == year ? computed : nullptr);
}

// Returns at once when nothing changed, which spares computing the year again. Otherwise the year
// is computed anew, since a view made for the old families has the wrong feasts; the cursor keeps
// its date.
void AnneeEnBref::ShowFamilies(const FeastFamilies& families) {
  if (families == families_) return;
  families_ = families;
  ShowYear(model_.year);
}

void AnneeEnBref::ShowYear(int year, const YearView* computed) {
  // Declared outside the if because computed may point to it, and the model is built from its
  // entries further down.
  YearView own;
  if (!computed) {
    own = ComputeYearView(year, 0, families_, aniPath_, place_, zone_);
    computed = &own;
  }
  model_ = BuildYearAtGlance({year, &computed->entries, computed->easter.paques, CurrentDate()});
  title_->setText(QString::fromStdString(model_.title));
  setWindowTitle(QString::fromStdString(model_.title));
  previous_->setEnabled(year > kFirstYear);
  next_->setEnabled(year < kLastYear);
  grid_->setYear(model_);
  // Callers set cursor_ before coming here. The cell is looked up in the new model and set after
  // setYear, since the same date can fall in another cell in another year.
  if (const auto cell = CellOfDate(model_, cursor_)) grid_->setCursorCell(*cell);
}

// The cursor is stored first because ShowYear places the ring from it. With 2024 shown, 1 January
// 2025 brings up the new year, while 3 May 2024 only moves the ring.
void AnneeEnBref::MoveTo(CivilDate date) {
  cursor_ = date;
  if (date.year != model_.year) ShowYear(date.year);
  else if (const auto cell = CellOfDate(model_, cursor_)) grid_->setCursorCell(*cell);
}

// The same step as the grid's year keys, so button and key end on the same date.
void AnneeEnBref::PreviousYear() { MoveTo(GlanceMoveYears(cursor_, -1)); }
void AnneeEnBref::NextYear() { MoveTo(GlanceMoveYears(cursor_, 1)); }

void AnneeEnBref::GoToToday() {
  const CivilDate today = CurrentDate();
  // Today is refused rather than clamped, because the nearest year in range would not hold it.
  if (today.year < kFirstYear || today.year > kLastYear) return;
  MoveTo(today);
}

void AnneeEnBref::keyPressEvent(QKeyEvent* event) {
  if (!AnswerWindowKeys(*this, event, [this] { emit helpRequested(); })) QWidget::keyPressEvent(event);
}

}  // namespace orv::gui
