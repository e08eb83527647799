/*
 * Tests the Easter and movable-feast view that ComputeOrthodoxView builds from a year, a calendar
 * option and today's date. Fixed rows pin the exact French texts, above all around the years 325,
 * 1582 and 1583, where the rules change. The sweeps over long ranges read the produced texts back
 * with ReadDateWords and DatePart and turn Julian dates into Julian Day numbers with a separate
 * integer formula. Dates in either calendar thus meet on one day count, which is compared with the
 * computed values and the offsets in kOrthodoxFeasts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/civil_date.h"
#include "date_serial_reference.h"
#include "core/french.h"
#include "easter/orthodox_feasts.h"

namespace orv {
namespace {

// A fixed today for tests that do not look at the footer, so their results cannot vary with the
// machine's clock.
const CivilDate kSomeDay{2026, 12, 14};

// Julian calendar date -> noon-based Julian Day number (integer formula,
// independent of the engine's own conversions).
long long JdnOfJulianDate(long long y, long long m, long long d) {
  // (m - 9) / 7 truncates towards zero, giving -1 for January and February and 0 from March on, so
  // the first two months take their leap term from the year before. Division by 4 without a
  // century exception is what makes the result Julian. For 3 April 2023: 742441 - 12292 + 122 + 3
  // + 1729777 = 2460051, the same day as 16 April 2023 Gregorian.
  return 367 * y - (7 * (y + 5001 + (m - 9) / 7)) / 4 + (275 * m) / 9 + d + 1729777;
}

// A serial counts proleptic Gregorian days; serial 0 is JDN 2415019 at noon.
long long JdnOfSerial(DateSerial s) { return static_cast<long long>(s.value) + 2415019; }

// "Dimanche 03 avril 2023" or "dimanche 16 avril 2023" -> weekday, day,
// month, year; month 0 when the text is not of that form.
struct DateWords {
  // Kept in the case of the text, since Julian dates are written with a capital and Gregorian ones
  // without, and the sweeps compare it exactly.
  std::string weekday;
  int day = 0, month = 0, year = 0;
};
DateWords ReadDateWords(const std::string& text) {
  std::istringstream in(text);
  DateWords w;
  std::string monthName;
  in >> w.weekday >> w.day >> monthName >> w.year;
  // The match is exact and lower-case; an unknown or missing name leaves month at 0. The index
  // starts at 0, hence the + 1: avril is at 3 and gives 4.
  for (std::size_t i = 0; i < kMonthNamesLower.size(); ++i)
    if (kMonthNamesLower[i] == monthName) w.month = static_cast<int>(i) + 1;
  return w;
}

// The line of the list after "...".
std::string DatePart(const std::string& line) {
  // Cuts at the first dots, so "   Pâques ...dimanche 05 mai 2024" gives "dimanche 05 mai 2024". A
  // line without dots gives an empty string, which ReadDateWords turns into month 0.
  const auto p = line.find("...");
  return p == std::string::npos ? std::string{} : line.substr(p + 3);
}

// text1 is the number of days from the date in text2 to the Orthodox Easter: in 2024, 31 March to
// 5 May is 35; in 2023, 9 to 16 April is 7. gregorianEasterText is the Julian date moved by the
// difference between the calendars, which is 1 day in 325, 10 in 1583, 13 in 2023 and 16 in 2499.
TEST(OrthodoxView, KnownEasters) {
  struct Row {
    int year;
    const char* julianEasterText;
    const char* gregorianEasterText;
    const char* label2;
    const char* text2;
    const char* text1;
  } rows[] = {
      {2023, "Dimanche 03 avril 2023", "dimanche 16 avril 2023", "Calendrier grégorien",
       "09 avril 2023 Dimanche", "7"},
      {2024, "Dimanche 22 avril 2024", "dimanche 05 mai 2024", "Calendrier grégorien",
       "31 mars 2024 Dimanche", "35"},
      {2025, "Dimanche 07 avril 2025", "dimanche 20 avril 2025", "Calendrier grégorien",
       "20 avril 2025 Dimanche", "0"},
      // The Julian-Gregorian difference grows to 11 days from March 1700.
      {1700, "Dimanche 31 mars 1700", "dimanche 11 avril 1700", "Calendrier grégorien",
       "11 avril 1700 Dimanche", "0"},
      {1583, "Dimanche 31 mars 1583", "dimanche 10 avril 1583", "Calendrier grégorien",
       "10 avril 1583 Dimanche", "0"},
      // Up to 1582 both churches follow the same Julian rule.
      {1582, "Dimanche 15 avril 1582", "dimanche 25 avril 1582", "Calendrier julien",
       "15 avril 1582 Dimanche", "0"},
      {325, "Dimanche 18 avril 325", "dimanche 19 avril 325", "Calendrier julien",
       "18 avril 325 Dimanche", "0"},
      {2499, "Dimanche 17 avril 2499", "dimanche 03 mai 2499", "Calendrier grégorien",
       "29 mars 2499 Dimanche", "35"},
  };
  for (const auto& r : rows) {
    // Adds the year to a failure message from this pass of the loop; without it the failing row
    // could not be told from the others.
    SCOPED_TRACE(r.year);
    const auto v = ComputeOrthodoxView(r.year, true, kSomeDay);
    EXPECT_EQ(v.julianEasterText, r.julianEasterText);
    EXPECT_EQ(v.gregorianEasterText, r.gregorianEasterText);
    EXPECT_EQ(v.label2, r.label2);
    EXPECT_EQ(v.text2, r.text2);
    EXPECT_EQ(v.text1, r.text1);
    EXPECT_EQ(v.label1, "Nombre de jours entre les deux fêtes");
  }
}

// The rows sit on both sides of the limits 324/325 and 1582/1583. Before 325 the option is passed
// through as given, although there is no list. In 325 and 1582 it is overruled, so gregorianOption
// true still selects the Julian dates. From 1583 it counts again, and the frame and the second
// option become visible.
TEST(OrthodoxView, EraNotesAndOptions) {
  struct Row {
    double year;
    bool gregorianOption;
    const char* labelJulien;
    const char* labelGregorien;
    bool frame3Visible, option2Visible, julianDatesSelected, gregorianDatesSelected;
  } rows[] = {
      {300, true, "La date n'est pas définie...", "n'existe qu'à partir du 15 octobre 1582", false,
       false, false, true},
      {0, false, "La date n'est pas définie...", "n'existe qu'à partir du 15 octobre 1582", false,
       false, true, false},
      {324, true, "La date n'est pas définie...", "n'existe qu'à partir du 15 octobre 1582", false,
       false, false, true},
      // The Julian list is the only one before the reform: Option1 is forced.
      {325, true, "en usage en Russie", "n'existe qu'à partir du 15 octobre 1582", false, false,
       true, false},
      {1582, true, "en usage en Russie", "n'existe qu'à partir du 15 octobre 1582", false, false,
       true, false},
      {1583, true, "en usage en Russie jusqu'au 31/01/1918",
       "adopté en France depuis le 15 octobre 1582", true, true, false, true},
      {2023, false, "en usage en Russie jusqu'au 31/01/1918",
       "adopté en France depuis le 15 octobre 1582", true, true, true, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.year);
    const auto v = ComputeOrthodoxView(r.year, r.gregorianOption, kSomeDay);
    EXPECT_EQ(v.labelJulien, r.labelJulien);
    EXPECT_EQ(v.labelGregorien, r.labelGregorien);
    EXPECT_EQ(v.frame3Visible, r.frame3Visible);
    EXPECT_EQ(v.option2Visible, r.option2Visible);
    EXPECT_EQ(v.julianDatesSelected, r.julianDatesSelected);
    EXPECT_EQ(v.gregorianDatesSelected, r.gregorianDatesSelected);
  }
}

// 324 is the last year without a date. Two of the fields hold a message instead of a blank, and
// the leading space of the first is part of the expected value. The list and both columns must be
// empty together, as the columns repeat the list.
TEST(OrthodoxView, BeforeNicaeaNothingIsKnown) {
  for (const double year : {300.0, 0.0, 99.0, 24.0, 324.0}) {
    SCOPED_TRACE(year);
    const auto v = ComputeOrthodoxView(year, true, kSomeDay);
    EXPECT_EQ(v.julianEasterText, " Voir le Saint-Siège à Rome...");
    EXPECT_EQ(v.gregorianEasterText, "");
    EXPECT_EQ(v.label2, "Calendrier julien");
    EXPECT_EQ(v.text2, "Impossible à connaitre");
    EXPECT_EQ(v.text1, "");
    EXPECT_TRUE(v.list1.empty());
    EXPECT_EQ(v.text5Names, "");
    EXPECT_EQ(v.text5Dates, "");
  }
}

// The footer follows the date passed as today and not the year looked up: year 300 has no Easter
// but still gets its footer. The number is the Julian Day at noon, 2451545 for 1 January 2000.
TEST(OrthodoxView, Footer) {
  EXPECT_EQ(ComputeOrthodoxView(2023, true, {2026, 12, 14}).footer,
            "Nous sommes le lundi 14 décembre 2026, le jour julien (référence astronomique "
            "universelle) est le : 2461389");
  EXPECT_EQ(ComputeOrthodoxView(300, true, {2000, 1, 1}).footer,
            "Nous sommes le samedi 01 janvier 2000, le jour julien (référence astronomique "
            "universelle) est le : 2451545");
  // A clock date that is no date leaves the footer empty.
  EXPECT_EQ(ComputeOrthodoxView(2023, true, {2026, 13, 1}).footer, "");
  EXPECT_EQ(ComputeOrthodoxView(2023, true, {2026, 2, 30}).footer, "");
}

TEST(OrthodoxView, GregorianList2024) {
  // The Russian Church's movable feasts of 2024, Easter on 5 May.
  const std::vector<std::string> expected = {
      "   Livre du Carême - Triode ...dimanche 25 février 2024",
      "   Commémoration des défunts ...samedi 09 mars 2024",
      "   Dimanche sans viande ...dimanche 10 mars 2024",
      "   Saints abstinants ...samedi 16 mars 2024",
      "   Début du Carême ...lundi 18 mars 2024",
      "   St Theodore ...samedi 23 mars 2024",
      "   Rameaux ...dimanche 28 avril 2024",
      "   Pâques ...dimanche 05 mai 2024",
      "   Semaine pascale ...lundi 06 mai 2024",
      "   Ascension ...jeudi 13 juin 2024",
      "   Défunts ...samedi 22 juin 2024",
      "   Pentecôte ...dimanche 23 juin 2024",
      "   Lundi de Pentecôte ...lundi 24 juin 2024",
      "   Tous les Saints ...dimanche 30 juin 2024",
      "   Tous les Saints russes ...dimanche 07 juillet 2024",
  };
  EXPECT_EQ(ComputeOrthodoxView(2024, true, kSomeDay).list1, expected);
}

// The same feasts with the Julian option: 70 days before 22 April is 12 February, counted through
// 29 February 2024. Weekdays are capitalised here and lower-case in the Gregorian list, so a
// mix-up of the two forms shows.
TEST(OrthodoxView, JulianList2024) {
  const auto v = ComputeOrthodoxView(2024, false, kSomeDay);
  // ASSERT ends the test on a wrong size, so the indexing below cannot run past the end of the
  // list.
  ASSERT_EQ(v.list1.size(), 15u);
  EXPECT_EQ(v.list1[0], "   Livre du Carême - Triode ...Dimanche 12 février 2024");
  EXPECT_EQ(v.list1[7], "   Pâques ...Dimanche 22 avril 2024");
  EXPECT_EQ(v.list1[14], "   Tous les Saints russes ...Dimanche 24 juin 2024");
}

TEST(OrthodoxView, TwoColumnsOf2023) {
  const auto v = ComputeOrthodoxView(2023, true, kSomeDay);
  ASSERT_EQ(v.list1.size(), 15u);
  EXPECT_EQ(v.list1[0], "   Livre du Carême - Triode ...dimanche 05 février 2023");
  // Each column opens every line with CR LF; the dates get a leading blank.
  const std::string names = "\r\n   Livre du Carême - Triode \r\n   Commémoration des défunts ";
  const std::string dates = "\r\n dimanche 05 février 2023\r\n samedi 18 février 2023";
  EXPECT_EQ(v.text5Names.substr(0, names.size()), names);
  EXPECT_EQ(v.text5Dates.substr(0, dates.size()), dates);
  // Rebuilds both columns from list1 to show that they hold the same lines in the same order. The
  // names keep the blank before the dots, because the cut is made at the dots themselves.
  std::string allNames, allDates;
  for (const auto& line : v.list1) {
    allNames += "\r\n" + line.substr(0, line.find("..."));
    allDates += "\r\n " + DatePart(line);
  }
  EXPECT_EQ(v.text5Names, allNames);
  EXPECT_EQ(v.text5Dates, allDates);
  EXPECT_TRUE(v.text5Dates.ends_with("\r\n dimanche 18 juin 2023"));
}

// The Gregorian option is passed, yet the dates are Julian, as 1582 still counts as before the
// switch. Ascension shows the weekday rule: 39 days after Sunday 15 April is 24 May, and 39 % 7 =
// 4 makes it a Thursday.
TEST(OrthodoxView, List1582IsJulianWithWeekdaysFromTheJulianDay) {
  const auto v = ComputeOrthodoxView(1582, true, kSomeDay);
  ASSERT_EQ(v.list1.size(), 15u);
  EXPECT_EQ(v.list1[0], "   Livre du Carême - Triode ...Dimanche 04 février 1582");
  EXPECT_EQ(v.list1[4], "   Début du Carême ...Lundi 26 février 1582");
  EXPECT_EQ(v.list1[7], "   Pâques ...Dimanche 15 avril 1582");
  EXPECT_EQ(v.list1[9], "   Ascension ...Jeudi 24 mai 1582");
}

TEST(OrthodoxView, JulianListCountsThe29FebruaryOfCenturyYears) {
  // 1700 is a leap year in the Julian calendar only: counting back from
  // Easter, 31 March 1700, crosses its 29 February.
  const auto v = ComputeOrthodoxView(1700, false, kSomeDay);
  ASSERT_EQ(v.list1.size(), 15u);
  // 70 days back from 31 March are 31 in March, 29 in February and 10 in January, which ends on
  // the 21st. With a February of 28 days it would come out as 20 January.
  EXPECT_EQ(v.list1[0], "   Livre du Carême - Triode ...Dimanche 21 janvier 1700");
  EXPECT_EQ(v.list1[5], "   St Theodore ...Samedi 17 février 1700");
  EXPECT_EQ(v.list1[7], "   Pâques ...Dimanche 31 mars 1700");
  // The same feasts in the Gregorian calendar, 11 days later.
  const auto g = ComputeOrthodoxView(1700, true, kSomeDay);
  // Both dates are 10 days after their Julian ones, since they lie before the Julian 29 February;
  // past that day the distance is 11, as for Easter on 11 April.
  EXPECT_EQ(g.list1[0], "   Livre du Carême - Triode ...dimanche 31 janvier 1700");
  EXPECT_EQ(g.list1[5], "   St Theodore ...samedi 27 février 1700");
}

// The shift is carried over the month end: 25 April plus 21 days is 46 April, and less the 30 days
// of April that is 16 May. The stored day is checked as well as the text, so an error in the
// calculation can be told from one in the formatting.
TEST(OrthodoxView, LateMayEasterOfTheFourthMillennium) {
  // In 3047 the Julian Easter falls on 25 April, 21 days behind the
  // Gregorian calendar: 16 May, not 16 June.
  const auto v = ComputeOrthodoxView(3047, true, kSomeDay);
  EXPECT_EQ(v.julianEasterText, "Dimanche 25 avril 3047");
  EXPECT_EQ(v.gregorianEasterText, "dimanche 16 mai 3047");
  ASSERT_TRUE(v.values.orthodox);
  EXPECT_EQ(GregorianFromDay(*v.values.orthodox), (YearMonthDay{3047, 5, 16}));
  EXPECT_EQ(v.list1[7], "   Pâques ...dimanche 16 mai 3047");
}

TEST(OrthodoxView, EveryGregorianYearAgreesWithTheJulianDate) {
  // From 1583 to 4000: the Gregorian Easter is a Sunday, the same day as the
  // Julian one, and every feast line in either calendar names a real date of
  // the right weekday, offset from Easter as the table says.
  for (int year = 1583; year <= 4000; ++year) {
    SCOPED_TRACE(year);
    const auto v = ComputeOrthodoxView(year, true, kSomeDay);
    const DateWords julianEaster = ReadDateWords(v.julianEasterText);
    ASSERT_EQ(julianEaster.year, year);
    // The Julian text gives the reference day. The stored value, the Gregorian text and the feast
    // lines are then each measured against it, without relying on the engine's own Julian
    // conversion.
    const long long jdn = JdnOfJulianDate(year, julianEaster.month, julianEaster.day);
    ASSERT_TRUE(v.values.orthodox);
    ASSERT_EQ(v.values.orthodox->value, jdn);
    const DateWords gregorianEaster = ReadDateWords(v.gregorianEasterText);
    const auto paquesg = SerialFromCivil(gregorianEaster.year, gregorianEaster.month, gregorianEaster.day);
    ASSERT_TRUE(paquesg) << v.gregorianEasterText;
    ASSERT_EQ(JdnOfSerial(*paquesg), jdn);
    // WeekdayOf counts from 1 for Sunday, so the name tables are indexed with its result minus 1.
    ASSERT_EQ(WeekdayOf(*paquesg), 1);
    ASSERT_EQ(v.list1.size(), 15u);
    for (std::size_t i = 0; i < v.list1.size(); ++i) {
      const DateWords w = ReadDateWords(DatePart(v.list1[i]));
      const auto date = SerialFromCivil(w.year, w.month, w.day);
      ASSERT_TRUE(date) << v.list1[i];
      // Line i of the list and entry i of kOrthodoxFeasts must be the same feast; reordering one
      // of them alone breaks this check.
      ASSERT_EQ(*date, *paquesg + kOrthodoxFeasts[i].offset) << v.list1[i];
      ASSERT_EQ(w.weekday, kWeekdayNamesLower[static_cast<std::size_t>(WeekdayOf(*date) - 1)]);
    }
    // Second pass, with the Julian option. SerialFromCivil reads its arguments as Gregorian, so
    // these dates go through the Julian formula instead.
    const auto julian = ComputeOrthodoxView(year, false, kSomeDay);
    ASSERT_EQ(julian.list1.size(), 15u);
    for (std::size_t i = 0; i < julian.list1.size(); ++i) {
      const DateWords w = ReadDateWords(DatePart(julian.list1[i]));
      ASSERT_NE(w.month, 0) << julian.list1[i];
      const long long day = JdnOfJulianDate(w.year, w.month, w.day);
      ASSERT_EQ(day, jdn + kOrthodoxFeasts[i].offset) << julian.list1[i];
      // A Julian Day number that leaves 6 when divided by 7 is a Sunday, so (day + 1) % 7 gives 0
      // for Sunday, the first name of the table. 2460051 leaves 6 and gives index 0.
      ASSERT_EQ(w.weekday, kWeekdayNames[static_cast<std::size_t>((day + 1) % 7)]);
    }
  }
}

// Up to 1582 the Catholic and the Orthodox value must be the same Julian Day, and the gap text
// must be 0. Both ends belong to the range: 325 is the first year with a date and 1582 the last
// under the common rule.
TEST(OrthodoxView, EveryJulianYearMatchesTheCatholicEaster) {
  for (int year = 325; year <= 1582; ++year) {
    SCOPED_TRACE(year);
    const auto v = ComputeOrthodoxView(year, true, kSomeDay);
    const DateWords julianEaster = ReadDateWords(v.julianEasterText);
    ASSERT_EQ(julianEaster.year, year);
    const long long jdn = JdnOfJulianDate(year, julianEaster.month, julianEaster.day);
    ASSERT_TRUE(v.values.orthodox);
    ASSERT_EQ(v.values.orthodox->value, jdn);
    ASSERT_TRUE(v.values.catholic);
    ASSERT_EQ(v.values.catholic->value, jdn);
    ASSERT_EQ(jdn % 7, 6);  // a Sunday
    ASSERT_EQ(v.text1, "0");
    // substr(9) drops the weekday and its blank, so "Dimanche 15 avril 1582" becomes "15 avril
    // 1582 Dimanche", the word order of text2.
    ASSERT_EQ(v.text2, v.julianEasterText.substr(9) + " Dimanche");
    // Frame3 is hidden, but its date is still the same day, proleptically.
    const DateWords gregorianEaster = ReadDateWords(v.gregorianEasterText);
    const auto paquesg = SerialFromCivil(gregorianEaster.year, gregorianEaster.month, gregorianEaster.day);
    ASSERT_TRUE(paquesg) << v.gregorianEasterText;
    ASSERT_EQ(JdnOfSerial(*paquesg), jdn);
    ASSERT_EQ(v.list1.size(), 15u);
    for (std::size_t i = 0; i < v.list1.size(); ++i) {
      const DateWords w = ReadDateWords(DatePart(v.list1[i]));
      ASSERT_NE(w.month, 0) << v.list1[i];
      const long long day = JdnOfJulianDate(w.year, w.month, w.day);
      ASSERT_EQ(day, jdn + kOrthodoxFeasts[i].offset) << v.list1[i];
      ASSERT_EQ(w.weekday, kWeekdayNames[static_cast<std::size_t>((day + 1) % 7)]);
    }
  }
}

// The day under each line is the day the line names: its Julian-calendar
// date up to 1582 (and with the Julian option), its Gregorian date after.
TEST(OrthodoxView, FeastDaysAreTheDaysOfTheLines) {
  // Folds A to Z only and leaves other bytes alone, so UTF-8 letters are not damaged. That is
  // enough for the French weekday names, which have no accents, and lets one comparison serve the
  // capitalised and the lower-case form.
  const auto Lower = [](std::string w) {
    for (char& c : w) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return w;
  };
  // Starts at 300 so that years without a list are covered too; there both vectors must have the
  // same size, 0.
  for (int y = 300; y <= 4000; ++y) {
    for (bool gregorian : {true, false}) {
      const OrthodoxView v = ComputeOrthodoxView(y, gregorian, CivilDate{2024, 1, 1});
      ASSERT_EQ(v.feastDays.size(), v.list1.size()) << y;
      for (std::size_t i = 0; i < v.list1.size(); ++i) {
        const OrthodoxFeastDay& f = v.feastDays[i];
        // julianDates travels with each day and tells in which calendar its line is written.
        // Converting with the other calendar would give a date 13 days off in 2024.
        const YearMonthDay c = f.julianDates ? JulianFromDay(f.day) : GregorianFromDay(f.day);
        const std::string date = (c.day < 10 ? "0" : "") + std::to_string(c.day) + " " +
                                 kMonthNamesLower[static_cast<std::size_t>(c.month - 1)] + " " + std::to_string(c.year);
        const std::string weekday = kWeekdayNames[static_cast<std::size_t>(WeekdayOfDay(f.day) - 1)];
        // A find result of 0 means that the line starts with this text. The name carries its own
        // blank on either side: two spaces, " Pâques " and the dots give "   Pâques ...".
        ASSERT_EQ(v.list1[i].find("  " + std::string(f.name) + "..."), 0u) << y;
        const std::string tail = v.list1[i].substr(v.list1[i].find("...") + 3);
        ASSERT_EQ(tail.substr(tail.find(' ') + 1), date) << y << " " << v.list1[i];
        ASSERT_EQ(Lower(tail.substr(0, tail.find(' '))), Lower(weekday)) << y << " " << v.list1[i];
      }
    }
  }
}

// Even years use the Gregorian option and odd years the Julian one, so a single sweep runs both.
// The extra years go past each end: 9999 still has dates and 10000 has none, while the int limits
// would expose year arithmetic done ahead of a range check.
TEST(OrthodoxView, AnyYearOrOddInputIsHarmless) {
  for (int year = 0; year <= 4000; ++year) {
    const auto v = ComputeOrthodoxView(year, year % 2 == 0, kSomeDay);
    ASSERT_EQ(v.list1.size(), year < 325 ? 0u : 15u) << year;
  }
  const int odd[] = {-1, -400, 9999, 10000, 1000000000, std::numeric_limits<int>::min(),
                     std::numeric_limits<int>::max()};
  for (const int year : odd) {
    const auto v = ComputeOrthodoxView(year, true, {0, 0, 0});
    EXPECT_EQ(v.footer, "") << year;
    EXPECT_EQ(v.list1.size(), year == 9999 ? 15u : 0u) << year;
    EXPECT_EQ(v.text1.empty(), year != 9999) << year;
  }
  // Today outside the years the program dates, or no day at all.
  for (const CivilDate today : {CivilDate{99, 12, 31}, CivilDate{10000, 1, 1}, CivilDate{2023, 2, 29}})
    EXPECT_EQ(ComputeOrthodoxView(2024, true, today).footer, "") << today.year;
  // A year beyond the date range still has its era notes, but no dates.
  const auto far = ComputeOrthodoxView(10000, true, kSomeDay);
  EXPECT_EQ(far.labelJulien, "en usage en Russie jusqu'au 31/01/1918");
  EXPECT_EQ(far.julianEasterText, "");
  EXPECT_EQ(far.gregorianEasterText, "");
  EXPECT_EQ(far.text2, "");
}

}  // namespace
}  // namespace orv
