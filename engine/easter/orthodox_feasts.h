// The Russian Orthodox movable feasts of a year, as the window "La Pâques
// orthodoxe (Russe)" shows them: Orthodox Easter in the Julian calendar and,
// from 1583, in the Gregorian one; the fifteen movable feasts; the Catholic
// Easter of the same year for comparison; and a footer with today's Julian Day.
//
// The window carries its own Easter formulas (they are not those of the main
// window's computus). Each line of `list1` is "  " + feast name + "..." +
// date text, where the date text is
//   Julian:    "Dimanche 03 avril 2023"   (weekday capitalised)
//   Gregorian: "dimanche 16 avril 2023"   (weekday in lower case)
// and `feastDays` holds the day of each line, which the main window's year
// feast list takes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_serial.h"
#include "core/day_number.h"

namespace orv {

// One movable feast: days from Orthodox Easter and its name, spaces included.
struct OrthodoxFeast {
  int offset;
  std::string_view name;
};

inline constexpr std::array<OrthodoxFeast, 15> kOrthodoxFeasts = {{
    {-70, " Livre du Carême - Triode "},
    {-57, " Commémoration des défunts "},
    {-56, " Dimanche sans viande "},
    {-50, " Saints abstinants "},
    {-48, " Début du Carême "},
    {-43, " St Theodore "},
    {-7, " Rameaux "},
    {0, " Pâques "},
    {1, " Semaine pascale "},
    {39, " Ascension "},
    {48, " Défunts "},
    {49, " Pentecôte "},
    {50, " Lundi de Pentecôte "},
    {56, " Tous les Saints "},
    {63, " Tous les Saints russes "},
}};

// The dates the window works with, kept for the window and its checks. A
// value that could not be computed (a date outside the serial's range, or a
// year before 325 where the window computes nothing) stays empty or 0.
struct OrthodoxEasterValues {
  int pmoisj = 0, pdayj = 0;          // Orthodox Easter, Julian month and day
  std::optional<DateSerial> paquesj;  // the same numbers carried in a serial
  int pmoisg = 0, pdayg = 0;          // the same Sunday, Gregorian month and day
  std::optional<DateSerial> paquesg;
  double datPaqJj = 0;                // its noon-based Julian Day number
  std::optional<DateSerial> paques;   // Catholic Easter (Julian numbers up to 1582)
};

// The day of one line of the list.
struct OrthodoxFeastDay {
  std::string_view name;  // as in kOrthodoxFeasts, spaces included
  DayNumber day;
  bool julianDates = false;  // the line shows the day's Julian-calendar date
};

// The texts and states of the window's controls, named after them.
struct OrthodoxView {
  std::string labelJulien;     // Labeljulien: the note on the Julian calendar
  std::string text3;           // Text3: Julian date of Orthodox Easter
  std::string labelGregorien;  // Labelgregorien
  std::string text4;           // Text4: Gregorian date of Orthodox Easter
  bool frame3Visible = true;   // Frame3 "Dans le calendrier grégorien"

  std::string label2 = "Calendrier";                            // Label2: calendar of Text2
  std::string text2;                                            // Text2: Catholic Easter
  std::string label1 = "Nombre de jours entre les deux fêtes";  // Label1
  std::string text1;                                            // Text1: days between

  bool option2Visible = true;   // Option2 "Calendrier Grégorien"
  bool option1Selected = false; // Option1 "Calendrier Julien"
  bool option2Selected = true;
  std::vector<std::string> list1;  // List1: the feast lines (hidden list)
  std::vector<OrthodoxFeastDay> feastDays;  // the day of each line of list1
  std::string text5Names;          // Text5(0): names column, lines opened by "\r\n"
  std::string text5Dates;          // Text5(1): dates column, likewise

  std::string label17;  // footer: today's date and Julian Day

  OrthodoxEasterValues values;
};

// annee: the chosen year (any real; the window offers 200..2499, the main
// window passes 0..4000). gregorianOption: Option2 (Gregorian dates in the
// list) rather than Option1 (Julian dates); it matters from 1583 only, since
// the window selects Option1 itself for 325..1582 and lists nothing before
// 325. The returned option states are the selection after that, which the
// window passes back on its next computation. today: the footer's date.
//
// The main window's feast list asks for ComputeOrthodoxView(Y, Y >= 1583, ...)
// and reads feastDays.
OrthodoxView ComputeOrthodoxView(double annee, bool gregorianOption, CivilDate today);

}  // namespace orv
