/*
 * Shows the given reminders as a list and reports what the user picks through signals. The
 * constructor turns each reminder into a two-line item that carries its date, then sizes the list
 * to their number. A click or activation goes to LineChosen(), which reads the date back from the
 * item and emits dayChosen(). The options button emits optionsRequested() and does not itself
 * close the panel.
 */
#include "reminder_panel.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "plain_text.h"

namespace orv::gui {
namespace {

// The date travels in the item as three numbers, so a click needs neither the reminder vector,
// which the panel does not keep, nor any parsing of the text.
constexpr int kYearRole = Qt::UserRole;
constexpr int kMonthRole = Qt::UserRole + 1;
constexpr int kDayRole = Qt::UserRole + 2;

}  // namespace

ReminderPanel::ReminderPanel(const std::vector<Reminder>& reminders, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Rappels"));
  setWindowTitle(QStringLiteral("Rappels"));
  // Closing deletes the panel, so it must be created with new, and a pointer kept elsewhere
  // dangles once it has closed.
  setAttribute(Qt::WA_DeleteOnClose);

  auto* heading = new QLabel(reminders.size() == 1 ? QStringLiteral("À ne pas oublier :")
                                                   : QStringLiteral("À ne pas oublier (%1) :").arg(reminders.size()),
                             this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ListeRappels"));
  list_->setAccessibleName(QStringLiteral("Rappels"));
  for (const Reminder& r : reminders) {
    // The event first, its day under it: narrow enough to lie over the feast
    // list, the grid left in sight.
    auto* item = new QListWidgetItem(FromUtf8(r.text) + u'\n' + ReminderDayText(r), list_);
    item->setData(Qt::AccessibleTextRole, ReminderLine(r));
    item->setData(kYearRole, r.date.year);
    item->setData(kMonthRole, r.date.month);
    item->setData(kDayRole, r.date.day);
    item->setToolTip(QStringLiteral("Cliquez pour voir ce jour dans le calendrier"));
    if (r.inDays == 0) {
      QFont f = item->font();
      f.setBold(true);
      item->setFont(f);
    }
  }
  list_->setCurrentRow(0);
  connect(list_, &QListWidget::itemClicked, this, &ReminderPanel::LineChosen);
  connect(list_, &QListWidget::itemActivated, this, &ReminderPanel::LineChosen);

  auto* hint = new QLabel(QStringLiteral("Un clic sur une ligne montre son jour dans le calendrier."), this);
  hint->setWordWrap(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Fermer"));
  QPushButton* options = buttons->addButton(QStringLiteral("&Options des rappels..."), QDialogButtonBox::ActionRole);
  options->setObjectName(QStringLiteral("OptionsRappels"));
  connect(options, &QPushButton::clicked, this, &ReminderPanel::optionsRequested);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

  auto* column = new QVBoxLayout(this);
  column->addWidget(heading);
  column->addWidget(list_, 1);
  column->addWidget(hint);
  column->addWidget(buttons);

  // Room for the lines as they are, within reason: up to six reminders
  // without scrolling.
  list_->setSpacing(2);
  list_->setWordWrap(true);
  // One reminder still gets the height of two rows, four get four, and ten get six with the rest
  // reached by scrolling.
  const int rows = std::clamp(static_cast<int>(reminders.size()), 2, 6);
  const int lineHeight = 2 * fontMetrics().lineSpacing() + 6;  // two lines and the spacing
  // With a line spacing of 16 and a frame 1 pixel wide, a row is 38, so three rows give 114 + 2 +
  // 4 = 120.
  list_->setFixedHeight(rows * lineHeight + 2 * list_->frameWidth() + 4);
  // A hint of 100 gives 260, 300 gives 324 and 500 gives 480.
  list_->setMinimumWidth(std::clamp(list_->sizeHintForColumn(0) + 24, 260, 480));
}

void ReminderPanel::LineChosen(QListWidgetItem* item) {
  if (!item) return;
  emit dayChosen(item->data(kYearRole).toInt(), item->data(kMonthRole).toInt(), item->data(kDayRole).toInt());
}

}  // namespace orv::gui
