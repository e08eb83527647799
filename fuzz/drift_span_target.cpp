// The equinox drift window's length box: the text typed, read as a number of
// years, then the span it makes, moved by a few arrow presses (one a byte
// after the first NUL), and the start of its drawing when it may be drawn.
#include "astro/equinox_drift.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> parts = orv::fuzz::Split(orv::fuzz::AsText(data, size), '\0', 2);
  const std::optional<double> zoom = orv::drift::ReadZoom(parts[0]);
  if (!zoom) return 0;
  if (!(*zoom > 0 && *zoom <= orv::drift::kMaxZoom)) __builtin_trap();  // the box's own bounds
  orv::drift::Span span = orv::drift::WithZoom(orv::drift::ResetSpan(*zoom), *zoom);
  std::string_view presses = parts.size() > 1 ? std::string_view(parts[1]) : std::string_view();
  for (int n = 0; n < 16 && !presses.empty(); ++n)
    span = orv::drift::Shifted(span, orv::fuzz::TakeByte(presses) & 1 ? 1 : -1);
  if (orv::drift::Refusal(span)) return 0;
  // The first slices of the drawing, as the window lays them out: a long
  // span takes time in proportion to its years, drawn slice by slice.
  orv::drift::DriftDrawer drawer(span, *zoom);
  for (int slice = 0; slice < 4 && !drawer.Advance(50); ++slice) {
  }
  return 0;
}
