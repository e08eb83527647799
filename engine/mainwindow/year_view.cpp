#include "mainwindow/year_view.h"

namespace orv {

YearView ComputeYearView(int year, int monthIndex, const FeastFamilies& families,
                         const std::string& aniPath) {
  (void)families;
  (void)aniPath;
  YearView v;
  v.year = year;
  v.easter = ComputeEaster(year, monthIndex);
  return v;
}

}  // namespace orv
