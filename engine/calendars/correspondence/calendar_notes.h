// The notes of the correspondence window: a few paragraphs on each calendar,
// its origin, its rules and its use, in French.
#pragma once

#include <string_view>

namespace orv {

// choix 1..22 -> the notes of that calendar, paragraphs separated by "\n";
// empty for any other number.
std::string_view CalendarNotes(int choix);

// The notes of the Hebrew calendar (the Hebrew option of the window).
std::string_view HebrewNotes();

// The text in place of the notes when the window opens.
std::string_view WelcomeText();

}  // namespace orv
