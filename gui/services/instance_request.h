// What a start of the program asks of the one already running, as the line
// sent over the user's socket (single_instance.h): "montrer" (bring the
// window forward), "jour AAAA-MM-JJ" (and show that day) or "agenda PATH"
// (add the calendar file at the absolute PATH to the agendas, and show it). Plain C++, so
// that the reading of what arrives on the socket can be fuzzed alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/civil_date.h"

namespace orv::gui {

// The window forward, on `day` when there is one; with `agenda`, that file
// added to the agendas.
struct InstanceRequest {
  std::optional<CivilDate> day;
  std::optional<std::string> agenda = std::nullopt;  // an absolute path, no control character in it
  friend bool operator==(const InstanceRequest&, const InstanceRequest&) = default;
};

// The request as it is sent, its line ended by "\n".
std::string InstanceRequestLine(const InstanceRequest& request);

// A line received (without its "\n"); nothing for a line that is no request
// (a day outside years 0..4000 or not in its month included, a path that is
// not absolute or holds a control character).
std::optional<InstanceRequest> ParseInstanceRequest(std::string_view line);

}  // namespace orv::gui
