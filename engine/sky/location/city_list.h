// The city list "Villes.txt" that comes with the program: sections of towns
// under country headers.
//
//   ;Pays                       a country header (";" and a name)
//   48.853 -2.349 FR Paris      a town: latitude (north positive), longitude
//                               (WEST positive), a code not used, the name
//   ;                           the end of the current country's section
//
// The file may have been edited by hand: a blank line, a town line with a
// field missing, letters or an impossible value for a coordinate, or a line
// too long to be a town is not a town, and is passed over.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Lines longer than this (in bytes) are no header and no town.
inline constexpr std::size_t kMaxCityLineLength = 1000;

struct Town {
  std::string name;        // the rest of the line after the third field, trimmed
  double latitude = 0;     // degrees, north positive
  double longitudeWest = 0;  // degrees, west positive (east of Greenwich negative)
  std::string line;        // the whole line as the file has it
};

// The file's text (decoded to UTF-8) from its bytes: UTF-8 kept, else read as
// Windows-1252. Nothing when the file cannot be read.
std::optional<std::string> ReadCityFile(const std::string& path);

// one line -> the town it describes, or nothing for a header, a section end,
// a blank line or a bad town line.
std::optional<Town> ParseTownLine(std::string_view line);

// The country headers' names, trimmed, in file order (empty names left out).
std::vector<std::string> CountryNames(std::string_view text);

// The towns of `country`, in file order: from its header on, every town line
// up to the first ";" line that comes after at least one town (so a section
// left open runs on into the next ones), or the end of the file. No towns
// when no header has that name.
std::vector<Town> TownsOfCountry(std::string_view text, std::string_view country);

// The indices of `towns` in the order the town list shows them: by name,
// alphabetically in French (accents count after the letters, case does not),
// equal names in file order.
std::vector<std::size_t> AlphabeticalOrder(const std::vector<Town>& towns);

}  // namespace orv
