// paques, jj: the date core.
#include "cli.h"
#include "core/easter_computus.h"
#include "core/french.h"
#include "core/julian_day.h"
#include "mainwindow/year_view.h"

namespace orv::cli {
namespace {

// Prints the Easter date and the Julian day for one year or a range. Both commands check their
// arguments before ForEachYear calls the printing lambda, so a bad month or day is refused before
// any year is printed.
void Paques(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {});
  args.ExpectAtMost(2);
  const YearRange years = ParseYears(args.Positional(0, "année"), kFirstCalendarYear, kLastCalendarYear);
  const int month = args.PositionalCount() > 1 ? ParseInt(args.Positional(1, "mois"), 1, 12, "mois") : 1;
  ForEachYear(years, out, [&](int y) {
    // The month typed as 1 to 12 is passed counted from 0, so December goes in as 11.
    const EasterOfYear e = ComputeEaster(y, month - 1);
    out << e.calendarLabel << '\n' << e.text << '\n';
  });
}

void Jj(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {});
  args.ExpectAtMost(3);
  // A 16-bit year whose shift to the year before still fits.
  const YearRange years = ParseYears(args.Positional(0, "année"), -32767, 32767);
  const int month = ParseInt(args.Positional(1, "mois"), 1, 12, "mois");
  const double day = ParseReal(args.Positional(2, "jour"), "jour");
  // Fractions are kept, so 31.75 passes; the month's own length is not tested here.
  if (day < 0 || day >= 32) throw UsageError("jour hors limites : " + Quoted(args.Positional(2, "jour")));
  ForEachYear(years, out, [&](int y) {
    const JulianDate jd = JulianDay(y, month, day);
    out << FormatNumber(jd) << '\t' << WeekdayNameOfJD(jd) << '\n';
  });
}

const RegisterCommand kPaques("paques", Paques);
const RegisterCommand kJj("jj", Jj);

}  // namespace
}  // namespace orv::cli
