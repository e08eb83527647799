/*
 * Turns a day number into its date in a chosen second calendar: a short line for a tile, the whole
 * text, the month and the year. DayOf picks the routine by the calendar's kind and, for the
 * correspondence, by its arithmetic; an empty line in the result means that there is nothing to
 * show, and callers skip that day. ShowSecondCalendar fills a month's tiles and title in day
 * order, with one memo for the walk, while SecondCalendarTitle titles a list of days. The rest
 * turns a choice into a caption or a key, and reads it back from a key or, more strictly, from an
 * argument.
 */
#include "mainwindow/second_calendar.h"

#include <charconv>
#include <cstdint>

#include "core/civil_date.h"
#include "core/search_fold.h"
#include "core/text.h"
#include "correspondence/correspondence.h"
#include "correspondence/parametric_calendars.h"
#include "correspondence/pataphysical_calendar.h"
#include "islamic/islamic_calendar.h"

namespace orv {
namespace {

constexpr std::string_view kNoneCaption = "Aucun";
// Searched for as it stands, blanks included: a month name without the last blank would keep its
// suffix on the tile.
constexpr std::string_view kEpagomenalSuffix = " (Mois Epagomène) ";
// The 13th month of a calendar that has no name for it, on a tile.
constexpr std::string_view kEpagomenal = "Epagomène";
constexpr std::string_view kDash = " \u2013 ";

// The whole text must be the number: "12" and "-3" pass, while "", "12a", "+5", a leading blank
// and a value too large for long long give nullopt. Callers trim first.
std::optional<long long> WholeNumber(std::string_view text) {
  long long n = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || text.empty()) return std::nullopt;
  return n;
}

// A row of the correspondence without its " :  " and the blanks after it.
std::string RowBody(std::string_view row) {
  // 4 is the length of the prefix tested, so the two change together. A row without it is only
  // trimmed.
  if (row.starts_with(" :  ")) row.remove_prefix(4);
  return std::string(TrimBlanks(row));
}

// The caption and the day's text, its runs of blanks made one (they only
// spaced the row of a window).
std::string Whole(const SecondCalendar& c, std::string_view body) {
  // The " : " means that back() is never asked of an empty string. A blank is dropped when the
  // last character kept is one, so "3   mai" becomes "3 mai".
  std::string out = SecondCalendarCaption(c) + " : ";
  for (const char ch : TrimBlanks(body))
    if (ch != ' ' || out.back() != ' ') out += ch;
  return out;
}

// Counts the bytes that do not continue a UTF-8 sequence, so the two bytes of "é" count once.
std::size_t CodePoints(std::string_view s) {
  std::size_t n = 0;
  for (const char ch : s)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
  return n;
}

// The first `count` code points of `s`.
std::string_view FirstCodePoints(std::string_view s, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    // Cuts at the first byte of the next code point, never inside one: for "téveth" and 2, the "v"
    // at byte 3 stops the scan and "té" is returned. The view still points into `s`.
    if (seen == count) return s.substr(0, i);
    ++seen;
  }
  return s;
}

SecondCalendarDay ParametricDay(const SecondCalendar& c, DayNumber day) {
  const CalendarDate d = CalendarFromDay(c.calendar, day);
  const std::string name = MonthNameOf(c.calendar, d.month);
  SecondCalendarDay out;
  out.whole = Whole(c, RowBody(CorrespondenceRowText(d.day, name, d.month, d.year)));
  out.year = std::to_string(d.year);
  if (name.empty()) {
    // A calendar written in numbers only: "22/4", as its row has it.
    out.line = std::to_string(d.day) + "/" + std::to_string(d.month);
    out.month = "mois " + std::to_string(d.month);
    return out;
  }
  std::string month = name;
  // Only the tile's line and the month lose the suffix; the whole text, made above, keeps it. A
  // name that is nothing but the suffix ends up empty and takes kEpagomenal.
  if (const auto at = month.find(kEpagomenalSuffix); at != std::string::npos) month.erase(at);
  month = std::string(TrimBlanks(month));
  if (month.empty()) month = std::string(kEpagomenal);
  out.month = month;
  out.line = SecondLineText(std::to_string(d.day), month);
  return out;
}

SecondCalendarDay PataphysicalDay(const SecondCalendar& c, DayNumber day) {
  SecondCalendarDay out;
  const CorrespondenceRow row = PataphysicalRow(day);
  // Tested before the month is used as an index: a day with an empty row returns the empty day.
  if (RowBody(row.text).empty()) return out;
  const PataDate p = PataDateOf(day);
  const std::string_view month = kPataMonthNames[static_cast<std::size_t>(p.month - 1)];
  out.whole = Whole(c, RowBody(row.text));
  out.month = std::string(month);
  out.year = std::to_string(p.year);
  out.line = SecondLineText(std::to_string(p.day), month);
  return out;
}

// The modern Muslim date of the day's Julian-calendar date, as its row.
SecondCalendarDay ModernMuslimDay(const SecondCalendar& c, DayNumber day) {
  SecondCalendarDay out;
  const CalendarDate j = CalendarFromDay(CalendarId::kJulienRomain, day);
  // Must come before the casts to int: a year beyond 16 bits gives the empty day instead of going
  // on to the Islamic routines.
  if (j.year < INT16_MIN || j.year > INT16_MAX) return out;
  const int jd = static_cast<int>(j.day), jm = static_cast<int>(j.month), jy = static_cast<int>(j.year);
  const std::optional<std::string> text = IslamicDateText(jd, jm, jy);
  const std::optional<IslamicDate> date = IslamicDateOfJulian(jd, jm, jy);
  if (!text || !date) return out;
  const std::optional<std::string_view> month = IslamicMonthName(date->month);
  if (!month) return out;
  out.whole = Whole(c, *text);
  out.month = std::string(*month);
  out.year = std::to_string(date->year);
  out.line = SecondLineText(std::to_string(date->day), *month);
  return out;
}

// The living calendars: ICU's text; the month and the year asked of ICU
// only when the month changes (`last` holds the previous day's), since a
// lunisolar calendar costs new-moon searches for each question.
struct WorldMonthMemo {
  // The memo does not record its calendar, so one memo must serve a single calendar. The date is
  // that of the day on which the month was last asked for, not always the day before.
  std::optional<WorldDate> date;
  std::string month, year;
};

// The day is left out on purpose. The leap flag counts because a leap month can bear the same
// number as its neighbour.
bool SameMonth(const WorldDate& a, const WorldDate& b) {
  return a.era == b.era && a.year == b.year && a.month == b.month && a.leapMonth == b.leapMonth;
}

SecondCalendarDay WorldDay(const SecondCalendar& c, DayNumber day, WorldMonthMemo* memo) {
  SecondCalendarDay out;
  WorldCalendars& calendars = SharedWorldCalendars();
  const std::string text = calendars.TextOf(c.world, day);
  if (text.empty()) return out;
  const std::optional<WorldDate> date = calendars.DateOf(c.world, day);
  out.whole = Whole(c, text);
  // Text without a date still fills the tile, but month and year stay empty, so a span that begins
  // or ends on such a day gets no title.
  if (!date) {
    out.line = text;
    return out;
  }
  if (memo && memo->date && SameMonth(*memo->date, *date)) {
    out.month = memo->month;
    out.year = memo->year;
  } else if (const auto parts = calendars.MonthAndYearOf(c.world, day)) {
    out.month = parts->first;
    out.year = parts->second;
    // Stored only after an answer, so a failed question is asked again on the next day.
    if (memo) *memo = {date, out.month, out.year};
  }
  out.line = out.month.empty() ? text : SecondLineText(std::to_string(date->day), out.month);
  return out;
}

// `memo` may be null, for days asked one at a time; only the world calendars use it.
SecondCalendarDay DayOf(const SecondCalendar& c, DayNumber day, WorldMonthMemo* memo) {
  switch (c.kind) {
    case SecondCalendar::Kind::kNone: return {};
    case SecondCalendar::Kind::kWorld: return WorldDay(c, day, memo);
    case SecondCalendar::Kind::kCorrespondence: break;
  }
  switch (CalendarRowOf(c.calendar).arithmetic) {
    case CalendarArithmetic::kParametric:
    case CalendarArithmetic::kParametricGregorian: return ParametricDay(c, day);
    case CalendarArithmetic::kPataphysical: return PataphysicalDay(c, day);
    case CalendarArithmetic::kModernMuslim: return ModernMuslimDay(c, day);
  }
  return {};
}

}  // namespace

std::vector<SecondCalendar> SecondCalendarChoices() {
  std::vector<SecondCalendar> out{SecondCalendar::None()};
  for (const CalendarRow& row : kCalendars) out.push_back(SecondCalendar::Of(row.id));
  for (const WorldCalendar& w : kWorldCalendars) out.push_back(SecondCalendar::Of(w.id));
  return out;
}

std::string SecondCalendarCaption(const SecondCalendar& c) {
  switch (c.kind) {
    case SecondCalendar::Kind::kNone: return std::string(kNoneCaption);
    case SecondCalendar::Kind::kCorrespondence: return std::string(CalendarCaption(c.calendar));
    case SecondCalendar::Kind::kWorld: return std::string(WorldCalendarOf(c.world).caption);
  }
  return {};
}

// SecondCalendarOfKey reads this back: "" for none, the id's number for the correspondence, the
// keyword for a world calendar. Renumbering CalendarId would change what an existing key means.
std::string SecondCalendarKey(const SecondCalendar& c) {
  switch (c.kind) {
    case SecondCalendar::Kind::kNone: return {};
    case SecondCalendar::Kind::kCorrespondence: return std::to_string(static_cast<int>(c.calendar));
    case SecondCalendar::Kind::kWorld: return WorldCalendarOf(c.world).keyword;
  }
  return {};
}

// Never fails: an empty or unknown key gives None. A number that is no calendar's id still goes on
// to the keywords, which must match exactly, case included.
SecondCalendar SecondCalendarOfKey(std::string_view key) {
  key = TrimBlanks(key);
  if (const auto n = WholeNumber(key))
    if (const auto id = CalendarIdOf(*n)) return SecondCalendar::Of(*id);
  for (const WorldCalendar& w : kWorldCalendars)
    if (key == w.keyword) return SecondCalendar::Of(w.id);
  return SecondCalendar::None();
}

// Unlike a key, an unknown text gives nullopt, and a number is decided by the ids alone. Captions
// are compared folded, first whole or without their bracketed part, then by first word.
std::optional<SecondCalendar> SecondCalendarOfArgument(std::string_view text) {
  if (const auto n = WholeNumber(TrimBlanks(text))) {
    if (const auto id = CalendarIdOf(*n)) return SecondCalendar::Of(*id);
    return std::nullopt;
  }
  const std::string folded = FoldForSearch(text);
  if (folded.empty()) return std::nullopt;
  for (const WorldCalendar& w : kWorldCalendars) {
    const std::string_view caption = w.caption;
    // Without " (" find returns npos, and substr keeps the whole caption.
    const std::string_view shortCaption = caption.substr(0, caption.find(" ("));
    if (folded == FoldForSearch(caption) || folded == FoldForSearch(shortCaption)) return SecondCalendar::Of(w.id);
  }
  // The caption's first word, when it names one calendar only ("indien";
  // not "hegire", which two begin with).
  std::optional<SecondCalendar> found;
  for (const WorldCalendar& w : kWorldCalendars) {
    const std::string caption = FoldForSearch(w.caption);
    if (caption.substr(0, caption.find(' ')) != folded) continue;
    if (found) return std::nullopt;
    found = SecondCalendar::Of(w.id);
  }
  return found;
}

// Lengths are in code points, not bytes. Were the room 10, "12" and "septembre" would need 3 + 9 =
// 12, so 10 - 3 - 1 = 6 letters are kept: "12 septem.", exactly 10.
std::string SecondLineText(std::string_view day, std::string_view month) {
  if (month.empty()) return std::string(day);
  const std::size_t room = kSecondLineLength;
  // The later test dayLength + 1 < room also keeps the unsigned subtraction from wrapping when the
  // day alone fills the room.
  const std::size_t dayLength = CodePoints(day) + 1;  // with its blank
  if (dayLength + CodePoints(month) <= room) return std::string(day) + " " + std::string(month);
  // The month's first letters and a full stop, without a blank, hyphen or
  // apostrophe before the stop.
  std::string_view cut = dayLength + 1 < room ? FirstCodePoints(month, room - dayLength - 1) : std::string_view();
  while (!cut.empty() && (cut.back() == ' ' || cut.back() == '-' || cut.back() == '\'')) cut.remove_suffix(1);
  if (cut.empty()) return std::string(day);
  return std::string(day) + " " + std::string(cut) + ".";
}

SecondCalendarDay SecondCalendarDayOf(const SecondCalendar& c, DayNumber day) { return DayOf(c, day, nullptr); }

namespace {
// "Hébreu : kislev – téveth 5787 A. M." from the first and last day named.
std::string SpanTitle(const SecondCalendar& c, const std::optional<SecondCalendarDay>& first,
                      const std::optional<SecondCalendarDay>& last);
}  // namespace

void ShowSecondCalendar(MonthGrid& grid, const SecondCalendar& c) {
  // Cleared before the test for None, so that choosing no calendar also removes the previous one's
  // texts.
  grid.secondTitle.clear();
  for (Tile& t : grid.tiles) {
    t.second.clear();
    t.secondWhole.clear();
  }
  if (c.IsNone()) return;
  WorldMonthMemo memo;
  std::optional<SecondCalendarDay> first, last;
  // The tiles' days follow each other from the 1st, as their weekdays do:
  // October 1582 is the Julian month whole, its 15th the Gregorian 25th.
  const DayNumber firstDay = DayFromCivil(grid.year, grid.month, 1);
  for (Tile& t : grid.tiles) {
    if (!t.visible || t.day < 1) continue;
    SecondCalendarDay d = DayOf(c, firstDay + (t.day - 1), &memo);
    if (d.line.empty()) continue;
    t.second = d.line;
    t.secondWhole = d.whole;
    // `first` is copied before `d` is moved into `last`; the other order would copy an emptied
    // day.
    if (!first) first = d;
    last = std::move(d);
  }
  grid.secondTitle = SpanTitle(c, first, last);
}

// Scans from each end and stops at the first day that has a line, so the days between are not
// computed. `days` should be in date order; if no day has a line, the title is empty.
std::string SecondCalendarTitle(const SecondCalendar& c, const std::vector<DayNumber>& days) {
  if (c.IsNone()) return {};
  // The first and the last day the calendar names.
  std::optional<SecondCalendarDay> first, last;
  for (const DayNumber day : days)
    if (SecondCalendarDay d = DayOf(c, day, nullptr); !d.line.empty()) {
      first = std::move(d);
      break;
    }
  for (auto it = days.rbegin(); it != days.rend(); ++it)
    if (SecondCalendarDay d = DayOf(c, *it, nullptr); !d.line.empty()) {
      last = std::move(d);
      break;
    }
  return SpanTitle(c, first, last);
}

namespace {

// The year is written once when both ends share it. The same month name in two different years
// takes the long form, with both years.
std::string SpanTitle(const SecondCalendar& c, const std::optional<SecondCalendarDay>& first,
                      const std::optional<SecondCalendarDay>& last) {
  if (!first || !last || first->month.empty() || last->month.empty()) return {};
  std::string span;
  if (first->month == last->month && first->year == last->year)
    span = first->month + " " + first->year;
  else if (first->year == last->year)
    span = first->month + std::string(kDash) + last->month + " " + last->year;
  else
    span = first->month + " " + first->year + std::string(kDash) + last->month + " " + last->year;
  // The trim removes the blank left after the month when the year is empty.
  return SecondCalendarCaption(c) + " : " + std::string(TrimBlanks(span));
}

}  // namespace

}  // namespace orv
