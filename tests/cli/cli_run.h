// Runs orvalis-cli as a user would, and keeps what it printed.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct CliResult {
  // Stays at -1 when the shell did not exit normally, for instance when a signal ended it; real
  // statuses run from 0 to 255.
  int status = -1;
  std::string out, err;
};

// A quote inside s closes the quoted text, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'. An empty s gives '', which still reaches the program as an argument.
inline std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

inline std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline CliResult RunCli(const std::vector<std::string>& args, const std::string& env = "") {
  static int counter = 0;
  // The process id separates test programs running at once, the counter separates calls within
  // one.
  const std::string base = "/tmp/orvalis-cli-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  // env goes in unquoted, as assignments the shell applies to this command alone, so the caller
  // must quote any value with special characters.
  std::string cmd = env + " " + ShellQuote(ORVALIS_CLI_PATH);
  for (const auto& a : args) cmd += " " + ShellQuote(a);
  cmd += " >" + base + ".out 2>" + base + ".err";
  const int raw = std::system(cmd.c_str());
  CliResult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = Slurp(base + ".out");
  r.err = Slurp(base + ".err");
  std::remove((base + ".out").c_str());
  std::remove((base + ".err").c_str());
  return r;
}

// A command refused as a bad argument: status 2, nothing on standard
// output, one "orvalis-cli: " line on standard error.
inline CliResult ExpectRefused(const std::vector<std::string>& args) {
  const CliResult r = RunCli(args);
  std::string shown;
  for (const auto& a : args) shown += a + " ";
  EXPECT_EQ(r.status, 2) << shown;
  EXPECT_EQ(r.out, "") << shown;
  EXPECT_EQ(r.err.rfind("orvalis-cli: ", 0), 0u) << shown << r.err;
  return r;
}
