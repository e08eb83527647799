#include "location/place_settings.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/text.h"

namespace orv {

std::optional<double> ReadCoordValue(std::string_view text) {
  const std::string_view s = TrimBlanks(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  // The digits, with a point for the separator, for from_chars (which, unlike
  // strtod, does not follow the process's locale).
  std::string plain;
  std::size_t digits = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) plain += s[i];
  if (i < s.size() && (s[i] == ',' || s[i] == '.')) {
    plain += '.';
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) plain += s[i];
  }
  if (digits == 0 || i != s.size()) return std::nullopt;
  if (plain.back() == '.') plain.pop_back();  // "5," is 5
  if (plain.empty() || plain.front() == '.') plain.insert(0, "0");  // ",5" is 0.5
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
    return std::nullopt;
  return negative ? -value : value;
}

std::optional<double> ReadCoordValue(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return ReadCoordValue(std::string_view(*text));
}

std::string CoordValueText(double thousandths) {
  if (!std::isfinite(thousandths) || thousandths == 0) return "0";
  char buffer[400];  // the longest double written with "%.0f" takes 310
  // 15 significant digits hide the binary noise of 48.85 × 1000 and the like.
  std::snprintf(buffer, sizeof buffer, "%.15g", thousandths);
  std::string text = buffer;
  if (text.find_first_of("eE") != std::string::npos) {
    // Beyond 15 digits before the point: written out whole instead.
    std::snprintf(buffer, sizeof buffer, "%.0f", thousandths);
    text = buffer;
    if (text == "-0") return "0";  // a tiny negative value rounds to nothing
  }
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

}  // namespace orv
