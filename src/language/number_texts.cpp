#include "language/number_texts.h"

#include <algorithm>
#include <cstdint>

#include "output/number_text.h"

namespace vexil {

namespace {

bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The bytes of a keyword: ASCII letters and the underscore.
bool isWordByte(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

}  // namespace

std::string_view takeNumber(std::string_view& text)
{
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end && *at == ' ') ++at;
    const char* const start = at;
    if (at != end && (*at == '-' || *at == '+')) ++at;
    bool digits = false, point = false;
    for (; at != end; ++at) {
        if (isDigit(*at)) digits = true;
        else if (*at == '.' && !point) point = true;
        else break;
    }
    if (!digits) return {};
    // An exponent counts only when digits follow it: "1E+07", "1.5E-07".
    if (at != end && (*at == 'E' || *at == 'e')) {
        const char* exponent = at + 1;
        if (exponent != end && (*exponent == '-' || *exponent == '+')) ++exponent;
        if (exponent != end && isDigit(*exponent)) {
            while (exponent != end && isDigit(*exponent)) ++exponent;
            at = exponent;
        }
    }
    text = std::string_view(at, static_cast<std::size_t>(end - at));
    return std::string_view(start, static_cast<std::size_t>(at - start));
}

std::string_view takeWord(std::string_view& text)
{
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end && *at == ' ') ++at;
    const char* const start = at;
    while (at != end && isWordByte(*at)) ++at;
    text = std::string_view(at, static_cast<std::size_t>(end - at));
    return std::string_view(start, static_cast<std::size_t>(at - start));
}

char* writeNumbersWithCommas(std::string_view text, char* to)
{
    // A number at a time: the blanks before it, its first byte (a sign may
    // stand only there, or after the E of its exponent), then its digits.
    const char* at = text.data();
    const char* const end = at + text.size();
    bool first = true;
    for (;;) {
        while (at != end && *at == ' ') ++at;
        if (at == end) return to;
        const char lead = *at;
        if (lead != '-' && lead != '+' && lead != '.' && !isDigit(lead)) return nullptr;
        if (!first) *to++ = ',', *to++ = ' ';
        first = false;
        *to++ = lead;
        for (++at; at != end; ++at) {
            const char c = *at;
            if (isDigit(c) || c == '.') {
                *to++ = c;
            } else if (c == 'E') {
                *to++ = c;
                if (at + 1 != end && (at[1] == '-' || at[1] == '+')) *to++ = *++at;
            } else {
                break;
            }
        }
        if (at != end && *at != ' ' && *at != '-' && *at != '+') return nullptr;
    }
}

bool readNumbers(std::string_view text, NumberTexts& read)
{
    read.count = 0;
    // No vector of number texts is longer: four numbers, a blank before each.
    constexpr std::size_t longest = 4 * (maxNumberTextLength + 2);
    if (text.size() > longest) return false;
    char written[3 * longest];
    const char* end = writeNumbersWithCommas(text, written);
    if (!end || static_cast<std::size_t>(end - written) > sizeof read.text) return false;
    std::string_view numbers(read.text, static_cast<std::size_t>(end - written));
    std::copy(static_cast<const char*>(written), end, read.text);
    while (!numbers.empty()) {
        const std::size_t comma = numbers.find(", ");
        const std::string_view number = numbers.substr(0, comma);
        if (read.count == read.numbers.size() || number.size() > maxNumberTextLength) return false;
        read.numbers[read.count++] = number;
        numbers.remove_prefix(comma == std::string_view::npos ? numbers.size() : comma + 2);
    }
    return true;
}

void appendVector(std::string& out, const NumberTexts& vector, std::string_view after)
{
    // Built in one piece and appended at once: a vector holds at most four
    // numbers, none longer than a number text (readNumbers takes no longer
    // one), and what follows it on an object line is a few bytes.
    char text[4 * (maxNumberTextLength + 2) + 2 + 32];
    char* to = text;
    *to++ = '<';
    for (std::size_t i = 0; i < vector.count; ++i) {
        if (i > 0) {
            *to++ = ',';
            *to++ = ' ';
        }
        to = std::copy(vector.numbers[i].begin(), vector.numbers[i].end(), to);
    }
    *to++ = '>';
    if (after.size() <= 32) {
        to = std::copy(after.begin(), after.end(), to);
        after = {};
    }
    out.append(text, static_cast<std::size_t>(to - text));
    out.append(after);
}

void appendWithVectors(std::string& out, std::string_view line)
{
    for (;;) {
        std::size_t open = line.find('<');
        std::size_t close = open == std::string_view::npos ? open : line.find('>', open);
        NumberTexts vector;
        if (close == std::string_view::npos || !readNumbers(line.substr(open + 1, close - open - 1), vector)) {
            out += line;
            return;
        }
        out += line.substr(0, open);
        appendVector(out, vector);
        line.remove_prefix(close + 1);
    }
}

void appendNegated(std::string& out, std::string_view number)
{
    if (number.empty() || isZeroText(number)) out += number;
    else if (number.front() == '-') out += number.substr(1);
    else if (number.front() == '+') (out += '-') += number.substr(1);
    else (out += '-') += number;
}

bool isZeroText(std::string_view number)
{
    // Zero whatever its form: "0", and "0.0" of the texts written as literals.
    bool digits = false;
    for (char c : number) {
        if (c == 'E' || c == 'e') break;
        if (isDigit(c) && c != '0') return false;
        digits = digits || c == '0';
    }
    return digits;
}

Extended valueOfText(std::string_view number)
{
    bool negative = false;
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // Digits into a whole number, counting those after the point.
    std::uint64_t digits = 0;
    int exponent = 0;
    bool point = false;
    std::size_t at = 0;
    for (; at < number.size() && (isDigit(number[at]) || number[at] == '.'); ++at) {
        if (number[at] == '.') {
            point = true;
            continue;
        }
        // Number texts carry at most seven digits; further ones only move the point.
        if (digits < 100000000000000000ull) {
            digits = digits * 10 + static_cast<std::uint64_t>(number[at] - '0');
            if (point) --exponent;
        } else if (!point) {
            ++exponent;
        }
    }
    if (at < number.size() && (number[at] == 'E' || number[at] == 'e')) {
        ++at;
        bool negativeExponent = at < number.size() && number[at] == '-';
        if (at < number.size() && (number[at] == '-' || number[at] == '+')) ++at;
        int written = 0;
        for (; at < number.size() && isDigit(number[at]) && written < 1000; ++at)
            written = written * 10 + (number[at] - '0');
        exponent += negativeExponent ? -written : written;
    }
    // Powers of ten up to 10^27 are exact with a 64-bit significand, so a
    // value with an exponent in that range, as every colour, alpha and finish
    // value is, is rounded once: by the last multiplication or the division.
    Extended scale = 1;
    for (int i = 0; i < (exponent < 0 ? -exponent : exponent); ++i) scale = scale * 10;
    Extended value = exponent < 0 ? Extended(digits) / scale : Extended(digits) * scale;
    return negative ? -value : value;
}

void appendNumberText(std::string& out, float value)
{
    char text[maxNumberTextLength];
    char* end = formatNumberText(text, value);
    const char* start = text;
    if (*start == ' ') ++start;  // the sign position of a number that is not negative
    out.append(start, static_cast<std::size_t>(end - start));
}

}  // namespace vexil
