#include "mainwindow/year_view.h"

#include "feasts/anniversaries.h"
#include "feasts/year_feasts.h"

namespace orv {

YearView ComputeYearView(int year, int monthIndex, const FeastFamilies& families,
                         const std::string& aniPath) {
  YearView v;
  v.year = year;
  // The order of a change of year: the seasons, Easter, then the feasts,
  // which read both.
  v.seasons = ComputeSeasons(year);
  v.easter = ComputeEaster(year, monthIndex);
  RebuildYearFeasts(v, families, aniPath);
  return v;
}

void RebuildYearFeasts(YearView& v, const FeastFamilies& families, const std::string& aniPath) {
  YearFeastInput in;
  in.year = v.year;
  in.paques = v.easter.paques;
  in.springEquinox = v.seasons.spring;
  in.summerSolstice = v.seasons.summer;
  in.autumnEquinox = v.seasons.autumn;
  in.winterSolstice = v.seasons.winter;
  in.families = families;
  // Read and parsed once; read again only when the file changes.
  if (families.ani && !aniPath.empty()) in.anniversaries = LoadAnniversaries(aniPath).items;
  YearFeasts feasts = BuildYearFeasts(in);
  v.entries = std::move(feasts.entries);
  v.dayGroups = std::move(feasts.dayGroups);
  v.lines = std::move(feasts.lines);
}

}  // namespace orv
