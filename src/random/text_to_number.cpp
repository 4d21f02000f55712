/*
 * Reads a number in one pass over the text, gathering mantissa and exponent digits in separate
 * strings that strtod converts together at the end. The part being read only moves forward, from
 * sign to exponent, and a character that does not fit the current part ends the pass.
 */
#include "random/text_to_number.h"

#include <cstdlib>
#include <string>

namespace vexil {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isPassedOver(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

enum class NumberPart { sign, mantissa, exponentSign, exponent };

}  // namespace

double textToNumber(std::string_view text)
{
    std::size_t at = text.find_first_not_of(" \t\n");
    if (at == std::string_view::npos) return 0;

    // The number is gathered in the plain form strtod reads (the program never
    // leaves the C locale): sign, mantissa with its point, "e", exponent.
    std::string mantissa;
    std::string exponent;
    bool negative = false;
    bool exponentNegative = false;
    bool sawPoint = false;
    bool sawDigit = false;
    NumberPart part = NumberPart::sign;
    for (; at < text.size(); ++at) {
        char c = text[at];
        if (isPassedOver(c)) continue;
        if (part == NumberPart::sign) {
            // The part moves on before the sign is tested, so at most one sign is taken; any other
            // character falls through to the mantissa test in the same turn.
            part = NumberPart::mantissa;
            if (c == '+' || c == '-') {
                negative = c == '-';
                continue;
            }
        }
        if (part == NumberPart::mantissa) {
            if (isDigit(c)) {
                mantissa += c;
                sawDigit = true;
            } else if (c == '.' && !sawPoint) {
                mantissa += '.';
                sawPoint = true;
            } else if (isExponentLetter(c)) {
                part = NumberPart::exponentSign;
            } else {
                break;
            }
            continue;
        }
        if (part == NumberPart::exponentSign) {
            part = NumberPart::exponent;
            if (c == '+' || c == '-') {
                exponentNegative = c == '-';
                continue;
            }
        }
        if (!isDigit(c)) break;
        exponent += c;
    }
    // Only mantissa digits count: "-", "." and "E5" all give 0 here.
    if (!sawDigit) return 0;

    // The added zeros keep the text valid when a piece is empty, and the letter D, unknown to
    // strtod, has become e: "-.5D3" is read as "-0.5e+03", which is -500, and "5E" as "05e+0",
    // which is 5.
    std::string number = negative ? "-0" : "0";
    number += mantissa;
    number += exponentNegative ? "e-0" : "e+0";
    number += exponent;
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace vexil
