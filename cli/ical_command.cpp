// ical: the feasts of the year list as one iCalendar stream.
#include "cli.h"
#include "export/ical_export.h"
#include "feasts/anniversaries.h"

namespace orv::cli {
namespace {

void Ical(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {"familles", "ani"});
  args.ExpectAtMost(1);
  const YearRange years = ParseYears(args.Positional(0, "année"), 0, 4000);
  const FeastFamilies families = ParseFamilies(args.Option("familles"));
  const std::string ani = args.Option("ani").value_or(DefaultAnniversaryPath());
  const std::vector<std::string> aniLines = families.ani ? ReadAnniversaryLines(ani) : std::vector<std::string>{};
  // A range is one calendar: no "== <year>" lines between the years.
  ical::CalendarWriter writer(out, ical::UtcNow(), ical::CalendarName(years.first, years.last));
  for (int y = years.first; y <= years.last; ++y) writer.Add(ical::FeastsOfYear(y, families, aniLines));
  writer.Finish();
}

const RegisterCommand kIcal("ical", Ical);

}  // namespace
}  // namespace orv::cli
