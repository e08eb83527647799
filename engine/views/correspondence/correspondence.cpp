/*
 * Writes one day as a row of text per calendar, and keeps the window's state around that day, jj_.
 * The date boxes, a typed Julian Day or a step set jj_; the weekday, the rows and the world rows
 * are then derived from it. Calculate runs the whole path in a fixed order: carry the boxes into
 * range, read them into jj_, rebuild the rows. The typing setters leave the rows as they are until
 * the next calculation or choice of calendar.
 */
#include "correspondence/correspondence.h"

#include <cmath>

#include "core/numeric.h"
#include "core/text.h"
#include "correspondence/calendar_notes.h"
#include "islamic/islamic_calendar.h"

namespace orv {
namespace {

constexpr CalendarId kGregorian = CalendarId::kGregorien;
// The calendar whose date the modern Muslim date is reckoned from.
constexpr CalendarId kJulian = CalendarId::kJulienRomain;

// A box's number: the number at the start of its text (0 when none), rounded
// half to even. Held within +-1e15 so that stepping it stays exact; so far
// out nothing fits a 16-bit field anyway.
std::int64_t BoxNumber(const std::string& text) {
  double v = RoundHalfEven(LenientNumber(text));
  // Written as a negated test so that NaN, which fails every comparison, is caught too. Both
  // bounds must hold before the cast, which is undefined for a double outside the 64-bit range.
  if (!(v <= 1e15)) v = std::isnan(v) ? 0 : 1e15;
  if (v < -1e15) v = -1e15;
  return static_cast<std::int64_t>(v);
}

// The weekday code of a pataphysical day -> the weekday's French name; a
// code that names none ("Hu") is shown as it is.
std::string WeekdayOfCode(std::string_view code) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kNames = {{
      {"LU", "Lundi"}, {"MA", "Mardi"}, {"ME", "Mercredi"}, {"JE", "Jeudi"},
      {"VE", "Vendredi"}, {"SA", "Samedi"}, {"DI", "Dimanche"}}};
  // The match ignores case: "Di" becomes "DI" and gives "Dimanche". "Hu" matches no entry, so
  // `code` itself is returned with its own capitals.
  std::string upper(code);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  for (const auto& [k, name] : kNames)
    if (upper == k) return std::string(name);
  return std::string(code);
}

bool IsBlank(const std::string& s) { return TrimBlanks(s).empty(); }

}  // namespace

std::optional<DayNumber> DayOfJulianDay(double jd) {
  // NaN would slip through the limit test, since comparing it gives false, and the cast below
  // would then be undefined.
  if (!std::isfinite(jd) || std::fabs(jd) > kMaxJulianDay) return std::nullopt;
  // floor keeps halves going upward below zero as well: -0.5 gives 0, where std::round would give
  // -1.
  return DayNumber{static_cast<std::int64_t>(std::floor(jd + 0.5))};
}

CorrespondenceRow PataphysicalRow(DayNumber jj) {
  const PataDate p = PataDateOf(jj);
  CorrespondenceRow row;
  const auto day = PataphysicalDayOf(p.month, p.day);
  // A date with no entry gives an empty row: no text, no style, not bold. Otherwise the weight
  // comes from the feast rank, not from the input calendar as in the other rows.
  if (!day) return row;
  row.text = " :  " + PataDateText(p) + " ... " + std::string(day->name) + " ... " +
             std::string(FeastRankText(FeastRankCode(day->rank))) + "  (" + WeekdayOfCode(day->weekdayCode) +
             ")  ";
  row.style = CorrespondenceRankStyleOf(day->rank);
  row.bold = row.style->bold;
  return row;
}

namespace {

// The modern Muslim row: the Islamic date of the day's Julian-calendar date.
CorrespondenceRow ModernMuslimRow(DayNumber jj) {
  const CalendarDate d = CalendarFromDay(kJulian, jj);
  std::optional<std::string> islamic;
  // The year is checked before it is narrowed to int. Outside the 16-bit range the row is just " :
  // ".
  if (d.year >= INT16_MIN && d.year <= INT16_MAX)
    islamic = IslamicDateText(static_cast<int>(d.day), static_cast<int>(d.month), static_cast<int>(d.year));
  CorrespondenceRow row;
  row.text = " :  " + islamic.value_or(std::string());
  return row;
}

}  // namespace

CorrespondenceRowArray CorrespondenceRows(DayNumber jj, CalendarId inputCalendar) {
  CorrespondenceRowArray rows;
  for (const CalendarRow& calendar : kCalendars) {
    // The slot comes from the calendar's id, not from the loop's position, so readers of the array
    // must use IndexOf too.
    CorrespondenceRow& row = rows[IndexOf(calendar.id)];
    switch (calendar.arithmetic) {
      case CalendarArithmetic::kParametric:
      case CalendarArithmetic::kParametricGregorian: {
        const CalendarDate d = CalendarFromDay(calendar.id, jj);
        row.text = CorrespondenceRowText(d.day, MonthNameOf(calendar.id, d.month), d.month, d.year);
        row.bold = calendar.id == inputCalendar;
        break;
      }
      case CalendarArithmetic::kModernMuslim:
        row = ModernMuslimRow(jj);
        row.bold = calendar.id == inputCalendar;
        break;
      case CalendarArithmetic::kPataphysical:
        row = PataphysicalRow(jj);
        break;
    }
  }
  return rows;
}

// --- The window's model ---------------------------------------------------

void CorrespondenceModel::Open(CivilDate today, int mainYear, const std::string& hebrewToday) {
  boxes_ = {std::to_string(today.day), std::to_string(today.month), std::to_string(mainYear)};
  input_ = kGregorian;
  selected_ = kGregorian;
  // The order matters: Calculate resets labelJJ_, and ShowCalendarNotes sets both title and text.
  // The welcome text then replaces the text alone, under the Gregorian title, and the Hebrew date
  // goes in last.
  Calculate();
  ShowCalendarNotes(kGregorian);
  notesText_ = std::string(WelcomeText());
  labelJJ_ = ": " + hebrewToday;
}

bool CorrespondenceModel::AnyDateBoxEmpty() const {
  return IsBlank(boxes_[0]) || IsBlank(boxes_[1]) || IsBlank(boxes_[2]);
}

void CorrespondenceModel::NormaliseEnteredDate() {
  // A blank day would otherwise count as 0 and be filled in as 31, and DateToJulianDay could no
  // longer see that the Julian Day is to be kept.
  if (AnyDateBoxEmpty()) return;
  const std::int64_t months = MonthsInYear(input_);
  auto number = [this](int box) { return BoxNumber(boxes_[static_cast<std::size_t>(box)]); };
  auto set = [this](int box, std::int64_t v) { boxes_[static_cast<std::size_t>(box)] = std::to_string(v); };
  // Each test reads the boxes again and so sees the carries made before it. With twelve months,
  // 45/12/1999 becomes 1/13/1999, then 1/1/2000; the excess days are dropped, not counted on.
  // 0/13/2000 goes to 0/1/2001, 31/0/2001 and finally 31/12/2000. A day up to 31 passes whatever
  // the month's length.
  if (number(kDayBox) > 31) {
    set(kMonthBox, number(kMonthBox) + 1);
    set(kDayBox, 1);
  }
  if (number(kMonthBox) > months) {
    set(kYearBox, number(kYearBox) + 1);
    set(kMonthBox, 1);
  }
  if (number(kDayBox) < 1) {
    set(kMonthBox, number(kMonthBox) - 1);
    set(kDayBox, 31);
  }
  if (number(kMonthBox) < 1) {
    set(kYearBox, number(kYearBox) - 1);
    set(kMonthBox, months);
  }
}

void CorrespondenceModel::DateToJulianDay() {
  // The day box alone decides. When it is blank jj_ stands, and its text is still rewritten below,
  // so a typed "2451544.5" comes back as "2451545".
  if (!IsBlank(boxes_[kDayBox])) {
    for (std::size_t i = 0; i < 3; ++i)
      if (const auto v = ToInt16(LenientNumber(boxes_[i]))) read_[i] = *v;
    const CalendarDate date{read_[0], read_[1], read_[2]};
    if (CalendarRowOf(input_).arithmetic == CalendarArithmetic::kModernMuslim) {
      // The same conversion as the choice of the calendar, so that "Calcul"
      // never moves the day it shows.
      jj_ = IslamicToJulianDay(read_[0], read_[1], read_[2]);
    } else {
      jj_ = DayFromCalendar(input_, date);
    }
  }
  julianDayText_ = std::to_string(jj_.value);
  weekday_ = WeekdayNameOfDay(jj_);
}

void CorrespondenceModel::ShowCorrespondences() {
  rows_ = CorrespondenceRows(jj_, input_);
  worldRows_ = WorldCalendarRows(jj_);
}

void CorrespondenceModel::Calculate() {
  NormaliseEnteredDate();
  DateToJulianDay();
  ShowCorrespondences();
  // The Hebrew date belongs to the day handed in by the caller, so it is dropped here; Open and
  // GoToToday set it again afterwards.
  labelJJ_ = ": ";
}

void CorrespondenceModel::Step(int box, int delta) {
  if (box >= 0 && box < 3) {
    // The result may leave the range, as Calculate carries it: 31 stepped up is 32, then day 1 of
    // the next month. A blank box counts as 0.
    boxes_[static_cast<std::size_t>(box)] = std::to_string(BoxNumber(boxes_[static_cast<std::size_t>(box)]) + delta);
  } else if (box == 3) {
    // The boxes must be emptied, or Calculate would read them and overwrite the stepped jj_. A
    // step past the limit leaves jj_ where it was.
    ClearDateBoxes();
    if (const auto d = DayOfJulianDay(static_cast<double>(jj_.value + delta))) jj_ = *d;
  } else {
    return;
  }
  Calculate();
}

void CorrespondenceModel::SetDateBox(int box, const std::string& text) {
  if (box >= 0 && box < 3) boxes_[static_cast<std::size_t>(box)] = text;
}

void CorrespondenceModel::SetJulianDayText(const std::string& text) {
  julianDayText_ = text;
  // A text that names no acceptable day stays in the box while jj_ keeps its value.
  if (const auto d = DayOfJulianDay(LenientNumber(text))) jj_ = *d;
}

void CorrespondenceModel::ClearDateBoxes() { boxes_ = {"", "", ""}; }

void CorrespondenceModel::ShowCalendarNotes(CalendarId id) {
  notesTitle_ = std::string(CalendarCaption(id));
  notesText_ = std::string(CalendarNotes(id));
}

void CorrespondenceModel::ShowNotesOf(CalendarId id) { ShowCalendarNotes(id); }

void CorrespondenceModel::ShowWorldNotesOf(WorldCalendarId id) {
  const WorldCalendar& c = WorldCalendarOf(id);
  notesTitle_ = std::string(c.caption);
  notesText_ = std::string(c.note);
}

void CorrespondenceModel::SelectCalendar(CalendarId id) {
  ShowCalendarNotes(id);
  selected_ = id;
  const CalendarArithmetic arithmetic = CalendarRowOf(id).arithmetic;
  // By now selected_ has changed but input_ has not, so the two can differ.
  if (arithmetic == CalendarArithmetic::kPataphysical) return;  // shown only: the input calendar stays
  input_ = id;
  if (arithmetic != CalendarArithmetic::kModernMuslim) {
    // The boxes are read as they stand, without the carries that Calculate makes first.
    DateToJulianDay();
    ShowCorrespondences();
    labelJJ_ = ": ";
    return;
  }
  DateToJulianDay();
  ShowCorrespondences();
}

void CorrespondenceModel::SelectHebrew() {
  // input_ is left alone, so a later Calculate still reads the boxes in the last input calendar.
  selected_.reset();
  ShowHebrewNotes();
}

void CorrespondenceModel::ShowHebrewNotes() {
  notesTitle_ = "Juif - Hébreu";
  notesText_ = std::string(HebrewNotes());
}

void CorrespondenceModel::GoToToday(CivilDate today, const std::string& hebrewToday) {
  boxes_ = {std::to_string(today.day), std::to_string(today.month), std::to_string(today.year)};
  // An empty selected_ also counts as different, so the Hebrew option leads back to Gregorian.
  // When Gregorian is already selected, input_ is Gregorian too and the notes on show are kept.
  if (selected_ != kGregorian) SelectCalendar(kGregorian);
  Calculate();
  labelJJ_ = ": " + hebrewToday;
}

}  // namespace orv
