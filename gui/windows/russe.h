// Russe, "La Pâques orthodoxe (Russe)": for a year, the Orthodox Easter in
// the Julian calendar and, from 1583, in the Gregorian one; the fifteen
// movable feasts of the Russian Orthodox year in either calendar; the
// Catholic Easter of the same year and the days between the two; a footer
// with today's date and Julian Day. Everything shown comes from the engine's
// OrthodoxView.
//
// The main window opens it on its own year and hides itself meanwhile;
// "&Retour" hides this window and hands its year back (returned()).
#pragma once

#include <QWidget>

#include "easter/orthodox_feasts.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orv::gui {

class Russe : public QWidget {
  Q_OBJECT

 public:
  explicit Russe(QWidget* parent = nullptr);
  // Its fixed size (logical pixels).
  static QSize DesignSize();

  // The load of the window on a year: today's footer, the year box, the
  // Orthodox and Catholic Easters. The caller shows the window.
  void Open(int annee);

  int Annee() const { return annee_; }
  const OrthodoxView& view() const { return view_; }

  static constexpr int kFirstListedYear = 200;
  static constexpr int kLastListedYear = 2499;

 signals:
  // "&Retour": the window is hidden; the main window takes the year.
  void returned(int annee);
  // "Infos": the help on this window.
  void helpRequested();

 public slots:
  void Return();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QGroupBox* createEasterFrame();
  QGroupBox* createYearFrame();
  QGroupBox* createCatholicFrame();
  QGroupBox* createFeastsFrame();
  QWidget* createPicture();

  // A year picked from the list or typed and confirmed.
  void YearChosen(const QString& text);
  // Option1 or Option2: the feasts in the other calendar.
  void CalendarChosen();
  void Compute();
  void Show();

  int annee_ = 2000;
  OrthodoxView view_;

  QLabel* julianNote_ = nullptr;      // Labeljulien
  QLineEdit* julianDate_ = nullptr;   // Text3
  QGroupBox* gregorianFrame_ = nullptr;  // Frame3
  QLabel* gregorianNote_ = nullptr;   // Labelgregorien
  QLineEdit* gregorianDate_ = nullptr;  // Text4
  QComboBox* yearBox_ = nullptr;      // Combo1
  QLabel* catholicCalendar_ = nullptr;  // Label2
  QLineEdit* catholicDate_ = nullptr;   // Text2
  QLineEdit* daysBetween_ = nullptr;    // Text1
  QRadioButton* julianOption_ = nullptr;     // Option1
  QRadioButton* gregorianOption_ = nullptr;  // Option2
  QLabel* feastNames_ = nullptr;      // Text5(0)
  QLabel* feastDates_ = nullptr;      // Text5(1)
  QLabel* footer_ = nullptr;          // Label17
};

}  // namespace orv::gui
