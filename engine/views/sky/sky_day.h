// "Le ciel du jour": the sky of one day seen from the user's place, as the
// window and `orvalis-cli ciel` show it: sections of labelled lines, every
// time in the legal time of the zone named.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/day_number.h"

namespace orv {

// Where the sky is seen from: latitude north positive and longitude WEST
// positive (the stored convention), in degrees; the town's name for the
// heading, empty when none was chosen.
struct SkyPlace {
  double latitude = 49.0;
  double longitudeWest = -2.2;
  std::string name;
  friend bool operator==(const SkyPlace&, const SkyPlace&) = default;
};

struct SkyLine {
  std::string label;  // "Lever", "Aube civile", ...
  std::string text;   // "06:12", "Ne se lève pas", ...
};

struct SkySection {
  std::string title;  // "Soleil", "Lune", "Zodiaque", "Éclipse"
  std::vector<SkyLine> lines;
};

struct SkyDay {
  DayNumber day;
  std::string title;      // "Le ciel du jour"
  std::string heading;    // the day in full and the place
  std::string clockNote;  // which clock the times are in
  std::vector<SkySection> sections;  // in the window's order; "Éclipse" only on a day that has one
};

// day, place, zone ("" = the system's) -> the sky of that day.
SkyDay ComputeSkyDay(DayNumber day, const SkyPlace& place, std::string_view zone);

}  // namespace orv
