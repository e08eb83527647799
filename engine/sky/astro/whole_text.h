// Whole numbers written in decimal for the astronomy texts, whatever their
// size (a wild Julian Day or longitude must still give a text, not overflow).
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace orv::astro_text {

// x, a whole number (or not a number) -> "-12", "2024", "nan".
inline std::string WholeText(double x) {
  if (std::fabs(x) < 1e15) return std::to_string(static_cast<long long>(x));
  char buffer[400];  // the longest double written with "%.0f" takes 310
  std::snprintf(buffer, sizeof buffer, "%.0f", x);
  return buffer;
}

// At least two digits: 5 -> "05", 12 -> "12".
inline std::string TwoDigits(double x) {
  std::string s = WholeText(x);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace orv::astro_text
