// The user's anniversaries file, "Ani.txt": one anniversary a line, four
// fields separated by ";": month (2 digits), day (2 digits), the event, and
// the year of origin or "XXXX" when there is none.
//
// The file is the user's own and may have been edited by hand, in several
// editors, or replaced by anything: only a regular file of at most
// kMaxAnniversaryFileBytes is read (never a pipe or a device, which could
// block), lines may end in CR LF, LF or CR alone, and each line is decoded on
// its own (UTF-8 when it is valid UTF-8, else Windows-1252).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/regular_file.h"
#include "feasts/feast_record.h"

namespace orv {

// A file beyond this size is refused as a whole, never cut.
inline constexpr std::size_t kMaxAnniversaryFileBytes = std::size_t{64} << 20;

struct AnniversaryRecord {
  std::string month;  // "01".."12" as stored
  std::string day;    // "01".."31"
  std::string event;
  std::string year;  // "1970" or "XXXX"
};

// A line split at its first three ";" (the year is the rest). Empty for a
// line with fewer than three ";".
std::optional<AnniversaryRecord> SplitAnniversaryLine(std::string_view line);

// The lines of a file's bytes: a line ends at CR LF, LF or CR; a leading
// byte-order mark is dropped; each line is UTF-8 as it is when it is valid
// UTF-8, else read as Windows-1252.
std::vector<std::string> DecodeAnniversaryLines(std::string_view bytes);

struct AnniversaryLines {
  FileReadStatus status = FileReadStatus::Missing;
  std::vector<std::string> lines;  // empty unless Read
};
AnniversaryLines ReadAnniversaryFile(const std::string& path);

// The file's lines, decoded. A missing, unreadable, oversized or non-regular
// file gives no line.
std::vector<std::string> ReadAnniversaryLines(const std::string& path);

// One anniversary of the file, checked once when the file is read.
struct Anniversary {
  int month = 0;  // 1..12
  int day = 0;    // 1..31, a day that the month has in some year
  std::string event;
  bool hasOrigin = false;  // false for "XXXX"
  double origin = 0;       // the year of origin as the line reads
};

// One decoded line as every reader of the file takes it (the feast list and
// the editor alike); nothing for a line that is blank, holds fewer than three
// ";", or whose month and day are no day of any year (13;01, 02;30, 04;31).
std::optional<Anniversary> ParseAnniversaryLine(std::string_view line);

// The lines ParseAnniversaryLine() passes over are passed over.
std::vector<Anniversary> ParseAnniversaries(const std::vector<std::string>& lines);

// A line as the file stores it: its bytes without the end, and the end that
// closes it ("\r\n", "\n", "\r", or "" for a last line without one).
struct StoredAnniversaryLine {
  std::string_view bytes;
  std::string_view end;
};
// The stored lines of a file's bytes (a leading byte-order mark left out).
std::vector<StoredAnniversaryLine> StoredAnniversaryLines(std::string_view bytes);
// One stored line as text: itself when it is valid UTF-8, else read as
// Windows-1252.
std::string DecodeAnniversaryLine(std::string_view stored);

// civil year -> the anniversaries as feasts, labelled "   =  Mariage (34) "
// with the age, "   =  Mariage " without a year. A day that the year lacks (29 February in a common year, the days
// dropped in October 1582) is listed on the last day before it that the year
// has: 29 February on 28 February.
std::vector<FeastRecord> AnniversaryEntries(int year, const std::vector<Anniversary>& anniversaries);
std::vector<FeastRecord> AnniversaryEntries(int year, const std::vector<std::string>& lines);
// The same entries grouped by the day they are shown on, each day's in the
// file's order: the order a stable sort by day gives them, made in one pass,
// so that a large list is laid out (its labels too) day by day before its
// sort.
std::vector<FeastRecord> AnniversaryEntriesByDay(int year, const std::vector<Anniversary>& anniversaries);

// The parts of those records, for whoever walks many anniversaries over
// several years without making every label: whether `a` is listed in `year`
// and the age it shows there (none without a year of origin) ...
bool AnniversaryListedIn(int year, const Anniversary& a, std::optional<int>& age);
// ... the day it is listed on, which depends on its month and day alone ...
struct AnniversaryDay {
  ListDay day;
  MonthDay shown;
};
AnniversaryDay AnniversaryDayIn(int year, int month, int day);
// ... and its label, "   =  Mariage (34) ", which ends with the age's part,
// " (34) " (" " without an age).
std::string AnniversaryLabel(std::string_view event, std::optional<int> age);
std::string AnniversaryLabelEnd(std::optional<int> age);

// The anniversaries of a file, read and parsed once: the file is read again
// only when it changes (another file, time or size) or after
// ForgetLoadedAnniversaries(), which whoever writes the file calls.
struct LoadedAnniversaries {
  FileReadStatus status = FileReadStatus::Missing;
  std::shared_ptr<const std::vector<Anniversary>> items;  // never null
  FileStamp stamp;  // of the version read (Read, TooLarge, NotRegular)
};
LoadedAnniversaries LoadAnniversaries(const std::string& path);
void ForgetLoadedAnniversaries();

}  // namespace orv
