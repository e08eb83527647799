#include "print_preview.h"
#include "font_families.h"

#include <algorithm>
#include <utility>

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QSettings>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>

#include "plain_text.h"
#include "whole_file.h"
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

// Enter and Return press the button that holds the focus, as Space does,
// on buttons that are no dialog's default.
class PressOnEnter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
      return false;
    if (auto* b = qobject_cast<QAbstractButton*>(watched)) b->click();
    return true;
  }
};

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

bool RenderDocument(QPagedPaintDevice& device, const print::Document& doc) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // Fonts are sized in points against the device's resolution, so a twip is
  // resolution / 1440 device pixels.
  const double scale = device.logicalDpiX() / 1440.0;
  bool first = true;
  for (const auto& page : doc.pages) {
    if (!first) device.newPage();
    first = false;
    DrawPage(painter, page, scale);
  }
  return painter.end();
}

PreviewPrinter::PreviewPrinter(const QString& title, QPageLayout::Orientation orientation)
    : previewPrinter_(QPrinter::HighResolution) {
  previewPrinter_.setDocName(title);
  previewPrinter_.setPageSize(QPageSize(QPageSize::A4));
  previewPrinter_.setPageOrientation(orientation);
}

PrintPreview::PrintPreview(QWidget* parent, const QString& title, PageLayout layout,
                           QPageLayout::Orientation orientation)
    : PreviewPrinter(title, orientation),
      QPrintPreviewDialog(&previewPrinter_, parent),
      title_(title),
      layout_(std::move(layout)) {
  setWindowTitle(QStringLiteral("Aperçu avant impression — ") + title);
  connect(this, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* p) { RenderDocument(*p, layout_(PrintableSize(*p))); });
  toolBar_ = findChild<QToolBar*>();
  if (toolBar_ != nullptr) {
    // The preview's own print button gives way to "Imprimer…" along the
    // foot, where it has a word, an Alt letter and its key; the row of view
    // tools is the narrower for it.
    const QString qtPrint = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* a : toolBar_->actions())
      if (a->text() == qtPrint) qtPrint_ = a;
    if (qtPrint_ != nullptr) qtPrint_->setVisible(false);
    // Qt's tool buttons take no focus: each one is reached by Tab here.
    for (QToolButton* b : toolBar_->findChildren<QToolButton*>())
      if (b->objectName() != QLatin1String("qt_toolbar_ext_button")) b->setFocusPolicy(Qt::TabFocus);
    // The zoom and the page number, said by their names.
    if (auto* zoom = toolBar_->findChild<QComboBox*>()) {
      zoom->setAccessibleName(QStringLiteral("Zoom"));
      if (zoom->lineEdit() != nullptr) zoom->lineEdit()->setAccessibleName(QStringLiteral("Zoom"));
    }
    for (QLineEdit* box : toolBar_->findChildren<QLineEdit*>())
      if (box->accessibleName().isEmpty()) box->setAccessibleName(QStringLiteral("Numéro de la page"));
  }
  createFoot();
  OrderTabs();
  FitToolBar();
}

void PrintPreview::createFoot() {
  print_ = new QPushButton(QStringLiteral("&Imprimer…"), this);
  print_->setObjectName(QStringLiteral("Imprimer"));
  print_->setToolTip(QStringLiteral("Imprimer sur une imprimante (Ctrl+P)"));
  pdf_ = new QPushButton(QStringLiteral("Enregistrer en &PDF…"), this);
  pdf_->setObjectName(QStringLiteral("EnregistrerPDF"));
  pdf_->setToolTip(QStringLiteral("Enregistrer l'impression dans un fichier PDF (Ctrl+S)"));
  close_ = new QPushButton(QStringLiteral("&Fermer"), this);
  close_->setObjectName(QStringLiteral("Fermer"));
  close_->setToolTip(QStringLiteral("Fermer l'aperçu (Échap)"));
  // None is the dialog's default: Enter typed in the zoom or page box presses
  // none of them; Enter on one of them presses it.
  auto* enter = new PressOnEnter(this);
  for (QPushButton* b : {print_, pdf_, close_}) {
    b->setAutoDefault(false);
    b->installEventFilter(enter);
  }
  connect(print_, &QPushButton::clicked, this, [this] {
    // The steps of the preview's own print action, but for a printer that
    // prints to a file, which is written whole (that action writes straight
    // into the file, and never says a write failed).
    QPrintDialog choice(&previewPrinter_, this);
    if (choice.exec() != QDialog::Accepted) return;
    if (const auto why = PrintOn(previewPrinter_, title_, layout_)) {
      const QString file = previewPrinter_.outputFileName();
      QMessageBox::warning(this, QStringLiteral("Imprimer"),
                           file.isEmpty() ? QStringLiteral("Impossible d'imprimer : %1.").arg(*why)
                                          : QStringLiteral("Impossible d'imprimer dans le fichier « %1 » : %2.")
                                                .arg(QDir::toNativeSeparators(file), *why));
      return;
    }
    accept();
  });
  connect(pdf_, &QPushButton::clicked, this, &PrintPreview::SavePdf);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), print_, [this] { print_->click(); });
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), pdf_, [this] { pdf_->click(); });

  auto* foot = new QHBoxLayout;
  const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
  foot->setContentsMargins(margin, margin / 2, margin, margin);
  foot->addWidget(print_);
  foot->addWidget(pdf_);
  foot->addStretch(1);
  foot->addWidget(close_);
  if (auto* box = qobject_cast<QBoxLayout*>(layout())) box->addLayout(foot);
}

void PrintPreview::OrderTabs() {
  // Along the tools from left to right, then the page, then the foot.
  QList<QWidget*> order;
  auto take = [&order](QWidget* w) {
    if (w == nullptr) return;
    if (w->focusPolicy() & Qt::TabFocus) {
      order << w;
      return;
    }
    // A box laid in the row with its label (the page number).
    for (QWidget* c : w->findChildren<QWidget*>())
      if ((c->focusPolicy() & Qt::TabFocus) && !c->parentWidget()->inherits("QComboBox")) order << c;
  };
  if (toolBar_ != nullptr)
    for (QAction* a : toolBar_->actions())
      if (a->isVisible() && !a->isSeparator()) take(toolBar_->widgetForAction(a));
  take(findChild<QPrintPreviewWidget*>());
  order << print_ << pdf_ << close_;
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void PrintPreview::FitToolBar() {
  // Wide enough for the whole row of tools, which then never folds behind
  // its "»" (the main window's own width is always on the screen, and the
  // row is narrower); as tall as the screen lets a page be read.
  const QScreen* s = parentWidget() != nullptr ? parentWidget()->screen() : screen();
  if (s == nullptr) return;
  // Room for the title bar and borders that the window manager adds.
  const QSize room = s->availableGeometry().size() - QSize(16, 48);
  const int tools = toolBar_ != nullptr ? toolBar_->sizeHint().width() + 2 * toolBar_->layout()->contentsMargins().left() : 0;
  const QSize wanted(std::max({sizeHint().width(), tools, room.width() * 2 / 3}), room.height() * 9 / 10);
  resize(wanted.boundedTo(room));
}

void PrintPreview::SavePdf() {
  const QString proposed = ProposedPdfPath(layout_(PrintableSize(previewPrinter_)));
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Enregistrer en PDF"), proposed,
                                                    QStringLiteral("Documents PDF (*.pdf)"));
  if (path.isEmpty()) return;
  // The paper and its turn chosen in the preview make the PDF's pages.
  const QPageLayout page = previewPrinter_.pageLayout();
  const bool existed = QFileInfo(path).isFile();
  if (const auto why = WritePdfFile(path, title_, layout_, page.orientation(), page.pageSize()))
    QMessageBox::warning(this, QStringLiteral("Enregistrer en PDF"),
                         QStringLiteral("Impossible d'écrire le fichier « %1 » : %2.").arg(QDir::toNativeSeparators(path), *why) +
                             (existed ? QStringLiteral("\n\nLe fichier qui portait déjà ce nom est resté tel qu'il était.")
                                      : QString()));
  else
    RememberPdfFolder(path);
}

void ShowPrintPreview(QWidget* parent, const QString& title, const PageLayout& layout,
                      QPageLayout::Orientation orientation) {
  PrintPreview dialog(parent, title, layout, orientation);
  dialog.exec();
}

std::optional<QString> WritePdfFile(const QString& path, const QString& title, const PageLayout& layout,
                                    QPageLayout::Orientation orientation, const QPageSize& pageSize) {
  // The printer's own PDF settings (its resolution, its margins) make the
  // pages; the writer draws them into the file written whole.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(pageSize);
  printer.setPageOrientation(orientation);
  WholeFile file(path);
  if (!file.Open()) return file.failure();
  {
    QPdfWriter writer(file.device());
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setTitle(title);
    writer.setCreator(printer.creator());
    if (!RenderDocument(writer, layout(PrintableSize(printer)))) {
      if (!file.Commit()) return file.failure();
      return QStringLiteral("le document n'a pas pu être dessiné");
    }
  }
  if (!file.Commit()) return file.failure();
  return std::nullopt;
}

std::optional<QString> PrintOn(QPrinter& printer, const QString& title, const PageLayout& layout) {
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    const QPageLayout page = printer.pageLayout();
    return WritePdfFile(printer.outputFileName(), title, layout, page.orientation(), page.pageSize());
  }
  if (!RenderDocument(printer, layout(PrintableSize(printer)))) return QStringLiteral("l'imprimante refuse le document");
  return std::nullopt;
}

}  // namespace orv::gui
