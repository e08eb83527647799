// orthodoxe, repartition: the Easter studies.
#include <climits>

#include "cli.h"
#include "easter/easter_distribution.h"
#include "easter/orthodox_feasts.h"

namespace orv::cli {
namespace {

// Prints the Orthodox Easter view of each year asked for, and counts how often each Easter date
// occurs over a full cycle. Orthodoxe passes the texts of a computed view through Field, so a text
// with line breaks still fills one output line. Repartition checks the cycle and the start year,
// runs the count to its end and only then reads the counters.
void Orthodoxe(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {"aujourdhui"}, {"julien"});
  args.ExpectAtMost(1);
  const YearRange years = ParseYears(args.Positional(0, "année"), 200, 2499);
  // Gregorian is the default; --julien turns it off.
  const bool gregorian = !args.Flag("julien");
  const CivilDate today = TodayOr(args);
  ForEachYear(years, out, [&](int y) {
    const OrthodoxView v = ComputeOrthodoxView(y, gregorian, today);
    out << "Julien\t" << Field(v.labelJulien) << '\t' << Field(v.julianEasterText) << '\n'
        << "Grégorien\t" << Field(v.labelGregorien) << '\t' << Field(v.gregorianEasterText) << '\n'
        << "Catholique\t" << Field(v.label2) << '\t' << Field(v.text2) << '\n'
        << "Écart\t" << Field(v.text1) << '\n';
    for (const std::string& line : v.list1) out << Field(line) << '\n';
    out << "Pied\t" << Field(v.footer) << '\n';
  });
}

void Repartition(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {});
  args.ExpectAtMost(2);
  const std::string& which = args.Positional(0, "cycle");
  // "grégorien" as the window spells it, or without its accent.
  const bool julian = which == "julien";
  if (!julian && which != "gregorien" && which != "grégorien")
    throw UsageError("cycle inconnu : " + Quoted(which) + " (julien ou grégorien)");
  const int start = ParseInt(args.Positional(1, "année de départ"), INT_MIN, INT_MAX, "année de départ");
  // ParseInt above accepts whatever fits an int; the limits of the start year itself are applied
  // here, and the refusal text becomes the error message.
  if (const auto refusal = StartYearRefusal(start)) throw UsageError(*refusal);
  EasterCycleCount count(julian ? EasterCycle::Julian : EasterCycle::Gregorian, start);
  count.RunToEnd();
  std::int64_t total = 0;
  for (int d = kFirstEasterDay; d <= kLastEasterDay; ++d) {
    // The counters start at the first possible Easter day, so kFirstEasterDay reads index 0.
    const std::int64_t n = count.counts()[static_cast<std::size_t>(d - kFirstEasterDay)];
    out << EasterDayText(d) << '\t' << n << '\n';
    // The sum is kept in 64 bits, like the counters it adds.
    total += n;
  }
  out << "Total\t" << total << '\n';
}

const RegisterCommand kOrthodoxe("orthodoxe", Orthodoxe);
const RegisterCommand kRepartition("repartition", Repartition);

}  // namespace
}  // namespace orv::cli
