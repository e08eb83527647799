// Check boxes of the feast families: the caption stands to the left, flush
// with the left edge, and the box at the right edge, so that the boxes of a
// column line up whatever the length of their captions.
#pragma once

#include <QCheckBox>

namespace orv::gui {

class FamilyCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit FamilyCheckBox(const QString& caption, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// "Anniversaires" answers the press of a mouse button rather than the click:
// the left button turns it on or off at once, any other button asks for the
// anniversaries editor instead.
class AniCheckBox : public FamilyCheckBox {
  Q_OBJECT

 public:
  using FamilyCheckBox::FamilyCheckBox;

 signals:
  void editorRequested();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace orv::gui
