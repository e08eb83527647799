// Helpers shared by the fuzz targets: the raw bytes cut into the texts a
// target feeds to the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv::fuzz {

// The bytes as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The text cut at each `separator`, at most `maxParts` parts (the last keeps
// the rest).
inline std::vector<std::string> Split(std::string_view text, char separator, std::size_t maxParts) {
  std::vector<std::string> parts;
  while (parts.size() + 1 < maxParts) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  parts.emplace_back(text);
  return parts;
}

// Takes the first byte off `text` as a small choice (0 when empty).
inline unsigned TakeByte(std::string_view& text) {
  if (text.empty()) return 0;
  const unsigned b = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  return b;
}

}  // namespace orv::fuzz
