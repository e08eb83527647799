/*
 * Turns the agendas' occurrences into the short lines drawn on a month's tiles, and regroups a
 * year's records for the tiles and for print. AgendaLinesOfMonth clips each occurrence to the
 * month, files it under the days it covers with a sort key, then orders each day and drops the
 * keys. The two grouping functions filter or relabel a copy of the records and hand it to
 * MergeSameDayEntries. A line carries only its agenda's index, which AgendaLineWithName looks up
 * again for the name.
 */
#include "agendas/agenda_month.h"

#include <algorithm>
#include <tuple>

#include "core/day_number.h"
#include "core/legal_time.h"
#include "feasts/year_feasts.h"

namespace orv {
namespace {

// A title on one line: line breaks and tabs as spaces, blanks trimmed.
std::string OneLine(std::string_view title) {
  std::string out;
  for (const char c : title) out += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
  const auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return "Sans titre";
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// Measured as the gap between two firsts of the month, so the length follows the calendar of
// DayFromCivil rather than a table; December reaches into January of the next year.
int DaysInMonth(int year, int month) {
  const int nextYear = month == 12 ? year + 1 : year, next = month == 12 ? 1 : month + 1;
  return static_cast<int>(DayFromCivil(nextYear, next, 1) - DayFromCivil(year, month, 1));
}

}  // namespace

MonthAgendaLines AgendaLinesOfMonth(int year, int month, const std::vector<ListedAgenda>& agendas,
                                    std::string_view zone) {
  MonthAgendaLines out;
  if (month < 1 || month > 12) return out;
  const DayNumber first = DayFromCivil(year, month, 1);
  // The bound of 31 keeps `d - first + 1` below within the slots 1..31 of `keyed`.
  const int days = std::clamp(DaysInMonth(year, month), 0, 31);
  const DayNumber last = first + (days - 1);
  // Each day's lines with their sort key: all day (-1) or the start minute.
  std::array<std::vector<std::tuple<int, int, AgendaTileLine>>, 32> keyed;
  for (const ListedAgenda& a : agendas) {
    if (!a.checked || !a.agenda) continue;
    for (const AgendaOccurrence& o : *OccurrencesOfYear(*a.agenda, year, zone)) {
      // Any overlap counts: an event from 30 January to 2 February passes for both months, and the
      // loop below cuts it to the days of this one.
      if (o.lastDay < first || o.firstDay > last) continue;
      const std::string title = OneLine(o.title);
      for (DayNumber d = std::max(o.firstDay, first); d <= std::min(o.lastDay, last); ++d) {
        // An event begun in an earlier month enters the loop at `first`, not at its own first day,
        // so it shows its title alone and sorts with the all-day ones.
        const bool starts = d == o.firstDay && o.startMinute;
        const int key = starts ? *o.startMinute : -1;
        auto& day = keyed[static_cast<std::size_t>(d - first + 1)];
        day.emplace_back(key, a.index,
                         AgendaTileLine{starts ? MinuteOfDayText(*o.startMinute) + " " + title : title, a.index,
                                        o.uid, o.ruleDay});
      }
    }
  }
  for (std::size_t d = 1; d < keyed.size(); ++d) {
    auto& day = keyed[d];
    // The key -1 puts all-day lines before an event at 00:00, whose key is 0. Lines equal in start
    // and agenda keep the order in which the occurrences came.
    std::stable_sort(day.begin(), day.end(), [](const auto& x, const auto& y) {
      return std::tie(std::get<0>(x), std::get<1>(x)) < std::tie(std::get<0>(y), std::get<1>(y));
    });
    for (auto& k : day) out[d].push_back(std::move(std::get<2>(k)));
  }
  return out;
}

std::vector<DayGroup> FeastGroupsWithoutAgendas(const std::vector<FeastRecord>& entries) {
  std::vector<FeastRecord> feasts;
  feasts.reserve(entries.size());
  for (const FeastRecord& r : entries)
    if (r.family != FeastFamily::Agenda) feasts.push_back(r);
  return MergeSameDayEntries(feasts);
}

std::vector<DayGroup> PrintedDayGroups(const std::vector<FeastRecord>& entries,
                                       const std::vector<ListedAgenda>& agendas) {
  std::vector<FeastRecord> printed = entries;
  for (FeastRecord& r : printed) {
    if (r.family != FeastFamily::Agenda) continue;
    const auto a = std::find_if(agendas.begin(), agendas.end(),
                                [&](const ListedAgenda& l) { return l.index == r.agenda && l.agenda; });
    if (a == agendas.end()) continue;
    const std::string family = " (" + AgendaFamilyText(*a->agenda) + ") ";
    // The size is compared first because the subtraction is unsigned and would wrap on a label
    // shorter than the suffix. A label that does not end in exactly this text stays as it is.
    if (r.label.size() < family.size() || r.label.compare(r.label.size() - family.size(), family.size(), family) != 0)
      continue;
    r.label.resize(r.label.size() - family.size());
    r.label += " (" + a->agenda->Name() + ") ";
  }
  return MergeSameDayEntries(printed);
}

std::string AgendaLineWithName(const AgendaTileLine& line, const std::vector<ListedAgenda>& agendas) {
  for (const ListedAgenda& a : agendas)
    if (a.index == line.agenda && a.agenda) return line.text + " (" + a.agenda->Name() + ")";
  return line.text;
}

}  // namespace orv
