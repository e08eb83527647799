// FormPaques: the keys and the mouse wheel that move through the months, the
// shortcuts of the toolbar, the week numbers beside the grid, and what follows
// each drawing of the month (pressed buttons, today's picture, the feast list
// brought to the month).
#include <algorithm>

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include "calendar_selection.h"
#include "clock.h"
#include "feast_panel.h"
#include "form_paques.h"
#include "month_grid_view.h"
#include "plain_text.h"
#include "second_calendar_menu.h"
#include "settings_store.h"
#include "tool_icons.h"

namespace orv::gui {
namespace {

constexpr int kFirstMonth = kFirstCalendarYear * 12;     // January of the first year
constexpr int kLastMonth = kLastCalendarYear * 12 + 11;  // December of the last

QAction* AddShortcut(QWidget* window, const QKeySequence& keys, const QString& name) {
  auto* a = new QAction(window);
  a->setObjectName(name);
  a->setShortcut(keys);
  a->setShortcutContext(Qt::WindowShortcut);
  window->addAction(a);
  return a;
}

}  // namespace

void FormPaques::GrowForSixRows() {
  // The window's design height leaves the sixth row of tiles short by a few
  // pixels: it grows by what its content needs, never shrinks. That size is
  // the smallest the window takes; the grid grows from it (FitGridToWindow).
  const int needed = layout() ? layout()->totalMinimumSize().height() : height();
  if (needed > height()) resize(width(), needed);
  designSize_ = size();
  setMinimumSize(designSize_);
  // The zoomed grid must not hold the window at its size as it shrinks back.
  if (layout()) layout()->setSizeConstraint(QLayout::SetNoConstraint);
}

void FormPaques::createShortcuts() {
  const struct {
    QKeySequence keys;
    const char* name;
    int months;
  } kSteps[] = {
      {QKeySequence(Qt::Key_PageUp), "MoisPrecedent", -1},
      {QKeySequence(Qt::Key_PageDown), "MoisSuivant", 1},
      {QKeySequence(Qt::CTRL | Qt::Key_PageUp), "AnneePrecedente", -12},
      {QKeySequence(Qt::CTRL | Qt::Key_PageDown), "AnneeSuivante", 12},
  };
  for (const auto& step : kSteps) {
    const int months = step.months;
    connect(AddShortcut(this, step.keys, QString::fromLatin1(step.name)), &QAction::triggered, this,
            [this, months] { StepMonths(months); });
  }
  QAction* today = AddShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_T), QStringLiteral("Aujourdhui"));
  today->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_T), QKeySequence(Qt::Key_Home)});
  connect(today, &QAction::triggered, this, &FormPaques::GoToToday);
  connect(AddShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_S), QStringLiteral("Saints")), &QAction::triggered,
          this, &FormPaques::ToggleSaints);
  connect(AddShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_L), QStringLiteral("Soleil")), &QAction::triggered,
          this, &FormPaques::ToggleSunTimes);
  // M, not U: the text fields of the window take Ctrl+U (erase the line).
  connect(AddShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_M), QStringLiteral("Lune")), &QAction::triggered,
          this, &FormPaques::ToggleMoonTimes);
  // The sky of the grid's day, from anywhere in the window; on the grid
  // itself Shift+Enter too (Enter stays the tile panel's).
  mciel_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
  mciel_->setShortcutContext(Qt::WindowShortcut);
  addAction(mciel_);
  connect(grid_, &MonthGridView::daySkyRequested, this, &FormPaques::ShowSkyOf);

  // Ctrl+Q is the quit entry's own key: it saves the options as it does.
  QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
  if (quit.isEmpty()) quit << QKeySequence(Qt::CTRL | Qt::Key_Q);  // platforms without a binding of their own
  mEnd_->setShortcuts(quit);
  mEnd_->setShortcutContext(Qt::WindowShortcut);
  addAction(mEnd_);

  // "Numéros de semaine", a choice kept with the options.
  weekNumbers_ = new QAction(QStringLiteral("Numéros de semaine"), this);
  weekNumbers_->setObjectName(QStringLiteral("MSemaines"));
  weekNumbers_->setCheckable(true);
  weekNumbers_->setChecked(ReadWeekNumbersOption());
  grid_->setWeekNumbersShown(weekNumbers_->isChecked());
  connect(weekNumbers_, &QAction::toggled, this, &FormPaques::ShowWeekNumbers);
  mFichiers_->insertAction(mEnd_, weekNumbers_);
  // "Second calendrier", kept with the options too; the grid's own menu.
  secondMenu_ = new SecondCalendarMenu(this);
  secondMenu_->setCurrent(ReadSecondCalendarOption());
  grid_->setSecondCalendar(secondMenu_->current());
  connect(secondMenu_, &SecondCalendarMenu::chosen, this, &FormPaques::ShowSecondCalendar);
  mFichiers_->insertMenu(mEnd_, secondMenu_);
  connect(grid_, &MonthGridView::contextMenuAsked, this, [this](QPoint at) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("MenuGrille"));
    AddDayEntries(&menu);
    menu.addMenu(secondMenu_);
    menu.exec(at);
  });
  mFichiers_->insertSeparator(mEnd_);

  connect(grid_, &MonthGridView::monthStepRequested, this, &FormPaques::StepMonths);
  connect(grid_, &MonthGridView::monthDrawn, this, &FormPaques::MonthDrawn);
  connect(feastPanel_, &FeastPanel::lineOpened, this, &FormPaques::FeastLineOpened);

  // Home keeps its own meaning in the feast list (its first line); elsewhere,
  // the month and year lists included, it goes to today.
  feastPanel_->feastList()->installEventFilter(this);
}

bool FormPaques::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Home && key->modifiers() == Qt::NoModifier) {
      event->accept();  // the list gets the key, not the window's shortcut
      return false;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void FormPaques::StepMonths(int count) {
  const int now = Annee() * 12 + (Mois() - 1);
  const int next = std::clamp(now + count, kFirstMonth, kLastMonth);
  selection_->setYearAndMonth(next / 12, next % 12 + 1);
}

void FormPaques::ShowWeekNumbers(bool shown) {
  grid_->setWeekNumbersShown(shown);
  if (weekNumbers_->isChecked() != shown) weekNumbers_->setChecked(shown);
  StoreOptions();
}

void FormPaques::ShowSecondCalendar(const SecondCalendar& calendar) {
  secondMenu_->setCurrent(calendar);
  grid_->setSecondCalendar(calendar);
  StoreOptions();
}

void FormPaques::MonthDrawn() {
  // The second calendar and the months of it the month spans, in the title.
  const QString second = FromUtf8(grid_->model().secondTitle);
  setWindowTitle(second.isEmpty() ? QStringLiteral("Orvalis") : QStringLiteral("Orvalis \u2014 ") + second);
  saintsButton_->setChecked(grid_->mode() == GridMode::Saints);
  sunButton_->setChecked(grid_->mode() == GridMode::Sun);
  moonButton_->setChecked(grid_->mode() == GridMode::Moon);

  const int day = CurrentDate().day;
  if (day != todayPictureDay_) {
    todayPictureDay_ = day;
    todayButton_->setIcon(MakeTodayIcon(day));
  }

  // The feast list shows the month's first feast at its top, once per month.
  const int shown = grid_->year() * 12 + grid_->month() - 1;
  if (shown == listScrolledTo_ || view_.lines.empty()) return;
  listScrolledTo_ = shown;
  feastPanel_->scrollToLine(FirstFeastLineOfMonth(view_, grid_->month()));
}

void FormPaques::FeastLineOpened(int line) {
  // A line of the user's own events opens one to be changed.
  if (OpenFeastLineEvent(line)) return;
  const int month = MonthOfFeastLine(view_, line);
  selection_->setMonth(month);
}

}  // namespace orv::gui
