// The year's feasts as an iCalendar file (RFC 5545), for any calendar
// program: one all-day event per feast, written by libical.
//
// Each event carries a UID made from the feast, its family and its date, so
// that importing the same feasts again updates the events already there
// instead of adding copies.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "agendas/agenda.h"
#include "astro/rise_set.h"
#include "core/day_number.h"
#include "feasts/anniversaries.h"
#include "feasts/feast_families.h"

// libical's property, kept out of this header.
struct icalproperty_impl;

namespace orv::ical {

// The feast families of the main window's boxes; kAgenda: the events of the
// user's agendas, each event naming its agenda (Feast::agenda).
enum class Family { kJF, kFetNat, kAni, kCatho, kOrtho, kJuif, kIslam, kCiel, kAgenda };

// "Catho": the key of the family's box in the settings and on the command line.
const char* FamilyKey(Family f);
// "Fêtes Chrétiennes": the family's name as its box shows it.
const char* FamilyName(Family f);

// The checked families, in the order of their boxes' options (kAgenda has no
// box: the agendas are listed by their own).
std::vector<Family> CheckedFamilies(const FeastFamilies& families);

struct Feast {
  DayNumber day;
  std::string label;       // "Pâques": the French label, without its family tag
  Family family;
  std::optional<int> age;  // an anniversary with a year: its age that year
  // Family::kAgenda: the agenda's name; its events are filed under
  // "Agenda : <name>", each occurrence one event as its agenda has it: a
  // timed one from `start` to `end` (seconds since 1970, UTC), an all-day
  // one from `day` to `lastDay`; its place, and its alarm (minutes before
  // its start; for an all-day one, before the midnight that opens it).
  std::string agenda = {};
  std::optional<std::int64_t> start = {}, end = {};
  std::optional<DayNumber> lastDay = {};
  std::string location = {};
  std::optional<int> reminderMinutesBefore = {};
};

// civil year -> the feasts of the checked families that the year list shows,
// as records, family by family; `anniversaryLines` are the lines of
// "Ani.txt", read when families.ani is set.
std::vector<Feast> FeastsOfYear(int year, const FeastFamilies& families,
                                const std::vector<std::string>& anniversaryLines);
// The same with the anniversaries parsed once for many years.
// The place and zone ("" = the system's) date and word the "Ciel" family,
// and give the agendas' times. AsEvents: an agenda's event is written at
// its times in the year it starts; `withEarlierStarts` (the first year
// written) takes too those that started before the year and go on into it.
// AsListed: its events are feasts of the list like the others, one all-day
// event per day it covers, the start of a timed one in front of its title
// ("19:00 Yoga"), as the command line writes them.
enum class AgendaForm { AsEvents, AsListed };
std::vector<Feast> FeastsOfYearWithAnniversaries(int year, const FeastFamilies& families,
                                                 const std::vector<Anniversary>& anniversaries,
                                                 const GeoSite& site = {}, std::string_view zone = "",
                                                 const std::vector<ListedAgenda>& agendas = {},
                                                 bool withEarlierStarts = true,
                                                 AgendaForm agendaForm = AgendaForm::AsEvents);

// The real day that the year list's month and day numbers name in `year`:
// up to 14 October 1582 the list counts in the Julian calendar (its
// 7 October 1582 is the day the Gregorian calendar calls 17 October), from
// 15 October 1582 in the Gregorian calendar. Numbers that name no day of
// that calendar (30 February) give none.
std::optional<DayNumber> DayOfListedDate(int year, int month, int day);

// A day that no iCalendar date names: before the year 1 or after 9999 of
// the Gregorian calendar. The calendar is then refused, never written with
// a broken date.
struct UnwritableDay : std::range_error {
  using std::range_error::range_error;
};

// An instant in UTC, for the DTSTAMP of the events.
struct UtcTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};
UtcTime UtcNow();

// "20270328-catho-3f2a9c0d1e5b7a46@orvalis.example.org": stable from one
// export to the next for the same feast, family and date.
std::string FeastUid(const Feast& feast);

// Writes one VCALENDAR to `out` as the feasts come: the header when built,
// the events of each Add, the end at Finish. Lines end with CRLF, long lines
// are folded and texts escaped by libical.
class CalendarWriter {
 public:
  CalendarWriter(std::ostream& out, UtcTime stamp, const std::string& calendarName);
  ~CalendarWriter();
  CalendarWriter(const CalendarWriter&) = delete;
  CalendarWriter& operator=(const CalendarWriter&) = delete;

  // Every feast becomes an all-day event on its Gregorian date, an agenda's
  // timed event an event at its times in UTC. A feast whose day no
  // iCalendar date names throws UnwritableDay before anything of the call is
  // written.
  void Add(const std::vector<Feast>& feasts);
  void Finish();
  std::size_t EventCount() const { return events_; }

 private:
  std::string FamilyLines(const Feast& feast);

  std::ostream& out_;
  UtcTime stamp_;
  std::size_t events_ = 0;
  std::string eventBegin_, eventEnd_, stampLine_, transpLine_;
  std::map<std::tuple<int, int, std::string>, std::string> familyLines_;
  // libical's properties, reused from one event to the next.
  icalproperty_impl* uid_ = nullptr;
  icalproperty_impl* summary_ = nullptr;
  std::string opaqueLine_;
};

// The whole calendar in one text.
std::string CalendarText(const std::vector<Feast>& feasts, UtcTime stamp,
                         const std::string& calendarName);

// What the export of the years [firstYear, lastYear] will write, told before
// a long range is written: from up to `samples` years spread over the range
// (every year of a shorter one) and, of a long anniversaries file, a few
// thousand of its lines, the events and bytes of the whole.
struct ExportSize {
  std::size_t events = 0;
  std::size_t bytes = 0;
  bool exact = false;  // every year was counted
};
ExportSize EstimateExportSize(int firstYear, int lastYear, const FeastFamilies& families,
                              const std::vector<Anniversary>& anniversaries, int samples = 24);

// "Fêtes 2027" or "Fêtes 2027-2030": the calendar's name for those years.
std::string CalendarName(int firstYear, int lastYear);

}  // namespace orv::ical
