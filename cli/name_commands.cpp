// prenoms: the search of saints' names.
#include "cli.h"
#include "saints/name_search.h"

namespace orv::cli {
namespace {

// The count line comes last and is printed even when no name matches, so a reader can take the
// final line as the count.
void Prenoms(const std::vector<std::string>& argv, std::ostream& out) {
  const Args args(argv, {});
  args.ExpectAtMost(1);
  const NameSearchResult r = SearchNames(args.Positional(0, "terme"));
  for (const std::string& row : r.rows) out << Field(row) << '\n';
  out << r.countText << '\n';
}

const RegisterCommand kPrenoms("prenoms", Prenoms);

}  // namespace
}  // namespace orv::cli
