// The form that writes one of the user's own events ("Nouveau rendez-vous",
// "Modifier le rendez-vous"): its fields as the dialog shows them, the
// French texts of its choices for the event's first day, what each change
// does to the other fields (the end follows the start), and the event it
// makes on OK, or the problem that stops it and the field to mend.
//
// The form starts from an event and gives back that event with what it
// shows changed: the uid, the exceptions, the day a changed occurrence
// replaces, the properties kept from another calendar, a rule the form
// cannot show and a reminder it cannot write in its units all stay as they
// were. Days are proleptic Gregorian, as iCalendar has them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agendas/my_events.h"
#include "core/civil_date.h"

namespace orv {

// The years an event may fall in: those of the calendar, from the first
// that an iCalendar file writes (it has no year 0).
inline constexpr int kFirstEventYear = kFirstMyEventYear;
inline constexpr int kLastEventYear = 4000;
// How many times a repetition may run, and the largest reminder amount.
inline constexpr int kMaxRepeatCount = 999;
inline constexpr int kMaxReminderAmount = 999;

// The choices of the repetition's list, in its order. Kept stands for the
// rule of an event copied from another calendar that none of the others
// says; it is offered only for such an event and keeps that rule unchanged.
enum class RepeatChoice { None, Daily, Weekly, MonthlyOnDay, MonthlyOnWeekday, Yearly, Kept };

// How a repetition ends.
enum class RepeatEnd { Never, Until, Count };

// The choices of the reminder's list. Kept: a reminder read from another
// calendar that none of the units writes (after the start, or more than
// 999 of a unit): offered only then, and kept unchanged.
enum class ReminderChoice { None, AtStart, MinutesBefore, HoursBefore, DaysBefore, Kept };

// The fields, each of which the dialog shows one control for.
enum class FormField { Title, AllDay, StartDay, StartTime, EndDay, EndTime, Location, Note,
                       Repeat, RepeatEnd, Until, Count, Reminder, ReminderAmount };

struct EventForm {
  std::string title, location, note;
  bool allDay = false;
  CivilDate startDay, endDay;
  int startMinute = 9 * 60;  // 0..1439; shown only for a timed event
  int endMinute = 10 * 60;   // 0..1439: 0 on a later day than the start is midnight ending the day before
  RepeatChoice repeat = RepeatChoice::None;
  RepeatEnd repeatEnd = RepeatEnd::Never;
  CivilDate until;           // Until: the last day it may fall on
  int count = 10;            // Count: how many times in all
  ReminderChoice reminder = ReminderChoice::None;
  int reminderAmount = 15;   // Minutes/Hours/DaysBefore: how many
  // The event the form was made from: what the form does not show is taken
  // from it, and so is the rule of Kept or the reminder of Kept.
  MyEvent base;
  // The zone given to the times when the event had none and becomes timed.
  std::string zone;
  friend bool operator==(const EventForm&, const EventForm&) = default;
};

// One line of a list: its choice and its text.
template <class Choice>
struct FormChoice {
  Choice choice;
  std::string text;
  friend bool operator==(const FormChoice&, const FormChoice&) = default;
};

// A new event on `day`, as a double click on the day starts it: from 9:00
// to 10:00 in `zone`, without repetition or reminder, no title yet.
MyEvent NewEventOnDay(CivilDate day, std::string_view zone);
// What a new event given to the form starts as: a bare day (no title, no
// times, no repetition) is NewEventOnDay of that day, keeping whatever else
// it carries; anything more is taken as it is.
MyEvent NewEventFrom(const MyEvent& given, std::string_view zone);

// The form on `event`. `zone`: the zone its times take if it has none and
// becomes timed (the user's; "" leaves them floating).
EventForm FormOfEvent(const MyEvent& event, std::string_view zone);

// The repetition's list for the form's first day, None first: "Une seule
// fois", "Tous les jours", "Toutes les semaines le jeudi", "Tous les mois le
// 14", "Tous les mois le deuxième jeudi" (or "le dernier jeudi" when the day
// is in the month's last seven days), "Tous les ans le 14 janvier", and the
// kept rule last when the event has one. A month that lacks the day (the
// 31st in April) is skipped, and the text says so: "Tous les mois le 31
// (mois de 31 jours)"; likewise the 29 February of the years.
std::vector<FormChoice<RepeatChoice>> RepeatChoices(const EventForm& form);
// The kept rule as written ("Règle iCalendar d'origine : FREQ=WEEKLY;
// BYDAY=MO,WE"), for a hint beside the list; "" without one.
std::string RepeatDetail(const EventForm& form);
std::vector<FormChoice<RepeatEnd>> RepeatEndChoices();
// The reminder's list: an all-day event's "at the start" is at midnight.
std::vector<FormChoice<ReminderChoice>> ReminderChoices(const EventForm& form);

// What applies, for the controls to enable.
bool TimesApply(const EventForm& form);           // not all day
bool RepeatApplies(const EventForm& form);        // not a changed occurrence (it repeats with its event)
bool RepeatEndApplies(const EventForm& form);     // a repetition the form writes
bool UntilApplies(const EventForm& form);
bool CountApplies(const EventForm& form);
bool ReminderAmountApplies(const EventForm& form);

// Changes, each keeping the rest sound: the end moves with the start (the
// event keeps its length), and a repetition's end date stays after the start.
void SetStartDay(EventForm& form, CivilDate day);
void SetStartMinute(EventForm& form, int minute);
void SetAllDay(EventForm& form, bool allDay);
void SetRepeat(EventForm& form, RepeatChoice repeat);
void SetRepeatEnd(EventForm& form, RepeatEnd end);

// Why the form cannot make an event, and the field to mend.
struct FormProblem {
  FormField field;
  std::string message;
  friend bool operator==(const FormProblem&, const FormProblem&) = default;
};
std::optional<FormProblem> ProblemOfForm(const EventForm& form);

// The event the form makes (none while ProblemOfForm has a problem).
std::optional<MyEvent> EventOfForm(const EventForm& form);

}  // namespace orv
