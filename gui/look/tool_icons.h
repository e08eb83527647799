// The pictures of the toolbar buttons, drawn with QPainter at whatever size
// and pixel ratio they are asked for, so they stay sharp at every scale.
#pragma once

#include <QIcon>

namespace orv::gui {

enum class ToolIcon {
  Program,         // the program's icon, also the picture of the quit button
  Orthodox,        // Russian Orthodox movable feasts
  Correspondence,  // correspondence of calendars
  Hebrew,          // Hebrew calendar
  Muslim,          // Muslim calendar
  Pataphysics,     // calendar of 'Pataphysics: the great gidouille
  Sun,             // sunrise and sunset on the tiles
  Saints,          // saint of the day on the tiles
  Help,
  Today,           // back to today's month (the grid's Image1)
  Print,           // the print buttons of the year windows
  Quit,            // leave the program: a door with an arrow going out
  Clear,           // empty a text field
  Moon,            // moonrise and moonset on the tiles
  Sky,             // the sky of the day: its window
};

QIcon MakeToolIcon(ToolIcon kind);
// The today picture with `day` (1..31) written on its leaf.
QIcon MakeTodayIcon(int day);

}  // namespace orv::gui
