// The arithmetic conventions every calendar routine of the program shares.
//
// Int is the floor and Fix the truncation toward zero. Mod first rounds both
// operands to whole numbers (halves to even) and keeps the sign of the
// dividend. A real converted to a 16-bit integer rounds halves to even and is
// refused beyond -32768..32767: the caller gets an empty result to skip, never
// a wrapped value.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace orv {

using Year16 = std::int16_t;  // a year or month as the routines store it

inline double Int(double x) { return std::floor(x); }
inline double Fix(double x) { return std::trunc(x); }

// x rounded to the nearest whole number, halves to the even neighbour.
inline double RoundHalfEven(double x) {
  const double r = std::round(x);  // halves away from zero
  if (std::fabs(x - std::trunc(x)) == 0.5 && std::fmod(r, 2.0) != 0.0)
    return r - std::copysign(1.0, x);
  return r;
}

// a Mod b: both rounded half to even, remainder with the sign of a. A divisor
// that rounds to 0 gives NaN (the "division by zero" of the convention).
inline double Mod(double a, double b) {
  return std::fmod(RoundHalfEven(a), RoundHalfEven(b));
}

// a real -> 16-bit integer, or nothing when it overflows (or is not a number).
inline std::optional<Year16> ToInt16(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const double r = RoundHalfEven(x);
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<Year16>(r);
}

// a real rounded to single precision, for the steps that store a 32-bit real.
inline float Single(double x) { return static_cast<float>(x); }

}  // namespace orv
