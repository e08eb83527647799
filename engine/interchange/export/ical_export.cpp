#include "export/ical_export.h"

#include <libical/ical.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <sstream>
#include <streambuf>
#include <unordered_map>

#include "astro/sun.h"
#include "core/easter_computus.h"
#include "core/legal_time.h"
#include "core/text.h"
#include "feasts/anniversaries.h"
#include "feasts/name_days.h"
#include "astro/sky_year.h"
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
constexpr std::array<FamilyInfo, 9> kFamilies = {{
    {Family::kJF, "JF", "Jours fériés et événements divers en France", &FeastFamilies::jf, {}},
    {Family::kFetNat, "FetNat", "Fêtes nationales Européennes", &FeastFamilies::fetNat, {}},
    {Family::kAni, "Ani", "Anniversaires", &FeastFamilies::ani, {}},
    {Family::kCatho, "Catho", "Fêtes Chrétiennes", &FeastFamilies::catho,
     {"(Chrétien)", "(Catholique)", "(Protestant)"}},
    {Family::kOrtho, "Ortho", "Fêtes Orthodoxes", &FeastFamilies::ortho, {"(Ortho)"}},
    {Family::kJuif, "Juif", "Fêtes juives", &FeastFamilies::juif, {"(Juif)"}},
    {Family::kIslam, "Islam", "Fêtes Musulmane", &FeastFamilies::islam, {"(Musul)"}},
    {Family::kCiel, "Ciel", "Ciel", &FeastFamilies::ciel, {}},
    {Family::kAgenda, "Agenda", "Agenda", nullptr, {}},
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

// "DTSTART;VALUE=DATE:30010101": an all-day date, written here for every
// year from 1 to 9999 (libical's own dates stop at the year 3000). Empty for a
// day outside those years.
std::string DateLine(std::string_view name, DayNumber day) {
  const YearMonthDay d = GregorianFromDay(day);
  if (d.year < 1 || d.year > 9999) return {};
  char text[48];
  const int n = std::snprintf(text, sizeof text, "%.*s;VALUE=DATE:%04d%02d%02d\r\n", static_cast<int>(name.size()),
                              name.data(), static_cast<int>(d.year), d.month, d.day);
  return std::string(text, static_cast<std::size_t>(n));
}

// "DTSTART:20270315T133000Z": an instant in UTC (seconds since 1970), for
// the years 1 to 9999. Empty outside them.
std::string UtcLine(std::string_view name, std::int64_t seconds) {
  constexpr std::int64_t kUnixDay = 2440588;  // the day number of 1970-01-01
  const DayNumber day{kUnixDay + FloorDiv(seconds, 86400)};
  const std::int64_t second = FloorMod(seconds, 86400);
  const YearMonthDay d = GregorianFromDay(day);
  if (d.year < 1 || d.year > 9999) return {};
  char text[64];
  const int n = std::snprintf(text, sizeof text, "%.*s:%04d%02d%02dT%02d%02d%02dZ\r\n", static_cast<int>(name.size()),
                              name.data(), static_cast<int>(d.year), d.month, d.day, static_cast<int>(second / 3600),
                              static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
  return std::string(text, static_cast<std::size_t>(n));
}

// An instant as seconds since 1970 (UTC), to the nearest second.
std::int64_t SecondsOf(JulianDate jd) { return std::llround((jd - 2440587.5) * 86400.0); }

// The date lines of a feast; empty when a date cannot be written.
std::string DateLines(const Feast& feast) {
  std::string start, end;
  if (feast.start) {
    start = UtcLine("DTSTART", *feast.start);
    end = UtcLine("DTEND", feast.end.value_or(*feast.start));
  } else {
    start = DateLine("DTSTART", feast.day);
    end = DateLine("DTEND", feast.lastDay.value_or(feast.day) + 1);
  }
  return start.empty() || end.empty() ? std::string() : start + end;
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

// "BEGIN:VALARM ... TRIGGER:-PT15M ... END:VALARM": the event's reminder,
// shown, that many minutes before its start.
std::string AlarmText(int minutesBefore, const std::string& title) {
  const Component alarm(icalcomponent_new(ICAL_VALARM_COMPONENT));
  icalcomponent_add_property(alarm.get(), icalproperty_new_action(ICAL_ACTION_DISPLAY));
  icalcomponent_add_property(alarm.get(), icalproperty_new_description(CleanText(title).c_str()));
  // Ten years at most either way: a hand-written lead of any size stays a number.
  constexpr int kLongest = 10 * 366 * 1440;
  struct icaltriggertype trigger = icaltriggertype_from_int(-std::clamp(minutesBefore, -kLongest, kLongest) * 60);
  icalcomponent_add_property(alarm.get(), icalproperty_new_trigger(trigger));
  return AsText(alarm.get());
}

}  // namespace

const char* FamilyKey(Family f) { return InfoOf(f).key; }
const char* FamilyName(Family f) { return InfoOf(f).name; }

std::vector<Family> CheckedFamilies(const FeastFamilies& families) {
  std::vector<Family> checked;
  for (const FamilyInfo& f : kFamilies)
    if (f.member && families.*f.member) checked.push_back(f.family);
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
    case FeastFamily::Sky: return Family::kCiel;
    case FeastFamily::Agenda: return Family::kAgenda;
  }
  return Family::kJF;
}

// A record of the year list as an event of `year`; `withAge`: its label ends
// with the age " (34)". The event is on the real day of the list's numbers.
std::optional<Feast> FeastOfRecord(int year, const FeastRecord& r, bool withAge) {
  const FamilyInfo& f = InfoOf(ExportFamily(r.family));
  const std::optional<DayNumber> day = DayOfListedDate(year, r.shown.month, r.shown.day);
  if (!day) return std::nullopt;
  Feast feast{*day, "", f.family, std::nullopt};
  std::string_view label = TrimBlanks(r.label);
  if (!label.empty() && label.front() == '=') label = TrimBlanks(label.substr(1));
  if (withAge && EndsWith(label, ")")) {
    const auto open = label.rfind(" (");
    if (open != std::string_view::npos) {
      feast.age = static_cast<int>(LenientNumber(label.substr(open + 2)));
      label = TrimBlanks(label.substr(0, open));
    }
  }
  if (f.family == Family::kAgenda) {
    // "14:30 Piscine (Agenda : Club)": the agenda's name comes apart.
    const auto open = label.rfind(" (Agenda : ");
    if (open != std::string_view::npos && EndsWith(label, ")")) {
      feast.agenda = std::string(label.substr(open + 11, label.size() - open - 12));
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

// An event's title on one line, as the year list shows it.
std::string EventTitle(std::string_view title) {
  std::string t = CleanText(std::string(title));
  const std::string_view trimmed = TrimBlanks(t);
  return trimmed.empty() ? std::string("Sans titre") : std::string(trimmed);
}

// The occurrences of the checked agendas that start in `year` (or before it,
// `withEarlierStarts`, and go on into it), each an event at its times.
void AddAgendaEvents(std::vector<Feast>& feasts, int year, const std::vector<ListedAgenda>& agendas,
                     std::string_view zone, bool withEarlierStarts) {
  const DayNumber first = DayFromCivil(year, 1, 1), next = DayFromCivil(year + 1, 1, 1);
  for (const ListedAgenda& a : agendas) {
    if (!a.checked || !a.agenda) continue;
    for (const AgendaOccurrence& o : *OccurrencesOfYear(*a.agenda, year, zone)) {
      if (o.firstDay >= next || (o.firstDay < first && !withEarlierStarts)) continue;
      Feast f{o.firstDay, EventTitle(o.title), Family::kAgenda, std::nullopt};
      f.agenda = a.agenda->Name();
      if (o.startMinute) {
        // The times on the zone's clock, as the reader placed them, back to UTC.
        f.start = SecondsOf(InstantOfClockReading(zone, o.firstDay, *o.startMinute));
        const std::int64_t end = SecondsOf(InstantOfClockReading(zone, o.lastDay, o.endMinute.value_or(*o.startMinute)));
        f.end = std::max(*f.start, end);
      } else {
        f.lastDay = std::max(o.lastDay, o.firstDay);
      }
      f.location = o.location;
      f.reminderMinutesBefore = o.reminderMinutesBefore;
      feasts.push_back(std::move(f));
    }
  }
}

}  // namespace

std::optional<DayNumber> DayOfListedDate(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const YearMonthDay numbers{year, month, day};
  const DayNumber gregorian = DayFromGregorian(year, month, day);
  if (gregorian >= kGregorianReform)
    return GregorianFromDay(gregorian) == numbers ? std::optional(gregorian) : std::nullopt;
  const DayNumber julian = DayFromJulian(year, month, day);
  return JulianFromDay(julian) == numbers ? std::optional(julian) : std::nullopt;
}

// The year list's records of the checked families, as events; within a day
// the families keep the order of their boxes.
std::vector<Feast> FeastsOfYearWithAnniversaries(int year, const FeastFamilies& families,
                                                 const std::vector<Anniversary>& anniversaries,
                                                 const GeoSite& site, std::string_view zone,
                                                 const std::vector<ListedAgenda>& agendas, bool withEarlierStarts,
                                                 AgendaForm agendaForm) {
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
  if (families.ciel)
    for (SkyNote& n : SkyNotesOfYear(year, site, zone)) in.skyNotes.emplace_back(n.day, std::move(n.text));
  in.families.ani = false;  // below, a line at a time, to know which carry an age
  if (agendaForm == AgendaForm::AsListed) {
    in.agendas = agendas;
    in.agendaZone = std::string(zone);
  }
  for (const FeastRecord& r : BuildYearFeasts(in).entries)
    if (auto feast = FeastOfRecord(year, r, false)) feasts.push_back(std::move(*feast));
  if (families.ani && year >= 32)  // the year list has no feast before 32
    for (const Anniversary& a : anniversaries)
      for (const FeastRecord& r : AnniversaryEntries(year, std::vector<Anniversary>{a}))
        if (auto feast = FeastOfRecord(year, r, a.hasOrigin)) feasts.push_back(std::move(*feast));
  // The name days of the people they name, as the list has them.
  if (families.ani && year >= 32)
    for (const FeastRecord& r : AnniversaryEntries(year, NameDayAnniversaries(year, anniversaries)))
      if (auto feast = FeastOfRecord(year, r, false)) feasts.push_back(std::move(*feast));
  // The agendas' events as their files have them, not as the list's days.
  if (agendaForm == AgendaForm::AsEvents) AddAgendaEvents(feasts, year, agendas, zone, withEarlierStarts);
  std::stable_sort(feasts.begin(), feasts.end(), [](const Feast& a, const Feast& b) {
    return a.day != b.day ? a.day < b.day : a.family < b.family;
  });
  return feasts;
}

std::vector<Feast> FeastsOfYear(int year, const FeastFamilies& families,
                                const std::vector<std::string>& anniversaryLines) {
  return FeastsOfYearWithAnniversaries(
      year, families, families.ani ? ParseAnniversaries(anniversaryLines) : std::vector<Anniversary>{});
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
  // An agenda's event: its agenda's name counts too, so that one title in
  // two agendas makes two events.
  std::uint64_t salt = feast.agenda.empty() ? Fnv1a(key) : Fnv1a(feast.agenda, Fnv1a("\n", Fnv1a(key)));
  // Two timed events of one title on one day are two events.
  if (feast.start) salt = Fnv1a(std::to_string(*feast.start), Fnv1a("\n", salt));
  const std::uint64_t hash = Fnv1a(feast.label, Fnv1a("\n", salt));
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
  // An appointment does.
  icalproperty* opaque = icalproperty_new_transp(ICAL_TRANSP_OPAQUE);
  opaqueLine_ = PropertyText(opaque);
  icalproperty_free(opaque);
  uid_ = icalproperty_new_uid("");
  summary_ = icalproperty_new_summary("");
}

CalendarWriter::~CalendarWriter() {
  for (icalproperty* p : {uid_, summary_})
    if (p) icalproperty_free(p);
}

std::string CalendarWriter::FamilyLines(const Feast& feast) {
  // The categories and the description, written once per family (and age,
  // and agenda).
  const Family family = feast.family;
  const std::optional<int> age = feast.age;
  const std::tuple<int, int, std::string> key(static_cast<int>(family), age ? *age : -1, feast.agenda);
  const auto it = familyLines_.find(key);
  if (it != familyLines_.end()) return it->second;
  std::string description = FamilyName(family);
  if (age) description += " (" + std::to_string(*age) + ")";
  std::string category = FamilyKey(family);
  if (family == Family::kAgenda) category = description = CleanText("Agenda : " + feast.agenda);
  icalproperty* categories = icalproperty_new_categories(category.c_str());
  icalproperty* text = icalproperty_new_description(description.c_str());
  std::string lines = PropertyText(categories) + PropertyText(text);
  icalproperty_free(categories);
  icalproperty_free(text);
  return familyLines_.emplace(key, std::move(lines)).first->second;
}

void CalendarWriter::Add(const std::vector<Feast>& feasts) {
  // Checked first, so that a refused call writes nothing.
  for (const Feast& feast : feasts)
    if (DateLines(feast).empty())
      throw UnwritableDay("le jour julien " + std::to_string(feast.day.value) +
                          " ne peut pas s'écrire en date iCalendar (années 1 à 9999)");
  // Two identical feasts of one day (a line written twice in "Ani.txt") would
  // share a UID, which a calendar program reads as one event: the n-th of
  // them gets the suffix "-n". A suffixed UID ends in digits, never in the
  // domain every plain UID ends with, so it meets no other feast's. Equal
  // UIDs can only come from the same day: the count lives for one call, and
  // for one day only when the feasts come in the order of their days (as
  // FeastsOfYear gives them), which keeps it small.
  const bool dayByDay = std::is_sorted(feasts.begin(), feasts.end(),
                                       [](const Feast& a, const Feast& b) { return a.day < b.day; });
  std::unordered_map<std::string, int> taken;
  for (std::size_t i = 0; i < feasts.size(); ++i) {
    const Feast& feast = feasts[i];
    if (dayByDay && i > 0 && feast.day != feasts[i - 1].day) taken.clear();
    std::string uid = FeastUid(feast);
    const int n = ++taken[uid];
    if (n > 1) uid += "-" + std::to_string(n);

    icalproperty_set_uid(uid_, uid.c_str());
    icalproperty_set_summary(summary_, CleanText(feast.label).c_str());
    out_ << eventBegin_ << PropertyText(uid_) << stampLine_ << DateLines(feast) << PropertyText(summary_)
         << FamilyLines(feast);
    if (!feast.location.empty()) {
      icalproperty* location = icalproperty_new_location(CleanText(feast.location).c_str());
      out_ << PropertyText(location);
      icalproperty_free(location);
    }
    out_ << (feast.start ? opaqueLine_ : transpLine_);
    if (feast.reminderMinutesBefore) out_ << AlarmText(*feast.reminderMinutesBefore, feast.label);
    out_ << eventEnd_;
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

namespace {

// A stream that keeps nothing and counts what is written to it.
class CountingBuffer : public std::streambuf {
 public:
  std::size_t count() const { return count_; }

 protected:
  int_type overflow(int_type ch) override {
    if (!traits_type::eq_int_type(ch, traits_type::eof())) ++count_;
    return traits_type::not_eof(ch);
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    count_ += static_cast<std::size_t>(n);
    return n;
  }

 private:
  std::size_t count_ = 0;
};

}  // namespace

ExportSize EstimateExportSize(int firstYear, int lastYear, const FeastFamilies& families,
                              const std::vector<Anniversary>& anniversaries, int samples) {
  ExportSize size;
  if (lastYear < firstYear || samples < 1) return size;
  // A long anniversaries file is told from some of its lines, evenly spread:
  // the other families as they are, the anniversaries scaled up.
  constexpr std::size_t kAnniversariesCounted = 4000;
  if (families.ani && anniversaries.size() > kAnniversariesCounted) {
    FeastFamilies others = families;
    others.ani = false;
    FeastFamilies none = others;
    for (const FamilyOption& o : kFamilyOptions) none.*o.member = false;
    FeastFamilies aniOnly = none;
    aniOnly.ani = true;
    std::vector<Anniversary> some;
    some.reserve(kAnniversariesCounted);
    for (std::size_t i = 0; i < kAnniversariesCounted; ++i)
      some.push_back(anniversaries[i * anniversaries.size() / kAnniversariesCounted]);
    const ExportSize rest = EstimateExportSize(firstYear, lastYear, others, {}, samples);
    const ExportSize part = EstimateExportSize(firstYear, lastYear, aniOnly, some, samples);
    const ExportSize empty = EstimateExportSize(firstYear, lastYear, none, {}, 1);
    const double scale = static_cast<double>(anniversaries.size()) / kAnniversariesCounted;
    size.events = rest.events + static_cast<std::size_t>(static_cast<double>(part.events) * scale + 0.5);
    size.bytes = rest.bytes + static_cast<std::size_t>(static_cast<double>(part.bytes - empty.bytes) * scale + 0.5);
    return size;
  }
  const std::int64_t years = std::int64_t{lastYear} - firstYear + 1;
  const std::int64_t counted = std::min<std::int64_t>(years, samples);
  size.exact = counted == years;
  CountingBuffer bytes;
  std::ostream out(&bytes);
  CalendarWriter writer(out, UtcTime{}, CalendarName(firstYear, lastYear));
  const std::size_t head = bytes.count();
  for (std::int64_t i = 0; i < counted; ++i) {
    // Evenly spread, both ends included.
    const std::int64_t year = counted == 1 ? firstYear : firstYear + i * (years - 1) / (counted - 1);
    writer.Add(FeastsOfYearWithAnniversaries(static_cast<int>(year), families, anniversaries));
  }
  const double scale = static_cast<double>(years) / static_cast<double>(counted);
  size.events = static_cast<std::size_t>(static_cast<double>(writer.EventCount()) * scale + 0.5);
  size.bytes = head + kEnd.size() + static_cast<std::size_t>(static_cast<double>(bytes.count() - head) * scale + 0.5);
  return size;
}

std::string CalendarName(int firstYear, int lastYear) {
  return "Fêtes " + std::to_string(firstYear) + (lastYear != firstYear ? "-" + std::to_string(lastYear) : "");
}

}  // namespace orv::ical
