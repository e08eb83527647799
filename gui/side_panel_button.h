// The tall narrow button at the right edge of the feast list that widens the
// window to the screen's width or narrows it back. Its caption is a column
// of arrows, one per line; the button spreads them over its whole height,
// whatever the font, so the column is never clipped.
#pragma once

#include <QPushButton>

namespace orv::gui {

class SidePanelButton : public QPushButton {
  Q_OBJECT

 public:
  explicit SidePanelButton(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orv::gui
