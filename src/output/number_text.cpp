#include "output/number_text.h"

#include "base/wide.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>

namespace vexil {

namespace {

constexpr int exactDigits = 16;  // the decimal expansion is first taken to 16 digits
constexpr int shownDigits = 7;   // and then shortened to 7
constexpr int fixedLowest = -7;  // fixed notation while the last digit is at most 7 places after the point
constexpr int fixedWidest = 7;   // and while at most 7 digits stand before it

// Single-precision layout.
constexpr int fractionBits = 23;
constexpr std::uint32_t fractionMask = (std::uint32_t(1) << fractionBits) - 1;
constexpr int exponentBias = 127;

constexpr std::uint64_t lowestExpansion = 1'000'000'000'000'000;  // 10^15: sixteen digits
constexpr std::uint64_t beyondExpansion = 10 * lowestExpansion;   // 10^16: seventeen

// A magnitude taken to sixteen significant digits, correctly rounded: it is
// digits x 10^(exponent - 15), with 10^15 <= digits <= 10^16 (10^16 only when
// the rounding carried out of the sixteenth digit).
struct SixteenDigits {
    std::uint64_t digits;
    int exponent;  // of the first digit: 0 for magnitudes from 1 to 10
};

// Significant digits of a positive, finite magnitude: `digits` is a whole
// number of `count` digits (1 to 7) whose last digit is not zero, and the
// magnitude shown is 0.d1d2... x 10^(pointPosition).
struct ShownDigits {
    std::uint32_t digits;
    int count;
    int pointPosition;  // digits before the decimal point; may be zero or negative
};

// The general method, for every magnitude: std::to_chars, correctly rounded.
// Every single is exactly a double, so the conversion adds no error.
SixteenDigits sixteenDigitsByText(float magnitude)
{
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, static_cast<double>(magnitude), std::chars_format::scientific,
                                exactDigits - 1);
    assert(result.ec == std::errc());
    // text is "d.ddddddddddddddde±XX"
    SixteenDigits expansion{std::uint64_t(text[0] - '0'), 0};
    for (int i = 2; i <= exactDigits; ++i)
        expansion.digits = expansion.digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    const char* sign = text + exactDigits + 2;  // after the digits and the "e"
    std::from_chars(sign + 1, result.ptr, expansion.exponent);
    if (*sign == '-') expansion.exponent = -expansion.exponent;
    return expansion;
}

// The quick method, for magnitudes from about 1E-24 to 1E+15: with the
// magnitude significand x 2^power, magnitude x 10^scale is significand x
// 5^scale x 2^(power + scale), computed exactly in 128-bit integers.
constexpr int largestScale = 44;

constexpr std::array<Wide, largestScale + 1> powersOfFive = [] {
    std::array<Wide, largestScale + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
    return powers;
}();
// Any 24-bit significand times any power in the table fits.
static_assert(powersOfFive[largestScale] < (Wide(1) << (128 - fractionBits - 1)));

// The whole part of significand x 2^power x 10^scale and whether rounding it
// to nearest (ties to even, as std::to_chars rounds) raises it by one.
struct ScaledValue {
    std::uint64_t whole;
    bool roundsUp;
};

ScaledValue scaledExactly(std::uint32_t significand, int power, int scale)
{
    // The product moved so that its binary point falls at bit 64: the whole
    // part above it, the fraction below. Nothing is shifted out as long as
    // the whole part fits in 64 bits and the shift is not negative.
    const int shift = 64 + power + scale;
    assert(scale >= 0 && scale <= largestScale && shift >= 0 && shift < 128);
    const Wide fixedPoint = (Wide(significand) * powersOfFive[static_cast<std::size_t>(scale)]) << shift;
    const auto whole = static_cast<std::uint64_t>(fixedPoint >> 64);
    const auto fraction = static_cast<std::uint64_t>(fixedPoint);
    constexpr std::uint64_t half = std::uint64_t(1) << 63;
    return {whole, fraction > half || (fraction == half && (whole & 1) != 0)};
}

// Step 1: the expansion to 16 significant digits, correctly rounded.
SixteenDigits sixteenDigits(float magnitude)
{
    // Step 1a: decode: magnitude = significand x 2^power exactly.
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(magnitude);
    const int biased = static_cast<int>(bits >> fractionBits);
    if (biased == 0) return sixteenDigitsByText(magnitude);  // subnormal: far below the quick range
    const std::uint32_t significand = (bits & fractionMask) | (std::uint32_t(1) << fractionBits);
    const int power = biased - exponentBias - fractionBits;

    // Step 1b: the decimal exponent. The magnitude lies from 2^b to 2^(b+1),
    // so its first digit stands at floor(b x log10 2) or one place higher
    // (seen in step 1c). 78913 / 2^18 is close enough to log10 2 to give
    // that floor for every b of a single.
    const int b = biased - exponentBias;
    int exponent = (b * 78913) >> 18;
    int scale = exactDigits - 1 - exponent;
    // Beyond the table, or with more than 64 fraction bits: the general method.
    if (scale < 1 || scale > largestScale || 64 + power + scale < 0) return sixteenDigitsByText(magnitude);

    // Step 1c: scaled to sixteen digits before the point, then rounded.
    ScaledValue scaled = scaledExactly(significand, power, scale);
    if (scaled.whole >= beyondExpansion) {  // the first digit is one place higher
        ++exponent;
        scaled = scaledExactly(significand, power, --scale);
    }
    assert(scaled.whole >= lowestExpansion && scaled.whole < beyondExpansion);
    return {scaled.whole + (scaled.roundsUp ? 1 : 0), exponent};
}

ShownDigits shortenedDigits(float magnitude)
{
    assert(magnitude > 0.0f && std::isfinite(magnitude));
    const SixteenDigits expansion = sixteenDigits(magnitude);

    // Step 2: keep seven digits, raising the seventh when the eighth is 5 or
    // more. Digits beyond the eighth play no part, so an exact tie at the
    // sixteenth digit (2^-23 = 1.1920928955078125E-07 is one) gives the same
    // seven digits whichever way it is settled: raising an even sixteenth
    // digit never carries, so the eighth digit cannot change.
    const std::uint64_t firstEight = expansion.digits / 100'000'000;  // 10^7 to 10^8
    ShownDigits shown{};
    shown.digits = static_cast<std::uint32_t>(firstEight / 10) + (firstEight % 10 >= 5 ? 1 : 0);
    shown.count = shownDigits;
    shown.pointPosition = expansion.exponent + 1;
    if (shown.digits == 10'000'000) {  // 9999999 raised: one digit 1, one place further left
        shown.digits = 1;
        shown.count = 1;
        ++shown.pointPosition;
    }

    // Step 3: drop trailing zeros; the first digit is never zero.
    while (shown.digits % 10 == 0) {
        shown.digits /= 10;
        --shown.count;
    }
    return shown;
}

// The digits of `shown`, with a point after the first `before` of them when
// digits stand on both sides of it.
char* writeDigits(char* out, const ShownDigits& shown, int before)
{
    const bool point = before > 0 && before < shown.count;
    char* const end = out + shown.count + (point ? 1 : 0);
    char* at = end;
    std::uint32_t rest = shown.digits;
    for (int i = shown.count; i > 0; --i) {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
        if (point && i == before + 1) *--at = '.';
    }
    return end;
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
    const int p = shown.pointPosition;  // n + x in terms of D x 10^x
    const int x = p - n;

    if (x >= fixedLowest && p <= fixedWidest) {
        if (p <= 0) {
            *out++ = '.';
            out = writeZeros(out, -p);
            return writeDigits(out, shown, 0);
        }
        out = writeDigits(out, shown, p);
        return writeZeros(out, p - n);  // none unless the digits end before the point
    }

    out = writeDigits(out, shown, 1);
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
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return std::to_chars(out, out + maxIntegerTextLength - 1, magnitude).ptr;
}

Extended shownValue(float value)
{
    if (value == 0.0f || !std::isfinite(value)) return Extended(value);
    const ShownDigits shown = shortenedDigits(std::fabs(value));
    const int exponent = shown.pointPosition - shown.count;  // the shown value is digits x 10^exponent
    Extended scale = 1;
    for (int i = 0; i < std::abs(exponent); ++i) scale = scale * 10;
    const Extended magnitude = exponent < 0 ? Extended(shown.digits) / scale : Extended(shown.digits) * scale;
    return std::signbit(value) ? -magnitude : magnitude;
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

}  // namespace vexil
