// ical: the feasts of the year list as one iCalendar stream.
#include "cli.h"
#include "export/ical_export.h"
#include "feasts/anniversaries.h"

namespace orv::cli {
namespace {

void Ical(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {"familles", "ani", "agenda", "lat", "lon", "fuseau"});
  args.ExpectAtMost(1);
  const YearRange years = ParseYears(args.Positional(0, "année"), 0, 4000);
  const FeastFamilies families = ParseFamilies(args.Option("familles"));
  // The same file, checked the same way, as for the year list.
  const std::string ani = AnniversaryPathOf(args, families);
  const auto anniversaries = families.ani && !ani.empty() ? LoadAnniversaries(ani).items
                                                          : std::make_shared<const std::vector<Anniversary>>();
  const std::vector<ListedAgenda> agendas = AgendasOf(args);
  const SkyPlace sky = SkyPlaceOf(args, false);
  const std::string zone = ZoneOption(args);
  // A range is one calendar: no "== <year>" lines between the years.
  ical::CalendarWriter writer(out, ical::UtcNow(), ical::CalendarName(years.first, years.last));
  try {
    for (int y = years.first; y <= years.last; ++y) {
      AllocationCheckpoint();
      writer.Add(ical::FeastsOfYearWithAnniversaries(y, families, *anniversaries,
                                                     GeoSite{sky.latitude, sky.longitudeWest}, zone, agendas,
                                                     y == years.first, ical::AgendaForm::AsListed));
    }
  } catch (const ical::UnwritableDay& e) {
    throw UsageError(std::string("calendrier impossible à écrire : ") + e.what());
  }
  writer.Finish();
}

const RegisterCommand kIcal("ical", Ical);

}  // namespace
}  // namespace orv::cli
