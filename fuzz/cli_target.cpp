// orvalis-cli's whole argument handling: the input, cut at each NUL byte, is
// the command line; what it prints is discarded.
#include <cstdlib>
#include <sstream>

#include "cli/cli.h"
#include "fuzz_input.h"

namespace {

// A range of years "A..B" longer than a few years: its work grows with its
// length (a year's printout each), which the single years already cover.
bool LongRange(const std::string& arg) {
  const std::size_t dots = arg.find("..");
  if (dots == std::string::npos) return false;
  const long long first = std::strtoll(arg.c_str(), nullptr, 10);
  const long long last = std::strtoll(arg.c_str() + dots + 2, nullptr, 10);
  return static_cast<long double>(last) - static_cast<long double>(first) > 8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args = orv::fuzz::Split(orv::fuzz::AsText(data, size), '\0', 16);
  for (const std::string& a : args)
    if (LongRange(a)) return 0;
  std::vector<char*> argv;
  static char programName[] = "orvalis-cli";
  argv.push_back(programName);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::ostringstream out, err;
  const int status = orv::cli::RunCommandLine(static_cast<int>(argv.size() - 1), argv.data(), out, err);
  // Every refusal says why, in one line.
  if (status == 2 && err.str().empty()) __builtin_trap();
  return 0;
}
