// FormEquinoxe, the equinox drift window: the day of March of the spring
// equinox year after year over a span the user moves with two arrows and
// sizes with the "Affichage sur ... ans" box. The engine lays out the curve
// and its marks; the window paints them, a slice of years at a time, so it
// stays responsive through the longest span (its arrows wait meanwhile).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDialog>

#include "astro/equinox_drift.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace orv::gui {

// Picture1: the white picture with the day grid and the drawing (on the
// palette's own ground where that is dark, its colours made light).
class DriftPicture : public QWidget {
  Q_OBJECT

 public:
  explicit DriftPicture(QWidget* parent = nullptr);
  void setDrawing(const drift::Drawing* drawing);
  // Where each text of the picture stands, in its pixels.
  QList<QRect> textRects() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // A text of the picture with its design colour; titles are bold.
  struct Placed {
    drift::Text text;
    QColor colour;
    bool title = false;
  };
  QColor ground() const;
  QFont textFont(bool title) const;
  std::vector<Placed> texts() const;
  QPointF textOrigin(const Placed& t) const;  // its top-left corner

  const drift::Drawing* drawing_ = nullptr;
};

class FormEquinoxe : public QDialog {
  Q_OBJECT

 public:
  explicit FormEquinoxe(QWidget* parent = nullptr);
  ~FormEquinoxe() override;

  const drift::Span& span() const { return span_; }
  double zoom() const { return zoom_; }
  // The drawing as far as it has got, and whether it is still going on.
  const drift::Drawing& drawing() const { return drawer_ ? drawer_->drawing() : drawing_; }
  bool isDrawing() const { return drawer_ != nullptr; }
  // Lays out the rest of the drawing at once.
  void finishDrawing();

 public slots:
  void MoveForward();  // Command2
  void MoveBack();     // Command3

 signals:
  // Command4 "&Info" and the F1 key.
  void helpRequested();

 protected:
  // A span that cannot be drawn: its message, with an OK button.
  virtual void ShowMessage(const QString& text);
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* createControls();
  void ResetSpan();
  void DrawDrift();
  void DrawSlice();
  void ZoomEdited(const QString& text);
  void ZoomFinished();
  void Move(int direction);
  void SetArrowsEnabled(bool enabled);

  drift::Span span_;
  double zoom_ = 500;
  QString zoomText_ = QStringLiteral("500");  // the last length the box read
  drift::Drawing drawing_;
  std::unique_ptr<drift::DriftDrawer> drawer_;

  DriftPicture* picture_ = nullptr;
  QLineEdit* zoomBox_ = nullptr;
  QLabel* spanLabel_ = nullptr;
  QPushButton* forwardButton_ = nullptr;
  QPushButton* backButton_ = nullptr;
  QTimer* slices_ = nullptr;
};

}  // namespace orv::gui
