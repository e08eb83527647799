// The Easter windows' typed years: the Orthodox window's year list, whose
// text is read as a number and whose view is computed for any real the main
// window may pass, and the start year of the distribution of Easter dates.
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "easter/easter_distribution.h"
#include "easter/orthodox_feasts.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = orv::fuzz::AsText(data, size);
  const unsigned options = orv::fuzz::TakeByte(text);
  const std::string typed(text.substr(0, 64));

  // The year list: a whole number 0..4000 as typed, else the text as a real.
  char* end = nullptr;
  const double annee = std::strtod(typed.c_str(), &end);
  if (end != typed.c_str() && std::isfinite(annee) && std::fabs(annee) < 1e7)
    (void)orv::ComputeOrthodoxView(annee, options & 1, orv::CivilDate{2024, 1, 1});

  // The distribution's start year: refused, or counted over a few years.
  std::int64_t start = 0;
  const auto [ptr, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), start);
  if (ec == std::errc() && !orv::StartYearRefusal(start)) {
    const auto cycle = options & 2 ? orv::EasterCycle::Gregorian : orv::EasterCycle::Julian;
    orv::EasterDayCounts counts{};
    orv::CountEasterDays(cycle, start, start + 10, counts);
  }
  return 0;
}
