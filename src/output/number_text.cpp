#include "output/number_text.h"

#include <cassert>
#include <charconv>
#include <cmath>

namespace {

constexpr int exactDigits = 16;   // the decimal expansion is first taken to 16 digits
constexpr int shownDigits = 7;    // and then shortened to 7
constexpr int fixedLowest = -7;   // fixed notation while the last digit is at most 7 places after the point
constexpr int fixedWidest = 7;    // and while at most 7 digits stand before it

// Significant digits of a positive, finite magnitude: `digits` holds 1 to 7
// digits with no trailing zero, and the magnitude shown is 0.d1d2... x 10^(pointPosition).
struct ShownDigits {
    char digits[shownDigits];
    int count;
    int pointPosition;  // digits before the decimal point; may be zero or negative
};

ShownDigits shortenedDigits(float magnitude)
{
    assert(magnitude > 0.0f && std::isfinite(magnitude));
    // Step 1: the expansion to 16 significant digits, correctly rounded.
    // Every single is exactly a double, so the conversion adds no error.
    // An exact tie at the 16th digit (2^-23 = 1.1920928955078125E-07 is one)
    // goes to the even digit, as std::to_chars rounds. Rounding it up instead
    // would show the same seven digits: raising an even 16th digit never
    // carries, so the eighth digit cannot change.
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, static_cast<double>(magnitude),
                                std::chars_format::scientific, exactDigits - 1);
    assert(result.ec == std::errc());
    // text is "d.ddddddddddddddde±XX"
    char expanded[exactDigits];
    expanded[0] = text[0];
    for (int i = 1; i < exactDigits; ++i) expanded[i] = text[i + 1];
    const char* sign = text + exactDigits + 2;  // after the digits and the "e"
    int exponent = 0;
    std::from_chars(sign + 1, result.ptr, exponent);
    if (*sign == '-') exponent = -exponent;

    // Step 2: keep seven digits, raising the seventh when the eighth is 5 or more.
    ShownDigits shown{};
    for (int i = 0; i < shownDigits; ++i) shown.digits[i] = expanded[i];
    shown.count = shownDigits;
    shown.pointPosition = exponent + 1;
    if (expanded[shownDigits] >= '5') {
        int i = shownDigits - 1;
        while (i >= 0 && shown.digits[i] == '9') shown.digits[i--] = '0';
        if (i >= 0) {
            ++shown.digits[i];
        } else {  // 9999999 raised: one digit 1, one place further left
            shown.digits[0] = '1';
            shown.count = 1;
            ++shown.pointPosition;
        }
    }

    // Step 3: drop trailing zeros; the first digit is never zero.
    while (shown.count > 1 && shown.digits[shown.count - 1] == '0') --shown.count;
    return shown;
}

char* writeDigits(char* out, const char* digits, int count)
{
    for (int i = 0; i < count; ++i) *out++ = digits[i];
    return out;
}

char* writeZeros(char* out, int count)
{
    for (int i = 0; i < count; ++i) *out++ = '0';
    return out;
}

}  // namespace

char* formatNumberText(char* out, float value)
{
    // Stored results are finite (an overflow ends the run first); a value that
    // bypassed that still gets a defined text.
    if (!std::isfinite(value)) {
        *out++ = std::signbit(value) && !std::isnan(value) ? '-' : ' ';
        const char* word = std::isnan(value) ? "NAN" : "INF";
        while (*word != '\0') *out++ = *word++;
        return out;
    }
    if (value == 0.0f) {  // negative zero too
        *out++ = ' ';
        *out++ = '0';
        return out;
    }
    *out++ = std::signbit(value) ? '-' : ' ';
    ShownDigits shown = shortenedDigits(std::fabs(value));
    const int n = shown.count;
    const int p = shown.pointPosition;   // n + x in terms of D x 10^x
    const int x = p - n;

    if (x >= fixedLowest && p <= fixedWidest) {
        if (p <= 0) {
            *out++ = '.';
            out = writeZeros(out, -p);
            return writeDigits(out, shown.digits, n);
        }
        if (p < n) {
            out = writeDigits(out, shown.digits, p);
            *out++ = '.';
            return writeDigits(out, shown.digits + p, n - p);
        }
        out = writeDigits(out, shown.digits, n);
        return writeZeros(out, p - n);
    }

    *out++ = shown.digits[0];
    if (n > 1) {
        *out++ = '.';
        out = writeDigits(out, shown.digits + 1, n - 1);
    }
    int exponent = p - 1;
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    exponent = std::abs(exponent);
    assert(exponent < 100);
    *out++ = static_cast<char>('0' + exponent / 10);
    *out++ = static_cast<char>('0' + exponent % 10);
    return out;
}

char* formatIntegerText(char* out, std::int64_t value)
{
    *out++ = value < 0 ? '-' : ' ';
    // The magnitude as unsigned, so the most negative value is rendered too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                        : static_cast<std::uint64_t>(value);
    return std::to_chars(out, out + maxIntegerTextLength - 1, magnitude).ptr;
}

std::string numberText(float value)
{
    char text[maxNumberTextLength];
    return std::string(text, formatNumberText(text, value));
}

std::string integerText(std::int64_t value)
{
    char text[maxIntegerTextLength];
    return std::string(text, formatIntegerText(text, value));
}
