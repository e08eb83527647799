// The one way every printout leaves the program: a page model laid out by the
// engine for the printer's page size, drawn with QPainter in a print preview
// from which the user prints or saves a PDF.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QString>
#include <functional>
#include <optional>

#include "printing/page_model.h"

class QAction;
class QPainter;
class QPushButton;
class QToolBar;
class QWidget;

namespace orv::gui {

// Lays a printout out on a page of the given printable size (twips).
using PageLayout = std::function<print::Document(const print::PageSize&)>;

// The printable area of the printer, in twips.
print::PageSize PrintableSize(const QPrinter& printer);

// Draws every page of the document on the printer (or PDF writer), a new
// page between two; false when it cannot be opened or its painting fails.
bool RenderDocument(QPagedPaintDevice& device, const print::Document& doc);

// The printer a preview draws on: made, named and turned before the dialog
// that keeps a pointer to it, and gone only after that dialog.
struct PreviewPrinter {
  PreviewPrinter(const QString& title, QPageLayout::Orientation orientation);
  QPrinter previewPrinter_;
};

// The print preview of a printout: Qt's view tools in one row above the
// page (each one reached by Tab), and along the foot "&Imprimer…" (Ctrl+P),
// "Enregistrer en &PDF…" (Ctrl+S) and "&Fermer" (Escape). The page turns as
// `orientation` says until the user turns it in the preview.
class PrintPreview : private PreviewPrinter, public QPrintPreviewDialog {
 public:
  PrintPreview(QWidget* parent, const QString& title, PageLayout layout,
               QPageLayout::Orientation orientation = QPageLayout::Portrait);

  QToolBar* toolBar() const { return toolBar_; }
  // Asks where to write the PDF, then writes it with the paper and its turn
  // chosen in the preview.
  void SavePdf();

 private:
  void createFoot();
  void FitToolBar();
  void OrderTabs();

  QString title_;
  PageLayout layout_;
  QToolBar* toolBar_ = nullptr;
  QAction* qtPrint_ = nullptr;  // the preview's own print action, hidden
  QPushButton* print_ = nullptr;
  QPushButton* pdf_ = nullptr;
  QPushButton* close_ = nullptr;
};

// Opens the print preview of the printout (modal).
void ShowPrintPreview(QWidget* parent, const QString& title, const PageLayout& layout,
                      QPageLayout::Orientation orientation = QPageLayout::Portrait);

// Writes the printout as a PDF on A4 (or the paper given), whole or not at
// all: the former file stays when any part of it cannot be written. Nothing
// when it was written, else why not, in French ("le disque est plein").
std::optional<QString> WritePdfFile(const QString& path, const QString& title, const PageLayout& layout,
                                    QPageLayout::Orientation orientation = QPageLayout::Portrait,
                                    const QPageSize& pageSize = QPageSize(QPageSize::A4));
// The same, true when it was written.
inline bool WritePdf(const QString& path, const QString& title, const PageLayout& layout,
                     QPageLayout::Orientation orientation = QPageLayout::Portrait,
                     const QPageSize& pageSize = QPageSize(QPageSize::A4)) {
  return !WritePdfFile(path, title, layout, orientation, pageSize);
}

// Prints the printout on a printer the print dialog has set up: a printer
// that prints to a PDF file writes it as WritePdfFile does, on the paper
// and turn chosen. Nothing when it was printed, else why not.
std::optional<QString> PrintOn(QPrinter& printer, const QString& title, const PageLayout& layout);

// The family a printout's font is drawn in: the one named when the machine
// has it, else a metric twin of Arial (Liberation Sans, Arimo), else the
// system's sans-serif face.
QString PrintFamily(const std::string& requested);

// The folder the PDF dialog opens in: the last one a PDF was saved in (the
// settings "Impression/DossierPDF") while it exists, else the user's
// documents folder, else the home folder.
QString PdfFolder();
void RememberPdfFolder(const QString& pdfPath);

// That folder and the printout's subject as a plain file name:
// ".../Documents/Calendrier musulman 1448 (2026-2027).pdf".
QString ProposedPdfPath(const print::Document& doc);

}  // namespace orv::gui
