// The values stored in the settings, sections "Options" and "Coord", as a
// hand-edited settings file may hold them (cut at NUL bytes): the feast
// families' "0"/"1", the place's latitude and longitude, the clock offset
// they are shown with, and the grid's second calendar.
#include <cmath>

#include "astro/sun.h"
#include "fuzz_input.h"
#include "location/place_settings.h"
#include "mainwindow/month_grid.h"
#include "mainwindow/options.h"
#include "mainwindow/second_calendar.h"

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
  // "Coord" as the place windows read it, and as they write it back.
  for (std::size_t i = 1; i <= 2; ++i) {
    const std::optional<double> value = orv::ReadCoordValue(part(i));
    if (!value) continue;
    // What is written reads back as the same place, and never as "-0":
    // values below 1e-4 thousandths of a degree (a centimetre on the
    // ground) are written as 0.
    const std::string written = orv::CoordValueText(*value);
    const std::optional<double> again = orv::ReadCoordValue(written);
    if (!again || written == "-0" ||
        (std::isfinite(*value) && std::fabs(*again - *value) > 1e-4 + 1e-12 * std::fabs(*value)))
      __builtin_trap();
  }
  // "Options"/"Second": any text is a calendar or none, written back the same.
  const orv::SecondCalendar second = orv::SecondCalendarOfKey(part(3).value_or(""));
  if (orv::SecondCalendarOfKey(orv::SecondCalendarKey(second)) != second) __builtin_trap();
  orv::MonthGrid grid = orv::ShowMonth(2026, 12, {}, orv::CivilDate{2026, 12, 1});
  orv::ShowSecondCalendar(grid, second);
  const orv::SunPlace place = orv::SunPlaceFromSettings(part(1), part(2), clockOffset);
  // The place as the month grid shows its sunrise and sunset.
  (void)orv::SunTimesText(21, 6, place.longitudeWest, place.latitude, place.clockOffset.value_or(0));
  (void)orv::SunTimesText(21, 12, place.longitudeWest, place.latitude, place.clockOffset.value_or(0));
  return 0;
}
