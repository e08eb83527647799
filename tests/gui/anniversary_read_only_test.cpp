// The anniversaries editor and a file it cannot read whole: it says so and
// why, and never writes its (empty) list over the file.
#include <sys/stat.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "anniversary_editor.h"
#include "feasts/anniversaries.h"

using orv::gui::AnniversaryEditor;

namespace {

// Looks a widget up by object name at any depth below the parent. The result is null when no child
// has both the name and the type T.
template <class T>
T* Child(const QObject& parent, const char* name) {
  return parent.findChild<T*>(QString::fromLatin1(name));
}

// Streams the file through SHA-256, so the 65 MiB file is not held in memory. The "<absent>" text
// has 8 bytes and a digest 32, so a missing file cannot compare equal to one that was read.
QByteArray Digest(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<absent>";
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(&f);
  return hash.result();
}

// A valid "Ani.txt" of `bytes` bytes or a little more: the same line over
// and over.
void WriteLargeFile(const QString& path, qint64 bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // One line is 40 bytes, so a block ends at 26215 lines, 1048600 bytes. For 65 MiB (68157440
  // bytes) 65 blocks are written, 68159000 bytes. Whole lines are appended each time, so the file
  // never ends in the middle of one.
  const QByteArray line = "03;15;Mariage de Paul et Virginie;1990\r\n";
  QByteArray block;
  while (block.size() < (1 << 20)) block += line;
  while (f.size() < bytes) QCOMPARE(f.write(block), block.size());
}

}  // namespace

// Each test makes its own folder and gives the editor the path directly, without the main window.
// The pattern is Open(), a look at the read-only state, then OK or Save(), and last a look at what
// lies at the path.
class AnniversaryReadOnlyTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void aFileTooLargeIsNeverWrittenOver();
  void whatIsNotAFileIsNeverWrittenOver_data();
  void whatIsNotAFileIsNeverWrittenOver();
  void aFileReadWholeIsEditableAgain();
};

void AnniversaryReadOnlyTest::aFileTooLargeIsNeverWrittenOver() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Ani.txt"));
  // 65 MiB: over the bound the reader keeps (64 MiB), every line valid.
  WriteLargeFile(path, qint64{65} << 20);
  // A QVERIFY that fails in WriteLargeFile leaves that helper but not this test, so the size is
  // checked again here. A file within the bound would be read normally.
  QVERIFY(QFileInfo(path).size() > static_cast<qint64>(orv::kMaxAnniversaryFileBytes));
  const QByteArray before = Digest(path);

  AnniversaryEditor editor(path);
  editor.Open();
  QVERIFY(editor.isVisible());
  QVERIFY(editor.isReadOnly());
  QVERIFY2(editor.readOnlyReason().contains(QStringLiteral("64 Mio")), qPrintable(editor.readOnlyReason()));
  // The panel says it in French, with the file's name.
  auto* notice = Child<QWidget>(editor, "ReadOnlyNotice");
  QVERIFY(notice && notice->isVisible());
  // The message is taken from the last label found in the notice; a label added after it would be
  // read in its place.
  const QString told = notice->findChildren<QLabel*>().last()->text();
  QVERIFY2(told.contains(QStringLiteral("n'a pas pu être lu")), qPrintable(told));
  QVERIFY2(told.contains(QDir::toNativeSeparators(path)), qPrintable(told));
  // Nothing to change, nothing to add.
  for (const char* name : {"List4", "TANI(0)", "TANI(1)", "TANI(2)", "TANI(3)", "AjAni", "ModAni", "SupAni"})
    QVERIFY2(!Child<QWidget>(editor, name)->isEnabled(), name);
  // A row typed in anyway (the fields are disabled, not gone) is not stored.
  Child<QLineEdit>(editor, "TANI(0)")->setText(QStringLiteral("5"));
  Child<QLineEdit>(editor, "TANI(1)")->setText(QStringLiteral("3"));
  Child<QLineEdit>(editor, "TANI(3)")->setText(QStringLiteral("Fête"));
  // Called directly, because a click on the disabled AjAni would not reach it.
  editor.AddRow();

  // OK stays usable in the read-only state: it closes the panel and leaves the file alone.
  QTest::mouseClick(Child<QPushButton>(editor, "Command12"), Qt::LeftButton);
  QVERIFY(!editor.isVisible());
  QCOMPARE(Digest(path), before);
  QVERIFY(QFileInfo(path).size() > static_cast<qint64>(orv::kMaxAnniversaryFileBytes));
}

void AnniversaryReadOnlyTest::whatIsNotAFileIsNeverWrittenOver_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("reason");
  QTest::newRow("dossier") << QStringLiteral("folder") << QStringLiteral("pas un fichier ordinaire");
  QTest::newRow("tube") << QStringLiteral("fifo") << QStringLiteral("pas un fichier ordinaire");
  QTest::newRow("illisible") << QStringLiteral("unreadable") << QStringLiteral("ne peut pas être lu");
}

void AnniversaryReadOnlyTest::whatIsNotAFileIsNeverWrittenOver() {
  QFETCH(QString, kind);
  QFETCH(QString, reason);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Ani.txt"));
  if (kind == QLatin1String("folder")) {
    QVERIFY(QDir().mkdir(path));
  } else if (kind == QLatin1String("fifo")) {
    // A plain blocking open of a fifo waits until a writer comes, and none does here, so an editor
    // that opened it that way would hang in Open().
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  } else {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("03;15;Mariage;1990\r\n");
    f.close();
    // An empty set takes away every permission bit, reading included.
    QVERIFY(f.setPermissions(QFileDevice::Permissions()));
    // Root can open the file in spite of its permissions, so the case cannot be set up for that
    // user and is skipped.
    if (f.open(QIODevice::ReadOnly)) QSKIP("this user reads every file (root)");
  }
  AnniversaryEditor editor(path);
  editor.Open();
  QVERIFY(editor.isReadOnly());
  QVERIFY2(editor.readOnlyReason().contains(reason), qPrintable(editor.readOnlyReason()));
  editor.Save();
  QVERIFY(!editor.isVisible());
  const QFileInfo after(path);
  QVERIFY(after.exists());
  if (kind == QLatin1String("folder")) QVERIFY(after.isDir());
  // Neither file nor folder means the fifo is still there; a list saved over it would have left an
  // ordinary file.
  if (kind == QLatin1String("fifo")) QVERIFY(!after.isFile() && !after.isDir());
  // The line written above is 20 bytes with its CR LF. The size can be had without permission to
  // read the content.
  if (kind == QLatin1String("unreadable")) QCOMPARE(after.size(), qint64{20});
}

// One editor is opened twice, so the reason found at the first opening must be cleared by the
// second.
void AnniversaryReadOnlyTest::aFileReadWholeIsEditableAgain() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Ani.txt"));
  QVERIFY(QDir().mkdir(path));
  AnniversaryEditor editor(path);
  editor.Open();
  QVERIFY(editor.isReadOnly());
  editor.Save();
  // The folder gives way to a file: the next opening reads it and may write it.
  QVERIFY(QDir().rmdir(path));
  {
    // The inner scope closes the file, and so flushes the line to disk, before the editor reads
    // it.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("03;15;Mariage;1990\r\n");
  }
  editor.Open();
  QVERIFY(!editor.isReadOnly());
  QVERIFY(editor.readOnlyReason().isEmpty());
  QVERIFY(!Child<QWidget>(editor, "ReadOnlyNotice")->isVisible());
  QVERIFY(Child<QWidget>(editor, "AjAni")->isEnabled());
  QCOMPARE(Child<QListWidget>(editor, "List4")->count(), 1);
  editor.Save();
  QVERIFY(!editor.isVisible());
  QFile f(path);
  QVERIFY(f.open(QIODevice::ReadOnly));
  // Saving an unchanged list gives back the same bytes, line ending included.
  QCOMPARE(f.readAll(), QByteArray("03;15;Mariage;1990\r\n"));
}

QTEST_MAIN(AnniversaryReadOnlyTest)
#include "anniversary_read_only_test.moc"
