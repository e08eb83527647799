// The grid of a year window (Hebrew or Muslim): a header per month, vertical
// rules between the months, and under each month thirty day slots, each a red
// day number and the civil date or feast beside it. The widget only draws the
// slots it is handed; the windows get them from the engine's year models.
#pragma once

#include <vector>

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

namespace orv::gui {

// Where everything stands, in twips from the grid's top-left corner.
struct YearGridGeometry {
  int columns = 13;
  int columnPitch = 1020;      // from one month to the next
  QRect firstHeader;           // the first month's header
  bool headerIsTextBox = false;  // white, sunken, name on two lines (else a framed label)
  int ruleTop = 0, ruleBottom = 0;
  int firstRuleLeft = 0;       // the rule left of the first month
  int slotTop = 1000, slotLeft = 150, rowPitch = 250;
  int dayWidth = 225, slotHeight = 165;
  int captionOffset = 250, captionWidth = 690;
  QSize size;                  // the whole grid
};

struct YearGridSlot {
  bool visible = false;
  QString day;        // "1" .. "30"
  QString caption;    // the civil date or the feast
  QString toolTip;
  bool captionBlue = false;
  bool dayBlue = false;
  bool today = false;
};

struct YearGridHeader {
  QString name;
  bool grey = false;
};

class YearGridView : public QWidget {
  Q_OBJECT

 public:
  YearGridView(const YearGridGeometry& geometry, QWidget* parent = nullptr);

  QSize sizeHint() const override;

  // The grid drawn larger, texts and all (1 = the design size, at least 1),
  // as the window that holds it grows.
  void setZoom(double zoom);
  double zoom() const { return zoom_; }
  // The size at zoom 1, in logical pixels.
  QSize designSize() const;

  // Slot k at index k (index 0 unused); headers in month order.
  void setYear(std::vector<YearGridHeader> headers, std::vector<YearGridSlot> days);

  const std::vector<YearGridSlot>& daySlots() const { return slots_; }
  const std::vector<YearGridHeader>& headers() const { return headers_; }
  // Geometry in the widget's logical pixels, at the zoom shown.
  QRect headerRect(int column) const;   // column 1 ..
  QRect dayRect(int k) const;
  QRect captionRect(int k) const;
  int slotAt(QPoint pos) const;         // the visible slot under pos, else 0
  // The caption as drawn, cut with "…" when it is too long for its room,
  // and its font (at zoom 1; the zoom enlarges both alike).
  QString shownCaption(int k) const;
  QFont captionFont(int k) const;
  static QFont dayFont(bool today);
  static QFont headerFont();
  // The slot's tool tip: its feast, and the whole caption when it is cut.
  QString toolTipOf(int k) const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The same places at zoom 1, where the painter draws before it is scaled.
  QRect designHeaderRect(int column) const;
  QRect designDayRect(int k) const;
  QRect designCaptionRect(int k) const;
  QRect onScreen(const QRect& r) const;

  YearGridGeometry g_;
  double zoom_ = 1;
  std::vector<YearGridHeader> headers_;
  std::vector<YearGridSlot> slots_;
};

}  // namespace orv::gui
