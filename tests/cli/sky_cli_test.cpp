// ciel, eclipses, mois --affichage lune and the Ciel family on the command
// line. The zone is always named: no test reads the machine's.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "cli_run.h"

namespace {

std::vector<std::string> Lines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Cuts at the first tab, so a value keeps any later one. A line without a tab is dropped, and a
// repeated label keeps its last value. The tests read the map with at(), which throws on an absent
// label and so fails the test.
std::map<std::string, std::string> Items(const std::string& out) {
  std::map<std::string, std::string> items;
  for (const std::string& l : Lines(out)) {
    const auto tab = l.find('\t');
    if (tab != std::string::npos) items[l.substr(0, tab)] = l.substr(tab + 1);
  }
  return items;
}

TEST(CliCiel, OneLinePerItemInTheWindowsOrder) {
  const auto r = RunCli({"ciel", "12/8/2026", "--lat", "48.85", "--lon", "-2.35", "--fuseau", "Europe/Paris"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto lines = Lines(r.out);
  // Stops the test here on short output, before the fixed indexes below read past the end.
  ASSERT_GE(lines.size(), 30u);
  EXPECT_EQ(lines[0], "Jour\tMercredi 12 août 2026 (48,85° N, 2,35° E)");
  EXPECT_EQ(lines[1], "Heures\tHeures légales de Europe/Paris (UTC+2 ce jour-là)");
  EXPECT_EQ(lines[2], "Soleil : Lever\t06:39");
  EXPECT_EQ(lines[3], "Soleil : Coucher\t21:12");
  // Exactly one tab per line is what lets Items split each line into a label and a value without
  // losing any.
  for (const std::string& l : lines) EXPECT_EQ(std::count(l.begin(), l.end(), '\t'), 1) << l;
  const auto items = Items(r.out);
  EXPECT_EQ(items.at("Éclipse : Nature"), "Éclipse totale de Soleil");
  EXPECT_EQ(items.at("Éclipse : Soleil couvert"), "92 %");
  EXPECT_EQ(items.at("Zodiaque : Signe du Soleil"), "Lion");
  // Only the start is compared: the phase and that a time follows, not which time.
  EXPECT_EQ(items.at("Lune : Phase").rfind("Nouvelle Lune à ", 0), 0u);
  // The sun display's own rise and set, whatever the zone's summer time.
  EXPECT_EQ(RunCli({"soleil", "12", "8", "-2.35", "48.85", "2"}).out, "   Soleil   \n06:39 - 21:12\n");
}

TEST(CliCiel, ZoneAndPlace) {
  // The same instants in another zone's clock: Paris's noon in UTC.
  const auto utc = Items(RunCli({"ciel", "21/6/2026", "--lat", "48.85", "--lon", "-2.35", "--fuseau", "UTC"}).out);
  const auto paris =
      Items(RunCli({"ciel", "21/6/2026", "--lat", "48.85", "--lon", "-2.35", "--fuseau", "Europe/Paris"}).out);
  // Paris is at UTC+2 in June, so 11:52 here and 13:52 below are one instant.
  EXPECT_EQ(utc.at("Soleil : Passage au méridien"), "11:52");
  EXPECT_EQ(paris.at("Soleil : Passage au méridien"), "13:52");
  // At the solstice the midnight Sun stands near 48.85 + 23.44 - 90 = -17.7°, just short of the
  // -18° of astronomical night.
  EXPECT_EQ(paris.at("Soleil : Aube astronomique"), "pas de nuit noire");
  // Tromsø's midnight sun.
  const auto north =
      Items(RunCli({"ciel", "21/6/2026", "--lat", "69.65", "--lon", "-18.96", "--fuseau", "Europe/Oslo"}).out);
  // Here the midnight Sun is near 69.65 + 23.44 - 90 = +3.1°: it neither sets nor gets down to the
  // -6° of civil dawn.
  EXPECT_EQ(north.at("Soleil : Lever"), "Ne se couche pas");
  EXPECT_EQ(north.at("Soleil : Aube civile"), "le Soleil ne descend pas à -6°");
}

TEST(CliCiel, BadArgumentsAndFarYears) {
  // Each row holds one mistake, some of them near misses of accepted words, such as "lunes" for
  // "lune". An empty zone name is refused too, not taken as no zone given.
  const std::vector<std::vector<std::string>> bad = {
      {"ciel"},
      {"ciel", "32/1/2026"},
      {"ciel", "1/1/2026", "--fuseau", "Mars/Olympus"},
      {"ciel", "1/1/2026", "--fuseau", ""},
      {"ciel", "1/1/2026", "--lat", "91"},
      {"ciel", "1/1/2026", "--lon", "abc"},
      {"ciel", "1/1/2026", "2/1/2026"},
      {"eclipses", "4001"},
      {"eclipses", "2026", "--fuseau", "Nowhere"},
      {"mois", "2026", "8", "--affichage", "lunes"},
      {"fetes", "2026", "--familles", "Cieux"},
  };
  for (const auto& args : bad) ExpectRefused(args);
  // Past the ephemeris the lines say so; the ends of the calendar answer.
  const auto far = Items(RunCli({"ciel", "1/6/3500", "--fuseau", "UTC"}).out);
  EXPECT_EQ(far.at("Lune : Lever"), "hors de la portée des éphémérides (après avril 3003)");
  // Only the status counts for these two days, not what is printed.
  EXPECT_EQ(RunCli({"ciel", "1/1/100", "--fuseau", "UTC"}).status, 0);
  EXPECT_EQ(RunCli({"ciel", "31/12/9999", "--fuseau", "UTC"}).status, 0);
  EXPECT_EQ(RunCli({"eclipses", "3500", "--fuseau", "UTC"}).out, "hors de la portée des éphémérides (après avril 3003)\n");
  EXPECT_EQ(RunCli({"eclipses", "0", "--fuseau", "UTC"}).status, 0);
}

TEST(CliEclipses, TheYearsEclipsesFromTwoPlaces) {
  const auto paris = RunCli({"eclipses", "2026", "--lat", "48.85", "--lon", "-2.35", "--fuseau", "Europe/Paris"});
  ASSERT_EQ(paris.status, 0) << paris.err;
  // Times follow the zone's offset on each date, UTC+1 in February and March, UTC+2 in August. The
  // last column depends on the kind: a percentage for a solar eclipse, a decimal magnitude for a
  // lunar one, or that it can't be seen from the place.
  EXPECT_EQ(paris.out,
            "17/2/2026\tsolaire\tÉclipse annulaire de Soleil\t13:12\tinvisible d'ici\n"
            "3/3/2026\tlunaire\tÉclipse totale de Lune\t12:34\tinvisible d'ici\n"
            "12/8/2026\tsolaire\tÉclipse totale de Soleil\t20:17\t92 %\n"
            "28/8/2026\tlunaire\tÉclipse partielle de Lune\t06:13\t0,93\n");
  // Oviedo, on the path of totality.
  const auto oviedo = Lines(RunCli({"eclipses", "2026", "--lat", "43.36", "--lon", "5.85", "--fuseau", "Europe/Madrid"}).out);
  ASSERT_EQ(oviedo.size(), 4u);
  // Madrid and Paris share the same clock in August, so 20:28 against 20:17 comes from the place:
  // a solar eclipse is timed for the observer.
  EXPECT_EQ(oviedo[2], "12/8/2026\tsolaire\tÉclipse totale de Soleil\t20:28\t100 %");
  // A range heads each year.
  const auto range = Lines(RunCli({"eclipses", "2026..2027", "--fuseau", "UTC"}).out);
  ASSERT_FALSE(range.empty());
  EXPECT_EQ(range[0], "== 2026");
  EXPECT_NE(std::find(range.begin(), range.end(), "== 2027"), range.end());
}

TEST(CliMoisLune, TilesHoldTheMoonsTimes) {
  const auto r = RunCli({"mois", "2026", "8", "--affichage", "lune", "--lat", "48.85", "--lon", "-2.35", "--fuseau",
                         "Europe/Paris", "--aujourdhui", "1/1/2026"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines(r.out);
  // Two lines come before the tile of 1 August, at index 2, so 31 days need at least 33 lines.
  // Breaks within a tile's text are printed as a backslash and an n, which keeps each tile on one
  // line.
  ASSERT_GE(lines.size(), 33u);
  // 1 August 2026 is a Saturday: tile 6.
  EXPECT_EQ(lines[2].substr(0, lines[2].find("\t1 Aout")), "6\t(1)\\nLever 22:36\\nCoucher 09:23");
  bool noRise = false;
  for (const std::string& l : lines) {
    // The leading tab keeps 16 and 26 August from matching. Moonrise slips later from day to day
    // until it passes midnight, which leaves one date without any. If the tile is missing, noRise
    // stays false and the test fails.
    if (l.find("\t6 Aout 2026\t") != std::string::npos) noRise = l.find("Pas de lever") != std::string::npos;
    if (l.find("Aout 2026") != std::string::npos) EXPECT_NE(l.find("\targent\t"), std::string::npos) << l;
  }
  EXPECT_TRUE(noRise);
}

TEST(CliCielFamily, ListSearchAndExport) {
  const std::vector<std::string> place = {"--lat", "48.85", "--lon", "-2.35", "--fuseau", "Europe/Paris"};
  // Takes its arguments by value, so appending the place leaves the caller's list alone.
  auto with = [&](std::vector<std::string> args) {
    args.insert(args.end(), place.begin(), place.end());
    return RunCli(args);
  };
  const auto list = with({"fetes", "2026", "--familles", "JF,Ciel"});
  ASSERT_EQ(list.status, 0) << list.err;
  const auto lines = Lines(list.out);
  // Compares whole lines, so the trailing space in the expected texts counts.
  auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  // Feasts of both families on one day share a line, joined by a plus sign.
  EXPECT_TRUE(has("Vendredi 20 Mars =  Equinoxe de printemps  +   Le Soleil entre dans le signe du Bélier "));
  // The same time and percentage as the eclipses command gives for Paris.
  EXPECT_TRUE(has("Mercredi 12 Août =  Éclipse totale de Soleil, maximum à 20:17, 92 % du Soleil couvert "));
  // Not in the default families.
  EXPECT_EQ(RunCli({"fetes", "2026"}).out.find("Périgée"), std::string::npos);

  const auto found = with({"chercher", "super lune", "2026", "--familles", "Ciel"});
  EXPECT_EQ(found.status, 0) << found.err;
  EXPECT_NE(found.out.find("24/12/2026\tJeudi\tSuper lune\n"), std::string::npos) << found.out;
  EXPECT_NE(found.out.find("1 résultat"), std::string::npos) << found.out;

  const auto ics = with({"ical", "2026", "--familles", "Ciel"});
  EXPECT_EQ(ics.status, 0) << ics.err;
  EXPECT_NE(ics.out.find("Le Soleil entre dans le signe du Bélier"), std::string::npos);
  // The list's 20 March again, as a date without a time.
  EXPECT_NE(ics.out.find("DTSTART;VALUE=DATE:20260320"), std::string::npos);
}

}  // namespace
