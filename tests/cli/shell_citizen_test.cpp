// orvalis-cli among the shell's tools: a reader that goes away ends it as it
// ends them (by SIGPIPE, quietly), a failed write is one line and status 1,
// and -h, --help and --version answer as everywhere else.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

struct Ending {
  bool killed = false;  // ended by a signal
  int signal = 0;       // which, when killed
  int status = -1;      // the exit status, when not killed
  std::string firstLine, err;
};

// Starts orvalis-cli with SIGPIPE at `disposition` (and blocked, if asked)
// as a parent may leave it, reads the first line it prints, then closes the
// pipe as `head -1` does, and waits for its end.
Ending ReadOneLineAndClose(const std::vector<std::string>& args, void (*disposition)(int), bool blocked) {
  const std::string errPath = ::testing::TempDir() + "orvalis-cli-pipe-" + std::to_string(getpid());
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGPIPE, disposition);
    if (blocked) {
      sigset_t pipeOnly;
      sigemptyset(&pipeOnly);
      sigaddset(&pipeOnly, SIGPIPE);
      sigprocmask(SIG_BLOCK, &pipeOnly, nullptr);
    }
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(err, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(ORVALIS_CLI_PATH)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(ORVALIS_CLI_PATH, argv.data());
    _exit(127);
  }
  close(fds[1]);
  Ending e;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') e.firstLine += c;
  close(fds[0]);
  int raw = 0;
  waitpid(child, &raw, 0);
  e.killed = WIFSIGNALED(raw);
  e.signal = e.killed ? WTERMSIG(raw) : 0;
  e.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  e.err = Slurp(errPath);
  std::remove(errPath.c_str());
  return e;
}

TEST(CliPipe, AReaderThatGoesAwayEndsItQuietlyBySigpipe) {
  struct Row {
    const char* what;
    std::vector<std::string> args;
    const char* firstLine;
    void (*disposition)(int);
    bool blocked;
  } rows[] = {
      {"default action", {"fetes", "0..4000"}, "== 0", SIG_DFL, false},
      {"ignored by the parent", {"fetes", "0..4000"}, "== 0", SIG_IGN, false},
      {"blocked by the parent", {"fetes", "0..4000"}, "== 0", SIG_DFL, true},
      {"iCalendar stream", {"ical", "0..4000"}, "BEGIN:VCALENDAR\r", SIG_DFL, false},
      {"month grids of a range", {"mois", "0..4000", "7"}, "== 0", SIG_IGN, false},
  };
  for (const Row& row : rows) {
    const Ending e = ReadOneLineAndClose(row.args, row.disposition, row.blocked);
    EXPECT_EQ(e.firstLine, row.firstLine) << row.what;
    EXPECT_TRUE(e.killed) << row.what << ": exit status " << e.status;
    EXPECT_EQ(e.signal, SIGPIPE) << row.what;
    EXPECT_EQ(e.err, "") << row.what;
  }
}

// What a user types: the pipeline prints its one line, nothing on standard
// error, and the program's own status is the shell's 141 (128 + SIGPIPE).
TEST(CliPipe, HeadInAShellPipeline) {
  const std::string out = ::testing::TempDir() + "orvalis-cli-head-" + std::to_string(getpid());
  const std::string script = "set -o pipefail; " + ShellQuote(ORVALIS_CLI_PATH) +
                             " fetes 0..4000 2>" + ShellQuote(out + ".err") + " | head -1 >" + ShellQuote(out) +
                             "; exit $?";
  const int raw = std::system(("bash -c " + ShellQuote(script)).c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 128 + SIGPIPE);
  EXPECT_EQ(Slurp(out), "== 0\n");
  EXPECT_EQ(Slurp(out + ".err"), "");
  std::remove(out.c_str());
  std::remove((out + ".err").c_str());
}

// A full disk or a closed standard output is no reader gone: one French line
// and status 1, whatever was being printed.
TEST(CliPipe, OtherFailedWritesStayOneLineAndStatusOne) {
  struct Row {
    const char* redirect;
    std::vector<std::string> args;
    const char* why;
  } rows[] = {
      {">/dev/full", {"fetes", "0..4000"}, "plus de place sur le disque"},
      {">/dev/full", {"--version"}, "plus de place sur le disque"},
      {">/dev/full", {"-h"}, "plus de place sur le disque"},
      {">&-", {"ical", "2024"}, "la sortie standard est fermée"},
  };
  for (const Row& row : rows) {
    std::string line = ShellQuote(ORVALIS_CLI_PATH);
    for (const auto& a : row.args) line += " " + ShellQuote(a);
    const std::string err = ::testing::TempDir() + "orvalis-cli-full-" + std::to_string(getpid());
    const int raw = std::system(("bash -c " + ShellQuote(line + " " + row.redirect + " 2>" + ShellQuote(err))).c_str());
    const std::string text = Slurp(err);
    std::remove(err.c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << row.redirect << " " << row.args[0];
    EXPECT_EQ(WEXITSTATUS(raw), 1) << row.args[0];
    EXPECT_EQ(text.rfind("orvalis-cli: ", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find(row.why), std::string::npos) << text;
  }
}

TEST(CliHelpAndVersion, AnswerAsEveryProgramDoes) {
  const auto version = RunCli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("orvalis-cli ") + ORVALIS_VERSION + "\n");
  EXPECT_EQ(version.err, "");

  // -h and --help alone: the whole usage, as "aide" prints it.
  const auto aide = RunCli({"aide"});
  for (const char* flag : {"-h", "--help"}) {
    const auto r = RunCli({flag});
    EXPECT_EQ(r.status, 0) << flag;
    EXPECT_EQ(r.out, aide.out) << flag;
    EXPECT_EQ(r.err, "") << flag;
  }
  EXPECT_NE(aide.out.find("--version"), std::string::npos);

  // COMMAND -h: that command's usage, the same as COMMAND --help, even after
  // arguments that would be refused.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"fetes", "-h"}, {"fetes", "2024", "--familles", "-h"}, {"fetes", "99999", "-h"}}) {
    const auto r = RunCli(args);
    EXPECT_EQ(r.status, 0) << args.back();
    EXPECT_EQ(r.out, RunCli({"fetes", "--help"}).out);
    EXPECT_EQ(r.out.rfind("Usage : orvalis-cli fetes", 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");
  }
}

}  // namespace
