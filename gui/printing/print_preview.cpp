#include "print_preview.h"
#include "font_families.h"

#include <QAction>
#include <QFileDialog>
#include <QFont>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolBar>

namespace orv::gui {
namespace {

QColor ToColor(print::Rgb c) { return QColor(c.r, c.g, c.b); }

// The twip is the page model's unit; the painter draws in device pixels.
void DrawPage(QPainter& p, const print::Page& page, double scale) {
  for (const auto& r : page.rects)
    p.fillRect(QRectF(r.x * scale, r.y * scale, r.width * scale, r.height * scale), ToColor(r.fill));
  for (const auto& l : page.lines) {
    QPen pen(ToColor(l.colour));
    pen.setWidthF(std::max(1.0, l.width * scale));
    p.setPen(pen);
    p.drawLine(QPointF(l.x1 * scale, l.y1 * scale), QPointF(l.x2 * scale, l.y2 * scale));
  }
  for (const auto& t : page.texts) {
    QFont font;
    SetDesignFamily(font, QString::fromStdString(t.font));
    font.setPointSizeF(t.pointSize);
    font.setBold(t.bold);
    p.setFont(font);
    p.setPen(ToColor(t.colour));
    const QString text = QString::fromStdString(t.text);
    const double w = t.width > 0 ? t.width * scale : 1e7;
    const double h = t.height > 0 ? t.height * scale : print::LineHeight(t.pointSize) * scale;
    Qt::Alignment align = Qt::AlignVCenter;
    align |= t.align == print::Align::Centre ? Qt::AlignHCenter
             : t.align == print::Align::Right ? Qt::AlignRight
                                              : Qt::AlignLeft;
    const int wrap = t.wrap ? int(Qt::TextWordWrap) : 0;
    p.drawText(QRectF(t.x * scale, t.y * scale, w, h), int(align) | Qt::TextDontClip | wrap, text);
  }
}

}  // namespace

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
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&layout](QPrinter* p) { RenderDocument(*p, layout(PrintableSize(*p))); });
  if (auto* bar = dialog.findChild<QToolBar*>()) {
    bar->addSeparator();
    QAction* pdf = bar->addAction(QStringLiteral("Enregistrer en PDF…"));
    pdf->setToolTip(QStringLiteral("Enregistrer l'impression dans un fichier PDF"));
    QObject::connect(pdf, &QAction::triggered, &dialog, [&dialog, &title, &layout, &printer] {
      const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
      QString name = title;
      name.replace(QLatin1Char('/'), QLatin1Char('-'));
      const QString path = QFileDialog::getSaveFileName(
          &dialog, QStringLiteral("Enregistrer en PDF"), dir + QLatin1Char('/') + name + ".pdf",
          QStringLiteral("Documents PDF (*.pdf)"));
      if (path.isEmpty()) return;
      if (!WritePdf(path, title, layout, printer.pageLayout().orientation()))
        QMessageBox::warning(&dialog, QStringLiteral("Enregistrer en PDF"),
                             QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(path));
    });
  }
  dialog.exec();
}

bool WritePdf(const QString& path, const QString& title, const PageLayout& layout,
              QPageLayout::Orientation orientation) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setDocName(title);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(orientation);
  return RenderDocument(printer, layout(PrintableSize(printer)));
}

}  // namespace orv::gui
