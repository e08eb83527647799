/*
 * Turns the numbers of a reckoned date into display text. MonthNameOf reads the calendar's row in
 * the table, and CorrespondenceRowText writes the date, where an empty month name selects the
 * purely numeric form.
 */
#include "correspondence/parametric_calendars.h"

#include <charconv>

namespace orv {

std::string MonthNameOf(CalendarId id, std::int64_t month) {
  const CalendarRow& row = CalendarRowOf(id);
  std::string name;
  if (month >= 1 && month <= static_cast<std::int64_t>(row.monthNames.size()))
    name = std::string(row.monthNames[static_cast<std::size_t>(month - 1)]);
  // The row may list 12 names for 13 months: month 13 of kEgyptien then yields this suffix alone,
  // which still counts as a name.
  if (row.parameters.n == 13 && month == 13) name += " (Mois Epagomène) ";
  return name;
}

namespace {
void AppendNumber(std::string& out, std::int64_t v) {
  char buf[24];
  // A signed 64-bit number takes at most 20 characters, so the conversion always fits.
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}
}  // namespace

std::string CorrespondenceRowText(std::int64_t day, std::string_view monthName, std::int64_t month,
                                  std::int64_t year) {
  std::string out;
  out.reserve(40 + monthName.size());
  out += " :  ";
  if (monthName.empty()) {
    AppendNumber(out, day);
    out += '/';
    AppendNumber(out, month);
    out += '/';
    AppendNumber(out, year);
    return out;
  }
  AppendNumber(out, day);
  out += ' ';
  out += monthName;
  out += ' ';
  AppendNumber(out, year);
  out += " (";
  AppendNumber(out, day);
  out += '/';
  AppendNumber(out, month);
  out += '/';
  AppendNumber(out, year);
  out += ')';
  return out;
}

}  // namespace orv
