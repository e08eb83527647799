// orvalis-cli when memory runs out in the middle of a command: the machine
// is made to fail where a long command allocates (a year of a range), inside
// the test, since a capped process under the sanitizers aborts instead.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli.h"

namespace {

struct Outcome {
  int status = -1;
  std::string out, err;
};

Outcome RunInProcess(std::vector<std::string> args) {
  std::vector<char*> argv;
  static char name[] = "orvalis-cli";
  argv.push_back(name);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::ostringstream out, err;
  Outcome r;
  r.status = orv::cli::RunCommandLine(static_cast<int>(argv.size() - 1), argv.data(), out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

TEST(CliMemory, RunningOutOfMemoryIsAFailureToFinishNotABadArgument) {
  const std::vector<std::vector<std::string>> commands = {
      {"fetes", "2000..2010"}, {"ical", "2000..2010"}, {"saisons", "1900..2000"}, {"mois", "2024..2026", "7", "--aujourdhui", "1/7/2024"}};
  for (const auto& args : commands) {
    orv::cli::FailAllocationForTesting(3);  // the third year
    const Outcome r = RunInProcess(args);
    orv::cli::FailAllocationForTesting(0);
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_EQ(r.err, "orvalis-cli: mémoire insuffisante, la commande s'est arrêtée avant la fin\n") << args[0];
    // The same command with memory to spare runs to its end.
    const Outcome whole = RunInProcess(args);
    EXPECT_EQ(whole.status, 0) << args[0] << whole.err;
    EXPECT_EQ(whole.err, "");
  }
}

}  // namespace
