// The print path: a page model drawn into a PDF.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "print_preview.h"

using namespace orv;

class PrintPreviewTest : public QObject {
  Q_OBJECT
 private slots:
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
};

QTEST_MAIN(PrintPreviewTest)
#include "print_preview_test.moc"
