// French names of months and weekdays, in the spellings the program shows.
#pragma once

#include <array>
#include <string>

namespace orv {

// Index 0 = Sunday, as the weekday numbers 1..7 run.
inline const std::array<std::string, 7> kWeekdayNames = {
    "Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
inline const std::array<std::string, 7> kWeekdayNamesLower = {
    "dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};

// Index 0 = January. The lower-case names are those of the date formats
// ("dd mmmm yyyy"); the capitalised ones head the lines of the feast list.
inline const std::array<std::string, 12> kMonthNamesLower = {
    "janvier", "février", "mars",      "avril",   "mai",      "juin",
    "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
inline const std::array<std::string, 12> kMonthNames = {
    "Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
    "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};

// The month list of the main window, spelled as it always was there.
inline const std::array<std::string, 12> kMonthListNames = {
    "Janvier", "Fevrier", "Mars",      "Avril",   "Mai",      "Juin",
    "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Décembre"};

// A real as the program writes it: whole values without a decimal point,
// others in the shortest form that reads back to the same double.
std::string FormatNumber(double x);

}  // namespace orv
