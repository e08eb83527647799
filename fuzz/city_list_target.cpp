// The city list "Villes.txt": the input is the file, in whatever bytes. Its
// countries, each country's towns as the place window lists them, each line
// as a town, and the search over every town, with pieces of the file as the
// typed names.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "fuzz_input.h"
#include "location/city_list.h"
#include "location/town_search.h"

namespace {

const std::string& ScratchFile() {
  static const std::string path = [] {
    std::string p = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/orvalis-fuzz-villes-XXXXXX";
    const int fd = mkstemp(p.data());
    if (fd >= 0) close(fd);
    std::atexit([] { std::remove(ScratchFile().c_str()); });
    return p;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const std::optional<std::string> text = orv::ReadCityFile(ScratchFile());
  if (!text) return 0;
  for (const std::string& line : orv::fuzz::Split(*text, '\n', 1u << 20)) {
    if (const auto town = orv::ParseTownLine(line)) {
      if (line.size() > orv::kMaxCityLineLength) __builtin_trap();  // too long to be a town
    }
  }
  const std::vector<std::string> countries = orv::CountryNames(*text);
  for (std::size_t i = 0; i < countries.size() && i < 8; ++i) {
    const std::vector<orv::Town> towns = orv::TownsOfCountry(*text, countries[i]);
    const std::vector<std::size_t> order = orv::AlphabeticalOrder(towns);
    if (order.size() != towns.size()) __builtin_trap();
  }
  const orv::TownSearch search(*text);
  std::size_t searched = 0;
  for (const std::string& typed : orv::fuzz::Split(*text, '\n', 1u << 20)) {
    if (++searched > 8) break;
    const orv::TownFinds finds = search.Find(typed, 5);
    if (finds.shown.size() > 5 || finds.shown.size() > finds.total || finds.total > search.size()) __builtin_trap();
  }
  return 0;
}
