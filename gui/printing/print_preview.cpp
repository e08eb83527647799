/*
 * Turns a page model measured in twips into painted pages, either in a preview dialog or straight
 * into a PDF file. Both paths set up a printer, ask the layout function for a document that fits
 * its printable area, and draw that document through the same renderer. Paper size and orientation
 * must therefore be settled before the layout is called. The folder of the last PDF saved from the
 * preview is kept in the settings and proposed for the next one.
 */
#include "print_preview.h"
#include "font_families.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QToolBar>

#include "plain_text.h"
#include "printing/print_text.h"

namespace orv::gui {
namespace {

QColor ToColor(print::Rgb c) { return QColor(c.r, c.g, c.b); }

// "Printing/Folder": the folder the last PDF was saved in.
const QString kPdfFolderKey = QStringLiteral("Impression/DossierPDF");

void DrawMoon(QPainter& p, const print::MoonItem& m, double scale) {
  const QRectF box(m.x * scale, m.y * scale, m.size * scale, m.size * scale);
  QPen pen(Qt::black);
  // The outline is 7 % of the diameter but at least one device pixel: 200 twips at 1200 dpi give
  // about 167 pixels and a pen of nearly 12.
  pen.setWidthF(std::max(1.0, m.size * scale * 0.07));
  p.setPen(pen);
  p.setBrush(m.phase == 0 ? Qt::black : Qt::white);
  p.drawEllipse(box);
  if (m.phase == 1 || m.phase == 3) {
    // The dark half: the left one at the first quarter, the right one at the last.
    p.setBrush(Qt::black);
    // Qt counts pie angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 90 sweeps from the top through the left side, starting at 270 from the bottom
    // through the right.
    p.drawPie(box, (m.phase == 1 ? 90 : 270) * 16, 180 * 16);
  }
  p.setBrush(Qt::NoBrush);
}

// The twip is the page model's unit; the painter draws in device pixels.
void DrawPage(QPainter& p, const print::Page& page, double scale) {
  // Later items cover earlier ones, so fills come first and text last.
  for (const auto& r : page.rects)
    p.fillRect(QRectF(r.x * scale, r.y * scale, r.width * scale, r.height * scale), ToColor(r.fill));
  for (const auto& l : page.lines) {
    QPen pen(ToColor(l.colour));
    pen.setWidthF(std::max(1.0, l.width * scale));
    p.setPen(pen);
    p.drawLine(QPointF(l.x1 * scale, l.y1 * scale), QPointF(l.x2 * scale, l.y2 * scale));
  }
  p.setRenderHint(QPainter::Antialiasing, true);
  for (const auto& m : page.moons) DrawMoon(p, m, scale);
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const auto& t : page.texts) {
    QFont font(PrintFamily(t.font));
    font.setPointSizeF(t.pointSize);
    font.setBold(t.bold);
    font.setItalic(t.italic);
    const QString text = FromUtf8(t.text);
    // A text without a width gets a practically endless box that starts at x, so only left
    // alignment keeps it in place.
    const double w = t.width > 0 ? t.width * scale : 1e7;
    const double h = t.height > 0 ? t.height * scale : print::LineHeight(t.pointSize) * scale;
    if (t.width > 0 && !t.wrap) {
      // The engine measures with the print faces; a machine that lacks them
      // draws in a wider face, which is narrowed to the box rather than run
      // over the next text.
      const double wide = QFontMetricsF(font, p.device()).horizontalAdvance(text);
      // The width is measured on the painter's device, in the same pixels as the box. A box of 300
      // and a text of 400 give a stretch of 75; a text of 600 would need 50 but stops at 60, and
      // the rest runs over the box unclipped.
      if (wide > w) font.setStretch(std::max(60, static_cast<int>(100 * w / wide)));
    }
    p.setFont(font);
    p.setPen(ToColor(t.colour));
    Qt::Alignment align = Qt::AlignVCenter;
    align |= t.align == print::Align::Centre ? Qt::AlignHCenter
             : t.align == print::Align::Right ? Qt::AlignRight
                                              : Qt::AlignLeft;
    const int wrap = t.wrap ? int(Qt::TextWordWrap) : 0;
    p.drawText(QRectF(t.x * scale, t.y * scale, w, h), int(align) | Qt::TextDontClip | wrap, text);
  }
}

}  // namespace

QString PrintFamily(const std::string& requested) {
  // The first of the family and its stand-ins that the machine has; the
  // stand-ins of Arial are its metric twins, so the laid-out widths hold.
  static QHash<QString, QString> known;
  const QString name = FromUtf8(requested);
  // Results are kept per requested name, the fallback included, so a font installed while the
  // program runs is not noticed for a name already resolved.
  if (const auto it = known.constFind(name); it != known.constEnd()) return *it;
  QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  for (const QString& candidate : FontFamiliesFor(name))
    if (QFontDatabase::hasFamily(candidate)) {
      family = candidate;
      break;
    }
  known.insert(name, family);
  return family;
}

QString PdfFolder() {
  const QString stored = QSettings().value(kPdfFolderKey).toString();
  // The stored folder may have been deleted or unmounted since, so it is tested each time.
  if (!stored.isEmpty() && QFileInfo(stored).isDir()) return stored;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

void RememberPdfFolder(const QString& pdfPath) {
  QSettings().setValue(kPdfFolderKey, QFileInfo(pdfPath).absolutePath());
}

QString ProposedPdfPath(const print::Document& doc) {
  const std::string& subject = doc.subject.empty() ? doc.title : doc.subject;
  return QDir(PdfFolder()).filePath(FromUtf8(print::PdfFileName(subject)));
}

print::PageSize PrintableSize(const QPrinter& printer) {
  const QRectF r = printer.pageLayout().paintRect(QPageLayout::Point);
  return {r.width() * print::kTwipsPerPoint, r.height() * print::kTwipsPerPoint};
}

bool RenderDocument(QPrinter& printer, const print::Document& doc) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Fonts are sized in points against the printer's resolution, so a twip is
  // resolution / 1440 device pixels.
  const double scale = printer.resolution() / 1440.0;
  bool first = true;
  for (const auto& page : doc.pages) {
    // begin() has already opened the first page, so a new one is asked for only between pages.
    if (!first) printer.newPage();
    first = false;
    DrawPage(painter, page, scale);
  }
  return painter.end();
}

void ShowPrintPreview(QWidget* parent, const QString& title, const PageLayout& layout,
                      QPageLayout::Orientation orientation) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(orientation);
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Aperçu avant impression — ") + title);
  // The preview emits this whenever it needs its pages again, so the document is laid out anew for
  // the paper and orientation of that moment.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&layout](QPrinter* p) { RenderDocument(*p, layout(PrintableSize(*p))); });
  if (auto* bar = dialog.findChild<QToolBar*>()) {
    bar->addSeparator();
    QAction* pdf = bar->addAction(QStringLiteral("Enregistrer en PDF…"));
    pdf->setToolTip(QStringLiteral("Enregistrer l'impression dans un fichier PDF"));
    QObject::connect(pdf, &QAction::triggered, &dialog, [&dialog, &title, &layout, &printer] {
      // This layout serves only for the file name; WritePdf lays the document out again for its
      // own printer.
      const QString proposed = ProposedPdfPath(layout(PrintableSize(printer)));
      const QString path = QFileDialog::getSaveFileName(&dialog, QStringLiteral("Enregistrer en PDF"), proposed,
                                                        QStringLiteral("Documents PDF (*.pdf)"));
      if (path.isEmpty()) return;
      // The paper and its turn chosen in the preview make the PDF's pages.
      if (!WritePdf(path, title, layout, printer.pageLayout().orientation(), printer.pageLayout().pageSize()))
        QMessageBox::warning(&dialog, QStringLiteral("Enregistrer en PDF"),
                             QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(path));
      else
        RememberPdfFolder(path);
    });
  }
  // The lambdas hold title, layout and the local printer by reference, which is valid only because
  // exec() blocks until the dialog closes.
  dialog.exec();
}

bool WritePdf(const QString& path, const QString& title, const PageLayout& layout,
              QPageLayout::Orientation orientation, const QPageSize& pageSize) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setDocName(title);
  printer.setPageSize(pageSize);
  printer.setPageOrientation(orientation);
  return RenderDocument(printer, layout(PrintableSize(printer)));
}

}  // namespace orv::gui
