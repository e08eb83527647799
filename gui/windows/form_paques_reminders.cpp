// FormPaques: the reminders of the anniversaries and feasts to come, told at
// start once a day, their options, and the day a reminder shows.
#include <algorithm>

#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QMenu>
#include <QScreen>

#include "agenda_library.h"
#include "alarm_teller.h"
#include "clock.h"
#include "feast_panel.h"
#include "form_paques.h"
#include "reminder_dialog.h"
#include "reminder_notifier.h"
#include "reminder_panel.h"
#include "reminders.h"

namespace orv::gui {

void FormPaques::createReminderMenu() {
  mrappels_ = new QAction(QStringLiteral("&Rappels..."), this);
  mrappels_->setObjectName(QStringLiteral("MRappels"));
  connect(mrappels_, &QAction::triggered, this, &FormPaques::OpenReminderOptions);
  // Beside the anniversaries, which it reminds.
  const QList<QAction*> items = mFichiers_->actions();
  const auto after = std::find(items.begin(), items.end(), mani_);
  mFichiers_->insertAction(after != items.end() && after + 1 != items.end() ? *(after + 1) : nullptr, mrappels_);
}

QDialog* FormPaques::reminderPanel() const { return reminderPanel_; }

void FormPaques::OpenReminderOptions() {
  ReminderDialog dialog(QCoreApplication::applicationFilePath(), this);
  dialog.setAgendas(agendas_);
  dialog.exec();
  if (alarms_) alarms_->Recheck();  // the reminders turned on or off
}

void FormPaques::StartAlarms() {
  if (alarms_ || ExistingSessionBusAddress().isEmpty()) return;
  // A connection of the window's own, to the desktop's bus only (never one
  // started for the asking), made when the first alarm is due.
  alarms_ = new AlarmTeller(
      [] { return QDBusConnection::connectToBus(ExistingSessionBusAddress(), QStringLiteral("orvalis-alarmes")); },
      [library = agendas_] { return library->Reminded(); }, this);
  connect(agendas_, &AgendaLibrary::changed, alarms_, &AlarmTeller::Recheck);
  alarms_->Start();
}

void FormPaques::ShowStartupReminders() {
  StartAlarms();
  const CivilDate today = CurrentDate();
  const std::vector<Reminder> due = DueReminders(today, Families(), agendas_->Reminded());
  if (due.empty()) return;
  auto* panel = new ReminderPanel(due, this);
  panel->setWindowFlag(Qt::Tool);
  connect(panel, &ReminderPanel::dayChosen, this, &FormPaques::ShowDay);
  connect(panel, &ReminderPanel::optionsRequested, this, &FormPaques::OpenReminderOptions);
  // Over the foot of the feast list: the grid stays in sight.
  const QRect list(feastPanel_->mapToGlobal(QPoint(0, 0)), feastPanel_->size());
  panel->resize(std::max(panel->sizeHint().width(), list.width()), panel->sizeHint().height());
  QPoint at(list.right() - panel->width() + 1, list.bottom() - panel->height() + 1);
  if (const QScreen* s = screen()) {
    const QRect r = s->availableGeometry();
    at.setX(std::clamp(at.x(), r.left(), std::max(r.left(), r.right() - panel->width())));
    at.setY(std::clamp(at.y(), r.top(), std::max(r.top(), r.bottom() - panel->height())));
  }
  panel->move(at);
  panel->show();
  reminderPanel_ = panel;
  // Told: not again today, here or on the desktop.
  WriteLastReminderDay(today);
}

}  // namespace orv::gui
