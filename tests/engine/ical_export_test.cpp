/*
 * Checks the export of feasts to iCalendar by writing the text, reading it back with libical and
 * comparing the events with the feasts they came from. FeastsOfYear, or
 * FeastsOfYearWithAnniversaries when parsed anniversaries or agendas are given, supplies the
 * feasts; CalendarText writes them in one go, while a CalendarWriter takes a series of Add calls
 * closed by Finish. ParseEvents turns the text into ReadEvent records. What a parser would hide,
 * such as escapes, folding and line ends, is checked on the raw text. The ExportForm tests cover
 * how typed years become a span and whether the announced count and size match the file.
 */
#include <gtest/gtest.h>

#include <libical/ical.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "agendas/agenda.h"
#include "agendas/my_events.h"
#include "core/text.h"
#include "export/export_form.h"
#include "export/ical_export.h"
#include "mainwindow/year_view.h"

namespace orv::ical {
namespace {

// Sets each flag through the member pointers of kFamilyOptions, so a family added to that table is
// switched on here without a change.
FeastFamilies AllFamilies() {
  FeastFamilies f;
  for (const FamilyOption& o : kFamilyOptions) f.*o.member = true;
  return f;
}

// Each line is month;day;label;year, with XXXX for an unknown year. The tests rely on these exact
// lines: ages are counted from the year, and four of the five are listed in 2023 and in 2024, so
// an added line changes those counts.
const std::vector<std::string> kAnniversaries = {
    "03;15;Mariage;1990",           // an age: 34 in 2024
    "07;01;Fête des voisins;XXXX",  // no year, no age
    "09;09;Club (fondé);XXXX",      // parentheses that are no age
    "11;20;Naissance de Léa;2030",  // not born yet: not listed
    "02;29;Bissextile;2000",        // only in leap years
};

// What libical reads back from one event.
struct ReadEvent {
  // A property the event lacks is left as an empty string, so a test can't tell a missing one from
  // an empty one.
  std::string uid, summary, categories, description, location;
  icaltimetype start{}, end{};
  std::optional<int> trigger;  // its alarm's, in seconds from the start
};

// Uses EXPECT and an explicit return on null, because the ASSERT macros return without a value and
// can't be used in a function that returns one. A failed check in here still fails the calling
// test.
std::vector<ReadEvent> ParseEvents(const std::string& text) {
  std::vector<ReadEvent> events;
  icalcomponent* cal = icalparser_parse_string(text.c_str());
  EXPECT_NE(cal, nullptr);
  if (!cal) return events;
  EXPECT_EQ(icalcomponent_isa(cal), ICAL_VCALENDAR_COMPONENT);
  // libical keeps the position of this walk inside cal. The searches in the loop body run on e,
  // which has its own position, so they don't disturb it.
  for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
       e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
    ReadEvent r;
    // libical gives null for a missing property, and a std::string can't be built from null.
    r.uid = icalcomponent_get_uid(e) ? icalcomponent_get_uid(e) : "";
    r.summary = icalcomponent_get_summary(e) ? icalcomponent_get_summary(e) : "";
    r.description = icalcomponent_get_description(e) ? icalcomponent_get_description(e) : "";
    if (icalproperty* p = icalcomponent_get_first_property(e, ICAL_CATEGORIES_PROPERTY))
      r.categories = icalproperty_get_categories(p);
    r.start = icalcomponent_get_dtstart(e);
    r.end = icalcomponent_get_dtend(e);
    r.location = icalcomponent_get_location(e) ? icalcomponent_get_location(e) : "";
    // Only the first alarm is read. An event without one keeps an empty trigger, which differs
    // from a trigger of 0 seconds.
    if (icalcomponent* a = icalcomponent_get_first_component(e, ICAL_VALARM_COMPONENT)) {
      EXPECT_EQ(icalcomponent_count_errors(a), 0) << r.summary;
      if (icalproperty* t = icalcomponent_get_first_property(a, ICAL_TRIGGER_PROPERTY))
        r.trigger = icaldurationtype_as_int(icalproperty_get_trigger(t).duration);
    }
    // Every event is complete: libical finds no missing or malformed property.
    EXPECT_EQ(icalcomponent_count_errors(e), 0) << r.summary;
    EXPECT_NE(icalcomponent_get_first_property(e, ICAL_DTSTAMP_PROPERTY), nullptr);
    events.push_back(r);
  }
  EXPECT_NE(icalcomponent_get_first_property(cal, ICAL_PRODID_PROPERTY), nullptr);
  EXPECT_STREQ(icalproperty_get_version(icalcomponent_get_first_property(cal, ICAL_VERSION_PROPERTY)), "2.0");
  // Frees the whole tree. The records hold their own std::string copies, so they outlive it.
  icalcomponent_free(cal);
  return events;
}

// Drops the time of day, so it suits all-day events; timed ones are compared as full iCalendar
// strings.
YearMonthDay DateOf(const icaltimetype& t) { return {t.year, t.month, t.day}; }

// A fixed stamp keeps the written text the same on every run; the folding test looks for it as
// 20261215T103000Z.
constexpr UtcTime kStamp{2026, 12, 15, 10, 30, 0};

TEST(IcalExport, EveryFeastOfAYearWithEveryFamilyComesBack) {
  const int year = 2024;
  // The view gets an empty anniversaries text while FeastsOfYear gets kAnniversaries, so the two
  // counts differ by the anniversaries listed in 2024.
  const std::vector<Feast> feasts = FeastsOfYear(year, AllFamilies(), kAnniversaries);
  // As many events as the year list holds entries, every family present.
  const YearView view = ComputeYearView(year, 0, AllFamilies(), "");
  const std::size_t anniversariesListed = 4;  // Mariage, voisins, Club, Bissextile
  ASSERT_EQ(feasts.size(), view.entries.size() + anniversariesListed);
  std::set<Family> families;
  for (const Feast& f : feasts) families.insert(f.family);
  // A set as large as the option table means each family gave at least one feast in 2024; a family
  // without any would make this fail.
  EXPECT_EQ(families.size(), kFamilyOptions.size());  // the sky's too

  const std::string text = CalendarText(feasts, kStamp, CalendarName(year, year));
  const std::vector<ReadEvent> events = ParseEvents(text);
  // The loop below pairs feast i with event i, so it needs equal counts, and it also shows that
  // the writer keeps the order of the feasts.
  ASSERT_EQ(events.size(), feasts.size());
  for (std::size_t i = 0; i < feasts.size(); ++i) {
    const Feast& f = feasts[i];
    const ReadEvent& e = events[i];
    SCOPED_TRACE(f.label);
    // Holds only while no two feasts of the year are equal, since a repeated feast gets a numbered
    // suffix after its FeastUid.
    EXPECT_EQ(e.uid, FeastUid(f));
    EXPECT_EQ(e.summary, f.label);
    EXPECT_EQ(e.categories, FamilyKey(f.family));
    EXPECT_TRUE(e.start.is_date);
    EXPECT_TRUE(e.end.is_date);
    EXPECT_EQ(DateOf(e.start), GregorianFromDay(f.day));
    // DTEND is exclusive in iCalendar: a feast on 31 March ends on 1 April.
    EXPECT_EQ(DateOf(e.end), GregorianFromDay(f.day + 1));
    EXPECT_EQ(e.start.year, year);
    // The family tag has left the summary, and the family is told instead.
    EXPECT_EQ(e.summary.find("(Chrétien)"), std::string::npos);
    EXPECT_EQ(e.summary.find("(Musul)"), std::string::npos);
    // rfind with position 0 can match only at the start, so this asks that the description begin
    // with the family's name.
    EXPECT_EQ(e.description.rfind(FamilyName(f.family), 0), 0u);
  }
}

// The age is the listed year less the year of the line: 2024 - 1990 = 34 for Mariage and 2024 -
// 2000 = 24 for Bissextile. An XXXX year gives no age, and parentheses that belong to the label
// stay in it.
TEST(IcalExport, RecordsTakeTheirDayLabelFamilyAndAge) {
  struct Row {
    const char* label;
    Family family;
    YearMonthDay date;
    std::optional<int> age;
  } rows[] = {
      {"Pâques", Family::kCatho, {2024, 3, 31}, std::nullopt},
      {"Mardi Gras", Family::kCatho, {2024, 2, 13}, std::nullopt},
      {"Fête de la Réformation", Family::kCatho, {2024, 10, 31}, std::nullopt},
      {"Heure d'été", Family::kJF, {2024, 3, 31}, std::nullopt},
      {"Armistice 1918", Family::kJF, {2024, 11, 11}, std::nullopt},
      {"Shavou'ot", Family::kJuif, {2024, 6, 12}, std::nullopt},
      {"Yom Haatzmaout (indépendance)", Family::kJuif, {2024, 5, 13}, std::nullopt},
      {"Mariage", Family::kAni, {2024, 3, 15}, 34},
      {"Fête des voisins", Family::kAni, {2024, 7, 1}, std::nullopt},
      {"Club (fondé)", Family::kAni, {2024, 9, 9}, std::nullopt},
      {"Bissextile", Family::kAni, {2024, 2, 29}, 24},
      {"Fête Nationale Européenne", Family::kFetNat, {2024, 5, 9}, std::nullopt},
  };
  const std::vector<Feast> feasts = FeastsOfYear(2024, AllFamilies(), kAnniversaries);
  for (const Row& r : rows) {
    // Matches label and family together, since a label alone need not name a single feast.
    const auto it = std::find_if(feasts.begin(), feasts.end(),
                                 [&](const Feast& f) { return f.label == r.label && f.family == r.family; });
    ASSERT_NE(it, feasts.end()) << r.label;
    EXPECT_EQ(GregorianFromDay(it->day), r.date) << r.label;
    EXPECT_EQ(it->age, r.age) << r.label;
  }
  // Same-day feasts stay separate: Easter and summer time on 31 March.
  EXPECT_EQ(std::count_if(feasts.begin(), feasts.end(),
                          [](const Feast& f) { return f.day == DayFromGregorian(2024, 3, 31); }),
            2);
}

TEST(IcalExport, ADayTheYearDoesNotHoldIsLeftOut) {
  // The anniversary of 29 February is listed on 28 February in a common
  // year, as the year list shows it: the event is on that real day.
  const std::vector<Feast> feasts = FeastsOfYear(2023, FeastFamilies{false, false, true, false, false, false, false},
                                                 kAnniversaries);
  const auto leap = std::find_if(feasts.begin(), feasts.end(), [](const Feast& f) { return f.label == "Bissextile"; });
  ASSERT_NE(leap, feasts.end());
  EXPECT_EQ(GregorianFromDay(leap->day), (YearMonthDay{2023, 2, 28}));
  // Four of the five lines: the birth of 2030 lies after 2023. The flags above are given by
  // position, so a change in the order of the members of FeastFamilies would select another
  // family.
  EXPECT_EQ(feasts.size(), 4u);
  // The days dropped by the reform of 1582 hold no feast.
  for (const Feast& f : FeastsOfYear(1582, AllFamilies(), kAnniversaries)) {
    // The feast's real day is read here, not the number the list shows. A feast listed on 7
    // October 1582 is held on the day that is 17 October in the Gregorian calendar, so it doesn't
    // fall in the gap.
    const YearMonthDay d = CivilFromDay(f.day);
    EXPECT_FALSE(d.year == 1582 && d.month == 10 && d.day >= 5 && d.day <= 14) << f.label;
  }
  // No feasts before 32, and no crash at either end of the range.
  EXPECT_TRUE(FeastsOfYear(0, AllFamilies(), kAnniversaries).empty());
  // 31 is the last year without feasts, so this pins the lower limit from below.
  EXPECT_TRUE(FeastsOfYear(31, AllFamilies(), kAnniversaries).empty());
  EXPECT_FALSE(FeastsOfYear(4000, AllFamilies(), kAnniversaries).empty());
}

TEST(IcalExport, DaysOfTheJulianCalendarAreWrittenAsGregorianDates) {
  // Up to 1582 the list counts in the Julian calendar; an iCalendar date is
  // Gregorian, so the same day is written with its Gregorian numbers.
  const FeastFamilies catho{false, false, false, true, false, false, false};
  // The gap between the calendars depends on the date. In 1500 it is 10 days after February, so 1
  // November becomes 11 November; in February 1000 it is 5 days, so 2 February becomes 7 February.
  struct Row { int year; const char* label; YearMonthDay gregorian; } rows[] = {
      {1500, "Pâques", {1500, 4, 29}},  // 19 April 1500, Julian
      {1500, "Toussaint", {1500, 11, 11}},
      {1582, "Toussaint", {1582, 11, 1}},  // after the reform: as listed
      {1000, "Chandeleur", {1000, 2, 7}},
  };
  for (const Row& r : rows) {
    const auto feasts = FeastsOfYear(r.year, catho, {});
    const auto it = std::find_if(feasts.begin(), feasts.end(), [&](const Feast& f) { return f.label == r.label; });
    ASSERT_NE(it, feasts.end()) << r.year << " " << r.label;
    // Only the feast found is written, so events[0] is that feast.
    const auto events = ParseEvents(CalendarText({*it}, kStamp, "x"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(DateOf(events[0].start), r.gregorian) << r.year << " " << r.label;
  }
}

TEST(IcalExport, UidsAreStableAndDistinct) {
  // Collects the UIDs as libical reads them, so a folded UID line would come back whole.
  const auto uids = [](int year, UtcTime stamp) {
    std::vector<std::string> out;
    for (const auto& e : ParseEvents(CalendarText(FeastsOfYear(year, AllFamilies(), kAnniversaries), stamp, "x")))
      out.push_back(e.uid);
    return out;
  };
  const auto first = uids(2027, kStamp);
  // Only the stamp differs from the first call: a UID must not depend on when the file was
  // written, or a second import would double the events.
  const auto again = uids(2027, UtcTime{2031, 1, 2, 3, 4, 5});
  EXPECT_EQ(first, again);
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), first.size());
  // Next year's Easter is another event.
  const auto next = uids(2028, kStamp);
  const std::set<std::string> a(first.begin(), first.end()), b(next.begin(), next.end());
  std::vector<std::string> common;
  // set_intersection needs both ranges sorted, which the sets give. An empty result means that no
  // UID of 2027 comes back in 2028, even for feasts kept on the same day and month.
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(common));
  EXPECT_TRUE(common.empty());

  // Equal feasts of one day (a line written twice) stay two events.
  const Feast twice{DayFromGregorian(2027, 5, 1), "Fête", Family::kAni, std::nullopt};
  // The two feasts are equal in every field, so their UIDs can differ only by what the writer adds
  // for a copy.
  const auto events = ParseEvents(CalendarText({twice, twice}, kStamp, "x"));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_NE(events[0].uid, events[1].uid);
  // The UID follows the feast, its family and its date.
  Feast other = twice;
  // One field is changed at a time from a fresh copy of twice, so each comparison shows the effect
  // of that field alone.
  other.family = Family::kJF;
  EXPECT_NE(FeastUid(other), FeastUid(twice));
  other = twice;
  other.day += 1;
  EXPECT_NE(FeastUid(other), FeastUid(twice));
}

TEST(IcalExport, LabelsSurviveEscapingFoldingAndUtf8) {
  const std::string nbsp = "\u00a0";
  const std::vector<std::string> labels = {
      "Fête, dite « du village »; suite",
      "Saint" + nbsp + ": Éloi, Noël; Œuvre à l’Aïd",
      // Longer than a line: folded, never inside a character.
      "Révélations du Coran / Nuit du destin, été comme hiver; à l'ère des étoiles — ô combien élevées",
      "Barre \\ oblique",
  };
  std::vector<Feast> feasts;
  for (const std::string& l : labels) feasts.push_back({DayFromGregorian(2027, 6, 1), l, Family::kAni, std::nullopt});
  // The literal is split after \x01 because a hex escape takes every hex digit that follows:
  // written together, the f of "fin" would become part of the character.
  feasts.push_back({DayFromGregorian(2027, 6, 2), "Tab\there\x01" "fin", Family::kAni, 3});
  const std::string text = CalendarText(feasts, kStamp, CalendarName(2027, 2028));

  const auto events = ParseEvents(text);
  ASSERT_EQ(events.size(), feasts.size());
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(events[i].summary, labels[i]);
  // The tab is kept, while the \x01 comes back as a space.
  EXPECT_EQ(events.back().summary, "Tab\there fin");  // a control character is no text
  EXPECT_EQ(events.back().description, "Anniversaires (3)");
  // Looks at the raw text, as libical takes the backslashes away again. The line is under 75
  // octets, so no fold breaks the string searched for.
  EXPECT_NE(text.find("SUMMARY:Fête\\, dite « du village »\\; suite\r\n"), std::string::npos);

  // Every line ends with CRLF, holds at most 75 octets and is UTF-8 on its own.
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(text.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  // 15 is the 13 characters of END:VCALENDAR plus CR and LF.
  EXPECT_EQ(text.substr(text.size() - 15), "END:VCALENDAR\r\n");
  std::size_t begin = 0, folded = 0;
  // Walks the physical lines, before any unfolding. Each step jumps past the two octets of CRLF,
  // and a last line without CRLF stops the test at the ASSERT.
  while (begin < text.size()) {
    const std::size_t end = text.find("\r\n", begin);
    ASSERT_NE(end, std::string::npos);
    const std::string line = text.substr(begin, end - begin);
    // The line was cut at a CRLF, so an LF found inside it would be one without its CR.
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_LE(line.size(), 75u) << line;
    // Checked line by line, this fails if a fold falls between the octets of one character, such
    // as the two of é, even though the unfolded text would be valid.
    EXPECT_TRUE(IsValidUtf8(line)) << line;
    // A leading space marks the continuation of the line before it.
    if (!line.empty() && line[0] == ' ') ++folded;
    begin = end + 2;
  }
  // Without a folded line the checks above would say nothing about folding; the third label is
  // long enough to need it.
  EXPECT_GT(folded, 0u);
  EXPECT_NE(text.find("X-WR-CALNAME:Fêtes 2027-2028\r\n"), std::string::npos);
  EXPECT_NE(text.find("DTSTAMP:20261215T103000Z\r\n"), std::string::npos);
  EXPECT_NE(text.find("DTSTART;VALUE=DATE:20270601\r\n"), std::string::npos);
}

TEST(IcalExport, WriterStreamsOneCalendarForManyYears) {
  std::ostringstream out;
  CalendarWriter writer(out, kStamp, CalendarName(2027, 2029));
  std::size_t expected = 0;
  for (int y = 2027; y <= 2029; ++y) {
    const auto feasts = FeastsOfYear(y, FeastFamilies{}, {});
    expected += feasts.size();
    // Each year is a separate Add, and EventCount adds up over the calls. The text is read only
    // after Finish.
    writer.Add(feasts);
  }
  writer.Finish();
  EXPECT_EQ(writer.EventCount(), expected);
  const std::string text = out.str();
  EXPECT_EQ(ParseEvents(text).size(), expected);
  std::size_t calendars = 0;
  // Resumes one character after each match, so a second header anywhere in the text would be
  // counted.
  for (std::size_t p = text.find("BEGIN:VCALENDAR"); p != std::string::npos; p = text.find("BEGIN:VCALENDAR", p + 1))
    ++calendars;
  EXPECT_EQ(calendars, 1u);
}

TEST(IcalExport, TheListsDatesAreTakenOnTheirRealDay) {
  // The listed dates of October 1582 don't follow the order of real days: the 14th is 24 October
  // in the Gregorian calendar, while the 15th is 15 October, nine days earlier. In the year 32 the
  // gap is two days the other way, so 1 January falls in the Gregorian year 31. Dates that don't
  // exist, such as month 13 or 29 February 2023, give no day.
  struct Row { int year, month, day; std::optional<YearMonthDay> gregorian; } rows[] = {
      {1582, 10, 4, YearMonthDay{1582, 10, 14}},   // the last Julian day
      {1582, 10, 7, YearMonthDay{1582, 10, 17}},   // the Julian count goes on under the list's numbers
      {1582, 10, 14, YearMonthDay{1582, 10, 24}},
      {1582, 10, 15, YearMonthDay{1582, 10, 15}},  // the first Gregorian day
      {1582, 12, 25, YearMonthDay{1582, 12, 25}},
      {1500, 2, 29, YearMonthDay{1500, 3, 10}},    // a leap day of the Julian calendar only
      {32, 1, 1, YearMonthDay{31, 12, 30}},
      {3001, 1, 1, YearMonthDay{3001, 1, 1}},
      {2023, 2, 29, std::nullopt},
      {2024, 4, 31, std::nullopt},
      {2024, 13, 1, std::nullopt},
      {2024, 0, 1, std::nullopt},
  };
  for (const Row& r : rows) {
    const auto day = DayOfListedDate(r.year, r.month, r.day);
    // Stops the test if only one side has a value, so r.gregorian is read below only when it holds
    // a date.
    ASSERT_EQ(day.has_value(), r.gregorian.has_value()) << r.year << "-" << r.month << "-" << r.day;
    if (day) {
      EXPECT_EQ(GregorianFromDay(*day), *r.gregorian) << r.year << "-" << r.month << "-" << r.day;
    }
  }
  // Every feast of the reform year's list is in the calendar: the two Jewish
  // feasts listed on 7 and 8 October included.
  FeastFamilies all = AllFamilies();
  // The view is computed with an empty anniversaries text, so that family is switched off on both
  // sides.
  all.ani = false;
  const YearView view = ComputeYearView(1582, 0, all, "");
  EXPECT_EQ(FeastsOfYear(1582, all, {}).size(), view.entries.size());
}

TEST(IcalExport, DatesAreWrittenInFullForEveryYearOrRefused) {
  const auto text = [](YearMonthDay d) {
    return CalendarText({{DayFromGregorian(d.year, d.month, d.day), "Fête", Family::kJF, std::nullopt}}, kStamp, "x");
  };
  // Years are padded to four digits, and the end is the day after the start, across a month or a
  // year if need be. 30 December 9999 is the last day that can be written, because its end, 31
  // December, still has a four-digit year.
  struct Row { YearMonthDay day; const char* start; const char* end; } rows[] = {
      {{1, 1, 1}, "00010101", "00010102"},
      {{2999, 12, 31}, "29991231", "30000101"},
      {{3001, 1, 1}, "30010101", "30010102"},
      {{4000, 12, 31}, "40001231", "40010101"},
      {{9999, 12, 30}, "99991230", "99991231"},
  };
  for (const Row& r : rows) {
    const std::string t = text(r.day);
    EXPECT_NE(t.find(std::string("\r\nDTSTART;VALUE=DATE:") + r.start + "\r\nDTEND;VALUE=DATE:" + r.end + "\r\n"),
              std::string::npos)
        << t;
  }
  // No iCalendar date names these days: refused, with nothing written.
  for (const YearMonthDay d : {YearMonthDay{0, 12, 31}, YearMonthDay{9999, 12, 31}, YearMonthDay{10000, 1, 1}}) {
    std::ostringstream out;
    CalendarWriter writer(out, kStamp, "x");
    // The size is taken after the constructor, so whatever it writes itself isn't held against
    // Add.
    const std::size_t head = out.str().size();
    const Feast fine{DayFromGregorian(2000, 1, 1), "Avant", Family::kJF, std::nullopt};
    const Feast bad{DayFromGregorian(d.year, d.month, d.day), "Fête", Family::kJF, std::nullopt};
    // The good feast comes first on purpose: Add has to refuse the whole batch before it writes or
    // counts anything, or half a batch would remain in the file. 31 December 9999 is refused for
    // its end, which would be in the year 10000.
    EXPECT_THROW(writer.Add({fine, bad}), UnwritableDay) << d.year;
    EXPECT_EQ(out.str().size(), head) << d.year;
    EXPECT_EQ(writer.EventCount(), 0u);
  }
}

TEST(IcalExport, EachCopyOfAFeastHasItsOwnUid) {
  const Feast feast{DayFromGregorian(2027, 5, 1), "Fête", Family::kAni, std::nullopt};
  const std::vector<Feast> copies(1000, feast);
  const std::string text = CalendarText(copies, kStamp, "x");
  std::vector<std::string> uids;
  // The marker is 6 characters long with its CRLF, so the UID starts at p + 6 and runs to the next
  // CRLF, searched from p + 2 to step over the marker's own. This reads physical lines, so a
  // folded UID would be cut short.
  for (auto p = text.find("\r\nUID:"); p != std::string::npos; p = text.find("\r\nUID:", p + 1))
    uids.push_back(text.substr(p + 6, text.find("\r\n", p + 2) - p - 6));
  ASSERT_EQ(uids.size(), copies.size());
  EXPECT_EQ(uids[0], FeastUid(feast));
  // The first copy keeps the plain UID and the second takes -2, so copy n ends in -n and the
  // thousandth in -1000.
  EXPECT_EQ(uids[1], FeastUid(feast) + "-2");
  EXPECT_EQ(uids[999], FeastUid(feast) + "-1000");
  std::sort(uids.begin(), uids.end());
  // Once sorted, equal UIDs would be neighbours, so finding no equal pair means all 1000 are
  // distinct.
  EXPECT_EQ(std::adjacent_find(uids.begin(), uids.end()), uids.end());
  // Copies apart, another day between them, still two UIDs.
  const Feast other{DayFromGregorian(2027, 5, 2), "Autre", Family::kAni, std::nullopt};
  const auto apart = ParseEvents(CalendarText({feast, other, feast}, kStamp, "x"));
  ASSERT_EQ(apart.size(), 3u);
  EXPECT_EQ(apart[0].uid, FeastUid(feast));
  // The count of copies belongs to the UID and not to the feast just before, so another event in
  // between doesn't start it again.
  EXPECT_EQ(apart[2].uid, FeastUid(feast) + "-2");
}

TEST(IcalExport, TheSizeOfALongExportIsToldBeforeItIsWritten) {
  const FeastFamilies families;  // the first-start families
  // A short range is counted whole.
  const ExportSize shortRange = EstimateExportSize(2027, 2030, families, {});
  EXPECT_TRUE(shortRange.exact);
  std::ostringstream out;
  CalendarWriter writer(out, kStamp, CalendarName(2027, 2030));
  for (int y = 2027; y <= 2030; ++y) writer.Add(FeastsOfYear(y, families, {}));
  writer.Finish();
  EXPECT_EQ(shortRange.events, writer.EventCount());
  // An exact size covers the whole file, header and calendar name included, not the events alone.
  EXPECT_EQ(shortRange.bytes, out.str().size());
  // A long one from a few years, near enough to warn of a large file.
  const ExportSize longRange = EstimateExportSize(3, 3001, families, {});
  EXPECT_FALSE(longRange.exact);
  std::size_t events = 0;
  // Builds the feasts of all 2999 years to get the true count, against which the estimate may be
  // off by a tenth.
  for (int y = 3; y <= 3001; ++y) events += FeastsOfYear(y, families, {}).size();
  EXPECT_NEAR(static_cast<double>(longRange.events), static_cast<double>(events), 0.1 * static_cast<double>(events));
  // 20 << 20 is 20 971 520 bytes, or 20 MiB.
  EXPECT_GT(longRange.bytes, std::size_t{20} << 20);
  // A long anniversaries file, told from some of its lines.
  const std::vector<std::string> lines(30000, "05;01;Fête du village;1990");
  const std::vector<Anniversary> many = ParseAnniversaries(lines);
  const FeastFamilies withAni = AllFamilies();
  const ExportSize told = EstimateExportSize(2027, 2027, withAni, many);
  EXPECT_FALSE(told.exact);
  std::ostringstream whole;
  CalendarWriter all(whole, kStamp, CalendarName(2027, 2027));
  all.Add(FeastsOfYearWithAnniversaries(2027, withAni, many));
  all.Finish();
  EXPECT_NEAR(static_cast<double>(told.events), static_cast<double>(all.EventCount()), 0.01 * static_cast<double>(all.EventCount()));
  EXPECT_NEAR(static_cast<double>(told.bytes), static_cast<double>(whole.str().size()), 0.02 * static_cast<double>(whole.str().size()));
}

// The export dialog's years while they are typed: a text the box will read
// names its year, anything else leaves the year the box held.
// The user's own events, written by the program, then exported over two
// years: each occurrence once, a timed one at its times in UTC, an all-day
// one as dates, each with its place and its alarm.
TEST(IcalExport, TheUsersOwnEventsGoOutAtTheirTimesWithTheirAlarms) {
  std::vector<MyEvent> mine;
  MyEvent dentist;
  dentist.uid = "dentiste@orvalis";
  dentist.title = "Dentiste";
  dentist.location = "3 rue des Lilas";
  dentist.firstDay = dentist.lastDay = {2027, 3, 15};
  // Times are minutes from midnight in the event's zone: 870 is 14:30 in Paris, which is 13:30 UTC
  // on 15 March, before summer time.
  dentist.startMinute = 14 * 60 + 30;
  dentist.endMinute = 15 * 60;
  dentist.zone = "Europe/Paris";
  dentist.reminderMinutesBefore = 15;
  mine.push_back(dentist);
  // Starts as a copy of the dentist's event and keeps its zone; what must not carry over, such as
  // the place, has to be cleared or set again.
  MyEvent lesson = dentist;
  lesson.uid = "cours@orvalis";
  lesson.title = "Cours de chant";
  lesson.location.clear();
  lesson.firstDay = lesson.lastDay = {2027, 3, 22};  // Mondays, four times, the second taken out
  lesson.startMinute = 18 * 60;
  lesson.endMinute = 19 * 60;
  lesson.repeat.kind = RepeatKind::Weekly;
  // The count includes the occurrence taken out: 22 and 29 March, 5 and 12 April make four, and
  // without the 29th three events are expected.
  lesson.repeat.count = 4;
  lesson.exceptions = {{2027, 3, 29}};
  lesson.reminderMinutesBefore = 60;
  mine.push_back(lesson);
  // No start or end minute is set, which makes it an all-day event. Its last day, the 12th, is
  // included, so the written end is the 13th.
  MyEvent holiday;
  holiday.uid = "vacances@orvalis";
  holiday.title = "Vacances";
  holiday.firstDay = {2027, 7, 10};
  holiday.lastDay = {2027, 7, 12};
  holiday.reminderMinutesBefore = 1440;
  mine.push_back(holiday);
  MyEvent party = dentist;
  party.uid = "reveillon@orvalis";
  party.title = "Réveillon";
  party.location.clear();
  party.firstDay = {2027, 12, 31};
  party.lastDay = {2028, 1, 1};
  party.startMinute = 21 * 60;
  // 120 is less than the start's 1260, which is right because lastDay is the day after: 21:00 to
  // 02:00 in Paris is 20:00 to 01:00 UTC.
  party.endMinute = 2 * 60;
  party.reminderMinutesBefore.reset();
  mine.push_back(party);
  // The events pass through the program's own text format first, so a field lost in writing or
  // reading it would show in the export too.
  const AgendaRead read = ReadAgendaText(MyEventsText(mine), kMyEventsFileName);
  ASSERT_TRUE(read.agenda) << read.reason;
  const std::vector<ListedAgenda> agendas{{read.agenda, 0, true}};

  FeastFamilies none;
  // With every family off, only the agenda's events can come out.
  for (const FamilyOption& o : kFamilyOptions) none.*o.member = false;
  std::ostringstream out;
  CalendarWriter writer(out, kStamp, CalendarName(2027, 2028));
  // The last argument is true for the first year alone. It lets a year take events that began
  // before it; if it were true for 2028 as well, the party of 31 December 2027 would be written
  // twice.
  for (int y = 2027; y <= 2028; ++y)
    writer.Add(FeastsOfYearWithAnniversaries(y, none, {}, {}, "Europe/Paris", agendas, y == 2027));
  writer.Finish();
  const std::vector<ReadEvent> events = ParseEvents(out.str());
  struct Expected {
    const char* summary;
    const char* start;  // as libical writes the time back
    const char* end;
    const char* location;
    std::optional<int> trigger;
  } expected[] = {
      {"Dentiste", "20270315T133000Z", "20270315T140000Z", "3 rue des Lilas", -15 * 60},
      {"Cours de chant", "20270322T170000Z", "20270322T180000Z", "", -3600},
      // After the clocks went forward: 18:00 is 16:00 UTC.
      {"Cours de chant", "20270405T160000Z", "20270405T170000Z", "", -3600},
      {"Cours de chant", "20270412T160000Z", "20270412T170000Z", "", -3600},
      {"Vacances", "20270710", "20270713", "", -86400},
      {"Réveillon", "20271231T200000Z", "20280101T010000Z", "", std::nullopt},
  };
  ASSERT_EQ(events.size(), std::size(expected));
  std::set<std::string> uids;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const ReadEvent& e = events[i];
    const Expected& x = expected[i];
    EXPECT_EQ(e.summary, x.summary) << i;
    EXPECT_STREQ(icaltime_as_ical_string(e.start), x.start) << x.summary;
    EXPECT_STREQ(icaltime_as_ical_string(e.end), x.end) << x.summary;
    // An all-day date has 8 characters, so its terminator is at index 8, where a timed string has
    // its T.
    EXPECT_EQ(e.start.is_date, x.start[8] == '\0') << x.summary;
    EXPECT_EQ(e.location, x.location) << x.summary;
    EXPECT_EQ(e.trigger, x.trigger) << x.summary;
    EXPECT_EQ(e.categories, "Agenda : Mes rendez-vous");
    uids.insert(e.uid);
  }
  // The three lessons come from one event with one uid, yet each occurrence must have its own in
  // the file.
  EXPECT_EQ(uids.size(), events.size());
  // A range starting in 2028 takes the new year's party that began before.
  const auto from2028 = FeastsOfYearWithAnniversaries(2028, none, {}, {}, "Europe/Paris", agendas, true);
  ASSERT_EQ(from2028.size(), 1u);
  EXPECT_EQ(from2028[0].label, "Réveillon");
  EXPECT_TRUE(FeastsOfYearWithAnniversaries(2028, none, {}, {}, "Europe/Paris", agendas, false).empty());
}

// An agenda's timed event at either end of the years a file can hold, and
// alarms of any size a hand-written file may give.
TEST(IcalExport, TimesAtTheEndsAndAlarmsOfAnySize) {
  // 2440588 is the day number of 1 January 1970. The division truncates toward zero, so for
  // kFirstHour - 1 the day is still 1 January of year 1, and its refusal rests on the start time.
  const auto timed = [](std::int64_t start, std::optional<int> alarm) {
    Feast f{DayNumber{2440588 + start / 86400}, "Rendez-vous", Family::kAgenda, std::nullopt};
    f.agenda = "Club";
    f.start = start;
    f.end = start + 3600;
    f.reminderMinutesBefore = alarm;
    return f;
  };
  constexpr std::int64_t kLastHour = 253402297200;   // 9999-12-31 23:00 UTC
  constexpr std::int64_t kFirstHour = -62135596800;  // 0001-01-01 00:00 UTC
  // The reminder is in minutes before the start and the trigger in seconds after it, so -30
  // becomes 1800. 0 still writes an alarm, at the start itself. The extreme values are held to 10
  // * 366 days either way: the int minimum has no positive counterpart, and the maximum times 60
  // would not fit in an int.
  struct Row {
    std::int64_t start;
    std::optional<int> alarm;
    const char* dates;      // as written; null: refused
    std::optional<int> trigger;  // as libical reads it back, in seconds
  } rows[] = {
      {kFirstHour, 0, "DTSTART:00010101T000000Z\r\nDTEND:00010101T010000Z\r\n", 0},
      {kLastHour - 1, -30, "DTSTART:99991231T225959Z\r\nDTEND:99991231T235959Z\r\n", 1800},
      {kLastHour, std::nullopt, nullptr, std::nullopt},  // ends in the year 10000
      {kFirstHour - 1, 15, nullptr, std::nullopt},
      {0, std::numeric_limits<int>::max(), "DTSTART:19700101T000000Z\r\n", -10 * 366 * 86400},
      {0, std::numeric_limits<int>::min(), "DTSTART:19700101T000000Z\r\n", 10 * 366 * 86400},
  };
  for (const Row& r : rows) {
    const std::vector<Feast> one{timed(r.start, r.alarm)};
    // kLastHour is refused because its hour ends at midnight in the year 10000; one second
    // earlier, the end is 23:59:59 and can be written.
    if (!r.dates) {
      EXPECT_THROW(CalendarText(one, kStamp, "x"), UnwritableDay) << r.start;
      continue;
    }
    const std::string text = CalendarText(one, kStamp, "x");
    EXPECT_NE(text.find(r.dates), std::string::npos) << text;
    const std::vector<ReadEvent> events = ParseEvents(text);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].trigger, r.trigger) << r.start;
    EXPECT_NE(text.find("TRANSP:OPAQUE\r\n"), std::string::npos);
  }
}

TEST(ExportForm, TypedYears) {
  // Spaces around the number and leading zeros are accepted. An empty text, a sign, a letter or
  // space inside, a year above 4000 or a number too long for an int gives back the held year,
  // 2027.
  struct Row {
    const char* text;
    int year;
  } rows[] = {
      {"2031", 2031}, {"2", 2},      {"0", 0},       {"0020", 20},   {" 2031 ", 2031},
      {"", 2027},     {"  ", 2027},  {"4000", 4000}, {"4001", 2027}, {"-5", 2027},
      {"20a1", 2027}, {"2 031", 2027}, {"99999999999999999999", 2027},
  };
  for (const Row& r : rows) EXPECT_EQ(TypedYear(r.text, 2027), r.year) << '"' << r.text << '"';
}

TEST(ExportForm, CrossedYearsFollowTheBoxChangedLast) {
  // When the years cross, both ends take the year of the box changed last: 2027 to 2 with the last
  // box changed gives 2 to 2. Years outside 0 to 4000 are brought back to those limits.
  struct Row {
    int first, last;
    YearEnd changed;
    YearSpan span;
  } rows[] = {
      {2027, 2031, YearEnd::kLast, {2027, 2031}},  {2027, 2027, YearEnd::kFirst, {2027, 2027}},
      {2027, 2, YearEnd::kLast, {2, 2}},           {2040, 2030, YearEnd::kFirst, {2040, 2040}},
      {0, 4000, YearEnd::kFirst, {0, 4000}},       {-3, 9000, YearEnd::kLast, {0, 4000}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(ExportYears({r.first, r.last, r.changed, {}}), r.span) << r.first << ".." << r.last;
}

// "2031" typed a key at a time in "à" while "De l'année" holds 2027: the
// line follows each key, and names the years written while they cross.
TEST(ExportForm, CountFollowsEachKey) {
  const FeastFamilies families;  // the first-start boxes
  const auto count = [&](int first, int last) {
    std::size_t n = 0;
    for (int y = first; y <= last; ++y) n += FeastsOfYear(y, families, {}).size();
    return n;
  };
  // 2, 20 and 203 are all before 2027, so the span shrinks to the typed year until 2031 is
  // complete.
  struct Row {
    const char* typed;
    YearSpan span;
    std::string start;
  } rows[] = {
      {"2", {2, 2}, "1 année (2) : "},
      {"20", {20, 20}, "1 année (20) : "},
      {"203", {203, 203}, "1 année (203) : "},
      {"2031", {2027, 2031}, "5 années : "},
  };
  for (const Row& r : rows) {
    const ExportChoice choice{2027, TypedYear(r.typed, 2027), YearEnd::kLast, families};
    const ExportSummary s = SummarizeExport(choice, {});
    EXPECT_EQ(s.years, r.span) << r.typed;
    // Even the years 2 and 20, which hold no feasts, can be exported; a count of zero doesn't
    // block the button.
    EXPECT_TRUE(s.canExport);
    EXPECT_TRUE(s.size.exact);
    EXPECT_EQ(s.size.events, count(r.span.first, r.span.last)) << r.typed;
    EXPECT_EQ(s.text.rfind(r.start, 0), 0u) << s.text;
    // One or none takes the singular, so the years without feasts read "0 fête".
    EXPECT_NE(s.text.find(GroupedNumber(s.size.events) + (s.size.events > 1 ? " fêtes" : " fête")), std::string::npos)
        << s.text;
  }
}

// What the line counts is what the file holds: its events and its bytes,
// for the families chosen, anniversaries among them.
TEST(ExportForm, CountedIsWritten) {
  FeastFamilies some = AllFamilies();
  some.ortho = false;
  some.jf = false;
  const std::vector<Anniversary> anniversaries = ParseAnniversaries(kAnniversaries);
  // The rows include the two years around the reform, and the years 0 to 2, which have no feasts:
  // there the announced size is that of a calendar without events.
  struct Row {
    int first, last;
    FeastFamilies families;
  } rows[] = {{2027, 2029, FeastFamilies{}}, {2024, 2024, some}, {1582, 1583, AllFamilies()}, {0, 2, AllFamilies()}};
  for (const Row& r : rows) {
    const ExportSummary s = SummarizeExport({r.first, r.last, YearEnd::kFirst, r.families}, anniversaries);
    std::ostringstream out;
    // SummarizeExport is given no stamp, so equal sizes depend on a stamp being written at the
    // same width whatever its value.
    CalendarWriter writer(out, UtcTime{}, CalendarName(r.first, r.last));
    for (int y = r.first; y <= r.last; ++y) writer.Add(FeastsOfYearWithAnniversaries(y, r.families, anniversaries));
    writer.Finish();
    EXPECT_EQ(s.size.events, writer.EventCount()) << r.first;
    EXPECT_EQ(s.size.bytes, out.str().size()) << r.first;
  }
}

TEST(ExportForm, Texts) {
  FeastFamilies none;
  for (const FamilyOption& o : kFamilyOptions) none.*o.member = false;
  const ExportSummary nothing = SummarizeExport({2027, 2027, YearEnd::kFirst, none}, {});
  // With no family there is nothing to choose from, so the export is barred and the text says why
  // in place of a count.
  EXPECT_FALSE(nothing.canExport);
  EXPECT_EQ(nothing.text, "Aucune famille de fêtes n'est cochée.");
  // A long range is an estimate, told to three figures.
  const ExportSummary many = SummarizeExport({3, 3001, YearEnd::kLast, FeastFamilies{}}, {});
  EXPECT_FALSE(many.size.exact);
  EXPECT_EQ(many.text.rfind("2\u202f999 années : environ ", 0), 0u) << many.text;
  EXPECT_NE(many.text.find(" Mo."), std::string::npos) << many.text;

  EXPECT_EQ(GroupedNumber(0), "0");
  EXPECT_EQ(GroupedNumber(999), "999");
  EXPECT_EQ(GroupedNumber(190000), "190\u202f000");
  EXPECT_EQ(GroupedNumber(1234567), "1\u202f234\u202f567");
  // Sizes count by thousands, not 1024, and nothing goes below 1 Ko. Megabytes show a decimal when
  // small, 8,1 for 8 140 000, and none at 81.
  EXPECT_EQ(SizeInWords(0), "1 Ko");
  EXPECT_EQ(SizeInWords(12400), "12 Ko");
  EXPECT_EQ(SizeInWords(8'140'000), "8,1 Mo");
  EXPECT_EQ(SizeInWords(81'400'000), "81 Mo");
  EXPECT_EQ(ExportDoneText("/tmp/f.ics", 400, {2027, 2031}),
            "Le fichier « /tmp/f.ics » est enregistré : 400 fêtes de 2027 à 2031.");
  EXPECT_EQ(ExportDoneText("/tmp/f.ics", 1, {2027, 2027}), "Le fichier « /tmp/f.ics » est enregistré : 1 fête de 2027.");
  // A span of one year names it once, and zero is told in words.
  EXPECT_EQ(ExportDoneText("/tmp/f.ics", 0, {2, 2}), "Le fichier « /tmp/f.ics » est enregistré : aucune fête de 2.");
  EXPECT_EQ(ExportDoneText("f.ics", 1200, {1, 9}), "Le fichier « f.ics » est enregistré : 1\u202f200 fêtes de 1 à 9.");
}

}  // namespace
}  // namespace orv::ical
