// The dialog that writes one of the user's events, driven as a user would:
// from the keyboard alone (the Alt letters of its labels, the arrows in its
// lists, digits in its date and time fields, Enter and Escape), through the
// calls the main window makes.
#include <functional>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimeEdit>
#include <QTimer>

#include "app_setup.h"
#include "clock.h"
#include "gui_test_helpers.h"
#include "help_window.h"
#include "pixel_test_helpers.h"
#include "shot_helpers.h"
#include "rendez_vous_dialog.h"

using namespace orv;
using namespace orv::gui;
using orv::guitest::Child;

namespace {

// One thing the user does: a key (with Alt for a label's letter), or a text
// typed into whatever has the focus.
struct Act {
  // With key unknown, `text` is what gets typed; with the text empty too, the act is a pause. A
  // key is sent only when `text` is empty.
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  QString text;
};
Act Alt(Qt::Key key) { return {key, Qt::AltModifier, {}}; }
Act Press(Qt::Key key) { return {key, Qt::NoModifier, {}}; }
Act Type(const char* text) { return {Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(text)}; }
// A button's Alt letter clicks it a moment later, as it shows itself pressed.
Act Pause() { return {Qt::Key_unknown, Qt::NoModifier, {}}; }

// Plays one act on whichever widget has the focus at that moment. The focus is looked up afresh
// for each act, so an Alt letter redirects the acts that follow it. A failed QVERIFY records the
// failure and returns from here only; the caller's loop goes on to its next act.
void Do(const Act& act) {
  // Tested before the focus is looked up, so a pause is allowed while no widget has the focus.
  if (act.key == Qt::Key_unknown && act.text.isEmpty()) {
    // qWait keeps the event loop running, which the timer of the delayed click needs; a plain
    // sleep would hold the click back.
    QTest::qWait(200);
    return;
  }
  QWidget* target = QApplication::focusWidget();
  QVERIFY(target != nullptr);
  if (act.text.isEmpty())
    QTest::keyClick(target, act.key, act.modifiers);
  else
    QTest::keyClicks(target, act.text);
}

// Runs `inside` on the modal window `call` opens, once it is up.
template <class Call>
auto WithModal(std::function<void(QWidget*)> inside, Call call) {
  // The timer is set before `call` runs because `call` blocks until its window closes. A zero
  // delay fires once an event loop turns, that is, inside the modal window's own loop. `inside` is
  // copied into the lambda, so it does not depend on this function's parameter.
  QTimer::singleShot(0, [inside] {
    QWidget* modal = nullptr;
    // Looks up to 100 times, 10 ms apart, so about one second at most; the waiting also lets the
    // window finish opening.
    for (int n = 0; n < 100 && modal == nullptr; ++n) {
      modal = QApplication::activeModalWidget();
      if (modal == nullptr) QTest::qWait(10);
    }
    QVERIFY(modal != nullptr);
    // QApplication::focusWidget() is null unless a window of the application is active, and Do()
    // relies on it, so activation has to come before `inside`.
    modal->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(modal));
    inside(modal);
    // A step that failed leaves the window open: close it so the call returns.
    for (int n = 0; n < 50 && QApplication::activeModalWidget() == modal; ++n) QTest::qWait(10);
    // Compared with the same pointer, so another modal window that has come up since is left
    // alone. An act that closes its window late has about half a second (50 times 10 ms) before
    // this.
    if (QApplication::activeModalWidget() == modal) modal->close();
  });
  // Returns only when the modal window is gone, so `inside` may hold references to the caller's
  // locals, as EditByKeys and scopeQuestionAnswers do.
  return call();
}

// Opens the dialog through EditMyEvent, plays the acts in order and hands back its answer: the
// event written, or nothing if the dialog was left without OK. The acts must end by closing the
// window, otherwise WithModal closes it and the result is empty.
std::optional<MyEvent> EditByKeys(const MyEvent& event, bool isNew, const std::vector<Act>& acts) {
  return WithModal(
      [&acts](QWidget*) {
        for (const Act& act : acts) Do(act);
      },
      [&] { return EditMyEvent(nullptr, event, isNew); });
}

// Builds the event a case should produce, with times in minutes since midnight: 18 * 60 = 1080 is
// 18:00. Fields not passed keep the defaults of MyEvent, and callers add place, note, repetition
// or reminder on top.
MyEvent Expected(CivilDate first, CivilDate last, std::optional<int> start, std::optional<int> end, const char* title) {
  MyEvent e;
  e.title = title;
  e.firstDay = first;
  e.lastDay = last;
  e.startMinute = start;
  e.endMinute = end;
  // Only a timed event has a zone. It must be the one initTestCase pins, or every timed comparison
  // fails.
  e.zone = start ? "Europe/Paris" : "";
  return e;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase before them and
// cleanupTestCase after. The slots share only the settings folder and the pinned zone and clock;
// each builds its own events and dialogs, so one can be run alone.
class RendezVousTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The settings are pointed at the temporary folder before the application is set up, so the
  // set-up already runs with them and not with those of the person running the tests. Zone and day
  // are pinned so that results do not depend on the machine or the date.
  void initTestCase() {
    QVERIFY(configDir_.isValid());
    orv::guitest::UseSettingsIn(configDir_.path());
    SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    SetZoneForTesting("Europe/Paris");
    SetClockForTesting(CivilDate{2027, 1, 10});
  }
  // Clears both overrides, which were set through free functions and would otherwise outlast this
  // object.
  void cleanupTestCase() {
    SetZoneForTesting(std::nullopt);
    SetClockForTesting(std::nullopt);
  }

  // The three events a user writes first, from the keyboard alone.
  void writtenFromTheKeyboard() {
    // `day` is the day the dialog opens on, `acts` what the user does there, and `expected` the
    // whole event that must come out, compared field and all by ==.
    struct Case {
      const char* name;
      CivilDate day;
      std::vector<Act> acts;
      MyEvent expected;
    };
    std::vector<Case> cases;
    {
      // No Alt letter comes before the title in these cases: the dialog must open with the focus
      // in the title field.
      MyEvent e = Expected({2026, 9, 17}, {2026, 9, 17}, 18 * 60, 20 * 60, "Cours de dessin");
      e.location = "Maison des associations";
      e.repeat.kind = RepeatKind::Weekly;
      e.repeat.until = CivilDate{2027, 6, 24};
      // Two Downs from "Une seule fois" reach the third entry, the weekly one; 17 September 2026
      // is a Thursday, so it repeats on Thursdays. One Down in the next list selects an end by
      // date, which enables the field that Alt+U then reaches. "24062027" is typed as day, month,
      // year: 24 June 2027.
      cases.push_back({"a weekly class until a date",
                       {2026, 9, 17},
                       {Type("Cours de dessin"), Alt(Qt::Key_H), Type("1800"), Alt(Qt::Key_E), Type("2000"),
                        Alt(Qt::Key_L), Type("Maison des associations"), Alt(Qt::Key_R), Press(Qt::Key_Down),
                        Press(Qt::Key_Down), Alt(Qt::Key_S), Press(Qt::Key_Down), Alt(Qt::Key_U), Type("24062027"),
                        Press(Qt::Key_Return)},
                       e});
    }
    // Alt+J ticks the all-day box by a delayed click, hence the Pause before going on. "03072027"
    // is 3 July, so the event covers 1, 2 and 3 July and has neither times nor zone. Key_Enter is
    // the keypad's Enter; the other cases use Key_Return, and both must write.
    cases.push_back({"a holiday of three days",
                     {2027, 7, 1},
                     {Type("Vacances en Bretagne"), Alt(Qt::Key_J), Pause(), Alt(Qt::Key_F), Type("03072027"),
                      Press(Qt::Key_Enter)},
                     Expected({2027, 7, 1}, {2027, 7, 3}, std::nullopt, std::nullopt, "Vacances en Bretagne")});
    {
      MyEvent e = Expected({2027, 1, 14}, {2027, 1, 14}, 14 * 60 + 30, 15 * 60 + 15, "Dentiste");
      e.location = "Dr Martin";
      e.note = "Apporter la radio\net la carte";  // Enter in the note starts a line, Ctrl+Enter is OK
      // Two Downs in the reminder list pick the entry counted in minutes, so the amount 15 gives
      // 15. The entry after it counts in hours, as controlsFollowTheForm shows with 2 giving 120.
      e.reminderMinutesBefore = 15;
      cases.push_back({"a timed appointment with a reminder",
                       {2027, 1, 14},
                       {Type("Dentiste"), Alt(Qt::Key_H), Type("1430"), Alt(Qt::Key_E), Type("1515"), Alt(Qt::Key_L),
                        Type("Dr Martin"), Alt(Qt::Key_P), Press(Qt::Key_Down), Press(Qt::Key_Down),
                        Alt(Qt::Key_C), Type("15"), Alt(Qt::Key_N), Type("Apporter la radio"), Press(Qt::Key_Return),
                        Type("et la carte"), {Qt::Key_Return, Qt::ControlModifier, {}}},
                       e});
    }
    for (const Case& c : cases) {
      // The last is given as the main window may give it, as a bare day.
      MyEvent start = NewMyEventOn(c.day);
      // Compares addresses to find the last element, which works because `c` is a reference into
      // the vector; with a copy the test would never be true. The bare event carries only its two
      // days, yet the result must still have the zone Europe/Paris.
      if (&c == &cases.back()) {
        start = MyEvent{};
        start.firstDay = start.lastDay = c.day;
      }
      const std::optional<MyEvent> got = EditByKeys(start, true, c.acts);
      QVERIFY2(got.has_value(), c.name);
      // A missing time prints as -1, so an all-day event reads "-1..-1" in the failure message.
      QVERIFY2(*got == c.expected,
               qPrintable(QStringLiteral("%1: %2 %3/%4 %5..%6 %7")
                              .arg(QLatin1String(c.name), QString::fromStdString(got->title))
                              .arg(got->lastDay.day)
                              .arg(got->lastDay.month)
                              .arg(got->startMinute.value_or(-1))
                              .arg(got->endMinute.value_or(-1))
                              .arg(static_cast<int>(got->repeat.kind))));
    }
  }

  // Escape, "Annuler" and closing the window give nothing, whatever was typed.
  void cancelGivesNone() {
    // The three ways out all go through EditMyEvent and must give an empty optional, for a new
    // event as for an existing one.
    const MyEvent start = NewMyEventOn({2027, 1, 14});
    QVERIFY(!EditByKeys(start, true, {Type("Dentiste"), Press(Qt::Key_Escape)}));
    // The Pause gives the delayed click on "Annuler" time to close the dialog before WithModal
    // checks whether it is still open.
    QVERIFY(!EditByKeys(start, true, {Type("Dentiste"), Alt(Qt::Key_A), Pause()}));
    QVERIFY(!WithModal([](QWidget* w) { w->close(); }, [&] { return EditMyEvent(nullptr, start, false); }));
  }

  // OK with a problem keeps the dialog open, says why beside the fields and
  // puts the focus on the field to mend; once mended, OK writes.
  void problemKeepsTheDialogOpen() {
    // `field` is the object name of the widget that must take the focus. `message` is expected
    // twice: in the problem label and as that widget's accessible description, which is what a
    // screen reader can read out.
    struct Case {
      const char* name;
      std::vector<Act> acts;
      const char* field;
      const char* message;
    };
    // Each case breaks one rule against a form opened on 14 January 2027 from 9:00 to 10:00. An
    // end at 08:00 comes before 09:00 on the same day, and 1 January 2027 comes before the 14th,
    // both as last day and as end of the repetition.
    const std::vector<Case> cases = {
        {"no title", {Press(Qt::Key_Return)}, "TitreRdv", "Donnez un titre au rendez-vous."},
        {"end before start",
         {Type("Dentiste"), Alt(Qt::Key_E), Type("0800"), Press(Qt::Key_Return)},
         "HeureFin",
         "La fin doit venir après le début."},
        {"last day before the first",
         {Type("Vacances"), Alt(Qt::Key_J), Pause(), Alt(Qt::Key_F), Type("01012027"), Press(Qt::Key_Return)},
         "DateFin",
         "Le dernier jour est avant le premier."},
        {"repetition ending before it starts",
         {Type("Cours"), Alt(Qt::Key_R), Press(Qt::Key_Down), Press(Qt::Key_Down), Alt(Qt::Key_S), Press(Qt::Key_Down),
          Alt(Qt::Key_U), Type("01012027"), Press(Qt::Key_Return)},
         "JusquAu",
         "La répétition s'arrête avant le premier jour."},
    };
    for (const Case& c : cases) {
      // Built directly and shown without being modal, so the test keeps control after Enter and
      // can look inside the dialog; EditMyEvent would return only once it closed.
      RendezVousDialog dialog(NewMyEventOn({2027, 1, 14}), true);
      dialog.show();
      dialog.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      for (const Act& act : c.acts) Do(act);
      QVERIFY2(dialog.isVisible(), c.name);
      // Rejected is also the result of a dialog nobody has answered, so this proves only that OK
      // did not accept; the visibility check above proves that it is still open.
      QCOMPARE(dialog.result(), int(QDialog::Rejected));
      auto* problem = Child<QLabel>(dialog, "ProblemeRdv");
      QVERIFY2(problem->isVisible(), c.name);
      QCOMPARE(problem->text(), QString::fromUtf8(c.message));
      QWidget* focus = QApplication::focusWidget();
      QVERIFY(focus != nullptr);
      QWidget* field = dialog.findChild<QWidget*>(QLatin1String(c.field));
      // The focus may sit on the field itself or on a widget inside it; both count.
      QVERIFY2(focus == field || field->isAncestorOf(focus), qPrintable(focus->objectName()));
      QCOMPARE(field->accessibleDescription(), QString::fromUtf8(c.message));
    }
    // Mended, the problem goes as soon as it is, and OK writes.
    RendezVousDialog dialog(NewMyEventOn({2027, 1, 14}), true);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    Do(Press(Qt::Key_Return));
    auto* problem = Child<QLabel>(dialog, "ProblemeRdv");
    QVERIFY(problem->isVisible());
    orv::guitest::SaveShot(dialog, QStringLiteral("rendez-vous-probleme"));
    // Typed with no Alt letter first: it lands in the title only because the refused OK put the
    // focus there.
    Do(Type("Piscine"));
    QVERIFY(!problem->isVisible());
    QVERIFY(Child<QLineEdit>(dialog, "TitreRdv")->accessibleDescription().isEmpty());
    Do(Press(Qt::Key_Return));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // event() is read after the dialog has accepted, when it holds the event written.
    QCOMPARE(dialog.event()->title, std::string("Piscine"));
  }

  // An event copied from another calendar comes back as it went in: its
  // rule, its exceptions, its kept lines, its uid, its odd reminder; a
  // changed title changes the title alone.
  void copiedEventComesBackUnchanged() {
    // Every part is chosen to differ from what the dialog would write by itself, so a field that
    // is rebuilt instead of carried over shows up in the comparison.
    MyEvent e;
    e.uid = "0F3C@elsewhere.example";
    e.title = "Réunion d'équipe";
    e.location = "Salle B";
    e.note = "Ordre du jour\nen pièce jointe";
    e.firstDay = e.lastDay = {2027, 3, 1};
    e.startMinute = 8 * 60;
    e.endMinute = 9 * 60;
    // Deliberately not the pinned Europe/Paris: a dialog that stamped its own zone on each timed
    // event would fail here.
    e.zone = "America/Montreal";
    e.repeat.kind = RepeatKind::Other;
    e.repeat.otherRule = "FREQ=WEEKLY;BYDAY=MO,WE;COUNT=20";
    // 1 March 2027 is a Monday, so both dates fall on days of the rule: the 3rd is a Wednesday and
    // the 15th a Monday.
    e.exceptions = {{2027, 3, 3}, {2027, 3, 15}};
    e.kept = {"CATEGORIES:Travail", "ATTENDEE;CN=Anne:mailto:anne@example.org", "BEGIN:VALARM", "END:VALARM"};
    // Negative means after instead of before: -10 is the "10 minutes après" that the reminder list
    // shows below.
    e.reminderMinutesBefore = -10;
    QCOMPARE(EditByKeys(e, false, {Press(Qt::Key_Return)}), std::optional<MyEvent>(e));

    MyEvent renamed = e;
    renamed.title = "Réunion";
    // End drops any selection and puts the cursor last, so that each Backspace removes one
    // character. Nine of them take off " d'équipe"; the é counts once, although it is two bytes in
    // the std::string.
    QCOMPARE(EditByKeys(e, false, {Press(Qt::Key_End), Press(Qt::Key_Backspace), Press(Qt::Key_Backspace),
                                   Press(Qt::Key_Backspace), Press(Qt::Key_Backspace), Press(Qt::Key_Backspace),
                                   Press(Qt::Key_Backspace), Press(Qt::Key_Backspace), Press(Qt::Key_Backspace),
                                   Press(Qt::Key_Backspace), Press(Qt::Key_Return)}),
             std::optional<MyEvent>(renamed));

    // The dialog shows the rule as kept, and nothing it cannot write enabled.
    RendezVousDialog dialog(e, false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Modifier le rendez-vous"));
    auto* repeat = Child<QComboBox>(dialog, "Repetition");
    QCOMPARE(repeat->currentText(),
             QStringLiteral("Règle d'origine, gardée telle quelle"));
    QCOMPARE(repeat->toolTip(), QStringLiteral("Règle iCalendar d'origine : FREQ=WEEKLY;BYDAY=MO,WE;COUNT=20"));
    // The kept rule already carries its own end, COUNT=20, so no other can be chosen beside it.
    QVERIFY(!Child<QComboBox>(dialog, "FinRepetition")->isEnabled());
    QCOMPARE(Child<QComboBox>(dialog, "Rappel")->currentText(),
             QStringLiteral("Rappel d'origine (10 minutes après)"));
    QVERIFY(!Child<QSpinBox>(dialog, "RappelQuantite")->isEnabled());
    QCOMPARE(Child<QPlainTextEdit>(dialog, "NoteRdv")->toPlainText(), QStringLiteral("Ordre du jour\nen pièce jointe"));
  }

  // What applies is enabled, and the lists read for the first day.
  void controlsFollowTheForm() {
    // The dialog is never shown here: widgets are driven by their setters and read back by
    // isEnabled(), which needs no visible window, unlike isVisible().
    RendezVousDialog dialog(NewMyEventOn({2027, 1, 14}), true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Nouveau rendez-vous"));
    auto* allDay = Child<QCheckBox>(dialog, "JourneeEntiere");
    auto* startTime = Child<QTimeEdit>(dialog, "HeureDebut");
    auto* endTime = Child<QTimeEdit>(dialog, "HeureFin");
    auto* startDay = Child<QDateEdit>(dialog, "DateDebut");
    auto* endDay = Child<QDateEdit>(dialog, "DateFin");
    auto* repeat = Child<QComboBox>(dialog, "Repetition");
    auto* repeatEnd = Child<QComboBox>(dialog, "FinRepetition");
    auto* until = Child<QDateEdit>(dialog, "JusquAu");
    auto* count = Child<QSpinBox>(dialog, "NombreFois");
    auto* reminder = Child<QComboBox>(dialog, "Rappel");
    auto* amount = Child<QSpinBox>(dialog, "RappelQuantite");
    QCOMPARE(startTime->time(), QTime(9, 0));
    QCOMPARE(endTime->time(), QTime(10, 0));
    QVERIFY(startTime->isEnabled());
    QVERIFY(!repeatEnd->isEnabled());
    QVERIFY(!until->isEnabled());
    QVERIFY(!count->isEnabled());
    QVERIFY(!amount->isEnabled());
    QStringList texts;
    // The labels are worked out from the first day. 14 January 2027 is a Thursday, and the second
    // of its month after the 7th, hence "le jeudi", "le 14", "le deuxième jeudi" and "le 14
    // janvier". The tests pick entries by index, so this order matters to them as well.
    for (int i = 0; i < repeat->count(); ++i) texts << repeat->itemText(i);
    QCOMPARE(texts, (QStringList{QStringLiteral("Une seule fois"), QStringLiteral("Tous les jours"),
                                 QStringLiteral("Toutes les semaines le jeudi"), QStringLiteral("Tous les mois le 14"),
                                 QStringLiteral("Tous les mois le deuxième jeudi"),
                                 QStringLiteral("Tous les ans le 14 janvier")}));

    allDay->setChecked(true);
    QVERIFY(!startTime->isEnabled());
    QVERIFY(!endTime->isEnabled());
    allDay->setChecked(false);
    QVERIFY(endTime->isEnabled());

    // The end follows the start; the lists follow the day.
    startDay->setDate(QDate(2027, 1, 28));
    QCOMPARE(endDay->date(), QDate(2027, 1, 28));
    // The 28th is the fourth Thursday and also the last, since a week later is 4 February; the
    // label must then say "dernier".
    QCOMPARE(repeat->itemText(4), QStringLiteral("Tous les mois le dernier jeudi"));
    // The event keeps its length of one hour: 23:30 plus 60 minutes is 00:30, which pushes the
    // last day from the 28th to the 29th.
    startTime->setTime(QTime(23, 30));
    QCOMPARE(endTime->time(), QTime(0, 30));
    QCOMPARE(endDay->date(), QDate(2027, 1, 29));

    // Choosing a repetition enables the list of ends alone; the date and the count each wait for
    // their own entry in that list, 1 for the date and 2 for the count.
    repeat->setCurrentIndex(2);
    QVERIFY(repeatEnd->isEnabled());
    QVERIFY(!until->isEnabled());
    repeatEnd->setCurrentIndex(1);
    QVERIFY(until->isEnabled());
    QCOMPARE(until->date(), QDate(2027, 4, 14));  // three months after the day the form opened on
    repeatEnd->setCurrentIndex(2);
    QVERIFY(!until->isEnabled());
    QVERIFY(count->isEnabled());
    // Entry 3 counts in hours, so the amount 2 set below must come out as 120 minutes.
    reminder->setCurrentIndex(3);
    QVERIFY(amount->isEnabled());
    count->setValue(12);
    amount->setValue(2);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));  // no title yet
    Child<QLineEdit>(dialog, "TitreRdv")->setText(QStringLiteral("Yoga"));
    // setText leaves the cursor at the end, so the typed words are appended. They are sent
    // straight to the widget, with no need for the focus.
    QTest::keyClicks(Child<QLineEdit>(dialog, "TitreRdv"), QStringLiteral(" du soir"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.event());
    const MyEvent e = *dialog.event();
    QCOMPARE(e.title, std::string("Yoga du soir"));
    QCOMPARE(e.repeat.count, std::optional<int>(12));
    QCOMPARE(e.reminderMinutesBefore, std::optional<int>(120));
    // The 29th comes from the end passing midnight, not from the repetition.
    QCOMPARE(e.lastDay, (CivilDate{2027, 1, 29}));

    // The calendar under each date field is in French, weeks from Monday.
    QCOMPARE(startDay->calendarWidget()->locale().language(), QLocale::French);
    QCOMPARE(startDay->calendarWidget()->firstDayOfWeek(), Qt::Monday);
    QVERIFY(startDay->calendarPopup());

    // A changed occurrence repeats with its event: no repetition of its own.
    MyEvent changed = NewMyEventOn({2027, 3, 10});
    changed.title = "Cours";
    // Stands for the occurrence of 8 March, moved to the 10th. `replaces` is what ties it to its
    // event and what must disable the repetition list.
    changed.replaces = CivilDate{2027, 3, 8};
    RendezVousDialog occurrence(changed, false);
    QVERIFY(!Child<QComboBox>(occurrence, "Repetition")->isEnabled());
  }

  // Alt+Down (or F4) opens a date field's calendar; the arrows and Enter
  // pick the day there, Escape closes it.
  void calendarOpensFromTheKeyboard() {
    RendezVousDialog dialog(NewMyEventOn({2027, 7, 1}), true);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // No Pause is needed here: the letter of a field's label moves the focus at once, whereas a
    // button is clicked with a delay.
    Do(Alt(Qt::Key_F));
    auto* end = Child<QDateEdit>(dialog, "DateFin");
    QCOMPARE(QApplication::focusWidget(), end);
    Do(Alt(Qt::Key_Down));
    QCalendarWidget* calendar = end->calendarWidget();
    // The popup opens and closes through the event loop, so its visibility is polled for up to a
    // second instead of being read once.
    QTRY_VERIFY_WITH_TIMEOUT(calendar->window()->isVisible(), 1000);
    QCOMPARE(calendar->selectedDate(), QDate(2027, 7, 1));
    // Keys go to the widget inside the calendar that has its focus, if there is one, and to the
    // calendar itself otherwise. Two Rights from 1 July select 3 July.
    QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Right);
    QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Right);
    QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!calendar->window()->isVisible(), 1000);
    QCOMPARE(end->date(), QDate(2027, 7, 3));
    // form() gives what the dialog holds now, without OK, so it shows that the form heard of the
    // change and not just the field.
    QCOMPARE(dialog.form().endDay, (CivilDate{2027, 7, 3}));
    QTest::keyClick(end, Qt::Key_F4);
    QTRY_VERIFY_WITH_TIMEOUT(calendar->window()->isVisible(), 1000);
    // One Right moves from 3 to 4 July. Escape then closes the popup without taking that step
    // back.
    QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Right);
    QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!calendar->window()->isVisible(), 1000);
    // The field takes each day the arrows reach, and the form with it.
    QCOMPARE(end->date(), QDate(2027, 7, 4));
    QCOMPARE(dialog.form().endDay, (CivilDate{2027, 7, 4}));
    QVERIFY(dialog.isVisible());  // Escape in the calendar closes the calendar only
  }

  // F1 is sent to the widget with the focus and must still reach the dialog. The help has to be a
  // window of its own, and its page is matched by the end of its path because the folder before it
  // depends on the installation.
  void f1OpensTheHelp() {
    RendezVousDialog dialog(NewMyEventOn({2027, 1, 14}), true);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    HelpWindow* help = dialog.helpWindow();
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QVERIFY(help->browser()->source().toLocalFile().endsWith(QStringLiteral("help/rendez-vous.html")));
    QCOMPARE(help->browser()->documentTitle(), QStringLiteral("Vos rendez-vous"));
    help->close();
  }

  // The question asked before changing or deleting a repeated event.
  void scopeQuestionAnswers() {
    // `answer` gets the open box and must close it; an empty `expected` means that the user backed
    // out.
    struct Case {
      const char* name;
      bool deleting;
      std::function<void(QMessageBox*)> answer;
      std::optional<EditScope> expected;
    };
    // Both helpers return a lambda that outlives their call, so they capture by value. `name` is a
    // bare pointer, good here because it is given string literals.
    auto clickNamed = [](const char* name) {
      return [name](QMessageBox* box) { Child<QAbstractButton>(*box, name)->click(); };
    };
    auto press = [](Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) {
      return [key, m](QMessageBox*) { QTest::keyClick(QApplication::focusWidget(), key, m); };
    };
    // Enter with nothing moved must give the narrower answer even when deleting, so a hasty key
    // press touches one occurrence and not the whole series.
    const std::vector<Case> cases = {
        {"this one", false, clickNamed("CetteOccurrence"), EditScope::ThisOne},
        {"all", true, clickNamed("ToutesOccurrences"), EditScope::All},
        {"cancel", true, clickNamed("AnnulerPortee"), std::nullopt},
        {"Enter: this one", true, press(Qt::Key_Return), EditScope::ThisOne},
        {"Alt+T: all", false, press(Qt::Key_T, Qt::AltModifier), EditScope::All},
        {"Escape", false, press(Qt::Key_Escape), std::nullopt},
    };
    for (const Case& c : cases) {
      QString title;
      QStringList buttons;
      const std::optional<EditScope> got = WithModal(
          [&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box != nullptr);
            // Title and button texts are copied out before the answer is given, since the box
            // closes with it and the checks run after AskEditScope has returned.
            title = box->windowTitle();
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            if (QString::fromLatin1(c.name) == QLatin1String("this one")) orv::guitest::SaveShot(*box, QStringLiteral("rendez-vous-portee"));
            c.answer(box);
          },
          [&] { return AskEditScope(nullptr, c.deleting); });
      QVERIFY2(got == c.expected, c.name);
      QCOMPARE(title, c.deleting ? QStringLiteral("Supprimer le rendez-vous") : QStringLiteral("Modifier le rendez-vous"));
      // Removes the & that marks each Alt letter. The sort follows because a message box orders
      // its buttons by the platform's habit, so only the set of texts can be compared.
      buttons.replaceInStrings(QStringLiteral("&"), QString());
      buttons.sort();
      QCOMPARE(buttons, (QStringList{QStringLiteral("Annuler"), QStringLiteral("Cette occurrence seulement"),
                                     QStringLiteral("Toutes les occurrences")}));
    }
  }

  // Pictures of the dialog filled in, for a look (ORVALIS_SCREENSHOTS).
  void pictures() {
    // The slot only produces pictures and checks little, so it is skipped when the variable is
    // unset or empty.
    if (qEnvironmentVariableIsEmpty("ORVALIS_SCREENSHOTS")) QSKIP("ORVALIS_SCREENSHOTS names no folder");
    MyEvent e = NewMyEventOn({2026, 9, 17});
    e.title = "Cours de dessin";
    e.location = "Maison des associations";
    e.note = "Apporter des fusains et le carnet.";
    e.startMinute = 18 * 60;
    e.endMinute = 20 * 60;
    e.repeat.kind = RepeatKind::Weekly;
    e.repeat.until = CivilDate{2027, 6, 24};
    e.reminderMinutesBefore = 15;
    RendezVousDialog dialog(e, false);
    dialog.show();
    // Being exposed is enough to take a picture; the window has to be active only where keys are
    // sent, as for the calendar at the end.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    orv::guitest::SaveShot(dialog, QStringLiteral("rendez-vous-modifier"));
    // The longest texts of the lists: a day some months lack, a kept rule.
    MyEvent leap = NewMyEventOn({2028, 2, 29});
    leap.title = "Anniversaire de Léa";
    leap.repeat.kind = RepeatKind::MonthlyOnDay;
    // 1000 minutes are 16 hours 40, not a whole number of hours.
    leap.reminderMinutesBefore = 1000;
    RendezVousDialog leapDialog(leap, false);
    leapDialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&leapDialog));
    orv::guitest::SaveShot(leapDialog, QStringLiteral("rendez-vous-29-fevrier"));
    MyEvent copied = leap;
    // No end date and no count beside the rule, which says it all in iCalendar's terms: every
    // second month, on the first and third Monday, at 9 and at 18 hours.
    copied.repeat = {RepeatKind::Other, std::nullopt, std::nullopt, "FREQ=MONTHLY;INTERVAL=2;BYDAY=1MO,3MO;BYHOUR=9,18"};
    RendezVousDialog copiedDialog(copied, false);
    copiedDialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&copiedDialog));
    orv::guitest::SaveShot(copiedDialog, QStringLiteral("rendez-vous-regle-gardee"));
    RendezVousDialog holiday(NewMyEventOn({2027, 7, 1}), true);
    holiday.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holiday));
    Child<QCheckBox>(holiday, "JourneeEntiere")->setChecked(true);
    orv::guitest::SaveShot(holiday, QStringLiteral("rendez-vous-nouveau-journee"));
    // The calendar of a date field, open.
    holiday.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&holiday));
    auto* day = Child<QDateEdit>(holiday, "DateDebut");
    day->setFocus();
    QTest::keyClick(day, Qt::Key_F4);
    // The calendar sits inside a popup window of its own, so that window is what gets waited for,
    // pictured and closed, not the dialog.
    QWidget* popup = day->calendarWidget()->window();
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 1000);
    orv::guitest::SaveShot(*popup, QStringLiteral("rendez-vous-calendrier"));
    popup->close();
  }

 private:
  // Deletes the folder and its contents when destroyed; as a member it lasts through all the
  // slots.
  QTemporaryDir configDir_;
};

// Creates the QApplication that initTestCase looks up, then runs the slots. The moc file is
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(RendezVousTest)
#include "rendez_vous_test.moc"
