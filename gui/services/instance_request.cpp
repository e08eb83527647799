#include "instance_request.h"

#include <cstdio>

#include "mainwindow/year_view.h"

namespace orv::gui {
namespace {

constexpr std::string_view kShow = "montrer";
constexpr std::string_view kDayWord = "jour ";
constexpr std::string_view kAgendaWord = "agenda ";
// Longer than any path the system opens (PATH_MAX).
constexpr std::size_t kLongestPath = 4096;

// A path another start may hand over: absolute, and one line of text.
bool SendablePath(std::string_view path) {
  if (path.empty() || path.front() != '/' || path.size() > kLongestPath) return false;
  for (const char c : path)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

// "2024" -> 2024; nothing unless `text` is `digits` digits exactly.
std::optional<int> Digits(std::string_view text, std::size_t digits) {
  if (text.size() != digits) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string InstanceRequestLine(const InstanceRequest& request) {
  // A file that cannot go on one line is not sent: the window comes forward.
  if (request.agenda && SendablePath(*request.agenda)) return std::string(kAgendaWord) + *request.agenda + '\n';
  if (!request.day) return std::string(kShow) + '\n';
  const CivilDate& d = *request.day;
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.year, d.month, d.day);
  return std::string(kDayWord) + date + '\n';
}

std::optional<InstanceRequest> ParseInstanceRequest(std::string_view line) {
  if (line == kShow) return InstanceRequest{};
  if (line.substr(0, kAgendaWord.size()) == kAgendaWord) {
    const std::string_view path = line.substr(kAgendaWord.size());
    if (!SendablePath(path)) return std::nullopt;
    return InstanceRequest{std::nullopt, std::string(path)};
  }
  if (line.substr(0, kDayWord.size()) != kDayWord) return std::nullopt;
  const std::string_view date = line.substr(kDayWord.size());  // AAAA-MM-JJ
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
  const auto year = Digits(date.substr(0, 4), 4), month = Digits(date.substr(5, 2), 2),
             day = Digits(date.substr(8, 2), 2);
  if (!year || !month || !day || *year > kLastCalendarYear || !IsValidCivil(*year, *month, *day))
    return std::nullopt;
  return InstanceRequest{CivilDate{*year, *month, *day}};
}

}  // namespace orv::gui
