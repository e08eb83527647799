#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "location/city_list.h"
#include "location/place_form.h"
#include "location/place_settings.h"
#include "location/town_search.h"

namespace orv {
namespace {

// The stored "Lat"/"Lon" texts: the program's own writing with a comma, a
// hand-edited point, and everything that is not a number.
TEST(PlaceSettings, ReadsStoredNumbers) {
  struct Row {
    const char* text;
    std::optional<double> value;
  } rows[] = {
      {"48850", 48850},       {"-2350", -2350},   {"48283,3333333333", 48283.3333333333},
      {" 48850 ", 48850},     {"+12", 12},        {"12.5", 12.5},
      {",5", 0.5},            {"5,", 5},          {"abc", std::nullopt},
      {"", std::nullopt},     {"  ", std::nullopt}, {"-", std::nullopt},
      {",", std::nullopt},    {"48850abc", std::nullopt}, {"1,2,3", std::nullopt},
      {"--5", std::nullopt},  {"4 8", std::nullopt},
  };
  for (const Row& r : rows) {
    const std::optional<double> v = ReadCoordValue(std::string_view(r.text));
    ASSERT_EQ(v.has_value(), r.value.has_value()) << '"' << r.text << '"';
    if (v) {
      EXPECT_DOUBLE_EQ(*v, *r.value) << r.text;
    }
  }
  EXPECT_FALSE(ReadCoordValue(std::optional<std::string>()));
  // A run of digits too long for a double is no number, and no crash.
  EXPECT_FALSE(ReadCoordValue(std::string(5000, '9')));
  EXPECT_DOUBLE_EQ(*ReadCoordValue(std::string(300, '0') + "48850"), 48850);
}

TEST(PlaceSettings, WritesFrenchNumbers) {
  EXPECT_EQ(CoordValueText(48850), "48850");
  EXPECT_EQ(CoordValueText(-2350), "-2350");
  EXPECT_EQ(CoordValueText(1000 * (17.0 / 60 + 48)), "48283,3333333333");
  // The binary noise of a sum of minutes and degrees is hidden.
  EXPECT_EQ(CoordValueText(1000 * (51.0 / 60 + 48)), "48850");
  EXPECT_EQ(CoordValueText(-1000 * (21.0 / 60 + 2)), "-2350");
  EXPECT_EQ(CoordValueText(-0.0), "0");
  EXPECT_EQ(CoordValueText(-1e-7), "0");  // rounds to nothing, without its sign
  EXPECT_EQ(CoordValueText(0.5), "0,5");
  // Written texts read back to the same value.
  for (double v : {48283.3333333333, -179999.5, 0.001, 90000.0})
    EXPECT_DOUBLE_EQ(*ReadCoordValue(CoordValueText(v)), v);
}

// Filling the fields: degrees and minutes of the absolute value, the
// hemispheres from the signs (the equator and the prime meridian are north
// and west).
TEST(PlaceForm, FieldsFromPlace) {
  struct Row {
    double lat, lonEast;
    PlaceFields fields;
  } rows[] = {
      {48.853, 2.349, {"48", "51", false, "2", "21", true}},
      {-33.9, -18.42, {"33", "54", true, "18", "25", false}},
      {0, 0, {"0", "00", false, "0", "00", false}},
      {10.999, -0.5, {"10", "60", false, "0", "30", false}},
      {-0.25, 179.99, {"0", "15", true, "179", "59", true}},
  };
  for (const Row& r : rows) EXPECT_EQ(FieldsFromPlace(r.lat, r.lonEast), r.fields) << r.lat << " " << r.lonEast;
}

TEST(PlaceForm, FieldsFromStoredValues) {
  // West positive when stored: a negative "Lon" is east.
  EXPECT_EQ(FieldsFromStored(48850, -2350), (PlaceFields{"48", "51", false, "2", "21", true}));
  EXPECT_EQ(FieldsFromStored(-22900, 43200), (PlaceFields{"22", "54", true, "43", "12", false}));
  // Missing or unreadable values are 0, north and west.
  EXPECT_EQ(FieldsFromStored(std::nullopt, std::nullopt), (PlaceFields{"0", "00", false, "0", "00", false}));
}

TEST(PlaceForm, StoredTextsFromFields) {
  struct Row {
    PlaceFields fields;
    const char* lat;
    const char* lon;
  } rows[] = {
      {{"48", "51", false, "2", "21", true}, "48850", "-2350"},
      {{"48", "17", false, "2", "21", false}, "48283,3333333333", "2350"},
      {{"22", "54", true, "43", "12", false}, "-22900", "43200"},
      // "60" minutes read back as a whole degree.
      {{"10", "60", false, "0", "00", false}, "11000", "0"},
      // Leading numbers; nothing readable is 0; south of 0 is 0.
      {{" 7abc", "x", true, "", "", true}, "-7000", "0"},
      // Never beyond the poles or the antimeridian.
      {{"90", "30", true, "180", "59", false}, "-90000", "180000"},
      {{"99999999999999999999", "0", false, "1e9", "0", false}, "90000", "1000"},
  };
  for (const Row& r : rows) {
    const StoredTexts t = StoredTextsFromFields(r.fields);
    EXPECT_EQ(t.lat, r.lat) << r.fields.latDegrees;
    EXPECT_EQ(t.lon, r.lon) << r.fields.lonDegrees;
  }
}

// The map's edges and centre lines.
TEST(PlaceForm, MapPoints) {
  const double w = 573, h = 282;
  struct Row {
    double x, y, lat, lonEast;
  } rows[] = {
      {0, 141, 85 - 169 * 0.5, -180}, {w, 0, 85, 180}, {w / 2, h, -84, 0}, {w / 2, h * 85 / 169, 0, 0},
  };
  for (const Row& r : rows) {
    const std::optional<MapPlace> p = PlaceOfMapPoint(r.x, r.y, w, h);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->latitude, r.lat, 1e-9) << r.x << "," << r.y;
    EXPECT_NEAR(p->longitudeEast, r.lonEast, 1e-9) << r.x << "," << r.y;
    const MapFraction back = MapPointOfPlace(r.lat, r.lonEast);
    EXPECT_NEAR(back.x * w, r.x, 1e-9);
    EXPECT_NEAR(back.y * h, r.y, 1e-9);
  }
  // The left edge is west, the right edge east, the middle west.
  EXPECT_FALSE(FieldsFromPlace(0, PlaceOfMapPoint(0, 0, w, h)->longitudeEast).east);
  EXPECT_TRUE(FieldsFromPlace(0, PlaceOfMapPoint(w, 0, w, h)->longitudeEast).east);
  EXPECT_FALSE(FieldsFromPlace(0, PlaceOfMapPoint(w / 2, 0, w, h)->longitudeEast).east);
  EXPECT_EQ(FieldsFromPlace(PlaceOfMapPoint(0, h, w, h)->latitude, 0).latDegrees, "84");
  EXPECT_TRUE(FieldsFromPlace(PlaceOfMapPoint(0, h, w, h)->latitude, 0).south);
  EXPECT_FALSE(PlaceOfMapPoint(1, 1, 0, h));
  EXPECT_FALSE(PlaceOfMapPoint(std::nan(""), 1, w, h));
}

TEST(PlaceForm, ClockAndTownTexts) {
  EXPECT_EQ(ClockLineText(1), "L'horloge de votre système est 1 heure(s) en avance sur GMT");
  EXPECT_EQ(ClockLineText(-5), "L'horloge de votre système est -5 heure(s) en avance sur GMT");
  EXPECT_EQ(TownLabelText("Paris"), "( à Paris )");
  EXPECT_EQ(TownLabelText(""), "");
  const int offset = SignedClockOffsetHours();
  EXPECT_GE(offset, -24);
  EXPECT_LE(offset, 24);
}

// A small city file with the damage a hand edit can do.
const char kCities[] =
    ";France\r\n"
    "48.853 -2.349 FR Paris\r\n"
    "45.748 -4.847 FR Lyon\r\n"
    "\r\n"
    "43.3 FR Sans longitude\r\n"
    "abc -5.4 FR Lettres\r\n"
    "43.297 -5.381 FR\r\n"
    "91.5 0.1 FR Trop au nord\r\n"
    "44.84 0.58 FR Bordeaux Centre\r\n"
    "43.61 -1.44 FR \xc3\x89vreux\r\n"
    ";\r\n"
    ";  \r\n"
    "; Allemagne \r\n"
    ";\r\n"
    "52.52 -13.40 DE Berlin\r\n"
    ";\r\n"
    ";Ouverte\r\n"
    "1.0 1.0 XX Alpha\r\n"
    ";Suivante\r\n"
    "2.0 2.0 YY Beta\r\n"
    ";\r\n"
    "3.0 3.0 ZZ Gamma\r\n";

TEST(CityList, CountriesInFileOrder) {
  EXPECT_EQ(CountryNames(kCities), (std::vector<std::string>{"France", "Allemagne", "Ouverte", "Suivante"}));
  EXPECT_TRUE(CountryNames("").empty());
}

TEST(CityList, TownsOfACountrySkipBadLines) {
  const std::vector<Town> france = TownsOfCountry(kCities, "France");
  std::vector<std::string> names;
  for (const Town& t : france) names.push_back(t.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Paris", "Lyon", "Bordeaux Centre", "\xc3\x89vreux"}));
  EXPECT_DOUBLE_EQ(france[0].latitude, 48.853);
  EXPECT_DOUBLE_EQ(france[0].longitudeWest, -2.349);
  EXPECT_EQ(france[0].line, "48.853 -2.349 FR Paris");

  // A ";" right after the header does not end a section that has no town yet.
  ASSERT_EQ(TownsOfCountry(kCities, " Allemagne ").size(), 1u);
  EXPECT_EQ(TownsOfCountry(kCities, "Allemagne")[0].name, "Berlin");
  // A section left open runs on into the next ones, up to a ";".
  EXPECT_EQ(TownsOfCountry(kCities, "Ouverte").size(), 2u);
  EXPECT_TRUE(TownsOfCountry(kCities, "Nulle part").empty());
  EXPECT_TRUE(TownsOfCountry(kCities, "").empty());
}

TEST(CityList, BadTownLines) {
  for (const char* line : {"", "   ", "48.8", "48.8 2.3", "48.8 2.3 FR", "48.8 2.3 FR   ", "4x.8 2.3 FR Ville",
                           "48.8 2,3 FR Ville", "48.8 . FR Ville", "-91 2 FR Ville", "45 180.5 FR Ville",
                           ";48.8 2.3 FR Ville", "1e3 2 FR Ville"})
    EXPECT_FALSE(ParseTownLine(line)) << '"' << line << '"';
  EXPECT_FALSE(ParseTownLine("1 2 XX " + std::string(kMaxCityLineLength, 'a')));
  const std::optional<Town> t = ParseTownLine("  -33.9\t18.42 ZA   Le Cap  ");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->name, "Le Cap");
  EXPECT_DOUBLE_EQ(t->longitudeWest, 18.42);
}

TEST(CityList, AlphabeticalOrderInFrench) {
  std::vector<Town> towns;
  for (const char* name : {"zurich", "\xc3\x89vreux", "Evry", "abbeville", "Angers", "Evry"})
    towns.push_back(Town{name, 0, 0, name});
  EXPECT_EQ(AlphabeticalOrder(towns), (std::vector<std::size_t>{3, 4, 1, 2, 5, 0}));
}

// The file itself: Windows-1252 bytes, a very long line and a missing file.
TEST(CityList, ReadsWindows1252FileAndLongLines) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "orvalis_villes_test.txt";
  {
    std::ofstream f(path, std::ios::binary);
    f << ";C\xf4te d'Ivoire\r\n5.35 4.01 CI Abidjan\r\n";
    f << std::string(2'000'000, 'x') << "\r\n";
    f << "6.82 5.28 CI Yamoussoukro\r\n;\r\n;\xc5land\r\n60.1 -19.9 AX Mariehamn\r\n;\r\n";
  }
  const std::optional<std::string> text = ReadCityFile(path.string());
  std::filesystem::remove(path);
  ASSERT_TRUE(text);
  EXPECT_EQ(CountryNames(*text), (std::vector<std::string>{"C\xc3\xb4te d'Ivoire", "\xc3\x85land"}));
  EXPECT_EQ(TownsOfCountry(*text, "C\xc3\xb4te d'Ivoire").size(), 2u);
  EXPECT_FALSE(ReadCityFile((std::filesystem::temp_directory_path() / "orvalis_pas_de_villes.txt").string()));
}

// The city list that ships: every country has towns, and Paris is where
// the almanacs put it.
TEST(CityList, ShippedFile) {
  const std::optional<std::string> text = ReadCityFile(ORVALIS_SOURCE_DATA_DIR "/Villes.txt");
  ASSERT_TRUE(text);
  const std::vector<std::string> countries = CountryNames(*text);
  EXPECT_GT(countries.size(), 200u);
  for (const std::string& c : countries) EXPECT_FALSE(TownsOfCountry(*text, c).empty()) << c;
  bool paris = false;
  for (const Town& t : TownsOfCountry(*text, "France"))
    if (t.name == "Paris") {
      paris = true;
      const StoredTexts stored = StoredTextsFromFields(FieldsFromPlace(t.latitude, -t.longitudeWest));
      EXPECT_EQ(stored.lat, "48850");
      EXPECT_EQ(stored.lon, "-2350");
    }
  EXPECT_TRUE(paris);
}

// The search box over the towns of every country: folded matching, the
// names that start with the term first, each part by name, the country
// beside each town, and the count told in French.
TEST(TownSearch, FindsAcrossCountriesInOrder) {
  const std::string text =
      "12.000 -1.000 XX Orpheline\r\n"  // above every header: in no list
      ";France\r\n"
      "48.112 1.674 FR Rennes\r\n"
      "45.434 -4.390 FR Saint-Étienne\r\n"
      "49.378 -1.105 FR Saint-Étienne-du-Rouvray\r\n"
      "43.300 -5.400 FR Marseille\r\n"
      ";\r\n"
      ";Belgique\r\n"
      "50.850 -4.350 BE Bruxelles\r\n"
      "50.500 -4.000 BE Grennes\r\n"
      ";\r\n"
      ";Canada\r\n"
      "46.800 71.200 CA Saint-Étienne-de-Lauzon\r\n"
      "45.500 73.600 CA Rennes\r\n"
      ";\r\n";
  const TownSearch search(text);
  EXPECT_EQ(search.size(), 8u);
  struct Row {
    const char* typed;
    std::vector<std::string> labels;
    const char* status;
  } rows[] = {
      // Prefix matches first (Rennes in France, then in Canada: by
      // country), then Grennes where "rennes" is inside.
      {"rennes", {"Rennes (Canada)", "Rennes (France)", "Grennes (Belgique)"}, "3 villes trouvées"},
      {"RENNES", {"Rennes (Canada)", "Rennes (France)", "Grennes (Belgique)"}, "3 villes trouvées"},
      {"SAINT-ÉTIENNE",
       {"Saint-Étienne (France)", "Saint-Étienne-de-Lauzon (Canada)", "Saint-Étienne-du-Rouvray (France)"},
       "3 villes trouvées"},
      {"  saint   etienne du ", {"Saint-Étienne-du-Rouvray (France)"}, "1 ville trouvée"},
      {"etienne",
       {"Saint-Étienne (France)", "Saint-Étienne-de-Lauzon (Canada)", "Saint-Étienne-du-Rouvray (France)"},
       "3 villes trouvées"},
      {"bru", {"Bruxelles (Belgique)"}, "1 ville trouvée"},
      {"Quimperlé", {}, "Aucune ville trouvée"},
      {"orpheline", {}, "Aucune ville trouvée"},
      {"", {}, ""},
      {" - ", {}, ""},
  };
  for (const Row& r : rows) {
    const TownFinds finds = search.Find(r.typed);
    std::vector<std::string> labels;
    for (const TownFind& f : finds.shown) labels.push_back(f.label);
    EXPECT_EQ(labels, r.labels) << r.typed;
    EXPECT_EQ(finds.status, r.status) << r.typed;
    EXPECT_EQ(finds.total, r.labels.size()) << r.typed;
  }
  // A find carries the town line's place and its country.
  const TownFinds rennes = search.Find("rennes");
  ASSERT_EQ(rennes.shown.size(), 3u);
  EXPECT_EQ(rennes.shown[1].town.name, "Rennes");
  EXPECT_EQ(rennes.shown[1].country, "France");
  EXPECT_DOUBLE_EQ(rennes.shown[1].town.latitude, 48.112);
  EXPECT_DOUBLE_EQ(rennes.shown[1].town.longitudeWest, 1.674);
}

TEST(TownSearch, ManyFindsAreCutAndSaid) {
  std::string text = ";Pays\r\n";
  for (int i = 0; i < 250; ++i) text += "10.0 10.0 PP Ville " + std::to_string(1000 + i) + "\r\n";
  const TownSearch search(text);
  const TownFinds all = search.Find("ville");
  EXPECT_EQ(all.total, 250u);
  EXPECT_EQ(all.shown.size(), kShownTownFinds);
  EXPECT_EQ(all.status, "250 villes trouvées ; les 200 premières sont listées");
  EXPECT_EQ(all.shown.front().town.name, "Ville 1000");
  EXPECT_EQ(search.Find("ville", 1).status, "250 villes trouvées ; la première est listée");
  EXPECT_EQ(search.Find("ville 1249").status, "1 ville trouvée");
  // Nothing to read: nothing found, no crash.
  EXPECT_EQ(TownSearch("").Find("a").status, "Aucune ville trouvée");
  EXPECT_EQ(TownSearch(std::string(5000, ';')).size(), 0u);
}

TEST(TownSearch, ChosenTownText) {
  EXPECT_EQ(ChosenTownText("Rennes"), "Ville : Rennes");
  EXPECT_EQ(ChosenTownText(""), "Aucune ville choisie");
  EXPECT_EQ(TownFindLabel("Rennes", "France"), "Rennes (France)");
  EXPECT_EQ(TownFindLabel("Rennes", ""), "Rennes");
}

TEST(TownSearch, ShippedFile) {
  const std::optional<std::string> text = ReadCityFile(ORVALIS_SOURCE_DATA_DIR "/Villes.txt");
  ASSERT_TRUE(text);
  const TownSearch search(*text);
  // Every town of every country's list can be found by its own name.
  std::size_t listed = 0;
  for (const std::string& c : CountryNames(*text)) listed += TownsOfCountry(*text, c).size();
  EXPECT_GE(listed, search.size());
  const TownFinds rennes = search.Find("rennes");
  ASSERT_FALSE(rennes.shown.empty());
  EXPECT_EQ(rennes.shown.front().label, "Rennes (France)");
  const TownFinds stEtienne = search.Find("saint etienne");
  ASSERT_FALSE(stEtienne.shown.empty());
  EXPECT_EQ(stEtienne.shown.front().label, "Saint-Étienne (France)");
  const StoredTexts stored = StoredTextsFromFields(
      FieldsFromPlace(stEtienne.shown.front().town.latitude, -stEtienne.shown.front().town.longitudeWest));
  EXPECT_EQ(stored.lat, "45433,3333333333");  // 45° 26', as the minutes round
  EXPECT_EQ(stored.lon, "-4383,33333333333");
}

}  // namespace
}  // namespace orv
