// The one way every printout leaves the program: a page model laid out by the
// engine for the printer's page size, drawn with QPainter in a print preview
// from which the user prints or saves a PDF.
#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>

#include "printing/page_model.h"

class QPainter;
class QPrinter;
class QWidget;

namespace orv::gui {

// Lays a printout out on a page of the given printable size (twips).
using PageLayout = std::function<print::Document(const print::PageSize&)>;

// The printable area of the printer, in twips.
print::PageSize PrintableSize(const QPrinter& printer);

// Draws every page of the document on the printer, a new page between two;
// false when the printer (or the PDF file) cannot be opened.
bool RenderDocument(QPrinter& printer, const print::Document& doc);

// Opens the print preview of the printout (modal), with a button to save it
// as a PDF beside the print button. The page turns as `orientation` says
// until the user turns it in the preview.
void ShowPrintPreview(QWidget* parent, const QString& title, const PageLayout& layout,
                      QPageLayout::Orientation orientation = QPageLayout::Portrait);

// Writes the printout as a PDF on A4; false when the file cannot be written.
bool WritePdf(const QString& path, const QString& title, const PageLayout& layout,
              QPageLayout::Orientation orientation = QPageLayout::Portrait);

}  // namespace orv::gui
