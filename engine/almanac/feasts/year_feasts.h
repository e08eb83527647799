// The feasts of one civil year, family by family, as records: sorted by day,
// joined by day and turned into the lines of the main window's feast list.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "agendas/agenda.h"
#include "core/civil_date.h"
#include "feasts/feast_families.h"
#include "feasts/feast_record.h"

namespace orv {

struct Anniversary;

struct YearFeastInput {
  int year = 0;
  std::optional<DayNumber> paques;  // Easter Sunday (EasterOfYear::paques); none before 325
  // The days of the seasons as ComputeSeasons finds them; none = not found.
  std::optional<DayNumber> springEquinox, summerSolstice, autumnEquinox, winterSolstice;
  FeastFamilies families;
  // The year's sky (eclipses, the Sun's signs, the Moon's perigees and
  // apogees) as the sky layer dates and words them for the user's place:
  // each text on its real day, listed when families.ciel.
  std::vector<std::pair<DayNumber, std::string>> skyNotes;
  std::vector<std::string> anniversaryLines;  // the lines of "Ani.txt", read when families.ani
  // The same, read and parsed once (LoadAnniversaries); listed after the lines.
  std::shared_ptr<const std::vector<Anniversary>> anniversaries;
  // The user's agendas: each checked one lists its events of the year as the
  // family "Agenda : <name>", on every day an event covers, a timed one with
  // its start ("   =  14:30 Piscine (Agenda : Club) "), in the legal time
  // of agendaZone ("" = the system's).
  std::vector<ListedAgenda> agendas;
  std::string agendaZone;
  // False: those are not listed themselves (the search places them on its
  // own, once for every year), while whatever the list draws from them is.
  bool listAnniversaries = true;
};

struct YearFeasts {
  std::vector<FeastRecord> entries;  // every feast, by day, then by label in French order
  std::vector<DayGroup> dayGroups;   // the feasts of each day, up to four a group, by day
  std::vector<std::string> lines;    // "Dimanche 31 Mars =  Heure d'été  +   Pâques (Chrétien) "
};

YearFeasts BuildYearFeasts(const YearFeastInput& input);

// Records in the order of the list: by the day shown, and the feasts of one
// day by their labels in French collation, case ignored (the order the list
// has always had, when it sorted its " mm dd   =  label" texts).
void SortEntries(std::vector<FeastRecord>& entries);

// The order SortEntries gives two labels of one day: negative, zero or
// positive, French collation with the case ignored.
int CompareLabels(std::string_view a, std::string_view b);

// Sorted records -> day groups: up to four feasts of one day in a group.
std::vector<DayGroup> MergeSameDayEntries(const std::vector<FeastRecord>& entries);

// Day groups -> the visible lines, weekday and day of `year` in front.
std::vector<std::string> FillFeastList(int year, const std::vector<DayGroup>& dayGroups);

}  // namespace orv
