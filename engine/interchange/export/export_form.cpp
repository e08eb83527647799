/*
 * Turns the typed content of the export dialog into usable years and French sentences, keeping no
 * state between calls. SummarizeExport settles the years through ExportYears, stops if no family
 * is chosen, then words what EstimateExportSize returns for those settled years. TypedYear reads
 * the text of a single box, and ExportDoneText words the result from the event count and years it
 * is given.
 */
#include "export/export_form.h"

#include <algorithm>
#include <cstdio>

#include "core/text.h"

namespace orv::ical {
namespace {

constexpr const char* kNarrowNoBreakSpace = "\u202f";

bool AnyFamily(const FeastFamilies& families) {
  for (const FamilyOption& o : kFamilyOptions)
    if (families.*o.member) return true;
  return false;
}

std::string Counted(std::size_t n, const char* one, const char* many) {
  // French keeps the singular for zero as well as one, hence n > 1.
  return GroupedNumber(n) + " " + (n > 1 ? many : one);
}

// An estimate is told to three figures: 189 562 reads as 190 000.
std::size_t ThreeFigures(std::size_t n) {
  std::size_t unit = 1;
  while (n / unit >= 1000) unit *= 10;
  // Adding half a unit rounds to nearest: 189 562 has unit 1000, so 190 062 / 1000 gives 190.
  // Below 1000 the unit is 1 and the count is unchanged.
  return (n + unit / 2) / unit * unit;
}

}  // namespace

int TypedYear(std::string_view text, int held) {
  const std::string_view digits = TrimBlanks(text);
  // Six digits at most keep the sum below within an int; leading zeros count towards them.
  if (digits.empty() || digits.size() > 6) return held;
  int year = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return held;
    year = year * 10 + (c - '0');
  }
  return year >= kFirstExportYear && year <= kLastExportYear ? year : held;
}

YearSpan ExportYears(const ExportChoice& choice) {
  // Clamping comes before the comparison, so 5000 and 4500 both become 4000 and no longer cross.
  const int first = std::clamp(choice.firstYear, kFirstExportYear, kLastExportYear);
  const int last = std::clamp(choice.lastYear, kFirstExportYear, kLastExportYear);
  if (first <= last) return {first, last};
  return choice.changed == YearEnd::kFirst ? YearSpan{first, first} : YearSpan{last, last};
}

ExportSummary SummarizeExport(const ExportChoice& choice, const std::vector<Anniversary>& anniversaries) {
  ExportSummary s;
  s.years = ExportYears(choice);
  s.canExport = AnyFamily(choice.families);
  if (!s.canExport) {
    s.text = "Aucune famille de fêtes n'est cochée.";
    return s;
  }
  s.size = EstimateExportSize(s.years.first, s.years.last, choice.families, anniversaries);
  // Both ends count: 2027 to 2031 is 5 years. ExportYears returns them in order, so the difference
  // is never negative before the cast.
  const std::size_t years = static_cast<std::size_t>(s.years.last - s.years.first + 1);
  std::string span = Counted(years, "année", "années");
  // The boxes cross while a year is typed: the years written are not the
  // ones they show.
  if (choice.firstYear > choice.lastYear)
    span += s.years.first == s.years.last
                ? " (" + std::to_string(s.years.first) + ")"
                : " (de " + std::to_string(s.years.first) + " à " + std::to_string(s.years.last) + ")";
  const std::size_t events = s.size.exact ? s.size.events : ThreeFigures(s.size.events);
  const std::string count = GroupedNumber(events) + (s.size.events > 1 ? " fêtes" : " fête");
  s.text = s.size.exact ? span + " : " + count + ", un fichier de " + SizeInWords(s.size.bytes) + "."
                        : span + " : environ " + count + ", un fichier d'environ " + SizeInWords(s.size.bytes) + ".";
  return s;
}

std::string GroupedNumber(std::size_t n) {
  return GroupedDigits(n, kNarrowNoBreakSpace);
}

std::string SizeInWords(std::size_t bytes) {
  // Rounds to the nearest thousand bytes, but 400 bytes, which would round to 0, shows as 1 Ko.
  if (bytes < 1000 * 1000) return GroupedNumber(std::max<std::size_t>(1, (bytes + 500) / 1000)) + " Ko";
  const double mb = static_cast<double>(bytes) / 1e6;
  if (mb < 10) return DecimalCommaText(mb, 1) + " Mo";
  return GroupedNumber(static_cast<std::size_t>(mb + 0.5)) + " Mo";
}

std::string ExportDoneText(const std::string& path, std::size_t events, YearSpan years) {
  const std::string span = years.first == years.last
                               ? std::to_string(years.first)
                               : std::to_string(years.first) + " à " + std::to_string(years.last);
  // Zero is worded here because Counted would give "0 fête".
  const std::string count = events == 0 ? std::string("aucune fête") : Counted(events, "fête", "fêtes");
  return "Le fichier « " + path + " » est enregistré : " + count + " de " + span + ".";
}

}  // namespace orv::ical
