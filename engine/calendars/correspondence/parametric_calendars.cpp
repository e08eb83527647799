#include "correspondence/parametric_calendars.h"

#include <charconv>
#include <vector>


namespace orv {
namespace {

constexpr std::array<std::string_view, kCalendarCount> kCaptions = {
    "Egyptien",      "Arménien",     "Yazdgardi",     "Alexandre",      "Ethiopien",
    "Copte",         "Macédonien",   "Syrien",        "Julien I",       "Julien II",
    "Julien Romain", "Grégorien",    "Islamique I",   "Islamique II",   "Islamique III",
    "Islamique IV",  "Républicain",  "BahaÏ",         "Romain I",       "Romain II",
    "' Pataphysique", "Musulman moderne"};

using Names = std::vector<std::string_view>;

const Names kEgyptian = {"Thoth", "Paophi",    "Athyr",     "Choxxx", "Tybi",   "Méchir",
                         "Phanénoth", "Pharmouti", "Pachon", "Paynée", "Epiphi", "Mesori"};
const Names kArmenian = {"Navasart", "Hori",   "Sahmi",   "Dreh",    "Kaghotz", "Aratz",     "Mehegan",
                         "Arek",     "Ahegan", "Mareri",  "Markatz", "Hroditz", "Havelouatz"};
const Names kYazdgardi = {"Farvardin", "Ordibehesht", "Chordad", "Tir",  "Mordad", "Shahrivar",
                          "Mehr",      "Aban",        "Azar",    "Dej",  "Bahman", "Esfand"};
const Names kEthiopian = {"Meskerem", "Tekemt", "Hedar", "Tahesas", "Ter",    "Yekatit", "Meggabit",
                          "Miyazia",  "Genbot", "Sené",  "Hamlé",   "Nahasé", "Pagumé"};
const Names kCoptic = {"Tout",    "Bâbâ",      "Hâtour",   "Kyahn",    "Toubah", "Amshîr", "Barmahât",
                       "Barmoudah", "Bashans", "Ba'ounah", "Abîb",     "Misra",  "Al-Nasi"};
const Names kMacedonian = {"Dios",     "Apellaios", "Audynaios", "Peritios",   "Dystros",   "Xanthikos",
                           "Artemisios", "Daisios", "Panemos",   "Loos",       "Gorpiaios", "Hyperberetaios"};
const Names kJulian = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                       "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
const Names kIslamic = {"Moharram",  "Safar",       "Rabi I",  "Rabi II", "Djoumada I",  "Djoumada II",
                        "Radjad",    "Sa'abar",     "Ramadan", "Sawal",   "Dzou'l kada", "Dzou'l hidja"};
const Names kRepublican = {"Vendémiaire", "Brumaire", "Frimaire",  "Nivose",    "Pluviose",  "Ventose",
                           "Germinal",    "Floréal",  "Prairial",  "Messidor",  "Thermidor", "Fructidor"};
const Names kBahai = {"Baha",    "Jalal", "Jamal",  "'Azamat", "Nur",      "Rahmat", "Kalimat",
                      "Kamal",   "Azma",  "'Izzat", "Mashiyyat", "'Ilm",   "Qudrat", "Qawl",
                      "Masa'il", "Sharaf", "Sultan", "Mulk",   "Ayyam-i-Ha", "Ala"};
const Names kRoman = {"Januarius", "Februarius", "Martius",   "Aprilis", "Maius",    "Junius",
                      "Quintilis", "Sextilis",   "September", "October", "November", "December"};
const Names kNone = {};

const Names& NamesOf(int choix) {
  switch (choix) {
    case 1: return kEgyptian;
    case 2: return kArmenian;
    case 3: return kYazdgardi;
    case 5: return kEthiopian;
    case 6: return kCoptic;
    case 7: return kMacedonian;
    case 9: case 10: case 11: case 12: return kJulian;
    case 13: case 14: case 15: case 16: return kIslamic;
    case 17: return kRepublican;
    case 18: return kBahai;
    case 19: case 20: return kRoman;
    default: return kNone;  // Alexandre, Syrien: numbers only
  }
}

}  // namespace

std::string_view CalendarCaption(int choix) {
  if (choix < 1 || choix > kCalendarCount) return {};
  return kCaptions[static_cast<std::size_t>(choix - 1)];
}

std::string MonthNameOf(int choix, std::int64_t month) {
  const Names& names = NamesOf(choix);
  std::string name;
  if (month >= 1 && month <= static_cast<std::int64_t>(names.size()))
    name = std::string(names[static_cast<std::size_t>(month - 1)]);
  if (choix >= 1 && choix <= kParametricCalendarCount && ParametersOf(choix).n == 13 && month == 13)
    name += " (Mois Epagomène) ";
  return name;
}

namespace {
void AppendNumber(std::string& out, std::int64_t v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}
}  // namespace

std::string CorrespondenceRowText(std::int64_t day, std::string_view monthName, std::int64_t month,
                                  std::int64_t year) {
  std::string out;
  out.reserve(40 + monthName.size());
  out += " :  ";
  if (monthName.empty()) {
    AppendNumber(out, day);
    out += '/';
    AppendNumber(out, month);
    out += '/';
    AppendNumber(out, year);
    return out;
  }
  AppendNumber(out, day);
  out += ' ';
  out += monthName;
  out += ' ';
  AppendNumber(out, year);
  out += " (";
  AppendNumber(out, day);
  out += '/';
  AppendNumber(out, month);
  out += '/';
  AppendNumber(out, year);
  out += ')';
  return out;
}

}  // namespace orv
