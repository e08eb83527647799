// The sky of a day and of a year. The expected times come from another
// ephemeris (astronomy-engine 2.1), written to the minute in the legal time
// of the zone named; the program may differ from it by a minute at most
// (its own rounding and the two theories' differences).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "astro/eclipses.h"
#include "astro/ephemeris.h"
#include "astro/moon_state.h"
#include "astro/rise_set.h"
#include "astro/sky_year.h"
#include "astro/zodiac.h"
#include "core/day_number.h"
#include "export/ical_export.h"
#include "feasts/reminders.h"
#include "feasts/year_feasts.h"
#include "mainwindow/month_grid.h"
#include "mainwindow/search_model.h"
#include "mainwindow/year_view.h"
#include "printing/sky_day_printout.h"
#include "sky/sky_day.h"

namespace orv {
namespace {

constexpr char kParis[] = "Europe/Paris";

// "hh:mm" -> minutes of the day; -1 for any other text.
int Minutes(const std::string& t) {
  if (t.size() != 5 || t[2] != ':') return -1;
  return std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(3, 2));
}

const SkyLine* Find(const SkyDay& d, const std::string& section, const std::string& label) {
  for (const SkySection& s : d.sections)
    if (s.title == section)
      for (const SkyLine& l : s.lines)
        if (l.label == label) return &l;
  return nullptr;
}

std::string Text(const SkyDay& d, const std::string& section, const std::string& label) {
  const SkyLine* l = Find(d, section, label);
  return l ? l->text : "<absent>";
}

struct DayCase {
  const char* name;
  double lat, lonWest;
  const char* zone;
  int y, m, d;
  // section, label, expected: "hh:mm" within a minute, or a text exactly.
  std::vector<std::array<const char*, 3>> lines;
};

TEST(SkyDay, TimesOfKnownDays) {
  const DayCase cases[] = {
      {"Paris, solstice d'été", 48.85, -2.35, kParis, 2026, 6, 21,
       {{"Lune", "Lever", "13:30"}, {"Lune", "Coucher", "01:23"}, {"Lune", "Passage au méridien", "19:41"},
        {"Soleil", "Passage au méridien", "13:52"}, {"Soleil", "Aube civile", "05:04"},
        {"Soleil", "Crépuscule civil", "22:40"}, {"Soleil", "Aube nautique", "04:04"},
        {"Soleil", "Crépuscule nautique", "23:41"}, {"Soleil", "Aube astronomique", "pas de nuit noire"},
        {"Soleil", "Crépuscule astronomique", "pas de nuit noire"}, {"Lune", "Fraction éclairée", "45 %"}}},
      {"Paris, solstice d'hiver", 48.85, -2.35, kParis, 2026, 12, 21,
       {{"Lune", "Lever", "14:12"}, {"Lune", "Coucher", "05:44"}, {"Soleil", "Passage au méridien", "12:49"},
        {"Soleil", "Aube civile", "08:04"}, {"Soleil", "Crépuscule civil", "17:33"},
        {"Soleil", "Aube nautique", "07:23"}, {"Soleil", "Crépuscule nautique", "18:14"},
        {"Soleil", "Aube astronomique", "06:45"}, {"Soleil", "Crépuscule astronomique", "18:52"},
        {"Lune", "Fraction éclairée", "90 %"}}},
      {"Tromsø, jour polaire", 69.65, -18.96, "Europe/Oslo", 2026, 6, 21,
       {{"Soleil", "Lever", "Ne se couche pas"}, {"Soleil", "Durée du jour", "24 h 00 min"},
        {"Soleil", "Aube civile", "le Soleil ne descend pas à -6°"},
        {"Soleil", "Crépuscule nautique", "le Soleil ne descend pas à -12°"},
        {"Soleil", "Aube astronomique", "pas de nuit noire"}, {"Lune", "Lever", "12:18"},
        {"Lune", "Coucher", "00:37"}}},
      {"Tromsø, nuit polaire", 69.65, -18.96, "Europe/Oslo", 2026, 12, 21,
       {{"Soleil", "Lever", "Ne se lève pas"}, {"Soleil", "Durée du jour", "0 h 00 min"},
        {"Soleil", "Aube civile", "09:31"}, {"Soleil", "Crépuscule civil", "13:53"},
        {"Soleil", "Aube astronomique", "06:28"}, {"Soleil", "Crépuscule astronomique", "16:56"},
        {"Lune", "Lever", "Ne se couche pas"}, {"Lune", "Passage au méridien", "21:24"}}},
      {"Santiago du Chili, été austral", -33.45, 70.65, "America/Santiago", 2026, 12, 21,
       {{"Lune", "Lever", "18:38"}, {"Lune", "Coucher", "03:44"}, {"Soleil", "Passage au méridien", "13:41"},
        {"Soleil", "Aube civile", "06:01"}, {"Soleil", "Crépuscule civil", "21:21"},
        {"Soleil", "Aube astronomique", "04:46"}, {"Soleil", "Crépuscule astronomique", "22:35"}}},
      {"Paris, un jour sans lever de Lune", 48.85, -2.35, kParis, 2026, 8, 6,
       {{"Lune", "Lever", "Pas de lever"}, {"Lune", "Coucher", "15:50"}, {"Lune", "Passage au méridien", "07:38"}}},
  };
  for (const DayCase& c : cases) {
    const SkyDay d = ComputeSkyDay(DayFromGregorian(c.y, c.m, c.d), SkyPlace{c.lat, c.lonWest, ""}, c.zone);
    for (const auto& [section, label, expected] : c.lines) {
      const std::string got = Text(d, section, label);
      const int want = Minutes(expected);
      if (want >= 0)
        EXPECT_NEAR(Minutes(got), want, 1) << c.name << ": " << section << " " << label << " = " << got;
      else
        EXPECT_EQ(got, expected) << c.name << ": " << section << " " << label;
    }
  }
}

// The Sun's rise and set are the sun display's own, to the letter.
TEST(SkyDay, SunriseIsTheGridsSunDisplay) {
  const SkyDay d = ComputeSkyDay(DayFromGregorian(2026, 1, 1), SkyPlace{48.85, -2.35, "Paris"}, kParis);
  EXPECT_EQ(SunTimesText(1, 1, -2.35, 48.85, 1), "   Soleil   \r\n" + Text(d, "Soleil", "Lever") + " - " +
                                                    Text(d, "Soleil", "Coucher"));
  EXPECT_EQ(d.title, "Le ciel du jour");
  EXPECT_NE(d.heading.find("Jeudi 1 janvier 2026"), std::string::npos) << d.heading;
  EXPECT_NE(d.heading.find("Paris"), std::string::npos);
  EXPECT_NE(d.clockNote.find("UTC+1"), std::string::npos) << d.clockNote;
}

// Day length and its change, with the Moon's state and the Sun's sign.
TEST(SkyDay, LengthPhaseAndSign) {
  const SkyDay d = ComputeSkyDay(DayFromGregorian(2026, 3, 21), SkyPlace{48.85, -2.35, ""}, kParis);
  // About 12 h 11 min at Paris the day after the equinox, and some 3 min 50 s longer.
  EXPECT_EQ(Text(d, "Soleil", "Durée du jour").substr(0, 6), "12 h 1") << Text(d, "Soleil", "Durée du jour");
  const std::string change = Text(d, "Soleil", "Depuis la veille");
  EXPECT_EQ(change.substr(0, 7), "+3 min ") << change;
  EXPECT_EQ(Text(d, "Zodiaque", "Signe du Soleil"), "Bélier");
  EXPECT_EQ(Text(d, "Zodiaque", "Entré le"), "Vendredi 20 mars 2026 à 15:46");
  // The full moon of 24 December 2026 at 01:28 UT is near perigee (356,641 km on the 24th at 08:32 UT).
  const SkyDay full = ComputeSkyDay(DayFromGregorian(2026, 12, 24), SkyPlace{48.85, -2.35, ""}, kParis);
  EXPECT_EQ(Text(full, "Lune", "Phase").rfind("Pleine Lune à ", 0), 0u) << Text(full, "Lune", "Phase");
  EXPECT_EQ(Text(full, "Lune", "Fraction éclairée"), "100 %");
  const std::string km = Text(full, "Lune", "Distance");
  EXPECT_TRUE(km.rfind("356 ", 0) == 0 || km.rfind("357 ", 0) == 0) << km;
  // The next phases in time order, the grid's phase instants beside their GMT.
  const SkyLine* next = Find(full, "Lune", "Dernier quartier");
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next->text.find("GMT)"), std::string::npos);
}

TEST(SkyDay, CourseOfTheMoon) {
  // The Moon's declination was least (-27.9°, astronomy-engine) on 22
  // August 2026: descending before, rising after.
  const auto before = MoonStateAt(JulianDay(2026, 8, 18.5));
  const auto after = MoonStateAt(JulianDay(2026, 8, 26.5));
  ASSERT_TRUE(before && after);
  EXPECT_FALSE(before->rising);
  EXPECT_TRUE(after->rising);
  EXPECT_NEAR(before->declination, -18.7, 0.5);
  const auto turn = NextDeclinationTurn(JulianDay(2026, 8, 18));
  ASSERT_TRUE(turn);
  EXPECT_LT(std::abs(*turn - JulianDay(2026, 8, 22.5)), 1.0);
}

// The solar eclipse of 12 August 2026: partial at Paris (92 % of the disc,
// maximum 20:17), total at Oviedo (20:28); the lunar eclipse of 28 August.
TEST(SkyDay, EclipsesSeenFromThePlace) {
  struct Row {
    const char* place;
    double lat, lonWest;
    const char* zone;
    int d;
    const char* kind;
    const char* maximum;
    const char* coverLabel;
    const char* cover;
  } rows[] = {
      {"Paris", 48.85, -2.35, kParis, 12, "Éclipse totale de Soleil", "20:17", "Soleil couvert", "92 %"},
      {"Oviedo", 43.36, 5.85, "Europe/Madrid", 12, "Éclipse totale de Soleil", "20:28", "Soleil couvert", "100 %"},
      {"León", 42.6, 5.57, "Europe/Madrid", 12, "Éclipse totale de Soleil", "20:29", "Ici", "éclipse totale"},
      {"Paris", 48.85, -2.35, kParis, 28, "Éclipse partielle de Lune", "06:13", "Magnitude", "0,93"},
  };
  for (const Row& r : rows) {
    const SkyDay d = ComputeSkyDay(DayFromGregorian(2026, 8, r.d), SkyPlace{r.lat, r.lonWest, ""}, r.zone);
    EXPECT_EQ(Text(d, "Éclipse", "Nature"), r.kind) << r.place;
    EXPECT_NEAR(Minutes(Text(d, "Éclipse", "Maximum")), Minutes(r.maximum), 2) << r.place;
    EXPECT_EQ(Text(d, "Éclipse", r.coverLabel), r.cover) << r.place;
  }
  // The total lunar eclipse of 3 March 2026 (11:34 UT) happens in Paris's daytime.
  const SkyDay march = ComputeSkyDay(DayFromGregorian(2026, 3, 3), SkyPlace{48.85, -2.35, ""}, kParis);
  EXPECT_EQ(Text(march, "Éclipse", "Nature"), "Éclipse totale de Lune");
  EXPECT_EQ(Text(march, "Éclipse", "Ici"), "invisible d'ici");
  // A day without an eclipse has no such section.
  const SkyDay plain = ComputeSkyDay(DayFromGregorian(2026, 8, 20), SkyPlace{48.85, -2.35, ""}, kParis);
  EXPECT_EQ(Find(plain, "Éclipse", "Nature"), nullptr);
}

TEST(SkyYear, EclipsesOfTheYear) {
  const GeoSite paris{48.85, -2.35};
  const auto all = EclipsesBetween(JulianDay(2026, 1, 1), JulianDay(2027, 1, 1), paris);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].kind, EclipseKind::Annular);  // 17 February, Antarctica
  EXPECT_FALSE(all[0].local.visible);
  EXPECT_EQ(all[1].body, EclipseBody::Moon);
  EXPECT_EQ(all[1].kind, EclipseKind::Total);
  EXPECT_EQ(all[2].kind, EclipseKind::Total);
  EXPECT_NEAR(all[2].local.coverage, 0.9204, 0.02);
  EXPECT_EQ(all[3].kind, EclipseKind::Partial);
  EXPECT_EQ(EclipseKindText(EclipseBody::Moon, EclipseKind::Penumbral), "Éclipse de Lune par la pénombre");
}

// The signs begin where the seasons do: the Sun's apparent longitude is 0°,
// 90°, 180° and 270° at the entries of the Ram, the Crab, the Scales and
// the Goat, and 30° k at each entry, the instants of another ephemeris to
// the minute.
TEST(SkyYear, SignEntriesAreTheSeasonsInstants) {
  const JulianDate from = JulianDay(2026, 1, 1);
  const struct {
    int sign;
    int m, d, hour, minute;  // UT, astronomy-engine
  } rows[] = {{0, 3, 20, 14, 46}, {3, 6, 21, 8, 25}, {6, 9, 23, 0, 6}, {9, 12, 21, 20, 50}, {1, 4, 20, 1, 39},
              {11, 2, 18, 15, 52}};
  for (const auto& r : rows) {
    const auto t = SunEntersSign(r.sign, from);
    ASSERT_TRUE(t) << r.sign;
    EXPECT_NEAR(*t, JulianDay(2026, r.m, r.d + (r.hour + r.minute / 60.0) / 24), 1.0 / 1440) << SignName(r.sign);
  }
  for (int sign = 0; sign < 12; ++sign) {
    const auto t = SunEntersSign(sign, from);
    ASSERT_TRUE(t);
    const auto lambda = EphemerisSunLongitude(*t + DeltaTDays(*t));
    ASSERT_TRUE(lambda);
    EXPECT_NEAR(std::remainder(*lambda - 30.0 * sign, 360.0), 0, 1e-4) << SignName(sign);
  }
  EXPECT_STREQ(SignWithArticle(2), "des Gémeaux");
  EXPECT_STREQ(SignWithArticle(5), "de la Vierge");
}

TEST(SkyYear, ApsidesAndSuperMoon) {
  const auto apsides = MoonApsides(JulianDay(2026, 12, 1), JulianDay(2027, 1, 10));
  ASSERT_EQ(apsides.size(), 3u);
  // astronomy-engine: apogee 11 Dec 06:44 UT 406,407 km; perigee 24 Dec 08:32 UT 356,641 km; apogee 7 Jan 08:09 UT.
  // The distance is so flat about its extremes that the two theories,
  // which agree on it to some hundred metres, part by up to a quarter of
  // an hour on the instant.
  EXPECT_FALSE(apsides[0].perigee);
  EXPECT_NEAR(apsides[0].ut, JulianDay(2026, 12, 11 + (6 + 44 / 60.0) / 24), 20.0 / 1440);
  EXPECT_NEAR(apsides[0].distanceKm, 406407, 30);
  EXPECT_TRUE(apsides[1].perigee);
  EXPECT_NEAR(apsides[1].ut, JulianDay(2026, 12, 24 + (8 + 32 / 60.0) / 24), 20.0 / 1440);
  EXPECT_NEAR(apsides[1].distanceKm, 356641, 30);
  EXPECT_NEAR(apsides[2].ut, JulianDay(2027, 1, 7 + (8 + 9 / 60.0) / 24), 20.0 / 1440);
}

// The family in the year list: its lines in the list's form, on their days;
// none when its box is unchecked.
TEST(SkyFamily, InTheYearList) {
  FeastFamilies ciel{false, false, false, false, false, false, false};
  ciel.ciel = true;
  const SkyPlace paris{48.85, -2.35, "Paris"};
  const YearView v = ComputeYearView(2026, 0, ciel, "", paris, kParis);
  auto has = [&](const std::string& line) { return std::find(v.lines.begin(), v.lines.end(), line) != v.lines.end(); };
  EXPECT_TRUE(has("Vendredi 20 Mars =  Le Soleil entre dans le signe du Bélier ")) << v.lines.front();
  // 356,641 km for the other ephemeris.
  EXPECT_TRUE(has("Jeudi 24 Décembre =  Périgée de la Lune (356 647 km)  +   Super lune "));
  EXPECT_TRUE(has("Mercredi 12 Août =  Éclipse totale de Soleil, maximum à 20:17, 92 % du Soleil couvert "));
  EXPECT_TRUE(has("Mardi 3 Mars =  Éclipse totale de Lune, invisible d'ici "));
  int signs = 0, perigees = 0, apogees = 0;
  for (const FeastRecord& e : v.entries) {
    EXPECT_EQ(e.family, FeastFamily::Sky);
    signs += e.label.find("entre dans le signe") != std::string::npos;
    perigees += e.label.find("Périgée") != std::string::npos;
    apogees += e.label.find("Apogée") != std::string::npos;
  }
  EXPECT_EQ(signs, 12);
  EXPECT_GE(perigees, 12);
  EXPECT_GE(apogees, 12);

  // Unchecked: nothing of the sky, and the other families as they were.
  FeastFamilies usual;
  const YearView plain = ComputeYearView(2026, 0, usual, "", paris, kParis);
  for (const FeastRecord& e : plain.entries) EXPECT_NE(e.family, FeastFamily::Sky);
  usual.ciel = true;
  const YearView both = ComputeYearView(2026, 0, usual, "", paris, kParis);
  EXPECT_EQ(both.entries.size(), plain.entries.size() + v.entries.size());

  // Checked later, the rebuild reads the place the view keeps.
  YearView later = plain;
  RebuildYearFeasts(later, usual, "");
  EXPECT_EQ(later.entries.size(), both.entries.size());
}

// Years the ephemeris does not reach, and the ends of the calendar.
TEST(SkyFamily, EndsOfTheRange) {
  FeastFamilies ciel{false, false, false, false, false, false, false};
  ciel.ciel = true;
  // The analytic theory ends on 29 April 3003: the year 3002 is the last
  // the family lists.
  for (int year : {0, 32, 100, 1582, 2999, 3000, 3002, 3003, 3004, 4000}) {
    const YearView v = ComputeYearView(year, 0, ciel, "", SkyPlace{}, kParis);
    if (year >= 3003) {
      EXPECT_TRUE(v.entries.empty()) << year;
    }
    if (year >= 100 && year <= 3002) {
      EXPECT_GE(v.entries.size(), 40u) << year;
    }
    const SkyDay d = ComputeSkyDay(DayFromCivil(year, 6, 1), SkyPlace{}, kParis);
    ASSERT_FALSE(d.sections.empty()) << year;
    if (year >= 3003) {
      EXPECT_EQ(Text(d, "Lune", "Lever"), "hors de la portée des éphémérides (après avril 3003)");
    } else {
      EXPECT_GE(Minutes(Text(d, "Soleil", "Aube civile")), 0) << year;
    }
  }
  // A place that is no number gives texts, not a crash.
  const SkyDay nan = ComputeSkyDay(DayFromGregorian(2026, 1, 1), SkyPlace{std::nan(""), 0, ""}, kParis);
  EXPECT_FALSE(nan.sections.empty());
  // Both poles.
  for (double lat : {90.0, -90.0}) EXPECT_FALSE(ComputeSkyDay(DayFromGregorian(2026, 3, 20), SkyPlace{lat, 0, ""}, kParis).sections.empty());
}

TEST(SkyFamily, SearchRemindersAndExport) {
  FeastFamilies ciel{false, false, false, false, false, false, false};
  ciel.ciel = true;
  SearchScope scope;
  scope.firstYear = scope.lastYear = 2026;
  scope.families = ciel;
  scope.place = SkyPlace{48.85, -2.35, ""};
  scope.zone = kParis;
  const auto finds = SearchIndex(scope).FindFeasts("super lune");
  ASSERT_EQ(finds.size(), 1u);
  EXPECT_NE(finds[0].text.find("Super lune"), std::string::npos);
  EXPECT_FALSE(SearchIndex(scope).FindFeasts("eclipse totale").empty());  // accents ignored

  ReminderRequest r;
  r.today = {2026, 8, 10};
  r.days = 7;
  r.feasts = ciel;
  r.place = SkyPlace{48.85, -2.35, ""};
  r.zone = kParis;
  bool eclipse = false;
  for (const Reminder& m : ChooseReminders(r))
    eclipse |= m.text == "Éclipse totale de Soleil, maximum à 20:17, 92 % du Soleil couvert" && m.inDays == 2;
  EXPECT_TRUE(eclipse);

  const auto feasts = ical::FeastsOfYearWithAnniversaries(2026, ciel, {}, GeoSite{48.85, -2.35}, kParis);
  ASSERT_FALSE(feasts.empty());
  for (const ical::Feast& f : feasts) EXPECT_EQ(f.family, ical::Family::kCiel);
  EXPECT_STREQ(ical::FamilyKey(ical::Family::kCiel), "Ciel");
}

// The moon display of the grid: each tile's moonrise and moonset, a day
// without one says so; a second click goes back.
TEST(MoonDisplay, TilesHoldMoonriseAndMoonset) {
  const MonthGrid g = ShowMonth(2026, 8, {}, CivilDate{2026, 8, 12});
  const SunPlace paris{48.85, -2.35, 2, {}};
  const MonthGrid moon = ToggleMoonTimes(g, {}, CivilDate{2026, 8, 12}, paris, kParis);
  EXPECT_EQ(moon.mode, GridMode::Moon);
  const Tile& sixth = moon.tiles[static_cast<std::size_t>(moon.offset + 6)];
  EXPECT_EQ(sixth.caption, "(6)\r\nPas de lever\r\nCoucher 15:50");
  EXPECT_EQ(sixth.colour, TileColour::Silver);
  EXPECT_EQ(moon.tiles[static_cast<std::size_t>(moon.offset + 12)].colour, TileColour::Red);  // today
  const Tile& twentyFirst = moon.tiles[static_cast<std::size_t>(moon.offset + 21)];
  EXPECT_EQ(twentyFirst.caption.rfind("(21)\r\nLever ", 0), 0u) << twentyFirst.caption;
  EXPECT_EQ(ToggleMoonTimes(moon, {}, CivilDate{2026, 8, 12}, paris, kParis).mode, GridMode::Normal);
  // Past the ephemeris the tiles say so.
  const MonthGrid far = ToggleMoonTimes(ShowMonth(3500, 1, {}, CivilDate{2026, 8, 12}), {}, CivilDate{2026, 8, 12},
                                        paris, kParis);
  EXPECT_EQ(far.tiles[static_cast<std::size_t>(far.offset + 1)].caption, "(1)\r\nHors éphémérides");
}

// October 1582 is laid out in the Julian count from the 1st: each tile is the
// day after the one before it, never a day shown twice.
TEST(MoonDisplay, October1582RunsOnDayAfterDay) {
  const SunPlace paris{48.85, -2.35, 1, {}};
  const MonthGrid g = ShowMonth(1582, 10, {}, CivilDate{2026, 8, 12});
  const MonthGrid moon = ToggleMoonTimes(g, {}, CivilDate{2026, 8, 12}, paris, kParis);
  const auto caption = [&](int d) {
    const std::string& c = moon.tiles[static_cast<std::size_t>(moon.offset + d)].caption;
    return c.substr(c.find('\n') + 1);  // the times, without the day number
  };
  for (int d = 5; d <= 14; ++d) EXPECT_NE(caption(d), caption(d + 10)) << d;
  // Tile 15 is the Julian 15 October, which is the Gregorian 25th.
  const DayNumber day = DayFromGregorian(1582, 10, 25);
  const std::string rise = [&] {
    const DayCrossing x = CrossingInDay(SkyBody::Moon, Crossing::Rise, SunDepth::Horizon, GeoSite{48.85, -2.35},
                                        LegalMidnight(kParis, day), LegalMidnight(kParis, day + 1));
    return x.ut ? "Lever " + LegalClockText(kParis, *x.ut) : std::string("Pas de lever");
  }();
  EXPECT_EQ(caption(15).rfind(rise, 0), 0u) << caption(15) << " / " << rise;
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// The printout holds every line of the window on one page, within the paper.
TEST(SkyDayPrintout, OnePageWithEveryLine) {
  const SkyDay sky = ComputeSkyDay(DayFromGregorian(2026, 8, 12), SkyPlace{48.85, -2.35, "Paris"}, "Europe/Paris");
  for (const print::PageSize size : {print::PageSize{}, print::PageSize{16838, 11906}, print::PageSize{6000, 8000}}) {
    const print::Document doc = print::LayOutSkyDay(sky, size);
    ASSERT_EQ(doc.pages.size(), 1u);
    std::size_t lines = 0;
    for (const SkySection& s : sky.sections) lines += s.lines.size();
    std::size_t labels = 0;
    for (const print::TextItem& t : doc.pages[0].texts) {
      EXPECT_GE(t.y, 0);
      EXPECT_LT(t.y + print::LineHeight(t.pointSize), size.height) << t.text;
      for (const SkySection& s : sky.sections)
        for (const SkyLine& l : s.lines) labels += t.text == l.label;
    }
    EXPECT_GE(labels, lines);
    EXPECT_EQ(doc.pages[0].texts.front().text, "Le ciel du jour");
  }
}

}  // namespace
}  // namespace orv
