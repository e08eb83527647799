// The Russian Orthodox movable feasts of a year, as the window "La Pâques
// orthodoxe (Russe)" shows them: Orthodox Easter in the Julian calendar and,
// from 1583, in the Gregorian one; the fifteen movable feasts; the Catholic
// Easter of the same year for comparison; and a footer with today's Julian Day.
//
// Both Easters come from the program's one computus (core/easter_computus.h),
// the Orthodox one always by the Julian rule. Each line of `list1` is "  " +
// feast name + "..." + date text, where the date text is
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

#include "core/civil_date.h"  // CivilDate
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

// The days the window works with, kept for its checks. Both are empty where
// the window dates nothing: before 325, when the rule was not yet settled,
// and after 9999, the last year it writes.
struct OrthodoxEasterValues {
  std::optional<DayNumber> orthodox;  // Orthodox Easter, the Julian rule's Sunday
  std::optional<DayNumber> catholic;  // Catholic Easter, by the Julian rule up to 1582
};

// The day of one line of the list.
struct OrthodoxFeastDay {
  std::string_view name;  // as in kOrthodoxFeasts, spaces included
  DayNumber day;
  bool julianDates = false;  // the line shows the day's Julian-calendar date
};

// The texts and states of the window's controls, named after them or, where
// a control's number says nothing, after what they hold (the control's name
// in the comment).
struct OrthodoxView {
  std::string labelJulien;          // Labeljulien: the note on the Julian calendar
  std::string julianEasterText;     // Text3: Julian date of Orthodox Easter
  std::string labelGregorien;       // Labelgregorien
  std::string gregorianEasterText;  // Text4: Gregorian date of Orthodox Easter
  bool frame3Visible = true;   // Frame3 "Dans le calendrier grégorien"

  std::string label2 = "Calendrier";                            // Label2: calendar of Text2
  std::string text2;                                            // Text2: Catholic Easter
  std::string label1 = "Nombre de jours entre les deux fêtes";  // Label1
  std::string text1;                                            // Text1: days between

  bool option2Visible = true;   // Option2 "Calendrier Grégorien"
  bool julianDatesSelected = false;    // Option1 "Calendrier Julien": the list in Julian dates
  bool gregorianDatesSelected = true;  // Option2: the list in Gregorian dates
  std::vector<std::string> list1;  // List1: the feast lines (hidden list)
  std::vector<OrthodoxFeastDay> feastDays;  // the day of each line of list1
  std::string text5Names;          // Text5(0): names column, lines opened by "\r\n"
  std::string text5Dates;          // Text5(1): dates column, likewise

  std::string footer;  // Label17: today's date and Julian Day

  OrthodoxEasterValues values;
};

// annee: the chosen year (the window offers 0..4000, as does the main
// window; any int is harmless). gregorianOption: Option2 (Gregorian dates in the
// list) rather than Option1 (Julian dates); it matters from 1583 only, since
// the window selects Option1 itself for 325..1582 and lists nothing before
// 325. The returned option states are the selection after that, which the
// window passes back on its next computation. today: the footer's date.
//
OrthodoxView ComputeOrthodoxView(int annee, bool gregorianOption, CivilDate today);

// The days of the window's list for the year and option, without its texts:
// its feastDays. The main window's feast list takes OrthodoxFeastDays(Y, true).
std::vector<OrthodoxFeastDay> OrthodoxFeastDays(int annee, bool gregorianOption);

}  // namespace orv
