#include "feasts/jewish_muslim_feasts.h"

#include <array>

#include "core/civil_date.h"
#include "hebrew/hebrew_calendar.h"
#include "islamic/islamic_calendar.h"

namespace orv {
namespace {

const char* JewishLabel(JewishFeast f, int year) {
  switch (f) {
    case JewishFeast::kFastOfEsther: return "   =  Jeûne d'Esther (Juif)";
    case JewishFeast::kPourim: return "   =  Pourim (Juif)";
    case JewishFeast::kShushanPourim: return "   =  Shushan Pourim (Juif)";
    case JewishFeast::kPessah: return "   =  Pessah (Juif)";
    case JewishFeast::kYomHaatzmaout:
      // The first years of the State kept the day without the family tag.
      return year >= 1953 ? "   =  Yom Haatzmaout (indépendance) (Juif)" : "   =  Yom Haatzmaout (indépendance)";
    case JewishFeast::kLagBaOmer: return "   =  Lag ba Omer (Juif)";
    case JewishFeast::kShavouot: return "   =  Shavou'ot  (Juif)";
    case JewishFeast::kFastOfTamouz: return "   =  Jeûne de Tamouz (Juif)";
    case JewishFeast::kTishaBeAv: return "   =  Tisha be Av (Jeûne d'Ab) (Juif)";
    case JewishFeast::kRoshHashana: return "   =  Rosh Hashana (Juif)";
    case JewishFeast::kFastOfGdalia: return "   =  Jeûne de Gdalia (Juif)";
    case JewishFeast::kYomKippour: return "   =  Yom Kippour (Juif)";
    case JewishFeast::kSoukot: return "   =  Soukot (Juif)";
    case JewishFeast::kHoshaanaRaba: return "   =  Hoshaana Raba (Juif)";
    case JewishFeast::kSheminiAtseret: return "   =  Shemini Atseret / Simhhat Torah (Juif)";
    case JewishFeast::kTevetFast: return "   =  Jeûne de Tevet (Juif)";
    case JewishFeast::kHannouka: return "   =  Hannouka (Juif)";
  }
  return "";
}

struct MuslimFeast {
  int day, month;
  const char* label;
};

// In this order.
constexpr std::array<MuslimFeast, 12> kMuslimFeasts = {{
    {1, 1, "   =  Jour de l'Hégire (Musul)"},
    {10, 1, "   =  'Achoura (Musul)"},
    {1, 4, "   =  Fuite du prophète (Musul)"},
    {12, 3, "   =  Naissance du prophète (Musul)"},
    {27, 7, "   =  Résurection (Musul)"},
    {1, 9, "   =  Jeûne du Ramadan (Musul)"},
    {17, 9, "   =  Bataille de Badr (Musul)"},
    {20, 9, "   =  Conquète de la Mecque (Musul)"},
    {27, 9, "   =  Révélations du Coran / Nuit du destin (Musul)"},
    {30, 9, "   =  Fin du Ramadan (Musul)"},
    {1, 10, "   =  Aïd el Fitr (Musul)"},
    {10, 12, "   =  Aïd el Kebir / Fête du sacrifice (Musul)"},
}};

// A day of the years 100..9999 only, as every day of the list.
void Add(std::vector<FeastRecord>& list, ListDay day, const char* label, FeastFamily family) {
  const std::int64_t year = day.Numbers().year;
  if (year >= kFirstCivilYear && year <= kLastCivilYear) list.push_back(FeastOn(day, label, family));
}

}  // namespace

std::vector<FeastRecord> JewishFeastEntries(int year) {
  std::vector<FeastRecord> entries;
  for (const JewishFeastDay& f : JewishFeastsOfYear(year))
    Add(entries, f.date, JewishLabel(f.feast, year), FeastFamily::Jewish);
  return entries;
}

std::vector<FeastRecord> AddMuslimYearFeasts(int year, int islamicYear) {
  std::vector<FeastRecord> entries;
  for (const MuslimFeast& f : kMuslimFeasts) {
    const auto civil = IslamicToCivil(f.day, f.month, islamicYear);
    if (!civil || civil->year < kFirstCivilYear || civil->year > kLastCivilYear) continue;
    // Listed by its civil numbers, Julian ones carried before the reform.
    const auto day = ShownCivilDay(civil->dayNumber);
    if (day && day->Numbers().year == year) entries.push_back(FeastOn(*day, f.label, FeastFamily::Muslim));
  }
  return entries;
}

std::vector<FeastRecord> MuslimFeastEntries(int year) {
  // Three Islamic years from the one in progress a year before fall a few
  // days short of 31 December in some years (1878, 2171, 2464 ...); a fourth
  // closes the gap.
  const auto h = IslamicYearOf(1, 1, year - 1);
  std::vector<FeastRecord> entries;
  if (!h) return entries;
  for (int k = 0; k < 4; ++k) {
    // No Muslim feast before the Hegira: the tabular years start at 1.
    if (*h + k < 1) continue;
    auto more = AddMuslimYearFeasts(year, *h + k);
    entries.insert(entries.end(), more.begin(), more.end());
  }
  return entries;
}

}  // namespace orv
