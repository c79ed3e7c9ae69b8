#include "numeric.hpp"

#include "errors.hpp"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zorvane {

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

std::string formatPatternByDigits(double value, std::string_view pattern,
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

std::string formatPattern(double value, std::string_view pattern,
                          std::string_view decimalSeparator) {
    checked(value);
    const auto point = pattern.find('.');
    const std::size_t decimals = point == std::string_view::npos ? 0 : pattern.size() - point - 1;
    const double magnitude = std::fabs(value);
    // From 2^47 up, the scaled value's last bit is worth a quarter or more and the test
    // below no longer holds; there, and for more than one decimal, spell out every digit.
    if (decimals > 1 || !(magnitude < 140737488355328.0) || decimalSeparator.size() > 16 ||
        pattern.size() > 16)
        return formatPatternByDigits(value, pattern, decimalSeparator);

    // The exact decimal value times 10^decimals is scaled + error: the product rounded,
    // and what the rounding lost (exact, by the fused multiply-add).
    const double scale = decimals == 1 ? 10.0 : 1.0;
    const double scaled = magnitude * scale;
    const double error = std::fma(magnitude, scale, -scaled);
    const double whole = std::floor(scaled);
    const double below = scaled - whole; // exact: scaled < 2^51
    // Halves away from zero: round up when below + error >= 0.5. The error is at most half
    // the last bit of scaled, an eighth; so only a below in [0.25, 1) can round up, and
    // there below - 0.5 is exact, which makes the test exact.
    const bool up = below >= 0.25 && below - 0.5 >= -error;
    const auto units = static_cast<std::uint64_t>(whole) + (up ? 1 : 0);

    std::size_t minWholeDigits = 0;
    for (char c : pattern.substr(0, point))
        if (c == '0')
            ++minWholeDigits;

    // The whole part's significant digits, then the zeros the pattern always shows.
    char reversed[24];
    std::size_t n = 0;
    for (std::uint64_t w = decimals == 1 ? units / 10 : units; w != 0; w /= 10)
        reversed[n++] = static_cast<char>('0' + w % 10);
    char text[64];
    char* out = text;
    if (std::signbit(value) && units != 0)
        *out++ = '-';
    for (std::size_t pad = n; pad < minWholeDigits; ++pad)
        *out++ = '0';
    while (n > 0)
        *out++ = reversed[--n];
    if (decimals == 1) {
        out = std::copy(decimalSeparator.begin(), decimalSeparator.end(), out);
        *out++ = static_cast<char>('0' + units % 10);
    }
    return std::string(text, out);
}

} // namespace zorvane
