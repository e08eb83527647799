// Saving when the disk says no: "Ani.txt" from the anniversaries editor and
// the settings from the main window, into a read-only folder, onto a full
// disk and over a folder of the file's name. Each time the user gets a French
// message saying why, his file stays as it was, and the editor keeps its list.
//
// A read-only or full disk is a small tmpfs mounted over the file's folder
// when the tests may mount (root); a full disk is also made by a file size
// limit (RLIMIT_FSIZE), which needs no privilege. A read-only folder without
// mounting is a folder without write permission, which only binds a user who
// is not root.
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "anniversary_editor.h"
#include "app_setup.h"
#include "clock.h"
#include "data_paths.h"
#include "form_paques.h"
#include "gui_test_helpers.h"
#include "save_failure.h"
#include "whole_file.h"

using orv::gui::FormPaques;

using orv::guitest::Child;
using orv::guitest::FileBytes;

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

// Answers the next message box with OK and keeps its title and text.
struct SeenMessage {
  QString title, text;
};
std::shared_ptr<SeenMessage> CloseNextMessageBox() {
  auto seen = std::make_shared<SeenMessage>();
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, timer, [timer, seen] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      seen->title = box->windowTitle();
      seen->text = box->text();
      box->accept();
      timer->deleteLater();
    }
  });
  timer->start(10);
  return seen;
}

// A small tmpfs over `dir`, unmounted when it goes.
class Tmpfs {
 public:
  explicit Tmpfs(const QString& dir) : dir_(QFile::encodeName(dir)) {
    QDir().mkpath(dir);
    mounted_ = mount("tmpfs", dir_.constData(), "tmpfs", 0, "size=128k") == 0;
  }
  ~Tmpfs() {
    if (mounted_) umount2(dir_.constData(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  bool makeReadOnly() {
    return mount(nullptr, dir_.constData(), nullptr, MS_REMOUNT | MS_RDONLY, "size=128k") == 0;
  }
  // Fills what is left of the disk.
  bool fill() {
    QFile filler(QString::fromLocal8Bit(dir_) + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly)) return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    QFile more(QString::fromLocal8Bit(dir_) + QStringLiteral("/more"));
    return !more.open(QIODevice::WriteOnly) || more.write(block) < 0 || !more.flush();
  }

 private:
  QByteArray dir_;
  bool mounted_ = false;
};

// No file this process writes may grow past `bytes` while it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed program
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

// The ways a save is refused: each sets up the fault over `folder`, where the
// file already holds what it should keep, and returns what undoes it (or
// nothing, with `skip` saying why it cannot run here).
using Fault = std::function<std::shared_ptr<void>(const QString& folder, const QString& file,
                                                 const QByteArray& before, QString& skip)>;

struct FaultCase {
  const char* name;
  Fault setUp;
  const char* reason;  // in the message
};

std::shared_ptr<void> ReadOnlyMount(const QString& folder, const QString& file, const QByteArray& before,
                                    QString& skip) {
  auto fs = std::make_shared<Tmpfs>(folder);
  if (!fs->mounted()) {
    skip = QStringLiteral("no mount here");
    return nullptr;
  }
  if (!WriteFile(file, before) || !fs->makeReadOnly()) {
    skip = QStringLiteral("could not make the tmpfs read-only");
    return nullptr;
  }
  return fs;
}

std::shared_ptr<void> ReadOnlyPermissions(const QString& folder, const QString& file, const QByteArray& before,
                                          QString& skip) {
  if (geteuid() == 0) {
    skip = QStringLiteral("root writes into any folder");
    return nullptr;
  }
  if (!WriteFile(file, before)) return nullptr;
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  return std::shared_ptr<void>(nullptr, [folder](void*) {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  });
}

std::shared_ptr<void> FullTmpfs(const QString& folder, const QString& file, const QByteArray& before, QString& skip) {
  auto fs = std::make_shared<Tmpfs>(folder);
  if (!fs->mounted()) {
    skip = QStringLiteral("no mount here");
    return nullptr;
  }
  if (!WriteFile(file, before) || !fs->fill()) {
    skip = QStringLiteral("could not fill the tmpfs");
    return nullptr;
  }
  return fs;
}

std::shared_ptr<void> SizeLimit(const QString&, const QString& file, const QByteArray& before, QString&) {
  if (!WriteFile(file, before)) return nullptr;
  return std::make_shared<FileSizeLimit>(static_cast<rlim_t>(16));
}

const FaultCase kFaults[] = {
    {"read-only disk", ReadOnlyMount, "lecture seule"},
    {"read-only folder", ReadOnlyPermissions, "lecture seule"},
    {"full disk", FullTmpfs, "le disque est plein"},
    {"file size limit", SizeLimit, "dépasse la taille permise"},
};

// Runs `work` in a child process as a user who is not root (nobody, when the
// tests run as root, whose writes no permission stops) and returns what it
// returned; "(child failed)" when it could not run.
QString AsAUser(const std::function<QString()>& work) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return QStringLiteral("(child failed)");
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    const QByteArray answer = work().toUtf8();
    const bool sent = write(pipeEnds[1], answer.constData(), static_cast<size_t>(answer.size())) == answer.size();
    _exit(sent ? 0 : 4);
  }
  close(pipeEnds[1]);
  QByteArray answer;
  char buffer[512];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return QStringLiteral("(child failed)");
  return QString::fromUtf8(answer);
}

}  // namespace

class SaveFaultsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void init();
  void cleanup();

  void anniversariesKeptOnFaults();
  void anniversariesOverAFolder();
  void settingsKeptOnFaults();
  void settingsOverAFolder();
  void reasonsNameTheCause();
  void reasonsOfPermissions();
  void anniversariesThroughADanglingLink();

 private:
  QTemporaryDir configDir_;
  QString aniPath_;
};

void SaveFaultsTest::initTestCase() {
  QVERIFY(configDir_.isValid());
  QStandardPaths::setTestModeEnabled(true);
  orv::gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  aniPath_ = orv::gui::AnniversariesPath();
  QVERIFY(!aniPath_.isEmpty());
}

void SaveFaultsTest::init() {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configDir_.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configDir_.path());
  QSettings s;
  s.clear();
  s.sync();
  cleanup();
  orv::gui::SetClockForTesting(orv::CivilDate{2024, 5, 20});
}

void SaveFaultsTest::cleanup() {
  if (QFileInfo(aniPath_).isDir()) QDir(aniPath_).removeRecursively();
  QFile::remove(aniPath_);
  orv::gui::SetClockForTesting(std::nullopt);
}

// The editor with a list longer than the file on disk, OK pressed: refused,
// the list kept for another try, the file as it was.
void SaveFaultsTest::anniversariesKeptOnFaults() {
  const QByteArray before = "03;05;Fete;XXXX\r\n";
  const QString folder = QFileInfo(aniPath_).absolutePath();
  int ran = 0;
  for (const FaultCase& fault : kFaults) {
    cleanup();
    QVERIFY(WriteFile(aniPath_, before));
    auto w = std::make_unique<FormPaques>();
    w->StartUp();
    Child<QAction>(*w, "MANI")->trigger();
    auto* list = Child<QListWidget>(*w, "List4");
    for (int i = 1; i <= 40; ++i) {  // well over the file size limit
      Child<QLineEdit>(*w, "TANI(0)")->setText(QString::number(i % 28 + 1));
      Child<QLineEdit>(*w, "TANI(1)")->setText(QStringLiteral("1"));
      Child<QLineEdit>(*w, "TANI(2)")->setText(QString());
      Child<QLineEdit>(*w, "TANI(3)")->setText(QStringLiteral("Anniversaire numéro %1").arg(i));
      QTest::mouseClick(Child<QPushButton>(*w, "AjAni"), Qt::LeftButton);
    }
    QCOMPARE(list->count(), 41);
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();

    QString skip;
    const std::shared_ptr<void> undo = fault.setUp(folder, aniPath_, before, skip);
    if (!skip.isEmpty()) {
      qInfo("%s: not run (%s)", fault.name, qPrintable(skip));
      continue;
    }
    ++ran;
    const auto seen = CloseNextMessageBox();
    QTest::mouseClick(Child<QPushButton>(*w, "Command12"), Qt::LeftButton);
    QVERIFY2(seen->text.contains(QStringLiteral("Les anniversaires n'ont pas pu être enregistrés")), qPrintable(QString::fromLatin1(fault.name) + QStringLiteral(": ") + seen->text + QStringLiteral(" / ") + FileBytes(aniPath_).left(40)));
    QVERIFY2(seen->text.contains(QString::fromUtf8(fault.reason)), qPrintable(seen->text));
    QVERIFY2(Child<QFrame>(*w, "Frame3")->isVisible(), fault.name);
    QStringList after;
    for (int i = 0; i < list->count(); ++i) after << list->item(i)->text();
    QCOMPARE(after, rows);
    QCOMPARE(FileBytes(aniPath_), before);
    // No half-written file left beside it either.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("Ani.txt*")}, QDir::Files | QDir::Hidden).size(), 1);
  }
  QVERIFY(ran >= 1);  // the size limit runs everywhere
}

void SaveFaultsTest::anniversariesOverAFolder() {
  QVERIFY(QDir().mkpath(aniPath_));
  QVERIFY(WriteFile(aniPath_ + QStringLiteral("/inside.txt"), "kept"));
  auto w = std::make_unique<FormPaques>();
  w->StartUp();
  Child<QAction>(*w, "MANI")->trigger();
  // A folder is no file the editor has read: it opens read-only and says so.
  auto* editor = w->findChild<orv::gui::AnniversaryEditor*>();
  QVERIFY(editor && editor->isVisible());
  QVERIFY(editor->isReadOnly());
  QVERIFY2(editor->readOnlyReason().contains(QStringLiteral("un dossier")), qPrintable(editor->readOnlyReason()));
  QVERIFY(!Child<QPushButton>(*w, "AjAni")->isEnabled());
  QTest::mouseClick(Child<QPushButton>(*w, "Command12"), Qt::LeftButton);
  QVERIFY(!editor->isVisible());
  QVERIFY(QFileInfo(aniPath_).isDir());
  QCOMPARE(FileBytes(aniPath_ + QStringLiteral("/inside.txt")), QByteArray("kept"));
}

// The feast families are saved when the main window closes: a fault leaves the
// former settings file, and says so.
void SaveFaultsTest::settingsKeptOnFaults() {
  int ran = 0;
  for (const FaultCase& fault : kFaults) {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + QStringLiteral("/Orvalis");
    const QString file = folder + QStringLiteral("/Orvalis.conf");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    const QByteArray before = "[Options]\nJF=1\nFetNat=0\nAni=1\nCatho=1\nOrtho=0\nJuif=0\nIslam=1\n";
    QString skip;
    QVERIFY(QDir().mkpath(folder));
    const std::shared_ptr<void> undo = fault.setUp(folder, file, before, skip);
    if (!skip.isEmpty()) {
      qInfo("%s: not run (%s)", fault.name, qPrintable(skip));
      continue;
    }
    ++ran;
    {
      auto w = std::make_unique<FormPaques>();
      w->StartUp();
      const auto seen = CloseNextMessageBox();
      w->close();
      QVERIFY2(seen->text.contains(QStringLiteral("Les options n'ont pas pu être enregistrées")), fault.name);
      QVERIFY2(seen->text.contains(QString::fromUtf8(fault.reason)), qPrintable(seen->text));
    }
    QCOMPARE(FileBytes(file), before);
  }
  QVERIFY(ran >= 1);
}

void SaveFaultsTest::settingsOverAFolder() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
  const QString file = dir.path() + QStringLiteral("/Orvalis/Orvalis.conf");
  QVERIFY(QDir().mkpath(file));
  auto w = std::make_unique<FormPaques>();
  w->StartUp();
  const auto seen = CloseNextMessageBox();
  w->close();
  QVERIFY(seen->text.contains(QStringLiteral("c'est le nom d'un dossier, pas d'un fichier")));
  QVERIFY(QFileInfo(file).isDir());
}

// The system's words for an error, as a Qt file keeps them, give the cause
// in French; so does the state of the file.
void SaveFaultsTest::reasonsNameTheCause() {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("Ani.txt"));
  const struct {
    int error;
    const char* reason;
  } kErrors[] = {
      {ENOSPC, "le disque est plein"},
      {EFBIG, "le fichier dépasse la taille permise"},
      {EROFS, "le disque est en lecture seule"},
      {EDQUOT, "le quota d'espace disque est atteint"},
      {EIO, "le disque signale une erreur de lecture ou d'écriture"},
  };
  for (const auto& e : kErrors) {
    QCOMPARE(orv::gui::SaveFailureReason(file, qt_error_string(e.error)), QString::fromUtf8(e.reason));
    QCOMPARE(orv::gui::SaveFailureReason(file, e.error), QString::fromUtf8(e.reason));
  }
  // A missing folder, by the error or by itself.
  const QString lost = dir.filePath(QStringLiteral("absent/Ani.txt"));
  const QString missing = QStringLiteral("le dossier « %1 » n'existe pas").arg(dir.filePath(QStringLiteral("absent")));
  QCOMPARE(orv::gui::SaveFailureReason(lost, qt_error_string(ENOENT)), missing);
  QCOMPARE(orv::gui::SaveFailureReason(lost, QStringLiteral("erreur d'écriture")), missing);
  // A link is followed to what it names.
  const QString link = dir.filePath(QStringLiteral("lien.txt"));
  QVERIFY(QFile::link(lost, link));
  QCOMPARE(orv::gui::WrittenFile(link), lost);
  QCOMPARE(orv::gui::SaveFailureReason(link, ENOENT),
           QStringLiteral("c'est un lien vers « %1 », dont le dossier « %2 » n'existe pas")
               .arg(lost, dir.filePath(QStringLiteral("absent"))));
}

// What a user meets without the right to write: a read-only "Ani.txt", an
// "Orvalis.conf" that may be neither read nor written, a folder that may
// not be written in. Each reason says so, not that the disk is full.
void SaveFaultsTest::reasonsOfPermissions() {
  QTemporaryDir dir;
  QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
  const QString ani = dir.filePath(QStringLiteral("Ani.txt"));
  const QString conf = dir.filePath(QStringLiteral("Orvalis.conf"));
  const QString closed = dir.filePath(QStringLiteral("fermé"));
  QVERIFY(WriteFile(ani, "03;05;Paul;1970\n"));
  QVERIFY(WriteFile(conf, "[Options]\nJF=1\n"));
  QVERIFY(QFile::setPermissions(ani, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  QVERIFY(QFile::setPermissions(conf, QFileDevice::Permissions()));
  QVERIFY(QDir().mkpath(closed));
  QVERIFY(QFile::setPermissions(closed, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));

  const QString aniReason = AsAUser([&] {
    QSaveFile file(ani);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write("x") == 1 && file.commit())
      return QStringLiteral("(written)");
    return orv::gui::SaveFailureReason(ani, file.errorString());
  });
  QCOMPARE(aniReason, QStringLiteral("le fichier est en lecture seule (ses droits ne permettent pas de l'écrire)"));

  const QString confReason = AsAUser([&] {
    QSettings settings(conf, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Options/JF"), QStringLiteral("0"));
    settings.sync();
    if (settings.status() != QSettings::AccessError) return QStringLiteral("(written)");
    return orv::gui::SaveFailureReason(conf, QStringLiteral("erreur d'écriture"));
  });
  QCOMPARE(confReason, QStringLiteral("les droits du fichier ne permettent ni de le lire ni de l'écrire"));

  const QString pdf = closed + QStringLiteral("/x.pdf");
  const QString folderReason = AsAUser([&] {
    orv::gui::WholeFile file(pdf);
    return file.Open() ? QStringLiteral("(opened)") : file.failure();
  });
  QCOMPARE(folderReason,
           QStringLiteral("le dossier « %1 » est en lecture seule (ses droits ne permettent pas d'y écrire)").arg(closed));
  QVERIFY(!QFile::exists(pdf));
  QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QFile::setPermissions(conf, QFile::ReadOwner | QFile::WriteOwner);
}

// "Ani.txt" a link to a file in a folder that is gone: the editor says so.
void SaveFaultsTest::anniversariesThroughADanglingLink() {
  QTemporaryDir elsewhere;
  const QString target = elsewhere.filePath(QStringLiteral("disparu/Ani.txt"));
  QDir().mkpath(QFileInfo(aniPath_).absolutePath());
  QVERIFY(QFile::link(target, aniPath_));
  auto w = std::make_unique<FormPaques>();
  w->StartUp();
  Child<QAction>(*w, "MANI")->trigger();
  Child<QLineEdit>(*w, "TANI(0)")->setText(QStringLiteral("15"));
  Child<QLineEdit>(*w, "TANI(1)")->setText(QStringLiteral("6"));
  Child<QLineEdit>(*w, "TANI(2)")->setText(QStringLiteral("1990"));
  Child<QLineEdit>(*w, "TANI(3)")->setText(QStringLiteral("Mariage de Paul"));
  QTest::mouseClick(Child<QPushButton>(*w, "AjAni"), Qt::LeftButton);
  const auto seen = CloseNextMessageBox();
  QTest::mouseClick(Child<QPushButton>(*w, "Command12"), Qt::LeftButton);
  QVERIFY2(seen->text.contains(QStringLiteral("est un lien vers « %1 »").arg(target)), qPrintable(seen->text));
  QVERIFY2(seen->text.contains(QStringLiteral("n'existe pas")), qPrintable(seen->text));
  QVERIFY(QFileInfo(aniPath_).isSymLink());
  QVERIFY(!QFile::exists(target));
  QFile::remove(aniPath_);
}

QTEST_MAIN(SaveFaultsTest)
#include "save_faults_test.moc"
