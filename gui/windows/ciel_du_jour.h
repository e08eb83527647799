// CielDuJour, "Le ciel du jour": the sky of one day at the user's place as
// the engine gives it (SkyDay): its title, the day and the place, the clock
// its times are in, then each section (Soleil, Lune, Zodiaque, and Éclipse
// on a day that has one) in a frame of its own with its lines in two
// columns, the labels and their texts. The frames stand in two columns,
// Soleil heading the left one and Lune the right one.
//
// The main window opens it on the grid's day; the arrows (and the page
// keys) go to the day before or after, "&Imprimer" prints the day on one
// page, "&Aide" and F1 ask for its help, "&Retour" and Escape close it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <QWidget>

#include "core/day_number.h"
#include "sky/sky_day.h"

class QVBoxLayout;
class QGroupBox;
class QLabel;
class QPushButton;

namespace orv::gui {

class CielDuJour : public QWidget {
  Q_OBJECT

 public:
  explicit CielDuJour(QWidget* parent = nullptr);

  // The sky of `day` at `place`, times in the legal time of `zone` ("" for
  // the system's), computed and shown.
  void Open(DayNumber day, const SkyPlace& place, const std::string& zone);
  // Shows a sky already computed.
  void ShowSky(SkyDay sky);

  const SkyDay& sky() const { return sky_; }
  DayNumber day() const { return sky_.day; }
  // The frames of the sections, in the order of the sky's sections.
  const std::vector<QGroupBox*>& sectionFrames() const { return frames_; }

 public slots:
  // The day before or after, within the years 0..4000.
  void PreviousDay();
  void NextDay();
  // The day on one page, in the print preview.
  void Print();

 signals:
  // "&Aide" and F1.
  void helpRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* createHead();
  QWidget* createFoot();
  void ShowSections();
  void StepDay(int days);
  void ChooseColours();

  SkyDay sky_;
  SkyPlace place_;
  std::string zone_;
  bool computed_ = false;  // Open() was called: the arrows can compute

  QLabel* title_ = nullptr;      // Titre
  QLabel* heading_ = nullptr;    // Entete
  QLabel* clockNote_ = nullptr;  // Horloge
  QPushButton* previous_ = nullptr;  // JourPrecedent
  QPushButton* next_ = nullptr;      // JourSuivant
  QWidget* sections_ = nullptr;      // Sections
  std::array<QVBoxLayout*, 2> columns_{};  // the frames, in two columns
  std::vector<QGroupBox*> frames_;
  std::vector<QLabel*> labels_;  // the labels of every section, quieter than their texts
};

}  // namespace orv::gui
