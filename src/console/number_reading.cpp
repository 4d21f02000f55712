#include "console/number_reading.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "base/decimal_rounding.h"
#include "base/x87_format.h"
#include "output/text.h"

namespace vexil {

namespace {

// A written exponent is held here once it grows beyond; with at most 18
// digits any exponent of that size already means infinity or zero, and
// holding it keeps the sum with the point's shift far from int64 overflow.
constexpr std::int64_t writtenExponentLimit = 1'000'000'000;

// Beyond 0xFFFF a radix form is refused, so its value is held just past it.
constexpr std::uint32_t patternLimit = 0x10000;

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipBlanks(std::string_view line, std::size_t at)
{
    while (at < line.size() && isBlankOrTab(line[at])) ++at;
    return at;
}

int radixDigitValue(char c, int radix)
{
    int value = -1;
    if (isDecimalDigit(c)) value = c - '0';
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    return value < radix ? value : -1;
}

TypeMark markFrom(char c)
{
    switch (c) {
    case '!': return TypeMark::single;
    case '#': return TypeMark::doublePrecision;
    case '%': return TypeMark::integer;
    case '&': return TypeMark::longInteger;
    default: return TypeMark::none;
    }
}

// A mantissa digit: leading zeros only move the point when they follow it;
// digits after the eighteenth significant one are dropped, those before the
// point still raising the value tenfold.
void takeMantissaDigit(WrittenNumber& number, char digit, bool afterPoint)
{
    if (number.digits.empty() && digit == '0') {
        if (afterPoint) --number.exponent;
    } else if (number.digits.size() < maxSignificantDigits) {
        number.digits += digit;
        if (afterPoint) --number.exponent;
    } else if (!afterPoint) {
        ++number.exponent;
    }
}

// "&H" hexadecimal, "&O" or "&" octal digits, with no blanks among them.
// Without digits the form reads as 0, like a line without any digit.
std::size_t readRadixForm(std::string_view line, std::size_t at, WrittenNumber& number)
{
    number.radixForm = true;
    ++at;  // the "&"
    int radix = 8;
    if (at < line.size() && (line[at] == 'H' || line[at] == 'h')) {
        radix = 16;
        ++at;
    } else if (at < line.size() && (line[at] == 'O' || line[at] == 'o')) {
        ++at;
    }
    for (; at < line.size(); ++at) {
        int digit = radixDigitValue(line[at], radix);
        if (digit < 0) break;
        // Held at patternLimit, the pattern times 16 plus a digit stays far below 2^32.
        const auto radixValue = static_cast<std::uint32_t>(radix), digitValue = static_cast<std::uint32_t>(digit);
        number.pattern = std::min(number.pattern * radixValue + digitValue, patternLimit);
    }
    return at;
}

// Sign, digits with at most one point, then an exponent letter E or D (either
// case) with its own sign and digits; blanks and tabs may stand anywhere.
// Every part may be missing: a lone sign or a lone point reads as 0 as an
// empty line does. An exponent letter counts only after a mantissa digit, so
// a line such as "E5" is refused like any other word.
std::size_t readDecimal(std::string_view line, std::size_t at, WrittenNumber& number)
{
    at = skipBlanks(line, at);
    if (at < line.size() && (line[at] == '+' || line[at] == '-')) {
        number.negative = line[at] == '-';
        at = skipBlanks(line, at + 1);
    }
    bool afterPoint = false;
    bool anyDigit = false;
    for (; at < line.size(); at = skipBlanks(line, at + 1)) {
        char c = line[at];
        if (isDecimalDigit(c)) {
            anyDigit = true;
            takeMantissaDigit(number, c, afterPoint);
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            number.hasPointOrExponent = true;
        } else {
            break;
        }
    }
    if (!anyDigit || at == line.size()) return at;
    char letter = line[at];
    if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') return at;
    number.hasPointOrExponent = true;
    at = skipBlanks(line, at + 1);
    bool negativeExponent = false;
    if (at < line.size() && (line[at] == '+' || line[at] == '-')) {
        negativeExponent = line[at] == '-';
        at = skipBlanks(line, at + 1);
    }
    std::int64_t written = 0;  // no exponent digits means exponent 0
    for (; at < line.size() && isDecimalDigit(line[at]); at = skipBlanks(line, at + 1))
        written = std::min(written * 10 + (line[at] - '0'), writtenExponentLimit);
    number.exponent += negativeExponent ? -written : written;
    return at;
}

}  // namespace

std::optional<WrittenNumber> readWrittenNumber(std::string_view line)
{
    WrittenNumber number;
    std::size_t at = skipBlanks(line, 0);
    if (at < line.size() && line[at] == '&') at = readRadixForm(line, at, number);
    else at = readDecimal(line, at, number);
    // Blanks may stand before the mark, as they may anywhere in the number;
    // a mark without digits before it marks a 0, as an empty line is one.
    at = skipBlanks(line, at);
    if (at < line.size()) {
        number.mark = markFrom(line[at]);
        if (number.mark != TypeMark::none) ++at;
    }
    if (skipBlanks(line, at) != line.size()) return std::nullopt;
    return number;
}

std::optional<double> numberValue(const WrittenNumber& number)
{
    if (number.radixForm) {
        std::optional<std::int64_t> pattern = wholeNumberValue(number);
        if (!pattern) return std::nullopt;
        return double(*pattern);
    }
    if (number.digits.empty()) return 0.0;
    Extended magnitude = nearestExtended(number.digits, number.exponent);
    double value = static_cast<double>(number.negative ? -magnitude : magnitude);
    if (std::isinf(value)) return std::nullopt;
    return value;
}

std::optional<std::int64_t> wholeNumberValue(const WrittenNumber& number)
{
    if (number.radixForm) {
        if (number.pattern >= patternLimit) return std::nullopt;
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(number.pattern));
    }
    if (number.hasPointOrExponent || number.exponent != 0) return std::nullopt;
    std::int64_t magnitude = 0;  // at most 18 digits: below 10^18, within int64
    for (char digit : number.digits) magnitude = magnitude * 10 + (digit - '0');
    return number.negative ? -magnitude : magnitude;
}

bool meetsTypeMark(const WrittenNumber& number)
{
    auto within = [&](std::int64_t low, std::int64_t high) {
        std::optional<std::int64_t> whole = wholeNumberValue(number);
        return whole && *whole >= low && *whole <= high;
    };
    switch (number.mark) {
    case TypeMark::integer: return within(-32768, 32767);
    case TypeMark::longInteger: return within(-2147483648LL, 2147483647LL);
    default: return true;
    }
}

namespace {

// The encoding as the working type: the integer implementation takes it as it
// is; for the x87 long double the significand is scaled by its unit, which is
// exact, subnormals included.
Extended extendedFrom(ExtendedEncoding encoding)
{
#if VEXIL_EXTENDED_IS_LONG_DOUBLE
    int biasedExponent = encoding.signAndExponent & x87ExponentMask;
    if (biasedExponent == x87ExponentMask) return std::numeric_limits<long double>::infinity();
    int unitExponent = std::max(biasedExponent, 1) - x87Bias - (x87SignificandBits - 1);
    return std::ldexp(static_cast<long double>(encoding.significand), unitExponent);
#else
    return PortableExtended::fromBits(encoding.signAndExponent, encoding.significand);
#endif
}

}  // namespace

Extended nearestExtended(std::string_view digits, std::int64_t exponent)
{
    assert(!digits.empty() && digits.size() <= maxSignificantDigits && digits.front() != '0');
    static_assert(maxSignificantDigits <= 18, "the digits must stay within maxDecimalDigitsValue");
    std::uint64_t digitsValue = 0;
    for (char digit : digits) digitsValue = digitsValue * 10 + std::uint64_t(digit - '0');
    return extendedFrom(nearestExtendedEncoding(digitsValue, exponent));
}

}  // namespace vexil
