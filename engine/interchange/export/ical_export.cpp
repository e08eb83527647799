#include "export/ical_export.h"

#include <libical/ical.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "astro/sun.h"
#include "core/easter_computus.h"
#include "core/text.h"
#include "feasts/anniversaries.h"
#include "feasts/year_feasts.h"

namespace orv::ical {
namespace {

struct FamilyInfo {
  Family family;
  const char* key;
  const char* name;
  bool FeastFamilies::*member;
  std::array<const char*, 3> tags;  // the tags that end the family's labels
};

// In the order of the boxes' options.
constexpr std::array<FamilyInfo, 7> kFamilies = {{
    {Family::kJF, "JF", "Jours fériés et événements divers en France", &FeastFamilies::jf, {}},
    {Family::kFetNat, "FetNat", "Fêtes nationales Européennes", &FeastFamilies::fetNat, {}},
    {Family::kAni, "Ani", "Anniversaires", &FeastFamilies::ani, {}},
    {Family::kCatho, "Catho", "Fêtes Chrétiennes", &FeastFamilies::catho,
     {"(Chrétien)", "(Catholique)", "(Protestant)"}},
    {Family::kOrtho, "Ortho", "Fêtes Orthodoxes", &FeastFamilies::ortho, {"(Ortho)"}},
    {Family::kJuif, "Juif", "Fêtes juives", &FeastFamilies::juif, {"(Juif)"}},
    {Family::kIslam, "Islam", "Fêtes Musulmane", &FeastFamilies::islam, {"(Musul)"}},
}};

constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kFamilies.size(); ++i)
    if (static_cast<std::size_t>(kFamilies[i].family) != i) return false;
  return true;
}
static_assert(InEnumOrder(), "kFamilies is indexed by Family");

const FamilyInfo& InfoOf(Family f) { return kFamilies[static_cast<std::size_t>(f)]; }

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Text for a TEXT value: valid UTF-8 without control characters (a tab
// stays), whatever a hand-edited file held.
std::string CleanText(std::string text) {
  if (!IsValidUtf8(text)) text = Windows1252ToUtf8(text);
  for (char& c : text)
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) c = ' ';
  return text;
}

struct ComponentDeleter {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

std::string AsText(icalcomponent* c) {
  char* text = icalcomponent_as_ical_string_r(c);
  if (!text) return {};
  std::string s(text);
  icalmemory_free_buffer(text);
  return s;
}

// The text of one property, as libical writes it (folded, escaped, CRLF).
std::string PropertyText(icalproperty* p) {
  char* text = icalproperty_as_ical_string_r(p);
  if (!text) return {};
  std::string s(text);
  icalmemory_free_buffer(text);
  return s;
}

icaltimetype DateOf(const YearMonthDay& d) {
  icaltimetype t = icaltime_null_date();
  t.year = static_cast<int>(d.year);
  t.month = d.month;
  t.day = d.day;
  return t;
}

icaltimetype TimeOf(const UtcTime& u) {
  icaltimetype t = icaltime_null_time();
  t.year = u.year;
  t.month = u.month;
  t.day = u.day;
  t.hour = u.hour;
  t.minute = u.minute;
  t.second = u.second;
  t.zone = icaltimezone_get_utc_timezone();
  return t;
}

// 64-bit FNV-1a: small, and the same on every machine and every run.
std::uint64_t Fnv1a(std::string_view text, std::uint64_t h = 0xcbf29ce484222325ull) {
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

constexpr std::string_view kEnd = "END:VCALENDAR\r\n";

}  // namespace

const char* FamilyKey(Family f) { return InfoOf(f).key; }
const char* FamilyName(Family f) { return InfoOf(f).name; }

std::vector<Family> CheckedFamilies(const FeastFamilies& families) {
  std::vector<Family> checked;
  for (const FamilyInfo& f : kFamilies)
    if (families.*f.member) checked.push_back(f.family);
  return checked;
}

namespace {

// The family of the export that a feast of the year list belongs to: the
// seasons come with the French days, under the same box.
Family ExportFamily(FeastFamily f) {
  switch (f) {
    case FeastFamily::French:
    case FeastFamily::Seasons: return Family::kJF;
    case FeastFamily::Christian: return Family::kCatho;
    case FeastFamily::Orthodox: return Family::kOrtho;
    case FeastFamily::Jewish: return Family::kJuif;
    case FeastFamily::Muslim: return Family::kIslam;
    case FeastFamily::European: return Family::kFetNat;
    case FeastFamily::Anniversary: return Family::kAni;
  }
  return Family::kJF;
}

// A record of the year list as an event of `year`; `withAge`: its label ends
// with the age " (34)". A month and day that the year does not hold (the days
// dropped in October 1582) is no date: left out.
std::optional<Feast> FeastOfRecord(int year, const FeastRecord& r, bool withAge) {
  const FamilyInfo& f = InfoOf(ExportFamily(r.family));
  Feast feast{DayFromCivil(year, r.shown.month, r.shown.day), "", f.family, std::nullopt};
  if (CivilFromDay(feast.day) != YearMonthDay{year, r.shown.month, r.shown.day}) return std::nullopt;
  std::string_view label = TrimBlanks(r.label);
  if (!label.empty() && label.front() == '=') label = TrimBlanks(label.substr(1));
  if (withAge && EndsWith(label, ")")) {
    const auto open = label.rfind(" (");
    if (open != std::string_view::npos) {
      feast.age = static_cast<int>(LenientNumber(label.substr(open + 2)));
      label = TrimBlanks(label.substr(0, open));
    }
  }
  for (const char* tag : f.tags)
    if (tag && EndsWith(label, tag)) {
      label = TrimBlanks(label.substr(0, label.size() - std::string_view(tag).size()));
      break;
    }
  feast.label = std::string(label);
  return feast;
}

}  // namespace

// The year list's records of the checked families, as events; within a day
// the families keep the order of their boxes.
std::vector<Feast> FeastsOfYear(int year, const FeastFamilies& families,
                                const std::vector<std::string>& anniversaryLines) {
  std::vector<Feast> feasts;
  YearFeastInput in;
  in.year = year;
  in.paques = ComputeEaster(year, 0).paques;
  if (families.jf) {
    const Seasons s = ComputeSeasons(year);
    in.springEquinox = s.spring;
    in.summerSolstice = s.summer;
    in.autumnEquinox = s.autumn;
    in.winterSolstice = s.winter;
  }
  in.families = families;
  in.families.ani = false;  // below, a line at a time, to know which carry an age
  for (const FeastRecord& r : BuildYearFeasts(in).entries)
    if (auto feast = FeastOfRecord(year, r, false)) feasts.push_back(std::move(*feast));
  if (families.ani && year >= 32)  // the year list has no feast before 32
    for (const Anniversary& a : ParseAnniversaries(anniversaryLines))
      for (const FeastRecord& r : AnniversaryEntries(year, std::vector<Anniversary>{a}))
        if (auto feast = FeastOfRecord(year, r, a.hasOrigin)) feasts.push_back(std::move(*feast));
  std::stable_sort(feasts.begin(), feasts.end(), [](const Feast& a, const Feast& b) {
    return a.day != b.day ? a.day < b.day : a.family < b.family;
  });
  return feasts;
}

UtcTime UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string FeastUid(const Feast& feast) {
  // "yyyymmdd-family-hash": the Gregorian date of the day (years 1..9999 as
  // written), the family's key in lower case, and a hash of family and label.
  const YearMonthDay d = GregorianFromDay(feast.day);
  std::string uid;
  uid.reserve(64);
  const auto digits = [&uid](std::int64_t v, int width) {
    char buf[24];
    int n = 0;
    const bool negative = v < 0;
    std::uint64_t u = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    do {
      buf[n++] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u != 0 || n < width);
    if (negative) uid += '-';
    while (n > 0) uid += buf[--n];
  };
  digits(d.year, 4);
  digits(d.month, 2);
  digits(d.day, 2);
  const std::string_view key = FamilyKey(feast.family);
  uid += '-';
  for (char c : key) uid += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  uid += '-';
  const std::uint64_t hash = Fnv1a(feast.label, Fnv1a("\n", Fnv1a(key)));
  for (int shift = 60; shift >= 0; shift -= 4) uid += "0123456789abcdef"[(hash >> shift) & 0xf];
  uid += "@orvalis.example.org";
  return uid;
}

CalendarWriter::CalendarWriter(std::ostream& out, UtcTime stamp, const std::string& calendarName)
    : out_(out), stamp_(stamp) {
  const Component cal(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
  const std::string prodid = "-//Orvalis//Orvalis " + std::to_string(ORVALIS_VERSION_MAJOR) + "." +
                             std::to_string(ORVALIS_VERSION_MINOR) + "//FR";
  icalcomponent_add_property(cal.get(), icalproperty_new_prodid(prodid.c_str()));
  icalcomponent_add_property(cal.get(), icalproperty_new_version("2.0"));
  icalcomponent_add_property(cal.get(), icalproperty_new_calscale("GREGORIAN"));
  icalcomponent_add_property(cal.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
  // The name a calendar program gives the calendar it creates on import.
  icalproperty* name = icalproperty_new_x(CleanText(calendarName).c_str());
  icalproperty_set_x_name(name, "X-WR-CALNAME");
  icalcomponent_add_property(cal.get(), name);
  // The header is the calendar without its end line, which Finish writes.
  std::string head = AsText(cal.get());
  if (EndsWith(head, kEnd)) head.resize(head.size() - kEnd.size());
  out_ << head;

  // Every event is written from the same few properties, given each feast's
  // values in turn; what all events share is written by libical once.
  const Component event(icalcomponent_new(ICAL_VEVENT_COMPONENT));
  const std::string frame = AsText(event.get());  // "BEGIN:VEVENT\r\nEND:VEVENT\r\n"
  const auto split = frame.find("END:");
  eventBegin_ = frame.substr(0, split);
  eventEnd_ = split == std::string::npos ? std::string() : frame.substr(split);
  icalproperty* dtstamp = icalproperty_new_dtstamp(TimeOf(stamp_));
  stampLine_ = PropertyText(dtstamp);
  icalproperty_free(dtstamp);
  // A feast takes no time: it leaves the day free.
  icalproperty* transp = icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT);
  transpLine_ = PropertyText(transp);
  icalproperty_free(transp);
  uid_ = icalproperty_new_uid("");
  start_ = icalproperty_new_dtstart(icaltime_null_date());
  end_ = icalproperty_new_dtend(icaltime_null_date());
  summary_ = icalproperty_new_summary("");
}

CalendarWriter::~CalendarWriter() {
  for (icalproperty* p : {uid_, start_, end_, summary_})
    if (p) icalproperty_free(p);
}

std::string CalendarWriter::FamilyLines(Family family, std::optional<int> age) {
  // The categories and the description, written once per family (and age).
  const std::pair<int, int> key(static_cast<int>(family), age ? *age : -1);
  const auto it = familyLines_.find(key);
  if (it != familyLines_.end()) return it->second;
  std::string description = FamilyName(family);
  if (age) description += " (" + std::to_string(*age) + ")";
  icalproperty* categories = icalproperty_new_categories(FamilyKey(family));
  icalproperty* text = icalproperty_new_description(description.c_str());
  std::string lines = PropertyText(categories) + PropertyText(text);
  icalproperty_free(categories);
  icalproperty_free(text);
  return familyLines_.emplace(key, std::move(lines)).first->second;
}

void CalendarWriter::Add(const std::vector<Feast>& feasts) {
  // Two identical feasts of one day (a line written twice in "Ani.txt") would
  // share a UID, which a calendar program reads as one event: the second
  // gets a suffix. Equal UIDs can only come from the same day, so the set
  // lives for one call.
  std::set<std::string> uids;
  for (const Feast& feast : feasts) {
    const YearMonthDay start = GregorianFromDay(feast.day);
    const YearMonthDay end = GregorianFromDay(feast.day + 1);
    if (start.year < 1 || end.year > 9999) continue;  // no iCalendar date
    std::string uid = FeastUid(feast);
    for (int n = 2; !uids.insert(uid).second; ++n) uid = FeastUid(feast) + "-" + std::to_string(n);

    icalproperty_set_uid(uid_, uid.c_str());
    icalproperty_set_dtstart(start_, DateOf(start));
    icalproperty_set_dtend(end_, DateOf(end));
    icalproperty_set_summary(summary_, CleanText(feast.label).c_str());
    out_ << eventBegin_ << PropertyText(uid_) << stampLine_ << PropertyText(start_) << PropertyText(end_)
         << PropertyText(summary_) << FamilyLines(feast.family, feast.age) << transpLine_ << eventEnd_;
    ++events_;
  }
}

void CalendarWriter::Finish() { out_ << kEnd; }

std::string CalendarText(const std::vector<Feast>& feasts, UtcTime stamp, const std::string& calendarName) {
  std::ostringstream out;
  CalendarWriter writer(out, stamp, calendarName);
  writer.Add(feasts);
  writer.Finish();
  return out.str();
}

std::string CalendarName(int firstYear, int lastYear) {
  return "Fêtes " + std::to_string(firstYear) + (lastYear != firstYear ? "-" + std::to_string(lastYear) : "");
}

}  // namespace orv::ical
