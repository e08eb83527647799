// The about box: the program's name, its version, where to reach its makers
// and the sources of its data. Any click in it (other than on a link) closes
// it; whoever opened it is told by closed().
#pragma once

#include <QWidget>

namespace orv::gui {

class Apropos : public QWidget {
  Q_OBJECT

 public:
  explicit Apropos(QWidget* parent = nullptr);

  static QString VersionText();  // "Version " + major + "." + minor

 signals:
  void closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString hoveredLink_;  // the link under the mouse, which a click follows
};

}  // namespace orv::gui
