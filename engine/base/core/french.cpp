/*
 * Writes reals through std::to_chars, so the text never depends on the locale.
 */
#include "core/french.h"

#include <charconv>
#include <cmath>

namespace orv {

std::string FormatNumber(double x) {
  if (x == 0) return "0";  // also -0
  char buf[64];
  // The shorter of fixed and exponent notation wins, fixed on a tie: 100000 gives "1e+05".
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
  if (ec != std::errc{}) return {};
  return std::string(buf, end);
}

}  // namespace orv
