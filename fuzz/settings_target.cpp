// The values stored in the settings, sections "Options" and "Coord", as a
// hand-edited settings file may hold them (cut at NUL bytes): the feast
// families' "0"/"1", the place's latitude and longitude, and the clock
// offset they are shown with.
#include "astro/sun.h"
#include "fuzz_input.h"
#include "mainwindow/month_grid.h"
#include "mainwindow/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = orv::fuzz::AsText(data, size);
  const int clockOffset = static_cast<int>(orv::fuzz::TakeByte(text) % 27) - 12;  // -12..14 h
  const std::vector<std::string> parts = orv::fuzz::Split(text, '\0', 4);
  const auto part = [&](std::size_t i) -> std::optional<std::string> {
    if (i >= parts.size()) return std::nullopt;  // the key is missing
    return parts[i];
  };
  const bool family = orv::ReadOptionValue(part(0), true);
  if (part(0) != "0" && part(0) != "1" && !family) __builtin_trap();  // anything else keeps the default
  const orv::SunPlace place = orv::SunPlaceFromSettings(part(1), part(2), clockOffset);
  // The place as the month grid shows its sunrise and sunset.
  (void)orv::SunTimesText(21, 6, place.longitudeWest, place.latitude, place.clockOffset);
  (void)orv::SunTimesText(21, 12, place.longitudeWest, place.latitude, place.clockOffset);
  return 0;
}
