// The one formatter of the feast texts: the entries, the day groups, the
// lines of the visible list and the tile captions, each made from records.
// The character positions they keep are those the list has always used.
#pragma once

#include <string>
#include <vector>

#include "feasts/feast_record.h"

namespace orv {

// " 03 31": the key of an entry, month and day on two digits.
std::string FeastKeyText(MonthDay shown);

// " 03 31   =  Pâques (Chrétien) "
std::string EntryText(const FeastRecord& r);
std::vector<std::string> EntryTexts(const std::vector<FeastRecord>& records);

// " 03 31   =  Heure d'été  +   Pâques (Chrétien) "
std::string GroupText(const DayGroup& g);
std::vector<std::string> GroupTexts(const std::vector<DayGroup>& groups);

// The second label of a group onwards: its text from the fifth character, so
// that "   =  Pâques" joins as "  Pâques" after " + ".
std::string JoinedLabel(const std::string& label);

// "Dimanche 31 Mars =  Heure d'été  +   Pâques (Chrétien) ": the weekday of
// the day in `year` (Julian calendar before the reform), the day, the month
// and the labels from their sixth character. Empty for a month outside 1..12.
std::string FeastLineText(int year, const DayGroup& g);

// The caption of a day's tile: the labels from their sixth character,
// trailing blanks dropped.
std::string TileCaptionText(const DayGroup& g);

}  // namespace orv
