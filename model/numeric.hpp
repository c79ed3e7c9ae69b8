#pragma once

#include "errors.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvane {

// The arithmetic of the lens model: every floating-point step is checked, values
// stored in single-precision fields are rounded to single, and 16-bit conversions
// round halves to even and refuse to overflow.

// Raises overflow for an infinite value and invalid operation for a NaN.
inline double checked(double value) {
    if (std::isnan(value))
        throw RuntimeError::invalidOperation();
    if (std::isinf(value))
        throw RuntimeError::overflow();
    return value;
}

inline double checkedDiv(double dividend, double divisor) {
    checked(dividend);
    checked(divisor);
    if (divisor == 0.0) {
        if (dividend == 0.0)
            throw RuntimeError::invalidOperation();
        throw RuntimeError::divisionByZero();
    }
    return checked(dividend / divisor);
}

inline double checkedMul(double a, double b) {
    return checked(checked(a) * checked(b));
}
inline double checkedAdd(double a, double b) {
    return checked(checked(a) + checked(b));
}
inline double checkedSub(double a, double b) {
    return checked(checked(a) - checked(b));
}

// Rounds to the nearest single, raising overflow when the single cannot hold it.
inline float storeSingle(double value) {
    checked(value);
    const float f = static_cast<float>(value);
    // Values just above FLT_MAX that still round down to it are fine.
    if (std::isinf(f))
        throw RuntimeError::overflow();
    return f;
}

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

// The same text worked out from the value's full decimal expansion: slower, and the
// reference that formatPattern is checked against.
std::string formatPatternByDigits(double value, std::string_view pattern,
                                  std::string_view decimalSeparator = ".");

} // namespace zorvane
