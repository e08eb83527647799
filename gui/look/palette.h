// The windows' named colours, each defined once. The design gives most of
// them as RGB; a window that needs one takes it from here, in a palette or,
// through Css(), in a style sheet.
#pragma once

#include <QColor>
#include <QString>

#include "contrast.h"

namespace orv::gui {

// Texts of the design.
inline constexpr QColor kPurple(0x80, 0x00, 0x80);      // today's date in the year windows, the correspondence frame, drift events
inline constexpr QColor kNavy(0x00, 0x00, 0x80);        // Text2, the year windows' captions, the editor's title
inline constexpr QColor kDarkBlue(0x00, 0x00, 0xC0);    // "Grégorien" of the correspondence, the 'pataphysical day name
inline constexpr QColor kFeastListBlue(0x00, 0x00, 0x40);  // List3
inline constexpr QColor kDarkGreen(0x00, 0x40, 0x00);   // LabCal
inline constexpr QColor kDarkRed(0x80, 0x00, 0x00);     // the hover panels' text, the distribution's progress
inline constexpr QColor kPureRed(0xFF, 0x00, 0x00);     // the weekday of the correspondence

// Quieter texts around the main window.
inline constexpr QColor kNewMoonText(0x30, 0x38, 0x48);  // Label1 under the grid
inline constexpr QColor kTownText(0x40, 0x40, 0x48);     // LVILLE
inline constexpr QColor kHintText(0x50, 0x50, 0x58);     // the location window's explanations

// The year windows' grid.
inline constexpr QColor kSlotDayRed(0xC0, 0x00, 0x00);   // the day numbers
inline constexpr QColor kSlotFeastBlue(0x00, 0x00, 0xD0);  // a feast, and 15 Nisan's day number
inline constexpr QColor kHeaderGrey(0xB8, 0xB8, 0xB8);   // a month the year does not have
inline constexpr QColor kGridRule(0x70, 0x74, 0x7C);     // the rules between the months

// "L'année": Sundays and public holidays, on a light and on a dark palette.
inline constexpr QColor kGlanceShade(0xE0, 0xE3, 0xEA);
inline constexpr QColor kGlanceShadeDark(0x3A, 0x3E, 0x4A);

// The Orthodox window.
inline constexpr QColor kOrthodoxDate(0x00, 0x00, 0x60);
inline constexpr QColor kOrthodoxNote(0x55, 0x3A, 0x10);

// The distribution of Easter dates.
inline constexpr QColor kChartCount(0x20, 0x20, 0x40);
inline constexpr QColor kChartDate(0x30, 0x30, 0x30);

// The legends of the 'pataphysical feasts (correspondence and year windows).
inline constexpr QColor kLegendGround(0xFF, 0xFD, 0xF4);
inline constexpr QColor kLegendBorder(0xB9, 0xA8, 0x8A);

// A text box holding what it cannot take, on a light and on a dark palette.
inline constexpr QColor kRefusedEntry(0xFF, 0xE1, 0xE1);
inline constexpr QColor kRefusedEntryDark(0x5A, 0x1E, 0x24);

// A colour as a style sheet writes it: "#rrggbb".
inline QString Css(const QColor& c) { return c.name(QColor::HexRgb); }

// The rounded frames around groups of calendars (the correspondence): a
// light tint of blue; on a dark window a faint one, since the light tint
// would pale the window to a grey that its light texts no longer read on.
inline constexpr QColor kGroupBorder(0x9A, 0xA7, 0xC7);
inline constexpr QColor kGroupTint(225, 232, 248, 110);
inline constexpr QColor kGroupTintDark(150, 170, 220, 36);
inline QString GroupFrameSheet(const QString& objectName, const QColor& window) {
  const QColor tint = IsDarkGround(window) ? kGroupTintDark : kGroupTint;
  return QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 8px; background: rgba(%3,%4,%5,%6); }")
      .arg(objectName, Css(kGroupBorder))
      .arg(tint.red())
      .arg(tint.green())
      .arg(tint.blue())
      .arg(tint.alpha());
}

}  // namespace orv::gui
