// The line another start of the program sends over the user's socket to the
// one running (a day, or a calendar file to add): read as a request or refused, never more; a request read
// back from its own line is the same request, and its line is the input.
#include "fuzz_input.h"
#include "instance_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line = orv::fuzz::AsText(data, size);
  const std::optional<orv::gui::InstanceRequest> request = orv::gui::ParseInstanceRequest(line);
  if (!request) return 0;
  std::string sent = orv::gui::InstanceRequestLine(*request);
  if (sent.empty() || sent.back() != '\n') __builtin_trap();
  sent.pop_back();
  if (sent != line) __builtin_trap();  // one way only to write each request
  if (orv::gui::ParseInstanceRequest(sent) != request) __builtin_trap();
  if (request->day && (request->day->year < 0 || request->day->year > 4000)) __builtin_trap();
  // A file handed over is an absolute path on one line.
  if (request->agenda && (request->agenda->empty() || request->agenda->front() != '/' ||
                          request->agenda->find('\n') != std::string::npos))
    __builtin_trap();
  return 0;
}
