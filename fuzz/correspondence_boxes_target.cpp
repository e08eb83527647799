// The correspondence window's date boxes: day, month, year and Julian Day
// typed (cut at NUL bytes), then a run of the window's actions, one a byte of
// the last part: "Calcul", the arrows, the choice of a calendar, the
// double click that empties the boxes.
#include "correspondence/correspondence.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> parts = orv::fuzz::Split(orv::fuzz::AsText(data, size), '\0', 5);
  orv::CorrespondenceModel model;
  model.Open(orv::CivilDate{2024, 2, 29}, 2024, "");
  for (int box = 0; box < 3 && box < static_cast<int>(parts.size()); ++box) model.SetDateBox(box, parts[box]);
  if (parts.size() > 3) model.SetJulianDayText(parts[3]);
  model.Calculate();
  std::string_view actions = parts.size() > 4 ? std::string_view(parts[4]) : std::string_view();
  for (int n = 0; n < 24 && !actions.empty(); ++n) {
    const unsigned b = orv::fuzz::TakeByte(actions);
    const unsigned arg = b >> 3;  // 0..31
    switch (b % 8) {
      case 0: model.Calculate(); break;
      case 1: model.Step(static_cast<int>(arg % 5), arg & 1 ? 1 : -1); break;
      case 2: model.Step(static_cast<int>(arg % 5), arg & 1 ? 3 : -3); break;  // a double click
      case 3:
        if (const auto id = orv::CalendarIdOf(arg)) model.SetInputCalendar(*id);
        break;
      case 4: model.SelectCalendar(*orv::CalendarIdOf(arg % orv::kCalendarCount + 1)); break;
      case 5: model.ClearDateBoxes(); break;
      case 6: model.SelectHebrew(); break;
      default:
        if (const auto id = orv::CalendarIdOf(arg)) model.ShowNotesOf(*id);
        break;
    }
  }
  return 0;
}
