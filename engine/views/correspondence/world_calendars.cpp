#include "correspondence/world_calendars.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/fieldpos.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/udat.h>

#include <limits>

#include "hebrew/hebrew_calendar.h"
#include "hebrew/hebrew_year_window.h"

namespace orv {
namespace {

using namespace world_range;

// --- The notes -------------------------------------------------------------

constexpr std::string_view kChineseNote =
    "Calendrier luni-solaire : chaque mois commence le jour de la nouvelle lune, et l'année "
    "garde sa place dans les saisons grâce à un mois intercalaire, ajouté sept fois en dix-neuf "
    "ans. Ce mois « bis » est celui qui ne contient aucun des douze grands termes solaires.\n"
    "Le Nouvel An (fête du Printemps) tombe entre le 21 janvier et le 20 février. Les années ne "
    "se comptent pas : elles se nomment, par un cycle de soixante noms formés d'un tronc céleste "
    "et d'une branche terrestre (jia-zi, yi-chou... bing-wu pour 2026, l'année du cheval de "
    "feu).\n"
    "Toujours vivant en Chine, à Taïwan, à Singapour et dans toute la diaspora pour les fêtes et "
    "les anniversaires. Les règles actuelles, calculées au méridien de 120° est, datent de 1929 : "
    "la ligne n'est remplie que de 1929 à 2100.";

constexpr std::string_view kKoreanNote =
    "Le calendrier luni-solaire coréen (dangi) suit les mêmes règles que le chinois, mais ses "
    "nouvelles lunes et ses termes solaires sont calculés à l'heure de Séoul : une fois de temps "
    "en temps, un mois y commence un jour plus tôt, et Seollal (le Nouvel An) ne tombe pas le "
    "même jour qu'en Chine.\n"
    "Les Coréens l'utilisent pour Seollal, Chuseok (la fête des récoltes, le 15 du 8e mois) et "
    "les anniversaires des anciens. La ligne est remplie de 1912 à 2050, la période couverte par "
    "les tables officielles.";

constexpr std::string_view kPersianNote =
    "Le calendrier de l'hégire solaire, officiel en Iran depuis 1925 (et en Afghanistan), est "
    "le plus exact des calendriers en usage : l'année commence à Norouz, le jour de l'équinoxe "
    "de printemps, vers le 21 mars.\n"
    "Six mois de 31 jours, cinq de 30, et Esfand, le dernier, de 29 jours ou de 30 les années "
    "bissextiles. Les noms des mois (Farvardin, Ordibehesht...) sont ceux de l'ancien calendrier "
    "zoroastrien, mais les années se comptent depuis l'hégire, le départ de Mahomet pour Médine "
    "en 622.\n"
    "La ligne est remplie de 1304 (1925) à 1499 (2121).";

constexpr std::string_view kUmmAlQuraNote =
    "Le calendrier officiel de l'Arabie saoudite, publié d'avance par l'institut de La Mecque "
    "(Umm al-Qura) : les mois y commencent selon des tables calculées d'après la nouvelle lune "
    "et le coucher de la lune à La Mecque, et non selon le croissant observé ni selon le cycle "
    "de trente ans des calendriers tabulaires. Il peut donc différer d'un jour des lignes "
    "« Islamique ».\n"
    "Hors de sa table, qui va de 1300 à 1600 de l'hégire (1882 à 2174), la ligne reste vide.";

constexpr std::string_view kAstronomicalHijriNote =
    "Le calendrier musulman tel que l'astronomie le calcule : chaque mois commence au lendemain "
    "de la conjonction de la lune et du soleil, sans attendre que le croissant soit visible.\n"
    "Aucun pays ne le suit à la lettre ; il sert de référence, et annonce souvent les débuts de "
    "mois un jour avant le croissant observé. Ses années se comptent depuis l'hégire, en 622.";

constexpr std::string_view kIndianNote =
    "Le calendrier national indien (Saka), officiel depuis le 22 mars 1957, à côté du "
    "grégorien : il sert aux journaux officiels, aux annonces du gouvernement et à la radio.\n"
    "Son année solaire commence le 22 mars (le 21 les années bissextiles) avec le mois de "
    "Chaitra ; ses années se comptent depuis l'ère Saka, en 78 après J.-C. Chaque région garde en "
    "plus ses propres calendriers religieux, luni-solaires.\n"
    "La ligne n'est remplie qu'à partir du 1 Chaitra 1879 (22 mars 1957).";

constexpr std::string_view kJapaneseNote =
    "Le Japon compte les années par ères, une par règne depuis 1868 : Meiji, Taishō, Shōwa, "
    "Heisei, puis Reiwa depuis le 1er mai 2019. L'année 2026 est ainsi l'an 8 de Reiwa ; les "
    "mois et les jours sont ceux du calendrier grégorien.\n"
    "Le Japon n'a adopté le calendrier grégorien que le 1er janvier 1873 (an 6 de Meiji) ; "
    "avant, il suivait un calendrier luni-solaire. La ligne reste donc vide avant 1873 plutôt "
    "que d'afficher une date que personne n'a écrite.";

constexpr std::string_view kMinguoNote =
    "Le calendrier Minguo, officiel à Taïwan : les mois et les jours du calendrier grégorien, "
    "les années comptées depuis la fondation de la République de Chine (RdC), en 1912. L'année "
    "2026 est l'an 115 de la République.\n"
    "La ligne reste vide avant 1912.";

constexpr std::string_view kBuddhistNote =
    "L'ère bouddhique, officielle en Thaïlande : les mois et les jours du calendrier grégorien, "
    "les années comptées depuis le parinirvana du Bouddha, 543 ans avant notre ère. L'année 2026 "
    "est l'an 2569.\n"
    "Jusqu'en 1940, l'année thaïe commençait le 1er avril ; elle commence le 1er janvier depuis "
    "1941. La ligne reste vide avant 1941.";

constexpr std::string_view kAmeteAlemNote =
    "Le calendrier éthiopien (douze mois de 30 jours et Pagumé, de 5 ou 6 jours), avec ses "
    "années comptées depuis la création du monde (Amete Alem), fixée en 5493 avant J.-C. : "
    "5500 ans de plus que l'ère de l'incarnation de la ligne « Ethiopien ».\n"
    "Cette ère sert encore dans les textes de l'Église éthiopienne et pour les calculs de "
    "comput. Le Nouvel An, Enkutatash, tombe le 11 septembre (le 12 avant une année "
    "bissextile grégorienne).";

constexpr std::string_view kHebrewNote =
    "Le calendrier hébreu tel qu'ICU le calcule : luni-solaire, des mois de 29 ou 30 jours, un "
    "treizième mois (Adar I) sept années sur dix-neuf, et des années comptées depuis la création "
    "du monde (Anno Mundi), en 3761 avant J.-C.\n"
    "Il donne le même jour que la fenêtre du calendrier juif, mais pour toutes les années "
    "depuis l'an 1 du monde.";

}  // namespace

constexpr std::array<WorldCalendar, kWorldCalendarCount> kWorldCalendars = {{
    // The present rules, reckoned at 120° E, since the year ji-si (10 February
    // 1929), through 2100, as far as the published tables go.
    {WorldCalendarId::kChinois, "Chinois", "chinese", DayFromGregorian(1929, 2, 10), DayFromGregorian(2100, 12, 31), {},
     kChineseNote},
    // Seoul's own reckoning, from 1912, through the official tables (2050).
    {WorldCalendarId::kCoreen, "Coréen (dangi)", "dangi", DayFromGregorian(1912, 1, 1), DayFromGregorian(2050, 12, 31), {},
     kKoreanNote},
    // From 1 Farvardin 1304, the law of 1925, to the end of 1499 (20 March
    // 2121): the span where the 33-year rule ICU applies is the equinox rule.
    {WorldCalendarId::kPersan, "Persan (hégire solaire)", "persian", DayFromGregorian(1925, 3, 21),
     DayFromGregorian(2121, 3, 20), {}, kPersianNote},
    // ICU's table of Umm al-Qura: 1 Muharram 1300 (12 November 1882) to the
    // last day of 1600 (the eve of 1 Muharram 1601, 2174); outside it ICU
    // gives the tabular date under the same name.
    {WorldCalendarId::kUmmAlQura, "Hégire Umm al-Qura", "islamic-umalqura", DayNumber{2408762}, DayNumber{2515426},
     {}, kUmmAlQuraNote},
    // From 1 Muharram 1 (16 July 622) on.
    {WorldCalendarId::kHegireAstronomique, "Hégire astronomique", "islamic", DayNumber{1948439}, kEndOfYear9999, {},
     kAstronomicalHijriNote},
    // From 1 Chaitra 1879 (22 March 1957), the day it became official.
    {WorldCalendarId::kIndien, "Indien national (Saka)", "indian", DayFromGregorian(1957, 3, 22), kEndOfYear9999, {},
     kIndianNote},
    // From 1 January 1873 (Meiji 6), Japan's first Gregorian day.
    {WorldCalendarId::kJaponais, "Japonais (ère)", "japanese", DayFromGregorian(1873, 1, 1), kEndOfYear9999, {},
     kJapaneseNote},
    // From 1 January 1912, Minguo 1.
    {WorldCalendarId::kTaiwanais, "Taïwanais (Minguo)", "roc", DayFromGregorian(1912, 1, 1), kEndOfYear9999, {},
     kMinguoNote},
    // From 1 January 1941, the first Thai year to begin in January.
    {WorldCalendarId::kBouddhiste, "Bouddhiste (thaï)", "buddhist", DayFromGregorian(1941, 1, 1), kEndOfYear9999, {},
     kBuddhistNote},
    // From 1 Meskerem 1 of the era of the world (5493 BC) on. ICU has no
    // French name for the era ("ERA0"): the day goes without it, the caption
    // names it.
    {WorldCalendarId::kEthiopienAmeteAlem, "Éthiopien (Amete Alem)", "ethiopic-amete-alem", DayNumber{-284654},
     kEndOfYear9999, "d MMMM y", kAmeteAlemNote},
    // From 1 Tishri 3762 (autumn of AD 1): each year ICU gives is held
    // against the program's own Hebrew reckoning, which starts there.
    {WorldCalendarId::kHebreu, "Hébreu", "hebrew", DayNumber{1721674}, kEndOfYear9999, {}, kHebrewNote},
}};

// Each row sits at the index of its id, and names at least one day.
static_assert([] {
  for (std::size_t i = 0; i < kWorldCalendars.size(); ++i)
    if (static_cast<std::size_t>(kWorldCalendars[i].id) != i || kWorldCalendars[i].last < kWorldCalendars[i].first)
      return false;
  return true;
}());

const WorldCalendar& WorldCalendarOf(WorldCalendarId id) {
  return kWorldCalendars[static_cast<std::size_t>(id)];
}

// --- ICU --------------------------------------------------------------------

namespace {

// The day number of 1 January 1970, the day ICU's milliseconds start from.
constexpr std::int64_t kUnixEpochDay = 2440588;
constexpr double kMillisPerDay = 86400000.0;

// day -> ICU's instant for its noon, universal time (the calendars run in
// GMT, so that the civil day is the day whatever the machine's zone).
UDate NoonOf(DayNumber day) {
  return static_cast<double>(day.value - kUnixEpochDay) * kMillisPerDay + kMillisPerDay / 2;
}

std::string Utf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

}  // namespace

// One row's ICU objects, and the month around the last day asked.
//
// Stepping day by day through a month need not ask ICU again: once ICU has
// named the first day of the month and told where the next month begins,
// every day between is day 1 + its distance from the first, written as the
// first day's text with its day number (ICU's "1", found by its field
// position) replaced. The lunisolar calendars cost ICU several new-moon searches per
// day, so this is what keeps a day's step cheap. The month is only taken up
// when days are asked one after the other.
struct WorldCalendars::Row {
  const WorldCalendar* info = nullptr;
  std::unique_ptr<icu::Calendar> calendar;
  std::unique_ptr<icu::DateFormat> format;
  bool usable = false;

  struct Month {
    DayNumber first{0}, last{-1};
    WorldDate date;  // of the first day
    std::string before, after;  // the text around the day number
  };
  std::optional<Month> month;
  std::optional<DayNumber> lastAsked;
  // The Hebrew row only: the last year held against the program's own
  // reckoning, and whether ICU got its first and last day right.
  std::optional<std::pair<int, bool>> hebrewYearChecked;

  // ICU 72 starts about one Hebrew year in two hundred a day late (5560 in
  // 1799, 5807 in 2046...): it tries the postponements of the new year on the
  // weekday it has already postponed to. The program's Hebrew calendar, from
  // Pessah, is checked against the molad and its four postponements for every
  // year 1..9999; a year where ICU's first or last day is not the program's
  // is left empty, both years around the wrong new year.
  bool HebrewYearVouched(DayNumber day, int year) {
    if (hebrewYearChecked && hebrewYearChecked->first == year) return hebrewYearChecked->second;
    UErrorCode status = U_ZERO_ERROR;
    const int dayOfYear = calendar->get(UCAL_DAY_OF_YEAR, status);
    const int length = calendar->getActualMaximum(UCAL_DAY_OF_YEAR, status);
    bool sound = false;
    // The Pessah of civil year c closes Hebrew year c + 3760.
    const int civilYear = year - static_cast<int>(kHebrewYearOffset);
    if (U_SUCCESS(status) && civilYear >= 2 && civilYear <= 10000) {
      const DayNumber first = day - (dayOfYear - 1);
      sound = first == PessahDay(civilYear - 1) + kRoshHashanaAfterPessah &&
              first + length == PessahDay(civilYear) + kRoshHashanaAfterPessah;
    }
    hebrewYearChecked = {year, sound};
    return sound;
  }

  // Sets the calendar on `day` and reads its fields.
  std::optional<WorldDate> Fields(DayNumber day) {
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(NoonOf(day), status);
    WorldDate d;
    d.era = calendar->get(UCAL_ERA, status);
    d.year = calendar->get(UCAL_YEAR, status);
    d.month = calendar->get(UCAL_MONTH, status) + 1;
    d.leapMonth = calendar->get(UCAL_IS_LEAP_MONTH, status) != 0;
    d.day = calendar->get(UCAL_DATE, status);
    if (U_FAILURE(status)) return std::nullopt;
    if (info->id == WorldCalendarId::kHebreu && !HebrewYearVouched(day, d.year)) return std::nullopt;
    return d;
  }

  // The text of the day the calendar is set on, and where its day number is.
  icu::UnicodeString Text(icu::FieldPosition& dayField) {
    icu::UnicodeString out;
    format->format(*calendar, out, dayField);
    return out;
  }

  static bool SameMonth(const WorldDate& a, const WorldDate& b) {
    return a.era == b.era && a.year == b.year && a.month == b.month && a.leapMonth == b.leapMonth;
  }

  // The text around the day number of the text `t` of a first day, whose day
  // field `dayField` found; false when the day is not written "1" there.
  static bool SplitAtDay(const icu::UnicodeString& t, const icu::FieldPosition& dayField, Month& m) {
    const int begin = dayField.getBeginIndex(), end = dayField.getEndIndex();
    if (end <= begin) return false;
    icu::UnicodeString number, before, after;
    t.extract(begin, end - begin, number);
    if (number != icu::UnicodeString(u"1")) return false;
    t.extract(0, begin, before);
    t.extract(end, t.length() - end, after);
    m.before = Utf8(before);
    m.after = Utf8(after);
    return true;
  }

  // Takes up the month of `day` (whose fields are `d`; `text` and `dayField`
  // its text when it is the first of its month), once ICU has named its first
  // day and the first day of the next; leaves none when ICU does not bear
  // the month out (an era that changes within the month, a day number
  // written otherwise). Two ICU days a month, where a lunisolar calendar costs
  // several new-moon searches for every one.
  void TakeUpMonth(DayNumber day, const WorldDate& d, const icu::UnicodeString& text,
                   const icu::FieldPosition& dayField) {
    month.reset();
    Month m;
    m.first = day - (d.day - 1);
    if (m.first < info->first) return;
    if (d.day == 1) {
      m.date = d;
      if (!SplitAtDay(text, dayField, m)) return;
    } else {
      const auto start = Fields(m.first);
      if (!start || !SameMonth(*start, d) || start->day != 1) return;
      icu::FieldPosition firstField(UDAT_DATE_FIELD);
      m.date = *start;
      if (!SplitAtDay(Text(firstField), firstField, m)) return;
    }
    // The longest month the calendar has, from the first day: a day of this
    // month, or day k of the next, which then began k - 1 days before.
    UErrorCode status = U_ZERO_ERROR;
    const int longest = calendar->getMaximum(UCAL_DATE);
    if (longest < d.day || longest > 40) return;
    const DayNumber probe = m.first + (longest - 1);
    if (probe > info->last) return;
    const auto next = Fields(probe);
    if (!next || U_FAILURE(status)) return;
    const int length = SameMonth(*next, d) ? longest : longest - next->day;
    if (length < d.day || (SameMonth(*next, d) && next->day != longest)) return;
    m.last = m.first + (length - 1);
    month = std::move(m);
  }

  bool InMonth(DayNumber day) const { return month && day >= month->first && day <= month->last; }

  // Whether `day` follows or precedes the day asked before: a step.
  bool Stepping(DayNumber day) const {
    return lastAsked && (day - *lastAsked == 1 || day - *lastAsked == -1);
  }

  std::optional<WorldDate> DateOf(DayNumber day) {
    if (!usable || day < info->first || day > info->last) return std::nullopt;
    if (InMonth(day)) {
      WorldDate d = month->date;
      d.day = static_cast<int>(day - month->first) + 1;
      lastAsked = day;
      return d;
    }
    const auto d = Fields(day);
    if (d && Stepping(day)) {
      icu::FieldPosition dayField(UDAT_DATE_FIELD);
      const icu::UnicodeString text = d->day == 1 ? Text(dayField) : icu::UnicodeString();
      TakeUpMonth(day, *d, text, dayField);
    }
    lastAsked = day;
    return d;
  }

  // The month and the year of the day's text, each by a formatter of its
  // own made from the row's pattern: the month field alone, and what follows
  // it ("d MMMM y G" gives "MMMM" and "y G"). Made when first asked.
  std::unique_ptr<icu::DateFormat> monthFormat, yearFormat;
  bool partsTried = false;

  void MakePartFormats(const icu::Locale& locale) {
    partsTried = true;
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
    if (!simple) return;
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    // The first run of the month's letter, outside quoted text.
    int begin = -1, end = -1;
    bool quoted = false;
    for (int i = 0; i < pattern.length(); ++i) {
      const char16_t c = pattern.charAt(i);
      if (c == u'\'') quoted = !quoted;
      if (quoted || (c != u'M' && c != u'L')) continue;
      begin = i;
      end = i;
      while (end < pattern.length() && pattern.charAt(end) == c) ++end;
      break;
    }
    if (begin < 0) return;
    icu::UnicodeString month, year;
    pattern.extract(begin, end - begin, month);
    pattern.extract(end, pattern.length() - end, year);
    year.trim();
    UErrorCode status = U_ZERO_ERROR;
    auto m = std::make_unique<icu::SimpleDateFormat>(month, locale, status);
    auto y = std::make_unique<icu::SimpleDateFormat>(year, locale, status);
    if (U_FAILURE(status) || !m->getCalendar() || !y->getCalendar() ||
        std::string_view(m->getCalendar()->getType()) != calendar->getType() ||
        std::string_view(y->getCalendar()->getType()) != calendar->getType())
      return;
    m->setTimeZone(*icu::TimeZone::getGMT());
    y->setTimeZone(*icu::TimeZone::getGMT());
    monthFormat = std::move(m);
    yearFormat = std::move(y);
  }

  std::optional<std::pair<std::string, std::string>> MonthAndYearOf(DayNumber day, const icu::Locale& locale) {
    if (!usable || day < info->first || day > info->last) return std::nullopt;
    if (!partsTried) MakePartFormats(locale);
    if (!monthFormat || !Fields(day)) return std::nullopt;
    icu::UnicodeString month, year;
    icu::FieldPosition unused;
    monthFormat->format(*calendar, month, unused);
    yearFormat->format(*calendar, year, unused);
    return std::make_pair(Utf8(month), Utf8(year));
  }

  std::string TextOf(DayNumber day) {
    if (!usable || day < info->first || day > info->last) return {};
    if (InMonth(day)) {
      lastAsked = day;
      return month->before + std::to_string(day - month->first + 1) + month->after;
    }
    const auto d = Fields(day);
    if (!d) return {};
    icu::FieldPosition dayField(UDAT_DATE_FIELD);
    const icu::UnicodeString text = Text(dayField);
    if (Stepping(day)) TakeUpMonth(day, *d, text, dayField);
    lastAsked = day;
    return Utf8(text);
  }
};

WorldCalendars::WorldCalendars() {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    auto row = std::make_unique<Row>();
    row->info = &kWorldCalendars[i];
    const icu::Locale locale((std::string("fr@calendar=") + row->info->keyword).c_str());
    UErrorCode status = U_ZERO_ERROR;
    row->calendar.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, status));
    if (row->info->pattern.empty()) {
      row->format.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, locale));
    } else {
      const auto pattern = icu::UnicodeString::fromUTF8(
          icu::StringPiece(row->info->pattern.data(), static_cast<std::int32_t>(row->info->pattern.size())));
      row->format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    }
    // The formatter writes from the row's own calendar, which must be of the
    // same kind as its own (else it would make a copy for every day).
    row->usable = U_SUCCESS(status) && row->calendar && row->format && row->format->getCalendar() &&
                  std::string_view(row->format->getCalendar()->getType()) == row->calendar->getType();
    if (row->usable) row->format->setTimeZone(*icu::TimeZone::getGMT());
    rows_[i] = std::move(row);
  }
}

WorldCalendars::~WorldCalendars() = default;

WorldCalendars::Row& WorldCalendars::RowOf(WorldCalendarId id) { return *rows_[static_cast<std::size_t>(id)]; }

std::optional<WorldDate> WorldCalendars::DateOf(WorldCalendarId id, DayNumber day) { return RowOf(id).DateOf(day); }

std::string WorldCalendars::TextOf(WorldCalendarId id, DayNumber day) { return RowOf(id).TextOf(day); }

std::optional<std::pair<std::string, std::string>> WorldCalendars::MonthAndYearOf(WorldCalendarId id,
                                                                                  DayNumber day) {
  Row& row = RowOf(id);
  const icu::Locale locale((std::string("fr@calendar=") + row.info->keyword).c_str());
  return row.MonthAndYearOf(day, locale);
}

WorldRowArray WorldCalendars::RowsOf(DayNumber day) {
  WorldRowArray rows;
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = rows_[i]->TextOf(day);
  return rows;
}

WorldCalendars& SharedWorldCalendars() {
  static WorldCalendars calendars;
  return calendars;
}

WorldRowArray WorldCalendarRows(DayNumber day) { return SharedWorldCalendars().RowsOf(day); }

}  // namespace orv
