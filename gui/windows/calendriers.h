// Calendriers, the correspondence window: a date typed in one of 22
// calendars, or a Julian Day, shown in all of them with its weekday, and a
// few paragraphs of notes on the calendar clicked.
//
// The window holds a CorrespondenceModel from the engine and draws it; every
// click and every typed text goes to the model, then render() shows what it
// holds. It has no close box: "&Retour" closes it, and closed() tells the
// main window, which hid itself meanwhile. The buttons to the other year
// windows only emit a signal that the main window connects.
#pragma once

#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <array>

#include "correspondence/correspondence.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace orv::gui {

class WorldCalendarsGroup;

// A small arrow image above or below a box: a click steps once, a double
// click (which comes after a click) twice more.
class StepArrow : public QToolButton {
  Q_OBJECT
 public:
  StepArrow(Qt::ArrowType arrow, QWidget* parent);
 signals:
  void doubleClicked();
 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool up_;
};

class Calendriers : public QWidget {
  Q_OBJECT

 public:
  // mainYear: the year selected in the main window, the year of the date the
  // window opens on.
  explicit Calendriers(int mainYear, QWidget* parent = nullptr);

  const CorrespondenceModel& model() const { return model_; }

  // The controls, for the tests.
  QLineEdit* dateBox(int i) const { return tdate_[static_cast<std::size_t>(i)]; }
  QLineEdit* julianDayBox() const { return julianDayBox_; }
  QLabel* weekdayLabel() const { return weekdayLabel_; }
  QLabel* row(int i) const { return labCal_[static_cast<std::size_t>(i)]; }
  QRadioButton* option(int i) const { return cal_[static_cast<std::size_t>(i)]; }
  QRadioButton* hebrewOption() const { return hebrewOption_; }
  QLabel* hebrewDateLabel() const { return labelJJ_; }
  QLabel* notesTitle() const { return notesTitle_; }
  QPlainTextEdit* notes() const { return notes_; }
  QFrame* legend() const { return legend_; }
  StepArrow* plus(int i) const { return plus_[static_cast<std::size_t>(i)]; }
  StepArrow* minus(int i) const { return moins_[static_cast<std::size_t>(i)]; }
  WorldCalendarsGroup* worldGroup() const { return world_; }

 signals:
  void closed();
  // The buttons and the Hebrew option that open the other year windows.
  void openHebrewYear();
  void openMuslimYear();
  void openPataphysicalYear();

 public slots:
  void Calculate();
  void GoToToday();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void createEntryArea();
  void createOptions();
  void createNotes();
  void createLegend();
  void createButtons();

  void CalendarChosen(int index);
  void HebrewChosen();
  void Step(int box, int delta);
  void render();
  void renderRow(int i);
  QString HebrewToday() const;

  CorrespondenceModel model_;
  std::array<QLineEdit*, 3> tdate_{};
  QLineEdit* julianDayBox_ = nullptr;
  std::array<StepArrow*, 4> plus_{};
  std::array<StepArrow*, 4> moins_{};
  QLabel* weekdayLabel_ = nullptr;
  QButtonGroup* options_ = nullptr;
  std::array<QRadioButton*, kCalendarCount> cal_{};
  std::array<QLabel*, kCalendarCount> labCal_{};
  QRadioButton* hebrewOption_ = nullptr;
  QLabel* labelJJ_ = nullptr;
  QLabel* notesTitle_ = nullptr;
  QPlainTextEdit* notes_ = nullptr;
  QFrame* legend_ = nullptr;
  WorldCalendarsGroup* world_ = nullptr;
  bool closing_ = false;
};

}  // namespace orv::gui
