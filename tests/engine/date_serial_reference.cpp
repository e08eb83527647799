/*
 * Converts between civil dates, date texts and serials, leaving the calendar arithmetic to
 * <chrono>. SerialFromCivil and CivilOf are the two gates: the parsers end in the first, while
 * FormatDate and DayOfSerial start from the second, so the limit to years 100..9999 is enforced
 * there. A failure travels up as an empty optional, and no state is kept between calls.
 */
#include "date_serial_reference.h"

#include <chrono>
#include <cmath>

#include "core/french.h"

namespace orv {
namespace {

namespace ch = std::chrono;

// 30 December 1899 counted from 1 January 1970.
constexpr int kSerialEpochDays = -25569;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A run of 1..maxDigits decimal digits and nothing else.
std::optional<int> Digits(std::string_view s, std::size_t maxDigits) {
  // Blanks go first, so maxDigits counts digits alone. Callers pass 2 or 4, which keeps v far from
  // overflow; a sign or an inner blank is refused.
  s = Trim(s);
  if (s.empty() || s.size() > maxDigits) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::string Two(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

std::optional<DateSerial> SerialFromCivil(int year, int month, int day) {
  if (year < kFirstCivilYear || year > kLastCivilYear) return std::nullopt;
  // Must precede the conversions below: a negative month or day cast to unsigned would become a
  // huge number.
  if (!IsValidCivil(year, month, day)) return std::nullopt;
  const ch::sys_days d{ch::year{year} / ch::month{static_cast<unsigned>(month)} /
                       ch::day{static_cast<unsigned>(day)}};
  // Subtracting the negative offset adds 25569: 1 January 2000 is day 10957 of the <chrono> count
  // and serial 36526.
  return DateSerial{static_cast<double>(d.time_since_epoch().count() - kSerialEpochDays)};
}

std::optional<CivilDate> CivilOf(DateSerial s) {
  // NaN would pass the range test below, since its comparisons are false, and then reach the cast
  // to int.
  if (!std::isfinite(s.value)) return std::nullopt;
  // Rounding down, not towards zero, keeps negative serials on their own day: -0.25 is 18 h on 29
  // December 1899, day -1.
  const double whole = std::floor(s.value);
  // Far outside the range the day count would not fit the calendar types.
  if (whole < -700000 || whole > 3000000) return std::nullopt;
  const ch::sys_days d{ch::days{static_cast<int>(whole) + kSerialEpochDays}};
  const ch::year_month_day ymd{d};
  const int y = static_cast<int>(ymd.year());
  if (y < kFirstCivilYear || y > kLastCivilYear) return std::nullopt;
  return CivilDate{y, static_cast<int>(static_cast<unsigned>(ymd.month())),
                   static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int WeekdayOf(DateSerial s, int first) {
  // Serial 0 was a Saturday: Sunday-based number 7.
  const long long n = static_cast<long long>(std::floor(s.value));
  // A C++ remainder takes the sign of the dividend, hence the second step: serial -8 gives -2,
  // then 5, then 6, a Friday.
  const int sundayBased = static_cast<int>(((n + 6) % 7 + 7) % 7) + 1;  // [1, 7]
  // With first = 5, Thursday (5) gives 1 and Wednesday (4) gives 7. first is expected in 1..7.
  return (sundayBased - first + 7) % 7 + 1;
}

std::optional<DateSerial> ParseDateText(std::string_view text) {
  const auto slash1 = text.find('/');
  if (slash1 == std::string_view::npos) return std::nullopt;
  const auto slash2 = text.find('/', slash1 + 1);
  if (slash2 == std::string_view::npos) return std::nullopt;
  const auto day = Digits(text.substr(0, slash1), 2);
  const auto month = Digits(text.substr(slash1 + 1, slash2 - slash1 - 1), 2);
  const std::string_view yearText = Trim(text.substr(slash2 + 1));
  auto year = Digits(yearText, 4);
  if (!day || !month || !year) return std::nullopt;
  // The number of characters decides, not the value: "5" and "05" become 2005, but "005" stays
  // year 5 and is then refused as below 100.
  if (yearText.size() <= 2) *year += *year < 30 ? 2000 : 1900;
  return SerialFromCivil(*year, *month, *day);
}

std::optional<DateSerial> NormaliseDate(std::string_view text) { return ParseDateText(text); }

std::optional<DateSerial> NormaliseDate(DateSerial s) {
  // The way through the civil date and back drops the time: 36526.75 becomes 36526.
  const auto c = CivilOf(s);
  if (!c) return std::nullopt;
  return SerialFromCivil(c->year, c->month, c->day);
}

std::optional<DateSerial> ParseFrenchLongDate(std::string_view text) {
  text = Trim(text);
  const auto sp1 = text.find(' ');
  if (sp1 == std::string_view::npos) return std::nullopt;
  const auto rest = Trim(text.substr(sp1 + 1));
  const auto sp2 = rest.find(' ');
  if (sp2 == std::string_view::npos) return std::nullopt;
  const auto day = Digits(text.substr(0, sp1), 2);
  const auto year = Digits(rest.substr(sp2 + 1), 4);
  std::string name(rest.substr(0, sp2));
  if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z') name[0] = static_cast<char>(name[0] - 'A' + 'a');
  int month = 0;
  for (std::size_t i = 0; i < kMonthNamesLower.size(); ++i)
    if (kMonthNamesLower[i] == name) month = static_cast<int>(i) + 1;
  if (!day || !year || month == 0) return std::nullopt;
  return SerialFromCivil(*year, month, *day);
}

std::optional<std::string> FormatDate(DateSerial s, std::string_view pattern) {
  const auto c = CivilOf(s);
  if (!c) return std::nullopt;
  std::string out;
  std::size_t i = 0;
  auto run = [&](char ch) {
    std::size_t n = 0;
    while (i + n < pattern.size() && pattern[i + n] == ch) ++n;
    return n;
  };
  while (i < pattern.size()) {
    const char ch = pattern[i];
    std::size_t n = (ch == 'd' || ch == 'm' || ch == 'y') ? run(ch) : 1;
    if (ch == 'd') {
      if (n >= 4) out += kWeekdayNamesLower[static_cast<std::size_t>(WeekdayOf(s) - 1)];
      else if (n == 2) out += Two(c->day);
      else if (n == 1) out += std::to_string(c->day);
      else out += Two(c->day) + std::to_string(c->day);  // "ddd" is not used
      // Takes at most four letters, so the rest of a longer run starts a new field: "ddddd" gives
      // the weekday name, then the day.
      if (n > 4) n = 4;
    } else if (ch == 'm') {
      if (n >= 4) out += kMonthNamesLower[static_cast<std::size_t>(c->month - 1)];
      else if (n == 2) out += Two(c->month);
      else out += std::to_string(c->month);
      if (n > 4) n = 4;
      if (n == 3) n = 2;
    } else if (ch == 'y') {
      if (n >= 3) out += std::to_string(c->year), n = n > 4 ? 4 : n;
      else out += Two(c->year % 100), n = 2;
    } else {
      out += ch;
    }
    i += n;
  }
  return out;
}

std::optional<std::string> ShortDateText(DateSerial s) { return FormatDate(s, "dd/mm/yyyy"); }

std::optional<DayNumber> DayOfSerial(DateSerial s) {
  // Also guards the cast, as an infinite or huge value would not fit the integer.
  if (!CivilOf(s)) return std::nullopt;
  return DayNumber{static_cast<std::int64_t>(std::floor(s.value)) + kSerialEpochDay};
}

}  // namespace orv
