// The content of the export dialog: the years as the two boxes hold them,
// even half typed, the families chosen, and the line that tells what the
// export will write, kept true at every keystroke; then the line that says
// what was written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "export/ical_export.h"
#include "feasts/anniversaries.h"
#include "feasts/feast_families.h"

namespace orv::ical {

// The years a box offers.
inline constexpr int kFirstExportYear = 0;
inline constexpr int kLastExportYear = 4000;

// The text of a year box as it is being typed -> the year it names once
// confirmed: digits alone (blanks around them aside) within the boxes'
// years, else the year the box held before (`held`), as a box that cannot
// read its text goes back to its value.
int TypedYear(std::string_view text, int held);

// Which box the user changed last: when the two years cross, that one keeps
// its year and the other follows it.
enum class YearEnd { kFirst, kLast };

struct ExportChoice {
  int firstYear = 0;  // "De l'année", as typed (TypedYear)
  int lastYear = 0;   // "à"
  YearEnd changed = YearEnd::kFirst;
  FeastFamilies families;
};

struct YearSpan {
  int first = 0;
  int last = 0;
  friend bool operator==(const YearSpan&, const YearSpan&) = default;
};

// The years the export writes: the two in order; crossed, the box changed
// last keeps its year and the other takes it.
YearSpan ExportYears(const ExportChoice& choice);

struct ExportSummary {
  YearSpan years;
  bool canExport = false;  // a family is chosen
  ExportSize size;         // what EstimateExportSize tells of those years
  // "5 années : 400 fêtes, un fichier de 60 Ko.", "3 000 années : environ
  // 190 000 fêtes, un fichier d'environ 81 Mo."; while the typed years cross,
  // the years written are named: "1 année (2) : ..."; with no family chosen,
  // "Aucune famille de fêtes n'est cochée.".
  std::string text;
};
ExportSummary SummarizeExport(const ExportChoice& choice, const std::vector<Anniversary>& anniversaries);

// "2 400 Ko", "8,1 Mo", "81 Mo": a file's size as a reader takes it in.
std::string SizeInWords(std::size_t bytes);

// 190000 -> "190 000", grouped by threes with narrow no-break spaces.
std::string GroupedNumber(std::size_t n);

// The line once the file is written: "Le fichier « /home/a/fetes.ics » est
// enregistré : 400 fêtes de 2027 à 2031.", "... : 1 fête de 2027.", "... :
// aucune fête de 2.".
std::string ExportDoneText(const std::string& path, std::size_t events, YearSpan years);

}  // namespace orv::ical
