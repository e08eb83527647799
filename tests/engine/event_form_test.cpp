#include "agendas/event_form.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "agendas/agenda.h"
#include "core/day_number.h"

namespace orv {
namespace {

std::string ChoiceText(const EventForm& form, RepeatChoice choice) {
  for (const auto& c : RepeatChoices(form))
    if (c.choice == choice) return c.text;
  return "(absent)";
}

EventForm FormOnDay(CivilDate day) { return FormOfEvent(NewEventOnDay(day, "Europe/Paris"), "Europe/Paris"); }

TEST(EventFormTest, RepeatTextsNameTheDayItRepeatsOn) {
  struct Case {
    CivilDate day;
    const char* weekly;
    const char* monthlyOnDay;
    const char* monthlyOnWeekday;
    const char* yearly;
  };
  const Case cases[] = {
      {{2027, 1, 14}, "Toutes les semaines le jeudi", "Tous les mois le 14", "Tous les mois le deuxième jeudi",
       "Tous les ans le 14 janvier"},
      {{2027, 1, 1}, "Toutes les semaines le vendredi", "Tous les mois le 1er", "Tous les mois le premier vendredi",
       "Tous les ans le 1er janvier"},
      // 24 January: seven days follow it, so it is the fourth Sunday; the
      // 25th is in the last seven days and is the last Monday.
      {{2027, 1, 24}, "Toutes les semaines le dimanche", "Tous les mois le 24", "Tous les mois le quatrième dimanche",
       "Tous les ans le 24 janvier"},
      {{2027, 1, 25}, "Toutes les semaines le lundi", "Tous les mois le 25", "Tous les mois le dernier lundi",
       "Tous les ans le 25 janvier"},
      {{2027, 1, 28}, "Toutes les semaines le jeudi", "Tous les mois le 28", "Tous les mois le dernier jeudi",
       "Tous les ans le 28 janvier"},
      // February of 28 days: the 22nd is already among the last seven.
      {{2027, 2, 21}, "Toutes les semaines le dimanche", "Tous les mois le 21", "Tous les mois le troisième dimanche",
       "Tous les ans le 21 février"},
      {{2027, 2, 22}, "Toutes les semaines le lundi", "Tous les mois le 22", "Tous les mois le dernier lundi",
       "Tous les ans le 22 février"},
      // Days some months lack: the repetition skips those months, and says so.
      {{2028, 2, 29}, "Toutes les semaines le mardi", "Tous les mois le 29 (février : années bissextiles)",
       "Tous les mois le dernier mardi", "Tous les ans le 29 février (années bissextiles)"},
      {{2027, 4, 30}, "Toutes les semaines le vendredi", "Tous les mois le 30 (sauf en février)",
       "Tous les mois le dernier vendredi", "Tous les ans le 30 avril"},
      {{2027, 3, 31}, "Toutes les semaines le mercredi", "Tous les mois le 31 (mois de 31 jours)",
       "Tous les mois le dernier mercredi", "Tous les ans le 31 mars"},
      // The ends of the years the form takes.
      {{1, 1, 1}, "Toutes les semaines le lundi", "Tous les mois le 1er", "Tous les mois le premier lundi",
       "Tous les ans le 1er janvier"},
      {{4000, 12, 31}, "Toutes les semaines le dimanche", "Tous les mois le 31 (mois de 31 jours)",
       "Tous les mois le dernier dimanche", "Tous les ans le 31 décembre"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day.year) + "-" + std::to_string(c.day.month) + "-" + std::to_string(c.day.day));
    const EventForm form = FormOnDay(c.day);
    const auto choices = RepeatChoices(form);
    ASSERT_EQ(choices.size(), 6u);
    EXPECT_EQ(choices[0].text, "Une seule fois");
    EXPECT_EQ(choices[1].text, "Tous les jours");
    EXPECT_EQ(ChoiceText(form, RepeatChoice::Weekly), c.weekly);
    EXPECT_EQ(ChoiceText(form, RepeatChoice::MonthlyOnDay), c.monthlyOnDay);
    EXPECT_EQ(ChoiceText(form, RepeatChoice::MonthlyOnWeekday), c.monthlyOnWeekday);
    EXPECT_EQ(ChoiceText(form, RepeatChoice::Yearly), c.yearly);
    EXPECT_EQ(ChoiceText(form, RepeatChoice::Kept), "(absent)");
  }
}

TEST(EventFormTest, TextsFollowTheFirstDayWhenItChanges) {
  EventForm form = FormOnDay({2027, 1, 14});
  SetStartDay(form, {2027, 1, 15});
  EXPECT_EQ(ChoiceText(form, RepeatChoice::Weekly), "Toutes les semaines le vendredi");
  EXPECT_EQ(ChoiceText(form, RepeatChoice::MonthlyOnWeekday), "Tous les mois le troisième vendredi");
  // A day the form cannot take still gives a list to draw.
  form.startDay = {4001, 1, 1};
  EXPECT_EQ(ChoiceText(form, RepeatChoice::Weekly), "Toutes les semaines");
  form.startDay = {2027, 2, 30};
  EXPECT_EQ(RepeatChoices(form).size(), 6u);
}

TEST(EventFormTest, NewEventOnADay) {
  const MyEvent event = NewEventOnDay({2027, 1, 14}, "Europe/Paris");
  EXPECT_EQ(event.firstDay, (CivilDate{2027, 1, 14}));
  EXPECT_EQ(event.lastDay, (CivilDate{2027, 1, 14}));
  EXPECT_EQ(event.startMinute, 9 * 60);
  EXPECT_EQ(event.endMinute, 10 * 60);
  EXPECT_EQ(event.zone, "Europe/Paris");
  EXPECT_EQ(event.repeat, Repeat{});
  EXPECT_FALSE(event.reminderMinutesBefore);
  EXPECT_TRUE(event.uid.empty());

  const EventForm form = FormOfEvent(event, "Europe/Paris");
  EXPECT_FALSE(form.allDay);
  EXPECT_EQ(form.repeat, RepeatChoice::None);
  EXPECT_EQ(form.repeatEnd, RepeatEnd::Never);
  EXPECT_EQ(form.reminder, ReminderChoice::None);
  // A repetition chosen to end on a date ends three months on unless told.
  EXPECT_EQ(form.until, (CivilDate{2027, 4, 14}));
  // Nothing to write until it has a title.
  EXPECT_EQ(ProblemOfForm(form)->field, FormField::Title);

  // A bare day given for a new event becomes that day's new event; an event
  // with more to it is taken as it is.
  MyEvent bare;
  bare.firstDay = {2027, 1, 14};
  bare.kept = {"CATEGORIES:Famille"};
  MyEvent expected = event;
  expected.kept = bare.kept;
  EXPECT_EQ(NewEventFrom(bare, "Europe/Paris"), expected);
  MyEvent allDay = bare;
  allDay.lastDay = {2027, 1, 16};
  allDay.title = "Vacances";
  EXPECT_EQ(NewEventFrom(allDay, "Europe/Paris"), allDay);
}

MyEvent Timed(CivilDate first, int start, CivilDate last, int end) {
  MyEvent e;
  e.uid = "a1@orvalis";
  e.title = "Dentiste";
  e.firstDay = first;
  e.lastDay = last;
  e.startMinute = start;
  e.endMinute = end;
  e.zone = "Europe/Paris";
  return e;
}

MyEvent AllDay(CivilDate first, CivilDate last) {
  MyEvent e;
  e.uid = "b2@orvalis";
  e.title = "Vacances";
  e.firstDay = first;
  e.lastDay = last;
  return e;
}

TEST(EventFormTest, AnEventComesBackFromItsFormUnchanged) {
  std::vector<std::pair<const char*, MyEvent>> cases;
  cases.push_back({"timed", Timed({2027, 1, 14}, 14 * 60 + 30, {2027, 1, 14}, 15 * 60 + 15)});
  cases.push_back({"all day, three days", AllDay({2027, 7, 1}, {2027, 7, 3})});
  cases.push_back({"ends at midnight", Timed({2027, 1, 14}, 22 * 60, {2027, 1, 14}, 1440)});
  cases.push_back({"over two nights", Timed({2027, 1, 14}, 20 * 60, {2027, 1, 16}, 8 * 60)});
  {
    MyEvent e = Timed({2027, 1, 14}, 18 * 60, {2027, 1, 14}, 19 * 60);
    e.zone.clear();
    cases.push_back({"floating times", e});
  }
  {
    MyEvent e = Timed({2026, 9, 17}, 18 * 60, {2026, 9, 17}, 20 * 60);
    e.title = "Cours de dessin";
    e.location = "Maison des associations";
    e.note = "Apporter des fusains.\nSalle 2";
    e.repeat.kind = RepeatKind::Weekly;
    e.repeat.until = CivilDate{2027, 6, 24};
    e.exceptions = {{2026, 11, 12}, {2026, 12, 24}};
    e.reminderMinutesBefore = 15;
    cases.push_back({"weekly until a date with exceptions", e});
  }
  for (const RepeatKind kind : {RepeatKind::Daily, RepeatKind::MonthlyOnDay, RepeatKind::MonthlyOnWeekday,
                                RepeatKind::Yearly}) {
    MyEvent e = AllDay({2027, 1, 28}, {2027, 1, 28});
    e.repeat.kind = kind;
    e.repeat.count = 12;
    e.reminderMinutesBefore = 2 * 1440;
    cases.push_back({"repeated a number of times", e});
  }
  {
    // Copied from another calendar: a rule and properties the form does not
    // show, and a reminder after the start.
    MyEvent e = Timed({2027, 3, 1}, 8 * 60, {2027, 3, 1}, 9 * 60);
    e.uid = "0F3C@elsewhere.example";
    e.repeat.kind = RepeatKind::Other;
    e.repeat.otherRule = "FREQ=WEEKLY;BYDAY=MO,WE;COUNT=20";
    e.exceptions = {{2027, 3, 3}};
    e.kept = {"CATEGORIES:Travail", "ATTENDEE;CN=Anne:mailto:anne@example.org"};
    e.reminderMinutesBefore = -10;
    cases.push_back({"other rule and kept properties", e});
  }
  {
    // A changed occurrence keeps the day it replaces and repeats with its event.
    MyEvent e = Timed({2027, 3, 10}, 9 * 60, {2027, 3, 10}, 10 * 60);
    e.replaces = CivilDate{2027, 3, 8};
    e.reminderMinutesBefore = 0;
    cases.push_back({"changed occurrence", e});
  }
  for (const int minutes : {0, 1, 59, 60, 90, 999, 1000, 1440, 1500, 999 * 60, 999 * 1440, 999 * 1440 + 1}) {
    MyEvent e = Timed({2027, 1, 14}, 10 * 60, {2027, 1, 14}, 11 * 60);
    e.reminderMinutesBefore = minutes;
    cases.push_back({"reminder", e});
  }
  cases.push_back({"first year", AllDay({1, 1, 1}, {1, 1, 1})});
  cases.push_back({"last year", Timed({4000, 12, 31}, 23 * 60, {4000, 12, 31}, 1440)});

  for (const auto& [name, event] : cases) {
    SCOPED_TRACE(name);
    SCOPED_TRACE(event.reminderMinutesBefore ? std::to_string(*event.reminderMinutesBefore) : "no reminder");
    const EventForm form = FormOfEvent(event, "America/Montreal");
    EXPECT_FALSE(ProblemOfForm(form)) << ProblemOfForm(form)->message;
    EXPECT_EQ(EventOfForm(form), event);
  }
}

TEST(EventFormTest, ReminderShownInTheLargestWholeUnit) {
  struct Case {
    std::optional<int> minutes;
    ReminderChoice choice;
    int amount;
  };
  const Case cases[] = {
      {std::nullopt, ReminderChoice::None, 15}, {0, ReminderChoice::AtStart, 15},
      {15, ReminderChoice::MinutesBefore, 15},  {90, ReminderChoice::MinutesBefore, 90},
      {120, ReminderChoice::HoursBefore, 2},    {1440, ReminderChoice::DaysBefore, 1},
      {1500, ReminderChoice::HoursBefore, 25},  {1000, ReminderChoice::Kept, 15},
      {-5, ReminderChoice::Kept, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutes ? *c.minutes : -1000);
    MyEvent e = Timed({2027, 1, 14}, 600, {2027, 1, 14}, 660);
    e.reminderMinutesBefore = c.minutes;
    const EventForm form = FormOfEvent(e, "");
    EXPECT_EQ(form.reminder, c.choice);
    EXPECT_EQ(form.reminderAmount, c.amount);
    const auto choices = ReminderChoices(form);
    EXPECT_EQ(choices.back().choice == ReminderChoice::Kept, c.choice == ReminderChoice::Kept);
  }
  MyEvent e = Timed({2027, 1, 14}, 600, {2027, 1, 14}, 660);
  e.reminderMinutesBefore = -5;
  EXPECT_EQ(ReminderChoices(FormOfEvent(e, "")).back().text, "Rappel d'origine (5 minutes après)");
  e.reminderMinutesBefore = 1000;
  EXPECT_EQ(ReminderChoices(FormOfEvent(e, "")).back().text, "Rappel d'origine (1000 minutes avant)");
  EXPECT_EQ(ReminderChoices(FormOfEvent(AllDay({2027, 1, 1}, {2027, 1, 1}), ""))[1].text, "Au début du jour (minuit)");
}

TEST(EventFormTest, WhatTheFormWrites) {
  // A timed event made all day loses its times and zone; back to timed it
  // runs from 9:00 to 10:00 in the user's zone.
  EventForm form = FormOfEvent(Timed({2027, 1, 14}, 600, {2027, 1, 14}, 660), "America/Montreal");
  SetAllDay(form, true);
  MyEvent e = *EventOfForm(form);
  EXPECT_FALSE(e.startMinute);
  EXPECT_FALSE(e.endMinute);
  EXPECT_EQ(e.zone, "");
  form = FormOfEvent(e, "America/Montreal");
  SetAllDay(form, false);
  e = *EventOfForm(form);
  EXPECT_EQ(e.startMinute, 9 * 60);
  EXPECT_EQ(e.endMinute, 10 * 60);
  EXPECT_EQ(e.zone, "America/Montreal");

  // 00:00 on a later day is midnight ending the day before.
  form.endDay = {2027, 1, 15};
  form.endMinute = 0;
  e = *EventOfForm(form);
  EXPECT_EQ(e.lastDay, (CivilDate{2027, 1, 14}));
  EXPECT_EQ(e.endMinute, 1440);

  // Blanks around the title and the place are not kept; the note is as typed.
  form.title = "  Piscine ";
  form.location = " Stade\t";
  form.note = "  bonnet\n";
  e = *EventOfForm(form);
  EXPECT_EQ(e.title, "Piscine");
  EXPECT_EQ(e.location, "Stade");
  EXPECT_EQ(e.note, "  bonnet\n");

  // The repetition's end is written only with a repetition, and only the
  // one chosen.
  SetRepeat(form, RepeatChoice::Weekly);
  SetRepeatEnd(form, RepeatEnd::Count);
  form.count = 8;
  form.until = {2027, 3, 1};
  e = *EventOfForm(form);
  EXPECT_EQ(e.repeat.kind, RepeatKind::Weekly);
  EXPECT_EQ(e.repeat.count, 8);
  EXPECT_FALSE(e.repeat.until);
  SetRepeatEnd(form, RepeatEnd::Until);
  e = *EventOfForm(form);
  EXPECT_EQ(e.repeat.until, (CivilDate{2027, 3, 1}));
  EXPECT_FALSE(e.repeat.count);
  e.exceptions = {{2027, 1, 21}};
  form = FormOfEvent(e, "");
  SetRepeat(form, RepeatChoice::None);
  e = *EventOfForm(form);
  EXPECT_EQ(e.repeat, Repeat{});
  EXPECT_TRUE(e.exceptions.empty());

  // Reminders in each unit.
  const std::pair<ReminderChoice, int> reminders[] = {{ReminderChoice::MinutesBefore, 15},
                                                      {ReminderChoice::HoursBefore, 15 * 60},
                                                      {ReminderChoice::DaysBefore, 15 * 1440},
                                                      {ReminderChoice::AtStart, 0}};
  for (const auto& [choice, minutes] : reminders) {
    form.reminder = choice;
    form.reminderAmount = 15;
    EXPECT_EQ(EventOfForm(form)->reminderMinutesBefore, minutes);
  }

  // A kept rule stays whatever was picked in between, and its end with it.
  MyEvent other = Timed({2027, 3, 1}, 480, {2027, 3, 1}, 540);
  other.repeat = {RepeatKind::Other, std::nullopt, std::nullopt, "FREQ=MONTHLY;BYDAY=1MO,3MO"};
  form = FormOfEvent(other, "");
  EXPECT_EQ(form.repeat, RepeatChoice::Kept);
  EXPECT_EQ(RepeatChoices(form).back().text, "Règle d'origine, gardée telle quelle");
  EXPECT_EQ(RepeatDetail(form), "Règle iCalendar d'origine : FREQ=MONTHLY;BYDAY=1MO,3MO");
  EXPECT_FALSE(RepeatEndApplies(form));
  SetRepeat(form, RepeatChoice::Daily);
  EXPECT_TRUE(RepeatEndApplies(form));
  EXPECT_EQ(EventOfForm(form)->repeat.kind, RepeatKind::Daily);
  SetRepeat(form, RepeatChoice::Kept);
  EXPECT_EQ(EventOfForm(form)->repeat, other.repeat);
  EXPECT_EQ(RepeatDetail(FormOfEvent(Timed({2027, 3, 1}, 480, {2027, 3, 1}, 540), "")), "");

  // A changed occurrence repeats with its event: no repetition of its own.
  MyEvent changed = Timed({2027, 3, 10}, 540, {2027, 3, 10}, 600);
  changed.replaces = CivilDate{2027, 3, 8};
  form = FormOfEvent(changed, "");
  EXPECT_FALSE(RepeatApplies(form));
  EXPECT_FALSE(RepeatEndApplies(form));
  form.repeat = RepeatChoice::Weekly;
  EXPECT_EQ(EventOfForm(form)->repeat, Repeat{});
}

TEST(EventFormTest, TheEndFollowsTheStart) {
  // A holiday of three days moved keeps its three days.
  EventForm form = FormOfEvent(AllDay({2027, 7, 1}, {2027, 7, 3}), "");
  SetStartDay(form, {2027, 7, 30});
  EXPECT_EQ(form.endDay, (CivilDate{2027, 8, 1}));
  // An hour's appointment moved late in the evening ends the next day.
  form = FormOfEvent(Timed({2027, 1, 14}, 600, {2027, 1, 14}, 660), "");
  SetStartMinute(form, 23 * 60 + 30);
  EXPECT_EQ(form.endDay, (CivilDate{2027, 1, 15}));
  EXPECT_EQ(form.endMinute, 30);
  SetStartMinute(form, 8 * 60);
  EXPECT_EQ(form.endDay, (CivilDate{2027, 1, 14}));
  EXPECT_EQ(form.endMinute, 9 * 60);
  // Moving the end does not move the start; an end before the start is left
  // for the user to mend (the form says so), and the start's next move
  // leaves it where it is.
  form.endMinute = 7 * 60;
  SetStartMinute(form, 8 * 60 + 30);
  EXPECT_EQ(form.endMinute, 7 * 60);
  EXPECT_EQ(ProblemOfForm(form)->field, FormField::EndTime);
  // The repetition's last day stays after the first.
  form = FormOnDay({2027, 1, 14});
  SetRepeatEnd(form, RepeatEnd::Until);
  form.until = {2027, 2, 1};
  SetStartDay(form, {2027, 1, 20});
  EXPECT_EQ(form.until, (CivilDate{2027, 2, 1}));
  SetStartDay(form, {2027, 3, 5});
  EXPECT_EQ(form.until, (CivilDate{2027, 6, 5}));
  // At the end of the years: the end stays within them.
  form = FormOfEvent(AllDay({2027, 7, 1}, {2027, 7, 3}), "");
  SetStartDay(form, {4000, 12, 30});
  EXPECT_EQ(form.endDay, (CivilDate{2027, 7, 3}));
  EXPECT_EQ(ProblemOfForm(form)->field, FormField::EndDay);
  SetRepeatEnd(form, RepeatEnd::Until);
  EXPECT_EQ(form.until, (CivilDate{4000, 12, 31}));
  // A November 30th three months on is the end of February.
  form = FormOnDay({2026, 11, 30});
  EXPECT_EQ(form.until, (CivilDate{2027, 2, 28}));
  // An evening until midnight made all day is that one day; a night that
  // ends in the morning covers both days.
  EventForm night = FormOfEvent(Timed({2027, 1, 14}, 22 * 60, {2027, 1, 14}, 1440), "");
  EXPECT_EQ(night.endDay, (CivilDate{2027, 1, 15}));
  SetAllDay(night, true);
  EXPECT_EQ(night.endDay, (CivilDate{2027, 1, 14}));
  night = FormOfEvent(Timed({2027, 1, 14}, 22 * 60, {2027, 1, 15}, 6 * 60), "");
  SetAllDay(night, true);
  EXPECT_EQ(night.endDay, (CivilDate{2027, 1, 15}));
  SetAllDay(night, true);  // ticked again: nothing moves
  EXPECT_EQ(night.endDay, (CivilDate{2027, 1, 15}));
  // Ticking "all day" off on a day whose times were both at 9:00 gives an hour.
  form.startMinute = form.endMinute = 540;
  form.allDay = true;
  SetAllDay(form, false);
  EXPECT_EQ(form.endMinute, 600);
}

TEST(EventFormTest, ProblemsNameTheFieldToMend) {
  struct Case {
    const char* name;
    void (*change)(EventForm&);
    FormField field;
    const char* message;
  };
  const Case cases[] = {
      {"no title", [](EventForm& f) { f.title = " \t "; }, FormField::Title, "Donnez un titre au rendez-vous."},
      {"first day past 4000", [](EventForm& f) { f.startDay = {4001, 1, 1}; }, FormField::StartDay,
       "Le premier jour doit être entre l'an 1 et l'an 4000."},
      // iCalendar has no year 0: the year before the first is refused.
      {"first day in the year 0", [](EventForm& f) { f.startDay = {0, 12, 31}; }, FormField::StartDay,
       "Le premier jour doit être entre l'an 1 et l'an 4000."},
      {"first day that does not exist", [](EventForm& f) { f.startDay = {2027, 2, 29}; }, FormField::StartDay,
       "Le premier jour doit être entre l'an 1 et l'an 4000."},
      {"last day past 4000", [](EventForm& f) { f.endDay = {4001, 1, 1}; }, FormField::EndDay,
       "Le dernier jour doit être entre l'an 1 et l'an 4000."},
      {"end on the day before", [](EventForm& f) { f.endDay = {2027, 1, 13}; }, FormField::EndDay,
       "La fin doit venir après le début."},
      {"end before start", [](EventForm& f) { f.endMinute = 8 * 60; }, FormField::EndTime,
       "La fin doit venir après le début."},
      {"end at the start", [](EventForm& f) { f.endMinute = f.startMinute; }, FormField::EndTime,
       "La fin doit venir après le début."},
      {"all-day end before start",
       [](EventForm& f) {
         f.allDay = true;
         f.endDay = {2027, 1, 13};
       },
       FormField::EndDay, "Le dernier jour est avant le premier."},
      {"until before start",
       [](EventForm& f) {
         f.repeat = RepeatChoice::Weekly;
         f.repeatEnd = RepeatEnd::Until;
         f.until = {2027, 1, 13};
       },
       FormField::Until, "La répétition s'arrête avant le premier jour."},
      {"until past 4000",
       [](EventForm& f) {
         f.repeat = RepeatChoice::Weekly;
         f.repeatEnd = RepeatEnd::Until;
         f.until = {4001, 1, 1};
       },
       FormField::Until, "La fin de la répétition doit être entre l'an 1 et l'an 4000."},
      {"no times", [](EventForm& f) {
         f.repeat = RepeatChoice::Daily;
         f.repeatEnd = RepeatEnd::Count;
         f.count = 0;
       },
       FormField::Count, "Le nombre de fois va de 1 à 999."},
      {"too many times", [](EventForm& f) {
         f.repeat = RepeatChoice::Daily;
         f.repeatEnd = RepeatEnd::Count;
         f.count = 1000;
       },
       FormField::Count, "Le nombre de fois va de 1 à 999."},
      {"no minutes", [](EventForm& f) {
         f.reminder = ReminderChoice::MinutesBefore;
         f.reminderAmount = 0;
       },
       FormField::ReminderAmount, "Le rappel va de 1 à 999 minutes avant le début."},
      {"too many days", [](EventForm& f) {
         f.reminder = ReminderChoice::DaysBefore;
         f.reminderAmount = 1000;
       },
       FormField::ReminderAmount, "Le rappel va de 1 à 999 jours avant le début."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventForm form = FormOnDay({2027, 1, 14});
    form.title = "Dentiste";
    ASSERT_FALSE(ProblemOfForm(form));
    c.change(form);
    const auto problem = ProblemOfForm(form);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->field, c.field);
    EXPECT_EQ(problem->message, c.message);
    EXPECT_FALSE(EventOfForm(form));
  }
  // What does not apply is not checked: a count of 0 without repetition, a
  // reminder amount of 0 without a reminder in a unit, an until before the
  // start when the repetition ends after a number of times.
  EventForm form = FormOnDay({2027, 1, 14});
  form.title = "Dentiste";
  form.count = 0;
  form.reminderAmount = 0;
  form.until = {2000, 1, 1};
  form.repeatEnd = RepeatEnd::Until;
  EXPECT_FALSE(ProblemOfForm(form));
  form.repeat = RepeatChoice::Weekly;
  form.repeatEnd = RepeatEnd::Never;
  form.reminder = ReminderChoice::AtStart;
  EXPECT_FALSE(ProblemOfForm(form));
  // Times are not checked for an all-day event.
  form.allDay = true;
  form.endMinute = 0;
  EXPECT_FALSE(ProblemOfForm(form));
}

// The days of `year` an event falls on once the form's event is written to
// the file and read back as an agenda.
std::vector<CivilDate> DaysInFile(const MyEvent& event, int year) {
  const AgendaRead read = ReadAgendaText(MyEventsText({event}, "20270103T101500Z"), kMyEventsFileName);
  std::vector<CivilDate> days;
  if (!read.agenda) return days;
  for (const AgendaOccurrence& o : *OccurrencesOfYear(*read.agenda, year, "Europe/Paris")) {
    const YearMonthDay d = GregorianFromDay(o.firstDay);
    days.push_back({static_cast<int>(d.year), d.month, d.day});
  }
  return days;
}

// What each choice says is what the written file does, against the
// standard library's own calendar: the 31st only in the months that have
// one, the last Thursday, the 29 February of leap years.
TEST(EventFormTest, EachRepetitionDoesWhatItsTextSays) {
  using namespace std::chrono;
  auto date = [](year_month_day d) {
    return CivilDate{static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                     static_cast<int>(static_cast<unsigned>(d.day()))};
  };
  struct Case {
    CivilDate day;
    RepeatChoice choice;
    const char* text;
    int year;
    std::vector<CivilDate> expected;
  };
  std::vector<Case> cases;
  {
    std::vector<CivilDate> days;
    for (unsigned m = 1; m <= 12; ++m)
      if (const year_month_day d{year{2027} / month{m} / day{31}}; d.ok()) days.push_back(date(d));
    EXPECT_EQ(days.size(), 7u);
    cases.push_back({{2027, 1, 31}, RepeatChoice::MonthlyOnDay, "Tous les mois le 31 (mois de 31 jours)",
                     2027, days});
  }
  {
    std::vector<CivilDate> days;
    for (unsigned m = 1; m <= 12; ++m) days.push_back(date(year_month_day{year{2027} / month{m} / Thursday[last]}));
    cases.push_back({{2027, 1, 28}, RepeatChoice::MonthlyOnWeekday, "Tous les mois le dernier jeudi", 2027, days});
  }
  {
    std::vector<CivilDate> days;
    for (unsigned m = 1; m <= 12; ++m) days.push_back(date(year_month_day{year{2027} / month{m} / Thursday[2]}));
    cases.push_back({{2027, 1, 14}, RepeatChoice::MonthlyOnWeekday, "Tous les mois le deuxième jeudi", 2027, days});
  }
  {
    std::vector<CivilDate> days;
    for (unsigned m = 1; m <= 12; ++m)
      if (const year_month_day d{year{2028} / month{m} / day{30}}; d.ok()) days.push_back(date(d));
    cases.push_back({{2027, 11, 30}, RepeatChoice::MonthlyOnDay, "Tous les mois le 30 (sauf en février)", 2028, days});
  }
  cases.push_back({{2028, 2, 29}, RepeatChoice::Yearly, "Tous les ans le 29 février (années bissextiles)", 2031, {}});
  cases.push_back({{2028, 2, 29}, RepeatChoice::Yearly, "Tous les ans le 29 février (années bissextiles)", 2032,
                   {{2032, 2, 29}}});
  {
    std::vector<CivilDate> thursdays;
    for (year_month_day d{2027y / January / 7d}; d.year() == 2027y; d = sys_days{d} + std::chrono::days{7})
      thursdays.push_back(date(d));
    cases.push_back({{2026, 12, 31}, RepeatChoice::Weekly, "Toutes les semaines le jeudi", 2027, thursdays});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SCOPED_TRACE(c.year);
    EventForm form = FormOfEvent(AllDay(c.day, c.day), "");
    SetRepeat(form, c.choice);
    EXPECT_EQ(ChoiceText(form, c.choice), c.text);
    const std::optional<MyEvent> event = EventOfForm(form);
    ASSERT_TRUE(event);
    EXPECT_EQ(DaysInFile(*event, c.year), c.expected);
    // And the file gives back the very event the form made.
    MyEventsRead read = ParseMyEvents(MyEventsText({*event}, "20270103T101500Z"));
    ASSERT_EQ(read.events.size(), 1u);
    EXPECT_EQ(read.events[0].stamp, "20270103T101500Z");
    read.events[0].stamp.clear();
    EXPECT_EQ(read.events[0], *event);
  }
  // The ends of the years the form takes are written and read back whole.
  for (const MyEvent& edge : {AllDay({1, 1, 1}, {1, 1, 3}), Timed({4000, 12, 31}, 23 * 60, {4000, 12, 31}, 1440)}) {
    SCOPED_TRACE(edge.firstDay.year);
    const std::optional<MyEvent> event = EventOfForm(FormOfEvent(edge, ""));
    ASSERT_TRUE(event);
    MyEventsRead read = ParseMyEvents(MyEventsText({*event}, "20270103T101500Z"));
    ASSERT_EQ(read.events.size(), 1u);
    read.events[0].stamp.clear();
    EXPECT_EQ(read.events[0], *event);
  }
  // The ends of a repetition, once written: its last day included, its count.
  EventForm form = FormOfEvent(AllDay({2027, 1, 14}, {2027, 1, 14}), "");
  SetRepeat(form, RepeatChoice::Weekly);
  SetRepeatEnd(form, RepeatEnd::Until);
  form.until = {2027, 2, 4};
  EXPECT_EQ(DaysInFile(*EventOfForm(form), 2027),
            (std::vector<CivilDate>{{2027, 1, 14}, {2027, 1, 21}, {2027, 1, 28}, {2027, 2, 4}}));
  SetRepeatEnd(form, RepeatEnd::Count);
  form.count = 3;
  EXPECT_EQ(DaysInFile(*EventOfForm(form), 2027),
            (std::vector<CivilDate>{{2027, 1, 14}, {2027, 1, 21}, {2027, 1, 28}}));
}

}  // namespace
}  // namespace orv
