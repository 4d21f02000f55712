#include "console/answer_conversion.h"

#include "base/decimal_rounding.h"
#include "output/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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
    if (isDecimalDigit(c))
        value = c - '0';
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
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
    if (at < line.size() && line[at] == '&')
        at = readRadixForm(line, at, number);
    else
        at = readDecimal(line, at, number);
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

ConvertedAnswer refused(Refusal why)
{
    ConvertedAnswer answer;
    answer.refusal = why;
    return answer;
}

// A text answer: after leading blanks and tabs, either a quoted text (commas
// and blanks kept, only blanks and tabs allowed after the closing quote; an
// unclosed quote runs to the line end) or the rest of the line without its
// trailing blanks, in which a comma would separate two answers and is refused.
ConvertedAnswer convertText(std::string_view line)
{
    std::size_t start = 0;
    while (start < line.size() && isBlankOrTab(line[start])) ++start;
    std::string_view rest = line.substr(start);
    ConvertedAnswer answer;
    if (!rest.empty() && rest.front() == '"') {
        rest.remove_prefix(1);
        std::size_t close = rest.find('"');
        answer.text = rest.substr(0, close);
        if (close != std::string_view::npos) {
            for (char c : rest.substr(close + 1))
                if (!isBlankOrTab(c)) return refused(Refusal::malformed);
        }
        return answer;
    }
    std::size_t end = rest.find_last_not_of(' ');
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(0, end + 1);
    if (rest.find(',') != std::string_view::npos) return refused(Refusal::malformed);
    answer.text = rest;
    return answer;
}

// The number's own overflow (too large for a double, or a radix form beyond
// 0xFFFF) is found while it is read, before its mark is looked at.
ConvertedAnswer convertNumber(std::string_view line, AnswerKind kind)
{
    std::optional<WrittenNumber> number = readWrittenNumber(line);
    if (!number) return refused(Refusal::malformed);
    std::optional<double> value = numberValue(*number);
    if (!value) return refused(Refusal::overflow);
    if (!meetsTypeMark(*number)) return refused(Refusal::typeMismatch);

    ConvertedAnswer answer;
    if (kind == AnswerKind::realAnswer) {
        float single = static_cast<float>(*value);  // to nearest, ties to even
        if (std::isinf(single)) return refused(Refusal::overflow);
        // "-0", or a negative number too small for a single, is plain 0, so
        // no later formula can tell a typed zero by its sign.
        answer.real = single == 0 ? 0.0f : single;
        return answer;
    }
    std::optional<std::int64_t> whole = wholeNumberValue(*number);
    if (whole && *whole >= -32768 && *whole <= 32767) {
        answer.integer = static_cast<std::int16_t>(*whole);
        return answer;
    }
    // The program never leaves the default rounding mode, so nearbyint
    // rounds to nearest with ties to even: 2.5 gives 2, -0.5 gives 0.
    double rounded = std::nearbyint(*value);
    if (rounded < -32768 || rounded > 32767) return refused(Refusal::overflow);
    answer.integer = static_cast<std::int16_t>(rounded);
    return answer;
}

}  // namespace

ConvertedAnswer convertAnswer(std::string_view line, AnswerKind kind)
{
    if (kind == AnswerKind::textAnswer) return convertText(line);
    return convertNumber(line, kind);
}

namespace {

// A text that convertText would read otherwise unquoted. An accepted text
// that needs the quotes holds no quote: it came from between quotes, or it
// would need none.
bool needsQuotes(std::string_view text)
{
    return !text.empty() && (isBlankOrTab(text.front()) || text.front() == '"' || text.back() == ' ' ||
                             text.find(',') != std::string_view::npos);
}

// Nine significant digits tell every single apart from its neighbours, with
// room to spare for the rounding through 64 bits and double on the way back.
constexpr int singleRoundTripDigits = 9;

}  // namespace

std::string answerLine(const ConvertedAnswer& answer, AnswerKind kind)
{
    switch (kind) {
    case AnswerKind::textAnswer: return needsQuotes(answer.text) ? "\"" + answer.text + "\"" : answer.text;
    case AnswerKind::integerAnswer: return std::to_string(answer.integer);
    case AnswerKind::realAnswer: break;
    }
    // The form of printf's %g, in any locale.
    char text[32];
    for (int digits = 1;; ++digits) {
        const auto written = std::to_chars(text, text + sizeof text, double(answer.real), std::chars_format::general,
                                           digits);
        const std::string_view line(text, written.ptr);
        if (digits == singleRoundTripDigits || convertAnswer(line, kind).real == answer.real) return std::string(line);
    }
}

}  // namespace vexil
