// "Nouveau rendez-vous" / "Modifier le rendez-vous": the dialog that writes
// one of the user's own events (title, all day or a start and an end, place,
// note, repetition and its end, reminder). It draws the form of
// engine/views/agendas/event_form.h and forwards each change to it; OK gives
// the event the form makes, or shows beside the form why it cannot, with the
// focus on the field to mend. F1 or "Aide" opens its help page.
#pragma once

#include <optional>

#include <QDialog>
#include <QPointer>

#include "agendas/event_form.h"
#include "agendas/my_events.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTimeEdit;

namespace orv::gui {

class HelpWindow;

// The dialog on `event`. `isNew` chooses the title "Nouveau rendez-vous"
// or "Modifier le rendez-vous"; a new event that is only a day (firstDay
// set, no title, no times) opens as that day's new event, from 9:00 to
// 10:00 (NewEventFrom), as NewMyEventOn(day) gives it. The event as written on OK, keeping its
// uid, exceptions, changed-occurrence day and whatever the form does not
// show; none on "Annuler" or Escape.
std::optional<MyEvent> EditMyEvent(QWidget* parent, const MyEvent& event, bool isNew);

// For a repeated event: what a change (`deleting` false) or a deletion
// applies to: "Cette occurrence seulement" (ThisOne), "Toutes les
// occurrences" (All); none on "Annuler" or Escape.
std::optional<EditScope> AskEditScope(QWidget* parent, bool deleting);

// A new event on `day` as the dialog starts it (NewEventOnDay in the zone
// of the windows' legal time).
MyEvent NewMyEventOn(CivilDate day);

class RendezVousDialog : public QDialog {
  Q_OBJECT

 public:
  RendezVousDialog(const MyEvent& event, bool isNew, QWidget* parent = nullptr);

  const EventForm& form() const { return form_; }
  // The event the form makes now (none while it has a problem).
  std::optional<MyEvent> event() const { return EventOfForm(form_); }
  // The help window F1 opened, if any.
  HelpWindow* helpWindow() const;

  // OK: closes with the event, or shows the problem and keeps the dialog
  // open with the focus on the field to mend.
  void accept() override;

 public slots:
  void OpenHelp();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Ctrl+Enter in the note, where Enter starts a new line, is OK.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateFields();
  void CreateLayout();
  void ConnectFields();
  // Every control from the form: values, lists, what is enabled.
  void ShowForm();
  // After each change: the form drawn again, and the problem shown, if one
  // was, checked again.
  void Changed();
  void ShowProblem(const std::optional<FormProblem>& problem, bool focus);
  QWidget* FieldControl(FormField field) const;

  EventForm form_;
  bool filling_ = false;
  QLineEdit* title_ = nullptr;            // TitreRdv
  QCheckBox* allDay_ = nullptr;           // JourneeEntiere
  QDateEdit* startDay_ = nullptr;         // DateDebut
  QTimeEdit* startTime_ = nullptr;        // HeureDebut
  QDateEdit* endDay_ = nullptr;           // DateFin
  QTimeEdit* endTime_ = nullptr;          // HeureFin
  QLabel* startTimeLabel_ = nullptr;
  QLabel* endTimeLabel_ = nullptr;
  QLineEdit* location_ = nullptr;         // LieuRdv
  QPlainTextEdit* note_ = nullptr;        // NoteRdv
  QComboBox* repeat_ = nullptr;           // Repetition
  QComboBox* repeatEnd_ = nullptr;        // FinRepetition
  QDateEdit* until_ = nullptr;            // JusquAu
  QSpinBox* count_ = nullptr;             // NombreFois
  QComboBox* reminder_ = nullptr;         // Rappel
  QSpinBox* reminderAmount_ = nullptr;    // RappelQuantite
  QLabel* problem_ = nullptr;             // ProblemeRdv
  QWidget* problemField_ = nullptr;       // the field the problem shown is in
  QDialogButtonBox* buttons_ = nullptr;
  QPointer<HelpWindow> help_;
};

}  // namespace orv::gui
