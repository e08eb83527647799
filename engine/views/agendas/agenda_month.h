// The agendas' events on the tiles of one month: for each day, a short line
// per event ("14:30 Piscine", or the title alone for an event of the whole
// day and on the later days of one that lasts several), with the agenda it
// comes from, whose colour the tile draws it in.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agendas/agenda.h"
#include "feasts/feast_record.h"

namespace orv {

struct AgendaTileLine {
  std::string text;
  int agenda = 0;  // the agenda's place in the user's list
  // The occurrence the line shows (AgendaOccurrence::uid and ruleDay): with
  // the agenda, which event a click on the line is about.
  std::string uid;
  std::optional<CivilDate> ruleDay;
  friend bool operator==(const AgendaTileLine&, const AgendaTileLine&) = default;
};

// Index 1..31: the day of the month (index 0 stays empty).
using MonthAgendaLines = std::array<std::vector<AgendaTileLine>, 32>;

// year 0..4000, month 1..12: the lines of the checked agendas, each day's
// all-day events first, then by start, then in the order of the list. The
// year's events are expanded once (OccurrencesOfYear keeps them); a month
// only picks its days from them. Times in the legal time of `zone`.
MonthAgendaLines AgendaLinesOfMonth(int year, int month, const std::vector<ListedAgenda>& agendas,
                                    std::string_view zone);

// The year's day groups without the agendas' records: the tiles show the
// feasts in their caption and the events apart, in their colours.
std::vector<DayGroup> FeastGroupsWithoutAgendas(const std::vector<FeastRecord>& entries);

// The year's day groups as the printed month and year show them: an
// event is tagged with its agenda's name alone ("17:30 Piscine (Club)"),
// since a page has room for neither colours nor the family's whole name.
std::vector<DayGroup> PrintedDayGroups(const std::vector<FeastRecord>& entries,
                                       const std::vector<ListedAgenda>& agendas);

// The lines of one day as one text for the tile panel and screen readers:
// "14:30 Piscine (Club)".
std::string AgendaLineWithName(const AgendaTileLine& line, const std::vector<ListedAgenda>& agendas);

}  // namespace orv
