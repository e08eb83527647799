// The help viewer: the French pages of data/help in a browser window with
// back, forward and contents buttons. Links to the web open in the desktop's
// browser.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace orv::gui {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the page `page` (a file name of data/help, maybe with the name of
  // a heading: "ciel.html#famille-ciel") and raises the window.
  void showPage(const QString& page = QStringLiteral("index.html"));

  QTextBrowser* browser() const { return browser_; }
  // True when the help pages were found.
  bool hasPages() const { return !helpDir_.isEmpty(); }

 private:
  QTextBrowser* browser_;
  QToolButton* back_;
  QToolButton* forward_;
  QString helpDir_;
};

// `html` with each colour it names ("color: #rrggbb", "#rgb") made readable
// on `ground` (ReadableOn): a light page's colours stay as written.
QString ReadableHtml(QString html, const QColor& ground);

}  // namespace orv::gui
