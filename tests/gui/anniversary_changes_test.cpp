// The anniversaries editor never loses a change without the user saying so:
// undo and redo of every change, "Annuler" and Escape, the question asked on
// closing the editor or the main window, and a file that another program
// changed while the editor was open.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <csignal>

#include "anniversary_editor.h"
#include "app_setup.h"
#include "clock.h"
#include "data_paths.h"
#include "form_paques.h"
#include "gui_test_helpers.h"
#include "pixel_test_helpers.h"

using orv::gui::AnniversaryEditor;
using orv::gui::FormPaques;

using orv::guitest::Child;
using orv::guitest::FileBytes;
using orv::guitest::WriteFile;
using orv::guitest::Rows;

namespace {

// Answers the message boxes that come up, the first with the first button
// named (by object name: "Enregistrer", "NePasEnregistrer", "Annuler",
// "EnregistrerQuandMeme"), the next with the next (the last name again when
// the names run out), and keeps what each one asked.
class Answerer {
 public:
  Answerer(std::initializer_list<const char*> answers) {
    for (const char* b : answers) answers_ << QString::fromLatin1(b);
    timer_ = new QTimer;
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      if (look) look(box);
      const QString answer = answers_.value(std::min<qsizetype>(texts.size(), answers_.size() - 1));
      texts << box->text();
      // The captions, whatever order the platform lays them out in.
      QStringList captions;
      for (QAbstractButton* b : box->buttons()) captions << b->text();
      captions.sort();
      buttons << captions.join(QLatin1Char('|'));
      for (QAbstractButton* b : box->buttons())
        if (b->objectName() == answer) {
          b->click();
          return;
        }
      box->reject();  // no such answer: the box goes as its Escape would
    });
    timer_->start(5);
  }
  explicit Answerer(const char* button) : Answerer({button}) {}
  ~Answerer() { delete timer_; }
  int asked() const { return static_cast<int>(texts.size()); }

  QStringList texts;
  QStringList buttons;
  // Called with each box before it is answered.
  std::function<void(QMessageBox*)> look;

 private:
  QStringList answers_;
  QPointer<QTimer> timer_;
};

const QString kThreeWay = QStringLiteral("Annuler|Enregistrer|Ne pas enregistrer");

}  // namespace

class AnniversaryChangesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void init();
  void cleanup();

  void everyChangeIsUndoneAndRedone();
  void undoInAFieldUndoesTheTypingFirst();
  void escapeAndCancelWithoutChanges();
  void escapeAndCancelWithChanges();
  void closingTheMainWindowAsks_data();
  void closingTheMainWindowAsks();
  void quittingWithoutChangesAsksNothing();
  void fileChangedBehindTheEditor();
  void entryLeftInTheFields_data();
  void entryLeftInTheFields();
  void entryThatCannotBeStoredKeepsTheEditorOpen();
  void sessionEndKeepsChangesBesideTheFile();
  void nextStartOffersThemBack_data();
  void nextStartOffersThemBack();

 private:
  std::unique_ptr<FormPaques> StartWithEditor() {
    auto w = std::make_unique<FormPaques>();
    w->StartUp();
    w->activateWindow();
    Child<QAction>(*w, "MANI")->trigger();
    editor_ = Child<AnniversaryEditor>(*w, "Frame3");
    list_ = Child<QListWidget>(*w, "List4");
    return w;
  }
  void Type(const FormPaques& w, const char* day, const char* month, const char* year, const char* event) {
    Child<QLineEdit>(w, "TANI(0)")->setText(QString::fromUtf8(day));
    Child<QLineEdit>(w, "TANI(1)")->setText(QString::fromUtf8(month));
    Child<QLineEdit>(w, "TANI(2)")->setText(QString::fromUtf8(year));
    Child<QLineEdit>(w, "TANI(3)")->setText(QString::fromUtf8(event));
  }
  void Click(const FormPaques& w, const char* button) { Child<QAbstractButton>(w, button)->click(); }
  void Choose(int row) { list_->setCurrentRow(row); }
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // A message box that came and went may have left no window active.
    list_->window()->activateWindow();
    list_->setFocus();
    QTest::keyClick(list_, static_cast<Qt::Key>(key), mods);
  }

  QString recovery() const { return path_ + QStringLiteral(".recuperation"); }

  QTemporaryDir configDir_;
  QString path_;
  AnniversaryEditor* editor_ = nullptr;
  QListWidget* list_ = nullptr;
  const QByteArray twoLines_ = "03;05;Paul;1970\r\n10;12;Noces;2098\r\n";
  const QStringList twoRows_{"05/03/1970 = Paul", "12/10/2098 = Noces"};
};

void AnniversaryChangesTest::initTestCase() {
  QVERIFY(configDir_.isValid());
  orv::guitest::UseSettingsIn(configDir_.path());
  orv::gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  path_ = orv::gui::AnniversariesPath();
  QVERIFY(!path_.isEmpty());
}

void AnniversaryChangesTest::init() {
  orv::gui::SetClockForTesting(orv::CivilDate{2026, 12, 15});
  QSettings s;
  s.clear();
  s.sync();
  QFile::remove(path_);
  QFile::remove(recovery());
  WriteFile(path_, twoLines_);
}

void AnniversaryChangesTest::cleanup() { orv::gui::SetClockForTesting(std::nullopt); }

void AnniversaryChangesTest::everyChangeIsUndoneAndRedone() {
  auto w = StartWithEditor();
  QCOMPARE(Rows(list_), twoRows_);
  QVERIFY(!editor_->HasUnsavedChanges());
  QVERIFY(!Child<QToolButton>(*w, "Defaire")->isEnabled());

  // Add, then undone and redone with the keys.
  Type(*w, "1", "1", "", "Nouvel an");
  Click(*w, "AjAni");
  const QStringList added = twoRows_ + QStringList{"01/01/XXXX = Nouvel an"};
  QCOMPARE(Rows(list_), added);
  QVERIFY(editor_->HasUnsavedChanges());
  QCOMPARE(Child<QToolButton>(*w, "Defaire")->toolTip(),
           QStringLiteral("Défaire : Ajouter «\u00A001/01/XXXX = Nouvel an\u00A0» (Ctrl+Z)"));
  Key(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Rows(list_), twoRows_);
  QVERIFY(!editor_->HasUnsavedChanges());  // back where the file is
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Rows(list_), added);

  // Change: the row goes to the end; undone, it is back at its place.
  Choose(0);
  Child<QLineEdit>(*w, "TANI(3)")->setText(QStringLiteral("Paul et Marie"));
  Click(*w, "ModAni");
  const QStringList changed{"12/10/2098 = Noces", "01/01/XXXX = Nouvel an", "05/03/1970 = Paul et Marie"};
  QCOMPARE(Rows(list_), changed);
  Click(*w, "Defaire");
  QCOMPARE(Rows(list_), added);
  QCOMPARE(list_->currentRow(), 0);  // the row brought back, and in the fields
  QCOMPARE(Child<QLineEdit>(*w, "TANI(3)")->text(), QStringLiteral("Paul"));
  Click(*w, "Refaire");
  QCOMPARE(Rows(list_), changed);

  // Delete, with no question, and undone.
  Choose(1);
  Click(*w, "SupAni");
  const QStringList deleted{"12/10/2098 = Noces", "05/03/1970 = Paul et Marie"};
  QCOMPARE(Rows(list_), deleted);
  Key(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Rows(list_), changed);
  QCOMPARE(list_->currentItem()->text(), QStringLiteral("01/01/XXXX = Nouvel an"));
  Key(Qt::Key_Y, Qt::ControlModifier);  // the other redo key
  QCOMPARE(Rows(list_), deleted);

  // All the way back, then all the way forward, and OK writes the end state.
  while (editor_->undoStack()->canUndo()) Key(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Rows(list_), twoRows_);
  QVERIFY(!editor_->HasUnsavedChanges());
  while (editor_->undoStack()->canRedo()) Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Rows(list_), deleted);
  Click(*w, "Command12");
  QCOMPARE(FileBytes(path_), QByteArray("10;12;Noces;2098\r\n03;05;Paul et Marie;1970\r\n"));
  // A new opening starts with nothing to undo.
  Child<QAction>(*w, "MANI")->trigger();
  QVERIFY(!editor_->undoStack()->canUndo());
}

void AnniversaryChangesTest::undoInAFieldUndoesTheTypingFirst() {
  auto w = StartWithEditor();
  Type(*w, "1", "1", "", "Fête");
  Click(*w, "AjAni");
  auto* event = Child<QLineEdit>(*w, "TANI(3)");
  QVERIFY(event->text().isEmpty());  // emptied for the next entry
  event->setFocus();
  QTest::keyClicks(event, QStringLiteral("Fete bis"));
  QCOMPARE(event->text(), QStringLiteral("Fete bis"));
  // The typing first, then (the field having nothing left) the list.
  QTest::keyClick(event, Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(event->text() != QStringLiteral("Fete bis"));
  QCOMPARE(list_->count(), 3);
  while (event->isUndoAvailable()) QTest::keyClick(event, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(list_->count(), 3);
  QTest::keyClick(event, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Rows(list_), twoRows_);
}

void AnniversaryChangesTest::escapeAndCancelWithoutChanges() {
  Answerer answer("Annuler");
  auto w = StartWithEditor();
  Key(Qt::Key_Escape);
  QVERIFY(!editor_->isVisible());
  Child<QAction>(*w, "MANI")->trigger();
  Click(*w, "AnnulerAni");
  QVERIFY(!editor_->isVisible());
  // A change undone is no change.
  Child<QAction>(*w, "MANI")->trigger();
  Choose(0);
  Click(*w, "SupAni");
  Click(*w, "Defaire");
  Key(Qt::Key_Escape);
  QVERIFY(!editor_->isVisible());
  QCOMPARE(answer.asked(), 0);
  QCOMPARE(FileBytes(path_), twoLines_);
}

void AnniversaryChangesTest::escapeAndCancelWithChanges() {
  auto w = StartWithEditor();
  Choose(0);
  Click(*w, "SupAni");
  {
    // "Annuler": nothing closes, nothing is lost.
    Answerer answer("Annuler");
    Key(Qt::Key_Escape);
    QCOMPARE(answer.asked(), 1);
    QCOMPARE(answer.buttons.value(0), kThreeWay);
    QVERIFY(answer.texts.value(0).startsWith(QStringLiteral("Les anniversaires ont été modifiés.")));
    QVERIFY(editor_->isVisible());
    QCOMPARE(Rows(list_), QStringList{"12/10/2098 = Noces"});
    QVERIFY(editor_->undoStack()->canUndo());
  }
  {
    // "Ne pas enregistrer" by the "Annuler" button: closed, the file as it was.
    Answerer answer("NePasEnregistrer");
    Click(*w, "AnnulerAni");
    QCOMPARE(answer.asked(), 1);
    QVERIFY(!editor_->isVisible());
    QCOMPARE(FileBytes(path_), twoLines_);
  }
  Child<QAction>(*w, "MANI")->trigger();
  QCOMPARE(Rows(list_), twoRows_);
  Choose(1);
  Click(*w, "SupAni");
  {
    // "Enregistrer": written, then closed.
    Answerer answer("Enregistrer");
    Key(Qt::Key_Escape);
    QCOMPARE(answer.asked(), 1);
    QVERIFY(!editor_->isVisible());
    QCOMPARE(FileBytes(path_), QByteArray("03;05;Paul;1970\r\n"));
  }
}

void AnniversaryChangesTest::closingTheMainWindowAsks_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("byCtrlQ");
  QTest::addColumn<bool>("stays");
  QTest::addColumn<QByteArray>("file");
  const QByteArray saved("10;12;Noces;2098\r\n");
  QTest::newRow("Annuler") << "Annuler" << false << true << twoLines_;
  QTest::newRow("Ne pas enregistrer") << "NePasEnregistrer" << false << false << twoLines_;
  QTest::newRow("Enregistrer") << "Enregistrer" << false << false << saved;
  QTest::newRow("Ctrl+Q, Annuler") << "Annuler" << true << true << twoLines_;
  QTest::newRow("Ctrl+Q, Enregistrer") << "Enregistrer" << true << false << saved;
}

void AnniversaryChangesTest::closingTheMainWindowAsks() {
  QFETCH(QString, answer);
  QFETCH(bool, byCtrlQ);
  QFETCH(bool, stays);
  QFETCH(QByteArray, file);
  auto w = StartWithEditor();
  Choose(0);
  Click(*w, "SupAni");
  // Focus away from the editor: the question is the window's, not the panel's.
  w->monthGrid()->setFocus();
  Answerer answerer(answer.toLatin1().constData());
  if (byCtrlQ)
    QTest::keyClick(w.get(), Qt::Key_Q, Qt::ControlModifier);
  else
    w->close();
  QCOMPARE(answerer.asked(), 1);
  QCOMPARE(answerer.buttons.value(0), kThreeWay);
  QCOMPARE(w->isVisible(), stays);
  QCOMPARE(editor_->isVisible(), stays);
  QCOMPARE(FileBytes(path_), file);
  if (stays) {
    QCOMPARE(Rows(list_), QStringList{"12/10/2098 = Noces"});
    QVERIFY(editor_->HasUnsavedChanges());
  }
}

void AnniversaryChangesTest::quittingWithoutChangesAsksNothing() {
  Answerer answer("Annuler");
  auto w = StartWithEditor();
  QTest::keyClick(w.get(), Qt::Key_Q, Qt::ControlModifier);
  QVERIFY(!w->isVisible());
  QCOMPARE(answer.asked(), 0);
  QCOMPARE(FileBytes(path_), twoLines_);
}

void AnniversaryChangesTest::fileChangedBehindTheEditor() {
  auto w = StartWithEditor();
  Type(*w, "1", "1", "", "Nouvel an");
  Click(*w, "AjAni");
  // Another program writes the file meanwhile.
  const QByteArray theirs("07;14;Leur fete;XXXX\r\n");
  WriteFile(path_, theirs);
  {
    Answerer answer("Annuler");
    Click(*w, "Command12");
    QCOMPARE(answer.asked(), 1);
    QVERIFY(answer.texts.value(0).contains(QStringLiteral("a été modifié par un autre programme")));
    QCOMPARE(answer.buttons.value(0), QStringLiteral("Annuler|Enregistrer quand même"));
    QCOMPARE(FileBytes(path_), theirs);  // kept
    QVERIFY(editor_->isVisible());
    QVERIFY(editor_->HasUnsavedChanges());
  }
  {
    // Closing the window with "Enregistrer" asks the same; "Annuler" there
    // keeps the window open.
    Answerer answer({"Enregistrer", "Annuler"});
    QVERIFY(!w->close());
    QCOMPARE(answer.asked(), 2);
    QCOMPARE(answer.buttons.value(0), kThreeWay);
    QVERIFY(w->isVisible());
    QVERIFY(editor_->isVisible());
    QCOMPARE(FileBytes(path_), theirs);
  }
  {
    Answerer answer("EnregistrerQuandMeme");
    Click(*w, "Command12");
    QCOMPARE(answer.asked(), 1);
    QVERIFY(!editor_->isVisible());
    QCOMPARE(FileBytes(path_), twoLines_ + QByteArray("01;01;Nouvel an;XXXX\r\n"));
  }

  // The same bytes written again (a file touched, or saved unchanged by
  // another editor) is no change: no question.
  Child<QAction>(*w, "MANI")->trigger();
  Choose(0);
  Click(*w, "SupAni");
  const QByteArray before = FileBytes(path_);
  QFile::remove(path_);
  WriteFile(path_, before);
  {
    Answerer answer("Annuler");
    Click(*w, "Command12");
    QCOMPARE(answer.asked(), 0);
    QVERIFY(!editor_->isVisible());
  }
  // A file that appears while the editor was opened on none is asked about.
  QFile::remove(path_);
  Child<QAction>(*w, "MANI")->trigger();
  QCOMPARE(list_->count(), 0);
  Type(*w, "2", "2", "", "Chandeleur");
  Click(*w, "AjAni");
  WriteFile(path_, theirs);
  {
    Answerer answer("Annuler");
    Click(*w, "Command12");
    QCOMPARE(answer.asked(), 1);
    QCOMPARE(FileBytes(path_), theirs);
  }
}

// An entry typed in the four fields and never put in the list is a change
// like any other: OK stores it, and closing asks about it.
void AnniversaryChangesTest::entryLeftInTheFields_data() {
  QTest::addColumn<QString>("how");  // OK, Escape, the "Annuler" button, the window closed
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("stays");
  QTest::addColumn<QByteArray>("file");
  const QByteArray added = twoLines_ + QByteArray("06;15;Mariage de Paul;1990\r\n");
  QTest::newRow("OK") << "OK" << "" << false << added;
  QTest::newRow("Escape, Annuler") << "Escape" << "Annuler" << true << twoLines_;
  QTest::newRow("Escape, Ne pas enregistrer") << "Escape" << "NePasEnregistrer" << false << twoLines_;
  QTest::newRow("Escape, Enregistrer") << "Escape" << "Enregistrer" << false << added;
  QTest::newRow("Annuler, Annuler") << "AnnulerAni" << "Annuler" << true << twoLines_;
  QTest::newRow("Annuler, Enregistrer") << "AnnulerAni" << "Enregistrer" << false << added;
  QTest::newRow("window closed, Enregistrer") << "close" << "Enregistrer" << false << added;
}

void AnniversaryChangesTest::entryLeftInTheFields() {
  QFETCH(QString, how);
  QFETCH(QString, answer);
  QFETCH(bool, stays);
  QFETCH(QByteArray, file);
  auto w = StartWithEditor();
  Type(*w, "15", "6", "1990", "Mariage de Paul");
  QVERIFY(editor_->HasEntryInFields());
  Answerer answerer(answer.isEmpty() ? "Annuler" : answer.toLatin1().constData());
  if (how == QLatin1String("OK")) {
    Click(*w, "Command12");
  } else if (how == QLatin1String("Escape")) {
    Child<QLineEdit>(*w, "TANI(3)")->setFocus();
    QTest::keyClick(Child<QLineEdit>(*w, "TANI(3)"), Qt::Key_Escape);
  } else if (how == QLatin1String("close")) {
    w->close();
  } else {
    Click(*w, how.toLatin1().constData());
  }
  QCOMPARE(answerer.asked(), answer.isEmpty() ? 0 : 1);
  if (!answer.isEmpty()) QCOMPARE(answerer.buttons.value(0), kThreeWay);
  QCOMPARE(editor_->isVisible(), stays);
  QCOMPARE(FileBytes(path_), file);
  if (stays)  // nothing lost: the entry is still there to add
    QCOMPARE(Child<QLineEdit>(*w, "TANI(3)")->text(), QStringLiteral("Mariage de Paul"));
}

void AnniversaryChangesTest::entryThatCannotBeStoredKeepsTheEditorOpen() {
  auto w = StartWithEditor();
  // A row shown in the fields, not edited, is no entry left: no question.
  Choose(1);
  QCOMPARE(Child<QLineEdit>(*w, "TANI(3)")->text(), QStringLiteral("Noces"));
  QVERIFY(!editor_->HasEntryInFields());
  {
    Answerer answer("Annuler");
    Key(Qt::Key_Escape);
    QCOMPARE(answer.asked(), 0);
    QVERIFY(!editor_->isVisible());
  }
  Child<QAction>(*w, "MANI")->trigger();
  Type(*w, "31", "6", "", "Jamais");
  Answerer answer("none");  // the warning's OK
  Click(*w, "Command12");
  QCOMPARE(answer.asked(), 1);
  QCOMPARE(answer.texts.value(0), QStringLiteral("Le jour doit être un nombre de 1 à 30 pour ce mois."));
  QVERIFY(editor_->isVisible());
  QCOMPARE(Rows(list_), twoRows_);
  QCOMPARE(FileBytes(path_), twoLines_);
}

// The session ends (SIGTERM, or the session manager's request to save):
// the changes go to a file beside "Ani.txt", never over it.
void AnniversaryChangesTest::sessionEndKeepsChangesBesideTheFile() {
  auto w = StartWithEditor();
  w->WatchSessionEnd();
  w->KeepUnsavedForSessionEnd();
  QVERIFY(!QFileInfo::exists(recovery()));  // nothing to keep
  Choose(0);
  Click(*w, "SupAni");
  Type(*w, "15", "6", "1990", "Mariage de Paul");  // typed, not added
  const QByteArray kept("10;12;Noces;2098\r\n06;15;Mariage de Paul;1990\r\n");

  // A link put where the recovery goes, to the file itself: not followed.
  QVERIFY(QFile::link(path_, recovery()));
  w->KeepUnsavedForSessionEnd();
  QVERIFY(!QFileInfo(recovery()).isSymLink());
  QCOMPARE(FileBytes(recovery()), kept);
  QCOMPARE(FileBytes(path_), twoLines_);

  // SIGTERM, through its handler: written again, and the program asked to end.
  QVERIFY(QFile::remove(recovery()));
  ::raise(SIGTERM);
  QTRY_VERIFY(QFileInfo::exists(recovery()));
  QCOMPARE(FileBytes(recovery()), kept);
  QCOMPARE(FileBytes(path_), twoLines_);
}

void AnniversaryChangesTest::nextStartOffersThemBack_data() {
  QTest::addColumn<QByteArray>("kept");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("asked");
  QTest::addColumn<bool>("recovered");
  QTest::addColumn<bool>("stillThere");  // the recovery file, after the answer
  const QByteArray kept = twoLines_ + QByteArray("06;15;Mariage de Paul;1990\r\n");
  QTest::newRow("Récupérer") << kept << "Recuperer" << true << true << true;
  QTest::newRow("Abandonner") << kept << "Abandonner" << true << false << false;
  QTest::newRow("Plus tard") << kept << "PlusTard" << true << false << true;
  QTest::newRow("nothing the file lacks") << twoLines_ << "Recuperer" << false << false << false;
}

void AnniversaryChangesTest::nextStartOffersThemBack() {
  QFETCH(QByteArray, kept);
  QFETCH(QString, answer);
  QFETCH(bool, asked);
  QFETCH(bool, recovered);
  QFETCH(bool, stillThere);
  WriteFile(recovery(), kept);
  Answerer answerer(answer.toLatin1().constData());
  // Pictures of the question, under the palette it has and a dark one, when
  // ORVALIS_SCREENSHOTS names a folder.
  const QString pictures = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  if (!pictures.isEmpty() && recovered)
    answerer.look = [pictures](QMessageBox* box) {
      QTest::qWait(50);
      box->grab().save(pictures + QStringLiteral("/question-recuperation.png"));
      const QPalette light = QApplication::palette();
      QApplication::setPalette(orv::guitest::DarkPalette());
      QTest::qWait(50);
      box->grab().save(pictures + QStringLiteral("/question-recuperation-sombre.png"));
      QApplication::setPalette(light);
    };
  auto w = std::make_unique<FormPaques>();
  w->StartUp();
  if (asked) {
    QTRY_COMPARE(answerer.asked(), 1);
    QVERIFY(answerer.texts.value(0).startsWith(QStringLiteral("La session précédente s'est terminée")));
    QCOMPARE(answerer.buttons.value(0), QStringLiteral("Abandonner|Plus tard|Récupérer"));
  } else {
    QTest::qWait(50);
    QCOMPARE(answerer.asked(), 0);
  }
  auto* editor = w->findChild<AnniversaryEditor*>(QStringLiteral("Frame3"));
  QCOMPARE(editor != nullptr && editor->isVisible(), recovered);
  QCOMPARE(QFileInfo::exists(recovery()), stillThere);
  QCOMPARE(FileBytes(path_), twoLines_);  // nothing written yet
  if (!recovered) return;
  // Back as changes not saved, undone as one.
  auto* list = Child<QListWidget>(*w, "List4");
  QCOMPARE(Rows(list), twoRows_ + QStringList{"15/06/1990 = Mariage de Paul"});
  QVERIFY(editor->HasUnsavedChanges());
  Click(*w, "Command12");
  QCOMPARE(FileBytes(path_), kept);
  QVERIFY(!QFileInfo::exists(recovery()));
}

QTEST_MAIN(AnniversaryChangesTest)
#include "anniversary_changes_test.moc"
