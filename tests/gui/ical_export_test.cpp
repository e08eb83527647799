// The export of the year's feasts to an iCalendar file: the years dialog, the
// file written whole or not at all, and the File menu command end to end.
#include <functional>
#include <string_view>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "agenda_library.h"
#include "agendas/my_events.h"
#include "app_setup.h"
#include "data_paths.h"
#include "clock.h"
#include "export/export_form.h"
#include "export/ical_export.h"
#include "form_paques.h"
#include "ical_export_dialog.h"
#include "gui_test_helpers.h"
#include "pixel_test_helpers.h"
#include "shot_helpers.h"

using namespace orv::gui;

namespace {

// Clears the flags through the member pointers of kFamilyOptions, so a family listed in that table
// is switched off here without being named.
orv::FeastFamilies NoFamily() {
  orv::FeastFamilies f;
  for (const orv::FamilyOption& o : orv::kFamilyOptions) f.*o.member = false;
  return f;
}

// The families' boxes of the dialog, each with what it says, "1" when checked.
QStringList FamilyBoxTexts(const QWidget& d) {
  QStringList boxes;
  for (const char* key : {"JF", "FetNat", "Ani", "Catho", "Ortho", "Juif", "Islam"}) {
    auto* box = d.findChild<QCheckBox*>(QStringLiteral("Famille") + QLatin1String(key));
    boxes << (box == nullptr ? QStringLiteral("?") : box->text() + (box->isChecked() ? " 1" : " 0"));
  }
  return boxes;
}

QString SizeLine(const QWidget& d) { return d.findChild<QLabel*>(QStringLiteral("Size"))->text(); }

int Count(const QByteArray& text, const QByteArray& part) { return static_cast<int>(text.count(part)); }

// Both end years are counted, so 2027 to 2028 adds up two years and a first year past the last
// gives 0. The tests take this as the expected number of VEVENT blocks.
std::size_t FeastCount(int first, int last, const orv::FeastFamilies& f) {
  std::size_t n = 0;
  for (int y = first; y <= last; ++y) n += orv::ical::FeastsOfYear(y, f, {}).size();
  return n;
}

}  // namespace

class IcalExportTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void init() { orv::gui::SetClockForTesting(orv::CivilDate{2024, 5, 20}); }
  void cleanup() { orv::gui::SetClockForTesting(std::nullopt); }
  void yearsDialogStartsOnTheShownYear();
  void yearsStayOrdered();
  void aYearIsComparedOnceTypedWhole();
  void aLongRangeIsWrittenOnlyOnceAgreed();
  void anAnniversaryFileNotReadIsSaid();
  void noFamilyNothingToExport();
  void countFollowsEachKey();
  void familiesChosenAreWritten();
  void suggestedFileNames();
  void writesTheWholeCalendar();
  void aFailureSaysWhyAndKeepsTheOldFile();
  void fileMenuCommandWritesTheFile();
  void theUsersOwnEventsGoOutAtTheirTimes();

 private:
  // Deleted with its contents when the test object goes, so it lasts as long as the tests that
  // keep settings in it.
  QTemporaryDir configDir_;
};

// The settings are redirected before SetUpApplication runs, so that whatever it reads or stores
// there stays in the scratch folder. A failed check here stops the whole run.
void IcalExportTest::initTestCase() {
  QVERIFY(configDir_.isValid());
  orv::guitest::UseSettingsIn(configDir_.path());
  SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void IcalExportTest::yearsDialogStartsOnTheShownYear() {
  IcalExportDialog d(2027, orv::FeastFamilies{});
  QCOMPARE(d.FirstYear(), 2027);
  QCOMPARE(d.LastYear(), 2027);
  QCOMPARE(d.windowTitle(), QStringLiteral("Exporter les fêtes (iCalendar)"));
  // The main window's checked families are checked.
  QCOMPARE(FamilyBoxTexts(d), (QStringList{"&Jours fériés et événements divers en France 1",
                                        "Fêtes &nationales Européennes 0", "Anni&versaires 0",
                                        "Fêtes &Chrétiennes 1", "Fêtes &Orthodoxes 1", "Fêtes j&uives 1",
                                        "Fêtes &Musulmane 1"}));
  auto* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  QCOMPARE(ok->text(), QStringLiteral("&Exporter..."));
  QVERIFY(ok->isEnabled());
  auto* first = d.findChild<QSpinBox*>(QStringLiteral("FirstYear"));
  QCOMPARE(first->minimum(), 0);
  QCOMPARE(first->maximum(), 4000);
}

// setValue counts as a finished entry, unlike typing, so the other end is adjusted at once. The
// end just set wins and the other one follows it.
void IcalExportTest::yearsStayOrdered() {
  IcalExportDialog d(2027, orv::FeastFamilies{});
  auto* first = d.findChild<QSpinBox*>(QStringLiteral("FirstYear"));
  auto* last = d.findChild<QSpinBox*>(QStringLiteral("LastYear"));
  last->setValue(2030);
  QCOMPARE(d.FirstYear(), 2027);
  first->setValue(2035);  // past the end: the end follows
  QCOMPARE(d.LastYear(), 2035);
  last->setValue(2000);  // before the start: the start follows
  QCOMPARE(d.FirstYear(), 2000);
  QCOMPARE(d.LastYear(), 2000);
}

void IcalExportTest::aYearIsComparedOnceTypedWhole() {
  IcalExportDialog d(2026, orv::FeastFamilies{});
  d.show();
  QVERIFY(QTest::qWaitForWindowExposed(&d));
  auto* first = d.findChild<QSpinBox*>(QStringLiteral("FirstYear"));
  auto* last = d.findChild<QSpinBox*>(QStringLiteral("LastYear"));
  // "2030" typed in "à", key by key: the first digit is no year to compare.
  last->setFocus();
  // Selects the old year, so that the digits typed next replace it instead of being added to it.
  QTest::keyClick(last, Qt::Key_A, Qt::ControlModifier);
  for (const QChar c : QStringLiteral("2030")) {
    QTest::keyClicks(last, QString(c));
    // After the first key the field holds 2, which is before 2026. Compared at once, it would drag
    // the start down to 2, and the finished 2030 would not bring it back.
    QCOMPARE(d.FirstYear(), 2026);
  }
  // Leaving the field ends the entry, and 2030 is then compared with 2026: the order is right and
  // the start stays.
  QTest::keyClick(last, Qt::Key_Tab);
  QCOMPARE(d.LastYear(), 2030);
  QCOMPARE(d.FirstYear(), 2026);
  // Both ends count: 2030 - 2026 + 1 = 5 years.
  QVERIFY2(d.findChild<QLabel*>(QStringLiteral("Size"))->text().startsWith(QStringLiteral("5 années : ")),
           qPrintable(d.findChild<QLabel*>(QStringLiteral("Size"))->text()));
  // A start typed past the end moves the end, once typed.
  first->setFocus();
  QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(first, QStringLiteral("2040"));
  // 2040 is complete but the field still has the focus, so the end has not moved yet.
  QCOMPARE(d.LastYear(), 2030);
  QTest::keyClick(first, Qt::Key_Tab);
  QCOMPARE(d.FirstYear(), 2040);
  QCOMPARE(d.LastYear(), 2040);
  // An end typed before the start moves the start.
  last->setFocus();
  QTest::keyClick(last, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(last, QStringLiteral("1999"));
  QTest::keyClick(last, Qt::Key_Tab);
  QCOMPARE(d.FirstYear(), 1999);
  QCOMPARE(d.LastYear(), 1999);
}

namespace {

// Answers the next question box with the button of that caption, keeping
// what it said.
QString* AnswerNextQuestion(const QString& button) {
  // Returned empty, before any box exists, and filled later by the timer. The caller owns it and
  // must keep it alive until the question is answered.
  auto* said = new QString;
  auto* timer = new QTimer;
  // The timer repeats because the box is not open yet when it starts. It fires inside the event
  // loop that the box runs while the caller's click is still waiting.
  QObject::connect(timer, &QTimer::timeout, timer, [timer, said, button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // No modal window, or one that is not a message box: look again at the next tick.
    if (box == nullptr) return;
    *said = box->text() + QLatin1Char('\n') + box->informativeText();
    // The caption must match the button's text exactly, including any "&" in it.
    for (QAbstractButton* b : box->buttons())
      if (b->text() == button) b->click();
    // The timer is inside its own signal here, so its deletion is left to the event loop.
    timer->deleteLater();
  });
  timer->start(10);
  return said;
}

}  // namespace

void IcalExportTest::aLongRangeIsWrittenOnlyOnceAgreed() {
  IcalExportDialog d(2026, orv::FeastFamilies{});
  d.show();
  QVERIFY(QTest::qWaitForWindowExposed(&d));
  auto* first = d.findChild<QSpinBox*>(QStringLiteral("FirstYear"));
  auto* last = d.findChild<QSpinBox*>(QStringLiteral("LastYear"));
  QPushButton* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  first->setFocus();
  QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(first, QStringLiteral("3"));
  QTest::keyClick(first, Qt::Key_Tab);
  last->setFocus();
  QTest::keyClick(last, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(last, QStringLiteral("3001"));
  QTest::keyClick(last, Qt::Key_Tab);
  QCOMPARE(d.FirstYear(), 3);
  QCOMPARE(d.LastYear(), 3001);
  // Kept to check below that the question quotes the same estimate as the dialog.
  const QString size = d.findChild<QLabel*>(QStringLiteral("Size"))->text();
  QVERIFY2(size.contains(QStringLiteral("environ")) && size.contains(QStringLiteral(" Mo")), qPrintable(size));

  // Said before written; "Annuler" goes back to the years.
  std::unique_ptr<QString> said(AnswerNextQuestion(QStringLiteral("Annuler")));
  // The answer has to be armed before this click, which returns once the box is closed; the text
  // can therefore be checked on the next line.
  QTest::mouseClick(ok, Qt::LeftButton);
  // 3001 - 3 + 1 = 2999 years. The number goes through the French locale because its thousands
  // separator is not a plain character to type here.
  QVERIFY2(said->startsWith(QStringLiteral("Exporter les fêtes de %1 années, de 3 à 3001 ?")
                                .arg(QLocale(QLocale::French).toString(2999))),
           qPrintable(*said));
  QVERIFY2(said->contains(size), qPrintable(*said));
  QVERIFY(d.isVisible());
  // Rejected is also the result of a dialog not yet finished, so it is the visibility check above
  // that shows the years are still open.
  QCOMPARE(d.result(), int(QDialog::Rejected));

  // Frees the first text and arms a second answer, since the first timer went away with its
  // question.
  said.reset(AnswerNextQuestion(QStringLiteral("Exporter")));
  QTest::mouseClick(ok, Qt::LeftButton);
  QVERIFY(!said->isEmpty());
  QCOMPARE(d.result(), int(QDialog::Accepted));

  // A hundred years or fewer: no question.
  IcalExportDialog century(2000, orv::FeastFamilies{});
  // 2000 to 2099 is exactly 100 years, the longest range with no question. No answer is armed, so
  // a question would leave accept() waiting.
  century.findChild<QSpinBox*>(QStringLiteral("LastYear"))->setValue(2099);
  century.accept();
  QCOMPARE(century.result(), int(QDialog::Accepted));
}

void IcalExportTest::anAnniversaryFileNotReadIsSaid() {
  QTemporaryDir dir;
  const QString ani = dir.filePath(QStringLiteral("Ani.txt"));
  QVERIFY(QDir().mkdir(ani));  // a folder where the file should be
  orv::FeastFamilies families;
  families.ani = true;
  const QString path = dir.filePath(QStringLiteral("fetes.ics"));
  const QString error = WriteFeastCalendar(path, 2027, 2027, families, ani);
  QVERIFY2(error.contains(QStringLiteral("n'est pas un fichier ordinaire")), qPrintable(error));
  // The unreadable anniversaries stop the export before a calendar is left at the path.
  QVERIFY(!QFileInfo::exists(path));
  // No file at all: no anniversaries, and the calendar is written.
  QVERIFY(QDir().rmdir(ani));
  // An empty string is the sign of success; otherwise the text returned is the message for the
  // user.
  QCOMPARE(WriteFeastCalendar(path, 2027, 2027, families, ani), QString());
  QVERIFY(QFileInfo::exists(path));
}

void IcalExportTest::noFamilyNothingToExport() {
  IcalExportDialog d(2027, NoFamily());
  QPushButton* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  QVERIFY(!ok->isEnabled());
  QCOMPARE(SizeLine(d), QStringLiteral("Aucune famille de fêtes n'est cochée."));
  // A family checked in the dialog: something to export.
  d.findChild<QCheckBox*>(QStringLiteral("FamilleJuif"))->click();
  QVERIFY(ok->isEnabled());
  QVERIFY2(SizeLine(d).startsWith(QStringLiteral("1 année : ")), qPrintable(SizeLine(d)));
  d.findChild<QCheckBox*>(QStringLiteral("FamilleJuif"))->click();
  QVERIFY(!ok->isEnabled());
}

// The count follows every key typed in a year box, before the box is left,
// and tells the years that "Exporter..." would write at that moment: while
// the typed end crosses the other, the years it will pull them to.
void IcalExportTest::countFollowsEachKey() {
  IcalExportDialog d(2027, orv::FeastFamilies{});
  d.show();
  d.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&d));
  auto* first = d.findChild<QSpinBox*>(QStringLiteral("FirstYear"));
  auto* last = d.findChild<QSpinBox*>(QStringLiteral("LastYear"));
  const auto events = [](int from, int to) {
    return QStringLiteral("%1 fêtes").arg(QString::fromUtf8(orv::ical::GroupedNumber(FeastCount(from, to, orv::FeastFamilies{}))));
  };
  QVERIFY2(SizeLine(d).startsWith(QStringLiteral("1 année : ") + events(2027, 2027)), qPrintable(SizeLine(d)));
  struct Key {
    const char* typed;
    QString start;
  };
  const Key lastKeys[] = {{"2", "1 année (2) : "},
                          {"20", "1 année (20) : "},
                          {"203", "1 année (203) : "},
                          {"2031", "5 années : " + events(2027, 2031)}};
  last->setFocus();
  QTest::keyClick(last, Qt::Key_A, Qt::ControlModifier);
  for (const Key& k : lastKeys) {
    QTest::keyClicks(last, QString(QLatin1Char(k.typed[strlen(k.typed) - 1])));
    QCOMPARE(last->text(), QString::fromLatin1(k.typed));
    QVERIFY2(SizeLine(d).startsWith(k.start), qPrintable(QString::fromLatin1(k.typed) + ": " + SizeLine(d)));
    QCOMPARE(d.FirstYear(), 2027);  // not pulled while typed
    if (k.typed == std::string_view("203")) orv::guitest::SaveShot(d, QStringLiteral("export-croise"));
  }
  orv::guitest::SaveShot(d, QStringLiteral("export-2027-2031"));
  // Then the start typed over: the count follows it, still before leaving the box.
  first->setFocus();
  QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(first, Qt::Key_Backspace);
  QVERIFY2(SizeLine(d).startsWith(QStringLiteral("5 années : ")), qPrintable(SizeLine(d)));  // an empty box keeps its year
  QTest::keyClicks(first, QStringLiteral("2"));
  QTest::keyClicks(first, QStringLiteral("0"));
  QTest::keyClicks(first, QStringLiteral("2"));
  QVERIFY2(SizeLine(d).startsWith(QString::fromUtf8("1\u202f830 années : ")), qPrintable(SizeLine(d)));
  QTest::keyClicks(first, QStringLiteral("9"));
  QVERIFY2(SizeLine(d).startsWith(QStringLiteral("3 années : ") + events(2029, 2031)), qPrintable(SizeLine(d)));
  const QString said = SizeLine(d);
  // What the line said is what is written: "Exporter..." with the text not yet confirmed.
  d.accept();
  QCOMPARE(d.result(), int(QDialog::Accepted));
  QCOMPARE(d.FirstYear(), 2029);
  QCOMPARE(d.LastYear(), 2031);
  QCOMPARE(SizeLine(d), said);
  QTemporaryDir dir;
  std::size_t written = 0;
  QCOMPARE(WriteFeastCalendar(dir.filePath(QStringLiteral("f.ics")), d.FirstYear(), d.LastYear(), d.Families(),
                              QString(), &written),
           QString());
  QCOMPARE(written, FeastCount(2029, 2031, orv::FeastFamilies{}));

  // A start typed past the end and confirmed by "Exporter..." at once: the
  // line told the single year, and that year is written.
  IcalExportDialog past(2027, orv::FeastFamilies{});
  past.show();
  QVERIFY(QTest::qWaitForWindowExposed(&past));
  auto* pastFirst = past.findChild<QSpinBox*>(QStringLiteral("FirstYear"));
  pastFirst->setFocus();
  QTest::keyClick(pastFirst, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(pastFirst, QStringLiteral("2040"));
  QVERIFY2(SizeLine(past).startsWith(QStringLiteral("1 année (2040) : ")), qPrintable(SizeLine(past)));
  QTest::keyClick(pastFirst, Qt::Key_Return);
  QCOMPARE(past.result(), int(QDialog::Accepted));
  QCOMPARE(past.FirstYear(), 2040);
  QCOMPARE(past.LastYear(), 2040);
}

// The families checked in the dialog, not those of the main window, are
// counted and written.
void IcalExportTest::familiesChosenAreWritten() {
  IcalExportDialog d(2027, orv::FeastFamilies{});
  d.show();
  d.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&d));
  // From the keyboard: the Alt letters of the boxes.
  for (const Qt::Key key : {Qt::Key_J, Qt::Key_C, Qt::Key_O, Qt::Key_M, Qt::Key_N})
    QTest::keyClick(&d, key, Qt::AltModifier);
  orv::FeastFamilies chosen = NoFamily();
  chosen.juif = true;
  chosen.fetNat = true;
  // A button's Alt letter clicks it a moment later, as a press seen.
  QTRY_VERIFY2(d.Families() == chosen, qPrintable(FamilyBoxTexts(d).join(QLatin1String("; "))));
  const QString line = SizeLine(d);
  QVERIFY2(line.startsWith(QStringLiteral("1 année : %1 fêtes").arg(FeastCount(2027, 2027, chosen))), qPrintable(line));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("f.ics"));
  std::size_t written = 0;
  QCOMPARE(WriteFeastCalendar(path, 2027, 2027, d.Families(), QString(), &written), QString());
  QFile f(path);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QByteArray text = f.readAll();
  QCOMPARE(static_cast<std::size_t>(Count(text, "BEGIN:VEVENT\r\n")), written);
  QCOMPARE(written, FeastCount(2027, 2027, chosen));
  QCOMPARE(Count(text, "CATEGORIES:Juif\r\n") + Count(text, "CATEGORIES:FetNat\r\n"), static_cast<int>(written));
  QVERIFY(written > 0);
}

// Equal years give one number, different years give both, and year 0 is written as a plain digit.
void IcalExportTest::suggestedFileNames() {
  QCOMPARE(IcalExportDialog::SuggestedFileName(2027, 2027), QStringLiteral("fetes-2027.ics"));
  QCOMPARE(IcalExportDialog::SuggestedFileName(2027, 2030), QStringLiteral("fetes-2027-2030.ics"));
  QCOMPARE(IcalExportDialog::SuggestedFileName(0, 0), QStringLiteral("fetes-0.ics"));
}

void IcalExportTest::writesTheWholeCalendar() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fetes-2027-2028.ics"));
  QCOMPARE(WriteFeastCalendar(path, 2027, 2028, orv::FeastFamilies{}, QString()), QString());
  QFile f(path);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QByteArray text = f.readAll();
  QVERIFY(text.startsWith("BEGIN:VCALENDAR\r\n"));
  QVERIFY(text.endsWith("END:VCALENDAR\r\n"));
  // The two years share one calendar rather than having one each.
  QCOMPARE(Count(text, "BEGIN:VCALENDAR"), 1);
  QCOMPARE(static_cast<std::size_t>(Count(text, "BEGIN:VEVENT\r\n")), FeastCount(2027, 2028, orv::FeastFamilies{}));
  // The bytes c3 aa are "ê" in UTF-8; the "t" after them is no hexadecimal digit, so the escape
  // ends there.
  QVERIFY(text.contains("X-WR-CALNAME:F\xc3\xaates 2027-2028\r\n"));
}

void IcalExportTest::aFailureSaysWhyAndKeepsTheOldFile() {
  QTemporaryDir dir;
  // A folder where the file should go cannot be replaced by it.
  const QString folder = dir.filePath(QStringLiteral("fetes-2027.ics"));
  QVERIFY(QDir().mkdir(folder));
  QString error = WriteFeastCalendar(folder, 2027, 2027, orv::FeastFamilies{}, QString());
  QVERIFY2(error.startsWith(QStringLiteral("Le fichier « ")), qPrintable(error));
  QVERIFY2(error.contains(QStringLiteral("fetes-2027.ics » n'a pas pu être enregistré.")), qPrintable(error));
  QVERIFY(QFileInfo(folder).isDir());
  // A folder that does not exist.
  error = WriteFeastCalendar(dir.filePath(QStringLiteral("absent/fetes.ics")), 2027, 2027,
                             orv::FeastFamilies{}, QString());
  QVERIFY(!error.isEmpty());
  // The export does not create the missing folder on its way to failing.
  QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("absent"))));
}

void IcalExportTest::fileMenuCommandWritesTheFile() {
  QSettings().clear();
  FormPaques w;
  w.StartUp();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("mes-fetes"));  // typed without ".ics"
  bool sawYears = false, sawSave = false;
  QString suggested, done;
  // The two modal dialogs are answered as a user would: the years, then the name.
  std::function<void()> answer = [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* years = qobject_cast<IcalExportDialog*>(modal)) {
      sawYears = true;
      years->findChild<QSpinBox*>(QStringLiteral("LastYear"))->setValue(w.Annee() + 1);
      years->findChild<QCheckBox*>(QStringLiteral("FamilleOrtho"))->setChecked(false);
      years->accept();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->objectName() == QLatin1String("ExportDone")) {
      done = box->text();
      orv::guitest::SaveShot(*box, QStringLiteral("export-enregistre"));
      box->accept();
      return;
    } else if (auto* save = qobject_cast<QFileDialog*>(modal)) {
      sawSave = true;
      suggested = save->selectedFiles().value(0);
      save->setDirectory(dir.path());
      // Typed in the name box, as a user does.
      auto* name = save->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (name == nullptr) {
        save->reject();  // the check on the file below then fails
        return;
      }
      name->setText(QStringLiteral("mes-fetes"));
      QMetaObject::invokeMethod(save, "accept", Qt::DirectConnection);
      QTimer::singleShot(20, answer);  // then the message that says it is written
      return;
    }
    QTimer::singleShot(20, answer);
  };
  QTimer::singleShot(20, answer);
  w.findChild<QAction*>(QStringLiteral("MExportIcal"))->trigger();
  QVERIFY(sawYears);
  QVERIFY(sawSave);
  QCOMPARE(QFileInfo(suggested).fileName(),
           QStringLiteral("fetes-%1-%2.ics").arg(w.Annee()).arg(w.Annee() + 1));
  // The ".ics" the user left out is added.
  QFile f(path + QStringLiteral(".ics"));
  QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(QDir(dir.path()).entryList(QDir::Files).join(QLatin1Char(' '))));
  const QByteArray text = f.readAll();
  // The families of the dialog: the Orthodox feasts unchecked there.
  orv::FeastFamilies written = w.Families();
  written.ortho = false;
  const std::size_t events = FeastCount(w.Annee(), w.Annee() + 1, written);
  QCOMPARE(static_cast<std::size_t>(Count(text, "BEGIN:VEVENT\r\n")), events);
  QVERIFY(w.Families().ortho);
  QCOMPARE(Count(text, "CATEGORIES:Ortho"), 0);
  // Said where, with the number of feasts.
  QCOMPARE(done, QStringLiteral("Le fichier « %1 » est enregistré : %2 fêtes de %3 à %4.")
                     .arg(QDir::toNativeSeparators(path + QStringLiteral(".ics")),
                          QString::fromUtf8(orv::ical::GroupedNumber(events)))
                     .arg(w.Annee())
                     .arg(w.Annee() + 1));
}

// "Mes rendez-vous" in the export's boxes, first and checked: a timed
// appointment at its times in UTC with its place and its reminder, a
// holiday of three days as one all-day event.
void IcalExportTest::theUsersOwnEventsGoOutAtTheirTimes() {
  QSettings().clear();
  orv::gui::SetZoneForTesting(std::string("Europe/Paris"));
  const QString own = orv::gui::MyEventsPath();
  QVERIFY(QDir().mkpath(QFileInfo(own).path()));
  orv::MyEvent dentist;
  dentist.uid = "dentiste@orvalis";
  dentist.title = "Dentiste";
  dentist.location = "3 rue des Lilas";
  dentist.firstDay = dentist.lastDay = {2027, 6, 15};
  dentist.startMinute = 14 * 60 + 30;
  dentist.endMinute = 15 * 60;
  dentist.zone = "Europe/Paris";
  dentist.reminderMinutesBefore = 15;
  orv::MyEvent holiday;
  holiday.uid = "vacances@orvalis";
  holiday.title = "Vacances";
  holiday.firstDay = {2027, 7, 10};
  holiday.lastDay = {2027, 7, 12};
  {
    QFile f(own);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(orv::MyEventsText({dentist, holiday})));
  }
  FormPaques w;
  w.StartUp();
  IcalExportDialog d(2027, orv::FeastFamilies{}, nullptr, QString());
  d.setAgendas(w.agendaLibrary()->Shown());
  auto* box = d.findChild<QCheckBox*>(QStringLiteral("FamilleAgenda(0)"));
  QVERIFY(box);
  QCOMPARE(box->text(), QStringLiteral("Agenda : Mes rendez-vous"));
  QVERIFY(box->isChecked());
  d.show();
  orv::guitest::SaveShot(d, QStringLiteral("export-mes-rendez-vous"));
  orv::FeastFamilies none;
  for (const orv::FamilyOption& o : orv::kFamilyOptions) none.*o.member = false;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("rdv.ics"));
  std::size_t events = 0;
  QCOMPARE(WriteFeastCalendar(path, 2027, 2027, none, QString(), &events, d.Agendas()), QString());
  QCOMPARE(events, std::size_t{2});
  QFile f(path);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QByteArray text = f.readAll();
  for (const char* line : {"DTSTART:20270615T123000Z\r\nDTEND:20270615T130000Z\r\nSUMMARY:Dentiste\r\n",
                           "LOCATION:3 rue des Lilas\r\n", "TRIGGER:-PT15M\r\n",
                           "DTSTART;VALUE=DATE:20270710\r\nDTEND;VALUE=DATE:20270713\r\nSUMMARY:Vacances\r\n",
                           "CATEGORIES:Agenda : Mes rendez-vous\r\n"})
    QVERIFY2(text.contains(line), line);
  QCOMPARE(Count(text, "BEGIN:VALARM\r\n"), 1);
  // Its box unchecked: none of them.
  box->setChecked(false);
  QCOMPARE(WriteFeastCalendar(path, 2027, 2027, none, QString(), &events, d.Agendas()), QString());
  QCOMPARE(events, std::size_t{0});
  QFile::remove(own);
  orv::gui::SetZoneForTesting(std::nullopt);
}

// Creates the QApplication that initTestCase picks up, then runs the slots. The .moc include below
// is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(IcalExportTest)
#include "ical_export_test.moc"
