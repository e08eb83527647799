// The Muslim year window's year box: the text typed, read as a year, then the
// year shown and stepped from.
#include "fuzz_input.h"
#include "islamic/muslim_year_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const orv::TypedYear typed = orv::ReadTypedMuslimYear(orv::fuzz::AsText(data, size));
  if (!typed.year) {
    if (typed.message.empty()) __builtin_trap();  // a refusal says why
    return 0;
  }
  const orv::DayNumber today{2460000};
  const orv::MuslimYearView view = orv::ComputeMuslimYear(*typed.year, today);
  (void)orv::StepMuslimYear(view, 1, today);
  (void)orv::StepMuslimYear(view, -1, today);
  return 0;
}
