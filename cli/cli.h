// orvalis-cli: what the windows show, printed as text. Every command either
// fills `out` and returns normally, or throws UsageError with the French
// message of a bad argument (nothing is printed then, and the exit status is 2).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "agendas/agenda.h"
#include "core/civil_date.h"
#include "core/text.h"
#include "feasts/feast_families.h"
#include "mainwindow/month_grid.h"
#include "sky/sky_day.h"

namespace orv::cli {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The arguments of one command: positional values, then "--name value" options.
class Args {
 public:
  Args(std::vector<std::string> args, std::vector<std::string> valueOptions,
       std::vector<std::string> flagOptions = {});

  std::size_t PositionalCount() const { return positional_.size(); }
  const std::string& Positional(std::size_t i, const char* what) const;
  std::optional<std::string> Option(const std::string& name) const;
  // Every value of an option that may be given again (--agenda), in order.
  std::vector<std::string> Values(const std::string& name) const;
  bool Flag(const std::string& name) const;
  void ExpectAtMost(std::size_t n) const;

 private:
  std::vector<std::string> positional_;
  std::map<std::string, std::string> options_;
  std::vector<std::pair<std::string, std::string>> repeated_;
  std::vector<std::string> flags_;
};

// A whole number within [min, max], or UsageError naming `what`.
int ParseInt(const std::string& text, int min, int max, const char* what);
// A real number ("0.5" or "0,5").
double ParseReal(const std::string& text, const char* what);

// The place of the sun's times as --lat, --lon and --decalage change it,
// each checked (UsageError out of its limits).
void ApplyPlaceOptions(const Args& args, SunPlace& place);

// "--decalage H": whole hours from -12 to 23, a negative one taken modulo 24.
int ParseClockOffset(const std::string& text);

// "--fuseau ZONE": a zone the tz rules name (Europe/Paris, America/Toronto).
std::string ParseZone(const std::string& text);

// The zone of --fuseau, checked against the tz rules; "" (the system's)
// when it is not given.
std::string ZoneOption(const Args& args);

// The "Coord"/"Lat" and "Lon" values of the desktop program's settings
// file; nothing for a missing or unreadable file.
std::array<std::optional<std::string>, 2> StoredPlace();

// The place of the sky: --lat and --lon, else (when `stored`) the place
// the desktop program keeps, else the default place of the sun display.
SkyPlace SkyPlaceOf(const Args& args, bool stored);

struct YearRange {
  int first, last;
  bool isRange;  // written A..B: each year is headed "== <year>"
};
// "2024" or "1990..2030" within [min, max].
YearRange ParseYears(const std::string& text, int min, int max);

// "J/M/AAAA", read as written (no two-digit window), years 100..9999.
CivilDate ParseDateArg(const std::string& text);

// Today's date, or the date of --aujourdhui.
CivilDate TodayOr(const Args& args);

// "--familles JF,Catho" -> the checked families; none given: the first-start
// defaults; "aucune": none.
FeastFamilies ParseFamilies(const std::optional<std::string>& list);

// A file of the desktop program's per-user data folder ($XDG_DATA_HOME, else
// ~/.local/share, then "Orvalis/Orvalis/"); "" when neither is set.
std::string DataFilePath(std::string_view name);

// The user's own "Ani.txt", where the desktop program keeps it.
std::string DefaultAnniversaryPath();

// Out of memory on purpose, for the tests: after FailAllocationForTesting(n)
// the n-th AllocationCheckpoint() throws std::bad_alloc, as the allocation of
// a machine out of memory does; 0 (the default) never. The steps whose work
// grows with the arguments (each year of a range) pass a checkpoint.
void FailAllocationForTesting(int step);
void AllocationCheckpoint();

// Runs `one` for each year; a range prints "== <year>" before each year.
void ForEachYear(const YearRange& r, std::ostream& out, const std::function<void(int)>& one);

// A bad argument as a reader can see it in an error line.
using orv::Quoted;

// The anniversaries file of --ani (checked: a readable regular file of a sane
// size, else UsageError), or the user's own "Ani.txt", whose absence or
// replacement by something else than a file means no anniversaries. Read
// only when given or when the anniversaries are listed.
std::string AnniversaryPathOf(const Args& args, const FeastFamilies& families);

// The agendas of --agenda, each read once (a file that is not a readable
// regular iCalendar file: UsageError), in the order given, all checked; the
// components each one skipped are counted on the run's messages.
std::vector<ListedAgenda> AgendasOf(const Args& args);

// The agenda of a file read, or UsageError saying why there is none (a file
// missing, not a regular file, too large, unreadable, not iCalendar); the
// components it skipped are counted on the run's messages.
std::shared_ptr<const Agenda> CheckedAgenda(const AgendaRead& read, const std::string& path);

// Where the run's messages that are no error go (its standard error).
std::ostream& Messages();

// A text printed as one field: its line breaks become the two characters "\n".
std::string Field(const std::string& text);

using Command = std::function<void(const std::vector<std::string>&, std::ostream&)>;
// The commands by name; each file of cli/ adds its own.
std::map<std::string, Command>& Commands();
struct RegisterCommand {
  RegisterCommand(const std::string& name, Command c) { Commands()[name] = std::move(c); }
};

// The whole command line (argv[0] the program's name): what it prints goes to
// `stdOut`, its messages to `stdErr`; returns the exit status.
int RunCommandLine(int argc, char** argv, std::ostream& stdOut, std::ostream& stdErr);

}  // namespace orv::cli
