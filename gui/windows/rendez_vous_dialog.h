// "Nouveau rendez-vous" / "Modifier le rendez-vous": the dialog that writes
// one of the user's own events (title, all day or a start and an end, place,
// note, repetition and its end, reminder). It draws the form of
// engine/views/agendas/event_form.h and forwards each change to it; OK gives
// the event the form makes, or shows beside the form why it cannot, with the
// focus on the field to mend. F1 opens its help page.
#pragma once

#include <optional>

#include "agendas/my_events.h"

class QWidget;

namespace orv::gui {

// The dialog on `event` (a new one: its day, times and defaults as the form
// makes them for that day; `isNew` chooses the title "Nouveau rendez-vous"
// or "Modifier le rendez-vous"). The event as written on OK, keeping its
// uid, exceptions, changed-occurrence day and whatever the form does not
// show; none on "Annuler" or Escape.
std::optional<MyEvent> EditMyEvent(QWidget* parent, const MyEvent& event, bool isNew);

// For a repeated event: what a change (`deleting` false) or a deletion
// applies to: "Cette occurrence seulement" (ThisOne), "Toutes les
// occurrences" (All); none on "Annuler" or Escape.
std::optional<EditScope> AskEditScope(QWidget* parent, bool deleting);

}  // namespace orv::gui
