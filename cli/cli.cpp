/*
 * Sorts a command's words into options, flags and positional arguments, then turns their text into
 * checked numbers, years, dates, zones and places. Args is filled once by its constructor and only
 * read afterwards; a command asks it for texts and hands them to the parse functions. Bad input
 * leaves through UsageError, with a message in French, so a value that is returned has passed its
 * checks. The rest serves the commands' run and output: the loop over years, the one-line form of
 * a text, and the shared table of commands.
 */
#include "cli.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <new>

#include "core/legal_time.h"
#include "core/text.h"

namespace orv::cli {

// The two lists say which names the command accepts, without their dashes. A name in valueOptions
// takes the next word as it stands, even one that begins with "--".
Args::Args(std::vector<std::string> args, std::vector<std::string> valueOptions,
           std::vector<std::string> flagOptions) {
  auto has = [](const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The size test leaves a bare "--" among the positional arguments, and so does a single dash:
    // "-5" stays a value, not an option.
    if (a.size() > 2 && a.rfind("--", 0) == 0) {
      const std::string name = a.substr(2);
      // Given twice, an option would leave one of its values unheard.
      // The options that name one more of a kind may come again.
      const bool repeatable = name == "agenda" && has(valueOptions, name);
      if (has(flags_, name) || options_.count(name) != 0) throw UsageError("option répétée : " + Quoted(a));
      if (repeatable) {
        if (i + 1 >= args.size()) throw UsageError("valeur manquante après " + Quoted(a));
        // Kept apart from options_, so the repetition test above never meets it. Values() finds
        // it, in the order typed; Option() does not.
        repeated_.emplace_back(name, args[++i]);
      } else if (has(flagOptions, name)) {
        flags_.push_back(name);
      } else if (has(valueOptions, name)) {
        if (i + 1 >= args.size()) throw UsageError("valeur manquante après " + Quoted(a));
        options_[name] = args[++i];
      } else {
        throw UsageError("option inconnue : " + Quoted(a));
      }
    } else {
      positional_.push_back(a);
    }
  }
}

namespace {

// "année de départ" -> true: the gender of the noun that heads a value's name,
// which the words that follow it agree with.
bool FeminineName(std::string_view what) {
  const std::string_view head = what.substr(0, what.find(' '));
  // The whole first word must match: "date de fin" is feminine, while a noun absent from this list
  // gets the masculine ending.
  for (const std::string_view feminine : {"année", "date", "phase", "latitude", "longitude"})
    if (head == feminine) return true;
  return false;
}

}  // namespace

const std::string& Args::Positional(std::size_t i, const char* what) const {
  if (i >= positional_.size())
    throw UsageError(std::string(what) + (FeminineName(what) ? " manquante" : " manquant"));
  return positional_[i];
}

// An option that was not given yields nullopt; one given as an empty word yields an empty string,
// which the parse functions refuse.
std::optional<std::string> Args::Option(const std::string& name) const {
  const auto it = options_.find(name);
  if (it == options_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> Args::Values(const std::string& name) const {
  std::vector<std::string> values;
  for (const auto& [n, v] : repeated_)
    if (n == name) values.push_back(v);
  return values;
}

bool Args::Flag(const std::string& name) const {
  return std::find(flags_.begin(), flags_.end(), name) != flags_.end();
}

void Args::ExpectAtMost(std::size_t n) const {
  // Indexes count from 0, so positional_[n] is the first word too many.
  if (positional_.size() > n) throw UsageError("argument en trop : " + Quoted(positional_[n]));
}

// Both bounds are included. The number must fill the whole text: "12a", " 12" and "+12" are
// invalid, and so is a number too large for an int, which never reaches the range test.
int ParseInt(const std::string& text, int min, int max, const char* what) {
  int v = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc{} || p != end)
    throw UsageError(std::string(what) + " invalide : " + Quoted(text));
  if (v < min || v > max)
    throw UsageError(std::string(what) + " hors limites : " + Quoted(text) + " (de " + std::to_string(min) +
                     " à " + std::to_string(max) + ")");
  return v;
}

double ParseReal(const std::string& text, const char* what) {
  std::string t = text;
  // A decimal comma is accepted: "48,85" reads as 48.85. With both signs, "1,234.5" becomes
  // "1.234.5", where the reading stops early and the text is refused.
  std::replace(t.begin(), t.end(), ',', '.');
  double v = 0;
  const char* end = t.data() + t.size();
  const auto [p, ec] = std::from_chars(t.data(), end, v);
  // from_chars also reads "inf" and "nan", hence the test for a finite value.
  if (t.empty() || ec != std::errc{} || p != end || !std::isfinite(v))
    throw UsageError(std::string(what) + " invalide : " + Quoted(text));
  return v;
}

int ParseClockOffset(const std::string& text) {
  // West of Greenwich a clock may be given as behind it: -5 is 19.
  const int hours = ParseInt(text, -12, 23, "décalage");
  return hours < 0 ? hours + 24 : hours;
}

std::string ParseZone(const std::string& text) {
  if (text.empty() || !IsKnownZone(text))
    throw UsageError("fuseau horaire inconnu : " + Quoted(text) + " (un nom tel que Europe/Paris)");
  return text;
}

void ApplyPlaceOptions(const Args& args, SunPlace& place) {
  if (const auto lat = args.Option("lat")) place.latitude = ParseReal(*lat, "latitude");
  if (const auto lon = args.Option("lon")) place.longitudeWest = ParseReal(*lon, "longitude");
  if (const auto tz = args.Option("decalage")) place.clockOffset = ParseClockOffset(*tz);
  if (const auto zone = args.Option("fuseau")) place.zone = ParseZone(*zone);
  // Tested after the options are applied, so the values the caller put in place are checked too. A
  // throw here leaves place already changed.
  if (place.latitude < -90 || place.latitude > 90) throw UsageError("latitude hors limites (de -90 à 90)");
  if (place.longitudeWest < -180 || place.longitudeWest > 180)
    throw UsageError("longitude hors limites (de -180 à 180)");
}

// "2024" gives one year with isRange false; "2024..2024" covers the same year with isRange true,
// which makes ForEachYear print its heading.
YearRange ParseYears(const std::string& text, int min, int max) {
  const auto dots = text.find("..");
  if (dots == std::string::npos) {
    const int y = ParseInt(text, min, max, "année");
    return {y, y, false};
  }
  const int a = ParseInt(text.substr(0, dots), min, max, "année");
  const int b = ParseInt(text.substr(dots + 2), min, max, "année");
  if (a > b) throw UsageError("intervalle d'années à l'envers : " + Quoted(text));
  return {a, b, true};
}

CivilDate ParseDateArg(const std::string& text) {
  const auto s1 = text.find('/');
  // Without a first slash, s2 takes npos as well, so the single test below catches both missing
  // slashes; its second half refuses a third one.
  const auto s2 = s1 == std::string::npos ? s1 : text.find('/', s1 + 1);
  if (s2 == std::string::npos || text.find('/', s2 + 1) != std::string::npos)
    throw UsageError("date invalide : " + Quoted(text) + " (attendu J/M/AAAA)");
  const std::string d = text.substr(0, s1), m = text.substr(s1 + 1, s2 - s1 - 1), y = text.substr(s2 + 1);
  if (d.empty() || d.size() > 2 || m.empty() || m.size() > 2 || y.empty() || y.size() > 4)
    throw UsageError("date invalide : " + Quoted(text) + " (attendu J/M/AAAA)");
  const CivilDate c{ParseInt(y, 100, 9999, "année"), ParseInt(m, 1, 12, "mois"), ParseInt(d, 1, 31, "jour")};
  // The ranges above let 31/2/2024 through; only this test knows the length of each month.
  if (!IsValidCivil(c.year, c.month, c.day)) throw UsageError("date inexistante : " + Quoted(text));
  return c;
}

CivilDate TodayOr(const Args& args) {
  if (const auto t = args.Option("aujourdhui")) return ParseDateArg(*t);
  return Today();
}

namespace {
int allocationFailureStep = 0;  // 0: never
}  // namespace

void FailAllocationForTesting(int step) { allocationFailureStep = step; }

// Counts down to one failure: after FailAllocationForTesting(3), two calls pass, the third throws,
// and later ones pass again because the counter rests at 0.
void AllocationCheckpoint() {
  if (allocationFailureStep > 0 && --allocationFailureStep == 0) throw std::bad_alloc();
}

void ForEachYear(const YearRange& r, std::ostream& out, const std::function<void(int)>& one) {
  for (int y = r.first; y <= r.last; ++y) {
    // Before the heading, so a failure here leaves no heading without its year.
    AllocationCheckpoint();
    if (r.isRange) out << "== " << y << '\n';
    one(y);
  }
}

// Keeps a text on one output line: each line feed becomes a backslash and an "n", and the carriage
// return before it is dropped. A carriage return on its own is kept.
std::string Field(const std::string& text) {
  if (text.find('\n') == std::string::npos && text.find('\r') == std::string::npos) return text;  // the usual line
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n') out += "\\n";
    else out += text[i];
  }
  return out;
}

// Built at the first call, so the table can be filled even while other static objects are being
// initialised. Callers share and may change the same map, which is ordered by name.
std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

}  // namespace orv::cli
