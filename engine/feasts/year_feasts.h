// The feasts of one civil year, family by family, sorted, joined by day and
// turned into the lines of the main window's feast list.
//
// An entry is the text " mm dd" of its date followed by a fixed label, most
// labels beginning "   =  " (" 03 31   =  Pâques (Chrétien) "), so that the
// order of the texts is the order of the dates.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/date_serial.h"
#include "mainwindow/options.h"

namespace orv {

struct Anniversary;

struct YearFeastInput {
  int year = 0;
  DateSerial paques;  // 0 when Easter is unknown (before 325)
  DateSerial springEquinox, summerSolstice, autumnEquinox, winterSolstice;  // 0 = not found
  FeastFamilies families;
  std::vector<std::string> anniversaryLines;  // the lines of "Ani.txt", read when families.ani
  // The same, read and parsed once (LoadAnniversaries); listed after the lines.
  std::shared_ptr<const std::vector<Anniversary>> anniversaries;
};

struct YearFeasts {
  std::vector<std::string> list2;   // every entry, in French case-insensitive order
  std::vector<std::string> list2b;  // one item per day group, in date order
  std::vector<std::string> list3;   // "Dimanche 31 Mars =  Heure d'été  +   Pâques (Chrétien) "
};

YearFeasts BuildYearFeasts(const YearFeastInput& input);

// Entries sorted as the feast list keeps them: French collation, case ignored.
void SortEntries(std::vector<std::string>& entries);

// Sorted entries -> day groups: up to four entries of one day joined by " + ".
std::vector<std::string> MergeSameDayEntries(const std::vector<std::string>& list2);

// Day groups -> the visible lines, weekday and day of `year` in front.
std::vector<std::string> FillFeastList(int year, const std::vector<std::string>& list2b);

}  // namespace orv
