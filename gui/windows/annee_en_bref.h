// AnneeEnBref, "L'année": the twelve months of a year at a glance
// (YearGlanceView), with the feasts of the families checked in the main
// window marked on their days. Its year moves with Page Up and Page Down and
// with its two buttons; the arrows move the day under the cursor; a click or
// Enter on a day shows that day in the main window. "&Aide" and F1 ask for
// its help, "&Retour" and Escape close it.
#pragma once

#include <optional>
#include <string>

#include <QWidget>

#include "core/civil_date.h"
#include "feasts/feast_families.h"
#include "mainwindow/year_view.h"
#include "year_at_glance/year_at_glance.h"

class QLabel;
class QPushButton;

namespace orv::gui {

class YearGlanceView;

class AnneeEnBref : public QWidget {
  Q_OBJECT

 public:
  explicit AnneeEnBref(QWidget* parent = nullptr);

  // The year with the feasts of `families` (the anniversaries read from
  // `aniPath`, the sky seen from `place` in `zone`); `computed`, when given,
  // is that year's view already computed (the main window's), used as it is.
  // The cursor goes to today when it is in that year, else to 1 January.
  void Open(int year, const FeastFamilies& families, const std::string& aniPath, const SkyPlace& place,
            const std::string& zone, const YearView* computed = nullptr);
  // Other families for the year shown (the main window's boxes changed).
  void ShowFamilies(const FeastFamilies& families);

  const YearAtGlance& model() const { return model_; }
  YearGlanceView* grid() const { return grid_; }
  CivilDate cursorDate() const { return cursor_; }

 public slots:
  void PreviousYear();
  void NextYear();
  void GoToToday();

 signals:
  // A day chosen (a click, Enter): the main window shows it.
  void dayChosen(int year, int month, int day);
  void helpRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowYear(int year, const YearView* computed = nullptr);
  void MoveTo(CivilDate date);
  void ChooseColours();

  FeastFamilies families_;
  std::string aniPath_;
  SkyPlace place_;
  std::string zone_;
  YearAtGlance model_;
  CivilDate cursor_{2000, 1, 1};

  QLabel* title_ = nullptr;          // Titre
  QLabel* legend_ = nullptr;         // Legende
  QPushButton* previous_ = nullptr;  // AnneePrecedente
  QPushButton* next_ = nullptr;      // AnneeSuivante
  QPushButton* today_ = nullptr;     // Aujourdhui
  QPushButton* help_ = nullptr;      // Aide
  QPushButton* back_ = nullptr;      // Retour
  YearGlanceView* grid_ = nullptr;
};

}  // namespace orv::gui
