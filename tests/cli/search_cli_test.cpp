// chercher: the search over the year lists and the first names, against
// what fetes and prenoms print for the same years and terms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli_run.h"

namespace {

// No anniversaries file of the user's own gets in.
const std::string kNoHome = "HOME=/nonexistent XDG_DATA_HOME=";

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Split(const std::string& line, char sep) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const auto at = line.find(sep, start);
    fields.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return fields;
    start = at + 1;
  }
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

const char* const kMonths[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                               "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};

TEST(CliChercher, TableOfSearches) {
  const std::string kippour =
      "27/9/2031\tSamedi\tYom Kippour (Juif)\n15/9/2032\tMercredi\tYom Kippour (Juif)\n"
      "3/10/2033\tLundi\tYom Kippour (Juif)\n";
  const std::string helene = "prenom\tHélène ... 18 Août\nprenom\tHélène de Suède ... 31 Juillet\n";
  struct Row {
    std::string term;
    std::string out;
  } rows[] = {
      {"helene", helene + "2 résultats\n"},
      {"HELENE", helene + "2 résultats\n"},
      {"hélène", helene + "2 résultats\n"},
      {"yom kippour", kippour + "3 résultats\n"},
      {"YOM-KIPPOUR", kippour + "3 résultats\n"},
      {"yom kipour", "0 résultat\n"},
      {"xyzzy", "0 résultat\n"},
      {"יום כיפור", "0 résultat\n"},
      {"ÉLOI", "prenom\tEloi ... 1 Décembre\n1 résultat\n"},
  };
  for (const Row& r : rows) {
    const CliResult res = RunCli({"chercher", r.term, "2031..2033"}, kNoHome);
    EXPECT_EQ(res.status, 0) << r.term << res.err;
    EXPECT_EQ(res.out, r.out) << r.term;
    EXPECT_EQ(res.err, "") << r.term;
  }

  // The other searches of the table: their finds have the shape of the
  // contract and the count says how many lines came before it.
  for (const std::string term : {"jean baptiste", "Jean-Baptiste", "pentecote", "noel", "z"}) {
    const CliResult res = RunCli({"chercher", term, "2031..2033"}, kNoHome);
    ASSERT_EQ(res.status, 0) << term << res.err;
    const std::vector<std::string> lines = LinesOf(res.out);
    ASSERT_FALSE(lines.empty());
    const std::size_t n = lines.size() - 1;
    EXPECT_EQ(lines.back(), std::to_string(n) + (n <= 1 ? " résultat" : " résultats")) << term;
    bool namesBegun = false;
    for (std::size_t i = 0; i < n; ++i) {
      const std::vector<std::string> f = Split(lines[i], '\t');
      if (f[0] == "prenom") {
        namesBegun = true;
        EXPECT_EQ(f.size(), 2u) << lines[i];
      } else {
        EXPECT_FALSE(namesBegun) << "a feast after the names: " << lines[i];
        EXPECT_EQ(f.size(), 3u) << lines[i];
      }
    }
  }
  EXPECT_EQ(RunCli({"chercher", "jean baptiste", "2031"}, kNoHome).out,
            RunCli({"chercher", "JEAN-BAPTISTE", "2031"}, kNoHome).out);
  // Christmas 2031 is a Thursday; the name Noël is on 25 December too.
  const std::string noel = RunCli({"chercher", "noel", "2031"}, kNoHome).out;
  EXPECT_NE(noel.find("25/12/2031\tJeudi\tNoël\n"), std::string::npos) << noel;
  EXPECT_NE(noel.find("prenom\tNoël ... 25 Décembre\n"), std::string::npos) << noel;
}

// Every find of a feast is a line of fetes on its day, in its words, and
// every entry of fetes that holds the text is found.
TEST(CliChercher, AgreesWithFetes) {
  const std::string families = "JF,FetNat,Catho,Ortho,Juif,Islam";
  for (const std::string term : {"kippour", "Pâques", "fête nationale", "ramadan"}) {
    const CliResult found = RunCli({"chercher", term, "2030..2032"}, kNoHome);
    ASSERT_EQ(found.status, 0) << found.err;
    std::size_t feastFinds = 0;
    for (const std::string& line : LinesOf(found.out)) {
      const std::vector<std::string> f = Split(line, '\t');
      if (f.size() != 3) continue;
      ++feastFinds;
      const std::vector<std::string> date = Split(f[0], '/');
      ASSERT_EQ(date.size(), 3u) << line;
      const int day = std::stoi(date[0]), month = std::stoi(date[1]);
      // The list's line of that day: "Samedi 27 Septembre =  ... label ...".
      const std::string head = f[1] + " " + std::to_string(day) + " " + kMonths[month - 1] + " =";
      const std::vector<std::string> list =
          LinesOf(RunCli({"fetes", date[2], "--familles", families}, kNoHome).out);
      EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const std::string& l) {
        return l.rfind(head, 0) == 0 && l.find(f[2]) != std::string::npos;
      })) << line;
    }
    // Each year's entries (" mm dd   =  label") that hold the text, its
    // letters compared without case (the terms have no letter an accent changes
    // across the spellings).
    std::size_t entries = 0;
    for (int year = 2030; year <= 2032; ++year)
      for (const std::string& e :
           LinesOf(RunCli({"fetes", std::to_string(year), "--familles", families, "--format", "entrees"}, kNoHome).out))
        if (Lower(e).find(Lower(term)) != std::string::npos) ++entries;
    EXPECT_GT(entries, 0u) << term;
    EXPECT_EQ(feastFinds, entries) << term;
  }
}

TEST(CliChercher, YearsFamiliesAndAnniversaries) {
  // No year: today's and the next ten.
  const CliResult eleven = RunCli({"chercher", "yom kippour", "--aujourdhui", "15/12/2026"}, kNoHome);
  ASSERT_EQ(eleven.status, 0) << eleven.err;
  const std::vector<std::string> lines = LinesOf(eleven.out);
  ASSERT_EQ(lines.size(), 12u) << eleven.out;
  EXPECT_EQ(lines.front(), "21/9/2026\tLundi\tYom Kippour (Juif)");
  EXPECT_NE(lines[10].find("/2036\t"), std::string::npos) << lines[10];
  EXPECT_EQ(lines.back(), "11 résultats");
  // At the end of the calendar the years stop at 4000.
  const CliResult last = RunCli({"chercher", "noel", "--aujourdhui", "1/1/3999", "--familles", "JF"}, kNoHome);
  EXPECT_NE(last.out.find("25/12/4000\t"), std::string::npos);
  EXPECT_EQ(last.out.find("/4001\t"), std::string::npos);

  // Only the families asked for.
  EXPECT_EQ(RunCli({"chercher", "yom kippour", "2031", "--familles", "Catho"}, kNoHome).out, "0 résultat\n");

  // The anniversaries of the file given, with the age.
  const std::string ani = "/tmp/orvalis-chercher-" + std::to_string(getpid()) + ".txt";
  {
    std::ofstream f(ani, std::ios::binary);
    f << "03;05;Anniversaire d'Hélène;1990\r\n";
  }
  const CliResult withAni = RunCli({"chercher", "helene", "2031", "--ani", ani}, kNoHome);
  EXPECT_EQ(withAni.out,
            "5/3/2031\tMercredi\tAnniversaire d'Hélène (41)\n18/8/2031\tLundi\tBonne fête à Hélène (Ste Hélène)\n"
            "prenom\tHélène ... 18 Août\nprenom\tHélène de Suède ... 31 Juillet\n4 résultats\n");
  // The user's own file counts when it exists, as the window's does.
  const std::string home = "/tmp/orvalis-chercher-home-" + std::to_string(getpid());
  std::system(("mkdir -p " + home + "/.local/share/Orvalis/Orvalis && cp " + ani + " " + home +
               "/.local/share/Orvalis/Orvalis/Ani.txt")
                  .c_str());
  EXPECT_EQ(RunCli({"chercher", "helene", "2031"}, "HOME=" + home + " XDG_DATA_HOME=").out, withAni.out);
  std::system(("rm -rf " + home).c_str());
  std::remove(ani.c_str());
}

TEST(CliChercher, BadArguments) {
  const std::vector<std::vector<std::string>> cases = {
      {"chercher"},
      {"chercher", "noel", "4001"},
      {"chercher", "noel", "2031..2020"},
      {"chercher", "noel", "abc"},
      {"chercher", "noel", "2031", "extra"},
      {"chercher", "noel", "--familles", "Bouddha"},
      {"chercher", "noel", "--ani", "/nonexistent/Ani.txt"},
      {"chercher", "noel", "--aujourdhui", "31/2/2024"},
      {"chercher", "noel", "--inconnue", "1"},
      // A blank text, hyphens (read as spaces) included, would list everything.
      {"chercher", ""},
      {"chercher", " \t "},
      {"chercher", "-"},
      {"chercher", "--"},
      {"chercher", " - ", "2024"}};
  for (const auto& args : cases) {
    const CliResult r = RunCli(args, kNoHome);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_EQ(r.out, "") << args.back();
    EXPECT_EQ(r.err.rfind("orvalis-cli: ", 0), 0u) << r.err;
  }
  const CliResult help = RunCli({"chercher", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("chercher TEXTE [ANNEE]"), std::string::npos) << help.out;
}

}  // namespace
