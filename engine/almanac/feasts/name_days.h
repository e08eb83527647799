// Name days of the people in the anniversaries: the first names found in each
// event matched against the table of names (saints/name_search.h), so that the
// list, the tiles and the reminders say "Bonne fête à Geneviève (Ste
// Geneviève)" on 3 January.
//
// A word of an event is a first name when the table holds it as a name of one
// word (hyphens allowed: "Jean-Marie", never "Jean Bosco"), compared with the
// case and the accents ignored ("Genevieve" is Geneviève). The first word of
// an event is always tried; a later word only when it begins with a capital,
// so that the common words the table also holds ("rose", "constant",
// "prudence") stay words. A compound that the table lacks ("Jean-Pierre") is
// fêted on the days of each of its parts that is a name, under its whole name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "feasts/anniversaries.h"

namespace orv {

struct NameDay {
  int month = 0;       // 1..12
  int day = 0;         // 1..31, as the names table gives it (29 February included)
  std::string person;  // the word as the event writes it: "Geneviève", "Jean-Pierre"
  std::string saint;   // the saint of that day: "Ste Geneviève"
};

// The first names of one event, as written, each once, in the event's order.
std::vector<std::string> FirstNamesOf(std::string_view event);

// The name days of the anniversaries in `year`: one for each person and day,
// by day; an anniversary whose year of origin is after `year` is nobody yet
// and is passed over.
std::vector<NameDay> NameDaysOf(int year, const std::vector<Anniversary>& anniversaries);
// The same for a list read once and shared (LoadAnniversaries): what does
// not depend on the year is found once for the list, so that each later
// year costs its people, not its lines.
std::vector<NameDay> NameDaysOf(int year, const std::shared_ptr<const std::vector<Anniversary>>& anniversaries);

// The days (month, day) on which the people of one event are fêted, by day:
// what a choice of anniversaries near some days must look at besides their
// own dates.
std::vector<std::pair<int, int>> NameDayDatesOf(const std::string& event);

// "Bonne fête à Geneviève (Ste Geneviève)".
std::string NameDayText(const NameDay& n);

// The name days as anniversaries without a year of origin, which the list
// then places as it places any anniversary (29 February on the 28th in a
// common year).
std::vector<Anniversary> NameDayAnniversaries(int year, const std::vector<Anniversary>& anniversaries);
std::vector<Anniversary> NameDayAnniversaries(int year,
                                              const std::shared_ptr<const std::vector<Anniversary>>& anniversaries);

}  // namespace orv
