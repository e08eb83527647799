// The stored place, "Coord"/"Lat" and "Lon", as hand-edited settings may hold it.
#include <gtest/gtest.h>

#include <regex>

#include "astro/sun.h"
#include "location/coordinates.h"
#include "mainwindow/month_grid.h"

namespace orv {
namespace {

// Stored values are thousandths of a degree, so 48850 reads as 48.85. The limits are inclusive:
// 90000 gives 90 degrees and 90001 is Missing. A number with a broken tail, such as 1e or
// 48850abc, is Missing, while abc and nan are NotANumber.
TEST(StoredCoordinates, ReadAsWrittenOrCountedMissing) {
  using Kind = StoredCoordinate::Kind;
  struct Row {
    std::optional<std::string> text;
    double limit;
    Kind kind;
    double degrees;
  } rows[] = {
      {"48850", kLatitudeLimit, Kind::Degrees, 48.85},
      {" -2350 ", kLongitudeLimit, Kind::Degrees, -2.35},
      {"48283,5", kLatitudeLimit, Kind::Degrees, 48.2835},  // as the French number format writes it
      {"48283.5", kLatitudeLimit, Kind::Degrees, 48.2835},
      {"+4.885e4", kLatitudeLimit, Kind::Degrees, 48.85},   // an exponent is read, not dropped
      {"90000", kLatitudeLimit, Kind::Degrees, 90},
      {"-180000", kLongitudeLimit, Kind::Degrees, -180},
      {"1e308", kLatitudeLimit, Kind::Missing, 0},           // 1e305 degrees
      {"1e999", kLatitudeLimit, Kind::Missing, 0},
      {"99999999999999999999", kLongitudeLimit, Kind::Missing, 0},
      {"90001", kLatitudeLimit, Kind::Missing, 0},
      {"180001", kLongitudeLimit, Kind::Missing, 0},
      {"1e", kLatitudeLimit, Kind::Missing, 0},
      {"48850abc", kLatitudeLimit, Kind::Missing, 0},
      {"48,85,3", kLatitudeLimit, Kind::Missing, 0},
      {"", kLatitudeLimit, Kind::Missing, 0},
      {std::nullopt, kLatitudeLimit, Kind::Missing, 0},
      {"nan", kLatitudeLimit, Kind::NotANumber, 0},
      {"abc", kLatitudeLimit, Kind::NotANumber, 0},
  };
  for (const Row& r : rows) {
    const StoredCoordinate c = ReadStoredCoordinate(r.text, r.limit);
    EXPECT_EQ(c.kind, r.kind) << r.text.value_or("(none)");
    // Rows of the other two kinds must still come back with 0 degrees, not with a partly read
    // value.
    EXPECT_DOUBLE_EQ(c.degrees, r.degrees) << r.text.value_or("(none)");
  }
}

TEST(StoredCoordinates, AnUnusablePlaceGivesTheDefaultSunPlace) {
  // Only the longitude is out of range here, so the stored latitude survives and the longitude
  // alone falls back to -2.2.
  const SunPlace huge = SunPlaceFromSettings("48850", "99999999999999999999", 1);
  EXPECT_EQ(huge.latitude, 48.85);
  EXPECT_EQ(huge.longitudeWest, -2.2);
  // An unusable latitude gives 49, and the longitude expected with it is -2.2, although -2350 by
  // itself reads as -2.35.
  const SunPlace far = SunPlaceFromSettings("1e308", "-2350", 1);
  EXPECT_EQ(far.latitude, 49);
  EXPECT_EQ(far.longitudeWest, -2.2);
  EXPECT_EQ(SunPlaceFromSettings("4.885e4", "-2.35e3", 1).latitude, 48.85);
  // The sun times of such a place are times of day.
  const std::string text = SunTimesText(21, 6, huge.longitudeWest, huge.latitude, 2);
  // The pattern is tied to the end of the text, so the last line must look like 05:47 - 21:58; an
  // hour of 24 or a negative one does not match.
  EXPECT_TRUE(std::regex_search(text, std::regex("\n(0[0-9]|1[0-9]|2[0-3]):[0-5][0-9] - (0[0-9]|1[0-9]|2[0-3]):[0-5][0-9]$")))
      << text;
}

}  // namespace
}  // namespace orv
