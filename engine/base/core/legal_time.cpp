#include "core/legal_time.h"

#include <unicode/basictz.h>
#include <unicode/tztrans.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

namespace orv {

namespace {

// ICU counts milliseconds from 1970-01-01 00:00 UT, Julian Day 2440587.5.
constexpr double kUnixEpochJd = 2440587.5;
constexpr double kMsPerDay = 86400000.0;

double UDateOf(JulianDate jd) { return (jd - kUnixEpochJd) * kMsPerDay; }
JulianDate JdOf(UDate ms) { return ms / kMsPerDay + kUnixEpochJd; }

std::string IdOf(const icu::TimeZone& tz) {
  icu::UnicodeString id;
  tz.getID(id);
  std::string s;
  id.toUTF8String(s);
  return s;
}

struct Zone {
  std::unique_ptr<icu::TimeZone> tz;
  const icu::BasicTimeZone* basic = nullptr;  // null when ICU gave a zone without transitions
  bool known = false;
};

// One zone object per name for the life of the program: ICU builds a zone
// from its rule tables, far dearer than the offset asked of it.
const Zone& ZoneNamed(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, Zone, std::less<>> zones;
  const std::lock_guard lock(mutex);
  if (const auto it = zones.find(name); it != zones.end()) return it->second;
  Zone z;
  if (name.empty()) {
    z.tz.reset(icu::TimeZone::detectHostTimeZone());
  } else {
    z.tz.reset(icu::TimeZone::createTimeZone(
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())))));
  }
  if (z.tz == nullptr) z.tz.reset(icu::TimeZone::getGMT()->clone());
  z.known = IdOf(*z.tz) != "Etc/Unknown";
  if (!z.known) {
    // Every name the rules do not know reads as universal time, and is not
    // kept: the made-up names of a file read again and again would stay for
    // the life of the program.
    static const Zone unknown = [] {
      Zone u;
      u.tz.reset(icu::TimeZone::getGMT()->clone());
      u.basic = dynamic_cast<const icu::BasicTimeZone*>(u.tz.get());
      return u;
    }();
    return unknown;
  }
  z.basic = dynamic_cast<const icu::BasicTimeZone*>(z.tz.get());
  return zones.emplace(std::string(name), std::move(z)).first->second;
}

int OffsetAt(const Zone& z, UDate ms) {
  int32_t raw = 0, dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  z.tz->getOffset(ms, false, raw, dst, status);
  if (U_FAILURE(status)) return 0;
  return static_cast<int>(std::lround((raw + dst) / 60000.0));
}

}  // namespace

std::string SystemZoneName() {
  const Zone& z = ZoneNamed("");
  return z.known ? IdOf(*z.tz) : std::string("UTC");
}

bool IsKnownZone(std::string_view zone) { return ZoneNamed(zone).known; }

int LegalOffsetMinutes(std::string_view zone, JulianDate ut) {
  if (!std::isfinite(ut)) return 0;
  return OffsetAt(ZoneNamed(zone), UDateOf(ut));
}

JulianDate InstantOfLegalTime(std::string_view zone, DayNumber day, int minuteOfDay) {
  const Zone& z = ZoneNamed(zone);
  // The clock reads universal time plus the offset; the offset of the same
  // reading taken as universal time is close enough to find the one in force.
  const JulianDate reading = MidnightOf(day) + minuteOfDay / 1440.0;
  const int guess = OffsetAt(z, std::round(UDateOf(reading)));
  // To the millisecond: on the very instant of a step, its new offset.
  return reading - OffsetAt(z, std::round(UDateOf(reading - guess / 1440.0))) / 1440.0;
}

JulianDate InstantOfClockReading(std::string_view zone, DayNumber day, int minuteOfDay) {
  const Zone& z = ZoneNamed(zone);
  const JulianDate reading = MidnightOf(day) + minuteOfDay / 1440.0;
  // The offsets a day and more on either side (a zone steps at most once
  // in so short a time): the reading taken with each, kept when the clock
  // shows it then.
  const int before = OffsetAt(z, UDateOf(reading - 1.5)), after = OffsetAt(z, UDateOf(reading + 1.5));
  const JulianDate withBefore = reading - before / 1440.0, withAfter = reading - after / 1440.0;
  // To the millisecond: a reading on the very instant of a step falls on
  // its side of it, whatever the rounding of the day's fraction.
  const auto offsetAt = [&z](JulianDate jd) { return OffsetAt(z, std::round(UDateOf(jd))); };
  const bool beforeHolds = offsetAt(withBefore) == before;
  const bool afterHolds = offsetAt(withAfter) == after;
  if (beforeHolds && afterHolds) return std::min(withBefore, withAfter);
  if (afterHolds) return withAfter;
  return withBefore;  // shown with the offset before the step, or skipped by it
}

int NoonOffsetMinutes(std::string_view zone, DayNumber day) {
  return LegalOffsetMinutes(zone, InstantOfLegalTime(zone, day, 12 * 60));
}

LegalTime ToLegalTime(std::string_view zone, JulianDate ut) {
  LegalTime t;
  if (!std::isfinite(ut)) return t;
  t.offsetMinutes = LegalOffsetMinutes(zone, ut);
  // Minutes since the midnight that opens Julian Day Number 0's day.
  const double minutes = std::floor((ut + 0.5) * 1440.0 + t.offsetMinutes + 1e-6);
  const auto whole = static_cast<std::int64_t>(minutes);
  t.day = {FloorDiv(whole, 1440)};
  t.minuteOfDay = static_cast<int>(FloorMod(whole, 1440));
  return t;
}

LegalTime RoundedLegalTime(std::string_view zone, JulianDate ut) {
  const LegalTime exact = ToLegalTime(zone, ut);
  const LegalTime rounded = ToLegalTime(zone, ut + 0.5 / 1440);
  return rounded.day == exact.day ? rounded : exact;
}

std::string LegalClockText(std::string_view zone, JulianDate ut) {
  return MinuteOfDayText(RoundedLegalTime(zone, ut).minuteOfDay);
}

std::string MinuteOfDayText(int minuteOfDay) {
  const int m = static_cast<int>(FloorMod(minuteOfDay, 1440));
  const char text[] = {static_cast<char>('0' + m / 600), static_cast<char>('0' + m / 60 % 10), ':',
                       static_cast<char>('0' + m % 60 / 10), static_cast<char>('0' + m % 10)};
  return std::string(text, sizeof text);
}

std::string OffsetText(int offsetMinutes) {
  if (offsetMinutes == 0) return "UTC";
  const int a = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  std::string t = std::string("UTC") + (offsetMinutes < 0 ? "\u2212" : "+") + std::to_string(a / 60);
  if (a % 60 != 0) t += ":" + std::string(a % 60 < 10 ? "0" : "") + std::to_string(a % 60);
  return t;
}

std::vector<ClockChange> ClockChangesOfYear(std::string_view zone, int year) {
  std::vector<ClockChange> changes;
  const Zone& z = ZoneNamed(zone);
  if (z.basic == nullptr) return changes;
  // From a day before the year opens to a day after it closes, kept when the
  // clock read the day of the step within the year.
  const DayNumber first = DayFromGregorian(year, 1, 1);
  const DayNumber last = DayFromGregorian(year, 12, 31);
  UDate from = UDateOf(MidnightOf(first) - 1);
  const UDate until = UDateOf(MidnightOf(last) + 2);
  icu::TimeZoneTransition tr;
  while (z.basic->getNextTransition(from, false, tr) && tr.getTime() < until) {
    from = tr.getTime();
    const icu::TimeZoneRule* before = tr.getFrom();
    const icu::TimeZoneRule* after = tr.getTo();
    if (before == nullptr || after == nullptr) continue;
    ClockChange c;
    c.ut = JdOf(tr.getTime());
    c.offsetBefore = static_cast<int>(std::lround((before->getRawOffset() + before->getDSTSavings()) / 60000.0));
    c.offsetAfter = static_cast<int>(std::lround((after->getRawOffset() + after->getDSTSavings()) / 60000.0));
    if (c.offsetBefore == c.offsetAfter) continue;
    c.day = DayOfInstant(c.ut + c.offsetBefore / 1440.0);
    if (c.day < first || c.day > last) continue;
    changes.push_back(c);
  }
  return changes;
}

}  // namespace orv
