/*
 * Builds a year's view in two stages: the parts the feasts depend on, then the feast lists drawn
 * from them. The first full computation runs both stages; a rebuild runs only the second, taking
 * its year, place, zone, agendas, seasons and Easter from the view itself. The lookups between
 * months and list lines work from the view's day groups, so they follow the latest build.
 */
#include "mainwindow/year_view.h"

#include "astro/sky_year.h"
#include "feasts/anniversaries.h"
#include "feasts/year_feasts.h"

namespace orv {

std::vector<std::pair<DayNumber, std::string>> SkyListNotes(int year, const SkyPlace& place,
                                                            std::string_view zone) {
  std::vector<std::pair<DayNumber, std::string>> notes;
  for (SkyNote& n : SkyNotesOfYear(year, GeoSite{place.latitude, place.longitudeWest}, zone))
    notes.emplace_back(n.day, std::move(n.text));
  return notes;
}

namespace {

// A year's view before its feasts: the place, the agendas, the seasons and
// Easter, which the feasts read (the order of a change of year).
YearView YearBeforeFeasts(int year, int monthIndex, const SkyPlace& place, std::string_view zone,
                          std::vector<ListedAgenda> agendas) {
  YearView v;
  v.year = year;
  v.skyPlace = place;
  v.skyZone = std::string(zone);
  v.agendas = std::move(agendas);
  v.seasons = ComputeSeasons(year);
  v.easter = ComputeEaster(year, monthIndex);
  return v;
}

// Reads the view without changing it; its seasons and Easter must already be filled in. An
// unchecked "Ciel" or anniversaries family leaves its input empty, which spares the sky
// computation or the file read.
YearFeasts BuildFeastsOf(const YearView& v, const FeastFamilies& families, const std::string& aniPath,
                         bool listAnniversaries) {
  YearFeastInput in;
  in.year = v.year;
  in.paques = v.easter.paques;
  in.springEquinox = v.seasons.spring;
  in.summerSolstice = v.seasons.summer;
  in.autumnEquinox = v.seasons.autumn;
  in.winterSolstice = v.seasons.winter;
  in.families = families;
  if (families.ciel) in.skyNotes = SkyListNotes(v.year, v.skyPlace, v.skyZone);
  // Read and parsed once; read again only when the file changes.
  if (families.ani && !aniPath.empty()) in.anniversaries = LoadAnniversaries(aniPath).items;
  // Copied, not moved: the view needs its agendas again at the next rebuild.
  in.agendas = v.agendas;
  in.agendaZone = v.skyZone;
  in.listAnniversaries = listAnniversaries;
  return BuildYearFeasts(in);
}

}  // namespace

YearView ComputeYearView(int year, int monthIndex, const FeastFamilies& families,
                         const std::string& aniPath, const SkyPlace& place, std::string_view zone,
                         std::vector<ListedAgenda> agendas) {
  YearView v = YearBeforeFeasts(year, monthIndex, place, zone, std::move(agendas));
  RebuildYearFeasts(v, families, aniPath);
  return v;
}

void RebuildYearFeasts(YearView& v, const FeastFamilies& families, const std::string& aniPath) {
  // The three lists come from one build and are replaced together, so line numbers and day groups
  // keep matching.
  YearFeasts feasts = BuildFeastsOf(v, families, aniPath, true);
  v.entries = std::move(feasts.entries);
  v.dayGroups = std::move(feasts.dayGroups);
  v.lines = std::move(feasts.lines);
}

std::vector<FeastRecord> YearFeastsBesideAnniversaries(int year, const FeastFamilies& families,
                                                       const std::string& aniPath, const SkyPlace& place,
                                                       std::string_view zone, std::vector<ListedAgenda> agendas) {
  // Month 0 will do here, since only the Easter date is read from that result.
  const YearView v = YearBeforeFeasts(year, 0, place, zone, std::move(agendas));
  return BuildFeastsOf(v, families, aniPath, false).entries;
}

namespace {

// The months of the visible lines: one line per day group of a month 1..12.
std::vector<int> LineMonths(const YearView& view) {
  std::vector<int> months;
  for (const DayGroup& g : view.dayGroups)
    if (g.shown.month >= 1 && g.shown.month <= 12) months.push_back(g.shown.month);
  return months;
}

}  // namespace

int MonthOfFeastLine(const YearView& view, int line) {
  const std::vector<int> months = LineMonths(view);
  return line >= 0 && line < static_cast<int>(months.size()) ? months[static_cast<std::size_t>(line)] : 0;
}

int FirstFeastLineOfMonth(const YearView& view, int month) {
  const std::vector<int> months = LineMonths(view);
  for (std::size_t i = 0; i < months.size(); ++i)
    if (months[i] >= month) return static_cast<int>(i);
  // Cast before subtracting, so an empty list gives -1 and not a wrapped unsigned value.
  return static_cast<int>(months.size()) - 1;
}

}  // namespace orv
