// Runs orvalis-cli over whole domains and compares a hash of its output per
// year (or per command) with the stored table, so that any change of what the
// program prints is caught and shown by year and command.
//
//   regression_check --cli PATH --table FILE --ani FILE [--write] [--echantillon] [-j N]
//
// --write stores the table from the program as it is (after an intended
// change, whose commit says why); --echantillon runs a subset of the years
// and of the one-off commands (for slow builds, such as the sanitizer one).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Builds two lists of commands, year columns over ranges of years and one-off commands, and runs
// them on a pool of threads. The output of a year column is cut into years and folded into one row
// of hashes per year; a one-off is hashed whole with its exit status. Each job writes only to its
// own element of a vector sized beforehand, so no lock is needed, and folding starts after the
// threads are joined. The rows are then either stored or compared by column position and command
// text. The exit status is 0 for no difference, 1 for differences or a file error, 2 for wrong
// usage.
extern char** environ;

namespace {

// Both ends are included. The sample ranges are written out separately and do not follow these
// constants.
constexpr int kFirstYear = 0, kLastYear = 4000;

// FNV-1a, 64 bits.
struct Hash {
  // The start value is part of every stored hash: changing it, or the multiplier below, changes
  // the whole table.
  std::uint64_t h = 1469598103934665603ull;
  void Add(const char* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      // Without the cast, bytes from 0x80 up, as in accented letters, could be sign-extended and
      // alter the upper bits as well.
      h ^= static_cast<unsigned char>(p[i]);
      h *= 1099511628211ull;
    }
  }
  // No length or separator goes in, so adding a text line by line gives the same hash as adding it
  // at once.
  void Add(const std::string& s) { Add(s.data(), s.size()); }
  // Feeds the low byte first by shifting, so the result does not depend on the byte order of the
  // machine.
  void Add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      const char c = static_cast<char>(v >> (8 * i));
      Add(&c, 1);
    }
  }
  // 12 hex digits: an accidental collision is out of reach.
  std::string Hex() const {
    // Folds the top 16 bits into the low 16 and keeps 48 bits: 0x0001000000000002 becomes
    // 000000000003. The zero padding keeps the width at twelve digits.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%012llx", static_cast<unsigned long long>((h ^ (h >> 48)) & 0xffffffffffffull));
    return buf;
  }
};

struct RunResult {
  std::string output;  // stdout and stderr together
  // Stays at -1 when the pipe or the spawn fails, which no normal exit gives, so such a failure
  // also changes the hashes.
  int status = -1;
};

// Runs the program with these arguments (no shell between).
RunResult Run(const std::vector<std::string>& argv) {
  RunResult r;
  int fds[2];
  if (pipe(fds) != 0) return r;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // These actions run in the child, in this order: the write end must be copied to 1 and 2 before
  // it is closed. Both streams share one pipe, so their texts arrive in the order they were
  // written.
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::vector<char*> args;
  // posix_spawn wants char* pointers. They point into the caller's strings, which stay alive
  // during the call, and the list must end with a null.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // The path is used as given, without a search through PATH.
  const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to drop its copy of the write end, or read() would never report the end of the
  // output.
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    r.output = "spawn failed";
    return r;
  }
  char buf[65536];
  // Reads to the end before waiting for the child: one that fills the pipe would block for ever if
  // nobody emptied it. A read interrupted by a signal is tried again.
  for (;;) {
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n > 0) r.output.append(buf, static_cast<std::size_t>(n));
    else if (n == 0 || errno != EINTR) break;
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A death by signal becomes 128 plus its number, as in the shell: signal 11 gives 139.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return r;
}

// A column of the year table: one command over a year range, maybe repeated
// for the twelve months (the hash of a year then covers the twelve outputs).
struct Column {
  // Heads the column in the table and names it in the report, so a renamed column needs a
  // refreshed table.
  std::string name;
  std::vector<std::string> args;  // "{A}" stands for the year range, "{M}" for the month
  bool months = false;
};

struct Job {
  // Index into the list made by Columns().
  std::size_t column;
  int month;  // 0 when the column has none
  int first, last;
};

std::string Replace(std::string s, const std::string& what, const std::string& with) {
  // The search goes on after the inserted text, so a replacement that contains the pattern cannot
  // loop for ever.
  for (auto p = s.find(what); p != std::string::npos; p = s.find(what, p + with.size())) s.replace(p, what.size(), with);
  return s;
}

// "== <year>" lines split a range's output into years.
std::map<int, std::uint64_t> HashByYear(const RunResult& r) {
  std::map<int, std::uint64_t> out;
  // -1 means no heading seen yet; text before the first heading is hashed but dropped by flush().
  int year = -1;
  Hash h;
  auto flush = [&] {
    if (year >= 0) out[year] = h.h;
  };
  std::size_t pos = 0;
  while (pos < r.output.size()) {
    auto nl = r.output.find('\n', pos);
    // The newline belongs to the line, and a last line without one is still taken, so a lost final
    // newline changes the hash.
    const std::size_t end = nl == std::string::npos ? r.output.size() : nl + 1;
    const std::string line = r.output.substr(pos, end - pos);
    if (line.rfind("== ", 0) == 0) {
      // The heading closes the year before it and starts a fresh hash; it is not hashed itself.
      // atoi stops at the newline, so "== 1583" gives 1583.
      flush();
      year = std::atoi(line.c_str() + 3);
      h = Hash{};
    } else {
      h.Add(line);
    }
    pos = end;
  }
  flush();
  if (r.status != 0) out[-1] = static_cast<std::uint64_t>(r.status);  // a failed run marks every year
  return out;
}

// The ranges must not overlap: main() folds every job that contains a year into its hash, so a
// year covered twice would no longer match the table.
std::vector<std::pair<int, int>> YearRanges(bool sample) {
  if (!sample) {
    // Blocks, so that two workers share the long columns.
    std::vector<std::pair<int, int>> r;
    // Gives 0..999, 1000..1999 and so on; min() cuts the last block down to 4000..4000.
    for (int y = kFirstYear; y <= kLastYear; y += 1000) r.push_back({y, std::min(y + 999, kLastYear)});
    return r;
  }
  // The ends of the range, the two-digit window, the first Easter, the
  // reform, the serial's first years, today's years and the far end.
  return {{0, 3}, {28, 33}, {97, 102}, {323, 327}, {1581, 1584}, {1899, 1900}, {2023, 2025}, {3999, 4000}};
}

std::vector<Column> Columns(const std::string& ani) {
  const std::string all = "JF,FetNat,Ani,Catho,Ortho,Juif,Islam";
  std::vector<Column> c;
  // The order of these entries is the order of the table's columns, and main() compares by
  // position.
  c.push_back({"paques", {"paques", "{A}"}});
  c.push_back({"saisons", {"saisons", "{A}"}});
  for (const char* format : {"liste", "groupes", "entrees"})
    c.push_back({std::string("fetes-") + format, {"fetes", "{A}", "--familles", all, "--ani", ani, "--format", format}});
  c.push_back({"fetes-defaut", {"fetes", "{A}"}});
  // One column per family, so a difference seen in the combined columns can be traced to its
  // family.
  for (const char* family : {"JF", "FetNat", "Ani", "Catho", "Ortho", "Juif", "Islam"})
    c.push_back({std::string("entrees-") + family,
                 {"fetes", "{A}", "--familles", family, "--ani", ani, "--format", "entrees"}});
  // Day, place and offset are fixed arguments, so the output does not hang on when or where the
  // check runs. These three columns need twelve runs per range each.
  for (const char* display : {"normal", "saints", "soleil"})
    c.push_back({std::string("mois-") + display,
                 {"mois", "{A}", "{M}", "--familles", all, "--ani", ani, "--affichage", display, "--aujourdhui",
                  "14/7/2024", "--lat", "48.85", "--lon", "-2.35", "--decalage", "1"},
                 true});
  return c;
}

// The one-off commands: a sample of each domain, every saint.
std::vector<std::vector<std::string>> OneOffs(bool sample) {
  std::vector<std::vector<std::string>> r;
  for (int m = 1; m <= 12; ++m) r.push_back({"paques", "1582", std::to_string(m)});
  // Runs from 0 and up to 31 for every month, so answers to impossible dates such as 31/2 are
  // recorded as well.
  for (int m = 0; m <= 12; ++m)
    for (int d = 0; d <= 31; ++d)
      if (!sample || (d + m) % 7 == 0) r.push_back({"saint", std::to_string(d), std::to_string(m)});
  const char* dates[] = {"1/1/100",   "15/10/1582", "4/10/1582", "29/2/1600", "1/3/1700",  "31/12/1899",
                         "11/1/2024", "14/7/2024",  "1/1/3000",  "29/2/4000", "31/12/9999", "15/6/1234"};
  // Four phases by twelve dates give 48 commands; the sample keeps phase 2 only, twelve of them.
  for (int phase = 0; phase <= 3; ++phase)
    for (const char* d : dates)
      if (!sample || phase == 2) r.push_back({"lune", std::to_string(phase), d});
  // Strides through 25 years with months 1, 6 and 11. The day is 1 + y % 28, hence 1 to 28, which
  // every month has: year 100 gives 17/1/100.
  if (!sample)
    for (int y = 100; y <= 9999; y += 397)
      for (int m = 1; m <= 12; m += 5) r.push_back({"lune", "0", std::to_string(1 + y % 28) + "/" + std::to_string(m) + "/" + std::to_string(y)});
  // Longitude comes first, then latitude, then the offset, the order in which the soleil command
  // receives them below.
  const char* places[][3] = {{"-2.35", "48.85", "1"}, {"0", "0", "0"},     {"18.95", "69.65", "2"},
                             {"-18.95", "-69.65", "23"}, {"74", "40.7", "19"}, {"-151.2", "-33.9", "10"}};
  for (const auto& p : places)
    for (int m = 1; m <= 12; ++m)
      for (int d : {1, 15, 21, 31})
        if (!sample || (m % 6 == 0 && d == 21)) r.push_back({"soleil", std::to_string(d), std::to_string(m), p[0], p[1], p[2]});
  return r;
}

// The result is both the key written to the table and the one looked up later. It must contain no
// tab, since a tab ends the key.
std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& a : v) s += (s.empty() ? "" : " ") + a;
  return s;
}

// Runs `count` jobs on `workers` threads.
template <class F>
void Parallel(std::size_t count, int workers, F one) {
  // Each worker takes the next free index until they run out, so long and short jobs even out and
  // no index is done twice. `one` is called from several threads at once.
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> pool;
  for (int w = 0; w < workers; ++w)
    pool.emplace_back([&] {
      for (std::size_t i = next++; i < count; i = next++) one(i);
    });
  // Joining here keeps everything the callback refers to alive, and makes the results complete
  // when the function returns.
  for (auto& t : pool) t.join();
}

// Years -> "0..31, 1583".
std::string Ranges(const std::vector<int>& years) {
  // Needs ascending years. For 0, 1, 2, 1583 the inner loop stops at 2, giving "0..2", then a lone
  // "1583".
  std::string s;
  for (std::size_t i = 0; i < years.size();) {
    std::size_t j = i;
    while (j + 1 < years.size() && years[j + 1] == years[j] + 1) ++j;
    s += (s.empty() ? "" : ", ") + std::to_string(years[i]) + (j > i ? ".." + std::to_string(years[j]) : "");
    i = j + 1;
  }
  return s;
}

int Usage() {
  std::cerr << "usage: regression_check --cli PATH --table FILE --ani FILE [--write] [--echantillon] [-j N]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string cli, tablePath, ani;
  bool write = false, sample = false;
  int workers = 2;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Steps over the value it takes. A missing one gives an empty string, which the check after
    // the loop refuses for the three paths; for -j it ends up as one worker.
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--cli") cli = value();
    else if (a == "--table") tablePath = value();
    else if (a == "--ani") ani = value();
    else if (a == "--write") write = true;
    else if (a == "--echantillon") sample = true;
    else if (a == "-j") workers = std::max(1, std::atoi(value().c_str()));
    else return Usage();
  }
  if (cli.empty() || tablePath.empty() || ani.empty()) return Usage();
  // Storing a sample would replace the table by one that lacks most years.
  if (write && sample) {
    std::cerr << "regression_check: --write needs the whole domain\n";
    return 2;
  }

  // The year table.
  const std::vector<Column> columns = Columns(ani);
  // Ordered by range, column and month. The folding below walks the jobs in this order, so the
  // months of a column enter its hash from 1 to 12.
  std::vector<Job> jobs;
  for (const auto& [first, last] : YearRanges(sample))
    for (std::size_t c = 0; c < columns.size(); ++c)
      for (int m = columns[c].months ? 1 : 0; m <= (columns[c].months ? 12 : 0); ++m) jobs.push_back({c, m, first, last});
  // Sized once here, because a vector that grew while the threads write to it would move its
  // elements.
  std::vector<std::map<int, std::uint64_t>> jobHashes(jobs.size());
  Parallel(jobs.size(), workers, [&](std::size_t i) {
    const Job& j = jobs[i];
    std::vector<std::string> args{cli};
    for (const std::string& a : columns[j.column].args)
      args.push_back(Replace(Replace(a, "{A}", std::to_string(j.first) + ".." + std::to_string(j.last)), "{M}",
                             std::to_string(j.month)));
    jobHashes[i] = HashByYear(Run(args));
  });
  // year -> column -> hash, the months of a column in order.
  std::map<int, std::vector<std::string>> computed;
  for (const auto& [first, last] : YearRanges(sample))
    for (int y = first; y <= last; ++y) {
      std::vector<std::string> row;
      for (std::size_t c = 0; c < columns.size(); ++c) {
        Hash h;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
          const Job& j = jobs[i];
          // One job passes for a plain column and twelve for a monthly one.
          if (j.column != c || y < j.first || y > j.last) continue;
          const auto& m = jobHashes[i];
          const auto it = m.find(y);
          // A year absent from the output gets a fixed marker, so a lost heading shows up as a
          // difference.
          h.Add(it == m.end() ? 0xdeadull : it->second);
          // The entry at -1 is the status of a failed run; mixing it in changes every year of that
          // range, even those printed correctly.
          if (m.count(-1)) h.Add(m.at(-1));
        }
        row.push_back(h.Hex());
      }
      computed[y] = row;
    }

  // The one-off commands.
  const auto oneOffs = OneOffs(sample);
  std::vector<std::string> oneOffHashes(oneOffs.size());
  Parallel(oneOffs.size(), workers, [&](std::size_t i) {
    std::vector<std::string> args{cli};
    args.insert(args.end(), oneOffs[i].begin(), oneOffs[i].end());
    const RunResult r = Run(args);
    Hash h;
    h.Add(r.output);
    // The same text with another exit status counts as a change.
    h.Add(static_cast<std::uint64_t>(r.status));
    oneOffHashes[i] = h.Hex();
  });

  if (write) {
    // Opened in binary so that line ends are stored as written.
    std::ofstream out(tablePath, std::ios::binary);
    out << "# Hashes of orvalis-cli output (FNV-1a), per year and per command.\n"
           "# Made by: bash scripts/regression.sh --refresh (only after an intended change of output).\n"
           "annee";
    for (const Column& c : columns) out << '\t' << c.name;
    out << '\n';
    for (const auto& [y, row] : computed) {
      out << y;
      for (const std::string& h : row) out << '\t' << h;
      out << '\n';
    }
    // This line also separates the two parts: the reader switches to commands when it meets it.
    out << "# commande\thash\n";
    for (std::size_t i = 0; i < oneOffs.size(); ++i) out << Joined(oneOffs[i]) << '\t' << oneOffHashes[i] << '\n';
    // A failed open leaves the stream in its failed state, so this test catches it along with
    // write errors met so far.
    if (!out) {
      std::cerr << "regression_check: cannot write " << tablePath << '\n';
      return 1;
    }
    std::cout << "table written: " << computed.size() << " years, " << oneOffs.size() << " commands\n";
    return 0;
  }

  // Read the stored table.
  std::ifstream in(tablePath, std::ios::binary);
  if (!in) {
    std::cerr << "regression_check: cannot read " << tablePath << '\n';
    return 1;
  }
  std::vector<std::string> header;
  std::map<int, std::vector<std::string>> stored;
  std::map<std::string, std::string> storedOneOffs;
  std::string line;
  bool inCommands = false;
  while (std::getline(in, line)) {
    // Must come before the test for '#' lines, which would skip this marker and leave the commands
    // to be read as years.
    if (line.rfind("# commande", 0) == 0) {
      inCommands = true;
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream ss(line);
    for (std::string f; std::getline(ss, f, '\t');) fields.push_back(f);
    if (inCommands) {
      if (fields.size() == 2) storedOneOffs[fields[0]] = fields[1];
    } else if (fields[0] == "annee") {
      header.assign(fields.begin() + 1, fields.end());
    } else {
      stored[std::atoi(fields[0].c_str())].assign(fields.begin() + 1, fields.end());
    }
  }
  std::vector<std::string> names;
  for (const Column& c : columns) names.push_back(c.name);
  // Names and order both have to agree, because the cells are matched by index afterwards.
  if (header != names) {
    std::cerr << "regression_check: the table's columns are not the check's; refresh it\n";
    return 1;
  }

  int differences = 0;
  std::map<std::string, std::vector<int>> byColumn;
  // Walks the computed years, not the stored ones, so a sample is compared with a full table
  // without the other years counting as missing. A year without a row differs in every column.
  for (const auto& [y, row] : computed) {
    const auto it = stored.find(y);
    for (std::size_t c = 0; c < row.size(); ++c)
      if (it == stored.end() || c >= it->second.size() || it->second[c] != row[c]) {
        byColumn[columns[c].name].push_back(y);
        ++differences;
      }
  }
  for (const auto& [name, years] : byColumn)
    std::cout << "DIFFERENT " << name << ": " << years.size() << " year(s): " << Ranges(years) << '\n';
  int commandDifferences = 0;
  for (std::size_t i = 0; i < oneOffs.size(); ++i) {
    const std::string key = Joined(oneOffs[i]);
    const auto it = storedOneOffs.find(key);
    if (it == storedOneOffs.end() || it->second != oneOffHashes[i]) {
      // Counting goes on past the fortieth while printing stops: 45 differences give 40 lines and
      // "... 5 more".
      if (++commandDifferences <= 40) std::cout << "DIFFERENT orvalis-cli " << key << '\n';
    }
  }
  if (commandDifferences > 40) std::cout << "... " << commandDifferences - 40 << " more command(s)\n";
  std::cout << computed.size() << " years x " << columns.size() << " outputs and " << oneOffs.size()
            << " commands compared" << (sample ? " (sample)" : "") << ": " << differences << " year output(s) and "
            << commandDifferences << " command(s) differ\n";
  return differences == 0 && commandDifferences == 0 ? 0 : 1;
}
