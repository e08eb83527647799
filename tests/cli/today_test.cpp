// orvalis-cli aujourdhui: each line against what the other commands compute
// for the same fixed day.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

Lines Split(const std::string& out) {
  Lines lines;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    const auto tab = line.find('\t');
    lines.emplace_back(line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1));
  }
  return lines;
}

std::vector<std::string> Texts(const Lines& lines, const std::string& label) {
  std::vector<std::string> texts;
  for (const auto& [l, t] : lines)
    if (l == label) texts.push_back(t);
  return texts;
}

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == ':')) s.erase(0, 1);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> f;
  std::size_t start = 0;
  while (true) {
    const auto tab = line.find('\t', start);
    f.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return f;
    start = tab + 1;
  }
}

std::vector<std::string> OutLines(const std::string& out) {
  std::vector<std::string> v;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) v.push_back(line);
  return v;
}

class CliToday : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = ::testing::TempDir() + "orvalis-today-" + std::to_string(getpid());
    std::filesystem::create_directories(dir_ + "/home");
    ani_ = dir_ + "/ani.txt";
    std::ofstream(ani_, std::ios::binary) << "12;18;Marie;1986\r\n12;15;Noces;1990\r\n01;01;Jean;1950\r\n"
                                             "02;29;Léa;2000\r\n07;16;Été;XXXX\r\n";
    // No stored place unless a test writes one.
    env_ = "HOME=" + ShellQuote(dir_ + "/home") + " XDG_CONFIG_HOME= XDG_DATA_HOME=";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  CliResult Today(const std::string& day, std::vector<std::string> more = {}) {
    std::vector<std::string> args{"aujourdhui", "--aujourdhui", day, "--ani", ani_};
    args.insert(args.end(), more.begin(), more.end());
    return RunCli(args, env_);
  }

  std::string dir_, ani_, env_;
};

TEST_F(CliToday, EachLineIsWhatTheOtherCommandsSay) {
  struct Day {
    int d, m, y;
    const char* week;
  } days[] = {{15, 12, 2026, "51"}, {1, 1, 2027, "53"}, {29, 2, 2028, "9"}, {14, 7, 2024, "28"}};
  for (const Day& day : days) {
    const std::string date = std::to_string(day.d) + "/" + std::to_string(day.m) + "/" + std::to_string(day.y);
    const std::string D = std::to_string(day.d), M = std::to_string(day.m), Y = std::to_string(day.y);
    SCOPED_TRACE(date);
    const auto r = Today(date, {"--lat", "48.85", "--lon", "-2.35", "--decalage", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const Lines lines = Split(r.out);

    // The order of the labels, each once but the feasts and reminders.
    std::vector<std::string> order;
    for (const auto& [label, text] : lines)
      if (order.empty() || order.back() != label) order.push_back(label);
    std::vector<std::string> expectedOrder{"Date", "Semaine", "Hébreu", "Musulman", "Républicain", "'Pataphysique",
                                           "Saint", "Fête", "Lune", "Soleil", "Rappel"};
    std::erase_if(expectedOrder, [&](const std::string& l) { return Texts(lines, l).empty(); });
    EXPECT_EQ(order, expectedOrder);

    const std::string weekday = Fields(OutLines(RunCli({"jj", Y, M, D}).out).at(0)).at(1);
    ASSERT_EQ(Texts(lines, "Date").size(), 1u);
    EXPECT_EQ(Texts(lines, "Date")[0].rfind(weekday + " " + D + " ", 0), 0u) << Texts(lines, "Date")[0];
    EXPECT_EQ(Texts(lines, "Semaine"), std::vector<std::string>{day.week});

    // The Hebrew day as the Hebrew year window marks today.
    std::string hebrew;
    for (const std::string& year : {Y, std::to_string(day.y + 1)})
      for (const std::string& line : OutLines(RunCli({"hebreu", year, "--aujourdhui", date}).out))
        if (line.rfind("Aujourd'hui\t", 0) == 0 && line.size() > 12) hebrew = line.substr(12);
    ASSERT_FALSE(hebrew.empty());
    EXPECT_EQ(Texts(lines, "Hébreu"), std::vector<std::string>{hebrew});

    // The rows of the correspondence window.
    const auto rows = OutLines(RunCli({"convertir", "12", D, M, Y}).out);
    ASSERT_EQ(rows.size(), 25u);
    auto row = [&](int choix) { return Trimmed(Fields(rows.at(static_cast<std::size_t>(choix + 2))).at(1)); };
    EXPECT_EQ(Texts(lines, "Musulman"), std::vector<std::string>{row(22)});
    EXPECT_EQ(Texts(lines, "Républicain"), std::vector<std::string>{row(17)});
    EXPECT_EQ(Texts(lines, "'Pataphysique"), std::vector<std::string>{row(21)});

    const std::string saint = OutLines(RunCli({"saint", D, M}).out).at(0);
    EXPECT_EQ(Texts(lines, "Saint"), saint.empty() ? std::vector<std::string>{} : std::vector<std::string>{saint});

    // Today's feasts of the list, the anniversaries with them.
    std::vector<std::string> feasts;
    char key[8];
    std::snprintf(key, sizeof key, " %02d %02d", day.m, day.d);
    for (const std::string& e : OutLines(RunCli({"fetes", Y, "--format", "entrees", "--familles", "JF,Catho,Ortho,Juif,Islam,Ani", "--ani", ani_}).out))
      if (e.rfind(key, 0) == 0) feasts.push_back(Trimmed(e.substr(e.find('=') + 1)));
    EXPECT_EQ(Texts(lines, "Fête"), feasts);

    // The moon's age on today's tile (the red one), then the next phase.
    std::string age;
    for (const std::string& tile : OutLines(RunCli({"mois", Y, M, "--aujourdhui", date}).out))
      if (Fields(tile).size() == 7 && Fields(tile)[3] == "rouge") age = Fields(tile)[5];
    ASSERT_FALSE(age.empty());
    ASSERT_EQ(Texts(lines, "Lune").size(), 1u);
    const std::string moon = Texts(lines, "Lune")[0];
    EXPECT_EQ(moon.rfind(age + (age == "0" || age == "1" ? " jour, " : " jours, "), 0), 0u) << moon;
    // The phase named is the first from today's midnight on: its instant is
    // what "lune" gives for its own day, and no phase falls between.
    const char* const names[] = {"Nouvelle Lune", "Premier quartier", "Pleine Lune", "Dernier quartier"};
    auto sortable = [](const std::string& t) {  // "dd/mm/yyyy à hh:mm:ss" -> "yyyymmddhh:mm:ss"
      return t.substr(6, 4) + t.substr(3, 2) + t.substr(0, 2) + t.substr(t.find(" à ") + 4);
    };
    char todayKey[16];
    std::snprintf(todayKey, sizeof todayKey, "%04d%02d%02d", day.y, day.m, day.d);
    int named = -1;
    std::string instant;
    for (int phase = 0; phase < 4; ++phase) {
      const std::string mark = std::string(", ") + names[phase] + " le ";
      if (const auto at = moon.find(mark); at != std::string::npos) {
        named = phase;
        instant = moon.substr(at + mark.size(), moon.find(" (GMT)") - at - mark.size());
      }
    }
    ASSERT_GE(named, 0) << moon;
    const std::string ownDay = std::to_string(std::stoi(instant.substr(0, 2))) + "/" +
                               std::to_string(std::stoi(instant.substr(3, 2))) + "/" + instant.substr(6, 4);
    EXPECT_EQ(OutLines(RunCli({"lune", std::to_string(named), ownDay}).out).at(0), instant);
    EXPECT_GE(sortable(instant), std::string(todayKey)) << moon;
    for (int phase = 0; phase < 4; ++phase) {
      const std::string other = OutLines(RunCli({"lune", std::to_string(phase), date}).out).at(0);
      if (sortable(other) >= std::string(todayKey)) {
        EXPECT_GE(sortable(other), sortable(instant)) << other;
      }
    }

    const auto sun = OutLines(RunCli({"soleil", D, M, "-2.35", "48.85", "1"}).out);
    EXPECT_EQ(Texts(lines, "Soleil"), std::vector<std::string>{sun.back()});
  }
}

TEST_F(CliToday, RemindersOfTheDaysToCome) {
  struct Row {
    const char* today;
    std::vector<std::string> more;
    std::vector<std::string> expected;
  } rows[] = {
      // Today's own anniversary is a feast of the day, not a reminder; the
      // last day of the week is in, the turn of the year keeps the ages.
      {"15/12/2026", {}, {"18/12/2026\tVendredi\tMarie (40)\tdans 3 jours"}},
      {"11/12/2026", {}, {"15/12/2026\tMardi\tNoces (36)\tdans 4 jours", "18/12/2026\tVendredi\tMarie (40)\tdans 7 jours"}},
      {"10/12/2026", {}, {"15/12/2026\tMardi\tNoces (36)\tdans 5 jours"}},
      {"28/12/2026",
       {"--jours", "4"},
       {"1/1/2027\tVendredi\tBonne fête à Marie (Jour de l'an)\tdans 4 jours", "1/1/2027\tVendredi\tJean (77)\tdans 4 jours"}},
      {"28/12/2026", {"--jours", "3"}, {}},
      // 29 February on 28 February in a common year.
      {"27/2/2027", {"--jours", "1"}, {"28/2/2027\tDimanche\tLéa (27)\tdans 1 jour"}},
      // Without a year, no age; a day past this year comes next year.
      {"14/7/2026", {}, {"16/7/2026\tJeudi\tÉté\tdans 2 jours"}},
      {"17/7/2026", {"--jours", "366"}, {}},  // checked below: next July
      // The feasts of the families asked for, beside the anniversaries.
      {"22/12/2026", {"--rappel-familles", "JF", "--jours", "3"}, {"25/12/2026\tVendredi\tNoël\tdans 3 jours"}},
      {"15/12/2026", {"--jours", "0"}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.today);
    const auto r = Today(row.today, row.more);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto got = Texts(Split(r.out), "Rappel");
    if (row.more.size() == 2 && row.more[1] == "366") {
      ASSERT_FALSE(got.empty());
      EXPECT_EQ(got.back(), "16/7/2027\tVendredi\tÉté\tdans 364 jours");
    } else {
      EXPECT_EQ(got, row.expected);
    }
  }
}

TEST_F(CliToday, StoredPlaceElseTheDefaultPlace) {
  auto sunOf = [&](const std::string& env) {
    const auto r = RunCli({"aujourdhui", "--aujourdhui", "21/6/2026", "--decalage", "2", "--ani", ani_}, env);
    EXPECT_EQ(r.status, 0) << r.err;
    const auto t = Texts(Split(r.out), "Soleil");
    return t.empty() ? std::string() : t[0];
  };
  auto sunLine = [](const char* lonW, const char* lat) {
    return OutLines(RunCli({"soleil", "21", "6", lonW, lat, "2"}).out).back();
  };
  // Nothing stored: the default place of the sun display.
  EXPECT_EQ(sunOf(env_), sunLine("-2.2", "49"));
  // The place of the location window, as it writes it.
  std::filesystem::create_directories(dir_ + "/home/.config/Orvalis");
  std::ofstream(dir_ + "/home/.config/Orvalis/Orvalis.conf")
      << "[Options]\nJF=1\n\n[Coord]\nLat=\"45766,6666666667\"\nLon=-4850\nNom=Lyon\n";
  EXPECT_EQ(sunOf(env_), sunLine("-4.85", "45.7666666666667"));
  // XDG_CONFIG_HOME names the folder when set.
  std::filesystem::create_directories(dir_ + "/xdg/Orvalis");
  std::ofstream(dir_ + "/xdg/Orvalis/Orvalis.conf") << "[Coord]\nLat=60000\nLon=-25000\n";
  EXPECT_EQ(sunOf("HOME=" + ShellQuote(dir_ + "/home") + " XDG_CONFIG_HOME=" + ShellQuote(dir_ + "/xdg")),
            sunLine("-25", "60"));
  // A damaged value counts as missing, as in the window.
  std::ofstream(dir_ + "/home/.config/Orvalis/Orvalis.conf") << "[Coord]\nLat=@Variant(\\0\\0)\nLon=abc\n";
  EXPECT_EQ(sunOf(env_), sunLine("-2.2", "49"));
  // Given on the command line, the place wins.
  const auto r = RunCli({"aujourdhui", "--aujourdhui", "21/6/2026", "--lat", "60", "--lon", "-25", "--decalage", "2"},
                        env_);
  EXPECT_EQ(Texts(Split(r.out), "Soleil"), std::vector<std::string>{sunLine("-25", "60")});
}

// Today's sun on today's own clock: winter time on 1 January, summer time on
// 1 July, whatever the offset of the moment the command runs.
TEST_F(CliToday, SunOnTheClockOfTheDay) {
  auto sun = [&](const char* day, const std::vector<std::string>& more) {
    std::vector<std::string> args = {"aujourdhui", "--aujourdhui", day, "--lat", "48.85", "--lon", "-2.35"};
    args.insert(args.end(), more.begin(), more.end());
    return Texts(Split(RunCli(args, env_).out), "Soleil");
  };
  EXPECT_EQ(sun("1/1/2026", {"--fuseau", "Europe/Paris"}), std::vector<std::string>{"08:44 - 17:04"});
  EXPECT_EQ(sun("1/7/2026", {"--fuseau", "Europe/Paris"}), std::vector<std::string>{"05:51 - 21:58"});
  EXPECT_EQ(sun("1/7/2026", {"--decalage", "1"}), std::vector<std::string>{"04:51 - 20:58"});
}

TEST_F(CliToday, BadArgumentsAndNoFile) {
  const std::vector<std::vector<std::string>> bad = {
      {"aujourdhui", "--jours", "367"},         {"aujourdhui", "--jours", "-1"},
      {"aujourdhui", "--jours", "x"},           {"aujourdhui", "--familles", "Nope"},
      {"aujourdhui", "--rappel-familles", "Nope"}, {"aujourdhui", "--ani", "/nonexistent/ani.txt"},
      {"aujourdhui", "--aujourdhui", "1/1/5000"}, {"aujourdhui", "--aujourdhui", "31/2/2026"},
      {"aujourdhui", "--lat", "91"},            {"aujourdhui", "extra"}};
  for (auto args : bad) {
    if (args[1] != "--aujourdhui") args.insert(args.end(), {"--aujourdhui", "15/12/2026"});
    const auto r = RunCli(args, env_);
    EXPECT_EQ(r.status, 2) << args[1] << " " << args[2];
    EXPECT_EQ(r.out, "") << args[1];
    EXPECT_EQ(r.err.rfind("orvalis-cli: ", 0), 0u) << r.err;
  }
  // No anniversaries file of the user's: no reminder, and no failure.
  const auto r = RunCli({"aujourdhui", "--aujourdhui", "15/12/2026"}, env_);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Texts(Split(r.out), "Rappel").empty());
  EXPECT_EQ(Texts(Split(r.out), "Date"), std::vector<std::string>{"Mardi 15 décembre 2026"});
  // Its usage, and the general one, name it.
  EXPECT_NE(RunCli({"aujourdhui", "--help"}).out.find("--rappel-familles"), std::string::npos);
  EXPECT_NE(RunCli({"aide"}).out.find("aujourdhui [--jours N]"), std::string::npos);
}

}  // namespace
