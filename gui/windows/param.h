// Param, the location window: the user's place for the sunrise and sunset
// display, set by a click on the world map, by a country and a town of the
// city list, or by typing degrees and minutes. The window is modal. "OK !"
// stores the place of its fields ("Coord"/"Lat" and "Lon"), and so does
// closing it by its frame once the place was changed; closed unchanged it
// stores nothing, so that a first look leaves the default place of the sun
// display. "Annuler" and Escape leave the stored place as it was. Choosing a
// town stores its name at once ("Coord"/"Nom") and tells the main window; a
// click on the map clears the name; "Annuler" puts the former name back.
//
// A town is also found by typing its name in the search box, among the
// towns of every country: the finds take the place of the map or the lists
// while the box holds a name. The keys walk the way a hand would: Enter in
// the country list goes to its towns, Enter in the search box to the finds,
// Enter in the towns or the finds chooses the one under the cursor and goes
// to "OK !"; none of them closes the window.
#pragma once

#include <string>
#include <vector>

#include <QDialog>

#include "location/city_list.h"
#include "location/place_form.h"
#include "location/town_search.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QKeyEvent;
class QStackedWidget;

namespace orv::gui {

class WorldMapView;

class Param : public QDialog {
  Q_OBJECT

 public:
  // Reads the place from the settings into the fields; `cityFile` is the
  // city list to read (empty: "Villes.txt" among the program's data).
  explicit Param(QWidget* parent = nullptr, const QString& cityFile = QString());

  // The fields as they stand.
  PlaceFields fields() const;
  // True in list mode (countries and towns instead of the map), whether or
  // not the finds of the search box stand over them.
  bool listMode() const;
  // True while the finds of the search box are shown.
  bool searching() const;

 public slots:
  // Command2: from the map to the lists and back.
  void ToggleListMode();

 signals:
  // The town's name after a choice in the list; empty after a click on the map.
  void townChanged(const QString& name);

 public slots:
  // "Annuler" and Escape: the stored place and town stay as they were.
  void Cancel();

 protected:
  // The unload of the window: stores the fields' place when "OK !" closes
  // it or when the place was changed, then closes.
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Enter in the lists and the search box, Escape in a search box that
  // holds a name.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The message of a city list that cannot be read.
  virtual void ShowMissingFileMessage();

 private:
  QWidget* createPlacePanel();
  QGroupBox* createCoordinateFrame(const char* name, const QString& title, QLineEdit*& degrees,
                                   QLineEdit*& minutes, QRadioButton*& first, QRadioButton*& second,
                                   const QString& firstName, const QString& secondName, int maxDegrees);
  QWidget* createListFrame();
  QWidget* createFindsPage();

  void setFields(const PlaceFields& f);
  void updateMarker();
  void MapClicked(QPointF point, QSizeF size);
  void CountryChosen(int row);
  void TownChosen(int row);
  void SetPlaceFromTown(const Town& town);
  // Reads the city list once; false when it cannot be read.
  bool ReadCities();
  // The search box's text changed: the finds, or back to the map or lists.
  void SearchTyped(const QString& text);
  void FindChosen(int row);
  void ShowPage();
  void ShowTownName(const QString& name);
  // Enter in a list of towns or finds: the row under the cursor is chosen.
  void ChooseCurrent(QListWidget* list);

  QString cityFile_;
  std::string cityText_;     // the city list, read when list mode opens
  std::vector<Town> towns_;  // the chosen country's towns, in file order
  bool citiesRead_ = false;
  TownSearch townSearch_;    // every town, built with the city list
  std::vector<TownFind> finds_;  // the finds listed, in their order
  bool listMode_ = false;
  bool searchActive_ = false;  // the box holds something to search

  QLabel* clockLine_ = nullptr;  // the clock line
  QLineEdit* tdl_ = nullptr;
  QLineEdit* tml_ = nullptr;
  QRadioButton* optNorth_ = nullptr;
  QRadioButton* optSouth_ = nullptr;
  QLineEdit* tdg_ = nullptr;
  QLineEdit* tmg_ = nullptr;
  QRadioButton* optEast_ = nullptr;
  QRadioButton* optWest_ = nullptr;
  QLabel* hint_ = nullptr;       // what to do on the map or in the lists
  QPushButton* modeButton_ = nullptr;  // map <-> lists
  QStackedWidget* pages_ = nullptr;
  WorldMapView* map_ = nullptr;
  QWidget* listsPage_ = nullptr;       // the lists
  QListWidget* countries_ = nullptr;  // List1
  QListWidget* townList_ = nullptr;   // List4, alphabetical
  QLineEdit* searchBox_ = nullptr;    // a town's name, of any country
  QWidget* findsPage_ = nullptr;
  QLabel* findsStatus_ = nullptr;     // "3 villes trouvées", "Aucune ville trouvée"
  QListWidget* findsList_ = nullptr;  // "Rennes (France)"
  QLabel* townLine_ = nullptr;        // the chosen town beside the coordinates
  QPushButton* ok_ = nullptr;
  PlaceFields opened_;  // the fields as the window opened
  QString openedTown_;  // "Coord"/"Nom" as the window opened
  bool hadTown_ = false;  // whether "Nom" was stored at all
  bool cancelled_ = false;
  bool saved_ = false;
};

}  // namespace orv::gui
