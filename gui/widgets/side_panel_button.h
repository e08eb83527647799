// The side panel: the tall narrow button at the right edge of the feast list
// that widens the window to the screen's width or narrows it back. Its
// caption is a column of arrows, one per line, pointing the way the next
// click goes; the button spreads them over its whole height, whatever the
// font, so the column is never clipped.
#pragma once

#include <QPushButton>

namespace orv::gui {

class SidePanelButton : public QPushButton {
  Q_OBJECT

 public:
  // `narrowWidth`: the window's width once narrowed again, in pixels.
  explicit SidePanelButton(int narrowWidth, QWidget* parent = nullptr);

  // True while the window is widened to the screen.
  bool widened() const { return widened_; }
  // The column of arrows, once the window is shown: pointing right ("widen")
  // when the window is narrower than its screen.
  void showArrows();
  // Widens the window to the screen, less 100 twips, 50 twips from its left
  // edge (the feast list takes the room), or narrows it back, centred.
  void toggleWindowWidth();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int narrowWidth_;
  bool widened_ = false;
};

}  // namespace orv::gui
