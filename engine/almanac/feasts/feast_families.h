// The eight feast families of the year list and their stored options.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

struct FeastFamilies {
  bool jf = true;       // "Jours fériés et événements divers en France"
  bool fetNat = false;  // "Fêtes nationales Européennes"
  bool ani = false;     // "Anniversaires"
  bool catho = true;    // "Fêtes Chrétiennes"
  bool ortho = true;    // "Fêtes Orthodoxes"
  bool juif = true;     // "Fêtes juives"
  bool islam = true;    // "Fêtes Musulmane"
  // "Ciel": the year's eclipses, the Sun entering each sign, the Moon's
  // perigees and apogees, found by the sky layer for the user's place.
  bool ciel = false;

  friend bool operator==(const FeastFamilies&, const FeastFamilies&) = default;
};

// One stored option: its key in the settings section "Options" and its box.
struct FamilyOption {
  const char* key;
  bool FeastFamilies::*member;
};

// In the order the options are saved.
inline constexpr std::array<FamilyOption, 8> kFamilyOptions = {{
    {"JF", &FeastFamilies::jf},
    {"FetNat", &FeastFamilies::fetNat},
    {"Ani", &FeastFamilies::ani},
    {"Catho", &FeastFamilies::catho},
    {"Ortho", &FeastFamilies::ortho},
    {"Juif", &FeastFamilies::juif},
    {"Islam", &FeastFamilies::islam},
    {"Ciel", &FeastFamilies::ciel},
}};

// A stored value: "1" checks, "0" unchecks, anything else (missing, "abc",
// "2") keeps the first-start default.
inline bool ReadOptionValue(std::optional<std::string_view> stored, bool fallback) {
  if (stored == "1") return true;
  if (stored == "0") return false;
  return fallback;
}

inline const char* OptionText(bool checked) { return checked ? "1" : "0"; }

}  // namespace orv
