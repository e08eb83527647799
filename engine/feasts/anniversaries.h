// The user's anniversaries file, "Ani.txt": one anniversary a line, four
// fields separated by ";": month (2 digits), day (2 digits), the event, and
// the year of origin or "XXXX" when there is none.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "feasts/feast_record.h"

namespace orv {

struct AnniversaryRecord {
  std::string month;  // "01".."12" as stored
  std::string day;    // "01".."31"
  std::string event;
  std::string year;  // "1970" or "XXXX"
};

// A line split at its first three ";" (the year is the rest). Empty for a
// line with fewer than three ";".
std::optional<AnniversaryRecord> SplitAnniversaryLine(std::string_view line);

// The file's lines, decoded (UTF-8, or Windows-1252 from older installations).
// A missing or unreadable file gives no line.
std::vector<std::string> ReadAnniversaryLines(const std::string& path);

// civil year -> the anniversaries as feasts, labelled "   =  Mariage (34) "
// with the age, "   =  Mariage " without a year.
// Lines that are blank, hold fewer than three ";", or whose month and day are
// not a month and a day of the calendar are passed over.
std::vector<FeastRecord> AnniversaryEntries(int year, const std::vector<std::string>& lines);

}  // namespace orv
