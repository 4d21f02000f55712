// Any text through textToNumber. Checked:
// - the result is never a NaN;
// - blanks, tabs, line feeds and carriage returns anywhere change nothing;
// - whatever follows a byte that cannot continue a number changes nothing;
// - a sign in front of a text that starts with a digit or a point sets the sign;
// - a text that is a number in the plain form (after the blanks are taken
//   out), with E or D, reads as the C library's strtod reads it.

#include "random/text_to_number.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace vexil;

namespace {

// A broken check names itself, then ends the run as a crash that libFuzzer saves.
#define check(holds)                                                                                                   \
    ((holds) ? void() : (std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #holds), std::abort()))

bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Sign, digits with at most one point (a digit on one side of it), and an
// exponent letter with its own sign and at least one digit: nothing else.
bool isPlainNumber(const std::string& text)
{
    std::size_t at = 0;
    auto digits = [&] {
        std::size_t start = at;
        while (at < text.size() && isDigit(text[at])) ++at;
        return at - start;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t whole = digits();
    std::size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        fraction = digits();
    }
    if (whole + fraction == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E' || text[at] == 'd' || text[at] == 'D')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    return at == text.size();
}

std::string withoutBlanks(std::string_view text)
{
    std::string kept;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') kept += c;
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    double value = textToNumber(text);
    check(!std::isnan(value));

    std::string plain = withoutBlanks(text);
    check(same(textToNumber(plain), value));
    // Byte 1 is never part of a number.
    check(same(textToNumber(std::string(text) + '\x01' + std::string(text)), value));

    if (!plain.empty() && (isDigit(plain[0]) || plain[0] == '.')) {
        check(same(textToNumber("-" + plain), -value));
        check(same(textToNumber("+" + plain), value));
    }

    if (isPlainNumber(plain)) {
        std::string forStrtod = plain;
        for (char& c : forStrtod)
            if (c == 'd' || c == 'D') c = 'e';
        check(same(value, std::strtod(forStrtod.c_str(), nullptr)));
    }
    return 0;
}
