// The order of French collation (accents and case aside) for texts written
// in the Latin letters, digits and punctuation of a feast's label, known
// without loading the collation tables. It answers only where the letters
// decide: two labels that differ only by accents or case, or that hold a
// character outside its table, are left to a full collator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orv {

// Negative, zero or positive as `a` sorts before, with or after `b`, when
// the base letters (the collation's first level) decide; zero only for equal
// texts. std::nullopt when they cannot decide.
std::optional<int> CompareByBaseLetters(std::string_view a, std::string_view b);

// The same order as a key computed once: the text's first-level weights, one
// byte each (never 0), so that two keys compare as their bytes do (shorter
// first when one begins the other). Where two keys differ, their order is
// the collation's; equal keys leave the accents and the case to a collator.
// std::nullopt for a text holding a character outside the table, or bytes
// that are not UTF-8: only a collator orders it.
std::optional<std::string> BaseLetterKey(std::string_view text);
// The same, appended to `key`; false (and `key` as it was) where the above
// gives std::nullopt.
bool AppendBaseLetterKey(std::string_view text, std::string& key);

}  // namespace orv
