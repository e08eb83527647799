#include "reminder_panel.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "plain_text.h"

namespace orv::gui {
namespace {

// The lines measured for the panel's width: those in sight and a few more.
// Measuring them all would lay out every reminder of a huge file.
constexpr int kMeasuredLines = 40;

}  // namespace

ReminderListModel::ReminderListModel(std::vector<Reminder> reminders, QObject* parent)
    : QAbstractListModel(parent), reminders_(std::move(reminders)) {}

int ReminderListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(reminders_.size());
}

QVariant ReminderListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= reminders_.size()) return {};
  const Reminder& r = reminders_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      // The event first, its day under it: narrow enough to lie over the
      // feast list, the grid left in sight.
      return FromUtf8(r.text) + u'\n' + ReminderDayText(r);
    case Qt::AccessibleTextRole:
      return ReminderLine(r);
    case Qt::ToolTipRole:
      // Whole, where the line is cut short.
      return PlainToolTip(ReminderLine(r) + QStringLiteral("\nCliquez pour voir ce jour dans le calendrier"));
    case Qt::FontRole:
      if (r.inDays != 0) return {};
      {
        QFont bold = font_;
        bold.setBold(true);
        return bold;
      }
    case YearRole:
      return r.date.year;
    case MonthRole:
      return r.date.month;
    case DayRole:
      return r.date.day;
    default:
      return {};
  }
}

ReminderPanel::ReminderPanel(const std::vector<Reminder>& reminders, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Rappels"));
  setWindowTitle(QStringLiteral("Rappels"));
  setAttribute(Qt::WA_DeleteOnClose);

  auto* heading = new QLabel(reminders.size() == 1 ? QStringLiteral("À ne pas oublier :")
                                                   : QStringLiteral("À ne pas oublier (%1) :")
                                                         .arg(QLocale().toString(static_cast<qulonglong>(reminders.size()))),
                             this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);

  list_ = new QListView(this);
  list_->setObjectName(QStringLiteral("ListeRappels"));
  list_->setAccessibleName(QStringLiteral("Rappels"));
  model_ = new ReminderListModel(reminders, list_);
  model_->setFont(list_->font());
  // Every line is two lines of one font: the first line's height is every
  // line's, and a line too long for the panel ends in "…" (its tool tip
  // shows it whole).
  list_->setUniformItemSizes(true);
  list_->setWordWrap(false);
  list_->setTextElideMode(Qt::ElideRight);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setSpacing(2);
  list_->setModel(model_);
  if (model_->rowCount() > 0) list_->setCurrentIndex(model_->index(0));
  connect(list_, &QListView::clicked, this, &ReminderPanel::LineChosen);
  connect(list_, &QListView::activated, this, &ReminderPanel::LineChosen);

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
  // without scrolling, as wide as the first lines (bold, for today's).
  const int rows = std::clamp(model_->rowCount(), 2, 6);
  const int lineHeight = 2 * fontMetrics().lineSpacing() + 6;  // two lines and the spacing
  list_->setFixedHeight(rows * lineHeight + 2 * list_->frameWidth() + 4);
  const QFontMetrics metrics(bold);
  int widest = 0;
  for (int row = 0; row < std::min(model_->rowCount(), kMeasuredLines); ++row)
    for (const QString& part : model_->index(row).data().toString().split(u'\n'))
      widest = std::max(widest, metrics.horizontalAdvance(part));
  list_->setMinimumWidth(std::clamp(widest + 2 * list_->spacing() + 2 * list_->frameWidth() + 16, 260, 480));
}

void ReminderPanel::LineChosen(const QModelIndex& index) {
  if (!index.isValid()) return;
  emit dayChosen(index.data(ReminderListModel::YearRole).toInt(), index.data(ReminderListModel::MonthRole).toInt(),
                 index.data(ReminderListModel::DayRole).toInt());
}

}  // namespace orv::gui
