// What the main window shows for one selected year: the calendar label, the
// Easter text and the three lists of the year's feasts.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "astro/sun.h"
#include "agendas/agenda.h"
#include "core/easter_computus.h"
#include "feasts/feast_families.h"
#include "feasts/feast_record.h"
#include "sky/sky_day.h"

namespace orv {

// The years the main window and the command line offer.
inline constexpr int kFirstCalendarYear = 0;
inline constexpr int kLastCalendarYear = 4000;

// The user's anniversaries file, in the program's per-user data folder.
inline constexpr char kAnniversaryFileName[] = "Ani.txt";

struct YearView {
  int year = 0;
  EasterOfYear easter;             // LabCal, Text2, Paques
  Seasons seasons;                  // the equinoxes and solstices the list shows
  std::vector<FeastRecord> entries;  // every feast of the year, by day
  std::vector<DayGroup> dayGroups;   // the same, joined by day
  std::vector<std::string> lines;    // the visible feast list
  // Where the "Ciel" family is seen from, and the zone of its clocks ("" =
  // the system's); kept for the rebuilds after a box changes.
  SkyPlace skyPlace;
  std::string skyZone;
  // The user's agendas, listed when checked, their times in skyZone's legal
  // time; kept for the rebuilds as the place is.
  std::vector<ListedAgenda> agendas;
};

// The notes of the "Ciel" family for the year list: the year's sky seen
// from the place, each on its day in the zone's legal time.
std::vector<std::pair<DayNumber, std::string>> SkyListNotes(int year, const SkyPlace& place, std::string_view zone);

// year 0..4000, monthIndex 0..11 (names the calendar of 1582), the checked
// families and the anniversaries file read when families.ani is set.
// The place and zone are those of the "Ciel" family.
YearView ComputeYearView(int year, int monthIndex, const FeastFamilies& families,
                         const std::string& aniPath, const SkyPlace& place = {}, std::string_view zone = "",
                         std::vector<ListedAgenda> agendas = {});

// The lists again after a family box (or an agenda's, in view.agendas)
// changed: the year's seasons and Easter stay as they were computed.
void RebuildYearFeasts(YearView& view, const FeastFamilies& families, const std::string& aniPath);

// The records of that year's list but the file's anniversaries themselves
// (what the list draws from them stays), in the list's order: what the
// search lays out for a year, the anniversaries being placed apart.
std::vector<FeastRecord> YearFeastsBesideAnniversaries(int year, const FeastFamilies& families,
                                                       const std::string& aniPath, const SkyPlace& place,
                                                       std::string_view zone, std::vector<ListedAgenda> agendas = {});

// The month (1..12) of line `line` of the visible feast list; 0 for no line.
int MonthOfFeastLine(const YearView& view, int line);
// The first line of the visible list in `month` (1..12), else the first one
// after it, else the last line; -1 when the list is empty.
int FirstFeastLineOfMonth(const YearView& view, int month);

}  // namespace orv
