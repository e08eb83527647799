// One day in the 22 calendars, and the correspondence window as plain data.
//
// CorrespondenceRows turns a day number into the 22 row texts: the twenty
// parameter calendars, the modern Muslim date of the day's Julian-calendar
// date and the pataphysical date of its Gregorian date, with the weight of
// each row and the colour of the pataphysical one.
//
// CorrespondenceModel is the window without its widgets: the three date boxes
// and the Julian Day box as the user typed them, the input calendar, the day
// being shown, and what every label shows. The window forwards each click and
// each typed text to it and draws what it holds; the command line drives the
// same model.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/civil_date.h"
#include "core/day_number.h"
#include "correspondence/parametric_calendars.h"
#include "correspondence/pataphysical_calendar.h"
#include "correspondence/world_calendars.h"

namespace orv {

struct CorrespondenceRow {
  std::string text;
  bool bold = false;
  // The pataphysical row only: the colour of the day's feast rank, drawn
  // on white.
  std::optional<RankStyle> style;
};

using CorrespondenceRowArray = std::array<CorrespondenceRow, kCalendarCount>;

// day -> the row of every calendar, in the order of kCalendars (IndexOf);
// the row of the input calendar is bold.
CorrespondenceRowArray CorrespondenceRows(DayNumber jj, CalendarId inputCalendar);

// The pataphysical row alone: " :  1 Absolu 153 ... Nativité d' Alfred Jarry
// ... Fête Suprême Première première  (Dimanche)  ".
CorrespondenceRow PataphysicalRow(DayNumber jj);

// The Julian Days the window accepts: far beyond any calendar's use, and
// small enough that no step of the arithmetic can overflow.
inline constexpr double kMaxJulianDay = 1e9;

// A Julian Day as typed -> the day it names. A fraction names an instant, and
// the day is the one that holds it: the Julian Day starts at noon, so the
// value is rounded to the nearest whole number, halves upward (2451544.5, the
// midnight that opens 1 January 2000, is day 2451545). Empty beyond
// +-kMaxJulianDay or for no number.
std::optional<DayNumber> DayOfJulianDay(double jd);

class CorrespondenceModel {
 public:
  static constexpr int kDayBox = 0, kMonthBox = 1, kYearBox = 2;

  // The window opens on today's day and month in the main window's year,
  // Gregorian, with the welcome text in place of the notes.
  void Open(CivilDate today, int mainYear, const std::string& hebrewToday);

  // The calendar the date boxes are read in, as a choice of its option
  // would make it, without converting anything yet. The pataphysical
  // calendar is shown only, never read: it changes nothing.
  void SetInputCalendar(CalendarId id) {
    if (CalendarRowOf(id).arithmetic == CalendarArithmetic::kPataphysical) return;
    input_ = id;
    selected_ = id;
  }

  // "Calcul": the date boxes normalised, then read in the input calendar
  // (or, when the day box is empty, the Julian Day kept), then the rows.
  void Calculate();

  // An arrow above (+1) or below (-1) a box; a double click adds twice the
  // step after the click's own. box 0..2: the date box; 3: the Julian Day,
  // which empties the date boxes.
  void Step(int box, int delta);

  // Typing into a box.
  void SetDateBox(int box, const std::string& text);
  void SetJulianDayText(const std::string& text);
  // A double click on the Julian Day box empties the date boxes, so that the
  // next calculation starts from the Julian Day.
  void ClearDateBoxes();

  // The click of a calendar's option: its notes, and, but for the
  // pataphysical calendar, the boxes read as a date of that calendar.
  void SelectCalendar(CalendarId id);
  // The Hebrew option or the Hebrew date label: the Hebrew notes.
  void SelectHebrew();
  void ShowHebrewNotes();
  // A click on a row shows the notes of its calendar.
  void ShowNotesOf(CalendarId id);
  // A click on a row of today's calendars shows its note.
  void ShowWorldNotesOf(WorldCalendarId id);

  // "Aujourd'hui".
  void GoToToday(CivilDate today, const std::string& hebrewToday);

  // What the window shows.
  const std::array<std::string, 3>& dateBoxes() const { return boxes_; }
  const std::string& julianDayText() const { return julianDayText_; }
  const std::string& weekdayText() const { return weekday_; }
  const CorrespondenceRowArray& rows() const { return rows_; }
  // The same day in today's calendars (empty where one names no day).
  const WorldRowArray& worldRows() const { return worldRows_; }
  const std::string& hebrewDateText() const { return labelJJ_; }  // LabelJJ
  const std::string& notesTitle() const { return notesTitle_; }
  const std::string& notesText() const { return notesText_; }
  // The calendar whose option is checked; empty when it is the Hebrew one.
  std::optional<CalendarId> selectedCalendar() const { return selected_; }
  CalendarId inputCalendar() const { return input_; }
  DayNumber day() const { return jj_; }

 private:
  void NormaliseEnteredDate();
  void DateToJulianDay();
  void ShowCorrespondences();
  void ShowCalendarNotes(CalendarId id);
  bool AnyDateBoxEmpty() const;

  std::array<std::string, 3> boxes_{"1", "1", "2000"};
  std::string julianDayText_;
  std::string weekday_;
  std::string labelJJ_ = " ??? ";
  std::string notesTitle_;
  std::string notesText_;
  CorrespondenceRowArray rows_{};
  WorldRowArray worldRows_{};
  CalendarId input_ = CalendarId::kGregorien;
  std::optional<CalendarId> selected_ = CalendarId::kGregorien;
  DayNumber jj_{0};
  // The last day, month and year read from the boxes: a box whose number
  // does not fit a 16-bit integer keeps the value read before.
  std::array<std::int16_t, 3> read_{1, 1, 2000};
};

}  // namespace orv
