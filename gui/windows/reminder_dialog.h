// "Rappels": the choice of what the program reminds and when: on or off, how
// many days ahead, the feasts of the checked families beside the
// anniversaries, and the reminder at the opening of the session (an XDG
// autostart entry running "orvalis --rappels").
#pragma once

#include <QDialog>

#include "reminders.h"

class QCheckBox;
class QSpinBox;

namespace orv::gui {

class ReminderDialog : public QDialog {
  Q_OBJECT

 public:
  // `program`: the path written into the autostart entry.
  ReminderDialog(const QString& program, QWidget* parent = nullptr);

  ReminderOptions options() const;
  void setOptions(const ReminderOptions& options);

  // OK: the options stored, the autostart entry written or removed; a
  // failure is told and the dialog stays open.
  void accept() override;

 private:
  void UpdateEnabled();

  QString program_;
  QCheckBox* on_ = nullptr;       // RappelsActifs
  QSpinBox* days_ = nullptr;      // RappelJours
  QCheckBox* feasts_ = nullptr;   // RappelFetes
  QCheckBox* atLogin_ = nullptr;  // RappelSession
};

}  // namespace orv::gui
