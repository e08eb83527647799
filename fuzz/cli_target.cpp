// orvalis-cli's whole argument handling: the input, cut at each NUL byte, is
// the command line; what it prints is discarded.
#include <sstream>

#include "cli/cli.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args = orv::fuzz::Split(orv::fuzz::AsText(data, size), '\0', 16);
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
