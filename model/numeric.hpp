#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvane {

// The arithmetic of the lens model: every floating-point step is checked, values
// stored in single-precision fields are rounded to single, and 16-bit conversions
// round halves to even and refuse to overflow.

// Raises overflow for an infinite value and invalid operation for a NaN.
double checked(double value);

double checkedDiv(double dividend, double divisor);
double checkedMul(double a, double b);
double checkedAdd(double a, double b);
double checkedSub(double a, double b);

// Rounds to the nearest single, raising overflow when the single cannot hold it.
float storeSingle(double value);

// Nearest whole number, halves to the even neighbour; overflow outside -32768..32767.
std::int16_t toInt16(double value);

// 16-bit integer arithmetic with an overflow check.
std::int16_t addInt16(std::int16_t a, std::int16_t b);
std::int16_t mulInt16(std::int16_t a, std::int16_t b);

// Formats a value with a display pattern ("##0", "##0.0", "##.0", "###.0", "###"):
// the digits after the point are shown rounded, halves away from zero, judged on the
// exact decimal value of the double (a single is widened exactly, not first cut to
// seven digits). A '0' in the whole part is a digit always shown, a '#' one shown only
// when significant; the point prints as decimalSeparator.
std::string formatPattern(double value, std::string_view pattern,
                          std::string_view decimalSeparator = ".");

} // namespace zorvane
