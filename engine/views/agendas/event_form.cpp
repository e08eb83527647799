/*
 * Converts between a stored event and the fields of the form that edits it, and keeps those fields
 * consistent as they change. FormOfEvent fills the form and keeps the event in `base`; the Set
 * functions carry a change over to the days and times that depend on it; EventOfForm asks
 * ProblemOfForm first, then writes the fields over a copy of `base`. The two sides write midnight
 * differently: an event ends its last day at minute 1440, the form shows minute 0 of the next day,
 * so both conversions must change together.
 */
#include "agendas/event_form.h"

#include <algorithm>
#include <cstdint>

#include "core/day_number.h"
#include "core/french.h"
#include "core/text.h"

namespace orv {
namespace {

constexpr int kMinutesPerDay = 24 * 60;
// The one day past the range that may stand as an end: an event closing at midnight on 31 December
// 4000 shows as 00:00 on 1 January 4001.
constexpr CivilDate kDayAfterTheYears{kLastEventYear + 1, 1, 1};

// Tested before a date is turned into a day number or its month picks a name, since the form can
// hold a date that does not exist.
bool InEventYears(CivilDate d) {
  return d.year >= kFirstEventYear && d.year <= kLastEventYear && IsValidCivil(d.year, d.month, d.day);
}

DayNumber DayOf(CivilDate d) { return DayFromGregorian(d.year, d.month, d.day); }

CivilDate DateOf(DayNumber day) {
  const YearMonthDay d = GregorianFromDay(day);
  return {static_cast<int>(d.year), d.month, d.day};
}

int DaysInMonth(int year, int month) {
  const DayNumber first = DayFromGregorian(year, month, 1);
  const DayNumber next = month == 12 ? DayFromGregorian(year + 1, 1, 1) : DayFromGregorian(year, month + 1, 1);
  return static_cast<int>(next - first);
}

// The same day `months` later, the last day of a shorter month instead.
CivilDate MonthsLater(CivilDate d, int months) {
  // 30 November 2023 plus 3 months: the index is 10 + 3 = 13, so the year grows by 1 and the month
  // is 13 % 12 + 1 = 2; the 30th is then cut to 29 February 2024.
  const int index = d.month - 1 + months;  // [0, 12 + months)
  CivilDate later{d.year + index / 12, index % 12 + 1, d.day};
  later.day = std::min(later.day, DaysInMonth(later.year, later.month));
  return later;
}

// The default last day of a repetition that ends on a date: three months
// on, long enough for a term of classes, short enough not to surprise.
CivilDate DefaultUntil(CivilDate start) {
  if (!InEventYears(start)) return start;
  const CivilDate later = MonthsLater(start, 3);
  // From 15 November 4000 three months would reach February 4001, so the date stops at 31 December
  // 4000.
  return later.year > kLastEventYear ? CivilDate{kLastEventYear, 12, 31} : later;
}

// The instant of a day and minute, in minutes from the day count's start.
std::int64_t MinutesOf(CivilDate day, int minute) {
  // Minute 1440 of a day and minute 0 of the next give the same number, so lengths come out right
  // across midnight.
  return DayOf(day).value * kMinutesPerDay + minute;
}

std::string DayOfMonthText(int day) { return day == 1 ? std::string("1er") : std::to_string(day); }

// "deuxième jeudi", "dernier jeudi": the weekday of `d` counted in its
// month, the last one when fewer than seven days follow it.
std::string WeekdayInMonthText(CivilDate d) {
  static constexpr const char* kOrdinals[] = {"premier", "deuxième", "troisième", "quatrième"};
  const std::string& weekday = kWeekdayNamesLower[WeekdayOfDay(DayOf(d)) - 1];
  // Must come before the ordinals: days 29 to 31 would index past the four of them. In a month of
  // 31 days the 25th is already "dernier", in one of 28 the 22nd; otherwise the 14th gives (14 -
  // 1) / 7 = 1, "deuxième".
  if (d.day > DaysInMonth(d.year, d.month) - 7) return "dernier " + weekday;
  return std::string(kOrdinals[(d.day - 1) / 7]) + " " + weekday;  // day <= 28 here: [0, 3]
}

// A month that lacks the day skips the repetition: the text says which do.
std::string MonthlyOnDayText(int day) {
  std::string text = "Tous les mois le " + DayOfMonthText(day);
  if (day == 29) text += " (février : années bissextiles)";
  if (day == 30) text += " (sauf en février)";
  if (day == 31) text += " (mois de 31 jours)";
  return text;
}

std::string YearlyText(CivilDate d) {
  std::string text = "Tous les ans le " + DayOfMonthText(d.day) + " " + kMonthNamesLower[d.month - 1];
  if (d.month == 2 && d.day == 29) text += " (années bissextiles)";
  return text;
}


RepeatChoice ChoiceOfKind(RepeatKind kind) {
  switch (kind) {
    case RepeatKind::None: return RepeatChoice::None;
    case RepeatKind::Daily: return RepeatChoice::Daily;
    case RepeatKind::Weekly: return RepeatChoice::Weekly;
    case RepeatKind::MonthlyOnDay: return RepeatChoice::MonthlyOnDay;
    case RepeatKind::MonthlyOnWeekday: return RepeatChoice::MonthlyOnWeekday;
    case RepeatKind::Yearly: return RepeatChoice::Yearly;
    case RepeatKind::Other: return RepeatChoice::Kept;
  }
  return RepeatChoice::None;
}

// The reverse of ChoiceOfKind. EventOfForm sets Kept aside before calling this, because a new
// Repeat of kind Other would lack the text of its rule.
RepeatKind KindOfChoice(RepeatChoice choice) {
  switch (choice) {
    case RepeatChoice::None: return RepeatKind::None;
    case RepeatChoice::Daily: return RepeatKind::Daily;
    case RepeatChoice::Weekly: return RepeatKind::Weekly;
    case RepeatChoice::MonthlyOnDay: return RepeatKind::MonthlyOnDay;
    case RepeatChoice::MonthlyOnWeekday: return RepeatKind::MonthlyOnWeekday;
    case RepeatChoice::Yearly: return RepeatKind::Yearly;
    case RepeatChoice::Kept: return RepeatKind::Other;
  }
  return RepeatKind::None;
}

// A reminder in the largest unit that writes it whole; Kept when none does.
void ShowReminder(EventForm& form, std::optional<int> minutesBefore) {
  if (!minutesBefore) { form.reminder = ReminderChoice::None; return; }
  const int m = *minutesBefore;
  if (m == 0) { form.reminder = ReminderChoice::AtStart; return; }
  struct Unit { ReminderChoice choice; int minutes; };
  // Largest unit first, and the first that fits wins: 1440 minutes is 1 day, 1500 is 25 hours, 90
  // stays 90 minutes. 1001 minutes is neither whole days nor whole hours and exceeds 999, so it is
  // Kept.
  static constexpr Unit kUnits[] = {{ReminderChoice::DaysBefore, kMinutesPerDay},
                                    {ReminderChoice::HoursBefore, 60},
                                    {ReminderChoice::MinutesBefore, 1}};
  // A reminder after the start is negative and must skip the units: -1440 divides evenly by a day
  // and its quotient is under the maximum, so it would pass the test.
  if (m > 0)
    for (const Unit& unit : kUnits)
      if (m % unit.minutes == 0 && m / unit.minutes <= kMaxReminderAmount) {
        form.reminder = unit.choice;
        form.reminderAmount = m / unit.minutes;
        return;
      }
  form.reminder = ReminderChoice::Kept;
}

// Runs ShowReminder on a blank form, so both agree on what the units can write. It looks at
// `base`, not at the current choice, so Kept stays in the list after the user picks another.
bool BaseReminderIsKept(const EventForm& form) {
  EventForm probe;
  ShowReminder(probe, form.base.reminderMinutesBefore);
  return probe.reminder == ReminderChoice::Kept;
}

// The empty text also means that the choice takes no amount; ReminderAmountApplies relies on it.
std::string ReminderUnitText(ReminderChoice choice) {
  switch (choice) {
    case ReminderChoice::MinutesBefore: return "minutes";
    case ReminderChoice::HoursBefore: return "heures";
    case ReminderChoice::DaysBefore: return "jours";
    default: return {};
  }
}

std::string RangeMessage(const char* what) {
  return std::string(what) + " doit être entre l'an " + std::to_string(kFirstEventYear) + " et l'an " +
         std::to_string(kLastEventYear) + ".";
}

}  // namespace

MyEvent NewEventOnDay(CivilDate day, std::string_view zone) {
  MyEvent event;
  event.firstDay = event.lastDay = day;
  event.startMinute = 9 * 60;
  event.endMinute = 10 * 60;
  event.zone = std::string(zone);
  return event;
}

// A single title, time or repetition is enough to return the event untouched. A bare one also has
// its last day reset, so one given over several days shrinks to its first.
MyEvent NewEventFrom(const MyEvent& given, std::string_view zone) {
  if (!given.title.empty() || given.startMinute || given.endMinute || given.repeat.kind != RepeatKind::None)
    return given;
  MyEvent event = given;
  const MyEvent day = NewEventOnDay(given.firstDay, zone);
  event.lastDay = day.lastDay;
  event.startMinute = day.startMinute;
  event.endMinute = day.endMinute;
  event.zone = day.zone;
  return event;
}

EventForm FormOfEvent(const MyEvent& event, std::string_view zone) {
  EventForm form;
  form.base = event;
  form.zone = event.zone.empty() ? std::string(zone) : event.zone;
  form.title = event.title;
  form.location = event.location;
  form.note = event.note;
  form.startDay = event.firstDay;
  const bool lastSound = IsValidCivil(event.lastDay.year, event.lastDay.month, event.lastDay.day);
  form.endDay = lastSound ? event.lastDay : event.firstDay;
  // An event with only one of its two times counts as all day; the form's times then keep their
  // defaults.
  form.allDay = !event.startMinute || !event.endMinute;
  if (!form.allDay) {
    form.startMinute = std::clamp(*event.startMinute, 0, kMinutesPerDay - 1);
    // The end may reach 1440, one more than the start. An event from 22:00 to 1440 on the 14th
    // becomes 00:00 on the 15th below.
    form.endMinute = std::clamp(*event.endMinute, 0, kMinutesPerDay);
    // Midnight ending the last day is the next day's 00:00 on a clock.
    if (form.endMinute == kMinutesPerDay && InEventYears(form.endDay)) {
      form.endDay = DateOf(DayOf(form.endDay) + 1);
      form.endMinute = 0;
    }
    // Reached with 1440 only when the last day is out of range and could not be moved on; the end
    // then shows as 23:59.
    form.endMinute = std::min(form.endMinute, kMinutesPerDay - 1);
  }
  form.repeat = ChoiceOfKind(event.repeat.kind);
  // Filled in even without an end date, so that choosing "Jusqu'au" later finds a date ready. An
  // event that has both an end date and a count shows the date.
  form.until = DefaultUntil(form.startDay);
  if (event.repeat.until) {
    form.repeatEnd = RepeatEnd::Until;
    form.until = *event.repeat.until;
  } else if (event.repeat.count) {
    form.repeatEnd = RepeatEnd::Count;
    form.count = *event.repeat.count;
  }
  ShowReminder(form, event.reminderMinutesBefore);
  return form;
}

std::vector<FormChoice<RepeatChoice>> RepeatChoices(const EventForm& form) {
  std::vector<FormChoice<RepeatChoice>> choices = {{RepeatChoice::None, "Une seule fois"},
                                                   {RepeatChoice::Daily, "Tous les jours"}};
  // The texts are worked out from the current first day, so the list has to be asked for again
  // once that day changes.
  const CivilDate d = form.startDay;
  if (InEventYears(d)) {
    choices.push_back({RepeatChoice::Weekly, "Toutes les semaines le " + kWeekdayNamesLower[WeekdayOfDay(DayOf(d)) - 1]});
    choices.push_back({RepeatChoice::MonthlyOnDay, MonthlyOnDayText(d.day)});
    choices.push_back({RepeatChoice::MonthlyOnWeekday, "Tous les mois le " + WeekdayInMonthText(d)});
    choices.push_back({RepeatChoice::Yearly, YearlyText(d)});
  } else {
    // A day the form cannot take: the choices without it, until it is mended.
    choices.push_back({RepeatChoice::Weekly, "Toutes les semaines"});
    choices.push_back({RepeatChoice::MonthlyOnDay, "Tous les mois le même jour"});
    choices.push_back({RepeatChoice::MonthlyOnWeekday, "Tous les mois le même jour de la semaine"});
    choices.push_back({RepeatChoice::Yearly, "Tous les ans"});
  }
  // Depends on the original event, not on the current choice, so the user can come back to the
  // kept rule after trying another.
  if (form.base.repeat.kind == RepeatKind::Other)
    choices.push_back({RepeatChoice::Kept, "Règle d'origine, gardée telle quelle"});
  return choices;
}

std::vector<FormChoice<RepeatEnd>> RepeatEndChoices() {
  return {{RepeatEnd::Never, "Sans fin"}, {RepeatEnd::Until, "Jusqu'au"}, {RepeatEnd::Count, "Un nombre de fois"}};
}

std::vector<FormChoice<ReminderChoice>> ReminderChoices(const EventForm& form) {
  std::vector<FormChoice<ReminderChoice>> choices = {
      {ReminderChoice::None, "Aucun rappel"},
      {ReminderChoice::AtStart, form.allDay ? "Au début du jour (minuit)" : "À l'heure du début"},
      {ReminderChoice::MinutesBefore, "Minutes avant"},
      {ReminderChoice::HoursBefore, "Heures avant"},
      {ReminderChoice::DaysBefore, "Jours avant"}};
  if (BaseReminderIsKept(form)) {
    // A value is certain here: ShowReminder answers None, not Kept, when there is none. A value of
    // -10 reads "10 minutes après".
    const int m = *form.base.reminderMinutesBefore;
    const std::string when = m > 0 ? std::to_string(m) + " minutes avant" : std::to_string(-m) + " minutes après";
    choices.push_back({ReminderChoice::Kept, "Rappel d'origine (" + when + ")"});
  }
  return choices;
}

std::string RepeatDetail(const EventForm& form) {
  if (form.base.repeat.kind != RepeatKind::Other) return {};
  return "Règle iCalendar d'origine : " + form.base.repeat.otherRule;
}

bool TimesApply(const EventForm& form) { return !form.allDay; }
bool RepeatApplies(const EventForm& form) { return !form.base.replaces; }
// UntilApplies and CountApplies build on this, so a changed occurrence or a kept rule turns both
// off, and ProblemOfForm then ignores the values they would show.
bool RepeatEndApplies(const EventForm& form) {
  return RepeatApplies(form) && form.repeat != RepeatChoice::None && form.repeat != RepeatChoice::Kept;
}
bool UntilApplies(const EventForm& form) { return RepeatEndApplies(form) && form.repeatEnd == RepeatEnd::Until; }
bool CountApplies(const EventForm& form) { return RepeatEndApplies(form) && form.repeatEnd == RepeatEnd::Count; }
bool ReminderAmountApplies(const EventForm& form) { return !ReminderUnitText(form.reminder).empty(); }

void SetStartDay(EventForm& form, CivilDate day) {
  if (InEventYears(form.startDay) && InEventYears(form.endDay) && InEventYears(day)) {
    // Taken before the first day is overwritten below. An event from the 10th to the 12th moved to
    // the 20th ends on the 22nd.
    const std::int64_t length = DayOf(form.endDay) - DayOf(form.startDay);
    const DayNumber end = DayOf(day) + length;
    const DayNumber last = DayFromGregorian(kLastEventYear, 12, 31);
    // Past the last year the end stays where it was, and the form says why.
    if (end <= last) form.endDay = DateOf(end);
  }
  form.startDay = day;
  // An end date that still falls on or after the new first day is left as the user set it.
  if (InEventYears(day) && (!InEventYears(form.until) || DayOf(form.until) < DayOf(day))) form.until = DefaultUntil(day);
}

void SetStartMinute(EventForm& form, int minute) {
  minute = std::clamp(minute, 0, kMinutesPerDay - 1);
  if (InEventYears(form.startDay) && InEventYears(form.endDay)) {
    // Counted over both days, so the end can change day: from 23:00 to 00:30 is 90 minutes, and a
    // start moved to 22:00 brings the end back to 23:30 the evening before.
    const std::int64_t length = MinutesOf(form.endDay, form.endMinute) - MinutesOf(form.startDay, form.startMinute);
    // With an end at or before the start there is no length to keep; the end stays put and
    // ProblemOfForm reports it.
    if (length > 0) {
      const std::int64_t end = MinutesOf(form.startDay, minute) + length;
      const CivilDate endDay = DateOf(DayNumber{end / kMinutesPerDay});  // minutes of a day count: never negative
      // When the shifted end would leave the years, both its day and its minute stay, so the two
      // never come from different ends.
      if (InEventYears(endDay)) {
        form.endDay = endDay;
        form.endMinute = static_cast<int>(end % kMinutesPerDay);
      }
    }
  }
  // Written last, because the length above needs the old start.
  form.startMinute = minute;
}

void SetAllDay(EventForm& form, bool allDay) {
  // An event that ends at the midnight closing a day covers that day only.
  if (allDay && !form.allDay && form.endMinute == 0 && InEventYears(form.startDay) && InEventYears(form.endDay) &&
      DayOf(form.endDay) > DayOf(form.startDay))
    form.endDay = DateOf(DayOf(form.endDay) - 1);
  // Set after the test above, which needs the former value to know that the form was timed. In the
  // step below, a start at 23:30 gives an end at 23:59, not 00:30, so that the event stays on its
  // day.
  form.allDay = allDay;
  // A timed event of one day whose times were never set runs an hour.
  if (!allDay && form.startDay == form.endDay && form.endMinute <= form.startMinute)
    form.endMinute = std::min(form.startMinute + 60, kMinutesPerDay - 1);
}

// The end date and the count are left alone, so they reappear if a repetition is chosen again.
void SetRepeat(EventForm& form, RepeatChoice repeat) { form.repeat = repeat; }

void SetRepeatEnd(EventForm& form, RepeatEnd end) {
  form.repeatEnd = end;
  if (end == RepeatEnd::Until && InEventYears(form.startDay) &&
      (!InEventYears(form.until) || DayOf(form.until) < DayOf(form.startDay)))
    form.until = DefaultUntil(form.startDay);
}

// Gives the first problem only. The order matters: the days are checked against the years before
// they are compared as day numbers.
std::optional<FormProblem> ProblemOfForm(const EventForm& form) {
  if (TrimBlanks(form.title).empty()) return FormProblem{FormField::Title, "Donnez un titre au rendez-vous."};
  if (!InEventYears(form.startDay)) return FormProblem{FormField::StartDay, RangeMessage("Le premier jour")};
  // Midnight ending the last day of the years is 00:00 on the day after.
  const bool endsTheYears = !form.allDay && form.endMinute == 0 && form.endDay == kDayAfterTheYears;
  if (!InEventYears(form.endDay) && !endsTheYears)
    return FormProblem{FormField::EndDay, RangeMessage("Le dernier jour")};
  if (form.allDay) {
    // An all-day event may end on the day it starts, while a timed one must end strictly later, so
    // a length of zero is refused below.
    if (DayOf(form.endDay) < DayOf(form.startDay))
      return FormProblem{FormField::EndDay, "Le dernier jour est avant le premier."};
  } else {
    if (form.startMinute < 0 || form.startMinute >= kMinutesPerDay)
      return FormProblem{FormField::StartTime, "L'heure du début n'existe pas."};
    if (form.endMinute < 0 || form.endMinute >= kMinutesPerDay)
      return FormProblem{FormField::EndTime, "L'heure de fin n'existe pas."};
    // An earlier day is blamed on the day field; on the same day the fault lies with the time,
    // which the next test names.
    if (DayOf(form.endDay) < DayOf(form.startDay))
      return FormProblem{FormField::EndDay, "La fin doit venir après le début."};
    if (MinutesOf(form.endDay, form.endMinute) <= MinutesOf(form.startDay, form.startMinute))
      return FormProblem{FormField::EndTime, "La fin doit venir après le début."};
  }
  // The end date, the count and the reminder amount are checked only while they apply, so a
  // leftover value in a disabled control does not block OK.
  if (UntilApplies(form)) {
    if (!InEventYears(form.until)) return FormProblem{FormField::Until, RangeMessage("La fin de la répétition")};
    if (DayOf(form.until) < DayOf(form.startDay))
      return FormProblem{FormField::Until, "La répétition s'arrête avant le premier jour."};
  }
  if (CountApplies(form) && (form.count < 1 || form.count > kMaxRepeatCount))
    return FormProblem{FormField::Count,
                       "Le nombre de fois va de 1 à " + std::to_string(kMaxRepeatCount) + "."};
  if (ReminderAmountApplies(form) && (form.reminderAmount < 1 || form.reminderAmount > kMaxReminderAmount))
    return FormProblem{FormField::ReminderAmount, "Le rappel va de 1 à " + std::to_string(kMaxReminderAmount) + " " +
                                                      ReminderUnitText(form.reminder) + " avant le début."};
  return std::nullopt;
}

std::optional<MyEvent> EventOfForm(const EventForm& form) {
  if (ProblemOfForm(form)) return std::nullopt;
  // Starting from `base` carries over what the form does not show; the steps below replace only
  // what it does.
  MyEvent event = form.base;
  event.title = std::string(TrimBlanks(form.title));
  event.location = std::string(TrimBlanks(form.location));
  event.note = form.note;
  event.firstDay = form.startDay;
  if (form.allDay) {
    event.lastDay = form.endDay;
    event.startMinute.reset();
    event.endMinute.reset();
    event.zone.clear();
  } else {
    // Read from `base`, since `event` is being overwritten. It tells a floating time, whose empty
    // zone must stay, from an all-day event that has just become timed.
    const bool wasTimed = form.base.startMinute && form.base.endMinute;
    event.startMinute = form.startMinute;
    // Undoes the shift made by FormOfEvent: 00:00 on the 15th is stored as minute 1440 of the
    // 14th, and 1 January 4001 comes back to 31 December 4000.
    if (form.endMinute == 0 && DayOf(form.endDay) > DayOf(form.startDay)) {
      event.lastDay = DateOf(DayOf(form.endDay) - 1);  // midnight ends the day before
      event.endMinute = kMinutesPerDay;
    } else {
      event.lastDay = form.endDay;
      event.endMinute = form.endMinute;
    }
    // Floating times stay floating; an all-day event takes the user's zone.
    event.zone = wasTimed ? form.base.zone : form.zone;
  }
  // A changed occurrence and a kept rule skip this block, so their repetition and exceptions
  // remain those of `base`.
  if (RepeatApplies(form) && form.repeat != RepeatChoice::Kept) {
    // Built afresh, so an end date from `base` cannot linger beside a newly chosen count.
    Repeat repeat;
    repeat.kind = KindOfChoice(form.repeat);
    if (repeat.kind != RepeatKind::None) {
      if (form.repeatEnd == RepeatEnd::Until) repeat.until = form.until;
      if (form.repeatEnd == RepeatEnd::Count) repeat.count = form.count;
    } else {
      event.exceptions.clear();  // nothing left to take them out of
    }
    event.repeat = repeat;
  }
  // Stored in minutes whatever the unit: 2 days become 2880. The amount was checked above against
  // the maximum of 999, so the product stays well within an int.
  switch (form.reminder) {
    case ReminderChoice::None: event.reminderMinutesBefore.reset(); break;
    case ReminderChoice::AtStart: event.reminderMinutesBefore = 0; break;
    case ReminderChoice::MinutesBefore: event.reminderMinutesBefore = form.reminderAmount; break;
    case ReminderChoice::HoursBefore: event.reminderMinutesBefore = form.reminderAmount * 60; break;
    case ReminderChoice::DaysBefore: event.reminderMinutesBefore = form.reminderAmount * kMinutesPerDay; break;
    case ReminderChoice::Kept: event.reminderMinutesBefore = form.base.reminderMinutesBefore; break;
  }
  return event;
}

}  // namespace orv
