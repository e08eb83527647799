// The calendars of the correspondence, one row each: the caption, how its
// dates are reckoned (with the parameters of the twelve-parameter scheme,
// see correspondence/parametric_calendars.h), the names of its months, its
// notes, where its option stands in the window and the colour of its caption.
//
// A calendar of the parameter scheme is one row here and nothing else: the
// window, the command line and the correspondence rows all read this table.
// A calendar with its own arithmetic is one row and one pair of functions.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "correspondence/calendar_notes.h"

namespace orv {

// The calendars, numbered as the table lists them (the number is also the
// command line's CALENDRIER, 1..22).
enum class CalendarId : int {
  kEgyptien = 1,
  kArmenien,
  kYazdgardi,
  kAlexandre,
  kEthiopien,
  kCopte,
  kMacedonien,
  kSyrien,
  kJulienI,
  kJulienII,
  kJulienRomain,
  kGregorien,
  kIslamiqueI,
  kIslamiqueII,
  kIslamiqueIII,
  kIslamiqueIV,
  kRepublicain,
  kBahai,
  kRomainI,
  kRomainII,
  kPataphysique,     // output only, from the Gregorian date
  kMusulmanModerne,  // the tabular Islamic calendar of the Muslim year window
};

struct CalendarParameters {
  int y, j;  // year and day shifts to the common origin
  int m;     // the month the computational year starts with
  int n;     // months in the year
  int r, p;  // r years make a leap cycle of p days
  int q, v;  // its phase, date -> day and day -> date
  int u, s;  // u months make a month cycle of s days
  int t, w;  // its phase, date -> day and day -> date
};

// How a calendar's dates are reckoned.
enum class CalendarArithmetic {
  kParametric,           // the parameter scheme alone
  kParametricGregorian,  // the Julian scheme with the century correction
  kPataphysical,         // shown from the Gregorian date, never read
  kModernMuslim,         // the tabular Islamic calendar, from the Julian date
};

enum class CaptionColour { kWindowText, kDarkBlue };

// Where a calendar's option stands in the window, in twips: its top, and
// its width (the row of the calendar's date starts where the option ends).
struct ScreenPlace {
  int top;
  int width = 1740;
};

struct CalendarRow {
  CalendarId id;
  std::string_view caption;  // "Egyptien": the option's caption and the notes' title
  CalendarArithmetic arithmetic;
  // The scheme's parameters. The modern Muslim calendar holds those of
  // Islamique I (its year has their twelve months), the pataphysical one
  // those of the Gregorian calendar it is read from.
  CalendarParameters parameters;
  std::span<const std::string_view> monthNames;  // empty: dates in numbers only
  std::string_view notes;
  ScreenPlace place;
  CaptionColour colour = CaptionColour::kWindowText;
};

namespace month_names {
inline constexpr std::array<std::string_view, 12> kEgyptian = {
    "Thoth", "Paophi", "Athyr", "Choxxx", "Tybi", "Méchir",
    "Phanénoth", "Pharmouti", "Pachon", "Paynée", "Epiphi", "Mesori"};
inline constexpr std::array<std::string_view, 13> kArmenian = {
    "Navasart", "Hori", "Sahmi", "Dreh", "Kaghotz", "Aratz", "Mehegan",
    "Arek", "Ahegan", "Mareri", "Markatz", "Hroditz", "Havelouatz"};
inline constexpr std::array<std::string_view, 12> kYazdgardi = {
    "Farvardin", "Ordibehesht", "Chordad", "Tir", "Mordad", "Shahrivar",
    "Mehr", "Aban", "Azar", "Dej", "Bahman", "Esfand"};
inline constexpr std::array<std::string_view, 13> kEthiopian = {
    "Meskerem", "Tekemt", "Hedar", "Tahesas", "Ter", "Yekatit", "Meggabit",
    "Miyazia", "Genbot", "Sené", "Hamlé", "Nahasé", "Pagumé"};
inline constexpr std::array<std::string_view, 13> kCoptic = {
    "Tout", "Bâbâ", "Hâtour", "Kyahn", "Toubah", "Amshîr", "Barmahât",
    "Barmoudah", "Bashans", "Ba'ounah", "Abîb", "Misra", "Al-Nasi"};
inline constexpr std::array<std::string_view, 12> kMacedonian = {
    "Dios", "Apellaios", "Audynaios", "Peritios", "Dystros", "Xanthikos",
    "Artemisios", "Daisios", "Panemos", "Loos", "Gorpiaios", "Hyperberetaios"};
inline constexpr std::array<std::string_view, 12> kJulian = {
    "Janvier", "Février", "Mars", "Avril", "Mai", "Juin",
    "Juillet", "Août", "Septembre", "Octobre", "Novembre", "Décembre"};
inline constexpr std::array<std::string_view, 12> kIslamic = {
    "Moharram", "Safar", "Rabi I", "Rabi II", "Djoumada I", "Djoumada II",
    "Radjad", "Sa'abar", "Ramadan", "Sawal", "Dzou'l kada", "Dzou'l hidja"};
inline constexpr std::array<std::string_view, 12> kRepublican = {
    "Vendémiaire", "Brumaire", "Frimaire", "Nivose", "Pluviose", "Ventose",
    "Germinal", "Floréal", "Prairial", "Messidor", "Thermidor", "Fructidor"};
inline constexpr std::array<std::string_view, 20> kBahai = {
    "Baha", "Jalal", "Jamal", "'Azamat", "Nur", "Rahmat", "Kalimat",
    "Kamal", "Azma", "'Izzat", "Mashiyyat", "'Ilm", "Qudrat", "Qawl",
    "Masa'il", "Sharaf", "Sultan", "Mulk", "Ayyam-i-Ha", "Ala"};
inline constexpr std::array<std::string_view, 12> kRoman = {
    "Januarius", "Februarius", "Martius", "Aprilis", "Maius", "Junius",
    "Quintilis", "Sextilis", "September", "October", "November", "December"};
}  // namespace month_names

inline constexpr std::span<const std::string_view> kNoMonthNames{};

// Rows in the order of CalendarId. The top of each option is where the
// window has always placed it: the screen order groups the calendars by
// family, not by number.
inline constexpr std::array<CalendarRow, 22> kCalendars = {{
    // The parameters in the order Y, J, M, N, R, P, Q, V, U, S, T, W.
    {CalendarId::kEgyptien, "Egyptien", CalendarArithmetic::kParametric,
     {3968, 47, 1, 13, 1, 365, 0, 0, 1, 30, 0, 0}, month_names::kEgyptian, notes::kEgyptian, {2145}},
    {CalendarId::kArmenien, "Arménien", CalendarArithmetic::kParametric,
     {5268, 317, 1, 13, 1, 365, 0, 0, 1, 30, 0, 0}, month_names::kArmenian, notes::kArmenian, {3615}},
    {CalendarId::kYazdgardi, "Yazdgardi", CalendarArithmetic::kParametric,
     {5348, 317, 1, 13, 1, 365, 0, 0, 1, 30, 0, 0}, month_names::kYazdgardi, notes::kYazdgardi, {2745}},
    {CalendarId::kAlexandre, "Alexandre", CalendarArithmetic::kParametric,
     {-780, 124, 1, 13, 4, 1461, 0, 3, 1, 30, 0, 0}, kNoMonthNames, notes::kAlexandrian, {3915}},
    {CalendarId::kEthiopien, "Ethiopien", CalendarArithmetic::kParametric,
     {4720, 124, 1, 13, 4, 1461, 0, 3, 1, 30, 0, 0}, month_names::kEthiopian, notes::kEthiopian, {3345}},
    {CalendarId::kCopte, "Copte", CalendarArithmetic::kParametric,
     {4996, 124, 1, 13, 4, 1461, 0, 3, 1, 30, 0, 0}, month_names::kCoptic, notes::kCoptic, {2445}},
    {CalendarId::kMacedonien, "Macédonien", CalendarArithmetic::kParametric,
     {4405, 1401, 7, 12, 4, 1461, 0, 3, 5, 153, 2, 2}, month_names::kMacedonian, notes::kMacedonian, {4230}},
    {CalendarId::kSyrien, "Syrien", CalendarArithmetic::kParametric,
     {4405, 1401, 6, 12, 4, 1461, 0, 3, 5, 153, 2, 2}, kNoMonthNames, notes::kSyrian, {3060}},
    {CalendarId::kJulienI, "Julien I", CalendarArithmetic::kParametric,
     {4712, 329, 3, 12, 3, 1096, 1, 1, 5, 153, 2, 2}, month_names::kJulian, notes::kJulianErrors, {5205}},
    {CalendarId::kJulienII, "Julien II", CalendarArithmetic::kParametric,
     {4716, 221, 3, 12, 1, 365, 0, 0, 5, 153, 2, 2}, month_names::kJulian, notes::kJulianErrors, {5790}},
    {CalendarId::kJulienRomain, "Julien Romain", CalendarArithmetic::kParametric,
     {4716, 1401, 3, 12, 4, 1461, 0, 3, 5, 153, 2, 2}, month_names::kJulian, notes::kJulian, {6150}},
    {CalendarId::kGregorien, "Grégorien", CalendarArithmetic::kParametricGregorian,
     {4716, 1401, 3, 12, 4, 1461, 0, 3, 5, 153, 2, 2}, month_names::kJulian, notes::kGregorian, {6465},
     CaptionColour::kDarkBlue},
    {CalendarId::kIslamiqueI, "Islamique I", CalendarArithmetic::kParametric,
     {5519, 7665, 1, 12, 30, 10631, 14, 15, 100, 2951, 51, 10}, month_names::kIslamic, notes::kIslamic, {6855}},
    {CalendarId::kIslamiqueII, "Islamique II", CalendarArithmetic::kParametric,
     {5519, 7665, 1, 12, 30, 10631, 15, 14, 100, 2951, 51, 10}, month_names::kIslamic, notes::kIslamic, {7140}},
    {CalendarId::kIslamiqueIII, "Islamique III", CalendarArithmetic::kParametric,
     {5519, 7664, 1, 12, 30, 10631, 14, 15, 100, 2951, 51, 10}, month_names::kIslamic, notes::kIslamic, {7410}},
    {CalendarId::kIslamiqueIV, "Islamique IV", CalendarArithmetic::kParametric,
     {5519, 7664, 1, 12, 30, 10631, 15, 14, 100, 2951, 51, 10}, month_names::kIslamic, notes::kIslamic, {7680}},
    {CalendarId::kRepublicain, "Républicain", CalendarArithmetic::kParametric,
     {6504, 111, 1, 13, 4, 1461, 0, 3, 1, 30, 0, 0}, month_names::kRepublican, notes::kRepublican, {8655}},
    {CalendarId::kBahai, "BahaÏ", CalendarArithmetic::kParametric,
     {6560, 1412, 20, 20, 4, 1461, 0, 3, 1, 19, 0, 0}, month_names::kBahai, notes::kBahai, {4530}},
    {CalendarId::kRomainI, "Romain I", CalendarArithmetic::kParametric,
     {3959, 329, 3, 12, 3, 1096, 0, 2, 5, 153, 2, 2}, month_names::kRoman, notes::kRoman, {4920}},
    {CalendarId::kRomainII, "Romain II", CalendarArithmetic::kParametric,
     {3963, 221, 3, 12, 1, 365, 0, 0, 5, 153, 2, 2}, month_names::kRoman, notes::kRoman, {5505}},
    {CalendarId::kPataphysique, "' Pataphysique", CalendarArithmetic::kPataphysical,
     {4716, 1401, 3, 12, 4, 1461, 0, 3, 5, 153, 2, 2}, kNoMonthNames, notes::kPataphysical, {8325}},
    // The longest caption: its option is wider, its row starts further right.
    {CalendarId::kMusulmanModerne, "Musulman moderne", CalendarArithmetic::kModernMuslim,
     {5519, 7665, 1, 12, 30, 10631, 14, 15, 100, 2951, 51, 10}, kNoMonthNames, notes::kModernMuslim,
     {7950, 2055}},
}};

inline constexpr int kCalendarCount = static_cast<int>(kCalendars.size());

// The place of a calendar in the table (and in every array in its order).
constexpr std::size_t IndexOf(CalendarId id) { return static_cast<std::size_t>(static_cast<int>(id) - 1); }

constexpr bool RowsFollowIds() {
  for (std::size_t i = 0; i < kCalendars.size(); ++i)
    if (IndexOf(kCalendars[i].id) != i) return false;
  return true;
}
static_assert(RowsFollowIds(), "kCalendars lists the calendars in the order of CalendarId");

constexpr const CalendarRow& CalendarRowOf(CalendarId id) { return kCalendars[IndexOf(id)]; }

// A calendar's number (the command line's CALENDRIER) -> the calendar;
// empty for a number that names none.
constexpr std::optional<CalendarId> CalendarIdOf(long long number) {
  if (number < 1 || number > kCalendarCount) return std::nullopt;
  return static_cast<CalendarId>(number);
}

// "Egyptien" .. "Musulman moderne".
constexpr std::string_view CalendarCaption(CalendarId id) { return CalendarRowOf(id).caption; }

// The notes of a calendar, paragraphs separated by "\n".
constexpr std::string_view CalendarNotes(CalendarId id) { return CalendarRowOf(id).notes; }

// A calendar whose dates the parameter scheme reckons.
constexpr bool IsParametric(CalendarId id) {
  const CalendarArithmetic a = CalendarRowOf(id).arithmetic;
  return a == CalendarArithmetic::kParametric || a == CalendarArithmetic::kParametricGregorian;
}

}  // namespace orv
