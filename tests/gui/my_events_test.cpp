// The user's own events, "Mes rendez-vous": the file written whole at each
// change and read back as an agenda, the undo of every change, a repeated
// event changed or deleted on one day or on all, a file changed by another
// program or edited into something unreadable, a write cut short, the import
// of another agenda, and the main window's keys and clicks on a day.
#include <csignal>
#include <memory>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "agenda_library.h"
#include "agenda_store.h"
#include "agendas/agenda_month.h"
#include "agendas_dialog.h"
#include "anniversary_editor.h"
#include "app_setup.h"
#include "clock.h"
#include "data_paths.h"
#include "feast_panel.h"
#include "form_paques.h"
#include "gui_test_helpers.h"
#include "ical_export_dialog.h"
#include "month_grid_view.h"
#include "my_events_store.h"
#include "pixel_test_helpers.h"
#include "shot_helpers.h"
#include "reminder_dialog.h"

using namespace orv::gui;
using orv::CivilDate;
using orv::EditScope;
using orv::MyEvent;
using orv::guitest::Child;

namespace {

constexpr CivilDate kToday{2027, 3, 10};

// The three kinds of event: a weekly class (Mondays from 1 March to the end
// of June, 18:00 to 19:30), a holiday of three days, a timed appointment.
MyEvent WeeklyClass() {
  MyEvent e;
  e.title = "Cours de chant";
  e.firstDay = e.lastDay = {2027, 3, 1};
  e.startMinute = 18 * 60;
  e.endMinute = 19 * 60 + 30;
  e.zone = "Europe/Paris";
  e.repeat.kind = orv::RepeatKind::Weekly;
  e.repeat.until = CivilDate{2027, 6, 28};
  return e;
}

MyEvent Holiday() {
  MyEvent e;
  e.title = "Vacances à la mer";
  e.firstDay = {2027, 3, 15};
  e.lastDay = {2027, 3, 17};
  return e;
}

MyEvent Appointment() {
  MyEvent e;
  e.title = "Dentiste";
  e.location = "Cabinet du Dr Martin";
  e.firstDay = e.lastDay = {2027, 3, 24};
  e.startMinute = 10 * 60;
  e.endMinute = 10 * 60 + 30;
  e.zone = "Europe/Paris";
  e.reminderMinutesBefore = 60;
  return e;
}

orv::DayNumber Day(CivilDate d) { return orv::DayFromCivil(d.year, d.month, d.day); }

// The occurrences of March 2027 in the file, as any agenda is read.
std::vector<orv::AgendaOccurrence> MarchOf(const QString& path) {
  const orv::AgendaRead read = orv::ReadAgendaFile(QFile::encodeName(path).toStdString());
  if (!read.agenda) return {};
  std::vector<orv::AgendaOccurrence> out;
  for (const auto& o : *orv::OccurrencesOfYear(*read.agenda, 2027, "Europe/Paris"))
    if (o.firstDay <= Day({2027, 3, 31}) && o.lastDay >= Day({2027, 3, 1})) out.push_back(o);
  return out;
}

QStringList Titles(const std::vector<orv::AgendaOccurrence>& occurrences) {
  QStringList out;
  for (const auto& o : occurrences) out << QString::fromStdString(o.title);
  return out;
}

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int TileOf(const MonthGridView& grid, int day) {
  for (int i = 1; i < orv::kTileCount; ++i)
    if (grid.model().tiles[static_cast<std::size_t>(i)].visible &&
        grid.model().tiles[static_cast<std::size_t>(i)].day == day)
      return i;
  return -1;
}

// The line of the own agenda on a day's tile.
std::optional<orv::EventLine> OwnLineOn(const FormPaques& w, int day) {
  for (const orv::EventLine& l : orv::EventLinesOf(w.monthGrid()->agendaEvents(TileOf(*w.monthGrid(), day))))
    if (l.agenda == w.agendaLibrary()->ownRow()) return l;
  return std::nullopt;
}

// What the store asked and told, answered as set.
struct Answers {
  bool overwrite = false;
  QStringList asked, told, informed;
  void On(MyEventsStore& store) {
    store.setQuestion([this](QWidget*, const QString& name, const QString& text, const QString&) {
      asked << name + QStringLiteral(": ") + text;
      return overwrite;
    });
    store.setTeller([this](QWidget*, const QString& text) { told << text; });
    store.setInformer([this](QWidget*, const QString& text) { informed << text; });
  }
};

// The entries of the next menu that pops up (then closed, after the entry
// named `trigger`, when there is one, was chosen).
void WatchNextMenu(QString* entries, const QString& trigger = {}) {
  QTimer::singleShot(0, [entries, trigger] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* a : menu->actions())
      *entries += (a->isSeparator() ? QStringLiteral("-") : a->text()) + (a->isEnabled() ? "" : " (grisé)") + QLatin1Char('|');
    QAction* chosen = nullptr;
    for (QAction* a : menu->actions())
      if (!trigger.isEmpty() && a->text() == trigger) chosen = a;
    menu->close();
    if (chosen != nullptr) chosen->trigger();
  });
}

}  // namespace

class MyEventsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(configDir_.isValid());
    orv::guitest::UseSettingsIn(configDir_.path());
    SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }
  void init() {
    QSettings s;
    s.clear();
    s.sync();
    SetClockForTesting(kToday);
    SetZoneForTesting("Europe/Paris");
    QVERIFY(files_.emplace().isValid());
    QFile::remove(MyEventsPath());
  }
  void cleanup() {
    SetClockForTesting(std::nullopt);
    SetZoneForTesting(std::nullopt);
    QFile::remove(MyEventsPath());
    files_.reset();
  }

  // Each kind written, changed, deleted, then every step undone and made
  // again: the file read back by the agendas' reader holds at each step the
  // occurrences the list says, and the data folder is made at the first write.
  void eachKindIsWrittenChangedDeletedAndUndone() {
    const struct {
      const char* name;
      MyEvent event;
      QList<int> firstDays;  // of the March occurrences
      int lastDayOfFirst;
    } kKinds[] = {
        {"weekly", WeeklyClass(), {1, 8, 15, 22, 29}, 1},
        {"three days", Holiday(), {15}, 17},
        {"timed", Appointment(), {24}, 24},
    };
    for (const auto& kind : kKinds) {
      const QString path = files_->filePath(QStringLiteral("donnees/%1/Mes rendez-vous.ics").arg(kind.name));
      MyEventsStore store(path);
      Answers answers;
      answers.On(store);
      store.Load();
      QVERIFY2(store.events().empty() && store.problem().isEmpty(), kind.name);
      QVERIFY(store.agendaRead().agenda);  // an empty agenda, not a missing file

      QVERIFY2(store.Apply(orv::WithEventAdded(store.events(), kind.event), QStringLiteral("Ajouter")), kind.name);
      QVERIFY(QFile::exists(path));
      std::vector<orv::AgendaOccurrence> march = MarchOf(path);
      QList<int> days;
      for (const auto& o : march) days << orv::CivilFromDay(o.firstDay).day;
      QCOMPARE(days, kind.firstDays);
      QCOMPARE(orv::CivilFromDay(march.front().lastDay).day, kind.lastDayOfFirst);
      QCOMPARE(march.front().startMinute, kind.event.startMinute);
      QCOMPARE(march.front().endMinute, kind.event.endMinute);
      QCOMPARE(march.front().reminderMinutesBefore, kind.event.reminderMinutesBefore);
      QCOMPARE(store.events().size(), std::size_t{1});
      const std::string uid = store.events().front().uid;
      QVERIFY(!uid.empty());
      // The agenda the views show is the file just written.
      QCOMPARE(store.agendaRead().agenda->EventCount(), std::size_t{1});

      MyEvent changed = store.events().front();
      changed.title = "Changé";
      QVERIFY(store.Apply(orv::WithEventChanged(store.events(), uid, std::nullopt, changed, EditScope::All),
                          QStringLiteral("Modifier")));
      QCOMPARE(Titles(MarchOf(path)).first(), QStringLiteral("Changé"));
      QCOMPARE(MarchOf(path).size(), march.size());

      QVERIFY(store.Apply(orv::WithEventDeleted(store.events(), uid, std::nullopt, EditScope::All),
                          QStringLiteral("Supprimer")));
      QVERIFY(MarchOf(path).empty());
      QVERIFY(QFile::exists(path));  // a calendar with nothing in it

      QCOMPARE(store.undoText(), QStringLiteral("Supprimer"));
      QVERIFY(store.Undo());
      QCOMPARE(Titles(MarchOf(path)).first(), QStringLiteral("Changé"));
      QVERIFY(store.Undo());
      QCOMPARE(Titles(MarchOf(path)).first(), QString::fromStdString(kind.event.title));
      QVERIFY(store.Undo());
      QVERIFY(MarchOf(path).empty());
      QVERIFY(!store.canUndo());
      QVERIFY(!store.Undo());
      QCOMPARE(store.redoText(), QStringLiteral("Ajouter"));
      QVERIFY(store.Redo());
      QVERIFY(store.Redo());
      QCOMPARE(Titles(MarchOf(path)).first(), QStringLiteral("Changé"));
      // A new change drops what could be made again.
      QVERIFY(store.Apply(orv::WithEventAdded(store.events(), Appointment()), QStringLiteral("Ajouter 2")));
      QVERIFY(!store.canRedo());
      QVERIFY2(answers.asked.isEmpty() && answers.told.isEmpty(), qPrintable(answers.told.join('\n')));

      // The next start reads what the last write left.
      MyEventsStore again(path);
      again.Load();
      QCOMPARE(again.events().size(), std::size_t{2});
    }
  }

  // A repeated event from the main window: one occurrence changed, another
  // deleted, then the whole event changed; the changed one stays changed,
  // the deleted one stays deleted; Ctrl+Z takes each back.
  void aRepeatedEventChangedOnOneDayOrOnAll() {
    auto w = std::make_unique<FormPaques>();
    std::optional<EditScope> scope;
    std::string title;
    int asked = 0;
    w->setEventDialogs(
        [&](QWidget*, const MyEvent& e, bool isNew) -> std::optional<MyEvent> {
          if (isNew) return WeeklyClass();
          MyEvent out = e;
          out.title = title;
          return out;
        },
        [&](QWidget*, bool) {
          ++asked;
          return scope;
        });
    w->StartUp();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->NewEventOn(1);
    const QString path = MyEventsPath();
    QCOMPARE(MarchOf(path).size(), std::size_t{5});

    // Shown at once, on the tiles and in the year list.
    QVERIFY(OwnLineOn(*w, 8));
    QCOMPARE(OwnLineOn(*w, 8)->text, std::string("18:00 Cours de chant"));

    const auto change = [&](int day, EditScope s, const char* newTitle) {
      scope = s;
      title = newTitle;
      const std::optional<orv::EventLine> line = OwnLineOn(*w, day);
      QVERIFY(line);
      w->ChangeEvent(*line);
    };
    change(8, EditScope::ThisOne, "Cours déplacé");
    QCOMPARE(asked, 1);
    QCOMPARE(Titles(MarchOf(path)), (QStringList{"Cours de chant", "Cours déplacé", "Cours de chant",
                                                 "Cours de chant", "Cours de chant"}));
    scope = EditScope::ThisOne;
    w->DeleteEvent(*OwnLineOn(*w, 15));
    QCOMPARE(asked, 2);
    QVERIFY(!OwnLineOn(*w, 15));
    QCOMPARE(Titles(MarchOf(path)), (QStringList{"Cours de chant", "Cours déplacé", "Cours de chant", "Cours de chant"}));
    change(22, EditScope::All, "Chant");
    QCOMPARE(Titles(MarchOf(path)), (QStringList{"Chant", "Cours déplacé", "Chant", "Chant"}));
    // "Annuler" in the question: nothing changes.
    scope = std::nullopt;
    w->DeleteEvent(*OwnLineOn(*w, 29));
    QCOMPARE(MarchOf(path).size(), std::size_t{4});

    // The window's undo, from the keys, down to the file without the event.
    w->monthGrid()->setFocus();
    for (const QStringList& before : {QStringList{"Cours de chant", "Cours déplacé", "Cours de chant", "Cours de chant"},
                                      QStringList{"Cours de chant", "Cours déplacé", "Cours de chant", "Cours de chant",
                                                  "Cours de chant"},
                                      QStringList{"Cours de chant", "Cours de chant", "Cours de chant",
                                                  "Cours de chant", "Cours de chant"},
                                      QStringList{}}) {
      QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(Titles(MarchOf(path)), before);
    }
    QVERIFY(!OwnLineOn(*w, 1));
    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(OwnLineOn(*w, 1));
  }

  // Another program wrote the file since it was read: the change asks
  // first; kept, the file is the other program's and is read again (and the
  // steps made on the former list can no longer be undone); written over, it
  // is the list's.
  void aFileChangedMeanwhileIsNotWrittenOverSilently() {
    const QString path = files_->filePath(QStringLiteral("Mes rendez-vous.ics"));
    MyEventsStore store(path);
    Answers answers;
    answers.On(store);
    store.Load();
    QVERIFY(store.Apply(orv::WithEventAdded({}, Holiday()), QStringLiteral("Ajouter")));
    // Written by another program, before the watch has told.
    const QByteArray theirs = QByteArray::fromStdString(orv::MyEventsText(orv::WithEventAdded({}, Appointment())));
    orv::guitest::WriteFile(path, theirs);

    answers.overwrite = false;
    QVERIFY(!store.Apply(orv::WithEventAdded(store.events(), WeeklyClass()), QStringLiteral("Ajouter")));
    QCOMPARE(answers.asked.size(), 1);
    QVERIFY(answers.asked[0].startsWith(QStringLiteral("QuestionFichierModifie: Le fichier « ")));
    QVERIFY(answers.asked[0].contains(QStringLiteral("a été modifié par un autre programme")));
    QCOMPARE(Bytes(path), theirs);
    QCOMPARE(store.events().size(), std::size_t{1});
    QCOMPARE(store.events().front().title, std::string("Dentiste"));
    QVERIFY(!store.canUndo());

    orv::guitest::WriteFile(path, QByteArray::fromStdString(orv::MyEventsText(orv::WithEventAdded({}, Holiday()))));
    answers.overwrite = true;
    QVERIFY(store.Apply(orv::WithEventAdded(store.events(), WeeklyClass()), QStringLiteral("Ajouter")));
    QCOMPARE(answers.asked.size(), 2);
    QCOMPARE(Titles(MarchOf(path)).count(QStringLiteral("Dentiste")), 1);
    QCOMPARE(Titles(MarchOf(path)).count(QStringLiteral("Cours de chant")), 5);

    // Told by the watch: read again without a question, and shown.
    QSignalSpy changed(&store, &MyEventsStore::changed);
    orv::guitest::WriteFile(path, theirs);
    QTRY_VERIFY(changed.count() > 0);
    QCOMPARE(store.events().size(), std::size_t{1});
    QVERIFY(store.Apply(orv::WithEventAdded(store.events(), Holiday()), QStringLiteral("Ajouter")));
    QCOMPARE(answers.asked.size(), 2);
  }

  // A file that does not read is kept as it is, and every change says why;
  // mended, it is read again and changed as any.
  void aFileThatDoesNotReadIsKept() {
    const QString path = files_->filePath(QStringLiteral("Mes rendez-vous.ics"));
    const QByteArray garbage("Mes rendez-vous de mars :\n- dentiste le 24\n");
    orv::guitest::WriteFile(path, garbage);
    AgendaLibrary library(path, nullptr);
    MyEventsStore& store = *library.myEvents();
    Answers answers;
    answers.On(store);
    library.Load();
    QVERIFY(!store.problem().isEmpty());
    QVERIFY(!store.agendaRead().agenda);
    QVERIFY(QString::fromStdString(library.list().Rows()[0].detail).startsWith(QStringLiteral("Illisible : ")));

    QVERIFY(!store.Apply(orv::WithEventAdded(store.events(), Holiday()), QStringLiteral("Ajouter")));
    QCOMPARE(answers.told.size(), 1);
    QVERIFY2(answers.told[0].contains(QStringLiteral("ne peut être lu")) &&
                 answers.told[0].contains(QStringLiteral("gardé tel quel")),
             qPrintable(answers.told[0]));
    QCOMPARE(Bytes(path), garbage);

    // A blank file holds nothing to lose: read as no events, and written.
    for (const QByteArray& blank : {QByteArray(), QByteArray("\r\n  \n")}) {
      orv::guitest::WriteFile(path, blank);
      store.RereadIfChanged();
      QVERIFY2(store.problem().isEmpty(), qPrintable(store.problem()));
      QVERIFY(store.events().empty());
    }
    QVERIFY(store.Apply(orv::WithEventAdded(store.events(), Holiday()), QStringLiteral("Ajouter")));
    QCOMPARE(MarchOf(path).size(), std::size_t{1});

    // Parts that do not read are dropped only when the user says so.
    const QByteArray partly = QByteArray::fromStdString(orv::MyEventsText(orv::WithEventAdded({}, Holiday())))
                                  .replace("END:VCALENDAR", "BEGIN:VEVENT\r\nSUMMARY:sans date\r\nEND:VEVENT\r\nEND:VCALENDAR");
    orv::guitest::WriteFile(path, partly);
    store.RereadIfChanged();
    QVERIFY(store.problem().isEmpty());
    QCOMPARE(store.events().size(), std::size_t{1});
    answers.overwrite = false;
    QVERIFY(!store.Apply(orv::WithEventAdded(store.events(), Appointment()), QStringLiteral("Ajouter")));
    QCOMPARE(answers.asked.size(), 1);
    QVERIFY(answers.asked[0].startsWith(QStringLiteral("QuestionElementsIllisibles")));
    QCOMPARE(Bytes(path), partly);
    answers.overwrite = true;
    QVERIFY(store.Apply(orv::WithEventAdded(store.events(), Appointment()), QStringLiteral("Ajouter")));
    QCOMPARE(MarchOf(path).size(), std::size_t{2});
  }

  // A program killed in the middle of a write (the new file not yet put in
  // place) leaves the former file whole, and the next start reads it.
  void aWriteCutShortLeavesTheFormerFile() {
    const QString path = files_->filePath(QStringLiteral("Mes rendez-vous.ics"));
    {
      MyEventsStore store(path);
      store.Load();
      QVERIFY(store.Apply(orv::WithEventAdded({}, Holiday()), QStringLiteral("Ajouter")));
    }
    const QByteArray former = Bytes(path);
    const std::string next = orv::MyEventsText(orv::WithEventAdded(orv::WithEventAdded({}, Holiday()), Appointment()));
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
      // As the store writes: half of the new file, then killed.
      QSaveFile file(path);
      if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        file.write(next.data(), static_cast<qint64>(next.size() / 2));
      ::kill(::getpid(), SIGKILL);
      ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QCOMPARE(Bytes(path), former);
    // And within this program: a write given up is no write.
    {
      QSaveFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
      file.write(next.data(), static_cast<qint64>(next.size() / 2));
      file.cancelWriting();
      QVERIFY(!file.commit());
    }
    QCOMPARE(Bytes(path), former);
    MyEventsStore again(path);
    again.Load();
    QVERIFY(again.problem().isEmpty());
    QCOMPARE(again.events().size(), std::size_t{1});
    QCOMPARE(Titles(MarchOf(path)), QStringList{QStringLiteral("Vacances à la mer")});
  }

  // "Importer dans mes rendez-vous" in the agendas' list: the chosen
  // agenda's events copied, how many said, undone as one step; the own
  // agenda is first, can be neither removed nor imported into itself.
  void anAgendaIsImported() {
    const QString own = files_->filePath(QStringLiteral("Mes rendez-vous.ics"));
    const QString club = files_->filePath(QStringLiteral("club.ics"));
    orv::guitest::WriteFile(
        club, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//essai//FR\r\nX-WR-CALNAME:Club\r\n"
              "BEGIN:VEVENT\r\nUID:a@essai\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:20270312T133000Z\r\n"
              "DTEND:20270312T143000Z\r\nSUMMARY:Piscine\r\nEND:VEVENT\r\n"
              "BEGIN:VEVENT\r\nUID:b@essai\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270320\r\n"
              "DTEND;VALUE=DATE:20270322\r\nSUMMARY:Stage\r\nEND:VEVENT\r\n"
              "BEGIN:VEVENT\r\nSUMMARY:sans date\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    AgendaLibrary library(own, nullptr);
    Answers answers;
    answers.On(*library.myEvents());
    library.Load();
    QCOMPARE(library.Add(club), 1);
    AgendasDialog dialog(&library);
    auto* remove = Child<QPushButton>(dialog, "RetirerAgenda");
    auto* import = Child<QPushButton>(dialog, "ImporterAgenda");
    QVERIFY(remove && import);
    dialog.setCurrentRow(0);
    QVERIFY(!remove->isEnabled());
    QVERIFY(!import->isEnabled());
    QCOMPARE(library.list().Rows()[0].name, std::string("Mes rendez-vous"));
    dialog.setCurrentRow(1);
    QVERIFY(remove->isEnabled());
    QVERIFY(import->isEnabled());

    import->click();
    QCOMPARE(answers.informed,
             QStringList{QStringLiteral("2 événements copiés dans « Mes rendez-vous ». 1 élément illisible ignoré.")});
    QCOMPARE(library.myEvents()->events().size(), std::size_t{2});
    QCOMPARE(library.list().Rows()[0].detail, std::string("Mes rendez-vous.ics — 2 événements"));
    // Copied twice: new copies of their own.
    QVERIFY(dialog.ImportCurrent());
    QCOMPARE(library.myEvents()->events().size(), std::size_t{4});
    QCOMPARE(library.myEvents()->undoText(), QStringLiteral("Importer « Club »"));
    library.myEvents()->Undo();
    QCOMPARE(library.myEvents()->events().size(), std::size_t{2});
    // The club's file is never written.
    QVERIFY(Bytes(club).contains("SUMMARY:sans date"));

    // Delete on the own row leaves it.
    dialog.setCurrentRow(0);
    QTest::keyClick(Child<QListWidget>(dialog, "ListeAgendas"), Qt::Key_Delete);
    QCOMPARE(library.list().size(), 2);
    orv::guitest::SaveShot(dialog, QStringLiteral("agendas-mes-rendez-vous"));
  }

  // The own agenda is listed first wherever agendas are: its colour, box
  // and reminders kept in the settings apart from the others', its events
  // in the export's and the reminders' boxes.
  void theOwnAgendaIsFirstEverywhere() {
    const QString own = files_->filePath(QStringLiteral("Mes rendez-vous.ics"));
    const QString club = files_->filePath(QStringLiteral("club.ics"));
    orv::guitest::WriteFile(club, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nX-WR-CALNAME:Club\r\nEND:VCALENDAR\r\n");
    {
      AgendaLibrary library(own, nullptr);
      library.Load();
      QCOMPARE(library.ownRow(), 0);
      QVERIFY(library.list().entry(0).reminded);
      QCOMPARE(library.Add(club), 1);
      library.SetColour(0, QColor(0x12, 0x34, 0x56));
      library.SetChecked(0, false);
      library.SetReminded(0, false);
      library.Remove(0);
      QCOMPARE(library.list().size(), 2);
    }
    QSettings s;
    QCOMPARE(s.value(QStringLiteral("Agendas/Nombre")).toString(), QStringLiteral("1"));
    QCOMPARE(s.value(QStringLiteral("Agendas/1/Fichier")).toString(), club);
    QCOMPARE(s.value(QStringLiteral("Agendas/MesRendezVous/Couleur")).toString(), QStringLiteral("#123456"));
    AgendaLibrary library(own, nullptr);
    library.Load();
    QCOMPARE(library.list().size(), 2);
    QCOMPARE(library.list().entry(0).colour, (orv::AgendaColour{0x12, 0x34, 0x56}));
    QVERIFY(!library.list().entry(0).checked);
    QVERIFY(!library.list().entry(0).reminded);
    QCOMPARE(library.list().entry(1).path, club.toStdString());
    // A hand-edited value that does not read keeps its default.
    s.setValue(QStringLiteral("Agendas/MesRendezVous/Couleur"), QStringLiteral("rouge"));
    s.setValue(QStringLiteral("Agendas/MesRendezVous/Rappels"), QStringLiteral("oui"));
    s.sync();
    const orv::AgendaEntry entry = ReadOwnAgendaEntry(own);
    QCOMPARE(entry.colour, orv::kOwnAgendaColour);
    QVERIFY(entry.reminded);

    library.SetChecked(0, true);
    library.SetReminded(0, true);
    ReminderDialog reminders(QStringLiteral("/usr/bin/orvalis"));
    reminders.setAgendas(&library);
    auto* box = Child<QCheckBox>(reminders, "RappelAgenda(0)");
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Mes rendez-vous"));
    QVERIFY(box->isChecked());
    QVERIFY(Child<QCheckBox>(reminders, "RappelAgenda(1)"));

    // Without a window (the printing command, the session's reminders):
    // the own file in the data folder, first, by the settings' boxes.
    {
      MyEventsStore store(MyEventsPath());
      store.Load();
      QVERIFY(store.Apply(orv::WithEventAdded({}, Holiday()), QStringLiteral("Ajouter")));
    }
    for (const bool reminded : {false, true}) {
      const std::vector<orv::ListedAgenda> stored = StoredAgendas(reminded);
      QVERIFY(!stored.empty());
      QCOMPARE(stored[0].index, 0);
      QVERIFY(stored[0].agenda);
      QCOMPARE(stored[0].agenda->Name(), std::string("Mes rendez-vous"));
    }
    s.setValue(QStringLiteral("Agendas/MesRendezVous/Rappels"), QStringLiteral("0"));
    s.sync();
    for (const orv::ListedAgenda& a : StoredAgendas(true)) QVERIFY(a.index != 0);
  }

  // The keys and clicks of a day: Enter and a double click write a new
  // event on it, Ctrl+N on the grid's day from anywhere, Space still shows
  // the day's feasts; a double click on an own event's line opens it, in
  // the year list too; Ctrl+Z in the anniversaries panel stays its own.
  void theDayOpensANewEvent() {
    auto w = std::make_unique<FormPaques>();
    QList<std::pair<MyEvent, bool>> opened;
    std::optional<MyEvent> answer;
    w->setEventDialogs(
        [&](QWidget*, const MyEvent& e, bool isNew) {
          opened.push_back({e, isNew});
          return answer;
        },
        [](QWidget*, bool) { return std::optional<EditScope>(EditScope::All); });
    w->StartUp();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    MonthGridView* grid = w->monthGrid();
    grid->setFocus();
    grid->setFocusedDay(12);

    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.back().second);
    QCOMPARE(opened.back().first.firstDay, (CivilDate{2027, 3, 12}));
    QCOMPARE(opened.back().first.lastDay, (CivilDate{2027, 3, 12}));
    QSignalSpy panel(grid, &MonthGridView::dayOpened);
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(panel.count(), 1);
    QCOMPARE(opened.size(), 1);
    QTest::keyClick(w->findChild<QListWidget*>(QStringLiteral("List3")), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.back().first.firstDay, (CivilDate{2027, 3, 12}));

    // A double click on an empty tile; OK writes the event, shown at once.
    answer = Appointment();
    const int tile = TileOf(*grid, 24);
    QTest::mouseDClick(grid, Qt::LeftButton, Qt::NoModifier, grid->onScreen(grid->tileRect(tile)).center());
    QCOMPARE(opened.size(), 3);
    QCOMPARE(opened.back().first.firstDay, (CivilDate{2027, 3, 24}));
    QVERIFY(OwnLineOn(*w, 24));
    QCOMPARE(grid->agendaLines(tile), QStringList{QStringLiteral("10:00 Dentiste")});
    bool listed = false;
    for (const std::string& line : w->yearView().lines) listed |= line.find("Dentiste") != std::string::npos;
    QVERIFY(listed);

    // On its line: the event itself, to be changed.
    answer.reset();
    const QRect room = grid->labelRect(tile);
    int y = room.bottom() - 2;
    QCOMPARE(grid->agendaLineAt(tile, QPoint(room.center().x(), y)), 0);
    QTest::mouseDClick(grid, Qt::LeftButton, Qt::NoModifier, grid->onScreen(QRect(room.center().x(), y, 1, 1)).topLeft());
    QCOMPARE(opened.size(), 4);
    QVERIFY(!opened.back().second);
    QCOMPARE(opened.back().first.title, std::string("Dentiste"));
    QCOMPARE(grid->agendaLineAt(tile, room.topLeft()), -1);

    // In the year list: a double click on its line opens it too.
    QListWidget* list = w->findChild<QListWidget*>(QStringLiteral("List3"));
    int row = -1;
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->text().contains(QStringLiteral("Dentiste"))) row = i;
    QVERIFY(row >= 0);
    if (!list->isVisible()) w->ToggleSidePanel();
    QTRY_VERIFY(list->isVisible());
    // (as the list's double click says it)
    emit list->itemDoubleClicked(list->item(row));
    QCOMPARE(opened.size(), 5);
    QCOMPARE(opened.back().first.title, std::string("Dentiste"));

    // The grid's menu on the line: change, delete; the own events' undo.
    QString entries;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      for (QAction* a : menu->actions()) entries += a->text() + QLatin1Char('|');
      for (QAction* a : menu->actions())
        if (a->objectName() == QStringLiteral("SupprimerRendezVous")) a->trigger();
      menu->close();
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, grid->onScreen(QRect(room.center().x(), y, 1, 1)).topLeft(),
                                grid->mapToGlobal(grid->onScreen(QRect(room.center().x(), y, 1, 1)).topLeft()));
    QApplication::sendEvent(grid, &menuEvent);
    QVERIFY2(entries.startsWith(QStringLiteral("&Nouveau rendez-vous…|Modifier…|Supprimer|")), qPrintable(entries));
    QVERIFY(!OwnLineOn(*w, 24));

    // Ctrl+Z in the anniversaries panel is the panel's; outside, the events'.
    w->OpenAnniversaryEditor();
    auto* editor = w->findChild<AnniversaryEditor*>();
    QVERIFY(editor);
    QLineEdit* field = Child<QLineEdit>(*editor, "TANI(3)");
    QVERIFY(field);
    QTRY_VERIFY(field->isVisible());
    QApplication::setActiveWindow(w.get());
    const int rows = editor->rowCount();
    Child<QLineEdit>(*editor, "TANI(0)")->setText(QStringLiteral("5"));
    Child<QLineEdit>(*editor, "TANI(1)")->setText(QStringLiteral("3"));
    Child<QLineEdit>(*editor, "TANI(2)")->setText(QStringLiteral("1970"));
    field->setText(QStringLiteral("Paul"));
    QVERIFY(editor->AddRow());
    QCOMPARE(editor->rowCount(), rows + 1);
    auto* rowsList = Child<QListWidget>(*editor, "List4");
    rowsList->setFocus();
    QTRY_VERIFY(rowsList->hasFocus());
    QTest::keyClick(rowsList, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor->rowCount(), rows);  // the panel's own change undone
    QVERIFY(!OwnLineOn(*w, 24));         // and not the events'
    editor->Cancel();
    grid->setFocus();
    QTRY_VERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(OwnLineOn(*w, 24));
  }

  // The menus reach every event of a day from the keyboard: the grid's
  // menu on the focused day names each, the year list's menu on a line
  // too; another agenda's event is read-only there.
  void theMenusNameTheDaysEvents() {
    const QString club = files_->filePath(QStringLiteral("club.ics"));
    orv::guitest::WriteFile(
        club, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nX-WR-CALNAME:Club\r\nBEGIN:VEVENT\r\nUID:a@essai\r\n"
              "DTSTAMP:20270101T000000Z\r\nDTSTART:20270324T153000Z\r\nDTEND:20270324T163000Z\r\n"
              "SUMMARY:Piscine\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    WriteAgendaEntries({{club.toStdString(), orv::kAgendaPalette[0], true, false}});
    {
      MyEventsStore store(MyEventsPath());
      store.Load();
      MyEvent lunch = Appointment();
      lunch.title = "Déjeuner";
      lunch.startMinute = 12 * 60;
      lunch.endMinute = 13 * 60;
      QVERIFY(store.Apply(orv::WithEventAdded(orv::WithEventAdded({}, Appointment()), lunch), QStringLiteral("Ajouter")));
    }
    auto w = std::make_unique<FormPaques>();
    QStringList edited;
    w->setEventDialogs(
        [&](QWidget*, const MyEvent& e, bool) {
          edited << QString::fromStdString(e.title);
          return std::optional<MyEvent>();
        },
        [](QWidget*, bool) { return std::optional<EditScope>(EditScope::All); });
    w->StartUp();
    w->show();
    MonthGridView* grid = w->monthGrid();
    grid->setFocus();
    grid->setFocusedDay(24);
    QString entries;
    WatchNextMenu(&entries, QStringLiteral("Modifier « 12:00 Déjeuner »…"));
    QContextMenuEvent fromKeys(QContextMenuEvent::Keyboard, QPoint(1, 1), grid->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(grid, &fromKeys);
    QVERIFY2(entries.startsWith(QStringLiteral("&Nouveau rendez-vous…|Modifier « 10:00 Dentiste »…|"
                                               "Modifier « 12:00 Déjeuner »…|Supprimer « 10:00 Dentiste »|"
                                               "Supprimer « 12:00 Déjeuner »|Agenda « Club » : lecture seule, rien "
                                               "ne s'y modifie ici (grisé)|Agendas…|-|")),
             qPrintable(entries));
    QCOMPARE(edited, QStringList{QStringLiteral("Déjeuner")});

    // The year list's line of that day: the same entries, without the new one.
    auto* list = w->findChild<QListWidget*>(QStringLiteral("List3"));
    if (!list->isVisible()) w->ToggleSidePanel();
    QTRY_VERIFY(list->isVisible());
    int row = -1;
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->text().contains(QStringLiteral("Dentiste"))) row = i;
    QVERIFY(row >= 0);
    list->scrollToItem(list->item(row));
    entries.clear();
    WatchNextMenu(&entries, QStringLiteral("Agendas…"));
    emit list->customContextMenuRequested(list->visualItemRect(list->item(row)).center());
    QVERIFY2(entries.startsWith(QStringLiteral("Modifier « 10:00 Dentiste »…|")),
             qPrintable(entries));
    QVERIFY(entries.contains(QStringLiteral("Agenda « Club » : lecture seule")));
    // "Agendas…": the list, on the club's row.
    QTRY_VERIFY(w->agendasDialog() && w->agendasDialog()->isVisible());
    QCOMPARE(w->agendasDialog()->currentRow(), 1);
    // A line with no event has no menu.
    entries.clear();
    WatchNextMenu(&entries);
    emit list->customContextMenuRequested(list->visualItemRect(list->item(0)).center());
    QTest::qWait(20);
    QVERIFY2(entries.isEmpty() || !list->item(0)->text().contains(QStringLiteral("Agenda")), qPrintable(entries));
  }

  // The window with a month of events, for the eye: a weekly class with
  // one occurrence changed, a holiday, an appointment, and the menu.
  void aMonthOfEventsLooksRight() {
    if (qEnvironmentVariable("ORVALIS_SCREENSHOTS").isEmpty()) QSKIP("ORVALIS_SCREENSHOTS not set");
    MyEventsStore store(MyEventsPath());
    store.Load();
    std::vector<MyEvent> events = orv::WithEventAdded({}, WeeklyClass());
    events = orv::WithEventAdded(events, Holiday());
    events = orv::WithEventAdded(events, Appointment());
    MyEvent moved = *orv::OccurrenceOf(events, events[0].uid, {2027, 3, 8});
    moved.firstDay = moved.lastDay = {2027, 3, 9};
    moved.title = "Cours de chant (salle B)";
    events = orv::WithEventChanged(events, events[0].uid, CivilDate{2027, 3, 8}, moved, EditScope::ThisOne);
    QVERIFY(store.Apply(events, QStringLiteral("Ajouter")));
    auto w = std::make_unique<FormPaques>();
    w->StartUp();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    orv::guitest::SaveShot(*w, QStringLiteral("mois-rendez-vous"));
  }

 private:
  QTemporaryDir configDir_;
  std::optional<QTemporaryDir> files_;
};

QTEST_MAIN(MyEventsTest)
#include "my_events_test.moc"
