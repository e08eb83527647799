#include "location/coordinates.h"

#include <charconv>
#include <cmath>

#include "core/text.h"

namespace orv {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

StoredCoordinate ReadStoredCoordinate(const std::optional<std::string>& text, double limitDegrees) {
  using Kind = StoredCoordinate::Kind;
  StoredCoordinate r;
  if (!text) return r;
  const std::string_view s = TrimBlanks(*text);
  if (s.empty()) return r;

  // The number's own characters: [sign] digits [(,|.) digits] [(e|E) [sign] digits].
  std::size_t i = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && (s[i] == ',' || s[i] == '.')) {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) {
    r.kind = Kind::NotANumber;  // read as 0 by the windows
    return r;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return r;  // "1e": no number can be told
  }
  if (i != s.size()) return r;  // "48850abc", "48,85,3": not one number

  std::string number(s);
  for (char& c : number)
    if (c == ',') c = '.';
  const char* first = number.data();
  if (*first == '+') ++first;  // from_chars takes no plus sign
  double thousandths = 0;
  const auto [end, ec] = std::from_chars(first, number.data() + number.size(), thousandths);
  if (ec != std::errc{} || end != number.data() + number.size()) return r;  // beyond a double
  const double degrees = thousandths / 1000;
  if (!std::isfinite(degrees) || std::fabs(degrees) > limitDegrees) return r;
  r.kind = Kind::Degrees;
  r.degrees = degrees;
  return r;
}

}  // namespace orv
