// Text helpers: character positions counted in code points (the program's
// texts are UTF-8), blanks trimming, the legacy 8-bit files, and reading a
// number the lenient way the stored files were always read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// 1234567 -> "1 234 567": the groups of three digits joined by `separator`.
std::string GroupedDigits(unsigned long long n, std::string_view separator);

// 1.153, 2 -> "1,15": a real to `decimals` places with the French comma.
std::string DecimalCommaText(double x, int decimals);

// Blanks (space, tab) removed at both ends.
std::string_view TrimBlanks(std::string_view s);

// The characters from 1-based position `from`, at most `count` of them
// (npos: to the end). Positions beyond the end give "".
std::string Mid(std::string_view s, std::size_t from, std::size_t count = std::string_view::npos);
inline std::string Left(std::string_view s, std::size_t count) { return Mid(s, 1, count); }
std::size_t CharCount(std::string_view s);

bool IsValidUtf8(std::string_view bytes);
std::string Windows1252ToUtf8(std::string_view bytes);

// A text file's bytes as UTF-8: kept when they already are valid UTF-8 (a
// leading byte-order mark dropped), else read as Windows-1252.
std::string DecodeTextFile(std::string_view bytes);

// Lines split at LF, a CR before it dropped.
std::vector<std::string> SplitLines(std::string_view text);

// The whole of a regular file, or nothing when it is missing, is no regular
// file (a pipe never blocks), cannot be read or holds more than maxBytes.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes = 64u << 20);

// Leading blanks, an optional sign, digits, an optional fraction; anything
// else ends the number. No number at all reads as 0.
double LenientNumber(std::string_view s);

// A text a user typed, as an error line shows it: control characters and
// bytes that are not UTF-8 escaped ("\n", "\x1b"), cut to 60 characters with
// "…" (a `longest` of npos never cuts: a whole line made safe to print).
// Both programs quote their bad arguments with it.
std::string Quoted(std::string_view argument, std::size_t longest = 60);

}  // namespace orv
