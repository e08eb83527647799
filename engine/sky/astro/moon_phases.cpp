#include "astro/moon_phases.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/whole_text.h"
#include "core/civil_date.h"
#include "core/numeric.h"

namespace orv {
namespace {

using astro_text::TwoDigits;
using astro_text::WholeText;

// Degrees -> radians. The short factor is part of the results: keep it.
constexpr double kRadiansPerDegree = 0.017453292;

// 1.1 minutes in days, the difference between dynamical and universal time
// taken for every century.
constexpr double kDeltaT = 1.1 / 60 / 24;

// Multiples of the four angles that make the argument of one periodic term.
struct Multiples {
  int mp;     // of M′, the Moon's mean anomaly
  int m;      // of M, the Sun's mean anomaly
  int f;      // of F, the Moon's argument of latitude
  int omega;  // of Ω, the longitude of the ascending node
};

// coefficient × E^ePower × sin(argument), in days; new and full moons share
// their arguments.
struct NewFullTerm {
  Multiples arg;
  int ePower;
  double newMoon;
  double fullMoon;
};

constexpr std::array<NewFullTerm, 25> kNewFullTerms{{
    //   M′  M   F  Ω   E^   new moon   full moon
    {{1, 0, 0, 0}, 0, -0.40720, -0.40614},  //  1  M′
    {{0, 1, 0, 0}, 1, +0.17241, +0.17302},  //  2  M
    {{2, 0, 0, 0}, 0, +0.01608, +0.01614},  //  3  2M′
    {{0, 0, 2, 0}, 0, +0.01039, +0.01043},  //  4  2F
    {{1, -1, 0, 0}, 1, +0.00739, +0.00734},  //  5  M′ − M
    {{1, 1, 0, 0}, 1, -0.00514, -0.00515},  //  6  M′ + M
    {{0, 2, 0, 0}, 2, +0.00208, +0.00209},  //  7  2M
    {{1, 0, -2, 0}, 0, -0.00111, -0.00111},  //  8  M′ − 2F
    {{1, 0, 2, 0}, 0, -0.00057, -0.00057},  //  9  M′ + 2F
    {{2, 1, 0, 0}, 1, +0.00056, +0.00056},  // 10  2M′ + M
    {{3, 0, 0, 0}, 0, -0.00042, -0.00042},  // 11  3M′
    {{0, 1, 2, 0}, 1, +0.00042, +0.00042},  // 12  M + 2F
    {{0, 1, -2, 0}, 1, +0.00038, +0.00038},  // 13  M − 2F
    {{2, -1, 0, 0}, 1, -0.00024, -0.00024},  // 14  2M′ − M
    {{0, 0, 0, 1}, 0, -0.00017, -0.00017},  // 15  Ω
    {{1, 2, 0, 0}, 0, -0.00007, -0.00007},  // 16  M′ + 2M
    {{2, 0, -2, 0}, 0, +0.00004, +0.00004},  // 17  2M′ − 2F
    {{0, 3, 0, 0}, 0, +0.00004, +0.00004},  // 18  3M
    {{1, 1, -2, 0}, 0, +0.00003, +0.00003},  // 19  M + M′ − 2F
    {{2, 0, 2, 0}, 0, +0.00003, +0.00003},  // 20  2M′ + 2F
    {{1, 1, 2, 0}, 0, -0.00003, -0.00003},  // 21  M + M′ + 2F
    {{1, -1, 2, 0}, 0, +0.00003, +0.00003},  // 22  M′ − M + 2F
    {{1, -1, -2, 0}, 0, -0.00002, -0.00002},  // 23  M′ − M − 2F
    {{3, 1, 0, 0}, 0, -0.00002, -0.00002},  // 24  3M′ + M
    {{4, 0, 0, 0}, 0, +0.00002, +0.00002},  // 25  4M′
}};

// coefficient × E^ePower × sin or cos(argument), in days.
struct Term {
  Multiples arg;
  int ePower;
  double coefficient;
};

constexpr std::array<Term, 25> kQuarterTerms{{
    //   M′  M   F  Ω   E^   coefficient
    {{1, 0, 0, 0}, 0, -0.62801},  //  1  M′
    {{0, 1, 0, 0}, 1, +0.17172},  //  2  M
    {{1, 1, 0, 0}, 1, -0.01183},  //  3  M′ + M
    {{2, 0, 0, 0}, 0, +0.00862},  //  4  2M′
    {{0, 0, 2, 0}, 0, +0.00804},  //  5  2F
    {{1, -1, 0, 0}, 1, +0.00454},  //  6  M′ − M
    {{0, 2, 0, 0}, 2, +0.00204},  //  7  2M
    {{1, 0, -2, 0}, 0, -0.00180},  //  8  M′ − 2F
    {{1, 0, 2, 0}, 0, -0.00070},  //  9  M′ + 2F
    {{3, 0, 0, 0}, 0, -0.00040},  // 10  3M′
    {{2, -1, 0, 0}, 1, -0.00034},  // 11  2M′ − M
    {{0, 1, 2, 0}, 1, +0.00032},  // 12  M + 2F
    {{0, 1, -2, 0}, 1, +0.00032},  // 13  M − 2F
    {{1, 2, 0, 0}, 2, -0.00028},  // 14  M′ + 2M
    {{2, 1, 0, 0}, 1, +0.00027},  // 15  2M′ + M
    {{0, 0, 0, 1}, 0, -0.00017},  // 16  Ω
    {{1, -1, -2, 0}, 0, -0.00005},  // 17  M′ − M − 2F
    {{2, 0, 2, 0}, 0, +0.00004},  // 18  2M′ + 2F
    {{1, 1, 2, 0}, 0, -0.00004},  // 19  M′ + M + 2F
    {{1, -2, 0, 0}, 0, +0.00004},  // 20  M′ − 2M
    {{1, 1, -2, 0}, 0, +0.00003},  // 21  M′ + M − 2F
    {{0, 3, 0, 0}, 0, +0.00003},  // 22  3M
    {{2, 0, -2, 0}, 0, +0.00002},  // 23  2M′ − 2F
    {{1, -1, 2, 0}, 0, +0.00002},  // 24  M′ − M + 2F
    {{3, 1, 0, 0}, 0, -0.00002},  // 25  3M′ + M
}};

// The quarters' extra term W = 0.00306 + Σ coefficient × E^ePower × cos(argument);
// the first quarter adds it, the last quarter takes it off.
constexpr double kQuarterAdjustmentConstant = 0.00306;
constexpr std::array<Term, 5> kQuarterAdjustmentTerms{{
    {{0, 1, 0, 0}, 1, -0.00038},  // E cos M
    {{1, 0, 0, 0}, 0, +0.00026},  // cos M′
    {{1, -1, 0, 0}, 0, -0.00002},  // cos(M′ − M)
    {{1, 1, 0, 0}, 0, +0.00002},  // cos(M′ + M)
    {{0, 0, 2, 0}, 0, +0.00002},  // cos 2F
}};

// Planetary argument Ai = c + d × k degrees, and its weight w in days. A1 also
// has a term in T² (kA1SquareTerm).
struct PlanetaryTerm {
  double c;
  double d;
  double w;
};

constexpr double kA1SquareTerm = -0.009173;
constexpr std::array<PlanetaryTerm, 14> kPlanetaryTerms{{
    //  c        d           w
    {299.77, 0.107408, 0.000325},   //  1
    {251.88, 0.016321, 0.000165},   //  2
    {251.83, 26.651886, 0.000164},  //  3
    {349.42, 36.412478, 0.000126},  //  4
    {84.66, 18.206239, 0.000110},   //  5
    {141.74, 53.303771, 0.000062},  //  6
    {207.14, 2.453732, 0.000060},   //  7
    {154.84, 7.30686, 0.000056},    //  8
    {34.52, 27.261239, 0.000047},   //  9
    {207.19, 0.121824, 0.000042},   // 10
    {291.34, 1.844379, 0.000040},   // 11
    {161.72, 24.198154, 0.000037},  // 12
    {239.56, 25.513099, 0.000035},  // 13
    {331.55, 3.592518, 0.000023},   // 14
}};

// The values one phase computation works with.
struct PhaseArguments {
  double E;                  // eccentricity factor, about 1 (0.99 .. 1.01 over 100..9999)
  double M;                  // Sun's mean anomaly, degrees 0..360
  double Mp;                 // Moon's mean anomaly, degrees 0..360
  double F;                  // Moon's argument of latitude, degrees 0..360
  double Omega;              // longitude of the ascending node, degrees 0..360
  std::array<double, 14> A;  // A1 .. A14, radians 0..2π
};

// The argument of a term in radians.
double Argument(const Multiples& n, const PhaseArguments& a) {
  return (n.mp * a.Mp + n.m * a.M + n.f * a.F + n.omega * a.Omega) * kRadiansPerDegree;
}

double EFactor(int power, double E) { return power == 0 ? 1 : power == 1 ? E : E * E; }

double NewMoonCorrection(const PhaseArguments& a) {
  double sum = 0;
  for (const auto& t : kNewFullTerms)
    sum += t.newMoon * EFactor(t.ePower, a.E) * std::sin(Argument(t.arg, a));
  return sum;
}

double FullMoonCorrection(const PhaseArguments& a) {
  double sum = 0;
  for (const auto& t : kNewFullTerms)
    sum += t.fullMoon * EFactor(t.ePower, a.E) * std::sin(Argument(t.arg, a));
  return sum;
}

double QuarterCorrection(const PhaseArguments& a) {
  double sum = 0;
  for (const auto& t : kQuarterTerms)
    sum += t.coefficient * EFactor(t.ePower, a.E) * std::sin(Argument(t.arg, a));
  return sum;
}

double QuarterAdjustment(const PhaseArguments& a) {
  double sum = kQuarterAdjustmentConstant;
  for (const auto& t : kQuarterAdjustmentTerms)
    sum += t.coefficient * EFactor(t.ePower, a.E) * std::cos(Argument(t.arg, a));
  return sum;
}

double PlanetaryCorrection(const PhaseArguments& a) {
  double sum = 0;
  for (std::size_t i = 0; i < kPlanetaryTerms.size(); ++i)
    sum += kPlanetaryTerms[i].w * std::sin(a.A[i]);
  return sum;
}

bool IsPhase(int phase) { return phase >= kNewMoon && phase <= kLastQuarter; }

// The year of the date as a real, counting 365 days to every year (leap years
// too, so 31 December of a leap year is already the next year's 0).
// Only the days of the years 100..9999 have one.
std::optional<float> DecimalYear(DayNumber day) {
  const std::int64_t year = GregorianFromDay(day).year;
  if (year < kFirstCivilYear || year > kLastCivilYear) return std::nullopt;
  return Single(static_cast<double>(day - DayFromGregorian(year, 1, 1)) / 365 + static_cast<double>(year));
}

// The calendar day of a Julian Day: the day of month with its fraction of a
// day, the month and the year (Julian calendar before 15 October 1582).
struct JdCalendar {
  double day;  // 1 .. 31.999...
  double month;
  double year;
};

JdCalendar CalendarOfJulianDay(JulianDate jd) {
  const double z = Int(jd + 0.5);
  const double f = (jd + 0.5) - z;
  // A wild value still gets a text: the day count is held to what it can
  // name, some 2.7 billion years either way.
  constexpr double kReach = 1e12;
  const YearMonthDay c = CivilFromDay(DayNumber{static_cast<std::int64_t>(std::clamp(z, -kReach, kReach))});
  return {c.day + f, static_cast<double>(c.month), static_cast<double>(c.year)};
}

}  // namespace

std::optional<float> LunationNumber(int phase, DayNumber day) {
  if (!IsPhase(phase)) return std::nullopt;
  const auto y = DecimalYear(day);
  if (!y) return std::nullopt;
  // 12.3685 lunations a year; k is whole at the new moon of 6 January 2000.
  float k = Single(Int((static_cast<double>(*y) - 2000) * 12.3685));  // -23725 .. 98936
  k = Single(k + 0.25 * phase);
  return k;
}

std::optional<JulianDate> MoonPhaseDynamicalTime(int phase, DayNumber day) {
  const auto lunation = LunationNumber(phase, day);
  if (!lunation) return std::nullopt;
  const double k = *lunation;

  // Julian centuries from 2000 and their powers, each rounded once to single.
  const float t = Single(k / 1236.85);
  const double T = t;
  const double T2 = Single(T * T);
  const double T3 = Single(T * T * T);
  const double T4 = Single(T * T * T * T);

  const double jde = 2451550.09766 + 29.530588861 * k + 0.00015437 * T2 -
                     0.00000015 * T3 + 0.00000000073 * T4;

  PhaseArguments a;
  a.E = 1 - 0.002516 * T - 0.0000074 * T2;
  a.M = ReduceAngle(2.5534 + 29.1053567 * k - 0.0000014 * T2 - 0.00000011 * T3);
  a.Mp = ReduceAngle(201.5643 + 385.81693528 * k + 0.0107582 * T2 + 0.00001238 * T3 -
                     0.000000058 * T4);
  a.F = ReduceAngle(160.7108 + 390.67050284 * k - 0.0016118 * T2 - 0.00000227 * T3 +
                    0.000000011 * T4);
  a.Omega = ReduceAngle(124.7746 - 1.56375588 * k + 0.0020672 * T2 + 0.00000215 * T3);
  for (std::size_t i = 0; i < kPlanetaryTerms.size(); ++i) {
    double degrees = kPlanetaryTerms[i].c + kPlanetaryTerms[i].d * k;
    if (i == 0) degrees += kA1SquareTerm * T2;
    a.A[i] = ReduceAngle(degrees) * kRadiansPerDegree;
  }

  double correction = 0;
  switch (phase) {
    case kNewMoon: correction = NewMoonCorrection(a); break;
    case kFirstQuarter: correction = QuarterCorrection(a) + QuarterAdjustment(a); break;
    case kFullMoon: correction = FullMoonCorrection(a); break;
    case kLastQuarter: correction = QuarterCorrection(a) - QuarterAdjustment(a); break;
  }
  const double C = Single(correction);  // within ±0.7 day
  const double P = PlanetaryCorrection(a);
  return C + jde + P;
}

std::optional<PhaseInstant> MoonPhaseTime(int phase, DayNumber day) {
  const auto jde = MoonPhaseDynamicalTime(phase, day);
  if (!jde) return std::nullopt;
  const JulianDate jd = *jde - kDeltaT;
  return PhaseInstant{JulianDayToText(jd), jd};
}

std::string JulianDayToText(JulianDate jd) {
  if (!std::isfinite(jd)) return {};
  const JdCalendar cal = CalendarOfJulianDay(jd);
  const double day = Int(cal.day);
  const double minutesOfDay = 1440 * (cal.day - day);  // 0 .. 1440
  const double h = minutesOfDay / 60;
  // Every part is truncated: 23:59:59.9 stays on its day.
  const double hours = Int(h);
  const double minutes = Int(60 * (h - Int(h)));
  const double seconds = Int((minutesOfDay - Int(minutesOfDay)) * 60);
  return TwoDigits(day) + "/" + TwoDigits(cal.month) + "/" + WholeText(cal.year) + " à " +
         TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string JulianDayToDateText(JulianDate jd) {
  if (!std::isfinite(jd)) return {};
  const JdCalendar cal = CalendarOfJulianDay(jd);
  return WholeText(Int(cal.day)) + "/" + WholeText(cal.month) + "/" + WholeText(cal.year);
}

}  // namespace orv
