// rdv: the user's own events ("Mes rendez-vous", or the file given), one
// line per occurrence of the year.
#include "agendas/my_events.h"
#include "cli.h"
#include "core/day_format.h"
#include "core/legal_time.h"
#include "mainwindow/year_view.h"

namespace orv::cli {
namespace {

// A title as one field: its line breaks as "\n", a tab (the fields'
// separator) as a space, an empty one named as the lists name it.
std::string TitleField(const std::string& title) {
  std::string t = Field(title);
  for (char& c : t)
    if (c == '\t') c = ' ';
  return TrimBlanks(t).empty() ? std::string("Sans titre") : t;
}

void Rdv(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {"agenda", "fuseau", "aujourdhui"});
  args.ExpectAtMost(1);
  const std::vector<std::string> given = args.Values("agenda");
  if (given.size() > 1) throw UsageError("option répétée : " + Quoted("--agenda"));
  const YearRange years = args.PositionalCount() > 0
                              ? ParseYears(args.Positional(0, "année"), kFirstCalendarYear, kLastCalendarYear)
                              : YearRange{TodayOr(args).year, TodayOr(args).year, false};
  const std::string zone = ZoneOption(args);
  std::shared_ptr<const Agenda> agenda;
  if (!given.empty()) {
    agenda = CheckedAgenda(ReadAgendaFile(given.front()), given.front());
  } else {
    // The user's own file: none yet means no events.
    const std::string path = DataFilePath(kMyEventsFileName);
    if (!path.empty()) {
      const AgendaRead read = ReadAgendaFile(path);
      if (read.status != FileReadStatus::Missing) agenda = CheckedAgenda(read, path);
    }
  }
  ForEachYear(years, out, [&](int y) {
    if (!agenda) return;
    for (const AgendaOccurrence& o : *OccurrencesOfYear(*agenda, y, zone))
      out << FormatDay(o.firstDay, "d/m/yyyy", DayCalendar::Gregorian) << '\t'
          << (o.startMinute ? MinuteOfDayText(*o.startMinute) : std::string("journée")) << '\t' << TitleField(o.title)
          << '\n';
  });
}

const RegisterCommand kRdv("rdv", Rdv);

}  // namespace
}  // namespace orv::cli
