#pragma once
// The numbers of the version-1 text as the current language wants them.
// Version 1 reads a vector as blank-separated numbers ("< .9  .4 0 >", also
// "< 0-.4 0 >", where a sign begins the next number); the current language
// reads expressions, so "<-2.05 -.525 0>" would be the two components
// -2.57 and 0. Its vectors take commas: "<-2.05, -.525, 0>".
//
// The numbers themselves keep their texts: the current language reads ".5",
// "-.25" and "1.234568E+07" as version 1 does.

#include <array>
#include <string>
#include <string_view>

#include "base/extended.h"
#include "output/number_text.h"

namespace vexil {

// The number texts of a vector, without blanks. Version-1 vectors hold three
// numbers; four leave room for a colour with a filter.
struct NumberTexts {
    std::array<std::string_view, 4> numbers;
    int count = 0;
};

// Calls take(number) for each number of the text between "<" and ">", split
// as version 1 splits them: blanks separate numbers, and a sign after a
// number (not after its exponent's E) begins the next one. False when the
// text holds a byte that no number text has, more than four numbers, or a
// number longer than any number text.
template <class Take>
bool forEachNumber(std::string_view text, Take take)
{
    // One pass without a grammar beyond the split: the numbers come from the
    // number texts the generators wrote. Every vector of every line is read here.
    const char* at = text.data();
    const char* const end = at + text.size();
    const char* start = nullptr;  // of the number being read
    int count = 0;
    auto endNumber = [&](const char* stop) {
        if (stop - start > maxNumberTextLength || ++count > 4) return false;
        take(std::string_view(start, static_cast<std::size_t>(stop - start)));
        start = nullptr;
        return true;
    };
    for (; at != end; ++at) {
        const char c = *at;
        if (c == ' ') {
            if (start && !endNumber(at)) return false;
            continue;
        }
        const bool sign = c == '-' || c == '+';
        if (!sign && c != '.' && c != 'E' && (c < '0' || c > '9')) return false;
        if (start && sign && at[-1] != 'E' && !endNumber(at)) return false;
        if (!start) start = at;
    }
    return !start || endNumber(end);
}

// The numbers between "<" and ">" (see forEachNumber).
bool readNumbers(std::string_view text, NumberTexts& read);

// The number text that begins `text` after any blanks ("", when none does);
// `text` is left after it.
std::string_view takeNumber(std::string_view& text);

// The word (letters and underscores) that begins `text` after any blanks;
// `text` is left after it. A number may follow a word without a blank:
// version 1 writes "diffuse-.04".
std::string_view takeWord(std::string_view& text);

// "<a, b, c>", for numbers that readNumbers took, then `after`.
void appendVector(std::string& out, const NumberTexts& vector, std::string_view after = {});

// Every "<...>" of `line` written as a vector with commas; the rest copied.
void appendWithVectors(std::string& out, std::string_view line);

// The number negated, by its text: "-.5" gives ".5", ".5" gives "-.5", and
// "0" stays "0". Exact, as version 1's own negations are.
void appendNegated(std::string& out, std::string_view number);

// Whether the number text is 0: a number item of zero is "0", and literals
// such as "alpha 0.0" write it with a point.
bool isZeroText(std::string_view number);

// The value of a number text, exact to the 64-bit significand.
Extended valueOfText(std::string_view number);

// The number text of a single, without the blank of its sign position.
void appendNumberText(std::string& out, float value);

// The bytes of a line and its line end.
void appendLine(std::string& out, std::string_view line);

// A literal's text, without counting its bytes again.
template <std::size_t size>
std::string_view textOf(const char (&literal)[size])
{
    return std::string_view(literal, size - 1);
}
inline std::string_view textOf(std::string_view text) { return text; }

// The texts one after the other.
template <class... Texts>
void appendAll(std::string& out, const Texts&... texts)
{
    (out.append(textOf(texts)), ...);
}

}  // namespace vexil
