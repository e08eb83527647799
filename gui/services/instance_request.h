// What a start of the program asks of the one already running, as the line
// sent over the user's socket (single_instance.h): "montrer" (bring the
// window forward) or "jour AAAA-MM-JJ" (and show that day). Plain C++, so
// that the reading of what arrives on the socket can be fuzzed alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/civil_date.h"

namespace orv::gui {

// The window forward, on `day` when there is one.
struct InstanceRequest {
  std::optional<CivilDate> day;
  friend bool operator==(const InstanceRequest&, const InstanceRequest&) = default;
};

// The request as it is sent, its line ended by "\n".
std::string InstanceRequestLine(const InstanceRequest& request);

// A line received (without its "\n"); nothing for a line that is no request
// (a day outside years 0..4000 or not in its month included).
std::optional<InstanceRequest> ParseInstanceRequest(std::string_view line);

}  // namespace orv::gui
