// Check boxes of the feast families: the caption stands to the left, flush
// with the left edge, and the box at the right edge, so that the boxes of a
// column line up whatever the length of their captions. A caption too long
// for its column (a large desktop font) goes on over a second line.
#pragma once

#include <QCheckBox>

namespace orv::gui {

class FamilyCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit FamilyCheckBox(const QString& caption, QWidget* parent = nullptr);

  // As tall as its caption's lines at its width: one, or two once the
  // column is narrower than the caption.
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The caption's room left of the box, in a box `width` wide.
  int CaptionWidth(int width) const;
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
