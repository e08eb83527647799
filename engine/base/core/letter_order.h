// The order of French collation (accents and case aside) for texts written
// in the Latin letters, digits and punctuation of a feast's label, known
// without loading the collation tables. It answers only where the letters
// decide: two labels that differ only by accents or case, or that hold a
// character outside its table, are left to a full collator.
#pragma once

#include <optional>
#include <string_view>

namespace orv {

// Negative, zero or positive as `a` sorts before, with or after `b`, when
// the base letters (the collation's first level) decide; zero only for equal
// texts. std::nullopt when they cannot decide.
std::optional<int> CompareByBaseLetters(std::string_view a, std::string_view b);

}  // namespace orv
