/*
 * Shows the local help pages in a window of their own and recolours them for the current palette.
 * A page asked for through showPage becomes the browser's source. The browser then fetches it
 * through loadResource, where ReadableHtml rewrites its colours before the text is laid out. The
 * signal for a new source brings the page's title into the window title, and the history signals
 * switch the two arrow buttons. The constructor looks for the help folder once; with none found,
 * showPage puts up a notice instead of a page.
 */
#include "help_window.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QRegularExpression>
#include <QShortcut>
#include <QStyle>
#include <QTextDocument>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "contrast.h"
#include "data_paths.h"
#include "tool_icons.h"

namespace orv::gui {
namespace {

// The help pages write their colours for a white page. Under a dark palette
// the page takes the palette's own ground and each colour a page names is
// made light enough to read on it (ReadableOn); on a light page the colours
// stay as written.
class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  // Pages and style sheets are rewritten on their way to the browser; images and other resources
  // pass through untouched.
  QVariant loadResource(int type, const QUrl& name) override {
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::HtmlResource && type != QTextDocument::StyleSheetResource) return resource;
    // A resource read from a file comes as raw bytes, taken here as UTF-8; one that is already
    // text is used as it is.
    QString text = resource.userType() == QMetaType::QByteArray ? QString::fromUtf8(resource.toByteArray())
                                                                 : resource.toString();
    return QVariant(ReadableHtml(text, palette().color(QPalette::Base)));
  }

 protected:
  void changeEvent(QEvent* event) override {
    // A palette change alone would repaint the page with its old colours. Reloading sends it
    // through loadResource again, which reads the new Base colour.
    QTextBrowser::changeEvent(event);
    // The page again, its colours chosen for the new ground.
    if (event->type() == QEvent::PaletteChange && !source().isEmpty()) reload();
  }
};

QToolButton* NavButton(QStyle::StandardPixmap icon, const QString& tip, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setIcon(parent->style()->standardIcon(icon));
  b->setToolTip(tip);
  b->setAccessibleName(tip);
  b->setAutoRaise(true);
  b->setIconSize(QSize(20, 20));
  return b;
}

}  // namespace

QString ReadableHtml(QString html, const QColor& ground) {
  // Group 1 is the property and its colon, group 2 the colour to replace. The \b makes the digits
  // exactly six or three: "#12345" is left alone.
  static const QRegularExpression colour(QStringLiteral("(color\\s*:\\s*)(#[0-9a-fA-F]{6}\\b|#[0-9a-fA-F]{3}\\b)"));
  QString out;
  qsizetype done = 0;
  for (QRegularExpressionMatchIterator it = colour.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // Copies what lies between the last colour and this one, property name included. For "a{color:
    // #333}" this adds "a{color: ", then the colour follows and `done` moves behind "#333".
    out += QStringView(html).mid(done, m.capturedStart(2) - done);
    const QColor written(m.captured(2));
    const QColor readable = ReadableOn(written, ground);
    // A colour that needs no change keeps its own spelling, so "#333" does not turn into
    // "#333333".
    out += readable == written ? m.captured(2) : readable.name(QColor::HexRgb);
    done = m.capturedEnd(2);
  }
  out += QStringView(html).mid(done);
  return out;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Aide"));
  setWindowTitle(QStringLiteral("Orvalis — Aide"));
  setWindowIcon(MakeToolIcon(ToolIcon::Help));
  resize(720, 640);

  browser_ = new HelpBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(true);  // http and mailto go to the desktop
  browser_->setFrameShape(QFrame::NoFrame);
  browser_->document()->setDocumentMargin(18);

  // The index stands for the whole folder: when it is not found, helpDir_ stays empty and
  // hasPages() is false.
  const QString index = FindDataFile(QStringLiteral("help/index.html"));
  if (!index.isEmpty()) helpDir_ = QFileInfo(index).absolutePath();
  browser_->setSearchPaths({helpDir_});

  back_ = NavButton(QStyle::SP_ArrowBack, QStringLiteral("Page précédente"), this);
  forward_ = NavButton(QStyle::SP_ArrowForward, QStringLiteral("Page suivante"), this);
  auto* home = NavButton(QStyle::SP_DirHomeIcon, QStringLiteral("Sommaire de l'aide"), this);
  home->setIcon(MakeToolIcon(ToolIcon::Help));
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  // Home goes through showPage, so it also shows the notice when there are no pages.
  connect(home, &QToolButton::clicked, this, [this] { showPage(); });
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Orvalis — Aide")
                                   : QStringLiteral("Orvalis — Aide : ") + title);
  });
  new QShortcut(QKeySequence::Back, browser_, [this] { browser_->backward(); });
  new QShortcut(QKeySequence::Forward, browser_, [this] { browser_->forward(); });
  new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { close(); });

  auto* nav = new QHBoxLayout;
  nav->setContentsMargins(6, 4, 6, 4);
  nav->setSpacing(2);
  nav->addWidget(back_);
  nav->addWidget(forward_);
  nav->addWidget(home);
  nav->addStretch();

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(nav);
  layout->addWidget(line);
  layout->addWidget(browser_);
}

void HelpWindow::showPage(const QString& page) {
  if (helpDir_.isEmpty()) {
    browser_->setHtml(QStringLiteral(
        "<h2>Aide introuvable</h2><p>Les pages d'aide d'Orvalis n'ont pas été trouvées "
        "à côté du programme ni dans son dossier d'installation.</p>"));
  } else {
    // "ciel.html#famille-ciel": the page, opened at its heading.
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    // The heading is cut off first, because fromLocalFile would take "#" as part of the file's
    // name. "ciel.html#famille-ciel" gives the path ".../ciel.html" and the fragment
    // "famille-ciel".
    QUrl url = QUrl::fromLocalFile(helpDir_ + QLatin1Char('/') + (hash < 0 ? page : page.left(hash)));
    if (hash >= 0) url.setFragment(page.mid(hash + 1));
    browser_->setSource(url);
  }
  // The window may already be open behind another one, hence raising and activating it as well.
  show();
  raise();
  activateWindow();
}

}  // namespace orv::gui
