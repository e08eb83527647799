// The month grid of the main window as data: 37 day tiles in rows of seven,
// Monday first, each with its caption, date tag, colour, moon picture and
// phase tool tip; the weekday header; the calendar label and the new-moon
// line under the grid.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/civil_date.h"
#include "feasts/feast_record.h"

namespace orv {

// Silver: the day labels of the moon display.
enum class TileColour { White, Yellow, Red, Green, Cyan, Silver };
enum class GridMode { Normal, Saints, Sun, Moon };

struct Tile {
  bool visible = false;
  std::string caption;        // the day number, the day's feasts, or the saint / sun text
  std::string tag;            // the tile's date, "14 Juillet 2024"
  TileColour colour = TileColour::White;
  bool bold = false;
  std::optional<int> moon;    // n of the picture AL(n): the Moon n days after new moon
  bool sunPicture = false;    // the rising-sun picture of the sun display instead
  std::string tooltip;        // "Pleine Lune: le 25/01/2024 à 17:54:03 (GMT)."
  int day = 0;                // the day of the month on this tile (0 for none)
  bool today = false;         // today's tile, in every display: ringed as well as red
  // The day in the second calendar, under the caption ("24 téveth"), and
  // whole ("Hébreu : 24 téveth 5787 A. M."); empty with none (second_calendar.h).
  std::string second;
  std::string secondWhole;
  // In the normal display, the feasts of the caption one by one with their
  // agendas, when an agenda's event is among them (DayGroup::parts); else
  // empty.
  std::vector<GroupPart> parts;
};

// Tiles 1..37 are shown; tile 0 is the hidden template (it may still carry a
// moon, as the layout passes over it).
inline constexpr int kTileCount = 38;
inline constexpr int kColumns = 7;

inline constexpr int TileRow(int i) { return (i - 1) / kColumns; }     // 0..5
inline constexpr int TileColumn(int i) { return (i - 1) % kColumns; }  // 0 = Monday

inline const std::array<std::string, 7> kHeaderNames = {"Lundi", "Mardi",    "Mercredi", "Jeudi",
                                                        "Vendredi", "Samedi", "Dimanche"};

struct MonthGrid {
  int year = 0;
  int month = 1;                 // 1..12
  int offset = 0;                // empty tiles before day 1: Monday 0 .. Sunday 6
  GridMode mode = GridMode::Normal;
  std::string calendarLabel;     // LabCal
  std::string newMoonLine;       // Label1
  std::array<Tile, kTileCount> tiles;
  // A weekday name whose column starts empty sits above the second row.
  std::array<bool, 7> headerOnSecondRow{};
  // The ISO 8601 week number of each row of tiles, 0 for a row with no day.
  std::array<int, 6> weekNumbers{};
  // The second calendar and the months of it the month spans, empty with none.
  std::string secondTitle;
};

// The ISO 8601 week number (1..53) of a day: the week of its Thursday,
// counted from the week holding the 4th of January.
int IsoWeekOfDay(DayNumber day);

// Empty tiles before day 1 of the month: 0 when the 1st is a Monday, 6 when a
// Sunday, from the Julian Day (so in the Julian calendar up to October 1582).
int MonthOffset(int year, int month);

// year 0..4000, month 1..12, the day groups of the year's feast list
// and today -> the month in the normal display, moon included.
MonthGrid ShowMonth(int year, int month, const std::vector<DayGroup>& dayGroups, CivilDate today);

// The saints display over a grid that ShowMonth drew; a grid already in it
// goes back to the normal display (ShowMonth again).
MonthGrid ToggleSaints(const MonthGrid& grid, const std::vector<DayGroup>& dayGroups, CivilDate today);

// The place of the sun display: latitude north positive, longitude WEST
// positive, in degrees, and the clock its times are read on: a fixed offset
// from universal time in hours when one is given, else the legal time of
// each day in the zone named ("" = the system's), summer time included.
struct SunPlace {
  double latitude = 49.0;
  double longitudeWest = -2.2;
  std::optional<int> clockOffset;
  std::string zone;
};

// The offset, in minutes east, that the place's clock keeps on that day: the
// fixed one, or that of the zone at noon of the day.
int SunOffsetMinutes(const SunPlace& place, DayNumber day);

// The sunrise and sunset display over a grid that ShowMonth drew; a grid
// already in it goes back to the normal display.
MonthGrid ToggleSunTimes(const MonthGrid& grid, const std::vector<DayGroup>& dayGroups, CivilDate today,
                         const SunPlace& place);

// The moonrise and moonset display over a grid that ShowMonth drew: each
// tile's caption holds "(d)" and the day's moonrise and moonset at the place,
// in the legal time of the system's zone on that day ("Lever 14:02" and
// "Coucher 01:37" on two lines; "Pas de lever" / "Pas de coucher" on a day
// the Moon does not rise or set); the offset of the place is not read. A grid
// already in it goes back to the normal display.
MonthGrid ToggleMoonTimes(const MonthGrid& grid, const std::vector<DayGroup>& dayGroups, CivilDate today,
                          const SunPlace& place);
// The same with the zone named ("" = the system's).
MonthGrid ToggleMoonTimes(const MonthGrid& grid, const std::vector<DayGroup>& dayGroups, CivilDate today,
                          const SunPlace& place, std::string_view zone);

// The place read from the stored settings "Coord"/"Lat" and "Lon"
// (thousandths of a degree); a missing or empty latitude gives the default
// place, 49000 and -2200; a value that is no number reads as 0; a value
// beyond ±90° or ±180°, or one that is no single number, counts as missing.
SunPlace SunPlaceFromSettings(const std::optional<std::string>& lat, const std::optional<std::string>& lon,
                              std::optional<int> clockOffset = std::nullopt, std::string zone = {});

}  // namespace orv
