// Param, the location window: the user's place for the sunrise and sunset
// display, set by a click on the world map, by a country and a town of the
// city list, or by typing degrees and minutes. The window is modal; closing
// it, however it is closed, stores the place of its fields ("Coord"/"Lat"
// and "Lon"). Choosing a town stores its name at once ("Coord"/"Nom") and
// tells the main window; a click on the map clears the name.
#pragma once

#include <string>
#include <vector>

#include <QDialog>

#include "location/city_list.h"
#include "location/place_form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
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
  // True in list mode (countries and towns instead of the map).
  bool listMode() const;

 public slots:
  // Command2: from the map to the lists and back.
  void ToggleListMode();

 signals:
  // The town's name after a choice in the list; empty after a click on the map.
  void townChanged(const QString& name);

 protected:
  // The unload of the window: stores the fields' place, then closes.
  void done(int result) override;
  // The message of a city list that cannot be read.
  virtual void ShowMissingFileMessage();

 private:
  QWidget* createPlacePanel();
  QGroupBox* createCoordinateFrame(const char* name, const QString& title, QLineEdit*& degrees,
                                   QLineEdit*& minutes, QRadioButton*& first, QRadioButton*& second,
                                   const QString& firstName, const QString& secondName, int maxDegrees);
  QWidget* createListFrame();

  void setFields(const PlaceFields& f);
  void updateMarker();
  void MapClicked(QPointF point, QSizeF size);
  void CountryChosen(int row);
  void TownChosen(int row);
  void SetPlaceFromTown(const Town& town);

  QString cityFile_;
  std::string cityText_;     // the city list, read when list mode opens
  std::vector<Town> towns_;  // the chosen country's towns, in file order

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
  bool saved_ = false;
};

}  // namespace orv::gui
