// The print path: a page model drawn into a PDF; the print preview used
// from the keyboard alone.
#include <sys/resource.h>

#include <algorithm>
#include <csignal>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "app_setup.h"
#include "gui_test_helpers.h"
#include "print_preview.h"
#include "printing/year_feast_printout.h"
#include "screen_fit.h"
#include "form_paques.h"

using namespace orv;

namespace {

gui::PageLayout FeastList() {
  return [](const print::PageSize& size) {
    return print::LayOutYearFeasts(2024, {"Lundi 1 Janvier = Jour de l'an", "Dimanche 31 Mars = Pâques (Chrétien)"},
                                   size);
  };
}

// Sixty lines: two pages.
gui::PageLayout TwoPages() {
  return [](const print::PageSize& size) {
    print::Document doc;
    doc.size = size;
    print::LineWriter w(doc, size.height / 10, 0);
    w.SetFont("Arial", 12);
    for (int i = 0; i < 60; ++i) w.Line(size.width / 5, "ligne " + std::to_string(i));
    return doc;
  };
}

// No file this process writes may grow past `bytes` while it lives: a write
// past it fails (EFBIG) as a write on a full disk does.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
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

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class PrintPreviewTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    QVERIFY(configDir_.isValid());
    orv::guitest::UseSettingsIn(configDir_.path());
    gui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }

  // The foot's buttons: a word, an Alt letter, a key in the tip.
  void footButtonsHaveAltLettersAndKeys() {
    gui::PrintPreview w(nullptr, QStringLiteral("Essai"), FeastList());
    const struct {
      const char* name;
      const char* text;
      const char* key;
    } kButtons[] = {
        {"Imprimer", "&Imprimer…", "Ctrl+P"},
        {"EnregistrerPDF", "Enregistrer en &PDF…", "Ctrl+S"},
        {"Fermer", "&Fermer", "Échap"},
    };
    for (const auto& b : kButtons) {
      auto* button = guitest::Child<QPushButton>(w, b.name);
      QVERIFY2(button, b.name);
      QCOMPARE(button->text(), QString::fromUtf8(b.text));
      QVERIFY2(button->toolTip().contains(QString::fromUtf8(b.key)), b.name);
      QVERIFY(!button->isDefault() && !button->autoDefault());
    }
    // Qt's own print button gives way to the foot's.
    for (QToolButton* t : w.toolBar()->findChildren<QToolButton*>())
      if (t->isVisibleTo(&w)) QVERIFY2(t->text() != QStringLiteral("Imprimer"), qPrintable(t->text()));
  }

  // Every tool of the row is shown, none folded behind its "»", and Tab
  // goes along them from left to right, then to the page, then along the
  // foot, and comes back; at the program's scale, at 1 and 2.
  void everyToolIsShownAndReachedByTab() {
    gui::PrintPreview w(nullptr, QStringLiteral("Essai"), FeastList(), QPageLayout::Landscape);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* more = w.toolBar()->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(more);
    QVERIFY2(!more->isVisible(), qPrintable(QStringLiteral("%1 wide for %2").arg(w.toolBar()->width()).arg(w.toolBar()->sizeHint().width())));
    QList<QWidget*> tools;
    for (QAction* a : w.toolBar()->actions()) {
      if (!a->isVisible() || a->isSeparator()) continue;
      QWidget* tool = w.toolBar()->widgetForAction(a);
      QVERIFY2(tool && tool->isVisible(), qPrintable(a->text()));
      QVERIFY2(w.toolBar()->rect().contains(tool->geometry()), qPrintable(a->text()));
      if (tool->isEnabled()) tools << tool;  // on the first page, no going back
    }
    QVERIFY(tools.size() >= 11);
    QCOMPARE(w.frameGeometry().intersected(w.screen()->availableGeometry()), w.frameGeometry());

    // The walk from the first tool.
    QList<QWidget*> walk;
    tools.first()->setFocus(Qt::TabFocusReason);
    walk << QApplication::focusWidget();
    for (int n = 0; n < 60; ++n) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      if (QApplication::focusWidget() == walk.first()) break;
      walk << QApplication::focusWidget();
    }
    QCOMPARE(QApplication::focusWidget(), walk.first());
    // Each tool once (a box: its own line edit), in the row's order.
    qsizetype at = -1;
    for (QWidget* tool : tools) {
      qsizetype found = -1;
      for (qsizetype i = 0; i < walk.size(); ++i)
        if (walk[i] == tool || tool->isAncestorOf(walk[i])) found = i;
      QVERIFY2(found > at, qPrintable(tool->toolTip()));
      at = found;
    }
    auto* page = w.findChild<QPrintPreviewWidget*>();
    QVERIFY(page);
    const qsizetype pageAt = std::find_if(walk.begin(), walk.end(), [page](QWidget* c) { return page->isAncestorOf(c); }) - walk.begin();
    QVERIFY(pageAt > at && pageAt < walk.size());
    QCOMPARE(walk.mid(walk.size() - 3),
             (QList<QWidget*>{guitest::Child<QWidget>(w, "Imprimer"), guitest::Child<QWidget>(w, "EnregistrerPDF"),
                              guitest::Child<QWidget>(w, "Fermer")}));
  }

  // Ctrl+P opens the print dialog and Ctrl+S the PDF's file dialog, from
  // the tools, the boxes and the page alike; Alt+P too; Enter typed in the
  // page box closes nothing; Escape closes the preview from anywhere.
  void keysPrintSaveAndClose() {
    for (const char* from : {"tool", "zoom", "page number", "page"}) {
      gui::PrintPreview w(nullptr, QStringLiteral("Essai"), FeastList());
      w.show();
      w.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&w));
      QWidget* target = nullptr;
      const QString where = QLatin1String(from);
      if (where == QLatin1String("tool"))
        target = w.toolBar()->findChildren<QToolButton*>().value(2);
      else if (where == QLatin1String("zoom"))
        target = w.toolBar()->findChild<QComboBox*>();
      else if (where == QLatin1String("page number"))
        for (QLineEdit* e : w.toolBar()->findChildren<QLineEdit*>())
          if (!e->parentWidget()->inherits("QComboBox")) target = e;
      if (where == QLatin1String("page")) target = w.findChild<QPrintPreviewWidget*>()->findChild<QGraphicsView*>();
      QVERIFY2(target, from);
      target->setFocus(Qt::TabFocusReason);
      QVERIFY2(QApplication::focusWidget() == target || target->isAncestorOf(QApplication::focusWidget()), from);
      QWidget* focus = QApplication::focusWidget();

      const struct {
        QKeyCombination key;
        const char* expected;  // the class of the modal dialog that opens
      } kKeys[] = {
          {Qt::CTRL | Qt::Key_P, "QPrintDialog"},
          {Qt::CTRL | Qt::Key_S, "QFileDialog"},
          {Qt::ALT | Qt::Key_P, "QFileDialog"},
          {Qt::ALT | Qt::Key_I, "QPrintDialog"},
      };
      for (const auto& k : kKeys) {
        // Whatever dialog opens is seen and closed again.
        QString opened;
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, &w, [&opened, &w] {
          auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
          if (modal == nullptr || modal == &w) return;
          if (opened.isEmpty()) opened = QLatin1String(modal->metaObject()->className());
          modal->reject();
        });
        closer.start();
        QTest::keyClick(focus, k.key.key(), k.key.keyboardModifiers());
        QTRY_COMPARE(opened, QLatin1String(k.expected));
        QVERIFY2(w.isVisible(), from);
        // Back from the dialog, once the window manager gives the keys back.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        focus->setFocus(Qt::TabFocusReason);
      }
      if (auto* box = qobject_cast<QLineEdit*>(focus)) {
        // Enter in a box presses no button, even one that held the focus before.
        guitest::Child<QWidget>(w, "EnregistrerPDF")->setFocus(Qt::TabFocusReason);
        box->setFocus(Qt::TabFocusReason);
        QString opened;
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, &w, [&opened, &w] {
          auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
          if (modal == nullptr || modal == &w) return;
          opened = QLatin1String(modal->metaObject()->className());
          modal->reject();
        });
        closer.start();
        QTest::keyClick(box, Qt::Key_Return);
        QTest::qWait(60);
        QVERIFY2(w.isVisible() && opened.isEmpty(), qPrintable(where + QLatin1Char(' ') + opened));
        // Enter on a button presses it.
        auto* pdf = guitest::Child<QWidget>(w, "EnregistrerPDF");
        pdf->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pdf, Qt::Key_Return);
        QTRY_COMPARE(opened, QLatin1String("QFileDialog"));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        focus->setFocus(Qt::TabFocusReason);
      }
      QTest::keyClick(focus, Qt::Key_Escape);
      QVERIFY2(!w.isVisible(), from);
      QCOMPARE(w.result(), int(QDialog::Rejected));
    }
  }

  void pdfHasOnePagePerModelPage() {
    QTemporaryDir dir;
    const QString path = dir.filePath("essai.pdf");
    print::PageSize seen{};
    const bool ok = gui::WritePdf(path, "Essai", [&seen](const print::PageSize& size) {
      seen = size;
      print::Document doc;
      doc.size = size;
      print::LineWriter w(doc, size.height / 10, 0);
      w.SetFont("Arial", 18);
      w.Line(size.width / 5, "Fêtes de l'année 2024");
      w.SetFont("Arial", 12);
      for (int i = 0; i < 60; ++i) w.Line(size.width / 5, "ligne " + std::to_string(i));
      return doc;
    });
    QVERIFY(ok);
    // A4 less the printer's margins, in twips.
    QVERIFY(seen.width > 10000 && seen.width < 11906);
    QVERIFY(seen.height > 15000 && seen.height < 16838);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    // Sixty lines of 12 points run onto a second page.
    QVERIFY(pdf.contains("/Count 2"));
  }

  void unwritablePathFails() {
    QVERIFY(!gui::WritePdf("/nonexistent-folder/x.pdf", "Essai",
                           [](const print::PageSize&) { return print::Document{}; }));
  }

  // A write the system refuses keeps the former file, leaves nothing beside
  // it and says why; a symbolic link is followed to the file it names, which
  // is replaced whole while the link stays.
  void pdfWrittenWholeOrNotAtAll() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("essai.pdf"));
    const QByteArray before = "l'ancien fichier";
    {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly) && f.write(before) == before.size());
    }
    {
      const FileSizeLimit limit(4096);
      const std::optional<QString> why = gui::WritePdfFile(path, QStringLiteral("Essai"), TwoPages());
      QVERIFY(why.has_value());
      QCOMPARE(*why, QStringLiteral("le fichier dépasse la taille permise"));
    }
    QCOMPARE(Bytes(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    const std::optional<QString> full = gui::WritePdfFile(QStringLiteral("/dev/full"), QStringLiteral("Essai"), TwoPages());
    QVERIFY(full.has_value());
    QCOMPARE(*full, QStringLiteral("le disque est plein"));

    const QString link = dir.filePath(QStringLiteral("lien.pdf"));
    QVERIFY(QFile::link(path, link));
    QCOMPARE(gui::WritePdfFile(link, QStringLiteral("Essai"), TwoPages()), std::nullopt);
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(Bytes(path).startsWith("%PDF"));
    QVERIFY(Bytes(path).contains("/Count 2"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);

    const QString dangling = dir.filePath(QStringLiteral("perdu.pdf"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("absent/x.pdf")), dangling));
    const std::optional<QString> lost = gui::WritePdfFile(dangling, QStringLiteral("Essai"), TwoPages());
    QVERIFY(lost.has_value());
    QVERIFY2(lost->contains(QStringLiteral("est un lien vers")) && lost->contains(QStringLiteral("n'existe pas")),
             qPrintable(*lost));
  }

  // A printer the print dialog set to print to a PDF file writes it whole,
  // on the paper and turn chosen; one that cannot be written says why.
  void printingToAFile() {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFileName(QStringLiteral("/dev/full"));
    const std::optional<QString> why = gui::PrintOn(printer, QStringLiteral("Essai"), TwoPages());
    QVERIFY(why.has_value());
    QCOMPARE(*why, QStringLiteral("le disque est plein"));

    const QString path = dir.filePath(QStringLiteral("imprimé.pdf"));
    printer.setOutputFileName(path);
    QCOMPARE(gui::PrintOn(printer, QStringLiteral("Essai"), TwoPages()), std::nullopt);
    const QByteArray pdf = Bytes(path);
    QVERIFY(pdf.startsWith("%PDF"));
    // Landscape A4: 842 points wide.
    QVERIFY2(pdf.contains("/MediaBox [0 0 841.89") || pdf.contains("/MediaBox [0 0 842"), pdf.left(2000).constData());
  }

  // "Enregistrer en PDF…" into a file that cannot be written whole: the
  // message says why, and no file is left.
  void savePdfSaysWhyItFailed() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aperçu.pdf"));
    gui::PrintPreview w(nullptr, QStringLiteral("Essai"), TwoPages());
    w.show();
    QString message;
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, &w, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) return;
        name->setText(path);
        static_cast<QDialog*>(files)->accept();
      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        message = box->text();
        box->accept();
      }
    });
    answer.start();
    {
      const FileSizeLimit limit(4096);
      w.SavePdf();
    }
    QTRY_VERIFY(!message.isEmpty());
    QVERIFY2(message.contains(QStringLiteral("Impossible d'écrire le fichier « ") + path + QStringLiteral(" » : le "
                                                                                                         "fichier dépasse la taille permise")),
             qPrintable(message));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
  }

 private:
  QTemporaryDir configDir_;
};

// As the program starts: the scale decided once the application exists,
// before its first window.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  orv::gui::FitScaleToScreen(orv::gui::FormPaques::ScreenFitSize());
  PrintPreviewTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "print_preview_test.moc"
