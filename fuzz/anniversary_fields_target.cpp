// The anniversaries editor's four typed fields (day, month, year, event, cut
// at each NUL byte): normalised, checked, and, when accepted, turned into a
// list row and a file line that must give the same fields back.
#include "feasts/anniversaries.h"
#include "feasts/anniversary_editing.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> parts = orv::fuzz::Split(orv::fuzz::AsText(data, size), '\0', 4);
  orv::AnniversaryFields f;
  if (parts.size() > 0) f.day = parts[0];
  if (parts.size() > 1) f.month = parts[1];
  if (parts.size() > 2) f.year = parts[2];
  if (parts.size() > 3) f.event = parts[3];
  orv::NormaliseAnniversaryFields(f);
  const std::optional<std::string> problem = orv::AnniversaryFieldsProblem(f);
  const std::string row = orv::AnniversaryRow(f);
  orv::AnniversaryFields back = orv::FieldsOfRow(row);
  const std::string line = orv::AnniversaryLine(f);
  (void)orv::EncodeAnniversaryFile(line);
  if (problem) {
    if (problem->empty()) __builtin_trap();  // a refusal says what to mend
    return 0;
  }
  // An accepted entry is normalised once and for all, and comes back whole
  // from the list and from the file.
  orv::AnniversaryFields twice = f;
  orv::NormaliseAnniversaryFields(twice);
  if (!(twice == f)) __builtin_trap();
  orv::NormaliseAnniversaryFields(back);
  if (!(back == f)) __builtin_trap();
  const std::optional<orv::AnniversaryRecord> record = orv::SplitAnniversaryLine(line);
  if (!record || record->day != f.day || record->month != f.month || record->event != f.event ||
      record->year != f.year)
    __builtin_trap();
  return 0;
}
