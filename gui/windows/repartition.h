// Repartition, "Répartition des jours de pâques": counts, over a whole cycle
// of Easter dates (Julian, 532 years, or Gregorian, 5,700,000 years) from a
// start year, how often Easter falls on each of its 35 days, and draws the
// counts as a bar chart that grows while the count runs, with a progress
// bar, the percentage, the year being counted and at the end the time taken.
//
// The count runs on the window's thread in slices: each pass of the event
// loop counts a few steps of the cycle (5 or 50,000 years), then the chart is
// drawn and the loop takes the user's clicks, so "STOP !!!", a new start and
// "&Retour" act at once.
#pragma once

#include <optional>
#include <vector>

#include <QElapsedTimer>
#include <QWidget>

#include "easter/easter_distribution.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace orv::gui {

// The bars, their counts and the dates under them, as the engine laid them out.
class DistributionChartView : public QWidget {
  Q_OBJECT

 public:
  explicit DistributionChartView(QWidget* parent = nullptr);
  void setChart(const DistributionChart& chart);
  const DistributionChart& chart() const { return chart_; }
  // The window twip drawn at the view's top edge.
  static constexpr int kTopTwips = 1200;

  // The counts' font, and where each bar's count is drawn (an empty box for
  // a bar with none), in the view's pixels.
  static QFont countFont();
  std::vector<QRect> countBoxes() const;
  // The bar under `pos` (its column, top to bottom), else -1, and its tool
  // tip: its day and its whole count.
  int barAt(QPoint pos) const;
  QString barToolTip(int bar) const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // How far the bars are moved right to be centred across the view.
  int barsShift() const;

 private:
  DistributionChart chart_;
};

class Repartition : public QWidget {
  Q_OBJECT

 public:
  explicit Repartition(QWidget* parent = nullptr);
  ~Repartition() override;

  // The load of the window: the start year (the main window's year) and the
  // empty chart.
  void Open(int startYear);

  bool Counting() const;
  const DistributionChart& chart() const { return chartView_->chart(); }

  // Tests: the number of steps counted per pass of the event loop (0: the
  // window's own).
  void SetStepsPerPassForTesting(int steps) { stepsPerPass_ = steps; }

 signals:
  // A count went through its whole cycle; the final chart is drawn.
  void countFinished();

 public slots:
  void CountGregorian();
  void CountJulian();
  void Stop();
  void Return();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void createHeader();
  void createControls();
  void ChooseColours();
  void StartCount(EasterCycle cycle);
  void ResetChart();
  void CountSlice();
  void Draw(const DistributionChart& chart);

  std::optional<EasterCycleCount> count_;
  QTimer* pass_ = nullptr;  // one slice of the count per pass of the event loop
  QElapsedTimer clock_;     // since the start of the count
  int stepsPerPass_ = 0;

  QLabel* title_ = nullptr;         // Label1
  QWidget* progressFrame_ = nullptr;  // Picture1
  QWidget* progressFill_ = nullptr;   // Label2
  QLabel* timeLabel_ = nullptr;     // Label3: start time, then the time taken
  QLabel* percent_ = nullptr;       // Label4
  DistributionChartView* chartView_ = nullptr;
  QPushButton* gregorianButton_ = nullptr;  // Command3
  QPushButton* julianButton_ = nullptr;     // Command4
  QLineEdit* startYear_ = nullptr;          // Text1
  QLabel* yearShown_ = nullptr;             // Label7
  QPushButton* stopButton_ = nullptr;       // Command1
};

}  // namespace orv::gui
