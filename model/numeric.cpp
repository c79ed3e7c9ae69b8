#include "numeric.hpp"

#include "errors.hpp"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zorvane {

double checked(double value) {
    if (std::isnan(value))
        throw RuntimeError::invalidOperation();
    if (std::isinf(value))
        throw RuntimeError::overflow();
    return value;
}

double checkedDiv(double dividend, double divisor) {
    checked(dividend);
    checked(divisor);
    if (divisor == 0.0) {
        if (dividend == 0.0)
            throw RuntimeError::invalidOperation();
        throw RuntimeError::divisionByZero();
    }
    return checked(dividend / divisor);
}

double checkedMul(double a, double b) {
    return checked(checked(a) * checked(b));
}
double checkedAdd(double a, double b) {
    return checked(checked(a) + checked(b));
}
double checkedSub(double a, double b) {
    return checked(checked(a) - checked(b));
}

float storeSingle(double value) {
    checked(value);
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        // Values just above FLT_MAX that still round down to it are fine.
        const float f = static_cast<float>(value);
        if (std::isinf(f))
            throw RuntimeError::overflow();
        return f;
    }
    return static_cast<float>(value);
}

std::int16_t toInt16(double value) {
    checked(value);
    const double r = std::nearbyint(value); // default rounding mode: halves to even
    if (r < -32768.0 || r > 32767.0)
        throw RuntimeError::overflow();
    return static_cast<std::int16_t>(r);
}

std::int16_t addInt16(std::int16_t a, std::int16_t b) {
    const int sum = int{a} + int{b};
    if (sum < -32768 || sum > 32767)
        throw RuntimeError::overflow();
    return static_cast<std::int16_t>(sum);
}

std::int16_t mulInt16(std::int16_t a, std::int16_t b) {
    const int product = int{a} * int{b};
    if (product < -32768 || product > 32767)
        throw RuntimeError::overflow();
    return static_cast<std::int16_t>(product);
}

namespace {

// Adds one to the decimal digit string at position pos, carrying leftwards.
// Returns true when the carry ran off the front (the caller prepends a '1').
bool incrementDigits(std::string& digits, std::size_t pos) {
    for (std::size_t i = pos + 1; i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

} // namespace

std::string formatPattern(double value, std::string_view pattern,
                          std::string_view decimalSeparator) {
    checked(value);
    const auto point = pattern.find('.');
    const std::string_view wholePart = pattern.substr(0, point);
    const std::size_t decimals = point == std::string_view::npos ? 0 : pattern.size() - point - 1;
    std::size_t minWholeDigits = 0;
    for (char c : wholePart)
        if (c == '0')
            ++minWholeDigits;

    const bool negative = std::signbit(value);
    // glibc prints the exact binary value; forty places reach far below any rounding
    // position that a double of this program's magnitude can sit near.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.40f", std::fabs(value));
    std::string text(buffer);
    const auto dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string fraction = text.substr(dot + 1);

    // Round half away from zero at `decimals` places, on the decimal digits.
    std::string kept = whole + fraction.substr(0, decimals);
    if (fraction[decimals] >= '5') {
        if (incrementDigits(kept, kept.size() - 1))
            kept.insert(kept.begin(), '1');
    }
    whole = kept.substr(0, kept.size() - decimals);
    fraction = kept.substr(kept.size() - decimals);

    // Drop leading zeros of the whole part down to the digits the pattern always shows.
    std::size_t firstSignificant = whole.find_first_not_of('0');
    if (firstSignificant == std::string::npos)
        firstSignificant = whole.size();
    std::size_t keepFrom = firstSignificant;
    if (whole.size() - keepFrom < minWholeDigits)
        keepFrom = whole.size() >= minWholeDigits ? whole.size() - minWholeDigits : 0;
    whole = whole.substr(keepFrom);
    while (whole.size() < minWholeDigits)
        whole.insert(whole.begin(), '0');

    std::string result = whole;
    if (decimals > 0) {
        result += decimalSeparator;
        result += fraction;
    }
    const bool isZero = kept.find_first_not_of('0') == std::string::npos;
    if (negative && !isZero && !result.empty())
        result.insert(result.begin(), '-');
    return result;
}

} // namespace zorvane
