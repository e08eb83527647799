// LVILLE, the user's town beside the calendar's name: "( à " + town + " )".
// The label keeps its place and width whatever the name: a name too long for
// it ends in "…", and its tool tip shows the name whole.
#pragma once

#include <QLabel>

namespace orv::gui {

class TownLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TownLabel(QWidget* parent = nullptr);

  // An empty name leaves the label empty.
  void setTown(const QString& town);
  QString town() const { return town_; }

  // Wide enough for the whole caption; it can shrink to "( à … )".
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showTown();
  QString measuredName() const;

  QString town_;
};

}  // namespace orv::gui
