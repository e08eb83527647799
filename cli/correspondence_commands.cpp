// convertir, pata, pata-annee: the correspondence of calendars and the
// calendar of 'Pataphysics.
#include "cli.h"
#include "correspondence/correspondence.h"
#include "correspondence/pataphysical_calendar.h"
#include "correspondence/pataphysical_year.h"

namespace orv::cli {
namespace {

// The first line's date: the day the calculation found, in the calendar the
// boxes were read in (31/2/2000 is 2/3/2000); from a Julian Day alone, in
// the calendar dates are read in, Julian before the reform. The modern
// Muslim calendar, read by its own rule, keeps the boxes as they are.
std::string DateLine(const CorrespondenceModel& m, bool fromJulianDay) {
  if (fromJulianDay) {
    const YearMonthDay d = CivilFromDay(m.day());
    return std::to_string(d.day) + '/' + std::to_string(d.month) + '/' + std::to_string(d.year);
  }
  if (CalendarRowOf(m.inputCalendar()).arithmetic != CalendarArithmetic::kModernMuslim) {
    const CalendarDate d = CalendarFromDay(m.inputCalendar(), m.day());
    return std::to_string(d.day) + '/' + std::to_string(d.month) + '/' + std::to_string(d.year);
  }
  const auto& b = m.dateBoxes();
  return b[0] + '/' + b[1] + '/' + b[2];
}

void PrintCorrespondence(const CorrespondenceModel& m, bool world, bool fromJulianDay, std::ostream& out) {
  out << "Date\t" << DateLine(m, fromJulianDay) << '\n';
  out << "Jour julien\t" << m.julianDayText() << '\n';
  out << "Jour\t" << m.weekdayText() << '\n';
  for (const CalendarRow& calendar : kCalendars) {
    const CorrespondenceRow& row = m.rows()[IndexOf(calendar.id)];
    out << calendar.caption << '\t' << Field(row.text) << '\t' << (row.bold ? 1 : 0) << '\n';
  }
  if (!world) return;
  // --monde: the same day in today's calendars, the window's second group.
  for (std::size_t i = 0; i < kWorldCalendars.size(); ++i)
    out << kWorldCalendars[i].caption << '\t' << Field(m.worldRows()[i]) << '\n';
}

void Convertir(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {"jj"}, {"monde"});
  const bool world = args.Flag("monde");
  CorrespondenceModel m;
  if (const auto jj = args.Option("jj")) {
    args.ExpectAtMost(0);
    // The value as typed, whole ("2.4515e6", "1,5"): the window's box reads
    // only its leading digits, so it is given the day the value falls in.
    const double value = ParseReal(*jj, "jour julien");
    const std::optional<DayNumber> day = DayOfJulianDay(value);
    if (!day) throw UsageError("jour julien hors limites : " + Quoted(*jj) + " (de -1000000000 à 1000000000)");
    m.ClearDateBoxes();
    m.SetJulianDayText(std::to_string(day->value));
    m.Calculate();
    PrintCorrespondence(m, world, true, out);
    return;
  }
  args.ExpectAtMost(4);
  const std::string& c = args.Positional(0, "calendrier");
  const int number = ParseInt(c, 1, kCalendarCount, "calendrier");
  const CalendarId id = *CalendarIdOf(number);  // within 1..kCalendarCount
  const CalendarArithmetic arithmetic = CalendarRowOf(id).arithmetic;
  if (arithmetic == CalendarArithmetic::kPataphysical)
    throw UsageError("calendrier " + std::to_string(number) +
                     " : le calendrier 'pataphysique ne se convertit pas vers les autres");
  const int day = ParseInt(args.Positional(1, "jour"), -32768, 32767, "jour");
  const int month = ParseInt(args.Positional(2, "mois"), -32768, 32767, "mois");
  const int year = ParseInt(args.Positional(3, "année"), -32768, 32767, "année");
  m.SetDateBox(0, std::to_string(day));
  m.SetDateBox(1, std::to_string(month));
  m.SetDateBox(2, std::to_string(year));
  if (arithmetic == CalendarArithmetic::kModernMuslim) {
    m.SelectCalendar(id);
  } else {
    m.SetInputCalendar(id);
    m.Calculate();
  }
  PrintCorrespondence(m, world, false, out);
}

void PataCommand(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {});
  args.ExpectAtMost(1);
  const CivilDate d = ParseDateArg(args.Positional(0, "date"));
  const PataDate p = PataDateOf(d.year, d.month, d.day);
  out << PataDateText(p) << '\n';
  // Months count from 1 and the name table from 0, so month 1 reads entry 0.
  out << PataphysicalDayEntry(kPataMonthNames[static_cast<std::size_t>(p.month - 1)], p.day) << '\n';
}

void PataAnnee(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {"aujourdhui"});
  args.ExpectAtMost(1);
  const YearRange years = ParseYears(args.Positional(0, "année"), 0, 4000);
  // Taken once before the loop, so a range uses the same day for each of its years.
  const CivilDate today = TodayOr(args);
  ForEachYear(years, out, [&](int y) {
    for (const std::string& line : PataphysicalYearLines(y, today)) out << line << '\n';
  });
}

const RegisterCommand kConvertir("convertir", Convertir);
const RegisterCommand kPata("pata", PataCommand);
const RegisterCommand kPataAnnee("pata-annee", PataAnnee);

}  // namespace
}  // namespace orv::cli
