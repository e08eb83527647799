// "Rappels": the choice of what the program reminds and when: on or off, how
// many days ahead, the feasts of the checked families beside the
// anniversaries, and the reminder at the opening of the session (an XDG
// autostart entry running "orvalis --rappels").
#pragma once

#include <QDialog>

#include "reminders.h"

#include <vector>

class QCheckBox;
class QGroupBox;
class QSpinBox;

namespace orv::gui {

class AgendaLibrary;

class ReminderDialog : public QDialog {
  Q_OBJECT

 public:
  // `program`: the path written into the autostart entry.
  ReminderDialog(const QString& program, QWidget* parent = nullptr);

  // A box per agenda whose file reads: its events told among the reminders
  // (off until the user ticks it); stored in the library on OK.
  void setAgendas(AgendaLibrary* library);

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
  AgendaLibrary* agendas_ = nullptr;
  QGroupBox* agendaGroup_ = nullptr;             // RappelAgendas
  std::vector<std::pair<int, QCheckBox*>> agendaBoxes_;  // the agenda's row, its box
};

}  // namespace orv::gui
